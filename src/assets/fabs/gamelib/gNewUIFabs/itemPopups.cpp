// Redeeming, buying and using several of an item, and what to do when there are too few.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

constexpr Point kItemTextPlace{-164, 88};

/// The frame and the upper panel with the item's slot.
Prefab itemPopup(Num panelHeight) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgBase", newPanel(660, panelHeight, {40, 50, 40, 50})).at(0, 55, Top);
  root.insertWithTag("_gProp", newGroup()).at(-253, 144);
  return root;
}

void addNameAndEffect(Handle root) {
  root.insertWithTag("_txtName", newText({.text = "name", .size = 26, .color = color::amber}))
      .at(kItemTextPlace, TopLeft);
  root.insertWithTag("_txtEffect", newRichText({.text = "effect", .width = 470})).at(kItemTextPlace.x, 132, TopLeft);
}

void addLowerPanel(Handle root, Num height) {
  root.insertWithTag("imgButtomBg",
                     newSprite9Image({"assets/newImage/common/image9/img19.png", {43, 43, 43, 43}, 660, height}))
      .at(0, 233, Top);
}

void addFullQuantityRow(Handle root, Num y) {
  auto row = root.insertWithTag("gBtns", newGroup()).at(0, y);
  families::addQuantityChooser(row);
  families::addQuantityLimits(row);
}

void addFootnote(Handle root) {
  root.insertWithTag("_txtTip", newText({.size = 22, .width = 680, .align = "right"})).at(0, 522, Top);
}

/// Redeems a number of an item. The origin is the title plate.
Prefab createPropRedeem() {
  Prefab root = itemPopup(340);
  addNameAndEffect(root);
  addLowerPanel(root, 160);
  root.insertWithTag("_txtTip1", newText({.text = "num:"})).at(0, 262, Right);
  root.insertWithTag("_txtTip2", newText({.text = "cost:"})).at(0, 298, Right);
  root.insertWithTag("_rtxtValue1", newRichText({.text = "1/2"})).at(0, 262, Left);
  root.insertWithTag("_rtxtValue2", newRichText({.text = "10/20"})).at(0, 298, Left);
  addFullQuantityRow(root, 350);
  root.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(0, 448.4);
  return root;
}

/// Buys a number of an item with gold. The origin is the title plate.
Prefab createPropGoldBuy() {
  Prefab root = itemPopup(329.2);
  root.insertWithTag("_rtxtInfo", newBodyText({.width = 470, .yDis = "5"})).at(kItemTextPlace, TopLeft);
  addLowerPanel(root, 151.5);
  root.insertWithTag("_rtxtValue1", newBodyText({.text = "num:1/2"})).at(0, 268);
  root.insertWithTag("_gGold", newGroup()).at(-83.5, 406);
  root.insertWithTag("_rtxtValue2", newBodyText({.text = "cost:10/20", .size = 26})).at(15, 406);
  addFullQuantityRow(root, 320);
  root.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(0, 464.4);
  addFootnote(root);
  root.insertWithTag("_g_whiteVoucherBtn", newGroup()).at(0, 590);
  return root;
}

/// Uses a number of an item. The origin is the title plate.
Prefab createPropMultiUse() {
  Prefab root = itemPopup(340);
  addNameAndEffect(root);
  addLowerPanel(root, 160);
  root.insertWithTag("_txtNumUse", newRichText({.text = "cost:1/10"})).at(0, 256);
  root.insertWithTag("_txtOther", newRichText({.text = "other"})).at(0, 288);
  families::addQuantityChooser(root.insertWithTag("gBtns", newGroup()).at(0, 330), {.width = 480, .stepX = 280});
  root.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(0, 448.4);
  addFootnote(root);
  return root;
}

void addRemedyHeader(Handle section, std::string_view titleTag) {
  section.insertWithTag("imgHeader", newImage("assets/newImage/scene/prop/bg2.png")).anchor(Top);
  section.insertWithTag(titleTag, newRichText({.size = 26, .color = color::orange})).at(0, 25);
}

/// What can be used instead of a missing item and where to get more, around the origin.
Prefab createPropNotEnough() {
  Prefab root;
  root.insertWithTag("imgServant", newImage("assets/image/servant/full/1.png")).at(-150, -230).scaled(0.8);
  root.insertWithTag("imgBubble",
                     newSprite9Image({"assets/newImage/common/other/dialog_half.png", {34, 65, 34, 105}, 320}))
      .at(160, -340);
  root.insertWithTag("_txtChat", newRichText({.size = 22, .width = 300, .color = color::name, .yDis = "3"}))
      .at(160, -345);
  root.insertWithTag("imgPanel",
                     newSprite9Image({"assets/newImage/scene/prop/bg.png", {63, 229, 63, 229}, natural, 738}))
      .at(0, -150, Top);
  auto scroll = root.insertWithTag("cusScrollView", newCusScrollView({700, 650})).at(0, -100, Top);
  auto usable = scroll.insertWithTag("_gProp", newGroup()).at(350, 0);
  addRemedyHeader(usable, "_txtTip1");
  usable.insertWithTag("_gPropList", newGroup()).at(0, 60);
  auto sources = scroll.insertWithTag("_gGetWay", newGroup()).at(350, 300);
  addRemedyHeader(sources, "_txtTip2");
  sources.insertWithTag("_gGetWayList", newGroup()).at(0, 150);
  root.insertWithTag("_txtTip3", newRichText({.size = 22, .color = color::name})).at(0, 610);
  return root;
}

/// An item that can be used instead, hanging from the origin.
Prefab createPropNotEnoughUseItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/prop/img8.png")).anchor(Top);
  root.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(225, 70);
  root.insertWithTag("_gIcon", newGroup()).at(-250, 70);
  root.insertWithTag("_txtName", newRichText({.color = {70, 35, 9}})).at(-170, 22, TopLeft);
  root.insertWithTag("_txtDesc", newRichText({.size = 22, .width = 280, .color = color::darkOutline}))
      .at(-170, 58, TopLeft);
  return root;
}

/// A way to get the item, its button on the origin.
Prefab createPropNotEnoughGetWayItem() {
  Prefab root;
  root.insertWithTag("_gBtn", newGroup());
  root.insertWithTag("_bmName", newBMText({.size = 50, .font = font::btnTitle, .charSpace = -4})).at(0, 40);
  return root;
}

}  // namespace

FABS_MODULE(createPropRedeem, createPropGoldBuy, createPropMultiUse, createPropNotEnough, createPropNotEnoughUseItem,
            createPropNotEnoughGetWayItem);
// The redeem, buy and use popups have the 546-high shared frame at their origin, hanging from it.
FABS_PLACE(centred, createPropGoldBuy, createPropMultiUse, createPropRedeem);
// The popup for a missing item is centred on its origin.
FABS_PLACE(popup, createPropNotEnough);
// Each section of the popup's scroll view has "a slot for its rows: `_gPropList` 60 below the section's top for
// `createPropNotEnoughUseItem` rows, `_gGetWayList` 150 below it for `createPropNotEnoughGetWayItem` entries". A
// usable-item row is "a row whose origin is its top centre", a way to get one has "a slot for the entry's button at
// the origin"; no point of either slot is given, so each piece stands at its slot's origin.
FABS_PLACE(in("createPropNotEnough", "cusScrollView/_gProp/_gPropList").origin(0, 0).centredOnOrigin(display::kX),
           createPropNotEnoughUseItem);
FABS_PLACE(in("createPropNotEnough", "cusScrollView/_gGetWay/_gGetWayList"), createPropNotEnoughGetWayItem);
}  // namespace assets::fabs::gamelib::gNewUIFabs
