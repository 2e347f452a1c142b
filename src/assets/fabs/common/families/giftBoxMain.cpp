/*
 * Builds the main gift box screen and its smaller pieces as trees of tagged groups, images and
 * texts. celebrationScreen() calls the region functions one after another, and each inserts its
 * nodes into the handle it is given; addStage(), addRedPacket() and addPrizeMask() hand back a
 * group that the caller fills further. Insertion order is drawing order, so a region moved within
 * the sequence covers different neighbours. finalPrize() repeats the prize block from the same
 * place constants, which ties the two layouts together.
 */
#include "assets/fabs/common/families/giftBoxMain.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families::giftBox {
namespace {

constexpr std::string_view kTopPlate = "assets/newImage/scene/yearendBonus/image/img16.png";
// Offsets inside the masked group, not inside the block. With kPrizeMask added, the left prize
// stands at -13.1105 - 185.8609 = -198.9714 and -309.3385 + 195.5575 = -113.781 in the block. A
// change here moves the prizes of both celebrationScreen() and finalPrize().
constexpr Point kLeftPrize{-185.8609, 195.5575}, kRightPrize{137.9675, 196.7456};
constexpr Point kPrizeMask{-13.1105, -309.3385};
constexpr Num kPrizeLightY = -264.2706, kAwardPlateY = -69.5313;

// The fixed size serves both the history line and the plate in addChangeAction(), so a longer text
// in one of them widens the other too.
Owned newLinePlate() { return newSprite9Image({art::shade, {12, 13, 12, 13}, 530.7281, 45}); }
Owned newAwardPlate() {
  return newSprite9Image({"assets/newImage/scene/yearendBonus/image/img12.png", {8, 45, 8, 45}});
}
Owned newOutlinedText() { return newStrokeText({.strokeColor = {59, 36, 0}}); }

/// `_g<name>Left` and `_g<name>Right`, each with its arrow under a shade.
void addArrows(Handle parent, std::string_view name, Point leftPlace, Point rightPlace) {
  constexpr std::string_view kShade = "assets/image/scene/battlefield/other/mask2.png";
  // The name lands in the middle of each tag: "Final" gives `_gFinalLeft` and `_imgFinalLeft`,
  // while the empty name from addAwardPlate() gives plain `_gLeft` and `_imgLeft`.
  auto left = parent.insertWithTag(Joined("_g", name, "Left"), newGroup()).at(leftPlace);
  left.insertWithTag(Joined("_img", name, "Left"), newImage(art::arrowRight)).rotated(180);
  // The quarter turn swaps the extents, so the shade covers 88 across and 116.2887 down. The right
  // one turns the other way, which keeps the pair facing each other.
  left.insertWithTag("img_114", newImage(kShade)).at(-50, 0, Bottom).sized(116.2887, 88).rotated(90);
  auto right = parent.insertWithTag(Joined("_g", name, "Right"), newGroup()).at(rightPlace);
  right.insertWithTag(Joined("_img", name, "Right"), newImage(art::arrowRight));
  right.insertWithTag("img_113", newImage(kShade)).at(32, 0, Bottom).sized(116.2887, 88).rotated(-90);
}

// Expects the group that addRedPacket() returns, since all places are relative to it. With that
// group at -11, the history line at 62 stands at 51 in the middle and the hint at -320 stands at
// -331. Hiding or moving `_gRedPackage` takes both along.
void addHistoryAndHint(Handle packet) {
  auto history = packet.insertWithTag("_gHistory", newGroup());
  auto icon = history.insertWithTag("_gHisIcon", newGroup()).at(-295, -380);
  icon.insertWithTag("imgHistory", newImage("assets/newImage/scene/znqGiftBox/btn/btn1.png"));
  history.insertWithTag("imgHistoryBg", newLinePlate()).at(0, 62).alpha(0.8);
  history.insertWithTag("_bmHistory", newBMText({.size = 35, .font = font::activeTip})).at(0, 62);
  auto hint = packet.insertWithTag("_gAwardHint", newGroup()).at(0, -320);
  hint.insertWithTag("imgHintBg", newImage("assets/newImage/common/image9/img103.png")).alpha(0.8);
  hint.insertWithTag("_bmHint", newBMText({.size = 35, .font = font::title}));
}

// Only the outer group is hidden, so showing `_gLimit` brings up mask, plate and both lines
// together. The lines keep 23 to either side of the plate's centre: 667 - 23 = 644 and 667 + 23 =
// 690.
void addLimitNotice(Handle root) {
  auto notice = root.insertWithTag("_gLimit", newGroup()).hidden();
  notice.insertWithTag("_gMask", newGroup());
  notice.insertWithTag("imgLimitBg", newSprite9Image({art::plate, {14, 86, 14, 86}}))
      .at(375, getRelativeOffsetY(667))
      .sized(616.6968, 133.0811);
  notice.insertWithTag("_txtLimit1", newRichText({.width = 600, .align = 0.5})).at(375, getRelativeOffsetY(644));
  notice.insertWithTag("_txtLimit2", newRichText({.width = 650, .align = 0.5})).at(375, getRelativeOffsetY(690));
}

/// Its background reaches far below the screen, so that the panel can be pulled up by its handle.
void addTaskPanel(Handle root) {
  // The origin for the whole panel: the handle at -70 and the hint at -122 stand above it, the
  // list below it. Moving this one group moves them all.
  auto panel = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetY(1034));
  panel
      .insertWithTag("_imgBottom",
                     newSprite9Image({"assets/newImage/scene/znqGiftBox/image/img4.png", {223, 86, 14, 86}}))
      .at(-2.2051, -133.123, TopLeft)
      .sized(750, 1087.296);
  panel.insertWithTag("_gTap", newGroup()).at(3.5348, -47.3662);
  // Moved into the tree below, so `tasks` must not be used after that. The list starts at 11.0443
  // and is 288 high, ending at 299.0443, well inside a background that reaches down to 1087.296 -
  // 133.123 = 954.173.
  auto tasks =
      newGridList({.width = 733, .height = 288, .lineGap = 0, .columnGap = 0, .topPadding = 10, .leftPadding = 10});
  panel.insertWithTag("_cusListView", std::move(tasks)).at(371.809, 11.0443, Top);

