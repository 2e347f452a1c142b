// The New Year card collection: its main screen, the exchange, and giving cards to other players.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::newYearCollectCardView::mainViewFabs {
namespace {

using namespace draws;

Owned newGivePanel(Num height) { return newPanel(658, height, {41, 50, 41, 50}); }

Owned newRowPlate(Num height) { return newSprite9Image({art::row, {38, 289, 34, 264}, natural, height}); }

Owned newPlayerName() { return newRichText({.text = "playerName", .size = 22, .color = {238, 176, 90}}); }

Owned newValueLine(Num width = natural) { return newRichText({.text = "value：", .size = 22, .width = width}); }

void addIndexBadge(Handle row, Num x) { row.insertWithTag("img_2", newImage(art::rankBadge)).at(x, 37).scaled(0.8); }

Owned newIndex() { return newText({.text = "100", .size = 22}); }

void addRewardStrip(Handle root) {
  auto rewards = root.insertWithTag("_gReward", newGroup()).at(0.5033 * W(), 756);
  rewards.insertWithTag("_cusScorllViewMid", newHorizontalScrollView(750, 176)).at(-377.5, 109, TopLeft);
  rewards.insertWithTag("img_1", newImage("assets/image/image9/image65.png")).at(0, 95).sized(500, 35).alpha(0.6);
  rewards.insertWithTag("_txtRewardTip", newRichText()).at(0, 95);
}

void addLowerPanel(Handle root) {
  auto panel = root.insertWithTag("_gDown", newGroup()).at(375, 1085);
  panel.insertWithTag("_txtDownTip", newText({.size = 26, .color = {255, 218, 171}})).at(0, 71);
  panel.insertWithTag("_cusScorllViewDown1", newHorizontalScrollView(750, 146)).at(-375, 96, TopLeft);
  panel.insertWithTag("_cusScorllViewDown2", newHorizontalScrollView(604, 146)).at(-375, 96, TopLeft);
  panel.insertWithTag("_imgDownArrowR", newImage(art::arrowRight)).at(355, 169).scaled(0.9);
  panel.insertWithTag("_imgDownArrowL", newImage(art::arrowRight)).at(-355, 169).scaled(0.9).rotated(180);
  panel.insertWithTag("_btnUseProp", newTintButton("assets/newImage/scene/newYearCollectCard/img/img4.png"))
      .at(285, 169);
  panel.insertWithTag("_gBtnTask", newGroup()).at(-295, -73);
  panel.insertWithTag("_gBtnGive", newGroup()).at(295, -73);
  panel.insertWithTag("_imgTaskRed", newImage(art::redCount)).at(-255, -113);
  panel.insertWithTag("_imgGiveRed", newImage(art::redCount)).at(335, -113);
}

void addOpenButton(Handle root) {
  root.insertWithTag("_btnOpen", newTintButton("assets/newImage/scene/newYearCollectCard/img/imgOpen.png"))
      .at(375, 1055);
  const StrokeTextOptions caption{.text = "xxx", .size = 26, .color = {255, 249, 215}, .strokeColor = {77, 40, 24}};
  root.insertWithTag("_txtBtnOpen", newStrokeText(caption)).at(375, 1055);
  root.insertWithTag("_rtxtOpenNum", newRichText({.size = 20})).at(359, 1110);
  root.insertWithTag("_btnAddOpenNum", newOverButton(art::addButton)).at(465, 1110).scaled(0.68);
}

void addUpperPanel(Handle root) {
  auto panel = root.insertWithTag("_gUp", newGroup()).at(375, 90);
  panel.insertWithTag("_imgUpBg", newSprite9Image({"assets/image/image9/image200.png", {53, 86, 40, 86}, 750, 151}))
      .anchor(Top);
  for (int i = 1; i <= 3; ++i) {
    auto line = panel.insertWithTag(Joined("_rtxt", i), newRichText({.size = 22, .width = 546}));
    line.at(-203, 17 + 30 * (i - 1), TopLeft).scaled(0.9464, 1);
  }
  panel.insertWithTag("_gBtnEx", newGroup()).at(295, 250);
  panel.insertWithTag("_imgExchangeRed", newImage(art::redCount)).at(335, 210);
}

/// Main screen, laid out on the design canvas whatever the screen's height.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  root.insertWithTag("_gRole", newGroup()).at(375, 818);
  addRewardStrip(root);
  addLowerPanel(root);
  root.insertWithTag("_gMask", newGroup());
  addOpenButton(root);
  root.insertWithTag("_txtDownTip2", newText({.size = 20})).at(375, 1318);
  root.insertWithTag("_gNoPlayer", newGroup());
  addUpperPanel(root);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A card over its light, centred on the origin.
Prefab createPoolItem() {
  Prefab root;
  root.insertWithTag("_g_light", newGroup());
  root.insertWithTag("_gImg", newGroup());
  return root;
}

/// The exchange popup, about the origin.
Prefab createExchangeView() {
  constexpr std::string_view kSheet = "assets/newImage/scene/newYearCollectCard/img/cn_img_exChange.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kSheet, {463, 247, 41, 247}, 750, 1139})).at(0, -665, Top);
  root.insertWithTag("_cScroll", newVerticalScrollView(718, 874)).at(0, -474, Top);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/common/button/btn44.png")).at(338, -506);
  root.insertWithTag("_rtxtTip", newRichText({.size = 22})).at(0, 423);
  return root;
}

/// A row of rewards and the cards that they cost, hanging from the origin.
Prefab createExchangeItem() {
  Prefab root;
  root.insertWithTag("_bg", newSprite9Image({"assets/newImage/common/image9/img55.png", {39, 39, 39, 39}, 679}))
      .at(0, 19, Top);
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/newYearCollectCard/img/3.png")).at(0, 2, Top);
  root.insertWithTag("_gReward", newGroup()).at(0, 61);
  auto cost = root.insertWithTag("_g_change", newGroup());
  cost.insertWithTag("_imgLine", newImage("assets/newImage/common/line/line3.png")).at(0, 156, Top).width(669);
  cost.insertWithTag("_gNeed", newGroup()).at(-310, 180);
  cost.insertWithTag("_imgNeedTip", newImage("assets/newImage/scene/newYearCollectCard/img/cn_img_exchangeTip.png"))
      .at(-335, 159, TopLeft);
  cost.insertWithTag("_btnExchange", common::newBtn_yellow::createBtn()).at(200, 212);
  cost.insertWithTag("_rtxtNum", newRichText({.size = 20, .color = color::name})).at(200, 256);
  root.insertWithTag("_gName", newGroup()).at(2, 23);
  return root;
}

/// A character on offer, hanging from the origin. The name's plate grows with it.
Prefab createExchangeItem2() {
  constexpr std::string_view kNamePlate = "assets/newImage/scene/strongestServant/bg/bg_name.png";
  Prefab root;
  auto figure = root.insertWithTag("_g_role", newGroup()).at(-207, 152).scaled(0.73);
  figure.insertWithTag("rect_1", newTouchArea(299, 344)).at(0, -61);
  auto plate = root.insertWithTag("img_1", newSprite9Image({kNamePlate, {8, 45, 8, 45}, 131})).at(-205, 226);
  const TextOptions name{.color = color::body, .change_comp = plate, .change_w = 1, .change_ow = 102};
  root.insertWithTag("_txt_tap", newText(name)).at(-205, 226);
  root.insertWithTag("_txt_tip1", newText({.size = 26, .color = color::highlight})).at(-71, 19, Left);
  root.insertWithTag("_txt_tip2", newBodyText()).at(-71, 59, Left);
  root.insertWithTag("_txt_tip3", newBodyText()).at(-71, 91, Left);
  root.insertWithTag("_txt_tip4", newBodyText({.width = 395})).at(-71, 112, TopLeft);
  auto prop = root.insertWithTag("_g_exProp", newGroup()).at(232, 48).scaled(0.85);
  prop.insertWithTag("img_1", newImage("assets/image/props/icon/11.png"));
  auto tag = root.insertWithTag("_g_tag", newGroup()).at(203, 18);
  tag.insertWithTag("img_1", newImage("assets/newImage/common/tag/5.png")).rotated(-45);
  tag.insertWithTag("_txt_ex", newStrokeText({.size = 20, .strokeColor = {30, 26, 26}}));
  return root;
}

/// The popup for giving cards, about the origin.
Prefab createGiveView() {
  Prefab root;
  root.insertWithTag("_gTop", common::commonBox1166::createCommonBox946()).at(0, -485);
  addTwoTabs(root, -246, 25).at(0, -393).insertWithTag("_imgRed", newImage(art::redCount)).at(-12, -22);
  root.insertWithTag("_txtTop", newRichText()).at(316, -393, Right);
  root.insertWithTag("_gContont", newGroup()).at(0, -12);
  root.insertWithTag("_txtMidRule", newText({.size = 20})).at(324, 618, Right);
  return root;
}

/// Its first page, a search over a list of players, about the origin.
Prefab createGiveMid1() {
  Prefab root;
  root.insertWithTag("imgBg", newGivePanel(132)).at(0, -362, Top);
  root.insertWithTag("_txtMidTip1", newText()).at(-326, -199, Left);
  auto players = root.insertWithTag("_gMid", newGroup()).at(0, -197);
  players.insertWithTag("img_1", newGivePanel(782)).at(0, 17, Top);
  players.insertWithTag("img_2", newImage("assets/newImage/common/box/26.png")).at(0, 11, Top);
  players.insertWithTag("_txtMidTip2", newText({.size = 28, .color = {249, 219, 177}})).at(0, 40);
  players.insertWithTag("_dTableView", newDelayTableView({650, 731})).at(0, 64, Top);
  players.insertWithTag("_txtNoMsg", newText({.size = 26})).at(0, 417);
  root.insertWithTag("_gQueryRole", newGroup()).at(0, 200);
  root.insertWithTag("_gSearch", newGroup()).at(-300, -296);
  return root;
}

/// The card of a player who was looked up, about the origin.
Prefab createQueryRoleView() {
  Prefab root;
  root.insertWithTag("img_1", newGivePanel(676)).at(0, -378, Top);
  root.insertWithTag("img_2", newImage("assets/image/bg/bg122.png")).at(0, -40).scaled(1.39);
  auto window = root.insertWithTag("container_1", newContainer(600, 630)).at(0, -24);
  window.insertWithTag("_gRole", newGroup()).at(-0.04 * W(), 78);
  root.insertWithTag("_gImgTop", newGroup()).at(249, -174);
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 159);
  info.insertWithTag("img_1", newImage("assets/newImage/common/image9/img14.png")).width(364);
  info.insertWithTag("rect_1", newRect({654, 100, color::black})).at(0, 137, Bottom);
  info.insertWithTag("_rtxtName", newRichText({.size = 20}));
  info.insertWithTag("_rtxt1", newRichText()).at(0, 86);
  root.insertWithTag("_btnSent", common::newBtn_yellow::createBtn()).at(0, 354);
  return root;
}

