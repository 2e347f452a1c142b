/*
 * Checks the fight, servant and visit screens built by three modules. Tables cover how parts
 * follow a tall screen and what starts hidden; the remaining tests compare sibling variants, such
 * as two automatic fights or a current and an old select view, by the fields and child tags they
 * have. Fields that must exist are read with field, while findField is used where a missing one is
 * a valid answer and comes back as null.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

// Some factory names occur in more than one of these modules, createAutoFight2 for example, so a
// factory name identifies a screen only together with its module.
constexpr const char* kFirst = "common.commonYamen";
constexpr const char* kSecond = "common.commonYamen2";
constexpr const char* kArena = "common.threeXoneBattleView";

TEST(CourtOffice, FightScreensFollowTheirEdgesOnATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kFirst, "createAutoFight", "_CusListView2", 0, 290},
      {kFirst, "createAutoFight", "_txtTime", 290, 0},
      {kFirst, "createAutoFight", "_btnSkip", 0, 0},
      {kFirst, "createThreeEnterAni", "_txtAddZizhi", 290, 0},
      {kFirst, "createThreeEnterAni", "_txtChat", 0, 0},
      {kSecond, "createMultiMainView", "_btnMsg", 290, 0},
      {kSecond, "createMultiMainView", "gBg/imgBg", 0, 0},
      {kSecond, "createPreFightView", "_imgProgress", 290, 0},
      {kSecond, "createPreFightView", "_gCenter", 0, 0},
      {kSecond, "createFightAnimationView", "_gDownRole", 290, 0},
      {kSecond, "createWeiyaTipView", "_txtTip", 145, 0},
      {kSecond, "createAutoFight2", "_gEnemyBody", 145, 0},
      {kSecond, "createAutoFight2", "_enemyProgress", 145, 0},
      {kSecond, "createAutoFight2", "_myProgress", 290, 0},
      {kSecond, "createAutoFight2", "_cusListView", 0, 0},
      {kArena, "createBattleView", "_myProessBlood", 290, 0},
      {kArena, "createBattleView", "_enemyBlood", 0, 0},
  };
  for (const auto& one : cases) {
    // Both expectations below report the same trace, which names the factory and the path of the
    // failing row.
    SCOPED_TRACE(std::string(one.factory) + " " + one.path);
    Growth growth = growthOf(one.module, one.factory, one.path);
    // The tolerance of 0.01 absorbs float rounding in the layout, yet still keeps the three
    // expected shifts of 0, 145 and 290 well apart.
    EXPECT_NEAR(growth.shift, one.shift, 0.01);
    EXPECT_NEAR(growth.stretch, one.stretch, 0.01);
  }
}

TEST(CourtOffice, OnlyOverlaysAndHighlightsStartHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kFirst, "createServantItem", {"_g_info"}},
      {kSecond, "createOpServantItem", {}},
      {kFirst, "createThreeEnterAni", {"_imgLightL", "_imgLightR"}},
      {kSecond, "createPreFightView", {"_g_talent"}},
      {kSecond, "createPreFightItem", {"_gAniQizhen1", "_gAniQizhen2"}},
      {kSecond, "createAutoFight2", {"_gStream"}},
      {"common.visiteViewFabs", "createVisiteView", {"_cusListView"}},
  };
  // An item that has an overlay in one module may have none in the other: createServantItem hides
  // _g_info, while createOpServantItem must hide nothing.
  for (const auto& one : cases) EXPECT_EQ(hiddenFields(build(one.module, one.factory)), one.hidden) << one.factory;
}

TEST(CourtOffice, TheTwoAutomaticFightsDifferInThePlayersInfo) {
  // The second prefab is the createAutoFight2 of the first module. The table of tall screen cases
  // measures the one in the second module, which is another screen.
  ui::Prefab withText = build(kFirst, "createAutoFight"), withLines = build(kFirst, "createAutoFight2");
  // The left player's info is either a picture with a text or a servant line. A variant must lack
  // the other one's fields altogether, not merely hide them.
  for (const char* field : {"_imgtxtL", "_txtInfoL"}) {
    EXPECT_NE(withText.findField(field), nullptr) << field;
    EXPECT_EQ(withLines.findField(field), nullptr) << field;
  }
  EXPECT_EQ(withText.findField("_txtServantL"), nullptr);
  // The left line has to stand level with the right one.
  EXPECT_EQ(withLines.field("_txtServantL").y, withLines.field("_txtServantR").y);
}

TEST(CourtOffice, BothHalvesOfATwoServantRowAnswerToTheSameTags) {
  ui::Prefab row = build(kFirst, "createOpServantListItem");
  // The first half is pinned tag by tag and the second is then compared with it, so code that
  // fills one half by tag can fill the other in the same way. A part added to only one half fails
  // here.
  EXPECT_THAT(childTags(row.field("_g1")),
              ElementsAre("gHead", "gTagExile", "txtName", "txtLv", "txtZizhi", "txtShuxing"));
  EXPECT_EQ(childTags(row.field("_g2")), childTags(row.field("_g1")));
}

TEST(CourtOffice, TheOldSelectViewHasNoBodyAndNoHelpers) {
  EXPECT_THAT(childTags(find(build(kSecond, "createSelectView"), "_gAlpha/container")),
              ElementsAre("_gServant", "_gBody"));
  ui::Prefab old = build(kSecond, "createOldSelectView");
  // The match is exact, so the old view may hold nothing in this container beside _gServant,
  // whereas the current one adds _gBody after it.
  EXPECT_THAT(childTags(find(old, "_gAlpha/container")), ElementsAre("_gServant"));
  EXPECT_EQ(old.findField("_gHelpIcon"), nullptr);
}

}  // namespace
