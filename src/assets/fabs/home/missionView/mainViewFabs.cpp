// The quest screen and its three pages: the main quest, the daily quests and the achievements.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::missionView::mainViewFabs {
namespace {

constexpr int kPictureY = 466, kGoalTop = 785, kAwardTop = 1025;
// From the top of a section.
constexpr int kHeadingY = 30, kPanelTop = 65;

/// The shell with its three tabs, full screen.
Prefab createMainView() {
  constexpr int kTabPitch = 165;
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/common/bg/26.jpg"))
      .at(374.6451, getRelativeOffsetMiddleY(667.0001))
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  root.insertWithTag("img_1", newImage("assets/newImage/common/image9/img76.png")).at(375, 110).sized(750, 69);
  root.insertWithTag("_gContent", newGroup());
  auto tabs = root.insertWithTag("gTab", newGroup()).at(100, 114);
  for (int i = 1; i <= 3; ++i) {
    tabs.insertWithTag(Joined("_btn", i), newTabButton(Joined("btn", i), 28)).at(kTabPitch * (i - 1), 0);
  }
  for (int i = 1; i <= 3; ++i) {
    tabs.insertWithTag(Joined("_imgRed", i), newImage(art::redDot)).at(kTabPitch * (i - 1) + 72, -22);
  }
  return root;
}

void addQuestPicture(Handle page) {
  page.insertWithTag("img_30", newImage("assets/newImage/scene/mission/image/7.png")).at(375, 150, Top).sized(740, 632);
  page.insertWithTag("_imPic", newImage("assets/newImage/scene/mission/bg/bg1.png")).at(375, kPictureY);
  page.insertWithTag("_imgTop", newImage("assets/newImage/common/box/30.png")).at(375, 195);
  page.insertWithTag("_txtTop", newText({.size = 26})).at(375, 195);
  page.insertWithTag("_rect", newRect({671, 70, color::black})).at(375, 750, Bottom).alpha255(178);
  page.insertWithTag("_txtRect", newText({.width = 650})).at(375, 740, Bottom);
}

void addSectionFrames(Handle page) {
  constexpr std::string_view kFrame = "assets/newImage/scene/mission/image/13.png";
  constexpr std::string_view kPlate = "assets/newImage/common/box/box52.png";
  constexpr Sprite9Options kPanel{"assets/newImage/scene/mission/image/12.png", {15, 15, 15, 15}, 660, 140};
  page.insertWithTag("img_4", newImage(kFrame)).at(375, kGoalTop, Top);
  page.insertWithTag("img_4_0", newImage(kFrame)).at(375, kAwardTop, Top);
  page.insertWithTag("img_2", newImage(kPlate)).at(375, kGoalTop + kHeadingY);
  page.insertWithTag("img_2_0", newImage(kPlate)).at(375, kAwardTop + kHeadingY);
  page.insertWithTag("img_7", newSprite9Image(kPanel)).at(375, kGoalTop + kPanelTop, Top);
  page.insertWithTag("img_7_0", newSprite9Image(kPanel)).at(375, kAwardTop + kPanelTop, Top);
}

void addGoal(Handle page) {
  constexpr int kBarY = 958;
  constexpr ProgressOptions kBar{.sBgPath = "assets/newImage/common/progress/2_bg.png",
                                 .sProgressPath = "assets/newImage/common/progress/2.png",
                                 .iBgWidth = 480,
                                 .tBgEdge = {10, 10, 10, 10}};
  page.insertWithTag("_txtContent", newRichText()).at(375, 885);
  page.insertWithTag("_txtProgressTxt", newText()).at(130, kBarY, Right);
  page.insertWithTag("_mainProgress", newProgress(kBar)).at(375, kBarY).setValue(50).scaled(1, 0.8);
  page.insertWithTag("_txtProgress", newText({.text = "0/0", .size = 22})).at(375, kBarY);
}

/// The main quest's page, in screen coordinates.
Prefab createMainMission() {
  constexpr Point kActionPlace{375, 1298};
  Prefab root;
  addQuestPicture(root);
  addSectionFrames(root);
  addGoal(root);
  root.insertWithTag("_txtGoal", newText({.size = 26})).at(375, kGoalTop + kHeadingY);
  root.insertWithTag("_txtAward", newText({.size = 26})).at(375, kAwardTop + kHeadingY);
  root.insertWithTag("_cusScrollView", newVerticalScrollView(655, 135)).at(375, kAwardTop + kPanelTop + 2, Top);
  root.insertWithTag("_btnGoto", common::newBtn_red::createBtn()).at(kActionPlace);
  root.insertWithTag("_btnFinish", common::newBtn_yellow::createBtn()).at(kActionPlace);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(kActionPlace);
  root.insertWithTag("_txtNone1", newText({.size = 28})).at(375, kAwardTop + kPanelTop + 70);
  root.insertWithTag("_txtNone2", newText({.size = 28})).at(375, kGoalTop + kPanelTop + 70);
  root.insertWithTag("_txtNone3", newText({.size = 32})).at(375, kPictureY);
  return root;
}

void addActivityBar(Handle page) {
  constexpr ProgressOptions kBar{.sBgPath = "assets/newImage/common/progress/7_bg.png",
                                 .sProgressPath = "assets/newImage/common/progress/9.png",
                                 .iBgWidth = 550};
  constexpr int kBarY = -75, kLeftEnd = -290;
  auto bar = page.insertWithTag("_gActive", newGroup()).at(0, -1028);
  bar.insertWithTag("imgBg",
                    newSprite9Image({"assets/newImage/scene/mission/image/1.png", {50, 300, 50, 300}, 750, 175}))
      .anchor(Bottom);
  bar.insertWithTag("_progress", newProgress(kBar)).at(20, kBarY).setValue(50);
  bar.insertWithTag("_txtActiveNum", newRichText({.size = 20})).at(kLeftEnd, kBarY + 55);
  bar.insertWithTag("_txtActiveTip", newRichText({.size = 20})).at(kLeftEnd, kBarY - 55);
  bar.insertWithTag("img_66", newImage("assets/newImage/scene/mission/image/2.png")).at(kLeftEnd, kBarY);
  bar.insertWithTag("img_67", newImage("assets/image/res/7.png")).at(kLeftEnd, kBarY);
}

/// The daily quests' page, laid out upwards from the origin.
Prefab createDayMission() {
  Prefab root;
  auto quests = root.insertWithTag("_gDay", newGroup());
  quests.insertWithTag("img_56", newImage("assets/newImage/common/box/29.png")).at(0, -998);
  quests.insertWithTag("_txtTop", newText({.size = 26})).at(0, -998);
  const CusListOptions list{.width = 710, .height = getRelativeOffsetY(948), .columnCount = 1, .isBounceEnabled = true};
  quests.insertWithTag("_CusListView", newColumnList(list)).at(0, -968, Top);
  addActivityBar(root);
  return root;
}

/// The achievements' page, centred a little below the origin.
Prefab createAchieveView() {
  Prefab root;
  root.insertWithTag("_CusListView",
                     newColumnList({.width = 730, .height = getRelativeOffsetY(1160), .columnCount = 1}))
      .at(0, 70);
  return root;
}

/// An achievement's row, centred on the origin.
Prefab createAchieveItem() {
  constexpr Point kIconPlace{-260, 0}, kClaimPlace{250, 0};
  Prefab root;
  root.insertWithTag("img_68", newImage("assets/newImage/scene/mission/image/10.png"));
  root.insertWithTag("img_69", newImage("assets/newImage/scene/mission/image/8.png")).at(kIconPlace);
  root.insertWithTag("_gIcon", newGroup()).at(kIconPlace);
  root.insertWithTag("_gProgress", newGroup()).at(kIconPlace);
  root.insertWithTag("_txtInfo", newRichText()).at(-166, -50, Left);
  root.insertWithTag("_txtAward", newRichText()).at(-165, -15, Left);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(kClaimPlace);
  auto office = root.insertWithTag("_gOffice", newGroup()).at(0, 45);
  office.insertWithTag("_txtInfoOffice", newRichText({.text = ""})).anchor(Left);
  root.insertWithTag("_imgDone", newImage("assets/newImage/scene/archive/title/cn_title2.png"))
      .at(kClaimPlace)
      .hidden();
  root.insertWithTag("_gAward", newGroup()).at(-165, 10);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMainMission, createDayMission, createAchieveView, createAchieveItem);
// The quest screen's shell, laid out in the coordinates of the design canvas.
FABS_PLACE(screen, createMainView);
// The three pages are the shell's content: its "content area" `_gContent`, "empty, at the root's origin", so that
// "whatever the controller puts into it lies over the bar and the strip and under the tabs"; which page goes with which
// tab is the controller's. The main quest page is "laid out in the coordinates of the design canvas", as the shell is:
// it stands at the group's origin.
FABS_PLACE(in("createMainView", "_gContent"), createMainMission);
// The daily quest page is "laid out upward from the root's origin (every y negative)", its list "anchored at its top
// centre ..., 968 above the origin" and "948 on the design canvas, growing with the screen": its origin stands on the
// canvas's bottom middle, where the list keeps its top (366 down) on every screen and grows towards the foot.
FABS_PLACE(in("createMainView", "_gContent").at(375, 1334), createDayMission);
// The achievement page is "a single list, placed with no anchor call, so that it is centred on its position", the
// list "`layout.getRelativeOffsetY(1160)`" high and "centred at x 0, y 70": it keeps its top (157 down) on every
// screen as it grows only with its origin on the centre line at the screen's middle, which moves down by half the extra
// height.
FABS_PLACE(in("createMainView", "_gContent").at(375, 667).aboutMiddle(), createAchieveView);
// The page's one list, "width 730" with "`columnCount` 1", takes "rows from `createAchieveItem`", each "a row centred
// on its origin" over its background at "natural size": no height is given, and each row takes the list's width.
FABS_PLACE(in("createAchieveView", "_CusListView").box(730, 0).centredOnOrigin(), createAchieveItem);
}  // namespace assets::fabs::home::missionView::mainViewFabs
