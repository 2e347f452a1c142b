// The alliance knockout's first design: its main page, brackets, fight page and popups.
#include "assets/fabs/common/families/allianceKnockout.hpp"

namespace assets::fabs::active::refuteView::refuteViewFabs {
namespace {

using namespace families;
using namespace families::knockout;

void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0.5 * W(), H());
  addPanelPlate(bottom, 441.45, -408, -409);
  bottom.insertWithTag("img_963", newPanel(720, 315)).at(0, -365, Top);
  auto information = addInformation(bottom, 225, -361, -5, {126.81, 77.28});
  addLink(information, "Round").at(247.01, 106.90);
  addRankRichTexts(bottom,
                   {{"_richTxtMyRank", "排名：128强", -350, -485}, {"_rTxtDownTime", "WWWWW: XX:XX:XX", -115, -485}},
                   {.anchorX = 0, .color = color::body});
  bottom.insertWithTag("_btnFightDetail", common::btn_yellow::createBtn()).at(270, -483);
  bottom.insertWithTag("_btnGoFight", common::btn_red::createBtn()).at(270, -483);
  bottom.insertWithTag("_btnRank", common::btn_yellow::createBtn()).at(245, -88);
  bottom.insertWithTag("_imgRed", newImage(art::redDot)).at(310.97, -111.51);
}

void addRanking(Handle root) {
  constexpr RankColumn kHeads[] = {
      {"txtRow1", "txt1", -285}, {"txtRow2", "txt2", -130}, {"txtRow3", "txt3", 30},
      {"txtRow4", "txt4", 150},  {"txtRow5", "txt4", 265},
  };
  constexpr RankColumn kOwnColumns[] = {
      {"txt1", "WW", 60}, {"txt2", "WWWWWWWWW", 215}, {"txt3", "WWWW", 375}, {"txt4", "WWW", 495}, {"txt5", "WWW", 610},
  };
  addRankTexts(root.insertWithTag("_gTopRow", newGroup()).at(375, 173), kHeads, {.color = color::highlight});

  auto ranking = root.insertWithTag("_gMask", newGroup()).at(0, 1290);
  const CusListOptions list{.width = 692, .height = getRelativeOffsetY(525), .hAlign = 1, .lineGap = 0};
  ranking.insertWithTag("_listRank", newColumnList(list)).at(375, -1090, Top);
  addOwnRow(ranking, -1, 694, kOwnColumns, color::green).at(29, getRelativeOffsetY(-624));
  auto tip = ranking.insertWithTag("_txtRankTip1", newText({.text = "WWWW", .color = color::body}));
  tip.at(720, getRelativeOffsetY(-540), Right);
}

/// Main page, full screen.
Prefab createMainView() {
  constexpr std::string_view kBackground = "assets/image/scene2/refute/bg/bg5.jpg";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kBackground, {213, 15, 667, 15}, 750, getRelativeOffsetHeight(1334)}))
      .at(0.5 * W(), 0, Top);
  addTopBar(root);
  addBottomPanel(root);
  addRanking(root);
  return root;
}

/// A row of the main page's ranking, 689 x 60 from its top-left corner.
Prefab createMainListItem() {
  Prefab root;
  addRankingLine(root, {{"_txtName", "WWWWWWWWWWW", 215},
                        {"_txtArea", "WWW", 375},
                        {"_txtRowWin", "99999", 495},
                        {"_txtWin", "99999", 610}});
  root.insertWithTag("rect", newTouchArea(689, 60, color::black)).at(345, 0, Top);
  return root;
}

/// Empty groups on the corners of the lines that the controller draws, numbered from `first`.
void addPoints(Handle parent, int first, std::initializer_list<Point> points) {
  for (Point point : points) parent.insertWithTag(Joined("g_", first++), newGroup()).at(point);
}

/// The right pairing (`turn` -1) is the left one (`turn` 1) turned half round.
void addPairing(Handle root, std::string_view side, int number, int turn, std::string_view first,
                std::string_view second) {
  constexpr Face kPlate{"assets/image/scene2/refute/image/image7.png", {3, 3, 3, 3}, 150};
  auto pairing = root.insertWithTag(Joined("_g", side), newGroup()).at(0, -35 * turn);
  pairing.insertWithTag(Joined("img", number), newSprite9Image({kPlate.path, kPlate.edge, 150})).at(0, 5 * turn);
  const TextOptions winner{.text = "16强联盟", .size = 18, .color = {243, 243, 115}};
  pairing.insertWithTag(Joined("_txtRankName", number), newText(winner)).at(0, 5 * turn);
  for (int place : {1, 2}) {
    const Point centre{-250 * turn, (place == 1 ? -15 : 85) * turn};
    const TextOptions name{.text = place == 1 ? first : second, .size = 18, .color = {133, 129, 127}};
    pairing.insertWithTag(Joined("_btn", side, "Alliance", place), newButton({kPlate, kPlate})).at(centre);
    pairing.insertWithTag(Joined("_txt", side, "Alliance", place), newText(name)).at(centre);
  }
}

