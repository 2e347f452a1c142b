// What a centred popup counts as drawn leaves out a touch plate of any size and a dimming layer as high as the design
// on a taller screen.
#include <gtest/gtest.h>

#include "display/geometry.hpp"
#include "ui/cUI.hpp"
#include "ui/placement.hpp"
#include "ui/prefab.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using display::Box;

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

}  // namespace
