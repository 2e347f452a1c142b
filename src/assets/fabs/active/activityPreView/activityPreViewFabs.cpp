// The calendar of coming activities, the choice of a route, and the level awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"

namespace assets::fabs::active::activityPreView::activityPreViewFabs {
namespace {

constexpr std::string_view kCurrentMark = "assets/newImage/common/other/cn_dq.png";
constexpr std::string_view kLevelName = "实名帝级奖励";

void addCalendarBackdrop(Handle root) {
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/activityPre/bg/6.jpg")).anchor(Top).sized(750, 1623);
}

void addTitledBar(Handle root, Num y, Num titleSize) {
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(0, y);
  bar.insertWithTag("_bmTitle", newBMText({.size = titleSize, .font = font::commonTitle}));
}

void addStrips(Handle root) {
  constexpr double kLeft = -345;
  root.insertWithTag("imgStripsBg", newImage("assets/newImage/scene/activityPre/bg/3.png")).at(0, 325).sized(750, 345);
  root.insertWithTag("imgCaptionBg",
                     newSprite9Image({"assets/newImage/scene/activityPre/box/box3.png", {12, 54, 12, 54}, 205.7997}))
      .at(0, 178);
  root.insertWithTag("imgCaption", newImage("assets/newImage/scene/activityPre/tip/cn_rl.png")).at(0, 178);

  // The paging arrows stand "beside the left end" and "beside the right end of the name strip" (x -345 to 278), on its
  // middle: 15 outside each end, so that an arrow up to 30 wide lies clear of the strip, the left one within the
  // 30 between the strip and the screen's edge.
  auto left = root.insertWithTag("_gArrowL", newGroup()).at(-360, 385);
  left.insertWithTag("_imgLeft", newImage(art::arrowRight)).rotated(180);
  left.insertWithTag("_arrowRedL", newImage(art::redDot)).at(-8, -28);
  auto right = root.insertWithTag("_gArrowR", newGroup()).at(293, 385);
  right.insertWithTag("_imgRigth", newImage(art::arrowRight));
  right.insertWithTag("_arrowRedR", newImage(art::redDot)).at(8, -28);

  root.insertWithTag("_scrollViewDate", newHorizontalScrollView(623, 83)).at(kLeft, 210, TopLeft);
  root.insertWithTag("_scrollViewActive", newHorizontalScrollView(623, 184)).at(kLeft, 293, TopLeft);
}

void addMonthBox(Handle root) {
  constexpr Point kPlace{338, 300};
  root.insertWithTag("imgMonthBg",
                     newSprite9Image({"assets/newImage/scene/activityPre/box/box4.png", {58, 23, 58, 23}}))
      .at(kPlace)
      .height(188.6351);
  root.insertWithTag("_gMonth", newGroup()).at(kPlace);
  auto sign = root.insertWithTag("_gSign", newGroup()).at(kPlace);
  sign.insertWithTag("_imgSignDark", newImage("assets/newImage/scene/activityPre/other/other2.png"));
  sign.insertWithTag("_imgSignLight", newImage("assets/newImage/scene/activityPre/other/other3.png"));
}

/// The calendar, full screen; its origin is the middle of the top edge.
Prefab createMainView() {
  Prefab root;
  addCalendarBackdrop(root);
  addTitledBar(root, 36.0742, 38);
  addStrips(root);
  root.insertWithTag("_richTxtTip", newRichText({.size = 20, .width = 720, .align = 0.5, .yDis = "5"})).at(0, 115);
  root.insertWithTag("imgListBg", newSprite9Image({"assets/newImage/scene/activityPre/bg/4.png", {50, 360, 788, 360}}))
      .at(0, 485, Top)
      .height(getRelativeOffsetHeight(849));
  auto cards = newColumnList({.width = 750, .height = getRelativeOffsetY(813), .hAlign = 1, .bottomPadding = 20});
  root.insertWithTag("_cusListActive", std::move(cards)).at(-375, 521, TopLeft);
  root.insertWithTag("imgBottom", newImage("assets/newImage/scene/activityPre/bg/5.png"))
      .at(0, getRelativeOffsetY(1334), Bottom)
      .sized(750, 42);
  addMonthBox(root);
  return root;
}

/// A day of the date strip, centred on its origin.
Prefab createDateItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(89, 82.1836)).alpha255(5);
  root.insertWithTag("_gZhou", newGroup()).at(0, -27.7927);
  root.insertWithTag("_gDay", newGroup()).at(0, 16.5982);
  root.insertWithTag("_richTextDay", newRichText({.size = 26})).at(0, 16.5982);
  return root;
}

