// The automatic fight whose rounds are listed in a stream of results.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

// Builds the widget trees for an automatic fight: the screen itself, a row of its result list, the
// player's appearance and an award notice. createAutoFight2 makes the root and hands it to the add
// helpers, which insert tagged nodes straight into it, so the order of those calls is the order of
// the siblings. No fight data is set here; bars merely start at 50. Positions assume a canvas 750
// wide. The header uses fixed heights, while the player's own side hangs from getRelativeOffsetY
// and the enemy's figure and servant from getRelativeOffsetMiddleY.
void addHeader(Handle root) {
  Sprite9Options band{"assets/newImage/scene/singleGroupFight/image/img1.png", {18, 102, 18, 112}, 750, 79};
  root.insertWithTag("imgBand", newSprite9Image(band)).at(375, 72, Top);
  auto bar = root.insertWithTag("_gTop", topView7::createTopView()).at(375, 38.99976);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::commonTitle}));
  root.insertWithTag("_txtScore", newRichText({.text = ""})).at(20, 98, Left);
  root.insertWithTag("_txtWinNum", newRichText({.text = ""})).at(730, 98, Right);
  root.insertWithTag("_txtRound", newRichText({.text = ""})).at(375, 129);
  root.insertWithTag("_btnStream", newTintButton("assets/newImage/scene/singleGroupFight/btn/btn2.png")).at(95, 209);
  root.insertWithTag("_bmStream", newBMText({.size = 50, .font = font::btnTitle, .charSpace = -4})).at(95, 239);
}

void addEnemyInfo(Handle enemy) {
  auto info = enemy.insertWithTag("_gEnemyInfo", newGroup());
  info.insertWithTag("imgPlate", newImage(courtArt::fighterPlate)).at(750, 240, Right);
  // The extra score has its own group, so badge and both texts can be shown or hidden together.
  // The tip grows left from 740 and has 122 units before it reaches the score, whose right end is
  // at 618.
  auto extra = info.insertWithTag("_gRedExtra", newGroup());
  extra.insertWithTag("imgBadge", newImage("assets/newImage/scene/singleGroupFight/image/img2.png"))
      .at(750, 195, Right);
  extra.insertWithTag("_txtExtraTip", newStrokeText({.text = ""})).at(740, 195, Right);
  extra.insertWithTag("_txtExtraScore", newStrokeText({.text = "", .color = color::green})).at(618, 195, Right);
  info.insertWithTag("_txtEnemyName", newStrokeText({.size = 28, .color = color::amber})).at(740, 245, Right);
  info.insertWithTag("_progressSerNum", newCourtFightBar(courtArt::orangeFill, 300))
      .at(595, 285)
      .setValue(50)
      .mirrored();
  // The count is a sibling of the mirrored bar at the same point. As a child of the bar it would
  // be mirrored too.
  info.insertWithTag("_txtRemain", newStrokeText()).at(595, 285);
}

void addEnemyServant(Handle enemy) {
  constexpr std::string_view kRedFill = "assets/newImage/common/progress/16_red.png";
  // Only the servant's picture takes the 0.6 scale. Its texts and health bar sit in a separate
  // group with an offset of their own, so resizing the picture leaves them alone.
  enemy.insertWithTag("_gEnemyServant", newGroup()).at(395.8816, getRelativeOffsetMiddleY(598.2494)).scaled(0.6);
  auto info = enemy.insertWithTag("_gEnemySerInfo", newGroup()).at(0, getRelativeOffsetMiddleY(-120));
  info.insertWithTag("imgPlate", newImage(art::shade)).at(396, 885);
  info.insertWithTag("_txtEnemySerName", newStrokeText()).at(396, 855);
  info.insertWithTag("_txtEnemyAttr", newStrokeText()).at(396, 885);
  info.insertWithTag("_enemyProgress", newCourtFightBar(kRedFill, 280)).at(396, 918).setValue(50);
  info.insertWithTag("_txtEnemyHP", newStrokeText()).at(396, 918);
}

