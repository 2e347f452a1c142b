// The making of a dish and the two popups that show how it came out.
#include "assets/fabs/active/KRVChefView/kitchenArt.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::KRVChefView::KRVChefFabs1 {
namespace {

void addProgress(Handle bottom) {
  auto progress = bottom.insertWithTag("g_pro", newGroup()).at(375, 814);
  ProgressOptions bar{.sBgPath = art::barTrack, .sProgressPath = art::greenFill, .sDotPath = "", .iBgWidth = 490};
  progress.insertWithTag("_pro_cook", newProgress(bar)).at(41, 0).setValue(48);
  progress.insertWithTag("_txt_percent", newStrokeText({.offset = 2, .align = "center"})).at(30, 0);
  progress.insertWithTag("img_68", newImage("assets/newImage/scene/manyBoss/bg/bg_gread.png")).at(-237, -3).scaled(1.2);
  StrokeTextOptions effect{.size = 22, .strokeColor = color::darkOutline, .offset = 2, .align = "center"};
  progress.insertWithTag("_txt_effect", newStrokeText(effect)).at(-239, 0);
}

/// The dish on the stove, full screen.
Prefab createMakeCookAnimView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop(kScene));
  root.insertWithTag("img_1", newImage(kHall)).at(375, 445);
  root.insertWithTag("_g_chat", newGroup()).at(337.61, 224.69);
  root.insertWithTag("img_2", newImage(kKitchen)).at(375, 1108).sized(750, 558);
  root.insertWithTag("_g_mask", newGroup());

  auto stove = root.insertWithTag("g_Center", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  stove.insertWithTag("img_3", newImage(kStove)).at(375, 702).scaled(2);
  stove.insertWithTag("_g_fireAni", newGroup()).at(385, 664);
  stove.insertWithTag("_g_cookAni", newGroup()).at(375, 800);
  stove.insertWithTag("_g_materialAni", newGroup()).at(385, 546).scaled(2);

  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(0));
  addProgress(bottom);
  bottom.insertWithTag("_gProperty", newGroup()).at(375, 1020);
  bottom.insertWithTag("_g_kitchenware", newGroup()).at(0, 1208);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// The finished dish with its score and seven marks, around its origin.
Prefab createMakeCookPop1() {
  constexpr double kUpper = 0.9602, kLower = 80.7894;
  constexpr Point kSlots[] = {{0, kUpper},       {136.583, kUpper},  {273.166, kUpper}, {-16.7225, kLower},
                              {85.4816, kLower}, {187.6857, kLower}, {289.8896, kLower}};
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/KRVChef/image/image13.png")).sized(750, 689);
  root.insertWithTag("_bm_title", newBMText({.size = 60, .font = font::activeTip})).at(0, -262);

  auto score = root.insertWithTag("_g_score", newGroup()).at(0, -195.75);
  score.insertWithTag("img_288", newImage(kScorePlate)).width(185.25);
  score.insertWithTag("_img_detail", newImage(kDetailIcon)).at(-65.92, 0);
  score.insertWithTag("_txt_score", newRichText());

  auto content = root.insertWithTag("g_content", newGroup()).at(0, 200);
  content.insertWithTag("img_74", newImage("assets/newImage/scene/KRVChef/image/image25.png"))
      .at(-3.71, 0)
      .sized(411.48, 160);
  auto slots = content.insertWithTag("_g_arrange", newGroup()).at(-140.91, -62.35);
  for (int i = 0; i < 7; ++i) slots.insertWithTag(Joined("g_", i + 1), newGroup()).at(kSlots[i]);
  root.insertWithTag("_g_icon", newGroup()).at(0, 0.09);
  return root;
}

/// One of those marks, around its title.
Prefab createMakeCookItem1() {
  Prefab root;
  root.insertWithTag("_img_bg", newImage("assets/newImage/scene/KRVChef/image/image24.png"));
  root.insertWithTag("_img_line", newImage("assets/newImage/scene/KRVChef/image/image26.png"))
      .at(68, -17.5, Top)
      .height(79);
  root.insertWithTag("_txt_title", newText());
  root.insertWithTag("_txt_tip", newText({.size = 22})).at(0, 39.81);
  return root;
}

/// An upright line that runs down from `top`.
void addDivider(Handle parent, std::string_view tag, Point top, Num length) {
  parent.insertWithTag(tag, newImage(art::line)).at(top, Right).width(length).rotated(-90).alpha255(127);
}

