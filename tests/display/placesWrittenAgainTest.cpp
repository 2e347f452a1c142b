// A place written any number of times in a frame is kept once, whatever the writes in between: what holds the count
// still finds every place written since it held it, the frame finds as many places as were written and not as many
// writes, and no count of writes turns a frame of a few places into one that compares all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "display/field.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/searchMap.hpp"
#include "ui/label.hpp"

namespace {

using namespace display;

/// Past the places written, a few writes that the room has not looked at yet may each be one written again.
constexpr std::size_t kUnlookedMost = 16;

struct Held {
  writes::Noted at;
  std::size_t written;  ///< the writes of the model before the count was held
};

// The places noted against a model that keeps every write: random runs of writes of a few places in turn or at random,
// of as many as the room may hold or more, with the count held and taken between them at random. Each holder finds
// exactly the places written since it held the count, and the places stored are no more than a few times those that
// each run between holds has, and a few a hold.
TEST(PlacesWrittenAgain, AreKeptOnceAndEachHolderFindsThoseWrittenSinceItHeld) {
  std::vector<std::string> found;
  std::thread([&found] {
    constexpr std::size_t kFields = 300, kRoom = 8 * kFields;
    std::vector<Field<float>> fields(kFields);
    writes::allowFor(kRoom / writes::kPerElement);
    std::mt19937 random(1193);
    struct Run {
      const char* what;
      std::size_t places;  ///< of the fields, from a random one on
      bool isInTurn;       ///< or else at random among them
      std::size_t writes;
    };
    const Run runs[] = {{"one place", 1, true, 100'000},          {"two in turn", 2, true, 100'000},
                        {"three in turn", 3, true, 20'000},       {"40 in turn", 40, true, 20'000},
                        {"5 at random", 5, false, 20'000},        {"120 at random", 120, false, 20'000},
                        {"all at random", kFields, false, 20'000}};
    for (const Run& run : runs) {
      for (const unsigned holdsIn : {0U, 61U, 1'000U}) {
        for (const unsigned takenIn : {503U, 50'000U}) {
          const std::string said = std::string(run.what) + ", held in " + std::to_string(holdsIn) + ", taken in " +
                                   std::to_string(takenIn) + ": ";
          writesNoted();
          std::vector<const void*> model;
          std::vector<Held> holds;
          // The places of each run between holds: those before the last hold, and those since.
          std::size_t placesBefore = 0;
          std::set<const void*> placesSince;
          const std::size_t first = random() % (kFields - run.places + 1);
          auto sinceHeld = [&](const Held& held) {
            return std::set<const void*>(model.begin() + static_cast<std::ptrdiff_t>(held.written), model.end());
          };
          auto check = [&](std::size_t at) {
            // Where the count is held, those not yet looked at stay as they are: a few, or as many as the places
            // looked at just before them, which were each new.
            const std::size_t most = 3 * (placesBefore + placesSince.size()) + kUnlookedMost * (holds.size() + 1);
            if (writes::noted == writes::kUnknown) {
              if (most <= kRoom) found.push_back(said + "unknown after " + std::to_string(at));
              return;
            }
            if (writes::noted > most)
              found.push_back(said + std::to_string(writes::noted) + " places stored after " + std::to_string(at));
            // The first holder of the count and the last, whose views are the largest and the smallest.
            for (const Held* held :
                 {holds.empty() ? nullptr : &holds.front(), holds.empty() ? nullptr : &holds.back()}) {
              if (held &&
                  std::set<const void*>(writes::places + held->at, writes::places + writes::noted) != sinceHeld(*held))
                return found.push_back(said + "a holder misses a place after " + std::to_string(at));
            }
          };
          for (std::size_t write = 0; write < run.writes; ++write) {
            const std::size_t field = first + (run.isInTurn ? write % run.places : random() % run.places);
            fields[field] = static_cast<float>(write);
            model.push_back(&fields[field]);
            placesSince.insert(&fields[field]);
            const bool isHeld = holdsIn > 0 && random() % holdsIn == 0;
            if (isHeld) {
              holds.push_back({writes::heldNoted(), model.size()});
              placesBefore += placesSince.size();
              placesSince.clear();
            }
            if (isHeld || write % 97 == 0 || write + 1 == run.writes) check(write);
            // Now and then the count is taken, as a frame takes it, and what it took holds each place written.
            if (random() % takenIn == 0) {
              const std::uint64_t since = writes::count;
              const bool isKnown = writes::noted != writes::kUnknown;
              writesNoted();
              std::vector<const void*> taken(kRoom);
              const int count = placesWritten(since, taken);
              if (isKnown && (count < 0 || std::set<const void*>(taken.begin(), taken.begin() + count) !=
                                               std::set<const void*>(model.begin(), model.end()))) {
                found.push_back(said + "the count misses a place after " + std::to_string(write));
              }
              model.clear(), holds.clear(), placesSince.clear();
              placesBefore = 0;
            }
          }
        }
      }
    }
  }).join();
  EXPECT_EQ(found, std::vector<std::string>{});
}

// A name in the scrolled map moved in any number of steps in one frame, alone or with its `y` in turn as a drag writes
// both at each touch, under a parent upright, turned or mirrored: the frame finds one place or two, is patched as a
// frame of one write is, and draws what the tree draws anew.
TEST(PlacesWrittenAgain, ANameMovedInAnyNumberOfStepsIsPatchedAsOneMoveIs) {
  std::vector<std::string> found;
  for (const auto& [rotation, xScale] : {std::pair{0.0F, 1.0F}, std::pair{90.0F, 1.0F}, std::pair{0.0F, -1.0F}}) {
    support::SearchMapUnderAParent map(rotation, xScale, 1);
    map.view->scrollTo(kX, map.view->scrollRange(kX) / 2 + 3);
    for (int frame = 0; frame < 3; ++frame) map.stage.frame(1 / 60.0F);
    ui::Label& name = *map.name;
    const float x = name.x.get(), y = name.y.get();
    int frame = 0;
    for (const bool isDragged : {false, true}) {
      // The ways of a frame of one move.
      std::uint32_t ofOne = 0;
      for (const std::size_t steps : {1, 10, 1'000, 100'000}) {
        for (int again = 0; again < 3; ++again, ++frame) {
          const std::string said = std::to_string(steps) + (isDragged ? " steps of x and y" : " steps of x") +
                                   " turned by " + std::to_string(rotation) + ", " + std::to_string(xScale) + ": ";
          const float by = frame % 2 == 0 ? 1.0F : -1.0F;
          for (std::size_t step = 1; step <= steps; ++step) {
            const float moved = by * static_cast<float>(step) / static_cast<float>(steps);
            name.x = frame % 2 == 0 ? x + moved : x + 1 + moved;
            if (isDragged) name.y = frame % 2 == 0 ? y + moved : y + 1 + moved;
          }
          if (writes::noted > (isDragged ? 2 : 1) + kUnlookedMost)
            found.push_back(said + std::to_string(writes::noted) + " places");
          const FrameWays before = map.stage.waysTaken();
          const DrawList& drawn = map.stage.frame(1 / 60.0F);
          const std::uint32_t ways = map.stage.waysTaken().takenSince(before);
          // Once the way of such frames is found, in the frames after the first two.
          if (steps == 1) ofOne = ways;
          if (again == 2 && ways != ofOne)
            found.push_back(said + "ways " + std::to_string(ways) + ", not " + std::to_string(ofOne));
          if (std::string differs =
                  support::frameChanges::difference(drawn, support::frameChanges::drawnAnew(map.stage));
              !differs.empty()) {
            found.push_back(said + differs);
          }
        }
      }
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
