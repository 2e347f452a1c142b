/*
 * Compares regional editions of the same events: the duels, the building searches and the progress
 * screens. Editions share factory names to a large extent, so a table can name a factory once and
 * build it from two modules. The tests fix both what has to stay alike, such as the buildings'
 * tags, and what differs, such as anchors, fields, child order and hidden parts.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kFjDuel = "active.fjBailiqiView.mainViewFabs";
constexpr const char* kWujDuel = "active.wujBailiqiView.mainViewFabs";
constexpr const char* kKrvDuel = "active.krvBailiqiView.krvBailiqiFabs";
constexpr const char* kFjSearch = "active.fjMeifuSearchView.fjMeifuSearchFabs";
constexpr const char* kWujSearch = "active.wujHuafuSearchView.wujHuafuSearchFabs";
constexpr const char* kFjProgress = "active.fjGeView.fjGeFabs";
constexpr const char* kWujProgress = "active.wujLoveView.wujLoveFabs";

// Equal names do not mean equal anchors: _btnFight follows the bottom edge in kFjDuel with 290 but
// keeps to the middle in kKrvDuel with 145.
TEST(LineEvents, FollowATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kFjDuel, "createMainView", "_txtMyName", 0, 0},
      {kFjDuel, "createMainView", "_gMyRole", 145, 0},
      {kFjDuel, "createMainView", "_btnFight", 290, 0},
      {kKrvDuel, "createMainView", "_btnFight", 145, 0},
      {kWujDuel, "createBossFightView", "_btnSkip", 145, 0},
      {kWujDuel, "createBossAward", "_cusListView", 0, 290},
      {kKrvDuel, "createBossFightView", "_imgProgressDown", 290, 0},
      {kFjSearch, "createMainView", "_gBuild2", 145, 0},
      {kWujSearch, "createMainView", "_gBuild", 0, 0},
      {kFjSearch, "createOtherView", "_progress", 0, 0},
      {kFjSearch, "createOtherView", "_btnShop", 290, 0},
      {kFjProgress, "createMainView", "_container", 0, 290},
      {kWujProgress, "createMainView", "_gShow", 145, 0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.module << " " << expected.path);
    Growth growth = growthOf(expected.module, expected.factory, expected.path);
    EXPECT_NEAR(growth.shift, expected.shift, 0.01);
    EXPECT_NEAR(growth.stretch, expected.stretch, 0.01);
  }
}

// Each row gives a field, the module that has it and the module that must not. The boss fight
// appears twice with the modules swapped: one edition calls the field _enemyRole, the other
// _g_enemyRole, so code serving both has to pick the name by edition.
TEST(LineEvents, EditionsDifferInTheirFields) {
  const struct {
    const char *factory, *field, *with, *without;
  } cases[] = {
      {"createMainView", "_txtTip3", kFjDuel, kWujDuel},
      {"createMainView", "_txtTip5", kFjDuel, kWujDuel},
      {"createBossFightView", "_enemyRole", kFjDuel, kWujDuel},
      {"createBossFightView", "_g_enemyRole", kWujDuel, kFjDuel},
      {"createMainView", "_bmTitle", kWujProgress, kFjProgress},
  };
  for (const auto& edition : cases) {
    EXPECT_NE(build(edition.with, edition.factory).findField(edition.field), nullptr) << edition.field;
    EXPECT_EQ(build(edition.without, edition.factory).findField(edition.field), nullptr) << edition.field;
  }
}

TEST(LineEvents, EverySearchBuildingHasItsOwnPlainTags) {
  ui::Prefab layer = build(kFjSearch, "createMapBuild");
  ui::Prefab screen = build(kWujSearch, "createMainView");
  // The count is settled first, so the comparison and the loop below cannot pass on an empty
  // layer.
  ASSERT_EQ(childTags(layer.root()).size(), 20U);
  // Names and order of the buildings must agree between the separate layer of one edition and the
  // group inside the other's main screen.
  EXPECT_EQ(childTags(find(screen, "_gBuild")), childTags(layer.root()));
  for (const std::string& building : childTags(layer.root())) {
    EXPECT_THAT(childTags(find(layer, building)), ElementsAre("btnBuild", "gNameBg", "txtName", "imgGet"));
  }
}

// _gGet and _gAnim change places between the editions, so a child index means a different part in
// each. _imgPack_light starts hidden in the first edition only.
TEST(LineEvents, ProgressEditionsStackAndHideDifferently) {
  EXPECT_THAT(childTags(build(kFjProgress, "createProItem19").root()),
              ElementsAre("_imgNoGet", "_gGet", "_gAnim", "_txtPro"));
  EXPECT_THAT(childTags(build(kWujProgress, "createProItem").root()),
              ElementsAre("_imgNoGet", "_gAnim", "_gGet", "_txtPro"));
  EXPECT_THAT(hiddenFields(build(kFjProgress, "createMainView")), ElementsAre("_imgLight_open", "_imgPack_light"));
  EXPECT_THAT(hiddenFields(build(kWujProgress, "createMainView")), ElementsAre("_imgLight_open"));
}

}  // namespace
