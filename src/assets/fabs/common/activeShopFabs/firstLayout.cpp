// The shop that activities share, in its first layout, and the ware popup.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rechargeRow.hpp"

namespace assets::fabs::common::activeShopFabs {
namespace {

constexpr std::string_view kAmountPlate = "assets/newImage/scene/shop/box/box1.png";

void addMiddle(Handle root) {
  auto middle = root.insertWithTag("gMiddle", newGroup()).at(0, 1344);
  middle.insertWithTag("imgTimeBg", newImage("assets/newImage/common/box/31.png")).at(375, -1231).sized(750, 66);
  middle.insertWithTag("_cs_cusScrollViewTab", newHorizontalScrollView(750, 80)).at(0, 227 - 1344, BottomLeft);
  middle.insertWithTag("_txtNoGift", newText({.size = 30})).at(375, 673 - 1344);
  middle.insertWithTag("_gList", newGroup());
}

void addAmounts(Handle root) {
  constexpr Point kPlace{580.4407, 112.9136};
  auto gold = root.insertWithTag("_gGold", newGroup()).at(kPlace);
  gold.insertWithTag("imgPlate", newImage(kAmountPlate)).sized(186, 38);
  gold.insertWithTag("imgGold", newImage(art::gold)).at(-72, 0).height(41);
  gold.insertWithTag("_txtGoldNum", newText({"1000000", 20})).at(14, 0);
  auto points = root.insertWithTag("_gIntegral", newGroup()).at(kPlace);
  points.insertWithTag("imgPlate", newSprite9Image({kAmountPlate, {14, 60, 14, 59}, 202.3442, 38}));
  points.insertWithTag("_txtIntegral", newText({"活动积分：2000000", 20}));
}

void addHeader(Handle root) {
  auto header =
      root.insertWithTag("gMainGroup", newGroup()).at(0, 1334).insertWithTag("gTop", newGroup()).at(375, -1205.47);
  header.insertWithTag("imgTopBg", newImage("assets/newImage/scene/shop/other/imgTop.png")).sized(750, 264);
  header.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title_hdsc.png")).at(0, -88);
  header.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn43.png")).at(332, -66);
  header.insertWithTag("_btnTail", newImage("assets/newImage/common/button/btn43_tail.png")).at(332, 25);
  header.insertWithTag("_txtTime", newRichText({.size = 20, .color = color::green})).at(-180, -16);
}

void addFoot(Handle root) {
  root.insertWithTag("_imgBottom",
                     newImage("assets/newImage/scene/shop/box/box10.png", 375, getRelativeOffsetY(1260.174)))
      .height(149.9192);
  root.insertWithTag("_imgGift",
                     newImage("assets/newImage/scene/shop/box/box12.png", 375, getRelativeOffsetY(1265.507)))
      .sized(750, 148);
  root.insertWithTag("_txtTip3", newText({.size = 20, .width = 481.2579, .align = "center"}))
      .at(375, getRelativeOffsetY(1223.632), Top);
  auto tips = root.insertWithTag("_gTip", newGroup()).at(0, getRelativeOffsetY(1334));
  tips.insertWithTag("_txtTip1", newText({.size = 18})).at(634.6774, -101, Right);
  tips.insertWithTag("_txtTip2", newText({.size = 18})).at(620.5786, -76, Right);
}

/// The shop, full screen.
Prefab createShopView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/scene/shop/bg/bg1.jpg", {438, 247, 438, 247}}))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addMiddle(root);
  addAmounts(root);
  addHeader(root);
  addFoot(root);
  root.insertWithTag("_btnWare", newBtn_yellow::createBtn()).at(359.6788, 1249.398);
  return root;
}

/// A tab, centred on its origin.
Prefab createShopTab() {
  Prefab root;
  auto tab = newOverButton("assets/image/button/btn103.png",
                           {.text = "btn1", .isStroke = true, .strokeColor = {65, 46, 27}, .strokeOffset = 2});
  root.insertWithTag("_btn", std::move(tab)).sized(145, 60).scaled(0.9378);
  root.insertWithTag("_red", newImage(art::redDot)).at(58, -22);
  return root;
}

/// The shop's rows and the exchange cells in one rectangle, for `_gList`; they stand above the origin.
Prefab createShopList() {
  Prefab root;
  auto rows = newColumnList({.width = 750,
                             .height = getRelativeOffsetY(1030),
                             .hAlign = 1,
                             .columnCount = 1,
                             .lineGap = 0,
                             .columnGap = 0,
                             .leftPadding = 10});
  root.insertWithTag("_cusListView", std::move(rows)).at(373.8531, -1104.606, Top).scaled(1, 0.9522);
  auto cells =
      newGridList({.width = 750, .height = getRelativeOffsetY(1031), .hAlign = 1, .columnCount = 3, .lineGap = 0});
  root.insertWithTag("_cusListViewChange", std::move(cells)).at(374.3318, -1103.166, Top).scaled(1, 0.9522);
  return root;
}

void addPriceBar(Handle row) {
  auto bar = row.insertWithTag("_gPrice", newGroup()).at(348, 225);
  bar.insertWithTag("imgPriceTip", newImage("assets/image/tip/tip19.png")).at(-270, 0);
  bar.insertWithTag("_imgPriceBg", newImage("assets/image/bg/bg44.png")).at(-115, 0);
  bar.insertWithTag("_imgGold", newImage(art::gold)).at(-195, 0).scaled(0.7);
  bar.insertWithTag("_imgMoney", newImage("assets/image/res/2.png")).at(-195, 0).hidden();
  auto limit = bar.insertWithTag("_gLimit", newGroup()).at(-215, 42);
  limit.insertWithTag("imgLimitBg", newImage("assets/newImage/scene/shop/bg/bg8.png")).anchor(Left).width(196.6973);
  limit.insertWithTag("_rtxtLimit", newRichText({.color = {255, 252, 127}})).at(12, 0, Left);
  bar.insertWithTag("_btnBuy", newBtn_red::createBtn()).at(235, 0);
  bar.insertWithTag("_gPriceNum", newGroup()).at(-165, 0);
}

/// An item on sale, from its top-left corner. Its background is the controller's.
Prefab createShopItem() {
  constexpr double kCentre = 348.0276;
  constexpr Color kInk{26, 26, 26};
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(kCentre, 0);
  root.insertWithTag("_gImgTitleBg", newGroup())
      .at(kCentre, 30)
      .insertWithTag("imgTitleBg", newImage("assets/newImage/scene/shop/bg/bg14.png"));
  root.insertWithTag("_txtTitle", newText({.color = {255, 203, 32}})).at(kCentre, 30);
  root.insertWithTag("_gProp", newGroup()).at(95, 125);
  root.insertWithTag("_rTTip", newRichText({.text = "(价格随购买次数增加)", .size = 20, .color = {255, 0, 0}}))
      .at(575, 275);

  auto item = root.insertWithTag("_gTabOneProp", newGroup()).at(kCentre, 125);
  item.insertWithTag("_rTOneName", newRichText({.text = "强化符", .color = kInk})).at(-175, -35, Left);
  item.insertWithTag(
          "_rTOneEffect",
          newRichText({.text = "提高副本门客战斗能力10%（当天有效）", .size = 22, .width = 405, .color = kInk}))
      .at(-175, -10, TopLeft);
  item.insertWithTag("_gProPOne", newGroup()).at(-253, 0);
  addPriceBar(root);

  auto ribbon = root.insertWithTag("_gVip", newGroup()).at(58, 56);
  ribbon.insertWithTag("imgVipBg", newImage("assets/image/scene2/limitWelfare/tipBg1.png"));
  ribbon.insertWithTag("_gVipNum", newGroup()).at(-14, -14).rotated(-45);
  return root;
}

/// A reward for recharging, from its top-left corner.
Prefab createRechargeItem() {
  constexpr double kCentre = 357.9659;
  Prefab root;
  root.insertWithTag("_imgBg ",
                     newSprite9Image({"assets/newImage/scene/newRechargeReward/image/box.png", {60, 86, 14, 86}}))
      .at(kCentre, -5.0637, Top)
      .sized(723.7111, 300.0753);
  root.insertWithTag("_txtTip1", newRichText({.color = color::highlight})).at(kCentre, 23);
  root.insertWithTag("_gMoney", newGroup()).at(kCentre, 23);
  root.insertWithTag("_imgAwardBg", newImage("assets/newImage/scene/newRechargeReward/image/iconBox.png"))
      .at(kCentre, 56, Top)
      .sized(645, 139);
  root.insertWithTag("_gAward", newGroup()).at(45, 70);
  families::addRechargeProgress(root, {245, 48}).at(kCentre, 196.8118);
  return root;
}

/// A pack to be had for points, under its lock cover; from its top-left corner.
Prefab createChangeItem() {
  constexpr double kCentre = 115, kMiddle = 142.5;
  constexpr std::string_view kDot = "assets/newImage/common/other/dian.png";
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/shop/box/box13.png")).at(kCentre, kMiddle);
  root.insertWithTag("imgDotLeft", newImage(kDot)).at(kCentre - 75, 36);
  root.insertWithTag("imgDotRight", newImage(kDot)).at(kCentre + 75, 36);
  root.insertWithTag("_rTName", newRichText({.text = "政绩礼包", .color = {147, 70, 32}})).at(kCentre, 36);
  root.insertWithTag("_gProp", newGroup()).at(kCentre, 108).scaled(0.9);
  auto count = root.insertWithTag("_gNum", newGroup()).at(kCentre + 46, 68);
  count.insertWithTag("imgNumBg", newImage(art::redDot)).sized(32.0275, 32.0275);
  count.insertWithTag("_rTNum", newRichText({"77", 20}));
  root.insertWithTag("imgPriceBg", newImage("assets/newImage/common/image9/img75.png")).at(kCentre, 180);
  root.insertWithTag("_rTJfen", newRichText({.text = "100积分", .color = {89, 39, 0}})).at(kCentre, 180);
  root.insertWithTag("_btnChange", newBtn_blue::createBtn()).at(kCentre, 234);

  auto lock = root.insertWithTag("_g_lock", newGroup()).at(kCentre, kMiddle);
  lock.insertWithTag("rt_mask", newRect({222, 262, color::black})).alpha255(178);
  lock.insertWithTag("imgLock", newImage("assets/newImage/scene/dqFactory/imgLock.png")).at(0, -35);
  lock.insertWithTag("imgTipBg", newImage("assets/image/bg/bg24.png")).at(0, 40).scaled(0.6);
  lock.insertWithTag("_txt_unlockTip", newText({.size = 26, .color = color::body})).at(0, 40);
  return root;
}

/// The player's wares, centred on its origin.
Prefab createWareView() {
  Prefab root;
  root.insertWithTag("img_100", newImage("assets/newImage/scene/shop/bg/bg16.jpg"));
  root.insertWithTag("_cl_cusListView", newColumnList({.width = 750, .height = 970, .hAlign = 1})).at(0, -490, Top);
  root.insertWithTag("img_101", newImage("assets/newImage/scene/shop/bg/bg17.png")).sized(750, 1093);
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/shop/box/box16.png")).at(0, -515);
  root.insertWithTag("_bm_title", newBMText({.size = 42, .font = font::commonTitle})).at(0, -515);
  root.insertWithTag("_img_close", newImage("assets/newImage/common/button/btn59.png")).at(320, -515).scaled(1.1, 1.06);
  root.insertWithTag("_txt_noTip", newRichText({.size = 36, .color = {109, 97, 97}}));
  return root;
}

/// A ware, from its top-left corner. It shows either one long effect or two short ones.
Prefab createWareItem() {
  constexpr Color kInk{47, 42, 40};
  Prefab root;
  root.insertWithTag("img_106", newImage("assets/newImage/scene/shop/bg/bg18.png")).anchor(TopLeft);
  root.insertWithTag("_txt_name", newRichText({.size = 26, .color = {148, 68, 41}})).at(155, 56, Left);
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/shop/other/line1.png")).at(155, 77, Left);
  root.insertWithTag("_txt_long", newRichText({.text = "effect555", .width = 479, .color = kInk})).at(155, 85, TopLeft);
  root.insertWithTag("_txt_effect1", newRichText({.text = "effect1", .color = kInk})).at(155, 85, TopLeft);
  root.insertWithTag("_txt_effect2", newRichText({.text = "effect2", .color = kInk})).at(155, 123, TopLeft);
  root.insertWithTag("_g_prop", newGroup()).at(89, 95).scaled(0.9);
  return root;
}

}  // namespace

