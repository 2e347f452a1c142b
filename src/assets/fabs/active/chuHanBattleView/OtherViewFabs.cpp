// The two-camp battle's outer frame, its camp page, the sort chooser, and the report and personal rank popups.
#include "assets/fabs/active/chuHanBattleView/eliminationLine.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"
#include "assets/fabs/common/families/playerSearch.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::chuHanBattleView::OtherViewFabs {
namespace {

using namespace families;

constexpr std::string_view kHead = "TTTTTTTT";
constexpr TextOptions kRowText{.size = 20, .color = color::paleBlue};

/// The frame around every page, full screen.
Prefab createOutFrameView() {
  constexpr Color kSnow{248, 248, 248};
  Prefab root;
  root.insertWithTag("_gView", newGroup());
  root.insertWithTag("_objTitle", common::topView7::createTopView()).at(0.5 * W(), 38);
  auto top = root.insertWithTag("_gTop", newGroup()).at(0.5 * W(), 130.0601);
  top.insertWithTag("_imgBg", newTextPlate(447, 77)).at(0, -47, Top);
  auto strip = top.insertWithTag("_gBg2", newGroup()).at(0, -47);
  strip
      .insertWithTag("imgBg2", newSprite9Image({"assets/newImage/scene/chuhanBattle/box/5.png", {5, 5, 5, 5}, 750, 77}))
      .anchor(Top);
  top.insertWithTag("txtTopTip1", newRichText({.text = "TTTT22TTTTTTTTT6TTTTTT", .size = 22, .color = kSnow}))
      .at(0, -26);
  top.insertWithTag("txtTopTip2", newRichText({.text = "TTTTTTTTTT：05:06:08", .size = 22, .color = kSnow})).at(0, 10);
  root.insertWithTag("_btnDetail", newTintButton("assets/newImage/common/button/btn26.png")).at(50, 120);
  root.insertWithTag("_gRule", newGroup()).at(83.48, 0.02659998 * H());
  for (const char* layer : {"_gChat", "_gNotice", "_gReport"}) root.insertWithTag(layer, newGroup());
  return root;
}

void addCampRanking(Handle root) {
  constexpr RankColumn kHeads[] = {
      {"txtTip1", kHead, -295},   {"txtTip2", kHead, -130.0008}, {"txtTip3", "", 35},
      {"txtTip4", kHead, 164.89}, {"txtTip5", kHead, 297.5397},
  };
  auto middle = root.insertWithTag("gMiddle", newGroup()).at(0.5 * W(), 576.1931);
  middle
      .insertWithTag("imgBg2",
                     newSprite9Image({"assets/newImage/scene/chuhanBattle/image/bg2.png", {153, 330, 12, 188}}))
      .at(0, -300, Top)
      .height(getRelativeOffsetHeight(798));
  auto heads = middle.insertWithTag("_gMiddleColName", newGroup()).at(0, -90);
  addRankTexts(heads, kHeads, {.size = 22, .y = -179.8557, .color = color::body});
  middle.insertWithTag("_listRank", newColumnList({.width = 718, .height = getRelativeOffsetY(733), .hAlign = 1}))
      .at(0, -239, Top);
  middle
      .insertWithTag("_txtMidtip", newText({.text = "TTTTTTTTTTTTTTTTTTTTTTTTTTTT", .size = 22, .color = color::body}))
      .at(360, getRelativeOffsetY(513.4), Right);

  auto header = middle.insertWithTag("gTopTip", newGroup()).at(0, -351);
  header.insertWithTag("imgBg", newSprite9Image({kLineStrip, {5, 124, 5, 124}, natural, 58}));
  addLinePieces(header, {"imgLeft", "imgRight"}, 340, -14);
  header.insertWithTag("_rTxtTip1", newRichText({.color = color::yellow})).at(0, -14);
  header.insertWithTag("_rTxtTip2", newRichText({.size = 22})).at(0, 15);
  middle.insertWithTag("_txtTip3", newText({.text = "", .size = 26})).at(0, 85);
}

void addActivityState(Handle root) {
  auto panel = root.insertWithTag("_gDown", newGroup()).at(0.5 * W(), getRelativeOffsetY(1190.87));
  panel.insertWithTag("imgBg1", newSprite9Image({"assets/newImage/common/bg/4.png", {98, 39, 0, 39}, 750, 118.0067}))
      .at(0, 140.3755, Bottom);
  panel.insertWithTag("imgBg", newImage("assets/newImage/common/box/21.png")).at(0, 51, Bottom).sized(750, 71);
  panel.insertWithTag("_txtDownActiveState", newText({.text = kHead, .color = color::title})).at(0, 13.8);
  panel.insertWithTag("txtDownTip2", newRichText({.text = "TTTTTTTT:TTTTTTTTTTTTTTT-TTTTTTTTTTTTTT"}))
      .at(-355, 68.83, Left);
  panel.insertWithTag("_txtDownJoinState", newRichText({.text = "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"}))
      .at(-355, 111.99, Left);
  panel.insertWithTag("_btnGo", common::btn_yellow::createBtn()).at(285, 95).scaled(0.969, 0.9974);
}

/// The camp page, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/chuhanBattle/image/bg.jpg", {293, 15, 15, 15}}))
      .at(0.5 * W(), 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addCampRanking(root);
  addActivityState(root);
  root.insertWithTag("_gSortMask", newGroup());
  root.insertWithTag("_gSort", newGroup()).at(410, 306);
  return root;
}

/// One camp's card with the fold-out list of its servers, centred on its origin.
Prefab createVsItem() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup());
  root.insertWithTag("_txtSurvivalNum", newText({.text = "Survival:1111", .color = color::green})).at(0, -8);
  auto foldOut = root.insertWithTag("_gShowPanel", newGroup());
  foldOut.insertWithTag("_gImgAreaBg", newGroup()).at(0, 60);
  auto servers = foldOut.insertWithTag("_cusScrollView", newCusScrollView({289, 330})).at(-144.5, 110, TopLeft);
  servers.insertWithTag("_txtAllArea", newRichText({.size = 20, .width = 282.4394})).at(3, 0, TopLeft);
  foldOut.insertWithTag("_txtTip", newText({.text = kHead})).at(0, 88);
  TextOptions brief{.text = "CHANGYUQUFU:10001，10002", .size = 20, .width = 278.3906, .color = color::grey};
  root.insertWithTag("_txtArea", newText(brief)).at(-150, 18, TopLeft);
  root.insertWithTag("_txtFieldName", newText({.text = "CHUGUO", .size = 28, .color = color::highlight})).at(0, -48);
  root.insertWithTag("_btnChangeName", newButton({"assets/newImage/common/other/btnRename.png"}))
      .at(88, -48)
      .sized(31.4297, 35.9196);
  root.insertWithTag("_imgTouch", newImage("assets/newImage/scene/chuhanBattle/other/imgDown.png")).at(130, 30, Left);
  root.insertWithTag("_imgWin", newImage("assets/image/scene/multiListRank/other/win.png"))
      .at(-100, -48)
      .sized(53.5117, 53.5117);
  root.insertWithTag("_imgTouchHide", newImage("assets/newImage/scene/chuhanBattle/other/imgUp.png")).at(0, 460);
  return root;
}

