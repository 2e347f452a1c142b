/*
 * Builds the node trees for the stall screens, their popups and the award, end and transition
 * layouts; no game state is read or kept here. Functions returning a `Prefab` start a new tree,
 * while the `add…` functions put nodes into a tree the caller already holds. Insertion order is
 * drawing order, so the sequence of calls matters as much as the coordinates. The tags are the
 * names by which nodes are found later, so renaming one breaks whoever looks it up. Stall parts
 * convert design heights through the `getRelativeOffset…` helpers, whereas popup parts use plain
 * offsets from the popup's origin.
 */
#include "assets/fabs/active/happyReSugarView/sugarScreens.hpp"

#include <utility>

#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::active::happyReSugarView {
namespace {

constexpr std::string_view kBubble = "assets/image/chat/chat22.png";

Owned newFigureLine() { return newRichText({.size = 26, .color = color::highlight}); }

/// The panel follows the screen's middle, so the line has only the other half of the way to the bottom edge to go.
void addTimeLine(Handle panel, Num x, double designY, Num width) {
  // Subtracting the middle offset makes the value local to the panel. The sum comes out right only
  // for a panel that itself stands at `getRelativeOffsetMiddleY(0)`; at any other height the line
  // is off by the difference.
  const double y = getRelativeOffsetY(designY) - getRelativeOffsetMiddleY(0);
  // The point is the line's bottom right corner, so wrapped text grows upwards. On the player's
  // own panel it spans from 370.0016 - 176.9973 = 193.0043 to 370.0016.
  panel.insertWithTag("_rtxtTime", newRichText({.size = 22, .width = width, .color = color::grey, .align = 1}))
      .at(x, y, BottomRight);
}

// What a successful search shows, all under one group so that it can be shown or hidden at once.
// The name plate and the dark bar go in before their texts, which would otherwise be covered.
void addFoundStall(Handle root) {
  auto found = root.insertWithTag("_gInfo", newGroup());
  found.insertWithTag("img_99", newImage("assets/image/bg/bg122.png")).at(-3.28, 488.39);
  auto window = found.insertWithTag("container_2", newContainer(654.9723, 633.3051)).at(0, 504.35);
  window.insertWithTag("_gRole", newGroup()).at(-7.49, 227.85).scaled(1.3);
  found.insertWithTag("_gOffice", newGroup()).at(202.84, 374.31);
  found.insertWithTag("img_100", newImage(art::plate)).at(-1.83, 675.08).height(61.3);
  found.insertWithTag("_txtName", newText({.size = 28})).at(-1.83, 675.08);
  // An alpha of 204 out of 255 is 0.8, so the stall still shows through the bar.
  found.insertWithTag("rect_14", newRect({667, 100, color::black})).at(0.27, 771.52).alpha255(204);
  found.insertWithTag("_rtxtOutput", newRichText()).at(-304.3, 771.52, Left);
  found.insertWithTag("_rtxtLimit", newRichText()).at(35.35, 771.52, Left);
  found.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(0, 897.51);
}

// `x` and `y` are the plate's middle, and the icon sits 75 to its left. The count is left to the
// caller, since its tag differs between popups; it has to go at the same point, after this call,
// to be seen on the plate.
void addMaltPlate(Handle group, const MaltIcon& malt, double x, Num y) {
  group.insertWithTag("imgNumBg", newImage("assets/newImage/common/image9/img60.png")).at(x, y);
  group.insertWithTag("imgMalt", newImage(malt.path)).at(x - 75, y).sized(malt.width, malt.height);
}

// Source and product mirror each other at 170 either side of the middle, each with its gain line
// below it at the same x. The cost line at 314.27 lies under the divider at 280.21, the gain lines
// at 252.27 above it.
void addConversion(Handle root, std::string_view source, std::string_view product, Divider divider) {
  constexpr double kItemY = 179.86;
  root.insertWithTag("imgFrom", newImage(source)).at(-170, kItemY).scaled(0.8);
  root.insertWithTag("imgTo", newImage(product)).at(170, kItemY).scaled(0.8);
  root.insertWithTag("imgArrow", newImage("assets/image/other/directionRight2.png")).at(0, kItemY);
  // Kept as a lambda because the same divider goes in at one of two moments; each `Divider` value
  // matches exactly one of the two checks, so it is never drawn twice.
  auto addDivider = [&] {
    root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line2.png")).at(0, 280.21).width(663);
  };
  if (divider == Divider::behindTheLines) addDivider();
  root.insertWithTag("_rtxtCost", newRichText()).at(-5.18, 314.27);
  root.insertWithTag("_rtxtPerGet", newRichText()).at(-170, 252.27);
  root.insertWithTag("_rtxtForwardGet", newRichText()).at(170, 252.27);
  if (divider == Divider::overTheLines) addDivider();
}

// The arrows take their own tags because one root can hold several headings. Their places are
// fixed, 256.8 apart, and do not follow the length of the text.
void addHeading(Handle root, std::string_view tag, std::string_view leftTag, std::string_view rightTag, Num y) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/leftArror2.png";
  root.insertWithTag(leftTag, newImage(kArrow)).at(-127.73, y);
  root.insertWithTag(rightTag, newImage(kArrow)).at(129.07, y).mirrored();
  root.insertWithTag(tag, newText({.size = 28, .color = color::yellow})).at(0, y);
}

}  // namespace

