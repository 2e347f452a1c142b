// The sea trade's market, its city, buy and sell popups and its price records.
#include "assets/fabs/active/tradeView/tradeParts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"

namespace assets::fabs::active::tradeView::businessViewFabs {
namespace {

// The face of both step buttons in the deal popups; the minus and plus signs are separate images
// laid over it.
constexpr std::string_view kStepButton = "assets/image/button/btn79.png";

// `pressed` becomes the caption's over colour. The buy tab passes the default colour itself, so
// its caption keeps its tint, while the sell tab's turns grey. The stroke changes from dark to
// brown on both.
Owned newMarketTab(std::string_view caption, Color pressed) {
  return newOverButton("assets/image/button/btn103.png", {.text = caption,
                                                          .size = 26,
                                                          .defaultColor = {255, 254, 240},
                                                          .overColor = pressed,
                                                          .isStroke = true,
                                                          .strokeColor = {34, 39, 45},
                                                          .strokeOverColor = {105, 61, 19},
                                                          .strokeOffset = 2});
}

// Each `at` counts from the parent group, so moving `gMid` carries the stall, its speech bubble
// and the tabs along. The first tab, for example, ends up at x 378.16 - 160.09 - 107.57 = 110.5 on
// the screen.
void addStall(Handle root) {
  auto middle = root.insertWithTag("gMid", newGroup()).at(378.16, 364.75);
  auto stall = middle.insertWithTag("_gMidBg", newGroup());
  stall.insertWithTag("imgBg", newImage("assets/image/scene2/trade/image/image4.png")).at(0, -285);
  auto bubble = stall.insertWithTag("_gChat", newGroup()).at(138.92, -177.95);
  bubble.insertWithTag("imgChat", newImage("assets/image/chat/chat22.png"));
  bubble.insertWithTag("_txtChat", newRichText({.width = 270, .valign = 0.5})).at(0, -11);
  auto tabs = middle.insertWithTag("_gTab", newGroup()).at(-160.09, 100.16);
  tabs.insertWithTag("tabBtn1", newMarketTab("购买", {255, 254, 240})).at(-107.57, 0);
  tabs.insertWithTag("tabBtn2", newMarketTab("出售", {207, 208, 208})).at(87.64, 0);
}

void addSortSelector(Handle root) {
  // Both options are built from this one description and differ only in tag and place, so "Button"
  // is just sample text.
  constexpr ButtonOptions kOption{.default_ = {"assets/image/servant/sort/image2.png", kButtonInsets},
                                  .over = {"assets/image/servant/sort/image3.png", kButtonInsets},
                                  .text = "Button"};
  auto sort = root.insertWithTag("gSort", newGroup()).at(615.84, 467.92);
  sort.insertWithTag("imgBg", newImage("assets/image/servant/sort/image1.png"));
  sort.insertWithTag("_btnSelect", newOverButton("assets/image/servant/sort/btn1.png")).at(90.87, 0);
  sort.insertWithTag("_txtSort", newText({.text = "Default"}));
  // The options go in after the bar and the select button, so the opened list lies over them. The
  // group is built visible, with the second option 45.68 below the first.
  auto options = sort.insertWithTag("_GroupSelect", newGroup()).at(2.16, 46.4);
  options.insertWithTag("btn1", newButton(kOption));
  options.insertWithTag("btn2", newButton(kOption)).at(0, 45.68);
}

/// The market, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_40", newSprite9Image({"assets/image/scene2/trade/bg/1.jpg", {560, 247, 0, 247}}))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  // Still empty here; it is the holder for the tree that `createGoodScro` builds. Its y of 1334
  // and that list's offset of -815 belong together.
  root.insertWithTag("_gScro", newGroup()).at(0, 1334);
  // The y is a share of `H()` and not a fixed distance: with `H()` at 1334 it comes to about 3.2.
  auto top = root.insertWithTag("_gTop", newGroup()).at(380.42, 0.002399954 * H());
  // Plate, title slot and close button go in from back to front; with the plate added later, it
  // would cover the other two.
  addTopPlate(top);
  top.insertWithTag("_gTitle", newGroup()).at(0, 33);
  addHangingCloseButton(top);
  addStall(root);
  // The shelf follows the stall and so lies over it where they meet. The sort selector comes last,
  // which keeps its option list from being covered by either.
  root.insertWithTag("img_1", newImage("assets/image/scene2/trade/other/Shelf.png", 374.23, 218.59)).sized(750, 391);
  addSortSelector(root);
  return root;
}

/// The goods list for the market's `_gScro`; it reaches from 815 above its origin to the bottom edge.
Prefab createGoodScro() {
  Prefab root;
  // With the holder at y 1334, the list's top edge stands at 1334 - 815 = 519. The 815 in the
  // height and the one in the position are the same measure, as is the origin in this prefab's
  // placement below; change them together, or the list no longer ends at the bottom edge.
  root.insertWithTag("_scrollViewGood",
                     newScrollView({.width = 750, .height = getRelativeOffsetY(815), .topPadding = 100}))
      .at(0, -815, TopLeft);
  return root;
}

// The common base of both goods cards. The plate goes in first so that the icon slot and the texts
// the callers add lie over it.
Prefab goodsCard() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(kGoodsCard));
  root.insertWithTag("_gIcon", newGroup()).at(-103.16, -5.26);
  return root;
}