/// An activity of the name strip, from its top-left corner.
Prefab createActiveNameItem() {
  Prefab root;
  root.insertWithTag("_ItemWidth", newTouchArea(90, 62)).anchor(TopLeft).alpha255(3);
  auto face = root.insertWithTag("_gBtn", newGroup()).at(45, 31);
  face.insertWithTag("_gBtnBg", newGroup());
  face.insertWithTag("_imgLight",
                     newSprite9Image({"assets/newImage/scene/activityPre/btn/btnLigth.png", {31, 44, 30, 45}}));
  face.insertWithTag(
      "_richActiveName",
      newRichText(
          {.text = "Text Lable", .size = 22, .width = 180, .color = {229, 246, 254}, .align = 0.5, .yDis = "-2"}));
  root.insertWithTag("_imgBm", newImage("assets/newImage/scene/activityPre/other/other1.png")).at(12, 12);
  return root;
}

/// An activity's card, from its top-left corner.
Prefab createActiveItem() {
  constexpr Point kCentre{341, 162};
  constexpr double kTextX = 26;
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/activityPre/bg/activityBg/0.png")).at(kCentre);
  root.insertWithTag("_gImg", newGroup()).at(kCentre);
  root.insertWithTag("imgPlanBg", newSprite9Image({"assets/newImage/scene/activityPre/bg/7.png", {14, 90, 14, 90}}))
      .at(10, 314, BottomLeft);
  root.insertWithTag("imgTimeBg",
                     newSprite9Image({"assets/newImage/common/image9/img25.png", {11, 137, 17, 43}, 420, 94}))
      .at(10, 218, BottomLeft)
      .alpha255(133);
  root.insertWithTag("_bmItemTitle", newBMText({.size = 56, .font = font::goldTitle})).at(kTextX, 60, Left);

  auto tag = root.insertWithTag("_gTagYy", newGroup()).at(622, 58);
  tag.insertWithTag("imgTag", newImage("assets/newImage/common/other/img_mark.png"));
  tag.insertWithTag("_richSignUp", newRichText({.text = "text", .size = 26, .color = color::highlight}))
      .at(14, -14)
      .rotated(44.9989);

  root.insertWithTag("_richActiveTime", newRichText({.size = 22})).at(kTextX, 141, Left);
  root.insertWithTag("_richBmTime", newRichText({.size = 22})).at(kTextX, 171, Left);
  root.insertWithTag("_richBmDown", newRichText({.size = 22})).at(kTextX, 201, Left);
  root.insertWithTag("_richPlan1", newRichText({.size = 22, .width = 489.7468})).at(kTextX, 232, TopLeft);
  root.insertWithTag("_richPlan2", newRichText({.size = 22, .width = 497.3224})).at(kTextX, 270, TopLeft);
  root.insertWithTag("_btn", common::btn_yellow::createBtn()).at(598, 268);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(662, 242);
  root.insertWithTag("_imgBox", newSprite9Image({"assets/image/image9/image236.png", {56, 70, 56, 70}, 500, 250}))
      .at(kCentre);
  return root;
}

