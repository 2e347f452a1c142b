// A scroll view at rest measures none of its content in a frame where nothing moves, yet every frame's offsets, and
// what it draws, are those of a view that measures all its content in every frame, however the content changes.
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "display/stage.hpp"
#include "support/countedBounds.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;
using Counted = support::CountedBounds;

/// Measures all its children's bounds in every frame that it is not held, whatever its offset.
class MeasuringView : public ScrollView {
 public:
  using ScrollView::ScrollView;

 protected:
  double contentLength(Axis axis) const override {
    const Box all = childBounds();
    return axis == kX ? all.right : all.bottom;
  }
  bool holds(Axis /*axis*/, double /*offset*/) const override { return false; }
};

/// Asks its range in every frame that it is not held.
class MeasuringList : public ui::CusList {
 public:
  using CusList::CusList;

 protected:
  bool holds(Axis /*axis*/, double /*offset*/) const override { return false; }
};

/// An element 40 high whose `update` does what it is given, as a controller's element may.
class Acting : public Object {
 public:
  explicit Acting(std::function<void()> act) : act_(std::move(act)) {
    setWidth(40);
    setHeight(40);
  }
  std::string_view kind() const override { return "acting"; }
  void update(float /*seconds*/) override { act_(); }

 protected:
  void draw(const Canvas& /*canvas*/) const override {}

 private:
  std::function<void()> act_;
};

std::string rowTag(int row) { return "row" + std::to_string(row); }

/// 12 rows of 300 by 60 that reach 940 down, a group whose rect reaches 400 across, a turned and mirrored rect: a
/// range of 200 across and 740 down, in a view of 200 on a stage of 300.
void fill(ScrollView& view) {
  for (int row = 0; row < 12; ++row) {
    Object& each = view.insertWithTag(rowTag(row), cUI::newRect({300, 60}));
    each.x = 150, each.y = 30 + 80.0F * static_cast<float>(row);
  }
  auto& nest = view.insertWithTag("nest", cUI::newGroup()).as<Group>();
  Object& far = nest.insertWithTag("far", cUI::newRect({100, 40}));
  far.x = 350, far.y = 500;
  Object& turned = view.insertWithTag("turned", cUI::newRect({40, 120}));
  turned.x = 100, turned.y = 700, turned.rotation = 30, turned.xScale = -1;
}

using Offsets = std::array<std::uint64_t, 2>;
Offsets offsetsOf(const ScrollView& view) {
  return {std::bit_cast<std::uint64_t>(view.scrollOffset(kX)), std::bit_cast<std::uint64_t>(view.scrollOffset(kY))};
}

/// How a view comes to scroll before the content changes.
struct Start {
  std::string what;
  std::function<void(Stage& stage, ScrollView& view)> scroll;
};

const Start kStarts[] = {
    {"scrolled to the middle",
     [](Stage&, ScrollView& view) {
       view.scrollTo(kX, 100);
       view.scrollTo(kY, 370);
     }},
    {"scrolled to the end",
     [](Stage&, ScrollView& view) {
       view.scrollTo(kX, 1e6);
       view.scrollTo(kY, 1e6);
     }},
    {"pulled past the start and let go",
     [](Stage& stage, ScrollView&) {
       stage.touch(Touch::began, {100, 100});
       for (float step = 1; step <= 5; ++step) {
         stage.touch(Touch::moved, Vec{100, 100} + Vec{20, 20} * step);
         stage.frame(1 / 60.0F);
       }
       stage.touch(Touch::ended, {200, 200});
     }},
    {"flung",
     [](Stage& stage, ScrollView&) {
       stage.touch(Touch::began, {220, 220});
       for (float step = 1; step <= 4; ++step) {
         stage.touch(Touch::moved, Vec{220, 220} - Vec{10, 40} * step);
         stage.frame(1 / 60.0F);
       }
       stage.touch(Touch::ended, {180, 60});
     }},
};

/// A change to a view and its content before frame `frame`, counted from 1 after it started scrolling.
struct Change {
  std::string what;
  std::function<void(ScrollView& view, int frame)> make;
};

