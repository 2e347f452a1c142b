// What a tree puts into its frame: only what is visible, and as faint as it and its groups together are.
#include "display/stage.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

/// The alpha of each quad in a frame, back to front.
std::vector<int> alphasOf(const DrawList& frame) {
  std::vector<int> alphas;
  for (const DrawCommand& command : frame) {
    // Commands of other kinds are skipped, so the length of the result counts the quads alone.
    if (const auto* quad = std::get_if<DrawQuad>(&command)) alphas.push_back(quad->color.a);
  }
  return alphas;
}

// The opacity goes into the fill colour and not into the element's own alpha, so a test can tell
// the two apart and multiply them.
Object& addRect(Group& parent, std::string_view tag, unsigned char opacity = 255) {
  return parent.insertWithTag(tag, cUI::newRect({.width = 50, .height = 50, .fillColor = {0, 0, 0, opacity}}));
}
Group& addGroup(Group& parent, std::string_view tag) { return parent.insertWithTag(tag, cUI::newGroup()).as<Group>(); }

TEST(Frame, HiddenElementsAndTheChildrenOfHiddenGroupsAddNothing) {
  Stage stage({750, 1334});
  addRect(stage.root(), "shown", 200);
  Object& cover = stage.root().insertWithTag("cover", cUI::newRect({.width = 750, .height = 1334}));
  cover.isVisible = false;
  Group& hidden = addGroup(stage.root(), "hidden");
  hidden.isVisible = false;
  // Neither the inner group nor the rect is hidden itself: only the group two levels up can keep
  // the rect out.
  addRect(addGroup(hidden, "inner"), "belowAHiddenGroup");
  Group& clear = addGroup(stage.root(), "clear");
  clear.alpha = 0;
  addRect(clear, "belowAClearGroup");
  Group& shown = addGroup(stage.root(), "shownGroup");
  addRect(shown, "hiddenInAShownGroup").isVisible = false;
  addRect(shown, "shownInAShownGroup", 100);

  // The two opacities differ, so the list shows which rects were drawn and in what order.
  EXPECT_EQ(alphasOf(stage.frame()), (std::vector<int>{200, 100}));
}

TEST(Frame, AGroupsAlphaMultipliesItsChildrens) {
  struct Case {
    float outer, inner;
    unsigned char fill;
    int drawn;
  };
  // Products round to the nearest step: 0.5 x 255 = 127.5 is drawn as 128, and 0.5 x 0.5 x 255 =
  // 63.75 as 64.
  const Case cases[] = {
      {1, 1, 255, 255},      {0.5F, 1, 255, 128},     {0.5F, 0.5F, 255, 64},
      {0.5F, 0.5F, 128, 32}, {1, 1.0F / 255, 255, 1},  // a touch plate, all but clear
      {0, 1, 255, 0},
  };
  for (const Case& with : cases) {
    Stage stage({750, 1334});
    Group& outer = addGroup(stage.root(), "outer");
    outer.alpha = with.outer;
    Group& inner = addGroup(outer, "inner");
    inner.alpha = with.inner;
    addRect(inner, "rect", with.fill);
    std::vector<int> expected;
    // At alpha 0 no quad is expected at all, not one whose alpha is 0.
    if (with.drawn > 0) expected.push_back(with.drawn);
    // The unary plus promotes the unsigned char to int, so it prints as a number and not as a
    // character.
    EXPECT_EQ(alphasOf(stage.frame()), expected) << with.outer << " x " << with.inner << " x " << +with.fill;
  }
}

}  // namespace
