// The questions that are put to the player before a fight, and the choice of a servant.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

void addAnswers(Handle parent, const RichTextOptions& caption, Num captionX) {
  parent.insertWithTag("_btn1", newCourtAnswerButton()).at(0, 725);
  parent.insertWithTag("_txtBtn1", newRichText(caption)).at(captionX, 725, Left);
  parent.insertWithTag("_btn2", newCourtAnswerButton()).at(0, 840);
  parent.insertWithTag("_txtBtn2", newRichText(caption)).at(captionX, 840, Left);
}

void addBorder(Handle root) {
  root.insertWithTag("_imgborder", newSprite9Image({art::frame, {73, 73, 73, 73}, 705, 925})).anchor(Top);
}

/// The servant's picture with the question on it and the answers under it. Returns `_gAlpha`.
Handle addQuestion(Handle root) {
  root.insertWithTag("_gBg", newGroup()).at(0, 350);
  auto content = root.insertWithTag("_gAlpha", newGroup());
  addAnswers(content, {.size = 28}, -283);
  auto picture = content.insertWithTag("container", newContainer(655, 585)).at(0, 350);
  picture.insertWithTag("_gServant", newGroup()).at(0, 67.5);
  content.insertWithTag("imgMask", newImage(courtArt::pictureFrame)).at(0, 350);
  content.insertWithTag("_txtAsk", newRichText({.width = 640, .valign = 0.5})).at(0, 631, Bottom);
  return content;
}

void addHelperIcons(Handle content) {
  constexpr std::string_view kOrnament = "assets/newImage/scene/yanwutan/image/img13.png";
  constexpr std::string_view kDefaultIcon = "assets/newImage/scene/yanwutan/image/img21.png";
  auto helpers = content.insertWithTag("_gHelpIcon", newGroup()).at(198, 523);
  helpers.insertWithTag("img_128", newImage("assets/newImage/scene/yanwutan/image/img12.png"));
  helpers.insertWithTag("img_129", newImage(kOrnament)).at(-95, -50).mirrored();
  helpers.insertWithTag("img_129_0", newImage(kOrnament)).at(95, -50);
  helpers.insertWithTag("_bmHelpIcon", newBMText({.size = 26, .font = font::title})).at(0, -50);
  helpers.insertWithTag("imgDefaultIcon1", newImage(kDefaultIcon)).at(-60, 18).scaled(0.85);
  helpers.insertWithTag("imgDefaultIcon2", newImage(kDefaultIcon)).at(60, 18).scaled(0.85);
  helpers.insertWithTag("gSerIcon1", newGroup()).at(-60, 18).scaled(0.85);
  helpers.insertWithTag("gSerIcon2", newGroup()).at(60, 18).scaled(0.85);
}

/// A question with two answers and the servant's two helpers; it hangs from its origin.
Prefab createSelectView() {
  Prefab root;
  addBorder(root);
  auto content = addQuestion(root);
  content.child("container").insertWithTag("_gBody", newGroup()).at(0, 162.5);
  addHelperIcons(content);
  content.insertWithTag("_g_skill", newGroup()).at(-295, 565);
  return root;
}

/// The same without helpers, and with a tip under the frame.
Prefab createOldSelectView() {
  Prefab root;
  addBorder(root);
  root.insertWithTag("_txt_tip", newText({.text = ""})).at(337.1981, 946.4781, Right);
  addQuestion(root).insertWithTag("_g_skill", newGroup()).at(-295, 565);
  return root;
}

