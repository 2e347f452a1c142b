// The tabbed award popup, full screen: a top bar, tabs with red dots over a panel that grows with the screen, a strip
// at the bottom edge, and two empty groups for the chosen tab's page and for what stands on the strip.
//
//   families::awardPopup({.tabs = {{"tab1", 125}, {"tab2", 289}}, .dots = {{1, 195}}, .titleSize = 40})
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Tabs are numbered from 1 in the order given.
struct AwardTab {
  const char* caption;
  Num x;
};

struct AwardDot {
  int number;  ///< in its tag
  Num x;
  Num y = 109;
};

using AwardTabs = std::initializer_list<AwardTab>;
using AwardDots = std::initializer_list<AwardDot>;

inline constexpr AwardTabs kOneAwardTab = {{"tab1", 125}};
inline constexpr AwardDots kOneAwardDot = {{1, 195}};
inline constexpr AwardTabs kThreeAwardTabs = {{"tab1", 125}, {"tab2", 289.5}, {"tab3", 454}};
inline constexpr AwardDots kTwoAwardDots = {{1, 195}, {2, 359.5, 110.4135}};

/// The wide panel has its tabs further left, which leaves room for a fourth.
inline constexpr Num kWideAwardPanel = 714.568;
inline constexpr AwardTabs kWidePanelTabs = {{"tab1", 106}, {"tab2", 270.5}, {"tab3", 435}};
inline constexpr AwardDots kWidePanelDots = {{1, 176, 109.7}, {2, 340.5, 109.7}, {3, 505, 109.7}};

/// `tab` and `dot` get a number appended.
struct AwardTags {
  std::string_view top = "_gTop", title = "_bmTitle";
  std::string_view panel = "_imgContentBg", strip = "_imgButtomBg";
  std::string_view tab = "_btnTab", dot = "_imgRed";
  std::string_view content = "_gContent", bottom = "_gBottom";
};
/// Neither the panel nor the strip is a root field.
inline constexpr AwardTags kPlainPanelTags{.panel = "imgContentBg", .strip = "imgButtomBg"};

/// The tags with underscores between their words, but for those of the panel and the strip, which vary.
constexpr AwardTags snakeCaseAwardTags(std::string_view panel = "imgContentBg",
                                       std::string_view strip = "imgButtomBg") {
  return {"_g_top", "_bm_title", panel, strip, "_btn_tab", "_img_red", "_g_content", "_g_bottom"};
}

/// The centre of the background picture.
struct AwardBackdrop {
  Num x = 375;
  double heightShare = 0.5;
};
inline constexpr AwardBackdrop kOffCentreBackdrop{374.606, 0.4994};

/// What the top bar holds: a bitmap-font text, the picture `img_346` or nothing.
enum class AwardTitle { text, picture, none };
/// Whether the bottom strip is drawn before the tab's page, after it or not at all.
enum class AwardStrip { underPage, overPage, none };

struct AwardPopup {
  AwardTabs tabs = kOneAwardTab;
  AwardDots dots = kOneAwardDot;
  AwardTitle title = AwardTitle::text;
  Num titleSize = 48;
  Num titleY = 0;
  Num panelWidth = 700;
  double panelHeight = 980;  ///< on the design screen
  Num panelX = 375.546;
  AwardStrip strip = AwardStrip::underPage;
  double stripY = 1368;  ///< its lower edge on the design screen
  AwardBackdrop backdrop;
  AwardTags tags;
};

Prefab awardPopup(const AwardPopup& look = {});
/// With a title picture, a panel that runs past the bottom edge, and `_txt_bottomTip` on the strip over the page.
Prefab tippedAwardPopup(AwardTabs tabs, AwardDots dots, Num panelX = 375, Color tipColor = color::grey);

// The popup in three steps, for one that has something in between.

/// The background, the top bar, the panel and a strip that lies under the page.
Prefab awardFrame(const AwardPopup& look = {});
/// The tabs, then the dots.
void addAwardTabs(Handle root, const AwardPopup& look);
/// The page's group, a strip that lies over the page, and the bottom group.
void addAwardSlots(Handle root, const AwardPopup& look = {});

// Single regions, for a popup that is put together in another order.

Handle addAwardBackdrop(Handle root, AwardBackdrop centre = {}, std::string_view tag = "imgBg");
/// The bar with its title.
Handle addAwardTopBar(Handle root, const AwardPopup& look = {});
Handle addAwardPanel(Handle root, const AwardPopup& look = {});
Handle addAwardStrip(Handle root, const AwardPopup& look = {});
Handle addAwardTab(Handle root, std::string_view tag, AwardTab tab);
Handle addAwardDot(Handle root, std::string_view tag, Num x, Num y = 109);
Handle addAwardPageGroup(Handle root, std::string_view tag = "_gContent");

// The other kind of tab row: a group `gTab` of `_btn1`, `_btn2`, ... with smaller captions, and `_imgRed1`, ... on
// them.

Handle addAwardTabGroup(Handle root);
Handle addGroupedAwardTab(Handle tabGroup, int number, std::string_view caption);
Handle addGroupedAwardDot(Handle tabGroup, int number);

}  // namespace assets::fabs::families