// The background goes in first, so everything the caller adds to the returned root is drawn over
// it.
Prefab stall(std::string_view background) {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop(background)).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gTask", newGroup()).at(85, 154);
  return root;
}

// Figures and chat share one group that follows the screen's middle, so the bubble keeps its place
// beside the figures on any screen height.
void addOwnFamily(Handle root) {
  auto newVisitLine = [](Num width) {
    return newRichText({.size = 22, .width = width, .color = color::highlight, .align = 0.5});
  };
  auto figures = root.insertWithTag("gRole", newGroup()).at(585.912, getRelativeOffsetMiddleY(841.2385));
  figures.insertWithTag("_gWife", newGroup()).scaled(0.45);
  figures.insertWithTag("_gChild", newGroup()).at(-161.76, 0).scaled(0.6);
  auto chat = figures.insertWithTag("_gRoleChat", newGroup()).at(-120.3, -417.5);
  // Anchored at its bottom edge, so a taller bubble grows upwards. The two lines are also placed
  // by their bottoms, 60 and 30 above that edge; the first wraps at 290, the second keeps its
  // natural width.
  chat.insertWithTag("_imgVisitChat", newSprite9Image({kBubble, {48, 200, 48, 30}})).anchor(Bottom).mirrored();
  chat.insertWithTag("_rtxtVisit1", newVisitLine(290)).at(0, -60, Bottom);
  chat.insertWithTag("_rtxtVisit2", newVisitLine(natural)).at(0, -30, Bottom);
}

// The child goes in after the host and so is drawn in front. Area and name stand 17 above and
// below the plate's middle: -80 - 17 = -97 and -80 + 17 = -63.
void addHostFamily(Handle root) {
  constexpr double kHostX = 122.52;
  auto figures = root.insertWithTag("gRole", newGroup()).at(444.754, getRelativeOffsetMiddleY(846.8344));
  figures.insertWithTag("_gWife", newGroup()).at(-224.96, 0).scaled(0.45);
  figures.insertWithTag("_gHost", newGroup()).at(kHostX, 0);
  figures.insertWithTag("_gChild", newGroup()).at(-39.85, 0).scaled(0.6);
  figures.insertWithTag("img_108", newImage(art::plate)).at(kHostX, -80).height(84.44);
  figures.insertWithTag("_txtArea", newText()).at(kHostX, -97);
  figures.insertWithTag("_txtName", newText()).at(kHostX, -63);
  auto chat = figures.insertWithTag("_gChat", newGroup()).at(-57.15, -484.24);
  // The bubble must exist before the text, which takes its handle as `change_comp`. At 322.5261
  // wide against the text's 293.3172, it leaves about 14.6 on each side.
  auto bubble = chat.insertWithTag("img_3_0", newImage(kBubble)).sized(322.5261, 106.7207).mirrored();
  chat.insertWithTag(
          "_txtVisit",
          newText({.width = 293.3172, .align = "center", .change_comp = bubble, .change_h = 1, .change_oh = 20}))
      .at(0, -8);
}

