// The wives' help to the spring business, and its star upgrade. The popups are in screen coordinates.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab2 {
namespace {

void addDispatchedWife(Handle content) {
  auto wife = content.insertWithTag("_g_has", newGroup());
  auto window = wife.insertWithTag("container_17", newContainer(432, 551)).at(110, -109);
  window.insertWithTag("_gWife", newGroup()).at(-6, 275).scaled(0.54);
  wife.insertWithTag("img_4_0", newImage("assets/newImage/scene/wife/image/2.png")).at(241, -127, Bottom);
  wife.insertWithTag("_txtName", newText({.width = 30, .color = color::body, .align = "center"})).at(241, -233);

  auto nobody = content.insertWithTag("_g_none", newGroup()).hidden();
  nobody.insertWithTag("img_4_0", newImage("assets/newImage/scene2/qySpring/image/img36.png"))
      .at(114, 175, Bottom)
      .scaled(0.95);
  nobody.insertWithTag("_txtTip_0", newText({.text = "暂未派遣挚友", .size = 30, .color = color::midGrey})).at(114, 9);
}

/// The bonuses beside the wife who is dispatched.
Prefab createWifeHelpView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(375, 144);
  frame.insertWithTag("_bmTitle", newPopupTitle(48)).at(0, -2);
  auto content = root.insertWithTag("gMid", newGroup()).at(375, 627);
  content.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene2/qySpring/image/img29.jpg", {40, 50, 40, 50}}))
      .at(0, -397, Top);

  auto bonuses = content.insertWithTag("_cusScrollView", newVerticalScrollView(300, 610)).at(-179, -390, Top);
  auto bar = bonuses.insertWithTag("_progress",
                                   newProgress({.sBgPath = "assets/newImage/scene/QNDungeons/image/pro_bg1.png",
                                                .sProgressPath = "assets/newImage/scene/QNDungeons/image/pro1.png",
                                                .iBgWidth = 29}));
  bar.at(80, 0, Right).mirrored().rotated(90).setValue(50);
  bonuses.insertWithTag("_g_buff", newGroup());
  content.insertWithTag("_txtTip", newText({.color = color::body})).at(-5, -417);
  content.insertWithTag("_g_lastAdd", newGroup()).at(-245, 230);
  addDispatchedWife(content);

  auto choose = content.insertWithTag("_g_choose", newGroup()).at(92, 175);
  choose.insertWithTag("_btnChoose", newSwapButton("assets/newImage/common/button/btn83.png")).at(7, 2);
  choose
      .insertWithTag(
          "_txtChoose",
          newStrokeText({.size = 34, .color = {252, 242, 227}, .strokeColor = {77, 48, 0}, .align = "center"}))
      .at(-1, -1);
  return root;
}

/// A node of the bonus bar, hanging from its origin.
Prefab createWifeHelpItem() {
  Prefab root;
  root.insertWithTag("_imgNumBg", newImage("assets/newImage/scene2/qySpring/image/img18.png")).at(88, 44);
  root.insertWithTag("_imgBg1", newImage("assets/newImage/scene2/qySpring/image/img37.png")).at(0, 42);
  root.insertWithTag("_imgBg2", newImage("assets/newImage/scene2/qySpring/image/img38.png")).at(0, 42);
  root.insertWithTag("_imgBg3", newImage("assets/newImage/scene2/qySpring/image/img39.png"))
      .at(0, 42)
      .scaled(0.5)
      .hidden();
  root.insertWithTag("_txtNum1", newText({.size = 28, .color = color::name})).at(1, 43);
  root.insertWithTag("_txtNum2", newText({.text = "5%", .size = 30, .color = color::body})).at(94, 44);
  root.insertWithTag("_txtNum3", newCentredText({.size = 30, .width = 300, .color = color::body})).at(1, 62);
  root.insertWithTag("_txtNum4",
                     newStrokeText({.size = 28, .color = color::name, .strokeColor = {126, 60, 30}, .offset = 2}))
      .at(1, 47);
  return root;
}

Prefab tallPopup() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946())
      .at(375, 144)
      .insertWithTag("_bmTitle", newPopupTitle(48));
  return root;
}

/// The wives who can be dispatched.
Prefab createChooseView() {
  Prefab root = tallPopup();
  root.insertWithTag("img_19", newPanel(667, 996)).at(375, 214, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 640, .height = 958, .itemHeight = 165})).at(375, 233, Top);
  root.insertWithTag("_txtTip", newText({.color = color::grey})).at(714, 1297, Right);
  return root;
}

