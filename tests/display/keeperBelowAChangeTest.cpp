// A frame whose writes reach a scroll view and what lies in it draws the view on the canvas kept from the frame before,
// where nothing above it changed. A group of the game's own above the view that draws something of its own, written in
// the same frame as the view scrolls, changes above it: that frame draws what the group draws anew too, upright,
// mirrored and turned.
#include <gtest/gtest.h>

#include <string>

#include "catalog/catalog.hpp"
#include "display/rect.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;
using support::frameChanges::Meter;

TEST(AViewScrolledBelowAGroupThatDrawsItsOwn, DrawsTheGroupsOwnChangeInTheFrameInWhichBothAreWritten) {
  struct Parent {
    const char* what;
    float rotation, xScale;
  };
  struct Step {
    const char* what;
    bool isScrolled, isLevelWritten;
  };
  const Step steps[] = {{"the view scrolls, a rect in it moving", true, false},
                        {"the view scrolls, a rect in it moving", true, false},
                        {"the view scrolls, a rect in it moving, as the meter's level is written", true, true},
                        {"the view scrolls, a rect in it moving", true, false},
                        {"the meter's level is written alone", false, true},
                        {"the view scrolls, a rect in it moving, as the meter's level is written", true, true}};
  for (const Parent parent : {Parent{"upright", 0, 1}, Parent{"mirrored", 0, -1}, Parent{"turned", 90, 1}}) {
    SCOPED_TRACE(parent.what);
    Stage stage({750, 1334});
    auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 600, holder.rotation = parent.rotation, holder.xScale = parent.xScale;
    auto& meter = holder.insertWithTag("meter", makeOwned<Meter>()).as<Meter>();
    auto& view = meter.insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300, .hideBackground = false}))
                     .as<ScrollView>();
    for (int each = 0; each < 20; ++each) {
      view.insertWithTag("rect", cUI::newRect({.width = 40, .height = 40})).x = 20 + 60.0F * static_cast<float>(each);
    }
    // A rect in sight, which moves as the view scrolls.
    Object& rect = *view.children()[4];
    stage.frame();
    double offset = 100;
    view.scrollTo(kX, offset);
    stage.frame(1 / 60.0F);
    for (int frame = 0; frame < 3; ++frame) {
      for (const Step& step : steps) {
        if (step.isScrolled) view.scrollTo(kX, offset += 3), rect.y = rect.y + 1.5F;
        if (step.isLevelWritten) meter.level = meter.level + 0.125F;
        const DrawList drawn = stage.frame(1 / 60.0F);
        ASSERT_EQ(difference(drawn, drawnAnew(stage)), "") << step.what << ", at " << offset;
      }
    }
  }
}

}  // namespace
