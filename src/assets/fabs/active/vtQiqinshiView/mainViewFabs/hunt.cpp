// The card-boss hunt: its main screen, its cards and the fight.
#include "assets/fabs/active/vtQiqinshiView/buffRow.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/expedition.hpp"

namespace assets::fabs::active::vtQiqinshiView::mainViewFabs {
namespace {

constexpr Color kBody = color::detail, kHpOutline{68, 57, 57};
constexpr std::string_view kFigureMask = "assets/newImage/scene/vtQiqinshi/image/imgMask.jpg";
constexpr std::string_view kBossMark = "assets/newImage/scene/vtQiqinshi/tip/cn_tip6.png";
constexpr std::string_view kHelpedMark = "assets/newImage/scene/jinlongTemple/other/helped.png";

Owned newParagraph(Num size, Num width) {
  return newRichText({.size = size, .width = width, .color = kBody, .align = 0.5});
}

void addTitledBar(Handle root, Num x) {
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(x, 38).insertWithTag("_bmTitle", newPopupTitle(46));
}

void addClueStrip(Handle root) {
  auto strip = root.insertWithTag("_gClue", newGroup());
  strip.insertWithTag("imgBg", newImage("assets/newImage/scene/vtQiqinshi/image/img10.png"))
      .at(0, 115, Left)
      .sized(750, 81);
  strip.insertWithTag("_imgLastClue", newImage("assets/newImage/scene/vtQiqinshi/image/img18.png")).at(602, 120);
  strip.insertWithTag("_bmNext", newPopupTitle(34)).at(602.31, 120.62);
  strip.insertWithTag("imgLabel", newImage("assets/newImage/scene/vtQiqinshi/tip/cn_tip3.png")).at(78.4537, 111.14);
  strip.insertWithTag("_txtClue", newRichText({.text = "123", .size = 28, .color = color::highlight}))
      .at(78.23, 136.83);
  auto track = strip.insertWithTag("gCulePro", newGroup()).at(109.42, 120.45);
  track.insertWithTag("_imgClueProgress", newImage("assets/newImage/scene/fight/image/img15.png"))
      .anchor(Left)
      .width(420);
  track.insertWithTag("_gStart", newGroup());
  track.insertWithTag("_gEnd", newGroup()).at(390, 0);
  track.insertWithTag("_gClueCircle", newGroup());
}

void addRightColumn(Handle bottom) {
  auto column = bottom.insertWithTag("_gShowOpen", newGroup());
  column.insertWithTag("imgBg", newImage("assets/newImage/scene/vtQiqinshi/image/img4.png")).at(671.1879, 1123.833);
  column.insertWithTag("_btnVisit", newTintButton("assets/newImage/scene/vtQiqinshi/image/btn4.png"))
      .at(670, 1115)
      .scaled(0.9);
  column.insertWithTag("_bmVisit", newIconCaption(56)).at(670, 1145).scaled(0.9);
  column.insertWithTag("_imgVisitRed", newImage(art::redCount)).at(710.5577, 1082.55);
  column.insertWithTag("_gBtnUP", newGroup()).at(670, 1000).scaled(0.9);
  column.insertWithTag("_bmUp", newIconCaption(56)).at(670, 1030).scaled(0.9);
}

void addOwnFigures(Handle bottom) {
  bottom.insertWithTag("_txtMyScore", newRichText({.color = kBody})).at(380, 1259, Left);
  bottom.insertWithTag("_txtMyRank", newRichText({.color = kBody})).at(380, 1300, Left);
  auto strength = bottom.insertWithTag("gTili", newGroup()).at(546.7628, 1198.57);
  strength.insertWithTag("imgTili", newImage("assets/newImage/common/image9/img30.png")).at(-76, 0).sized(250, 43);
  strength.insertWithTag("_txtCurTili", newRichText({"text"})).at(-95, 0);
  strength.insertWithTag("_btnAddTili", newOverButton(art::addButton)).at(20, 0);
  bottom.insertWithTag("_gMyHp", newGroup()).at(184, 1310);
  bottom.insertWithTag("_txtMyHp", newStrokeText({.size = 22, .strokeColor = kHpOutline})).at(184, 1310);
  addBuffIcons(bottom.insertWithTag("_gBuffIcon", newGroup()).at(0, 1257), 80, 100, 0.8);
  auto bubble = bottom.insertWithTag("_gBuffInfo", newGroup()).at(292.04, 1177.13);
  bubble.insertWithTag("imgBubble", newBuffBubble(250, 110)).scaled(-1);
  bubble.insertWithTag("_txtBuff", newRichText({.size = 20, .width = 230})).at(0, -12);
}

/// It moves with the bottom edge, which lies at 1334 within it.
void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("_gRoleContainer", newContainer(750, 500))
      .at(375, 1334, Bottom)
      .insertWithTag("_gMyRole", newGroup())
      .at(-215, 200);
  addRightColumn(bottom);
  bottom.insertWithTag("imgStrip", newImage("assets/newImage/scene/vtQiqinshi/image/img9.png"))
      .at(375, 1334, Bottom)
      .sized(750, 155);
  auto down = bottom.insertWithTag("_gBtn", newGroup()).at(670, 1254);
  down.insertWithTag("_gBtnDown", newGroup());
  down.insertWithTag("_bmDown", newIconCaption(60)).at(0, 26);
  down.insertWithTag("_gBtnLight", newGroup()).at(0, 12);
  auto left = bottom.insertWithTag("_gRed", newGroup());
  left.insertWithTag("_btnRed", newTintButton("assets/newImage/scene/vtQiqinshi/image/img8.png"))
      .at(0, 1197, Left)
      .scaled(1.2);
  left.insertWithTag("_txtRed", newRichText()).at(47, 1197, Left);
  left.insertWithTag("_imgArrow", newImage("assets/newImage/scene/vtQiqinshi/image/img12.png")).at(20, 1197);
  addOwnFigures(bottom);
}

/// The hunt, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gMask", newGroup());
  addClueStrip(root);
  addTitledBar(root, 375.0004);
  auto detail = root.insertWithTag("_gDetail", newGroup());
  detail.insertWithTag("imgBg", newImage("assets/newImage/scene/vtQiqinshi/image/img11.png"))
      .at(375, 196)
      .sized(750, 79);
  detail.insertWithTag("imgLabel", newImage("assets/newImage/scene/vtQiqinshi/tip/cn_tip4.png")).at(375, 180);
  detail.insertWithTag("_txtDetail", newRichText({.size = 22, .color = kBody})).at(375, 211);
  root.insertWithTag("_gCard", newGroup());
  auto banner = root.insertWithTag("_gShowTip", newGroup()).at(375, 714).scaled(1.3);
  banner.insertWithTag("imgBg", newImage(art::plate)).width(400);
  banner.insertWithTag("_bmTip1", newPopupTitle(36));
  addBottomPanel(root);
  return root;
}