/// One of them, from its top-left corner: the candidate row at its places and in its order, without the head's frame,
/// its two lines higher and a second line and a warning added.
Prefab createChooseItem() {
  constexpr Point kAction{541.41, 80.19};
  constexpr double kText = 176.95;
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(95.01, 74.68);
  root.insertWithTag("_txtName", newText({.color = color::amber})).at(kText, 52, Left);
  root.insertWithTag("_txtInfo", newText({.color = color::body})).at(kText, 83, Left).scaled(1, 0.9128);
  root.insertWithTag("_txtInfo2", newBodyText({.valign = 0.5})).at(177, 123, BottomLeft);
  root.insertWithTag("_btnChoose", common::newBtn_yellow::createBtn()).at(kAction);
  root.insertWithTag("_txtChoose", newText({.color = color::green})).at(kAction);
  root.insertWithTag("_txtTip", newText({.color = color::warning})).at(kAction);
  root.insertWithTag("img_20", newImage(art::line)).at(0, 161.92, Left).width(640);
  return root;
}

void addStarLevel(Handle content) {
  constexpr RichTextOptions kValue{.color = color::body, .valign = 0.5};
  content
      .insertWithTag("_img_bottom",
                     newSprite9Image({"assets/newImage/scene2/qySpring/image/img33.png", {22, 26, 22, 26}, 616, 357}))
      .at(-307, 167, TopLeft);
  content.insertWithTag("imgPointer", newImage("assets/newImage/scene2/qySpring/image/img34.png"))
      .at(-13, 151, TopLeft);
  content.insertWithTag("_progress1", newBar(art::orangeFill, 462)).at(39, 117).setValue(50);
  content.insertWithTag("_g_green", newGroup())
      .at(39, 114)
      .insertWithTag("imgTrack", newSprite9Image({art::barTrack, {10, 40, 10, 40}, 462}));
  content.insertWithTag("imgStarFrame", newImage("assets/newImage/scene2/qySpring/image/img25.png"))
      .at(-228, 72, Top)
      .scaled(0.85);
  content.insertWithTag("imgStar", newImage("assets/newImage/scene2/qySpring/image/img32.png"))
      .at(-227, 118)
      .scaled(0.85);
  content.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/user/bg/bg7.png")).at(-2, 180, Top);
  content.insertWithTag("_txtTitile1", newText({.size = 30, .color = color::body})).at(-1, 206);
  content.insertWithTag("imgIcon1", newImage("assets/newImage/scene2/qySpring/image/img40.png")).at(-257, 245, Top);
  content.insertWithTag("imgIcon2", newImage("assets/newImage/scene2/qySpring/image/img40.png")).at(-257, 278, Top);
  content.insertWithTag("_txtTitile2", newRichText(kValue)).at(-234, 267, BottomLeft);
  content.insertWithTag("_txtTitile3", newRichText(kValue)).at(-235, 302, BottomLeft);
  content.insertWithTag("_txtLevel", newText({.text = "0", .size = 40, .color = {159, 84, 46}})).at(-227, 118);
  content.insertWithTag("_txtNumLimit", newRichText(kValue)).at(272, 266, BottomRight);
  content.insertWithTag("_txtCoinNum", newRichText(kValue)).at(274, 302, BottomRight);
}

void addNextStar(Handle content) {
  auto upgrade = content.insertWithTag("_g_upgrade", newGroup()).hidden();
  upgrade.insertWithTag("imgLine", newImage("assets/newImage/scene/newMultiActive/image/topLine.png")).at(3, 310, Top);
  upgrade.insertWithTag("_gAward", newGroup()).at(-1, 354).scaled(0.8);
  upgrade.insertWithTag("_txtTitile4", newText({.color = color::body})).at(-1, 328);
  upgrade.insertWithTag("_btnUpgrade", common::newBtn_yellow::createBtn()).at(-4, 485);
  upgrade.insertWithTag("_img_criMore", newImage("assets/image/scene2/show/image/img37.png")).at(66, 330);

  auto atMost = content.insertWithTag("_g_max", newGroup()).at(-2, -38);
  atMost.insertWithTag("imgBand", newSprite9Image({"assets/newImage/common/image9/img124.png", {0, 20, 0, 20}, 200}))
      .at(-4, 414)
      .alpha(0.8);
  atMost.insertWithTag("_txtTitile6", newText({.size = 30, .color = color::green})).at(-1, 414);
}

