// The summer palace, the museum escort and the sect-suppression campaign.
#include <cmath>

#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr std::string_view kPalaces = "assets.fabs.active.summerPalaceView.MapViewFabs";
constexpr std::string_view kEscort = "assets.fabs.active.buildMuseumView.mainViewFabs";
constexpr std::string_view kCampaign = "assets.fabs.active.whiteReligionView.whiteReligionViewFabs";

float distance(const ui::Object& a, const ui::Object& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(Campaigns, EachPartKeepsToItsEdgeOnATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift;
  } cases[] = {
      {kPalaces, "createPalaceView", "_gBlood", 290},
      {kPalaces, "createPalaceView", "_gEvent", 0},
      {kPalaces, "createMonsterEventView", "_btnAttack", 290},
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

TEST(Campaigns, TheHubOpensOnTheTeamsRanks) {
  EXPECT_THAT(hiddenFields(build("assets.fabs.active.summerPalaceView.MainViewFabs", "createActiveView")),
              ElementsAre("_btnPersonal", "_btnTeam", "_gTop_2"));
}

TEST(Campaigns, NoDashOfTheMuseumRoadLiesOnAnotherOrApart) {
  auto road = build(kEscort, "createMapRoad");
  EXPECT_EQ(allElements(*road.element()).size(), 137U);
  for (const std::string& line : childTags(*road.element())) {
    const auto tags = childTags(find(road, line));
    for (const std::string& tag : tags) {
      float nearest = 1000;
      for (const std::string& other : tags) {
        if (other != tag)
          nearest = std::min(nearest, distance(find(road, line + "/" + tag), find(road, line + "/" + other)));
      }
      EXPECT_GT(nearest, 10) << line << " " << tag;
      EXPECT_LT(nearest, 22) << line << " " << tag;
    }
  }
}

TEST(Campaigns, ARouteEndsAtItsArrowWhicheverWayItWasAdded) {
  auto map = build("assets.fabs.active.whiteReligionView.MapViewFabs", "createMapView");
  EXPECT_LT(distance(find(map, "_gLines/gLine4/d27"), find(map, "_gLines/gLine4/img_1")), 21);
  EXPECT_LT(distance(find(map, "_gLines/gLine5/d19"), find(map, "_gLines/gLine5/img_1")), 21);
  EXPECT_EQ(childTags(find(map, "_gLines/gLine5")).front(), "d19");
}

TEST(Campaigns, TheShopsFieldsAreThoseOfItsLastOffer) {
  auto shop = build("assets.fabs.active.whiteReligionView.MysteryShopViewFabs", "createMysteryShopView");
  EXPECT_EQ(&find(shop, "_btnBuy"), &find(shop, "_gItems/item3/_btnBuy"));
  EXPECT_NE(&find(shop, "_btnBuy"), &find(shop, "_gItems/item1/_btnBuy"));
  EXPECT_EQ(&find(shop, "_img_back"), &find(shop, "_gItems/item2/_img_back"));
}

}  // namespace
