#include "assets/fabs/common/families/silverMarket.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families::silverMarket {
namespace {

constexpr std::string_view kJade = "assets/newImage/scene/pawnSilver/other/jade.png";
constexpr std::string_view kSmallPlate = "assets/newImage/scene/pawnSilver/image/img8.png";

Owned newLabel(std::string_view text, Num size = 24) {
  return newText({.text = text, .size = size, .color = color::detail});
}

// Takes no size, so the text has the default of `newRichText`, not the 24 that `newLabel` sets.
Owned newRichLabel(std::string_view text) { return newRichText({.text = text, .color = color::detail}); }

// Draws the chart's base line, an empty group for each axis and a scrolling strip for the curve.
// `_gY` stands outside the scroll view and stays put, while `_gX` is inside it and moves along
// with the curve.
void addPriceChart(Handle root) {
  root.insertWithTag("imgScrollBg", newImage("assets/newImage/scene/pawnSilver/other/line1.png"))
      .at(75, 314, BottomLeft)
      .scaled(0.95, 0.75);
  root.insertWithTag("_gY", newGroup()).at(75, 314);
  // Anchored at its bottom left, the strip covers x from 150 to 650 and ends 15 short of the
  // arrows' centres at 135 and 665. A change of its width or x has to be matched in both arrows.
  auto curve = root.insertWithTag("_scrollViewPrice", newHorizontalScrollView(500, 180)).at(150, 349, BottomLeft);
  curve.insertWithTag("_gX", newGroup()).at(0, 144);
  // Both arrows use the same picture; the half turn makes this one point the other way.
  root.insertWithTag("_imgLeftArrow", newImage(art::arrowRight)).at(135, 334).scaled(0.5).rotated(180);
  root.insertWithTag("_imgRightArrow", newImage(art::arrowRight)).at(665, 334).scaled(0.5);
}

// Gives the six columns of both halves one common y, so that lines with the same offset in words,
// icons and values form a row.
Handle addColumn(Handle root, std::string_view tag, Num x) {
  return root.insertWithTag(tag, newGroup()).at(x, getRelativeOffsetY(1139));
}

// Three columns make up three rows at -45, -5 and 35, 40 apart. A row's word, icon and value are
// separate nodes in different groups, so moving a row means changing the same y in three places.
void addBuyColumns(Handle root) {
  auto words = addColumn(root, "gLiftWords", 70);
  words.insertWithTag("_txtBuyPrice", newLabel("buyPrice")).at(0, -45, Left);
  words.insertWithTag("_txtCanBuyNum", newLabel("canBuyNum")).at(0, -5, Left);
  words.insertWithTag("_txtTodayLimit", newLabel("todayLimit")).at(0, 35, Left);
  auto icons = addColumn(root, "gLiftTipImgs", 195);
  // The coin is forced to 32 x 32 while the jade keeps its own size. Centred on 195 it ends at
  // 211, just before the values that start at 215.
  icons.insertWithTag("imgMoney1", newImage(kMoney)).at(0, -45).sized(32, 32);
  icons.insertWithTag("imgJade", newImage(kJade)).at(0, -5);
  icons.insertWithTag("imgJade1", newImage(kJade)).at(0, 35);
  auto values = addColumn(root, "gLiftValue", 215);
  values.insertWithTag("_txtBuyPriceValue", newLabel("buyPriceValue")).at(0, -45, Left);
  values.insertWithTag("_txtCanBuyValue", newLabel("canBuyValue")).at(0, -5, Left);
  values.insertWithTag("_richTextLimitValue", newRichLabel("LimitValue")).at(0, 35, Left);
}

// The buying half shifted 320 to the right: 70, 195 and 215 become 390, 515 and 535. The row
// offsets are the same too, so a change of spacing belongs in both functions.
void addSellColumns(Handle root) {
  auto words = addColumn(root, "gRightWords", 390);
  words.insertWithTag("_txtSellPrice", newLabel("sellPrice")).at(0, -45, Left);
  words.insertWithTag("_txtMySilver", newLabel("mySilver")).at(0, -5, Left);
  words.insertWithTag("_txtCost", newLabel("cost")).at(0, 35, Left);
  auto icons = addColumn(root, "gRightTipImgs", 515);
  icons.insertWithTag("imgMoney2", newImage(kMoney)).at(0, -45).sized(32, 32);
  icons.insertWithTag("imgJade3", newImage(kJade)).at(0, -5);
  icons.insertWithTag("imgMoney3", newImage(kMoney)).at(0, 35).sized(32, 32);
  auto values = addColumn(root, "gRightValue", 535);
  values.insertWithTag("_txtSellPriceValue", newLabel("sellPriceValue")).at(0, -45, Left);
  values.insertWithTag("_txtMyJadeValue", newLabel("myJadeValue")).at(0, -5, Left);
  values.insertWithTag("_richTextCostValue", newRichLabel("costValue")).at(0, 35, Left);
}

// Builds one state of the toggle, with tags and caption derived from `state`: "Out" gives
// `_gPropOut`, `imgPropOut`, `_txtPropOut` and the text "propOut". The group is returned so that
// the caller can place or hide the state as a whole.
Handle addBuffToggle(Handle buffs, std::string_view state, std::string_view path) {
  auto toggle = buffs.insertWithTag(Joined("_gProp", state), newGroup());
  toggle.insertWithTag(Joined("imgProp", state), newImage(path));
  toggle
      .insertWithTag(Joined("_txtProp", state),
                     newText({.text = Joined("prop", state), .size = 20, .color = {254, 252, 186}}))
      .at(10, -10);
  return toggle;
}

void addBuffs(Handle root) {
  auto buffs = root.insertWithTag("_gShowBuff", newGroup()).at(350, getRelativeOffsetY(160));
  // The two states lie almost on top of each other, so one starts hidden and "In" is what shows at
  // first.
  addBuffToggle(buffs, "Out", "assets/newImage/scene/pawnSilver/btn/btn6_down.png").at(1, 0).hidden();
  addBuffToggle(buffs, "In", "assets/newImage/scene/pawnSilver/btn/btn6.png");
  auto panel = buffs.insertWithTag("gBuff", newGroup()).at(131, 0);
  panel.insertWithTag("imgBuffBg", newImage("assets/newImage/scene/pawnSilver/image/img7.png"));
  int line = 0;
  // The order of the words fixes the tags, which count from 1 while the offset counts from 0:
  // "time" is `_richTextBuff1` at y = -66, "lowerlimit" is `_richTextBuff5` at -66 + 33 * 4 = 66.
  // The five lines are thus centred on the panel, and a sixth would need a new starting y.
  for (auto text : {"time", "stock", "bag", "upperLimit", "lowerlimit"}) {
    panel.insertWithTag(Joined("_richTextBuff", line + 1), newRichLabel(text)).at(-100, -66 + 33 * line, Left);
    ++line;
  }
}

// Two lines with the same x offsets, 40 apart. Captions are anchored on their right and end 15
// before the coin's centre, values are anchored on their left and start 25 after it, so longer
// texts grow away from the coin.
void addTradePrices(Handle frame) {
  auto buy = frame.insertWithTag("_gBuy", newGroup()).at(0, 250);
  buy.insertWithTag("_txtUnitPrice", newLabel("unitPrice")).at(-140, 0, Right);
  buy.insertWithTag("imgLeftMoney1", newImage(kMoney)).at(-125, 0);
  buy.insertWithTag("_txtUnitPriceValue", newLabel("unit")).at(-100, 0, Left);
  buy.insertWithTag("_txtIncOrDec", newLabel("incOrDec")).at(160, 0, Right);
  buy.insertWithTag("imgRightMoney2", newImage(kMoney)).at(175, 0);
  buy.insertWithTag("_txtVariationValue", newText({.text = "variationValue", .color = color::green})).at(200, 0, Left);

  auto sell = frame.insertWithTag("_gSell", newGroup()).at(0, 290);
  sell.insertWithTag("_txtCostPrice", newLabel("costPrice")).at(-140, 0, Right);
  sell.insertWithTag("imgLeftMoney3", newImage(kMoney)).at(-125, 0);
  sell.insertWithTag("_txtCost", newLabel("cost")).at(-100, 0, Left);
  sell.insertWithTag("_txtProfit", newLabel("profit")).at(160, 0, Right);
  sell.insertWithTag("imgRightMoney4", newImage(kMoney)).at(175, 0);
  sell.insertWithTag("_txtProfitValue", newLabel("profitValue")).at(200, 0, Left);
}

void addTradeAmount(Handle frame) {
  auto amount = frame.insertWithTag("_gSlider", newGroup()).at(0, 330);
  amount.insertWithTag("_richTextStockNum", newRichLabel("stockNum")).at(0, 10);
  // The buttons stand 560 apart around a track 460 wide. A wider track eats into the remaining
  // 100, so the two go together.
  amount.insertWithTag("_btnSub", newOverButton("assets/newImage/common/button/btn15.png")).at(-280, 50);
  amount.insertWithTag("_btnAdd", newOverButton("assets/newImage/common/button/btn14.png")).at(280, 50);
  amount
      .insertWithTag("_slider", newSlider({.progressBgPath = "assets/newImage/common/progress/10_bg.png",
                                           .progressPath = "assets/newImage/common/progress/10.png",
                                           .circlePath = "assets/image/other/whitePoint.png",
                                           .value = 0,
                                           .width = 460}))
      .at(0, 50);
}

}  // namespace

