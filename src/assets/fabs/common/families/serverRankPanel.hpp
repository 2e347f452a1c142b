// The top-rank panel with a server tab and a personal tab, four column heads and a link to the whole list, laid out
// about its origin like those of topRankPanel.hpp. The panel's plate `_imgRankBg` and its header strip are the
// caller's.
//
//   families::addServerRankTabs(root, -76.41);
//   families::addPanelHeadStrip(root);
//   families::addServerRankTexts(root, kHeads, color::yellow, 25);
#pragma once

#include "assets/fabs/common/families/topRankPanel.hpp"

namespace assets::fabs::families {

/// `_gItem` for the rows, then `gTab`, which it returns.
Handle addServerRankTabs(Handle root, Num rowsY);
/// The message line, the hidden time line and the link, after `_gRow` with the heads, which it returns.
Handle addServerRankTexts(Handle root, RankColumns heads, Color headColor, Num messageY);

/// A row of the panel, hanging from its origin.
Prefab serverRankRow(RankColumns columns);

}  // namespace assets::fabs::families