void addEnemySide(Handle root) {
  auto enemy = root.insertWithTag("gEnemy", newGroup());
  // The offset sits on this wrapper, so the container keeps plain canvas numbers: 340 wide and
  // centred at 580, it ends at x 750, the right edge of the canvas.
  auto figure = enemy.insertWithTag("gFigure", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  auto clip = figure.insertWithTag("enemyContainer", newContainer(340, 480)).at(580, 400);
  clip.insertWithTag("_gEnemyBody", newGroup()).scaled(0.5);
  addEnemyInfo(enemy);
  auto chat = enemy.insertWithTag("_gEnemyChat", newGroup()).at(463.9977, 402.7752);
  // The bubble is 240 wide and its text wraps at 220, which leaves 10 on either side. Both are
  // centred at x -80 from the chat group, so moving the group moves them together.
  Sprite9Options bubble{"assets/newImage/common/other/dialog_half.png", {48, 20, 48, 166}, 240};
  chat.insertWithTag("imgBubble", newSprite9Image(bubble)).at(-80, 0).mirrored();
  chat.insertWithTag("_txtChat", newRichText({.width = 220, .align = 0.5, .yDis = "4"})).at(-80, -8);
  // Figure, name plate and chat are inserted before this image and the servant after it. Moving a
  // call across this line changes which of them come before it among the siblings.
  enemy.insertWithTag("imgFront", newBackdrop("assets/newImage/scene/singleGroupFight/image/img6.png"));
  addEnemyServant(enemy);
}

void addOwnSide(Handle root) {
  // One offset on the group carries the whole side, so the children below use design heights and
  // must not add the offset again.
  auto own = root.insertWithTag("gMy", newGroup()).at(0, getRelativeOffsetY(0));
  own.insertWithTag("_gMyBody", newGroup()).at(205.3113, 1087.883);
  own.insertWithTag("_gMyServant", newGroup()).at(200, 1047);
  // The plate is anchored by its right edge at x 0 and reaches into the screen only because it is
  // mirrored. The enemy's plate uses the same picture unmirrored at x 750.
  own.insertWithTag("imgPlate", newImage(courtArt::fighterPlate)).at(0, 1200, Right).height(200).mirrored();
  own.insertWithTag("_txtMyName", newStrokeText({.size = 28, .color = color::amber})).at(10, 1128, Left);
  own.insertWithTag("_txtLv", newStrokeText({.size = 26})).at(10, 1165, Left);
  own.insertWithTag("_txtMyAttr", newStrokeText({.size = 26})).at(10, 1200, Left);
  own.insertWithTag("_txtMyAdd", newStrokeText({.size = 26})).at(10, 1235, Left);
  auto tiredness = own.insertWithTag("_gTired", newGroup()).at(28, 1272);
  tiredness.insertWithTag("imgArrow", newImage(courtArt::arrow)).scaled(1.3);
  tiredness.insertWithTag("_txtTired", newStrokeText()).at(25, 0, Left);
  own.insertWithTag("_myProgress", newCourtFightBar(courtArt::orangeFill, 750)).at(375, 1318).setValue(50);
  own.insertWithTag("_txtMyHP", newStrokeText()).at(375, 1318);
}

void addSkipControls(Handle root) {
  // Takes the same offset as the player's own side, so the button and the strip keep their
  // distance from it. The strip and its text have a separate group and can be hidden while the
  // button stays.
  auto skip = root.insertWithTag("gSkip", newGroup()).at(0, getRelativeOffsetY(0));
  skip.insertWithTag("_btnSkip", newSkipButton()).at(693, 1142);
  auto time = skip.insertWithTag("_gSkipTime", newGroup());
  time.insertWithTag("imgStrip", newImage("assets/newImage/common/image9/img25.png")).at(750, 1215, Right);
  time.insertWithTag("_txtSkip", newRichText()).at(740, 1215, Right);
}

void addStreamOverlay(Handle root) {
  // Starts hidden, and so does everything inserted below it, until the group is made visible.
  auto overlay = root.insertWithTag("_gStream", newGroup()).hidden();
  overlay.insertWithTag("_gStreamMask", newGroup());
  auto content = overlay.insertWithTag("_gStreamContent", newGroup());
  auto frame = content.insertWithTag("_gBox", commonBox1166::createCommonBox946()).at(375, 120);
  frame.insertWithTag("_bmBoxTitle", newPopupTitle(42));
  // Panel and list are tuned to each other. The panel runs from 235 to 235 + 880 = 1115 and the
  // list from 290 to 290 + 820 = 1110, which leaves the 55 units above the list for the line of
  // texts at 260.
  content.insertWithTag("imgPanel", newPanel(667, 880)).at(375, 235, Top);
  content.insertWithTag("_txtOverPlayer", newRichText()).at(50, 195, Left);
  content.insertWithTag("_txtOverServant", newRichText()).at(700, 195, Right);
  content.insertWithTag("_txtStreamScore", newRichText()).at(375, 260);
  content.insertWithTag("imgLeft", newImage(courtArt::leftOrnament)).at(45, 260, Left);
  content.insertWithTag("imgRight", newImage(courtArt::rightOrnament)).at(705, 260, Right);
  content.insertWithTag("_txtMy", newRichText()).at(54, 260, Left);
  content.insertWithTag("_txtEnemy", newRichText()).at(696, 260, Right);
  // The width must match the touch area of createStreamItem, also 660. Centred at 375, the list
  // spans x 45 to 705, the same limits as the two ornaments.
  content.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 820})).at(375, 290, Top);
  content.insertWithTag("_btnOk", newBtn_yellow::createBtn()).at(375, 1180);
  content.insertWithTag("_txtTip", newRichText({.color = color::grey})).at(715, 1275, Right);
  content.insertWithTag("_checkPop", newOverCheckBox(courtArt::checkBox, "over")).at(590, 1275).sized(44, 45);
}

