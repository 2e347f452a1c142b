/*
 * Builds element trees for the duel, the boss fight, the morale wheel and the HP bars. Each screen
 * function creates a Prefab and passes its root to region helpers, which insert tagged elements
 * through the handle they receive. The DuelLine goes along with these calls and picks the art
 * folder, and in some places other elements or tags as well. Insertion order matters: backdrops
 * and plates go in before what lies on them. Coordinates are laid out for a width of 750 and a
 * height of 1334, and the relative offset functions adapt y to the screen. No state is kept
 * between calls.
 */
#include "assets/fabs/common/families/duelScreen.hpp"

#include <utility>

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/worldHub.hpp"

namespace assets::fabs::families {

namespace {

// Serves plates of several shapes, so each use has to give its own size, such as 250 x 43 under
// the stamina and 180 x 35 under the versus text.
constexpr std::string_view kDarkPlate = "assets/newImage/common/image9/img30.png";
constexpr RichTextOptions kSmallText{.size = 22, .color = color::body};
constexpr RichTextOptions kAttackText{.color = {228, 219, 201}};

// Both folders end in a slash, so the file name must start without one: "btn/btn2.png" for wuj
// gives "assets/newImage/scene/wujBailiqi/btn/btn2.png". A value other than fj falls to the wuj
// folder, so a further line needs a branch of its own here.
Joined sceneArt(DuelLine line, std::string_view file) {
  return Joined(line == DuelLine::fj ? "assets/newImage/scene/fjBailiqi/" : "assets/newImage/scene/wujBailiqi/", file);
}

Owned newSceneImage(DuelLine line, std::string_view file) { return newImage(sceneArt(line, file)); }

// Positions count from the banner's origin, which is the screen's top-left corner. The enemy side
// largely reflects them about the middle, as 750 - x: the name at 12 answers to 738, the `_gMyPro`
// group at 225 to 525. Move both sides together to keep the banner balanced.
void addPlayerSide(Handle banner, DuelLine line) {
  banner.insertWithTag("_txtMyName", newRichText({.color = color::highlight})).at(12, 93, Left);
  banner.insertWithTag("_txtMyAtk", newRichText(kAttackText)).at(140, 93, Left);
  banner.insertWithTag("imgCriRatioBg", newValuePlate(kRatePlate, 114, 32)).at(69, 126);
  banner.insertWithTag("_txtMyCriRatio", newRichText(kSmallText)).at(69, 126);
  auto bonus = banner.insertWithTag("_gCriAdd", newGroup()).at(192, 126);
  bonus.insertWithTag("imgCriAddbg", newValuePlate(kBonusPlate, 114, 32));
  bonus.insertWithTag("_txtMyCriAdd", newRichText(kSmallText));
  banner.insertWithTag("_gMyPro", newGroup()).at(225, 162);
  banner.insertWithTag("imgMyBox", newSceneImage(line, "image/img5.png")).at(0, 180, Left);
  banner.insertWithTag("_txtTip1", newStrokeText(kPlayerBoxTip)).at(56, 175);
  // The figure's y goes through the middle offset while the rest of this side has a fixed y, so
  // the distance between figure and box can differ from screen to screen.
  banner.insertWithTag("_gMyRole", newGroup()).at(175, getRelativeOffsetMiddleY(480));
}

void addEnemySide(Handle banner, DuelLine line) {
  banner.insertWithTag("_txtEnemyName", newRichText({.color = color::highlight})).at(738, 93, Right);
  banner.insertWithTag("_txtEnemyAtk", newRichText(kAttackText)).at(611, 93, Right);
  banner.insertWithTag("_gEnemyPro", newGroup()).at(525, 162);
  banner.insertWithTag("_imgRedBox", newSceneImage(line, "image/img6.png")).at(750, 180, Right);
  auto tips = banner.insertWithTag("_gTxtRight", newGroup());
  // For fj the tip is two lines, at 163 and 190, around the height where wuj has its single line
  // at 175. `_txtTip3` therefore exists for fj only, and code that serves both lines must not
  // count on it.
  tips.insertWithTag("_txtTip2", newStrokeText(kCentredEnemyBoxTip)).at(695, line == DuelLine::fj ? 163 : 175);
  if (line == DuelLine::fj) tips.insertWithTag("_txtTip3", newStrokeText(kCentredEnemyBoxTip)).at(695, 190);
  // Lies on the spot of the tips above but outside `_gTxtRight`, so hiding that group leaves this
  // text as it is. The chest that follows is centred almost on the same point, at 695, 177.
  banner.insertWithTag("_txtTip4", newStrokeText(kEnemyBoxTip)).at(695, 175);
  addDuelChest(banner);
  banner.insertWithTag("_gEnemyRole", newGroup()).at(575, getRelativeOffsetMiddleY(488));
  banner.insertWithTag("_gEnemyRoleInf", newGroup()).at(595, getRelativeOffsetMiddleY(488));
}

/// Returns the bubble's picture.
Handle addSpeech(Handle banner, std::string_view tag, std::string_view textTag, Num x) {
  // Text and bubble are siblings in one group. The caller can thus mirror the returned picture
  // without turning the words into mirror writing, and still show or hide both through the group's
  // tag.
  auto speech = banner.insertWithTag(tag, newGroup()).at(x, getRelativeOffsetMiddleY(245));
  auto bubble = speech.insertWithTag("imgBubble", newImage("assets/newImage/scene/VTfenglai/image/image26.png"));
  speech.insertWithTag(textTag, newRichText({.width = 160, .color = color::darkOutline, .yDis = "3"}));
  return bubble;
}

void addDuelBanner(Handle root, DuelLine line) {
  // The group has no position of its own, so everything in it is placed in screen coordinates.
  auto banner = root.insertWithTag("gFight", newGroup());
  banner.insertWithTag("imgStrip", newSceneImage(line, "image/img4.png")).at(375, 147).sized(750, 154);
  banner.insertWithTag("imgEmblem", newSceneImage(line, "image/img11.png")).at(374.9999, 124);
  // The waiting text and the round number share one spot, so only one of them can be shown at a
  // time without overlap.
  banner.insertWithTag("_txtWait", newStrokeText(kDuelWaitText)).at(375, 106);
  banner.insertWithTag("_bmRound", newBMText({.size = 40, .font = font::title})).at(375, 106);
  addPlayerSide(banner, line);
  addEnemySide(banner, line);
  if (line == DuelLine::fj) {
    auto tip = banner.insertWithTag("Group_43", newGroup()).at(375, 204);
    tip.insertWithTag("imgStrip", newImage("assets/image/bg/bg238.png")).scaled(1.2, 0.55);
    tip.insertWithTag("_txtTip5", newRichText(kSmallText));
  }

  // The enemy's rate and bonus are kept out of addEnemySide, in a group that can be handled as a
  // whole. The places reflect the player's, 750 - 192 = 558 and 750 - 69 = 681, but the order does
  // not: on both sides the rate stands left of the bonus.
  auto critical = banner.insertWithTag("_gGuideCri", newGroup());
  critical.insertWithTag("imgCriRatioBg", newValuePlate(kRatePlate, 114, 32)).at(558, 126);
  critical.insertWithTag("_txtEnemyCriRatio", newRichText(kSmallText)).at(558, 126);
  critical.insertWithTag("imgCriAddBg", newValuePlate(kBonusPlate, 114, 32)).at(681, 126);
  critical.insertWithTag("_txtEnemyCriAdd", newRichText(kSmallText)).at(681, 126);

  addSpeech(banner, "_gChatLost", "_txtChatLose", 330.99);
  // Only the bubble is mirrored, as that is what addSpeech returns.
  addSpeech(banner, "_gChatWin", "_txtChatWin", 421.21).mirrored();
}

void addMoraleSlots(Handle bottom, DuelLine line) {
  auto morale = bottom.insertWithTag("_gGu", newGroup());
  morale.insertWithTag("imgEnemySlot", newSceneImage(line, "btn/btn3.png")).at(576, 552);
  morale.insertWithTag("_gEnemyShiqi", newGroup()).at(577, 537);
  // Numbers run from right to left: `imgSlot1` stands at 225, `imgSlot2` at 139 and `imgSlot3` at
  // 52.
  int number = 1;
  for (int x : {225, 139, 52})
    morale.insertWithTag(Joined("imgSlot", number++), newSceneImage(line, "btn/btn3.png")).at(x, 553);
  // Starts again at 1 so that `gShiqi1` falls on `imgSlot1`, and so on. The two lists of x must
  // keep the same order, or contents would appear on the wrong slot.
  number = 1;
  for (int x : {225, 140, 52}) morale.insertWithTag(Joined("gShiqi", number++), newGroup()).at(x, 540);
  // Two touch areas share the row of slots. This one, 183 wide around 92.6, reaches from about 1
  // to 184 and takes slots 3 and 2; the next, 91 wide around 226.19, takes slot 1.
  morale.insertWithTag("_rectShiqi", newTouchArea(183, 120)).at(92.6, 549.75);
  morale.insertWithTag("_rectShiqiWenhao", newTouchArea(91, 121)).at(226.19, 550.37);
}

void addDuelBottom(Handle root, DuelLine line) {
  // The offset sits on the group, so the whole lower part shifts as one and its children keep
  // plain design coordinates. Applying the offset to a child again would shift it twice.
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("imgMidPlate", newSceneImage(line, "image/img2.png")).at(375, 614);
  const StrokeTextOptions tip{.size = 26, .color = {215, 203, 180}, .strokeColor = {21, 14, 13}, .offset = 2};
  bottom.insertWithTag("_txtMidTip", newStrokeText(tip)).at(375, 613);
  auto skip = bottom.insertWithTag("_gSkipTip", newGroup()).at(375, 537);
  skip.insertWithTag("imgPlate", newImage(art::plate)).width(400);
  skip.insertWithTag("_txtSkip", newBodyText());
  addMoraleSlots(bottom, line);

  auto scores = bottom.insertWithTag("gText", newGroup());
  scores.insertWithTag("_txtRank", newRichText({.size = 22, .color = kDuelScoreText})).at(54, 650, Left);
  scores.insertWithTag("_txtScore", newRichText({.size = 22, .color = kDuelScoreText})).at(375, 650);
  auto counter = scores.insertWithTag("_gDrawNum", newGroup());
  counter.insertWithTag("imgIcon", newSceneImage(line, "image/img3.png")).at(614.9581, 648);
  counter.insertWithTag("_txtNum", newRichText({.color = kDuelScoreText})).at(569, 649, Left);

  // With 650 x 550 around 375, 901 the window's bottom-left corner, the origin of its two layers,
  // comes to 50, 1176 within this group. The touch area's y is counted from that corner, hence the
  // negative value.
  addFlightWindow(bottom, 650, 550, -278.7583).at(375, 901);
  const Joined boss = sceneArt(line, "btn/btn1.png");
  // The lines differ in the kind of button and not just in its picture, so it is made here and
  // handed over ready to addDuelButtons.
  addDuelButtons(bottom, line, line == DuelLine::fj ? newOverButton(boss) : newTintButton(boss));
  auto stamina = bottom.insertWithTag("gTili", newGroup()).at(445, 1263);
  // The plate has to go in before addStamina adds the text and the button, or it would cover them.
  // It spans -201 to 49 in the group, which leaves the button at 20 on its right end.
  stamina.insertWithTag("imgTili", newImage(kDarkPlate)).at(-76, 0).sized(250, 43);
  addStamina(stamina, 20);
  addDuelFooter(bottom);
}

// Left and right are built from the same two pictures, the left piece being mirrored. A piece and
// its number share a group, so moving or scaling that group carries the number along.
void addTallies(Handle root, DuelLine line) {
  auto tallies = root.insertWithTag("_gQizi", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  tallies.insertWithTag("imgPedestalL", newSceneImage(line, "image/img14.png")).at(348, 542);
  auto left = tallies.insertWithTag("_gImgQiziL", newGroup()).at(343.95, 506.4791);
  // The picture lies up and to the side of its group's origin, so a rotation or scaling of the
  // group works from a point near the piece's lower inner side and not from its centre.
  left.insertWithTag("imgQiziL", newSceneImage(line, "image/img13.png")).at(-35.809, -65.5888).mirrored();
  left.insertWithTag("_gTotalNumL", newGroup()).at(-40.0487, -66.135).scaled(1.2);
  tallies.insertWithTag("imgPedestalR", newSceneImage(line, "image/img14.png")).at(410, 542);
  auto right = tallies.insertWithTag("_gImgQiziR", newGroup()).at(405.3501, 507.31);
  right.insertWithTag("imgQiziR", newSceneImage(line, "image/img13.png")).at(35.7132, -66.7977);
  right.insertWithTag("_gTotalNumR", newGroup()).at(40.7116, -66.8002).scaled(1.2);

  auto versus = tallies.insertWithTag("Group_1048", newGroup()).at(375, 560);
  versus.insertWithTag("imgPlate", newImage(kDarkPlate)).sized(180, 35);
  versus.insertWithTag("_txtPk",
                       newStrokeText({.size = 22, .color = color::body, .strokeColor = {15, 14, 14}, .offset = 2}));
  versus.insertWithTag("_imgWenhao", newImage("assets/newImage/scene/newManyBoss/other/rule.png"));

  auto help = tallies.insertWithTag("_gWenhao", newGroup()).at(516.05, 488.7068);
  help.insertWithTag("imgBubble", newImage(art::bubble)).sized(320, 100);
  help.insertWithTag("_txtWenhao", newRichText({.size = 22, .width = 300, .color = color::name, .align = 0.5}))
      .at(0, -8);
  // These empty groups lie almost on the origins of the two piece groups. They come last and so
  // show above the pieces, the versus plate and the help bubble.
  tallies.insertWithTag("_gQiziAniL", newGroup()).at(340.33, 506.5317);
  tallies.insertWithTag("_gQiziAniR", newGroup()).at(418.17, 504.9189);
}

constexpr std::string_view kEdgeShade = "assets/image/bg/bg125.png";
constexpr std::string_view kFighterPlate = "assets/image/bg/yamen/yamen_bg9.png";
constexpr StrokeTextOptions kFighterName{
    .size = 30, .color = color::highlight, .strokeColor = color::darkOutline, .offset = 2};
constexpr StrokeTextOptions kFighterAttack{
    .size = 26, .color = color::body, .strokeColor = color::darkOutline, .offset = 2};

void addBoss(Handle root, DuelLine line) {
  auto top = root.insertWithTag("gTop", newGroup());
  top.insertWithTag("imgShade", newImage(kEdgeShade)).at(375, 0, Top).sized(750, 55);
  // The tag depends on the line: fj gets the finished picture `_enemyRole`, wuj an empty group
  // `_g_enemyRole` at the origin, to be filled and placed from outside. Code that looks up the
  // enemy has to know which line it serves.
  if (line == DuelLine::fj) {
    top.insertWithTag("_enemyRole", newSceneImage(line, "image/img15.png")).at(496, 317);
  } else {
    top.insertWithTag("_g_enemyRole", newGroup());
  }
  top.insertWithTag("imgDetailBg_0", newImage(kFighterPlate)).at(197, 149).mirrored();
  top.insertWithTag("_txtEnemyName", newStrokeText(kFighterName)).at(30, 120, Left);
  top.insertWithTag("_txtEnemyAtk", newStrokeText(kFighterAttack)).at(30, 170, Left);
  top.insertWithTag("_gEnemyChat", newGroup()).at(347.5318, 449.7803);
}

void addChallenger(Handle root, DuelLine line) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  // Hung by its top edge from 1334 and then flipped, the strip reaches upwards and covers 1279 to
  // 1334, the counterpart of the boss's strip from 0 to 55.
  bottom.insertWithTag("imgShade", newImage(kEdgeShade)).at(375, 1334, Top).sized(750, 55).flipped();
  auto figure = bottom.insertWithTag("_myRole", newGroup()).at(288, 1030);
  // For fj the group starts empty; for wuj it already holds a picture, which anything added later
  // will lie over.
  if (line == DuelLine::wuj) figure.insertWithTag("img_2", newSceneImage(line, "image/img30.png"));
  bottom.insertWithTag("imgDetailBg", newImage(kFighterPlate)).at(555.9888, 1185);
  bottom.insertWithTag("_txtMyName", newStrokeText(kFighterName)).at(720, 1142, Right);
  bottom.insertWithTag("_txtMyAtk", newStrokeText(kFighterAttack)).at(720, 1184.09, Right);
  bottom.insertWithTag("imgCriAddBg", newValuePlate(kBonusPlate, 120, 38)).at(660, 1230);
  bottom.insertWithTag("_txtMyCriAdd", newBodyText()).at(660, 1230);
  bottom.insertWithTag("imgCriRatioBg", newValuePlate(kRatePlate, 120, 38)).at(515, 1230);
  bottom.insertWithTag("_txtMyCriRatio", newBodyText()).at(515, 1230);
}

// One slot of the wheel: where its ray is centred, how far the ray is turned in degrees, and where
// its number goes. The slots lie about 121 from the pointer's hub at 375, 586, at steps of 60
// degrees.
struct WheelSlot {
  Point ray;
  Num angle;
  Point number;
};

/// Clockwise from the top.
constexpr WheelSlot kWheelSlots[] = {
    {{375, 465}, 0, {375, 459}},
    {{481.0852, 525.5365}, 60.0001, {485, 524}},
    {{479.3602, 649.0222}, 120, {484, 651}},
    {{375.3085, 707.694}, 180, {375, 713}},
    {{270.8377, 649.2523}, 240.0001, {265, 650}},
    {{269.5881, 526.4037}, 299.9999, {263, 524}},
};

// The bar and its figures both stay on the origin, so the text is centred on the bar. The tags are
// the same for each width, which lets one piece of code drive either bar.
Prefab captionedHpBar(Num width, Num textSize) {
  Prefab root;
  addHpBar(root, "_imgProgress", width);
  root.insertWithTag("_txtProgress", newHpText(textSize));
  return root;
}

}  // namespace

Prefab duelScreen(DuelLine line) {
  Prefab root;
  // Before the offsets the backdrop reaches down to about 746, while the table, 776 high on the
  // bottom edge, begins at 558. The overlap keeps a gap from opening between them when their two
  // kinds of offset differ.
  root.insertWithTag("imgBg", newSceneImage(line, "bg/bg2.jpg")).at(375, getRelativeOffsetMiddleY(299)).sized(750, 895);
  auto table = root.insertWithTag("imgBottom", newSceneImage(line, "image/img1.png"));
  table.at(375, getRelativeOffsetY(1334), Bottom).sized(750, 776);
  addDuelBanner(root, line);
  // An empty layer whose place in the order is its point: what is added to it shows above the
  // banner but below the bottom region and the tallies.
  root.insertWithTag("_gMid", newGroup());
  addDuelBottom(root, line);
  addTallies(root, line);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375.0004, 39);
  return root;
}

