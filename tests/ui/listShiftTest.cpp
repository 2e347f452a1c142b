// A virtual list draws its rows within a shift that it keeps across frames, where they stand from offsets that follow
// the scrolling in steps while the offset moves along with rows of other lengths. Whatever its gaps, paddings, rows
// and offsets were written to, near its end, scrolled far or coasting, its frame draws that shift as a fresh stage
// computes it for the same tree, to the bit, and so the whole frame.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/trees.hpp"
#include "ui/cUI.hpp"
#include "ui/cusList.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

constexpr std::string_view kTrade = "assets.fabs.active.tradeView.businessViewFabs",
                           kSkin = "assets.fabs.active.skinFastBuyView.skinFastBuyFabs",
                           kBoss = "assets.fabs.active.krvBailiqiView.krvBailiqiFabs";

/// Writes every text of a row, as a game's filler does.
void writeTexts(Object& element, std::size_t index) {
  if (auto* label = dynamic_cast<ui::Label*>(&element)) label->setText("row " + std::to_string(index));
  if (const Group* group = element.asGroup()) {
    for (const Owned& child : group->children()) writeTexts(*child, index);
  }
}

ui::RowSource rowsOf(std::size_t count, std::string_view module, std::string_view factory) {
  return {count, [module, factory](std::size_t) { return catalog::create(module, factory); },
          [](ui::PrefabRoot& row, std::size_t index) { writeTexts(row, index); }};
}

/// The shifts that a frame begins, bit for bit.
std::vector<std::uint64_t> shiftsOf(const DrawList& frame) {
  std::vector<std::uint64_t> shifts;
  for (const DrawCommand& command : frame) {
    if (const auto* shift = std::get_if<BeginShift>(&command))
      shifts.push_back(std::bit_cast<std::uint64_t>(shift->by));
  }
  return shifts;
}

/// The shifts of a frame, each number as exact as its float.
std::string shiftsSaid(const DrawList& frame) {
  std::ostringstream out;
  out.precision(9);
  for (const DrawCommand& command : frame) {
    if (const auto* shift = std::get_if<BeginShift>(&command)) out << " (" << shift->by.x << ", " << shift->by.y << ")";
  }
  return out.str();
}

/// A screen or two on a stage of their own, within a holder group, the holder turned or mirrored where asked.
struct Screens {
  Stage stage;
  Group& holder;

  Screens(Vec size, float rotation, float xScale)
      : stage(size), holder(stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>()) {
    holder.rotation = rotation, holder.xScale = xScale;
    if (xScale < 0) holder.x = size.x;
  }
  ui::PrefabRoot& add(std::string_view module, std::string_view factory) {
    ui::PrefabRoot& screen = catalog::create(module, factory).insertInto(holder, factory);
    ui::place(screen, stage.size());
    return screen;
  }
};

/// What a fresh stage of the same size draws of `holder`'s tree in its first frame, the tree shown on it for that
/// frame and then put back where it was.
DrawList drawnOnAFreshStage(Group& holder, Vec size, float seconds = 0) {
  Group& parent = *holder.parent();
  const std::string tag(holder.tag());
  Stage fresh(size);
  Object& shown = fresh.root().insertWithTag(tag, holder.detach());
  DrawList drawn = fresh.frame(seconds);
  parent.insertWithTag(tag, shown.detach());
  return drawn;
}

/// Each frame of `screens` is what its tree draws anew; where `isLast`, also what a fresh stage draws of it, its shifts
/// to the bit.
::testing::AssertionResult isAsFresh(Screens& screens, float seconds, bool isLast) {
  const DrawList drawn = screens.stage.frame(seconds);
  if (std::string found = difference(drawn, drawnAnew(screens.stage)); !found.empty()) {
    return ::testing::AssertionFailure() << "unlike the tree drawn anew: " << found << "\n  its shifts"
                                         << shiftsSaid(drawn) << " where drawn anew"
                                         << shiftsSaid(drawnAnew(screens.stage));
  }
  if (!isLast) return ::testing::AssertionSuccess();
  const DrawList fresh = drawnOnAFreshStage(screens.holder, screens.stage.size());
  if (shiftsOf(drawn) != shiftsOf(fresh)) {
    return ::testing::AssertionFailure() << "its shifts" << shiftsSaid(drawn) << " where a fresh stage's"
                                         << shiftsSaid(fresh);
  }
  if (std::string found = difference(drawn, fresh); !found.empty()) {
    return ::testing::AssertionFailure() << "unlike a fresh stage's: " << found;
  }
  return ::testing::AssertionSuccess();
}

