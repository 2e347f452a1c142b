// The comeback welfare: gold and gifts to claim.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::rebuildView::mainViewFabs {
namespace {

/// Full screen; the controller adds the rows.
Prefab createMainView() {
  Prefab root;
  Sprite9Options background{"assets/newImage/scene/regression/bg/8.jpg", {614, 247, 0, 247}, 750};
  root.insertWithTag("imgBg", newSprite9Image(background)).at(375, 0, Top).height(getRelativeOffsetHeight(1334));
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/regression/title/4.png"));
  root.insertWithTag("imgBubble", newImage(art::bubble)).at(525, 247);
  root.insertWithTag("_txtDialog", newRichText({.text = "", .size = 22, .width = 340})).at(525, 197, Top);
  root.insertWithTag("imgStrip", newImage("assets/newImage/scene/welfare/image/img3.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 151);
  return root;
}

void addRowFrame(Handle row, std::string_view pictureTag) {
  row.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img54.png", {26, 26, 26, 26}}));
  row.insertWithTag("imgFrame", newImage("assets/image/bg/bg69.png")).at(-265, 0);
  row.insertWithTag(pictureTag, newGroup()).at(-265, 0);
}

void addClaim(Handle parent, Point place, Num scale = 1) {
  parent.insertWithTag("_btnGet", common::btn_yellow::createBtn()).at(place).scaled(scale);
  parent.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(place).scaled(scale);
}

Handle addAwards(Handle parent, Num width, Num height) {
  return parent.insertWithTag("_awardScrollView", newVerticalScrollView(width, height));
}

/// A gold reward, centred on its origin.
Prefab createGoldItem() {
  Prefab root;
  addRowFrame(root, "_gOffice");
  root.insertWithTag("_txtTip", newRichText({.text = "WW", .size = 22})).at(-180, -88, TopLeft);
  addClaim(root, {250, 0});
  addAwards(root, 290, 130).at(16.4998, 3.5);
  return root;
}

/// A gift reward, centred on its origin.
Prefab createGiftItem() {
  Prefab root;
  addRowFrame(root, "_gTip");
  root.insertWithTag("_txtLimit", newRichText({.text = "W", .size = 22})).at(-180, -88, TopLeft);
  root.insertWithTag("_txtTip", newRichText({.text = "W", .size = 22})).at(-180, -58, TopLeft);
  addClaim(root, {250, 0});
  addAwards(root, 290, 100).at(16.5, 21.5);
  return root;
}

/// A gift's popup, centred on its origin.
Prefab createGiftView() {
  Prefab root;
  root.insertWithTag(
      "imgPanel", newSprite9Image({"assets/newImage/scene/regression/image/7.png", {91, 233, 91, 233}, natural, 620}));
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/regression/title/7.png")).at(0, -278);
  root.insertWithTag("imgPicture", newImage("assets/newImage/scene/regression/image/9.png")).at(0, -150);
  root.insertWithTag("_gHead", newGroup()).at(0, -160);
  addAwards(root, 750, 125);
  root.insertWithTag("_txtTip1", newRichText({.text = "W"})).at(0, 100);
  root.insertWithTag("_txtTip2", newRichText({.text = ""})).at(0, 138);
  addClaim(root, {0, 225}, 1.3);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createGoldItem, createGiftItem, createGiftView);
// A full screen laid out from the top-left corner of the design canvas.
FABS_PLACE(screen, createMainView);
// The gift popup is centred on its origin.
FABS_PLACE(popup, createGiftView);
// A gold reward row, "centred on its origin", and the gift row of its layout: "the screen holds no list for the rows
// ...: where the controller puts the `createGoldItem` and `createGiftItem` rows ... is open".
FABS_PLACE(row.centredOnOrigin(), createGoldItem, createGiftItem);
}  // namespace assets::fabs::active::rebuildView::mainViewFabs
