// The showcase of newly launched skins.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::launchSkinView::launchSkinViewFabs {
namespace {

/// On the design canvas. The controller slides the panel `_gMove`, which starts half below the bottom edge.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gTheme", newGroup()).at(375, 410.1831);
  auto panel = root.insertWithTag("_gMove", newGroup()).at(375, 1334);
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/launchSkin/bg1.jpg"))
      .at(0, -571.0042, Top)
      .sized(750, 1206.615);
  panel.insertWithTag("imgStrip", newImage("assets/newImage/scene/launchSkin/image4.png")).at(0, -535).sized(750, 72);
  panel.insertWithTag("_rtxtTime", newRichText({.color = color::green})).at(0, -535);
  panel.insertWithTag("imgBand", newImage("assets/newImage/scene/launchSkin/image2.png"))
      .at(0, -499, {0.5008, 0})
      .sized(750, 41.0764);
  auto handle = panel.insertWithTag("_gArrow", newGroup()).at(0, -588.9185);
  handle.insertWithTag("imgLine", newImage("assets/image/scene/lingyange/other/line.png")).sized(750, 22);
  handle.insertWithTag("imgHandle", newImage("assets/image/scene/lingyange/other/btnLine.png"));
  handle.insertWithTag("_rectTap", newTouchArea(544.6271, 85.4635)).at(0, 34.6543, {0.4989, 1});
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/launchSkin/cn_title1.png"));
  return root;
}

/// A skin, around its origin.
Prefab createSkinItem() {
  TextOptions effect{.size = 22, .color = {205, 188, 168}};
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/launchSkin/image1.png")).at(0, -117, Top);
  auto figure = root.insertWithTag("_gBigRole", newGroup()).at(-242.7615, 0);
  figure.insertWithTag("imgFrame", newImage("assets/newImage/scene/launchSkin/image3.png"));
  figure.insertWithTag("_gRole", newGroup());
  figure.insertWithTag("_gLable", newGroup()).at(0, 90);
  root.insertWithTag("_txtName", newText({.size = 26, .color = color::highlight})).at(-125, -82, {0, 0.4383});
  root.insertWithTag("_txtEffectTip", newText(effect)).at(-125, -36, Left);
  root.insertWithTag("_txtEffect", newText(effect)).at(-24.1298, -48.1179, TopLeft);
  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(251.3158, 67.695);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createSkinItem);
// The panel `_gMove` starts half below the bottom edge, and the controller slides it up.
FABS_PLACE(screen.larger(edge::bottom, "a panel that starts half below the bottom edge, to slide up"), createMainView);
// A showcased skin is laid out "around the item's origin"; "where and how the controller places the showcased skins"
// is left open: "the factories give no list, no scroll view and no end positions".
FABS_PLACE(row.centredOnOrigin(), createSkinItem);
}  // namespace assets::fabs::active::launchSkinView::launchSkinViewFabs
