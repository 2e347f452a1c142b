/*
 * Checks the pages through which players join or create a team, both as finished activity pages
 * and as the family functions they can be made from. Finished pages are built by module name and
 * tested for their movement on a tall screen and for hidden fields. The family functions are
 * called directly with hand-picked options, to show that an optional part appears, and in the
 * right place among its siblings, only when it is asked for.
 */
#include "assets/fabs/common/families/bankGate.hpp"
#include "assets/fabs/common/families/emptySeat.hpp"
#include "assets/fabs/common/families/teamGate.hpp"
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
namespace families = assets::fabs::families;

constexpr const char* kShared = "common.activeMainViewFabs";
constexpr const char* kFamine = "active.saveFamineView.otherViewFabs";
constexpr const char* kPawnshop = "active.pawnShopView.mainViewFabs";
constexpr const char* kSilver = "active.pawnSilverView.otherViewFabs";
constexpr const char* kPalace = "active.summerPalaceView.MainViewFabs";
constexpr const char* kTraining = "active.trainingSoldierView.trainingSoldierFabs";

TEST(EntryGate, RegionsKeepToTheirEdgesOnATallScreen) {
  const struct {
    const char *module, *path;
    float shift;
  } cases[] = {
      {kShared, "_gJoin", 0},     {kShared, "_g_joinTeam", 145}, {kShared, "_rtxtRule", 290},
      {kFamine, "_btnCreate", 0}, {kFamine, "_btnAward", 290},   {kSilver, "_gBg", 145},
      {kSilver, "_gBottom", 290}, {kSilver, "_gJoin", 130},      {kTraining, "_gBtnEnter", 290},
  };
  // The table has no factory column because its pages all come from createMainView. The pawnshop
  // offers createShopView instead and is checked after the loop.
  for (const auto& [module, path, shift] : cases) {
    // Exact values are expected, including the 130 of _gJoin in kSilver, which is neither the 145
    // of a centred part nor the 290 of one at the bottom.
    EXPECT_EQ(growthOf(module, "createMainView", path).shift, shift) << module << ' ' << path;
  }
  EXPECT_EQ(growthOf(kPawnshop, "createShopView", "_gBg/img_24").shift, 0);
}

TEST(EntryGate, HidesOnlyWhatEachPageAsks) {
  EXPECT_THAT(hiddenFields(build(kShared, "createMainView")), ElementsAre("_gTop6"));
  EXPECT_THAT(hiddenFields(build(kFamine, "createMainView")), IsEmpty());
  EXPECT_THAT(hiddenFields(build(kPawnshop, "createShopView")), ElementsAre("_rtxtActiveData"));
  EXPECT_THAT(hiddenFields(build(kSilver, "createMainView")), ElementsAre("_gNoJoin"));
}

TEST(BankGate, PutsTheLimitSlotUnderTheMiddleAreasAndTheCrossServerMarkOnlyWhereAsked) {
  // The gate is made directly, with a limit slot but without asking for the cross-server mark. The
  // silver page then serves as the opposite case, where the mark must be there.
  ui::Prefab gate = families::bankGate({.background = "bg.jpg", .title = "title.png", .hasLimitSlot = true});
  EXPECT_THAT(childTags(gate.root()),
              ElementsAre("_gBg", "gDetail", "_gActiveLimit", "_gJoin", "_gNoJoin", "_gBottom", "_gTop"));
  EXPECT_THAT(childTags(gate.field("_gTop")), Not(Contains("imgKuaFu")));
  EXPECT_THAT(childTags(build(kSilver, "createMainView").field("_gTop")), Contains("imgKuaFu"));
}

TEST(TeamGate, HasAServerLinkOnlyWhereItIsGivenAPlace) {
  // The function adds its lines to a prefab that the caller owns, so an empty one is enough to
  // test it alone.
  ui::Prefab column;
  families::addTeamRuleLines(column, {.serverLink = {485, 157}});
  // The given x of 485 must come out unchanged on the screen, so nothing above the link may add an
  // offset of its own.
  EXPECT_EQ(screenX(column.field("_rectJoinServer")), 485);
  EXPECT_EQ(build(kFamine, "createMainView").findField("_gAreaLink"), nullptr);
}

TEST(TeamKit, RowsTakeTheirOptionalPartsInDrawingOrder) {
  // An optional part has a fixed place in the order. The first row has _gVip directly after the
  // head, the second has no _gVip but _rtxtForce after the area text, and the remaining parts stay
  // in the same sequence.
  EXPECT_THAT(childTags(build("common.commonTeamFabs", "createApplyItem").root()),
              ElementsAre("img_434", "_gHead", "_gVip", "_rtxtName", "_rtxtArea", "_btnOk", "_btnRefuse"));
  EXPECT_THAT(childTags(build(kPalace, "createApplyItem").root()),
              ElementsAre("img_434", "_gHead", "_rtxtName", "_rtxtArea", "_rtxtForce", "_btnOk", "_btnRefuse"));
  ui::Prefab seat = families::emptySeat("imgBg", cUI::newImage("seat.png"), {.buttonBacking = "ring.png"});
  // The backing ring has to come before the button, or it would be drawn over it. The red dot
  // comes last, so it stays on top.
  EXPECT_THAT(childTags(seat.field("_gAdd")), ElementsAre("img_1864", "_btnApply", "_imgRedApply"));
}

}  // namespace
