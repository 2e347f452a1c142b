// The companion event: her missions, her bond and talking with her.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/activityTasks.hpp"
#include "assets/fabs/common/families/recruitParts.hpp"

namespace assets::fabs::active::yanyunerView::yanyunerViewFabs {
namespace {

constexpr std::string_view kTipStrip = "assets/image/image9/image65.png";

void addBanner(Handle root) {
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/linkSign/bg/smallFrame.png")).at(375, 376);
  auto banner = root.insertWithTag("g_roleAward", newGroup()).at(375, 378);
  banner.insertWithTag("imgBg", newImage("assets/newImage/scene/linkSign/bg/smallBg2.jpg"));
  auto figure = banner.insertWithTag("_g_role", newGroup()).at(-201.6, 25.3).scaled(0.35);
  figure.insertWithTag("imgRole", newImage("assets/image/wives/role/74.png", -30, -39.9)).sized(750, 971).scaled(0.9);
  banner.insertWithTag("imgTip", newImage("assets/newImage/scene/yanyuner/language/cn_6.png")).at(129.8, -3.9);

  auto time = root.insertWithTag("gActiveTime", newGroup()).at(496.5, 507.9);
  time.insertWithTag("imgBg", newSprite9Image({art::plate, {14, 86, 14, 86}, 436}));
  time.insertWithTag("_txt_time", newRichText({.text = "", .size = 22}));
}

void addActivityValue(Handle root) {
  constexpr ProgressOptions kBar{.sBgPath = "assets/newImage/common/progress/4_bg.png",
                                 .sProgressPath = "assets/newImage/common/progress/9.png",
                                 .iBgWidth = 537.5882};
  auto progress = root.insertWithTag("gProgress", newGroup()).at(173, 88);
  auto strip = progress.insertWithTag("_scrollAchievement",
                                      newCusScrollView({.rightPadding = 30, .verticalScrollDisabled = true}));
  strip.at(-13, 0, TopLeft).sized(540, 110);
  strip.insertWithTag("_slider", newProgress(kBar)).at(0, 53, Left).setValue(50);

  auto badge = root.insertWithTag("gValue", newGroup()).at(105, 138);
  badge.insertWithTag("imgBg", newImage("assets/newImage/scene/linkSign/other/bottom1.png"));
  badge.insertWithTag("imgIcon", newImage("assets/newImage/scene/linkSign/other/activaty.png"));
  badge.insertWithTag("imgTipBg", newImage(art::plate)).at(-76, 0).sized(85.8407, 30.2348).rotated(90);
  badge
      .insertWithTag("_txt_tip1",
                     newText({.text = "W", .size = 21, .width = 24, .color = color::body, .align = "center"}))
      .at(-76, 0);
  badge.insertWithTag("_txt_value", newText({.text = "9999", .size = 21})).at(0, 45);
}

/// The missions under the activity value and the companion's banner, full screen.
Prefab createMissionView() {
  Prefab root;
  root.insertWithTag("imgBand", newImage("assets/newImage/scene/linkSign/other/bottom2.png", 375, 137)).sized(750, 170);
  addBanner(root);
  addActivityValue(root);
  auto missions = root.insertWithTag("gMission", newGroup()).at(0, 1334);
  missions.insertWithTag("imgBg", newImage("assets/newImage/scene/linkSign/bg/taskBg.png"))
      .at(375, getRelativeOffsetY(0), Bottom)
      .sized(750, getRelativeOffsetHeight(794));
  missions
      .insertWithTag("_listMission", newColumnList({.width = 750, .height = getRelativeOffsetY(756), .columnCount = 1}))
      .at(0, -778, TopLeft);
  root.insertWithTag("imgFind", newImage("assets/newImage/scene/newSevenday/other/other5.png")).at(47.7, 377, Top);
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/newSevenday/other/other4.png")).at(47.7, 338.2);
  root.insertWithTag("_txt_name", newRichText({.size = 26, .color = {205, 188, 168}})).at(47.7, 309);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A milestone of the activity value, below its origin.
Prefab createAchieveItem() { return families::activityMilestone(); }

/// A mission, from its top-left corner.
Prefab createTaskItem() { return families::activityTaskRow(color::detail); }

/// The bond page and the speciality page, over one another, at the screen's middle.
Prefab createFetterView() {
  Prefab root;
  auto view = root.insertWithTag("g_42", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  view.insertWithTag("imgPicture", newImage("assets/newImage/scene/yanyuner/image/img11.png", 375, -920))
      .sized(750, 710);
  view.insertWithTag("imgPanel",
                     newSprite9Image({"assets/image/scene2/rank/image1.png", {102, 247, 102, 247}, 750, 450}))
      .at(375, -679, Top);
  view.insertWithTag("imgTipBg", newImage(kTipStrip)).at(375, -680).sized(690, 42);
  view.insertWithTag("_txt_tip", newBodyText()).at(375, -680);
  view.insertWithTag("_txt_name", newRichText({.color = color::yellow})).at(379, -627);
  families::addBondPage(view.insertWithTag("_g_fetterTab1", newGroup()).at(359.6, -586.6), {312.8, 75.5});

  auto specialities = view.insertWithTag("_g_fetterTab2", newGroup());
  specialities.insertWithTag("_txtTip5", families::newSpecialityHeading()).at(320, -570);
  specialities.insertWithTag("_txtTip6", families::newSpecialityDescription()).at(320, -530);
  auto cards = specialities.insertWithTag("g_99", newGroup()).at(400, -561.8);
  families::addSpecialityCards(cards, {{-272.5, 60.3}, {-156.8, 60.3}, {-272.5, 220.6}, {-156.8, 222.3}}, 0.7);
  view.insertWithTag("_img_arrowL", newImage(art::arrowRight)).at(50, -415).rotated(180);
  view.insertWithTag("_img_arrowR", newImage(art::arrowRight)).at(698, -413);
  return root;
}

void addMood(Handle bottom) {
  constexpr ProgressOptions kJoyBar{.sBgPath = "assets/image/scene2/sutraPavilion/progress/pro1_bg.png",
                                    .sProgressPath = "assets/image/scene2/sutraPavilion/progress/pro1.png",
                                    .iBgWidth = 500};
  bottom.insertWithTag("_txt_lv", newRichText({.size = 22, .color = color::green})).at(375, -656);
  bottom
      .insertWithTag("_img_goodBg",
                     newSprite9Image({"assets/newImage/scene/yanyuner/image/img7.png", {21, 79, 21, 79}, 500}))
      .at(375, -590);
  auto favour = bottom.insertWithTag("_g_good", newGroup()).at(205, -590);
  favour.insertWithTag("imgIcon", newImage("assets/newImage/scene/yanyuner/image/img10.png"));
  favour.insertWithTag("_txt_good", newRichText({.size = 28, .color = {255, 163, 254}})).at(-14, 0, Left);
  bottom.insertWithTag("_g_heart", newGroup()).at(375, -590);
  bottom.insertWithTag("_pro_joy", newProgress(kJoyBar)).at(375, -542).setValue(50);
  bottom.insertWithTag("_img_joyLight", newImage("assets/image/scene2/sutraPavilion/progress/pro1_point.png"))
      .at(110, -542);
  bottom.insertWithTag("_txt_joy", newStrokeText({.color = color::body})).at(375, -542);
}

/// The locked and the open bar share one strip.
void addChatBars(Handle bottom) {
  auto addBar = [&](std::string_view tag, std::string_view shadeTag) {
    auto bar = bottom.insertWithTag(tag, newGroup());
    bar.insertWithTag(shadeTag, newRect({750, 53, color::black})).anchor(BottomLeft).alpha255(127);
    return bar;
  };
  auto locked = addBar("_g_lock", "rt_2");
  locked.insertWithTag("imgLock", newImage("assets/newImage/scene/politicalRank/other/lock.png")).at(41.9, -33.3);
  locked.insertWithTag("_txt_lock", newRichText({.color = color::green})).at(375, -28);

  auto open = addBar("_g_chat", "rt_2_0");
  open.insertWithTag("_img_chat", newImage("assets/image/other/chat.png")).at(42, -30);
  open.insertWithTag(
          "_ip_text",
          newInputField({.size = 26, .width = 420, .height = 40, .holderColor = color::white, .align = "left"}))
      .at(70, -26, Left);
  open.insertWithTag("_txt_num", newBodyText()).at(350, -26);
  open.insertWithTag("_txt_limit", newRichText({.color = {228, 229, 57}})).at(545, -26);
  open.insertWithTag("_btn_send", common::newBtn_yellow::createBtn()).at(675, -25);
}

/// The talk with the companion, full screen.
Prefab createDialogView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/yanyuner/bg/bg1.jpg")).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_g_roleAni", newGroup()).at(0.53 * W(), 0.5 * H()).scaled(0.9);
  root.insertWithTag("imgTipBg", newImage(kTipStrip)).at(375, 151).sized(680, 90);
  root.insertWithTag("_txt_time", newRichText({.color = color::name})).at(375, 134);
  root.insertWithTag("_txt_tip1", newRichText({.size = 28, .color = color::name})).at(375, 172);

  auto bottom = root.insertWithTag("_g_bottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom
      .insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/yanyuner/image/img9.png", {239, 247, 239, 247}, 750, 680}))
      .at(375, 0, Bottom);
  addMood(bottom);
  bottom.insertWithTag("_cl_cusListView", newColumnList({.hAlign = 1, .lineGap = 15, .bottomPadding = 30}))
      .at(0, -523, TopLeft)
      .sized(750, 470);
  addChatBars(bottom);
  bottom.insertWithTag("_g_upText", newGroup()).at(375, -725);

  root.insertWithTag("_g_choose", newGroup());
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(0.5 * W(), 38);
  return root;
}

/// A line of the talk with both speakers' bubbles, 750 x 100; it hangs from its origin.
Prefab createChatItem() {
  Prefab root;
  root.insertWithTag("rt_4", newTouchArea(750, 100)).anchor(Top);
  auto addBubble = [&](std::string_view side, Num x, std::string_view path, Num textY) {
    auto bubble = root.insertWithTag(Joined("_g_", side), newGroup()).at(x, 76);
    bubble.insertWithTag(Joined("_img_", side), newSprite9Image({path, {48, 133, 48, 133}}))
        .at(0, -74, Top)
        .alpha255(204);
    bubble.insertWithTag(Joined("_txt_", side), newRichText({.width = 380, .color = {255, 255, 254}, .yDis = "5"}))
        .at(0, textY);
  };
  addBubble("left", -130, "assets/newImage/scene/yanyuner/image/img4.png", -18);
  addBubble("right", 135, "assets/newImage/scene/yanyuner/image/img5.png", -28);
  return root;
}

/// An unlit heart under three lit ones, on the origin.
Prefab createHeart() {
  Prefab root;
  root.insertWithTag("_img_dark", newImage("assets/newImage/scene/yanyuner/image/img2.png"));
  for (std::string_view tag : {"_img_light", "_img_light2", "_img_light3"}) {
    root.insertWithTag(tag, newImage("assets/newImage/scene/yanyuner/image/img3.png"));
  }
  return root;
}

/// A place for the answers, on the origin, over a tip.
Prefab createChooseView() {
  Prefab root;
  root.insertWithTag("_g_choose", newGroup());
  root.insertWithTag("_txt_tip", newRichText()).at(0, 100);
  return root;
}

/// An answer, centred on its origin.
Prefab createChooseItem() {
  Prefab root;
  root.insertWithTag("img_88", newImage("assets/newImage/scene/yanyuner/image/img6.png"));
  root.insertWithTag("_txt_answer", newRichText({.size = 36, .width = 500, .color = color::black, .yDis = "2"}));
  return root;
}

}  // namespace

FABS_MODULE(createMissionView, createAchieveItem, createTaskItem, createFetterView, createDialogView, createChatItem,
            createHeart, createChooseView, createChooseItem);
// The bond view, 750 wide and kept at the screen's middle, and the dialogue screen, full screen.
FABS_PLACE(screen, createFetterView, createDialogView);
// The mission screen, full screen under its top bar.
FABS_PLACE(screen.larger(edge::left, "the mission name's placeholder runs 12 past the left edge"), createMissionView);
// The choice group's `_g_choose`, "an empty group at the origin for the answers (`createChooseItem`)", each "over the
// answer plate ... at the origin".
FABS_PLACE(in("createChooseView", "_g_choose"), createChooseItem);
// The choice group, "drawn around its origin" with its tip line at (0, 100): "whether the controller fills `_g_choose`
// of the dialogue screen with the tree of `createChooseView`" is left open, so it is shown alone.
FABS_PLACE(row.centredOnOrigin(), createChooseView);
// "The milestones (`createAchieveItem`) go on this strip", each "drawn around its origin"; where along it is not given,
// which is the controller's, by each milestone's value: a milestone stands as the view shows its content at rest, from
// its corner, until the controller sets it.
FABS_PLACE(in("createMissionView", "_scrollAchievement"), createAchieveItem);
// One chat row of the list, whose rows are "centred": "the row is 750 × 100 around x 0". Where its origin stands up
// and down is not given, so its height is what it draws.
FABS_PLACE(in("createDialogView", "_cl_cusListView").box(750, 0, 375, 0), createChatItem);
// "One mission row of `_listMission`": "the row is 750 wide", its plate "anchored at its top centre at (375, 5.5)".
FABS_PLACE(in("createMissionView", "_listMission").box(750, 0), createTaskItem);
// `_g_heart` holds "the hearts (`createHeart`)", each "all images at the origin".
FABS_PLACE(in("createDialogView", "_g_bottom/_g_heart"), createHeart);
}  // namespace assets::fabs::active::yanyunerView::yanyunerViewFabs
