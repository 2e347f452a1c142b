// Talent gathering: timed tasks on which the player sends servants out.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::servantView::juXianViewFabs {
namespace {

constexpr int kPlaces = 5;

Owned newCentredLine(Num size) {
  return newText({.size = size, .width = 690, .color = color::body, .align = "center"});
}

void addAwardList(Handle card, int number, Num top, Num height) {
  auto view = card.insertWithTag(
                      Joined("_cs_award", number),
                      newCusScrollView(
                          {.width = 612, .height = height, .horizontalScrollDisabled = true, .isBounceEnabled = true}))
                  .at(0, top, Top);
  view.insertWithTag(Joined("_g_award", number), newGroup()).at(306, 0);
}

/// The five places start on one spot: the controller spreads as many as the task has.
void addStage(Handle card) {
  constexpr double kFloor = 210.5;
  auto stage = card.insertWithTag("_g_servantList", newContainer(718, 421)).at(0, 123, Bottom);
  auto figures = stage.insertWithTag("_g_roleList", newGroup()).at(0, kFloor);
  for (int i = 1; i <= kPlaces; ++i) figures.insertWithTag(Joined("g_role", i), newGroup()).at(0, -150).scaled(0.7);
  for (int i = 1; i <= kPlaces; ++i) {
    stage.insertWithTag(Joined("img_txtBg", i), newSprite9Image({art::plate, {20, 0, 20, 0}, 140, 54}))
        .at(0, kFloor - 40);
  }
  for (int i = 1; i <= kPlaces; ++i) {
    stage.insertWithTag(Joined("img_nameBg", i), newImage("assets/newImage/scene/servantAchieve/image/buttom1.png"))
        .at(-69, -64.5);
  }
  for (int i = 1; i <= kPlaces; ++i) {
    stage.insertWithTag(Joined("txt_name", i), newRichText({.text = "txt", .width = 40, .align = 0.5}))
        .at(-69, -115, Top);
  }
  for (int i = 1; i <= kPlaces; ++i) {
    stage.insertWithTag(Joined("txt_PR", i), newRichText({.size = 22, .width = 130, .align = 0.5})).at(0, kFloor - 40);
  }
  auto effect = stage.insertWithTag("_g_effect", newGroup()).at(0, kFloor);
  effect.insertWithTag("_bm_juXian", newBMText({.size = 60, .font = font::commonTitle})).at(0, -100);
  effect.insertWithTag("_img_juXian", newImage("assets/newImage/scene/servant/title/cn_12.png")).at(0, -100);
}

/// The choice of servants for a task; the origin is the screen's top-left corner.
Prefab createJuXianDispatchView() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946()).at(375, 124);
  root.insertWithTag("imgChosen", newPanel(656, 195)).at(375, 201, Top);
  root.insertWithTag("imgPanel", newPanel(656, 704)).at(375, 401, Top);
  root.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(225, 1172);
  root.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(525, 1172);
  root.insertWithTag("_pro_PR", newBar(art::greenFill, 630)).at(375, 230).setValue(100).scaled(1, 1.1);
  root.insertWithTag("_txt_tip1", newCentredLine(24)).at(375, 180);
  root.insertWithTag("_txt_tip2", newText({.size = 22, .color = color::midGrey})).at(725, 1256, TopRight);
  root.insertWithTag("_txt_tip3", newCentredLine(22)).at(375, 230);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 124);
  root.insertWithTag("_g_topServant", newGroup()).at(375, 320);
  root.insertWithTag("_cl_view", newColumnList({.width = 652,
                                                .height = 692,
                                                .itemWidth = 652,
                                                .itemHeight = 208,
                                                .hAlign = 1,
                                                .lineGap = 0,
                                                .columnGap = 0,
                                                .topPadding = 10,
                                                .isBounceEnabled = true}))
      .at(375, 407, Top);
  return root;
}

/// The seat of a chosen servant, centred on the origin.
Prefab createJuXianTopServantItem() {
  Prefab root;
  root.insertWithTag("_img_empty", newImage("assets/newImage/common/box/10.png")).scaled(0.45);
  root.insertWithTag("_img_ban", newImage("assets/newImage/common/box/box49.png")).scaled(0.9);
  root.insertWithTag("_g_head", newGroup()).scaled(0.7);
  root.insertWithTag("_img_tap", newImage("assets/newImage/common/button/btn15.png")).at(42, -42).scaled(0.4);
  return root;
}

