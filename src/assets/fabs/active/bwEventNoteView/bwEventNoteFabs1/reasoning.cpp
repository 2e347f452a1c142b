// The case reasoning screen with its pages of clues and of closed cases.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1 {
namespace {

/// Three tabs over the place of their pages, full screen.
Prefab createReasonCaseView() {
  Prefab root;
  families::addAwardBackdrop(root, {.heightShare = 0.5007});
  root.insertWithTag("_btn_tab1", newTabButton("tab1", 28)).at(108.4, 122.3);
  root.insertWithTag("_btn_tab2", newTabButton("tab2", 28)).at(271.58, 122.3);
  root.insertWithTag("_btn_tab3", newTabButton("tab2", 28)).at(434.76, 122.3);
  root.insertWithTag("_img_red1", newImage(art::redDot)).at(184, 98.9);
  root.insertWithTag("_img_red3", newImage(art::redDot)).at(510.86, 98.9);
  root.insertWithTag("_g_content", newGroup()).at(375, 149);
  root.insertWithTag("_g_combo", newGroup()).at(610, 124);
  families::addAwardTopBar(root, {.titleY = -2, .tags = families::snakeCaseAwardTags()});
  return root;
}

Owned newPageList(double designHeight, Num leftPadding) {
  const double height = getRelativeOffsetY(designHeight);
  return newColumnList(
      {.width = 709, .height = height, .lineGap = 15, .bottomPadding = 50, .leftPadding = leftPadding});
}

/// The page of clues, hanging from the origin.
Prefab createClueView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::pagePanel, {50, 50, 50, 50}}))
      .anchor(Top)
      .sized(714, getRelativeOffsetHeight(1182.943))
      .alpha255(204);
  root.insertWithTag("_cl_list", newPageList(1115, 20)).at(0, 63, Top);
  root.insertWithTag("_g_combo", newGroup()).at(217.1248, 29.1409);
  root.insertWithTag("_txt_num", newRichText()).at(-340.4992, 25.133, Left);
  root.insertWithTag("_txt_none", newEmptyListText()).at(0, getRelativeOffsetMiddleY(617));
  return root;
}

void addClueSource(Handle row) {
  auto head = row.insertWithTag("_g_head", newGroup()).at(80, 67.72);
  head.insertWithTag("_img_objbg", newImage("assets/newImage/scene/bwEventNote/image/10.png"));
  head.insertWithTag("_img_npcbg", newImage(kPersonBackground));
  head.insertWithTag("_g_obj", newGroup()).scaled(0.2);
  auto clip = head.insertWithTag("containerHead", newContainer(123, 123)).at(0, 1);
  auto window = clip.insertWithTag("_mask_npc", cui::newGroup()).scaled(0.88).mask(kPortraitMask);
  window.insertWithTag("_g_npc", newGroup()).at(0, 90).scaled(0.6);
  head.insertWithTag("_g_clueType", newGroup()).at(43.81, 49.98);
  head.insertWithTag("_txt_clueType", newText({.color = color::highlight})).at(43.81, 49.98);
}

void addClueSpeech(Handle row) {
  auto speech = row.insertWithTag("_g_chat", newGroup());
  const Sprite9Options bubble{"assets/newImage/scene/bwEventNote/image/11.png", {76, 47, 18, 46}, 504};
  speech.insertWithTag("_img_bg", newSprite9Image(bubble)).at(158.5, 6, TopLeft);
  speech.insertWithTag("_txt_chat", newBodyText({.width = 463})).at(188.1722, 15.59, TopLeft);
  auto role = speech.insertWithTag("_g_role", newGroup()).at(652.13, 131);
  const Sprite9Options tag{"assets/newImage/scene/bwEventNote/image/36.png", {10, 48, 10, 48}, 131.4046};
  auto plate = role.insertWithTag("imgPlate", newSprite9Image(tag)).anchor(Right);
  const TextOptions name{.color = color::darkOutline, .change_comp = plate, .change_w = 1, .change_ow = 102};
  role.insertWithTag("_txt_rolename", newText(name)).at(-13.98, 0, Right);
}

