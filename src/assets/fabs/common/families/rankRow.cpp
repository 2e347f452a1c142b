/*
 * Builds one row of a rank list as a fresh Prefab. Three builders pick the parts and their order,
 * and the add functions insert one part each under the handle they get and return a handle for
 * further placing. Child order carries meaning: a part inserted later lies over the earlier ones,
 * which is how the touch area ends up over or under the rest.
 */
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::families {

Prefab rankRow(const RankRow& look) {
  Prefab root;
  // This test and its twin before the return exclude each other, so a row gets a single touch
  // area.
  if (look.touch == RowTouch::under) addRankRowTouchArea(root);
  addRankBadge(root, look.badgeX, look.tags);
  auto texts = root.insertWithTag(look.tags.columns, newGroup());
  addRankTexts(texts, look.columns, {.size = look.size, .color = look.color});
  addRankRowLine(root);
  if (look.touch == RowTouch::over) addRankRowTouchArea(root);
  return root;
}

Prefab badgeBackedRankRow(RankColumns columns) {
  Prefab root;
  // Takes x from the first column, so `columns` must not be empty. By default the group stands at
  // -280 and its picture, 2 further right, at -278.
  auto badge = root.insertWithTag("_gRankBg", newGroup()).at(columns.front().x, 0);
  badge.insertWithTag("_imgBg", newImage("assets/newImage/common/other/rank4.png")).at(2, 0);
  addRankTexts(root.insertWithTag("_gItemRow", newGroup()), columns, {.size = 22, .color = color::greyBlue});
  addRankRowLine(root);
  addRankRowTouchArea(root);
  return root;
}

Prefab playerRankRow(const PlayerRankRow& look) {
  Prefab root;
  if (look.touch == RowTouch::under) addRankRowTouchArea(root);
  addNumberedRankBadge(root, look.badgeX, look.indexColor);
  addRankTexts(root, look.columns, {.size = look.size, .color = look.color});
  addRankRowLine(root, look.line);
  if (look.touch == RowTouch::over) addRankRowTouchArea(root);
  return root;
}

Handle addRankBadge(Handle row, Num x, const RankRowTags& tags) {
  auto badge = row.insertWithTag(tags.badge, newGroup()).at(x, 0);
  badge.insertWithTag(tags.badgeImage, newImage(art::rankBadge));
  return badge;
}

Handle addNumberedRankBadge(Handle row, Num x, Color indexColor) {
  // No tags are passed, so this badge is `_gRank` with `_imgBg`. The number goes into that group
  // and moves with it.
  auto badge = addRankBadge(row, x);
  badge.insertWithTag("_txtIndex", newText({.text = "100", .size = 26, .color = indexColor})).at(-1, 0);
  return badge;
}

Handle addRankRowLine(Handle row, std::string_view path) {
  // The row is 65 high around its origin, so 33 is its lower edge.
  return row.insertWithTag("imgLine", newImage(path)).at(0, 33);
}

Handle addRankRowTouchArea(Handle row) { return row.insertWithTag("rect", newTouchArea(630, 65, color::black)); }

}  // namespace assets::fabs::families
