// A panel that scrolls, in a building of the scrolled map, with a countdown in it: the map rests at its start as it
// opens, then moves further along in each frame, and in each the panel is scrolled and its countdown written too, in
// one order or another, the countdown growing, shrinking and emptied, under a parent upright, mirrored or turned. Each
// frame is what the tree draws anew: the panel's offsets, written among the map's and the countdown's, move the panel
// as written, not passed over as though only the countdown below the map had been written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/searchMap.hpp"
#include "ui/cUI.hpp"
#include "ui/label.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::frameUnlikeAFreshDrawing;

/// The time left as a countdown writes it, a second a frame.
std::string countdown(int frame) {
  const int left = 3599 - frame;
  std::string text = "00:00";
  text[0] = static_cast<char>('0' + left / 600), text[1] = static_cast<char>('0' + left / 60 % 10);
  text[3] = static_cast<char>('0' + left % 60 / 10), text[4] = static_cast<char>('0' + left % 10);
  return text;
}

/// The map scrolled to its middle, at rest, with a panel narrower than what it holds in the first building that shows:
/// a countdown and a strip.
struct MapWithAPanel {
  MapWithAPanel(float rotation, float xScale) : map{rotation, xScale, 1} {
    map.view->scrollTo(kX, middle);
    map.stage.frame(1 / 60.0F);
    Group* building = nullptr;
    for (const Owned& each : map.view->child<Group>("Group_6").child<Group>("_gBuild").children()) {
      auto& name = each->asGroup()->child<ui::Label>("txtName");
      const float x = toStage(name)(name.box().centre()).x;
      if (!building && x > 0 && x < 750) building = each->asGroup();
    }
    panel =
        &building->insertWithTag("panel", cUI::newScrollView({.width = 180.37, .height = 60.61, .x = 10.3, .y = 20.7}))
             .as<ScrollView>();
    clock = &panel->insertWithTag("clock", cUI::newText({.text = countdown(0), .size = 22})).as<ui::Text>();
    clock->x = 90.2F, clock->y = 30.1F;
    panel->insertWithTag("strip", cUI::newRect({420.5F, 10.25F})).y = 50;
    panel->scrollTo(kX, 29.88);
    for (int frame = 0; frame < 3; ++frame) map.stage.frame(1 / 60.0F);
  }

  support::SearchMapUnderAParent map;
  const double middle = map.view->scrollRange(kX) / 2;
  ScrollView* panel = nullptr;
  ui::Text* clock = nullptr;
};

TEST(PanelScrolledWithTheMap, EachFrameIsWhatTheTreeDrawsAnew) {
  struct Case {
    const char* what;
    std::function<void(MapWithAPanel&, int)> step;
  };
  // The map's offset in frame `i`: at its start for some frames, as it opens, then further along in each, by steps
  // of no round number.
  auto map = [](MapWithAPanel& on, int i) { on.map.view->scrollTo(kX, i < 4 ? 0 : on.middle + 97.31 * (i - 4)); };
  auto panel = [](MapWithAPanel& on, int i) { on.panel->scrollTo(kX, 29.88 + 7.13 * (i % 3)); };
  auto clock = [](MapWithAPanel& on, int i) { on.clock->setText(countdown(i)); };
  const Case cases[] = {
      {"the map, the panel, the countdown", [&](MapWithAPanel& on, int i) { map(on, i), panel(on, i), clock(on, i); }},
      {"the panel, the map, the countdown", [&](MapWithAPanel& on, int i) { panel(on, i), map(on, i), clock(on, i); }},
      {"the map, the countdown, the panel", [&](MapWithAPanel& on, int i) { map(on, i), clock(on, i), panel(on, i); }},
      {"the map, the panel, a countdown that grows, shrinks and is emptied",
       [&](MapWithAPanel& on, int i) {
         map(on, i), panel(on, i);
         on.clock->setText(i % 3 == 0 ? countdown(i) + " left" : i % 3 == 1 ? "" : countdown(i));
       }},
  };
  struct Parent {
    const char* name;
    float rotation, xScale;
  };
  const Parent parents[] = {{"upright", 0, 1}, {"mirrored", 0, -1}, {"turned", 33.25F, 1}};
  for (const Parent& parent : parents) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.what) + ", under a parent " + parent.name);
      MapWithAPanel on(parent.rotation, parent.xScale);
      for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        each.step(on, i);
        ASSERT_EQ(frameUnlikeAFreshDrawing(on.map.stage, 1 / 60.0F), "");
      }
    }
  }
}

}  // namespace
