// The four patterns of the paper-cutting game, each centred on the origin.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs2 {
namespace {

Prefab paper(int number, Point place = {0, 0}) {
  Prefab root;
  root.insertWithTag("imgPaper", newImage(Joined("assets/newImage/scene/happyReSugar/dynamic/paper1/", number, ".png")))
      .at(place);
  return root;
}

/// The line's tag counts one less than its pattern.
Prefab linedPaper(int number, Point paperPlace, Point linePlace) {
  Prefab root = paper(number, paperPlace);
  Joined line("assets/newImage/scene/happyReSugar/dynamic/line/", number, ".png");
  root.insertWithTag(Joined("img_", number - 1), newImage(line)).at(linePlace);
  return root;
}

/// The paper alone.
Prefab createPaper1() { return paper(1); }

/// Papers with a line to cut along.
Prefab createPaper2() { return linedPaper(2, {0, 0}, {0.3827, -0.0001}); }
Prefab createPaper3() { return linedPaper(3, {-0.3051, -0.0001}, {0, 0}); }
Prefab createPaper4() { return linedPaper(4, {0, 0}, {0, 0.5606}); }

}  // namespace

FABS_MODULE(createPaper1, createPaper2, createPaper3, createPaper4);
// "The controller of the paper-cutting round picks one pattern, calls its factory and places the returned group where
// the round shows its paper", the game view's "paper pattern's place" `_gPaper`.
FABS_PLACE(in("active.happyReSugarView.happyReSugarViewFabs", "createGameView", "_gPaper"), createPaper1, createPaper2,
           createPaper3, createPaper4);
}  // namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs2
