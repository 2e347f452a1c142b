// The element board's game screen, its pieces and its guide.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"

namespace assets::fabs::active::VTfenglaiView::VTfenglaiFabs2 {
namespace {

Owned newBoardText(std::string_view text = kPlaceholder, Color fill = color::white) {
  return newStrokeText(
      {.text = text, .size = 28, .color = fill, .strokeColor = {79, 62, 20}, .offset = 2, .align = "center"});
}

/// The current element, the next one, and a third that waits beyond the right edge.
void addMultipliers(Handle strip) {
  auto elements = strip.insertWithTag("_g_double", newGroup());
  elements.insertWithTag("img_current", newImage("assets/newImage/scene/VTfenglai/image/image29.png")).at(-165, -107);
  elements.insertWithTag("img_next", newImage("assets/newImage/scene/VTfenglai/image/image30.png")).at(165, -107);
  elements.insertWithTag("img_action", newImage("assets/newImage/scene/VTfenglai/image/image28.png")).at(265, 1);
  for (int i = 0; i < 3; ++i) {
    elements.insertWithTag(Joined("_g_elementIcon", i + 1), newGroup()).at(-165 + 330 * i, -140).scaled(0.95);
  }
  elements.insertWithTag("_g_numImgNode", newGroup()).at(-98, -61).scaled(0.9);
  elements.insertWithTag("_txt_nextDouble", newBoardText()).at(165, -61);
  elements.insertWithTag("_txt_curDouble", newBoardText()).at(-88, -61, Right);
}

void addMiddleStrip(Handle root) {
  auto strip = root.insertWithTag("_g_middle", newGroup()).at(375, getRelativeOffsetMiddleY(634));
  addMultipliers(strip);
  strip.insertWithTag("_txt_score", newBoardText()).at(-365, 1, Left);
  strip.insertWithTag("_txt_power", newBoardText()).at(0, 1);
  auto actions = strip.insertWithTag("_g_actionNum", newGroup()).at(265, 1);
  actions.insertWithTag("_txt_actionNum", newBoardText("50", {254, 233, 90})).at(53, 0, Left);
  actions.insertWithTag("_bm_actionNum", newBMText({.size = 32, .font = font::activeTip})).at(-85, 0, Left);
}

/// The game, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/VTfenglai/bg/bg3.jpg")).height(1623);
  root.insertWithTag("_g_npcSp", newGroup()).at(390, getRelativeOffsetMiddleY(422));
  root.insertWithTag("img_3", newImage("assets/newImage/scene/VTfenglai/image/image27.png"))
      .at(375, getRelativeOffsetMiddleY(920))
      .sized(750, 832);
  root.insertWithTag("_g_chatNode", newGroup()).at(545, getRelativeOffsetMiddleY(124));
  addMiddleStrip(root);

  auto holder = root.insertWithTag("g_contain", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  auto window = holder.insertWithTag("g_contianer", newContainer(750, 678)).at(375, 0, Bottom);
  window.insertWithTag("_g_board", newGroup()).at(-370, -338);

  for (const char* layer : {"_g_elementEffectNode", "_g_tipFingerNode", "_g_guideV"})
    root.insertWithTag(layer, newGroup());
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// One cell, centred on its origin.
Prefab createElementItem() {
  Prefab root;
  root.insertWithTag("rt_touch", newTouchArea(124, 112));
  root.insertWithTag("_g_icon", newGroup());
  root.insertWithTag("_g_effect", newGroup());
  return root;
}

/// A floating score, centred on its origin.
Prefab createScoreTipItem() {
  Prefab root;
  root.insertWithTag("_txt_scoreTip", newBoardText());
  root.insertWithTag("_g_scoreNumImg", newGroup());
  return root;
}

/// Guide overlay, full screen. Its item layer lies on the board's origin.
Prefab createGuideView() {
  families::GuideInfo info = families::kPlainGuideInfo;
  info.plate.height = 170;
  info.plate.y = 5;
  info.yDis = "5";

  Prefab root;
  families::addGuideLayers(root, {"_g_mask", "_g_item", "_g_lightBorder", "_g_txt", "_g_finger"});
  root.exposed("_g_item").at(5, getRelativeOffsetMiddleY(657));
  families::addGuideStep(root, families::kPlainGuideStep);
  families::addGuideInfo(root, info);
  families::addGuidePrompt(root, {.tag = "_txt_continue", .size = 28, .y = 1314});
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createElementItem, createScoreTipItem, createGuideView);
// The game screen, its background centred on the screen's middle.
FABS_PLACE(screen, createMainView);
// "A floating score tip": no holder or place is given for it.
FABS_PLACE(row, createScoreTipItem);
// The overlay's item layer "coincides with the board's origin when the overlay is put into `_g_guideV`, which lies at
// the game screen's origin".
FABS_PLACE(in("createMainView", "_g_guideV").at(0, 0), createGuideView);
// "The cells are element items placed into `_g_board` by the controller", each with a touch area "124 x 112, centred
// on the item's origin"; "the clip area leaves room for six columns of 124 and six rows of 112 from the board's
// origin", so the first cell of the first column and row is centred 62 right of and 56 below that origin.
FABS_PLACE(in("createMainView", "_g_board").at(62, 56), createElementItem);
}  // namespace assets::fabs::active::VTfenglaiView::VTfenglaiFabs2