void addCampBadge(Handle line, std::string_view imageTag, Num x) {
  auto badge = line.insertWithTag("_gRank", newGroup()).at(x, 0);
  badge.insertWithTag(imageTag, newImage("assets/newImage/scene/chuhanBattle/other/imgRank.png"));
  addRankTexts(badge, {{"_txtIndex", "99"}}, kRowText);
}

/// A row of the camp page, 718 wide from its top-left corner.
Prefab createMainItem() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "TTTTTTTTTTTTTTTTT", -130.0008, -13},
      {"_txtArea", "(TTTTTTT)", -130.0008, 13},
      {"_txtFieldName", kHead, 35},
      {"_txtHitNum", "9999999", 164.89},
      {"_txtHurt", "99999", 297.5397},
  };
  Prefab root;
  auto inside = root.insertWithTag("_gInSide", newGroup()).at(359, 0);
  inside.insertWithTag("_gBg", newGroup()).at(0, 45);
  auto line = inside.insertWithTag("gInfo", newGroup()).at(0, 45);
  addCampBadge(line, "_imgBg", -315);
  line.insertWithTag("_imgBgHead", newImage("assets/image/headBg/headBg9.png"))
      .at(-258, 0)
      .sized(57.2377, 56.6477)
      .scaled(1.08);
  line.insertWithTag("_imgOut", newImage(kOutStamp)).at(297.5397, 0).scaled(0.83);
  line.insertWithTag("_gHead", newGroup()).at(-258, 0);
  addRankTexts(line, kColumns, kRowText);
  addEliminationLine(root.insertWithTag("_gOutLine", newGroup()).at(359, 45), 715.1181);
  return root;
}

