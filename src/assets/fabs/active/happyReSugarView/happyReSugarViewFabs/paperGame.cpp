// Sugar making's paper-cutting game and the banners around it.
#include "assets/fabs/active/happyReSugarView/sugarScreens.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs {
namespace {

void addProgressStrip(Handle root) {
  constexpr Sprite9Options kFrame{"assets/newImage/scene/happyReSugar/img/img4.png", {9, 173, 9, 173}, 426.99};
  auto strip = root.insertWithTag("_gPro", newGroup()).at(402.26, getRelativeOffsetMiddleY(64.47852));
  strip.insertWithTag("_bmTip", newBMText({.size = 38, .font = font::activeTip})).at(-287.84, -0.74);
  strip.insertWithTag("img_79", newSprite9Image(kFrame)).at(-213.94, 0, Left);
  auto window = strip.insertWithTag("container_1", newContainer(434.9, 74)).at(-210.01, 0.02, Left);
  window.insertWithTag("_gProDetail", newGroup()).at(-235.45, 22.5);
}

/// The game, full screen; all of it keeps to the screen's middle.
Prefab createGameView() {
  Prefab root;
  root.insertWithTag("img_6", newBackdrop("assets/newImage/scene/happyReSugar/bg/bg2.jpg")).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("img_3", newImage("assets/newImage/scene/happyReSugar/bg/bg6.png"))
      .at(0.4894 * W(), getRelativeOffsetMiddleY(579.6729))
      .sized(750, 980);
  addProgressStrip(root);
  root.insertWithTag("_gPaper", newGroup()).at(369.25, getRelativeOffsetMiddleY(622.4664));
  root.insertWithTag("img_4", newImage("assets/newImage/scene/happyReSugar/other/board.png"))
      .at(0, getRelativeOffsetMiddleY(252.3824), Left);

  auto fresh = root.insertWithTag("gNoUsePaper", newGroup()).at(390.03, getRelativeOffsetMiddleY(1100.828));
  fresh.insertWithTag("img_8", newImage("assets/newImage/scene/happyReSugar/other/paper.png"));
  fresh.insertWithTag("_imgScissors", newImage("assets/newImage/scene/happyReSugar/other/scissors1.png"))
      .at(233.64, 0.15);

  auto time = root.insertWithTag("gTime", newGroup()).at(375, getRelativeOffsetMiddleY(164.6891));
  time.insertWithTag("img_7", newImage("assets/newImage/common/image9/img30.png")).sized(294.38, 54.52);
  time.insertWithTag("_rtxtTime", newBodyText({.size = 28}));

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  bottom.insertWithTag("_gFinal", newGroup()).at(375, -251.28);
  bottom.insertWithTag("_btnFinish", common::newBtn_yellow::createBtn()).at(375, -253.73);
  bottom.insertWithTag("_txtTip1", newBodyText()).at(375, -173.66);
  bottom.insertWithTag("_txtTip2", newBodyText()).at(375, -130.09);
  return root;
}

/// A score cell, plain or lit, centred on its origin.
Prefab createGameItem() {
  const StrokeTextOptions score{
      .text = "\n", .size = 20, .color = color::highlight, .strokeColor = {16, 15, 14}, .offset = 2};
  Prefab root;
  root.insertWithTag("_imgNor",
                     newSprite9Image({"assets/newImage/scene/happyReSugar/img/img5.png", {9, 17, 9, 17}, 111.03}));
  root.insertWithTag("_imgLight",
                     newSprite9Image({"assets/newImage/scene/happyReSugar/img/img12.png", {9, 38, 9, 38}}));
  root.insertWithTag("_txtScore", newStrokeText(score));
  return root;
}

/// The awards for making sugar, centred on the origin.
Prefab createMakeAward() { return makeAwardBanner("_bmTitle", 62); }

/// The banner at the event's end, centred on its origin.
Prefab createEndView() { return endBanner(); }

/// The transition between scenes, full screen.
Prefab createTranScene() { return transitionScene("assets/newImage/scene/happyReSugar/img/img7.png"); }

}  // namespace

FABS_MODULE(createGameView, createGameItem, createMakeAward, createEndView, createTranScene);
// The transition scene: a full-screen picture centred on the screen and a tip on a plate.
FABS_PLACE(screen, createTranScene);
// The award banner of making and the end banner are centred on their origin.
FABS_PLACE(popup, createMakeAward, createEndView);
// The paper-cutting game, a full screen without top bar, close button or frame.
FABS_PLACE(screen.larger(edge::left, "the game's backdrop stands 8 left of the centre line"), createGameView);
// "A score cell centred on its origin"; "where the score cells of `createGameItem` are placed" is left open.
FABS_PLACE(row.centredOnOrigin(), createGameItem);
}  // namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs
