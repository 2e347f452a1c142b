// Questions, invitations, text entry, the expressions' preview and the combobox.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

/// A popup of questions and answers. The origin is the title plate.
Prefab createQuestionPop() {
  constexpr ScrollViewOptions kScroll{
      .width = 656, .height = 956, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(660, 960)).at(0, 60, Top);
  root.insertWithTag("_cs_view", newCusScrollView(kScroll)).at(0, 62, Top);
  return root;
}

/// A question over its answer, hanging from the origin.
Prefab createQuestionPopItem() {
  Prefab root;
  root.insertWithTag("_txt_1", newRichText({.size = 26, .width = 610, .color = {254, 233, 90}, .valign = 0.5}))
      .at(-300, 0, TopLeft);
  root.insertWithTag("_txt_2", newBodyText({.width = 610, .valign = 0.5})).at(-300, 40, TopLeft);
  return root;
}

/// A combobox with two lists of options, hanging from the origin.
Prefab createComboboxNew() {
  constexpr CusListOptions kOptions{.width = 200, .height = 200, .hAlign = 1, .lineGap = 4, .columnGap = 0};
  Prefab root;
  root.insertWithTag("_img_chooseBg", newImage("assets/newImage/scene/servant/image/1.png")).at(0, 20).width(200);
  root.insertWithTag("_txt_choose", newText()).at(0, 20);
  root.insertWithTag("_btn_unfold", newSwapButton("assets/newImage/common/button/btn40.png")).at(100, 20, Left);
  root.insertWithTag("_rt_bg", newRect({200, 200, {38, 36, 37}})).at(0, 40, Top);
  root.insertWithTag("_cl_view1", newColumnList(kOptions)).at(0, 40, Top);
  root.insertWithTag("_cl_view2", newColumnList(kOptions)).at(0, 340);
  return root;
}

/// One of its options, from its top left corner.
Prefab createComboboxNewItem() {
  constexpr Face kRest{"assets/newImage/scene/servant/image/2.png", {20, 50, 20, 50}, 192, 64};
  constexpr Face kPressed{"assets/newImage/scene/servant/image/3.png", {20, 50, 20, 50}, 192, 64};
  Prefab root;
  root.insertWithTag("_btn_name", newButton({kRest, kPressed})).at(100, 32);
  root.insertWithTag("_txt_name", newCentredText({.text = "123456", .color = {148, 155, 164}})).at(100, 32);
  return root;
}

void addInviterCard(Handle root) {
  auto card = root.insertWithTag("gContent", newGroup());
  card.insertWithTag("imgCard",
                     newSprite9Image({"assets/newImage/scene/teaHouse/image/16.jpg", {37, 37, 37, 37}, 520, 321.43}))
      .at(0, -55.75, Top);
  card.insertWithTag("_txt_info",
                     newRichText({.size = 22, .width = 194.0593, .color = color::ink, .valign = 0.5, .yDis = "20"}))
      .at(-20, 165, Left);
  card.insertWithTag("_g_head", newGroup()).at(-145, 165);
  auto speech = card.insertWithTag("gChat", newGroup()).at(85, 20);
  speech.insertWithTag("imgBubble", newImage(art::bubble)).width(290);
  speech.insertWithTag("_txt_chat", newText({.width = 257.3362, .color = color::name, .align = "center"})).at(0, -5);
}

/// An invitation to the tea house, centred on the origin.
Prefab createBeInvitedView() {
  constexpr double kCheckY = 474.54;
  Prefab root;
  root.insertWithTag("imgPanel", newSprite9Image({"assets/image/bg/bg372.png", {90, 71, 90, 71}, 750, 967}));
  root.insertWithTag("imgBox", newImage("assets/image/box/box188.png"));
  root.insertWithTag("_txt_title", newText({.size = 28, .color = color::body})).at(0, -413);
  root.insertWithTag("imgPicture", newImage("assets/newImage/scene/teaHouse/image/12.png")).at(0, -223);
  addInviterCard(root);
  root.insertWithTag("_btnClose", newTintButton("assets/image/button/btn188.png")).at(290, -413);
  root.insertWithTag("_btn_go", common::newBtn_yellow::createBtn()).at(-115, 312);
  root.insertWithTag("_btn_cancel", common::newBtn_blue::createBtn()).at(115, 312);
  root.insertWithTag("_img_check", newImage("assets/newImage/common/image9/img30.png"))
      .at(310.66, kCheckY, Right)
      .width(166.1464);
  root.insertWithTag("_txt_check", newBodyText({.size = 22})).at(298.66, kCheckY, Right);
  root.insertWithTag("_cb_check", newTickBox("over")).at(155, kCheckY);
  return root;
}

