// The popup that sends servants into a tomb, and its rows.
#include "assets/fabs/active/treasureTombView/tombArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::treasureTombView::treasureTombFabs {
namespace {

constexpr std::string_view kMinusButton = "assets/newImage/common/button/btn15.png";
constexpr std::string_view kChosenMark = "assets/newImage/common/tip/tip73.png";
constexpr Point kChoosePlace{538, 113};
constexpr double kIconX = 90, kTextX = 175;

/// Dispatch popup, in screen coordinates.
Prefab createSendView() {
  Prefab root;
  addTitledFrame(root, common::commonBox1166::createCommonBox946(), 102);
  root.insertWithTag("_txt_times", newBodyText()).at(50, 168, Left);
  root.insertWithTag("_img_score", newImage(kScoreIcon)).at(555, 168).scaled(0.7);
  root.insertWithTag("_txt_score", newBodyText()).at(700, 168, Right);

  root.insertWithTag("img_bg", newPanel(660, 225)).at(375, 195, Top);
  root.insertWithTag("_txt_zizhi", newBodyText()).at(68, 223, Left);
  root.insertWithTag("_txt_shuxing", newBodyText()).at(682, 223, Right);
  root.insertWithTag("_cl_cusListServant", newGridList({.width = 600, .height = 160, .columnGap = 75}))
      .at(100, 250, TopLeft);

  for (int i = 0; i < 4; ++i)
    root.insertWithTag(Joined("_btn_tab", i + 1), newTabButton("tab2", 28)).at(130 + 163 * i, 460);
  root.insertWithTag("img_bg_0", newPanel(660, 605)).at(375, 488, Top);
  root.insertWithTag("_cl_cusListBottom", newColumnList({.width = 654, .height = 595})).at(375, 493, Top);

  root.insertWithTag("_img_cost", newImage(kScoreIcon)).at(90, 1115).scaled(0.7);
  root.insertWithTag("_txt_cost", newRichText({.size = 22, .color = color::grey})).at(168, 1115);
  root.insertWithTag("_btn_send", common::newBtn_yellow::createBtn()).at(154, 1168);
  root.insertWithTag("_btn_no", common::newBtn_red::createBtn()).at(601, 1168);
  root.insertWithTag("_txt_no", newRichText({.size = 28})).at(375, 790);
  root.insertWithTag("_txt_tip", newRichText({.color = color::midGrey})).at(722, 1252, Right);
  return root;
}

/// The place of a chosen servant, centred on its origin.
Prefab createSendTopServantItem() {
  Prefab root;
  root.insertWithTag("rt_59", newTouchArea(130, 150));
  root.insertWithTag("_img_none", newImage("assets/newImage/common/box/10.png")).scaled(0.5);
  root.insertWithTag("_g_head", newGroup()).scaled(0.8);
  root.insertWithTag("_btn_remove", newOverButton(kMinusButton)).at(50, -55).scaled(0.4);
  return root;
}

Prefab emptyRow() {
  Prefab root;
  root.insertWithTag("rt_52", newTouchArea(654, 100)).anchor(TopLeft);
  return root;
}

void addSeparator(Handle row, std::string_view tag, Num y) {
  row.insertWithTag(tag, newImage("assets/newImage/common/line/line4.png")).at(0, y, Left);
}

void addNameAndEffect(Handle row, Num effectWidth) {
  row.insertWithTag("_txt_name", newRichText({.size = 26, .color = color::amber, .yDis = "7"})).at(kTextX, 25, TopLeft);
  row.insertWithTag("_txt_add", newBodyText({.width = effectWidth, .yDis = "8"})).at(kTextX, 65, TopLeft);
}

/// The price over the choose button, the chosen mark and the separator of a suit or a bag.
void addPricedChoice(Handle row) {
  auto choice = row.insertWithTag("_g_fight", newGroup()).at(kChoosePlace);
  choice.insertWithTag("_img_prop", newImage(kScoreIcon)).at(0, -52).scaled(0.7);
  choice.insertWithTag("_txt_need", newBodyText()).at(0, -52);
  choice.insertWithTag("_btn_choose", common::newBtn_yellow::createBtn());
  row.insertWithTag("_img_choose", newImage(kChosenMark)).at(kChoosePlace);
  addSeparator(row, "img_70", 192);
}

/// A servant to choose; the origin is the row's top-left corner.
Prefab createSendServantItem() {
  Prefab root = emptyRow();
  root.insertWithTag("_txt_info", newBodyText({.width = 285, .yDis = "7"})).at(kTextX, 25, TopLeft);
  auto choice = root.insertWithTag("_g_fight", newGroup()).at(kChoosePlace);
  choice.insertWithTag("_txt_need", newBodyText()).at(0, -52.15);
  choice.insertWithTag("_btn_choose", common::newBtn_yellow::createBtn());
  root.insertWithTag("_txt_limit", newRichText({.color = color::warning})).at(kChoosePlace);
  root.insertWithTag("_img_choose", newImage(kChosenMark)).at(kChoosePlace);
  addSeparator(root, "img_70", 203);
  root.insertWithTag("_g_head", newGroup()).at(kIconX, 100).scaled(0.8);
  return root;
}

/// A suit to choose; the origin is the row's top-left corner.
Prefab createSendSuitItem() {
  Prefab root = emptyRow();
  root.insertWithTag("_g_suit", newGroup()).at(kIconX, 96).scaled(0.9);
  addNameAndEffect(root, natural);
  addPricedChoice(root);
  return root;
}

/// A bag to choose; the origin is the row's top-left corner.
Prefab createSendBagItem() {
  Prefab root = emptyRow();
  root.insertWithTag("_g_bag", newGroup()).at(kIconX, 96);
  root.insertWithTag("_txt_name", newBodyText({.width = 290, .yDis = "7"})).at(kTextX, 25, TopLeft);
  addPricedChoice(root);
  return root;
}

/// A skill and how many of it to take; the origin is the row's top-left corner.
Prefab createSendSkillItem() {
  Prefab root = emptyRow();
  root.insertWithTag("img_11", newImage(kItemFrame)).at(kIconX, 75);
  root.insertWithTag("_g_skill", newGroup()).at(kIconX, 75);
  addNameAndEffect(root, 270);
  root.insertWithTag("_img_prop", newImage(kScoreIcon)).scaled(0.7);
  root.insertWithTag("_btn_sub", newOverButton(kMinusButton)).at(485, 80);
  root.insertWithTag("_btn_add", newOverButton("assets/newImage/common/button/btn14.png")).at(608, 80);
  root.insertWithTag("_txt_num", newBodyText({"0"})).at(544, 80);
  addSeparator(root, "_img_line", 150);
  return root;
}

}  // namespace

