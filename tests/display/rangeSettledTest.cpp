// A scroll view whose written element lies among others that reach past its offset, or that itself reaches farthest,
// keeps the range that a fresh stage finds: frame after frame, and when a controller asks for it after several frames
// of writes, to the element or to a group above it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "display/stage.hpp"
#include "support/countedBounds.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;
using Counted = support::CountedBounds;

/// A view of 200 on a stage of 300, without bouncing: a map whose plate reaches 710 across and 460 down, the farthest
/// of the view's content as built, and a name at the bottom of the way down through a layer and a site.
struct Map {
  explicit Map(Stage& stage) {
    view = &stage.root()
                .insertWithTag("view", cUI::newScrollView(
                                           {.width = 200, .height = 200, .x = 150, .y = 150, .isBounceEnabled = false}))
                .as<ScrollView>();
    map = &view->insertWithTag("map", cUI::newGroup()).as<Group>();
    map->x = 10, map->y = 20;
    Object& plate = map->insertWithTag("plate", cUI::newRect({700, 440}));
    plate.anchorX = plate.anchorY = 0;
    layer = &map->insertWithTag("layer", cUI::newGroup()).as<Group>();
    layer->x = 40;
    site = &layer->insertWithTag("site", cUI::newGroup()).as<Group>();
    site->x = 300, site->y = 200;
    site->insertWithTag("house", cUI::newRect({80, 60}));
    name = &site->insertWithTag("name", cUI::newRect({60, 20}));
    name->y = 40;
    Object& other = layer->insertWithTag("other", cUI::newRect({50, 50}));
    other.x = 100, other.y = 100;
  }

  ScrollView* view;
  Group *map, *layer, *site;
  Object* name;
};

float wave(int frame, float low, float high) {
  const int step = frame % 8;
  return low + (high - low) * static_cast<float>(step < 4 ? step : 8 - step) / 4;
}

/// What a controller sets before frame `frame`, from 1 on.
struct Change {
  std::string what;
  std::function<void(Map& map, int frame)> make;
};

const Change kChanges[] = {
    {"the name moves within the plate, which reaches past the offset",
     [](Map& map, int frame) { map.name->x = wave(frame, -300, 300); }},
    {"the name grows far past the plate, which still reaches past the offset, and shrinks back",
     [](Map& map, int frame) { map.name->setWidth(wave(frame, 60, 1400)); }},
    {"the name, scrolled to as the farthest, shrinks back short of the offset",
     [](Map& map, int frame) {
       if (frame == 2) {
         for (Axis axis : {kX, kY}) map.view->scrollTo(axis, 1e9);
       }
       map.name->x = frame < 3 ? 800 : wave(frame, 800, -200);
       map.name->y = frame < 3 ? 600 : wave(frame, 600, 0);
     }},
    // In this and the next, the group above is written first, so that the way learned later down to the name knows
    // where it lies.
    {"the site above the name moves past the plate and back, the name written as it was between",
     [](Map& map, int frame) {
       if (frame % 3 == 1) {
         map.site->x = wave(frame, 300, 1200);
       } else {
         map.name->x = 0;
       }
     }},
    {"the map, the view's child, takes the plate short of the offset and back, the name written between",
     [](Map& map, int frame) {
       if (frame % 2 == 1) {
         map.map->x = wave(frame, 10, -400);
       } else {
         map.name->x = wave(frame, 0, 200);
       }
     }},
    // The content then reaches less far than the plate alone does: what it reaches is known only by measuring the name.
    {"the name stands far to the near side, where the site's box loses the plate's last bits",
     [](Map& map, int frame) { map.name->x = frame % 2 == 0 ? -1e9F : 3e7F + static_cast<float>(frame); }},
};

/// The frames after which a controller asks for the range: a few apart, and two in a row.
constexpr std::array kAsked = {5, 6, 11, 17};

using Bits = std::array<std::uint64_t, 2>;
Bits offsets(const ScrollView& view) {
  return {std::bit_cast<std::uint64_t>(view.scrollOffset(kX)), std::bit_cast<std::uint64_t>(view.scrollOffset(kY))};
}
Bits range(const ScrollView& view) {
  return {std::bit_cast<std::uint64_t>(view.scrollRange(kX)), std::bit_cast<std::uint64_t>(view.scrollRange(kY))};
}

/// What a view showed after a frame: its offsets, to the bit, the frame, and the range where a controller asked.
struct Shown {
  Bits offsets, range;
  DrawList frame;
};

