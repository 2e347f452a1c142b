// The seven-day event: each day's tasks and discounted packs.
#include "assets/fabs/active/activityValueBar.hpp"
#include "assets/fabs/common/families/activityTasks.hpp"

namespace assets::fabs::active::newSevenDayView::newSevenDayFabs {
namespace {

constexpr std::string_view kTick = "assets/newImage/common/other/tick2.png";
constexpr double kTabRowY = 564, kInfoY = 485;

Owned newTab(Color outline, Color pressedOutline) {
  return newButton({.default_ = {"assets/image/button/btn103.png", kButtonInsets, 160},
                    .over = {"assets/image/button/btn103_over.png", kButtonInsets, 160},
                    .text = "btn1",
                    .isStroke = true,
                    .strokeColor = outline,
                    .strokeOverColor = pressedOutline,
                    .strokeOffset = 2});
}

void addTabsAndPanel(Handle root) {
  root.insertWithTag("_btn_tab1", newTab({35, 38, 44}, {99, 63, 28})).at(100, kTabRowY).scaled(0.9378);
  root.insertWithTag("_btn_tab2", newTab({65, 46, 27}, {65, 46, 27})).at(258, kTabRowY).scaled(0.9378);
  Sprite9Options panel{"assets/newImage/scene/newSevenday/other/other9.jpg", {38, 28, 38, 29}, 750};
  root.insertWithTag("imgPanel", newSprite9Image(panel))
      .at(375, 592.1608, Top)
      .height(getRelativeOffsetHeight(741.8392));
  Sprite9Options strip{"assets/newImage/scene/newSevenday/other/other15.png", {45, 33, 45, 33}, 750};
  root.insertWithTag("imgListTop", newSprite9Image(strip)).at(375, 728, Top).height(getRelativeOffsetHeight(139));
}

void addRoleInfo(Handle root) {
  auto role = root.insertWithTag("gRoleInfo", newGroup()).at(600, kInfoY);
  role.insertWithTag("_txtName", newText({.size = 26})).at(70, -265, Top);
  role.insertWithTag("imgFindBg", newImage("assets/newImage/scene/newSevenday/other/other4.png")).at(70, -170);
  role.insertWithTag("_imgFind", newImage("assets/newImage/scene/newSevenday/other/other5.png")).at(70, -195, Top);
  role.insertWithTag("_rectRole", newTouchArea(212.8251, 328.3364)).at(-100, -115);
  role.insertWithTag("imgInfoBg", newTextPlate(219.2917, 70.1761));
  role.insertWithTag("_rtxtInfo1", newRichText({.text = "1111", .color = {255, 222, 176}})).at(0, -15);
  role.insertWithTag("_rtxtInfo2", newBodyText({.text = "2222", .size = 22})).at(0, 16);
}

/// In screen coordinates, without a background of its own.
Prefab createMainView() {
  Prefab root;
  addActivityValueStrip(root);
  root.insertWithTag("_gSmallBg", newGroup()).at(375, 385);
  addTabsAndPanel(root);
  addRoleInfo(root);
  auto countdown = root.insertWithTag("gActiveTime", newGroup()).at(190, kInfoY);
  countdown.insertWithTag("imgPlate", newTextPlate(317.2917, 41.4802));
  countdown.insertWithTag("_rTxtTime", newRichText({.text = "aaaaaaa", .color = color::green}));

  ActivityValueBar bar{
      .viewWidth = 614, .fill = "assets/newImage/common/progress/6.png", .barWidth = 570, .barY = 68.9999};
  addActivityValueBar(root, bar).at(130, 82);
  addActivityValueBadge(root).at(68, 128).insertWithTag("_txtValue", newText({.text = "9999", .size = 22})).at(0, 48);
  auto gold = root.insertWithTag("_g_gold", newGroup()).at(540, kTabRowY);
  gold.insertWithTag("imgPlate", newImage("assets/image/image9/image65.png")).at(80, 0).scaled(0.65, 0.55);
  gold.insertWithTag("imgGold", newImage(art::gold));
  gold.insertWithTag("_txt_gold", newBodyText()).at(32, 0, Left);

  auto days = root.insertWithTag("gDay", newGroup()).at(375, 1334);
  days.insertWithTag("_scrollTab", newHorizontalScrollView(750, 123)).at(0, -729, Top);
  auto tasks = root.insertWithTag("gMission", newGroup()).at(375, 1334);
  CusListOptions list{
      .width = 682, .height = getRelativeOffsetY(578), .columnCount = 1, .lineGap = 16, .topPadding = 10};
  tasks.insertWithTag("_cusMission", newColumnList(list)).at(0, -582.9891, Top);
  root.insertWithTag("_txt_tip", newText({.size = 22, .color = color::midGrey}))
      .at(715, getRelativeOffsetY(1306), Right);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A task, from its top-left corner.
Prefab createTaskItem() {
  Prefab root;
  root.insertWithTag("_imgBg", families::newTaskRowBackground()).anchor(TopLeft);
  auto info = root.insertWithTag("_gInfo", newGroup());
  info.insertWithTag("_gAward", newGroup()).at(341, 21.3049);
  info.insertWithTag("_rTxtTask1", newRichText({.size = 22})).at(22, 122, TopLeft);
  info.insertWithTag("_rTxtTask2", newRichText({.size = 22, .width = 462.9854})).at(22, 150, TopLeft);
  families::addTaskClaim(info).at(577.8267, 138.4191);
  return root;
}

void addPrice(Handle row) {
  auto price = row.insertWithTag("_g_price", newGroup()).at(212, 165);
  price.insertWithTag("imgPlate", newImage("assets/image/bg/bg44.png"));
  price.insertWithTag("imgLabel", newImage("assets/image/tip/tip19.png")).at(-120, 0);
  price.insertWithTag("_img_gold", newImage(art::gold)).at(-45, 0).scaled(0.7);
  StrokeTextOptions amount{.size = 38, .color = {255, 234, 84}, .strokeColor = {149, 45, 12}, .offset = 3};
  price.insertWithTag("_txt_price", newStrokeText(amount)).at(-18, 0, Left);
  auto limit = price.insertWithTag("_g_limit", newGroup()).at(-170, 45);
  Sprite9Options plate{"assets/newImage/scene/newYearDraw/image/23.png", {10, 22, 10, 22}, 100};
  limit.insertWithTag("imgPlate", newSprite9Image(plate)).anchor(Left).scaled(1.5);
  limit.insertWithTag("_txt_limit", newBodyText({.size = 22})).at(15, 0, Left);
  price.insertWithTag("_btn_buy", common::newBtn_red::createBtn()).at(365, 15);
}

/// A discounted pack, from its top-left corner.
Prefab createGiftItem() {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({"assets/newImage/scene/linkSign/other/img3.jpg", {21, 239, 127, 239}}))
      .anchor(TopLeft);
  root.insertWithTag("_g_icon", newGroup()).at(341, 20);
  auto discount = root.insertWithTag("_g_discount", newGroup()).at(45, 45);
  discount.insertWithTag("imgTag", newImage("assets/newImage/common/tag/3.png"));
  StrokeTextOptions label{.text = "1", .size = 28, .color = {254, 252, 197}, .strokeColor = {88, 26, 23}, .offset = 2};
  discount.insertWithTag("gText", newGroup())
      .rotated(-45)
      .insertWithTag("_txt_discount", newStrokeText(label))
      .at(0, -15);
  addPrice(root);
  return root;
}

/// A day's tab, from its top-left corner.
Prefab createDayItem() {
  Prefab root;
  ButtonOptions tab{{"assets/newImage/scene/newSevenday/other/other2.png", kButtonInsets},
                    {"assets/newImage/scene/newSevenday/other/other1.png", kButtonInsets}};
  root.insertWithTag("_btnDay", newButton(tab)).anchor(TopLeft);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(92, 16);
  root.insertWithTag("_imgFinish", newImage(kTick)).at(53, 88).hidden();
  return root;
}

/// A milestone, which hangs from its origin.
Prefab createAchieveItem() {
  constexpr Point kIcon{0, 28.6915};
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(kIcon).scaled(0.45);
  root.insertWithTag("_rectTap", newRect({50.5979, 49.5484, color::black})).at(kIcon).alpha(0.6);
  root.insertWithTag("_imgGet", newImage(kTick)).at(kIcon).sized(50, 50);
  families::addMilestoneValue(root, 84.5492, 63.9263, 25.4816);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createTaskItem, createGiftItem, createDayItem, createAchieveItem);
// The event screen, laid out on the design canvas from the top down, without a full-screen background.
FABS_PLACE(screen, createMainView);
// "One milestone on the bar, built around its origin", in the activity-value bar's scroll view `_scrollAchievement`,
// at no point given.
FABS_PLACE(in("createMainView", "gProgress/_scrollAchievement"), createAchieveItem);
// The linked sign-in's task row, "the 185-high background" from its top-left corner, its award group here at x 341, the
// middle of the list "682 wide": a row of the list's width.
FABS_PLACE(in("createMainView", "gMission/_cusMission").box(682, 185), createTaskItem);
// A gift-pack row "laid out from its top-left corner", its icon slot at x 341, the middle of the list "682 wide": a row
// of the list's width.
FABS_PLACE(in("createMainView", "gMission/_cusMission").box(682, 0).origin(0, 0), createGiftItem);
// "One day tab", its button "anchored at its top-left corner".
FABS_PLACE(in("createMainView", "gDay/_scrollTab").origin(0, 0), createDayItem);
}  // namespace assets::fabs::active::newSevenDayView::newSevenDayFabs
