// The player-service window with its Q&A, feedback and questionnaire panels, which hang from their origin.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::gameQAView::gameQAFabs {
namespace {

constexpr Color kBrown{85, 48, 42}, kInk = color::ink, kCounterGrey{110, 109, 109};
constexpr std::string_view kArrow = "assets/newImage/scene/gameQA/arrow.png";
constexpr std::string_view kSheet = "assets/newImage/scene/gameQA/bg4.png";
constexpr std::string_view kFieldPlate = "assets/newImage/scene/gameQA/image4.png";
constexpr std::string_view kTipStrip = "assets/newImage/common/image9/img87.png";

Handle addDownArrow(Handle parent, Num x, double y) {
  auto arrow = parent.insertWithTag("_imgADown", newGroup()).at(x, getRelativeOffsetY(y));
  arrow.insertWithTag("imgADown", newImage(kArrow)).flipped();
  return arrow;
}

/// The window, full screen: three tabs over the slot for a panel.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage(art::page)).at(375, 0, Top).sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("imgBackdrop", newSprite9Image({"assets/newImage/scene/gameQA/bg1.png", {435, 247, 435, 247}}))
      .at(375, 78, Top)
      .sized(750, getRelativeOffsetHeight(1321));
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(375, 164);
  for (int i = 0; i < 3; ++i)
    tabs.insertWithTag(Joined("_btn", i + 1), newOverButton("assets/newImage/scene/gameQA/btn1.png"))
        .at(200 * i - 200, 0);
  for (int i = 0; i < 2; ++i)
    tabs.insertWithTag(Joined("_imgRed", i + 1), newImage(art::redDot)).at(200 * i - 200 + 45, -41);
  root.insertWithTag("_gContent", newGroup()).at(375, 288.7);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38.7);
  return root;
}

/// The conversation, behind the waiting scene.
Prefab createQAView() {
  Prefab root;
  auto tips = root.insertWithTag("_gTip", newGroup());
  for (int i = 0; i < 2; ++i) {
    tips.insertWithTag("imgStrip", newImage("assets/newImage/common/image9/img30.png")).at(0, 44 * i).width(497.9);
    tips.insertWithTag(Joined("_rtxt", i + 1), newBodyText()).at(0, 44 * i);
  }
  auto talk = root.insertWithTag("_gQA", newGroup());
  talk.insertWithTag("_scrollView", newVerticalScrollView(750, getRelativeOffsetY(950))).at(0, 92, Top);
  addDownArrow(talk, 315.8, 968.3879);
  talk.insertWithTag("_imgAUp", newImage(kArrow)).at(315.8, getRelativeOffsetY(968.3866));

  auto waiting = root.insertWithTag("_gWait", newGroup()).at(0, 506.4);
  waiting.insertWithTag("imgRole", newImage("assets/newImage/scene/gameQA/role.png")).at(0, -40);
  waiting.insertWithTag("imgStrip", newImage(art::shade)).at(0, 220).sized(602.5, 61.4);
  waiting.insertWithTag("_txtWait", newText({.size = 28})).at(0, 220);
  return root;
}

void addFeedbackFields(Handle form) {
  auto addLabel = [&](int number, Num y) {
    form.insertWithTag(Joined("_txtTip", number), newText({.color = kBrown})).at(-293, y, Left);
  };
  for (int number = 1; number <= 2; ++number) {
    int y = 64 + 66 * number;
    addLabel(number, y);
    form.insertWithTag("imgPlate", newImage(kFieldPlate)).at(-188, y, Left).width(445.7);
    form.insertWithTag(Joined("_txtInfo", number), newText({.color = kInk})).at(-172, y, Left);
  }
  addLabel(3, 262);
  addLabel(4, 372);
  form.insertWithTag("imgInputBg", newSprite9Image({"assets/newImage/scene/gameQA/image3.png", {20, 190, 400, 190}}))
      .at(0, 402, Top)
      .height(getRelativeOffsetHeight(461.8155));
  auto entry = newInputField({.holder = "Text Field",
                              .width = 561.8,
                              .height = getRelativeOffsetY(411.0276),
                              .textColor = kBrown,
                              .holderColor = {118, 118, 118},
                              .align = "center",
                              .isMultiText = true});
  form.insertWithTag("_inputFeedBack", std::move(entry)).at(0, 416, Top);
}

