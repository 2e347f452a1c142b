// A screen at rest writes nothing in a frame, however it was left: built, scrolled and let go, its list filled and
// scrolled, a button pressed and let go. So the stage knows in the next frame that nothing changed. A text field
// that has the keyboard writes only as its caret blinks. A screen at rest on a stage that is resized draws for its new
// size, though nothing was written.
#include <functional>
#include <string>

#include "catalog/catalog.hpp"
#include "display/field.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/trees.hpp"
#include "ui/cusList.hpp"
#include "ui/inputField.hpp"

namespace {

using namespace display;

/// Frames until whatever settles has settled: a list measures its rows, a fling comes to rest.
void settle(Stage& stage) {
  for (int frame = 0; frame < 240; ++frame) stage.frame(1 / 60.0F);
}

TEST(AScreenAtRest, WritesNothingInAFrameInAnyFactoryOfTheCatalog) {
  support::CapturedLog quiet;
  int writing = 0;
  for (const catalog::Entry& entry : catalog::all()) {
    Stage stage({750, 1334});
    entry.create().insertInto(stage.root(), "screen");
    for (int frame = 0; frame < 3; ++frame) stage.frame(1 / 60.0F);
    const std::uint64_t before = writesNoted();
    stage.frame(1 / 60.0F);
    if (writesNoted() != before && ++writing <= 5) ADD_FAILURE() << entry.module << " " << entry.factory;
  }
  EXPECT_EQ(writing, 0) << "factories whose screens write in a frame at rest";
}

ui::Prefab makeRow(std::size_t /*index*/) {
  return catalog::create("assets.fabs.common.activeMainViewFabs", "createRankViewItem1");
}

TEST(AScreenAtRest, WritesNothingInAFrameHoweverItWasLeft) {
  struct Case {
    std::string what;
    std::function<void(Stage&, ScrollView&)> leave;
  };
  auto drag = [](Stage& stage, Vec from, Vec by) {
    stage.touch(Touch::began, from);
    for (int step = 1; step <= 10; ++step) {
      stage.touch(Touch::moved, from + by * (step / 10.0F));
      stage.frame(1 / 60.0F);
    }
    stage.touch(Touch::ended, from + by);
  };
  const Case cases[] = {
      {"as built", [](Stage&, ScrollView&) {}},
      {"scrolled to its end", [](Stage&, ScrollView& view) { view.scrollTo(kY, 1e9); }},
      {"flung by a finger and let go",
       [&](Stage& stage, ScrollView&) {
         drag(stage, {375, 1200}, {0, -400});
       }},
      {"pulled past its start and let go",
       [&](Stage& stage, ScrollView&) {
         drag(stage, {375, 400}, {0, 300});
       }},
      {"pulled past its end and let go",
       [&](Stage& stage, ScrollView& view) {
         view.scrollTo(kY, 1e9);
         stage.frame(1 / 60.0F);
         drag(stage, {375, 1200}, {0, -500});
       }},
      {"a list in it filled and scrolled",
       [](Stage& stage, ScrollView& view) {
         auto& list = view.insertWithTag("list", cUI::newCusList({.width = 700, .height = 500, .x = 375, .y = 300}))
                          .as<ui::CusList>();
         list.setRows({40, makeRow, [](ui::PrefabRoot&, std::size_t) {}});
         stage.frame(1 / 60.0F);
         list.scrollTo(kY, 900);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    support::CapturedLog quiet;
    Stage stage({750, 1334});
    ui::PrefabRoot& screen =
        catalog::create("assets.fabs.common.activeMainViewFabs", "createMainView").insertInto(stage.root(), "screen");
    auto& view = screen.field<ScrollView>("_cusScrollView");
    for (int row = 0; row < 50; ++row) std::move(makeRow(0)).insertInto(view, "row").y = 150 + 108.0F * row;
    stage.frame();
    each.leave(stage, view);
    settle(stage);
    const std::uint64_t before = writesNoted();
    const DrawList settled = stage.frame(1 / 60.0F);
    EXPECT_EQ(writesNoted(), before);
    EXPECT_EQ(stage.frame(1 / 60.0F), settled);
  }
}

/// A mark that counts the frames that compare it.
class Compared : public Object {
 public:
  static constexpr display::KindTraits<Compared> kTraits{.addsDrawnState = true, .notesWrites = true};
  int times = 0;

  std::string_view kind() const override { return "compared"; }

 protected:
  void draw(const Canvas& /*canvas*/) const override {}
  bool addDrawnState(DrawnState& /*state*/) const override {
    ++const_cast<Compared*>(this)->times;
    return true;
  }
};

TEST(AScreenAtRest, WithATextFieldComparesOnlyAsTheCaretBlinks) {
  support::CapturedLog quiet;
  Stage stage({750, 1334});
  ui::PrefabRoot& screen =
      catalog::create("active.gameQAView.gameQAFabs", "createFeedBack").insertInto(stage.root(), "screen");
  screen.x = 375;
  auto& compared = stage.root().insertWithTag("mark", makeOwned<Compared>()).as<Compared>();
  auto& field = screen.field<ui::InputField>("_inputFeedBack");
  field.setText("The reward never came.");
  settle(stage);
  // Two seconds without the keyboard, then two with it, whose caret turns on or off four times.
  for (const bool hasKeyboard : {false, true}) {
    SCOPED_TRACE(hasKeyboard ? "with the keyboard" : "without the keyboard");
    if (hasKeyboard) stage.focusOn(field);
    DrawList last = stage.frame(1 / 60.0F);
    int changes = 0;
    compared.times = 0;
    for (int frame = 0; frame < 120; ++frame) {
      const std::uint64_t before = writesNoted();
      const int timesBefore = compared.times;
      const DrawList& drawn = stage.frame(1 / 60.0F);
      const bool hasChanged = drawn != last;
      changes += hasChanged ? 1 : 0;
      EXPECT_EQ(writesNoted() != before, hasChanged) << "frame " << frame;
      EXPECT_EQ(compared.times != timesBefore, hasChanged) << "frame " << frame;
      last = drawn;
    }
    EXPECT_EQ(changes, hasKeyboard ? 4 : 0);
  }
}

// A resize notes no write: a screen left at rest, whose frames pass over its tree, draws for its new size all the same,
// as a window makes it that goes full screen or turns, where less of the screen shows or more.
TEST(AScreenAtRest, DrawsForTheSizeItIsResizedTo) {
  struct Resize {
    const char* what;
    Vec from, to;
  };
  const Resize resizes[] = {
      {"turned", {750, 1334}, {1334, 750}},
      {"made smaller", {750, 1334}, {640, 1136}},
      {"gone full screen from a smaller window", {640, 1136}, {750, 1334}},
  };
  support::CapturedLog quiet;
  for (const Resize& resize : resizes) {
    SCOPED_TRACE(resize.what);
    Stage stage(resize.from);
    catalog::create("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
        .insertInto(stage.root(), "screen");
    settle(stage);
    const DrawList atRest = stage.frame(1 / 60.0F);
    stage.resize(resize.to);
    const DrawList resized = stage.frame(1 / 60.0F);
    const DrawList anew = support::frameChanges::drawnAnew(stage);
    EXPECT_NE(anew, atRest) << "the same drawing at either size";
    EXPECT_EQ(resized, anew);
  }
}

}  // namespace