Handle addBossFigure(Handle parent, Num y) {
  auto window = parent.insertWithTag("maskRole", cui::newGroup()).at(0, y).mask(kFigureMask);
  window.insertWithTag("_gRole", newGroup()).at(0, 200);
  return window;
}

/// The HP bar's slot and two texts, all on one spot. Returns the slot.
Handle addHpLine(Handle card, Num y, Num size) {
  auto bar = card.insertWithTag("_gHp", newGroup()).at(0, y);
  card.insertWithTag("_txtInfo", newRichText({.text = "", .size = size, .color = kBody})).at(0, y);
  card.insertWithTag("_txtHP", newStrokeText({.text = "", .size = size, .color = kBody, .strokeColor = kHpOutline}))
      .at(0, y);
  return bar;
}

/// A boss's card under all its marks, centred on its origin.
Prefab createCardView() {
  constexpr double kScale = 0.43;
  Prefab root;
  auto face = root.insertWithTag("_gGray", newGroup());
  face.insertWithTag("_gCardBg", newGroup()).scaled(kScale);
  addBossFigure(face, -54).scaled(kScale);
  face.insertWithTag("_gEffect", newGroup()).at(0, 70);
  face.insertWithTag("_imgBoss", newImage(kBossMark)).at(0, 12).scaled(0.6);
  face.insertWithTag("_txtName", newRichText({.size = 18, .color = kBody})).at(0, 40);
  face.insertWithTag("_txtScore", newRichText({.size = 18, .color = kBody})).at(0, 62);
  addHpLine(face, 84, 18).scaled(0.7);
  face.insertWithTag("_imgBroke", newImage("assets/newImage/scene/vtQiqinshi/image/img7.png")).scaled(kScale);
  face.insertWithTag("_imgOver", newImage("assets/newImage/common/tip/cn_tip_ywc.png")).scaled(0.7);
  face.insertWithTag("_imgHelp", newImage(kHelpedMark)).at(0, -6).scaled(0.7);
  auto timer = face.insertWithTag("_gTime", newGroup()).at(65, -95);
  timer.insertWithTag("imgBg", newImage("assets/newImage/scene/vtQiqinshi/image/img5.png"));
  timer.insertWithTag("_txtTime", newRichText({.size = 15, .width = 79, .align = 0.5}));
  face.insertWithTag("_gIconTip", newGroup()).at(-65, -95).scaled(0.6);
  face.insertWithTag("_gClose", newGroup()).scaled(kScale).hidden();
  root.insertWithTag("_imgKill", newImage("assets/newImage/common/tip/cn_tip_yjb.png")).scaled(0.7);
  root.insertWithTag("_imgPass", newImage("assets/newImage/common/tip/cn_tip_ytp.png")).scaled(0.7);
  return root;
}

