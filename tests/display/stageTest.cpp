/*
 * Drives a stage from outside, with touches, wheel turns, keys and frames, and checks what its
 * tree then does. Most tests share a fixture whose helpers put an element in the middle of a small
 * stage and send a finger across it, a frame after each move, since scrolling, coasting and caret
 * blinking advance with frames. Others build a stage of phone size with screens from the catalog,
 * to check which layer takes a touch and that a handler may free its element, its screen or the
 * stage while it runs. The last ones check the memory trap that those rely on, and how a stage
 * sets the screen size that factories lay out for.
 */
#include <map>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/freedMemory.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

// GoogleTest makes a new fixture for each test, so no element, offset or focus carries over from
// one test to the next. Within a test the stage keeps what was added, and a later `add` lies over
// an earlier one at the same place and takes the touches first.
struct OnStage : testing::Test {
  template <class T>
  T& add(Owned element) {
    // The stage takes ownership, so the reference handed back holds just as long as the element
    // stays in the tree. A 200 by 200 element at (100, 100) covers the whole stage, as its
    // position is its centre.
    Object& added = stage.root().insertWithTag("element", std::move(element));
    added.x = added.y = 100;
    return added.as<T>();
  }
  // No frame is drawn between the two, so a tap can also catch a view that coasts without letting
  // it move on.
  void tap(Vec point) {
    stage.touch(Touch::began, point);
    stage.touch(Touch::ended, point);
  }
  /// Moves a finger from `from` to `to` in ten frames, and leaves it down.
  void drag(Vec from, Vec to) {
    // The finger goes a tenth of the way per frame: from y 180 to 30 that is 15 a frame, or 900 a
    // second, which is the speed a view is left with if the finger lifts at once. The caller has
    // to send the end of the touch.
    stage.touch(Touch::began, from);
    for (int i = 1; i <= 10; ++i) {
      stage.touch(Touch::moved, from + (to - from) * (i / 10.0F));
      wait(1);
    }
  }
  // Lifts in the same frame as the last move, with no pause that would let the finger's speed die,
  // so a scroll view is flung. To lift without a fling, call `drag`, then `wait`, then end the
  // touch.
  void swipe(Vec from, Vec to) {
    drag(from, to);
    stage.touch(Touch::ended, to);
  }
  void wait(int frames) {
    while (frames-- > 0) stage.frame(1 / 60.0F);
  }
  // The content is centred on the view's origin, so half of its 4,000 lies above the start and
  // can't be reached. The 2,000 below it, less the 200 that the view shows, leave a range of
  // 1,800, which the tests below count on.
  ScrollView& addColumn(bool bounces) {
    auto& view = add<ScrollView>(cUI::newScrollView(
        {.width = 200, .height = 200, .horizontalScrollDisabled = true, .isBounceEnabled = bounces}));
    view.insertWithTag("content", cUI::newRect({400, 4000}));
    return view;
  }

  Stage stage{{200, 200}};
};

// The button covers 75 to 125 both ways, so a lift at (10, 10) is outside it and must not run the
// handler, which would have emptied the root. The second tap does run it: the button is then freed
// during its own callback, so afterwards the test looks at the root's children and no longer at
// `button`.
TEST_F(OnStage, AButtonCancelsWhenTheFingerLeavesAndMayRemoveItself) {
  auto& button = add<ui::Button>(cUI::newButton({.default_ = {"b.png", {}, 50, 50}}));
  button.onTap = [&] { button.removeSelf(); };
  stage.touch(Touch::began, {100, 100});
  EXPECT_TRUE(button.isPressed());
  stage.touch(Touch::ended, {10, 10});
  ASSERT_EQ(stage.root().children().size(), 1U);
  EXPECT_FALSE(button.isPressed());
  tap({100, 100});
  EXPECT_TRUE(stage.root().children().empty());
}

// Elements are added from the bottom up, so the hidden rect and the image without a handler lie
// over the two that should answer. An alpha of 2/255 still counts as showing.
TEST_F(OnStage, TheTopmostListenerThatShowsTakesATap) {
  std::string taken;
  auto& area = add<Rect>(cUI::newRect({200, 200}));
  auto& clip = add<Group>(cUI::newContainer(40, 100));
  Object& inner = clip.insertWithTag("inner", cUI::newRect({200, 200}));
  auto& hidden = add<Rect>(cUI::newRect({200, 200}));
  add<Image>(cUI::newImage("deaf.png"));
  area.alpha = 2 / 255.0F;
  // Turned, the 40 by 100 clip covers x 50 to 150 and y 80 to 120. The tap at (140, 100) is inside
  // it and reaches `inner`; the one at (100, 140) is outside, though `inner` itself is larger, and
  // falls through to `area`. With the turn ignored, the two answers would swap.
  clip.rotation = 90;
  hidden.isVisible = false;
  area.onTap = [&] { taken += "area "; };
  inner.onTap = [&] { taken += "inner "; };
  hidden.onTap = [&] { taken += "hidden "; };
  tap({140, 100});
  tap({100, 140});
  EXPECT_EQ(taken, "inner area ");
}

// The control sits three groups deep, and the two outermost have handlers. The tap has to climb
// past `between`, which has none, and stop at `inner` without going on to `outer`.
TEST_F(OnStage, ATapOnAControlWithoutAHandlerGoesToTheNearestHandlerAboveIt) {
  const std::pair<const char*, std::function<Owned()>> controls[] = {
      {"button",
       [] {
         return cUI::newButton({.default_ = {"b.png", {}, 50, 50}});
       }},
      {"check box", [] { return cUI::newCheckBox({.default_ = "off.png", .check = "on.png"}); }},
      {"list", [] { return cUI::newCusList({.width = 50, .height = 50}); }},
  };
  for (const auto& [what, make] : controls) {
    SCOPED_TRACE(what);
    std::string taken;
    auto& outer = add<Group>(cUI::newGroup());
    Object& inner = outer.insertWithTag("inner", cUI::newGroup());
    inner.asGroup()->insertWithTag("between", cUI::newGroup()).asGroup()->insertWithTag("control", make());
    outer.onTap = [&] { taken += "outer "; };
    inner.onTap = [&] { taken += "inner "; };
    tap({100, 100});
    EXPECT_EQ(taken, "inner ");
    // The handlers refer to this turn's `taken`, so their tree has to go before the turn ends.
    outer.removeSelf();
  }
}