Owned newCardText(std::string_view text) { return newText({.text = text, .size = 22, .color = color::darkOutline}); }

// Rich text, unlike the other card lines, so the value can carry inline colour tags like the one
// in `kSailingTime`.
Owned newPriceChange() { return newRichText({.text = "Increase: 10%", .size = 22, .color = color::darkOutline}); }

/// Goods with one price, centred on the origin.
Prefab createGoodItem() {
  Prefab root = goodsCard();
  // The three lines are anchored at their left ends on one x, so names and prices of any length
  // keep a common left edge. The strings are samples.
  root.insertWithTag("_txtName", newCardText("watermelon")).at(-29.79, -36.3, Left);
  root.insertWithTag("_txtPrice", newCardText("price: 10")).at(-29.79, 0, Left);
  root.insertWithTag("_richTextIncrease", newPriceChange()).at(-29.79, 35, Left);
  root.insertWithTag("_gTag", newGroup()).at(120.64, -29.99);
  return root;
}

/// Goods with a base and a current price, centred on the origin. The three arrows share one spot.
Prefab createGoodItem2() {
  Prefab root = goodsCard();
  auto arrows = root.insertWithTag("gTag", newGroup()).at(-121.97, -29.29);
  // The loop index gives both the tag and the picture, so `_imgArrow2` shows `arrow_2.png`. All
  // three are built visible, one over the other.
  for (int i = 1; i <= 3; ++i) {
    arrows.insertWithTag(Joined("_imgArrow", i), newImage(Joined("assets/image/scene2/trade/other/arrow_", i, ".png")));
  }
  // Four lines have to fit here instead of three, so they sit closer together and start 5 further
  // left than on the other card.
  root.insertWithTag("_txtName", newCardText("watermelon")).at(-34.79, -47.3, Left);
  root.insertWithTag("_txtPriceBase", newCardText("price1: 10")).at(-34.79, -19.52, Left);
  root.insertWithTag("_txtPrice", newCardText("price2: 10")).at(-34.79, 13.88, Left);
  root.insertWithTag("_richTextIncrease", newPriceChange()).at(-34.79, 44, Left);
  return root;
}

