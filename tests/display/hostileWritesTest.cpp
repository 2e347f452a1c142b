// The frame's kept state (the places found, the ways and ends kept, the room of places written again) attacked as a
// hostile game would: trees far larger than a screen's, counts of writes of no round number about the 16 bits that a
// count holds, places written in turn among many elements, elements freed and built between writes of one frame, a
// handler that frees what it runs in, parents turned and mirrored, and stages framed on two threads at once. Every
// frame is compared with the tree drawn anew (Stage::differenceFromAnew), and the work of finding the writes is counted
// in the search's steps (Found::looked), never timed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "display/field.hpp"
#include "display/placesFound.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/list.hpp"
#include "ui/prefab.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;

/// A parent's turn and mirror, as a controller puts a screen into a holder.
struct Parent {
  const char* what;
  float rotation, xScale;
};
constexpr Parent kParents[] = {{"upright", 0, 1}, {"turned", 90, 1}, {"mirrored", 0, -1}};

/// `count` small pictures in a grid, under a parent turned and mirrored as asked, on a stage of their own.
struct Grid {
  Grid(std::size_t count, const Parent& parent) {
    holder.x = 375, holder.y = 667, holder.rotation = parent.rotation, holder.xScale = parent.xScale;
    for (std::size_t each = 0; each < count; ++each) pictures.push_back(&build(each));
  }
  /// A picture at the place of the one at `index`, in front of the others.
  Object& build(std::size_t index) {
    Object& made = holder.insertNew("picture", cUI::newImage("dot.png"));
    made.x = homeX(index), made.y = homeY(index);
    made.xScale = made.yScale = 0.1F;
    return made;
  }
  /// Where the picture at `index` stands as built.
  static float homeX(std::size_t index) { return static_cast<float>(index % 181) * 4 - 360; }
  static float homeY(std::size_t index) { return static_cast<float>(index / 181 % 331) * 4 - 660; }
  /// Writes place `place` of the 2 a picture has, `x` and `y`, as `by` from where it was built.
  void write(std::size_t place, float by) const {
    const std::size_t index = place / 2 % pictures.size();
    if (place % 2 == 0) {
      pictures[index]->x = homeX(index) + by;
    } else {
      pictures[index]->y = homeY(index) + by;
    }
  }

  support::frameChanges::Art art{0};
  Stage stage{{750, 1334}};
  Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
  std::vector<Object*> pictures;
  bool isTapped = false;
};

/// A frame made and compared with the tree drawn anew: what differs, if anything, after `said`. Each element of the
/// stage draws.
std::string frameAndCompare(Stage& stage, const std::string& said, std::size_t elements = 0) {
  const std::size_t drawn = stage.frame(1 / 60.0F).size();
  std::string differs = stage.differenceFromAnew();
  if (drawn < elements) differs += std::to_string(drawn) + " commands drawn";
  return differs.empty() ? differs : said + differs;
}

