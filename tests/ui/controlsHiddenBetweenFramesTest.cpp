// Controls of a real screen that stop showing for a frame while a finger holds them, and show again before it moves or
// lifts: the frame that finds them gone lets go of them, so that they show at rest from that frame on and the lift
// taps or changes nothing, under upright, mirrored and turned holders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/freedMemory.hpp"
#include "ui/button.hpp"
#include "ui/cUI.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/slider.hpp"

namespace {

using display::Group;
using display::Object;
using display::Owned;
using display::Stage;
using display::Touch;
using display::Vec;

constexpr std::string_view kChess = "assets.fabs.active.QNChessView.QNChessViewFabs";

/// A screen of the catalog on a phone's stage, in a holder that is upright, mirrored, or mirrored and turned; and
/// what a control taken out of it is kept in meanwhile.
struct OnStage {
  explicit OnStage(int holder) {
    ui::Prefab made = catalog::create(kChess, "createMultiUseTili");
    made.at(375, 667);
    Group& layer = stage.root().insertWithTag("layer", cUI::newGroup()).as<Group>();
    if (holder == 1) layer.xScale = -1, layer.x = 750;
    if (holder == 2) layer.xScale = -1, layer.rotation = 180, layer.y = 1334;
    screen = &std::move(made).insertInto(layer, "screen");
    stage.frame();
  }
  Stage stage{{750, 1334}};
  ui::PrefabRoot* screen = nullptr;
  Stage other{{750, 1334}};
  Group* home = nullptr;
  Owned kept;
};

/// A way for a control to stop showing for a frame, and to show again as it was.
struct Way {
  const char* what;
  std::function<void(Object&, OnStage&)> hide, show;  // given the control and its screen
};

/// Takes `control` out of its parent, keeping it, and puts it into `onto`, if given.
void takeOut(Object& control, OnStage& on, Group* onto) {
  on.home = control.parent();
  on.kept = control.detach();
  if (onto) onto->insertWithTag("moved", std::move(on.kept));
}

/// Puts `control`, taken out, back into the parent it had, as its last child.
void putBack(Object& control, OnStage& on) {
  if (!on.kept) on.kept = control.detach();
  on.home->insertWithTag("back", std::move(on.kept));
}

const Way kWays[] = {
    {"hidden", [](Object& control, OnStage&) { control.isVisible = false; },
     [](Object& control, OnStage&) { control.isVisible = true; }},
    {"made transparent", [](Object& control, OnStage&) { control.alpha = 0; },
     [](Object& control, OnStage&) { control.alpha = 1; }},
    {"its screen hidden", [](Object&, OnStage& on) { on.screen->isVisible = false; },
     [](Object&, OnStage& on) { on.screen->isVisible = true; }},
    {"taken out and put back", [](Object& control, OnStage& on) { takeOut(control, on, nullptr); }, putBack},
    {"moved to another stage", [](Object& control, OnStage& on) { takeOut(control, on, &on.other.root()); }, putBack},
};

/// Where the knob of a slider stands on the stage.
Vec knobOf(const ui::Slider& slider) {
  const display::Box track = slider.box();
  return toStage(slider)(Vec{track.left + slider.value() * track.width(), track.centre().y});
}

TEST(ControlsHiddenBetweenFrames, AButtonShowsAtRestFromTheFrameThatFindsItGoneAndTheLiftTapsNothing) {
  for (int holder = 0; holder < 3; ++holder) {
    for (const Way& way : kWays) {
      SCOPED_TRACE(testing::Message() << way.what << ", holder " << holder);
      support::FreedMemoryTrap trap("button");
      OnStage on(holder);
      auto& button = on.screen->field<ui::Button>("_btnSub");
      int taps = 0;
      button.onTap = [&] { ++taps; };
      const Vec onButton = toStage(button)(button.box()).centre();
      on.stage.touch(Touch::began, onButton);
      on.stage.frame(1 / 60.0F);
      ASSERT_TRUE(button.isPressed());

      way.hide(button, on);
      on.stage.frame(1 / 60.0F);
      EXPECT_FALSE(button.isPressed());
      EXPECT_EQ(on.stage.differenceFromAnew(), "");
      way.show(button, on);
      on.stage.frame(1 / 60.0F);
      EXPECT_FALSE(button.isPressed());
      EXPECT_EQ(on.stage.differenceFromAnew(), "");
      ASSERT_EQ(toStage(button)(button.box()).centre(), onButton);

      on.stage.touch(Touch::ended, onButton);
      on.stage.frame(1 / 60.0F);
      EXPECT_EQ(taps, 0);
      EXPECT_FALSE(button.isPressed());
      EXPECT_EQ(on.stage.differenceFromAnew(), "");

      // The next touch presses and taps it as before.
      on.stage.touch(Touch::began, onButton);
      on.stage.frame(1 / 60.0F);
      EXPECT_TRUE(button.isPressed());
      on.stage.touch(Touch::ended, onButton);
      EXPECT_EQ(taps, 1);
    }
  }
}

TEST(ControlsHiddenBetweenFrames, AButtonThatAFrameFindsCoveredOrMovedFromUnderTheFingerIsLetGoOf) {
  for (const bool isCovered : {true, false}) {
    SCOPED_TRACE(isCovered ? "covered" : "moved");
    OnStage on(0);
    auto& button = on.screen->field<ui::Button>("_btnSub");
    int taps = 0;
    button.onTap = [&] { ++taps; };
    const Vec onButton = toStage(button)(button.box()).centre();
    on.stage.touch(Touch::began, onButton);
    on.stage.frame(1 / 60.0F);
    ASSERT_TRUE(button.isPressed());
    const float x = button.x;
    Object* popup = nullptr;
    if (isCovered) {
      popup = &on.stage.root().insertWithTag("popup", cUI::newRect({.width = 750, .height = 1334}));
      popup->x = 375, popup->y = 667;
    } else {
      button.x = x + 400;
    }
    on.stage.frame(1 / 60.0F);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(on.stage.differenceFromAnew(), "");
    if (popup) popup->removeSelf();
    button.x = x;
    on.stage.frame(1 / 60.0F);
    on.stage.touch(Touch::ended, onButton);
    EXPECT_EQ(taps, 0);
  }
}

TEST(ControlsHiddenBetweenFrames, ASliderFollowsTheFingerNoMoreOnceAFrameFindsItGone) {
  for (int holder = 0; holder < 3; ++holder) {
    for (const Way& way : kWays) {
      SCOPED_TRACE(testing::Message() << way.what << ", holder " << holder);
      support::FreedMemoryTrap trap("slider");
      OnStage on(holder);
      auto& slider = on.screen->field<ui::Slider>("_slider");
      int changes = 0;
      slider.onChange = [&](float) { ++changes; };
      const Vec knob = knobOf(slider);
      on.stage.touch(Touch::began, knob);
      on.stage.touch(Touch::moved, knob + Vec{9, 0});
      const int moved = changes;
      ASSERT_GT(moved, 0);
      const float value = slider.value();

      way.hide(slider, on);
      on.stage.frame(1 / 60.0F);
      way.show(slider, on);
      on.stage.frame(1 / 60.0F);
      for (float x : {30.0F, 90.0F}) on.stage.touch(Touch::moved, knob + Vec{x, 0});
      on.stage.touch(Touch::ended, knob + Vec{90, 0});
      on.stage.frame(1 / 60.0F);
      EXPECT_EQ(changes, moved);
      EXPECT_EQ(slider.value(), value);
      EXPECT_EQ(on.stage.differenceFromAnew(), "");
    }
  }
}

/// A button of the game's own that runs a handler as its press is cancelled.
class CancellingButton : public ui::Button {
 public:
  using Button::Button;
  std::function<void()> onCancel;
  void touched(Touch phase, Vec point) override {
    Button::touched(phase, point);
    if (phase == Touch::cancelled && onCancel) onCancel();  // it may free this
  }
};

TEST(ControlsHiddenBetweenFrames, AHandlerThatTheFrameRunsAsItLetsGoMayFreeTheStage) {
  // A press cancelled as its button is hidden, and a drag ended as its piece is taken out.
  for (const bool isDrag : {false, true}) {
    SCOPED_TRACE(isDrag ? "drag" : "press");
    support::FreedMemoryTrap trap("freed");
    auto stage = std::make_unique<Stage>(Vec{750, 1334});
    Object& control = stage->root().insertWithTag(
        "control", display::makeOwned<CancellingButton>(ui::ButtonOptions{.default_ = "assets/btn.png"}));
    control.x = 375, control.y = 667;
    int ran = 0;
    bool frees = true;  // but not as the stage itself is freed, should it outlive the frame
    auto freeStage = [&] {
      ++ran;
      if (std::exchange(frees, false)) stage.reset();
    };
    if (isDrag) {
      control.gestures().onDragEnd = [&](const display::Drag&) { freeStage(); };
    } else {
      static_cast<CancellingButton&>(control).onCancel = freeStage;
    }
    stage->frame();
    stage->touch(Touch::began, {375, 667});
    if (isDrag) stage->touch(Touch::moved, {375, 700});
    stage->frame();
    Owned kept;
    if (isDrag) kept = control.detach();
    if (!isDrag) control.isVisible = false;
    EXPECT_TRUE(stage->frame().empty());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stage, nullptr);
    frees = false;
  }
}

}  // namespace