/// A popup for writing several lines. The origin is the title plate.
Prefab createInputInfoView() {
  constexpr Color kInk{30, 14, 0};
  const InputFieldOptions field{.holder = "123456",
                                .size = 26,
                                .width = 615,
                                .height = 225,
                                .textColor = kInk,
                                .holderColor = kInk,
                                .align = "left",
                                .isMultiText = true};
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox546::createCommonBox546())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_img_base", newPanel(655, 272)).at(0, 356, Bottom);
  root.insertWithTag("rectPaper", newRect({615, 225})).at(0, 107, Top);
  root.insertWithTag("_ip_input", newInputField(field)).at(-307.5, 107, TopLeft);
  root.insertWithTag("_txt_holder", newRichText({.size = 26, .width = 555, .color = kInk, .valign = 0.5}))
      .at(-280, 128, TopLeft);
  root.insertWithTag("_txt_tip", newCentredText({.size = 26})).at(-272, 61, Left);
  root.insertWithTag("_txt_detail", newBodyText({.text = "123456", .size = 26})).at(-307.5, 84, Left);
  root.insertWithTag("_txt_num", newCentredText({.size = 26, .color = color::midGrey})).at(302, 312, Right);
  root.insertWithTag("_btn_all", newOverCheckBox("assets/image/checkBox/chk1.png")).at(-305, 62).sized(46, 46);
  root.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(-155, 427);
  root.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(155, 427);
  return root;
}

/// A set of chat expressions over its description, around the origin.
Prefab createExpressionPreView() {
  constexpr CusListOptions kGrid{
      .width = 650, .height = 610, .hAlign = 1, .columnCount = 4, .lineGap = 20, .columnGap = 20, .topPadding = 20};
  constexpr ScrollViewOptions kScroll{
      .width = 656, .height = 145, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox946::createCommonBox946()).at(0, -350);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgGridPanel", newPanel(655, 620)).at(0, -285, Top);
  root.insertWithTag("imgTextPanel", newPanel(655, 150)).at(0, 365, Top);
  root.insertWithTag("_cl_cusListView", newGridList(kGrid)).at(0, -280, Top);
  auto scroll = root.insertWithTag("cusScrollView", newCusScrollView(kScroll)).at(0, 367, Top);
  scroll.insertWithTag("_gText", newGroup()).at(26.74, 25);
  return root;
}

}  // namespace

FABS_MODULE(createQuestionPop, createQuestionPopItem, createComboboxNew, createComboboxNewItem, createBeInvitedView,
            createInputInfoView, createExpressionPreView);
// The input and question popups have their shared frame (546 and 1166 high) at their origin, hanging from it.
FABS_PLACE(centred, createInputInfoView, createQuestionPop);
// The scroll view `_cs_view`, "into which the controller inserts the question items": "two texts, both 610 wide and
// anchored at their top-left corners 300 left of the origin"; no point of the view's content is given.
FABS_PLACE(in("createQuestionPop", "_cs_view"), createQuestionPopItem);
// An option button of the combobox, 200 wide and 64 high from its top-left corner.
FABS_PLACE(row.box(200, 64), createComboboxNew);
// "One option button of the combobox, 200 wide and 64 high from its top-left corner".
FABS_PLACE(in("createComboboxNew", "_cl_view1").box(200, 64), createComboboxNewItem);
// The invitation's origin is the centre of its panel; the expression preview sets its 946-high frame 350 above its
// origin, so that the panel spans 388 above to 558 below it.
FABS_PLACE(popup, createBeInvitedView, createExpressionPreView);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