/// A servant who can be sent, centred on the origin. The dispatch button, "at the right", is the yellow caption
/// button, whose art is 207 by 98: it stands so that it ends 4.5 inside the 652-wide row, which its list clips.
Prefab createJuXianServantItem2() {
  constexpr Color kLightGrey{239, 239, 239};
  constexpr Point kDispatch{218, 0};
  Prefab root;
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 103).width(652);
  root.insertWithTag("_img_1", newImage("assets/image/scene/cabinet/other/go1.png")).at(kDispatch);
  root.insertWithTag("_img_2", newImage("assets/image/scene/cabinet/other/go2.png")).at(kDispatch);
  root.insertWithTag("_btn_dispatch", common::newBtn_yellow::createBtn()).at(kDispatch);
  root.insertWithTag("_txt_1", newRichText({.size = 26, .color = color::orange})).at(-120, -50, Left);
  root.insertWithTag("_txt_2", newRichText({.size = 26, .color = kLightGrey})).at(-120, 0, Left);
  root.insertWithTag("_txt_3", newRichText({.size = 26, .color = kLightGrey})).at(-120, 50, Left);
  root.insertWithTag("_g_head", newGroup()).at(-225, 0);
  return root;
}

/// The list of tasks, down to the screen's bottom edge.
Prefab createJuXianView() {
  Prefab root;
  root.insertWithTag("_cl_view", newColumnList({.width = 750,
                                                .height = getRelativeOffsetY(1175),
                                                .itemWidth = 750,
                                                .hAlign = 1,
                                                .lineGap = -2,
                                                .columnGap = 0,
                                                .isBounceEnabled = true}))
      .at(375, 159, Top);
  return root;
}

/// A task's card; the origin is on its centre line, 296 below its top.
Prefab createJuXianItem() {
  constexpr std::string_view kDispatch = "assets/newImage/scene/servant/btn/cn_btn5.png";
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/servantAchieve/bg/bg4.png")).at(-362, -296, TopLeft);
  root.insertWithTag("_img_top1", newImage("assets/newImage/scene/servant/image/15.png"))
      .at(0, -290, Bottom)
      .sized(750, 27);
  root.insertWithTag("_img_top2", newImage("assets/newImage/scene/servant/image/14.png")).at(0, -299, Bottom);
  root.insertWithTag("_img_2", newPanel(726, 266)).at(0, 327, Top);
  root.insertWithTag("_img_1", newPanel(726, 151)).at(0, 178, Top);
  root.insertWithTag("imgStage", newImage("assets/newImage/scene/servantAchieve/bg/bg7.png")).at(0, 123, Top);
  auto timerPlate =
      root.insertWithTag("rectTime", newRect({55, 40, color::black})).at(362, -296, TopRight).alpha255(127);
  root.insertWithTag("imgCentre", newImage(art::veil));
  root.insertWithTag("_btn_dispatch", newShrinkButton(kDispatch, 0.9)).at(0, -77);

  root.insertWithTag("_txt_title", newRichText({.valign = 0.5})).at(-345, -270, Left);
  root.insertWithTag(
          "_txt_time",
          newRichText({.text = "txt", .align = 0.5, .change_comp = timerPlate, .change_w = 1, .change_ow = 30}))
      .at(349.5, -276, Right);
  int number = 1;
  for (int y : {151, 200, 349}) {
    root.insertWithTag(Joined("_txt_tip", number++), newRichText({.text = "txt", .color = {255, 230, 183}}))
        .at(-320, y, Left);
  }
  addAwardList(root, 1, 218, 105);
  addAwardList(root, 2, 367, 220);
  root.insertWithTag("_g_1", newGroup()).at(0, 218);
  root.insertWithTag("_g_2", newGroup()).at(0, 367);
  addStage(root);
  return root;
}

}  // namespace

FABS_MODULE(createJuXianDispatchView, createJuXianTopServantItem, createJuXianServantItem2, createJuXianView,
            createJuXianItem);
// The servant choice popup, "laid out in design-canvas coordinates: the root's origin stands for the screen's top-left
// corner".
FABS_PLACE(screen, createJuXianDispatchView);
// "A group holding one list, the task cards", with "no background and no top bar of its own", in screen coordinates.
FABS_PLACE(screen, createJuXianView);
// "The controller puts seats from `createJuXianTopServantItem` into `_g_topServant`", each "a chosen-servant seat, its
// origin at its centre"; no point of the group, "in the upper panel under the bar", is given.
FABS_PLACE(in("createJuXianDispatchView", "_g_topServant").centredOnOrigin(), createJuXianTopServantItem);
// A servant row 652 wide and 208 high, its origin at its centre.
FABS_PLACE(in("createJuXianDispatchView", "_cl_view").box(652, 208, 326, 104), createJuXianServantItem2);
// "A task card 750 wide, its origin on the card's centre line, 296 below the top edge of its background".
FABS_PLACE(in("createJuXianView", "_cl_view").box(750, 0).origin(375, 296), createJuXianItem);
}  // namespace assets::fabs::home::servantView::juXianViewFabs
