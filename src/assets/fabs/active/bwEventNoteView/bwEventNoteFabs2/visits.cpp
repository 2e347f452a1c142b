// Visits and help within the investigation's team, a spot with several events, and leaving the map.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2 {
namespace {

Owned newRecordText(Num width, std::string_view yDis = {}) {
  return newBodyText({.text = "come to defeat", .width = width, .yDis = yDis});
}

Owned newPlayerName(Num size) { return newBodyText({.text = "playerName", .size = size}); }

Owned newTime(Num size) { return newText({.text = "12:52:30", .size = size, .color = color::body}); }

void addIndex(Handle row) {
  row.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(35, 28);
  row.insertWithTag("_txtIndex", newText({.text = "12", .color = color::body})).at(35, 28);
}

void addSeparator(Handle row, Num y) {
  row.insertWithTag("_imgLine", newImage("assets/image/other/line24.png")).at(324, y).width(637.4621);
}

/// Three tabs over a list of visits or requests, in screen coordinates.
Prefab createVisitView() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946()).at(375.8593, 180.4811);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(664, 919.3588)).at(375, 297.8494, Top);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(126.8444, 269.7261);
  root.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(290.6914, 269.7264);
  root.insertWithTag("_btnTab3", newTabButton("tab2", 28)).at(454.5385, 269.7266);
  root.insertWithTag("_img_red1", newImage(art::redDot)).at(205.1281, 246.9672);
  root.insertWithTag("_img_red2", newImage(art::redDot)).at(367.612, 246.9672);
  root.insertWithTag("_img_red3", newImage(art::redDot)).at(530.2468, 246.9672);
  root.insertWithTag("_txt_none", newEmptyListText()).at(375, 733.3537);
  root.insertWithTag("_btn_help", common::newBtn_yellow::createBtn()).at(375, 1259.687);
  root.insertWithTag("_cl_list", newColumnList({.width = 652, .height = 904})).at(375.3194, 304.4633, Top);
  return root;
}

/// A visit, from its top-left corner.
Prefab createVisitItem() {
  Prefab root;
  addIndex(root);
  root.insertWithTag("_txt_name", newPlayerName(26)).at(70, 15, TopLeft);
  root.insertWithTag("_txt_mid", newRecordText(555)).at(70, 55, TopLeft);
  root.insertWithTag("_txt_time", newTime(22)).at(636.9983, 15, Right);
  addSeparator(root, 145);
  return root;
}

/// A request for help, from its top-left corner. Its two buttons and its status share one spot.
Prefab createAskHelpItem() {
  Prefab root;
  addSeparator(root, 162);
  addIndex(root);
  root.insertWithTag("_txt_name", newPlayerName(24)).at(179.6808, 18.0426, TopLeft);
  root.insertWithTag("_txt_mid", newRecordText(332.4293)).at(181.6418, 54.816, TopLeft);
  root.insertWithTag("_txt_time", newTime(22)).at(69.3991, 142.4005, Left);
  root.insertWithTag("_btn_save", newTintButton("assets/newImage/scene/bwEventNote/btn/btn11.png"))
      .at(575.5787, 79.4941);
  root.insertWithTag("_btn_help", newTintButton("assets/newImage/scene/bwEventNote/btn/btn12.png"))
      .at(575.5787, 79.4941);
  root.insertWithTag("_txt_help", newText({.width = 144.0118, .color = color::warning, .align = "center"}))
      .at(572.0773, 80.5196);
  root.insertWithTag("_g_head", newGroup()).at(117.0031, 65.0165).scaled(0.8);
  return root;
}

/// Help that a role gave, from its top-left corner.
Prefab createHelpItem() {
  Prefab root;
  root.insertWithTag("imgHeadBg", newImage(kPersonBackground)).at(95.334, 87.7515);
  addSeparator(root, 179.0039);
  root.insertWithTag("_txt_mid", newRecordText(444.5984, "5")).at(181.6421, 20.8161, TopLeft);
  root.insertWithTag("_txt_time", newTime(24)).at(46.4002, 158.9151, Left);
  auto window = root.insertWithTag("_mask_npc", cui::newGroup()).at(95.2553, 89.7481).scaled(0.87).mask(kPortraitMask);
  window.insertWithTag("_g_role", newGroup()).at(0, 45).scaled(0.3);
  return root;
}

