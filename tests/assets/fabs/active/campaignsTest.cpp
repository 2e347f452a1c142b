// The summer palace, the museum escort and the sect-suppression campaign.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr std::string_view kPalaces = "assets.fabs.active.summerPalaceView.MapViewFabs";
constexpr std::string_view kEscort = "assets.fabs.active.buildMuseumView.mainViewFabs";
constexpr std::string_view kCampaign = "assets.fabs.active.whiteReligionView.whiteReligionViewFabs";

// Uses the objects' own x and y, not their screen positions, so it holds only for objects in the
// same group. The callers below compare parts of one line or route.
float distance(const ui::Object& a, const ui::Object& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Two views may share a path and still differ: _gItems moves by 145 in createTreasureView and not
// at all in createTreasureNoQizhenView.
TEST(Campaigns, EachPartKeepsToItsEdgeOnATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift;
  } cases[] = {
      {kPalaces, "createPalaceView", "_gBlood", 290},
      {kPalaces, "createPalaceView", "_gEvent", 0},
      {kPalaces, "createMonsterEventView", "_btnAttack", 290},
      {kPalaces, "createMonsterEventView", "_gPlayer", 290},
      {kPalaces, "createPlayerEventView", "_gPlayer", 290},
      {kPalaces, "createFightView", "_btnFight", 290},
      {kPalaces, "createFightView", "_txtUpName", 0},
      {kEscort, "createMapView", "_btnVisit", 290},
      {kEscort, "createMapView", "_gRank", 0},
      {"assets.fabs.active.buildMuseumView.otherViewFabs", "createTreasureView", "_gItems", 145},
      {"assets.fabs.active.buildMuseumView.otherViewFabs", "createTreasureNoQizhenView", "_gItems", 0},
      {kCampaign, "createRouteView", "_btnStudy", 290},
      {kCampaign, "createFightView", "_gServant", 290},
      {kCampaign, "createFightView", "_btnFight", 0},
  };
  for (const auto& [module, factory, path, shift] : cases) {
    EXPECT_NEAR(growthOf(module, factory, path).shift, shift, 0.01) << factory << " " << path;
  }
}

TEST(Campaigns, TheOpponentsPanelsEndInThePlayersPlaceOnEveryScreen) {
  constexpr float kEventArea = 634;  // where the exploration view puts a panel's origin
  for (std::string_view factory : {"createMonsterEventView", "createPlayerEventView"}) {
    // Each panel is built anew for both heights. The last bound depends on kEventArea: the
    // player's group must lie above height minus 50, so its y within the panel has to stay below
    // height minus 684.
    for (double height : {kDesignHeight, kTallHeight}) {
      auto panel = build(kPalaces, factory, height);
      const float players = kEventArea + screenY(find(panel, "_gPlayer"));
      EXPECT_LT(kEventArea + screenY(find(panel, "_btnMark")), kEventArea + screenY(find(panel, "_btnAttack")));
      EXPECT_LT(kEventArea + screenY(find(panel, "_btnAttack")), players) << factory << " " << height;
      EXPECT_LT(players, height - 50) << factory << " " << height;
      EXPECT_EQ(screenX(find(panel, "_gPlayer")), 0) << factory;
    }
  }
}

TEST(Campaigns, TheHubOpensOnTheTeamsRanks) {
  EXPECT_THAT(hiddenFields(build("assets.fabs.active.summerPalaceView.MainViewFabs", "createActiveView")),
              ElementsAre("_btnPersonal", "_btnTeam", "_gTop_2"));
}

TEST(Campaigns, NoDashOfTheMuseumRoadLiesOnAnotherOrApart) {
  auto road = build(kEscort, "createMapRoad");
  // Counts elements of every kind, not just dashes; the next test has to pick the images out of
  // the same list.
  EXPECT_EQ(allElements(*road.element()).size(), 137U);
  for (const std::string& line : childTags(*road.element())) {
    const auto tags = childTags(find(road, line));
    for (const std::string& tag : tags) {
      // Starts far above any accepted gap, so a dash alone in its line keeps 1000 and fails the
      // upper bound.
      float nearest = 1000;
      for (const std::string& other : tags) {
        // Without this test each dash would be measured against itself and nearest would be 0.
        if (other != tag)
          nearest = std::min(nearest, distance(find(road, line + "/" + tag), find(road, line + "/" + other)));
      }
      EXPECT_GE(nearest, 15) << line << " " << tag;
      EXPECT_LT(nearest, 22) << line << " " << tag;
    }
  }
}