void addActionPanel(Handle root) {
  auto panel = root.insertWithTag("_gBottom", newGroup());
  panel
      .insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/vtQiqinshi/image/img13.png", {14, 86, 14, 86}, 750, 309}))
      .at(0, 103.4, Top);
  panel.insertWithTag("_txtUseTili", newRichText({.size = 28})).at(0, 155);
  panel.insertWithTag("_txtMysay", newParagraph(28, 630)).at(0.0007, 220);
  panel.insertWithTag("_btnYes", common::newBtn_yellow::createBtn()).at(0, 330);
  panel.insertWithTag("_btnHelp", newImage("assets/newImage/scene/jinlongTemple/other/seekHelp.png")).at(-145, 330);
  panel.insertWithTag("_imgHaveHelp", newImage(kHelpedMark)).at(-145, 330);
  auto choice = panel.insertWithTag("_gPass", newGroup());
  choice.insertWithTag("_btnFight", common::newBtn_yellow::createBtn()).at(-160, 330);
  choice.insertWithTag("_btnPass", common::newBtn_blue::createBtn()).at(160, 330);
  choice.insertWithTag("_txtFightTip", newRichText({.color = kBody})).at(-160, 380);
  choice.insertWithTag("_txtPassTip", newRichText({.color = kBody})).at(160, 380);
  panel.insertWithTag("_txtBottomTip1", newRichText({.color = color::grey})).at(333, 430, Right);
  panel.insertWithTag("_txtBottomTip2", newRichText({.color = color::grey})).at(0, 480);
}

/// One card at full size over all that can be done with it, about its origin.
Prefab createDetailView() {
  Prefab root;
  auto card = root.insertWithTag("_gCard", newGroup()).at(0, -170);
  card.insertWithTag("_gCardBg", newGroup());
  addBossFigure(card.insertWithTag("container", newContainer(750, 1000)), -133);
  card.insertWithTag("_gIconTip", newGroup()).at(-160, -240);
  card.insertWithTag("_gAwardIcon", newGroup()).at(-48, -121.97).scaled(0.75);
  card.insertWithTag("_gFireEffect", newGroup()).at(0, 160).scaled(2.3);
  card.insertWithTag("_imgBoss", newImage(kBossMark)).at(0, 44);
  card.insertWithTag("_txtName", newParagraph(28, 330)).at(0, 118, Bottom);
  card.insertWithTag("_txtScore", newRichText({.size = 28, .color = kBody})).at(0, 144);
  addHpLine(card, 192, 28);
  root.insertWithTag("_gEffect", newGroup()).at(0, -170);
  root.insertWithTag("_gCardClose", newGroup()).at(0, -170);

  auto talk = root.insertWithTag("_gDialog", newGroup());
  talk.insertWithTag("_imgDialog", newBuffBubble(330, 142)).at(220, -485.63).scaled(-1);
  talk.insertWithTag("_txtDialog", newParagraph(24, 240)).at(220, -497.61);
  addActionPanel(root);
  return root;
}

