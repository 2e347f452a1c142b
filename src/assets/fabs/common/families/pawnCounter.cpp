/*
 * Builds the screens of a pawn shop: the shop itself, the lists of stock and customers with their
 * items, and the views for receiving, appraising and bargaining. Three of the builders take
 * parameters for what differs between their callers; the others are fixed. Small helpers supply
 * the popup frame, the speech bubble, the customer's plate and the goods lines. Each call returns
 * a new prefab and no state is shared, so the tags are the link to the code that fills them in.
 */
#include "assets/fabs/common/families/pawnCounter.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::families::pawnCounter {
namespace {

constexpr std::string_view kBubble = "assets/image/chat/chat22.png";
constexpr std::string_view kCoin = "assets/newImage/scene/pawnShop/other/gold1.png";
constexpr std::string_view kCountPlate = "assets/newImage/scene/dqFactory/imgBox9.png";
// Used for the strip and for its rows, which keeps the columns of the two aligned.
constexpr RankPlaces kTopRankPlaces{.rank = -295, .name = -117, .area = 87, .score = 223};

// The folder is joined without a separator and so has to end in a slash: "shop/" and the number 3
// give "shop/npc/role/3.png" under the tag `npc3`. The name's picture is chosen by `nameNumber`,
// which may differ from `number`.
void addClerk(Handle clerks, std::string_view folder, const Clerk& look) {
  auto clerk = clerks.insertWithTag(Joined("npc", look.number), newGroup()).at(look.place);
  clerk.insertWithTag("imgRole", newImage(Joined(folder, "npc/role/", look.number, ".png")))
      .at(look.pictureX, 0)
      .scaled(look.scale);
  // A sibling of the picture, so the clerk's scale leaves the plate, the dot and the level text at
  // their own size.
  auto name = clerk.insertWithTag("gName", newGroup()).at(look.namePlate);
  name.insertWithTag("imgNameBg", newImage("assets/newImage/scene/pawnShop/image/image5.png"));
  name.insertWithTag("imgName", newImage(Joined(folder, "npc/name/cn_", look.nameNumber, ".png")))
      .at(0, look.nameY, look.nameAnchor);
  name.insertWithTag("imgRed", newImage(art::redCount)).at(look.dot, look.dotAnchor);
  name.insertWithTag("txtLv", newText({.text = "lv.1"})).at(0, -60);
}

void addShopScene(Handle root, const Counter& look) {
  // The group's origin lies at y = 1334, so the scene is measured upwards with negative values:
  // the ledger button at -143 comes out at 1334 - 143 = 1191 on the screen.
  auto scene = root.insertWithTag("_gMove", newGroup()).at(0, 1334);
  scene.insertWithTag("img_1", newImage("assets/newImage/scene/pawnShop/bg/bg3.jpg"))
      .at(375, -1479, Top)
      .sized(750, 1302);
  auto clerks = scene.insertWithTag("_gNpc", newGroup());
  for (const Clerk& clerk : look.clerks) addClerk(clerks, look.artFolder, clerk);
  // The order matters. The back picture reaches down to -1479 + 1302 = -177 and this one starts at
  // -478, so the two overlap by 301. Going in after the clerks, it covers both the back wall and
  // whatever part of a clerk reaches below -478.
  scene.insertWithTag("img_10", newImage("assets/newImage/scene/pawnShop/bg/bg4.png"))
      .at(375, -478, Top)
      .sized(750, 621);

  auto customer = scene.insertWithTag("gCustomerInfo", newGroup()).at(377, -591);
  customer.insertWithTag("_btnCustomer", newTintButton("assets/newImage/scene/pawnShop/button/btn_gk.png"));
  customer.insertWithTag("_imgReceive", newImage("assets/newImage/scene/pawnShop/tip/cn_jdkr.png")).at(0, 22);
  customer.insertWithTag("_gLight", newGroup()).at(0, -12);
  scene.insertWithTag("_imgChat", newImage(kBubble)).at(look.bubbleX, -896).sized(300, 85);
  // Kept 5 to the left of the bubble's centre and 9 above it, so it follows `bubbleX`; with a
  // fixed x it would slip out of the bubble when the look moves it.
  scene.insertWithTag("_rtxtCusNum", newRichText()).at(look.bubbleX - 5, -905);

  scene.insertWithTag("_btnLedger", newTintButton("assets/newImage/scene/pawnShop/button/cn_btn_zb.png")).at(116, -143);
  scene.insertWithTag("_btnStock", newTintButton("assets/newImage/scene/pawnShop/button/cn_btn_ck.png")).at(619, -143);
  scene.insertWithTag("img_799", newImage("assets/newImage/scene/pawnShop/other/role.png"))
      .at(373, look.keeperY, Bottom);
}

// The title goes into the box and not into the root, so it moves with the box. The panel spans 102
// to 102 + 959 = 1061, and callers have to fit their lists into that range.
Prefab cardPopup(std::string_view titleTag, std::string_view title) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).insertWithTag(titleTag, newImage(title));
  root.insertWithTag("img_243", newPanel(668, 959)).at(0, 102, Top);
  return root;
}