FABS_MODULE(createShopView, createShopTab, createShopList, createShopItem, createRechargeItem, createChangeItem,
            createWareView, createWareItem);
// The shop view, full screen, laid out on the design canvas with the root at the screen's top-left corner.
FABS_PLACE(screen.larger(edge::bottom, "the gift plate reaches a few units below the bottom edge"), createShopView);
// The tab strip "holds `createShopTab` tabs", each "one tab, about 136 by 56", its button centred on the origin.
FABS_PLACE(in("createShopView", "gMiddle/_cs_cusScrollViewTab").box(136, 56, 68, 28), createShopTab);
// `_gList` is the "holder for the group returned by `createShopList`", "at `gMiddle`'s origin": "`createShopList`
// places its lists 1104.606 and 1103.166 above its own origin, so that, put into `_gList`, they begin at design y
// 239.4, right under the tab strip".
FABS_PLACE(in("createShopView", "gMiddle/_gList"), createShopList);
// "`_gImgBg` ... on the row's centre line (x 348.0276)", "`_gVip` ... at the row's top left": 696.0552 wide.
FABS_PLACE(in("createShopList", "_cusListView").box(696.0552, 0), createShopItem);
// An exchange cell, 222 by 262, laid out from its top-left corner.
FABS_PLACE(in("createShopList", "_cusListViewChange").box(222, 262), createChangeItem);
// "Three kinds of list entry go into its lists": the recharge-reward row, 723.7111 by 300.0753, "laid out from the
// top-left of the list cell", is a row of the shop's rows, `_cusListView`, as the shop row is; the exchange cells,
// three to a line, have the other list.
FABS_PLACE(in("createShopList", "_cusListView").box(723.7111, 300.0753), createRechargeItem);
// The ware popup is built around its origin, the popup's centre.
FABS_PLACE(popup, createWareView);
// A row of the ware popup, as large as its background and laid out from its top-left corner.
// Its background keeps its natural size, so its design gives it no width.
FABS_PLACE(in("createWareView", "_cl_cusListView").origin(0, 0), createWareItem);
}  // namespace assets::fabs::common::activeShopFabs
