// A virtual list that scrolls keeps what its rows drew: a row that only moved with the list moves its commands, as
// others come and go, and only the rows that come into view, are filled again or near an edge draw anew. Every frame is
// what the tree draws anew, under turned and mirrored holders, down and up again, across the offsets that its rows are
// placed from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "display/maskedGroup.hpp"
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
    /// How far it scrolls a frame, in rows, where not 7.3 px: a row or two come and go in each such frame, and the
    /// rows that stay, between them, move what they drew.
    double rowsAFrame = 0;
    /// The most times the rows' rects may draw.
    int mostDraws = 150;
  };
  const Case cases[] = {{"upright", 0, 1, false},
                        {"turned", 30, 1, false},
                        {"turned and mirrored", 90, -1, false},
                        {"turned and mirrored, rows of two heights", 90, -1, true},
                        {"upright, 1.37 rows a frame", 0, 1, false, 1.37, 700},
                        {"turned and mirrored, 1.37 rows a frame", 90, -1, false, 1.37, 700},
                        {"turned and mirrored, rows of two heights, 1.37 rows a frame", 90, -1, true, 1.37, 700}};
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
      list.scrollTo(kY, 3900 + (each.rowsAFrame > 0 ? each.rowsAFrame * list.rowPitch() : 7.3) * step);
      const DrawList drawn = stage.frame(1 / 60.0F);
      const int draws = CountedRect::draws;
      ASSERT_EQ(difference(drawn, drawnAnew(stage)), "") << "frame " << frame;
      CountedRect::draws = draws;  // the drawing to compare with counts for nothing
      // And each row's rect stands where its place in the tree puts it, moved or drawn.
      const Transform rows = holder.transform() * list.transform() * Transform::shift(list.childOrigin());
      int shown = 0;
      for (const DrawCommand& command : placed(drawn)) {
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
    // them as the rows are placed from another offset, or as rows of other heights than the list's estimate move its
    // start: some 100 times at most, or 520 at 1.37 rows a frame. The rows that stay as others come and go move too.
    EXPECT_LT(CountedRect::draws, each.mostDraws);
    EXPECT_GT(CountedRect::draws, 0);
  }
}

// A virtual list whose rows come out other than its estimate moves its offset along with them, which shows nothing:
// a row that a controller emptied, measured anew, is let go of a frame later. The offset its rows are placed from
// moved with neither, so that frame, one of nothing written but the trees taken to the stage of a game's next scene,
// drew the same rows from other sums, a quad otherwise in its last bits than the frame before. Each frame is what the
// tree draws anew, and one with nothing written since, on the new stage, is the one before.
TEST(AVirtualListThatMovesItsOffsetWithItsRows, DrawsAsItDrewWithNothingWritten) {
  struct Case {
    float rotation, xScale;
    /// The padding after the rows, the offset moved by as much, as a controller that makes room at the end.
    float padding;
  };
  const Case cases[] = {{90, -1, 250.948212F}, {90, -1, 123.456F}, {90, -1, 77.77F},
                        {30, -1, 250.948212F}, {0, 1, 190.1F},     {0, 1, 333.33F}};
  for (const Case& each : cases) {
    // Each row alive in turn is emptied.
    for (std::size_t emptied = 0; emptied < 4; ++emptied) {
      SCOPED_TRACE("turned " + std::to_string(each.rotation) + ", xScale " + std::to_string(each.xScale) +
                   ", padding " + std::to_string(each.padding) + ", row " + std::to_string(emptied) + " emptied");
      auto stage = std::make_unique<Stage>(Vec{750, 1334});
      auto& holder = stage->root().insertWithTag("holder", cUI::newGroup()).as<Group>();
      holder.x = 500, holder.y = 250, holder.rotation = each.rotation, holder.xScale = each.xScale;
      auto& list =
          holder.insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .y = 160, .virtual_ = true}))
              .as<ui::CusList>();
      // Rows of three heights, sized by what they hold.
      list.setRows(
          {12,
           [](std::size_t index) {
             ui::Prefab row;
             row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 50 + static_cast<float>(index % 3) * 20);
             row.insertWithTag("name", cUI::newText());
             row.insertWithTag("_btn", cUI::newButton({.default_ = "row_btn.png", .text = "Get"})).at(100, 0);
             return row;
           },
           [](ui::PrefabRoot& row, std::size_t index) {
             if (auto* name = row.findChild<ui::Text>("name")) name->setText("row " + std::to_string(index));
           }});
      stage->frame();
      if (emptied >= list.children().size()) continue;
      auto& row = static_cast<Group&>(*list.children()[emptied]);
      auto& masked = row.insertWithTag("masked", cui::newGroup()).as<MaskedGroup>();
      masked.mask = "hole.png";
      masked.insertWithTag("under", cUI::newText({.text = "done"}));
      list.scrollTo(kY, list.scrollOffset(kY) + (each.padding - list.bottomPadding));
      list.bottomPadding = each.padding;
      row.removeChildren();
      const DrawList drawn = stage->frame();
      ASSERT_EQ(difference(drawn, drawnAnew(*stage)), "");
      auto next = std::make_unique<Stage>(stage->size());
      next->root().insertWithTag("holder", holder.detach());
      stage = std::move(next);
      const DrawList& first = stage->frame();
      ASSERT_EQ(difference(first, drawn), "") << "the new stage's first frame, nothing written";
      ASSERT_EQ(difference(first, drawnAnew(*stage)), "");
    }
  }
}

}  // namespace