TEST(RangeSettled, AWrittenElementAmongOthersOrBeyondThemLeavesTheRangeAndFramesOfAFreshStage) {
  constexpr int kFrames = 20;
  for (const Change& change : kChanges) {
    for (bool isAtTheEnd : {false, true}) {
      SCOPED_TRACE(change.what + (isAtTheEnd ? ", scrolled to the end" : ", scrolled to the middle"));
      // The range is asked only now and then, so that the frames between find it as they left it.
      std::vector<Shown> shown;
      {
        Stage kept({300, 300});
        Map map(kept);
        kept.frame();
        for (Axis axis : {kX, kY}) map.view->scrollTo(axis, isAtTheEnd ? 1e9 : map.view->scrollRange(axis) / 2);
        kept.frame(1 / 60.0F);
        for (int frame = 1; frame <= kFrames; ++frame) {
          change.make(map, frame);
          const DrawList& drawn = kept.frame(1 / 60.0F);
          const bool isAsked = std::ranges::find(kAsked, frame) != kAsked.end();
          shown.push_back({offsets(*map.view), isAsked ? range(*map.view) : Bits{}, drawn});
        }
      }
      for (int frame = 1; frame <= kFrames && !testing::Test::HasFailure(); ++frame) {
        const Shown& then = shown[static_cast<std::size_t>(frame - 1)];
        Stage fresh({300, 300});
        Map same(fresh);
        for (int each = 1; each <= frame; ++each) change.make(same, each);
        for (Axis axis : {kX, kY}) same.view->scrollTo(axis, std::bit_cast<double>(then.offsets[axis]));
        EXPECT_EQ(then.offsets, offsets(*same.view)) << "frame " << frame;
        if (std::ranges::find(kAsked, frame) != kAsked.end()) {
          EXPECT_EQ(then.range, range(*same.view)) << "the range asked after frame " << frame;
        }
        EXPECT_TRUE(then.frame == fresh.frame(1 / 60.0F)) << "frame " << frame;
      }
    }
  }
}

/// 10 sites of two counted rects on a plate of 600 across, in a view scrolled to its middle.
struct Sites {
  explicit Sites(Stage& stage) {
    view = &stage.root()
                .insertWithTag("view", cUI::newScrollView({.width = 200, .height = 200, .x = 150, .y = 150}))
                .as<ScrollView>();
    auto& map = view->insertWithTag("map", cUI::newGroup()).as<Group>();
    Object& plate = map.insertWithTag("plate", cUI::newRect({600, 300}));
    plate.anchorX = plate.anchorY = 0;
    auto& layer = map.insertWithTag("layer", cUI::newGroup()).as<Group>();
    for (int each = 0; each < 10; ++each) {
      auto& site = layer.insertWithTag("site", cUI::newGroup()).as<Group>();
      site.x = 50.0F * static_cast<float>(each), site.y = 100;
      site.insertWithTag("house", makeOwned<Counted>());
      sites[each] = &site;
      names[each] = &site.insertWithTag("name", makeOwned<Counted>());
    }
  }

  ScrollView* view;
  Group* sites[10];
  Object* names[10];
};

TEST(RangeSettled, AControllerAskingAfterFramesOfWritesOnTheWayFindsTheTrueRangeMeasuringNothingMore) {
  // Frame after frame, more than the few whose writes are remembered, a name and then the site above it are written:
  // the first frame of each measures all and learns the way, each after it measures no more than what lies below the
  // write, of the 20 counted rects in the map, and nor does a controller that asks for the range then.
  struct Write {
    std::string what;
    std::function<void(Sites& sites, int frame)> make;
    int below;  ///< the counted rects within what is written
  };
  const Write writes[] = {
      {"the name", [](Sites& at, int frame) { at.names[3]->x = wave(frame, 0, 900); }, 1},
      {"the site above it", [](Sites& at, int frame) { at.sites[3]->x = wave(frame, 150, -700); }, 2},
  };
  constexpr int kFrames = 10;  // the last leaves the tree unlike the first, so that a range never measured shows
  auto play = [&](Sites& sites, const Write& upTo, int frames) {
    for (const Write& write : writes) {
      for (int frame = 1; frame <= (&write == &upTo ? frames : kFrames); ++frame) write.make(sites, frame);
      if (&write == &upTo) return;
    }
  };
  std::vector<double> asked;
  {
    Stage stage({300, 300});
    Sites sites(stage);
    stage.frame();
    sites.view->scrollTo(kX, sites.view->scrollRange(kX) / 2);
    stage.frame(1 / 60.0F);
    for (const Write& write : writes) {
      SCOPED_TRACE(write.what);
      for (int frame = 1; frame <= kFrames; ++frame) {
        write.make(sites, frame);
        Counted::taken = 0;
        stage.frame(1 / 60.0F);
        if (frame > 1) {
          EXPECT_LE(Counted::taken, write.below) << "frame " << frame;
        }
      }
      Counted::taken = 0;
      asked.push_back(sites.view->scrollRange(kX));
      EXPECT_LE(Counted::taken, write.below) << "to answer the controller";
    }
  }
  // A fresh stage of the same tree, set as the frames set it, finds the same range to the bit.
  for (std::size_t each = 0; each < std::size(writes); ++each) {
    SCOPED_TRACE(writes[each].what);
    Stage fresh({300, 300});
    Sites same(fresh);
    play(same, writes[each], kFrames);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(asked[each]), std::bit_cast<std::uint64_t>(same.view->scrollRange(kX)));
  }
}

}  // namespace