/// The opponent above and the player below, full screen.
Prefab createFightView() {
  constexpr std::string_view kPlate = "assets/newImage/scene/jinlongTemple/image/img5.png";
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  auto enemy = root.insertWithTag("gEnemy", newGroup());
  enemy.insertWithTag("_gEnemyRole", newGroup()).at(375.1157, 450);
  enemy.insertWithTag("_gBuffEffect", newGroup()).at(375, 500);
  enemy.insertWithTag("imgHpBg", newImage(kPlate)).at(375, 550);
  enemy.insertWithTag("_txtEnemyName", newRichText({.size = 26, .color = color::orange})).at(375, 495);
  enemy.insertWithTag("_txtEnemyArea", newRichText()).at(375, 520);
  enemy.insertWithTag("_txtEnemyScore", newRichText()).at(375, 550);
  enemy.insertWithTag("_gEnemyHp", newGroup()).at(375, 600);
  enemy.insertWithTag("_txtEnemyHp", newRichText({.size = 20})).at(375, 600);

  auto own = root.insertWithTag("gMy", newGroup()).at(0, getRelativeOffsetY(0));
  own.insertWithTag("_gMyRole", newGroup()).at(375, 1150);
  own.insertWithTag("imgHpBg", newSprite9Image({kPlate, {98, 318, 98, 318}, natural, 170})).at(375, 1200);
  own.insertWithTag("_txtMyScore", newRichText()).at(250, 1175);
  own.insertWithTag("_txtMyRank", newRichText()).at(500, 1175);
  own.insertWithTag("_gMyHp", newGroup()).at(375, 1220);
  own.insertWithTag("_txtMyHp", newRichText({.size = 20})).at(375, 1220);
  addTitledBar(root, 375);
  return root;
}

/// What a fight brought, about its origin; it has no frame of its own.
Prefab createFightResultView() {
  Prefab root;
  root.insertWithTag("_txtInfo", newRichText({.width = 600, .align = 0.5, .yDis = "8"})).at(0, -12);
  root.insertWithTag("_txtAdd", newRichText()).at(0, 50);
  root.insertWithTag("_gIcon", newGroup()).at(-2.0502, 135);
  return root;
}

/// What passing a card brought, about its origin; it has no frame of its own.
Prefab createPassResult() {
  Prefab root;
  root.insertWithTag("_txtInfo1", newRichText({.width = 600, .color = kBody, .yDis = "3"})).at(0, -40, Top);
  root.insertWithTag("_txtInfo2", newRichText({.color = kBody})).at(0, 75, Top);
  root.insertWithTag("_txtInfo3", newRichText({.color = kBody})).at(0, 130, Top);
  root.insertWithTag("_txtInfo4", newRichText({.color = kBody})).at(0, 245, Top);
  return root;
}

/// A place, centred on its origin.
Prefab createIcon1() { return families::placeIcon(families::PlaceName::onPlate); }

/// The player's place, centred on its origin.
Prefab createIcon2() { return families::currentPlaceIcon(); }

/// Announces a boss, about its origin.
Prefab createBossCome() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/bg/yamen/yamen_bg18.png")).at(-54.3504, 100.66);
  root.insertWithTag("_gImg", newGroup()).at(0, -56);
  root.insertWithTag("_gNpc", newGroup()).at(134.0963, -242.34);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/vtQiqinshi/tip/cn_tip5.png"))
      .at(-47.0941, -42.56)
      .sized(846, 320);
  root.insertWithTag("_txtEffect", newParagraph(32, 600)).at(-52.5151, 53.6, Top);
  root.insertWithTag("_txtTip", newRichText({.size = 32, .color = {118, 118, 118}})).at(-57.46, 167.65);
  return root;
}