// The drag alone moves the view by 150, so a rest beyond 400 shows that it went on by itself after
// the lift.
TEST_F(OnStage, AFlingCoastsToRestUnlessAFingerCatchesIt) {
  ScrollView& view = addColumn(false);
  int taps = 0;
  view.onTap = [&] { ++taps; };
  swipe({100, 180}, {100, 30});
  wait(300);
  double rest = view.scrollOffset(kY);
  EXPECT_GT(rest, 400);
  EXPECT_FALSE(view.isCoasting());

  // The second fling is caught before a frame passes, so just the 150 of the drag is added to
  // where the view stood. The touch that catches it is not told as a tap, though `onTap` is set
  // and the finger never moved.
  swipe({100, 180}, {100, 30});
  tap({100, 100});
  wait(60);
  EXPECT_NEAR(view.scrollOffset(kY), rest + 150, 1);
  EXPECT_EQ(taps, 0);
}

// The bouncing column is added over the plain one, which stays on the stage beneath it and no
// longer gets the touches.
TEST_F(OnStage, OnlyABouncingViewGoesPastItsEndAndItSpringsBack) {
  for (bool bounces : {false, true}) {
    ScrollView& view = addColumn(bounces);
    drag({100, 30}, {100, 180});
    EXPECT_EQ(view.scrollOffset(kY) < 0, bounces);
    stage.touch(Touch::ended, {100, 180});
    wait(90);
    EXPECT_EQ(view.scrollOffset(kY), 0);

    // From 1,600 the drag brings the view to 1,750, and the fling has to carry it over the last
    // 50. The plain view stops at 1,800; the bouncing one may pass it but must be back there
    // exactly within 120 frames.
    view.scrollTo(kY, 1600);
    swipe({100, 180}, {100, 30});
    wait(120);
    EXPECT_EQ(view.scrollOffset(kY), 1800);
  }
}

// Let go past either end, a bouncing view eases back to it over frames, from the side that it was pulled to: it never
// snaps to its end or past it into what it scrolls, and it comes to rest at the end itself. The finger's speed outward
// at the lift holds it about where it was for the first frame.
TEST_F(OnStage, ABouncingViewEasesBackToTheEndThatItWasPulledPast) {
  ScrollView& view = addColumn(true);
  const double range = 3800;
  for (bool isTop : {true, false}) {
    SCOPED_TRACE(isTop ? "past the top" : "past the bottom");
    view.scrollTo(kY, isTop ? 0 : range);
    // The end is read back from the view rather than taken from the number asked for, because
    // `scrollTo` stops at the view's own range. The distances below are then measured from where
    // it really comes to rest.
    const double end = view.scrollOffset(kY);
    ASSERT_EQ(end, isTop ? 0 : view.scrollRange(kY));
    Vec from{100, isTop ? 30.0F : 180.0F}, to{100, isTop ? 180.0F : 30.0F};
    drag(from, to);
    stage.touch(Touch::ended, to);
    // How far past the end it stands, towards the side that it was pulled to, frame by frame until it rests.
    std::vector<double> past{(view.scrollOffset(kY) - end) * (isTop ? -1 : 1)};
    // Stops at the first frame that stands exactly at the end, so the last entry is 0 if the view
    // came to rest, and the loop gives up after 120 frames if it didn't. Multiplying by -1 at the
    // top makes a distance outward positive at both ends; a negative one would mean that the view
    // overshot into its content.
    for (int frame = 0; frame < 120 && view.scrollOffset(kY) != end; ++frame) {
      wait(1);
      past.push_back((view.scrollOffset(kY) - end) * (isTop ? -1 : 1));
    }
    EXPECT_EQ(view.scrollOffset(kY), end) << "at rest at its end";
    EXPECT_GT(past.front(), 20);
    EXPECT_GT(past.size(), 10U) << "it eases back over frames";
    for (std::size_t frame = 1; frame < past.size(); ++frame) {
      // The last step is left out, since it goes from a small rest to exactly 0 and so always
      // loses more than half.
      if (frame + 1 < past.size()) {
        EXPECT_GT(past[frame], past[frame - 1] / 2) << "eases at frame " << frame;
      }
      // From the second frame on, each must close at least a twentieth of the distance but less
      // than half: from 40 past the end, the next may stand above 20 and up to 38. The first frame
      // may stay level, as the finger's outward speed still acts.
      EXPECT_LE(past[frame], past[frame - 1] * (frame == 1 ? 1 : 0.95)) << "comes back at frame " << frame;
    }
  }
}

// With nothing to scroll, a view that scrolls one way only still bounces, as a short list does on a phone; one that
// scrolls both ways bounces only along a way that it has something to scroll.
TEST_F(OnStage, AViewWithNothingToScrollBouncesIfItScrollsOneWayOnly) {
  struct Case {
    const char* what;
    bool isOneWay;
    Vec content;
    bool goesPast;
  };
  const Case cases[] = {
      {"a column with nothing to scroll", true, {100, 100}, true},
      {"a column of as much as it shows", true, {200, 200}, true},
      {"a view both ways with only a width to scroll", false, {400, 100}, false},
  };
  for (const Case& with : cases) {
    for (bool bounces : {false, true}) {
      SCOPED_TRACE(std::string(with.what) + (bounces ? ", bouncing" : ""));
      // Takes away the view of the turn before, so that the new one is alone on the stage.
      stage.root().removeChildren();
      auto& view = add<ScrollView>(cUI::newScrollView(
          {.width = 200, .height = 200, .horizontalScrollDisabled = with.isOneWay, .isBounceEnabled = bounces}));
      view.insertWithTag("content", cUI::newRect({with.content.x, with.content.y}));
      drag({100, 30}, {100, 180});
      EXPECT_EQ(view.scrollOffset(kY) < 0, bounces && with.goesPast) << view.scrollOffset(kY);
      stage.touch(Touch::ended, {100, 180});
      wait(90);
      EXPECT_EQ(view.scrollOffset(kY), 0) << "back at rest";
    }
  }
}