/// The second page, the record of gifts, about the origin.
Prefab createGiveMid2() {
  Prefab root;
  root.insertWithTag("img_1", newGivePanel(964)).at(0, -362, Top);
  root.insertWithTag("_cScrollView", newCusScrollView({.width = 650, .height = 955, .topPadding = 20}))
      .at(0, -357, Top);
  root.insertWithTag("_txtNoMsg", newText({.size = 26})).at(0, 112);
  return root;
}

/// A player's row, hanging from the origin.
Prefab createGiveItem1() {
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(650, 176)).anchor(Top);
  root.insertWithTag("img_1", newSprite9Image({art::line, {1, 289, 1, 264}, 650})).at(0, 173, Top);
  addIndexBadge(root, -292);
  root.insertWithTag("_gHead", newGroup()).at(-233, 95).scaled(0.89);
  root.insertWithTag("_rtxtIndex", newIndex()).at(-292, 37);
  root.insertWithTag("_rtxtPlayName", newPlayerName()).at(-153, 67, TopLeft);
  root.insertWithTag("_rtxtLine1", newValueLine()).at(-153, 112, Left);
  root.insertWithTag("_btnYes", common::btn_yellow::createBtn()).at(210, 99);
  return root;
}

/// A gift's row, hanging from the origin.
Prefab createGiveItem2() {
  constexpr std::string_view kRewardPanel = "assets/newImage/common/image9/img54.png";
  Prefab root;
  root.insertWithTag("_imgBg", newRowPlate(289)).anchor(Top);
  addIndexBadge(root, -274);
  root.insertWithTag("_rtxtIndex", newIndex()).at(-274, 37);
  root.insertWithTag("_rtxtPlayName", newPlayerName()).at(-236, 27, TopLeft);
  root.insertWithTag("_rtxtLine1", newValueLine(520)).at(-236, 61, TopLeft);
  root.insertWithTag("_rtxtTime", newRichText({.text = "time", .size = 22})).at(281, 38, Right);
  root.insertWithTag("_imgRewardBg", newSprite9Image({kRewardPanel, {38, 289, 34, 264}, 602, 112})).at(0, 94, Top);
  auto rewards = root.insertWithTag("_gReward", newGroup()).at(0, 123);
  rewards.insertWithTag("_gProp", newGroup()).at(-280, 0);
  rewards.insertWithTag("_imgBig", newImage("assets/newImage/scene/newYearCollectCard/img/cn_img_ggl.png"))
      .at(-249, 33)
      .scaled(0.8);
  root.insertWithTag("_btnYes", common::newBtn_yellow::createBtn()).at(0, 243);
  root.insertWithTag("_imgOpen", newImage("assets/newImage/common/tip/tip2.png")).at(0, 238).scaled(0.92);
  return root;
}

