// The foreign envoys: choosing one, fighting it and the results.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/damageResultPopup.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::active::waibangComeView::FightViewFabs {
namespace {

constexpr std::string_view kHighlight = "assets/newImage/scene/waibangCome/other/light_over.png";
constexpr std::string_view kExchangeArrow = "assets/newImage/scene/dqFactory/imgArrow.png";
constexpr Sprite9Options kCounterStrip{art::plate, {10, 10, 10, 10}, 210, 45};
constexpr families::RankPlaces kRankPlaces{-300, -125, 70, 235};

void addEnvoyHp(Handle parent, Point place, Num width, Num textSize) {
  auto hp = parent.insertWithTag("_gProgress", newGroup()).at(place);
  auto bar = newBar("assets/newImage/common/progress/16_default.png", width);
  hp.insertWithTag("_npcProgress", std::move(bar)).setValue(50);
  hp.insertWithTag("_txtNpcBlood",
                   newStrokeText({.size = textSize, .color = color::body, .strokeColor = {42, 42, 42}}));
}

/// Fills the group `bubble`. Returns the bubble's picture.
Handle addSpeech(Handle bubble, Num width, std::string_view textTag, Num textWidth) {
  auto picture = bubble.insertWithTag("imgBg", newSprite9Image({art::bubble, {46, 123, 46, 123}, width, 117.8}));
  bubble.insertWithTag(textTag, newBodyText({.width = textWidth, .valign = 0.5})).at(0, -11);
  return picture;
}

void addEnvoy(Handle root) {
  auto envoy = root.insertWithTag("_gMid", newGroup()).at(375, getRelativeOffsetY(585));
  envoy.insertWithTag("_gNpcImg", newGroup()).at(0, -130);
  envoy.insertWithTag("_txtRoleTip1", newText({.size = 32, .color = color::grey})).at(15, -32);
  envoy.insertWithTag("_gName", newGroup()).at(0, 100);
  addEnvoyHp(envoy, {0, 150}, 400, 24);
  envoy.insertWithTag("_btnMiss", newTintButton("assets/newImage/scene/waibangCome/btn/btn1.png")).at(-250, 0);
  envoy.insertWithTag("_btnFight", newTintButton("assets/newImage/scene/waibangCome/btn/btn2.png")).at(250, 0);
  addSpeech(envoy.insertWithTag("_gNpcChat", newGroup()).at(-200.8, -213.1), 278.2, "_rTxtFtTip", 259.6).mirrored();
  envoy.insertWithTag("_gNpcEffect", newGroup());
}

void addListTabs(Handle bottom) {
  constexpr ButtonOptions kTab{.default_ = "assets/newImage/common/button/btn71.png",
                               .over = "assets/newImage/common/button/btn71_over.png",
                               .text = "TEXT1",
                               .size = 26,
                               .defaultColor = {161, 169, 177},
                               .overColor = color::body};
  auto tabs = bottom.insertWithTag("gTab", newGroup()).at(22, -372);
  tabs.insertWithTag("_btn1", newButton(kTab)).at(100, 21);
  tabs.insertWithTag("_btn2", newButton(kTab)).at(313, 21);
  tabs.insertWithTag("_imgRed4", newImage(art::redCount)).at(187, 3);
  tabs.insertWithTag("_imgRed2", newImage(art::redCount)).at(400, 3);
}

void addChallengeCorner(Handle bottom) {
  auto corner = bottom.insertWithTag("_gChallenge", newGroup()).at(624.4, -490);
  auto button = corner.insertWithTag("_gBtnChallenge", newGroup());
  button.insertWithTag("btn", newButton({"assets/newImage/scene/waibangCome/btn/btn4.png"}));
  button.insertWithTag("imgTip", newImage("assets/newImage/scene/waibangCome/cn/cn_tip2.png", 0, 53)).sized(134, 33);
  button.insertWithTag("_imgRed3", newImage(art::redCount)).at(44.8, -31.5);
  corner.insertWithTag("imgStengthBg", newSprite9Image(kCounterStrip)).at(0, 90);
  corner.insertWithTag("_rTxtStength", newRichText({.text = "00:00:00"})).at(0, 90);
  corner.insertWithTag("_btnAddStength", newOverButton(art::addButton)).at(75, 90);
  corner.insertWithTag("imgFiveBg", newSprite9Image(kCounterStrip)).at(0, 135);
  corner.insertWithTag("_chkFive", newTickBox("over")).at(-75, 135);
  corner.insertWithTag("_rTxtFive", newRichText({.text = "00:00:00"})).at(0, 135);
}

void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, H());
  bottom.insertWithTag("imgTop", newImage("assets/newImage/scene/waibangCome/image/img13.png")).at(393, -323, Bottom);
  bottom
      .insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/waibangCome/box/box8.png", {50, 50, 50, 50}, 750, 325}))
      .at(375, 0, Bottom);
  addListTabs(bottom);
  addChallengeCorner(bottom);

  auto palace = bottom.insertWithTag("_gBtnNPalace", newGroup()).at(97.4, -490);
  palace.insertWithTag("btn", newTintButton("assets/newImage/scene/waibangCome/btn/btn3.png"));
  palace.insertWithTag("imgTip", newImage("assets/newImage/scene/waibangCome/cn/cn_tip1.png")).at(0, 53);
  palace.insertWithTag("_imgRed1", newImage(art::redCount)).at(31.4, -31.9);

  auto cards = newRowList({.itemWidth = 185,
                           .itemHeight = 235,
                           .vAlign = 1,
                           .lineGap = 0,
                           .columnGap = 10,
                           .leftPadding = 10,
                           .rightPadding = 10});
  bottom.insertWithTag("_listNpc", std::move(cards)).at(17, -310, TopLeft).sized(715, 250);
  bottom.insertWithTag("_txtBottomTip1", newText({.size = 28})).at(375, -185);
  addSpeech(bottom.insertWithTag("_gMyChat", newGroup()).at(542.4, -550.8), 260.6, "_rTxtMyTip", 236.1);
}

