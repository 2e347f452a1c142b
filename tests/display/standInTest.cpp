#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/image.hpp"
#include "display/standIn.hpp"
#include "support/trees.hpp"

namespace {

using namespace cUI;
using display::StandIn;
using display::Vec;

StandIn standInOf(const ui::Object& element) {
  const auto& image = dynamic_cast<const display::Image&>(element);
  bool readsSiblings = false;
  return display::fitted(display::standInFor(std::string_view(image.path), display::Role::image), image, readsSiblings);
}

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

StandIn::Shape shapeOf(const ui::Object& element) { return standInOf(element).shape; }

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

/// The way that a dash's stroke runs in its parent, as drawn: along the longer side of a block, corner to corner of a
/// stroke, turned and scaled as the dash is. Nothing for a shape that runs no way.
std::optional<Vec> strokeOf(const ui::Object& dash) {
  const StandIn standIn = standInOf(dash);
  const Vec size = dash.extent();
  Vec way;
  if (standIn.shape == StandIn::kBlock) {
    way = size.x >= size.y ? Vec{size.x, 0} : Vec{0, size.y};
  } else if (standIn.shape == StandIn::kStroke) {
    way = size;
  } else {
    return std::nullopt;
  }
  const display::Transform turn = dash.transform();
  return turn(way) - turn(Vec{});
}

/// The angle between two ways, in degrees from 0 to 90, which way along each they run counting for nothing.
double angleBetween(Vec a, Vec b) {
  const double degrees = std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)) * 180 / std::numbers::pi;
  return std::min(degrees, 180 - degrees);
}

// Each dash of a dotted route is drawn as a short stroke along the route where it lies, as its art is turned to run
// along it: the way from one of its two nearest neighbours to the other, on the straight legs and round the bends, all
// but a few.
TEST(StandIn, EveryDashOfARouteRunsAlongItsCourse) {
  struct Route {
    std::string_view module, factory, lines;  ///< the group that holds the route's line groups, "" for the root
    int dashes;
  };
  const Route routes[] = {
      {"active.tradeView.tradeViewFabs", "createLine1View", "", 100},
      {"active.tradeView.tradeViewFabs", "createLine2View", "", 100},
      {"active.whiteReligionView.MapViewFabs", "createMapView", "_gLines", 150},
      {"active.buildMuseumView.mainViewFabs", "createMapRoad", "", 130},
  };
  constexpr double kMostOffCourse = 16;
  for (const Route& route : routes) {
    SCOPED_TRACE(std::string(route.module) + " " + std::string(route.factory));
    ui::Prefab tree = support::build(route.module, route.factory);
    const ui::Object& lines = route.lines.empty() ? tree.root() : support::find(tree, route.lines);
    int dashes = 0, offCourseCount = 0;
    std::string offCourse;
    for (const auto& line : lines.asGroup()->children()) {
      if (!line->asGroup()) continue;
      std::vector<const ui::Object*> run;
      for (const auto& each : line->asGroup()->children()) {
        if (each->tag().starts_with('d')) run.push_back(each.get());
      }
      for (const ui::Object* dash : run) {
        std::vector<const ui::Object*> others;
        for (const ui::Object* other : run) {
          if (other != dash) others.push_back(other);
        }
        ASSERT_GE(others.size(), 2U) << line->tag();
        auto distance = [&](const ui::Object* other) { return std::hypot(other->x - dash->x, other->y - dash->y); };
        std::ranges::partial_sort(others, others.begin() + 2, {}, distance);
        const Vec course{others[1]->x - others[0]->x, others[1]->y - others[0]->y};
        const std::optional<Vec> stroke = strokeOf(*dash);
        ASSERT_TRUE(stroke) << line->tag() << "/" << dash->tag() << " stands in as a shape that runs no way";
        EXPECT_LT(std::hypot(stroke->x, stroke->y), distance(others[0])) << line->tag() << "/" << dash->tag();
        if (angleBetween(*stroke, course) > kMostOffCourse) {
          offCourse += " " + std::string(line->tag()) + "/" + std::string(dash->tag());
          ++offCourseCount;
        }
        ++dashes;
      }
    }
    EXPECT_GE(dashes, route.dashes);
    // A few dashes at the ends of a leg are turned towards the next one, as their design turns them.
    EXPECT_LE(offCourseCount, dashes / 20) << "dashes off their course:" << offCourse;
  }
}

