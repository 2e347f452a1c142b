// The item bag, the armory, the shop and recharging.
#include <algorithm>

#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;

// The two bag modules differ only by the digit at the end: the pages come from this one, item
// details and the warehouse from the next.
constexpr const char* kBag = "home.propView.propViewFabs2";
constexpr const char* kItems = "home.propView.propViewFabs";
constexpr const char* kRecharge = "home.rechargeView.rechargeFabs";
constexpr const char* kShop = "home.shopView.shopViewFabs";

// Two fields of createGemsView differ only in spelling and must not be confused: _txt_noTip moves
// 145 with the middle, _txtNoTip moves 290 with the bottom. The list between keeps its place and
// grows by the full 290.
TEST(BagAndShop, FollowATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kBag, "createMainView", "_gDetail", 290, 0},
      {kBag, "createGemsView", "_cusListGem", 0, 290},
      {kBag, "createGemsView", "_txt_noTip", 145, 0},
      {kBag, "createGemsView", "_txtNoTip", 290, 0},
      {kRecharge, "createRecharge", "_g_cardList", 0, 0},
      {kRecharge, "createRecharge", "_mask_handGuide", 0, 290},
      {kRecharge, "createPrivilegeCard", "_cusList", 145, 0},
      {kRecharge, "createPrivilegeCard", "_txtBoardName", 290, 0},
      {"home.rechargeView.vipMonthMissionFabs", "createVipMissionView", "_btn_get", 145, 0},
      {"home.homeVipView.homeVipViewFabs", "createMainView", "_gView", 0, 0},
      {kShop, "createShopView", "_list", 0, 290},
      {kShop, "createOldShopView", "gMainGroup/imgBg", 0, 290},
  };
  // Module, factory and path come from the table, so covering another part takes one more row and
  // no new code.
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    SCOPED_TRACE(std::string(factory) + " " + path);
    Growth growth = growthOf(module, factory, path);
    // Compared exactly, so a layout whose result is off by a rounding step fails here.
    EXPECT_EQ(growth.shift, shift);
    EXPECT_EQ(growth.stretch, stretch);
  }
}

TEST(BagAndShop, StartWithLittleHidden) {
  EXPECT_THAT(hiddenFields(build(kItems, "createPropHeadMidItem")), ElementsAre("_gBook"));
  EXPECT_THAT(hiddenFields(build(kRecharge, "createPrivilegeCard")), ElementsAre("_gLight"));
  EXPECT_THAT(hiddenFields(build(kShop, "createNoSkinGiftItem")), ElementsAre("_imgLight"));
  // btnTail is reached by its path. isShown also takes the groups above a part into account, so
  // the check holds whether the button itself or a group around it is hidden.
  EXPECT_FALSE(isShown(find(build(kShop, "createShopView"), "gMainGroup/gTop/btnTail")));
}

TEST(BagAndShop, KeepThePlainTagsThatControllersFollow) {
  const struct {
    const char *module, *factory, *path;
  } cases[] = {
      {kBag, "createCompositeBtnGroup", "gBtn3/imgTitle1"},
      {kItems, "createPropItemDetail", "gInfo/cusScrollView/gContent"},
      {kItems, "createPropItemDetail", "gInfo/g_skinLock/btnSkinUnlock"},
      {kItems, "createWarehouseView", "_gDetail/gInfo/g_skill/cb_autoup"},
      {kItems, "createWarehouseView", "_gDetail/gInfo/gBtn/btnSend"},
      {kShop, "createShopView", "_gTab/btn3"},
      {kShop, "createOldShopView", "gMainGroup/gMiddle/btnAddGold"},
      {kShop, "createPreSceneView", "_g_info/Progress_1"},
  };
  // The test relies on find throwing when a step of the path is missing. Renaming or regrouping
  // any tag along the way fails it, while position, text and visibility play no part. The paths
  // are several steps deep because a tag alone need not be unique in the tree.
  for (const auto& [module, factory, path] : cases) EXPECT_NO_THROW(find(build(module, factory), path)) << path;
}

TEST(Armory, DrawsCancelOverChooseAndKeepsItsTitleInTheFrame) {
  ui::Prefab popup = build("gamelib.gNewUIFabs2", "createHyogoUpdateView");
  // Kept in a variable because the two searches below return iterators, which can only be compared
  // when they point into the same vector.
  std::vector<std::string> tags = childTags(popup.root());
  // An earlier place means drawn first, so cancel lies over choose. If _btnChoose were missing,
  // its search would give the end of the vector and the comparison would fail.
  EXPECT_LT(std::ranges::find(tags, "_btnChoose"), std::ranges::find(tags, "_btnCancel"));
  // Hiding the frame is a way to test nesting: the title can vanish with it only if it lies
  // inside, so a title moved out to the root would still be shown and fail the next line.
  find(popup, "_gBox").isVisible = false;
  EXPECT_FALSE(isShown(find(popup, "_bmTitle")));
}

}  // namespace
