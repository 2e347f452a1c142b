// The top-rank panel of the army battles, laid out about its origin like those of topRankPanel.hpp: two tabs under
// title pictures, a row of heads for each, and a link to the whole board.
//
//   Prefab root = families::twoBoardPanel({.leftHeads = kServerHeads, .rightHeads = kPlayerHeads, .emptyText = "..."});
//   families::addBoardLinkCorner(root, "查看更多");
#pragma once

#include "assets/fabs/common/families/topRankPanel.hpp"

namespace assets::fabs::families {

struct BoardTitles {
  std::string_view left = kPersonalTabTitle, right = "assets/image/scene2/summit/title/cn_title5.png";
};

struct TwoBoardPanel {
  BoardTitles titles;
  Num rowsX;  ///< of `_gItem`, from which the rows run to the right
  RankColumns leftHeads, rightHeads;
  std::string_view emptyText;
};

/// All of the panel but its link. The right tab's heads are shown.
Prefab twoBoardPanel(const TwoBoardPanel& look);
/// `_gShowDetailPraent` with the link `_txtTip`, at the panel's lower right.
void addBoardLinkCorner(Handle panel, std::string_view text);

// Regions, in drawing order.

void addBoardBackground(Handle panel, std::string_view tag, Num height);
void addBoardTabs(Handle panel, std::string_view tag, const BoardTitles& titles = {});
/// `_gShowDetail`: the text `tag` over its underline.
Handle addBoardLink(Handle parent, std::string_view tag, std::string_view text);

}  // namespace assets::fabs::families