void addCityIntroduction(Handle middle) {
  auto panel = middle.insertWithTag("gText", newGroup()).at(0.37, 245.67);
  panel.insertWithTag("imgBg", newImage("assets/image/scene2/trade/image/image8.png")).at(0, -17).sized(646, 168);
  panel.insertWithTag("_gIconSpec", newGroup()).at(-247.72, -34.1);
  panel.insertWithTag("_txtSpec", newText({.text = "name", .size = 22})).at(-247.72, 43.6);
  // The view's size is set on the next statement, and it fits the panel image: the image covers y
  // -101 to 67, the view -98.76 to 60.24. The text wraps at 490.82, inside the view's 497, so a
  // long introduction grows downwards only, which is why sideways scrolling is off.
  auto column =
      panel.insertWithTag("_scrollView_intro", newScrollView({.topPadding = 30, .horizontalScrollDisabled = true}));
  column.at(-177.76, -98.76, TopLeft).sized(497, 159);
  column.insertWithTag("_txtIntroduce", newText({.text = "City Introduction", .width = 490.82}))
      .at(0.12, 2.67, TopLeft);
}

/// A city's popup, centred on its origin. The trade button and the destination share one spot.
Prefab createCityBoxView() {
  constexpr std::string_view kSailingTime = "Sailing time: <text color = '6CFF00'>00:00:00</text>";
  Prefab root;
  // The frame sits 5 below the origin, so it covers y -420 to 430; the top, middle and bottom
  // groups are placed to suit that range.
  families::addClassicFrame(root, 720, 850).at(0, 5);
  auto top = root.insertWithTag("_gTop", newGroup()).at(8.99, -386);
  families::addClassicTitlePlate(top, 3);
  families::addClassicCloseButton(top, 3);

  auto middle = root.insertWithTag("gMid", newGroup()).at(0, -17);
  middle.insertWithTag("_gMidBg", newGroup()).insertWithTag("container_1", newContainer(645, 626));
  addCityIntroduction(middle);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, 363);
  // The trade button and the `_richTextSailing` line are both built visible at nearly the same
  // height, 16 and 13; the sailing time stands clear above them at -40.
  auto trade = bottom.insertWithTag("_gBtnTrade", newGroup()).at(0, 16);
  families::addClassicButton(trade, "_btnTrade", "_strBtnTrade", "btnText");
  bottom.insertWithTag("_richText_time", newRichText({.text = kSailingTime})).at(0, -40);
  bottom.insertWithTag("_richTextSailing", newRichText({.text = "to Beijing", .color = color::name})).at(0, 13);
  return root;
}

// `anchorX` 0 makes the text start at its x, so callers leave out the `Left` anchor that plain
// texts need in `at`.
Owned newDealLine(std::string_view text) { return newRichText({.text = text, .anchorX = 0, .color = color::paleBlue}); }

// `height` and `titleY` go together. A frame 650 high has its top edge at -325 and its title at
// -288; one 680 high has them at -340 and -303. The title is 37 below the edge both times, so a
// new height needs a new `titleY`.
Prefab dealFrame(Num height, double titleY, std::string_view title) {
  Prefab root;
  families::addClassicFrame(root, 700, height);
  families::addClassicTitle(root.insertWithTag("gTop", newGroup()), titleY, "img_102", title);
  return root;
}

/// The goods' icon beside their name and `prices`.
void addDealGoods(Handle root, Num y, Num iconX, Point textsAt, std::initializer_list<std::string_view> prices) {
  // `y` shifts the whole block, while `iconX` and `textsAt` only adjust the icon and the texts
  // within it.
  auto goods = root.insertWithTag("g_MidDeatil", newGroup()).at(0, y);
  // The plate is 421 high and centred 99 below the block, so in the buy popup it runs from -229.5
  // to 191.5 and also backs the step buttons and the number. Call this before `addDealQuantity`,
  // or the plate covers them.
  goods
      .insertWithTag("imgBg",
                     newSprite9Image({"assets/image/scene2/trade/image/image3.png", {51, 70, 51, 70}, 645, 421}))
      .at(0, 99);
  goods.insertWithTag("imgIconBg", newImage("assets/image/scene2/trade/image/image2.png")).at(0, 9);
  goods.insertWithTag("_gIconGood", newGroup()).at(iconX, -0.66);
  auto texts = goods.insertWithTag("_gText", newGroup()).at(textsAt);
  texts.insertWithTag("txt_1", newText({.text = "Goods: watermelon", .size = 28, .color = color::orange}))
      .at(-69.8, -36, Left);
  int line = 1;
  for (std::string_view price : prices) {
    texts.insertWithTag(Joined("richText_", line + 1), newDealLine(price)).at(-69.8, -36 + 45 * line);
    ++line;
  }
}