/// Main screen: the current envoy over the row of envoy cards.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/waibangCome/bg/5.jpg"));
  addEnvoy(root);
  addBottomPanel(root);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 230);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 40);
  root.insertWithTag("_gChat", newGroup());
  root.insertWithTag("_rectMask", newTouchArea(750, 1624, color::black)).at(0.5 * W(), 0.5 * H());
  return root;
}

/// The panel of leading ranks, around its origin.
Prefab createTopRankView() {
  constexpr Face kLine{families::kToggleLine, kButtonInsets};
  constexpr families::RankColumn kHeads[] = {
      {"txtRow1", "rank", kRankPlaces.rank},
      {"txtRow2", "name", kRankPlaces.name},
      {"txtRow3", "area", kRankPlaces.area},
      {"txtRow4", "score", kRankPlaces.score},
  };
  Prefab root;
  families::addShortRankForm(root).insertWithTag("_btnMoreLine", newButton({kLine, kLine})).at(0, 12).flipped();
  root.exposed("_GroupMore").hidden();
  families::addTallRankForm(root, 235, 185).insertWithTag("_imgLessLine", newImage(families::kToggleLine)).at(0, 3);
  auto link = root.exposed("_GroupLess").insertWithTag("_gShowDetail", newGroup()).at(260, 188);
  link.insertWithTag("imgBg", newImage("assets/newImage/scene/waibangCome/image/img14.png")).anchor(Top);
  link.insertWithTag("_txtTip", newText({.text = "", .size = 22, .color = color::yellow})).at(0, 9, Top);
  link.insertWithTag("_txtLine", newText({.text = "_", .size = 20, .color = color::yellow})).at(0, 14, Top);

  families::addTopRankSlot(root);
  families::addRankTabs(root, {.leftTitle = "assets/newImage/common/title/cn_title_allianceRank.png"});
  families::addPanelHeadStrip(root);
  families::addPanelHeads(root, kHeads);
  families::addTopRankTip(root);
  return root;
}

/// A row of that panel, centred on its origin.
Prefab createTopRankItem() { return families::slimTopRankRow(kRankPlaces); }

void addPlayerSide(Handle middle) {
  auto side = middle.insertWithTag("_gFight", newGroup()).at(375, -504);
  side.insertWithTag("_btnFight", newOverButton("assets/newImage/common/button/btn17.png")).at(0, -170);
  side.insertWithTag("_btnAutoFight", newOverButton("assets/newImage/common/button/btn19.png")).at(0, -170);
  side.insertWithTag("_gServant", newGroup()).at(0, getRelativeOffsetY(190));
  auto autoSwitch = side.insertWithTag("gAuto", newGroup()).at(286.7, getRelativeOffsetY(383.4568));
  autoSwitch.insertWithTag("imgBg", newImage("assets/image/map/auto/bg.png"));
  autoSwitch.insertWithTag("imgTip", newImage("assets/image/map/auto/cn_3.png")).at(-25, 0);
  autoSwitch.insertWithTag("_imgOn", newImage("assets/image/scene/famousBulid/auto/on.png")).at(50, 0);
  autoSwitch.insertWithTag("_imgOff", newImage("assets/image/scene/famousBulid/auto/off.png")).at(50, 0);
  autoSwitch.insertWithTag("_clickAuto", newTouchArea(170, 45));
}

