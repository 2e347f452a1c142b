/*
 * Builds the artwork that several island screens share, under a parent chosen by the caller. The
 * carried box is the two-image figure plus a text strip, while the clouds form a separate layer.
 */
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"

#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::plaiIslandView {

Handle addBoxFigure(Handle parent, const BoxFigure& look) {
  parent.insertWithTag(look.standTag, newImage(kBoxStand)).at(look.at).scaled(look.standScale);
  // Only the box's handle goes back, so calls chained on the result leave the stand as it is.
  return parent.insertWithTag(look.boxTag, newImage(kBox)).at(look.at).scaled(look.boxScale);
}

Handle addCarriedBox(Handle parent, Num stripWidth, Num stripHeight) {
  auto box = parent.insertWithTag("_g_box", newGroup());
  // `at` is left out, so both images sit at the origin of `_g_box`.
  addBoxFigure(box, {"img_311", "img_312", 1, 0.55});
  auto strip = box.insertWithTag("img_313", newImage(dungeon::kStrip)).at(0, 68).sized(stripWidth, stripHeight);
  box.insertWithTag("_txt_open", newFittedRichText(strip, 102, {.color = color::body})).at(0, 68);
  return box;
}

void addClouds(Handle root, std::string_view tag) {
  auto clouds = root.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetMiddleY(0));
  clouds.insertWithTag("_img_clound1", newImage("assets/newImage/scene/QNChess/other/cloud2.png"))
      .at(0, 550, Left)
      .sized(1496, 1081);
  clouds.insertWithTag("_img_clound2", newImage("assets/newImage/scene/QNChess/other/cloud1.png"))
      .at(750, 960, Right)
      .sized(942, 827);
}

}  // namespace assets::fabs::active::plaiIslandView