void addRuledPanel(Handle section, std::string_view tag, Num height, Num ruleY) {
  section.insertWithTag(tag, tournament::newContentPanel(650, height)).anchor(Top);
  section.insertWithTag("imgLine", newImage(art::line)).at(0, ruleY).width(646).alpha255(127);
}

void addDishColumns(Handle section) {
  addRuledPanel(section, "imgBg", 245, 55);
  auto dish = section.insertWithTag("g_c1", newGroup()).at(-233, 35);
  addDivider(dish, "img_line1", {80, -32}, 240);
  dish.insertWithTag("_txt_title1", newText()).at(0, -7);
  dish.insertWithTag("_g_icon", newGroup()).at(0, 107).scaled(0.5);
  dish.insertWithTag("img_name", newDishPlate(161.28)).at(0, 172);
  dish.insertWithTag("_txt_name", newText()).at(0, 172);
  dish.insertWithTag("_g_tag", newGroup()).at(-64.93, 57.8).scaled(0.7);

  auto middle = section.insertWithTag("g_c2", newGroup()).at(17, 35);
  middle.insertWithTag("_txt_title2", newText()).at(0, -7);
  middle.insertWithTag("_txt_tip2", newRichText({.size = 23, .width = 302})).at(0, 112);

  auto right = section.insertWithTag("g_c3", newGroup()).at(253, 35);
  addDivider(right, "img_line2", {-69.99, -32}, 240);
  right.insertWithTag("_txt_title3", newText()).at(0, -7);
  right.insertWithTag("_txt_tip3", newRichText({.size = 23, .width = 130, .align = 0.5})).at(0, 112);
}

void addHeadedPanel(Handle section, int number, Num height, Num ruleY) {
  addRuledPanel(section, Joined("_img_bg", number), height, ruleY);
  section.insertWithTag(Joined("_txt_topTitle", number), newText({.size = 28})).at(0, -24);
  section.insertWithTag(Joined("_g_content", number), newGroup());
}

/// The dish's details in three panels; the origin is on the title plate.
Prefab createMakeCookPop2() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox946::createCommonBox946());
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(0, -2);
  addDishColumns(root.insertWithTag("g_1", newGroup()).at(0, 95.99));
  addHeadedPanel(root.insertWithTag("g_2", newGroup()).at(0, 387.11), 2, 177.607, 77);
  addHeadedPanel(root.insertWithTag("_g_3", newGroup()).at(0, 622.81), 3, 173.931, 69);
  return root;
}

/// A column of the lower panels, from its top centre.
Prefab createMakeCookItem2() {
  Prefab root;
  root.insertWithTag("_txt_title", newText()).at(0, 30);
  root.insertWithTag("_txt_value", newRichText({.width = 155, .align = 0.5, .yDis = "5"})).at(0, 115);
  addDivider(root, "_img_line", {83, 0}, 168);
  return root;
}

}  // namespace

FABS_MODULE(createMakeCookAnimView, createMakeCookPop1, createMakeCookItem1, createMakeCookPop2, createMakeCookItem2);
// The first make-cook popup is centred on its origin, its 750 x 689 background with it.
FABS_PLACE(popup, createMakeCookPop1);
// The second is in the 946-high frame, left at the origin, from which it hangs.
FABS_PLACE(centred, createMakeCookPop2);
// "The first popup's item, centred on its origin", fills "the seven slots of `_g_arrange`", the first at `g_1`.
FABS_PLACE(in("createMakeCookPop1", "g_content/_g_arrange/g_1").centredOnOrigin(), createMakeCookItem1);
// The make-cook animation view is a full screen under its top bar.
FABS_PLACE(screen.larger(edge::bottom.onShort(),
                         "the lower kitchen, centred 1108 down, reaches below the bottom of a 1334 screen"),
           createMakeCookAnimView);
// A column "laid out from its origin down and centred on it horizontally; placed at a content group's origin (a
// panel's top centre)", it fills `_g_content2` and `_g_content3`.
FABS_PLACE(in("createMakeCookPop2", "g_2/_g_content2").origin(0, 0).centredOnOrigin(display::kX), createMakeCookItem2);
}  // namespace assets::fabs::active::KRVChefView::KRVChefFabs1
