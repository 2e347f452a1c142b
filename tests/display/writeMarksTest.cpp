// A write marks its element once, however often its place is written, and a frame of many writes finds the elements
// that hold them in work that grows as the writes and the tree do: counted, in places noted and in the steps of the
// search (Found::looked), never timed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/field.hpp"
#include "display/log.hpp"
#include "display/placesFound.hpp"
#include "display/planner.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/cusList.hpp"
#include "ui/list.hpp"
#include "ui/prefab.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;
using support::frameChanges::foundUnlikeTheWalk;

/// `count` short texts in rows of ten on a stage of their own, their first frame drawn.
struct Texts {
  explicit Texts(std::size_t count) {
    for (std::size_t each = 0; each < count; ++each) {
      auto& text = stage.root().insertWithTag("text", cUI::newText({.text = "00:00", .size = 20})).as<ui::Text>();
      text.x = 40 + 73 * static_cast<float>(each % 10);
      text.y = 10 + 1300 * static_cast<float>(each / 10) / static_cast<float>(count / 10 + 1);
      texts.push_back(&text);
    }
    stage.frame();
  }
  /// Each text written once, with a clock of its own.
  void write(int frame) {
    for (std::size_t each = 0; each < texts.size(); ++each) {
      const int left = 3599 - (frame + 7 * static_cast<int>(each)) % 3600;
      std::string clock = "00:00";
      clock[0] = static_cast<char>('0' + left / 600), clock[1] = static_cast<char>('0' + left / 60 % 10);
      clock[3] = static_cast<char>('0' + left % 60 / 10), clock[4] = static_cast<char>('0' + left % 10);
      texts[each]->setText(clock);
    }
  }

  Stage stage{{750, 1334}};
  std::vector<ui::Text*> texts;
};

