// The festivals, the draws and the red packets.
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

// These names are written with the assets.fabs prefix, while the tables of the other tests start
// at active; both forms go to the same helpers.
constexpr std::string_view kLamps = "assets.fabs.active.lampView.mainViewFabs";
constexpr std::string_view kNewYearDraw = "assets.fabs.active.newYearDrawView.mainViewFabs";
constexpr std::string_view kCards = "assets.fabs.active.newYearCollectCardView.mainViewFabs";
constexpr std::string_view kBlessings = "assets.fabs.active.newYearCollectFuView.newYearCollectFuViewFabs";
constexpr std::string_view kNian = "assets.fabs.active.subdueNianView.subdueNianViewFabs";
constexpr std::string_view kLottery = "assets.fabs.active.OvuLotteryView.OvuLotteryFabs";
constexpr std::string_view kPackets = "assets.fabs.active.redPacketView.redPacketPerViewFabs";
constexpr std::string_view kDragon = "assets.fabs.active.dragonWishView.dragonWishViewFabs";
constexpr std::string_view kHouse = "assets.fabs.active.vtBaoHouseView.vtBaoHouseViewFabs";
constexpr std::string_view kNumbers = "assets.fabs.active.vxDrawView.vxDrawFabs";
// This module's name ends in Fab without an s, unlike its neighbours, and has to be spelled that
// way to be found.
constexpr std::string_view kVeils = "assets.fabs.active.findChouheungView.findChouheungViewFab";
constexpr std::string_view kDuck = "assets.fabs.active.nanXiongDuckView.nanXiongDuckFabs1";
constexpr std::string_view kWheel = "assets.fabs.active.nanXiongDuckView.nanXiongDuckFabs3";

// Stretch defaults to 0, so a row of four values says that the part keeps its height. On the new
// year draw _container has 0 and 290: it starts where it did and reaches further down, while
// _imgRabbit with a lone 0 does not change at all.
TEST(Festivals, EachPartKeepsToItsEdgeOnATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift, stretch = 0;
  } cases[] = {
      {kLamps, "createMainView", "_cusListView", 0, 290}, {kLamps, "createMainView", "_txtAllScore", 0},
      {kLamps, "createMainView", "_btnMy", 290},          {kLamps, "createSendView3", "_btnFind", 145},
      {kLamps, "createSendView3", "_gBtn/btn3", 290},     {kNewYearDraw, "createMainView", "_container", 0, 290},
      {kNewYearDraw, "createMainView", "_imgRabbit", 0},  {kNewYearDraw, "createMainView", "_btnTab1", 290},
      {kCards, "createMainView", "_txtDownTip2", 0},      {kBlessings, "createMainView", "_container", 0, 290},
      {kBlessings, "createMainView", "_imgLArrow", 145},  {kBlessings, "createMainView", "_btn2", 290},
      {kNian, "createMainView", "_btnProduce", 145},      {kNian, "createMainView", "_groupWeapon", 0},
      {kLottery, "createPrizePool", "_txt_totalNum", 0},  {kLottery, "createPrizePool", "_cl_todayView", 145},
      {kLottery, "createPrizePool", "_g_btn1", 290},      {kPackets, "createOutFrameView", "_gMidArea", 290},
      {kDragon, "createMainView", "_progress", 0},        {kDragon, "createMainView", "_gDragon", 145},
      {kDragon, "createMainView", "_gDraw", 290},         {kHouse, "createBaoActiveView", "_gDraw", 0},
      {kHouse, "createBaoActiveView", "_btnCheck", 290},  {kNumbers, "createMainView", "_cusListView", 145},
      {kVeils, "createTenView", "_rectMask", 0, 290},     {kVeils, "createOneView", "_imgArea", 0},
      {kVeils, "createOneView", "_txtUserName", 290},     {kDuck, "createMainView", "_btn_tab1", 145},
      {kWheel, "createLotteryView", "_btn_close", 145},
  };
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    const Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01) << module << " " << path;
    EXPECT_NEAR(growth.stretch, stretch, 0.01) << module << " " << path;
  }
}

// The lists are exact, and an empty one means that the view must start with every field visible. A
// part that a controller hides later does not belong here, since the tree is read straight after
// it is built.
TEST(Festivals, OnlyTheseFieldsStartHidden) {
  const struct {
    std::string_view module, factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kLamps, "createMainView", {}},
      {kLamps, "createSendView3", {"_imgNameBg"}},
      {kNewYearDraw, "createMainView", {"_imgPetBg", "_imgServantBg"}},
      {kNewYearDraw, "createMission2_484", {"_gMask", "_imgDone"}},
      {kHouse, "createBaoActiveView", {"_imgDetailBg"}},
      {kPackets, "createCheckHelpView", {}},
      {kVeils, "createMainView", {"_gChat2", "_imgAwardRed"}},
      {kVeils, "createRoleItem", {"_imgGet"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    EXPECT_THAT(hiddenFields(build(module, factory)), ElementsAreArray(hidden)) << module << " " << factory;
  }
}

// The names are put together from tag and number, lamp1 to lamp3 for the first factory, which
// gives nine lookups in all. The tag is a std::string so that the kind, a plain character pointer,
// can be added to it. A missing kind fails too, as find throws.
TEST(Festivals, NoKindOfLampIsShownUntilItIsChosen) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"createNoticeItem", "lamp"}, {"createSendItem", "gBtn"}, {"createFlyAwardView", "imgTip"}};
  for (const auto& [factory, tag] : cases) {
    auto view = build(kLamps, factory);
    for (const char* kind : {"1", "2", "3"}) EXPECT_FALSE(isShown(find(view, tag + kind))) << factory << kind;
  }
}