  // `handle` is the inner group `arrow`, not `_gArrow`: the place belongs to the outer group, and
  // the inner one can be turned or shifted without losing it.
  auto handle = panel.insertWithTag("_gArrow", newGroup()).at(375, -70).insertWithTag("arrow", newGroup());
  handle.insertWithTag("imgLine", newImage("assets/image/scene/lingyange/other/line.png")).sized(750, 22);
  handle.insertWithTag("_imgArrow", newImage("assets/image/scene/lingyange/other/btnLine.png"));
  // Inserted after the line and the arrow, so that it lies over them.
  handle.insertWithTag("_rectTap", newTouchArea(209.4253, 54.1756)).anchor(0.4989, 0.5);

  auto hint = panel.insertWithTag("_gHint", newGroup()).at(375, -122).hidden();
  hint.insertWithTag("imgHintBg", newImage("assets/newImage/common/image9/img67.png")).sized(349.4007, 41.1477);
  hint.insertWithTag("_txtHint", newOutlinedText());
}

}  // namespace

// What hangs on `middle` follows the screen's middle; the time plate, limit notice, top bar and
// task panel hang on the root and find their own places. They come last and so lie over the
// middle's content.
Prefab celebrationScreen() {
  Prefab root;
  auto middle = addStage(root, "assets/newImage/scene/znqGiftBox/bg/bg1.jpg");
  middle.insertWithTag("imgBg_0", newImage("assets/newImage/scene/znqGiftBox/image/img3.png"))
      .at(0, 221.478)
      .sized(720, 294);
  addHistoryAndHint(addRedPacket(middle, -11, {0, -30}, {0, 134}, {0, 182}));

  // Shares its origin with `_gRedPackage`, which also stands at -11. Neither is hidden here, so
  // the code that uses the screen has to choose between them.
  auto prizes = middle.insertWithTag("_gDraw", newGroup()).at(0, -11);
  addPrizeLight(prizes, "_gLight", {0, kPrizeLightY});
  auto window = addPrizeMask(prizes, "_gAwardMask", kPrizeMask);
  window.insertWithTag("_gPos1", newGroup()).at(kLeftPrize);
  window.insertWithTag("_gPos2", newGroup()).at(kRightPrize);
  addAwardPlate(prizes, kAwardPlateY);
  addMoreAwardsEntry(middle, "assets/newImage/scene/znqGiftBox/btn/btn2.png");

  auto rewards = middle.insertWithTag("_gInReward", newGroup()).at(-1.86, 89.069);
  // The two lines straddle the plate at -524: one 34 above it at -558, the other 27 below it at
  // -497.
  addDescription(rewards, -524, -558, -497);
  auto history = rewards.insertWithTag("history", newGroup()).at(280.9875, getRelativeOffsetMiddleY(472.4173));
  history.insertWithTag("_btnHistory", newTintButton("assets/newImage/scene/znqGiftBox/btn/btn4.png"));
  history.insertWithTag("_bmBtnHis", newBMText({.font = font::btnTitle, .charSpace = -7})).at(0, 35);
  addChangeAction(rewards, {-2.1613, 441.718}, 0.8, {0, 0});

  addTimePlate(root, 134, 119.0342, 24);
  addSurroundings(root);
  return root;
}

