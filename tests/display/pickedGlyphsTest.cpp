// A countdown's text, taken into its layout in place each frame, draws the glyphs that its last draws picked only where
// everything they were picked by is as it was: every frame is what the tree draws anew, whatever else the frame
// changes of what the draw reads, in a view at rest or going to and fro, under upright, mirrored and turned holders.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/elements.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// The time left as a countdown writes it, a second a frame.
std::string countdown(int frame) {
  const int left = 3599 - frame;
  std::string text = "倒计时：00:00";
  const std::size_t at = text.size() - 5;
  text[at] = static_cast<char>('0' + left / 600), text[at + 1] = static_cast<char>('0' + left / 60 % 10);
  text[at + 3] = static_cast<char>('0' + left % 60 / 10), text[at + 4] = static_cast<char>('0' + left % 10);
  return text;
}

struct Holder {
  const char* name;
  float rotation, xScale, yScale;
};
const Holder kHolders[] = {{"upright", 0, 1, 1}, {"mirrored", 0, -1, 1}, {"turned", 90, 1, 1}};

/// A holder turned as `holder` says, holding a view of 300 by 300 scrolled along a content of 900, in which a group
/// holds the countdown near the view's left edge.
struct Scene {
  explicit Scene(const Holder& holder) {
    parent = &stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    parent->x = 375, parent->y = 600, parent->rotation = holder.rotation;
    parent->xScale = holder.xScale, parent->yScale = holder.yScale;
    view = &parent->insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300, .isBounceEnabled = false}))
                .as<ScrollView>();
    view->insertWithTag("far", cUI::newRect({.width = 20, .height = 20})).x = 880;
    group = &view->insertWithTag("group", cUI::newGroup()).as<Group>();
    group->x = 330, group->y = 120;
    text = &group->insertWithTag("countdown", cUI::newText({.text = countdown(0), .size = 22})).as<ui::Text>();
  }

  Stage stage{{750, 1334}};
  Group* parent = nullptr;
  ScrollView* view = nullptr;
  Group* group = nullptr;
  ui::Text* text = nullptr;
};

/// What a frame writes beside the countdown's tick, in frame `frame`.
struct Change {
  const char* what;
  std::function<void(Scene&, int frame)> write;
};

TEST(PickedGlyphs, ACountdownTakenInPlaceDrawsWhatTheTreeDrawsAnewWhateverElseItsDrawReadsChanged) {
  // Each frame is compared with the first frame of a new scene given the same writes, whose layouts are its own; the
  // art, which both use, is loaded and dropped by the scene compared alone.
  std::optional<support::frameChanges::Art> art;
  bool isReplaying = false;
  const Change changes[] = {
      {"nothing", [](Scene&, int) {}},
      {"its group's alpha", [](Scene& scene, int frame) { scene.group->alpha = frame % 3 == 0 ? 1 : 0.5F; }},
      {"its group cleared and shown", [](Scene& scene, int frame) { scene.group->alpha = frame % 3 == 0 ? 0 : 1; }},
      {"its colour",
       [](Scene& scene, int frame) { scene.text->color = Color(static_cast<float>(frame % 3 * 100), 90, 200); }},
      {"its group's scale", [](Scene& scene, int frame) { scene.group->xScale = frame % 3 == 0 ? 1 : 1.5F; }},
      {"its group mirrored", [](Scene& scene, int frame) { scene.group->yScale = frame % 3 == 0 ? 1 : -1; }},
      {"its group turned", [](Scene& scene, int frame) { scene.group->rotation = frame % 3 == 0 ? 0 : 30; }},
      {"its group moved a little", [](Scene& scene, int frame) { scene.group->x = 330 + 0.25F * (frame % 3); }},
      {"its anchor", [](Scene& scene, int frame) { scene.text->anchorX = frame % 3 == 0 ? 0.5F : 0.25F; }},
      {"the view to and fro", [](Scene& scene, int frame) { scene.view->scrollTo(kX, 200 + 3 * (frame % 2)); }},
      {"the view along, the countdown out of sight and in again",
       [](Scene& scene, int frame) { scene.view->scrollTo(kX, frame % 4 == 2 ? 600 : 200 + frame % 3); }},
      {"the holder's alpha", [](Scene& scene, int frame) { scene.parent->alpha = frame % 3 == 0 ? 1 : 0.25F; }},
      {"art loaded and dropped, its font with it",
       [&](Scene&, int frame) {
         if (isReplaying) return;
         if (frame % 3 == 1) art.emplace(0);
         if (frame % 3 == 2) art.reset();
       }},
  };
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    for (const Change& change : changes) {
      SCOPED_TRACE(change.what);
      Scene scene(holder);
      scene.stage.frame();
      scene.view->scrollTo(kX, 200);
      scene.stage.frame();
      // Each change stands for a frame or two, in which the countdown keeps what it picked, and then goes back.
      for (int frame = 1; frame <= 18; ++frame) {
        SCOPED_TRACE(frame);
        scene.text->setText(countdown(frame));
        change.write(scene, frame);
        const DrawList drawn = scene.stage.frame(1 / 60.0F);
        Scene fresh(holder);
        fresh.view->scrollTo(kX, 200);
        isReplaying = true;
        for (int each = 1; each <= frame; ++each) change.write(fresh, each);
        isReplaying = false;
        fresh.text->setText(countdown(frame));
        ASSERT_EQ(difference(drawn, fresh.stage.frame(1 / 60.0F)), "");
        ASSERT_EQ(difference(drawn, drawnAnew(scene.stage)), "");
      }
    }
  }
}

}  // namespace