TEST(Festivals, ALampsWordsFadeInButForTheFirstKindsBlessing) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"createSendView1", {"_txtAchieve", "_txtDayNum"}}, {"createSendView2", {"_txtBless", "_txtBlessDetail"}}};
  for (const auto& [factory, words] : cases) {
    auto view = build(kLamps, factory);
    // The words start transparent through the alpha of their group, not through a visibility flag,
    // so showing the group would not be enough to make them appear.
    EXPECT_EQ(find(view, "_gAlpha").alpha, 0);
    EXPECT_EQ(childTags(find(view, "_gAlpha")), words);
    // The hand has to stay the last child of gLamp; a new child put after it fails here.
    EXPECT_EQ(childTags(find(view, "gLamp")).back(), "_imgHand");
  }
}

// Light and dark pieces hang under different parents, img_1 directly and its partner as
// g1/btnImage, so their own x and y cannot be compared and screen positions are used. The match is
// exact: moving one piece means moving its partner by the same amount.
TEST(Festivals, EveryDarkPieceCoversItsLightPiece) {
  auto picture = build(kNewYearDraw, "createMission1_551");
  for (int piece = 1; piece <= 9; ++piece) {
    const auto& light = find(picture, "img_" + std::to_string(piece));
    const auto& dark = find(picture, "g" + std::to_string(piece) + "/btnImage");
    EXPECT_EQ(screenX(dark), screenX(light)) << piece;
    EXPECT_EQ(screenY(dark), screenY(light)) << piece;
  }
}

TEST(Festivals, TheEnteringAwardsLandOnThePersonalPacketsSlots) {
  auto stage = build(kPackets, "createEnterEffectView"), packet = build(kPackets, "createMidPerView");
  // This pins the five slots before the loop takes its names from the same list, so a lost slot is
  // noticed and not just left out of the walk.
  EXPECT_THAT(childTags(find(stage, "_gAward")), ElementsAre("g1", "g2", "g3", "g4", "g5"));
  for (const std::string& slot : childTags(find(stage, "_gAward"))) {
    // The slots are in two separately built trees, so the shared measure is again the screen. A
    // slot that the packet lacks makes find throw and fails the test.
    EXPECT_EQ(screenX(find(stage, "_gAward/" + slot)), screenX(find(packet, "_gAward/" + slot)));
    EXPECT_EQ(screenY(find(stage, "_gAward/" + slot)), screenY(find(packet, "_gAward/" + slot)));
  }
}

// Both speeches have a text tagged _txtChat, and the addresses show which one the bare name means.
// Since _gChat2 starts hidden, text set through the field stays unseen until that group is shown,
// while the first speech is visible from the start.
TEST(Festivals, TheChatFieldIsTheSecondOfTwoSpeeches) {
  auto view = build(kVeils, "createMainView");
  EXPECT_EQ(&find(view, "_txtChat"), &find(view, "_gChat2/_txtChat"));
  EXPECT_TRUE(isShown(find(view, "_gChat1/_txtChat")));
}

// Comparing addresses proves that the short name and the long path lead to one object; two copies
// with equal contents would fail. Code may use the short names although _gWishSkin lies several
// groups deep.
TEST(Festivals, WhatIsPutIntoTheDragonsTopBarIsAFieldOfTheScreen) {
  auto view = build(kDragon, "createMainView");
  EXPECT_EQ(&find(view, "_txtDate"), &find(view, "_gTop/time/_txtDate"));
  EXPECT_EQ(&find(view, "_gWishSkin"), &find(view, "_gTop/mustGet/_gMustGet/_gWishSkin"));
}

// Two comparisons are enough for the full order from left to right: 2 before 3, and 3 before 1.
// The number in the tag is thus no guide to the place on the screen.
TEST(Festivals, TheChestsStandSecondThirdFirst) {
  auto view = build(kNumbers, "createMainView");
  EXPECT_LT(screenX(find(view, "_gBox/gText2/bmName")), screenX(find(view, "_gBox/gText3/bmName")));
  EXPECT_LT(screenX(find(view, "_gBox/gText3/bmName")), screenX(find(view, "_gBox/gText1/bmName")));
}

}  // namespace