// Holds every state of a task at once. The day and normal forms lie on the same spot, with the
// normal one in front, and nothing is hidden here; the user of the row must pick a form and a
// state.
Prefab taskRow(std::string_view normalCaption) {
  constexpr Insets kFormInsets{57, 247, 57, 247}, kCaptionInsets{30, 34, 30, 34};
  // `kState` is shared by both buttons, the `_imgGet` stamp and the text `_txtUndone`, of which
  // one at a time can be read.
  constexpr Point kForm{356, 0}, kCaption{55, 8}, kState{601.8932, 56.3574};
  Prefab root;
  root.insertWithTag("_imgDay", newSprite9Image({"assets/newImage/scene/znqGiftBox/image/img5.png", kFormInsets}))
      .at(kForm, Top);
  root.insertWithTag("_imgNormal", newSprite9Image({"assets/newImage/scene/znqGiftBox/image/img6.png", kFormInsets}))
      .at(kForm, Top);
  root.insertWithTag("_imgDayIcon",
                     newSprite9Image({"assets/newImage/scene/znqGiftBox/language/img1.png", kCaptionInsets}))
      .at(kCaption, Top);
  root.insertWithTag("_imgNormalIcon", newSprite9Image({normalCaption, kCaptionInsets})).at(kCaption, Top);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(kState);
  root.insertWithTag("_btnGo", common::newBtn_red::createBtn()).at(kState);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(kState);
  root.insertWithTag("_rtxtGoal", newRichText()).at(115, 36, Left);
  root.insertWithTag("_txtAwardTip", newText({.text = "txt"})).at(115, 78, Left);
  root.insertWithTag("_txtUndone", newText({.text = "未完成", .color = color::warning})).at(kState);
  return root;
}

Prefab taskTab() {
  const ButtonOptions tab{.default_ = {art::tabButton, kButtonInsets, 147},
                          .over = {"assets/newImage/common/button/btn6_over.png", kButtonInsets, 147},
                          .text = "123456",
                          .size = 28,
                          .defaultColor = color::tab,
                          .overColor = color::tabPressed};
  Prefab root;
  // Half the tab's width of 147 is 73.5, so centring it at 73.85 puts its left edge almost on the
  // origin.
  root.insertWithTag("_btn", newButton(tab)).at(73.85, 30.9477);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(137, 9);
  root.insertWithTag("_imgLock", newImage("assets/image/scene/alliance/other/lock.png")).at(16, 31).scaled(0.7);
  return root;
}

// Has no `_gAward` group around the plate, so the offsets that addAwardPlate() gives relative to
// that group are already added up here. The left arrow's 31.4 there becomes -69.5313 + 31.4, about
// -38.13, and the text's -42.5 becomes about -112.
Prefab finalPrize() {
  Prefab root;
  addPrizeLight(root, "finalLight", {0, kPrizeLightY});
  auto window = addPrizeMask(root, "_gFinalMask", kPrizeMask);
  window.insertWithTag("_gFinalPos1", newGroup()).at(kLeftPrize);
  window.insertWithTag("_gFinalPos2", newGroup()).at(kRightPrize);
  root.insertWithTag("imgDateBg_0", newAwardPlate()).at(0, kAwardPlateY);
  root.insertWithTag("_txtFinalAward", newText()).at(0, -112);
  root.insertWithTag("_gFinalAward", newGroup()).at(0, kAwardPlateY);
  addArrows(root, "Final", {-325.822, -38.1645}, {342.8885, -37.707});
  return root;
}

// The background stays on the root and does not move with the returned group. Half the design
// width of 750 gives the x of 375, so children of `_gMiddle` count from the centre line.
Handle addStage(Handle root, std::string_view background) {
  root.insertWithTag("imgBg", newBackdrop(background)).height(1623);
  return root.insertWithTag("_gMiddle", newGroup()).at(375, getRelativeOffsetMiddleY(667));
}

// The three points are relative to the packet, not to `middle`: with y = -11, a level at 134
// stands at 123 and a lucky bar at 182 stands at 171. `_gUnder` comes first, so the art filled in
// later stays behind the level and the bar.
Handle addRedPacket(Handle middle, Num y, Point art, Point level, Point luckyBar) {
  auto packet = middle.insertWithTag("_gRedPackage", newGroup()).at(0, y);
  packet.insertWithTag("_gUnder", newGroup()).at(art);
  auto plate = packet.insertWithTag("_gLevel", newGroup()).at(level);
  // The parameter `art` does not get in the way of the namespace: a name before `::` is looked up
  // among namespaces and types only.
  plate.insertWithTag("imgLevelBg", newSprite9Image({art::shade, {12, 13, 12, 13}})).height(55.7132).alpha(0.8);
  plate.insertWithTag("_bmLevel", newBMText({.size = 32, .font = font::title}));

  const ProgressOptions bar{.sBgPath = art::barTrack, .sProgressPath = art::orangeFill, .iBgWidth = 443};
  auto luck = packet.insertWithTag("_gProgress", newGroup()).at(luckyBar);
  // 36 is just the starting value, to be replaced together with the text over it.
  luck.insertWithTag("_pbLucky", newProgress(bar)).setValue(36);
  luck.insertWithTag("_txtLucky", newOutlinedText());
  return packet;
}

