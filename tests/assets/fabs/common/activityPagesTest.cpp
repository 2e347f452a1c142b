/*
 * Builds activity pages by module and factory name and checks the trees that come out: how far
 * named parts move or grow on a taller screen, which fields start hidden, and where children land
 * on the screen. The first two tests walk a table and hand each row to a shared helper, while the
 * last two build one prefab and compare its parts with each other. The tests share no state here,
 * so they can run in any order.
 */
#include "support/trees.hpp"

namespace {

using namespace support;

TEST(ActivityPages, TakeATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {"common.activeMainViewFabs", "createRankDetailView", "_cl_list", 145, 290},  // so its top edge stays
      {"common.activeMainViewFabs", "createRankDetailView", "_g_self", 290, 0},
      {"common.commonNoticeView", "createNoticeView", "_rectTap", 290, 0},
      {"common.commonNoticeView", "createNoticeView", "_scrollView", 0, 0},
      {"common.activeShopFabs", "createShopView", "_txtTip3", 290, 0},
      {"common.activeShopFabs", "createShopView2", "_cl_exchange", 0, 290},
      {"active.activeView.activeViewFabs", "createAutoSy", "_btnKeep", 290, 0},
      {"active.activeView.activeViewFabs", "createAutoSy", "_btnStream", 0, 0},
  };
  // A shift of 290 with no stretch follows the bottom edge, and 0 with 0 stays where it was. For
  // _cl_list the centre moves 145 while the height grows 290, so the top moves 145 - 290 / 2 = 0.
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    Growth growth = growthOf(module, factory, path);
    EXPECT_EQ(growth.shift, shift) << factory << ' ' << path;
    EXPECT_EQ(growth.stretch, stretch) << factory << ' ' << path;
  }
}

TEST(ActivityPages, WhatStartsHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {"common.homeBottom", "createBottomView", {"_imgMian"}},
      {"common.ResultBoxView", "createResultBoxView", {"_img_fail"}},
      {"common.activeMainViewFabs", "createTopRankView", {"_gTab2"}},
      {"common.activeShopFabs", "createShopItem", {"_imgMoney"}},
      {"common.activeShopFabs", "createShopItem2", {}},
      {"active.activityPreView.activityPreViewFabs", "createAwardView", {"_btnTab2"}},
  };
  // The whole list is compared, so a field that becomes hidden fails the test just as one that
  // becomes visible does. The empty list for createShopItem2 demands that nothing is hidden.
  for (const auto& [module, factory, hidden] : cases)
    EXPECT_EQ(hiddenFields(build(module, factory)), hidden) << factory;
}

TEST(ActivityPages, ASizedGroupLaysItsChildrenOutFromItsCorner) {
  ui::Prefab bar = build("common.TesselCommonFabs", "createCommonTopBar1");
  EXPECT_EQ(screenX(bar.field("_img_titlebg1")), 375);
  EXPECT_EQ(screenX(bar.field("_btn_back")), 750);
  // A screen position is compared with a local x, so this holds only while the offsets above the
  // group and the image's own offset inside it add up to nothing.
  EXPECT_EQ(screenX(bar.field("_img_title1")), bar.field("_g__title").x);
}

TEST(ActivityPages, EachBuffCounterHasItsOwnControls) {
  ui::Prefab block = build("active.activeView.activeViewFabs", "createAutoContent24");
  // Both groups repeat the same tags, so a part has to be looked up through its group, as in
  // gAdd2/txtNum3.
  EXPECT_EQ(childTags(find(block, "gAdd1")), childTags(find(block, "gAdd2")));
  EXPECT_EQ(find(block, "gAdd2/txtNum3").as<ui::RichText>().text(), "333");
  EXPECT_EQ(find(block, "gAdd2/btnSub3").y, find(block, "gAdd2/txtNum3").y);
}

}  // namespace