/// A clue, from its top-left corner. The keyword bar starts across the row's top; the controller moves it.
Prefab createClueItem() {
  Prefab root;
  addClueSource(root);
  addClueSpeech(root);
  auto keywords = root.insertWithTag("_g_key", newGroup()).at(333.5, 0);
  const Sprite9Options bar{"assets/newImage/scene/bwEventNote/image/38.png", {5, 5, 5, 5}, 667, 46.0758};
  keywords.insertWithTag("_img_keybg", newSprite9Image(bar)).anchor(Top);
  keywords.insertWithTag("_g_keyword", newGroup()).at(0, 2.71);
  root.insertWithTag("_img_line", newImage("assets/image/other/line13.png")).at(0, 148, Left).width(689);
  return root;
}

/// A clue's keyword line, centred on the origin.
Prefab createKeyItem() {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({"assets/newImage/scene/bwEventNote/image/37.png", {8, 8, 8, 8}}));
  root.insertWithTag("_txt_key", newRichText({.width = 640, .color = color::highlight}));
  return root;
}

/// The page of closed cases, hanging from the origin.
Prefab createEndCaseView() {
  Prefab root;
  root.insertWithTag("imgBg", newPanel(709, getRelativeOffsetHeight(1183.857))).anchor(Top).alpha255(204);
  root.insertWithTag("_cl_list", newPageList(1152, 10)).at(0, 20, Top);
  root.insertWithTag("_txt_none", newEmptyListText()).at(0, getRelativeOffsetMiddleY(589.0049));
  return root;
}

/// A closed case, from its top-left corner.
Prefab createEndCaseItem() {
  Prefab root;
  const Sprite9Options panel{art::row, {27, 207, 27, 207}, 689.9813, 145.7011};
  root.insertWithTag("imgBg", newSprite9Image(panel)).anchor(TopLeft);
  root.insertWithTag("imgIndexBg", newImage("assets/newImage/common/other/rank4.png")).at(43, 36);
  root.insertWithTag("_txtIndex", newText({.text = "12", .color = color::body})).at(43, 36);
  root.insertWithTag("_txt_name", newBodyText({.text = "playerName", .size = 26})).at(70, 37, Left);
  root.insertWithTag("_txt_mid", newBodyText({.text = "come to defeat", .width = 595.6498})).at(70, 91, TopLeft);
  root.insertWithTag("_txt_time", newText({.text = "12:52:30", .size = 22, .color = color::body}))
      .at(672.0206, 37, Right);
  return root;
}

}  // namespace

FABS_MODULE(createReasonCaseView, createClueView, createClueItem, createKeyItem, createEndCaseView, createEndCaseItem);
// The case reasoning screen, "full screen, 750 wide, over the whole screen height".
FABS_PLACE(screen, createReasonCaseView);
// The clue and closed-case panels, each "centred on its own x = 0" and growing "down from its own y = 0", fit "the page
// anchor `_g_content`" of the case reasoning screen: the clue panel "about 714 wide", the closed-case panel "709 wide".
FABS_PLACE(in("createReasonCaseView", "_g_content").origin(0, 0).centredOnOrigin(display::kX), createClueView);
FABS_PLACE(in("createReasonCaseView", "_g_content").box(709, 0).origin(354.5, 0), createEndCaseView);
// "A clue row, 689 wide (its separator) and about 148 high (the separator's y); its origin is the row's top left
// corner", for `_cl_list` of the clue panel: "689 wide, plus the list's left padding of 20, make the list's 709", so
// its separator ends on the list's right edge.
FABS_PLACE(in("createClueView", "_cl_list").box(689, 148), createClueItem);
// A closed-case row, 689.9813 by 145.7011 (its panel), its origin at its top-left corner.
FABS_PLACE(in("createEndCaseView", "_cl_list").box(689.9813, 145.7011), createEndCaseItem);
// "`_g_keyword` of a clue row for the lines of `createKeyItem` (a 640-wide text on the 667-wide bar)", the group "2.71
// below the bar's top" of a bar "667 × 46.0758" that takes one line: the line, "centred on the origin", stands on the
// bar's middle, 23.0379 below its top.
FABS_PLACE(in("createClueItem", "_g_keyword").at(0, 20.3279), createKeyItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1
