/*
 * Lays out the placard in fixed canvas coordinates, first the still art in a prefab of its own,
 * then the headings on whatever root the caller passes. Texts added to the returned group are
 * offset from the plate's point, (375, 1095).
 */
#include "assets/fabs/home/childView/placard.hpp"

namespace assets::fabs::home::childView {
namespace {

// Shared by `imgLine` and `_gLevel`, so that both move together.
constexpr Point kLine{375, 925};

}  // namespace

Prefab placardBackground() {
  Prefab root;
  root.insertWithTag("imgLight", newImage("assets/image/light/light6.png")).at(375, 620);
  root.insertWithTag("imgPlate", newImage("assets/newImage/scene/child/image/1.png")).at(375, 1095).sized(754, 303);
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/child/other/line1.png")).at(kLine);
  return root;
}

Handle addPlacardHeadings(Handle root, Num titleY) {
  root.insertWithTag("_gLevel", newGroup()).at(kLine);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/child/title/cn_title1.png")).at(375, titleY);
  auto texts = root.insertWithTag("gText", newGroup()).at(375, 1095);
  texts.insertWithTag("_txtName", newText({.text = "名字", .color = color::green})).at(0, -90);
  return texts;
}

}  // namespace assets::fabs::home::childView