/// A bracket cell of two pairings, centred on its origin.
Prefab createItemView() {
  Prefab root;
  root.insertWithTag("imgLine", newImage("assets/image/scene/war/other/line4.png")).at(0, 85);
  addPairing(root, "Left", 1, 1, "联盟一昵称八个字", "联盟二昵称八个字");
  addPairing(root, "Right", 2, -1, "联盟三昵称八个字", "联盟四昵称八个字");
  auto left = root.insertWithTag("_gLeftPoint", newGroup());
  addPoints(left, 1, {{-175, -50}, {-125, -30}, {-75, -30}, {-175, 50}, {-125, 50}, {-125, -50}});
  auto right = root.insertWithTag("_gRightPoint", newGroup());
  addPoints(right, 1, {{75, 30}, {125, 30}, {175, 50}, {125, -50}, {175, -50}, {125, 50}});
  return root;
}

/// The bracket of the last four; the final lies on its origin.
Prefab createFinalBattleView() {
  constexpr Face kFinal{"assets/image/scene/war/image/image13.png", kButtonInsets};
  constexpr Face kSemiFinal{"assets/image/scene/war/image/image14.png", kButtonInsets};
  Prefab root;
  root.insertWithTag("img_356", newImage("assets/image/scene/war/image/image33.png")).at(0, -290);
  root.insertWithTag("img_358", newImage("assets/image/scene/war/image/image12.png"));
  root.insertWithTag("_richTxtChampion", newRichText({.text = "虚位以待", .size = 28, .color = {208, 208, 208}}))
      .at(0, -265);
  root.insertWithTag("_richTxtChampionArea", newRichText({.text = "（10001区）", .size = 25, .color = color::green}))
      .at(0, -235);

  auto addPlace = [&](std::string_view place, std::string_view name, Face plate, Point centre) {
    root.insertWithTag(Joined("_btn", place), newButton({plate, plate})).at(centre);
    root.insertWithTag(Joined("_richTxt", place), newRichText({.text = name, .size = 18})).at(centre);
  };
  addPlace("TwoLeft", "联盟1", kFinal, {-140, 0});
  addPlace("TwoRight", "联盟2", kFinal, {140, 0});
  addPlace("FourLeft1", "四强联盟1", kSemiFinal, {-230, 190});
  addPlace("FourRight1", "四强联盟3", kSemiFinal, {230, 190});
  addPlace("FourLeft2", "四强联盟2", kSemiFinal, {-230, 350});
  addPlace("FourRight2", "四强联盟4", kSemiFinal, {230, 350});
  root.insertWithTag("_btnNoUse", newButton({kSemiFinal, kSemiFinal})).at(-2.12, 563.39);

  auto points = root.insertWithTag("_gPoint", newGroup());
  addPoints(points, 1, {{0, -147}, {0, -60}, {0, 60}, {0, 270}});
  auto left = points.insertWithTag("_gLeftPoint", newGroup());
  addPoints(left, 5, {{-136, 190}, {-68, 190}, {-68, 270}, {-68, 350}, {-136, 350}});
  auto right = points.insertWithTag("_gRightPoint", newGroup());
  addPoints(right, 10, {{136, 190}, {68, 190}, {68, 270}, {68, 350}, {136, 350}});
  return root;
}

/// The page on which the controller lays an alliance's fight rows, full screen.
Prefab createFightInfoView() {
  Prefab root;
  addFightBackground(root, {227, 247, 307, 247}).at(0.5 * W(), 0, Top);
  addFightHeader(root, {{"_rTxtRank", "", 0, 0}, {"_rTxtWinNum", "", -130, 32}, {"_rTxtRowWinNum", "", 130, 32}});
  addFightFooter(root).at(0, -34);
  return root;
}

/// The middle of a fight row, centred on its origin.
Prefab createFightItemBgView() { return fightRowMiddle(Design::first); }

/// The two alliances of a fight row, centred on its origin.
Prefab createFightItemView() { return fightRowPairing(Design::first); }

/// The members' damage rank, a popup in screen coordinates.
Prefab createDamageView() { return damagePopup(); }

/// A row of the damage rank, centred on its origin.
Prefab createDamageItemView() { return damageRow(); }

