// Promoting a servant.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

Owned newRankText(Color ink) { return newRichText({.size = 26, .width = 260, .color = ink, .yDis = "12"}); }

/// What the servant has now and will have, over the items needed; the origin is the title plate.
Prefab createPromoteView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/servant/title/cn_7.png"));
  root.insertWithTag("imgPanel", newPanel(660, 730)).at(0, 55, Top);
  root.insertWithTag("imgBackdrop", newImage("assets/image/bg/bg217.png")).at(135, 260);
  auto clip = root.insertWithTag("container", newContainer(660, 420)).at(0, 270);
  clip.insertWithTag("_gBody", newGroup()).at(135, 60).scaled(0.8);
  root.insertWithTag("imgNameBg", newImage("assets/image/image9/image65.png")).at(135, 445);
  root.insertWithTag("_gName", newGroup()).at(135, 445).scaled(1.3);

  root.insertWithTag("_txtNow", newRankText({239, 239, 239})).at(-310, 150, Left);
  root.insertWithTag("imgArrow", newImage("assets/image/other/left_direction2.png")).at(-215, 265);
  root.insertWithTag("_txtAfter", newRankText({89, 213, 121})).at(-310, 380, Left);

  root.insertWithTag("imgBand",
                     newSprite9Image({"assets/newImage/scene/servant/image/12.png", {24, 247, 24, 247}, 655}))
      .at(0, 505);
  root.insertWithTag("_txtMid", newStrokeText({.color = {213, 219, 229}, .strokeColor = {28, 31, 38}, .offset = 2}))
      .at(0, 505);
  root.insertWithTag("_gCompound", newGroup()).at(0, 605);
  root.insertWithTag("_btnUp", common::newBtn_red::createBtn()).at(0, 845);
  return root;
}

/// An item that the promotion needs; the origin is its icon's centre.
Prefab createPromoteItem() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  auto ribbon = root.insertWithTag("_gTag", newGroup());
  ribbon.insertWithTag("imgTag", newImage("assets/newImage/common/tag/5.png")).at(-32, -32).scaled(0.6).rotated(-45);
  auto slant = ribbon.insertWithTag("gText", newGroup()).at(-32, -32).rotated(-45);
  slant.insertWithTag("_txtTag",
                      newStrokeText({.text = "123", .size = 18, .color = color::lemon, .strokeColor = {32, 25, 24}}));
  root.insertWithTag("imgNumBg", newImage("assets/newImage/scene/servant/image/13.png")).at(0, 78);
  root.insertWithTag("_txtNum", newRichText({.size = 26})).at(0, 78);
  root.insertWithTag("_btnCompound", common::newBtn_blue::createBtn()).at(0, 135);
  return root;
}

/// A servant's head with a label and a name, centred on the origin.
Prefab createOldHead() {
  Prefab root;
  root.insertWithTag("_gServant", newGroup()).scaled(0.8);
  root.insertWithTag("imgTipBg",
                     newSprite9Image({"assets/newImage/scene/buildMuseum/image/img9.png", {12, 12, 12, 12}}))
      .at(-50, -42)
      .height(55);
  root.insertWithTag("_txtTip", newText({.size = 18, .color = color::body})).at(-50, -64, Top);
  root.insertWithTag("imgNameBg", newImage("assets/newImage/common/image9/img30.png")).at(0, 52).width(129);
  root.insertWithTag("_txtName", newText({.size = 22, .color = color::body})).at(0, 52);
  return root;
}

}  // namespace

FABS_MODULE(createPromoteView, createPromoteItem, createOldHead);
// The controller puts "promotion item cells into `_gCompound`, whose origin lies on the popup's centre line", each
// "centred on its root's origin"; "where the cells stand within `_gCompound`" is the controller's.
FABS_PLACE(in("createPromoteView", "_gCompound").centredOnOrigin(), createPromoteItem);
// The promotion popup hangs down from its origin, where its 946-high shared frame stands.
FABS_PLACE(centred, createPromoteView);
// The head tile is centred on its origin.
FABS_PLACE(popup, createOldHead);
}  // namespace assets::fabs::home::servantView::mainViewFabs
