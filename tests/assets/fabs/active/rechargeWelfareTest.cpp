/*
 * Builds recharge and welfare screens by module and factory name and checks the resulting object
 * trees. Two table tests feed their rows to growthOf, for movement on a taller screen, and to
 * hiddenFields, for what is switched off at the start. The other tests build one or two prefabs
 * and read alpha, positions or child tags directly. Each test builds what it needs, so no state
 * passes between them and their order doesn't matter.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kFirstCharge = "active.firstChargeView.firstChargeViewFabs";
constexpr const char* kRecharge = "active.newRechargeRewardView.mainFabs";
constexpr const char* kBuilding = "active.chargeBuildingView.chargeBuildingViewFabs";
constexpr const char* kPreCreate = "active.preCreateView.preCreateViewFabs";
constexpr const char* kFlashSale = "active.skinFastBuyView.skinFastBuyFabs";
constexpr const char* kFeast = "active.skinFeastView.skinFeastFabs";
constexpr const char* kValuePacks = "active.valuePackView.valuePackFabs";
constexpr const char* kSignIn = "active.linkSignView.mainViewFabs";
constexpr const char* kSevenDays = "active.newSevenDayView.newSevenDayFabs";
constexpr const char* kReturn = "active.regressionView.regressionViewFabs";

// The touch areas are nearly transparent but not at zero: 2 / 255 is about 0.0078. The second one
// is reached through its parent _gDown, so moving it out of that group breaks the path as well.
TEST(RechargeWelfare, TheRewardCardsTouchAreasDoNotShow) {
  ui::Prefab card = build("active.cumulativeView.CumulativeViewFabs", "createAwardShowItem");
  for (const char* path : {"rect_2", "_gDown/rect_3"}) EXPECT_FLOAT_EQ(find(card, path).alpha, 2.0F / 255) << path;
}

// A row with 290 in both columns fits a part held by its lower edge: the edge drops by 290 and the
// part grows by 290, so its top stays where it was. A row with 290 and 0 moves down without
// changing size.
TEST(RechargeWelfare, ScreensFollowTheirEdgesOnATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kFirstCharge, "createMainView", "_gCusListView", 290, 0},
      {kFirstCharge, "createFirstCharge", "_imgTitle1", 0, 0},
      {kFirstCharge, "createFirstCharge", "_gAward", 290, 0},
      {kRecharge, "createCumulativeRecharge", "_gCusListView", 290, 290},
      {kBuilding, "createMainView", "_cusList", 290, 0},
      {kBuilding, "createAwardView", "_imgContentBg", 0, 290},
      {kPreCreate, "createPreCreateAwardItem", "_imgBg", 0, 290},
      {kPreCreate, "createPreCreateAwardItem", "_gDown", 0, 0},
      {kFlashSale, "createMainView", "_cl_skinlist", 145, 0},
      {kFlashSale, "createMainView", "_cl_notice", 290, 0},
      {kFeast, "createMainView", "_g_buy", 145, 0},
      {kSignIn, "createMainView", "_listMission", 0, 290},
      {kSignIn, "createMainView", "gMission/imgBg", 290, 290},
      {kSevenDays, "createMainView", "_cusMission", 0, 290},
      {kReturn, "createTaskView", "_scrollViewTask", 0, 290},
      {kReturn, "createTaskView", "_txtTip1", 290, 0},
  };
  for (const auto& one : cases) {
    // The module belongs in the trace because factory names and paths recur. For example,
    // _gCusListView is listed for two modules, and it grows in one and only moves in the other.
    SCOPED_TRACE(std::string(one.module) + " " + one.factory + " " + one.path);
    Growth growth = growthOf(one.module, one.factory, one.path);
    // The slack of 0.01 absorbs float rounding and is far too small to confuse a shift of 0, 145
    // or 290 with another.
    EXPECT_NEAR(growth.shift, one.shift, 0.01);
    EXPECT_NEAR(growth.stretch, one.stretch, 0.01);
  }
}

TEST(RechargeWelfare, WhatStartsHidden) {
  // Both award panels of the recharge module start with the same nine fields hidden, so they share
  // this list. The names stand in alphabetical order and have to stay so, because the comparison
  // below goes element by element.
  const std::vector<std::string> panel = {"_btnGet",    "_gAwardList", "_imgBtnGet", "_imgPropBg", "_imgRed",
                                          "_imgTimeBg", "_imgTip",     "_imgYlq",    "_txtTime"};
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kFirstCharge, "createServiceView", {"_cs_text"}},
      {kRecharge, "createShowAward", panel},
      {kRecharge, "createBigAwardItem", panel},
      {kFlashSale, "createMainView", {"_g_warn", "_img_soldout"}},
      {kFeast, "createMainView", {}},
      {kValuePacks, "createGiftItem", {"_imgBuy"}},
      {kValuePacks, "createSingleGift", {}},
      {kSignIn, "createMainView", {"_gSmallBg"}},
      {kSevenDays, "createMainView", {}},
      {kReturn, "createTransferRole", {"_gDownLoad"}},
  };
  for (const auto& one : cases) {
    // The whole list is compared, so a field that is newly hidden fails the row just as one that
    // is no longer hidden does. Empty braces demand that no field starts hidden.
    EXPECT_EQ(hiddenFields(build(one.module, one.factory)), one.hidden) << one.module << " " << one.factory;
  }
}

TEST(RechargeWelfare, OnlyThePagersAwardPanelHasAPlateUnderItsBonus) {
  // findField is used where the plate must be missing, since it can answer with null. The field
  // calls below are for a prefab in which both names must exist.
  EXPECT_EQ(build(kRecharge, "createShowAward").findField("_imgBuff2Bg"), nullptr);
  ui::Prefab page = build(kRecharge, "createBigAwardItem");
  // Only the height is compared, so the plate may be moved sideways. The match is exact, which
  // means both objects must be given the same y.
  EXPECT_EQ(page.field("_imgBuff2Bg").y, page.field("_txtBuff2").y);
}

// The matcher fixes the number, names and order of the columns, so a fourth column or a swapped
// pair fails.
TEST(RechargeWelfare, TheLimitedAwardsRankRowHasThreeColumns) {
  ui::Prefab row = build("active.limitAwardView.limitAwardFabs", "createRankViewItem");
  EXPECT_THAT(childTags(row.field("_gItemRow")), ElementsAre("txtRow1", "txtRow2", "txtRow3"));
}

TEST(RechargeWelfare, EachStageBoxOfTheGroupBuyStandsOverItsMark) {
  ui::Prefab view = build("active.bulkShoppingView.allServerViewFabs", "createMainView");
  // The number is appended to both prefixes, so stage 3 compares _gBox3 with _txt3. Screen
  // positions are used because the local x of two objects can be compared only if they share a
  // parent.
  for (int stage = 1; stage <= 6; ++stage) {
    std::string number = std::to_string(stage);
    EXPECT_EQ(screenX(view.field("_gBox" + number)), screenX(view.field("_txt" + number))) << stage;
  }
}

}  // namespace