void addOwnFigures(Handle panel) {
  panel.insertWithTag("_rtxtOutput", newFigureLine()).at(-215, -187, Left);
  panel.insertWithTag("_rtxtMySugar", newFigureLine()).at(-215, -143, Left);
  addTimeLine(panel, 370.0016, 176.9973, 724.6879);
  panel.insertWithTag("_btnMake", common::newBtn_yellow::createBtn()).at(0, -58);
}

// Shares its tags with `addOwnFigures`, so a panel takes one of the two, not both. Limit and stock
// stand on one row: the limit starts at -270 and has 290 before it meets the stock line at 20.
void addHostFigures(Handle panel) {
  panel.insertWithTag("_rtxtOutput", newFigureLine()).at(-270, -223, Left);
  panel.insertWithTag("_rtxtLimit", newFigureLine()).at(-270, -177, Left);
  panel.insertWithTag("_rtxtMySugar", newFigureLine()).at(20, -177, Left);
  addTimeLine(panel, 369.9994, 140.1503, 719.1589);
  panel.insertWithTag("_btnMake", common::newBtn_yellow::createBtn()).at(0, -84.13);
}

// Belongs after the figures and panels, because it has to be drawn over them. The gift corner
// follows the screen's middle, while the top bar stays at 39 from the top.
void addOwnOverlay(Handle root) {
  root.insertWithTag("_gEnd", newGroup());
  auto gift = root.insertWithTag("_gGift", newGroup()).at(123.7625, getRelativeOffsetMiddleY(608.4426));
  gift.insertWithTag("_btnGift", newButton({"assets/newImage/scene/znqGift/event/6/child.png"})).height(69);
  gift.insertWithTag("_imgGiftChat", newImage("assets/newImage/scene/VTfenglai/image/image26.png"))
      .at(55, -55)
      .scaled(0.36, 0.42);
  // A sibling of the chat image rather than its child, so the image's uneven scale does not
  // distort the text.
  gift.insertWithTag("_txtGiftChat", newText({.text = "!!!", .size = 36, .color = color::darkOutline})).at(55, -58);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gChatInfo", newGroup());
}

// Takes over the frame, which the caller must not use afterwards. The title becomes a child of
// `_gBox`, not of the root, so it moves with the frame and is looked up there.
Prefab titledPopup(Prefab&& frame, Num titleSize) {
  Prefab root;
  root.insertWithTag("_gBox", std::move(frame)).insertWithTag("_bmTitle", newPopupTitle(titleSize));
  return root;
}

// `top` is the upper edge, not the middle: in `makePopup` the panel runs from 107.5 to 107.5 +
// 301.326 = 408.826, which takes in the slider row and leaves the make button at 457.72 below it.
void addPanel(Handle root, std::string_view tag, Num top, Num height) {
  root.insertWithTag(tag, newPanel(667, height)).at(0, top, Top);
}

void addNote(Handle root, std::string_view tag, Point end, std::string_view text) {
  root.insertWithTag(tag, newText({.text = text, .size = 22, .color = color::grey})).at(end, Right);
}

