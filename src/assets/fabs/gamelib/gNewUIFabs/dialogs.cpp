// The dialogs that any screen may raise: confirmations, renaming, messages and previews.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

constexpr Insets kPanelInsets{40, 50, 40, 50};

Owned newFrame(Num height) { return newSprite9Image({art::frame, {48, 48, 48, 48}, 704, height}); }

Handle addTitlePlate(Handle root) {
  auto top = root.insertWithTag("gTop", newGroup());
  top.insertWithTag("imgTitleBg", newImage(art::titlePlate));
  return top;
}

void addCloseButton(Handle root) {
  root.insertWithTag("btnClose", newOverButton(art::closeButton)).at(297.8013, -32.7266, {0.51, 0});
}

Owned newAnswerButton(std::string_view caption, std::string_view path, std::string_view overPath) {
  return newButton({.default_ = {path, kButtonInsets, 140, 65},
                    .over = {overPath, kButtonInsets, 140, 65},
                    .text = caption,
                    .size = 22,
                    .defaultColor = {255, 249, 215},
                    .isStroke = true,
                    .strokeColor = {77, 40, 24}});
}

void addOkAndCancel(Handle parent, int spread, Num y) {
  Owned ok =
      newAnswerButton("确定", "assets/newImage/common/button/btn2.png", "assets/newImage/common/button/btn2_over.png");
  Owned cancel =
      newAnswerButton("取消", "assets/newImage/common/button/btn3.png", "assets/newImage/common/button/btn3_over.png");
  parent.insertWithTag("_btnOk", std::move(ok)).at(-spread, y).scaled(1.25);
  parent.insertWithTag("_btnCancel", std::move(cancel)).at(spread, y).scaled(1.25);
}

/// A bare popup with a content panel and no fields. The origin is the title plate.
Prefab createCommonBox() {
  Prefab root;
  root.insertWithTag("imgBg", newFrame(546)).at(0, -38, Top);
  addTitlePlate(root);
  root.insertWithTag("imgBase", newPanel(668, 300, kPanelInsets)).at(0, 90, Top);
  addCloseButton(root);
  return root;
}

/// Asks to confirm something about an item; hangs from the origin.
Prefab createCommonItemFrame() {
  Prefab root;
  root.insertWithTag("_img_bg", newFrame(426)).anchor(Top);
  root.insertWithTag("_img_base", newPanel(668, 270)).at(0, 34, Top);
  root.insertWithTag("_gProp", newGroup()).at(0, 120);
  root.insertWithTag("_gTip", newGroup()).at(0, 235);
  auto bottom = root.insertWithTag("_g_bottom", newGroup()).at(0, 365);
  addOkAndCancel(bottom, 195, 0);
  bottom.insertWithTag("_rtxtLeftTip", newCentredText({.text = ""})).at(-195, -52);
  bottom.insertWithTag("_txtHint", newText({.size = 28})).at(340, 92, Right);
  bottom.insertWithTag("_chkBox", newTickBox("over")).at(150, 92);
  return root;
}

void addNicknameInput(Handle root) {
  auto input = root.insertWithTag("gInput", newGroup()).at(0, 140);
  input.insertWithTag("imgBase", newPanel(392.3, 64.2, {10, 10, 10, 10}));
  input.insertWithTag("img_7", newImage("assets/newImage/scene/child/other/change.png")).at(-235, 0);
  input.insertWithTag("_inputName", newInputField({.holder = "请输入昵称",
                                                   .size = 30,
                                                   .width = 379.6,
                                                   .height = 52.5,
                                                   .holderColor = {127, 127, 127},
                                                   .align = "left"}));
  input.insertWithTag("_btnRandom", newOverButton("assets/newImage/common/button/btn11.png")).at(245, 0);
}

/// The box for changing the nickname. The origin is the title plate.
Prefab createCommonChangeName() {
  Prefab root;
  root.insertWithTag("imgBg", newFrame(426)).at(0, -38, Top);
  root.insertWithTag("imgBase", newPanel(668, 228.9)).at(0, 45, Top);
  addNicknameInput(root);
  addTitlePlate(root);
  auto cost = root.insertWithTag("_gCost", newGroup()).at(0, 225);
  cost.insertWithTag("_txtTip1", newText({.text = "是否使用"})).at(-105, 0);
  cost.insertWithTag("_imgRes", newImage(art::gold)).at(-28, 0).height(41);
  cost.insertWithTag("_txtCost", newText({.text = "100", .color = color::green})).at(24, 0);
  cost.insertWithTag("_txtTip2", newText({.text = "修改昵称"})).at(105, 0);
  root.insertWithTag("_txtRuleTip", newText()).at(345, 408, Right);
  addOkAndCancel(root, 180, 328);
  return root;
}

