/*
 * Builds two kinds of row for picking a person, each a fresh root filled with tagged children
 * placed from its top-left corner. The rows share no state, and a child inserted later is drawn
 * over the earlier ones.
 */
#include "assets/fabs/common/families/candidateRow.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab candidateRow() {
  // The button and the text that takes its place share this point, so moving it moves both;
  // nothing here hides either one.
  constexpr Point kChoose{541.41, 80.19};
  Prefab root;
  root.insertWithTag("img_5", newImage("assets/image/scene/qinJia/box/4.png")).at(95.94, 79.08);
  root.insertWithTag("_gHead", newGroup()).at(95.01, 74.68);
  root.insertWithTag("_txtName", newText()).at(176.95, 63.37, Left);
  root.insertWithTag("_txtInfo", newText({.color = color::body})).at(176.95, 99.18, Left);
  root.insertWithTag("_btnChoose", common::newBtn_yellow::createBtn()).at(kChoose);
  root.insertWithTag("_txtChoose", newText({.color = color::green})).at(kChoose);
  root.insertWithTag("img_20", newImage(art::line)).at(0, 161.92, Left).width(640);
  return root;
}

Prefab wifeChoiceRow(Point text, Point button) {
  Prefab root;
  root.insertWithTag("rect_7", newTouchArea(650, 154)).anchor(TopLeft);
  // Half of the touch area's width of 650 is 325, which centres the line; at 158.5 it runs 4.5
  // below the area's bottom edge of 154.
  root.insertWithTag("imgLine", newImage(art::line)).at(325, 158.5);
  root.insertWithTag("_g_head", newGroup()).at(83, 80);
  root.insertWithTag("_txt_info", newRichText({.width = 309, .yDis = "10"})).at(text, Left);
  root.insertWithTag("_btn_choose", common::newBtn_yellow::createBtn()).at(button);
  return root;
}

}  // namespace assets::fabs::families