/// The choice of a route, full screen; its origin is the middle of the top edge.
Prefab createRoadChoseView() {
  Prefab root;
  addCalendarBackdrop(root);
  root.insertWithTag("imgPicture", newImage("assets/newImage/scene/activityPre/bg/2.png"))
      .at(0, 285)
      .sized(750, 421)
      .hidden();
  root.insertWithTag("imgTimeBg", newImage(art::plate)).at(0, 112);
  root.insertWithTag("_richDownTime", newRichText({.color = color::green})).at(0, 112);
  root.insertWithTag("_richArea", newRichText({.color = color::detail})).at(-345, 165, Left);
  root.insertWithTag("_richLook", newRichText({.color = {254, 233, 90}})).at(350, 165, Right);
  root.insertWithTag("_CusListView_3",
                     newColumnList({.width = 749, .height = getRelativeOffsetY(1015), .lineGap = -10}))
      .at(-375, 197, TopLeft);
  root.insertWithTag("imgBottom", newImage("assets/newImage/common/bg/4.png"))
      .at(0, getRelativeOffsetY(1334), Bottom)
      .sized(750, 120);
  for (int i = 0; i < 3; ++i) {
    root.insertWithTag(Joined("_richXH", i + 1), newRichText({.size = 22, .color = color::grey}))
        .at(-355, getRelativeOffsetY(1230 + 35 * i), TopLeft);
  }
  addTitledBar(root, 36, 35);
  return root;
}

/// A route's card, from its top-left corner. Its button, stamp and badge share one place.
Prefab createRoadItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0);
  root.insertWithTag("imgBox", newImage("assets/image/box/box122.png")).at(375, 180, {3.0631, 0.8156}).hidden();
  root.insertWithTag("_gTitle", newGroup()).at(385, 55);
  root.insertWithTag("_bmRoadTitle", newBMText({.size = 36, .font = font::zxTitle})).at(385, 55);
  auto marks = root.insertWithTag("_gLeftTip", newGroup()).at(70, 90);
  marks.insertWithTag("_gGd", newGroup());
  marks.insertWithTag("_imgDefult", newImage("assets/newImage/common/tip/tip71.png")).at(0, 80);
  root.insertWithTag("_gText", newGroup()).at(125, 110);
  root.insertWithTag("_richAward", newRichText({.color = color::warning})).at(630, 85);

  auto action = root.insertWithTag("_gMove", newGroup()).at(375, 290);
  action.insertWithTag("_btnBm", common::newBtn_yellow::createBtn());
  action.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip70.png"));
  auto badge = action.insertWithTag("_gTips", newGroup());
  badge.insertWithTag("imgBadge", newImage("assets/newImage/common/other/gdMd.png"));
  badge.insertWithTag("_richTip", newRichText({.color = {245, 94, 79}}));
  return root;
}

/// A label and its value on a route's card, from its top-left corner.
Prefab createRoadTextItem() {
  Prefab root;
  root.insertWithTag("_richTxt1", newRichText({.size = 22, .color = color::ink})).anchor(TopLeft);
  root.insertWithTag("_richTxt2", newRichText({.size = 22, .width = 434.6176, .color = color::ink}))
      .at(165, 0, TopLeft);
  return root;
}

void addLevelChooser(Handle root) {
  auto chooser = root.insertWithTag("_gChose", newGroup()).at(610, 118);
  chooser.insertWithTag("_CusListLevel", newColumnList({.width = 160, .height = 83, .lineGap = 0}))
      .at(-80, 20, TopLeft);
  chooser.insertWithTag("_imgChoseBg", newImage("assets/image/scene/battlefield/button/btn7.png"))
      .width(160.2959)
      .alpha255(178);
  chooser.insertWithTag("_btnLvAward", newOverButton("assets/image/servant/sort/btn1.png")).at(98, 0);
  chooser.insertWithTag("_richAwardName", newRichText({.text = kLevelName, .size = 20, .color = color::paleBlue}));
  chooser.insertWithTag("_imgDq2", newImage(kCurrentMark)).at(-90, 0).scaled(0.85);
}