void addFeedbackFoot(Handle form) {
  form.insertWithTag("_rtxtInputNum", newRichText({.color = kCounterGrey}))
      .at(279.6, getRelativeOffsetY(845.4673), Right);
  form.insertWithTag("_rtxtNum", newRichText({.color = color::darkOutline})).at(0, getRelativeOffsetY(884.8607));
  form.insertWithTag("_btnCommit", common::newBtn_yellow::createBtn()).at(0, getRelativeOffsetY(938.0272));
  form.insertWithTag("_rtxtHistroy", newRichText({.color = kInk})).at(-219.3, getRelativeOffsetY(952.4364));
  auto service = form.insertWithTag("_gKefu", newGroup()).at(230.7, getRelativeOffsetY(952.437));
  service.insertWithTag("_rtxtKefu", newRichText({.color = kInk}));
  service.insertWithTag("_imgKefuRed", newImage(art::redDot)).at(64, -16);
  auto bugTip = form.insertWithTag("_gBugTip", newGroup()).at(0, getRelativeOffsetY(999.3466));
  bugTip.insertWithTag("imgPlate", newSprite9Image({kTipStrip, {15, 124, 15, 124}})).alpha255(127);
  bugTip.insertWithTag("_txtBugTip", newText({.color = color::body}));
}

/// The feedback form; its message box takes up what a tall screen has more.
Prefab createFeedBack() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kSheet, {100, 232, 100, 232}}))
      .at(0, -39.9, Top)
      .height(getRelativeOffsetHeight(1080.684));
  root.insertWithTag("imgTitleBg", newImage(kTipStrip)).at(0, 36, Top).alpha255(127);
  root.insertWithTag("_rtxtTitle", newBodyText()).at(0, 58);
  auto form = root.insertWithTag("_gCommit", newGroup());
  addFeedbackFields(form);
  addFeedbackFoot(form);
  return root;
}

/// A like button on the origin, with its count.
Prefab createDianzanView() {
  Prefab root;
  root.insertWithTag("imgNumBg", newImage("assets/newImage/scene/gameQA/image1.png")).at(90, 0);
  root.insertWithTag("_btnDianz", newImage("assets/newImage/scene/gameQA/btn2.png"));
  root.insertWithTag("_dianzOver", newImage("assets/newImage/scene/gameQA/btn2_over.png"));
  root.insertWithTag("_txtNum", newText({.size = 28, .color = color::body})).at(110, 0);
  return root;
}

/// The end of a conversation, centred on its origin.
Prefab createQAEndView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/gameQA/bg3.png")).sized(750, 473);
  root.insertWithTag("imgTip", newImage("assets/newImage/scene/gameQA/cn_tip4.png")).at(0, -30);
  root.insertWithTag("_gNum", newGroup()).at(-60, 70);
  return root;
}

/// The feedback sent so far; the origin is the title plate.
Prefab createHistroyFbView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("imgPanel", newPanel(660, 755.3)).at(0, 99.4, Top);
  root.insertWithTag("_rtxtFBNum", newRichText()).at(-323, 68, Left);
  root.insertWithTag("_cusListView", newColumnList({.width = 637, .height = 736, .lineGap = 10})).at(0, 112, Top);
  root.insertWithTag("_txtNoData", newText({.size = 26, .color = color::body})).at(0, 480);
  root.insertWithTag("_rtxtTip", newBodyText({.size = 22})).at(0, 876);
  return root;
}

/// One feedback, from its top-left corner.
Prefab createHistroyItem() {
  Prefab root;
  root.insertWithTag("_rtxtTime", newRichText()).at(14, 14, Left);
  root.insertWithTag("_rtxtType", newRichText()).at(14, 44, Left);
  root.insertWithTag("_rtxtContent", newRichText({.width = 608.8})).at(14, 60, TopLeft);
  root.insertWithTag("_imgLine", newImage("assets/image/other/line19.png")).at(10, 94.3, Left).width(617.4);
  return root;
}

/// The questionnaire's list.
Prefab createQuestionnaireView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kSheet, {120, 232, 82, 232}}))
      .at(0, -38.5, Top)
      .height(getRelativeOffsetHeight(1078.64));
  root.insertWithTag("_cusListView", newColumnList({656, getRelativeOffsetY(910)})).at(0, 52, Top);
  auto tip = root.insertWithTag("_gAnswerTip", newGroup()).at(0, getRelativeOffsetY(969));
  tip.insertWithTag("imgStrip", newImage(art::shade)).anchor(Top).sized(636.2, 45.5).alpha(0.6);
  tip.insertWithTag("_rtxtAnswerTip", newBodyText()).at(0, 22.75);
  addDownArrow(root, 298.6, 962.1933).insertWithTag("_imgRed", newImage(art::redDot)).at(22, -22);
  root.insertWithTag("_imgAUp", newGroup())
      .at(298.3, getRelativeOffsetY(964.8633))
      .insertWithTag("img1", newImage(kArrow));
  return root;
}

