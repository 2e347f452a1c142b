// A virtual list that scrolls keeps what its rows drew: a row that only moved with the list moves its commands, and
// only the rows that come into view, are filled again or near an edge draw anew. Every frame is what the tree draws
// anew, under turned and mirrored holders, down and up again, across the offsets that its rows are placed from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "display/stage.hpp"
#include "support/countedDraws.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;
using support::CountedRect;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

TEST(AVirtualListScrolledOn, MovesWhatItsRowsThatOnlyMovedDrew) {
  struct Case {
    const char* what;
    float rotation, xScale;
    /// Whether the odd rows are taller, so that the list's start drifts from its estimate as rows come and go.
    bool isUneven;
  };
  const Case cases[] = {{"upright", 0, 1, false},
                        {"turned", 30, 1, false},
                        {"turned and mirrored", 90, -1, false},
                        {"turned and mirrored, rows of two heights", 90, -1, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 600, holder.rotation = each.rotation, holder.xScale = each.xScale;
    auto& list = holder.insertWithTag("list", cUI::newCusList({.width = 400, .height = 300, .virtual_ = true}))
                     .as<ui::CusList>();
    // Rows of a counted rect and a name that the filler writes, of two heights.
    list.setRows({200,
                  [isUneven = each.isUneven](std::size_t index) {
                    ui::Prefab row;
                    row.insertWithTag("plate", makeOwned<CountedRect>()).at(30, 20);
                    row.insertWithTag("name", cUI::newText({.size = 20})).at(200, 20);
                    if (isUneven && index % 2 == 1) {
                      row.insertWithTag("under", cUI::newRect({.width = 300, .height = 30})).at(150, 55);
                    }
                    return row;
                  },
                  [](ui::PrefabRoot& row, std::size_t index) {
                    row.child<ui::Text>("name").setText("Player " + std::to_string(1000 + index * 7919 % 9000));
                  }});
    stage.frame();
    list.scrollTo(kY, 3900);
    stage.frame();
    CountedRect::draws = 0;
    // Down across 4,096, where the rows are placed from another offset, and up again: 7.3 px a frame.
    constexpr int kFrames = 120;
    for (int frame = 1; frame <= kFrames; ++frame) {
      const int step = frame <= kFrames / 2 ? frame : kFrames - frame;
      list.scrollTo(kY, 3900 + 7.3 * step);
      const DrawList drawn = stage.frame(1 / 60.0F);
      const int draws = CountedRect::draws;
      ASSERT_EQ(difference(drawn, drawnAnew(stage)), "") << "frame " << frame;
      CountedRect::draws = draws;  // the drawing to compare with counts for nothing
      // And each row's rect stands where its place in the tree puts it, moved or drawn.
      const Transform rows = holder.transform() * list.transform() * Transform::shift(list.childOrigin());
      int shown = 0;
      for (const DrawCommand& command : drawn) {
        const auto* quad = std::get_if<DrawQuad>(&command);
        if (!quad || quad->color.r != 200 || quad->color.g != 120) continue;
        ++shown;
        const bool isOfARow = std::ranges::any_of(list.children(), [&](const Owned& row) {
          const Transform at = rows * row->transform() * static_cast<Group&>(*row).child<Object>("plate").transform();
          return std::abs(at.origin.x - quad->transform.origin.x) < 0.01F &&
                 std::abs(at.origin.y - quad->transform.origin.y) < 0.01F;
        });
        ASSERT_TRUE(isOfARow) << "frame " << frame << ": a rect at " << quad->transform.origin.x << ", "
                              << quad->transform.origin.y << " where no row's stands";
      }
      ASSERT_GE(shown, 3) << "frame " << frame << ": the rows in view show";
    }
    // Some eleven rows are alive: drawn anew in every frame, their rects would draw some 1,300 times. Moved, each
    // draws again as it comes into view or as its tests of sight near where they would come out otherwise, and all of
    // them as rows come or go, or are placed from another offset, or as rows of other heights than the list's estimate
    // move its start: some 390 times at most.
    EXPECT_LT(CountedRect::draws, 500);
    EXPECT_GT(CountedRect::draws, 0);
  }
}

}  // namespace