/// The fight, full screen.
Prefab createFightView() {
  constexpr ProgressOptions kHpBar{.sBgPath = "assets/newImage/common/progress/2_bg.png",
                                   .sProgressPath = "assets/newImage/common/progress/2.png",
                                   .iBgWidth = 740};
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/waibangCome/bg/3.jpg"));
  auto middle = root.insertWithTag("_gMid", newGroup()).at(0, 1334);
  middle.insertWithTag("_gEnemy", newGroup()).at(375, -1047);
  auto hp = middle.insertWithTag("_gBlood", newGroup()).at(375, -1318.9);
  hp.insertWithTag("_progressBlood", newProgress(kHpBar)).setValue(50);
  hp.insertWithTag("_txtCurBlood", newText({.text = "血量：7800", .size = 20}));
  auto name = middle.insertWithTag("_gName", newGroup()).at(375, -770);
  name.insertWithTag("_imgBoss", newImage("assets/image/servant/activeSkill/tag1.png")).at(-137.4, 5.5);
  addPlayerSide(middle);

  auto shop = middle.insertWithTag("_gShop", newGroup()).at(94.8, getRelativeOffsetY(-139.9589));
  shop.insertWithTag("btnShop", newOverButton("assets/image/button/btn124.png"));
  shop.insertWithTag("imgAdd", newImage("assets/image/scene/alliance/other/add.png")).at(-25, 15, Right);
  shop.insertWithTag("rTxtNums", newRichText({.text = "100%", .size = 32, .color = color::green})).at(-26, 15, Left);

  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 45);
  root.insertWithTag("_gFightAnim", newGroup());
  root.insertWithTag("_btnStopAuto", newOverButton("assets/newImage/common/button/btn20.png")).at(375, 664);
  return root;
}

/// The damage dealt and the awards won, around the origin.
Prefab createDmgResultView() {
  Prefab root;
  auto info = families::addDamageResultBand(root, 330, 40, -101);
  info.insertWithTag("_rTxtTip1", newRichText({.text = ""}));
  info.insertWithTag("_rTxtTip2", newRichText({.text = ""})).at(0, 45);
  info.insertWithTag("_rTxtTip3", newRichText({.text = "", .color = color::green})).at(0, 65);
  info.insertWithTag("_gAward", newGroup()).at(0, 96);
  return root;
}

void addExchangedItems(Handle root, Num y, Num arrowY, Num firstX, Num secondX) {
  auto items = root.insertWithTag("gInfo", newGroup()).at(0, y);
  items.insertWithTag("imgArrow", newImage(kExchangeArrow)).at(0, arrowY);
  items.insertWithTag("_gItem1", newGroup()).at(firstX, -80);
  items.insertWithTag("_gItem2", newGroup()).at(secondX, -80);
}

/// The popup of the Miss action: one item for another, in a chosen quantity. The origin is the title plate.
Prefab createMissBox() {
  constexpr ButtonOptions kMinus{"assets/newImage/common/button/btn15.png",
                                 "assets/newImage/common/button/btn15_over.png"};
  constexpr ButtonOptions kPlus{"assets/newImage/common/button/btn14.png",
                                "assets/newImage/common/button/btn14_over.png"};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("imgPanel", newPanel(654.6, 350)).at(0, 45, Top);
  root.insertWithTag("_txt1", newText({.text = "XXXXXXXXX", .color = color::grey})).at(0, 274);
  auto chooser = root.insertWithTag("gChoseNum", newGroup()).at(0, 353);
  chooser.insertWithTag("_slider", newQuantitySlider({.value = 0.31, .width = 450}));
  chooser.insertWithTag("_btnSub", newButton(kMinus)).at(-270, 0);
  chooser.insertWithTag("_btnAdd", newButton(kPlus)).at(270, 0);
  chooser.insertWithTag("_showNum", newRichText({.text = "XXXXXX：8/20", .color = color::name})).at(0, -40);
  root.insertWithTag("_btnMiss", common::newBtn_blue::createBtn()).at(0, 451).scaled(1.3);
  addExchangedItems(root, 140, 15, -215, 65);
  return root;
}

