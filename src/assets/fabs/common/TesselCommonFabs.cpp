// Common pieces in the second style: each is laid out from its top-left corner.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::TesselCommonFabs {
namespace {

/// A group with a size, whose children are placed from its top-left corner: half its width left of its `x`.
struct SizedGroup {
  SizedGroup(Handle parent, std::string_view tag, Point place, double width, double height)
      : group(parent.insertWithTag(tag, newGroup()).at(place).sized(width, height)), left(-width / 2) {}

  Handle insert(std::string_view tag, Owned&& child, double x, double y) const {
    return group.insertWithTag(tag, std::move(child)).at(left + x, y);
  }

  Handle group;
  double left;
};

Owned newLabel(Num size, Color fill) {
  return newRichText({.text = "Label", .size = size, .color = fill, .align = 0.5, .valign = 1});
}

void addTitleHolder(Handle root, Num x, std::string_view innerTag) {
  SizedGroup(root, "_g__title", {x, 31.454}, 1, 1).insert(innerTag, newGroup(), 0.5, 0);
}

Prefab panel(Num height, std::string_view titleTag) {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({art::frame, {20, 49, 42, 49}, 698, height})).at(349, 0, Top);
  root.insertWithTag("_img_titlebg", newImage(art::titlePlate)).at(349, 0, Top).sized(692, 65);
  root.insertWithTag("_btn_back", newButton({art::closeButton, "assets/newImage/common/button/btn8_over.png"}))
      .at(643, 0, Top);
  addTitleHolder(root, 345.5, titleTag);
  return root;
}

/// The look of a yellow button: hiding `_img_up` shows it pressed.
Prefab createBtnYellow1() {
  Prefab root;
  root.insertWithTag("_img_down", newImage("assets/newImage/common/button/btn2_over.png"))
      .anchor(TopLeft)
      .sized(207, 98);
  root.insertWithTag("_img_up", newImage("assets/newImage/common/button/btn2.png")).anchor(TopLeft).sized(207, 98);
  root.insertWithTag("_labelDisplay", newLabel(34, {250, 242, 229})).at(103.5, 49);
  return root;
}

/// An activity's time and countdown.
Prefab createCommonActivityInformation1() {
  Prefab root;
  SizedGroup strip(root, "_grp1", {375, 0}, 750, 70);
  strip.insert("_img_bg", newImage("assets/newImage/scene/difangzhi/image/txtBg.png"), 375, 3)
      .anchor(Top)
      .sized(610, 64);
  strip.insert("_lbl_time", newLabel(22, color::body), 197.865, 13).anchor(TopLeft);
  strip.insert("_lbl_countdown", newLabel(22, color::body), 197.865, 38.742).anchor(TopLeft);
  return root;
}

/// A panel 940 high.
Prefab createCommonPanal1() { return panel(940, "_img_title"); }

/// A panel 540 high.
Prefab createCommonPanal2() { return panel(540, "_img_title0"); }

/// A bar of two images, full.
Prefab createCommonProgressBar1() {
  Prefab root;
  root.insertWithTag("_bg", newImage("assets/newImage/scene/difangzhi/other/progress1.png"))
      .anchor(TopLeft)
      .sized(496, 18);
  root.insertWithTag("_thumb", newImage("assets/newImage/scene/difangzhi/other/progress2.png"))
      .anchor(TopLeft)
      .sized(496, 18);
  return root;
}

/// A top bar.
Prefab createCommonTopBar1() {
  Prefab root;
  SizedGroup bar(root, "_grp1", {375, 0}, 750, 78);
  bar.insert("_img_titlebg1", newImage("assets/newImage/common/box/35.png"), 375, 0).anchor(Top).sized(750, 78);
  bar.insert("_img_titlebg2", newImage("assets/newImage/common/box/36.png"), 375, 6).anchor(Top).sized(228, 61);
  auto close = newSwapButton("assets/newImage/common/button/btn50.png");
  bar.insert("_btn_back", std::move(close), 750, 19).anchor(TopRight);
  addTitleHolder(root, 371.5, "_img_title1");
  return root;
}

/// An empty group.
Prefab createNewFile() { return {}; }

}  // namespace

FABS_MODULE(createBtnYellow1, createCommonActivityInformation1, createCommonPanal1, createCommonPanal2,
            createCommonProgressBar1, createCommonTopBar1, createNewFile);
// Pieces laid out from their top-left corner; the top bar's corner is the screen's.
FABS_PLACE(topLeft, createBtnYellow1, createCommonActivityInformation1, createCommonPanal1, createCommonPanal2,
           createCommonProgressBar1, createNewFile);
// A top bar 750 by 78 across the top of the screen, its top-left corner at the root's origin.
FABS_PLACE(screen, createCommonTopBar1);
}  // namespace assets::fabs::common::TesselCommonFabs
