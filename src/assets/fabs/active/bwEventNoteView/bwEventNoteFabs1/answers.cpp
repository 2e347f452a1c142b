// The case's questions, the answers on offer, and the history of those given.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1 {
namespace {

constexpr std::string_view kTick = "assets/newImage/common/other/tick.png";
constexpr std::string_view kError = "assets/newImage/scene/chengyu/other/error.png";
constexpr std::string_view kTile = "assets/newImage/scene/bwEventNote/image/24.png";
constexpr std::string_view kNameStrip = "assets/image/bg/bg42.png";
constexpr Insets kTileInsets{20, 20, 20, 20};
constexpr Color kQuestionColor{255, 218, 171};

// The three kinds of answer: a name, a short word and a statement.

Owned newNameAnswer(RichTextOptions look = {}) {
  look.width = 133.6074;
  look.color = {255, 218, 173};
  look.align = 0.5;
  look.valign = 0.5;
  return newRichText(look);
}

Owned newWordAnswer() { return newCentredText({.width = 183.2477, .color = {254, 233, 90}}); }

Owned newStatement(Num width) { return newBodyText({.size = 26, .width = width, .anchorY = 0, .valign = 0.5}); }

void addCaseButtons(Handle root) {
  auto submit = root.insertWithTag("_g_left", newGroup()).at(0, getRelativeOffsetY(1115));
  submit.insertWithTag("_img_end", newImage("assets/newImage/scene/bwEventNote/language/cn_10.png"));
  submit.insertWithTag("_btn_resub", common::newBtn_blue::createBtn());
  submit.insertWithTag("_btn_submit", common::newBtn_yellow::createBtn());
  auto reveal = root.insertWithTag("_g_right", newGroup()).at(165, getRelativeOffsetY(1115));
  reveal.insertWithTag("_txt_rightTip", newText({.color = color::warning}));
  reveal.insertWithTag("_txt_gettip", newText({.size = 22, .color = color::grey})).at(202.3904, 49.0783, Right);
  reveal.insertWithTag("_btn_getans", common::newBtn_blue::createBtn());
}

/// The case's page of the reasoning screen, hanging from the origin. A tall screen's extra room goes to the answers.
Prefab createCaseView() {
  Prefab root;
  root.insertWithTag("imgBg", newPanel(714, getRelativeOffsetHeight(1071.561), {20, 20, 20, 20})).anchor(Top);
  auto picture = root.insertWithTag("containerBg", newContainer(711, 352)).anchor(Top);
  picture.insertWithTag("_g_bg", newGroup()).at(0, 14.06);
  root.insertWithTag("imgPanel",
                     newSprite9Image({art::card, {30, 30, 30, 30}, 693.5991, getRelativeOffsetHeight(551.8412)}))
      .at(0, 350, Top);
  root.insertWithTag("imgAnswerBg", newSprite9Image({kTile, kTileInsets, 645, getRelativeOffsetHeight(244.5266)}))
      .at(0, 580, Top);
  root.insertWithTag("imgTitleBg", newImage(art::headingPlate)).at(0, 382);
  root.insertWithTag("imgCaptionBg", newImage(art::veil)).anchor(Top).sized(711, 32.0791).alpha255(178);
  root.insertWithTag("imgCaseBg", newImage(art::veil)).at(0, 352, Bottom).sized(711, 136.4462).alpha255(178);

  root.insertWithTag("_txt_tip", newText({.color = color::grey})).at(-314, getRelativeOffsetY(857.1002), Left);
  root.insertWithTag("_txt_casetip", newText({.size = 22, .color = color::body})).at(0, 3.3976, Top);
  root.insertWithTag("_txt_title", newText()).at(0, 381);
  root.insertWithTag("_txt_history", newRichText()).at(301.5693, getRelativeOffsetY(857.1002), Right);
  root.insertWithTag("_cl_question", newRowList({.width = 645, .height = 153})).at(0, 421, Top);
  const CusListOptions answers{.width = 637,
                               .height = getRelativeOffsetY(232),
                               .layout = 3,
                               .lineGap = 6,
                               .columnGap = 6,
                               .topPadding = 15,
                               .virtual_ = true};
  root.insertWithTag("_cl_answer", newCusList(answers)).at(0, 585, Top);
  addCaseButtons(root);

  auto story = root.insertWithTag("_cs_txt", newCusScrollView({709, 130})).at(0, 348.781, Bottom);
  story.insertWithTag("_txt_case", newBodyText({.size = 22, .width = 695.1874})).at(354.5, 0, Top);
  auto rules = root.insertWithTag("csRule", newCusScrollView({682, 166})).at(0, getRelativeOffsetY(898.6891), Top);
  rules.insertWithTag("_txt_rule", newBodyText({.width = 664.1637})).at(341, 0, Top);
  return root;
}

Handle addQuestionTile(Handle root) {
  auto tile = root.insertWithTag("_gTouch", newGroup()).at(64, 64);
  tile.insertWithTag("imgBg", newSprite9Image({kTile, kTileInsets, 128, 128}));
  return tile;
}

Owned newQuestionLabel() { return newCentredText({.size = 35, .width = 120, .color = kQuestionColor}); }

/// A question's tile with its marks in the corner, from its top-left corner.
Prefab createQuestionItem() {
  constexpr Point kCorner{46, -46};
  Prefab root;
  auto tile = addQuestionTile(root);
  tile.insertWithTag("_img_cur", newImage("assets/newImage/scene/bwEventNote/image/3.png")).at(0, 9);
  tile.insertWithTag("_img_tick", newImage(kTick)).at(kCorner).scaled(1.4);
  tile.insertWithTag("_img_error", newImage(kError)).at(kCorner).scaled(0.5);
  tile.insertWithTag("_img_select", newImage("assets/newImage/scene/bwEventNote/image/35.png")).at(kCorner);
  tile.insertWithTag("_txt_question", newQuestionLabel());
  return root;
}

/// The same tile with one large tick over its label.
Prefab createQuestionItem2() {
  Prefab root;
  auto tile = addQuestionTile(root);
  tile.insertWithTag("_img_cur", newImage("assets/newImage/scene/bwEventNote/image/39.png"));
  tile.insertWithTag("_txt_question", newQuestionLabel());
  tile.insertWithTag("_img_tick", newImage(kTick)).scaled(2.2);
  return root;
}

enum class BadgeWidth { fixed, followsText };

/// The group `_g_suggest` at `corner`, with its badge and text at `offset` in it.
void addSuggestion(Handle cell, Point corner, Point offset, BadgeWidth width) {
  auto group = cell.insertWithTag("_g_suggest", newGroup()).at(corner);
  auto badge = group
                   .insertWithTag("imgBadge",
                                  newSprite9Image({"assets/newImage/scene/bwEventNote/image/7.png", {11, 18, 11, 18}}))
                   .at(offset);
  TextOptions text{.color = {255, 240, 237}};
  if (width == BadgeWidth::followsText) {
    text.change_comp = badge;
    text.change_w = 1;
    text.change_ow = 102;
  }
  group.insertWithTag("_txt_suggest", newText(text)).at(offset);
}

/// A person or an item to answer with, from its top-left corner. The name's strip grows with its lines.
Prefab createAnswerItem1() {
  Prefab root;
  auto cell = root.insertWithTag("_gTouch", newGroup()).at(66.5, 64);
  cell.insertWithTag("imgBg", newImage("assets/newImage/scene/bwEventNote/image/22.png")).scaled(0.9);
  cell.insertWithTag("_img_cur", newImage("assets/newImage/scene/bwEventNote/image/20.png")).at(0, -3).scaled(0.88);
  auto window = cell.insertWithTag("_mask_npc", cui::newGroup()).at(0, -10).mask(kHeadMask);
  window.insertWithTag("_g_npc", newGroup()).at(0, 45).scaled(0.3);
  cell.insertWithTag("_gIcon", newGroup()).at(0, -10).scaled(0.18);
  cell.insertWithTag("_img_tick", newImage(kTick)).scaled(1.4);
  auto strip = cell.insertWithTag("imgNameBg", newImage(kNameStrip)).at(0, 38).sized(133, 29);
  cell.insertWithTag("_txt_answer", newNameAnswer({.change_comp = strip, .change_h = 1, .change_oh = 24})).at(0, 38);
  addSuggestion(cell, {46, -50}, {0, 0}, BadgeWidth::followsText);
  return root;
}

/// A word to answer with, from its top-left corner.
Prefab createAnswerItem2() {
  Prefab root;
  auto cell = root.insertWithTag("_gTouch", newGroup()).at(100.8469, 30.4409);
  cell.insertWithTag("_g_bg", newGroup());
  cell.insertWithTag("_txt_answer", newWordAnswer()).at(0, -2);
  addSuggestion(cell, {84, -30}, {0, 2}, BadgeWidth::fixed);
  cell.insertWithTag("_img_tick", newImage(kTick)).at(80, 0).scaled(1.4);
  return root;
}

/// A statement to answer with, from its top-left corner.
Prefab createAnswerItem3() {
  Prefab root;
  auto cell = root.insertWithTag("_gTouch", newGroup()).at(309.7873, 32.3257);
  cell.insertWithTag("_g_bg", newGroup()).at(0, -30.37);
  cell.insertWithTag("_txt_answer", newStatement(517.876)).at(0, -9);
  addSuggestion(cell, {276, -34}, {12, 7}, BadgeWidth::fixed);
  cell.insertWithTag("_img_tick", newImage(kTick)).at(282, 4).scaled(1.4);
  return root;
}

/// The popup in which a correct answer is asked for, in screen coordinates.
Prefab createGetCorrAnsBox() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox736::createCommonBox736()).at(375, 239.3267);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  frame.insertWithTag("imgPanel", newPanel(664, 491.9354)).at(0, 82, Top);
  frame.insertWithTag("_txt_tip", newText({.size = 26, .color = kTipColor})).at(0, 58.4771);
  frame.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(-150, 630.7067);
  frame.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(150, 630.7067);
  CusListOptions grid{
      .width = 652, .height = 472, .columnCount = 4, .columnGap = 16, .topPadding = 30, .leftPadding = 30};
  frame.insertWithTag("_cl_list", newGridList(grid)).at(0, 91, Top);
  return root;
}