Owned newCardScrollView(Num width, Num height) {
  return newCusScrollView(
      {.width = width, .height = height, .horizontalScrollDisabled = true, .isBounceEnabled = true});
}

// `place` is the bubble's centre; `width` and `textY` concern the text alone, so the bubble's
// picture keeps its size however narrow the text is.
void addSpeech(Handle root, Point place, Num width, Num textY) {
  auto speech = root.insertWithTag("_gChat", newGroup()).at(place);
  speech.insertWithTag("imgChatBg", newImage(kBubble));
  speech.insertWithTag("_txtChat", newText({.size = 26, .width = width})).at(0, textY);
}

// `plateY` is the plate's top edge within the group: -73 with a height of 235 reaches down to 162.
// The name is placed by its top-left corner, apart from the plate, so a change to the plate's
// height does not move it.
void addCustomerName(Handle root, std::string_view plateTag, Num plateHeight, Num plateY, Point name) {
  auto plate = root.insertWithTag("_gName", newGroup()).at(-100, -160);
  plate.insertWithTag(plateTag, newImage("assets/image/scene2/trade/other/imgCityBg.png"))
      .at(0, plateY, Top)
      .height(plateHeight);
  plate.insertWithTag("_txtCusName", newText({.text = "略", .size = 20})).at(name, TopLeft);
}

Owned newGoodsName() { return newStrokeText({.color = {255, 218, 171}, .strokeColor = color::blackOutline}); }

// The horizontal anchor of 0 makes the x that a caller gives the start of the line, so lines of
// different lengths begin at one edge.
Owned newGoodsLine(std::string_view text = kPlaceholder) {
  return newRichText({.text = text, .size = 22, .anchorX = 0, .color = color::darkOutline});
}

}  // namespace

// The scene goes in first and the top bar last, so the bar lies over everything else. `_gRank` and
// `_gNotice` stay empty here, as slots between the scene and the money.
Prefab counter(const Counter& look) {
  Prefab root;
  addShopScene(root, look);
  root.insertWithTag("_gRank", newGroup());
  root.insertWithTag("_gNotice", newGroup()).at(376, 299);

  // Sits on the right edge of the 750-wide screen, so the parts inside reach left with negative
  // values: the coin is at 750 - 142 = 608.
  auto money = root.insertWithTag("_gMoney", newGroup()).at(750, 360);
  money.insertWithTag("img_814", newImage("assets/image/scene2/allianceTribute/image/15.png")).anchor(Right);
  money.insertWithTag("_rtxtMoneyTip", newRichText()).at(-64, 0);
  money.insertWithTag("_imgRes", newImage(kCoin)).at(-142, 0);
  money.insertWithTag("_txtMoney", newText({.color = color::green}));

  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 37);
  bar.insertWithTag("img_846", newImage(Joined(look.artFolder, "title/cn_title4.png")));
  return root;
}

Prefab createTopRankView() { return touchTopRankStrip(kTopRankPlaces); }

Prefab createTopRankItem() {
  Prefab root = topRankRow(kTopRankPlaces);
  // Needs topRankRow to go on exposing a part under this tag; the part is moved up by 1 while the
  // rest of the row stays.
  root.exposed("_rect").at(0, -1);
  return root;
}

Prefab createStockView() {
  Prefab root = cardPopup("img_791", "assets/newImage/common/title/cn_title_ck.png");
  root.insertWithTag("_imgTipBg", newImage(kCountPlate)).at(203, 68).width(259);
  // Ends at 121 + 921 = 1042, inside the panel's lower edge at 1061.
  root.insertWithTag("_scrollView", newCardScrollView(646, 921)).at(-1, 121, Top);
  root.insertWithTag("_rtxtJudge", newRichText()).at(203, 68);
  // About the middle of the list, which is at 121 + 921 / 2 = 581.5. It is not hidden here, so it
  // has to be cleared or hidden when there are goods.
  root.insertWithTag("_txtNoGoods", newText({.size = 28})).at(0, 581);
  return root;
}

