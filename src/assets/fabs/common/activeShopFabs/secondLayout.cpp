// The shop that activities share, in its second layout.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::activeShopFabs {
namespace {

constexpr Color kInk{58, 46, 46};

/// Three lists in one rectangle.
void addLists(Handle root) {
  CusListOptions list{.width = 750, .height = getRelativeOffsetY(780), .hAlign = 1, .lineGap = 0};
  root.insertWithTag("_cl_shop", newColumnList(list)).at(375, 449, Top);
  root.insertWithTag("_cl_fight", newColumnList(list)).at(0, 449, TopLeft);
  list.columnCount = 3;
  root.insertWithTag("_cl_exchange", newGridList(list)).at(0, 449, TopLeft);
}

void addAmounts(Handle root) {
  constexpr std::string_view kPlate = "assets/newImage/scene/shop/box/box1.png";
  auto points = root.insertWithTag("_g_integral", newGroup()).at(655, 114);
  points.insertWithTag("img_plate", newSprite9Image({kPlate, {14, 60, 14, 59}, 190, 38}));
  points.insertWithTag("_txt_integral", newText({"text", 20}));
  auto gold = root.insertWithTag("_g_gold", newGroup()).at(655, 114);
  gold.insertWithTag("img_plate", newSprite9Image({kPlate, {12, 49, 12, 49}, 190, 38}));
  gold.insertWithTag("img_gold", newImage(art::gold)).at(-72, 0).height(41).scaled(0.88);
  gold.insertWithTag("_txt_goldNum", newText({"1000000", 20})).at(14, 0);
}

/// The shop, full screen; its lists scroll behind a frame.
Prefab createShopView2() {
  Prefab root;
  root.insertWithTag("img_34",
                     newSprite9Image({"assets/newImage/scene/shop/bg/bg16.jpg", {440, 247, 440, 247}, 750, 1624}))
      .at(0.5 * W(), 0.5 * H());
  addLists(root);
  root.insertWithTag("_img_bg", newSprite9Image({"assets/newImage/scene/shop/bg/bg15.png", {520, 247, 360, 247}}))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addAmounts(root);

  auto ware = root.insertWithTag("_g_ware", newGroup()).at(610.4025, 236.4948);
  ware.insertWithTag("rt_ware", newTouchArea(140, 150));
  ware.insertWithTag("img_plate", newImage("assets/image/bg/bg167.png"));
  ware.insertWithTag("img_label", newImage("assets/newImage/scene/shop/title/cn_4.png")).at(0, -11);

  auto talk = root.insertWithTag("g_chat", newGroup()).at(248.8974, 175.2379);
  talk.insertWithTag("img_bubble",
                     newSprite9Image({"assets/newImage/common/other/dialog6.png", {34, 68, 34, 38}, 298, 132}))
      .flipped()
      .alpha(0.8);
  talk.insertWithTag("_txt_time", newRichText({.width = 280, .color = color::name, .yDis = "8"})).at(0, -12);

  root.insertWithTag("_g_tab", newGroup()).at(15, 361);
  root.insertWithTag("_txt_no", newRichText({.size = 26})).at(375, getRelativeOffsetMiddleY(884));
  root.insertWithTag("_txt_bottomTip",
                     newRichText({.size = 22, .width = 720, .color = {179, 165, 162}, .align = 1, .yDis = "2"}))
      .at(735, getRelativeOffsetY(1235), TopRight);
  root.insertWithTag("_g_top", topView6::createTopView()).at(375, 38);
  return root;
}

/// A tab, centred on its origin. Its "_over" art is the one that it shows at rest.
Prefab createShopTab2() {
  Prefab root;
  root.insertWithTag("_btn_tab", newButton({.default_ = {"assets/newImage/scene/shop/btn/btn1_over.png", kButtonInsets},
                                            .over = {"assets/newImage/scene/shop/btn/btn1.png", kButtonInsets},
                                            .text = "text",
                                            .size = 26,
                                            .defaultColor = {29, 21, 20},
                                            .overColor = {45, 32, 30},
                                            .isStroke = true,
                                            .strokeColor = {144, 137, 119},
                                            .strokeOverColor = {231, 217, 183},
                                            .strokeOffset = 2}));
  root.insertWithTag("_img_red", newImage(art::redCount)).at(53, -28);
  return root;
}

Owned newHeading() { return newOutlined(26, color::name, {100, 55, 25}); }

void addActions(Handle row) {
  constexpr double kX = 615;
  auto actions = row.insertWithTag("_g_button", newGroup());
  actions.insertWithTag("_btn_get", newBtn_yellow::createBtn()).at(kX, 150);
  auto buy = actions.insertWithTag("_g_buy", newGroup()).at(kX, 150);
  buy.insertWithTag("_btn_buy", newBtn_red::createBtn());
  buy.insertWithTag("_img_money", newImage("assets/image/res/2.png")).scaled(0.84);
  buy.insertWithTag("_img_gold", newImage(art::gold)).scaled(0.84);
  buy.insertWithTag("_img_ad", newImage("assets/newImage/scene/shop/other/adv.png"));
  buy.insertWithTag("_txt_price", newStrokeText({.size = 30, .color = {236, 236, 235}, .strokeColor = {104, 39, 26}}));
  buy.insertWithTag("_img_buyRed", newImage(art::redCount)).at(72, -21);
  actions.insertWithTag("_img_haveGet", newImage("assets/newImage/common/tip/tip78.png")).at(618, 140).scaled(0.75);
  actions.insertWithTag("_img_out", newImage("assets/newImage/common/tip/tip79.png")).at(618, 140).scaled(0.75);

  auto formerPrice = actions.insertWithTag("_g_preCost", newGroup()).at(kX, 98);
  formerPrice.insertWithTag("img_plate",
                            newSprite9Image({"assets/newImage/scene/shop/box/box15.png", {11, 17, 11, 17}, 155}));
  formerPrice.insertWithTag("_txt_preCost", newOutlined(26, {81, 71, 62}, {243, 230, 214}));
  formerPrice.insertWithTag("img_preCost", newImage("assets/image/scene2/limitWelfare/line3.png"));
  actions.insertWithTag("_txt_more", newRichText({.size = 18, .color = kInk})).at(kX, 103);
}

/// The controller spaces the heading's three parts along their line.
void addRechargeForm(Handle row) {
  auto form = row.insertWithTag("_g_recharge", newGroup());
  auto heading = form.insertWithTag("g_rechargeText", newGroup()).at(55, 45);
  heading.insertWithTag("_txt_recharge1", newHeading()).anchor(Left);
  heading.insertWithTag("_g_rechargeNum", newGroup()).scaled(0.9);
  heading.insertWithTag("_txt_recharge2", newHeading()).anchor(Left);
  auto progress = form.insertWithTag("_g_progress", newGroup()).at(285, 80);
  auto bar = newBar(art::greenFill, 462);
  progress.insertWithTag("_proNum", std::move(bar)).setValue(37);
  progress.insertWithTag("_txt_progress",
                         newStrokeText({.size = 22, .color = color::body, .strokeColor = color::darkOutline}));
}

/// A gift in all its forms at once (one item, several, a recharge reward), from its top-left corner.
Prefab createShopItem2() {
  Prefab root;
  root.insertWithTag("_img_itemBg", newSprite9Image({"assets/newImage/scene/shop/box/box14.png", {102, 231, 64, 231}}))
      .anchor(TopLeft);
  root.insertWithTag("_txt_giftName", newHeading()).at(55, 45, Left);
  root.insertWithTag("_txt_limit", newRichText({.size = 22, .color = {255, 229, 201}})).at(175, 45, Left);

  auto one = root.insertWithTag("_g_one", newGroup());
  one.insertWithTag("_g_iconOne", newGroup()).at(100, 132).scaled(0.85);
  one.insertWithTag("_txt_iconName", newRichText({.color = {147, 70, 40}})).at(165, 100, Left);
  one.insertWithTag("_txt_detail", newRichText({.size = 22, .width = 360, .color = kInk, .yDis = "5"}))
      .at(165, 118, TopLeft);
  root.insertWithTag("g_more", newGroup()).insertWithTag("_g_iconMore", newGroup()).at(47, 77).scaled(0.85);
  addActions(root);

  auto ribbon = root.insertWithTag("_g_vip", newGroup()).at(660, 69.6061);
  ribbon.insertWithTag("img_ribbon", newImage("assets/image/scene2/limitWelfare/tipBg1.png")).mirrored();
  ribbon.insertWithTag("g_115", newGroup())
      .at(14, -14)
      .rotated(45)
      .insertWithTag("_txt_viplimit", newOutlined(26, color::highlight, {127, 38, 22}));
  addRechargeForm(root);
  return root;
}

}  // namespace

FABS_MODULE(createShopView2, createShopTab2, createShopItem2);
// The second shop view, full screen, laid out on the design canvas with the root at the screen's top-left corner.
FABS_PLACE(screen, createShopView2);
// "The screen controller fills the tab holder with tabs from `createShopTab2`", each "a tab at the natural size of its
// art", centred on its origin, its badge "at the tab's top right (53 right, 28 up)": about 106 across. The holder
// stands "at x 15, y 361, above the lists", and how the tabs are spaced is not given, which is left to the controller:
// a tab stands centred on the holder's origin until the controller places it.
FABS_PLACE(in("createShopView2", "_g_tab").centredOnOrigin(), createShopTab2);
// "A gift row, as large as its background and laid out from its top-left corner; the action area lies at its right
// (x 615)", the VIP ribbon "at the row's top right" at x 660. The background is drawn at the size of its art, which is
// not given: the row is 720 wide, so that the ribbon ends at its right and the list, 750 wide and centring its rows,
// leaves 15 on either side.
FABS_PLACE(in("createShopView2", "_cl_shop").box(720, 0).origin(0, 0), createShopItem2);
}  // namespace assets::fabs::common::activeShopFabs