/// The sort chooser; its origin is the centre of its box.
Prefab createSortVipView() {
  Prefab root;
  root.insertWithTag("img_168",
                     newSprite9Image({"assets/newImage/scene/chuhanBattle/box/7.png", {5, 5, 5, 5}, 110, 41}))
      .at(-55, -20.5, TopLeft);
  root.insertWithTag("_rTxtSort", newText({.text = "WW", .size = 22})).at(-5, 0);
  auto dropDown = root.insertWithTag("_gSortScroll", newGroup()).at(0, 20.5);
  dropDown.insertWithTag("_imgSortScroll", newDropDownPlate(96, 39)).at(-48, 0, TopLeft);
  dropDown
      .insertWithTag("_listSort",
                     newColumnList({.width = 96, .height = 175, .hAlign = 1, .lineGap = 0, .columnGap = 0}))
      .anchor(Top);
  root.insertWithTag("_btnSort", newDropDownToggle()).at(70, 0).scaled(0.9);
  return root;
}

/// One of its options, from its top-left corner.
Prefab createSortItem() {
  Prefab root;
  ButtonOptions caption{.text = "WWW", .size = 22, .defaultColor = kDropDownText};
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png", caption))
      .at(48, 19.5)
      .sized(96, 39);
  return root;
}

/// The report popup, about its origin.
Prefab createReportView() {
  constexpr RankColumn kHeads[] = {
      {"txt1", "WW", -285},      {"txt2", "WW", -130.0024},  {"txt3", "WW", 14.9991},
      {"txt4", "WWWW", 129.999}, {"txt5", "WWWW", 249.9972},
  };
  constexpr RankColumn kOwnGeneral[] = {
      {"_rTxtServantRank", "WWWWWWW", 0, 72},
      {"_rTxtTakeHurt", "WWWWWWWW", 160, 115},
      {"_rTxtTakeHit", "WWWWW", -160, 115},
  };
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -157);
  auto own = root.insertWithTag("_gMyInfo", newGroup()).at(0, -115);
  own.insertWithTag("img_19", newSprite9Image({"assets/newImage/scene/chuhanBattle/image/bg8.png", {50, 50, 50, 50}}))
      .anchor(Top);
  addLinePieces(own, {"imgLeft_0", "imgRight_0", 170}, 312, 30);
  addRankRichTexts(own, kOwnGeneral, {.color = color::body});
  root.insertWithTag("_rTxtRound", newBodyText({.text = "WWWWWWWWWW"})).at(0, -85);

  auto list = root.insertWithTag("_gList", newGroup()).at(0, 41);
  list.insertWithTag("img_19_0", newPanel(665, 700)).anchor(Top);
  addEliminationLine(list.insertWithTag("gInfo1", newGroup()).at(0, 27), 665, {"imgLeft", "imgRight", 170});
  list.insertWithTag("img_19_0_0", newPanel(665, 45)).at(0, 54, Top);
  addRankTexts(list.insertWithTag("_gTab", newGroup()).at(0, 77), kHeads, {.size = 22});
  list.insertWithTag("_listMsg", newColumnList({.width = 659, .height = 590, .columnCount = 1})).at(0, 107, Top);
  return root;
}

/// A row of the report, from its top-left corner.
Prefab createReportItem() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWWWWW", -130, -13}, {"_txtArea", "(TTTTTTT)", -130, 13}, {"_txtVipLV", "VIP20", 15},
      {"_txtHitNum", "9999999", 130},         {"_txtHurt", "99999", 250},
  };
  Prefab root;
  auto line = root.insertWithTag("gInSide", newGroup()).at(329.5, 42);
  Sprite9Options background{"assets/newImage/scene/chuhanBattle/image/imgListBg_grey.png", {5, 5, 5, 5}, 656};
  line.insertWithTag("gBg", newGroup()).insertWithTag("img_417", newSprite9Image(background));
  addCampBadge(line, "imgBg", -285);
  addRankTexts(line, kColumns, kRowText);
  return root;
}