/// A correct answer with its keywords, in screen coordinates.
Prefab createCorrAnsView() {
  Prefab root;
  addObjectPanel(root, "imgBg");
  root.insertWithTag("_g_obj", newGroup()).at(377.9823, 462.2731);
  root.insertWithTag("_g_npc", newGroup()).at(375, 467.0529).scaled(0.85);
  root.insertWithTag("_g_keyword", newGroup()).at(375, 721.4502);
  root.insertWithTag("_btn_ok", newOverButton(kOptionButton, {.text = "aaaa", .size = 30, .defaultColor = color::ink}))
      .at(375, 908.2314);
  return root;
}

/// The questions over the answers that were given to them, in screen coordinates.
Prefab createAnsHistory() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946()).at(375, 86.75623);
  frame.insertWithTag("imgPanel", newPanel(664, 916.9684)).at(0, 94, Top);
  frame.insertWithTag("imgHeader", newSprite9Image({art::card, {26, 29, 26, 29}, 644.1783, 251.0297}))
      .at(0, 99.9669, Top);
  frame.insertWithTag("imgTipBg", newImage(art::headingPlate)).at(3.6895, 133.0873);
  frame
      .insertWithTag("_txt_tip",
                     newStrokeText({.size = 26, .color = kQuestionColor, .strokeColor = color::blackOutline}))
      .at(3.424, 133.316);
  frame.insertWithTag("_txt_none", newEmptyListText()).at(0, 679.0029);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  frame.insertWithTag("_cl_question", newRowList({.width = 601, .height = 158})).at(0, 170.3687, Top);
  frame.insertWithTag("_cl_answer", newGridList({.width = 652, .height = 640, .columnCount = 1, .topPadding = 5}))
      .at(0, 359.0029, Top);
  frame.insertWithTag("_g_combo", newGroup()).at(-236.5698, 70.1693);
  return root;
}