// Returns the group so that each popup can add its own money lines, placed relative to it. The tag
// is a parameter because the popups use different ones: `_g_MidNum` for buying, `g_MidNum` for
// selling.
Handle addDealQuantity(Handle root, std::string_view tag) {
  auto quantity = root.insertWithTag(tag, newGroup()).at(3.26, 82.08);
  // Only the two end buttons are built, 280 to either side; the stretch between them stays empty.
  auto steps = quantity.insertWithTag("_gSlider", newGroup()).at(0, 26.73);
  auto minus = steps.insertWithTag("gbtnSub", newGroup()).at(-280, 0);
  minus.insertWithTag("_btnSub", newOverButton(kStepButton));
  minus.insertWithTag("imgSub", newImage("assets/image/other/sub.png"));
  auto plus = steps.insertWithTag("gbtnAdd", newGroup()).at(280, 0);
  plus.insertWithTag("_btnAdd", newOverButton(kStepButton));
  plus.insertWithTag("imgAdd", newImage("assets/image/other/add.png"));
  quantity.insertWithTag("_richTextNum", newDealLine("num: 1/10")).at(-288.95, -55.39);
  return quantity;
}

/// Buy popup, centred on its origin.
Prefab createBuyView() {
  Prefab root = dealFrame(650, -288, "assets/image/scene2/trade/title/4.png");
  addDealGoods(root, -118, -201.07, {-44.31, -9.37}, {"Price: 10", "Increase: 10%"});
  // Relative to the quantity group, whose y is 82.08: the sum lands at 216.45, between the goods
  // plate and the button at 278.
  addDealQuantity(root, "_g_MidNum").insertWithTag("_richTextMoney", newDealLine("1000")).at(-47.14, 134.37);
  families::addClassicButton(root.insertWithTag("gBtnBuy", newGroup()).at(0, 278), "_btnBuy", "txt_19", "购买");
  return root;
}

/// Sell popup, centred on its origin.
Prefab createSellView() {
  Prefab root = dealFrame(680, -303, "assets/image/scene2/trade/title/3.png");
  // Three price lines here against two in the buy popup, which is why the frame is 30 higher and
  // the texts start further up.
  addDealGoods(root, -135, -197.87, {-37.92, -25.9}, {"Price2: 10", "price2: 20", "Increase: 10%"});
  auto quantity = addDealQuantity(root, "g_MidNum");
  quantity.insertWithTag("_richTextMoney1", newDealLine("Sale amount:1000")).at(-105, 112.97);
  quantity.insertWithTag("_richTextMoney2", newDealLine("Reap profits:1000")).at(-105, 143.71);
  // The button keeps the tag `_btnBuy` although its caption says sell, so the tag alone doesn't
  // tell the two popups apart. The holder's tag does differ: `_gBtnBuy` here, `gBtnBuy` there.
  families::addClassicButton(root.insertWithTag("_gBtnBuy", newGroup()).at(0, 287), "_btnBuy", "txt_19", "出售");
  root.insertWithTag("_gTag", newGroup()).at(0, 273);
  return root;
}

Prefab recordFrame(Point plate, Num panelTop) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(plate);
  root.insertWithTag("imgPanel", newPanel(666.29, 903.8, {39, 39, 39, 39})).at(0, panelTop, Top);
  return root;
}

// `number` becomes part of the tag, and `x` is the column's position in the parent.
struct RecordColumn {
  int number;
  Num x;
};

// The tag comes from `number` and not from the order in the list, so the city views can name their
// columns from right to left, 4 to 1. The texts start out empty.
void addRecordColumns(Handle parent, std::initializer_list<RecordColumn> columns, Num y, Color fill) {
  for (const auto& [number, x] : columns) {
    parent.insertWithTag(Joined("_richText", number), newRichText({.size = 26, .color = fill})).at(x, y);
  }
}