// The panel has to go in before the conversion and the slider, or it would cover them. The stock
// group carries the position itself, so plate and count both sit at its origin.
Prefab makePopup(Num titleSize, const MaltIcon& malt, std::string_view source, std::string_view product,
                 Divider divider) {
  Prefab root = titledPopup(common::commonBox546::createCommonBox546(), titleSize);
  auto stock = root.insertWithTag("_gNum", newGroup()).at(252.36, 73.95);
  addMaltPlate(stock, malt, 0, 0);
  stock.insertWithTag("_txtMaltSugar", newText());
  addPanel(root, "img_14", 107.5, 301.326);
  addConversion(root, source, product, divider);
  root.insertWithTag("_slider", newQuantitySlider({.value = 0, .width = 468.6312, .shutSetAnchor = 1})).at(0, 357.72);
  root.insertWithTag("_btnSub", families::newMinusButton()).at(-280, 357.17);
  root.insertWithTag("_btnAdd", families::newPlusButton()).at(280, 355.15);
  root.insertWithTag("_btnMake", common::newBtn_yellow::createBtn()).at(0, 457.72);
  root.insertWithTag("_chkSkip", newOverCheckBox("assets/newImage/common/button/btn13.png", "over"))
      .at(214.93, 532.1868)
      .sized(34, 34);
  // Anchored at its right end, so the label grows towards the check box, whose right edge is at
  // 214.93 + 17 = 231.93; that leaves about 104 for the text.
  root.insertWithTag("_txtSkip", newText({.color = color::grey})).at(336.6, 532.1868, Right);
  return root;
}

Prefab visitPopup(Num titleSize, const MaltIcon& malt) {
  Prefab root = titledPopup(common::commonBox1166::createCommonBox946(), titleSize);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-248, 86);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(163, 0);
  tabs.insertWithTag("_btn3", newTabButton("btn2", 28)).at(326, 0);
  auto stock = root.insertWithTag("Group_2017", newGroup());
  // This group stays at the origin, unlike the one in `makePopup`, so the plate's position is
  // passed in and repeated for the count below; change both together.
  addMaltPlate(stock, malt, 268.14, 88.49);
  stock.insertWithTag("_txtNum", newText({.color = color::green})).at(268.14, 88.49);
  addPanel(root, "_imgBg1", 114.4, 158);
  // Both pages share one place and neither is hidden here, so whoever fills the popup decides
  // which one shows.
  for (const char* page : {"_gContent", "_gSearch"}) root.insertWithTag(page, newGroup()).at(0, 114);
  addNote(root, "_txtTip", {334.8118, 1147.12});
  return root;
}

Prefab skipGamePopup(Num titleSize) {
  Prefab root = titledPopup(common::commonBox426::createCommonBox426(), titleSize);
  addPanel(root, "img_14", 66.5, 209.7851);
  root.insertWithTag("_rtxtSkip1", newRichText({.size = 26})).at(0, 139.87);
  root.insertWithTag("_rtxtSkip2", newRichText({.color = color::warning})).at(0, 200.33);
  root.insertWithTag("_btnSkip", common::newBtn_red::createBtn()).at(-155, 329.95);
  root.insertWithTag("_btnContinue", common::newBtn_yellow::createBtn()).at(155, 330.43);
  return root;
}

// Only the button image is scaled; the caption and the red dot are its siblings and keep their own
// size and offsets. The dot goes in last to lie on top.
Prefab taskButton() {
  Prefab root;
  root.insertWithTag("_btnTask", newTintButton("assets/newImage/scene/slotsMaster/tip/cn_2.png")).scaled(0.9);
  root.insertWithTag("_bmTask", newBMText({.size = 45, .font = font::btnTitle, .charSpace = -3})).at(0, 31.74);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(50.05, -40.05);
  return root;
}

// The message for an empty result and the found stall occupy the same panel, and both start
// visible. The stall is added last and is drawn over the message.
Prefab searchPanel() {
  constexpr double kInputY = 80.97;
  const InputFieldOptions code{
      .holder = "Text Field", .width = 355.3176, .height = 45.4886, .holderColor = {77, 77, 77}, .align = "center"};
  Prefab root;
  root.insertWithTag("img_16", newImage("assets/newImage/common/image9/img19.png"))
      .at(-98.75, kInputY)
      .sized(374.3256, 55.7076);
  root.insertWithTag("_inputPwd", newInputField(code)).at(-97.17, kInputY);
  root.insertWithTag("_btnSearch", common::commonBtn::btn_pruple::createBtn()).at(224.37, kInputY);
  root.insertWithTag("img_98", newPanel(667, 792.8622)).at(0, 175.91, Top);
  root.insertWithTag("_txtNoTip", newText({.size = 30, .color = color::grey})).at(0, 516.53);
  addFoundStall(root);
  return root;
}