ui::CusList& listOf(ui::PrefabRoot& screen, std::string_view tag) {
  return dynamic_cast<ui::CusList&>(screen.field<ui::List>(tag));
}

/// Each case is a few steps that showed a shift kept a float's step away from a fresh stage's: as a gap or a padding
/// was written, the offset was found again by other sums and moved by too little to change its own float or the rows'
/// origin, yet turned the shift, its distance from the rows' base, over to the next float. A frame of `seconds`
/// follows each step.
TEST(AVirtualListsShift, IsAFreshStagesAfterItsGapOrPaddingIsWrittenFarOrCoasting) {
  struct Step {
    float seconds;
    std::function<void()> act;
  };
  struct Case {
    const char* what;
    Vec size;
    std::function<std::vector<Step>(Screens&)> steps;
  };
  const Case cases[] = {
      {"rows of other kinds, one grown, the bottom padding written and scrolled far, then the line gap",
       {750, 1624},
       [](Screens& screens) {
         ui::CusList& list = listOf(screens.add(kTrade, "createCityRecordView"), "_CusListView");
         list.setRows(rowsOf(9, kTrade, "createGoodItem2"));
         return std::vector<Step>{
             {0,
              [&list] {
                list.setRows(rowsOf(32, kTrade, "createGoodItem"));
                list.setRows(rowsOf(18, kTrade, "createRecordItem"));
              }},
             {0, [&list] { list.children()[0]->as<Group>().child<Object>("_btnTouch").y = 1003.646057F; }},
             {0,
              [&list] {
                list.bottomPadding = -6.46438932F;
                list.scrollTo(kY, 1e6);
              }},
             {0, [&list] { list.lineGap = 11.1401377F; }},
         };
       }},
      {"a grid beside another screen, rows grown, its layout and count written, scrolled far, then its gap again",
       {750, 1624},
       [](Screens& screens) {
         ui::CusList& list = listOf(screens.add(kSkin, "createChooseBuy"), "_cusListView");
         ui::PrefabRoot& boss = screens.add(kBoss, "createBossFightView");
         list.setRows(rowsOf(11, kSkin, "createChooseBuyItem"));
         auto row = [&list](std::size_t index) -> Group& { return list.children()[index]->as<Group>(); };
         return std::vector<Step>{
             {0,
              [&list, &boss] {
                list.setRows(rowsOf(18, kSkin, "createPropItem"));
                boss.child<Group>("gBottom")
                    .child<Group>("g_154")
                    .child<Group>("_g_circlePro")
                    .insertWithTag("_new", cUI::newButton({.default_ = "btn.png"}));
              }},
             {0, [row] { row(1).child<Group>("_g_icon").insertWithTag("_new", cUI::newImage("icon.png")); }},
             {0,
              [&list, row] {
                list.lineGap = 25.6364136F;
                list.insertWithTag("_new", cUI::newGroup());
                list.layout = 2;
                row(2).child<Group>("_g_get").child<Object>("imgTag").y = 736;
                list.setRowCount(39);
              }},
             {0, [&list] { list.scrollTo(kY, 1e6); }},
             {0, [&list] { list.lineGap = 10.9110584F; }},
         };
       }},
      {"dragged, let go and dragged again, rows' texts and plates moved, the line gap written as it coasts",
       {750, 1334},
       [](Screens& screens) {
         ui::CusList& list = listOf(screens.add(kTrade, "createCityRecordView"), "_CusListView");
         list.setRows(rowsOf(9, kTrade, "createRecordItem"));
         auto row = [&list](std::size_t index) -> Group& { return list.children()[index]->as<Group>(); };
         constexpr float kFrame = 1 / 60.0F;
         auto letGo = [&list] { list.letGo(); };
         return std::vector<Step>{
             {0, [&list] { list.lineGap = 5.72332287F; }},
             {0, [row] { row(6).child<Object>("_richText1").y = 884.52887F; }},
             {kFrame,
              [&list] {
                list.drag({0, -704.140137F});
              }},
             {kFrame, letGo},
             {kFrame,
              [&list] {
                list.drag({0, -660.690002F});
              }},
             {0, [row] { row(2).child<Object>("_imgBg").y = 1047.60242F; }},
             {kFrame, letGo},
             {kFrame, letGo},
             {0, [&list] { list.lineGap = 20.5967579F; }},
             {kFrame, [] {}},
             {kFrame, letGo},
             {0, [&list] { list.lineGap = 25.1358452F; }},
         };
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Screens screens(each.size, 0, 1);
    const std::vector<Step> steps = each.steps(screens);
    ::testing::AssertionResult isFresh = isAsFresh(screens, 0, false);
    for (std::size_t step = 0; isFresh && step < steps.size(); ++step) {
      steps[step].act();
      isFresh = isAsFresh(screens, steps[step].seconds, step + 1 == steps.size());
      EXPECT_TRUE(isFresh) << "after step " << step;
    }
  }
}

// Under a sanitizer, whose build is also unoptimised, a run costs some twenty times as much: it takes fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kSeeds = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr unsigned kSeeds = 10;
#else
constexpr unsigned kSeeds = 200;
#endif
#else
constexpr unsigned kSeeds = 200;
#endif

/// Random runs of what moves a virtual list's rows and offset along together, on a list and on a grid, upright, turned
/// and mirrored: gaps, paddings, offsets near, far and past either end, drags, flings let go, rows set or counted anew
/// up to a hundred times the cases' and grown by hand, each value of no round number, each followed by a frame of no
/// time or of a frame's. The same steps go to a twin of the tree, which keeps nothing from frame to frame: each of its
/// frames is the first of a fresh stage. After each frame, the stage's shifts are the twin's, to the bit, and so the
/// whole frame, which is also what the tree draws anew.
TEST(AVirtualListsShift, IsAFreshStagesAfterAnyRunOfWrites) {
  struct Screen {
    std::string_view module, factory, list;
    std::string_view rows[3];
  };
  const Screen screens[] = {
      {kTrade, "createCityRecordView", "_CusListView", {"createRecordItem", "createGoodItem", "createGoodItem2"}},
      {kSkin, "createChooseBuy", "_cusListView", {"createPropItem", "createChooseBuyItem", "createPropItem"}},
  };
  struct Parent {
    float rotation, xScale;
  };
  constexpr Parent kParents[] = {{0, 1}, {33.7F, 1}, {0, -1}, {90, -1}};
  constexpr std::size_t kCounts[] = {9, 18, 39, 181, 393, 1807, 3911};
  constexpr float kSeconds[] = {0, 0, 1 / 60.0F, 1 / 30.0F};
  std::size_t frames = 0, shifted = 0;
  const support::CapturedLog quiet;  // of the offsets past every number that it is told to scroll to
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 random(seed);
    auto between = [&random](double low, double high) {
      return std::uniform_real_distribution<double>(low, high)(random);
    };
    const Screen& screen = screens[seed % std::size(screens)];
    const Parent parent = kParents[seed / 2 % std::size(kParents)];
    const Vec size = seed % 3 == 0 ? Vec{750, 1334} : Vec{750, 1624};
    Screens kept(size, parent.rotation, parent.xScale), twin(size, parent.rotation, parent.xScale);
    ui::CusList* lists[] = {&listOf(kept.add(screen.module, screen.factory), screen.list),
                            &listOf(twin.add(screen.module, screen.factory), screen.list)};
    auto both = [&lists](const std::function<void(ui::CusList&)>& act) {
      for (ui::CusList* list : lists) act(*list);
    };
    both([&](ui::CusList& list) { list.setRows(rowsOf(kCounts[seed % 4], screen.module, screen.rows[0])); });
    std::string done;
    for (int step = 0; step < 40; ++step) {
      std::ostringstream said;
      said.precision(9);
      switch (random() % 10) {
        case 0: {
          const auto gap = static_cast<float>(between(-8, 60));
          both([gap](ui::CusList& list) { list.lineGap = gap; });
          said << "lineGap " << gap;
          break;
        }
        case 1: {
          const auto padding = static_cast<float>(between(-20, 200));
          const bool isTop = random() % 2 == 0;
          both([&](ui::CusList& list) { (isTop ? list.topPadding : list.bottomPadding) = padding; });
          said << (isTop ? "topPadding " : "bottomPadding ") << padding;
          break;
        }
        case 2: {
          const unsigned how = random() % 3;
          const double offset = how == 0   ? 1e6
                                : how == 1 ? between(0, 4e5)
                                           : lists[0]->scrollOffset(kY) +
                                                 between(-3, 3) * std::pow(10.0, -static_cast<double>(random() % 6));
          both([offset](ui::CusList& list) { list.scrollTo(kY, offset); });
          said << "scrollTo " << offset;
          break;
        }
        case 3:
        case 4: {
          const auto by = static_cast<float>(between(-900, 400));
          const bool letsGo = random() % 2 == 0;
          both([&](ui::CusList& list) {
            list.drag({0, by});
            if (letsGo) list.letGo();
          });
          said << "drag " << by << (letsGo ? ", let go" : "");
          break;
        }
        case 5:
          both([](ui::CusList& list) { list.letGo(); });
          said << "letGo";
          break;
        case 6: {
          const auto count =
              static_cast<std::size_t>(static_cast<double>(kCounts[random() % std::size(kCounts)]) * between(0.5, 1));
          both([count](ui::CusList& list) { list.setRowCount(count); });
          said << "setRowCount " << count;
          break;
        }
        case 7: {
          const std::size_t count = kCounts[random() % std::size(kCounts)];
          const std::string_view rows = screen.rows[random() % 3];
          both([&](ui::CusList& list) { list.setRows(rowsOf(count, screen.module, rows)); });
          said << "setRows " << count << " of " << rows;
          break;
        }
        case 8: {
          if (lists[0]->children().empty()) break;
          const std::size_t row = random() % lists[0]->children().size();
          const std::size_t child = random();
          const auto y = static_cast<float>(between(0, 1200));
          both([&](ui::CusList& list) {
            const auto inRow = list.children()[row]->as<Group>().children();
            if (!inRow.empty()) inRow[child % inRow.size()]->y = y;
          });
          said << "row " << row << "'s child " << child << " y " << y;
          break;
        }
        default:
          said << "nothing";
      }
      const float seconds = kSeconds[random() % std::size(kSeconds)];
      said << "; a frame of " << seconds << " s\n";
      done += said.str();
      const DrawList drawn = kept.stage.frame(seconds);
      const DrawList fresh = drawnOnAFreshStage(twin.holder, size, seconds);
      ++frames;
      shifted += shiftsOf(drawn).empty() ? 0 : 1;
      const std::string unlike = difference(drawn, drawnAnew(kept.stage));
      ASSERT_EQ(unlike, "") << "seed " << seed << ", drawn anew; what was done:\n" << done;
      ASSERT_EQ(shiftsSaid(drawn), shiftsSaid(fresh)) << "seed " << seed << "; what was done:\n" << done;
      ASSERT_EQ(shiftsOf(drawn), shiftsOf(fresh)) << "seed " << seed << "; what was done:\n" << done;
      ASSERT_EQ(difference(drawn, fresh), "") << "seed " << seed << "; what was done:\n" << done;
    }
  }
  EXPECT_GT(shifted, frames / 2) << "frames that scrolled a list, of " << frames;
}

}  // namespace