/// The personal rank popup, centred on its origin.
Prefab createRankPersonal() {
  constexpr RankColumn kHeads[] = {
      {"_txtColRank", "index", -270},
      {"_txtColName", "name", -87},
      {"_txtColFieldName", "xxx", 120.7451},
      {"_txtColCauseHurt", "causehurt", 245.7133},
  };
  constexpr RankColumn kOwnValues[] = {
      {"_txtName", "playname：TTTTTTTTTTTTTTTTTT", -300, -42, TopLeft},
      {"_txtRank", "xxxxx：100000", -300, 14, TopLeft},
      {"_txtFieldName", "xxx：1000", 100, -29, Left},
      {"_txtCauseHurt", "xxx：1000", 100, 28, {0, 0.5294}},
  };
  constexpr std::string_view kPanel = "assets/image/scene/horseRace/image/image35.png";
  Prefab root;
  root.insertWithTag("_commomBox", common::commonBox1166::createCommonBox946()).at(0, -558);
  root.insertWithTag("gTop", newGroup()).at(0, -559);
  auto board = root.insertWithTag("gMid", newGroup()).at(0, -82);
  board.insertWithTag("imgBg", newImage(kPanel)).at(0, -400.001, Top).sized(645, 843.4656);
  addClassicHeads(board, kHeads, -363, 70);
  board.insertWithTag("_tableView", newDelayTableView({630, 759})).at(kClassicTableCorner, TopLeft);
  board.insertWithTag("_txtNoPlayerTip", newText({.text = "TTTTTTTTTTTTTTTTT", .size = 26}));
  auto own = root.insertWithTag("_gBottom", newGroup()).at(0, 453.15);
  own.insertWithTag("imgBg", newSprite9Image({kPanel, {10, 10, 10, 10}, 645, 140}));
  addRankRichTexts(own, kOwnValues, {.size = 22});
  root.insertWithTag("_gSortMask", newGroup()).at(-375, -667);
  root.insertWithTag("_gSort", newGroup()).at(-260, -504);
  return root;
}

/// A row of that popup, centred on its origin.
Prefab createPersonalItem() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "TTTTTTTTTTTTTTTT(10001QU)", -87},
      {"_txtFieldName", "123456", 120.7451},
      {"_txtCauseHurt", "123456", 245.7133},
  };
  return playerRankRow({.columns = kColumns,
                        .color = color::warning,
                        .indexColor = color::white,
                        .line = kClassicRowLine,
                        .touch = RowTouch::over});
}

}  // namespace

FABS_MODULE(createOutFrameView, createMainView, createVsItem, createMainItem, createSortVipView, createSortItem,
            createReportView, createReportItem, createRankPersonal, createPersonalItem);
// The outer frame, laid out from the screen's top-left corner; its pages go into `_gView`.
FABS_PLACE(screen, createOutFrameView);
// The personal rank popup is centred on its origin.
FABS_PLACE(popup, createRankPersonal);
// A camp card, centred on its origin; no slot of the module is named for the two cards, so each is shown alone.
FABS_PLACE(row.centredOnOrigin(), createVsItem);
// Centred on its origin across, the report popup hangs its 946-high frame from 195 above the origin to 751 below.
FABS_PLACE(centred, createReportView);
// The camp page, "laid out from the screen's top-left corner", goes into "the page slot `_gView`". Of the three slots
// named for the sort chooser (the camp page's `_gSort`, the personal rank popup's `_gSort` and the battle board's
// `_gSortVip`), it goes into the first, this page's "`_gSort`, empty: the sort chooser's slot", which "stands on the
// column-head row, at the third head".
FABS_PLACE(in("createOutFrameView", "_gView").origin(0, 0), createMainView);
FABS_PLACE(in("createMainView", "_gSort"), createSortVipView);
// An option, 96 by 39 with its origin at its top-left corner.
FABS_PLACE(in("createSortVipView", "_gSortScroll/_listSort").box(96, 39), createSortItem);
// A rank row 718 wide with its origin at its top-left corner.
FABS_PLACE(in("createMainView", "gMiddle/_listRank").box(718, 0).origin(0, 0), createMainItem);
// A row of the message list, with its origin at its top-left corner.
// Its background, 656 wide, is centred at x 329.5, the middle of the list's 659: a row of the list's width.
FABS_PLACE(in("createReportView", "_gList/_listMsg").box(659, 0).origin(0, 0), createReportItem);
// A row of the table, 630 wide and centred on its origin.
FABS_PLACE(in("createRankPersonal", "gMid/_tableView").box(630, 0).centredOnOrigin(), createPersonalItem);
}  // namespace assets::fabs::active::chuHanBattleView::OtherViewFabs