Prefab showCard(std::string_view picture, std::string_view tipPlate, std::string_view frame) {
  constexpr Sprite9Options kNamePlate{"assets/newImage/scene/wife/image/2.png", {73, 15, 73, 15}, natural, 150};
  Prefab root;
  root.insertWithTag("img_18", newImage(picture)).at(0, 2, Top);
  auto window = root.insertWithTag("container_8", newContainer(620.3212, 348.4282)).at(0, 176);
  window.insertWithTag("_gRole", newGroup()).at(6.49, 183.56);
  root.insertWithTag("_imgNameBg", newSprite9Image(kNamePlate)).at(203.44, 38.12, Top);
  root.insertWithTag("_txtName", newText()).at(204.44, 45.13, Top);
  root.insertWithTag("_btnChoose", common::newBtn_yellow::createBtn()).at(0, 303.99);
  auto nobody = root.insertWithTag("_gNoChoose", newGroup()).at(0, 165.4);
  nobody.insertWithTag("img_13", newImage(art::plate)).width(276.4641);
  nobody.insertWithTag("_txtNoChoose", newText());
  auto plate = root.insertWithTag("img_75", newSprite9Image({tipPlate, {15, 66, 15, 66}})).at(0, 24.95);
  // Refers to `plate` through `change_comp`, so the plate has to be created first; that order also
  // keeps the text on top of it.
  const TextOptions tip{
      .text = "img_75", .size = 22, .color = color::highlight, .change_comp = plate, .change_w = 1, .change_ow = 69};
  root.insertWithTag("_txtTip", newText(tip)).at(0, 25.95);
  root.insertWithTag("img_67", newSprite9Image({frame, {31, 35, 31, 35}, 622, 355})).anchor(Top);
  return root;
}

// The title's tag is a parameter, so callers can keep different names for it. The banner reaches
// about 279 above and below the origin, and the tip line at 57.91 falls between the headings at
// 2.57 and 114.
Prefab makeAwardBanner(std::string_view titleTag, Num titleSize) {
  Prefab root;
  root.insertWithTag("img_2", newSprite9Image({art::banner, {169, 247, 169, 247}, 750, 557.9181}));
  root.insertWithTag(titleTag, newBMText({.size = titleSize, .font = font::rewardTitle})).at(1.72, -101.65);
  addHeading(root, "_txtTip1", "img_104", "img_104_0", 2.57);
  root.insertWithTag("_rtxtTip", newRichText({.size = 26, .width = 661.9832, .align = 0.5})).at(0, 57.91);
  root.insertWithTag("_gAward", newGroup()).at(-6.93, 196.78);
  addHeading(root, "_txtTip2", "img_104_1", "img_104_0_0", 114);
  return root;
}

Prefab endBanner() {
  Prefab root;
  root.insertWithTag("img_55", newImage("assets/newImage/common/image9/img95.png")).sized(750, 197.9834);
  root.insertWithTag("_txtTip1", newText({.color = color::warning})).at(0, -44.07);
  root.insertWithTag("_txtTip2", newText()).at(0, -8.83);
  // Rich text, unlike the two lines above it, despite the matching tag.
  root.insertWithTag("_txtTip3", newRichText()).at(0, 49.16);
  return root;
}

// The background is centred on the real screen and reaches 811.5 above and below its middle. The
// tip and its plate keep a fixed distance from the top instead, so they do not move with the
// screen's height.
Prefab transitionScene(std::string_view tipPlate) {
  Prefab root;
  root.insertWithTag("img_57", newBackdrop("assets/newImage/scene/pawnSilver/bg/transitionBg.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .height(1623);
  root.insertWithTag("img_56", newImage(tipPlate)).at(0.5 * W(), 1026.031);
  root.insertWithTag("_txtTip", newText()).at(375.0001, 1026.031);
  return root;
}

}  // namespace assets::fabs::active::happyReSugarView