Prefab createGoodsItem() {
  // One set of options for the plain texts and one for the rich ones keeps the size and colour of
  // all the item's lines alike.
  constexpr TextOptions kPlain{.size = 20, .color = color::body};
  constexpr RichTextOptions kRich{.size = 20, .color = color::body};
  Prefab root;
  root.insertWithTag("img_318", newImage("assets/newImage/scene/dqFactory/imgBox1.png"));
  root.insertWithTag("_gGoods", newGroup()).at(0, 31).scaled(0.6);
  root.insertWithTag("_gQuality", newGroup()).at(-71, -97);
  root.insertWithTag("_gJudge", newGroup()).at(61, 8);
  // Hangs upwards from 157 with a height of 114, so it starts at 43 and lies behind the four lines
  // at 59, 86, 113 and 140. The lines are 27 apart; a fifth at 167 would fall below the strip.
  root.insertWithTag("img_222", newSprite9Image(
                                    {"assets/newImage/scene/dqFactory/imgBox1Tip.png", {26, 62, 26, 62}, natural, 114}))
      .at(0, 157, Bottom);
  root.insertWithTag("_txtGoodsName", newText(kPlain)).at(0, 59);
  root.insertWithTag("_rtxtState", newRichText(kRich)).at(0, 86);
  root.insertWithTag("_rtxtValueTip", newRichText(kRich)).at(-44, 113);
  root.insertWithTag("_imgMoney1", newImage(kCoin)).at(26, 113).scaled(0.7);
  root.insertWithTag("_txtValue", newText(kPlain)).at(92, 113);
  root.insertWithTag("_rtxtBuyPriceTip", newRichText(kRich)).at(-45, 140);
  root.insertWithTag("_imgMoney2", newImage(kCoin)).at(27, 140).scaled(0.7);
  root.insertWithTag("_txtBuyPrice", newText(kPlain)).at(88, 140);
  return root;
}

Prefab createCustomerListView() {
  Prefab root = cardPopup("img_792", "assets/newImage/scene/pawnShop/title/cn_title2.png");
  // Six lower than the stock's list and so ending at 121 + 915 = 1036, which still lies within the
  // panel.
  root.insertWithTag("_scrollView", newCardScrollView(642, 915)).at(0, 121, Top);
  root.insertWithTag("_imgTipBg", newImage(kCountPlate)).at(213, 70).width(259);
  root.insertWithTag("_rtxtCusNum", newRichText()).at(212, 68);
  root.insertWithTag("_btnAdd", newOverButton("assets/image/button/btn1.png")).at(299, 71);
  root.insertWithTag("_txtNoCustomer", newText({.size = 28})).at(0, 581);
  return root;
}

Prefab createCustomerItem() {
  Prefab root;
  // `_gBg` and `_gInfoBg` are empty groups that keep a place in the stacking order: a background
  // put into them later still lies under the customer or the texts.
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gCustomer", newGroup()).at(0, 80).scaled(0.43);
  root.insertWithTag("_gType", newGroup()).at(59, -91);
  // Midway between the name at 85 and the character line at 108, so that one plate can back both.
  root.insertWithTag("_gInfoBg", newGroup()).at(0, 97);
  root.insertWithTag("_txtName", newText({.color = color::body})).at(0, 85);
  root.insertWithTag("_rtxtCharacter", newBodyText({.size = 22})).at(0, 108);
  return root;
}

