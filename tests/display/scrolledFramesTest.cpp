// A frame in which a scroll view moved, and little else, is drawn from the frame before: every such frame equals, to
// the bit, a fresh stage's drawing of the same tree, under mirrored and turned parents, as elements enter and leave
// the view and as one of them changes on the way.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/log.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/text.hpp"

namespace {

struct Parent {
  const char* name;
  float xScale, yScale, rotation;
};

/// The building map's search screen, whose map scrolls sideways, in a group placed as `parent` says.
struct SearchMap {
  explicit SearchMap(const Parent& parent) {
    display::LogSink previous = display::setLogSink([](std::string_view) {});
    display::Object& holder = stage.root().insertWithTag("holder", cUI::newGroup());
    holder.x = 375, holder.y = 667;
    holder.xScale = parent.xScale, holder.yScale = parent.yScale, holder.rotation = parent.rotation;
    ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .create()
                                 .insertInto(*holder.asGroup(), "screen");
    screen.x = -375, screen.y = -667;
    display::setLogSink(previous);
    view = &screen.field<display::ScrollView>("_cusScrollView");
    // The name of the third building, which shows in the middle of the map.
    name = &view->child<display::Group>("Group_6")
                .child<display::Group>("_gBuild")
                .child<display::Group>("g3")
                .child<ui::Text>("txtName");
  }

  display::Stage stage{{750, 1334}};
  display::ScrollView* view = nullptr;
  ui::Text* name = nullptr;
};

/// Whether two frames hold the same commands, their transforms alike to the bit.
bool isSameToTheBit(const display::DrawList& one, const display::DrawList& other) {
  if (one != other) return false;
  auto bits = [](const display::DrawCommand& command) {
    std::vector<std::uint32_t> words;
    std::visit(
        [&words](const auto& each) {
          if constexpr (requires { each.transform; }) {
            for (float value : {each.transform.xAxis.x, each.transform.xAxis.y, each.transform.yAxis.x,
                                each.transform.yAxis.y, each.transform.origin.x, each.transform.origin.y}) {
              words.push_back(std::bit_cast<std::uint32_t>(value));
            }
          }
        },
        command);
    return words;
  };
  for (std::size_t each = 0; each < one.size(); ++each) {
    if (bits(one[each]) != bits(other[each])) return false;
  }
  return true;
}

TEST(ScrolledFrames, EachFrameOfAScrolledMapIsAFreshDrawingOfItUnderMirroredAndTurnedParents) {
  const Parent parents[] = {{"upright", 1, 1, 0},
                            {"mirrored", -1, 1, 0},
                            {"turned", 1, 1, 90},
                            {"mirroredAndTurned", -1, 1, 90},
                            {"scaledAndTilted", 1.3F, 0.7F, 12.5F}};
  // By whole pixels and fractions, to and fro, with jumps that bring other buildings in and take others out.
  const std::vector<double> steps = {3, 3,    0.5, 0.375, 1,     -2.25, 17.125, 3, -40, 200.5, 3,
                                     3, -0.1, 610, -3,    -1000, 0.25,  333.3,  3, -3,  3};
  for (const Parent& parent : parents) {
    SCOPED_TRACE(parent.name);
    SearchMap moved(parent);
    moved.stage.frame();
    double offset = moved.view->scrollRange(display::kX) / 2;
    moved.view->scrollTo(display::kX, offset);
    moved.stage.frame();
    int frame = 0;
    for (double step : steps) {
      ++frame;
      offset += step;
      moved.view->scrollTo(display::kX, offset);
      // A building's name changes on the way, as a controller writes it while the map scrolls.
      if (frame % 7 == 0) moved.name->setText("Frame " + std::to_string(frame));
      const display::DrawList drawn = moved.stage.frame(1 / 60.0F);
      SearchMap fresh(parent);
      fresh.name->setText(std::string(moved.name->text()));
      fresh.stage.frame();
      fresh.view->scrollTo(display::kX, moved.view->scrollOffset(display::kX));
      ASSERT_TRUE(isSameToTheBit(drawn, fresh.stage.frame(1 / 60.0F)))
          << "frame " << frame << " at " << moved.view->scrollOffset(display::kX);
    }
  }
}

}  // namespace
