// The spring business's main view, the small things that appear on its land, and the maid's upgrade.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab1 {
namespace {

// The paths and the colour named here are each used at two or more points below, so a change to
// one of them changes its look everywhere at once. The coin, for instance, marks income, prices,
// the hint, the gain mark, the guide step and the maid's upgrade. Art used at a single point stays
// written out where it is inserted.
constexpr std::string_view kCoin = "assets/newImage/scene2/qySpring/image/img3.png";
constexpr std::string_view kRedMark = "assets/newImage/scene2/qySpring/image/img41.png";
constexpr std::string_view kLinePlate = "assets/newImage/scene2/qySpring/image/img21.png";
constexpr std::string_view kButtonArt = "assets/newImage/scene2/qySpring/btn/btn4.png";
constexpr std::string_view kArrow = "assets/newImage/common/other/arrow.png";
constexpr Color kDarkBrown{82, 54, 42};

// Fills the upper left corner with two rows of figures and the star badge. The strip group gets no
// position, so its children are placed directly in the view's coordinates, while the star's
// children are offsets from (63, 156).
void addFigures(Handle root) {
  auto strip = root.insertWithTag("g_info", newGroup());
  // Anchored by its left edge, the plate runs from x 78 to 78 + 330 = 408, and the lower one from
  // 77 to 657. Both go in before the icons and texts that lie on them.
  strip.insertWithTag("imgUpperPlate", newImage("assets/newImage/scene2/qySpring/image/img26.png"))
      .at(78, 130, Left)
      .width(330);
  strip.insertWithTag("imgLowerPlate", newImage("assets/newImage/scene2/qySpring/image/img27.png"))
      .at(77, 171, Left)
      .width(580);
  strip.insertWithTag("imgPlace", newImage("assets/newImage/scene2/qySpring/image/img40.png")).at(141, 135);
  // Left anchoring keeps the start of a value fixed beside its icon while its length changes. This
  // one may grow about 112 units, from 158 to the income coin's centre at 270, before the two
  // meet; the coin count below has 101, up to the score icon's left edge at 259.
  strip.insertWithTag("_txt_placeMax", newRichText({.color = kDarkBrown})).at(158, 133, Left);
  strip.insertWithTag("imgIncome", newImage(kCoin)).at(270, 134);
  strip.insertWithTag("_txt_incomeMax", newRichText({.color = kDarkBrown})).at(287, 133, Left);
  strip.insertWithTag("imgCoin", newImage(kCoin)).at(140, 170);
  strip.insertWithTag("_txt_curCoin", newRichText({.text = "Text", .color = color::name})).at(158, 170, Left);
  strip.insertWithTag("_img_score", newImage("assets/newImage/scene2/qySpring/image/img14.png")).at(259, 171, Left);
  strip.insertWithTag("_txt_score", newRichText({.color = color::name})).at(287, 170, Left);

  auto star = root.insertWithTag("_g_star", newGroup()).at(63, 156);
  star.insertWithTag("imgFrame", newImage("assets/newImage/scene2/qySpring/image/img25.png"));
  star.insertWithTag("imgStar", newImage("assets/newImage/scene2/qySpring/image/img32.png")).at(2, -2);
  star.insertWithTag("_txt_curStar", newText({.text = "9", .size = 48, .color = {159, 84, 46}})).at(2, -2);
  // Two empty groups on the same point as the star's picture and number, (2, -2), so whatever is
  // put into them is centred on the star. They go in last and so lie over the number.
  star.insertWithTag("_g_starCircle", newGroup()).at(2, -2);
  star.insertWithTag("_g_upLight", newGroup()).at(2, -2);
}

void addBottomButtons(Handle root) {
  // The chain ends on the inner group, so `wife` is `_g_wifeAdd` and not `g_175`. Its height of
  // -107 counts from the outer group's 1334, which makes 1227 before any adjustment by
  // getRelativeOffsetY.
  auto wife = root.insertWithTag("g_175", newGroup()).at(0, 1334).insertWithTag("_g_wifeAdd", newGroup());
  wife.at(94, getRelativeOffsetY(-107));
  // Both button pictures stand on the group's origin and neither is hidden here, so the second
  // covers the first until one of them is switched off.
  wife.insertWithTag("_img_wifeAdd1", newImage("assets/newImage/scene2/qySpring/btn/btn2.png"));
  wife.insertWithTag("_img_wifeAdd2", newImage("assets/newImage/scene2/qySpring/btn/btn8.png"));
  wife.insertWithTag("_img_wifeAddRed", newImage(art::redCount)).at(57, -52);
  wife.insertWithTag("_txt_wifeAdd", newOutlined(28, {141, 90, 77}, color::name)).at(0, 46);

  // One group carries the guest button, the `_txt_curTili` row and the maid button, so a single
  // relative height moves all three together and keeps the distances between them.
  auto corner = root.insertWithTag("g_guest", newGroup()).at(604, getRelativeOffsetY(1168));
  auto guests = corner.insertWithTag("_g_guest", newGroup());
  guests.insertWithTag("imgButton", newImage("assets/newImage/scene2/qySpring/btn/btn1.png"));
  // The first number ends at x 5 and the second, anchored left, starts at 25. They grow away from
  // each other, so the gap of 20 around x 15, where the text below is centred, stays the same for
  // any number of digits.
  guests.insertWithTag("_bm_guest1", newBMText({.size = 66, .font = font::btnTitle, .charSpace = -3})).at(5, 37, Right);
  guests.insertWithTag("_txt_guestBtnNum", newOutlined(32, {155, 239, 94}, color::darkOutline, 3)).at(15, 51);
  guests.insertWithTag("_bm_guest2", newBMText({.size = 66, .font = font::btnTitle})).at(25, 37, Left);
  corner.insertWithTag("imgTiliBg", newImage(art::plate)).at(-15, 102);
  corner.insertWithTag("_txt_curTili", newRichText({.color = color::name})).at(-12, 102);
  corner.insertWithTag("_btn_addTili", newImage(art::addButton)).at(95, 102);

  // Being a child of the corner group, the maid button stands at (604 + 76, 1168 - 138) = (680,
  // 1030) before the corner's height is adjusted. Hiding the corner hides it as well.
  auto maid = corner.insertWithTag("_g_maidUp", newGroup()).at(76, -138);
  maid.insertWithTag("imgButton", newImage("assets/newImage/scene2/qySpring/btn/btn9.png"));
  maid.insertWithTag("_txt_maidUp", newOutlined(28, {129, 79, 67}, color::name)).at(0, 34);
  maid.insertWithTag("_img_maidRed", newImage(kRedMark)).at(29, -35);
}

// Builds the half of the build panel that shows an object and its next step. `_g_noMax` has no
// position, so the numbers below are in the panel's coordinates, and hiding this one group clears
// the whole half.
void addObjectUpgrade(Handle panel) {
  constexpr Color kValueOutline{97, 76, 53}, kDescription{115, 71, 60};
  auto upgrade = panel.insertWithTag("_g_noMax", newGroup());
  auto change = upgrade.insertWithTag("g_change", newGroup()).at(360, 988);
  // The present value is anchored right and the next one left, so both grow away from the arrow.
  // With the group at x 360, the first ends at 340, the arrow is centred at 388 and the second
  // starts at 430.
  change.insertWithTag("_txt_curChange", newOutlined(30, color::name, kValueOutline)).at(-20, -4, Right);
  change.insertWithTag("imgArrow", newImage(kArrow)).at(28, -4).scaled(0.7, 0.9);
  change.insertWithTag("_txt_nextChange", newOutlined(30, color::yellow, kValueOutline)).at(70, -4, Left);
  upgrade.insertWithTag("imgObjFrame", newImage("assets/newImage/scene2/qySpring/image/img20.png")).at(142, 1170);
  upgrade.insertWithTag("_g_imgObj", newGroup()).at(139, 1170);
  upgrade.insertWithTag("_txt_objName", newRichText({.size = 30, .color = kDarkBrown})).at(287, 1071, Left);
  upgrade.insertWithTag("imgPlate", newImage(kLinePlate)).at(495, 1139);
  upgrade.insertWithTag("_txt_objDescribe", newRichText({.color = kDescription})).at(288, 1126, Left);
  upgrade.insertWithTag("_txt_objEffect", newRichText({.color = kDescription})).at(288, 1162, Left);
  upgrade.insertWithTag("_img_objNeedCoin", newImage(kCoin)).at(427, 1207);
  upgrade.insertWithTag("_txt_objNeed", newRichText({.size = 26, .color = {96, 70, 50}})).at(503, 1206);
  // The button's picture and label share a group and stand on its origin, so they move and hide as
  // one.
  auto button = upgrade.insertWithTag("_g_objUp", newGroup()).at(492, 1258);
  button.insertWithTag("imgButton", newImage(kButtonArt));
  button.insertWithTag("_txt_objUp", newOutlined(36, {255, 241, 222}, {138, 85, 19}, 3));
}

// Builds the panel at the foot of the screen, with its heading, its close button and two halves
// that take the same space: `_g_noMax` from addObjectUpgrade and `_g_max`.
void addBuildPanel(Handle root) {
  constexpr RichTextOptions kHeading{.size = 30, .color = {104, 56, 36}};
  // Only the group's height goes through getRelativeOffsetY. The children can then use plain
  // heights of a 1334 screen, and the panel shifts as a whole; adjusting a child as well would
  // shift it twice.
  auto panel = root.insertWithTag("_g_buildAndUp", newGroup()).at(0, getRelativeOffsetY(0));
  // Anchored at the bottom, the picture covers 1334 - 470 = 864 down to 1334 at full width. The
  // panel's other parts have their points within that band, from the close button at 902 to the
  // upgrade button at 1258.
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene2/qySpring/image/img19.jpg"))
      .at(375, 1334, Bottom)
      .sized(750, 470);
  panel.insertWithTag("_txt_placeName", newRichText(kHeading)).at(22, 917, Left);
  panel.insertWithTag("imgCoin", newImage(kCoin)).at(268, 917).scaled(1.35);
  panel.insertWithTag("_txt_placeIncome", newRichText(kHeading)).at(294, 916, Left);
  panel.insertWithTag("_img_closeUp", newImage("assets/newImage/scene2/qySpring/btn/btn7.png")).at(663, 902);
  addObjectUpgrade(panel);
  // Starts hidden because it lies over the middle of `_g_noMax`. Whoever shows one of the two
  // groups must hide the other, or their texts overlap.
  auto atMost = panel.insertWithTag("_g_max", newGroup()).at(375, 1167).hidden();
  atMost.insertWithTag("imgPlate", newImage(kLinePlate));
  atMost.insertWithTag("_txt_max", newRichText({.size = 36, .color = {128, 92, 83}}));
}

// Builds the speech bubble with a title, an explanation, a price and a button. All parts are
// offsets from the group, so moving `_g_hintBox` alone puts the whole hint somewhere else.
void addHint(Handle root) {
  auto hint = root.insertWithTag("_g_hintBox", newGroup()).at(331, 430);
  // The bubble is 210 high and stands on its bottom edge at 85, so it covers -125 to 85 in the
  // group, or 305 to 515 on the screen. Longer contents need a greater height here, which grows
  // upwards from that edge.
  hint.insertWithTag("imgBubble", newSprite9Image({"assets/image/chat/chat19.png", {45, 105, 45, 105}, natural, 210}))
      .at(-6, 85, Bottom);
  hint.insertWithTag("imgTitleBg", newImage("assets/newImage/scene2/qySpring/image/img100.png")).at(0, -83);
  hint.insertWithTag("_txt_hintName", newOutlined(28, color::name, {157, 62, 37})).at(0, -83);
  // The fixed width of 280 with an alignment of 0.5 keeps the lines centred about x 0. The price
  // line is only 28 units lower, so a text of several lines needs that distance checked.
  hint.insertWithTag("_txt_hintInfo", newRichText({.width = 280, .color = color::yellow, .align = 0.5})).at(0, -48);
  hint.insertWithTag("_txt_hintNeed", newRichText({.color = color::name})).at(0, -20);
  // The coin and the gold stand on opposite sides of the price, at -83 and 82, and both are
  // visible as built. Showing a single currency means hiding the other picture.
  hint.insertWithTag("_img_hintCoin", newImage(kCoin)).at(-83, -20);
  hint.insertWithTag("_img_hintGold", newImage(art::gold)).at(82, -20).scaled(0.6);
  auto button = hint.insertWithTag("_g_hintOk", newGroup()).at(0, 20);
  button.insertWithTag("imgButton", newImage(kButtonArt)).scaled(0.75);
  button.insertWithTag("_txt_hintOk", newOutlined(26, color::name, {109, 81, 47}));
}

/// Main view, full screen; the land goes into `_g_land`.
Prefab createMainView() {
  constexpr std::string_view kShade = "assets/newImage/scene2/qySpring/image/img28.png";
  Prefab root;
  // The order of the insertions is the order of the layers: land, shades, figures and buttons,
  // hint mask, build panel and hint, then the skip mask with its button, and the top bar over
  // everything. A new part must go in at the layer it belongs to.
  root.insertWithTag("_g_land", newGroup());
  // The same shade serves both ends of the screen. Here it covers the last 146 units, 1188 to
  // 1334, and follows the screen's height; the upper copy is turned over and keeps a fixed height.
  root.insertWithTag("img_3", newImage(kShade)).at(375, getRelativeOffsetY(1334), Bottom).sized(750, 146);
  root.insertWithTag("img_3_0", newImage(kShade)).at(375, 73, Bottom).sized(750, 146).flipped();
  addFigures(root);
  addBottomButtons(root);

  // The side tab hangs from its right end: the background's right edge is at 692 and the text ends
  // at 690 - 38 = 652. A longer text therefore grows to the left, away from the arrow.
  auto tab = root.insertWithTag("_g_avArrow", newGroup()).at(690, getRelativeOffsetMiddleY(646));
  tab.insertWithTag("_img_arrowBg",
                    newSprite9Image({"assets/newImage/scene2/qySpring/image/img49.png", {19, 111, 19, 111}}))
      .at(2, 0, Right);
  tab.insertWithTag("_img_arrow", newImage("assets/newImage/common/other/arrow5.png")).rotated(90);
  tab.insertWithTag("_txt_arrow", newRichText({.color = {57, 43, 26}})).at(-38, 0, Right);

  // An empty group, inserted before the build panel and the hint so that whatever fills it covers
  // the land and the buttons but not those two.
  root.insertWithTag("_g_hintMask", newGroup());
  addBuildPanel(root);
  addHint(root);
  // Comes after the panel and the hint, so its content lies over them too. The skip button is
  // inserted after it and stays on top; swapping the two lines would bury the button.
  root.insertWithTag("_g_skipMask", newGroup());
  root.insertWithTag("_img_skip", newImage("assets/newImage/common/button/btn16.png")).at(694, getRelativeOffsetY(854));
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// A character who visits a place, standing on the origin.
Prefab createAvGuest() {
  Prefab root;
  // Empty here; the figure is put in by whoever uses the prefab. The mark goes in afterwards and
  // so lies over the figure.
  root.insertWithTag("_g_avAni", newGroup());
  auto mark = root.insertWithTag("_g_aniRed", newGroup()).at(55, -57);
  mark.insertWithTag("img_232", newImage("assets/newImage/scene2/qySpring/image/img50.png"));
  mark.insertWithTag("_img_mark", newImage(kRedMark));
  // The offset brings the tap area back from the mark to the figure: (55 - 37, -57 + 55) = (18,
  // -2). An alpha of 2 out of 255 leaves it practically unseen. As a child of `_g_aniRed` it moves
  // and hides with the mark.
  mark.insertWithTag("_rectTap", newImage(art::panel)).at(-37, 55).width(120).alpha255(2);
  return root;
}

/// Coins gained, about the origin.
Prefab createUpCoinAni() {
  Prefab root;
  root.insertWithTag("img_12", newImage(kCoin)).at(-25, 1);
  // Anchored left at -5, just past the coin centred at -25, so a larger gain grows to the right
  // and never runs back over the coin.
  root.insertWithTag("_txt_add", newOutlined(24, color::highlight, {44, 27, 20})).at(-5, 0, Left);
  return root;
}

/// A guide step's caption, over a coin on the origin.
Prefab createGuide1() {
  Prefab root;
  root.insertWithTag("_txt_info", newRichText({.size = 28})).at(0, -95);
  // Inserted before the number, which stands on the same point and must lie over the coin to be
  // readable.
  root.insertWithTag("_img_coin", newImage(kCoin));
  root.insertWithTag("_txt_num", newRichText({.size = 28}));
  return root;
}

/// The maid's upgrade popup, in screen coordinates.
Prefab createMaidUpView() {
  Prefab root;
  // The title is inserted into the box, not into the root, so it sits at the box's own origin and
  // follows the box when that moves.
  root.insertWithTag("_g_box", common::commonBox546::createCommonBox546())
      .at(375, 434)
      .insertWithTag("_bm_title", newPopupTitle(48));
  // Anchored at the top, the panel covers 521 to 811 in height and 45 to 705 across. The text that
  // starts at 275 with a width of 425 ends at 700, just inside the right edge.
  root.insertWithTag("imgBase", newPanel(660, 290, {40, 50, 40, 50})).at(375, 521, Top);
  root.insertWithTag("imgMaidBg", newImage("assets/newImage/scene2/qySpring/image/img43.png"))
      .at(158, 667)
      .scaled(1.06);
  root.insertWithTag("imgMaid", newImage("assets/newImage/scene2/qySpring/image/img42.png")).at(154, 666);
  root.insertWithTag("_txt_tip", newRichText({.color = color::grey})).at(375, 495);
  root.insertWithTag("_txt_info", newBodyText({.size = 28, .width = 425, .yDis = "20"})).at(275, 608, Left);

  // The group stands at 1334, so its children count upwards with negative heights: -655 is 679 on
  // the screen, -607 is 727, -500 is 834 and -450 is 884. Moving the group to 0 would mean
  // rewriting each of them.
  auto upgrade = root.insertWithTag("_g_noMax", newGroup()).at(0, 1334);
  // Turned by 90 degrees because the two texts stand one above the other here, at 608 and 727,
  // with the arrow between them at 679. In the build panel the same picture lies unturned between
  // values side by side.
  upgrade.insertWithTag("imgArrow", newImage(kArrow)).at(447, -655).scaled(0.5, 0.9).rotated(90);
  upgrade.insertWithTag("_txt_info2", newBodyText({.size = 28, .yDis = "20"})).at(275, -607, Left);
  upgrade.insertWithTag("_img_coin", newImage(kCoin)).at(305, -500);
  upgrade.insertWithTag("_txt_need", newBodyText()).at(375, -500);
  upgrade.insertWithTag("_btn_up", common::newBtn_yellow::createBtn()).at(375, -450);
  // Lies over the maid's picture, within two units of its centre, and outside `_g_noMax`, so
  // hiding that group does not cut off what plays here.
  root.insertWithTag("_g_upanim", newGroup()).at(155, 668);
  // Shares the space of the price at 834 and the button at 884, but belongs to the root. It
  // carries no text as built; when it gets one, `_g_noMax` has to be hidden or the button and the
  // text overlap.
  root.insertWithTag("_txt_max", newRichText({.size = 26, .color = color::green})).at(375, 869);
  return root;
}

}  // namespace

// The creators sit in an unnamed namespace, so no other source file can call them by name; this
// list is where they are handed on. Placements also refer to creators and tags as plain strings,
// such as "createPlace7" and "g_av165", which a rename in the code does not change.
FABS_MODULE(createMainView, createAvGuest, createUpCoinAni, createGuide1, createMaidUpView);
// The spring main view, the main screen of the spring business activity.
FABS_PLACE(screen, createMainView);
// The maid upgrade popup, laid out in screen coordinates: its 546-high frame "at (375, 434)", its panel below.
FABS_PLACE(screen, createMaidUpView);
// "As far as the tags show put into a business place's character holder (`g_av165` to `g_av169`)": the first of them
// here, the figure's holder at the holder's origin. Place 7 lies right of the land's first screenful, until the player
// drags the land.
FABS_PLACE(in("createPlace7", "g_av165").larger(edge::right, "its place lies right of the land's first screenful"),
           createAvGuest);
// The coin gain mark, "with no position set": "the controller sets `_txt_add` and places the mark"; the guide
// caption's number and coin "both stand at (0, 0) ... and the info text 95 units above them". No holder or place is
// given for either.
FABS_PLACE(row, createUpCoinAni, createGuide1);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab1