/// An entry of the history, from its top-left corner.
Prefab createHistoryItem() {
  Prefab root;
  root.insertWithTag("imgIndexBg", newImage("assets/newImage/scene/officalBanquet/tip/rank4.png")).at(34.5562, 24.7526);
  root.insertWithTag("_img_line", newImage("assets/image/other/line13.png")).at(0, 120, Left).width(648.5794);
  root.insertWithTag("_txt_index", newText({.text = "22", .size = 26})).at(34.5562, 24.7526);
  root.insertWithTag("_txt_time", newText({.color = color::body})).at(616.0536, 23.5746, Right);
  root.insertWithTag("_txt_role", newText({.color = color::body})).at(616.0536, 102.2036, Right);
  root.insertWithTag("_g_content", newGroup()).at(40.8647, 60.126);
  return root;
}

void addVerdict(Handle answer, Point tick, Point error) {
  answer.insertWithTag("_img_tick", newImage(kTick)).at(tick).scaled(1.4);
  answer.insertWithTag("_img_errow", newImage(kError)).at(error).scaled(0.4);
}

/// A person or an item that was given as an answer, from its top-left corner.
Prefab createHisAnswerItem1() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(kPersonBackground)).at(59.8097, 59.8955);
  auto clip = root.insertWithTag("containerHead", newContainer(120.4, 120.4)).at(60.0967, 61.9305);
  auto window = clip.insertWithTag("_mask_npc", cui::newGroup()).scaled(0.86).mask(kPortraitMask);
  window.insertWithTag("_g_npc", newGroup()).at(0, 65).scaled(0.45);
  root.insertWithTag("_gIcon", newGroup()).at(61.84, 56.9869).scaled(0.23);
  addVerdict(root, {104.4525, 14.7346}, {106.8114, 17.5962});
  root.insertWithTag("imgNameBg", newImage(kNameStrip)).at(59.8122, 111.8954).sized(133, 29);
  root.insertWithTag("_txt_answer", newNameAnswer()).at(59.8122, 111.8954);
  return root;
}