// The upper elements have fixed y values, while most of the lower ones pass theirs through
// `getRelativeOffsetY`. Keep that call when moving one of them, or it will no longer be placed by
// the same rule as its neighbours.
Prefab market(std::string_view title, std::string_view picture) {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/pawnSilver/bg/bg1.jpg",
                                               {590, 247, 218, 247},
                                               750,
                                               getRelativeOffsetHeight(1283)}))
      .at(0, 56, TopLeft);
  // `at` hands back the group, so the title picture becomes a child of `_gTop` and is placed
  // relative to it.
  root.insertWithTag("_gTop", common::topView6::createTopView())
      .at(375, 38)
      .insertWithTag("imgTiltle", newImage(title));
  root.insertWithTag("_imgBg3", newImage(picture)).at(375, 484);
  root.insertWithTag("_gNpcRole", newGroup()).at(660, 789);
  root.insertWithTag("imgBg2", newImage("assets/newImage/scene/pawnSilver/bg/bg2.png"))
      .at(375, getRelativeOffsetY(1334), Bottom);

  root.insertWithTag("imgMyMoneyBg", newImage(kSmallPlate)).at(140, 98);
  root.insertWithTag("imgMyMoney", newImage(kMoney)).at(75, 98);
  root.insertWithTag("_imgTimeBg", newImage("assets/newImage/scene/pawnSilver/image/img2.png")).at(375, 149).width(500);
  // Anchored on its left, so a longer amount grows to the right, away from the coin at x = 75.
  root.insertWithTag("_txtMyMoney", newText({.text = "myMoney", .color = {149, 252, 77}})).at(100, 98, Left);
  root.insertWithTag("_txtSection", newText({.text = "section", .color = color::ink})).at(240, 149);
  root.insertWithTag("_txtRefreshTime", newText({.text = "refreshTime", .color = color::ink}))
      .at(490, 148, {0.5216, 0.4771});
  addPriceChart(root);

  root.insertWithTag("_txtSellSilver", newLabel("sellSilver")).at(375, getRelativeOffsetY(1034));
  addBuyColumns(root);
  addSellColumns(root);
  root.insertWithTag("_btnBuy", common::newBtn_yellow::createBtn()).at(210, getRelativeOffsetY(1224));
  root.insertWithTag("_btnSell", common::newBtn_red::createBtn()).at(535, getRelativeOffsetY(1224));
  root.insertWithTag("_gShowIngot", newGroup()).at(375, getRelativeOffsetY(834));
  return root;
}

