/*
 * Builds the screens of the team events and checks where their parts stand, what starts hidden and
 * which parts belong to which group. Positions are read either through growthOf, which gives the
 * change on a taller screen, or with screenY on a prefab built at a chosen height. The grouping
 * test changes a freshly built tree by hiding one group and then asks isShown about another
 * object. Several events share tags such as _gBtnEnter but nest or place them differently, so the
 * tables name the module in each row.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCanalMap = "active.canal.canalMapViewFabs";
constexpr const char* kDiversion = "active.southToNorthView.southToNorthViewFabs";
constexpr const char* kDiversionMap = "active.southToNorthView.southToNorthMapViewFabs";
constexpr const char* kFamine = "active.saveFamineView.otherViewFabs";
constexpr const char* kSlots = "active.slotsMasterView.slotsMasterFabs";
constexpr const char* kShip = "active.treasureShipView.otherViewFabs";
constexpr const char* kVoyage = "active.treasureShipView.mainViewFabs";
constexpr const char* kMahjong = "active.mahjongView.mahjongViewFabs";
constexpr const char* kRecharge = "active.vxTeamRechargeView.vxTeamRechargeFabs";

TEST(TeamEvents, TheCanalsEntryRequirementDimsTheWholeScreen) {
  for (double height : {kDesignHeight, kTallHeight}) {
    ui::Prefab map = build(kCanalMap, "createMainView", height);
    // The reference points into map, so map has to stay alive for as long as dimmer is used.
    const ui::Object& dimmer = find(map, "_rectMask");
    // Subtracting the part of the height above the anchor gives the top edge, which must be 0
    // whatever the anchor is. With an anchor of 0.5 and a height h, the object stands at h / 2,
    // and h / 2 - 0.5 * h = 0. Together with the height check below, this means the dimmer reaches
    // from the top to the bottom of the screen.
    EXPECT_FLOAT_EQ(screenY(dimmer) - dimmer.anchorY * dimmer.givenHeight().value(), 0) << height;
    EXPECT_FLOAT_EQ(dimmer.givenHeight().value(), height);
  }
}

TEST(TeamEvents, EachRegionKeepsToItsEdgeOnATallScreen) {
  const struct {
    const char *module, *factory, *path;
    // The braces in each row fill Growth in the order shift, then stretch, so {290, 0} moves and
    // {0, 290} grows.
    Growth growth;
  } cases[] = {
      {kCanalMap, "createMainView", "_cusScrollMap", {0, 290}},
      {kCanalMap, "createMainView", "_chkFive", {290, 0}},
      {kCanalMap, "createMainView", "_imgArrowLeft", {0, 0}},
      {kDiversionMap, "createMainView", "_chkFive", {290, 0}},
      {kDiversionMap, "createMainView", "_imgArrowLeft", {290, 0}},
      {kDiversionMap, "createMainView", "_cusScrollProp", {290, 0}},
      {kDiversion, "createMainView", "_cusScrollView1", {0, 290}},
      {kDiversion, "createMainView", "_btnStart", {290, 0}},
      {kFamine, "createGameView", "_btnMission", {0, 0}},
      {kFamine, "createGameView", "_gSickle", {0, 0}},
      {kFamine, "createGameView", "_gSickle/imgSickle", {145, 0}},
      {kFamine, "createMapView", "_cusScrollView1", {145, 145}},
      {kSlots, "createShakeView", "_container2", {290, 0}},
      {kSlots, "createMapView", "_btnEnter", {0, 0}},
      {kShip, "createMapView", "_btnEnter", {290, 0}},
      {kVoyage, "createMainView", "_imgDock", {0, 0}},
      {kVoyage, "createMainView", "_rectLeft", {290, 0}},
      {kMahjong, "createMainView", "_gMyMahjong", {0, 0}},
      {kMahjong, "createMainView", "_btnDraw", {290, 0}},
      {kRecharge, "createMainView", "_btnInvite", {145, 0}},
      {kRecharge, "createActiveView", "_cusScrollGift", {0, 290}},
      {kRecharge, "createActiveView", "_cusList", {290, 0}},
  };
  // Two pairs of rows are easily mistaken for errors. _imgArrowLeft stays in place on the canal
  // map but drops by 290 on the diversion map. _gSickle stays at 0 while the image inside it moves
  // by 145, so the offset sits on the child and not on the group.
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.module) + " " + each.factory + " " + each.path);
    Growth growth = growthOf(each.module, each.factory, each.path);
    EXPECT_NEAR(growth.shift, each.growth.shift, 0.01);
    EXPECT_NEAR(growth.stretch, each.growth.stretch, 0.01);
  }
}

TEST(TeamEvents, FewThingsStartHidden) {
  EXPECT_THAT(hiddenFields(build(kMahjong, "createMainView")), ElementsAre("_gNoJoin"));
  EXPECT_THAT(hiddenFields(build(kRecharge, "createActiveView")), ElementsAre("_gCanGet"));
  // The plain tag rect is asked for through its object, not looked for in the list of fields as
  // the underscored names above are.
  EXPECT_FALSE(isShown(find(build(kMahjong, "createTeamItem"), "rect")));
  for (const char* module : {kCanalMap, kDiversion, kDiversionMap, kSlots, kShip, kVoyage}) {
    EXPECT_THAT(hiddenFields(build(module, "createMainView")), IsEmpty()) << module;
  }
}

// Hiding a group must also hide what is inside it and leave the rest alone, so staysShown tells
// whether the other object lies outside the group. On the canal map _imgOver goes with _gBlock,
// while on the diversion map it stays.
TEST(TeamEvents, HidingAGroupTakesAlongOnlyWhatBelongsToIt) {
  const struct {
    const char *module, *factory, *group, *other;
    bool staysShown;
  } cases[] = {
      {kCanalMap, "createBlockView", "_gBlock", "_imgOver", false},
      {kDiversionMap, "createBlockView", "_gBlock", "_imgOver", true},
      {kDiversion, "createMainView", "_gNoJoin", "_txtLimit1", false},
      {kShip, "createMainView", "_gNoJoin", "_txtLimit1", true},
      {kFamine, "createMapView", "_gBtnEnter", "_imgRedEnter", true},
      {kShip, "createMapView", "_gBtnEnter", "_imgRedEnter", false},
      {kFamine, "createBackPop", "_gBox", "_bmTitle", false},
      {kDiversion, "createDamDetailsView", "_gRandom", "_imgLine", false},
      {kDiversion, "createDamDetailsView", "_gRandom", "_gFixAward", true},
  };
  for (const auto& each : cases) {
    // A new prefab is built for each row because the next line changes it; a shared one would
    // carry hidden groups into later rows.
    ui::Prefab view = build(each.module, each.factory);
    find(view, each.group).isVisible = false;
    // isShown has to take the parents into account here, since the test switches off only the
    // group and never touches the other object's own flag.
    EXPECT_EQ(isShown(find(view, each.other)), each.staysShown) << each.module << " " << each.factory;
  }
}

TEST(TeamEvents, ThePlacingButtonsCoverTheVoyageButtons) {
  ui::Prefab voyage = build(kVoyage, "createMainView", kTallHeight);
  // std::pair turns the literals into const char*, so names of different length still give one
  // element type, which a braced list needs.
  for (auto [upper, lower] : {std::pair{"_btnOK", "_btnGo"}, std::pair{"_btnRotation", "_btnBack"}}) {
    EXPECT_FLOAT_EQ(screenX(find(voyage, upper)), screenX(find(voyage, lower)));
    EXPECT_FLOAT_EQ(screenY(find(voyage, upper)), screenY(find(voyage, lower)));
  }
  // These three layers stay at screen y 0 even at the tall height, unlike _rectLeft, which goes
  // down with the bottom edge.
  for (const char* layer : {"_gEffectShip", "_gBlock", "_gShip"}) EXPECT_FLOAT_EQ(screenY(find(voyage, layer)), 0);
}

}  // namespace
