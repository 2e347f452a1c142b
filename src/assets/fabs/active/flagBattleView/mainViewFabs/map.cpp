// The flag battle's entry screen and what lies over its map.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

constexpr std::string_view kFlagBackdrop = "assets/newImage/scene/flagBattle/img25.png";

void addHpBar(Handle parent, std::string_view track, Point place, Num stretch, Num textSize) {
  auto bar =
      newProgress({.sBgPath = track, .sProgressPath = "assets/newImage/common/progress/16.png", .iBgWidth = 107});
  parent.insertWithTag("_prgMyHp", std::move(bar)).at(place).scaled(stretch, 1).setValue(50);
  parent.insertWithTag("_rtxtMyHp", newRichText({.text = "XX/XXX", .size = textSize})).at(place);
}

void addInformationPanel(Handle root) {
  auto panel = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1400));
  panel.insertWithTag("img_38", newImage("assets/newImage/common/bg/4.jpg")).at(0, -2, BottomLeft).sized(750, 378);
  panel.insertWithTag("img_3", newImage("assets/newImage/common/box/21.png")).at(375, -345).sized(750, 71);
  panel.insertWithTag("_txtDownTitle", newText({.text = "Title", .size = 26})).at(375, -345);

  auto window = newScrollView({.width = 750, .height = 253, .bottomPadding = 10, .horizontalScrollDisabled = true});
  auto lines =
      panel.insertWithTag("scrollView", std::move(window)).at(0, -309.5, TopLeft).insertWithTag("gText", newGroup());
  auto addLine = [&](int number, std::string_view text, Color fill) {
    lines.insertWithTag(Joined("_rtxtDown", number), newRichText({.text = text, .size = 22, .color = fill}))
        .at(30, 38 * number - 22, TopLeft);
  };
  addLine(1, "no joinProp", color::warning);
  addLine(2, "areaList", color::grey);
  addLine(3, "time1", color::grey);
  addLine(4, "time2", color::grey);
  lines.insertWithTag("_gAreaLink", newGroup()).at(660, 66);

  panel.insertWithTag("_btnRank", common::newBtn_yellow::createBtn()).at(640, -120);
  panel.insertWithTag("_imgRed", newImage(art::redCount)).at(710, -145);
}

/// Entry screen, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/flagBattle/img4.jpg", {107, 247, 1121, 247}}))
      .anchor(TopLeft)
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_gRank", newGroup()).at(0.5 * W(), 240);
  root.insertWithTag("_gTitle", common::topView2::createTopView()).at(0.5 * W(), 45);
  root.insertWithTag("_btnEnter", newTintButton("assets/newImage/scene/flagBattle/btn/cn_btn1.png")).at(375, 820, Top);
  root.insertWithTag("_imgBtn", newImage("assets/newImage/scene/flagBattle/title/cn_title11.png")).at(375, 860);
  addInformationPanel(root);
  root.insertWithTag("_gChat", newGroup());
  return root;
}

/// Says which camp the player has joined; centred on its origin.
Prefab createJoinSuccessView() {
  Prefab root;
  root.insertWithTag("img_3996", newImage("assets/newImage/scene/flagBattle/cn_img4.png"));
  root.insertWithTag("_gImgFlag", newGroup()).at(-190, 0);
  root.insertWithTag("_txt1", newText({.size = 26})).at(70, -50);
  root.insertWithTag("_txt2", newRichText({.size = 26})).at(70, -5);
  root.insertWithTag("_txt3", newText({.size = 26})).at(70, 40);
  root.insertWithTag("_btnSure", common::newBtn_yellow::createBtn()).at(70, 115);
  return root;
}

/// A city's name plate, centred on its origin.
Prefab createCityName() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::plate, {8, 126, 8, 121}})).scaled(0.7);
  root.insertWithTag("_txtName", newText({.size = 20}));
  addHpBar(root.insertWithTag("_gPrg", newGroup()), "assets/newImage/common/progress/2_bg.png", {0, 28}, 1.42, 20);
  root.insertWithTag("_imgFlagBg", newImage(kFlagBackdrop)).at(-108, 8).scaled(0.6);
  root.insertWithTag("_gFlag", newGroup()).at(-108, 8).scaled(0.6);
  root.insertWithTag("_imgCrash", newImage("assets/newImage/scene/flagBattle/title/cn_title14.png"))
      .at(120, 0)
      .scaled(0.89);
  return root;
}

void addPlayerStrip(Handle root) {
  auto strip = root.insertWithTag("gTopMyInfo", newGroup()).at(0.5 * W(), 160);
  strip.insertWithTag("_imgTopBg", newSprite9Image({"assets/newImage/scene/flagBattle/img9.png", {117, 215, 74, 215}}))
      .at(0, -130, Top)
      .sized(768, 225);
  strip.insertWithTag("img_1033", newImage(kFlagBackdrop)).at(295, 5).scaled(1.22);
  strip.insertWithTag("_gHead", newGroup()).at(-290, 5).scaled(0.9);
  auto marks = strip.insertWithTag("_gHeadTip", newGroup()).at(-290, 20).scaled(0.79);
  marks.insertWithTag("imgHurt", newImage("assets/newImage/scene/flagBattle/cn_img3.png")).sized(164, 88);
  marks.insertWithTag("imgRout", newImage("assets/newImage/scene/flagBattle/cn_img2.png"));

  auto info = strip.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_rtxtRank", newRichText({.text = "Rank", .size = 22})).at(-205, -48, TopLeft);
  info.insertWithTag("_rtxtScore", newRichText({.text = "Score", .size = 22})).at(20, -48, TopLeft);
  info.insertWithTag("_rtxtRecoverInfo3", newRichText({.text = "RecoverTime", .size = 22})).at(-205, 34, TopLeft);
  info.insertWithTag("_gImgFlag", newGroup()).at(295, 5).scaled(0.59);
  auto hp = info.insertWithTag("_gPrg", newGroup()).at(-30, 5);
  hp.insertWithTag("_btnUseProp", newOverButton("assets/newImage/common/button/btn14.png")).at(210, 0).scaled(0.82);
  info.insertWithTag("_rtxtMyHp", newRichText({.text = "XX/XXX", .size = 20})).at(-30, 5);
}