/// The popup of the cards that can be sent, about the origin.
Prefab createSendView() {
  Prefab root;
  root.insertWithTag("_gTop", common::commonBox946::createCommonBox946()).at(0, -334);
  root.insertWithTag("img_1", newGivePanel(795)).at(0, -249, Top);
  root.insertWithTag("_dTableView", newDelayTableView({.width = 647, .height = 784, .topPadding = 20}))
      .at(0, -244, Top);
  root.insertWithTag("_txtNoPropTip", newText({.size = 26})).at(0, 140);
  return root;
}

/// A row of that popup, hanging from the origin.
Prefab createSendItem() {
  Prefab root;
  root.insertWithTag("img_1", newRowPlate(174)).at(0, 2, Top);
  root.insertWithTag("_gProp", newGroup()).at(-235, 89).scaled(0.89);
  root.insertWithTag("_rtxtPlayName", newPlayerName()).at(-164, 28, TopLeft);
  root.insertWithTag("_rtxtLine1", newValueLine()).at(-164, 56, TopLeft);
  root.insertWithTag("_rtxtLine2", newValueLine(289)).at(-164, 85, TopLeft);
  root.insertWithTag("_btnYes", common::btn_yellow::createBtn()).at(210, 91);
  return root;
}

/// The banner that says a card was sent, about the origin.
Prefab createSendRewardView() {
  Prefab root;
  root.insertWithTag("img_1", newImage(art::banner)).at(0, -299, Top).sized(750, 472);
  root.insertWithTag("img_2", newImage("assets/newImage/scene/newYearCollectCard/img/cn_img_zscg.png")).at(0, -148);
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, -42);
  info.insertWithTag("_rtxt1", newRichText({.size = 26})).at(0, 7);
  info.insertWithTag("_rtxt2", newRichText({.size = 26})).at(0, 47);
  info.insertWithTag("_rtxt3", newRichText({.size = 26, .color = color::green})).at(0, 120);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createPoolItem, createExchangeView, createExchangeItem, createExchangeItem2, createGiveView,
            createGiveMid1, createQueryRoleView, createGiveMid2, createGiveItem1, createGiveItem2, createSendView,
            createSendItem, createSendRewardView);