/// The awards of each level, full screen.
Prefab createAwardView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  root.insertWithTag("_gTop", common::topView3::createTopView())
      .at(375, 32)
      .insertWithTag("_bmTitle", newPopupTitle(46));
  root.insertWithTag("imgPanel", newSprite9Image({art::pagePanel, {20, 20, 20, 20}}))
      .at(375, 150, Top)
      .sized(700, getRelativeOffsetHeight(980));

  auto header = root.insertWithTag("_gPeoTip", newGroup()).at(375, 185);
  header.insertWithTag("imgPlate", newImage("assets/image/bg/bg112.png"));
  header.insertWithTag("_txtPropleTip",
                       newRichText({.text = "text lable wang ji", .size = 26, .color = color::highlight}));
  header.insertWithTag("_imgDq1", newImage(kCurrentMark)).at(-170, 0);

  root.insertWithTag("_CusListAward", newColumnList({695, getRelativeOffsetY(906)})).at(35, 220, TopLeft);
  root.insertWithTag("imgBottom", newSprite9Image({"assets/newImage/common/image9/img26.png", {0, 5, 5, 5}, 750, 227}))
      .at(375, getRelativeOffsetY(1358), Bottom);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(112, 120);
  root.insertWithTag("_btnTab2", newTabButton("tab1", 28)).at(280, 120).hidden();
  root.insertWithTag("_richTextYulan", newRichText({.size = 26, .color = color::grey}))
      .at(375, getRelativeOffsetY(1226.547));
  addLevelChooser(root);
  return root;
}

/// A level of the drop-down, from its top-left corner.
Prefab createAwardNameItem() {
  Prefab root;
  root.insertWithTag("_btn_41", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png"))
      .at(80, 19.5731)
      .sized(160, 39.1462);
  root.insertWithTag("_richText", newRichText({.text = kLevelName, .size = 20, .color = color::paleBlue}))
      .at(88, 19.5731);
  root.insertWithTag("_imgItemDq", newImage(kCurrentMark)).at(12, 19.5731).scaled(0.65);
  return root;
}

/// A row of awards, from its top-left corner.
Prefab createAwardItem() { return families::awardRow(); }

}  // namespace

FABS_MODULE(createMainView, createDateItem, createActiveNameItem, createActiveItem, createRoadChoseView, createRoadItem,
            createRoadTextItem, createAwardView, createAwardNameItem, createAwardItem);
// Both "lay their content out about a vertical centre line at x = 0 (their backgrounds span x -375 to 375) with y = 0
// at the top edge, so their roots stand on the screen's centre line".
FABS_PLACE(at(375, 0), createMainView, createRoadChoseView);
// The name strip "receives name cells", each an "activity-name cell 90 x 62, origin at its top-left corner".
FABS_PLACE(in("createMainView", "_scrollViewActive").box(90, 62), createActiveNameItem);
// An "activity card, row of `_cusListActive`; the card's extent is that of its default background, centred at (341,
// 162) from the row's top-left corner": 682 by 324.
FABS_PLACE(in("createMainView", "_cusListActive").box(682, 324), createActiveItem);
// A "route card, row of `_CusListView_3`; its centre line lies at about x 375 from the row's left": 750 wide.
FABS_PLACE(in("createRoadChoseView", "_CusListView_3").box(750, 0), createRoadItem);
// "`_gText`", the card's "slot for the route's text rows", "its origin at (125, 110)", takes the text rows, each with
// its "origin at its top-left corner"; the first stands there.
FABS_PLACE(in("createRoadItem", "_gText").origin(0, 0), createRoadTextItem);
// The level award screen, "full screen", under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// A row of the level drop-down, 160 by 39.1462, its origin at its top-left corner.
FABS_PLACE(in("createAwardView", "_gChose/_CusListLevel").box(160, 39.1462), createAwardNameItem);
// "Award row of `_CusListAward`, origin at its top-left corner", its header slot "at (339.5, 28)": 679 wide about it.
FABS_PLACE(in("createAwardView", "_CusListAward").box(679, 0).origin(0, 0), createAwardItem);
// A date cell 89 x 82.1836, centred on its origin; the date strip `_scrollViewDate` receives them.
FABS_PLACE(in("createMainView", "_scrollViewDate").box(89, 82.1836, 44.5, 41.0918), createDateItem);
}  // namespace assets::fabs::active::activityPreView::activityPreViewFabs