TEST(Campaigns, TheMuseumRoadReachesItsOutermostDashes) {
  auto road = build(kEscort, "createMapRoad");
  // Each limit starts beyond the far side of the expected range, so the first dash replaces all
  // four. Screen positions are used because the dashes lie in different line groups.
  float left = 1000, right = -1000, top = 3000, bottom = 0;
  for (const ui::Object* dash : allElements(*road.element())) {
    if (dash->kind() != "image") continue;
    const float x = screenX(*dash), y = screenY(*dash);
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_FLOAT_EQ(left, -273.0995F);
  EXPECT_FLOAT_EQ(right, 223.3053F);
  EXPECT_FLOAT_EQ(top, 581.1817F);
  EXPECT_FLOAT_EQ(bottom, 1866.907F);
}

TEST(Campaigns, RoutesCurveWithTheirDashesTurnedAlongThemAbout17Apart) {
  auto map = build("assets.fabs.active.whiteReligionView.MapViewFabs", "createMapView");
  // The angle is kept as given, beyond a full turn: -649.2384 plus 720 is 70.7616 degrees.
  EXPECT_FLOAT_EQ(find(map, "_gLines/gLine7/d3").rotation, -649.2384F);

  // The turn of a dash against the way from the dash before it to the one after it, in degrees modulo a half turn.
  auto slant = [](const ui::Object& before, const ui::Object& dash, const ui::Object& after) {
    const double way = std::atan2(after.y - before.y, after.x - before.x) * 180 / std::numbers::pi;
    // A dash looks the same after half a turn, so a rotation of 100 against a way of -80 differs
    // by 180 and counts as 0. The result lies between -90 and 90.
    return std::remainder(dash.rotation - way, 180.0);
  };
  // Taken from the second dash of the first route as the measure for all the others, so the angle
  // at which the dash picture itself is drawn need not be known.
  const double usualSlant =
      slant(find(map, "_gLines/gLine1/d1"), find(map, "_gLines/gLine1/d2"), find(map, "_gLines/gLine1/d3"));
  float total = 0;
  int gaps = 0;
  for (int route = 1; route <= 8; ++route) {
    const std::string line = "_gLines/gLine" + std::to_string(route);
    // One child of a route is not a dash; in routes 4 and 5 the arrow img_1 is the extra one.
    const int dashes = static_cast<int>(childTags(find(map, line)).size()) - 1;
    // Dashes are fetched by number and not by child position, since a route may hold them in
    // reverse, as gLine5 does with d19 first.
    auto dash = [&](int number) -> const ui::Object& { return find(map, line + "/d" + std::to_string(number)); };
    float leastTurn = 360, mostTurn = -360;
    for (int number = 1; number < dashes; ++number) {
      const float apart = distance(dash(number), dash(number + 1));
      EXPECT_GE(apart, 14.3) << line << " d" << number;
      EXPECT_LE(apart, 21.9) << line << " d" << number;
      total += apart, ++gaps;
      // The first dash has none before it to give a direction. The last has none after it, and the
      // loop stops short of it.
      if (number == 1) continue;
      EXPECT_NEAR(slant(dash(number - 1), dash(number), dash(number + 1)), usualSlant, 4) << line << " d" << number;
      const float turn = std::remainder(dash(number).rotation, 360.0F);
      leastTurn = std::min(leastTurn, turn), mostTurn = std::max(mostTurn, turn);
    }
    EXPECT_GT(mostTurn - leastTurn, 5) << line << " runs straight";
  }
  // A route of n dashes has n - 1 gaps, so 149 gaps over 8 routes stand for 157 dashes.
  EXPECT_EQ(gaps, 149);
  EXPECT_NEAR(total / gaps, 17.5, 0.3);
}

// The dash with the highest number is the one next to the arrow, even in gLine5, where d19 is the
// first child. Child order therefore says nothing about a route's direction.
TEST(Campaigns, ARouteEndsAtItsArrowWhicheverWayItWasAdded) {
  auto map = build("assets.fabs.active.whiteReligionView.MapViewFabs", "createMapView");
  EXPECT_LT(distance(find(map, "_gLines/gLine4/d27"), find(map, "_gLines/gLine4/img_1")), 21);
  EXPECT_LT(distance(find(map, "_gLines/gLine5/d19"), find(map, "_gLines/gLine5/img_1")), 21);
  EXPECT_EQ(childTags(find(map, "_gLines/gLine5")).front(), "d19");
}

// Addresses are compared, so the bare name must give the very same object as the path. Each name
// is settled by itself: _btnBuy leads to item3 but _img_back to item2.
TEST(Campaigns, TheShopsFieldsAreThoseOfItsLastOffer) {
  auto shop = build("assets.fabs.active.whiteReligionView.MysteryShopViewFabs", "createMysteryShopView");
  EXPECT_EQ(&find(shop, "_btnBuy"), &find(shop, "_gItems/item3/_btnBuy"));
  EXPECT_NE(&find(shop, "_btnBuy"), &find(shop, "_gItems/item1/_btnBuy"));
  EXPECT_EQ(&find(shop, "_img_back"), &find(shop, "_gItems/item2/_img_back"));
}

}  // namespace