/// The frame of the rank awards, full screen.
Prefab createRankAwardView() {
  constexpr std::string_view kBackground = "assets/image/scene/imperial/image/8.jpg";
  constexpr std::string_view kPlate = "assets/image/scene/imperial/image/9.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kBackground, {253, 247, 213, 247}, 750, getRelativeOffsetHeight(1334)}))
      .at(0.5 * W(), 0, Top);

  auto top = root.insertWithTag("gTop", newGroup()).at(0.5 * W(), 30.68);
  top.insertWithTag("imgBg", newImage(art::imperialStrip)).at(-3.55, 0);
  top.insertWithTag("imgTitle", newImage("assets/image/scene/imperial/title/title3.png"));
  top.insertWithTag("_btnClose", newOverButton(art::imperialCloseButton)).at(292, 4);

  auto middle = root.insertWithTag("gMid", newGroup()).at(0.5 * W(), 667);
  middle.insertWithTag("imgBg", newSprite9Image({kPlate, {5, 5, 5, 5}, 690, getRelativeOffsetHeight(1040)}))
      .at(0, -539, Top);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0.5 * W(), getRelativeOffsetY(1229.948));
  bottom.insertWithTag("imgBg", newImage("assets/image/scene/imperial/image/bottom.png")).sized(750, 208);
  return root;
}

/// The alliances' rank, a popup in screen coordinates.
Prefab createRankView() {
  constexpr RankColumn kHeads[] = {
      {"_txtTopRank", "WWW", -275},  {"_txtTopName", "WWWWWW", -135}, {"_txtTopArea", "WWW", 20},
      {"_txtTopPower", "WWWW", 140}, {"_txtTopWin", "WWWW", 250},
  };
  Prefab root;
  auto middle = addRankPanel(root, "assets/image/scene/jueDiYaMen/title/title3.png");
  addRankTexts(middle, kHeads, {.size = 22, .y = -363, .color = color::highlight});
  addRankTable(middle);
  middle.insertWithTag("_txtNoTip", newText({.text = "WWWWWWW", .size = 28, .color = color::highlight}));
  addOwnLines(root, {{"_richTxtName", "联盟昵称：一二三四五六七八", -300, -25},
                     {"_richTxtRank", "赛制排名：22强", -300, 30},
                     {"_richTxtArea", "区服：10001区", 40, -25},
                     {"_richTxtPower", "联盟势力：19987133152", 40, 30}});
  return root;
}

/// A row of the alliances' rank, centred on its origin.
Prefab createRankItemView() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWWWWW", -135},
      {"_txtArea", "10001W", 20},
      {"_txtPower", "99999", 140},
      {"_txtWin", "99999", 250},
  };
  return popupRow(-275, {.text = ""}, kColumns, 22);
}

/// The round schedule; the origin is the centre of its title plate.
Prefab createRoundView() { return roundPopup(); }

/// A row of the round schedule, centred on its origin.
Prefab createRoundItem() { return roundRow(); }

}  // namespace

FABS_MODULE(createMainView, createMainListItem, createItemView, createFinalBattleView, createFightInfoView,
            createFightItemBgView, createFightItemView, createDamageView, createDamageItemView, createRankAwardView,
            createRankView, createRankItemView, createRoundView, createRoundItem);
// The main page, the fight information page and the rank award page, each a full-screen page.
FABS_PLACE(screen, createMainView, createFightInfoView, createRankAwardView);
// The damage and alliance rank popups, each with "its own panel" 700 by 1100 "centred at (0.5 × `_W`, 667)", in
// screen coordinates.
FABS_PLACE(screen, createDamageView, createRankView);
// "The view is a group centred on its origin"; "where the controller places the view" is left open, so it is shown
// alone.
FABS_PLACE(row.centredOnOrigin(), createFinalBattleView);
// The round schedule stands in the 736-high shared frame, at its origin.
FABS_PLACE(centred, createRoundView);
// 689 by 60, with its origin at the row's top-left corner.
FABS_PLACE(in("createMainView", "_gMask/_listRank").box(689, 60), createMainListItem);
// 630 by 65, centred on its origin.
FABS_PLACE(in("createDamageView", "gMid/_tableView").box(630, 65, 315, 32.5), createDamageItemView);
// 630 by 65, centred on its origin.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankItemView);
// 640 by 60, centred on its origin.
FABS_PLACE(in("createRoundView", "_tableView").box(640, 60, 320, 30), createRoundItem);
// The two pieces of a fight row, "the middle of a fight row" and "the pairing of a fight row", each "centred on its
// origin": "the page has no list and no holder for the fight rows".
FABS_PLACE(row.centredOnOrigin(), createFightItemBgView, createFightItemView);
// "One bracket cell, centred on its origin: it spans x -325 to 325"; "the module fixes no holder for them".
FABS_PLACE(row.box(650, 0).centredOnOrigin(), createItemView);
}  // namespace assets::fabs::active::refuteView::refuteViewFabs