// The row lies in the column and fills it, so both could take either drag, and the main direction
// of the finger decides between them.
TEST_F(OnStage, ARowScrollsSidewaysInAColumnAndScrollingCancelsAPress) {
  ScrollView& column = addColumn(true);
  auto& row =
      column
          .insertWithTag(
              "row", cUI::newCusList({.width = 200, .height = 200, .x = 100, .y = 100, .layout = 1, .scrollType = 0}))
          .as<ui::CusList>();
  auto& button = row.insertWithTag("btn", cUI::newButton({.default_ = {"b.png", {}, 900, 200}})).as<ui::Button>();
  button.onTap = [] { ADD_FAILURE(); };
  wait(1);
  // Goes 150 sideways and 20 up, so the row takes it. The button under the finger loses its press
  // as the scroll starts, and its handler, which fails the test, must not run.
  drag({170, 100}, {20, 80});
  EXPECT_FALSE(button.isPressed());
  // The finger rests for a second before it lifts, so the row isn't flung and stays at the 150 of
  // the drag. Without the pause, the check after the second drag would find it further on.
  wait(60);
  stage.touch(Touch::ended, {20, 80});
  // Goes 150 up and 20 sideways, starting on the same row: now the column scrolls and the row
  // keeps its offset.
  drag({100, 170}, {80, 20});
  EXPECT_NEAR(row.scrollOffset(kX), 150, 1);
  EXPECT_NEAR(column.scrollOffset(kY), 150, 1);
}

// The finger goes 25 to the right and 100 up, which is mostly the list's direction. A slider that
// may move keeps it all the same: 25 of its width of 100 takes the value from 0.5 to 0.75 and the
// column stays put. One that may not move leaves the touch to the column.
TEST_F(OnStage, ASliderKeepsTheFingerFromItsListWhereItMayMove) {
  for (int isMove : {0, 1}) {
    ScrollView& column = addColumn(false);
    auto& slider =
        column.insertWithTag("slider", cUI::newSlider({"track.png", "bar.png", "knob.png", 0.5, 100, isMove}))
            .as<ui::Slider>();
    slider.x = slider.y = 100;
    // Starts at the slider's own value, so that the comparison below also holds where `onChange`
    // is never called.
    float told = 0.5;
    slider.onChange = [&](float value) { told = value; };
    swipe({100, 100}, {125, 0});
    EXPECT_FLOAT_EQ(slider.value(), isMove ? 0.75 : 0.5);
    EXPECT_EQ(told, slider.value());
    EXPECT_EQ(column.scrollOffset(kY) > 0, !isMove);
  }
}

// The status "over" makes the box start checked, so the first tap tells false. The swipe begins on
// the box but lifts at (10, 10), outside it, and tells nothing; had it toggled, there would be
// three entries.
TEST_F(OnStage, ACheckBoxTogglesOnlyOnATap) {
  auto& box = add<ui::CheckBox>(cUI::newCheckBox({.default_ = "off.png", .check = "on.png", .status = "over"}));
  std::vector<bool> told;
  box.onChange = [&](bool isChecked) { told.push_back(isChecked); };
  tap({100, 100});
  swipe({100, 100}, {10, 10});
  tap({100, 100});
  EXPECT_THAT(told, testing::ElementsAre(false, true));
}

// Rows are 40 and 60 high by turns, and a row's height is known once it has been made, so the end
// of the list may shift as its last rows are built.
TEST_F(OnStage, AVirtualListOfUnevenRowsEndsAtItsEdgeWithFewRowsAlive) {
  auto& list = add<ui::CusList>(cUI::newCusList({.width = 200, .height = 200, .virtual_ = true}));
  list.setRows({1'000'000, [](std::size_t index) {
                  ui::Prefab row;
                  row.insertWithTag("plate", cUI::newRect({200, 40 + index % 2 * 20}));
                  return row;
                }});
  // Each turn of the wheel goes far beyond the 50,000,000 that the rows measure together, so the
  // view is pressed against its end again after each frame has built rows there.
  for (int i = 0; i < 5; ++i) {
    stage.wheel({100, 100}, kY, 1e9);
    stage.frame();
  }
  // Two neighbouring rows take 100, so 200 shows about four or five. The bound leaves room for a
  // few spare rows but none for keeping those passed on the way.
  EXPECT_LT(list.children().size(), 9U);
  // Where the rows end in the view: they are placed from an offset of their own, and the origin scrolls the rest.
  EXPECT_NEAR(list.childOrigin().y - list.box().top + list.childBounds().bottom, 200, 1e-3);
}

// Each of the two characters is three bytes in UTF-8, so a backspace that removed one byte would
// leave broken text. The digit rule applies to what is typed from then on: the character already
// there stays, the letter, the point and the minus are dropped, and so is text that is still being
// composed.
TEST_F(OnStage, AFieldDeletesWholeCharactersAndMayTakeOnlyDigits) {
  auto& field = add<ui::InputField>(cUI::newInputField({.text = "大人"}));
  tap({100, 100});
  stage.focus()->press(Key::backspace);
  field.inputType = "number";
  stage.focus()->type("a0123456789.-");
  stage.focus()->compose("ni");
  stage.frame();
  EXPECT_EQ(field.text(), "大0123456789");
}

TEST_F(OnStage, AFieldThatIsMovedOrHiddenGivesUpTheKeyboard) {
  auto& row = add<Group>(cUI::newGroup());
  auto& field = row.insertWithTag("field", cUI::newInputField({})).as<ui::InputField>();
  // The first two moves put the element back where it was before anyone looks, so the tree seems
  // unchanged, and still the keyboard must be gone. The elements live on through the move, which
  // keeps `field` and `row` valid for the next turn.
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"the field, put back", [&] { row.insertWithTag("field", field.detach()); }},
      {"its row, put back", [&] { stage.root().insertWithTag("row", row.detach()); }},
      {"its row, hidden", [&] { row.isVisible = false; }},
  };
  for (const auto& [what, move] : moves) {
    SCOPED_TRACE(what);
    row.isVisible = true;
    tap({100, 100});
    ASSERT_EQ(stage.focus(), &field);
    move();
    EXPECT_EQ(stage.focus(), nullptr);
    stage.frame();
    // An infinite time until the next blink means that no caret is waiting to change, so the field
    // has noticed its loss and not just the stage.
    EXPECT_EQ(field.untilBlink(), INFINITY) << "it still shows a caret";
  }
}

