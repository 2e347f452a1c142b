// A view that moves its content keeps the commands of what tests alike where the view now shows, by the sights it
// kept. Those sights are sums of floats that a fresh test sums otherwise: a view moved to within a float's last bits of
// where an element enters or leaves its sight draws it as a fresh drawing does, along either axis, for rects whose
// edges lie at any fraction, under parents upright, mirrored and turned.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/rect.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// How the stage's next frame differs from what its tree draws anew then: "" where it doesn't.
std::string frameAgainstAFreshDrawing(Stage& stage) {
  const DrawList drawn = stage.frame(1 / 60.0F);
  return difference(drawn, drawnAnew(stage));
}

TEST(AViewMovedToAnEdgeOfSight, DrawsWhatCrossesItAsAFreshDrawingWithinAFloatsLastBits) {
  struct Parent {
    const char* what;
    float rotation, xScale;
  };
  for (const Parent parent : {Parent{"upright", 0, 1}, Parent{"mirrored", 0, -1}, Parent{"turned", 90, 1}}) {
    for (const Axis axis : {kX, kY}) {
      SCOPED_TRACE(std::string(parent.what) + (axis == kX ? ", along x" : ", along y"));
      Stage stage({750, 1334});
      auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
      holder.x = 375.3F, holder.y = 600.7F, holder.rotation = parent.rotation, holder.xScale = parent.xScale;
      auto& view =
          holder
              .insertWithTag("view", cUI::newScrollView({.width = 300.3F, .height = 299.7F, .isBounceEnabled = false}))
              .as<ScrollView>();
      // Rects along the axis, their edges at fractions that no float holds exactly.
      std::vector<float> starts;
      for (int each = 0; each < 12; ++each) {
        const float start = 37.13F + 91.37F * static_cast<float>(each);
        auto& rect = view.insertWithTag("rect", cUI::newRect({.width = 20.3F, .height = 20.3F})).as<Rect>();
        (axis == kX ? rect.x : rect.y) = start;
        (axis == kX ? rect.y : rect.x) = 50;
        starts.push_back(start);
      }
      const float side = axis == kX ? 300.3F : 299.7F;
      stage.frame();
      int frame = 0;
      for (const float start : starts) {
        // Where the rect's near edge meets the view's far edge, and its far edge the view's near one.
        for (const double edge : {double(start) - 10.15 - side, double(start) + 10.15}) {
          if (edge <= 0) continue;
          view.scrollTo(axis, edge - 4);
          stage.frame(1 / 60.0F);
          // From 4 before it, to each float within 6 of the edge's, on either side.
          for (int ulps = -6; ulps <= 6; ++ulps) {
            float moved = static_cast<float>(edge);
            for (int step = 0; step < std::abs(ulps); ++step) moved = std::nextafter(moved, ulps < 0 ? 0.0F : 1e9F);
            view.scrollTo(axis, moved);
            ASSERT_EQ(frameAgainstAFreshDrawing(stage), "")
                << "frame " << ++frame << " at " << moved << ", " << ulps << " from an edge at " << edge;
          }
        }
      }
    }
  }
}

}  // namespace
