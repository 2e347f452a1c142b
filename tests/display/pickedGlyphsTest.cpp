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

/// Where the countdown's group stands in the view's content: its text in full sight, or reaching so far past the
/// view's left edge that its first glyphs can't show, as the view stands at 200; and where given, what its text
/// begins with, so long a line that it draws only the glyphs near what shows.
struct Place {
  const char* name;
  float x;
  const char* lead = "";
};
const Place kPlaces[] = {
    {"in sight", 330}, {"past the edge", 100}, {"a long line past the edge", 100, "Time left before the gates shut: "}};

/// A holder turned as `holder` says, holding a view of 300 by 300 scrolled along a content of 900, in which a group
/// holds the countdown at `place`.
struct Scene {
  Scene(const Holder& holder, const Place& place) {
    parent = &stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    parent->x = 375, parent->y = 600, parent->rotation = holder.rotation;
    parent->xScale = holder.xScale, parent->yScale = holder.yScale;
    view = &parent->insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300, .isBounceEnabled = false}))
                .as<ScrollView>();
    view->insertWithTag("far", cUI::newRect({.width = 20, .height = 20})).x = 880;
    group = &view->insertWithTag("group", cUI::newGroup()).as<Group>();
    group->x = place.x, group->y = 120;
    text = &group->insertWithTag("countdown", cUI::newText({.text = place.lead + countdown(0), .size = 22}))
                .as<ui::Text>();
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
  // Each frame is compared with the first frame of a new scene given the same writes, whose layouts are its own, as
  // a drawing of the same tree anew would draw its layouts, and forget what they picked, between the frames; the art,
  // which both use, is loaded and dropped by the scene compared alone.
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
      {"its group moved a little", [](Scene& scene, int frame) { scene.group->x += frame % 3 == 0 ? -0.5F : 0.25F; }},
      {"its anchor", [](Scene& scene, int frame) { scene.text->anchorX = frame % 3 == 0 ? 0.5F : 0.25F; }},
      {"the view to and fro", [](Scene& scene, int frame) { scene.view->scrollTo(kX, 200 + 3 * (frame % 2)); }},
      {"the view to and fro by a glyph and more",
       [](Scene& scene, int frame) { scene.view->scrollTo(kX, 200 + 37.5 * (frame % 2)); }},
      {"another text laid out anew where it begins as before",
       [](Scene& scene, int frame) {
         if (frame == 1) scene.text->anchorX = 0, scene.group->x -= 90;
         if (frame % 3 == 1) scene.text->setText("剩余 1:05:00 秒");
       }},
      {"the view to and fro, and on by more than a glyph where the countdown isn't written",
       [](Scene& scene, int frame) { scene.view->scrollTo(kX, 200 + 3 * (frame % 2) + (frame % 4 == 0 ? 40 : 0)); }},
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
  auto framesOf = [&](const Holder& holder, const Place& place, const Change& change) {
    SCOPED_TRACE(std::string(holder.name) + ", " + place.name + ": " + change.what);
    Scene scene(holder, place);
    scene.stage.frame();
    scene.view->scrollTo(kX, 200);
    scene.stage.frame();
    // Each change stands for a frame or two, in which the countdown keeps what it picked, and then goes back. The
    // countdown is written in three frames of four: in the fourth, the view may move alone.
    for (int frame = 1; frame <= 18; ++frame) {
      SCOPED_TRACE(frame);
      if (frame % 4 != 0) scene.text->setText(place.lead + countdown(frame));
      change.write(scene, frame);
      const DrawList drawn = scene.stage.frame(1 / 60.0F);
      Scene fresh(holder, place);
      fresh.view->scrollTo(kX, 200);
      isReplaying = true;
      for (int each = 1; each <= frame; ++each) change.write(fresh, each);
      isReplaying = false;
      fresh.text->setText(scene.text->text());
      ASSERT_EQ(difference(drawn, fresh.stage.frame(1 / 60.0F)), "");
    }
  };
  for (const Holder& holder : kHolders) {
    for (const Place& place : kPlaces) {
      for (const Change& change : changes) framesOf(holder, place, change);
    }
  }
}

}  // namespace