// The cases run in order on one stage, and each starts with the focus that the one before left. A
// refused request must leave the keyboard where it was, which is why the three refusals still
// expect `other`.
TEST_F(OnStage, AControllerGivesAFieldTheKeyboardAndTakesItBack) {
  auto& rename = add<Group>(cUI::newGroup());
  auto& field = rename.insertWithTag("field", cUI::newInputField({})).as<ui::InputField>();
  auto& other = rename.insertWithTag("other", cUI::newInputField({})).as<ui::InputField>();
  auto& plate = rename.insertWithTag("plate", cUI::newRect({10, 10}));
  Owned aside = cUI::newInputField({});
  other.y = 50;
  struct Case {
    const char* what;
    std::function<bool()> give;
    bool takes;
    const Object* focus;
  };
  const Case cases[] = {
      {"a field", [&] { return stage.focusOn(field); }, true, &field},
      {"another field", [&] { return stage.focusOn(other); }, true, &other},
      {"a plate", [&] { return stage.focusOn(plate); }, false, &other},
      {"a field on no stage", [&] { return stage.focusOn(*aside); }, false, &other},
      {"a field in a hidden popup",
       [&] {
         // `other` lies in the same group and has the keyboard meanwhile. As the group shows again
         // before the next frame, the refusal is expected to leave it there.
         rename.isVisible = false;
         bool took = stage.focusOn(field);
         rename.isVisible = true;
         return took;
       },
       false, &other},
      {"a field again", [&] { return stage.focusOn(field); }, true, &field},
      {"nothing", [&] { return stage.unfocus(), true; }, true, nullptr},
  };
  for (const auto& [what, give, takes, focus] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(give(), takes);
    stage.frame();
    // The stage hands out its focus as a typing target, so it is cast across to an element to
    // compare it with the case's.
    EXPECT_EQ(dynamic_cast<const Object*>(stage.focus()), focus);
    EXPECT_EQ(field.untilBlink() < INFINITY, focus == &field) << "whether it shows a caret";
    EXPECT_EQ(other.untilBlink() < INFINITY, focus == &other);
  }
}