/// A question with OK and Cancel, centred on the origin.
Prefab createShowCusOption() {
  Prefab root;
  root.insertWithTag("imgBg", newFrame(426)).at(0, -213, Top);
  root.insertWithTag("imgBase", newPanel(668, 270)).at(0, -188, Top);
  root.insertWithTag("_gTip", newGroup()).at(0, -53);
  addOkAndCancel(root, 180, 145);
  return root;
}

/// Two tabs over a scrolling area. The origin is the title plate.
Prefab createCommonAreaBox() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_imgBase", newPanel(660, 366.7, kPanelInsets)).at(0, 110, Top);
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-245, 83);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 28)).at(165, 0);
  root.insertWithTag("_scrollView", newScrollView({.width = 625, .height = 334, .horizontalScrollDisabled = true}))
      .at(0, 126, Top);
  return root;
}

/// A plate that states a limit, centred on the origin.
Prefab createRankLimitFrame() {
  Prefab root;
  root.insertWithTag("img_265", newSprite9Image({"assets/image/bg/bg24.png", {5, 49, 5, 49}, 700, 200}));
  root.insertWithTag("img_1280", newImage("assets/newImage/common/title/cn_title69.png")).at(0, -100);
  root.insertWithTag("_txtTip", newText({.text = "WWWWWWWWWWWW", .size = 26})).at(0, -25);
  root.insertWithTag("_txtTip1", newText({.text = "WWWWWWWWWWWWWWWWWW", .width = 600, .align = "center"})).at(0, 35);
  return root;
}

/// The awards that a condition unlocks. The origin is the title plate.
Prefab createAwardPreview() {
  Prefab root;
  root.insertWithTag("_imgBg", newFrame(410)).at(0, -38, Top).scaled(1, 1.08);
  addTitlePlate(root).insertWithTag("img_33", newImage("assets/newImage/scene/mission/title/cn_title2.png"));
  addCloseButton(root);
  root.insertWithTag("img_55_1", newPanel(661.8, 60, {10, 10, 10, 10})).at(0, 95);
  root.insertWithTag("_imgBase", newPanel(661.8, 155)).at(0, 190, Top);
  root.insertWithTag("_txtUnlock", newRichText()).at(-315, 95, Left);
  root.insertWithTag("_txtTip", newRichText()).at(-315, 165, Left);
  root.insertWithTag("_gAward", newGroup()).at(-294, 215);
  return root;
}

/// The result of a network check, hanging from the origin.
Prefab createNetStatView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {73, 73, 73, 73}, 700, 388.6})).anchor(Top);
  root.insertWithTag("imgBase", newPanel(660, 270.5, {76, 76, 76, 76})).at(0, 22, Top);
  auto scroll = root.insertWithTag("cusScrollView_1", newCusScrollView({641, 248})).at(0, 33, Top);
  scroll.insertWithTag("_txtRes", newText({.size = 30, .width = 620})).at(10, 6, TopLeft);
  root.insertWithTag("_btnCopy", common::newBtn_yellow::createBtn()).at(-150, 336);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, 336);
  return root;
}

/// A message that scrolls. The origin is the title plate.
Prefab createCommonPRBox() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgBase", newPanel(660, 388.51, kPanelInsets)).at(0, 70, Top);
  auto scroll = root.insertWithTag("cusScrollView", newVerticalScrollView(631, 360));
  scroll.at(0, 84, Top).insertWithTag("_rtxtTip2", newRichText({.width = 613.7703})).at(8, 7, TopLeft);
  return root;
}

/// Confirm and cancel for adding score, either side of the origin. Here it is cancel that is yellow.
Prefab createAddScoreBtnGroup() {
  Prefab root;
  root.insertWithTag("_btnSure", common::newBtn_blue::createBtn()).at(-150, 0);
  root.insertWithTag("_btnCancel", common::newBtn_yellow::createBtn()).at(150, 0);
  return root;
}

}  // namespace

FABS_MODULE(createCommonBox, createCommonItemFrame, createCommonChangeName, createShowCusOption, createCommonAreaBox,
            createRankLimitFrame, createAwardPreview, createNetStatView, createCommonPRBox, createAddScoreBtnGroup);
// The option box and the notice plate are centred on their origin.
FABS_PLACE(popup, createShowCusOption, createRankLimitFrame);
// "Two caption buttons on the origin's line, 300 apart", with no frame or container; no holder or place is given.
FABS_PLACE(row, createAddScoreBtnGroup);
// Each box hangs from its origin in the manner of the shared frames: the 546-high frame at the origin, or a frame of
// its own whose top edge lies 38 above the origin, or on it.
FABS_PLACE(centred, createAwardPreview, createCommonAreaBox, createCommonBox, createCommonChangeName,
           createCommonItemFrame, createCommonPRBox, createNetStatView);
}  // namespace assets::fabs::gamelib::gNewUIFabs