// A plate made for one line (a name, a title, a time, a number, a tip) carries that line, not the group that it
// opens: the caption across it, or else the line of texts across its middle; a bullet is a small mark before its
// caption.
TEST(StandIn, APlateOrABulletIsNoLargerThanWhatLiesOnItCallsFor) {
  struct Case {
    std::string_view module, factory, path;
    StandIn::Shape shape;
    Vec most, least{};
  };
  const Case cases[] = {
      // The band of a fight's defender, under the name at its left end and the count of servants at its right.
      {"active.BWbattleView.BWbattleFabs1",
       "createPreFightView",
       "gDefend/imgNameBg",
       StandIn::kPlate,
       {750, 60},
       {700, 40}},
      // A name plate at the side of a scene whose figure, notes and buttons follow it.
      {"active.bwShapeView.bwShapeViewFabs",
       "createSolveCaseView",
       "_g_npcInfo/_img_npcNameBg",
       StandIn::kPlate,
       {300, 60}},
      // The player's name plate, at the foot of the fight, as the enemy's at its top (200 by 44).
      {"active.treasureTombView.treasureTombFabs",
       "createFightView",
       "g_bottom/img_nameBg",
       StandIn::kPlate,
       {300, 60}},
      {"active.treasureTombView.treasureTombFabs", "createFightView", "img_enemyNameBg", StandIn::kPlate, {300, 60}},
      // The title plate at the top of a page of example cards, over the page's introduction and parchment.
      {"active.wujCard.wujCardViewFabs2", "createRule3", "img_titleBg", StandIn::kPlate, {300, 60}},
      {"active.wujCard.wujCardViewFabs2", "createRule5", "img_titleBg", StandIn::kPlate, {300, 60}},
      // The countdown's plate over the rank panel of the mahjong hall, the number's plate in a corner of a clue card,
      // and the tip's plate over a lottery's prize list.
      {"active.mahjongView.mahjongViewFabs", "createMainView", "_gJoin/gTopInfo/imgTimeBg", StandIn::kPlate, {300, 60}},
      {"active.bwDrawView.bwDrawFabs", "createCardItem", "_g_num/imgNumBg", StandIn::kPlate, {300, 60}},
      {"active.OvuLotteryView.OvuLotteryFabs", "createWinPrize", "_g_other/imgTipBg", StandIn::kPlate, {300, 60}},
      // A title plate over the list under it, a chooser's header over its drop-down, a heading plate over its scroll
      // view, the plate of a cost line under its button, the collection's plate over its list.
      {"home.missionView.mainViewFabs", "createDayMission", "_gDay/img_56", StandIn::kPlate, {300, 60}},
      {"gamelib.gNewUIFabs2", "createComboboxNew", "_img_chooseBg", StandIn::kPlate, {200, 60}},
      {"gamelib.gNewUIFabs2", "createSkinUpStar", "gSort/_imgSortTopBg", StandIn::kPlate, {174, 60}},
      {"home.qizhenView.qizhenViewFabs", "createQizhenDetailView", "_gTab1/_tipBox", StandIn::kPlate, {300, 60}},
      {"active.raiseArmyView.raiseArmyViewFabs", "createDownView_2", "_gOneRecruit/img_78", StandIn::kPlate, {355, 60}},
      {"active.bazhenFoodView.bazhenFoodFabs",
       "createProduceView",
       "gContent/gCollectCai/imgCollectBg",
       StandIn::kPlate,
       {500, 60}},
      // The middle plate of a duel's foot, under its tip, over the slots, scores and buttons that follow it.
      {"active.fjBailiqiView.mainViewFabs", "createMainView", "_gBottom/imgMidPlate", StandIn::kPlate, {300, 60}},
      {"active.wujBailiqiView.mainViewFabs", "createMainView", "_gBottom/imgMidPlate", StandIn::kPlate, {300, 60}},
      // The plate of a choice's heading, over the items to choose from and the prompt under them.
      {"active.bwShapeView.bwShapeViewFabs",
       "createSolveCaseView",
       "_g_choseReward/imgPlate",
       StandIn::kPlate,
       {400, 80}},
      // A banner that the stage strip lies on, with the time and countdown under the stage's name, still holds them.
      {"active.changeArea.changeAreaViewFabs",
       "createChangeAreaMainView",
       "_gTimeInfo/imgBanner",
       StandIn::kPlate,
       {750, 200},
       {700, 80}},
      // The bullets before the captions of a favour level.
      {"active.qySpringView.qySpringViewFab3", "createAvGoodItem", "img_0", StandIn::kDisc, {20, 20}},
      {"active.qySpringView.qySpringViewFab3", "createAvGoodItem", "_g_add/img_0_0", StandIn::kDisc, {20, 20}},
      {"active.qySpringView.qySpringViewFab3", "createGoodRewardItem", "img_8", StandIn::kDisc, {20, 20}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.module) + " " + std::string(each.factory) + " " + std::string(each.path));
    ui::Prefab tree = support::build(each.module, each.factory);
    const ui::Object& element = support::find(tree, each.path);
    EXPECT_EQ(shapeOf(element), each.shape);
    EXPECT_LE(element.extent().x, each.most.x);
    EXPECT_LE(element.extent().y, each.most.y);
    EXPECT_GE(element.extent().x, each.least.x);
    EXPECT_GE(element.extent().y, each.least.y);
  }
}

