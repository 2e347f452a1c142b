// The gift boxes, the venue maps, the wish turtle and the tree prayer.
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* kGiftBox = "active.znqGiftBoxView.znqGiftBoxViewFabs";
constexpr const char* kOvuBox = "active.OvuZnqGiftBoxView.OvuZnqGiftBoxFabs";
constexpr const char* kYearEnd = "active.yearendBonusView.yearendBonusViewFabs";
constexpr const char* kParty = "active.znqPartyView.znqPartyFabs";
constexpr const char* kOvuParty = "active.ovuPartyView.ovuPartyFabs";
constexpr const char* kKuvor = "active.kuvorView.kuvorViewFabs";
constexpr const char* kNewYear = "active.newYearLuckView.newYearLuckViewFabs";
constexpr const char* kTurtle = "active.wishTurtleView.wishTurtleFabs";
constexpr const char* kTrees = "active.treePrayView.mainViewFabs";

// A shift of 0 means the part stays with the top edge, 290 that it goes down with the bottom edge,
// and 145, half of that, that it keeps to the middle. Stretch is the height it gains. The party
// map has 145 and 290: if placed by its middle, it grows 145 each way, so its top stays put and
// its bottom moves the full 290.
TEST(Celebrations, FollowATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kGiftBox, "createMainView", "_pbLucky", 145, 0},
      {kGiftBox, "createMainView", "_btnHistory", 290, 0},
      {kGiftBox, "createMainView", "_gMoreAward", 290, 0},
      {kYearEnd, "createMainView", "_btnChange", 290, 0},
      {kYearEnd, "createMainView", "_cusListView", 290, 0},
      {kGiftBox, "createHistory", "_cusScrollMapView", 0, 290},
      {kGiftBox, "createHistory", "_btnClose", 0, 0},
      {kParty, "createMainView", "_cusScrollMapView", 145, 290},
      {kParty, "createMainView", "_gGift", 290, 0},
      {kKuvor, "createMainView", "_btnBuild3", 0, 0},
      {kKuvor, "createMainView", "_txtActiveName", 290, 0},
      {kNewYear, "createMainView", "_cusScrollMapView", 0, 290},
      {kTurtle, "createActiveView", "_gBlessing/imgBlessing1", 145, 0},
      {kTurtle, "createActiveView", "_btnWish", 290, 0},
      {kTrees, "createMainView", "_rectTree1", 145, 0},
      {kTrees, "createMainView", "_btnGold", 290, 0},
      {kTrees, "createTreeView", "_btnUse", 145, 0},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    // The trace names module and path but not the factory, so a new row should have a pair of
    // these that no other row has.
    SCOPED_TRACE(std::string(module) + " " + path);
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01);
    EXPECT_NEAR(growth.stretch, stretch, 0.01);
  }
}

// ElementsAreArray compares count and order as well as names, so each list is complete for its
// view: a field newly hidden in the layout fails here until its row names it.
TEST(Celebrations, StartWithTheirNoticesHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kGiftBox, "createMainView", {"_gHint", "_gLimit"}},
      {kYearEnd, "createMainView", {"_gHint", "_gLimit"}},
      {kTurtle, "createAwardView", {"_CusListPre"}},
      {kTrees, "createMainView", {"_gBigAwardResult", "_gLimit"}},
      {kTrees, "createTreeView", {"_gAni"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_THAT(hiddenFields(build(module, factory)), ElementsAreArray(hidden)) << module << " " << factory;
  }
  // isShown also answers false when a group above is hidden, so this holds whichever of _gPart and
  // gPart_0 carries the flag.
  EXPECT_FALSE(isShown(find(build(kTurtle, "createAchiView_552"), "_gPart/gPart_0")));
}

TEST(GiftBoxEditions, DifferFromTheCelebration) {
  EXPECT_LT(find(build(kGiftBox, "createCalendar"), "_txtAward").yScale, 1);
  EXPECT_EQ(find(build(kOvuBox, "createCalendar"), "_txtAward").yScale, 1);
  for (const char* factory : {"createBigSkin", "createBigAnimal"}) {
    EXPECT_GT(find(build(kOvuBox, factory), "_gUnlock").y, find(build(kGiftBox, factory), "_gUnlock").y) << factory;
  }
  // Both masks hold the same two groups, so the order is the whole difference; a matcher that
  // ignores order would accept either edition for the other.
  EXPECT_THAT(childTags(find(build(kGiftBox, "createMainView"), "_gAwardMask")), ElementsAre("_gPos1", "_gPos2"));
  EXPECT_THAT(childTags(find(build(kYearEnd, "createMainView"), "_gAwardMask")), ElementsAre("_gPos2", "_gPos1"));
  EXPECT_THAT(childTags(build(kYearEnd, "createCalendar").root()), ElementsAre("img", "_gImg", "_txtDate", "_gTxt"));
  // findField answers null for a missing field, so absence can be tested without an exception.
  EXPECT_EQ(build(kYearEnd, "createUpgradeLevel").findField("_gPre"), nullptr);
}

// The button's number follows the map and not the mask: map4/Mask_5 holds _btnBuild4 and
// map1/Mask_4 holds _btnBuild1. In kOvuParty the button has no number, so there only the path
// through map9 tells which plot it belongs to.
TEST(VenueMaps, TagTheirBuildingsEachInTheirOwnWay) {
  const struct {
    const char *module, *plot;
    std::vector<std::string> children;
  } cases[] = {
      {kParty, "_gAllMap/map7", {"btnBuild7"}},         {kOvuParty, "_g_allMap/map9", {"btnBuild", "g_icon"}},
      {kKuvor, "_gAllMap/map4/Mask_5", {"_btnBuild4"}}, {kKuvor, "_gAllMap/map1/Mask_4", {"_btnBuild1"}},
      {kNewYear, "_gAllMap/map3", {"_btnBuild3"}},
  };
  for (const auto& [module, plot, children] : cases) {
    EXPECT_THAT(childTags(find(build(module, "createMainView"), plot)), ElementsAreArray(children)) << plot;
  }
}

}  // namespace