/// A notice on reaching a place, full screen.
Prefab createShowFirst() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  auto notice = root.insertWithTag("_gFirst", newGroup());
  notice.insertWithTag("_gMask", newGroup());
  notice.insertWithTag("_bmFirstTitle", newPopupTitle(60)).at(375, 630);
  notice.insertWithTag("imgPanel", newImage("assets/newImage/scene/baoQingtian/image/box5.png"))
      .at(375, 750)
      .sized(700, 160);
  notice.insertWithTag("_txtFirst", newRichText({.width = 550, .yDis = "5"})).at(375, 743);
  notice.insertWithTag("_txtTip", newRichText({.color = color::midGrey})).at(375, 950);
  root.insertWithTag("_gTop", newGroup()).at(0, 1334);
  return root;
}

/// The places along a bar, for a `_gTop` at y 1334: from there it covers the top of the screen.
Prefab createManNumTop() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/vtQiqinshi/image/img1.png"))
      .at(375, -1334, Top)
      .sized(750, 219);
  root.insertWithTag("_bmText", newBMText({.size = 40, .font = font::commonTitle})).at(375, -1303);
  auto bar = newProgress({.sBgPath = "assets/newImage/common/progress/7_bg.png",
                          .sProgressPath = "assets/newImage/common/progress/9.png",
                          .iBgWidth = 500});
  root.insertWithTag("_progress", std::move(bar)).at(375, -1150);
  root.insertWithTag("_gIconList", newGroup()).at(375, -1170);
  return root;
}

/// The outcome of a retreat, centred on its origin.
Prefab createRetreatView() { return families::retreatSummary(); }

/// A picture over a text, about its origin.
Prefab createResultView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {313, 375, 200, 375}, 750, 750})).at(0, -90);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/vtQiqinshi/tip/cn_tip2.png")).at(0.0002, -302);
  root.insertWithTag("_gImg", newGroup()).at(0, 10);
  root.insertWithTag("img103_0", newImage("assets/newImage/scene/zhizao/box/box2.png"))
      .at(0, 174)
      .sized(676, 110)
      .scaled(1.0026, 1);
  root.insertWithTag("_txtTip", newRichText({.width = 640, .color = kBody})).at(0, 135, Top);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createCardView, createDetailView, createFightView, createFightResultView, createPassResult,
            createIcon1, createIcon2, createBossCome, createShowFirst, createManNumTop, createRetreatView,
            createResultView);
// The main view, the fight screen, a full screen under its top bar, and the full-screen notice, all in design-canvas
// coordinates.
FABS_PLACE(screen, createMainView, createFightView, createShowFirst);
// The main view's "card area that the controller fills with boss cards", "`_gCard`, an empty group at the origin",
// takes the cards, each built "around its centre". Where each goes in the area is left to the controller, which no
// design gives: a card stands centred on the group's origin, the screen's top-left corner, until the controller
// places it.
FABS_PLACE(in("createMainView", "_gCard")
               .centredOnOrigin()
               .larger(edge::left | edge::top,
                       "centred on the screen's top-left corner until the controller places it"),
           createCardView);
// The place icons are "copies of the temple map's place icons", the plain one's frame centred on its origin, the
// highlighted one's "at (0, −10)"; no holder is named for them.
FABS_PLACE(row.centredOnOrigin(), createIcon1);
FABS_PLACE(row, createIcon2);
// The fight and pass results, the boss arrival notice, the retreat summary and the result panel are all built
// around their origin, the screen's middle, whatever they draw to one side.
FABS_PLACE(popup, createFightResultView, createPassResult, createBossCome, createRetreatView, createResultView);
// The card detail view is built around its origin, the speech bubble highest at y -497.61.
FABS_PLACE(popup.larger(edge::right, "the speech bubble overhangs the right edge"), createDetailView);
// The top strip's elements "lie between y -1334 and -1115 of its own group: placed at y 1334, where `createShowFirst`
// puts its group `_gTop`, the strip covers the top 219 units of the canvas".
FABS_PLACE(in("createShowFirst", "_gTop").at(0, 0), createManNumTop);
}  // namespace assets::fabs::active::vtQiqinshiView::mainViewFabs