// The scale comes on top of the size, so the light covers 750 * 1.15 = 862.5 by 741 * 1.15 =
// 852.15 and spills over the sides of a 750 wide screen.
Handle addPrizeLight(Handle block, std::string_view tag, Point place) {
  return block.insertWithTag(tag, newImage("assets/newImage/scene/yearendBonus/image/img1.png"))
      .at(place)
      .sized(750, 741)
      .scaled(1.15);
}

// The mask belongs to the group, so whatever is inserted into the returned handle is cut to its
// shape. Anything that must stay whole, such as the award plate, goes into the block instead.
Handle addPrizeMask(Handle block, std::string_view tag, Point place) {
  return block.insertWithTag(tag, cui::newGroup()).at(place).mask("assets/newImage/scene/yearendBonus/image/img17.jpg");
}

// Plate, text and arrows are relative to `_gAward`, so `y` alone moves the set. `_gCurAward`
// follows the plate at the same origin, which puts the award in front of it.
void addAwardPlate(Handle block, Num y) {
  auto award = block.insertWithTag("_gAward", newGroup()).at(0, y);
  award.insertWithTag("imgDateBg_0", newAwardPlate());
  award.insertWithTag("_txtAwardPre", newText()).at(0, -42.5);
  award.insertWithTag("_gCurAward", newGroup());
  addArrows(award, "", {-324.1693, 31.4}, {344.5417, 31.8});
}

void addMoreAwardsEntry(Handle middle, std::string_view icon) {
  auto today = middle.insertWithTag("_gToday", newGroup()).at(0, getRelativeOffsetMiddleY(613.584));
  auto entry = today.insertWithTag("_gMoreAward", newGroup()).at(297.7252, -404.4671);
  // An anchor about a quarter down the icon leaves most of it hanging below the group's origin,
  // with the caption at 65.
  entry.insertWithTag("imgIcon", newImage(icon)).anchor(0.472, 0.252);
  entry.insertWithTag("imgCaption", newImage("assets/newImage/scene/yearendBonus/language/img3.png")).at(0, 65);
}

void addDescription(Handle rewards, Num plateY, Num firstY, Num secondY) {
  rewards.insertWithTag("imgDescBg", newSprite9Image({kTopPlate, {12, 13, 12, 13}})).at(0, plateY);
  rewards.insertWithTag("_bmHaveDesc", newBMText({.size = 40, .font = font::title})).at(0, firstY);
  rewards.insertWithTag("_bmHaveDesc1", newBMText({.size = 40, .font = font::title})).at(0, secondY);
}

// `place.x` is used as it is, while `place.y` is converted first; passing an offset that is
// already converted would shift the group twice. The plate and its text stay 85 above the group's
// origin, whatever `button` is.
void addChangeAction(Handle rewards, Point place, Num plateAlpha, Point button) {
  auto action = rewards.insertWithTag("_gChange", newGroup()).at(place.x, getRelativeOffsetMiddleY(place.y.value()));
  action.insertWithTag("imgChangeBg", newLinePlate()).at(0, -85).alpha(plateAlpha);
  action.insertWithTag("_txtChange", newText({.size = 28})).at(0, -85);
  action.insertWithTag("_btnChange", newTintButton("assets/newImage/scene/znqGiftBox/btn/btn3.png")).at(button);
}

// `y` places the group and `timeY` counts from there: 134 and 24 put the time at 158, and the
// fixed -20 puts the opening text at 114. A different `height` stretches the plate but moves
// neither text.
void addTimePlate(Handle root, Num y, Num height, Num timeY) {
  auto plate = root.insertWithTag("_gTopContent", newGroup()).at(375, y);
  plate.insertWithTag("imgTimeBg", newSprite9Image({kTopPlate, {34, 45, 8, 45}, 450, height}));
  plate.insertWithTag("_rtxtTime", newBodyText({.size = 22})).at(0, timeY);
  plate.insertWithTag("_bmOpenDesc", newBMText({.size = 35, .font = font::activeTip})).at(0, -20);
}

// The task panel goes in last, so that it passes over the top bar and the limit notice when it is
// pulled up.
void addSurroundings(Handle root) {
  addLimitNotice(root);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("_gRule", newGroup()).at(-286.8905, 10.1307);
  addTaskPanel(root);
}

}  // namespace assets::fabs::families::giftBox