/// The questionnaire's poster, introduction, award and topic, from its top-left corner.
Prefab createQuestTop() {
  constexpr double kCentre = 327;
  auto newBlock = [](Num height) { return newSprite9Image({art::shade, {32, 124, 32, 124}, 636.2, height}); };
  Prefab root;
  auto top = root.insertWithTag("_gTopInfo", newGroup()).at(kCentre, 0);
  top.insertWithTag("_gHaibao", newGroup())
      .at(0, 128)
      .insertWithTag("imgPoster", newImage("assets/newImage/scene/gameQA/bg5.png"));
  auto time = top.insertWithTag("_gTime", newGroup()).at(318, 10);
  time.insertWithTag("imgStrip", newImage("assets/newImage/common/image9/img65.png"))
      .anchor(TopLeft)
      .sized(533, 35.6)
      .mirrored()
      .alpha255(130);
  time.insertWithTag("_rtxtTime", newRichText({.text = "timetimetimetimetimetimetimetimetime", .color = color::green}))
      .at(-10, 18, Right);

  auto introduction = root.insertWithTag("_gInfo", newGroup()).at(kCentre, 257.3);
  introduction.insertWithTag("_imgInfoBg", newBlock(152.5)).anchor(Top).alpha(0.6);
  introduction.insertWithTag("_txtInfo", newText({.width = 599.1, .color = color::body})).at(0, 14, Top);

  auto award = root.insertWithTag("_gAward", newGroup()).at(kCentre, 423.2);
  for (int x : {-100, 100})
    award.insertWithTag("imgOrnament", newImage("assets/newImage/common/other/cube.png"))
        .at(x, 16)
        .fillColor({139, 105, 20});
  award.insertWithTag("_imgAwardBg", newBlock(96.6)).at(0, 42, Top).alpha(0.6);
  award.insertWithTag("_gAwardIcon", newGroup()).at(-250, 90);
  award.insertWithTag("_txtAwardTip", newText({.size = 26, .color = kBrown})).at(0, 16);
  award.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip4.png")).at(230, 90);
  award.insertWithTag("_txtGetTip", newText({.color = kBrown})).at(230, 90);

  auto topic = root.insertWithTag("_gQuestTopic", newGroup()).at(kCentre, 611.4);
  topic.insertWithTag("imgPlate", newImage("assets/newImage/scene/gameQA/image5.png"));
  topic.insertWithTag("_txtQuestTip", newText({.size = 28, .color = color::body}));
  return root;
}

/// The commit button under its stamp, from the row's top-left corner.
Prefab createQuestCommit() {
  Prefab root;
  root.insertWithTag("_btnCommit", common::newBtn_yellow::createBtn()).at(331, 62.9);
  root.insertWithTag("_imgCommit", newImage("assets/newImage/common/tip/cn_tip_ytj.png")).at(331, 62.9);
  return root;
}

/// A question, from its top-left corner.
Prefab createQuestItem1() {
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(658, 18)).anchor(TopLeft);
  root.insertWithTag("_imgBg", newSprite9Image({"assets/image/image9/image104.png", {51, 87, 51, 87}}))
      .at(10, 0, TopLeft)
      .height(151.6);
  root.insertWithTag("_txtIndex", newText({.color = kBrown})).at(30, 18, TopLeft);
  root.insertWithTag("_rtxtQuest1", newRichText({.width = 546.7, .color = kBrown})).at(76, 18, TopLeft);
  root.insertWithTag("_rtxtQuest2", newRichText({.size = 22, .width = 563.2, .color = kBrown})).at(76, 56, TopLeft);
  return root;
}

/// An answer to tick; the origin is the centre of its box.
Prefab createAnswerItem1() {
  Prefab root;
  root.insertWithTag("_imgDefault1", newImage("assets/newImage/scene/gameQA/btn4.png"));
  root.insertWithTag("_imgDefault2", newImage("assets/newImage/scene/gameQA/btn5.png"));
  root.insertWithTag("_imgOver", newImage("assets/newImage/scene/gameQA/check.png"));
  root.insertWithTag("_txtAnswer", newText({.width = 539.6, .color = kBrown})).at(21, -10, TopLeft);
  return root;
}

void addAnswerEntry(Handle row, Num left, Num width, double plateWidth) {
  auto entry = newInputField({.holder = "Text Field",
                              .size = 22,
                              .width = width,
                              .height = 38.7,
                              .textColor = kBrown,
                              .holderColor = kCounterGrey});
  row.insertWithTag("_inputCon", std::move(entry)).at(left, 0, Left);
  row.insertWithTag("_txtNum", newText({.color = kCounterGrey})).at(plateWidth - 10, 0, Right);
}

