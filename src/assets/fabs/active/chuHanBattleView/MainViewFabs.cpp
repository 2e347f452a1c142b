// The two-camp battle's board, its rank pages, the defence page, the rank report and the winner's view.
#include "assets/fabs/active/chuHanBattleView/eliminationLine.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/twoBoardPanel.hpp"

namespace assets::fabs::active::chuHanBattleView::MainViewFabs {
namespace {

using namespace families;

constexpr std::string_view kNoGenerals = "暂无武将排名信息";
constexpr std::string_view kNameAndServer = "八个字八个字八个(10001区)";

void addPageBackground(Handle root) {
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/13.jpg"))
      .at(0, -667, Top)
      .sized(750, getRelativeOffsetHeight(1334));
}

/// `_btnChallenge` hanging from the origin of `place`, under its caption.
void addChallengeButton(Handle place, std::string_view captionTag, std::string_view caption) {
  place.insertWithTag("_btnChallenge", newOverButton("assets/newImage/scene/chuhanBattle/btn/btn1.png")).anchor(Top);
  place.insertWithTag(captionTag, newText({.text = caption, .size = 26})).at(0, 30);
}

/// The battle board, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/chuhanBattle/bg/bg1.jpg"));
  root.insertWithTag("_gTopRank", newGroup()).at(375, 325);
  root.insertWithTag("_gServant", newGroup()).at(375, getRelativeOffsetY(1334));
  auto visit = root.insertWithTag("_gVisit", newGroup()).at(0, getRelativeOffsetY(1334));
  visit.insertWithTag("_btnVisit", newOverButton("assets/image/button/btn47.png")).at(80, -200);
  auto count = visit.insertWithTag("_gNum", newGroup()).at(130, -250);
  count.insertWithTag("img_1", newImage("assets/image/other/numtip.png"));
  count.insertWithTag("_txtNum", newText({.text = "0", .size = 30, .color = {161, 77, 53}})).at(0, -2);
  root.insertWithTag("_gSortMask", newGroup());
  root.insertWithTag("_gSortVip", newGroup()).at(435, 275);
  return root;
}

/// The top-rank panel with the challenge button under it, about its origin.
Prefab createTopRankView() {
  constexpr RankColumn kPlayerHeads[] = {
      {"txtRow1", "排名", -290.9},
      {"txtRow2", "贵族等级", 108.7818},
      {"txtRow3", "", 245.44},
      {"txtRow4", "玩家昵称", -90.9081},
  };
  constexpr RankColumn kGeneralHeads[] = {
      {"txtRow1", "排名", -312.6},      {"txtRow2", "玩家名称", -132.9706}, {"txtRow3", "", 60},
      {"txtRow4", "承受伤害", 290.019}, {"txtRow5", "被打次数", 175.432},
  };
  Prefab root = twoBoardPanel({.titles = {"assets/newImage/scene/chuhanBattle/title/cn_title1.png", kPersonalTabTitle},
                               .rowsX = -291,
                               .leftHeads = kPlayerHeads,
                               .rightHeads = kGeneralHeads,
                               .emptyText = kNoGenerals});
  addBoardLinkCorner(root, "查看更多");
  addChallengeButton(root.insertWithTag("_gBtnChallenge", newGroup()).at(0, 196), "txt_5", "挑战/追捕");
  return root;
}

Prefab topRankLine(RankColumns columns) {
  Prefab root;
  addRankTexts(root, columns, {.size = 22, .y = 18.718, .color = color::paleBlue});
  return root;
}

/// A player in that panel; the origin lies over its first column.
Prefab createMainViewPelItem() {
  return topRankLine({
      {"_txtIndex", "100", 0},
      {"_txtName", kNameAndServer, 200.6129},
      {"_txtCamp", "楚国四个", 400.6141},
      {"_txtScore", "9999999999", 537.6035},
  });
}

/// A general in that panel, from the same origin.
Prefab createMainViewServantItem() {
  return topRankLine({
      {"_txtIndex", "100", -21.6522, 18.5153, {0.5092, 0.4907}},
      {"_txtName", "玩家名字八个字啊(10001区)", 158.6091},
      {"_txtCamp", "楚国四个", 351.001},
      {"_txtRates", "12345678", 465.0113},
      {"_txtScore", "12345678", 580.5991},
  });
}

/// A general's card, 700 wide from its top-left corner.
Prefab createServantItem() {
  Prefab root;
  auto card = root.insertWithTag("Group_67", newGroup()).at(350, 0);
  card.insertWithTag("rect_3", newTouchArea(700, 100)).anchor(Top);
  card.insertWithTag("_gBg", newGroup());
  card.insertWithTag("_container", newContainer(650, 540)).at(0, 545, Bottom);
  card.insertWithTag("_rectBody", newTouchArea(374.9706, 368.5257)).at(0, 230);
  card.insertWithTag("_gBottom", newGroup()).at(0, 545);
  card.insertWithTag("_gIndex", newGroup()).at(-290, 55);
  card.insertWithTag("_gHonor", newGroup()).at(0, 375);
  card.insertWithTag("img_1267", newImage(art::plate)).at(0, 425);
  card.insertWithTag("_gVip", newGroup()).at(-150, 425);
  card.insertWithTag("_rTxtName", newRichText({.text = "WWWWWWWW"})).at(0, 425);

  auto info = card.insertWithTag("gInfo", newGroup()).at(0, 540);
  auto values = info.insertWithTag("_gInfo", newGroup());
  values.insertWithTag("_txtForce", newText({.text = "power:99999999"})).at(0, -64.9999);
  values.insertWithTag("_rTxtDamage", newRichText({.text = "camps:9999"})).at(40, -28, Left);
  values.insertWithTag("_rTxtTimes", newRichText({.text = "times:9999"})).at(-190, -28, Left);
  auto state = info.insertWithTag("_gTag", newGroup()).at(0, 30);
  state.insertWithTag("_imgFail", newImage(kOutStamp)).scaled(1.3);
  auto buttons = state.insertWithTag("_gBtn", newGroup());
  buttons.insertWithTag("_btnChallenge", common::btn_yellow::createBtn()).at(-120, 0);
  buttons.insertWithTag("_btnArrest", common::btn_yellow::createBtn()).at(120, 0);
  return root;
}

/// The page behind the two rank panels; like theirs, its origin is the centre of the design canvas.
Prefab createRankView() {
  Prefab root;
  addPageBackground(root);
  root.insertWithTag("gTitle", common::topView7::createTopView()).at(0, -629);
  return root;
}

/// The generals' rank panel.
Prefab createServantRankView() {
  Prefab root;
  root.insertWithTag("imgBg", newPanel(710, getRelativeOffsetHeight(1110))).at(0, -480, Top);
  CusListOptions generals{.width = 700, .height = getRelativeOffsetY(1101), .itemWidth = 700, .hAlign = 1};
  root.insertWithTag("_listServant", newColumnList(generals)).at(0, -475, Top);
  auto countdown = root.insertWithTag("_gTop", newGroup()).at(0, -537);
  countdown.insertWithTag("imgBg", newTextPlate(447.8061, 95)).at(0, -47, Top);
  countdown.insertWithTag("_rTxtTip2", newRichText({.text = "TTTTTTTTTT：05:06:08", .color = {248, 248, 248}}));
  root.insertWithTag("_txtTip", newText({.text = kNoGenerals, .size = 28}));
  return root;
}

/// The personal rank panel.
Prefab createPersonalRankView() {
  constexpr RankColumn kHeads[] = {
      {"_txtTopIndex", "排名", -285},
      {"_txtTopName", "玩家昵称", -105},
      {"_txtTopCamp", "WW", 125},
      {"_txtTopDamage", "WW", 265},
  };
  constexpr RankColumn kOwnValues[] = {
      {"_rTxtName", "昵称:八个八个八个字字(10001区)", -325, -115},
      {"_rTxtCamp", "阵营:西汉四个", -325, -65},
      {"_rTxtRank", "活动排名:暂无排名", 90, -115},
      {"_rTxtDamage", "造成伤害:9999999", 90, -65},
  };
  Prefab root;
  root.insertWithTag("imgBg", newPanel(710, 990)).at(0, -520, Top);
  root.insertWithTag("img_372",
                     newSprite9Image({"assets/newImage/common/image9/img19.png", {29, 29, 29, 29}, 703.3677, 71.1228}))
      .at(0, -517, Top);
  addRankTexts(root.insertWithTag("gTop", newGroup()).at(0, -481), kHeads, {.size = 28});
  root.insertWithTag("_cusScrollViewPer", newVerticalScrollView(700, 909)).at(0, -444, Top);
  root.insertWithTag("_txtTip", newText({.text = "暂无个人排名信息", .size = 28}));
  auto own = root.insertWithTag("gBottom", newGroup()).at(0, 667);
  own.insertWithTag("img_359", newSprite9Image({"assets/newImage/scene/chuhanBattle/box/1.png", {39, 39, 39, 39}}))
      .anchor(Bottom)
      .height(180);
  own.insertWithTag("img_1284", newSprite9Image({"assets/newImage/scene/chuhanBattle/box/2.png", {62, 50, 62, 50}}))
      .at(0, -90);
  addRankRichTexts(own, kOwnValues, {.anchorX = 0});
  return root;
}

/// A row of that panel; its origin belongs 25 right of the panel's centre line.
Prefab createPersonalItem() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", kNameAndServer, -130},
      {"_txtCamp", "楚国四个", 100},
      {"_txtDamage", "9999999999", 240},
  };
  Prefab root;
  root.insertWithTag("rect_7", newTouchArea(690, 60, color::white)).at(-25, 0);
  addRankBadge(root, -315).insertWithTag("_txtIndex", newText({.text = "100"}));
  addRankTexts(root, kColumns, {.color = color::paleBlue});
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line3.png")).at(-25, 30).width(690);
  return root;
}