/// Plan choice popup; the origin is its title plate, where the three icons wait for the controller to place them.
Prefab createSelectPlan2() {
  constexpr std::string_view kRuleIcon = "assets/newImage/scene/newManyBoss/other/rule.png";
  Prefab root;
  root.insertWithTag("_gBox", commonBox946::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/yanwutan/bg/bg15.jpg"))
      .at(0, 648.5, Bottom)
      .sized(655, 614);
  auto content = root.insertWithTag("gAlpha", newGroup());
  addAnswers(content, {.width = 600, .yDis = "3"}, -300);
  content.insertWithTag("container", newContainer(655, 605))
      .at(0, 340)
      .insertWithTag("_gBody", newGroup())
      .at(0, 172.5);
  content.insertWithTag("imgMask", newImage(courtArt::pictureFrame)).at(0, 648.5, Bottom).height(615);
  content.insertWithTag("rectBand", newRect({656, 50, color::black})).at(0, 32, Top).alpha255(89);
  content.insertWithTag("_txtScore", newRichText()).at(0, 57);
  content.insertWithTag("_txtAsk", newRichText({.valign = 0.5})).at(-310, 590, Left);
  content.insertWithTag("_txtTired", newRichText()).at(310, 590, Right);
  content.insertWithTag("_progressHP", newCourtFightBar(courtArt::orangeFill, 630)).at(0, 628).setValue(50);
  content.insertWithTag("_txtHP", newRichText()).at(0, 628);
  content.insertWithTag("_imgMore1", newImage(kRuleIcon));
  content.insertWithTag("_imgMore2", newImage(kRuleIcon));
  content.insertWithTag("_imgArrow1", newImage(courtArt::arrow)).scaled(1.3);
  return root;
}

/// The notice of a plan that lost, around its origin.
Prefab createPlan2LoseText() {
  RichTextOptions line{.size = 26, .color = color::name};
  Prefab root;
  root.insertWithTag("imgStrip", newImage("assets/newImage/common/image9/img25.png")).at(0, -45).sized(680, 45);
  root.insertWithTag("_txtTip1", newRichText({.size = 26, .color = color::lemon, .yDis = "5"})).at(0, -45);
  root.insertWithTag("_txtTip2", newRichText(line)).at(-45, 20, Right);
  root.insertWithTag("imgArrow", newImage(courtArt::arrow)).at(0, 20).scaled(1.5).rotated(-90);
  root.insertWithTag("_txtTip3", newRichText(line)).at(45, 20, Left);
  root.insertWithTag("_gIcon", newGroup()).at(0, 30);
  root.insertWithTag("_txtTip4", newRichText(line)).at(0, 70);
  addFlankedTip(root, "_txtTip5", 26, 130);
  root.insertWithTag("_btnReturn", newBtn_blue::createBtn()).at(-130, 315);
  root.insertWithTag("_btnClose", newBtn_yellow::createBtn()).at(130, 315);
  return root;
}

/// Servant list popup, on the design canvas.
Prefab createOpBoxView() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", commonBox1166::createCommonBox946()).at(375, 104.8176);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_1", newPanel(665, 950)).at(375.0103, 197.3787, Top);
  root.insertWithTag("_txt_name", newRichText({.text = ""})).at(47.6411, 168.2249, Left);
  root.insertWithTag("_txt_prop", newRichText({.text = ""})).at(702.5457, 168.2249, Right);
  RichTextOptions tip{.text = "", .width = 692.2924, .color = color::body, .align = 1};
  root.insertWithTag("_txt_tip", newRichText(tip)).at(720.4878, 1241.265, TopRight);
  root.insertWithTag("_txt_none", newText({.text = ""})).at(374.9985, 671.1208);
  root.insertWithTag("_btn_sort", newBtn_yellow::createBtn()).at(375, 1186.849);
  root.insertWithTag("_cl_servant", newColumnList({.width = 654, .height = 933})).at(374.9985, 204.6207, Top);
  return root;
}

/// A row of that list, from its top-left corner.
Prefab createOpServantItem() {
  Prefab root;
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 177.8096, Left);
  root.insertWithTag("_g_servant", newGroup()).at(79.1373, 89.6376).scaled(0.9);
  root.insertWithTag("_txt_name", newRichText({.color = color::orange})).at(158.03, 37.98, Left);
  addServantNote(root).at(282.8339, 37.98);
  root.insertWithTag("_txt_info", newRichText({.width = 430, .yDis = "8"})).at(158.025, 58.3021, TopLeft);
  root.insertWithTag("_txtChase", newText({.color = color::warning})).at(560.7524, 85.3331);
  root.insertWithTag("_g_btn", newGroup()).at(559.32, 83.1814);
  return root;
}

/// Confirms a one-key fight without buying buffs; the origin is the title plate.
Prefab createNoBuyOneKeyView() {
  Prefab root;
  root.insertWithTag("_g_box", commonBox546::createCommonBox546()).insertWithTag("_bm_title", newPopupTitle(48));
  Sprite9Options panel{"assets/newImage/common/box/13.png", {101, 50, 50, 50}, natural, 273.0599};
  root.insertWithTag("imgPanel", newSprite9Image(panel)).at(-0.0002, 66.4943, Top);
  root.insertWithTag("_img_la", newImage(courtArt::flankArrow)).at(-131.9735, 96.5149);
  root.insertWithTag("_img_ra", newImage(courtArt::flankArrow)).at(137.822, 96.5149).rotated(180);
  root.insertWithTag("_txt_tip1", newText({.size = 28, .color = color::orange})).at(0, 96.5149);
  root.insertWithTag("_txt_tip2", newBodyText({.width = 491.4725, .yDis = "8"})).at(-0.0045, 222.3994);
  root.insertWithTag("_btn_ok", newBtn_yellow::createBtn()).at(-166.9999, 412.1116);
  root.insertWithTag("_btn_cancel", newBtn_red::createBtn()).at(167.0007, 412.1116);
  return root;
}

}  // namespace

FABS_MODULE(createSelectView, createOldSelectView, createSelectPlan2, createPlan2LoseText, createOpBoxView,
            createOpServantItem, createNoBuyOneKeyView);
// The one-key view and the second plan popup have their shared frame (546 and 946 high) at their origin; the two
// select views hang from the top centre of their own frame, y growing downwards from its top edge.
FABS_PLACE(centred, createNoBuyOneKeyView, createOldSelectView, createSelectPlan2, createSelectView);
// The option box, a popup in the 1166-high frame: the root's origin is the top left of the screen.
FABS_PLACE(screen, createOpBoxView);
// A servant row laid out from its top-left corner.
// Its design gives it no width.
FABS_PLACE(in("createOpBoxView", "_cl_servant").origin(0, 0), createOpServantItem);
// The lose notice is centred on its origin.
FABS_PLACE(popup, createPlan2LoseText);
}  // namespace assets::fabs::common::commonYamen2