/// An answer to fill in, from the middle of its left edge.
Prefab createAnswerItem2() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage(kFieldPlate)).anchor(Left).width(556);
  addAnswerEntry(root, 12, 452.3, 556);
  return root;
}

/// An answer that must be filled in, from the middle of its left edge.
Prefab createAnswerItem3() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage(kFieldPlate)).anchor(Left).width(465.7);
  root.insertWithTag("_txtRequire", newText({.text = "*", .size = 35, .color = color::warning})).at(12, 4);
  addAnswerEntry(root, 26, 360.8, 465.7);
  return root;
}

/// A tip, centred on its origin.
Prefab createTipView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/gameQA/bg2.png"));
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title_wxts.png")).at(0, -170);
  root.insertWithTag("_rtxt1", newRichText({"aaa"})).at(0, -100, Top);
  root.insertWithTag("_rtxt2", newRichText({.text = "aaa", .width = 422.9})).at(0, -55, Top);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createQAView, createFeedBack, createDianzanView, createQAEndView, createHistroyFbView,
            createHistroyItem, createQuestionnaireView, createQuestTop, createQuestCommit, createQuestItem1,
            createAnswerItem1, createAnswerItem2, createAnswerItem3, createTipView);
// Each a "panel for the content slot", `_gContent` "on the centre line 288.7 below the top": "the Q&A, feedback and
// questionnaire panels fit it, their backgrounds starting just under the tab bar". The questionnaire's panel is
// "anchored at its top centre 38.5 above the origin".
FABS_PLACE(in("createMainView", "_gContent"), createQAView, createFeedBack);
FABS_PLACE(in("createMainView", "_gContent").origin(0, 38.5).centredOnOrigin(display::kX), createQuestionnaireView);
// A "list row about 617 wide", laid out right of and down from its top-left corner.
FABS_PLACE(in("createHistroyFbView", "_cusListView").box(617, 0).origin(0, 0), createHistroyItem);
// The questionnaire's rows: "the questionnaire's header row, about 654 wide, whose centre line lies at x 327", from
// the top; the commit row, its button "331 right of the row's left edge and 62.9 below its top"; the "question row
// 658 wide", from its top-left corner; the "choice answer row, laid out around the centre of its box at the origin",
// of no stated size; and the fill-in rows "on a plate 556 wide, from the plate's left edge" and "on a plate 465.7
// wide, anchored at its left-middle point at the origin".
FABS_PLACE(in("createQuestionnaireView", "_cusListView").box(654, 0).origin(0, 0), createQuestTop);
// The commit row's button and stamp stand "on one spot, 331 right of the row's left edge and 62.9 below its top": a
// row 662 wide.
FABS_PLACE(in("createQuestionnaireView", "_cusListView").box(662, 0).origin(0, 0), createQuestCommit);
FABS_PLACE(in("createQuestionnaireView", "_cusListView").box(658, 0).origin(0, 0), createQuestItem1);
// A "choice answer row, laid out around the centre of its box at the origin", the check box's centre, its answer
// running right from x 21: its design gives the row no width.
FABS_PLACE(in("createQuestionnaireView", "_cusListView"), createAnswerItem1);
// A "fill-in answer row on a plate 556 wide, from the plate's left edge", its plate at its natural height: the design
// says where its origin stands across it only.
FABS_PLACE(in("createQuestionnaireView", "_cusListView").box(556, 0), createAnswerItem2);
// A "required fill-in answer row on a plate 465.7 wide, anchored at its left-middle point at the origin", the plate at
// its natural height: its origin on its left edge, halfway down.
FABS_PLACE(in("createQuestionnaireView", "_cusListView").box(465.7, 0).centredOnOrigin(display::kY), createAnswerItem3);
// The end panel lies around its origin on its 750 by 473 background.
FABS_PLACE(popup, createQAEndView);
// The service window, full screen: top bar, tab bar and content slot.
FABS_PLACE(screen.larger(edge::bottom, "the backdrop, 1321 in height from y 78, reaches 65 below the bottom edge"),
           createMainView);
// In the 946-high frame, whose title plate stands at the root's origin, 38 below the panel's top edge.
FABS_PLACE(centred, createHistroyFbView);
// The like button and the tip panel are laid out around their origin.
FABS_PLACE(popup, createDianzanView, createTipView);
}  // namespace assets::fabs::active::gameQAView::gameQAFabs
