// The rank popups, centred on their origin: the 1166-high frame, a list area with column heads over a table and an
// empty-case text, and a footer for the player's own values. Their rows are in rankRow.hpp.
//
//   families::rankListPopup({.emptyText = "xxxxxx", .tableHeight = 773})
#pragma once

#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kPlayerRankTitle = "assets/newImage/common/title/cn_title17.png";

inline constexpr RankColumn kFiveRankHeads[] = {
    {"txtRow1", "txt1", -279.6}, {"txtRow2", "txt2", -144.4}, {"txtRow3", "txt3", -7.6},
    {"txtRow4", "txt4", 129.7},  {"txtRow5", "txt5", 267},
};

inline constexpr RankColumn kFourRankHeads[] = {
    {"txtRow1", "txt1", -280},
    {"txtRow2", "txt2", -90},
    {"txtRow3", "txt3", 100},
    {"txtRow4", "txt4", 250},
};

inline constexpr RankColumn kPlayerHeads[] = {
    {"_txtTopRank", "rank", -279.6406},
    {"_txtTopName", "name", -141.0027},
    {"_txtTopInfo", "area", 67.9984},
    {"_txtTopScore", "score", 259.9996},
};

inline constexpr RankColumn kWidePlayerHeads[] = {
    {"_txtTopRank", "rank", -279.6406},
    {"_txtTopName", "name", -135.0026},
    {"_txtTopInfo", "area", 80},
    {"_txtTopScore", "score", 256.9998},
};

/// The player's own values in a footer 140 high.
inline constexpr RankColumn kOwnRankValues[] = {
    {"_txtName", "name", -315.2488, -41.5409},
    {"_txtRank", "rank", 9.741, 11.5704},
    {"_txtScore", "prestige", -315.2487, 11.57},
    {"_txtInfo", "score", 9.741, -41.5409},
};

struct RankFooter {
  std::string_view tag = "gBottom";
  Num y = 474.0016;
  Num height = 140;
  Num top = -70;  ///< of the panel, within the footer's group
};

struct RankListPopup {
  RankColumns heads = kFiveRankHeads;
  std::string_view emptyText = "暂无队伍排名信息";
  Num tableHeight = 757;
  RankFooter footer;
};

/// The heads lie in the group `_gRow`; the footer offers the empty group `_gDown`.
Prefab rankListPopup(const RankListPopup& look = {});

struct BottomRowRankPopup {
  std::string_view title = kPlayerRankTitle;
  RankColumns heads = kFourRankHeads;
  std::string_view panelTag = "_imgBg", footerTag = "_gBottom";
};

/// The heads lie in the group `_gRow`; the footer's `_gBottomTxt` holds a text `txt1`, `txt2`, ... for each of them.
Prefab bottomRowRankPopup(const BottomRowRankPopup& look = {});

/// Heads and own values are root fields. This is the team events' popup, whose footer is 160 high.
Prefab playerRankPopup(RankColumns heads = kPlayerHeads);
Prefab playerRankPopup(RankColumns heads, RankColumns ownValues);
/// The same with a longer table and a footer 140 high.
Prefab longPlayerRankPopup(RankColumns heads = kWidePlayerHeads, RankColumns ownValues = kOwnRankValues);

// Regions, in drawing order.

/// The shared frame `_gBox`; a title goes into it.
Handle addRankFrame(Handle root);
/// A frame of the same look whose close button is the root field `_btnClose`. Returns the title's group.
Handle addOwnRankFrame(Handle root, std::string_view title);
/// The group `gMid` with the list's panel and the band for the heads. The next three go into it.
Handle addRankListArea(Handle root, Num panelHeight = 855.5702);
void addRankHeads(Handle listArea, RankColumns heads, Num size = 26);
Handle addRankTable(Handle listArea, Num height = 757, Num width = 654);
Handle addNoRankTip(Handle listArea, std::string_view text);
/// The footer's group with its panel.
Handle addRankFooter(Handle root, const RankFooter& look = {});
/// Rich texts, each placed by its top-left corner.
void addOwnRankValues(Handle footer, RankColumns values, Num size = 24);

}  // namespace assets::fabs::families