Prefab createReceiveView() {
  Prefab root;
  // Centred on the origin, the area spans -375 to 375 and -667 to 667. The rest of the view is
  // measured from that centre, not from a corner.
  root.insertWithTag("rect_18", newTouchArea(750, 1334));
  root.insertWithTag("_gRole", newGroup()).at(-12, 283);
  // At the bottom edge of the 1334-high area, 667 below its centre. It comes after the role and
  // before the goods, so a desk put here hides the role's lower part and the goods stand in front
  // of it.
  root.insertWithTag("_gDesk", newGroup()).at(0, 667);
  root.insertWithTag("_gGoods", newGroup()).at(-120, 300);
  root.insertWithTag("_imgInfoBg", newImage("assets/newImage/scene/pawnShop/image/image7.png")).at(210, 126);

  auto info = root.insertWithTag("_gInfo", newGroup()).at(217, 9);
  info.insertWithTag("_txtGoodsName", newGoodsName());
  int number = 0;
  // Gives `_rtxt1` at 62, `_rtxt2` at 104 and `_rtxt3` at 145; another y in the list adds a line
  // with the next number.
  for (int y : {62, 104, 145}) info.insertWithTag(Joined("_rtxt", ++number), newGoodsLine()).at(-88, y);

  addSpeech(root, {130, -260}, 287, -15);
  addCustomerName(root, "img_1018", 235, -73, {-10, -77});
  // The group's offset counts for both buttons, which end up at 610 - 185 = 425 from the view's
  // centre.
  auto buttons = root.insertWithTag("_gBtn", newGroup()).at(0, -185);
  buttons.insertWithTag("_btnReceive", common::newBtn_yellow::createBtn()).at(-169, 610);
  buttons.insertWithTag("_btnWait", common::newBtn_red::createBtn()).at(161, 610);
  return root;
}

Prefab appraisal(std::string_view figure, Num figureX) {
  Prefab root;
  root.insertWithTag("rect_31", newTouchArea(897, 1334));
  root.insertWithTag("img_718", newImage("assets/newImage/scene/pawnShop/image/image3.png")).at(133, 86);
  // The window starts at the left edge, -375, and ends at -375 + 364 = -11. `figureX` counts from
  // the window's own centre, so 0 puts the figure at -193 in the view.
  auto window = root.insertWithTag("container_1", newContainer(364, 806)).at(-375, 197, Left);
  window.insertWithTag("img_923", newImage(figure)).at(figureX, 47).scaled(1.2);
  // Spans 392 ± 211.5, about 180 to 604, and so covers the window's lower edge at 197 + 403 = 600.
  // Inserted before the window, it would let the figure's cut edge show.
  root.insertWithTag("img_717", newImage("assets/newImage/scene/pawnShop/image/desk_judge.png"))
      .at(-3, 392)
      .sized(750, 423);
  addSpeech(root, {-25, -241}, 286, -15);

  // Tips, count and both buttons share this group, so hiding it clears the controls while goods
  // and figure stay.
  auto controls = root.insertWithTag("_gJudge", newGroup());
  controls.insertWithTag("_txtTip1", newText({.size = 26, .color = {248, 248, 248}})).at(-17, 339);
  controls.insertWithTag("_txtTip2", newText({.color = color::warning})).at(-15, 383);
  controls.insertWithTag("_rtxtNum", newBodyText()).at(-156, 562);
  controls.insertWithTag("_btnJudge", common::newBtn_yellow::createBtn()).at(-156, 510);
  controls.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(171, 510);

  root.insertWithTag("_gGoods", newGroup()).at(144, 220);
  root.insertWithTag("_gJudgeState", newGroup()).at(199, 135);
  auto plate = root.insertWithTag("_gInfo", newGroup()).at(149, 223);
  plate.insertWithTag("img_475", newImage("assets/newImage/scene/pawnShop/image/image4.png"));
  plate.insertWithTag("_txtName", newText({.size = 28, .color = color::yellow})).at(0, -18);
  plate.insertWithTag("_rtxtValue", newRichText({.size = 26})).at(0, 16);
  return root;
}

