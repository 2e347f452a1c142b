// The linked sign-in: daily tasks that raise an activity value towards its milestones.
#include "assets/fabs/active/activityValueBar.hpp"
#include "assets/fabs/common/families/activityTasks.hpp"

namespace assets::fabs::active::linkSignView::mainViewFabs {
namespace {

constexpr Point kPanelCentre{375, 322};

void addRoleReward(Handle root) {
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/linkSign/bg/smallFrame.png")).at(kPanelCentre);
  auto panel = root.insertWithTag("_g_roleAward", newGroup()).at(kPanelCentre);
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/linkSign/bg/smallBg2.jpg"));
  Sprite9Options plate{"assets/newImage/scene/linkSign/other/img1.png", {19, 19, 19, 19}, 422, 154};
  panel.insertWithTag("imgTextBg", newSprite9Image(plate)).at(135, 10);
  panel.insertWithTag("imgOrnament1", newImage("assets/newImage/scene/nineSnakeWar/image/img1.png"))
      .at(135, -95)
      .scaled(1.15, -1.15);
  panel.insertWithTag("imgOrnament2", newImage("assets/newImage/scene/linkSign/other/img2.png")).at(135, -68);
  panel.insertWithTag("_img_tip1", newImage("assets/newImage/scene/linkSign/cn/cn_1.png")).at(0, -98);
  panel.insertWithTag("_img_tip2", newImage("assets/newImage/scene/linkSign/cn/cn_2.png")).at(255, -98);
  auto role = panel.insertWithTag("_g_role", newGroup()).at(-220, 0).scaled(0.78);
  role.insertWithTag("rect", newTouchArea(299.3031, 343.8281));
  panel.insertWithTag("_g_num", newGroup()).at(125, -98);
  panel.insertWithTag("_txt_tip1", newText({.color = color::highlight})).at(135, -47);
  panel.insertWithTag("_txt_tip2", newRichText({.size = 22})).at(-60, -17, Left);
  panel.insertWithTag("_txt_tip3", newRichText({.size = 22})).at(-60, 11, Left);
  panel.insertWithTag("_txt_tip4", newRichText({.size = 22, .width = 276.7019})).at(-60, 27, TopLeft);
  auto item = panel.insertWithTag("_g_exProp", newGroup()).at(282, 25).scaled(0.9);
  item.insertWithTag("imgIcon", newImage("assets/image/props/icon/11.png"));
  auto tag = panel.insertWithTag("_g_tag", newGroup()).at(255, -18);
  tag.insertWithTag("imgTag", newImage("assets/newImage/common/image9/tag_redbg.png")).scaled(0.8);
  tag.insertWithTag("_txt_ex", newStrokeText({.size = 20}));
}

void addActivityValue(Handle root) {
  ActivityValueBar bar{
      .viewWidth = 540, .fill = "assets/newImage/common/progress/9.png", .barWidth = 537.5882, .barY = 53};
  addActivityValueBar(root, bar).at(180, 82);
  auto badge = addActivityValueBadge(root).at(115, 128);
  badge.insertWithTag("imgCaptionBg", newImage(art::plate)).at(-75, 8).sized(85.8407, 30.2348).rotated(90);
  // One character a line, down the turned plate.
  badge.insertWithTag("_txtTip1", newText({.text = "W", .size = 21, .width = 24, .align = "center"})).at(-75, 8);
  badge.insertWithTag("_txtValue", newText({.text = "9999", .size = 21})).at(0, 48);
}

void addDaysAndTasks(Handle root) {
  auto days = root.insertWithTag("gDay", newGroup()).at(0, 1334);
  ScrollViewOptions tabs{.width = 690, .height = 70, .verticalScrollDisabled = true};
  days.insertWithTag("_scrollTab", newCusScrollView(tabs)).at(30, -862, TopLeft);
  days.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(18, -827).rotated(180);
  days.insertWithTag("_imgRight", newImage(art::arrowRight)).at(732, -827);

  auto tasks = root.insertWithTag("gMission", newGroup()).at(0, 1334);
  tasks.insertWithTag("imgBg", newImage("assets/newImage/scene/linkSign/bg/taskBg.png"))
      .at(375, getRelativeOffsetY(0), Bottom)
      .sized(750, getRelativeOffsetHeight(794));
  CusListOptions list{.width = 750, .height = getRelativeOffsetY(756), .columnCount = 1};
  tasks.insertWithTag("_listMission", newColumnList(list)).at(0, -777.9999, TopLeft);
}

/// In screen coordinates, without a background of its own.
Prefab createMainView() {
  Prefab root;
  addActivityValueStrip(root);
  addRoleReward(root);
  root.insertWithTag("_gSmallBg", newGroup()).at(kPanelCentre).hidden();
  auto countdown = root.insertWithTag("_gActiveTime", newGroup()).at(510, 442);
  countdown.insertWithTag("_img_timebg", newSprite9Image({art::plate, {14, 86, 14, 86}, 436}));
  countdown.insertWithTag("_rTxtTime", newRichText({.text = "", .size = 22}));
  addActivityValue(root);
  addDaysAndTasks(root);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A milestone, which hangs from its origin.
Prefab createAchieveItem() { return families::activityMilestone(); }

/// A day's tab, from its top-left corner.
Prefab createDayItem() {
  Prefab root;
  root.insertWithTag("_btnDay", newOverButton("assets/newImage/scene/linkSign/btn/btn1.png")).anchor(TopLeft);
  root.insertWithTag("_rTxtDay", newText({.size = 26, .color = {105, 30, 12}})).at(62.9999, 43.9999);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(112, 18);
  return root;
}

/// The popup of a milestone's award; the origin is its title plate.
Prefab createAchieveDetails() {
  constexpr Insets kThinInsets{5, 5, 5, 5};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  auto content = root.insertWithTag("_gBottom", newGroup());
  content.insertWithTag("imgValueBg", newPanel(670, 70, kThinInsets)).at(0, 65.0002, Top);
  content.insertWithTag("_rTxtValue", newRichText({.text = ""})).at(-310, 100, Left);
  content.insertWithTag("_imgSmallBg", newPanel(670, 145, kThinInsets)).at(0, 165.0004, Top);
  content.insertWithTag("_gAward", newGroup()).at(0, 190);
  return root;
}

/// A task, from its top-left corner.
Prefab createTaskItem() { return families::activityTaskRow(); }

}  // namespace

FABS_MODULE(createMainView, createAchieveItem, createDayItem, createAchieveDetails, createTaskItem);
// The activity screen, laid out on the design canvas from the top down, with no full-screen background of its own.
FABS_PLACE(screen, createMainView);
// "One milestone, built around its origin": "the milestone items (`createAchieveItem`) are put into the same scroll
// view by the controller and scroll with the bar". Where along the bar each milestone goes is the controller's, by its
// value: the design gives no point, so a milestone stands as the view shows its content at rest, from its corner, until
// the controller sets it.
FABS_PLACE(in("createMainView", "gProgress/_scrollAchievement"), createAchieveItem);
// "One day tab", its button "anchored at its top-left corner ... so that the tab lies from its origin to the right".
FABS_PLACE(in("createMainView", "gDay/_scrollTab").origin(0, 0), createDayItem);
// "One task row of the 750-wide task list", its background "hanging from its top centre at (375, 5.5)": a row of the
// list's width, drawn from its top-left corner.
FABS_PLACE(in("createMainView", "gMission/_listMission").box(750, 0).origin(0, 0), createTaskItem);
// The milestone popup sits in the 546-high frame, which hangs from its origin.
FABS_PLACE(centred, createAchieveDetails);
}  // namespace assets::fabs::active::linkSignView::mainViewFabs
