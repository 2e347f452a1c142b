/*
 * Checks the first scenes a player meets: the opening story, the server route list and the home
 * map. The tests build a prefab, in two cases change or compare it, and then look at positions,
 * visibility or the serialised form of single fields. Hiding a group in a built prefab serves to
 * find out whether another part lies inside it.
 */
#include "cli/treeFormat.hpp"
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kGuide = "gamelib.gGuideFabs";
constexpr const char* kHomeMap = "home.homeView.homeMapView";

TEST(OpeningScenes, TheTransitionCardCoversAnyScreen) {
  for (double height : {kDesignHeight, kTallHeight}) {
    ui::Prefab card = build(kGuide, "createGuideV68Tran", height);
    // Half the height is the middle of the screen, so both pictures must be centred for the design
    // height as well as the tall one.
    EXPECT_EQ(card.field("_img_bg").y, height / 2);
    EXPECT_EQ(card.field("_img_maskBg").y, height / 2);
  }
}

TEST(OpeningScenes, MostOfTheStageWaitsHidden) {
  EXPECT_THAT(hiddenFields(build(kGuide, "createGuideV68Video")),
              ElementsAre("_g_book", "_g_car", "_g_role1", "_g_role2", "_g_role3", "_g_talk1", "_g_talk2", "_img_lg",
                          "_rect_fight", "_rect_full", "_rect_mask", "_rect_talk"));
}

TEST(ServerRoute, ARoleRowsNoteHidesWithTheRoleOnlyWhereItLiesInIt) {
  // The first pair is spelled out so that the type of the list can be deduced; the second pair
  // then takes that type.
  for (auto [factory, staysShown] : {std::pair{"createRouteItem3", false}, {"createRouteItem4", true}}) {
    ui::Prefab row = build("assets.fabs.default.routeViewFabs", factory);
    row.field("_gMyInfo").isVisible = false;
    // The note's own flag is not touched. It disappears only if it lies inside the hidden group,
    // as in createRouteItem3; in createRouteItem4 it lies outside and stays.
    EXPECT_EQ(isShown(row.field("_txtTip")), staysShown) << factory;
  }
}

TEST(HomeMap, ASlotHasOnlyItsOwnParts) {
  ui::Prefab map = build(kHomeMap, "createhomeMap6303");
  // Slots are matched exactly, so one that needs no red dot or touch area must not carry an empty
  // one.
  EXPECT_THAT(childTags(map.field("_g14")), ElementsAre("gRole"));
  EXPECT_THAT(childTags(map.field("_g10")), ElementsAre("gRole", "gRed"));
  EXPECT_THAT(childTags(map.field("_g5")), ElementsAre("gRole", "gName", "gRed", "canTouchArea"));
  // The first child is drawn beneath its siblings, so slot 11 has to lie behind the others in
  // gAll.
  EXPECT_EQ(childTags(find(map, "gAll")).front(), "_g11");
}

TEST(HomeMap, AnEditionMovesOnlyWhatItNames) {
  ui::Prefab first = build(kHomeMap, "createhomeMap0"), later = build(kHomeMap, "createhomeMap3581");
  for (std::string_view slot : first.root().fieldNames()) {
    // Equal forms are expected for each slot except _g5, where they must differ. For _g10 the
    // right side is true, so the two texts must match; for _g5 it is false, so matching texts fail
    // the test.
    EXPECT_EQ(cli::toJson(first.field(slot)) == cli::toJson(later.field(slot)), slot != "_g5") << slot;
  }
}

}  // namespace