/// Full screen.
Prefab createAutoFight2() {
  Prefab root;
  // Centred from W() and H() rather than from the design centre, so the backdrop follows the real
  // view size.
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/singleGroupFight/bg/bg3.jpg"))
      .at(0.5 * W(), 0.5 * H());
  addHeader(root);
  addEnemySide(root);
  addOwnSide(root);
  root.insertWithTag("_gAni", newGroup()).at(336.926, getRelativeOffsetMiddleY(881.8438)).rotated(-45);
  root.insertWithTag("_gUpText", newGroup());
  root.insertWithTag("_gLightAni", newGroup());
  addSkipControls(root);
  // Stays at the root's origin without an offset, because createAutoFight2PlayerAni already uses
  // full canvas positions; moving this group would shift that whole scene.
  root.insertWithTag("_gPlayerAni", newGroup());
  addStreamOverlay(root);
  return root;
}

/// One round of the stream, centred on its origin.
Prefab createStreamItem() {
  Prefab root;
  // The touch area reaches 40 above and below the origin, so the round text at -53 has its centre
  // outside it.
  root.insertWithTag("rect_2", newTouchArea(660, 80));
  root.insertWithTag("imgBg", newImage(courtArt::roundRow)).width(650);
  root.insertWithTag("_txtRoundID", newRichText({.size = 20, .color = color::lemon})).at(0, -53);
  root.insertWithTag("_txtIndex", newBodyText({.size = 18})).at(0, -31);
  // A bar 260 wide centred at 185 ends at 185 + 130 = 315, which is also textX. Change these three
  // numbers together.
  addRoundResult(root, {.textX = 315, .barX = 185, .barWidth = 260, .markY = 25});
  return root;
}

/// The player's appearance, on the design canvas.
Prefab createAutoFight2PlayerAni() {
  Prefab root;
  // The whole scene hangs from this one group, so it can be moved or faded as a unit without
  // touching the root.
  auto scene = root.insertWithTag("_gAni", newGroup());
  scene.insertWithTag("imgBg", newImage("assets/image/bg/yamen/yamen_bg14.png")).at(375, 667).sized(750, 836);
  scene.insertWithTag("_gRole", newGroup()).at(545.8054, 718.51);
  scene.insertWithTag("imgBubble", newImage(courtArt::bubble)).at(290, 380).mirrored();
  scene.insertWithTag("_txtDialog", newRichText({.width = 324, .align = 0.5, .yDis = "3"})).at(290, 370);
  // Centred at 300 and 600 wide, the panel starts at the left edge of the canvas. The text on it
  // wraps at 580, leaving 10 on either side.
  Sprite9Options panel{"assets/image/bg/yamen/yamen_bg18.png", {31, 182, 31, 182}, 600, 200};
  scene.insertWithTag("imgPanel", newSprite9Image(panel)).at(300, 899.4615);
  scene.insertWithTag("imgLabel", newImage("assets/newImage/scene/singleGroupFight/language/tip3.png")).at(300, 775);
  scene.insertWithTag("_txtInfo", newRichText({.size = 30, .width = 580, .align = 0.5, .yDis = "5"})).at(300, 899.4615);
  scene.insertWithTag("imgStrip", newImage("assets/image/bg/yamen/yamen_bg17.png")).at(410, 1100);
  scene.insertWithTag("_txtTip", newRichText({.color = {171, 175, 182}})).at(730, 1100, Right);
  return root;
}

/// The notice of an award, around its origin.
Prefab createAwardTip() {
  Prefab root;
  // The text is centred on its point, so extra lines spread both up and down from -70, towards the
  // icons at -100 and the tip at 0.
  root.insertWithTag("_txtResult", newRichText({.text = "", .width = 740, .align = 0.5, .yDis = "15"})).at(0, -70);
  addFlankedTip(root, "_txtTip", 24, 0);
  root.insertWithTag("_gIcon", newGroup()).at(0, -100);
  return root;
}

}  // namespace

// The placements below find their parents by tag path, such as
// _gStream/_gStreamContent/_cusListView. Renaming or regrouping those nodes in the builders means
// changing the paths too.
FABS_MODULE(createAutoFight2, createStreamItem, createAutoFight2PlayerAni, createAwardTip);
// The full-screen view of an automatic fight.
FABS_PLACE(screen, createAutoFight2);
// The player's appearance, "a full-screen panel laid out in design-canvas positions, for a parent at the canvas
// origin such as `_gPlayerAni`", the fight view's empty group at its origin, "the layer for the tree of
// `createAutoFight2PlayerAni`".
FABS_PLACE(in("createAutoFight2", "_gPlayerAni"), createAutoFight2PlayerAni);
// "One row of the result stream, centred on its origin", for the list whose "rows are trees of `createStreamItem`,
// 660 wide like the list".
FABS_PLACE(in("createAutoFight2", "_gStream/_gStreamContent/_cusListView").box(660, 0).centredOnOrigin(),
           createStreamItem);
// The award notice is centred on its origin.
FABS_PLACE(popup, createAwardTip);
}  // namespace assets::fabs::common::commonYamen2