// Laid out about x = 0, unlike `market`, so the same `getRelativeOffsetY` call goes with x values
// that can be negative.
Prefab createMySilverView() {
  Prefab root;
  auto upTip = root.insertWithTag("_gUpTip", newGroup()).at(230, getRelativeOffsetY(130));
  upTip.insertWithTag("imgUpTipBg", newImage(kSmallPlate));
  upTip.insertWithTag("_txtUpTip", newLabel("upTip", 22));
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/pawnSilver/title/title11.png")).at(0, -565);
  root.insertWithTag("_imgRefresh", newImage("assets/newImage/scene/pawnSilver/btn/cn_btn_sx.png")).at(260, -518);
  root.insertWithTag("imgRandomVisitBg", newImage("assets/newImage/scene/pawnSilver/image/img1.png")).at(0, -290);
  root.insertWithTag("_txtRandomVisit", newText({.text = "randomVisit", .color = color::lemon})).at(0, -290);
  root.insertWithTag("_gRandomVisit", newGroup()).at(0, -170);
  root.insertWithTag("_txtTip", newText({.text = "tip", .size = 22, .color = color::midGrey})).at(0, -72);
  // The centres are 135 apart and the areas 100 wide, which leaves 35 between them; at more than
  // 135 wide they would overlap.
  root.insertWithTag("_leftRect", newTouchArea(100, 100)).at(-310, getRelativeOffsetY(130));
  root.insertWithTag("_rightRect", newTouchArea(100, 100)).at(-175, getRelativeOffsetY(130));
  addBuffs(root);
  return root;
}

