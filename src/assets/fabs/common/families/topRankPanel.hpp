// The panels of leading ranks that lie over a map, laid out about their origin: tabs or a title at y -132, column heads
// under them, the group `_gItem` for slim top-rank rows, a tip for the empty case and a detail link at the lower right.
//
//   families::compactTopRankPanel({.title = "assets/newImage/scene/oolongYard/title/cn_title3.png"})
#pragma once

#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kPersonalTabTitle = "assets/image/scene/battleRank/title/cn_title5.png";
inline constexpr std::string_view kAllianceTabTitle = "assets/image/scene2/summit/title/title.png";
inline constexpr std::string_view kLeftRankTab = "assets/image/scene/battleRank/button/tab1.png";
inline constexpr std::string_view kRightRankTab = "assets/image/scene/battleRank/button/tab2.png";
inline constexpr Color kPanelHeadGold{255, 211, 104};

inline constexpr RankColumn kFourPanelHeads[] = {
    {"txtRow1", "rank", -280},
    {"txtRow2", "name", -105},
    {"txtRow3", "area", 100},
    {"txtRow4", "score", 250},
};

struct CompactTopRankPanel {
  std::string_view title;
  std::string_view leftPlate = kLeftRankTab, rightPlate = kRightRankTab;  ///< the halves behind the title
  RankColumns heads = kFourPanelHeads;
};

/// One fixed frame under a title, over the touch area `_clickRect`.
Prefab compactTopRankPanel(const CompactTopRankPanel& look);
/// The same without its touch area, built into `panel`.
void addCompactTopRankPanel(Handle panel, const CompactTopRankPanel& look);

/// The look in which the plate behind the title is lit.
inline constexpr CompactTopRankPanel kLitCompactPanel{
    .title = "assets/newImage/scene/oolongYard/title/cn_title3.png",
    .leftPlate = "assets/image/scene/battleRank/button/tab1_over.png",
    .rightPlate = "assets/image/scene/battleRank/button/tab2_over.png"};

struct RankTabs {
  std::string_view tag = "_gTab";
  std::string_view leftTag = "_btnAlliance", rightTag = "_btnPersonal";
  std::string_view leftTitle = kAllianceTabTitle, rightTitle = kPersonalTabTitle;
  Num titleX = 180;  ///< from the centre line, to either side
};

/// Which of its headers an expandable panel shows at first: the tabs `_gTab` or the single title `_gTab2`.
enum class RankHeader { title, tabs };

struct ExpandableTopRankPanel {
  RankTabs tabs;
  RankHeader header = RankHeader::title;
  Num tallHeight = 275;
  Num tipY = -50;  ///< of `_txtRankTip`, centred in the rows' place of the short form
  /// Where given, these stand in for the plate in `_gShowDetail` and the title of `_gTab3`.
  void (*addHintPlate)(Handle hint) = nullptr;
  void (*addThirdTitle)(Handle header, Num y) = nullptr;
};

/// A short and a tall form, three alternative headers and five heads.
Prefab expandableTopRankPanel(const ExpandableTopRankPanel& look = {});

// Regions, in drawing order.

/// `_GroupMore` with its background. Returns the empty group `_GMore` for the toggle.
Handle addShortRankForm(Handle root);
/// `_GroupLess` with its background. Returns the empty group `_GLess` for the toggle.
Handle addTallRankForm(Handle root, Num height = 275, Num toggleY = 224);
/// `_gItem`.
Handle addTopRankSlot(Handle root);
/// Two tab buttons that meet on the centre line, each under its title.
Handle addRankTabs(Handle root, const RankTabs& look = {});
/// `_gTab2`, shown, and `_gTab3`, hidden: the headers of a single title.
void addSingleRankTitles(Handle root, void (*addThirdTitle)(Handle header, Num y) = nullptr);
Handle addPanelHeadStrip(Handle root);
/// The group `_gAreaRow` with the heads at `y` in it.
Handle addPanelHeads(Handle root, RankColumns heads, Color fill = kPanelHeadGold, Num y = -88);
/// `_txtRankTip`.
Handle addTopRankTip(Handle root);
/// `_gShowDetail`: the text `_txtTip`, underlined by `_txtLine`.
Handle addRankDetailLink(Handle parent, Num underlineY = -5.6);

}  // namespace assets::fabs::families
