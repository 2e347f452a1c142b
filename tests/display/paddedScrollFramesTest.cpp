// A scroll view's frame after its paddings and its offset moved together, by amounts that leave where its children
// count from as it was, to the last bit of a float: the frame is what the tree draws anew, upright and under a turned
// parent, and so is every frame after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// A view of 300 by 500 holding 12 texts 60 apart, in a holder at `height` on the screen turned by `rotation`.
struct Scene {
  Scene(float height, float rotation) {
    Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = height, holder.rotation = rotation;
    view = &holder.insertWithTag("view", cUI::newScrollView({.width = 300, .height = 500, .hideBackground = false}))
                .as<ScrollView>();
    for (int each = 0; each < 12; ++each) {
      Object& text = view->insertWithTag("line", cUI::newText({.text = "line " + std::to_string(each), .size = 26}));
      text.x = 150, text.y = 30 + 60.0F * static_cast<float>(each);
    }
  }

  /// A frame letting `seconds` pass, and where it differs from the tree drawn anew.
  std::string framed(float seconds) {
    const DrawList drawn = stage.frame(seconds);
    return difference(drawn, drawnAnew(stage));
  }

  Stage stage{{750, 1334}};
  ScrollView* view = nullptr;
};

TEST(PaddedScrollFrames, AFrameAfterPaddingAndOffsetMovedTogetherIsAFreshDrawing) {
  struct Case {
    const char* name;
    std::function<void(ScrollView&)> before, change;
  };
  auto toEnd = [](ScrollView& view) { view.scrollTo(kY, view.scrollRange(kY)); };
  const Case cases[] = {
      {"a bottom padding, scrolled to the end, then a top padding that the range takes back",
       [&](ScrollView& view) {
         view.bottomPadding = 34.8759F;
         toEnd(view);
       },
       [](ScrollView& view) { view.topPadding = -14.5036F; }},
      {"scrolled on by less than the child origin's float step, as a finger's let-go leaves it",
       [](ScrollView& view) { view.scrollTo(kY, 22.30181884765625); },
       [](ScrollView& view) { view.scrollTo(kY, 22.301826331440864); }},
      {"a top padding and an offset that move by the same", [](ScrollView& view) { view.scrollTo(kY, 200.3); },
       [](ScrollView& view) {
         view.topPadding = 1.7F;
         view.scrollTo(kY, 202);
       }},
      {"a top padding nudged by less than the child origin's float step, the offset left as it was",
       [](ScrollView& view) { view.scrollTo(kY, 200.3); }, [](ScrollView& view) { view.topPadding = 1e-5F; }},
      {"a left padding and a sideways offset that move by the same",
       [](ScrollView& view) {
         view.setWidth(150);
         view.scrollTo(kX, 0.3);
       },
       [](ScrollView& view) {
         view.leftPadding = 0.7F;
         view.scrollTo(kX, 1);
       }},
  };
  // Where the child origin stands far from the screen's corner, its float step is coarser than those of the commands.
  for (const float height : {260.0F, 667.0F}) {
    for (const float rotation : {0.0F, 90.0F, 33.25F}) {
      for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.name) + ", at " + std::to_string(height) + " turned by " +
                     std::to_string(rotation));
        Scene scene(height, rotation);
        scene.stage.frame();
        each.before(*scene.view);
        scene.stage.frame();
        ASSERT_EQ(scene.framed(1 / 60.0F), "") << "before the change";
        each.change(*scene.view);
        // The frame of the change, one that lets time pass, and one that moves the content on by a pixel.
        ASSERT_EQ(scene.framed(0), "") << "the frame of the change";
        ASSERT_EQ(scene.framed(1 / 60.0F), "") << "the frame after";
        scene.view->scrollTo(kY, scene.view->scrollOffset(kY) + 1);
        ASSERT_EQ(scene.framed(1 / 60.0F), "") << "scrolled on";
      }
    }
  }
}

}  // namespace