// The first of a run of plates of one art is drawn as the others are, not over them: the price plate beside the time
// and finish plates of a stall's upgrade, the gold plate beside the greed plate of a buff list.
TEST(StandIn, TheFirstOfARunOfPlatesOfOneArtIsAsTheOthers) {
  const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view> runs[] = {
      {"active.krvCookStreetTastView.krvCookStreetTastFabs1", "createUpgradeLevelView", "_g_box/_g_down/img_priceBg",
       "_g_box/_g_down/img_timeBg"},
      {"common.commonYamen2", "createBuffListView", "gTopItem/imgItemBg", "gTopItem/imgItemBg2"},
  };
  for (const auto& [module, factory, first, next] : runs) {
    SCOPED_TRACE(std::string(module) + " " + std::string(factory) + " " + std::string(first));
    ui::Prefab tree = support::build(module, factory);
    const Vec size = support::find(tree, first).extent(), nextSize = support::find(tree, next).extent();
    EXPECT_NEAR(size.x, nextSize.x, 0.01);
    EXPECT_NEAR(size.y, nextSize.y, 0.01);
  }
}

// No plate named for the one line that it carries (a name, a title, a time, a number, a tip) grows to hold the rest
// of its group, in any tree.
TEST(StandIn, NoPlateOfOneLineGrowsOverItsGroup) {
  constexpr float kHighest = 300;
  constexpr std::string_view kLines[] = {"namebg",  "titlebg", "timebg", "datebg", "numbg", "scorebg",
                                         "pricebg", "lvbg",    "tipbg",  "textbg", "txtbg", "descbg"};
  std::string grown;
  int plates = 0;
  for (const catalog::Entry& entry : catalog::all()) {
    ui::Prefab tree = support::build(entry.module, entry.factory);
    for (const ui::Object* each : support::allElements(tree.root())) {
      const auto* image = dynamic_cast<const display::Image*>(each);
      std::string tag(each->tag());
      std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
      auto isOfLine = [&tag](std::string_view line) { return tag.find(line) != tag.npos; };
      if (!image || !std::ranges::any_of(kLines, isOfLine)) continue;
      if (image->givenHeight().isGiven()) continue;
      ++plates;
      // As high as a column of a name's characters, set one under the other, at most.
      if (image->extent().y > kHighest) {
        grown += "  " + std::string(entry.module) + " " + std::string(entry.factory) + " " + std::string(each->tag()) +
                 ": " + std::to_string(image->extent().x) + " by " + std::to_string(image->extent().y) + "\n";
      }
    }
  }
  EXPECT_GT(plates, 300);
  EXPECT_EQ(grown, "") << "plates of one line drawn over their groups:\n" << grown;
}

}  // namespace
