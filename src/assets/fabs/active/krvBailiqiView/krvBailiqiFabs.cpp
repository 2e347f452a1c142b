// The cooking line's duels and bosses, who are fought in a kitchen.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/duelPopups.hpp"
#include "assets/fabs/common/families/duelScreen.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/worldHub.hpp"

namespace assets::fabs::active::krvBailiqiView::krvBailiqiFabs {
namespace {

using families::kBonusPlate;
using families::kRatePlate;

// Both the duel's banner and the boss fight's lower strip show the player's critical bonus on this
// plate, so a new path changes the two screens together.
constexpr std::string_view kCriticalPlate = "assets/newImage/scene/sectBattle/sect/tip1/4.png";
constexpr std::string_view kDishBacking = "assets/newImage/scene/krvBailiqi/image/img2.png";
// The duel gives this picture a fixed size and then shrinks it, while the boss fight shows it at
// its natural size, so a picture of other proportions would look different on the two screens.
constexpr std::string_view kLostDish = "assets/newImage/scene/krvBailiqi/image/img5.png";
// Shown four times in the duel, each time at 0.45: once in the speech bubble and three times in
// the row on the hearth.
constexpr std::string_view kMoraleToken = "assets/newImage/scene/krvBailiqi/image/img11.png";
constexpr std::string_view kHearth = "assets/newImage/scene/krvBailiqi/image/img18.png";
// Serves three places: the kitchen's pan, the cover over the round's dish and the boss fight's
// large pan, which is stretched more in height than in width.
constexpr std::string_view kPan = "assets/newImage/scene/KRVChef/image/image19.png";
constexpr std::string_view kEnemyBox = "assets/newImage/scene/wujBailiqi/image/img6.png";

// The left anchor makes the x that a caller sets the plate's left edge. Callers keep the returned
// handle, because the label's text is fitted to the plate and so can only be made after it. The
// size of 55 by 32 is a default that the boss screens override with sized().
Handle addLabelPlate(Handle parent, std::string_view tag, std::string_view path) {
  return parent.insertWithTag(tag, families::newValuePlate(path, 55, 32)).anchor(Left);
}

// The turn goes to the ring and to the group for its green part alike, so that the two stay
// aligned, but not to the text, which stays upright. The text's height is a separate argument for
// that reason: the duel passes 0 and 3, the boss fight 180 and -5. The caller places the returned
// group.
Handle addRingGauge(Handle parent, Num turn, Num textY) {
  auto gauge = parent.insertWithTag("_g_circlePro", newGroup());
  gauge.insertWithTag("img_8", newImage("assets/newImage/scene/krvBailiqi/image/img9.png")).rotated(turn);
  gauge.insertWithTag("_g_circleGreen", newGroup()).rotated(turn);
  const StrokeTextOptions value{
      .size = 22, .width = 88, .color = color::name, .strokeColor = color::darkOutline, .offset = 2, .align = "center"};
  gauge.insertWithTag("_txt_circle", newStrokeText(value)).at(0, textY);
  return gauge;
}

// The scale applies to the icon's group alone, so the name and the shade behind it keep their size
// however small the dish is drawn. The shade, 26 high about y 37, covers 24 to 50 below the dish's
// origin.
Handle addDish(Handle parent, std::string_view tag, Num xScale, Num yScale) {
  auto dish = parent.insertWithTag(tag, newGroup());
  dish.insertWithTag("_g_foodIcon", newGroup()).at(0, -6).scaled(xScale, yScale);
  dish.insertWithTag("img_14", newImage(art::shade)).at(0, 37).sized(120, 26);
  dish.insertWithTag("_txt_food", newBodyText({.size = 22})).at(0, 37);
  return dish;
}

// Two rows of label and number at y 93 and 130, then the health bar in a group of its own. The
// group for all of them has no offset, so their positions are the banner's own coordinates, while
// those inside the health group count from the bar.
void addPlayerValues(Handle banner) {
  auto values = banner.insertWithTag("_g_info", newGroup());
  auto attackPlate = addLabelPlate(values, "img_103", kRatePlate).at(12, 93);
  values
      .insertWithTag("_txt_myAtkTip",
                     newFittedRichText(attackPlate, 30, {.text = "sss", .size = 22, .color = color::body}))
      .at(26, 93, Left);
  values.insertWithTag("_txt_myAtkNum", newBodyText({.size = 22})).at(126, 93, Left);
  auto bonusPlate = addLabelPlate(values, "imgCriAddbg", kCriticalPlate).at(12, 130);
  values
      .insertWithTag("_txt_myCriAddTip",
                     newFittedRichText(bonusPlate, 30, {.text = "sss", .size = 22, .color = color::body}))
      .at(26, 130, Left);
  values.insertWithTag("_txt_myCriAddNum", newBodyText({.size = 22})).at(128.15, 130, Left);

  auto health = values.insertWithTag("_gMyPro", newGroup()).at(205, 162);
  families::addHpBar(health, "_imgProgressL", 200);
  health.insertWithTag("_txtProgressL", families::newHpText(20));
  // Cancels the health group's x of 205, so that with its left anchor the box starts exactly at
  // the screen's left edge. If the group moves, this offset has to change with it.
  health.insertWithTag("img_107", newImage("assets/newImage/scene/wujBailiqi/image/img5.png")).at(-205, 19, Left);
  health.insertWithTag("_txtTip1", newStrokeText(families::kPlayerBoxTip)).at(-149.45, 14.32);
  addRingGauge(health, 0, 3).at(0, 50);
}

// The dish of the current round, at x 375, the middle of the 750-wide canvas. Its round text lies
// 46 above the dish's origin, its name 37 below.
void addRoundDish(Handle banner) {
  auto dish = addDish(banner, "_g_food", 0.34, 0.32).at(375, 133);
  const StrokeTextOptions round{.size = 22, .color = color::highlight, .strokeColor = color::darkOutline, .offset = 2};
  dish.insertWithTag("_txt_round", newStrokeText(round)).at(0, -46);
  // The cover is added after the icon, the name and the round text, so it draws over them. As a
  // group of its own it can be shown or hidden without touching the dish beneath.
  auto covered = dish.insertWithTag("_g_foodWenhao", newGroup()).at(0, -5);
  covered.insertWithTag("img_350", newImage(kPan)).scaled(0.65, 0.8);
  // An alpha of 191 out of 255 is about three quarters, so the pan below still shows through.
  covered.insertWithTag("img_351", newImage("assets/newImage/scene/krvBailiqi/image/img7.png")).alpha255(191);
}

// The enemy's half of the banner mirrors the player's: the health group stands at 545, which is
// 750 - 205, and the box is anchored by its right edge at 750. A change to one side's positions
// usually needs its counterpart on the other.
void addEnemy(Handle banner) {
  auto health = banner.insertWithTag("gEnemyPro", newGroup()).at(545, 162);
  families::addHpBar(health, "_imgProgressR", 200, art::orangeFill);
  health.insertWithTag("_txtProgressR", families::newHpText(20));
  health.insertWithTag("_imgHpLightR", newImage("assets/newImage/scene/wujBailiqi/image/img23.png")).alpha(0.6);
  health.insertWithTag("_gEnemyProEffect", newGroup());
  banner.insertWithTag("imgRedBox", newImage(kEnemyBox)).at(750, 180, Right);
  banner.insertWithTag("_txtTip2", newStrokeText(families::kCentredEnemyBoxTip)).at(695, 175);
  families::addDuelChest(banner);
  // The banner stays at the top of the screen, but the enemy's figure and the chats belong with
  // the kitchen below. They are the banner's children, so each has to take the middle-relative
  // offset itself.
  banner.insertWithTag("_gEnemyRole", newGroup()).at(592.2645, getRelativeOffsetMiddleY(555));
  banner.insertWithTag("_gEnemyRoleInf", newGroup()).at(608.8153, getRelativeOffsetMiddleY(555));
  banner.insertWithTag("_g_guideChat", newGroup()).at(349.2033, getRelativeOffsetMiddleY(304.8186));

  // Both rows of enemy values share this group, apart from the health bar, so they can be reached
  // as one element. Its origin is the banner's, which keeps the rows at the same heights, 93 and
  // 130, as the player's.
  auto values = banner.insertWithTag("_gGuideCri", newGroup());
  auto attackPlate = addLabelPlate(values, "img_103_0_0", kBonusPlate).at(455, 93);
  values
      .insertWithTag("_txt_enemyAtkTip",
                     newFittedRichText(attackPlate, 30, {.text = "sss", .size = 22, .color = color::body}))
      .at(468, 93, Left);
  values.insertWithTag("_txt_enemyAtkNum", newBodyText({.text = "sss", .size = 22})).at(555, 93, Left);
  auto ratePlate = addLabelPlate(values, "img_103_1", kRatePlate).at(455, 130);
  values
      .insertWithTag("_txtEnemyCriRatioTip",
                     newFittedRichText(ratePlate, 30, {.text = "sss", .size = 22, .color = color::body}))
      .at(468, 130, Left);
  values.insertWithTag("_txtEnemyCriRatioNum", newBodyText({.text = "sss", .size = 22})).at(560, 130, Left);
  values.insertWithTag("_img_criMore", newImage(families::kMoreMark)).at(615.9966, 130);
}

// The order of insertion is the order of drawing: the backing first, then the values and the dish,
// and the tip last, over everything else in the banner. The waiting text takes nearly the same
// spot as the round's dish, 375 across and 131 against 133 down.
void addBanner(Handle root) {
  auto banner = root.insertWithTag("gFight", newGroup());
  // Being 154 high about y 147, the backing covers 70 to 224, which takes in the value rows and
  // the health bars.
  banner.insertWithTag("img_96", newImage("assets/newImage/scene/wujBailiqi/image/img4.png"))
      .at(375, 147)
      .sized(750, 154);
  banner.insertWithTag("img_102", newImage(kDishBacking)).at(374.9999, 132);
  addPlayerValues(banner);
  addRoundDish(banner);
  banner.insertWithTag("_txt_wait", newStrokeText(families::kDuelWaitText)).at(375, 131);
  addEnemy(banner);
  auto tip = banner.insertWithTag("_g_tip5", newGroup()).at(375, 208);
  // The strip is widened and flattened on its own. The text is its sibling rather than its child,
  // and so keeps its proportions.
  tip.insertWithTag("img_2", newImage("assets/image/bg/bg238.png")).scaled(1.2, 0.55).alpha255(229);
  tip.insertWithTag("_txtTip5", newBodyText());
}

// Positions here are those of the design canvas, since the group handed in stands at x 0 and at
// the middle-relative offset of y 0. The whole kitchen therefore moves as one with the screen's
// height.
void addKitchen(Handle bottom) {
  auto pan = bottom.insertWithTag("g_448", newGroup()).at(517.5615, 557.038);
  pan.insertWithTag("img_128", newImage(kPan));
  // Flattened a little more in height than in width. The scale is on this group, so whatever is
  // put into it shrinks to the pan, while the pan keeps its size.
  pan.insertWithTag("_g_tableFood", newGroup()).scaled(0.55, 0.5);
  auto lost = pan.insertWithTag("_g_loseFood", newGroup());
  // The scale works on the set size: 208 by 143 at 0.7 comes to about 146 by 100. The effect group
  // beside it is not scaled.
  lost.insertWithTag("img_loseFood", newImage(kLostDish)).sized(208, 143).scaled(0.7);
  lost.insertWithTag("_g_loseFoodEffect", newGroup()).at(0, -50);

  bottom.insertWithTag("img_45", newImage(kHearth)).at(221.9128, 549.751);
  bottom.insertWithTag("_gMyRole", newGroup()).at(225, 568);
  bottom.insertWithTag("_g_myChat", newGroup()).at(391.6478, 325.09);
  bottom.insertWithTag("_g_rightChat", newGroup()).at(430.9654, 290);

  auto speech = bottom.insertWithTag("_gChatWin", newGroup()).at(425.4591, 417.2512);
  const Sprite9Options bubble{"assets/newImage/scene/VTfenglai/image/image26.png", {32, 63, 32, 63}};
  // The negative scale mirrors the bubble and enlarges it to 1.2. The text and the morale token
  // are added to the speech group, not to the bubble, as they would be mirrored too.
  speech.insertWithTag("img_12", newSprite9Image(bubble)).scaled(-1.2);
  speech.insertWithTag("_txtChatWin", newRichText({.color = color::darkOutline, .yDis = "3"})).at(-90, 3, Left);
  auto morale = speech.insertWithTag("gEnemyShiqi", newGroup());
  morale.insertWithTag("img_98", newImage(kMoraleToken)).at(53, 0).scaled(0.45);
  morale.insertWithTag("_gEnemyShiqiNum", newGroup()).at(51, 10.22);
  bottom.insertWithTag("_g_numUp", newGroup()).at(567.2743, 380);
}

// The three tokens run from right to left: the first stands at x 295.58, the second at 234.46 and
// the third at 173.89. The groups gShiqi1 to gShiqi3 follow the same order, each about 10 below
// its token, so an index has to mean the same place in both sets.
void addMorale(Handle bottom) {
  auto morale = bottom.insertWithTag("_gGu", newGroup());
  // Added before the tokens, so its contents draw behind them, whereas those of _g_fireUp, added
  // after them, draw in front.
  morale.insertWithTag("_g_fireHit", newGroup()).at(226.4258, 500).scaled(0.65);
  morale.insertWithTag("img_98_0", newImage(kMoraleToken)).at(295.58, 528.9025).scaled(0.45);
  morale.insertWithTag("img_98_1", newImage(kMoraleToken)).at(234.4571, 509.9608).scaled(0.45);
  morale.insertWithTag("img_98_2", newImage(kMoraleToken)).at(173.8853, 530.3074).scaled(0.45);
  morale.insertWithTag("gShiqi1", newGroup()).at(293.1556, 538.3507);
  morale.insertWithTag("gShiqi2", newGroup()).at(230.2205, 520.5526);
  morale.insertWithTag("gShiqi3", newGroup()).at(171.406, 540.9568);
  // This area takes in the middle and left tokens, the next one the right token. Their centres are
  // 116 apart and their half widths, 75 and 40, add up to 115, so they just miss each other.
  // Widening either would make them compete for a touch.
  morale.insertWithTag("_rectShiqi", newTouchArea(150, 120)).at(188.873, 520.8292);
  morale.insertWithTag("_rectShiqiWenhao", newTouchArea(80, 100)).at(304.9382, 527.9642);
  morale.insertWithTag("_g_fireUp", newGroup()).at(228.1414, 534.22);

  auto current = morale.insertWithTag("g_curShiqi", newGroup()).at(140.5961, 574.2401);
  auto backing = current.insertWithTag("img_196", newImage("assets/newImage/scene/hundredLeader/image/img34.png"));
  backing.at(-40, 0).scaled(1.35, 0.92).alpha255(229);
  current.insertWithTag("_txt_curShiqi", newBodyText({.size = 22})).at(-130, 0, Left);
}

// Two plates with centred texts, then a counter that is built differently: its text is anchored by
// its left edge at 565, so it grows to the right as the number gets longer.
void addScoreLine(Handle bottom) {
  auto scores = bottom.insertWithTag("gText", newGroup());
  // The plate has to exist before its text, which is fitted to it. Both go into the same group at
  // the same point, so the text is centred on the plate without being affected by the plate's
  // height of 36.
  auto addScore = [&](std::string_view plateTag, std::string_view tag, Num x) {
    auto plate = scores.insertWithTag(plateTag, newImage("assets/newImage/scene/KRVChef/image/image11.png"));
    plate.at(x, 617).height(36);
    const RichTextOptions style{.text = "Text Labelssss", .size = 22, .color = families::kDuelScoreText};
    scores.insertWithTag(tag, newFittedRichText(plate, 131, style)).at(x, 617);
  };
  addScore("img_112", "_txtRank", 130);
  addScore("img_112_0", "_txtScore", 375);
  auto counter = scores.insertWithTag("_gDrawNum", newGroup());
  counter.insertWithTag("img_95", newImage("assets/newImage/scene/krvBailiqi/image/img1.png")).at(614.9581, 618);
  counter.insertWithTag("_txtNum", newRichText({.size = 22, .color = families::kDuelScoreText})).at(565, 617, Left);
}

/// The duel, full screen. All below the banner keeps to the screen's middle, the buttons too.
Prefab createMainView() {
  // Layers go in from back to front: wall, banner, table, the empty middle group, the kitchen with
  // its buttons, and the top bar. The banner therefore draws over the wall but under the table and
  // all that follows it.
  Prefab root;
  auto wall = root.insertWithTag("imgBg", newImage("assets/newImage/scene/krvBailiqi/bg/bg1.jpg"));
  // Wall and table have to meet without a gap. The wall, 686 high about 184, ends at 527; the
  // table, 948 high with its foot at 1474, begins at 526. Both take the same middle-relative
  // offset, so this overlap of 1 holds at any screen height.
  wall.at(375.0011, getRelativeOffsetMiddleY(184)).sized(750, 686);
  addBanner(root);
  auto table = root.insertWithTag("imgBottom", newImage("assets/newImage/scene/krvBailiqi/bg/bg2.jpg"));
  table.at(375, getRelativeOffsetMiddleY(1474), Bottom).sized(750, 948);
  root.insertWithTag("_gMid", newGroup());

  // One offset for the group replaces one for each child: the helpers that fill it use plain
  // canvas positions. An element added to the root instead would need getRelativeOffsetMiddleY for
  // its own y.
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addKitchen(bottom);
  addMorale(bottom);
  addScoreLine(bottom);
  families::addFlightWindow(bottom, 710, 540, -225).at(375, 872);
  families::addDuelButtons(bottom, families::DuelLine::wuj,
                           newTintButton("assets/newImage/scene/krvBailiqi/btn/btn1.png"));
  auto stamina = bottom.insertWithTag("gTili", newGroup()).at(445, 1259);
  // The plate keeps its natural width and is 67 high. It goes in before the stamina display, which
  // has to draw on top of it.
  const Sprite9Options plate{"assets/newImage/common/image9/img86.png", {42, 45, 25, 45}, natural, 67};
  stamina.insertWithTag("imgTili", newSprite9Image(plate)).at(-73.2025, -8);
  families::addStamina(stamina, 22);
  families::addDuelFooter(bottom);

  // Added last so that the bar lies over the scene and is not covered by it.
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375.0004, 39);
  return root;
}

/// A number, centred on the origin.
Prefab createBmNum() {
  Prefab root;
  root.insertWithTag("_bm_num", newBMText({.size = 38, .font = font::title}));
  return root;
}

/// Rank row of six columns, centred on the origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// Award popup with two tabs, full screen.
Prefab createAwardView() { return families::duelAwardPopup(); }

/// The list of boss awards, which hangs from the origin.
Prefab createBossAward() { return families::bossAwardList(); }

/// A titled row of that list; the origin is the top-left corner.
Prefab createBossAwardItem() { return families::bossAwardRow(); }

/// A row without title or note; the origin is the top-left corner.
Prefab createAwardItem() { return families::duelAwardRow(); }

/// Achievement popup, centred on the origin.
Prefab createAchieveView() { return families::duelAchievementPopup(48, -2); }

/// The blocks of a duel's result, centred on the origin.
Prefab createFightResultView() { return families::duelResultBlocks(); }

// Everything is measured from the screen's centre, where the two halves of the background meet:
// the upper is anchored by its foot, the lower by its top. With 806 above and 820 below they cover
// 1626 in height, enough for a 1624 screen.
void addBossScene(Handle root) {
  auto scene = root.insertWithTag("g_320", newGroup()).at(0.5 * W(), 0.5 * H());
  scene.insertWithTag("imgBg", newImage("assets/newImage/scene/krvTravel/bg/bg3.jpg")).anchor(Bottom).sized(750, 806);
  scene.insertWithTag("_img_role", newImage("assets/image/servant/full/155.png")).at(181.4276, -232.7415);
  scene.insertWithTag("_g_numUp", newGroup()).at(166.6755, -187.6737);
  scene.insertWithTag("_g_bossChat", newGroup()).at(-44.5031, -424.7038);
  // The lower half comes after the boss, the numbers and the chat, so it hides whatever of them
  // reaches below the middle. Adding it earlier would show the boss's full figure.
  scene.insertWithTag("img_61", newImage("assets/newImage/scene/krvTravel/bg/bg4.jpg")).anchor(Top).sized(750, 820);
}

// The group has no offset, so the strip stays at the top edge whatever the screen's height. An
// alpha of 127 out of 255 leaves its black about half transparent.
void addBossStrip(Handle root) {
  auto top = root.insertWithTag("gTop", newGroup());
  top.insertWithTag("rt_4", newRect({750, 80, color::black})).anchor(TopLeft).alpha255(127);
  top.insertWithTag("img_168", newImage(kDishBacking)).at(83, 0, Top);
  // The dish's name lies 37 below its origin, at y 98, and so hangs below the 80-high strip.
  addDish(top, "g_food", 0.45, 0.45).at(83, 61);
  auto plate = addLabelPlate(top, "img_9", kBonusPlate).at(170, 39);
  top.insertWithTag("_txt_tip1", newFittedRichText(plate, 39, {.text = "ssss", .size = 22, .color = color::body}))
      .at(178, 39, Left);
  top.insertWithTag("_txt_atkUp", newBodyText({.text = "sssss", .size = 22})).at(246.0161, 39, Left);
  families::addHpBar(top, "_imgProgressUp", 200, art::orangeFill).at(583, 35);
  // Here the text is a sibling of the bar and repeats its position; in the duel both stand at the
  // origin of a shared health group. If the bar moves, this line has to move with it.
  top.insertWithTag("_txtProgressUp", families::newHpText(20)).at(583, 35);
  top.insertWithTag("img_10", newImage(kEnemyBox)).at(429, 43);
  top.insertWithTag("_txt_tip2", newStrokeText(families::kEnemyBoxTip)).at(429, 36);
  top.insertWithTag("img_11", newImage("assets/newImage/scene/newManyBoss/image/image82.png")).at(705, 35);
  const StrokeTextOptions tip{
      .text = "sss", .size = 20, .color = color::name, .strokeColor = color::darkOutline, .offset = 2};
  top.insertWithTag("_txt_tip3", newStrokeText(tip)).at(705, 35);
}

// The pan, the food, the smoke and the lost dish stand within a few units of x 572, each with its
// own position under the stage. Moving the pan alone would leave the others behind.
void addCookingStage(Handle root) {
  auto stage = root.insertWithTag("g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  // The stretch is set on the picture and not on the stage, which keeps the food and the
  // animations in proportion.
  stage.insertWithTag("_img_pan", newImage(kPan)).at(569.25, 750).scaled(1.4, 1.8);
  stage.insertWithTag("_g_cookAni", newGroup()).at(235, 795);
  stage.insertWithTag("_g_tableFood", newGroup()).at(573.8186, 743.4885).scaled(0.8);
  stage.insertWithTag("_g_smokeAni", newGroup()).at(574.3634, 720);
  auto lost = stage.insertWithTag("_g_loseFood", newGroup()).at(572.0027, 741.7624);
  lost.insertWithTag("img_349", newImage(kLostDish));
  lost.insertWithTag("_g_loseFoodEffect", newGroup()).at(0, -50);
}

// The group takes the bottom-relative offset of y 0, so its children use canvas positions and keep
// their distance from the foot. A value at 1310 stays 24 above the edge, as 1334 is the canvas's
// full height.
void addPlayerStrip(Handle root) {
  const RichTextOptions text{.text = "sss", .color = color::body};
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  // Anchored by its top at the canvas's foot and flipped, so its 120 reach upwards, from 1334 to
  // 1214, behind the values and the health bar.
  bottom.insertWithTag("img_168_0", newImage("assets/image/bg/bg125.png")).at(375, 1334, Top).sized(750, 120).flipped();
  auto attackPlate = addLabelPlate(bottom, "img_103_2", kRatePlate).at(10, 1310).sized(60, 34);
  bottom.insertWithTag("_txt_atkTip", newFittedRichText(attackPlate, 32, text)).at(25, 1310, Left);
  bottom.insertWithTag("_txt_atkNum", newRichText(text)).at(84.9734, 1310, Left);
  auto bonusPlate = addLabelPlate(bottom, "img_103_0_1", kCriticalPlate).at(385, 1310).sized(60, 34);
  bottom.insertWithTag("_txt_myCriAddTip", newFittedRichText(bonusPlate, 32, text)).at(400, 1310, Left);
  bottom.insertWithTag("_txt_myCriAddNum", newRichText(text)).at(450, 1310, Left);
  // Anchored by its right edge, so a longer caption grows to the left, away from the health bar.
  // The bar, 660 wide about x 410, starts at 80, some 12 to the right of the caption's end.
  bottom.insertWithTag("_txt_tip4", newBodyText({.text = "ssss"})).at(68.3855, 1271, Right);

  auto health = bottom.insertWithTag("g_154", newGroup()).at(410, 1271);
  families::addHpBar(health, "_imgProgressDown", 660);
  health.insertWithTag("_txtProgressDown", families::newHpText(24));
  // In this strip the gauge stands above the bar, at y 1211, where the duel hangs it below; the
  // half turn points the ring the other way to match.
  addRingGauge(health, 180, -5).at(0, -60);
}

/// The boss fight, full screen.
Prefab createBossFightView() {
  // Each helper follows its own part of the screen: the scene its centre, the upper strip its top,
  // the stage its middle and the player's strip its foot. The skip button is added last, so
  // nothing built here lies over it.
  Prefab root;
  addBossScene(root);
  addBossStrip(root);
  addCookingStage(root);
  addPlayerStrip(root);
  auto skip = root.insertWithTag("_btnSkip", newOverButton("assets/image/button/btn33.png"));
  skip.at(686.9299, getRelativeOffsetMiddleY(945.8338));
  return root;
}

/// A boss fight's outcome, centred on the origin.
Prefab createBossResult() {
  Prefab root;
  root.insertWithTag("_txtTip", newRichText({.color = color::name})).at(0, -20);
  root.insertWithTag("_gIcon", newGroup()).at(0, 100);
  return root;
}

// One point for each level from 1 to 6, counted from the dial's centre. As y grows downwards, the
// flames climb from 65 to 165 above it. The loop that reads the table has its own fixed bound of
// 6, so the two have to be changed together.
constexpr Point kFlames[] = {{0, -65}, {0, -90}, {8, -107}, {10, -135}, {15, -155}, {0, -165}};
// The digits' places from left to right, relative to their group, which stands 72 below the dial's
// centre. They follow a shallow arch: the outer ones lie at about 47, the inner ones at 5 and 2.
// This table too needs an entry for each of the 6 levels.
constexpr Point kDialNumbers[] = {{-121, 48},   {-75.2113, 15},   {-25.0708, 5},
                                  {27.4716, 2}, {77.2703, 15.38}, {126.8675, 46.1452}};

/// The morale dial under a hearth, in screen coordinates.
Prefab createShiqiNum() {
  // The order matters for what covers what: the hearth goes over the burning wood, the flames over
  // the hearth, and the fire's number over the flames. The arrow comes last, so the digits and the
  // logs cannot hide it.
  Prefab root;
  auto dial = root.insertWithTag("g_62", newGroup()).at(0.5 * W(), 0.5 * H());
  dial.insertWithTag("img_40", newImage("assets/newImage/scene/krvBailiqi/image/img13.png")).at(0, 195).sized(750, 588);
  dial.insertWithTag("_img_woodFire", newImage("assets/newImage/scene/krvBailiqi/image/img14.png")).at(-8.9287, 260.92);
  dial.insertWithTag("img_47", newImage(kHearth)).at(-5.3839, -31.2417).scaled(1.6);
  auto flames = dial.insertWithTag("_g_fireAni", newGroup());
  // Tags count from 1 and the table from 0, hence the level - 1: f1 stands at (0, -65) and f6 at
  // (0, -165).
  for (int level = 1; level <= 6; ++level) flames.insertWithTag(Joined("f", level), newGroup()).at(kFlames[level - 1]);
  dial.insertWithTag("_g_fireHitAni", newGroup()).at(0, -110);
  dial.insertWithTag("_g_fireNum", newGroup()).at(0, -50);

  dial.insertWithTag("img_41", newImage("assets/newImage/scene/krvBailiqi/image/img15.png")).at(0, 168);
  auto numbers = dial.insertWithTag("_g_num", newGroup()).at(0.0015, 72);
  for (int level = 1; level <= 6; ++level) {
    // The level picks the picture, the tag and the place together. For level 4 that is num4.png,
    // tagged num4, at (27.4716, 2) in the group, or y 74 from the dial's centre.
    const Joined digit("assets/newImage/scene/krvBailiqi/image/num", level, ".png");
    numbers.insertWithTag(Joined("num", level), newImage(digit)).at(kDialNumbers[level - 1]);
  }
  dial.insertWithTag("_img_wood1", newImage("assets/newImage/scene/krvBailiqi/image/img17.png"))
      .at(-135.5446, 437.8335);
  dial.insertWithTag("_img_wood2", newImage("assets/newImage/scene/krvBailiqi/image/img16.png")).at(152.2767, 423.7258);
  dial.insertWithTag("_img_arrow", newImage("assets/newImage/scene/krvBailiqi/image/img12.png")).at(0, 236);
  return root;
}

/// The list of bosses, centred on the origin.
Prefab createBossListView() { return families::bossListPopup(); }

/// A boss of that list, whose values have labels; the origin is the top-left corner.
Prefab createBossListItem() {
  // The root comes from the shared card, so the values are added on top of its background. Both
  // plates are widened to 70 by 33 to hold longer labels than in the duel, and each label starts 6
  // or 7 to the right of its plate's edge.
  const RichTextOptions label = families::bossValueStyle(22, "ssssss");
  Prefab root = families::bossRowCard({1.050797, 1.098396}, 0.6);
  auto attackPlate = addLabelPlate(root, "img_6", kBonusPlate).at(228, 85).sized(70, 33);
  root.insertWithTag("_txt_atkTip", newFittedRichText(attackPlate, 57, label)).at(235, 85, Left);
  root.insertWithTag("_txt_atkNum", newRichText(families::bossValueStyle(22))).at(302.7008, 85, Left);
  auto healthPlate = addLabelPlate(root, "img_6_0", kRatePlate).at(441, 85).sized(70, 33);
  root.insertWithTag("_txt_hpTip", newFittedRichText(healthPlate, 57, label)).at(447, 85, Left);
  root.insertWithTag("_txt_hpNum", newRichText(label)).at(528, 85, Left);
  families::addBossRowChallenge(
      root, {.awardSize = 22, .stamp = "assets/newImage/common/tip/tip80.png", .lockWidth = 390, .lockSpacing = "2"});
  return root;
}

}  // namespace

// The creators sit in an unnamed namespace, so other source files cannot call them by name. A new
// one has to be listed here as well as given a placement below.
FABS_MODULE(createMainView, createBmNum, createRankViewItem, createAwardView, createBossAward, createBossAwardItem,
            createAwardItem, createAchieveView, createFightResultView, createBossFightView, createBossResult,
            createShiqiNum, createBossListView, createBossListItem);
// The morale dial, laid over the screen's middle, its elements in a group at the screen's centre.
FABS_PLACE(screen, createShiqiNum);
// "A single bitmap-font number": "the controller sets the number and places the group", and "which of the screens'
// number spots receive a `createBmNum` number" is left open, so it is shown alone.
FABS_PLACE(row, createBmNum);
// "The outcome of a boss fight, centred on the root's origin, with no frame of its own", as the other lines' outcome.
FABS_PLACE(popup, createBossResult);
// Laid out about their origin: the achievement and boss list popups in their raised frames, the fight result strip.
FABS_PLACE(popup, createAchieveView, createFightResultView, createBossListView);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// A copy of the tabbed award popup: a full screen under its top bar with two tab buttons over a content panel.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// The boss fight screen, the boss "behind the lower backdrop's edge at the screen's middle", strips at the top and the
// foot.
FABS_PLACE(
    screen.larger(
        edge::top | edge::bottom,
        "the two halves of the background are laid out for a 1624 screen, past the top and the bottom of a 1334 one"),
    createBossFightView);
// The duel, "a full-screen view": "the root group stands at the screen's top-left corner".
FABS_PLACE(
    screen.larger(
        edge::right | edge::top | edge::bottom,
        "the backgrounds are laid out for a 1624 screen and reach past the top and the bottom of a 1334 one, and the "
        "one-key plate runs past the right edge"),
    createMainView);
// A row of the boss list, 640 by 350, laid out from its top-left corner.
FABS_PLACE(in("createBossListView", "_cl_cusListView").box(640, 350), createBossListItem);
// Award rows drawn "at (0, 0)" from their top-left corner, their title plate "at (339.5, 28)": 679 wide about it.
FABS_PLACE(in("createBossAward", "_cusListView").box(679, 0).origin(0, 0), createBossAwardItem, createAwardItem);
// "The boss award list of `createBossAward` (680 wide, anchored at its top centre ...) fits the content panel when it
// stands at `_gContent`'s origin".
FABS_PLACE(in("createAwardView", "_gContent").box(680, 0).origin(340, 0), createBossAward);
}  // namespace assets::fabs::active::krvBailiqiView::krvBailiqiFabs