/// The popup of price reports, centred on its origin.
Prefab createRecordView() {
  Prefab root = recordFrame({0.51, -529.48}, -443.72);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, -374.85);
  // These captions stand over the fields of `createRzItem`. Measured from the list's left edge at
  // -327.53 they are at 102.8, 291.5 and 503.1, and the row's fields at 101.79, 290.43 and 502.02.
  // Move a caption and its field together.
  addRecordColumns(root, {{1, -224.7}, {2, -36.06}, {3, 175.52}}, -405.41, color::amber);
  // Placed by its bottom-left corner: 449.94 - 820 puts the top at -370.06, just under the line at
  // -374.85.
  root.insertWithTag("_CusListView", newColumnList({.width = 657, .height = 820, .hAlign = 1, .vAlign = 1}))
      .at(-327.53, 449.94, BottomLeft);
  root.insertWithTag("_gDownTime", newGroup()).at(0, 506.89);
  root.insertWithTag("_txtTip", newRichText({.text = "*Text Label", .size = 22, .color = color::grey})).at(0, 548.52);
  return root;
}

/// A city over its price list, centred on its origin.
Prefab createCityRecordView() {
  Prefab root = recordFrame({0.21, -540.97}, -459.14);
  root.insertWithTag("imgCityBg", newSprite9Image({"assets/image/scene2/trade/bg/12.jpg", {47, 117, 47, 117}}))
      .at(4.98, -284.47);
  root.insertWithTag("_gImgCity", newGroup()).at(-130.41, -293.21);
  root.insertWithTag("_gImgCityName", newGroup()).at(-237.6, -362.78);
  root.insertWithTag("imgTextBg", newImage("assets/image/scene2/trade/bg/9.png")).at(129.24, -304.93);
  // Anchored at the top left and wrapped at a fixed width, so longer text grows downwards and away
  // from `_txtTeCName`, which starts 29 higher.
  root.insertWithTag("_txtCityJS", newRichText({.size = 20, .width = 220.29, .color = color::paleBlue}))
      .at(20.46, -378.83, TopLeft);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, -40.63);
  // The captions for the rows of `createRecordItem`. From the list's left edge, column 1 is at
  // 83.4 and column 4 at 549.4, against 81.75 and 552.25 in the row.
  addRecordColumns(root, {{4, 222}, {3, 66.34}, {2, -93.35}, {1, -243.94}}, -71.82, color::amber);
  root.insertWithTag("_txtTipTime", newRichText({.text = "*Text Label", .color = color::grey})).at(0, 469.3);
  // It shares its spot with `_btnOk`, which goes in later and covers it while both are shown.
  root.insertWithTag("_txtQw", newRichText({.color = {0, 128, 0}})).at(-153.14, 529.88);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-145.98, 531.58);
  root.insertWithTag("_btnCanel", common::newBtn_red::createBtn()).at(138.79, 531.58);
  // Stands near the middle of the list's area, which runs from -33.67 to 435.33. It goes in before
  // the list, so rows are drawn over it.
  root.insertWithTag("_txtNotData", newRichText({.size = 28, .color = color::grey})).at(0, 178.24);
  root.insertWithTag("_CusListView", newColumnList({.width = 658, .height = 469})).at(-327.37, 435.33, BottomLeft);
  root.insertWithTag("_txtTeCName", newRichText({.size = 20, .width = 188.11, .color = color::paleBlue}))
      .at(41.77, -407.87, TopLeft);
  return root;
}

/// A row of a city's price list, from its top-left corner.
Prefab createRecordItem() {
  constexpr Sprite9Options kPlate{"assets/image/scene2/trade/bg/8.png", {11, 7, 10, 7}, 657};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image(kPlate)).at(327.06, 31);
  // A second copy of the plate at alpha 1 of 255: it spans the whole row but can hardly be seen.
  // The line and the texts follow it and so lie above.
  root.insertWithTag("_btnTouch", newSprite9Image(kPlate)).at(327.94, 31.87).alpha255(1);
  root.insertWithTag("imgLine", newImage(art::line)).at(328.35, 58);
  addRecordColumns(root, {{4, 552.25}, {3, 400.21}, {2, 235.06}, {1, 81.75}}, 27, color::white);
  return root;
}

