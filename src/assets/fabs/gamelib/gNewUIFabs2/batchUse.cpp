// Using many items at once on a servant, and choosing that servant.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

void addServantPanel(Handle root) {
  auto panel = root.insertWithTag("gServant", newGroup()).at(0, 64);
  panel.insertWithTag("imgPanel", newPanel(664, 201)).anchor(Top);
  panel.insertWithTag("_g_servant", newGroup()).at(-245, 100);
  panel.insertWithTag("_txt_info1", newText({.size = 26, .color = color::orange})).at(-155, 40, Left);
  panel.insertWithTag("_txt_info2", newRichText({.width = 480.5857, .yDis = "7"})).at(-155, 70, TopLeft);
  panel.insertWithTag("imgTag", newImage("assets/newImage/common/image9/tag_redbg.png")).at(-275, 32).scaled(0.9);
  panel.insertWithTag("_txt_tag", newStrokeText({.size = 20, .offset = 2})).at(-275, 32);
  panel.insertWithTag("_btn_change", common::newBtn_yellow::createBtn()).at(235, 100);
}

Owned newTickedBox() { return newOverCheckBox("assets/newImage/common/button/btn13.png", "over"); }

void addItemList(Handle root) {
  auto items = root.insertWithTag("gItems", newGroup()).at(0, 335);
  items.insertWithTag("imgPanel", newPanel(664, 618)).anchor(Top);
  items.insertWithTag("rectStrip", newRect({657, 43.5, color::black})).at(0, 3, Top).alpha255(89);
  items.insertWithTag("_txt_tip", newText({.color = color::grey})).at(315, 25, Right);
  items.insertWithTag("_txt_none", newText({.size = 26, .color = color::grey})).at(0, 309);
  items.insertWithTag("_cl_prop", newColumnList({.width = 653, .height = 566, .hAlign = 1, .lineGap = -5}))
      .at(0, 48, Top);
  items.insertWithTag("_btn_use", common::newBtn_yellow::createBtn()).at(0, 675);
  auto skills = items.insertWithTag("_g_skill", newGroup()).at(275, 748);
  skills.insertWithTag("_txt_skillTip", newText({.color = color::body})).anchor(Right);
  skills.insertWithTag("_img_rule", newImage("assets/newImage/common/button/btn57.png")).at(30, 0);
  skills.insertWithTag("_cb_autoup", newTickedBox()).at(-175, 0).sized(34, 34);
  auto all = items.insertWithTag("_g_all", newGroup()).at(-305, 748);
  all.insertWithTag("_txt_allTip", newText({.color = color::body})).at(26, 0, Left);
  all.insertWithTag("_cb_all", newTickedBox()).sized(34, 34);
}

/// The popup of items to use. The origin is the title plate.
Prefab createPropBatchUse() {
  constexpr int kTabY = 308;
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  addServantPanel(root);
  auto tabs = root.insertWithTag("gTabs", newGroup()).at(-250, kTabY);
  for (int i = 1; i <= 3; ++i) {
    tabs.insertWithTag(Joined("_btn_tab", i), newTabButton(Joined("tab", i), 28)).at(163.83 * (i - 1), 0);
  }
  addItemList(root);
  root.insertWithTag("_g_sort", newGroup()).at(245, kTabY);
  return root;
}

/// An item with its own quantity, from the row's top left corner.
Prefab createPropBatchUseItem() {
  constexpr int kSliderY = 68;
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({art::card, {26, 29, 26, 29}, 647.2296, 253.7425})).anchor(TopLeft);
  root.insertWithTag("_g_prop", newGroup()).at(82, 76).scaled(0.9);
  root.insertWithTag("_txt_name", newText({.text = "name", .size = 26, .color = color::amber})).at(155, 24, TopLeft);
  root.insertWithTag("_txt_effect", newRichText({.text = "effect", .width = 461.2456})).at(155, 64, TopLeft);
  auto quantity = root.insertWithTag("_g_num", newGroup()).at(323.6, 140);
  quantity.insertWithTag("imgLine", newImage(art::line)).width(622.68);
  quantity.insertWithTag("_txt_num", newRichText()).at(0, 26);
  quantity.insertWithTag("_btn_max", families::newLimitButton("Max")).at(262, kSliderY);
  quantity.insertWithTag("_btn_min", families::newLimitButton("Min")).at(-262, kSliderY);
  quantity.insertWithTag("_btn_add", families::newPlusButton()).at(188, kSliderY);
  quantity.insertWithTag("_btn_sub", families::newMinusButton()).at(-188, kSliderY);
  quantity.insertWithTag("_slider", newQuantitySlider({.value = 0.5, .width = 298.5438, .shutSetAnchor = 1}))
      .at(0, kSliderY);
  return root;
}

/// The list of servants to choose from, around the origin.
Prefab createChooseServant() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946()).at(0, -540.3);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(667, 931.6404)).at(0, -440, Top);
  root.insertWithTag("_cl_servant", newColumnList({.width = 660, .height = 920})).at(0, -435, Top);
  root.insertWithTag("_txt_tip", newBodyText()).at(0, -470);
  root.insertWithTag("_btn_sort", common::newBtn_yellow::createBtn()).at(0, 534.88);
  return root;
}

/// A servant's row, from its top left corner.
Prefab createChooseServantItem() {
  Prefab root;
  root.insertWithTag("_g_head", newGroup()).at(99, 101).scaled(0.95);
  root.insertWithTag("_txt_name", newRichText({.color = color::amber})).at(189, 41, Left);
  root.insertWithTag("_txt_lv", newRichText({.color = color::name})).at(189, 81, Left);
  root.insertWithTag("_txt_shuxing", newRichText({.color = color::name})).at(189, 161, Left);
  root.insertWithTag("_txt_zizhi", newRichText({.color = color::name})).at(189, 121, Left);
  root.insertWithTag("_btn_choose", common::newBtn_yellow::createBtn()).at(560, 101);
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line4.png")).at(0, 203, Left);
  return root;
}

}  // namespace

FABS_MODULE(createPropBatchUse, createPropBatchUseItem, createChooseServant, createChooseServantItem);
// The 1166-high shared frame stands at the popup's origin, hanging from 38 above it.
FABS_PLACE(centred, createPropBatchUse);
// "The rows of `createPropBatchUseItem`, `createChooseServantItem` and `createBatchUseAwardItem` have their origin at
// their top-left corner"; "the background `_img_bg` fills the row": "647.2296 by 253.7425, anchored at its top-left
// corner at the row's origin".
FABS_PLACE(in("createPropBatchUse", "gItems/_cl_prop").box(647.2296, 253.7425), createPropBatchUseItem);
// The servant choice popup sets its 1166-high frame 540 above its origin, around which it is laid out.
FABS_PLACE(popup, createChooseServant);
// Its rows "have their origin at their top-left corner".
// Its design gives it no width.
FABS_PLACE(in("createChooseServant", "_cl_servant").origin(0, 0), createChooseServantItem);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
