/*
 * Fills a caller's group with the panel's frame, title, row slot and hint, and separately builds
 * the row prefab. The panel leaves `_gTopRank` empty, so rows have to be added to it from outside.
 */
#include "assets/fabs/common/families/topThree.hpp"

namespace assets::fabs::families {

void addTopThreePanel(Handle panel) {
  constexpr std::string_view kBackground = "assets/newImage/scene/treasureShip/image/image15.png";
  panel.insertWithTag("img_1", newSprite9Image({kBackground, {147, 9, 147, 9}, 270})).anchor(Top);
  panel.insertWithTag("img_4", newImage("assets/newImage/scene/treasureShip/image/image17.png")).at(0, 25.0858);
  panel.insertWithTag("_txtTopRank", newText({.size = 26, .color = color::highlight})).at(0, 23.6801);
  panel.insertWithTag("_gTopRank", newGroup()).at(0, 49.9332);
  panel.insertWithTag("img_3", newImage("assets/newImage/scene/treasureShip/image/image16.png")).at(0, 275.0943);
  // Shares the height of the picture inserted just before it, so the hint is written over that
  // picture.
  panel.insertWithTag("_richTextTap", newRichText({.size = 22, .color = {255, 204, 0}})).at(0, 275.0939);
}

Prefab topThreeRow(TopThreeRank rank) {
  const bool isNumbered = rank == TopThreeRank::numbered;
  Prefab root;
  root.insertWithTag("rect", newTouchArea(255.6433, 65, color::black));
  root.insertWithTag("_gRank", newGroup()).at(-99.6202, 0).scaled(0.9);
  // Inserted after `_gRank` and at nearly the same x, so the number lies over whatever the slot
  // holds. A `badgeOnly` row has no `_txt_rank` at all.
  if (isNumbered) root.insertWithTag("_txt_rank", newText({.text = "99", .color = color::greyBlue})).at(-100, 0);

  // The lines of a numbered row begin about 8 further left. They are anchored at the left, so
  // names of different lengths start at the same x.
  const double textX = isNumbered ? -63.2806 : -55.2809;
  auto addLine = [&](std::string_view tag, std::string_view text, Num y) {
    root.insertWithTag(tag, newText({.text = text, .size = 22, .color = color::greyBlue})).at(textX, y, Left);
  };
  addLine("_txtName", "WWWWWWWW", -13);
  addLine("_txtNo", kPlaceholder, 0);
  addLine("_txtScore", "9999", 13);
  // The row's lower edge is at 65 / 2 = 32.5, so the separator at 35 lies just below it.
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/treasureShip/image/image18.png")).at(0, 35);
  return root;
}

}  // namespace assets::fabs::families