/// A price report, from its top-left corner.
Prefab createRzItem() {
  constexpr RichTextOptions kRising{.size = 26, .color = color::green}, kFalling{.size = 26, .color = {255, 0, 0}};
  Prefab root;
  // The two plates share one spot and nearly one width, and both are built visible. `_imgmy` goes
  // in second and so covers `_imgDefult` until one of them is hidden.
  root.insertWithTag("_imgDefult", newSprite9Image({"assets/image/scene2/trade/bg/10.png", {30, 58, 36, 58}, 648.07}))
      .at(325.89, 80.79);
  root.insertWithTag("_imgmy", newSprite9Image({"assets/image/scene2/trade/bg/11.png", {25, 34, 21, 52}, 648}))
      .at(325.89, 80.79);
  root.insertWithTag("_txtCityName", newRichText({.size = 26})).at(101.79, 52.61);
  // Goods and prices come in pairs: the green name and `_txtPriceUp` share the upper line at
  // 33.99, the red name and `_txtPriceDown` the lower one at 76.33. All four start empty, so a
  // line that isn't filled stays blank.
  root.insertWithTag("_txtHWNameGreen", newRichText(kRising)).at(290.43, 33.99);
  root.insertWithTag("_txtHWNameRed", newRichText(kFalling)).at(290.43, 76.33);
  root.insertWithTag("_txtPriceUp", newRichText(kRising)).at(502.02, 33.99);
  root.insertWithTag("_txtPriceDown", newRichText(kFalling)).at(502.02, 76.33);
  root.insertWithTag("_txtPlayerName", newRichText({.color = {127, 127, 127}})).at(46.66, 132.55, Left);
  root.insertWithTag("imgTag", newImage("assets/image/scene2/trade/other/iconTag.png")).at(31.19, 133.36);
  return root;
}

}  // namespace

// The create functions sit in an unnamed namespace, so other source files can't call them by name;
// this list names all eleven, while the helpers are left out.
FABS_MODULE(createMainView, createGoodScro, createGoodItem, createGoodItem2, createCityBoxView, createBuyView,
            createSellView, createRecordView, createCityRecordView, createRecordItem, createRzItem);
// The market screen, 750 wide and the screen's full height, over a full-screen background.
FABS_PLACE(screen, createMainView);
// A popup's origin is its frame's centre; the record popups' shared frame stands about it, its title plate 529 or 541
// above.
FABS_PLACE(popup, createCityBoxView, createBuyView, createSellView, createRecordView, createCityRecordView);
// "The goods list `createGoodScro`, a scroll-view widget, and its two goods cards"; "the origin of a goods card is its
// centre", the card image "at its natural size, centred". Where the controller lays the cards out in the list is not
// given: a card stands centred on its origin, from the view's top-left corner below its top padding.
FABS_PLACE(in("createGoodScro", "_scrollViewGood").centredOnOrigin(), createGoodItem, createGoodItem2);
// `_gScro`, "an empty group at (0, 1334), for the group of `createGoodScro`", whose list "reaches from 815 above that
// point".
FABS_PLACE(in("createMainView", "_gScro").box(750, 0).origin(0, 815), createGoodScro);
// The record rows: "each is placed from its top-left corner", the city record row "657 wide" and the three-column row
// "648 wide".
FABS_PLACE(in("createCityRecordView", "_CusListView").box(657, 0).origin(0, 0), createRecordItem);
// Both record popups tag their list `_CusListView`, so the popup's name in the first argument
// tells them apart. The 648 matches this row's plates, where the city row has 657.
FABS_PLACE(in("createRecordView", "_CusListView").box(648, 0).origin(0, 0), createRzItem);
}  // namespace assets::fabs::active::tradeView::businessViewFabs