const Change kChanges[] = {
    {"nothing", [](ScrollView&, int) {}},
    {"the farthest row shrinks",
     [](ScrollView& view, int) { view.child(rowTag(11)).setHeight(view.child(rowTag(11)).extent().y * 0.9F); }},
    {"the farthest row grows", [](ScrollView& view, int) { view.child(rowTag(11)).y += 7; }},
    {"the farthest row moves up past the others",
     [](ScrollView& view, int frame) {
       if (frame == 5) view.child(rowTag(11)).y = 0;
     }},
    {"the farthest row is hidden and shown again",
     [](ScrollView& view, int frame) {
       if (frame == 5 || frame == 40) view.child(rowTag(11)).isVisible = frame == 40;
     }},
    {"every child is hidden",
     [](ScrollView& view, int frame) {
       for (const Owned& child : view.children()) child->isVisible = frame < 5;
     }},
    {"the farthest row is removed, and another is put farther",
     [](ScrollView& view, int frame) {
       if (frame == 5) view.child(rowTag(11)).removeSelf();
       if (frame == 30) view.insertWithTag(rowTag(11), cUI::newRect({300, 60})).y = 1200;
     }},
    {"the first row is removed, which moves the others' places in the view",
     [](ScrollView& view, int frame) {
       if (frame == 5) view.child(rowTag(0)).removeSelf();
     }},
    {"the farthest row is mirrored, turned, and squeezed to nothing",
     [](ScrollView& view, int frame) {
       Object& row = view.child(rowTag(11));
       if (frame == 5) row.yScale = -1;
       if (frame == 10) row.rotation = 90;
       if (frame == 15) view.child("turned").yScale = -0.5F;
       if (frame == 20) row.rotation = 0, row.yScale = 0.2F, row.xScale = 0.1F;
       if (frame == 25) row.xScale = 0;
     }},
    {"what lies in a group moves in",
     [](ScrollView& view, int) {
       view.child<Group>("nest").child("far").x -= 9;
       view.child("nest").y -= 9;
     }},
    {"the view grows and its paddings change",
     [](ScrollView& view, int frame) {
       if (frame == 5) view.setHeight(400);
       if (frame == 20) view.topPadding = 50, view.leftPadding = -30;
       if (frame == 35) view.bottomPadding = 600;
     }},
    {"scrolling is disabled along an axis and allowed again",
     [](ScrollView& view, int frame) {
       if (frame == 5) view.horizontalScrollDisabled = true;
       if (frame == 20) view.verticalScrollDisabled = true;
       if (frame == 35) view.horizontalScrollDisabled = view.verticalScrollDisabled = false;
     }},
    {"bouncing is turned over",
     [](ScrollView& view, int frame) {
       if (frame % 20 == 0) view.isBounceEnabled = !view.isBounceEnabled;
     }},
    {"an element of the content shrinks it as time passes for it",
     [](ScrollView& view, int frame) {
       if (frame != 1) return;
       view.insertWithTag("acting", makeOwned<Acting>([&view] {
                            Object& row = view.child(rowTag(11));
                            row.setHeight(row.extent().y - 5);
                            view.child<Group>("nest").child("far").y -= 20;
                          }));
     }},
};

TEST(ScrollAtRest, EveryFrameScrollsAndDrawsAsAViewThatMeasuresItAll) {
  for (const Start& start : kStarts) {
    for (const Change& change : kChanges) {
      for (bool bounces : {false, true}) {
        SCOPED_TRACE(start.what + ", " + change.what + (bounces ? ", bouncing" : ""));
        Stage kept({300, 300}), measuring({300, 300});
        Stage* stages[2] = {&kept, &measuring};
        ScrollView* views[2];
        for (int which = 0; which < 2; ++which) {
          ScrollViewOptions options{.width = 200, .height = 200, .x = 150, .y = 150, .isBounceEnabled = bounces};
          Owned made = which == 0 ? cUI::newScrollView(options) : makeOwned<MeasuringView>(options);
          views[which] = &stages[which]->root().insertWithTag("view", std::move(made)).as<ScrollView>();
          fill(*views[which]);
          stages[which]->frame();
          start.scroll(*stages[which], *views[which]);
        }
        for (int frame = 1; frame <= 60 && !testing::Test::HasFailure(); ++frame) {
          change.make(*views[0], frame);
          change.make(*views[1], frame);
          const bool drawsAlike = kept.frame(1 / 60.0F) == measuring.frame(1 / 60.0F);
          EXPECT_EQ(offsetsOf(*views[0]), offsetsOf(*views[1])) << "frame " << frame;
          EXPECT_TRUE(drawsAlike) << "frame " << frame;
        }
      }
    }
  }
}

