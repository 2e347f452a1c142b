// The pawnshop, the silver exchange and the spring business.
#include <algorithm>

#include "support/trees.hpp"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr std::string_view kSpring = "assets.fabs.active.qySpringView.qySpringViewFab1";

// Only the shift is compared here. In the spring main view _g_wifeAdd moves the full 290 and
// _g_avArrow half of it, 145, while _btn_up of the maid view stays where it is.
TEST(Business, EachPartKeepsToItsEdgeOnATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift;
  } cases[] = {
      {"assets.fabs.active.pawnShopView.mainViewFabs", "createMainView", "_pShop", 290},
      {"assets.fabs.active.pawnShopView.mainViewFabs", "createMainView", "_txtIntroduce", 0},
      {"assets.fabs.active.pawnSilverView.mainViewFabs", "createMainView", "_txtCost", 290},
      {"assets.fabs.active.pawnSilverView.mainViewFabs", "createMainView", "_gY", 0},
      {kSpring, "createMainView", "_g_wifeAdd", 290},
      {kSpring, "createMainView", "_g_objUp", 290},
      {kSpring, "createMainView", "_g_avArrow", 145},
      {kSpring, "createMaidUpView", "_btn_up", 0},
      {"assets.fabs.active.qySpringView.qySpringViewFab3", "createAvStoryView", "_g_answer", 145},
      {"assets.fabs.active.qySpringView.qySpringViewFab3", "createAvStoryView", "_g_avName", 290},
  };
  for (const auto& [module, factory, path, shift] : cases) {
    EXPECT_NEAR(growthOf(module, factory, path).shift, shift, 0.01) << factory << " " << path;
  }
}

// The mark has a different tag in each pair, imgKuaFu_0 in the pawnshop and imgKuaFu in the silver
// exchange. Each master edition is therefore tested for the tag its own counterpart uses; with the
// wrong tag the Not check would pass without proving anything.
TEST(Business, OnlyTheFirstEditionsBearTheCrossServerMark) {
  auto barOf = [](std::string_view module) { return childTags(find(build(module, "createMainView"), "_gTop")); };
  EXPECT_THAT(barOf("assets.fabs.active.pawnShopView.mainViewFabs"), Contains("imgKuaFu_0"));
  EXPECT_THAT(barOf("assets.fabs.active.masterPawnshopView.mainViewFabs"), Not(Contains("imgKuaFu_0")));
  EXPECT_THAT(barOf("assets.fabs.active.pawnSilverView.otherViewFabs"), Contains("imgKuaFu"));
  EXPECT_THAT(barOf("assets.fabs.active.masterBankView.otherViewFabs"), Not(Contains("imgKuaFu")));
}

// Both panels are tagged imgBg, so they are counted: a lookup by that tag yields one object and
// could not tell whether the second was lost.
TEST(Business, TheLedgerKeepsBothPanelsOfOneTag) {
  auto ledger = build("assets.fabs.active.pawnShopView.mainViewFabs", "createLedgerView");
  EXPECT_EQ(std::ranges::count(childTags(find(ledger, "_gBox")), "imgBg"), 2);
}

TEST(Business, WallsStandBetweenThePlacesOfTheLand) {
  auto tags = childTags(*build(kSpring, "createLand").element());
  // Keeps the tags that begin with g, which covers the walls (group_wall) as well as g_lock and
  // g_place. What remains is 4 walls, 6 locks and 7 places, in child order.
  std::erase_if(tags, [](const std::string& tag) { return !tag.starts_with("g"); });
  EXPECT_THAT(tags, ElementsAre("group_wall4", "g_lock3", "g_lock7", "g_lock5", "g_lock2", "g_lock6", "group_wall1",
                                "g_place3", "g_place1", "g_place2", "g_place4", "g_place7", "group_wall3", "g_place5",
                                "g_place6", "group_wall2", "g_lock4"));
}

// Places are numbered from 2, so place 5 takes seating[3], which is g_build4. Its seats are tagged
// 100 times the place number plus the slot, from g_501a to g_513a.
TEST(Business, APlaceSeatsThirteenAndItsLayersLieOnTheLandsOrigin) {
  const std::string seating[] = {"g_build3", "g_build3", "g_build3", "g_build4", "g_build1", "g_build4"};
  for (int number = 2; number <= 7; ++number) {
    auto place = build(kSpring, "createPlace" + std::to_string(number));
    const std::string& building = seating[number - 2];
    for (int slot = 1; slot <= 13; ++slot) {
      EXPECT_THAT(childTags(find(place, building)), Contains("g_" + std::to_string(100 * number + slot) + "a"));
    }
    EXPECT_EQ(screenX(find(place, building + "/g_line1")), 0) << number;
    EXPECT_EQ(screenY(find(place, building + "/g_line1")), 0) << number;
  }
}

}  // namespace
