// Choosing a voucher, and the materials that an item is compounded from.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

constexpr int kCardMiddleX = 99;

Prefab centredPopup() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox736::createCommonBox736()).at(0, -350);
  frame.insertWithTag("_bmTitle", newPopupTitle(42));
  return root;
}

/// The grid of vouchers, around the origin.
Prefab createVoucher() {
  constexpr CusListOptions kGrid{.width = 655,
                                 .height = 445,
                                 .columnCount = 3,
                                 .lineGap = 10,
                                 .columnGap = 14,
                                 .topPadding = 20,
                                 .bottomPadding = 10,
                                 .leftPadding = 15};
  Prefab root = centredPopup();
  root.insertWithTag("imgPanel", newPanel(655, 450)).at(0, -244, Top);
  root.insertWithTag("_cusListView", newGridList(kGrid)).at(0, -19);
  root.insertWithTag("_txtTip", newCentredText({.width = 600, .color = color::body, .yDis = "3"})).at(0, -280);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-140, 275);
  root.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(140, 275);
  auto keep = root.insertWithTag("_g_check", newGroup());
  keep.insertWithTag("_imgkeep", newImage("assets/newImage/common/image9/img30.png")).at(345, 385, Right);
  keep.insertWithTag("_chk_keep", newTickBox("over")).at(200, 385);
  keep.insertWithTag("_txtKeep", newBodyText({.size = 22})).at(333, 385, Right);
  return root;
}

enum class Terms { none, shown };

Prefab voucherCard(Terms terms) {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/prop/img5.png")).anchor(TopLeft);
  root.insertWithTag("_txtName", newRichText({.size = 22, .color = color::orange})).at(kCardMiddleX, 32);
  if (terms == Terms::shown) {
    root.insertWithTag("_txt_time", newRichText({.size = 22, .color = color::warning})).at(kCardMiddleX, 59);
  }
  root.insertWithTag("_gIcon", newGroup()).at(kCardMiddleX, 130);
  auto cash = root.insertWithTag("_gCash", newGroup()).at(kCardMiddleX, 130);
  cash.insertWithTag("imgCash", newImage("assets/newImage/scene/prop/img9.png"));
  cash.insertWithTag("_txtCash", newRichText({.size = 22}));
  if (terms == Terms::shown) root.insertWithTag("_txt_need", newRichText({.size = 22})).at(kCardMiddleX, 204);
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/prop/imgLight.png")).anchor(TopLeft);
  return root;
}

/// A voucher's card, from its top left corner.
Prefab createVoucherItem() { return voucherCard(Terms::none); }

/// The same card with the voucher's expiry and requirement.
Prefab createVoucherItem2() { return voucherCard(Terms::shown); }

/// An item over the materials that make it, around the origin.
Prefab createCompoundDetail() {
  Prefab root = centredPopup();
  root.insertWithTag("imgPanel", newPanel(655, 505)).at(0, -285, Top);
  root.insertWithTag("imgHeader", newPanel(655, 150)).at(0, -285, Top);
  root.insertWithTag("_gTopIcon", newGroup()).at(-255, -210);
  root.insertWithTag("_txtName", newRichText({.size = 26, .color = color::amber})).at(-185, -252, Left);
  root.insertWithTag("_txtEffect", newBodyText({.width = 500, .yDis = "3"})).at(-185, -228, TopLeft);
  root.insertWithTag("_txtTip1", newBodyText()).at(-310, -113, Left);
  root.insertWithTag("_cusScrollView", newVerticalScrollView(650, 315)).at(0, -95, Top);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(0, 279);
  root.insertWithTag("_txtTip2", newBodyText()).at(338, 373, Right);
  root.insertWithTag("_txtTip3", newRichText({.size = 26, .color = color::grey})).at(0, 65);
  return root;
}

/// A material, its icon on the origin.
Prefab createCompoundDetailItem() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_txtNum", newBodyText()).at(0, 74);
  return root;
}

}  // namespace

FABS_MODULE(createVoucher, createVoucherItem, createVoucherItem2, createCompoundDetail, createCompoundDetailItem);
// Both popups are laid out around their origin, their 736-high frame moved up by 350.
FABS_PLACE(popup, createVoucher, createCompoundDetail);
// "A card whose origin is its top-left corner", "the name `_txtName` centred 99 to the right": 198 wide.
FABS_PLACE(in("createVoucher", "_cusListView").box(198, 0).origin(0, 0), createVoucherItem2);
// "A card whose origin is its top-left corner", "the name `_txtName` centred 99 to the right": 198 wide.
FABS_PLACE(in("createVoucher", "_cusListView").box(198, 0).origin(0, 0), createVoucherItem);
// "The scroll view `_cusScrollView` for the material cells", into which "the controller inserts the material cells":
// each is "the icon slot at the origin and the number 74 below it"; no point of the view's content is given.
FABS_PLACE(in("createCompoundDetail", "_cusScrollView"), createCompoundDetailItem);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