/// A word that was given, from its top-left corner.
Prefab createHisAnswerItem2() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(98.6398, 28.3212);
  root.insertWithTag("_txt_answer", newWordAnswer()).at(98.6449, 26.3211);
  addVerdict(root, {190.3514, 6.328}, {194.3773, 8.109});
  return root;
}

/// A statement that was given, from its top-left corner.
Prefab createHisAnswerItem3() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(286.9026, 1.0289);
  root.insertWithTag("_txt_answer", newStatement(526.0801)).at(287.1848, 22.4028);
  addVerdict(root, {562.6162, 6.0771}, {564.5893, 8.1935});
  return root;
}

}  // namespace

FABS_MODULE(createCaseView, createQuestionItem, createQuestionItem2, createAnswerItem1, createAnswerItem2,
            createAnswerItem3, createGetCorrAnsBox, createCorrAnsView, createAnsHistory, createHistoryItem,
            createHisAnswerItem1, createHisAnswerItem2, createHisAnswerItem3);
// The popup that asks for a correct answer, "popup in the 736-high frame" "at x 375, y 239.3267", in screen
// coordinates.
FABS_PLACE(screen, createGetCorrAnsBox);
// The correct-answer view, "laid out on the design canvas around the centre line x = 375".
FABS_PLACE(screen, createCorrAnsView);
// The answer history, "popup in the 1166-high frame" "at x 375, y 86.75623", in screen coordinates.
FABS_PLACE(screen, createAnsHistory);
// The case panel is "centred on its own x = 0, grows down from its own y = 0" and fits "the page anchor `_g_content`
// of the module's three-tab case reasoning screen", which "lies on the centre line, 149 below the top of the screen".
FABS_PLACE(in("createReasonCaseView", "_g_content").origin(0, 0).centredOnOrigin(display::kX), createCaseView);
// A history row's `_g_content` "receives the entry's answer items", each drawn from its top-left corner; "how several
// answer items are arranged in a history row's `_g_content`" is not said, so the first stands at its origin.
FABS_PLACE(in("createHistoryItem", "_g_content").origin(0, 0), createHisAnswerItem1, createHisAnswerItem2,
           createHisAnswerItem3);
// A history row, 648.5794 wide (its separator) and about 120 high, its origin at its top-left corner.
FABS_PLACE(in("createAnsHistory", "_cl_answer").box(648.5794, 120), createHistoryItem);
// "`_cl_question` of the case panel is meant for the 128-square tiles of `createQuestionItem` and
// `createQuestionItem2`", each drawn from its top-left corner, its touch group at (64, 64).
FABS_PLACE(in("createCaseView", "_cl_question").box(128, 128), createQuestionItem, createQuestionItem2);
// The answer cells, their origin at the top-left corner: about 133 by 128 centred at (66.5, 64), 202 by 61 at
// (100.8469, 30.4409), 620 by 65 at (309.7873, 32.3257).
FABS_PLACE(in("createCaseView", "_cl_answer").box(133, 128), createAnswerItem1);
FABS_PLACE(in("createCaseView", "_cl_answer").box(201.6938, 60.8818), createAnswerItem2);
FABS_PLACE(in("createCaseView", "_cl_answer").box(619.5746, 64.6514), createAnswerItem3);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1
