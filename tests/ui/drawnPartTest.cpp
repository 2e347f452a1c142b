// What a centred popup counts as drawn leaves out a touch plate of any size and a dimming layer as high as the design
// on a taller screen, and counts each part by what the player sees of it through the windows above it.
#include <gtest/gtest.h>

#include <functional>

#include "display/geometry.hpp"
#include "ui/cUI.hpp"
#include "ui/placement.hpp"
#include "ui/prefab.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using display::Box;

// The panel alone must make up both results: 704 wide about x = 0 gives -352 to 352, and 426 high
// from a top edge at -38 gives a bottom of 388.
TEST(DrawnPart, LeavesOutTouchPlatesAndDimmingLayersOfEveryShape) {
  struct Case {
    const char* what;
    float screenHeight;
    float width, height, alpha;
  };
  const Case cases[] = {
      {"a touch plate below the panel, smaller than the screen", 1334, 200, 100, 0.01F},
      {"a touch plate as wide as the panel", 1624, 704, 300, 0.02F},
      {"a dimming layer as high as the design, on a taller screen", 1624, 750, 1334, 0.6F},
      {"a dimming layer as high as the screen", 1624, 750, 1624, 0.6F},
  };
  for (const auto& [what, screenHeight, width, height, alpha] : cases) {
    SCOPED_TRACE(what);
    ui::Prefab popup;
    // Goes in before the panel and stands at y 500, below the panel's bottom of 388, so counting
    // it would push the lower edge of the expected box down.
    popup.insertWithTag("rectUnder", cUI::newRect({.width = width, .height = height, .fillColor = {0, 0, 0}}))
        .at(0, 500)
        .alpha(alpha);
    popup.insertWithTag("imgBg", cUI::newSprite9Image({"assets/panel.png", {48, 48, 48, 48}, 704, 426}))
        .at(0, -38, ui::Top);
    ui::DrawnPart part = ui::drawnPartOf(popup.root(), {750, screenHeight});
    ASSERT_TRUE(part.frame && part.drawn);
    EXPECT_EQ(*part.frame, (Box{-352, -38, 352, 388}));
    EXPECT_EQ(*part.drawn, (Box{-352, -38, 352, 388}));
  }
}

TEST(DrawnPart, CountsEachPartByWhatShowsOfItThroughEveryClipAboveIt) {
  struct Case {
    const char* what;
    // Adds the case's parts to a popup that already holds the panel, so `drawn` is the box of the
    // panel and whatever shows of those parts together.
    std::function<void(ui::Handle)> add;
    Box drawn;
  };
  constexpr const char* kBackdrop = "assets/newImage/scene/example/bg/bg1.jpg";
  // The cases' functions hold this by reference, so it has to stay in scope until the loop below
  // has called them.
  auto backdrop = [&](float width, float height) {
    return cUI::newSprite9Image({kBackdrop, {0, 0, 0, 0}, width, height});
  };
  const Case cases[] = {
      {"a backdrop of the screen's size in a window smaller than the panel",
       [&](ui::Handle popup) {
         // The window spans -300 to 300 across and 25 to 325 down, inside the panel, so the larger
         // backdrop adds nothing once cut.
         popup.insertWithTag("container", cUI::newContainer(600, 300))
             .at(0, 175)
             .insertWithTag("imgBg", backdrop(750, 1624));
       },
       {-352, -38, 352, 388}},
      {"a picture that a scroll view's window cuts away wholly, the view's own box apart",
       [&](ui::Handle popup) {
         // The view's own box, -200 to 200 by 50 to 250, lies within the panel, while the picture
         // at y 1000 is far below the window.
         popup.insertWithTag("_scrollView", cUI::newCusScrollView({.width = 400, .height = 200}))
             .at(-200, 50, ui::TopLeft)
             .insertWithTag("imgFar", backdrop(300, 300))
             .at(150, 1000);
       },
       {-352, -38, 352, 388}},
      {"a strip cut by a window inside a wider window, and by that one across",
       [&](ui::Handle popup) {
         // The outer window spans -360 to 360 and 400 to 440; the inner one, 20 high about the
         // same middle, narrows that to 410 to 430. The strip thus widens the panel's box to 360
         // on each side and lowers its bottom to 430.
         popup.insertWithTag("container", cUI::newContainer(720, 40))
             .at(0, 400, ui::Top)
             .insertWithTag("containerInner", cUI::newContainer(2000, 20))
             .insertWithTag("imgStrip", backdrop(3000, 3000));
       },
       {-360, -38, 360, 430}},
      {"a picture whose art sets its size, its anchor point outside its window",
       [&](ui::Handle popup) {
         // The window covers -100 to 100 by 50 to 150, within the panel, so the result holds
         // whatever size the art gives the picture.
         popup.insertWithTag("container", cUI::newContainer(200, 100))
             .at(0, 100)
             .insertWithTag("imgIcon", cUI::newImage(kBackdrop))
             .at(0, 500);
       },
       {-352, -38, 352, 388}},
  };
  for (const auto& [what, add, drawn] : cases) {
    SCOPED_TRACE(what);
    ui::Prefab popup;
    popup.insertWithTag("imgBg", cUI::newSprite9Image({"assets/panel.png", {48, 48, 48, 48}, 704, 426}))
        .at(0, -38, ui::Top);
    add(popup);
    ui::DrawnPart part = ui::drawnPartOf(popup.root(), {750, 1334});
    ASSERT_TRUE(part.frame && part.drawn);
    // The frame stays the panel's box in every case, even where the strip shows beyond it; only
    // `drawn` varies.
    EXPECT_EQ(*part.frame, (Box{-352, -38, 352, 388}));
    EXPECT_EQ(*part.drawn, drawn);
  }
}

}  // namespace