/// The events of one spot in three columns, in screen coordinates.
Prefab createMultiEventBox() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox946::createCommonBox946()).at(375, 239.3267);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(664, 709.3635)).at(375, 315.6816, Top);
  root.insertWithTag("_txt_tip", newText({.size = 26, .color = kTipColor})).at(375, 291.9299);
  root.insertWithTag("_txt_rolelist", newBodyText({.size = 26, .width = 634.7853, .yDis = "10"}))
      .at(52.7091, 1049.223, TopLeft);
  root.insertWithTag("_cl_list", newGridList({.width = 652, .height = 694, .columnCount = 3})).at(375, 323.2659, Top);
  return root;
}

/// One of those events, from its top-left corner.
Prefab createMultiEventItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/prop/img1.png")).at(107.4993, 140.4472);
  root.insertWithTag("imgFrame", newImage(kHeadFrame)).at(106.8413, 135.2808);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = kTipColor})).at(107.4995, 28.4796);
  root.insertWithTag("_g_event", newGroup()).at(107.4996, 121.8719);
  root.insertWithTag("_btn_solve", common::newBtn_yellow::createBtn()).at(107.4995, 236.2976);
  root.insertWithTag("_btn_save1", common::newBtn_blue::createBtn()).at(107.4995, 236.1421);
  return root;
}

/// What a stay on the map came to, in screen coordinates. The controller shows either the total or the list.
Prefab createLeaveView() {
  Prefab root;
  families::addBanner(root, "_img_bg", 1071.767).at(375, 63.15442);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(375, 245.136);

  auto total = root.insertWithTag("_g_total", newGroup()).at(375, 285.9769);
  total.insertWithTag("_txt_tip", newRichText({.color = color::yellow})).anchor(Top);
  total.insertWithTag("_txt_score", newText({.color = color::green})).at(0, 39.1802);
  total.insertWithTag("_g_award", newGroup()).at(0, 64.2656);
  total.insertWithTag("_txt_trap", newRichText({.color = color::warning})).at(0, 39.3277);

  auto list = root.insertWithTag("_g_list", newGroup()).at(375, 306.897);
  auto tabs = list.insertWithTag("gTab", newGroup());
  tabs.insertWithTag("_btn_tab1", newOverButton(families::kLeftRankTab)).anchor(1, 0.5066);
  tabs.insertWithTag("_btn_tab2", newOverButton(families::kRightRankTab)).anchor(Left);
  tabs.insertWithTag("imgTab2", newImage("assets/newImage/scene/bwEventNote/language/cn_7.png")).at(180, 0);
  tabs.insertWithTag("imgTab1", newImage("assets/newImage/scene/bwEventNote/language/cn_6.png")).at(-180, 0);
  list.insertWithTag("_cl_list", newColumnList({.width = 733, .height = 682, .bottomPadding = 30})).at(0, 22.0008, Top);
  list.insertWithTag("_txt_none", newEmptyListText()).at(0, 363.0007);
  list.insertWithTag("_btn_help", common::newBtn_yellow::createBtn()).at(0, 762.8434);
  return root;
}

}  // namespace

FABS_MODULE(createVisitView, createVisitItem, createAskHelpItem, createHelpItem, createMultiEventBox,
            createMultiEventItem, createLeaveView);
// The visit popup, "popup in the 1166-high frame" "at (375.8593, 180.4811)", in screen coordinates.
FABS_PLACE(screen, createVisitView);
// The events of one spot, "popup in the 946-high frame" "at (375, 239.3267)", in screen coordinates.
FABS_PLACE(screen, createMultiEventBox);
// The leave view, "750 wide": its panel "anchored at its top centre at (375, 63.15442)" of the screen.
FABS_PLACE(screen, createLeaveView);
// "A help-request row, about 648 wide and 162 high (its separator's y)", its badge at (35, 28) from its top-left
// corner.
FABS_PLACE(in("createVisitView", "_cl_list").box(648, 162), createAskHelpItem);
// A visit row about 648 wide and 145 high, its origin at its top-left corner.
FABS_PLACE(in("createVisitView", "_cl_list").box(648, 145), createVisitItem);
// A row of the visit popup's list too: a help row about 648 wide and 179 high, down to its separator, from its
// top-left corner.
FABS_PLACE(in("createVisitView", "_cl_list").box(648, 179), createHelpItem);
// "An event cell, about 215 wide (its content is centred on x 107.5), from its name at the top (y 28.5) to its button
// at y 236": drawn from its top-left corner, so that its top, not the middle of its name, is the cell's top.
FABS_PLACE(in("createMultiEventBox", "_cl_list").box(215, 0).origin(0, 0), createMultiEventItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2