// One row in three is 140 high and the others 30, about 67 on average. The jump to 50,000 skips
// rows that were never built, so the real heights above the view come to light as the finger pulls
// those rows in, and correcting for them must not shift the row under the finger.
TEST_F(OnStage, AVirtualListOfMixedRowsMovesExactlyByADragOfSmallSteps) {
  auto& list = add<ui::CusList>(cUI::newCusList({.width = 200, .height = 200, .virtual_ = true}));
  list.setRows({10'000, [](std::size_t index) {
                  ui::Prefab row;
                  row.insertWithTag("plate", cUI::newRect({200, index % 3 == 0 ? 140 : 30}));
                  return row;
                }});
  stage.frame();
  list.scrollTo(kY, 50'000);
  wait(3);
  ASSERT_GT(list.scrollOffset(kY), 40'000);
  const Vec from{100, 10};  // the rows above come into view as the finger pulls them down
  // A weak reference, because the list may free a row that leaves the view; the checks below then
  // fail cleanly instead of reading freed memory.
  WeakRef held;
  for (const Owned& row : list.children()) {  // the row under the finger, or else the next below it
    if (!held && toStage(*row)(row->bounds()).bottom > from.y) held = row.get();
  }
  ASSERT_TRUE(held);
  const float top = toStage(*held.get())(held->bounds()).top;
  stage.touch(Touch::began, from);
  for (int step = 1; step <= 30; ++step) {
    stage.touch(Touch::moved, from + Vec{0, 5.0F * step});
    stage.frame(1 / 60.0F);
    ASSERT_TRUE(held) << "step " << step;
    // The row stands still until the finger has passed the slop, then catches up with the whole
    // distance instead of trailing by the slop. At step 30 it stands 150 below its start.
    const float moved = 5.0F * step > Finger::kSlop ? 5.0F * step : 0;  // from the start, once past the slop
    EXPECT_NEAR(toStage(*held.get())(held->bounds()).top, top + moved, 0.01) << "step " << step;
  }
}

// Each case sends a tap, a drag and a wheel turn at one point, as each could leak through a layer
// by its own way. The handlers just note their names and close nothing, so what took the tap still
// lies there for the drag and the wheel.
TEST(Layers, NothingBeneathAPopupOrItsDimmingLayerTakesATouchThatLandsOnThem) {
  enum Dimmer { none, bare, closing };
  struct Case {
    const char* what;
    int popups;
    Dimmer dimmer;
    Vec at;
    std::string_view taken;
    bool scrolls;
  };
  // The popups' frames stand one over the other, their panels from (23, 62) to (727, 1228), their close buttons here.
  constexpr Vec kPanel{375, 700}, kClose{673, 98}, kBeside{10, 700};
  const Case cases[] = {
      {"the screen alone", 0, none, kPanel, "button ", true},
      {"an empty panel", 1, none, kPanel, "", false},
      {"a popup's close button", 1, none, kClose, "close1 ", false},
      {"beside a popup without a dimming layer", 1, none, kBeside, "button ", true},
      {"a dimming layer of the controller's own", 1, bare, kBeside, "", false},
      {"a dimming layer that closes the popup", 1, closing, kBeside, "dimmer ", false},
      {"the upper of two popups", 2, none, kPanel, "", false},
      {"the close button of the upper of two", 2, none, kClose, "close2 ", false},
  };
  for (const auto& [what, popups, dimmer, at, taken, scrolls] : cases) {
    SCOPED_TRACE(what);
    Stage stage({750, 1334});
    std::string told;
    ui::Prefab screen;
    screen.insertWithTag("_list", cUI::newScrollView({.width = 750, .height = 1334}));
    auto& list = screen.field<ScrollView>("_list");
    list.x = 375;
    list.y = 667;
    // The button fills the list over its full 4,000, so wherever the finger lands on the bare
    // screen there is both something to tap and something to scroll.
    auto& button = list.insertWithTag("btn", cUI::newButton({.default_ = {"b.png", {}, 750, 4000}})).as<ui::Button>();
    button.x = 375;
    button.y = 2000;
    button.onTap = [&] { told += "button "; };
    std::move(screen).insertInto(stage.root(), "screen");
    if (dimmer != none) {
      // Added after the screen and before the popups, so it covers the one and lies beneath the
      // others. Without a handler it must still stop touches.
      Object& layer = stage.root().insertWithTag("dimmer", cUI::newRect({750, 1334, {0, 0, 0}}));
      layer.x = 375;
      layer.y = 667;
      layer.alpha = 0.6F;
      if (dimmer == closing) layer.onTap = [&] { told += "dimmer "; };
    }
    for (int i = 1; i <= popups; ++i) {
      ui::Prefab popup = catalog::create("common.commonBox1166", "createCommonBox946");
      popup.at(375, 100);
      // `i` is copied because the handler outlives this turn of the loop, while `told` is shared
      // and lasts for the whole case.
      popup.root().child("btnClose").onTap = [&told, i] { told += "close" + std::to_string(i) + " "; };
      std::move(popup).insertInto(stage.root(), "popup");
    }
    stage.frame();
    stage.touch(Touch::began, at);
    stage.touch(Touch::ended, at);
    EXPECT_EQ(told, taken);
    stage.touch(Touch::began, at);
    for (int step = 1; step <= 10; ++step) {
      stage.touch(Touch::moved, at - Vec{0, 15.0F * step});
      stage.frame(1 / 60.0F);
    }
    stage.touch(Touch::ended, at - Vec{0, 150});
    EXPECT_EQ(list.scrollOffset(kY) > 0, scrolls);
    stage.wheel(at, kY, 100);
    // The drag brings the list to 150 where it gets through, so more than that shows that the
    // wheel's 100 came on top.
    EXPECT_EQ(list.scrollOffset(kY) > 150, scrolls) << "the wheel";
  }
}

/// Builds every factory on a stage and touches each of its controls (buttons, check boxes, fields, sliders, lists) all
/// over: wherever a control is the last one drawn, the touch goes to it, whatever else its tree draws over it.
TEST(Layers, EveryControlOfEveryFactoryTakesTheTouchesWhereItIsTheLastControlDrawn) {
  support::CapturedLog quiet;
  Stage stage({750, 1334});
  std::map<std::string, int> controls;
  std::vector<std::string> lost;
  for (const catalog::Entry& entry : catalog::all()) {
    ui::PrefabRoot& tree = entry.create().insertInto(stage.root(), "tree");
    // The order matters: the search below goes through it from the back, to find what is drawn
    // last at a point.
    std::vector<const Object*> inDrawingOrder;
    for (const Object* each : support::allElements(tree)) {
      if (each->listens() && support::isShown(*each)) inDrawingOrder.push_back(each);
    }
    for (const Object* control : inDrawingOrder) {
      Box box = toStage(*control)(control->bounds());
      bool isReached = false, isLost = false;
      // Samples at 0.05, 0.2 and so on to 0.95 of the box, seven each way and so 49 points, all
      // inside its edges. The box is upright even for a turned control, so a point may miss the
      // control itself, which the check for the last one drawn sorts out.
      for (float across = 0.05F; across < 1; across += 0.15F) {
        for (float down = 0.05F; down < 1; down += 0.15F) {
          Vec point{box.left + box.width() * across, box.top + box.height() * down};
          auto last = std::find_if(inDrawingOrder.rbegin(), inDrawingOrder.rend(),
                                   [&](const Object* each) { return isTouchable(*each, point); });
          // Points where another control lies on top, or where none can be touched, say nothing
          // about this one. A control nested in this one counts as part of it.
          if (last == inDrawingOrder.rend() || !(*last)->isWithin(*control)) continue;
          isReached = true;
          Object* touched = touchedAt(stage.root(), point);
          isLost |= !touched || !touched->isWithin(*control);
        }
      }
      if (isReached) ++controls[std::string(control->kind())];
      if (isLost)
        lost.push_back(std::string(entry.module) + " " + std::string(entry.factory) + " " +
                       std::string(control->tag()));
    }
    tree.removeSelf();
  }
  EXPECT_THAT(lost, testing::IsEmpty());
  // Lower bounds keep the test from passing because hardly any control was reached.
  EXPECT_GT(controls["button"], 3000);
  EXPECT_GT(controls["cusList"] + controls["delayTableView"], 300);
}

/// The tip drawn over the deploy button of a row of the defence map: only while it has a handler of its own does it
/// take the button's taps, however often a controller has looked at its gestures or cleared them.
TEST(Handlers, AnElementListensOnlyWhileItHasAHandler) {
  // What a controller does to the tip's handlers, and whether the tip should listen afterwards.
  // Reading `gestures()` may not count as having a handler, and clearing one handler may not hide
  // another that is still set.
  struct Case {
    const char* what;
    std::function<void(Object&)> handle;
    bool listens;
  };
  const Case cases[] = {
      {"a tip that nobody asked", [](Object&) {}, false},
      {"its gestures read, again and again",
       [](Object& tip) {
         for (int reading = 0; reading < 3; ++reading) (void)tip.gestures();
       },
       false},
      {"a handler set through one reading of its gestures, and another set and cleared through the next",
       [](Object& tip) {
         tip.gestures().onDragEnd = [](const Drag&) {};
         tip.gestures().onPress = [](Vec) {};
         tip.gestures().onPress = nullptr;
       },
       true},
      {"a swipe handler set and cleared",
       [](Object& tip) {
         tip.gestures().onSwipe = [](Swipe) {};
         tip.gestures().onSwipe = nullptr;
       },
       false},
      {"every handler set, and all cleared in another order",
       [](Object& tip) {
         Gestures& gestures = tip.gestures();
         gestures.onPress = [](Vec) {};
         gestures.onDrag = gestures.onDragEnd = [](const Drag&) {};
         gestures.onSwipe = [](Swipe) {};
         gestures.onDrag = nullptr;
         gestures.onSwipe = nullptr;
         gestures.onPress = nullptr;
         // Three of the four are cleared by now, so the answer has to depend on whether any is
         // left and not on the last one touched.
         EXPECT_TRUE(tip.listens()) << "with a handler left";
         gestures.onDragEnd = nullptr;
       },
       false},
      {"a tap handler cleared while its gestures stay empty",
       [](Object& tip) {
         tip.onTap = [] {};
         (void)tip.gestures();
         tip.onTap = nullptr;
       },
       false},
      {"a press handler set", [](Object& tip) { tip.gestures().onPress = [](Vec) {}; }, true},
      {"a drag end handler set", [](Object& tip) { tip.gestures().onDragEnd = [](const Drag&) {}; }, true},
  };
  for (const auto& [what, handle, listens] : cases) {
    SCOPED_TRACE(what);
    Stage stage({750, 1334});
    ui::Prefab row = catalog::create("active.deadRisingView.defendMapViewFabs", "createDeployListItem1");
    row.at(375, 667);
    Object& tip = row.field("_imgOut");
    int taps = 0;
    row.field("_btn").onTap = [&] { ++taps; };
    std::move(row).insertInto(stage.root(), "row");
    stage.frame();
    handle(tip);
    EXPECT_EQ(tip.listens(), listens);
    // The tip lies over the button, so a tap at its centre goes to one or the other: the count
    // stays 0 while the tip listens and becomes 1 when the tap passes through it.
    const Vec centre = toStage(tip)(tip.bounds()).centre();
    stage.touch(Touch::began, centre);
    stage.touch(Touch::ended, centre);
    EXPECT_EQ(taps, listens ? 0 : 1);
  }
}

/// A finger and a keyboard on a stage that a handler may free at any step: once it is gone they do nothing, and a frame
/// follows each step, as on a phone.
struct Hand {
  // A reference to the owner and not to the stage itself, so that a stage freed by a handler is
  // seen as gone at the next step.
  std::unique_ptr<Stage>& stage;

  void touch(Touch phase, Vec point) const {
    if (stage) stage->touch(phase, point);
    wait(1);
  }
  void tap(Vec at) const {
    touch(Touch::began, at);
    touch(Touch::ended, at);
  }
  /// Down at `at`, then ten moves of `step`, and the finger stays down.
  void drag(Vec at, Vec step) const {
    // Counts from where the finger came down, so it ends ten steps away. Each touch checks the
    // stage anew, because any of them may run the handler that frees it.
    touch(Touch::began, at);
    for (int each = 1; each <= 10; ++each) touch(Touch::moved, at + step * static_cast<float>(each));
  }
  void wheel(Vec point, float distance) const {
    if (stage) stage->wheel(point, kY, distance);
    wait(1);
  }
  /// To the field that has the keyboard.
  void type(std::string_view text) const {
    // Asks for the focus afresh each time, since the field may have been freed or have lost the
    // keyboard since the last step.
    if (TypingTarget* field = stage ? stage->focus() : nullptr) field->type(text);
    wait(1);
  }
  void press(Key key) const {
    if (TypingTarget* field = stage ? stage->focus() : nullptr) field->press(key);
    wait(1);
  }
  void wait(int frames) const {
    while (frames-- > 0 && stage) stage->frame(1 / 60.0F);
  }
};

/// The screen that an element lies on.
ui::PrefabRoot& screenOf(Object& element) {
  // Starts with the element itself and climbs until it meets a screen's root. The element has to
  // lie on a screen, as the walk has no other end.
  Object* each = &element;
  while (!dynamic_cast<ui::PrefabRoot*>(each)) each = each->parent();
  return each->as<ui::PrefabRoot>();
}

/// Each callback that the stage runs, for a touch, the wheel, typing or a frame, on a screen from the catalog, frees
/// its element, its screen or its stage as it runs; the touch then goes on as a phone would send it, and a tap and
/// frames follow on what is left. Freed memory is trapped, so that touching any of it ends the test, with or without
/// ASan.
TEST(Handlers, MayFreeTheirElementTheirScreenOrTheirStage) {
  enum Frees { element, screen, stage };
  using Free = std::function<void()>;
  // One way in which the stage comes to run a callback. `handle` puts `free` where that callback
  // will call it, and `drive` sends the input that leads there; with `frames`, drawing alone does.
  struct Row {
    const char* what;
    std::string_view module, factory, field;
    /// Sets the callback on the element; it calls `free` each time it runs.
    std::function<void(Object&, Free)> handle;
    /// Presses, moves, lifts, cancels, turns the wheel or types, about the element's centre.
    std::function<void(Vec, const Hand&)> drive;
  };
  // Static, so the lambdas below use these names without capturing them. The row maker still needs
  // `kFind` after `free` has run, when its own captures may be gone.
  static constexpr std::string_view kRule = "active.wujCard.wujCardViewFabs2",
                                    kFight = "active.BWbattleView.BWbattleFabs1",
                                    kFind = "active.hundredOfficerView.mainViewFabs", kProp = "gamelib.gNewUIFabs";
  const Vec left{-12, 0}, up{0, -60};
  auto tap = [](Vec at, const Hand& hand) { hand.tap(at); };
  auto swipeLeft = [&](Vec at, const Hand& hand) {
    hand.drag(at, left);
    hand.touch(Touch::ended, at + left * 10);
  };
  auto frames = [](Vec, const Hand& hand) { hand.wait(3); };
  // A virtual list of the screen's rows, whose filler calls `free` once `frees` says so.
  auto rowsThatFree = [](Object& list, Free free, std::function<bool(const ui::List&, std::size_t)> frees) {
    // The list holds this filler, so `free` may destroy the filler as it runs. That is why the
    // call comes last and nothing captured is used after it.
    auto& rows = list.as<ui::List>();
    rows.setRows({100, [](std::size_t) { return catalog::create(kFind, "createPlanUserItem"); },
                  [&rows, free, frees](ui::PrefabRoot&, std::size_t index) {
                    if (frees(rows, index)) free();
                  }});
  };
  auto once = [](const ui::List&, std::size_t) { return true; };
  auto scrolled = [](const ui::List& list, std::size_t) { return list.scrollOffset(kY) > 0; };
  const Row rows[] = {
      {"a press", kRule, "createRule", "_rt_move",
       [](Object& on, Free free) { on.gestures().onPress = [free](Vec) { free(); }; }, tap},
      {"a drag", kRule, "createRule", "_rt_move",
       [](Object& on, Free free) { on.gestures().onDrag = [free](const Drag&) { free(); }; }, swipeLeft},
      {"the end of a drag as the finger lifts", kRule, "createRule", "_rt_move",
       [](Object& on, Free free) { on.gestures().onDragEnd = [free](const Drag&) { free(); }; }, swipeLeft},
      {"the end of a drag as the touch is cancelled", kRule, "createRule", "_rt_move",
       [](Object& on, Free free) { on.gestures().onDragEnd = [free](const Drag&) { free(); }; },
       [&](Vec at, const Hand& hand) {
         hand.drag(at, left);
         hand.touch(Touch::cancelled, at);
       }},
      {"the end of a drag as the wheel turns", kRule, "createRule", "_rt_move",
       [](Object& on, Free free) { on.gestures().onDragEnd = [free](const Drag&) { free(); }; },
       [&](Vec at, const Hand& hand) {
         hand.drag(at, left);
         hand.wheel(at, 10);
       }},
      {"the end of a drag as a new touch comes down", kRule, "createRule", "_rt_move",
       [](Object& on, Free free) { on.gestures().onDragEnd = [free](const Drag&) { free(); }; },
       [&](Vec at, const Hand& hand) {
         hand.drag(at, left);
         hand.tap(at);
       }},
      {"a swipe", kRule, "createRule", "_rt_move",
       [](Object& on, Free free) { on.gestures().onSwipe = [free](Swipe) { free(); }; }, swipeLeft},
      {"a tap", kRule, "createRule", "_btn_close", [](Object& on, Free free) { on.onTap = free; }, tap},
      {"a check box's change", kFight, "createPreFightView", "_checkSkip",
       [](Object& on, Free free) { on.as<ui::CheckBox>().onChange = [free](bool) { free(); }; }, tap},
      {"a slider's change as the finger comes down", kProp, "createPropMultiUse", "_slider",
       [](Object& on, Free free) { on.as<ui::Slider>().onChange = [free](float) { free(); }; },
       [](Vec at, const Hand& hand) {
         hand.tap(at + Vec{100, 0});
       }},
      {"a slider's change as the finger lifts", kProp, "createPropMultiUse", "_slider",
       [](Object& on, Free free) { on.as<ui::Slider>().onChange = [free](float) { free(); }; },
       [](Vec at, const Hand& hand) {
         // No move is sent in between, so it is the lift that brings the finger 100 to the side.
         hand.touch(Touch::began, at);
         hand.touch(Touch::ended, at + Vec{100, 0});
       }},
      {"a slider's change as the finger moves", kProp, "createPropMultiUse", "_slider",
       [](Object& on, Free free) { on.as<ui::Slider>().onChange = [free](float) { free(); }; },
       [](Vec at, const Hand& hand) {
         hand.drag(at, {10, 0});
         hand.touch(Touch::ended, at + Vec{100, 0});
       }},
      {"a tap that gives a field the keyboard", kFind, "createPlanFindView", "_inputPlayID",
       [](Object& on, Free free) { on.onTap = free; }, tap},
      {"a field's change as a character is typed", kFind, "createPlanFindView", "_inputPlayID",
       [](Object& on, Free free) { on.as<ui::InputField>().onChange = free; },
       [](Vec at, const Hand& hand) {
         hand.tap(at);
         hand.type("7");
       }},
      {"a field's change as a character is deleted", kFind, "createPlanFindView", "_inputPlayID",
       [](Object& on, Free free) {
         auto& field = on.as<ui::InputField>();
         // The text is set before the handler, so that setting it can't run the callback ahead of
         // the key.
         field.setText("12");
         field.onChange = free;
       },
       [](Vec at, const Hand& hand) {
         hand.tap(at);
         hand.press(Key::backspace);
       }},
      {"a field's return", kFind, "createPlanFindView", "_inputPlayID",
       [](Object& on, Free free) { on.as<ui::InputField>().onReturn = free; },
       [](Vec at, const Hand& hand) {
         hand.tap(at);
         hand.press(Key::enter);
       }},
      {"a virtual list's row maker", kFind, "createPlanFindView", "_cusListView",
       [](Object& on, Free free) {
         on.as<ui::List>().setRows({100, [free](std::size_t) {
                                      // Frees first and makes the row afterwards, so the list is
                                      // handed a row when it may no longer exist.
                                      free();
                                      return catalog::create(kFind, "createPlanUserItem");
                                    }});
       },
       frames},
      {"a virtual list's row filler", kFind, "createPlanFindView", "_cusListView",
       [&](Object& on, Free free) { rowsThatFree(on, free, once); }, frames},
      {"a row filler in a list that shows every row", "active.groomSearchView.groomSearchFabs",
       "createFightPrepareView", "_CusListViewEnemy", [&](Object& on, Free free) { rowsThatFree(on, free, once); },
       frames},
      {"a row filler as a finger scrolls the list", kFind, "createPlanFindView", "_cusListView",
       [&](Object& on, Free free) { rowsThatFree(on, free, scrolled); },
       [&](Vec at, const Hand& hand) {
         // `up` is (0, -60), so the finger starts 300 below the centre and ends 300 above it. The
         // filler frees once the list has left its start, which happens while the finger still
         // moves.
         hand.drag(at - up * 5, up);
         hand.touch(Touch::ended, at + up * 5);
       }},
      {"a row filler as the list coasts after a fling", kFind, "createPlanFindView", "_cusListView",
       [&](Object& on, Free free) {
         rowsThatFree(on, free, [](const ui::List& list, std::size_t) { return list.scrollOffset(kY) > 1000; });
       },
       [&](Vec at, const Hand& hand) {
         // Ten steps of 36 move the list by 360 at most, well short of the 1,000 at which the
         // filler frees. The callback therefore runs while the list coasts, within the 120 frames
         // that follow.
         hand.drag(at - up * 3, up * 0.6F);
         hand.touch(Touch::ended, at + up * 3);
         hand.wait(120);
       }},
      {"a row filler as the wheel turns", kFind, "createPlanFindView", "_cusListView",
       [&](Object& on, Free free) { rowsThatFree(on, free, scrolled); },
       [](Vec at, const Hand& hand) { hand.wheel(at, 400); }},
      {"a row filler once a tap has given a field the keyboard", kFind, "createPlanFindView", "_inputPlayID",
       [&](Object& on, Free free) {
         // The element freed here is the field and not the list: the list's filler, running in a
         // frame, takes away the field that has just been given the keyboard. The flag is shared
         // because both handlers outlive this call.
         auto& list = screenOf(on).field<ui::List>("_cusListView");
         auto isTapped = std::make_shared<bool>(false);
         rowsThatFree(list, free, [isTapped](const ui::List&, std::size_t) { return *isTapped; });
         on.onTap = [&list, isTapped] {
           *isTapped = true;
           list.setRowCount(100);  // its rows are asked for afresh in the next frame
         };
       },
       tap},
  };
  for (const Row& row : rows) {
    for (Frees frees : {element, screen, stage}) {
      const std::string what = std::string(row.what) + (frees == element  ? ", freeing its element"
                                                        : frees == screen ? ", freeing its screen"
                                                                          : ", freeing its stage");
      SCOPED_TRACE(what);
      // Opened before the stage is made, so that the stage and its screen are allocated under the
      // trap and their freed memory is watched.
      support::FreedMemoryTrap trap(what);
      auto owner = std::make_unique<Stage>(Vec{750, 1334});
      ui::Prefab made = catalog::create(row.module, row.factory);
      made.at(375, 667);
      // Weak references turn empty when their element is freed, which lets the test ask afterwards
      // whether it is gone without touching it.
      WeakRef on = &made.field(row.field);
      WeakRef tree = &std::move(made).insertInto(owner->root(), "screen");
      owner->frame();
      // Taken before the callback is set, because the element may be gone by the time the input is
      // sent.
      const Vec at = toStage(*on.get())(on->bounds()).centre();
      int runs = 0;
      row.handle(*on.get(), [&] {
        // A second run must not free again, but it is counted, so the check below asks for at
        // least one run and not exactly one.
        if (++runs > 1) return;  // a filler is called for each row in view
        if (frees == stage) return owner.reset();
        if (WeakRef& freed = frees == element ? on : tree) freed->removeSelf();
      });
      const Hand hand{owner};
      // Lets a list ask for the rows it has just been given. A filler that frees at its first call
      // does so here, and `drive` then acts on what is left.
      hand.wait(1);
      row.drive(at, hand);
      EXPECT_GE(runs, 1);
      EXPECT_TRUE(frees == element ? !on : frees == screen ? !tree : !owner) << "what the handler freed is gone";
      // Goes on with a tap, a drag, typing and frames at the same place, to find a pointer that
      // the stage kept to what was freed. With the stage itself gone, these do nothing.
      hand.tap(at);
      hand.drag(at, {0, 10});
      hand.touch(Touch::ended, at + Vec{0, 100});
      hand.type("8");
      hand.wait(2);
    }
  }
  // The cases have run and their checks stand, but without the trap or a sanitizer a stray read
  // could have passed unseen, so the test reports itself as skipped.
  if (const char* why = support::FreedMemoryTrap::unchecked()) GTEST_SKIP() << "freed memory went unchecked: " << why;
}

TEST(FreedMemoryTrap, FaultsAtTheFirstTouchOfAFreedBlockAndNamesTheCase) {
  if (!support::FreedMemoryTrap::isArmed()) {
    const char* why = support::FreedMemoryTrap::unchecked();
    GTEST_SKIP() << (why ? why : "the sanitizer sees freed memory itself");
  }
  // In this style GoogleTest runs the binary again for the dying child instead of just forking, so
  // the fault is raised in a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // After as many blocks as the trap has pages under a limit of 512 MiB (tests/CMakeLists.txt runs it so), which gives
  // out the pages of freed blocks again: what is freed then faults all the same.
  for (int blocksBefore : {0, 20000}) {
    auto readFreed = [blocksBefore] {
      support::FreedMemoryTrap many("many blocks given out and freed");
      for (int block = 0; block < blocksBefore; ++block) delete[] new Vec[20];  // 160 bytes: a page each
      // Opened inside the other trap, and the message expected below names this inner case.
      support::FreedMemoryTrap trap("a stage read once freed");
      auto owner = std::make_unique<Stage>(Vec{750, 1334});
      const Stage* freed = owner.get();
      owner.reset();
      // Volatile keeps the compiler from dropping a read whose result goes unused, which would
      // leave nothing to fault.
      volatile float height = freed->size().y;
      (void)height;
    };
    EXPECT_DEATH(readFreed(), "freed memory was touched, at 0x[0-9a-f]+, in: a stage read once freed") << blocksBefore;
  }
  {
    support::FreedMemoryTrap trap("a block given out where one was freed");
    const Vec* freed = new Vec[20];
    delete[] freed;
    // Plain allocators often hand a block just freed straight back for the same size. A stale
    // pointer would then read live memory without a fault, so the trap has to give out another
    // address.
    const Vec* next = new Vec[20];
    EXPECT_NE(next, freed) << "the pages of a block freed just now";
    delete[] next;
  }
  // What was allocated under a trap works on after it, and is freed as any block.
  std::unique_ptr<Stage> kept;
  {
    support::FreedMemoryTrap trap("a stage kept");
    kept = std::make_unique<Stage>(Vec{750, 1334});
  }
  kept->root().insertWithTag("rect", cUI::newRect({10, 10}));
  EXPECT_FALSE(kept->frame().empty());
  kept.reset();
}

/// Where the notice strip's foot stands: on the bottom edge of the screen it was built for.
float noticeBottom() { return catalog::create("common.commonNoticeView", "createNoticeView").root().child("img_1").y; }

// Factories read the size when they build, so each check builds the strip afresh. Stages and
// scopes nest, and the one opened last decides; once it ends, the one beneath it does again.
TEST(Stage, IsTheScreenThatFactoriesLayOutForWhileItIsTheNewest) {
  EXPECT_EQ(noticeBottom(), 1334);
  {
    Stage phone({750, 1624});
    EXPECT_EQ(noticeBottom(), 1624);
    // The size can't be set directly while a stage holds it.
    EXPECT_THROW(layout::setScreen({750, 1500}), std::logic_error);
    {
      layout::ScopedScreen probe({750, 1500});
      EXPECT_EQ(noticeBottom(), 1500) << "a scope opened after the stage";
      Stage tall({750, 1800});
      EXPECT_EQ(layout::H(), 1800);
      // An older stage may change its size while a newer one decides. The new 1,700 shows once
      // `tall` and the scope are gone.
      phone.resize({750, 1700});
      EXPECT_EQ(layout::H(), 1800) << "the newest holds";
    }
    EXPECT_EQ(noticeBottom(), 1700);
  }
  {
    layout::ScopedScreen screen({750, 1400});
    // On the heap, so that it can end before the scope around it does, and the scope's 1,400 can
    // be seen to return.
    auto stage = std::make_unique<Stage>(Vec{750, 1500});
    EXPECT_EQ(noticeBottom(), 1500);
    stage.reset();
    EXPECT_EQ(noticeBottom(), 1400);
  }
  EXPECT_EQ(noticeBottom(), 1334) << "the screen without a stage comes back";
}

// Zero, a negative, a NaN and an infinity, in either side. NaN compares false with everything, so
// a test for "not above zero" has to be put in a way that catches it too.
TEST(Stage, RefusesSidesThatAreNoLengths) {
  for (Vec size : {Vec{0, 1334}, Vec{750, -1}, Vec{750, std::nanf("")}, Vec{INFINITY, 1334}}) {
    EXPECT_THROW(Stage{size}, std::invalid_argument);
    Stage stage({750, 1334});
    EXPECT_THROW(stage.resize(size), std::invalid_argument);
    // The refused size must leave the old one as it was.
    EXPECT_EQ(stage.size().y, 1334);
  }
}

// The width becomes 750 and the height is scaled alike and rounded, but never below 1,334. For
// 1080 by 2400 that gives 1,666.67, so 1,667; 640 by 1136 would give 1,331.25 and a screen on its
// side 337.5, and both are raised to 1,334.
TEST(Stage, FitsADevicesScreenInTheDesignWidth) {
  struct Case {
    Vec pixels, design;
  };
  for (auto [pixels, design] :
       {Case{{750, 1334}, {750, 1334}}, Case{{1125, 2436}, {750, 1624}}, Case{{1080, 2400}, {750, 1667}},
        Case{{1170, 2532}, {750, 1623}}, Case{{640, 1136}, {750, 1334}}, Case{{1536, 2048}, {750, 1334}},
        Case{{2400, 1080}, {750, 1334}}}) {
    Vec fitted = Stage::fitting(pixels);
    EXPECT_EQ(fitted.x, design.x);
    EXPECT_EQ(fitted.y, design.y) << pixels.x << " x " << pixels.y;
  }
}

}  // namespace