Prefab createBusinessView() {
  Prefab root;
  root.insertWithTag("rect_19", newTouchArea(750, 1334));
  root.insertWithTag("_gRole", newGroup()).at(12, 283);
  // Placed by its bottom edge, it reaches from 667 up to 667 - 419 = 248 and covers the part of
  // the role below that.
  root.insertWithTag("img_347", newImage("assets/newImage/scene/pawnShop/image/desk_bargin.png"))
      .at(0, 667, Bottom)
      .sized(750, 419);
  root.insertWithTag("_gGoods", newGroup()).at(-120, 300);

  auto info = root.insertWithTag("_gInfo", newGroup()).at(224, 127);
  info.insertWithTag("img_311", newImage("assets/newImage/scene/pawnShop/image/image6.png"));
  // The anchor is slightly off the middle, so the name's centre lies a little left of x = 0, and
  // the shift grows with the width of the text.
  info.insertWithTag("_txtGoodsName", newGoodsName()).at(0, -139, {0.5276, 0.5032});
  // The six lines keep steps of about 40, from -92 to 109, and are written out because the last
  // has its own x and two carry sample texts.
  info.insertWithTag("_rtxt1", newGoodsLine("11")).at(-87, -92);
  info.insertWithTag("_rtxt2", newGoodsLine("22")).at(-87, -52);
  info.insertWithTag("_rtxt3", newGoodsLine()).at(-87, -12);
  info.insertWithTag("_rtxt4", newGoodsLine("鉴定：稀世珍宝")).at(-87, 28);
  info.insertWithTag("_rtxt5", newGoodsLine()).at(-87, 68);
  info.insertWithTag("_rtxt6", newGoodsLine()).at(-84, 109);

  addSpeech(root, {130, -260}, 288, -13);
  addCustomerName(root, "img_1018_0", 234, -74, {-11, -79});
  auto price = root.insertWithTag("_gPrice", newGroup()).at(0, 373);
  price.insertWithTag("_rtxtBargain", newBodyText()).at(0, -2);
  return root;
}

// Holds both outcomes at once, `_gSuccess` and `_gFail`. Neither is hidden here, so the code that
// shows the interlude has to pick one. The coin's size is a parameter and replaces the picture's
// own.
Prefab interlude(Num coinWidth, Num coinHeight) {
  Prefab root;
  root.insertWithTag("rect_31", newTouchArea(750, 1334));
  root.insertWithTag("_gRole", newGroup());
  addSpeech(root, {163, -229}, 286, -12);
  root.insertWithTag("_gGoods", newGroup()).at(25, 180);

  auto success = root.insertWithTag("_gSuccess", newGroup()).at(0, 58);
  success.insertWithTag("_imgMoney", newImage(kCoin)).at(-53, 1).sized(coinWidth, coinHeight);
  success.insertWithTag("_txtMoney", newText({.size = 26})).at(30, 0);

  auto failure = root.insertWithTag("_gFail", newGroup()).at(0, 244);
  // The banner is centred on the group at y = 244 and is 364 high, so it spans 62 to 426; title
  // and text count from its middle.
  failure.insertWithTag("img_867", newSprite9Image({art::lossBanner, {169, 247, 169, 247}, 750, 364}));
  failure.insertWithTag("img_868", newImage("assets/newImage/common/title/cn_title_jysb.png")).at(11, -54);
  failure.insertWithTag("_txtFail", newText({.size = 26, .color = color::paleBlue})).at(0, 87);
  return root;
}

Prefab createResultView() {
  Prefab root;
  root.insertWithTag("_gGoods", newGroup()).at(-115, -3);
  int number = 0;
  // Five lines, `_rtxt1` to `_rtxt5`, about 35 apart and centred near the goods' height. Each is
  // placed by its left end, so longer texts grow to the right, away from the goods.
  for (int y : {-64, -29, 7, 42, 77})
    root.insertWithTag(Joined("_rtxt", ++number), newRichText({.size = 22})).at(36, y, Left);
  return root;
}

Prefab createLeaveMsgView() {
  Prefab root;
  // Spans -48 ± 576, so -624 to 528. The table below hangs from -337 and ends at -337 + 820 = 483,
  // inside the banner.
  root.insertWithTag("img_117", newSprite9Image({art::banner, {300, 209, 152, 209}, 750, 1152})).at(0, -48);
  root.insertWithTag("img_118", newImage("assets/newImage/common/title/cn_title83.png")).at(0, -463);
  root.insertWithTag("_rtxtTip", newBodyText()).at(0, -374);
  root.insertWithTag("_dTableView", newDelayTableView({647, 820})).at(0, -337, Top);
  return root;
}

Prefab createLeaveMsgItem() {
  Prefab root;
  root.insertWithTag("img_806", newImage("assets/newImage/scene/pawnShop/image/image8.png"));
  // Anchored at x = 0, so name and character line both start at -81 whatever their length, to the
  // right of the customer's group at -178.
  root.insertWithTag("_txtName", newText({.color = color::body})).at(-81, -23, {0, 0.5122});
  root.insertWithTag("_rtxtCharacter", newBodyText()).at(-81, 19, {0, 0.5132});
  root.insertWithTag("_gCustomer", newGroup()).at(-178, 94).scaled(0.4);
  root.insertWithTag("_gType", newGroup()).at(200, 0);
  return root;
}

}  // namespace assets::fabs::families::pawnCounter