/// The elimination line as a row, 700 wide from its top-left corner.
Prefab createOutLineView() {
  Prefab root;
  addEliminationLine(root.insertWithTag("Group_76", newGroup()).at(350, 0), 690, {}, 27).at(0, 0, Top);
  return root;
}

/// The defence page; its origin is the centre of the design canvas.
Prefab createCampView() {
  Prefab root;
  addPageBackground(root);
  root.insertWithTag("imgFrame", newPanel(710, getRelativeOffsetHeight(1170))).at(0, -520, Top);
  root.insertWithTag("gTitle", common::topView3::createTopView()).at(0, -635);
  root.insertWithTag("gTab", newGroup()).at(-260, -547).insertWithTag("_btnMyDef", newTabButton("我的防守", 28));
  return root;
}

/// The content of that page, from the same origin.
Prefab createMyDefView() {
  Prefab root;
  root.insertWithTag("_gItem", newGroup());
  root.insertWithTag("img_1338",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/2.png", {14, 120, 14, 120}, 450, 60}))
      .at(0, -470);
  root.insertWithTag("_rTxtTimes", newRichText({.text = "被打次数:99999", .size = 30})).at(0, -470);
  return root;
}

/// Three pages side by side; the middle one hangs from the origin.
Prefab createRankReportView() {
  Prefab root;
  auto pages = root.insertWithTag("_gReport", newGroup());
  pages.insertWithTag("_gMid", newGroup());
  pages.insertWithTag("_gLeft", newGroup()).at(-750, 0);
  pages.insertWithTag("_gRight", newGroup()).at(750, 0);
  root.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(-350, 175).rotated(180);
  root.insertWithTag("_imgRight", newImage(art::arrowRight)).at(350, 175);
  root.insertWithTag("_clickRect", newTouchArea(750, 350)).anchor(Top);
  addChallengeButton(root.insertWithTag("gBtnChallenge", newGroup()).at(0, 345), "_rTxtChallenge", "WWWWW");
  return root;
}

/// One of those pages, hanging from its origin.
Prefab createRankReportItem() {
  Prefab root;
  root.insertWithTag("img_6",
                     newSprite9Image({"assets/newImage/scene/chuhanBattle/bg/bg4.png", {29, 29, 29, 29}, 750, 345}))
      .anchor(Top);
  auto generals = root.insertWithTag("gMan", newGroup()).at(0, 175);
  generals.insertWithTag("_g1", newGroup());
  generals.insertWithTag("_g2", newGroup()).at(-245, 0);
  generals.insertWithTag("_g3", newGroup()).at(245, 0);
  auto plate = root.insertWithTag("gInfo", newGroup());
  plate.insertWithTag("img_32", newSprite9Image({"assets/newImage/scene/chuhanBattle/box/6.png", {5, 72, 5, 72}}))
      .anchor(Top);
  plate.insertWithTag("_rTxtTip1", newRichText({.size = 22, .color = color::yellow})).at(0, 15);
  plate.insertWithTag("_rTxtTip2", newRichText({.size = 21})).at(0, 41);
  return root;
}

/// A general on such a page, centred on its origin.
Prefab createReportManItem() {
  Prefab root;
  root.insertWithTag("_containerBody", newContainer(250, 305)).at(0, 161, Bottom);
  root.insertWithTag("_imgFail", newImage(kOutStamp)).scaled(1.3);
  auto plate = root.insertWithTag("gInfo", newGroup()).at(0, 121);
  plate.insertWithTag("img_49",
                      newSprite9Image({"assets/newImage/common/image9/img67.png", {5, 5, 5, 5}, natural, 80}));
  plate.insertWithTag("_rTxtName", newRichText({.size = 20})).at(0, -25);
  plate.insertWithTag("_rTxtArea", newRichText({.size = 20}));
  plate.insertWithTag("_rTxtTakeHurt", newRichText({.size = 20})).at(0, 25);
  auto badge = addRankBadge(root).at(-98, 84);
  badge.child("_imgBg").scaled(0.75);
  badge.insertWithTag("_txtIndex", newText({.text = "100", .size = 22}));
  return root;
}

/// The winner, centred on the origin.
Prefab createSuccessView() {
  constexpr RankColumn kLines[] = {
      {"_txtRank", "rank: 1", 0, 0},
      {"_txtName", "WWWWWWWW", 0, 36},
      {"_txtArea", "(10001区)", 0, 72},
      {"_txtCamps", "name", 0, 108},
  };
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gRole", newGroup()).at(130, 0);
  root.insertWithTag("_gTitle", newGroup()).at(0, -400);
  auto info = root.insertWithTag("gInfo", newGroup()).at(-190, 60);
  info.insertWithTag("_gFishionName", newGroup()).at(0, -64);
  addRankRichTexts(info, kLines, {.color = color::green});
  auto tip = root.insertWithTag("_gTip", newGroup()).at(0, 560);
  tip.insertWithTag("img_22", newSprite9Image({art::plate, {5, 5, 5, 5}, 280}));
  tip.insertWithTag("txt_12", newText({.text = "点击空白处即可退出", .color = color::lightGrey}));
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createTopRankView, createMainViewPelItem, createMainViewServantItem, createServantItem,
            createRankView, createServantRankView, createPersonalRankView, createPersonalItem, createOutLineView,
            createCampView, createMyDefView, createRankReportView, createRankReportItem, createReportManItem,
            createSuccessView);
// The rank report is "centred on the screen's centre line (its origin is the top centre of the middle page)", a page
// "750 x 345" under a touch area "750 x 350 ... anchored at its top centre at the origin"; no holder is named for it.
FABS_PLACE(row.box(750, 0).origin(375, 0), createRankReportView);
// The elimination-line row and the general card, 700 wide with their origin at their top-left corner.
FABS_PLACE(row.box(700, 0).origin(0, 0), createOutLineView, createServantItem);
// The success view is centred on its origin.
FABS_PLACE(popup, createSuccessView);
// The rank page and the defence view hang their screen-high backgrounds 667 above the origin: the origin is the design
// canvas's centre.
FABS_PLACE(at(375, 667), createRankView, createCampView);
// "The generals' rank panel, centred on the screen", is "laid out for that page", the rank page: its frame, "anchored
// at its top centre 480 up", grows downward with the screen, as the page's background does, so it stands at the page's
// origin, and what shows of it, from the countdown plate over the frame to the frame's foot, lies 83 below the top
// and 37 above the bottom of either screen. The my-defence view is "laid out to stand at the same origin as the
// defence view": each stands at the page's origin.
FABS_PLACE(at(375, 667), createServantRankView, createMyDefView);
// "The personal rank panel, centred on the screen", its frame of fixed height "anchored at its top centre 520 up": its
// origin at the middle of every screen.
FABS_PLACE(popup, createPersonalRankView);
// The battle board, "laid out from the screen's top-left corner", is a page of the outer frame's "page slot `_gView`".
FABS_PLACE(in("active.chuHanBattleView.OtherViewFabs", "createOutFrameView", "_gView").origin(0, 0), createMainView);
// The top-rank panel is "centred on its origin", in the board's `_gTopRank`.
FABS_PLACE(in("createMainView", "_gTopRank").centredOnOrigin(), createTopRankView);
// `_gItem` is "the rows' slot", at the first head and just under the heads; a row has "the row's origin at the first
// column", "its columns ... spaced like the ... heads": the first stands at the slot's origin, under the first head.
FABS_PLACE(in("createTopRankView", "_gItem").at(0, 0), createMainViewPelItem, createMainViewServantItem);
// "One page, 750 x 345, with its origin at its top centre", in the middle slot, which "stands at the origin".
FABS_PLACE(in("createRankReportView", "_gReport/_gMid").box(750, 345, 375, 0), createRankReportItem);
// "One general, centred on its slot", the middle one first.
FABS_PLACE(in("createRankReportItem", "gMan/_g1"), createReportManItem);
// The rank rows, "690 wide", their touch area and separator centred 25 left of the origin: "a row placed 25 right of
// the heads' centre line lines up with them", so the first stands 25 right of the view's centre line, its 60-high touch
// area from the view's top.
FABS_PLACE(in("createPersonalRankView", "_cusScrollViewPer").at(375, 30), createPersonalItem);
}  // namespace assets::fabs::active::chuHanBattleView::MainViewFabs
