#include <cmath>
#include <string>

#include "display/image.hpp"
#include "display/standIn.hpp"
#include "support/trees.hpp"

namespace {

using namespace cUI;
using display::StandIn;
using display::Vec;

TEST(StandIn, ABackgroundHoldsWhatLiesOnItAndKeepsToItsFrame) {
  ui::Prefab row;
  row.insertWithTag("_imgBg", newImage("plate.png")).width(600);
  row.insertWithTag("award", newRect({80, 80})).at(-200, 50);
  row.insertWithTag("_imgIcon", newImage("icon.png"));
  EXPECT_EQ(row.field("_imgBg").extent(), (Vec{600, 208}));
  EXPECT_EQ(row.field("_imgIcon").extent(), (Vec{72, 72}));

  ui::Prefab popup;
  popup.insertWithTag("frame", newRect({700, 800}));
  popup.insertWithTag("_picture", newImage("scene.jpg")).at(0, -200);
  popup.insertWithTag("footer", newRect({700, 80})).at(0, 350);
  EXPECT_EQ(popup.field("_picture").extent(), (Vec{672, 372}));
}

StandIn::Shape shapeOf(const ui::Object& element) {
  const auto& image = dynamic_cast<const display::Image&>(element);
  return display::fitted(display::standInFor(std::string_view(image.path), display::Role::image), image).shape;
}

// Art that its design calls a dash or a dot stands in as one, on the screens that draw it; a separator whose art is
// also named "line" stays a long stroke.
TEST(StandIn, DashesAndDotsStandInAsTheirDesignsDrawThem) {
  struct Case {
    std::string_view module, factory, path;
    StandIn::Shape shape;
    float longest, shortest;
  };
  const Case cases[] = {
      // A dash of the sea trade's dotted route, its dashes 22.6 apart or more.
      {"active.tradeView.tradeViewFabs", "createLine1View", "_gLine9/d1", StandIn::kBlock, 20, 8},
      // Page dots in a cell 21 wide, the page shown also a small notice mark.
      {"active.newRechargeRewardView.mainFabs", "createPageItem", "imgInactivate", StandIn::kDisc, 21, 10},
      {"active.newRechargeRewardView.mainFabs", "createPageItem", "_imgActivate", StandIn::kDisc, 21, 10},
      {"active.hundredLeader.hundredLeaderViewFabs", "createNoStart", "_img_red", StandIn::kDisc, 32, 10},
      {"active.saveFamineView.otherViewFabs", "createSmallBtn", "_imgDefault", StandIn::kDisc, 32, 10},
      {"active.wujCard.wujCardViewFabs2", "createCircle", "_img_light", StandIn::kDisc, 32, 10},
      // Three dots 23.5 apart, and the dots beside a pack's name.
      {"active.buildMuseumView.otherViewFabs", "createExploreView", "_gDot/img2", StandIn::kDisc, 23.5, 6},
      {"common.activeShopFabs", "createChangeItem", "imgDotLeft", StandIn::kDisc, 24, 6},
      // The separator of a rank row, whose art shares the dashes' name.
      {"active.canal.canalViewFabs", "createPersonalItem", "imgLine", StandIn::kBlock, 750, 600},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.module) + " " + std::string(each.factory) + " " + std::string(each.path));
    ui::Prefab tree = support::build(each.module, each.factory);
    const ui::Object& element = support::find(tree, each.path);
    EXPECT_EQ(shapeOf(element), each.shape);
    const Vec size = element.extent();
    EXPECT_LE(std::max(size.x, size.y), each.longest);
    EXPECT_GE(std::max(size.x, size.y), each.shortest);
    if (each.shape == StandIn::kDisc) {
      EXPECT_EQ(size.x, size.y);
    }
  }
}

// The route's dashes leave a gap between neighbours all along both arcs, as a dotted line does, rather than running
// into each other as long strokes.
TEST(StandIn, TheSeaRouteShowsAGapBetweenEachDashAndTheNext) {
  int dashes = 0;
  for (std::string_view factory : {"createLine1View", "createLine2View"}) {
    ui::Prefab route = support::build("active.tradeView.tradeViewFabs", factory);
    for (const auto& leg : route.root().children()) {
      const auto& steps = leg->asGroup()->children();
      for (std::size_t next = 1; next < steps.size(); ++next) {
        const ui::Object &dash = *steps[next - 1], &after = *steps[next];
        const float apart = std::hypot(after.x - dash.x, after.y - dash.y);
        EXPECT_LT(dash.extent().x, apart - 4) << factory << " " << leg->tag() << "/" << dash.tag();
        ++dashes;
      }
    }
  }
  EXPECT_GT(dashes, 200);
}

}  // namespace
