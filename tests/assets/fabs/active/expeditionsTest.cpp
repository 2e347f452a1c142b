/*
 * Builds the expedition screens and checks how they take extra height, what they hide at first,
 * and how repeated or numbered parts are laid out. The old and new yards are held side by side,
 * since they share factory names but differ in anchors. The last two tests look at single trees,
 * where a name or a number alone does not tell which object is meant or where it stands.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kRun = "active.jinlongTempleView.otherViewFabs";
constexpr const char* kYard = "active.oolongYardView.oolongYardViewFabs";
constexpr const char* kNewYard = "active.newOolongYardView.oolongYardViewFabs";

// The shifts are compared exactly here, without a tolerance. The two _btnEnter rows, 415 and 125,
// lie 290 apart, and neither matches an edge or the middle, so the value of one yard cannot be
// carried over to the other.
TEST(Expeditions, TakeATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kRun, "createMainView", "_btnVisit", 290, 0},
      {kRun, "createMainView", "_txtClue", 0, 0},
      {kYard, "createMapView", "_BgMask", 145, 290},     // dims all of the screen
      {kNewYard, "createMapView", "_BgMask", 290, 290},  // as high as the screen, but following its bottom edge
      {kYard, "createMainView", "_btnEnter", 415, 0},
      {kNewYard, "createMainView", "_btnEnter", 125, 0},
      {"active.vtQiqinshiView.mainViewFabs", "createMainView", "_txtMyHp", 290, 0},
      {"active.vtQiqinshiView.mainViewFabs", "createPlotView", "_gTop", 0, 0},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    EXPECT_EQ(growth.shift, shift) << module << ' ' << path;
    EXPECT_EQ(growth.stretch, stretch) << module << ' ' << path;
  }
}

TEST(Expeditions, TheCompactRankPanelsHoldTheirTipOnTheirMiddle) {
  const struct {
    const char *module, *factory;
  } panels[] = {
      {kYard, "createTopRankView"},
      {kNewYard, "createTopRankView"},
      {"active.jinlongTempleView.mainViewFabs", "createMapView"},
      {"active.newJinLongTempleView.mainViewFabs", "createMapView"},
      {"active.trainingSoldierView.trainingSoldierFabs", "createTopRankView"},
  };
  for (const auto& [module, factory] : panels) {
    const ui::Prefab panel = build(module, factory);
    // EXPECT_FLOAT_EQ allows four units in the last place, which is far less than 0.0001 at this
    // size, so a tip at exactly 0 would fail. The y below must be exactly 0.
    EXPECT_FLOAT_EQ(find(panel, "_txtRankTip").x, -0.0001F) << module;
    EXPECT_EQ(find(panel, "_txtRankTip").y, 0) << module;
  }
}

TEST(Expeditions, WhatStartsHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kRun, "createMainView", {"_gChat", "_richTextNum", "_richTextTime"}},
      {kRun, "createNewPlayerEventView", {"_gCountDown", "_gEffect"}},
      {kRun, "createUserPropView", {"_gBox2"}},
      {"active.newJinLongTempleView.mainViewFabs",
       "createMainView",
       {"_gJoin", "_gNoJoin", "_rectJoinServer", "_txtJoinServer"}},
      {kYard, "createMainView", {}},
  };
  for (const auto& [module, factory, hidden] : cases)
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << factory;
}

// The tag _imgBg occurs twice in this tree. The field is the one inside gInfo, while the direct
// child of the root is a separate image, so setting the field leaves that image alone.
TEST(Expeditions, APaidEventsBackgroundFieldIsItsPanel) {
  ui::Prefab event = build("active.oolongYardView.oolongYardOtherViewFabs", "createRmbEventView");
  EXPECT_EQ(event.field("_imgBg").parent()->tag(), "gInfo");
  EXPECT_EQ(event.root().child("_imgBg").kind(), "image");
}

TEST(TroopTraining, SoldiersAreNumberedFromTheMiddleAndDrawnFromTheTop) {
  ui::Prefab people = build("active.trainingSoldierView.mapFabs", "createPeople");
  std::vector<std::string> own = childTags(people.field("_gMyRole")), enemy = childTags(people.field("_gEnemyRole"));
  // These must be ASSERTs: the ranges below step 8 from the start and 3 from the end, which would
  // leave a shorter vector.
  ASSERT_EQ(own.size(), 50);
  ASSERT_EQ(enemy.size(), 50);
  // Parentheses matter here: with braces the deduced type would be a vector of two iterators. The
  // order is that of the children, so index 0 is g2, not g1; the own side begins with its low
  // numbers and the enemy side ends with them.
  EXPECT_THAT(std::vector(own.begin(), own.begin() + 8), ElementsAre("g2", "g1", "g3", "g6", "g5", "g4", "g7", "g8"));
  EXPECT_THAT(std::vector(enemy.end() - 3, enemy.end()), ElementsAre("g3", "g1", "g2"));
  // Neighbouring numbers may stand on opposite sides of the middle: g12 at -90 and g13 at 30 are
  // 120 apart.
  EXPECT_EQ(find(people, "_gMyRole/g12").x, -90);
  EXPECT_EQ(find(people, "_gMyRole/g13").x, 30);
}

}  // namespace
