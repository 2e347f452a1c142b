// Controls of real screens that are hidden, made transparent, disabled or taken out mid-gesture: the finger lets go of
// them as it lets go of a button it leaves, wherever it goes on to, under mirrored and turned holders too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/freedMemory.hpp"
#include "ui/button.hpp"
#include "ui/cUI.hpp"
#include "ui/checkBox.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/richText.hpp"
#include "ui/slider.hpp"

namespace {

using display::Object;
using display::Stage;
using display::Touch;
using display::Vec;

constexpr std::string_view kChess = "assets.fabs.active.QNChessView.QNChessViewFabs";
constexpr std::string_view kRoute = "assets.fabs.default.routeViewFabs";

/// What happens to a control between the finger's first move and its next.
struct Way {
  // The tests also compare this with "taken out" to skip reads of a control that may no longer
  // exist, so renaming that entry means changing those comparisons too.
  const char* what;
  std::function<void(Object& control, ui::PrefabRoot& screen)> apply;
};

const Way kWays[] = {
    {"hidden", [](Object& control, ui::PrefabRoot&) { control.isVisible = false; }},
    {"made transparent", [](Object& control, ui::PrefabRoot&) { control.alpha = 0; }},
    {"its screen hidden", [](Object&, ui::PrefabRoot& screen) { screen.isVisible = false; }},
    {"taken out", [](Object& control, ui::PrefabRoot&) { control.removeSelf(); }},
};

/// A screen of the catalog on a phone's stage, in a holder that is mirrored, turned or neither.
struct OnStage {
  // The holders keep the screen's middle where it was: mirroring takes x to 750 - x and the half
  // turn takes y to 1334 - y as well, so (375, 667) maps onto itself. A frame runs before any test
  // reads a position.
  OnStage(std::string_view module, std::string_view factory, int holder) {
    ui::Prefab made = catalog::create(module, factory);
    made.at(375, 667);
    display::Group& layer = stage.root().insertWithTag("layer", cUI::newGroup()).as<display::Group>();
    if (holder == 1) layer.xScale = -1, layer.x = 750;
    if (holder == 2) layer.rotation = 180, layer.x = 750, layer.y = 1334;
    screen = &std::move(made).insertInto(layer, "screen");
    stage.frame();
  }
  // Owns the tree that `screen` points into, so the pointer is good only as long as this stage
  // keeps the screen.
  Stage stage{{750, 1334}};
  ui::PrefabRoot* screen = nullptr;
};

/// Where the knob of a slider stands on the stage.
Vec knobOf(const ui::Slider& slider) {
  // The value serves as a fraction of the track from its left end: on a track from -100 to 100, a
  // value of 0.25 puts the knob at -50. Mapping that point to the stage carries it through the
  // holder's mirroring or turn.
  const display::Box track = slider.box();
  return toStage(slider)(Vec{track.left + slider.value() * track.width(), track.centre().y});
}

// Each way is tried in each holder on a fresh screen, first on a dragged slider and then, unless
// the slider was taken out, on a pressed button of the same screen.
TEST(ControlsHiddenMidGesture, ASliderStopsChangingAsAButtonIsCancelled) {
  for (int holder = 0; holder < 3; ++holder) {
    for (const Way& way : kWays) {
      SCOPED_TRACE(testing::Message() << way.what << ", holder " << holder);
      // Declared before the stage, so it is destroyed after it and also spans the teardown of the
      // screen.
      support::FreedMemoryTrap trap("slider");
      OnStage on(kChess, "createMultiUseTili", holder);
      auto& slider = on.screen->field<ui::Slider>("_slider");
      auto& add = on.screen->field<ui::Button>("_btnAdd");
      int changes = 0;
      slider.onChange = [&](float) { ++changes; };
      // A finger on the knob and one on a button, which holds the same rule.
      const Vec knob = knobOf(slider);
      on.stage.touch(Touch::began, knob);
      on.stage.touch(Touch::moved, knob + Vec{9, 0});
      const int moved = changes;
      // The drag must have taken hold before the control goes; otherwise a count that stays the
      // same afterwards would prove nothing. In holders 1 and 2 a move to the stage's right runs
      // towards the track's low end, so the starting value needs room on both sides.
      ASSERT_GT(moved, 0);
      const float value = slider.value();
      way.apply(slider, *on.screen);
      // Offsets are from where the knob stood at the press, not from the previous move, so the
      // finger ends 200 from it.
      for (float x : {30.0F, 90.0F, 200.0F}) on.stage.touch(Touch::moved, knob + Vec{x, 0});
      on.stage.touch(Touch::ended, knob + Vec{200, 0});
      EXPECT_EQ(changes, moved);
      if (std::string_view(way.what) != "taken out") {
        EXPECT_EQ(slider.value(), value);
      }
      on.stage.frame();
      EXPECT_EQ(on.stage.differenceFromAnew(), "");

      if (std::string_view(way.what) == "taken out") continue;
      // Undoes whichever of the three remaining ways was applied. Were the screen left hidden, the
      // button could not be pressed below.
      on.screen->isVisible = true, slider.isVisible = true, slider.alpha = 1;
      on.stage.frame();
      const Vec onAdd = toStage(add)(add.bounds()).centre();
      int taps = 0;
      add.onTap = [&] { ++taps; };
      on.stage.touch(Touch::began, onAdd);
      EXPECT_TRUE(add.isPressed());
      // No move comes between this and the release, so the release alone, at the very point of the
      // press, must not count as a tap.
      way.apply(add, *on.screen);
      on.stage.touch(Touch::ended, onAdd);
      EXPECT_FALSE(add.isPressed());
      EXPECT_EQ(taps, 0);
    }
  }
}

TEST(ControlsHiddenMidGesture, ADisabledSliderAndOneThatItsHandlerHidesChangeNoMore) {
  for (int holder = 0; holder < 3; ++holder) {
    SCOPED_TRACE(holder);
    OnStage on(kChess, "createMultiUseTili", holder);
    auto& slider = on.screen->field<ui::Slider>("_slider");
    int changes = 0;
    slider.onChange = [&](float) { ++changes; };
    on.stage.touch(Touch::began, knobOf(slider));
    on.stage.touch(Touch::moved, knobOf(slider) + Vec{9, 0});
    const int moved = changes;
    const float value = slider.value();
    EXPECT_GT(moved, 0);
    // Disables the slider while it stays visible and in the tree, a case that `kWays` lacks.
    slider.isMove = false;
    // The knob is looked up anew for each touch, but a disabled slider's value stands still, so
    // the offsets still start from one point.
    for (float x : {30.0F, 90.0F}) on.stage.touch(Touch::moved, knobOf(slider) + Vec{x, 0});
    on.stage.touch(Touch::ended, knobOf(slider) + Vec{90, 0});
    EXPECT_EQ(changes, moved);
    EXPECT_EQ(slider.value(), value);

    slider.isMove = true;
    const Vec knob = knobOf(slider);
    on.stage.touch(Touch::began, knob);
    // Reset after the press, so that a change reported by the press itself would not count towards
    // the one expected below.
    changes = 0;
    // The slider is hidden from within its own change handler: the move to 30 reports a change and
    // hides it, and the moves to 60 and 90 must then report none, which leaves the count at 1.
    slider.onChange = [&](float) { ++changes, slider.isVisible = false; };
    for (float x : {30.0F, 60.0F, 90.0F}) on.stage.touch(Touch::moved, knob + Vec{x, 0});
    on.stage.touch(Touch::ended, knob + Vec{90, 0});
    EXPECT_EQ(changes, 1);
    on.stage.frame();
    EXPECT_EQ(on.stage.differenceFromAnew(), "");
  }
}

TEST(ControlsHiddenMidGesture, ACheckBoxIsNotTickedAndAScrolledViewStopsWhereItIs) {
  for (int holder = 0; holder < 3; ++holder) {
    for (const Way& way : kWays) {
      SCOPED_TRACE(testing::Message() << way.what << ", holder " << holder);
      support::FreedMemoryTrap trap("notice");
      OnStage on(kRoute, "createNotice", holder);
      auto& box = on.screen->field<ui::CheckBox>("_checkBoxWarn");
      const bool ticked = box.isChecked;
      int changes = 0;
      box.onChange = [&](bool) { ++changes; };
      const Vec onBox = toStage(box)(box.box()).centre();
      on.stage.touch(Touch::began, onBox);
      way.apply(box, *on.screen);
      on.stage.touch(Touch::ended, onBox);
      EXPECT_EQ(changes, 0);
      if (std::string_view(way.what) != "taken out") {
        EXPECT_EQ(box.isChecked, ticked);
      }

      // The first stage has already had its way applied, so the scroll view gets a screen of its
      // own.
      OnStage again(kRoute, "createNotice", holder);
      auto& view = again.screen->field<display::ScrollView>("_scrollTxt");
      // Long enough to give the view something to scroll; the check on `offset` below fails if the
      // drag moved nothing.
      again.screen->field<ui::RichText>("_rtxtContent").setText(std::string(4000, 'x'));
      again.stage.frame();
      const Vec middle = toStage(view)(view.box()).centre();
      // Under the half turn the content's up is the stage's down, so the finger goes the other
      // way. Mirroring flips only x and needs no change.
      const Vec up = holder == 2 ? Vec{0, 40} : Vec{0, -40};
      again.stage.touch(Touch::began, middle);
      for (int step = 1; step <= 3; ++step) again.stage.touch(Touch::moved, middle + up * static_cast<float>(step));
      const double offset = view.scrollOffset(display::kY);
      ASSERT_GT(offset, 0);
      way.apply(view, *again.screen);
      // The finger goes on from 120 to 320 away from its start, which would scroll the view
      // further if it still held it.
      for (int step = 4; step <= 8; ++step) again.stage.touch(Touch::moved, middle + up * static_cast<float>(step));
      again.stage.touch(Touch::ended, middle + up * 8.0F);
      // A second of frames after the release gives any glide time to show in the offset.
      for (int frame = 0; frame < 60; ++frame) again.stage.frame(1 / 60.0F);
      if (std::string_view(way.what) != "taken out") {
        EXPECT_EQ(view.scrollOffset(display::kY), offset);
      }
      EXPECT_EQ(again.stage.differenceFromAnew(), "");
    }
  }
}

}  // namespace
