// A virtual list scrolled to its end and back towards its start by less than its view and margins, so that the rows it
// held all lie past the view: the rows it makes back to the view are those that the next frame keeps.
#include <gtest/gtest.h>

#include <string>

#include "display/stage.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

TEST(AVirtualListScrolledBackBeforeTheRowsItHeld, MakesOnlyTheRowsThatTheNextFrameKeeps) {
  // From the end, back by a little less than a view to past the start, at offsets of no round number.
  for (double back = 131.7; back < 520; back += 23.3) {
    SCOPED_TRACE("back by " + std::to_string(back));
    Stage stage({750, 1334});
    auto& list = stage.root()
                     .insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .virtual_ = true}))
                     .as<ui::List>();
    auto make = [](std::size_t index) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 50);
      row.insertWithTag("name", cUI::newText({.text = "row " + std::to_string(index)}));
      return row;
    };
    // Rows used again keep what they show, as a filler that writes only the values that changed leaves them.
    list.setRows({12, make, [](ui::PrefabRoot&, std::size_t) {}});
    stage.frame();
    list.scrollTo(kY, 1e6);
    stage.frame(1 / 60.0F);
    list.scrollTo(kY, list.scrollOffset(kY) - back);
    stage.frame(1 / 60.0F);
    const std::size_t rows = list.children().size();
    // Its alpha written as it stands: the list lays its window again, where nothing moved.
    list.alpha = 1;
    stage.frame(1 / 60.0F);
    EXPECT_EQ(list.children().size(), rows) << "rows alive after the next frame";
  }
}

}  // namespace
