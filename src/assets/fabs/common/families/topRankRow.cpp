/*
 * Builds each row by inserting a touch area and then laying the column texts over it. The forms
 * that take `RankPlaces` fill a column table with sample texts at those places and pass it to the
 * form that takes a table, so both kinds share one layout. Height and text size are fixed by the
 * public function or passed through it.
 */
#include "assets/fabs/common/families/topRankRow.hpp"

#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kSeparator = "assets/newImage/common/line/line7.png";

Owned newRowTouchArea(Num height) { return newTouchArea(618.0585, height, {57, 26, 23}); }

Prefab plainRow(RankColumns columns, Num height, Num size) {
  Prefab root;
  root.insertWithTag("_rect", newRowTouchArea(height));
  addRankTexts(root, columns, {.size = size, .color = color::name});
  return root;
}

// The tags and sample texts are fixed here, and just the x positions come from the caller. The two
// public forms differ in height and text size alone: 60 with 24, and 30 with 22.
Prefab fourColumnRow(const RankPlaces& x, Num height, Num size) {
  const RankColumn columns[] = {
      {"_txtIndex", "100", x.rank},
      {"_txtName", "WWWWWWWW", x.name},
      {"_txtArea", "10001", x.area},
      {"_txtScore", "88888", x.score},
  };
  return plainRow(columns, height, size);
}

}  // namespace

Prefab topRankRow(const RankPlaces& x) { return fourColumnRow(x, 60, 24); }

Prefab slimTopRankRow(const RankPlaces& x) { return fourColumnRow(x, 30, 22); }

Prefab slimTopRankRowOf(RankColumns columns) { return plainRow(columns, 30, 22); }

Prefab sixColumnTopRankRow() {
  Prefab root;
  root.insertWithTag("_rect", newRowTouchArea(30));
  auto texts = root.insertWithTag("_gItemRow", newGroup()).at(0, -3);
  addRankTexts(texts, kSixRankColumns, {.size = 22, .color = color::name});
  // A row 30 high and centred on its origin ends at y 15, so 14 lays the separator along its lower
  // edge.
  root.insertWithTag("img_127", newImage(kSeparator)).at(0, 14).height(5);
  return root;
}

Prefab richTopRankRow(const RankPlaces& x, Num height) {
  const RankColumn columns[] = {
      {"_txtIndex", "1", x.rank},
      {"_txtName", "2", x.name},
      {"_txtArea", "3", x.area},
      {"_txtScore", "4", x.score},
  };
  return richTopRankRowOf(columns, height);
}

Prefab richTopRankRowOf(RankColumns columns, Num height) {
  Prefab root;
  root.insertWithTag("rect_2", newTouchArea(750, height));
  addRankRichTexts(root, columns, {.size = 22, .color = color::name});
  return root;
}

void addRuledTopRankLine(Handle row, RankColumns columns, Num size) {
  row.insertWithTag("rect", newRowTouchArea(28));
  addRankTexts(row, columns, {.size = size, .color = color::name});
  // Half of the touch area's 28 is 14, which puts the separator on the row's lower edge.
  row.insertWithTag("img_3446", newSprite9Image({kSeparator, {1, 215, 1, 215}, 630})).at(-0.0007, 13.9995);
}

}  // namespace assets::fabs::families