// Frames of counts of writes about those that the room of places and its 16-bit count hold, each at a place of its
// own from a random one on, in a tree whose elements have more places than the count may name: each frame draws what
// the tree draws anew, and finds its writes in steps as many as the tree's elements and the places written.
TEST(HostileWrites, CountsOfWritesAboutSixteenBitsEachDrawWhatTheTreeDrawsAnew) {
  constexpr std::size_t kPictures = 33'000;
  std::vector<std::string> found;
  Grid grid(kPictures, kParents[2]);
  grid.stage.frame();
  std::mt19937 random(65'533);
  int frame = 0;
  for (const std::size_t writes : {1, 243, 4'097, 65'533, 65'534, 65'535, 65'536, 65'537, 131'071, 243}) {
    for (int again = 0; again < 2; ++again, ++frame) {
      const std::string said = std::to_string(writes) + " writes, frame " + std::to_string(frame) + ": ";
      // A step of the places prime to their count, so that each write is at a place of its own.
      const std::size_t first = random() % (2 * kPictures), step = 32'821;
      const float by = frame % 2 == 0 ? 0.5F : -0.5F;
      for (std::size_t write = 0; write < writes; ++write) grid.write((first + write * step) % (2 * kPictures), by);
      // The room grows to as many places as the tree compared whole has, as far as the count may name them, once a
      // frame of more writes than it held compared the tree whole.
      const std::size_t known = writes < writes::kUnknown ? writes : writes::kUnknown;
      if (again == 1 && writes::noted != known) found.push_back(said + std::to_string(writes::noted) + " places noted");
      const std::uint64_t looked = foundKept().looked;
      if (std::string differs = frameAndCompare(grid.stage, said, kPictures); !differs.empty())
        found.push_back(differs);
      const std::uint64_t steps = foundKept().looked - looked;
      if (steps > 2 * (kPictures + 2 + writes)) found.push_back(said + std::to_string(steps) + " steps");
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// Places written in turn, or at random, among many elements, in counts of writes of no round number past what the
// count of writes holds: the places stored are about as many as were written, not as many as the writes, each frame
// takes the ways that a frame writing each place once takes, and draws what the tree draws anew.
TEST(HostileWrites, PlacesWrittenInTurnAmongManyAreStoredOnceWhateverTheCount) {
  constexpr std::size_t kPictures = 5'000;
  std::vector<std::string> found;
  for (const Parent& parent : kParents) {
    Grid grid(kPictures, parent);
    grid.stage.frame();
    std::mt19937 random(4'097);
    for (const std::size_t places : {2, 3, 243, 4'097}) {
      for (const bool isInTurn : {true, false}) {
        const std::size_t first = random() % (2 * kPictures);
        auto writeEach = [&](std::size_t writes, float by) {
          for (std::size_t write = 0; write < writes; ++write)
            grid.write(first + (isInTurn ? write % places : random() % places), by);
        };
        // The ways of a frame that writes each place once, as the third such frame takes them, once the frames before
        // kept what such a frame needs.
        std::uint32_t ofOnce = 0;
        for (int once = 0; once < 3; ++once) {
          writeEach(places, once % 2 == 0 ? 1.0F : -1.0F);
          const FrameWays before = grid.stage.waysTaken();
          grid.stage.frame(1 / 60.0F);
          ofOnce = grid.stage.waysTaken().takenSince(before);
        }
        float by = 0.25F;
        for (const std::size_t writes : {65'535, 65'536, 100'003}) {
          const std::string said = std::to_string(writes) + " writes among " + std::to_string(places) +
                                   (isInTurn ? " in turn" : " at random") + ", " + parent.what + ": ";
          writeEach(writes, by = -by);
          if (writes::noted == writes::kUnknown || writes::noted > 3 * places + 16)
            found.push_back(said + std::to_string(writes::noted) + " places stored");
          const FrameWays before = grid.stage.waysTaken();
          if (std::string differs = frameAndCompare(grid.stage, said); !differs.empty()) found.push_back(differs);
          // Writes at random may leave a place of the few unwritten.
          if (isInTurn && grid.stage.waysTaken().takenSince(before) != ofOnce)
            found.push_back(said + "ways " + std::to_string(grid.stage.waysTaken().takenSince(before)) + ", not " +
                            std::to_string(ofOnce));
        }
      }
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// Elements freed and built between the writes of one frame, where the frames before found the places written, so
// that a new element may take the memory of one freed and its places: by hand, and by a tap's handler that frees the
// element it runs in; under parents upright, turned and mirrored. Every frame draws what the tree draws anew.
TEST(HostileWrites, ElementsFreedAndBuiltBetweenWritesOfOneFrameAreDrawnAsTheTreeIs) {
  struct Case {
    const char* what;
    std::function<void(Grid&)> change;
  };
  const Case cases[] = {
      {"a picture written, freed and built again, the new one written",
       [](Grid& grid) {
         grid.write(6, 3);
         grid.pictures[3]->removeSelf();
         grid.pictures[3] = &grid.build(3);
         grid.write(6, 5);
       }},
      {"a picture written 4,097 times, freed, and another written",
       [](Grid& grid) {
         for (int time = 0; time < 4'097; ++time) grid.write(6, 1);
         grid.pictures[3]->removeSelf();
         grid.pictures[3] = grid.pictures[4];
         grid.write(7, 2);
       }},
      {"each of 243 pictures freed and built again as the one after it is written",
       [](Grid& grid) {
         for (std::size_t each = 0; each < 243; ++each) {
           grid.pictures[each]->removeSelf();
           grid.pictures[each] = &grid.build(each);
           grid.write(2 * each + 2 + each % 2, 1.5F);
         }
       }},
      {"the holder's children freed and built anew, then written",
       [](Grid& grid) {
         grid.write(10, 1);
         const std::size_t count = grid.pictures.size();
         grid.holder.removeChildren();
         grid.pictures.clear();
         for (std::size_t each = 0; each < count; ++each) grid.pictures.push_back(&grid.build(each));
         grid.write(10, 7);
       }},
      {"a tap's handler that writes its picture, frees it and builds another",
       [](Grid& grid) {
         Object& tapped = *grid.pictures[20];
         tapped.xScale = tapped.yScale = 3;
         grid.stage.frame(1 / 60.0F);
         tapped.onTap = [&grid] {
           grid.isTapped = true;
           grid.write(40, 2);
           grid.pictures[20]->removeSelf();
           grid.pictures[20] = &grid.build(20);
           grid.write(40, 4);
           grid.write(42, 4);
         };
         const Vec at = grid.holder.transform()(Vec{tapped.x, tapped.y});
         grid.write(42, 1);
         grid.stage.touch(Touch::began, at);
         grid.stage.touch(Touch::ended, at);
         EXPECT_TRUE(grid.isTapped);
       }},
  };
  std::vector<std::string> found;
  for (const Parent& parent : kParents) {
    for (const Case& each : cases) {
      const std::string said = std::string(each.what) + ", " + parent.what + ": ";
      Grid grid(400, parent);
      grid.stage.frame();
      // The places that the change writes, found by the frames before.
      for (int frame = 0; frame < 3; ++frame) {
        for (std::size_t place = 0; place < 500; place += frame + 1) grid.write(place, frame % 2 == 0 ? 1.0F : -1.0F);
        if (std::string differs = frameAndCompare(grid.stage, said + "before, "); !differs.empty())
          found.push_back(differs);
      }
      each.change(grid);
      if (std::string differs = frameAndCompare(grid.stage, said); !differs.empty()) found.push_back(differs);
      for (std::size_t place = 0; place < 500; place += 7) grid.write(place, 1);
      if (std::string differs = frameAndCompare(grid.stage, said + "after, "); !differs.empty())
        found.push_back(differs);
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

/// Frames of random counts of writes at random places of `grid`, each compared with the tree drawn anew, every second
/// one writing the places of the one before again: what differs. Once a frame wrote nearly every place, those after
/// write places found before in another order than they were found, and each finds every place in a few steps, not in
/// a walk over all those found.
std::vector<std::string> randomFrames(Grid& grid, unsigned seed, const std::string& said) {
  std::vector<std::string> found;
  std::mt19937 random(seed);
  constexpr std::size_t kCounts[] = {1, 7, 243, 4'097, 65'533};
  std::vector<std::size_t> places;
  grid.stage.frame(1 / 60.0F);
  for (int frame = 0; frame < 24; ++frame) {
    const bool isAgain = frame % 2 == 1;
    if (!isAgain) {
      places.resize(kCounts[random() % std::size(kCounts)]);
      for (std::size_t& place : places) place = random() % (2 * grid.pictures.size());
    }
    for (const std::size_t place : places) grid.write(place, isAgain ? -0.5F : 0.5F);
    const std::string at = said + "frame " + std::to_string(frame) + " of " + std::to_string(places.size()) + ": ";
    const std::uint64_t looked = foundKept().looked;
    if (std::string differs = frameAndCompare(grid.stage, at); !differs.empty()) found.push_back(differs);
    const std::uint64_t steps = foundKept().looked - looked;
    if (isAgain && steps > 8 * places.size() + 100) found.push_back(at + std::to_string(steps) + " steps");
  }
  return found;
}

// Two threads, each framing a stage of its own with its own art, write at once: each thread's writes, places found
// and ways kept are its own, and every frame of each draws what its tree draws anew. A tree built and written on a
// worker and then framed on the main thread, and one taken off the stage, written on a worker and put back, draw as
// the tree does too.
TEST(HostileWrites, StagesFramedOnTwoThreadsAndTreesHandedBetweenThemAreDrawnAsTheTreeIs) {
  std::vector<std::string> found[2];
  {
    std::thread other([&found] {
      Grid grid(3'000, kParents[1]);
      found[1] = randomFrames(grid, 2, "the other thread, ");
    });
    Grid grid(3'000, kParents[2]);
    found[0] = randomFrames(grid, 1, "the main thread, ");
    other.join();
  }
  for (const auto& each : found) EXPECT_EQ(each, std::vector<std::string>{});

  std::vector<std::string> handed;
  Grid grid(300, kParents[1]);
  grid.stage.frame();
  for (int time = 0; time < 3; ++time) {
    const std::string said = "handed over " + std::to_string(time) + ": ";
    // Built on a worker, or taken off the stage and handed to one, and written there.
    std::vector<Owned> taken;
    for (Object* each : grid.pictures) taken.push_back(each->detach());
    std::thread([&taken, time] {
      if (taken.empty() || time == 0) {
        taken.clear();
        for (int each = 0; each < 300; ++each) taken.push_back(cUI::newImage("dot.png"));
      }
      for (std::size_t each = 0; each < taken.size(); ++each) {
        taken[each]->x = static_cast<float>(each % 30) * 20 - 300 + static_cast<float>(time);
        taken[each]->y = static_cast<float>(each / 30) * 40 - 300;
        taken[each]->xScale = taken[each]->yScale = 0.2F;
      }
    }).join();
    grid.pictures.clear();
    for (Owned& each : taken) grid.pictures.push_back(&grid.holder.insertNew("picture", std::move(each)));
    if (std::string differs = frameAndCompare(grid.stage, said); !differs.empty()) handed.push_back(differs);
    std::vector<std::string> more = randomFrames(grid, 3 + time, said);
    handed.insert(handed.end(), more.begin(), more.end());
  }
  EXPECT_EQ(handed, std::vector<std::string>{});
}

// A screen of 200 or 2,000 timers whose texts are set in another order in each frame than the frame that found them,
// reversed or shuffled, as a rank list refilled sets its rows' texts: the frame finds each text in a few steps, three
// at most, so that its work grows as the texts do, and each frame draws what the tree draws anew.
TEST(HostileWrites, TextsSetInAnotherOrderThanFoundAreFoundInStepsThatGrowAsTheTexts) {
  std::vector<std::string> found;
  for (const bool isShuffled : {false, true}) {
    for (const std::size_t count : {200, 2'000}) {
      Stage stage({750, 1334});
      std::vector<ui::Text*> texts;
      for (std::size_t each = 0; each < count; ++each) {
        auto& text = stage.root().insertWithTag("text", cUI::newText({.text = "00:00", .size = 20})).as<ui::Text>();
        text.x = 40 + 73 * static_cast<float>(each % 10);
        text.y = 10 + 1300 * static_cast<float>(each / 10) / static_cast<float>(count / 10 + 1);
        texts.push_back(&text);
      }
      stage.frame();
      std::vector<std::size_t> order(count);
      for (std::size_t each = 0; each < count; ++each) order[each] = each;
      std::mt19937 random(2'000);
      for (int frame = 0; frame < 6; ++frame) {
        // The first two frames in the order built, which find the texts; the others in another.
        if (frame >= 2 && isShuffled) std::shuffle(order.begin(), order.end(), random);
        if (frame >= 2 && !isShuffled) std::reverse(order.begin(), order.end());
        for (const std::size_t each : order)
          texts[each]->setText(std::to_string(10 + (frame + each) % 50) + ":" + std::to_string(10 + each % 50));
        const std::uint64_t looked = foundKept().looked;
        const std::string said = std::to_string(count) + (isShuffled ? " shuffled" : " reversed") + ", frame " +
                                 std::to_string(frame) + ": ";
        if (std::string differs = frameAndCompare(stage, said); !differs.empty()) found.push_back(differs);
        if (const std::uint64_t steps = foundKept().looked - looked; frame >= 2 && steps > 3 * count)
          found.push_back(said + std::to_string(steps) + " steps");
      }
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// A write beside 1 to 32 lists on one stage, as a screen of several lists, or a list whose rows hold lists, has them:
// once the frames before found it, each frame finds it in steps as many as the lists, not as the tree's elements,
// draws it alone, and draws what the tree draws anew.
TEST(HostileWrites, AWriteBesideAsManyAsThirtyTwoListsIsFoundInStepsAsManyAsTheListsAndDrawnAlone) {
  std::vector<std::string> found;
  for (const int lists : {1, 8, 9, 32}) {
    Grid grid(2'000, kParents[0]);
    for (int each = 0; each < lists; ++each) {
      auto& list =
          grid.stage.root()
              .insertNew("list",
                         cUI::newCusList(
                             {.width = 20, .height = 300, .x = 20 + 22 * each, .y = 1100, .virtual_ = each % 2 == 0}))
              .as<ui::List>();
      list.setRows({50, [](std::size_t) {
                      ui::Prefab row;
                      row.insertWithTag("picture", cUI::newImage("row.png"));
                      return row;
                    }});
    }
    for (int frame = 0; frame < 6; ++frame) {
      grid.write(15, frame % 2 == 0 ? 1.0F : -1.0F);
      const std::uint64_t looked = foundKept().looked;
      const FrameWays before = grid.stage.waysTaken();
      const std::string said = std::to_string(lists) + " lists, frame " + std::to_string(frame) + ": ";
      if (std::string differs = frameAndCompare(grid.stage, said); !differs.empty()) found.push_back(differs);
      const std::uint64_t steps = foundKept().looked - looked;
      // The first frames find the write, the way to it and the canvas kept for it.
      if (frame < 4) continue;
      if (steps > static_cast<std::uint64_t>(lists) + 8) found.push_back(said + std::to_string(steps) + " steps");
      if ((grid.stage.waysTaken().takenSince(before) & bitOf(FrameWay::drawnAlone)) == 0)
        found.push_back(said + "not drawn alone");
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