TEST(ScrollAtRest, AListScrollsAsOneThatAsksItsRangeInEveryFrame) {
  auto rows = [](std::size_t count) {
    return ui::RowSource{count, [](std::size_t) {
                           // Its cell is 40 high; what hangs below it is no part of the list's length.
                           ui::Prefab row;
                           row.insertWithTag("plate", cUI::newRect({200, 40}));
                           row.insertWithTag("tail", cUI::newRect({10, 10})).at(0, 10000);
                           return row;
                         }};
  };
  const Change changes[] = {
      {"rows fewer, then more",
       [&](ScrollView& view, int frame) {
         if (frame == 5) view.as<ui::CusList>().setRowCount(6);
         if (frame == 20) view.as<ui::CusList>().setRowCount(80);
       }},
      {"rows refilled and scrolled to their end",
       [&](ScrollView& view, int frame) {
         if (frame == 5) view.as<ui::CusList>().setRows(rows(30));
         if (frame == 8) view.scrollTo(kY, 1e6);
       }},
      {"a row grows", [](ScrollView& view, int) { view.children().back()->setHeight(80); }},
  };
  for (bool isVirtual : {false, true}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(change.what + (isVirtual ? ", virtual" : ""));
      Stage kept({300, 300}), measuring({300, 300});
      Stage* stages[2] = {&kept, &measuring};
      ui::CusList* lists[2];
      for (int which = 0; which < 2; ++which) {
        ui::CusListOptions options{
            .width = 200, .height = 200, .itemHeight = 40, .x = 150, .y = 150, .virtual_ = isVirtual};
        Owned made = which == 0 ? cUI::newCusList(options) : makeOwned<MeasuringList>(options);
        lists[which] = &stages[which]->root().insertWithTag("list", std::move(made)).as<ui::CusList>();
        lists[which]->setRows(rows(50));
        stages[which]->frame();
        lists[which]->scrollTo(kY, 1e6);
      }
      for (int frame = 1; frame <= 40 && !testing::Test::HasFailure(); ++frame) {
        change.make(*lists[0], frame);
        change.make(*lists[1], frame);
        const bool drawsAlike = kept.frame(1 / 60.0F) == measuring.frame(1 / 60.0F);
        EXPECT_EQ(offsetsOf(*lists[0]), offsetsOf(*lists[1])) << "frame " << frame;
        EXPECT_TRUE(drawsAlike) << "frame " << frame;
      }
    }
  }
}