void addRecoveryTip(Handle root) {
  auto tip = root.insertWithTag("_gRecoverHpTip", newGroup()).at(0.5 * W(), 295);
  tip.insertWithTag("imgRecoverHpTipBg",
                    newSprite9Image({"assets/newImage/scene/dqFactory/imgBox8.png", {11, 102, 11, 102}}))
      .at(0, -35, Top)
      .sized(420.56, 69.35);
  tip.insertWithTag("rtxt1", newRichText({.text = "rule1", .size = 22, .color = color::warning})).at(0, -14);
  tip.insertWithTag("rtxt2", newRichText({.text = "rule2", .size = 22, .color = color::warning})).at(0, 14);
}

void addVisitButton(Handle root) {
  auto visit = root.insertWithTag("gVisit", newGroup()).at(80, getRelativeOffsetY(1160));
  visit.insertWithTag("_btnVisit", newOverButton("assets/image/button/btn47.png")).at(0, 20);
  auto badge = visit.insertWithTag("_gVisitNum", newGroup()).at(50, -22);
  badge.insertWithTag("img_1", newSprite9Image({"assets/image/other/numtip.png", {21, 24, 21, 24}, 87.96, 71.24}));
  badge.insertWithTag("_txtVisitMsgNum", newText({.text = "0", .size = 30}));
}

/// The layers over and around the battle map, full screen.
Prefab createMapView() {
  Prefab root;
  root.insertWithTag("_gMid", newGroup()).at(0, getRelativeOffsetY(1334));
  root.insertWithTag("_gMapEffect", newGroup()).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_imgRedFrame", newImage("assets/newImage/scene/flagBattle/img23.png"))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addPlayerStrip(root);
  auto time = root.insertWithTag("gTopActiveTime", newGroup()).at(0.5 * W(), 76);
  time.insertWithTag("_rtxtTopActiveTime", newRichText({.text = "ActiveTime", .size = 22}));
  addRecoveryTip(root);
  root.insertWithTag("_btnAttack", newOverButton("assets/newImage/common/button/btn28.png"))
      .at(655, getRelativeOffsetY(1180));
  root.insertWithTag("_gMask", newGroup());
  root.insertWithTag("_gChat", newGroup());
  addVisitButton(root);
  root.insertWithTag("_gTitle", common::topView2::createTopView()).at(375, 45);
  root.insertWithTag("_gNotice", newGroup());
  return root;
}

/// A camp inside a city, centred on its origin.
Prefab createCampItem() {
  Prefab root;
  auto marks = root.insertWithTag("_gEffect", newGroup()).scaled(0.85);
  marks.insertWithTag("_imgGreen", newImage("assets/newImage/scene/flagBattle/img31.png"));
  marks.insertWithTag("_imgRed", newImage("assets/newImage/scene/flagBattle/img32.png"));
  root.insertWithTag("_gImg", newGroup()).at(0, -12).scaled(0.83);
  return root;
}

/// A camp's flag, name and HP, about the camp's origin.
Prefab createCampItemInfo() {
  Prefab root;
  root.insertWithTag("_imgMy", newImage("assets/newImage/scene/flagBattle/cn_img9.png")).at(0, -105).scaled(0.9);
  root.insertWithTag("imgDownBg", newImage("assets/newImage/scene/flagBattle/img21.png")).at(0, 20, Top);
  root.insertWithTag("_gFlag", newGroup()).at(-70, 50);
  auto hp = root.insertWithTag("gPrg", newGroup()).at(20, 50);
  hp.insertWithTag("_txtName", newText({.size = 20})).at(0, -13);
  addHpBar(hp, art::barTrack, {0, 13}, 1.14, 18);
  root.insertWithTag("_gFire", newGroup());
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createJoinSuccessView, createCityName, createMapView, createCampItem, createCampItemInfo);
// The battle map overlay, "in screen coordinates".
FABS_PLACE(screen, createMapView);
// The city name plate is centred on the root's origin.
FABS_PLACE(popup, createCityName);
// The bottom panel stands "bottom-relative, below the bottom edge of the design canvas", its background "750 x 378,
// anchored at its bottom-left corner" 2 above the group's origin, 66 below the edge.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 64 below the bottom edge"), createMainView);
// The controller fills "the eight camp slots `g101` to `g108` of `_gAllCamp` (the module's camp tree is
// `createCampItem`, its info panel `createCampItemInfo`)": "one camp, centred on the root's origin", and its panel
// "around the root's origin", stand on a slot, the first of them here.
FABS_PLACE(in("createInSideCity", "gUp/city1/gOther/_gAllCamp/g101").centredOnOrigin(), createCampItem,
           createCampItemInfo);
// The join confirmation is centred on the root's origin: the texts right of the flag, the button below them.
FABS_PLACE(popup, createJoinSuccessView);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
