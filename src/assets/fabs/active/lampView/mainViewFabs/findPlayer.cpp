// The search for the player to whom a lamp is sent.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::lampView::mainViewFabs {
namespace {

using namespace draws;

/// The search popup, about the origin.
Prefab createFindView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -500);
  root.insertWithTag("img_1", newPanel(647, 640)).at(0, -270, Top);
  root.insertWithTag("_txtTip1", newRichText({.size = 26, .color = color::grey})).at(-312, -428, Left);
  root.insertWithTag("_txtTip2", newRichText({.size = 26, .color = color::grey})).at(-312, -296, Left);
  root.insertWithTag("img_2", newPanel(460, 63, {10, 10, 10, 10})).at(-308, -370, Left);
  root.insertWithTag("_textField", newTextField(30, 390, 48)).at(-303, -370, Left);
  root.insertWithTag("_btnList", newButton({.default_ = "assets/image/button/btn165.png"})).at(120, -370);
  root.insertWithTag("_btnFind", common::newBtn_blue::createBtn()).at(244, -370);
  root.insertWithTag("_cusListView", newColumnList({.width = 640, .height = 630, .lineGap = 10})).at(0, -265, Top);

  auto dropDown = root.insertWithTag("_gList", newGroup()).at(-305, -338);
  dropDown.insertWithTag("imgListBg", newImage("assets/image/bg/bg339.png")).anchor(TopLeft).sized(453, 170);
  const CusListOptions players{.width = 453, .height = 170, .hAlign = 1, .columnCount = 1, .lineGap = 0};
  dropDown.insertWithTag("_cusListNum", newColumnList(players)).anchor(TopLeft);
  return root;
}

/// The card of a player who was found, from its top left corner.
Prefab createFindItem() {
  Prefab root;
  root.insertWithTag("img_1", newPanel(644, 515)).at(320, 0, Top);
  root.insertWithTag("img_2", newImage("assets/image/bg/bg122.png")).at(320, 250);
  root.insertWithTag("_container", newContainer(640, 440)).anchor(TopLeft);
  root.insertWithTag("img_3", newImage("assets/newImage/scene/lamp/img/img28.png")).at(320, 310);
  root.insertWithTag("_txtName", newRichText()).at(320, 310);
  root.insertWithTag("_gHonor", newGroup()).at(550, 120).scaled(0.75);
  root.insertWithTag("_btnOK", common::newBtn_yellow::createBtn()).at(324, 477);
  root.insertWithTag("img_4", newSprite9Image({"assets/newImage/scene/lamp/img/img29.png", {8, 8, 8, 8}, 640, 95}))
      .at(0, 440, BottomLeft);
  auto info = root.insertWithTag("_gInfo", newGroup());
  int number = 1;
  for (int y : {373, 408}) {
    for (int x : {45, 370}) info.insertWithTag(Joined("txt", number++), newRichText()).at(x, y, Left);
  }
  return root;
}

/// A row of the drop-down list, from its top left corner.
Prefab createNumberItemView() {
  constexpr Face kRest{"assets/image/bg/bg342.png", kButtonInsets, 453, 70};
  constexpr Face kPressed{"assets/image/bg/bg340.png", kButtonInsets, 453, 70};
  Prefab root;
  root.insertWithTag("_btnEnter", newButton({kRest, kPressed})).anchor(TopLeft);
  root.insertWithTag("_txtName", newRichText({.size = 22})).at(28, 21, Left);
  root.insertWithTag("_txtUserID", newRichText({.size = 22})).at(27, 49, Left);
  return root;
}

}  // namespace

FABS_MODULE(createFindView, createFindItem, createNumberItemView);
// One result card, 644 by 515, laid out from its top-left corner.
FABS_PLACE(in("createFindView", "_cusListView").box(644, 515), createFindItem);
// One row of the drop-down list, 453 by 70, laid out from its top-left corner.
FABS_PLACE(in("createFindView", "_cusListNum").box(453, 70), createNumberItemView);
// The 946-high frame stands at y -500, its top edge, so the dialog lies about its origin.
FABS_PLACE(popup, createFindView);
}  // namespace assets::fabs::active::lampView::mainViewFabs
