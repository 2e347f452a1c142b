/*
 * Composes the army battles' top-rank panel from a background, two tabs and a row of column heads
 * for either tab. Both rows exist from the start on the same spot, and switching tabs means
 * swapping which one is visible. The smaller functions build the regions, so other panels can use
 * them with their own tags and sizes.
 */
#include "assets/fabs/common/families/twoBoardPanel.hpp"

namespace assets::fabs::families {

Prefab twoBoardPanel(const TwoBoardPanel& look) {
  Prefab root;
  addBoardBackground(root, "_imgRankBg", 352.7285);
  root.insertWithTag("_gItem", newGroup()).at(look.rowsX, -76.41);
  addBoardTabs(root, "gTab", look.titles);
  addPanelHeadStrip(root);
  const TextOptions head{.size = 22, .color = color::yellow};
  // Starts hidden because the right tab's row below occupies the same place. Showing this one
  // calls for hiding the other.
  addRankTexts(root.insertWithTag("_gAreaRow", newGroup()).at(0, -91).hidden(), look.leftHeads, head);
  addRankTexts(root.insertWithTag("_gPersonalRow", newGroup()).at(0, -91), look.rightHeads, head);
  root.insertWithTag("_txtRankTip", newText({.text = look.emptyText, .size = 26, .color = color::name})).at(0, 26);
  return root;
}

void addBoardLinkCorner(Handle panel, std::string_view text) {
  // The link's own group `_gShowDetail` is nested in the corner group, and the final call shifts
  // that inner group by 1.
  addBoardLink(panel.insertWithTag("_gShowDetailPraent", newGroup()).at(272, 169), "_txtTip", text).at(0, 1);
}

void addBoardBackground(Handle panel, std::string_view tag, Num height) {
  Sprite9Options background{"assets/image/scene2/raiseArmy/imgArmyBg.png", {47, 244, 31, 244}, natural, height};
  // Anchored at the top, the background grows downwards only. A height of 352.7285 ends at about
  // 195.7, which still takes in the link corner at 169.
  panel.insertWithTag(tag, newSprite9Image(background)).at(0, -157, Top);
}

void addBoardTabs(Handle panel, std::string_view tag, const BoardTitles& titles) {
  auto tabs =
      addRankTabs(panel, {.tag = tag, .leftTag = "_btnArea", .leftTitle = titles.left, .rightTitle = titles.right});
  // The lookup relies on the `leftTag` passed above, so the two names have to change together. An
  // x anchor of 1 makes the left tab end at its position instead of being centred on it.
  tabs.child("_btnArea").anchor(1, 0.5066);
}

Handle addBoardLink(Handle parent, std::string_view tag, std::string_view text) {
  auto link = parent.insertWithTag("_gShowDetail", newGroup());
  link.insertWithTag(tag, newText({.text = text, .size = 22, .color = {254, 251, 0}})).at(0, -11, Top);
  // The underline is a text of its own, so its length does not follow the caption.
  link.insertWithTag("_txtLine", newText({.text = "_", .size = 20, .color = {220, 178, 113}})).at(0, -5.6, Top);
  return link;
}

}  // namespace assets::fabs::families
