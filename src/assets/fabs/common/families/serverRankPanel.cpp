/*
 * Builds the tabs, texts and rows of a rank panel by inserting tagged nodes under a root. Heads
 * and rows both go through `addRankTexts` at size 22, so they line up when the caller passes
 * matching columns.
 */
#include "assets/fabs/common/families/serverRankPanel.hpp"

namespace assets::fabs::families {

Handle addServerRankTabs(Handle root, Num rowsY) {
  root.insertWithTag("_gItem", newGroup()).at(0, rowsY);
  auto tabs = root.insertWithTag("gTab", newGroup());
  tabs.insertWithTag("_btnArea", newOverButton(kLeftRankTab)).at(0, -131.0431, {1, 0.5066});
  tabs.insertWithTag("_btnPersonal", newOverButton(kRightRankTab)).at(0, -131.3058, Left);
  tabs.insertWithTag("img_223", newImage(kPersonalTabTitle)).at(180, -132.2406);
  // An empty group at x = -180 that mirrors the personal title at 180, so the two sides stay
  // balanced about the origin.
  tabs.insertWithTag("_gImgRank", newGroup()).at(-180, -132.2406);
  return tabs;
}

Handle addServerRankTexts(Handle root, RankColumns heads, Color headColor, Num messageY) {
  auto headRow = root.insertWithTag("_gRow", newGroup()).at(0, -3);
  addRankTexts(headRow, heads, {.size = 22, .color = headColor});
  root.insertWithTag("_txtRankTip", newText({.text = "XXXXXXX", .size = 26, .color = color::name})).at(0, messageY);
  root.insertWithTag("_txtRankTime", newText({.text = "XXXX", .size = 26, .color = color::green}))
      .at(0, 26.62)
      .hidden();

  // The outer group holds the link's place; the inner one keeps the text and its underline
  // together.
  auto corner = root.insertWithTag("_gShowDetailPraent", newGroup()).at(277.9499, 169.8097);
  auto link = corner.insertWithTag("_gShowDetail", newGroup());
  link.insertWithTag("_txtTip", newText({.text = "点击查看完整榜单", .size = 22, .color = {254, 251, 0}}))
      .at(0, -11, Top);
  link.insertWithTag("_txtLine", newText({.text = "_", .size = 20, .color = {220, 178, 113}})).at(0, -5.6, Top);
  return headRow;
}

// The texts sit 18.7198 below the origin, so a row is placed by its top.
Prefab serverRankRow(RankColumns columns) {
  Prefab root;
  addRankTexts(root, columns, {.size = 22, .y = 18.7198, .color = color::paleBlue});
  return root;
}

}  // namespace assets::fabs::families
