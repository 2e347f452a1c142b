/*
 * Builds the world map screens and the views opened from them, and checks their layout, their
 * hidden fields and the tags by which they are reached. Table tests run growthOf, hiddenFields or
 * childTags over rows of module and factory names, and two smaller tests set the height or hide a
 * group themselves. The table of plain tags fixes child order as well as names, so reordering
 * children fails even if nothing is renamed.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAreArray;

constexpr const char* kQn = "active.QNWorldView.QNWorldFabs";
constexpr const char* kBw = "active.bwWorldView.bwWorldViewFabs1";
constexpr const char* kBwStory = "active.bwWorldView.bwWorldViewFabs2";
constexpr const char* kWuj = "active.wujWorldView.wujWorldFabs";
constexpr const char* kKrv = "active.krvWorldView.krvWorldFabs";
constexpr const char* kQy = "active.qyWorldView.qyWorldViewFabs1";
constexpr const char* kLangYa = "active.langYaRankView.langYaRankViewFabs";
constexpr const char* kTravel = "active.krvTravelView.krvTravelFabs2";
constexpr const char* kTravelAwards = "active.krvTravelView.krvTravelFabs1";

// A veil that stands at half the height and is as tall as the screen covers it from 0 to the
// bottom if it is anchored in its middle. Both heights are tried, because a veil with a fixed
// height would fit only one of them.
TEST(WorldHubs, StoryVeilsCoverTheWholeScreen) {
  for (double height : {kDesignHeight, kTallHeight}) {
    for (auto [factory, veil] : {std::pair{"createStory1", "img_mask"}, std::pair{"createStory2", "_img_click"}}) {
      ui::Prefab scene = build(kBwStory, factory, height);
      EXPECT_FLOAT_EQ(screenY(find(scene, veil)), height / 2) << veil;
      // The height must have been given explicitly to the veil, since value() needs one to be
      // present.
      EXPECT_FLOAT_EQ(find(scene, veil).givenHeight().value(), height) << veil;
    }
  }
}

// Two map scrollers of the same name show the two ways to fill a taller screen. In the first row
// the scroller keeps its position and grows by 290. In the langYa row it grows by the same amount
// but its position moves by 145, as for a part held by its middle.
TEST(WorldHubs, FollowATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kQn, "createMainView", "_cusScrollMapView", 0, 290},
      {kQn, "createMainView", "_btnSkill", 290, 0},
      {kQn, "createChooseRoleView", "_gUpRole", 145, 0},
      {kBw, "createMainView", "_txt_topTime", 0, 0},
      {kBw, "createMainView", "_img_role1", 145, 0},
      {kBw, "createMainView", "_g_btnStt", 290, 0},
      {kWuj, "createMainView", "_btn_up", 145, 0},
      {kWuj, "createPlotView", "_btn_7", 0, 0},
      {kWuj, "createStagePlayView", "_txt_continue", 290, 0},
      {kKrv, "createMainView", "_gAllMap", 145, 0},
      {kQy, "createAwardPreView", "imgContentBg", 0, 290},
      {kLangYa, "createMainView", "_cusScrollMapView", 145, 290},
      {kTravel, "createMapView", "_cs_map", 0, 290},
      {kTravel, "createCookingView", "_g_myInfo", 290, 0},
      {kTravelAwards, "createDishTypeAward", "_btn_get", 290, 0},
  };
  for (const auto& expected : cases) {
    // Message is streamed into because the members are C strings, which + can't join.
    SCOPED_TRACE(testing::Message() << expected.module << " " << expected.path);
    Growth growth = growthOf(expected.module, expected.factory, expected.path);
    EXPECT_NEAR(growth.shift, expected.shift, 0.01);
    EXPECT_NEAR(growth.stretch, expected.stretch, 0.01);
  }
}

// Each list names all the fields that start hidden, in alphabetical order. The long one for
// createStory2 includes _img_click, the veil whose size is checked above, so it covers the screen
// only once it is shown.
TEST(WorldHubs, StartWithTheRightThingsHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kQn, "createMainView", {}},
      {kBw, "createMainView", {"_g_cityName", "_rt_touch"}},
      {kBwStory,
       "createStory2",
       {"_g_imgBg", "_g_moveDraw", "_g_tag", "_img_click", "_img_light", "_img_line", "_img_over1", "_img_over2",
        "_img_over3", "_img_over4", "_img_role1", "_img_role2", "_img_role3"}},
      {kBwStory, "createStory5", {"_img_line"}},
      {kKrv, "createMainView", {"_g_draw"}},
      {kQy, "createMainView", {"_btnUpgrade", "_rt_touch", "_txt_upgradeActiveNum"}},
      {kQy, "createAddFavorView", {"_btn_help", "_g_cb", "_txt_num", "_txt_warning"}},
  };
  for (const auto& expected : cases) {
    // ElementsAreArray takes the expected values from a vector at run time, where ElementsAre
    // would need them written out as arguments. It compares order too, and an empty vector matches
    // only an empty result.
    EXPECT_THAT(hiddenFields(build(expected.module, expected.factory)), ElementsAreArray(expected.hidden))
        << expected.module << " " << expected.factory;
  }
}

// These tags have no underscore, and the numbers in them don't follow the child order. In
// g_location2 the child g_loc1 comes last, in g_location3 it comes before g_loc4, and _gSkill has
// no g3. Code that goes by position would reach the wrong child, so look them up by tag.
TEST(WorldHubs, KeepThePlainTagsThatControllersReach) {
  const struct {
    const char *module, *factory, *path;
    std::vector<std::string> children;
  } cases[] = {
      {kQn, "createMainView", "_gAllMap/map3", {}},
      {kQn, "createSkillView", "_gSkill", {"g1", "g2", "g4", "g5"}},
      {kBw, "createMainView", "_g_allMap/map2", {"btnBuild24", "btnBuild23", "btnBuild22", "btnBuild21"}},
      {kWuj, "createMainView", "_g_allMap/map5", {"rt_notTouch5", "btnBuild5"}},
      {kTravel, "createMapComp", "_g_map/g_location2", {"g_loc0", "g_loc2", "g_loc3", "g_loc4", "g_loc1"}},
      {kTravel, "createMapComp", "_g_map/g_location3", {"g_loc0", "g_loc2", "g_loc3", "g_loc1", "g_loc4"}},
  };
  for (const auto& expected : cases) {
    ui::Prefab view = build(expected.module, expected.factory);
    EXPECT_THAT(childTags(find(view, expected.path)), ElementsAreArray(expected.children)) << expected.path;
  }
}

// Hiding _g_top shows whether the title belongs to it. In the bw module the title lies outside the
// bar and remains, and in the krv module it disappears with the bar, so code that needs the title
// there must keep the bar shown.
TEST(WorldHubs, OnlySomeAwardPreviewsHideTheirTitleWithTheBar) {
  for (auto [module, staysShown] : {std::pair{kBw, true}, std::pair{kKrv, false}}) {
    ui::Prefab preview = build(module, "createAwardPreView");
    find(preview, "_g_top").isVisible = false;
    EXPECT_EQ(isShown(find(preview, "_bm_title")), staysShown) << module;
  }
}

}  // namespace