// The full-screen main screen.
FABS_PLACE(screen, createMainView);
// "A card cell": the main screen's three strips take "the content that the controllers put there", none named.
FABS_PLACE(row, createPoolItem);
// The exchange list `_cScroll` takes "the exchange rows of both kinds" as "children placed from their top-left
// corner": the cards row is "as wide as its 679-wide background", which hangs from its top centre below the origin;
// the character row "has no background of its own", its parts placed about its centre line through the origin ("207
// left of the centre line", "71 left of the centre line"): both kinds stand on one centre line, in one box.
FABS_PLACE(in("createExchangeView", "_cScroll").box(679, 0).origin(339.5, 0), createExchangeItem, createExchangeItem2);
// `_gQueryRole` is "the place of the queried player card `createQueryRoleView`", which is laid out about its origin.
FABS_PLACE(in("createGiveMid1", "_gQueryRole").at(0, 0), createQueryRoleView);
// `_gContont` is "the place of the tab content; both content factories below are laid out for it".
FABS_PLACE(in("createGiveView", "_gContont").at(0, 0), createGiveMid1, createGiveMid2);
// "The player row, 650 wide and 176 high, hanging from its origin".
FABS_PLACE(in("createGiveMid1", "_gMid/_dTableView").box(650, 176, 325, 0), createGiveItem1);
// The record rows hang from their origin on their centre line, one under the other on the view's.
FABS_PLACE(in("createGiveMid2", "_cScrollView").onCentreLine(), createGiveItem2);
// "The send row, hanging from its origin", its background "174 high ... anchored at its top centre 2 below the origin",
// its parts measured from "the centre line", in the send list "647 by 784": as the player row of the give list, a row
// of its table's width hanging from its top centre.
FABS_PLACE(in("createSendView", "_dTableView").box(647, 176, 323.5, 0), createSendItem);
// Laid out about their origin: the exchange background from 665 above it, the give popup's tabs 393 above it, the
// send popup's panel from 249 above it, and the send result panel on the centre line.
FABS_PLACE(popup, createExchangeView, createGiveView, createSendView, createSendRewardView);
}  // namespace assets::fabs::active::newYearCollectCardView::mainViewFabs