/// The star level and what the next one brings, over the places' incomes.
Prefab createUpgradeView() {
  constexpr std::string_view kOrnament = "assets/newImage/scene2/qySpring/image/img24.png";
  Prefab root = tallPopup();
  auto content = root.insertWithTag("g_4", newGroup()).at(375, 144);
  content.insertWithTag("img_19", newPanel(660, 990)).at(-1, 64, Top);
  addStarLevel(content);
  addNextStar(content);
  content.insertWithTag("_txtProgress", newStrokeText({.color = color::body, .strokeColor = color::darkOutline}))
      .at(39, 115);

  auto places = root.insertWithTag("_g_bottom", newGroup()).at(375, 144);
  places.insertWithTag("imgHeadingBg", newSprite9Image({"assets/newImage/common/box/27.png", {26, 26, 26, 26}, 693}))
      .at(-1, 541, Top);
  places
      .insertWithTag("_cusListView",
                     newColumnList({.width = 650, .height = 440, .itemHeight = 92, .lineGap = 2, .topPadding = 10}))
      .at(0, 608, Top);
  places
      .insertWithTag("_txtTitile5",
                     newStrokeText({.size = 30, .color = color::body, .strokeColor = {32, 33, 38}, .offset = 3}))
      .at(0, 570);
  places.insertWithTag("imgLeft", newImage(kOrnament)).at(-199, 565, Top);
  places.insertWithTag("imgRight", newImage(kOrnament)).at(195, 580, Top).rotated(180);
  root.insertWithTag("_txt_bottomTip", newRichText({.size = 22, .color = color::grey})).at(717, 1293, Right);
  return root;
}

/// A place of that list, from its top-left corner.
Prefab createUpgradeItem() {
  Prefab root;
  root.insertWithTag("_imgGet_0_0", newSprite9Image({art::card, {26, 29, 26, 29}, 642, 92})).at(4, -9, TopLeft);
  root.insertWithTag("_img_place", newImage("assets/newImage/scene2/qySpring/image/img1.png")).at(236, 19, TopLeft);
  root.insertWithTag("_txtNone", newText({.size = 26, .color = color::body})).at(331, 37);
  auto values = root.insertWithTag("_g_info", newGroup()).at(298, 29);
  values.insertWithTag("_txt_place", newText({.size = 26, .color = color::body})).at(-264, 10, Left);
  values.insertWithTag("_txt_coinNum", newRichText({.size = 26, .color = color::green, .valign = 0.5}))
      .at(40, 10, Left);
  return root;
}

}  // namespace

FABS_MODULE(createWifeHelpView, createWifeHelpItem, createChooseView, createChooseItem, createUpgradeView,
            createUpgradeItem);
// The wife help popup, its 946-high frame "at (375, 144)" and everything else in "`gMid` at (375, 627)", in screen
// coordinates.
FABS_PLACE(screen, createWifeHelpView);
// The wife choice and star upgrade popups, their 1166-high frame "at (375, 144)", laid out in screen coordinates.
FABS_PLACE(screen, createChooseView, createUpgradeView);
// "The controller puts wife help nodes (`createWifeHelpItem`) along the bonus bar, in the holder `_g_buff` of the
// scroll view", the holder "at (0, 0)" and the bar hanging from "(80, 0) of the scroll view's content": the first node
// stands on the bar's line, x 80, its images and texts "on one point near (0, 42)" of it on the bar.
FABS_PLACE(in("createWifeHelpView", "gMid/_cusScrollView/_g_buff").at(80, 0), createWifeHelpItem);
// The choose row, 640 wide and 165 high, whose origin is its top-left corner.
FABS_PLACE(in("createChooseView", "_cusListView").box(640, 165), createChooseItem);
// An upgrade row is "measured from its top-left corner; its background reaches 9 units above that corner": the row
// runs from the top of that background, 642 by 92 as high as the list's cells (`itemHeight` 92), its origin 9 below.
// Its claimed stamp's band is centred at x 325, the middle of the 650-wide list: a row of the list's width.
FABS_PLACE(in("createUpgradeView", "_g_bottom/_cusListView").box(650, 0).origin(0, 9), createUpgradeItem);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab2