FABS_MODULE(createSendView, createSendTopServantItem, createSendServantItem, createSendSuitItem, createSendBagItem,
            createSendSkillItem);
// The dispatch popup "in the frame of `commonBox1166`", its "origin at (375, 102)", laid out in screen coordinates.
FABS_PLACE(screen, createSendView);
// The lower list takes "the choices (rows of `createSendServantItem`, `createSendSuitItem`, `createSendBagItem`,
// `createSendSkillItem`)": "each of the four row factories returns a group whose origin is the row's top-left corner;
// over its top part lies a touch area 654 by 100", and each row is closed by its separator, "203 below its top" in
// the servant row, 192 in the suit and bag rows and 150 in the skill row.
FABS_PLACE(in("createSendView", "_cl_cusListBottom").box(654, 203), createSendServantItem);
FABS_PLACE(in("createSendView", "_cl_cusListBottom").box(654, 192), createSendSuitItem, createSendBagItem);
FABS_PLACE(in("createSendView", "_cl_cusListBottom").box(654, 150), createSendSkillItem);
// The upper list takes "the chosen servants, slots of `createSendTopServantItem`", each "one slot of the chosen
// servants, centred on the group's origin", behind which "lies the touch area `rt_59`, 130 by 150, centred on the
// origin".
FABS_PLACE(in("createSendView", "_cl_cusListServant").box(130, 150, 65, 75), createSendTopServantItem);
}  // namespace assets::fabs::active::treasureTombView::treasureTombFabs
