// The chessboard's game screen, what the controller puts on it, and its guide.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"

namespace assets::fabs::active::QNChessView::QNChessViewFabs {
namespace {

void addScore(Handle root) {
  auto top = root.insertWithTag("_gTopTip", newGroup()).at(0, 1334);
  top.insertWithTag("imgScoreBg", newImage(art::shade)).at(375, -1230).height(100).scaled(0.9, 0.36);
  top.insertWithTag("_txtUseNum", newStrokeText({.text = "", .offset = 2, .align = "center"})).at(375, -1190);
  auto score = top.insertWithTag("_gCurScoreInfo", newGroup()).at(375, -1230);
  score.insertWithTag("_txtCurScore", newStrokeText({.text = "", .size = 26, .offset = 2})).at(8, 0, Right);
  score.insertWithTag("_gCurScore", newGroup()).at(-2, 0).scaled(0.8);
}

void addRankAndRounds(Handle root) {
  constexpr Sprite9Options kEdgePlate{"assets/image/image9/image179.png", {10, 120, 10, 20}, 220, 75};
  root.insertWithTag("_imgMyRankBg", newSprite9Image(kEdgePlate)).at(0, 287, Left).alpha255(204);
  root.insertWithTag("_imgEndRoundBg", newSprite9Image(kEdgePlate)).at(750, 287, Left).mirrored().alpha255(204);
  root.insertWithTag("_imgTipRoundBg", newImage("assets/newImage/scene/QNChess/other/mo0.png"))
      .at(105, 82, Top)
      .alpha255(204);
  root.insertWithTag("_rtxtTipRound", newCentredText({.width = 210, .yDis = "5"})).at(105, 126);
  root.insertWithTag("_rtxtEndRound", newCentredText({.width = 200, .yDis = "5"})).at(660, 287);
  root.insertWithTag("_rtxtMyRank", newRichText()).at(15, 271, Left);
  root.insertWithTag("_rtxtMyScore", newRichText()).at(15, 303, Left);
}

void addWaitingDesk(Handle root) {
  auto desk = root.insertWithTag("_gW", newGroup()).insertWithTag("_gWait", newGroup());
  desk.insertWithTag("imgDesk", newImage("assets/newImage/scene/QNChess/other/desk.png")).at(375, 338);
  auto countdown = desk.insertWithTag("_gCountdown", newGroup()).at(375, 355);
  countdown.insertWithTag("imgClock", newImage("assets/newImage/scene/QNChess/other/countdownIcon.png"))
      .at(-20, 0)
      .sized(29, 37);
  countdown.insertWithTag("_txtCountdown", newText({.text = "0", .size = 26})).at(20, 0);
  // The waiting piece's place, "in `_gWait`, above the desk": on the desk's centre line, 38 above its middle, clear
  // of the countdown that stands on the desk.
  desk.insertWithTag("_gChess", newGroup()).at(375, 300);
}

void addButtonRow(Handle root) {
  auto row = root.insertWithTag("gBtn", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  auto addButton = [&](std::string_view tag, std::string_view name, std::string_view path, Num x) {
    auto group = row.insertWithTag(tag, newGroup()).at(x, -76);
    group.insertWithTag(Joined("_btn", name), newShrinkButton(path, 0.9));
    group.insertWithTag(Joined("_bm", name), newIconCaption(60, "")).at(0, 36);
  };
  addButton("gBtnSkill", "Skill", "assets/newImage/scene/QNChess/btn/btn1.png", 375);
  addButton("_gBtnIntroduce", "Introduce", "assets/newImage/scene/QNChess/btn/btn2.png", 120);
  addButton("gBtnFirstReward", "FirstReward", "assets/newImage/scene/QNChess/btn/btn3.png", 630);
}

void addBoard(Handle root) {
  auto board = root.insertWithTag("_gChessBoard", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  board.insertWithTag("imgChessboard", newImage("assets/newImage/scene/QNChess/bg/bg3.png"))
      .at(375, 331, Top)
      .sized(750, 917);
  for (const char* layer : {"_gChessGrid", "_gLayer", "_gCursor"}) board.insertWithTag(layer, newGroup());
  auto move = board.insertWithTag("_gMove", newGroup());
  move.insertWithTag("_rectMove", newDimmer(178)).at(0, -145, TopLeft).height(getRelativeOffsetHeight(1624)).hidden();
}

void addCovers(Handle root) {
  auto skill = root.insertWithTag("_gUseSkill", newGroup()).hidden();
  skill.insertWithTag("rectMask", newDimmer(127)).at(0, 0, TopLeft);
  skill.insertWithTag("_txtUseSkillTip", newText({.size = 28, .width = 750, .align = "center"}))
      .at(375, getRelativeOffsetMiddleY(1250));

  auto clouds = root.insertWithTag("_gClound", newGroup()).at(0, getRelativeOffsetMiddleY(0)).hidden();
  clouds.insertWithTag("_imgClound1", newImage("assets/newImage/scene/QNChess/other/cloud2.png"))
      .at(0, 550, Left)
      .sized(1496, 1081);
  clouds.insertWithTag("_imgClound2", newImage("assets/newImage/scene/QNChess/other/cloud1.png"))
      .at(750, 960, Right)
      .sized(942, 827);
}

void addPlayButton(Handle root) {
  auto play = root.insertWithTag("_gPlay", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  auto button = play.insertWithTag("_gBtnPlay", newGroup());
  button.insertWithTag("_btnPlay", newShrinkButton("assets/newImage/scene/QNChess/btn/btn4.png", 0.9));
  button.insertWithTag("_imgPlayRed", newImage(art::redCount)).at(64.52, -65);
  play.insertWithTag("_imgFreeTimesBg", newImage(art::shade)).at(0, 128).height(100).scaled(0.8, 0.36);
  const RichTextOptions count{.text = "0", .width = 300, .align = 0.5, .valign = 0.5, .yDis = "5"};
  play.insertWithTag("_rtxtFreeTimes", newRichText(count)).at(0, 128);
}

/// The game, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/QNChess/bg/bg2.jpg")).height(1623);
  addScore(root);
  addRankAndRounds(root);
  addWaitingDesk(root);
  addButtonRow(root);
  addBoard(root);
  root.insertWithTag("_gAddCrack", newGroup());
  root.insertWithTag("_gAdd", newGroup()).at(375, 359);
  root.insertWithTag("_gPopup", newGroup());
  addCovers(root);
  root.insertWithTag("_gGuideV", newGroup());
  addPlayButton(root);
  root.insertWithTag("_gGuideTipPopup", newGroup()).at(375, 624);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The layers of one piece; the origin is its cell.
Prefab createChessItem() {
  Prefab root;
  root.insertWithTag("_gBase", newGroup()).at(0, 15);
  root.insertWithTag("_gFire1", newGroup());
  root.insertWithTag("_gIcon", newGroup()).at(0, -20);
  for (const char* layer : {"_gSkillBuff", "_gChessBuff", "_gCrush"}) root.insertWithTag(layer, newGroup());
  root.insertWithTag("_gRevive", newGroup()).at(0, -50);
  root.insertWithTag("_gFire2", newGroup());
  root.insertWithTag("_gLabel", newGroup()).at(0, -100);
  return root;
}

/// `corner` shows the upper left corner; turned round, it makes the other three.
Handle addCursorFrame(Handle root, std::string_view tag, std::string_view corner) {
  auto frame = root.insertWithTag(tag, newGroup());
  frame.insertWithTag("cursor1", newImage(corner)).at(-2, -2.5, BottomRight);
  frame.insertWithTag("cursor2", newImage(corner)).at(2, -2.5, BottomRight).mirrored();
  frame.insertWithTag("cursor3", newImage(corner)).at(2, 2.5, BottomRight).mirrored().flipped();
  frame.insertWithTag("cursor4", newImage(corner)).at(-2, 2.5, BottomRight).flipped();
  return frame;
}

/// A green or a red frame around a cell, centred on its origin.
Prefab createCursorItem() {
  Prefab root;
  addCursorFrame(root, "_gCursor1", "assets/newImage/scene/QNChess/other/cursorGreen.png");
  addCursorFrame(root, "_gCursor2", "assets/newImage/scene/QNChess/other/cursorRed.png").hidden();
  root.insertWithTag("_rectClick", newRect({80, 80})).alpha255(2);
  return root;
}

/// A floating score gain, centred on its origin.
Prefab createAddScoreItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::shade)).scaled(0.8, 0.4);
  root.insertWithTag("_txtN", newText({.text = "XXXXXXX（N）", .size = 30}));
  return root;
}

/// A floating crack count; the origin is its left end.
Prefab createAddCrackNumItem() {
  Prefab root;
  root.insertWithTag("img_321", newImage("assets/newImage/scene/QNChess/other/mo1.png")).anchor(Left);
  root.insertWithTag("_imgLabel", newImage("assets/newImage/scene/QNChess/other/score.png")).at(35, 0, Left);
  root.insertWithTag("_gAddCrackNum", newGroup()).at(148, -10).scaled(0.58);
  return root;
}

/// The mark behind a label, about its origin.
Prefab createLabelTipItem() {
  Prefab root;
  root.insertWithTag("img_324", newImage("assets/newImage/scene/QNChess/other/mo3.png")).at(15, 4);
  return root;
}

/// A floating reward notice, centred on its origin.
Prefab createPopupItem() {
  Prefab root;
  root.insertWithTag("img_328", newImage("assets/newImage/scene/QNChess/other/mo2.png"));
  root.insertWithTag("_g_role", newGroup()).at(-135, 0).scaled(0.35);
  root.insertWithTag("_bmTxt", newBMText({.text = "", .size = 42, .font = font::rewardTitle})).at(-45, 20, Left);
  return root;
}

/// Guide overlay, full screen.
Prefab createGuideView() {
  Prefab root = families::guideOverlay({.text = ""});
  root.exposed("_txtContinue").hidden();
  return root;
}

/// The guide's banner; the origin is its title.
Prefab createGuideTipPopup() { return families::guideTipPopup("_bmTitle"); }

}  // namespace

FABS_MODULE(createMainView, createChessItem, createCursorItem, createAddScoreItem, createAddCrackNumItem,
            createLabelTipItem, createPopupItem, createGuideView, createGuideTipPopup);
// The guide overlay goes into `_gGuideV`, "empty; holder of the guide overlay `createGuideView`", which stands at the
// root's origin, the screen's top-left corner: "the root's children lie in screen coordinates (x 375 is the centre
// line)", with no background, dimming layer or touch area of its own.
FABS_PLACE(in("createMainView", "_gGuideV"), createGuideView);
// `_gAddCrack`, "empty; holder of the floating crack counts (`createAddCrackNumItem`)", lies at the root's origin, the
// screen's top-left corner under the top bar. Where the controller sets a count off is left to it, which no design
// gives: the count, built from its left end, stands at the holder's origin until the controller places it.
FABS_PLACE(in("createMainView", "_gAddCrack"), createAddCrackNumItem);
// "A label mark: one image, no root fields", one of the board items that the controller puts "into the main view's
// empty groups"; which of them takes it is not said, and no place is given for it.
FABS_PLACE(row, createLabelTipItem);
// `_gGuideTipPopup`, "at (375, 624); empty; holder of the guide tip popup", whose banner is "centred 15 units below the
// root's origin ... so that it overhangs both edges when the popup stands on the centre line".
FABS_PLACE(in("createMainView", "_gGuideTipPopup").at(0, 0).larger(edge::sides, "its banner, 856.65 wide, overhangs"),
           createGuideTipPopup);
// The game, full screen, laid out in screen coordinates over its background "centred at (375, `0.5 * _H`)".
FABS_PLACE(screen.larger(edge::right, "the end-of-round text's box of 200 reaches 10 past the right edge"),
           createMainView);
// `_gAdd`, "at (375, 359); empty; holder of the floating score gains (`createAddScoreItem`)", each a plate "centred on
// the origin"; no point in it is given.
FABS_PLACE(in("createMainView", "_gAdd").centredOnOrigin(), createAddScoreItem);
// The floating reward notice, its plate "centred on the origin", goes into `_gPopup`, the "holder of the floating
// reward notices", which stands at the root's origin, the screen's top-left corner. Where the controller sets each
// notice off is left to it, which no design gives: the notice stands at the holder's origin until the controller
// places it.
FABS_PLACE(in("createMainView", "_gPopup")
               .centredOnOrigin()
               .larger(edge::left | edge::top, "it waits centred on the screen's top-left corner"),
           createPopupItem);
// "The grid's cells are items that the controller places into `_gChessGrid`; the factory lays down no cell": no cell's
// point is given, so a piece, nine empty groups for its art, stands at the layer's origin, the board group's, until the
// controller places it.
FABS_PLACE(in("createMainView", "_gChessBoard/_gChessGrid"), createChessItem);
// The cursor, centred on its origin "around one cell", goes into the board's layer `_gCursor` ("the cursor items") at
// the cell that the controller works out, and stands at that layer's origin until then.
FABS_PLACE(in("createMainView", "_gChessBoard/_gCursor")
               .centredOnOrigin()
               .larger(edge::left | edge::top, "its touch area waits centred on the board layer's origin"),
           createCursorItem);
}  // namespace assets::fabs::active::QNChessView::QNChessViewFabs