// One place written any number of times in a row, as a drag writes a piece's `x` at each touch, is taken once: its
// frame takes the ways that one write's takes and draws what a fresh drawing does, with no count past which the place
// is lost and the frame compares everything.
TEST(WriteMarks, APlaceWrittenAgainInARowIsNotedOnce) {
  std::vector<std::string> found;
  std::uint32_t onceWays = 0;
  for (const int times : {1, 2, 240, 244, 300, 1'000}) {
    Texts screen(20);
    Field<float>& x = screen.texts[7]->x;
    const float start = x.get();
    for (int frame = 0; frame < 4; ++frame) {
      const float from = frame % 2 == 0 ? start : start + 1, by = frame % 2 == 0 ? 1.0F : -1.0F;
      const FrameWays before = screen.stage.waysTaken();
      for (int time = 1; time <= times; ++time) x = from + by * static_cast<float>(time) / static_cast<float>(times);
      const std::string said = std::to_string(times) + " times, frame " + std::to_string(frame) + ": ";
      if (writes::noted == writes::kUnknown) found.push_back(said + "the place lost");
      if (std::string differs = difference(screen.stage.frame(), drawnAnew(screen.stage)); !differs.empty())
        found.push_back(said + differs);
      // From the third frame on, as the frames before found the place.
      const std::uint32_t ways = screen.stage.waysTaken().takenSince(before);
      if (frame == 3 && times == 1) onceWays = ways;
      if (frame == 3 && ways != onceWays) found.push_back(said + "other ways");
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// Where a count was held between two writes of one place, as a text's layout holds the count it was made at, the
// second is noted too: what holds the count finds it, so the text measures and draws as one made at what was written
// last.
TEST(WriteMarks, APlaceWrittenAgainAfterACountIsHeldIsNotedAgain) {
  struct Case {
    const char* what;
    void (*write)(ui::Text& text, float value);
  };
  const Case cases[] = {
      {"size", [](ui::Text& text, float value) { text.size = value; }},
      {"width", [](ui::Text& text, float value) { text.setWidth(value); }},
  };
  for (const Case& each : cases) {
    Texts screen(3);
    ui::Text& text = *screen.texts[1];
    text.setText("倒计时：09:57");
    screen.stage.frame();
    const writes::Noted noted = writes::noted;
    each.write(text, 30);
    static_cast<void>(text.naturalSize());  // laid out, holding the count
    each.write(text, 44);
    EXPECT_EQ(writes::noted, noted + 2) << each.what;
    Texts fresh(3);
    ui::Text& made = *fresh.texts[1];
    made.setText(text.text());
    each.write(made, 44);
    const Vec measured = text.naturalSize(), wanted = made.naturalSize();
    EXPECT_TRUE(measured.x == wanted.x && measured.y == wanted.y)
        << each.what << ": " << measured.x << " by " << measured.y << ", made anew " << wanted.x << " by " << wanted.y;
    EXPECT_EQ(difference(screen.stage.frame(), drawnAnew(screen.stage)), "") << each.what;
  }
}

// A frame of 2,000 writes of places that no frame found before finds them all in one walk, steps as many as the tree's
// elements and the writes, not a walk for every few writes; the frames after find each where the one before found
// it. So the work grows as the writes do: 2,000 texts take ten times the steps of 200, within a tenth.
TEST(WriteMarks, AFrameOfManyWritesFindsThemInStepsThatGrowAsTheWrites) {
  std::vector<std::string> found;
  std::uint64_t stepsOf200 = 0;
  for (const std::size_t count : {200, 2'000}) {
    Texts screen(count);
    const std::uint64_t elements = count + 1;
    std::uint64_t most = 0;
    for (int frame = 0; frame < 5; ++frame) {
      screen.write(frame);
      const std::uint64_t looked = foundKept().looked;
      const DrawList& drawn = screen.stage.frame();
      const std::uint64_t steps = foundKept().looked - looked;
      most = std::max(most, steps);
      const std::string said = std::to_string(count) + " texts, frame " + std::to_string(frame) + ": ";
      if (steps > 2 * (elements + count)) found.push_back(said + std::to_string(steps) + " steps");
      if (std::string differs = difference(drawn, drawnAnew(screen.stage)); !differs.empty())
        found.push_back(said + differs);
    }
    if (count == 200) stepsOf200 = most;
    if (count == 2'000 && most > 11 * stepsOf200)
      found.push_back(std::to_string(most) + " steps at most, against " + std::to_string(stepsOf200) + " of 200");
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// A place that no frame found before, written where nothing was inserted, taken out, shown or hidden since the frame
// that last searched the tree, is found among the elements that search walked, by where each begins: in a few dozen
// steps at most, as many in a tree of 3,000 elements as in one of 30, never a walk of the tree again. Each frame moves
// a text that no frame moved before, so that every place it writes is new.
TEST(WriteMarks, APlaceNotFoundBeforeIsFoundInStepsThatDoNotGrowWithTheTree) {
  // The 16 bytes from the place back to the largest element's reach, and a few steps more for the ways tried first.
  constexpr std::uint64_t kMostSteps = heldPlaces::Owners::kReach / heldPlaces::Owners::kGrain + 8;
  std::vector<std::string> found;
  for (const std::size_t count : {30, 300, 3'000}) {
    Texts screen(count);
    // A frame that searches the tree, as it writes the first place since the tree was built.
    screen.texts[0]->x = screen.texts[0]->x.get() + 1;
    screen.stage.frame();
    for (std::size_t each = 1; each < 12; ++each) {
      ui::Text& text = *screen.texts[each * count / 12];
      text.x = text.x.get() + 1;
      const std::uint64_t looked = foundKept().looked;
      const DrawList& drawn = screen.stage.frame();
      const std::uint64_t steps = foundKept().looked - looked;
      const std::string said = std::to_string(count) + " texts, text " + std::to_string(each * count / 12) + ": ";
      if (steps > kMostSteps) found.push_back(said + std::to_string(steps) + " steps");
      if (std::string differs = difference(drawn, drawnAnew(screen.stage)); !differs.empty())
        found.push_back(said + differs);
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

/// 300 texts, and a rank of 1,000 rows in a virtual list with its countdown beside it, which a frame writes.
struct TextsAndRank {
  static constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
  TextsAndRank() : texts(300) {
    auto make = [](std::size_t) { return catalog::entry(kModule, "createDemageItem").create(); };
    auto fill = [](ui::PrefabRoot& row, std::size_t index) {
      row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
    };
    ui::PrefabRoot& view = catalog::entry(kModule, "createDamageView").create().insertInto(texts.stage.root(), "rank");
    view.x = 375, view.y = 300;
    list = &view.field<ui::List>("_cusListView");
    list->setRows({1'000, make, fill});
    countdown = &view.field<ui::Text>("_txtNone");
    for (int frame = 0; frame < 3; ++frame) texts.stage.frame(1 / 60.0F);
    // A frame that searches the tree, as it writes the first place since the tree was built.
    countdown->setText("00:00");
    texts.stage.frame(1 / 60.0F);
  }
  Texts texts;
  ui::List* list = nullptr;
  ui::Text* countdown = nullptr;
  ui::Text* inserted = nullptr;
};

// A frame whose writes were not all known, as one that inserts, takes out or frees an element or in which a list makes
// and frees rows as it scrolls, compares the whole tree, and keeps as it goes the elements that the search of writes
// walks: the frame after it finds each of its writes among them, by where each begins, in a few dozen steps, not in a
// walk of the tree's 400 elements, a place of an element just inserted included. Each frame draws what a fresh drawing
// does, and what was kept is what a walk of the tree now finds.
TEST(WriteMarks, AFrameAfterElementsAreInsertedOrFreedFindsItsWritesWithoutWalkingTheTree) {
  struct Case {
    const char* what;
    /// Done before each frame, and every third frame its change of the tree.
    void (*change)(TextsAndRank& screen, int frame);
  };
  const Case cases[] = {
      {"the list scrolled",
       [](TextsAndRank& screen, int) { screen.list->scrollTo(kY, screen.list->scrollOffset(kY) + 15); }},
      {"a text inserted, and written the frame after",
       [](TextsAndRank& screen, int frame) {
         if (screen.inserted) screen.inserted->setText(std::to_string(frame));
         screen.inserted = nullptr;
         if (frame % 3 != 0) return;
         auto& text = screen.texts.stage.root().insertWithTag("new", cUI::newText({.text = "0", .size = 20}));
         screen.inserted = &text.as<ui::Text>();
         screen.inserted->x = 30 + 11 * static_cast<float>(frame), screen.inserted->y = 1250;
       }},
      {"a text freed",
       [](TextsAndRank& screen, int frame) {
         if (frame % 3 == 0) {
           screen.texts.texts.back()->removeSelf();
           screen.texts.texts.pop_back();
         }
       }},
  };
  constexpr std::uint64_t kMostSteps = 3 * Found::kStepsAnew;
  constexpr std::uint32_t kComparedWhole = bitOf(FrameWay::copied) | bitOf(FrameWay::drawnAnew);
  std::vector<std::string> found;
  for (const Case& each : cases) {
    TextsAndRank screen;
    int framesAfter = 0;
    bool isAfterWhole = false;
    for (int frame = 0; frame < 40; ++frame) {
      each.change(screen, frame);
      screen.countdown->setText("00:" + std::to_string(10 + frame));
      const FrameWays before = screen.texts.stage.waysTaken();
      const std::uint64_t looked = foundKept().looked;
      const DrawList& drawn = screen.texts.stage.frame(1 / 60.0F);
      const std::uint64_t steps = foundKept().looked - looked;
      const std::string said = std::string(each.what) + ", frame " + std::to_string(frame) + ": ";
      if (std::string unlike = foundUnlikeTheWalk(screen.texts.stage); !unlike.empty()) found.push_back(said + unlike);
      if (std::string differs = difference(drawn, drawnAnew(screen.texts.stage)); !differs.empty())
        found.push_back(said + differs);
      const bool isWhole = (screen.texts.stage.waysTaken().takenSince(before) & kComparedWhole) != 0;
      if (!isWhole && isAfterWhole) {
        ++framesAfter;
        if (steps > kMostSteps) found.push_back(said + std::to_string(steps) + " steps");
      }
      isAfterWhole = isWhole;
    }
    if (framesAfter < 5) found.push_back(std::string(each.what) + ": " + std::to_string(framesAfter) + " frames after");
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

/// The building map of the search screen scrolled to its middle, and below it a list that holds all its 200 rank rows
/// and draws those near its view, both in a holder upright, mirrored or turned.
struct MapAndRows {
  MapAndRows(float xScale, float rotation) {
    const LogSink previous = setLogSink([](std::string_view) {});
    auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 667, holder.xScale = xScale, holder.rotation = rotation;
    ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .create()
                                 .insertInto(holder, "map");
    screen.x = -375, screen.y = -667;
    view = &screen.field<ScrollView>("_cusScrollView");
    buildings = &view->child<Group>("Group_6").child<Group>("_gBuild");
    name = &buildings->child<Group>("g1").child<ui::Label>("txtName");
    countdown = &holder.insertWithTag("countdown", cUI::newText({.text = "00:00", .size = 24})).as<ui::Label>();
    countdown->y = -600;
    constexpr std::string_view kRank = "active.sectBattleView.sectBattleFabs";
    rows = &holder.insertWithTag("rows", cUI::newCusList({.width = 750, .height = 500, .y = 300})).as<ui::CusList>();
    rows->setRows({200, [kRank](std::size_t) { return catalog::entry(kRank, "createDemageItem").create(); },
                   [](ui::PrefabRoot& row, std::size_t index) {
                     row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
                   }});
    setLogSink(previous);
    stage.frame();
    view->scrollTo(kX, view->scrollRange(kX) / 2);
    stage.frame();
    // A frame that searches the tree, as it writes the first place since the tree was built.
    name->setText("00:00");
    stage.frame();
  }
  Stage stage{{750, 1334}};
  ScrollView* view = nullptr;
  Group* buildings = nullptr;
  ui::Label* name = nullptr;
  ui::Label* countdown = nullptr;
  ui::CusList* rows = nullptr;
  /// Whether the first building's name shows: a place of a hidden element lies in none that the search walks, which
  /// it finds by a walk, as a place out of the tree.
  bool isNameShown() const {
    for (const Object* on = name; on; on = on->parent()) {
      if (!on->isPresent()) return false;
    }
    return true;
  }
};

// A frame whose comparison finds a group shown or hidden, or a list that draws other rows than it drew, as a controller
// opens a part of a popup, hides a tab or scrolls a list by its offset, keeps the elements that the search of writes
// walks as a walk of the tree now finds them: the subtree that began showing, or the rows newly drawn, join them, and
// what stopped showing leaves them. So the frame after, which writes a countdown beside them and a name among the
// buildings where it shows, finds each among them in a few dozen steps, not in a walk of the tree's hundreds of
// elements, under a holder upright, mirrored or turned. Each frame draws what a fresh drawing does, and what was kept
// is what a walk now finds.
TEST(WriteMarks, AFrameAfterAGroupIsShownOrHiddenOrAListDrawsOtherRowsFindsItsWritesWithoutWalkingTheTree) {
  struct Case {
    const char* what;
    void (*change)(MapAndRows& on, int round);
    /// The count of Found::keptAcross that each change adds to.
    std::uint64_t Found::KeptAcross::*kept;
  };
  const Case cases[] = {
      {"a building hidden, then shown again",
       [](MapAndRows& on, int round) { on.buildings->child("g6").isVisible = round % 2 != 0; },
       &Found::KeptAcross::hidden},
      {"the buildings made clear, then opaque again",
       [](MapAndRows& on, int round) { on.buildings->alpha = round % 2 == 0 ? 0.0F : 1.0F; },
       &Found::KeptAcross::shown},
      {"the list scrolled by its offset to other rows",
       [](MapAndRows& on, int round) { on.rows->scrollTo(kY, 1'500.0 + 1'100 * (round % 3)); },
       &Found::KeptAcross::otherRows},
  };
  struct Holder {
    const char* what;
    float xScale, rotation;
  };
  constexpr Holder kHolders[] = {{"upright", 1, 0}, {"mirrored", -1, 0}, {"turned", 1, 90}};
  constexpr std::uint64_t kMostSteps = 3 * Found::kStepsAnew;
  constexpr std::uint32_t kComparedWhole = bitOf(FrameWay::copied) | bitOf(FrameWay::drawnAnew);
  constexpr int kRounds = 6;
  std::vector<std::string> found;
  for (const Holder& holder : kHolders) {
    for (const Case& each : cases) {
      MapAndRows on(holder.xScale, holder.rotation);
      const Found::KeptAcross before = foundKept().keptAcross;
      for (int round = 0; round < kRounds; ++round) {
        const std::string said =
            std::string(holder.what) + ", " + each.what + ", round " + std::to_string(round) + ": ";
        for (const bool isChanged : {true, false}) {
          if (isChanged) each.change(on, round);
          const std::string time = "00:" + std::to_string(10 + 2 * round + (isChanged ? 0 : 1));
          on.countdown->setText(time);
          if (!isChanged && on.isNameShown()) on.name->setText(time);
          const std::uint64_t looked = foundKept().looked;
          const FrameWays waysBefore = on.stage.waysTaken();
          const DrawList& drawn = on.stage.frame(1 / 60.0F);
          const std::uint64_t steps = foundKept().looked - looked;
          if (!isChanged && steps > kMostSteps) found.push_back(said + std::to_string(steps) + " steps after");
          // The frame after compares only what its writes marked, and patches the frame before or draws at its ends.
          if (!isChanged && (on.stage.waysTaken().takenSince(waysBefore) & kComparedWhole) != 0)
            found.push_back(said + "compared whole after");
          if (std::string unlike = foundUnlikeTheWalk(on.stage); !unlike.empty()) found.push_back(said + unlike);
          if (std::string differs = difference(drawn, drawnAnew(on.stage)); !differs.empty())
            found.push_back(said + differs);
        }
      }
      // Half the rounds, or more: a hide, a show or a scroll each.
      const Found::KeptAcross& after = foundKept().keptAcross;
      if (after.*each.kept - before.*each.kept < kRounds / 2) {
        found.push_back(std::string(holder.what) + ", " + each.what + ": kept across " +
                        std::to_string(after.*each.kept - before.*each.kept) + " changes");
      }
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