Prefab bossFightScreen(DuelLine line) {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(sceneArt(line, "bg/bg3.jpg")));
  addBoss(root, line);
  addChallenger(root, line);
  // Placed on the root with an offset of its own, unlike the boss's chat, which belongs to `gTop`.
  // Moving or hiding `gBottom` does not affect it.
  root.insertWithTag("_gMyChat", newGroup()).at(325.3185, getRelativeOffsetY(610.45));
  root.insertWithTag("_btnSkip", newOverButton("assets/image/button/btn33.png")).at(700, getRelativeOffsetMiddleY(904));
  return root;
}

Prefab moraleWheel(DuelLine line) {
  Prefab root;
  root.insertWithTag("imgBg", newSceneImage(line, "image/img12.png")).at(375, getRelativeOffsetMiddleY(667));
  // Rays and numbers have separate layers, so that no ray can cover the number of a neighbouring
  // slot. Both layers take the same offset, which keeps them aligned with each other.
  auto rays = root.insertWithTag("_gLight", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  auto numbers = root.insertWithTag("_gNum", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  int number = 1;
  for (const WheelSlot& slot : kWheelSlots) {
    rays.insertWithTag(Joined("light", number), newSceneImage(line, "image/img20.png"))
        .at(slot.ray)
        .rotated(slot.angle);
    // The count goes up only here, after the ray has used it, so `light3` and `imgNum3` belong to
    // the same slot.
    numbers.insertWithTag(Joined("imgNum", number++), newGroup()).at(slot.number);
  }
  auto pointer = root.insertWithTag("_gArrow", newGroup()).at(375, getRelativeOffsetMiddleY(586));
  // Raised by 18 so that the group's origin stays on the hub: turning `_gArrow` swings the pointer
  // around 375, 586 and not around the picture's own centre.
  pointer.insertWithTag("img_4", newSceneImage(line, "image/img21.png")).at(0, -18);
  return root;
}

Prefab duelHpBar(DuelLine line) {
  Prefab root = captionedHpBar(240, 20);
  root.insertWithTag("_imgHpLight", newSceneImage(line, "image/img23.png")).alpha(0.6);
  return root;
}

Prefab bossHpBar() { return captionedHpBar(740, 24); }

// Sets no position, so the bar stays on the parent's origin until the caller moves the returned
// handle. Only the width is given; the height is left to the progress element.
Handle addHpBar(Handle parent, std::string_view tag, Num width, std::string_view fill) {
  const ProgressOptions bar{.sBgPath = art::barTrack, .sProgressPath = fill, .iBgWidth = width};
  return parent.insertWithTag(tag, newProgress(bar)).setValue(100);
}

Owned newHpText(Num size) { return newStrokeText({.size = size, .strokeColor = color::darkOutline}); }

// Scaled as a nine-part sprite, which keeps the corners undistorted at sizes such as 114 x 32 and
// 120 x 38. The same grid applies to any path passed in, so a new picture has to suit it.
Owned newValuePlate(std::string_view path, Num width, Num height) {
  return newSprite9Image({path, {8, 8, 8, 8}, width, height});
}

void addDuelChest(Handle banner) {
  auto chest = banner.insertWithTag("_gAwardBox", newGroup()).at(695, 177);
  // Goes in ahead of the chest so that a light effect added later shines from behind it.
  chest.insertWithTag("_gBoxLight", newGroup()).at(0, -15);
  chest.insertWithTag("_imgAwardBox", newImage("assets/image/other/award_box/box4_default.png"));
  const StrokeTextOptions count{
      .text = "99", .size = 26, .color = color::body, .strokeColor = {71, 40, 38}, .offset = 2};
  chest.insertWithTag("_txtBoxNum", newStrokeText(count)).at(32.68, 10.05);
}

Handle addFlightWindow(Handle bottom, double width, double height, Num touchY) {
  // The container's own origin is its middle and y grows downwards, so the bottom-left corner of a
  // 650 x 550 window is -325, 275. Seen from there, points inside the window have a positive x and
  // a negative y.
  const Point corner{-width / 2, height / 2};
  auto window = bottom.insertWithTag("container", newContainer(width, height));
  window.insertWithTag("_gIcon", newGroup()).at(corner);
  auto texts = window.insertWithTag("_gUpText", newGroup()).at(corner);
  // Keeps its size of 750 x 550 whatever the window measures; half the width centres it across the
  // window.
  texts.insertWithTag("rect_9", newTouchArea(750, 550)).at(width / 2, touchY);
  return window;
}

// Takes over the boss button, so the caller's object must not be used afterwards. Positions are
// those of the bottom group, which has to carry the screen offset already.
void addDuelButtons(Handle bottom, DuelLine line, Owned&& bossButton) {
  auto row = bottom.insertWithTag("gBtn", newGroup());
  row.insertWithTag("_btnBoss", std::move(bossButton)).at(84, 1213);
  row.insertWithTag("_bmBoss", newBMText({.size = 52, .font = font::btnTitle, .charSpace = -6})).at(84, 1250);
  // The finished stamp has one tag and one spot for both lines; only the picture and its scale
  // differ, so a controller can show it without asking for the line.
  if (line == DuelLine::fj) {
    row.insertWithTag("_imgOverBoss", newImage("assets/newImage/common/tip/cn_tip_yizhansheng.png")).at(84, 1218);
  } else {
    row.insertWithTag("_imgOverBoss", newImage("assets/newImage/common/tip/cn_tip_ywc.png")).at(84, 1218).scaled(0.7);
  }
  row.insertWithTag("_imgBossRed", newImage(art::redCount)).at(131.5161, 1163.084);
  auto time = row.insertWithTag("_gBossTime", newGroup()).at(84, 1259);
  time.insertWithTag("img_111", newImage(art::plate)).sized(140, 30);
  time.insertWithTag("_txtBossTime", newRichText({.size = 22, .color = color::green}));

  // Despite its tag this is a plain group: picture and caption are its children and move or scale
  // together.
  auto fight = row.insertWithTag("_btnFight", newGroup()).at(375, 1194);
  fight.insertWithTag("imgFight", newSceneImage(line, "btn/btn2.png"));
  const StrokeTextOptions caption{.size = 32, .color = {255, 243, 224}, .strokeColor = {99, 68, 18}, .offset = 2};
  fight.insertWithTag("_txtBtnFight", newStrokeText(caption)).at(0, -9);
}

// Everything is placed around the group's origin, so the caller decides the position and, through
// buttonX, how far right the button stands to suit its plate.
void addStamina(Handle stamina, Num buttonX) {
  stamina.insertWithTag("_txtCurTili", newBodyText({.text = "text"})).at(-82, 0);
  stamina.insertWithTag("_btnAddTili", newOverButton(art::addButton)).at(buttonX, 0);
}

void addDuelFooter(Handle bottom) {
  auto oneKey = bottom.insertWithTag("gOneKey", newGroup()).at(680, 1245);
  oneKey.insertWithTag("img_85", newImage(kDarkPlate)).at(3, 0).sized(240, 45);
  // Anchored at its right end, the text grows leftwards to the tick box. The box is 44 wide around
  // -97 and ends at -75, which leaves 136 for the words up to 61.
  oneKey.insertWithTag("_txtOneKey", newBodyText()).at(61, 0, Right);
  auto box = oneKey.insertWithTag("_checkOneKey", newOverCheckBox(art::tickBox, "over"));
  box.at(-97, 0).sized(44, 45);

  auto experience = bottom.insertWithTag("Group_50", newGroup()).at(375, 1308);
  experience.insertWithTag("img_5", newImage("assets/image/bg/bg23.png")).scaled(1.2, 0.65);
  experience.insertWithTag("_txtCurExp", newBodyText());
  experience.insertWithTag("_imgMore", newImage(kMoreMark));
}

}  // namespace assets::fabs::families