TEST(ScrollAtRest, AViewAtRestMeasuresNoneOfItsContent) {
  // 50 rows of 300 by 40 in a view of 200: with nothing written since it came to rest, none is asked; after a write,
  // at most the one that reached farthest along each axis that has scrolled past its start. Its offsets and what it
  // draws then are those of a fresh stage of the same rows scrolled there.
  struct Case {
    std::string what;
    Vec offset;
    bool isHeld;
    int most;  ///< the rows that may be asked after a write
  };
  const Case cases[] = {
      {"at the start", {0, 0}, false, 0},          {"held by a finger", {20, 600}, true, 0},
      {"scrolled down", {0, 600}, false, 1},       {"scrolled across", {50, 0}, false, 1},
      {"scrolled both ways", {50, 600}, false, 2}, {"at both ends", {1e6, 1e6}, false, 2},
  };
  auto rows = [](Stage& stage, bool bounces) -> ScrollView& {
    auto& view =
        stage.root()
            .insertWithTag("view", cUI::newScrollView(
                                       {.width = 200, .height = 200, .x = 150, .y = 150, .isBounceEnabled = bounces}))
            .as<ScrollView>();
    for (int row = 0; row < 50; ++row) {
      Object& each = view.insertWithTag("row", makeOwned<Counted>(Vec{300, 40}));
      each.x = 150, each.y = 40.0F * static_cast<float>(row);
    }
    stage.frame();
    return view;
  };
  for (const Case& each : cases) {
    for (bool bounces : {false, true}) {
      SCOPED_TRACE(each.what + (bounces ? ", bouncing" : ""));
      Stage stage({300, 300});
      ScrollView& view = rows(stage, bounces);
      if (each.isHeld) view.drag(Vec{} - each.offset);
      for (Axis axis : {kX, kY}) {
        if (!each.isHeld) view.scrollTo(axis, each.offset[axis]);
      }
      for (int frame = 0; frame < 3; ++frame) stage.frame(1 / 60.0F);
      Counted::taken = 0;
      stage.frame(1 / 60.0F);
      EXPECT_EQ(Counted::taken, 0) << "with nothing written since it came to rest";
      // Any write, as one that may have changed its content, has it ask again.
      noteWrite();
      const DrawList drawn = stage.frame(1 / 60.0F);
      EXPECT_LE(Counted::taken, each.most) << "rows asked, of the 50";
      Stage fresh({300, 300});
      ScrollView& same = rows(fresh, bounces);
      for (Axis axis : {kX, kY}) same.scrollTo(axis, view.scrollOffset(axis));
      EXPECT_TRUE(fresh.frame(1 / 60.0F) == drawn);
      EXPECT_EQ(offsetsOf(same), offsetsOf(view));
    }
  }
}

}  // namespace

namespace {

/// A row of the game's own, whose height is a field of its own that it notes nowhere.
class Grown : public Object {
 public:
  float height = 60;

  std::string_view kind() const override { return "grown"; }
  Vec naturalSize() const override { return {200, height}; }

 protected:
  void draw(const Canvas& /*canvas*/) const override {}
};

/// A view at rest, scrolled to its end, whose content then shrinks by a write of whatever kind: the next frame takes
/// its offset back within the range, as it would had it measured its content in every frame.
TEST(ScrollAtRest, AViewAtRestFollowsItsContentWhenItShrinks) {
  struct Case {
    std::string what;
    std::function<void(ScrollView&)> shrink;
    bool isLastOfTheGamesOwn = false;
  };
  const Case cases[] = {
      {"rows removed",
       [](ScrollView& view) {
         for (int row = 6; row < 12; ++row) view.child<Object>(rowTag(row)).removeSelf();
       }},
      {"the last row moved up by its field", [](ScrollView& view) { view.children().back()->y = 100; }},
      {"the last row hidden", [](ScrollView& view) { view.children().back()->isVisible = false; }},
      {"the last row made shorter", [](ScrollView& view) { view.children().back()->setHeight(10); }},
      {"a padding taken away", [](ScrollView& view) { view.bottomPadding = 0; }},
      {"the last row, of the game's own, made shorter by a field of its own",
       [](ScrollView& view) { view.children().back()->as<Grown>().height = 10; }, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({300, 300});
    auto& view =
        stage.root()
            .insertWithTag(
                "view", cUI::newScrollView({.width = 200, .height = 200, .x = 150, .y = 150, .isBounceEnabled = false}))
            .as<ScrollView>();
    view.bottomPadding = 100;
    for (int row = 0; row < 12; ++row) {
      Owned made =
          row == 11 && each.isLastOfTheGamesOwn ? makeOwned<Grown>() : cUI::newRect({.width = 200, .height = 60});
      view.insertWithTag(rowTag(row), std::move(made)).y = 30 + 60.0F * row;
    }
    stage.frame();
    view.scrollTo(kY, 1e9);
    const double end = view.scrollOffset(kY);
    ASSERT_GT(end, 600);
    for (int frame = 0; frame < 3; ++frame) stage.frame(1 / 60.0F);
    each.shrink(view);
    stage.frame(1 / 60.0F);
    EXPECT_LT(view.scrollRange(kY), end);
    EXPECT_EQ(view.scrollOffset(kY), view.scrollRange(kY));
  }
}

}  // namespace
