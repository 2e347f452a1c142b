/*
 * Checks the screens of four tournament modules, which offer factories of the same names but build
 * them from different parts. Tables cover movement on a tall screen and fields hidden at the
 * start. The remaining tests read child tags, where order means drawing order, and compare scales
 * and column positions between objects. Each test builds its own prefabs, and only names and
 * numbers are taken from them.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr std::string_view kMartial = "active.QNWulinBattleView.QNWulinBattleFabs1";
constexpr std::string_view kMartialFights = "active.QNWulinBattleView.QNWulinBattleFabs2";
constexpr std::string_view kDebate = "active.BWbattleView.BWbattleFabs1";
constexpr std::string_view kCooking = "active.KRVChefView.KRVChefFabs1";
constexpr std::string_view kChildren = "active.groomSearchView.groomSearchFabs";

TEST(Tournaments, TallScreensMoveAndStretchTheRightParts) {
  // These four cover the outcomes in the table: unmoved, moved by half the gain, moved by all of
  // it, or unmoved at the top and grown by all of it. A part that both moves and stretches would
  // need a constant of its own.
  constexpr Growth kTop{0, 0}, kMiddle{145, 0}, kBottom{290, 0}, kStretches{0, 290};
  const struct {
    std::string_view module, factory, path;
    Growth expected;
  } cases[] = {
      {kMartial, "createSupremeFightView", "_g1", kMiddle},
      {kMartial, "createSupremeFightView", "_btnPrepare", kBottom},
      {kMartial, "createPrepareWarView", "_CusListPre2", kStretches},
      {kMartial, "createPkView", "gTop32/cusScrollView_1", kStretches},
      {kMartialFights, "createChaoticFight", "_txtCountdown", kTop},
      {kMartialFights, "createChaoticFight", "_gChallenge", kTop},
      {kMartialFights, "createChaoticFight", "_gTxt", kMiddle},
      {kMartialFights, "createChaoticFight", "_gBtnWuXueGe", kBottom},
      {kMartialFights, "createFightView", "_gEquip2", kTop},
      {kMartialFights, "createFightView", "_gQNRole2", kMiddle},
      {kMartialFights, "createFightView", "_gProperty2", kBottom},
      {kDebate, "createChaoticFight", "_g_desk1", kMiddle},
      {kDebate, "createChaoticFight", "_btnDefend", kBottom},
      {kDebate, "createSupremeFightView", "_gTimeInfo", kTop},
      {kDebate, "createLogFightView", "_g_name1", kTop},
      {kDebate, "createLogFightView", "_g_name2", kBottom},
      {kDebate, "createFormationView", "_cl_role", kStretches},
      {kCooking, "createChaoticFight", "_g_three", kMiddle},
      {kCooking, "createChaoticFight", "_cb_check", kBottom},
      {kCooking, "createFightPreview", "_gHonor1", kMiddle},
      {kCooking, "createMakeCookAnimView", "_pro_cook", kBottom},
      {kChildren, "createFightMainView", "_CusListGroom", kMiddle},
      {kChildren, "createFightMainView", "_btnNotice", kBottom},
      {kChildren, "createBattleView", "_enemyBlood", kTop},
      {kChildren, "createBattleView", "_myProessBlood", kBottom},
  };
  // One screen can be split between regions. In createFightView of the second martial module
  // _gEquip2 stays, _gQNRole2 moves by 145 and _gProperty2 by 290, and in the debate's
  // createLogFightView the two names go to opposite edges.
  for (const auto& [module, factory, path, expected] : cases) {
    // The text is streamed into a Message because string_view has no + for joining.
    SCOPED_TRACE(testing::Message() << module << ' ' << factory << ' ' << path);
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, expected.shift, 0.01);
    EXPECT_NEAR(growth.stretch, expected.stretch, 0.01);
  }
}

// An empty list is a real expectation: createPrepareWarView must start with no hidden field. The
// lists are in alphabetical order and must match exactly.
TEST(Tournaments, OnlyAFewPartsStartHidden) {
  const struct {
    std::string_view module, factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kMartial, "createPrepareWarView", {}},
      {kMartialFights, "createFightView", {"_gBgContain"}},
      {kMartialFights, "createGongFaDetailItem", {"_rect"}},
      {kDebate, "createSupremeFightView", {"_g_other"}},
      {kCooking, "createSupremeFightView", {"_g_other"}},
      {kCooking, "createMakeCookView", {"_g_chooseCook", "_mask_click"}},
      {kChildren, "createFightPrepareView", {"_gOpenAuto", "_txtOpenAuto"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << module << ' ' << factory;
  }
}

// The four modules share a factory name but not its layers, so one can't stand in for another. The
// martial line keeps name and score directly under the root where the debate and cooking lines
// have _g_txt. Cooking has no _imgSucess, and the children's line has no _imgLight.
TEST(Tournaments, EachEditionStacksItsOwnPartsIntoTheGuessLine) {
  // The prefab is a temporary inside the lambda, so the lambda hands back the tags and not objects
  // of the tree.
  auto layers = [](std::string_view module) { return childTags(build(module, "createGuessPlayer").root()); };
  EXPECT_THAT(layers(kMartial), ElementsAre("gIcon", "_txtName", "_txtScore", "_gVote", "_imgSucess", "_imgLight"));
  EXPECT_THAT(layers(kDebate), ElementsAre("gIcon", "_g_txt", "_gVote", "g_tag", "_imgSucess", "_imgLight"));
  EXPECT_THAT(layers(kCooking), ElementsAre("gIcon", "_g_txt", "_gVote", "_g_dish", "_imgLight"));
  EXPECT_THAT(layers(kChildren), ElementsAre("gIcon", "_rtxtInfo", "_gVote", "_imgSucess"));
}

// Later children cover earlier ones. The strip img_chat must come after _gContent to lie over the
// page, and _gTop comes last so that the strip doesn't cover it.
TEST(Tournaments, TheDebatesChatStripCoversTheStagePage) {
  EXPECT_THAT(childTags(build(kDebate, "createMainView").root()),
              ElementsAre("imgBg", "img_4", "imgTabBg1", "_imgTabBg2", "_gContent", "_gMainTab", "img_chat", "_gTop"));
}

TEST(Tournaments, OnlyTheRightFighterAndItsEffectsAreMirrored) {
  auto view = build(kMartialFights, "createFightView");
  std::vector<std::string> mirrored;
  for (const std::string& tag : childTags(view.root())) {
    // A negative xScale draws an object mirrored. The test for the underscore comes first, and &&
    // stops there for plain tags, so they are never looked up. Only direct children of the root
    // are examined.
    if (tag.starts_with('_') && find(view, tag).xScale < 0) mirrored.push_back(tag);
  }
  // The tags were collected in child order, so this fixes the order of the three objects as well
  // as their names.
  EXPECT_THAT(mirrored, ElementsAre("_gQNRole2", "_gDamageEffect2", "_gGongFaEffect2"));
}

TEST(Tournaments, ScheduleColumnsStandUnderTheirHeads) {
  for (std::string_view module : {kMartial, kDebate, kChildren}) {
    auto popup = build(module, "createRoundTimeView");
    auto row = build(module, "createRoundTimeItem");
    // The popup's head row supplies the column names, so a column added to both prefabs is checked
    // without a change here.
    auto columns = childTags(find(popup, "_gRow"));
    // The lists must agree before the loop runs, because it looks up each of the popup's tags in
    // the row. ASSERT leaves the whole test on a mismatch, so the modules after the failing one
    // aren't examined.
    ASSERT_EQ(childTags(find(row, "_gItemRow")), columns) << module;
    for (const std::string& tag : columns) {
      // The x values are local to their own groups, as the popup and the row are separate prefabs.
      // A column may stand up to 4 units from its head.
      EXPECT_NEAR(find(row, "_gItemRow/" + tag).x, find(popup, "_gRow/" + tag).x, 4) << module << ' ' << tag;
    }
  }
}

}  // namespace
