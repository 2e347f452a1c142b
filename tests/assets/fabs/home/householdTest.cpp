// Servants, pets, treasures and children.
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

// These names leave out the "assets.fabs." that homeFeaturesTest.cpp writes; catalog::entry takes
// a module either way.
constexpr const char* kServants = "home.servantView.mainViewFabs";
constexpr const char* kOffices = "home.servantView.servantOffViewFabs";
constexpr const char* kPets = "home.qizhenView.qizhenViewFabs";
constexpr const char* kReset = "common.commonResetFabs";

TEST(HouseholdScreens, FollowATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kServants, "createHundredStamp", "_gTabContent/cl_view", 0, 290},
      {kServants, "createMoushiView", "_cusListView2", 0, 290},
      {kServants, "createMoushiDetail", "_gMan", 145, 0},
      {kServants, "createMoushiDetail", "_cusScrollView", 290, 0},
      {kOffices, "createMainView", "_scrollView", 0, 290},
      {kOffices, "createMainView", "_txtTip2", 290, 0},
      {kPets, "createBreedingPet", "_gDew", 145, 0},
      {kPets, "createListView", "_CusListChange", 0, 290},
      {kPets, "createListView", "_gAllMove/gList/imgShade", 290, 0},
      {"common.userInfoView", "createUserView", "_containerBg", 0, 290},
      {"common.userInfoView", "createUserView", "_conRole", 290, 290},
      {"common.userInfoView", "createUserView", "_txtCustoms", 290, 0},
      {kReset, "createChooseView", "_cusLine", 0, 290},
      {kReset, "createChooseView", "_btnAllRe", 290, 0},
      {"home.childCongrat.childCongratFabs", "createMainView", "_gFinger", 290, 0},
      {"common.marriageAnimation", "createMarriageAnimation", "_imgBg", 0, 0},
      {"common.marriageAnimation", "createMarriageAnimation", "_gBoy", 290, 0},
  };
  // The names bind by position. shift and stretch are both floats, so swapping them here or in the
  // struct would still compile and compare the wrong ones.
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    SCOPED_TRACE(std::string(factory) + " " + path);
    Growth growth = growthOf(module, factory, path);
    // Compared exactly, where HomeFeatures allows 0.01: a case whose growth comes out a rounding
    // error away from 0, 145 or 290 fails.
    EXPECT_EQ(growth.shift, shift);
    EXPECT_EQ(growth.stretch, stretch);
  }
}

TEST(HouseholdScreens, StartWithTheirOtherStatesHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kServants, "createservantItem", {"_btnPro1", "_btnUp1"}},
      {kServants, "createCompoundDetail", {"_txtCompoundNum"}},
      {kOffices, "createRoleItem_1", {"_gAppoint", "_gChange", "_gCheck"}},
      {kOffices, "createRoleItem_2", {"_gAppoint", "_gChange"}},
      {kOffices, "createRoleItem_3", {"_gChange"}},
      {kPets, "createBreedingPet", {"_gInfo", "_gNoEgg"}},
      {kPets, "createListItem1", {"_imgRed"}},
      {kPets, "createQizhenDetailView", {"_btnUp", "_gBtnExchange", "_img14"}},
      {"common.userInfoView", "createUserView", {"_gNoHonor"}},
      {"home.childView.childViewFabs", "createMarriageItem2", {"_imgLight", "_imgLight2"}},
  };
  for (const auto& [module, factory, hidden] : cases) {
    // ElementsAreArray checks count and order too, so an entry must list every hidden field, in
    // the order in which hiddenFields gives them.
    EXPECT_THAT(hiddenFields(build(module, factory)), ElementsAreArray(hidden)) << factory;
  }
  EXPECT_FALSE(isShown(find(build("common.marriageAnimation", "createMarriageAnimation"), "_imgYjtx")));
}

TEST(AdvisorPortraits, DrawTheirFiguresInDepthOrderNotByNumber) {
  ui::Prefab portrait = build(kServants, "createMoushi13");
  // The order is what is tested: _gMan136 comes after _gMan140, so a tree that adds the figures by
  // counting up from 136 fails.
  EXPECT_THAT(childTags(portrait.root()), ElementsAre("_gMan137", "_gMan138", "_gMan139", "_gMan140", "_gMan136"));
  EXPECT_THAT(childTags(find(portrait, "_gMan136")), ElementsAre("imgRole", "gName"));
}

TEST(PetCards, AreMovedWholeIntoTheExchangeCell) {
  ui::Prefab card = build(kPets, "createListItem4"), cell = build(kPets, "createListItemChange");
  // Each direct child of the card is looked up by its tag in the cell and must stand at one common
  // offset: a child at (10, 20) on the card belongs at (181.21, 27.68) in the cell. Moving a child
  // in one factory without the other breaks this.
  for (const std::string& tag : childTags(card.root())) {
    EXPECT_NEAR(find(cell, tag).x - find(card, tag).x, 171.21, 0.01) << tag;
    EXPECT_NEAR(find(cell, tag).y - find(card, tag).y, 7.68, 0.01) << tag;
  }
}

TEST(ChildPlacards, RunTheirLinesAcrossOrDown) {
  // The two factories share a name and differ by module: in childViewFabs both texts have one y
  // and run side by side, in childView they have one x and stand one under the other.
  ui::Prefab across = build("home.childView.childViewFabs", "createPlacardView");
  EXPECT_EQ(find(across, "_rtxtTotal").y, find(across, "_rtxtMom").y);
  ui::Prefab down = build("home.childView.childView", "createPlacardView");
  EXPECT_EQ(find(down, "_rtxtTotal").x, find(down, "_rtxtMom").x);
}

TEST(HouseholdScreens, KeepThePlainTagsThatControllersFollow) {
  ui::Prefab task = build("home.servantView.juXianViewFabs", "createJuXianItem");
  EXPECT_NO_THROW(find(task, "_g_roleList/g_role5"));
  EXPECT_NO_THROW(find(task, "_g_servantList/txt_PR5"));
  ui::Prefab replace = build("home.qizhenView.servantViewQizhen", "createQizhenReplaceList");
  // Both arrow groups hold a child tagged imgArrowR1. Comparing addresses proves that a path is
  // followed through its parent and doesn't end at the first element with the last tag.
  EXPECT_NE(&find(replace, "gArrowR1/imgArrowR1"), &find(replace, "gArrowR2/imgArrowR1"));
  // The tree is a temporary that lives to the end of the full expression, so what find returns
  // must not be kept for a later statement.
  EXPECT_NO_THROW(find(build(kReset, "createWifeView"), "_btnTab2/btn"));
  EXPECT_NO_THROW(find(build(kServants, "createWifeFettersbookTab2"), "txtAttr4"));
}

}  // namespace