Prefab createOtherSilverView() {
  // Name and area share fill and outline here and differ in size alone.
  auto newPlayerLine = [](std::string_view text, Num size) {
    return newStrokeText({.text = text, .size = size, .color = {255, 252, 186}, .strokeColor = {28, 29, 33}});
  };
  Prefab root;
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/pawnSilver/title/title12.png")).at(0, -565);
  root.insertWithTag("imgBalance", newImage("assets/newImage/scene/pawnSilver/other/balance2.png"))
      .at(-245, getRelativeOffsetY(97));
  root.insertWithTag("_gShowIngot", newGroup()).at(0, getRelativeOffsetY(165));
  auto player = root.insertWithTag("_gPlayerInfo", newGroup()).at(165, getRelativeOffsetY(140));
  player.insertWithTag("_imgInfoBg", newSprite9Image({art::plate, {9, 50, 9, 50}, 162, 60}));
  player.insertWithTag("_txtName", newPlayerLine("name", 26)).at(0, -10);
  player.insertWithTag("_txtArea", newPlayerLine("area", 22)).at(0, 15);
  return root;
}

// Everything hangs from `_gBox`, so moving the frame moves the whole view. The first panel spans y
// from 90 to 318 and the second, anchored at its bottom, from 316 to 420; the price lines belong
// in the first and the slider in the second.
Prefab createTradeSilverView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  frame.insertWithTag("imgMyMoneyBg", newImage("assets/image/image9/image149.png")).at(245, 65);
  frame.insertWithTag("imgMoney", newImage(kMoney)).at(160, 65);
  frame.insertWithTag("_txtMyMoney", newLabel("myMoney", 20)).at(245, 65);
  frame.insertWithTag("_imgBg", newPanel(668, 228)).at(0, 90, Top);
  frame.insertWithTag("_imgBg2", newPanel(668, 104)).at(0, 420, Bottom);

  auto exchange = frame.insertWithTag("_gIcon", newGroup()).at(0, 160);
  exchange.insertWithTag("_imgSilver", newImage("assets/newImage/scene/pawnSilver/icon/icon2.png")).at(150, 0);
  exchange.insertWithTag("imgArrow", newImage("assets/image/other/directionRight2.png"));
  exchange.insertWithTag("_imgMoney", newImage("assets/newImage/scene/pawnSilver/icon/icon1.png")).at(-150, 0);
  // Inserts both the buying and the selling line and hides neither, so choosing between them is
  // left to whoever uses the prefab.
  addTradePrices(frame);
  addTradeAmount(frame);
  frame.insertWithTag("_btnTrade", common::newBtn_yellow::createBtn()).at(0, 460);
  return root;
}

Prefab createTradeEndView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::banner)).sized(750, 514);
  // The two texts flank the coin at y = 30 and have the default centre anchor, so a long one grows
  // towards the coin as well as away from it.
  root.insertWithTag("_txtSpan", newText({.text = "span", .color = color::name})).at(-88, 30);
  root.insertWithTag("_imgMoney", newImage(kMoney)).at(0, 30);
  root.insertWithTag("_txtSpanInfo", newText({.text = "spanInfo", .color = color::name})).at(103, 30);
  root.insertWithTag("_gTitle", newGroup()).at(0, -80);
  auto prop = root.insertWithTag("_gPropIcon", newGroup()).at(0, 150);
  // Anchored on its right at the icon's lower corner, so extra digits extend to the left, over the
  // icon.
  prop.insertWithTag("_txtPropNum", newText({.text = "propNum", .color = color::name})).at(50, 40, Right);
  return root;
}

}  // namespace assets::fabs::families::silverMarket