/// What the Miss action gave, around the origin.
Prefab createMissSuccessPop() {
  constexpr std::string_view kBand = "assets/newImage/scene/redPacket/image/1.png";
  Prefab root;
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/canal/image/image7.png")).at(0, 12).sized(750, 540);
  root.insertWithTag("imgBg", newSprite9Image({kBand, {101, 247, 101, 247}, 750, 340})).at(0, -50, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title25.png")).at(0, -101);
  root.insertWithTag("_rTxtTip1", newRichText({.text = ""}));
  root.insertWithTag("_rTxtTip2", newRichText({.text = ""})).at(0, 45);
  addExchangedItems(root, 165, 0, -205, 68);
  return root;
}

void addPortrait(Handle card, double x, double y, Num scale) {
  card.insertWithTag("_gImgBg", newGroup()).at(x, y).scaled(scale);
  card.insertWithTag("_mask1", cui::newGroup())
      .at(x, y)
      .scaled(scale)
      .mask("assets/newImage/scene/waibangCome/other/mask1.jpg");
  card.insertWithTag("imgFrame", newImage("assets/newImage/scene/waibangCome/box/box7.png")).at(x, y + 1).scaled(scale);
}

void addNumberBadge(Handle card, Point place, Num scale, Num textSize) {
  auto badge = card.insertWithTag("_gNumTag", newGroup()).at(place);
  badge.insertWithTag("imgBg", newImage("assets/newImage/scene/waibangCome/image/img12.png")).scaled(scale);
  badge.insertWithTag("_txtNum", newText({.text = "999", .size = textSize}));
}

/// An envoy's card, 187 x 237 from its top-left corner.
Prefab createNpcItem100() {
  constexpr Face kRest{"assets/newImage/scene/servant/image/btnBg.png", kButtonInsets, 187, 237};
  Prefab root;
  addPortrait(root, 93, 120, 1);
  root.insertWithTag("_btnClick", newButton({kRest, {kHighlight, kButtonInsets, 187, 237}})).anchor(TopLeft);
  root.insertWithTag("_imgSelect", newImage(kHighlight)).anchor(TopLeft).hidden();
  addNumberBadge(root, {144, 24}, 1, 24);
  root.insertWithTag("_gName", newGroup()).at(95, 178);
  addEnvoyHp(root, {93, 217}, 167.2, 22);
  root.insertWithTag("_gEffect", newGroup()).at(93, 121);
  return root;
}

Prefab smallCard(Num scale, Point badge) {
  Prefab root;
  addPortrait(root, 72.54, 92.9, scale);
  addNumberBadge(root, badge, scale, 22);
  root.insertWithTag("_gName", newGroup()).at(72.54, 150.44);
  return root;
}

/// The card at 75 %, without button and HP, from its top-left corner.
Prefab createNpcItem75() { return smallCard(0.75, {111, 21}); }

/// The same at 80 %.
Prefab createNpcItem80() { return smallCard(0.8, {113, 16}); }

}  // namespace

FABS_MODULE(createMainView, createTopRankView, createTopRankItem, createFightView, createDmgResultView, createMissBox,
            createMissSuccessPop, createNpcItem100, createNpcItem75, createNpcItem80);
// The envoy main screen and the fight screen, each full screen over a background centred on the screen's middle.
FABS_PLACE(screen, createMainView, createFightView);
// "The same card in a smaller size", each part "centred on the card's middle at (72.54, 92.9)", so laid out from its
// top-left corner as the full card is; "which screens place the envoy cards of scale 0.75 and 0.8" is left open.
FABS_PLACE(row.box(145.08, 185.8), createNpcItem75, createNpcItem80);
// The result popups are built around their root's origin, which the controller places.
FABS_PLACE(popup, createDmgResultView, createMissSuccessPop);
// The Miss box is built around its origin too, but in the 546-high shared frame standing at it, hung from it: shown
// by that frame.
FABS_PLACE(centred, createMissBox);
// `_gItem`, an "empty group at (0, −73)" just under the column heads, holds "the rows of the rank (top-rank rows)",
// each "618 by 30" with its touch area "centred on the row", its texts under the heads. Where the first row stands in
// the group is left to the controller: a row stands centred on the group's origin until it places it.
FABS_PLACE(in("createTopRankView", "_gItem").box(618, 30).centredOnOrigin(), createTopRankItem);
// "The panel is built around its origin, which lies on the centre line (the main screen's `_gTopRank`)".
FABS_PLACE(in("createMainView", "_gTopRank").centredOnOrigin(display::kX), createTopRankView);
// An enemy cell laid out from its top-left corner.
// "The full envoy card, laid out from its top-left corner; the card's middle is at (93, 120)": a card 186 by 240.
FABS_PLACE(in("createMainView", "_gBottom/_listNpc").box(186, 240), createNpcItem100);
}  // namespace assets::fabs::active::waibangComeView::FightViewFabs
