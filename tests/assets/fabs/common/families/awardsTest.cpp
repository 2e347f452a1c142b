/*
 * Compares award popups, preview rows and achievement rows that several activities build in
 * slightly different forms. One table fixes the order of the root's children for each form,
 * another follows one popup's parts on a tall screen, and a third measures the horizontal distance
 * between parts that belong together. Order is part of the result because later children are drawn
 * over earlier ones.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using Names = std::vector<std::string>;

// The tournament is split over two modules: the award popup comes from the first and the defeat
// popup from the second.
constexpr const char* kTournament = "active.QNWulinBattleView.QNWulinBattleFabs1";
constexpr const char* kTournamentFight = "active.QNWulinBattleView.QNWulinBattleFabs2";
constexpr const char* kWorld = "active.wujWorldView.wujWorldFabs";
constexpr const char* kBlessings = "active.fiveBlessView.fiveBlessViewFabs2";
constexpr const char* kChess = "active.QNChessView.QNChessViewFabs";
constexpr const char* kHunt = "active.vtQiqinshiView.mainViewFabs";
constexpr const char* kDungeon = "active.FJDungeonView.FJDungeonFabs";
constexpr const char* kPuzzle = "active.hotdiaryView.hotdiaryFabs";
constexpr const char* kSpring = "active.qySpringView.qySpringViewFab2";

TEST(AwardFamilies, DrawEachFormInItsOrder) {
  const struct {
    const char *module, *factory;
    Names tags;
  } forms[] = {
      {kWorld,
       "createRankAwardView",
       {"imgBg", "_g_top", "imgContentBg", "imgButtomBg", "_btn_tab1", "_img_red1", "_g_content", "_g_bottom"}},
      {kBlessings,
       "createAwardPreview",
       {"imgBg", "_gTop", "imgContentBg", "_btnTab1", "_btnTab2", "_imgRed1", "_gContent", "_imgButtomBg", "_gBottom"}},
      {kTournamentFight,
       "createDefeatedView",
       {"imgBg", "img_525", "_txtTip1", "_txtTip2", "_btnConfirm", "_btnCancel"}},
      {kHunt, "createPreviewItem", {"_imgBg", "_gPreview", "container_5", "gInfo", "_gRightTip1", "_gRightTip2"}},
      {kDungeon, "createPreviewItem", {"_imgBg", "img_1305", "container_5", "gInfo", "_gRightTip1", "_gRightTip2"}},
      {kPuzzle, "createAchieveItem", {"_img_bg", "imgRedBg", "_txt_name", "_g_other", "_g_award"}},
      {kSpring, "createAchieveItem", {"_img_bg", "g_nameBg", "_txt_name", "_g_other", "_g_award"}},
  };
  // Forms of the same factory differ in small ways that must survive. Two createPreviewItem rows
  // differ only in their second child, _gPreview against img_1305. One popup puts its red dot
  // right after the first tab, the other after both tabs.
  for (const auto& [module, factory, tags] : forms) {
    EXPECT_EQ(childTags(build(module, factory).root()), tags) << module << ' ' << factory;
  }
}

TEST(AwardFamilies, PopupFillsATallScreen) {
  const struct {
    const char* path;
    float shift, stretch;
  } parts[] = {{"imgBg", 145, 0}, {"imgContentBg", 0, 290}, {"imgButtomBg", 290, 0}, {"_gContent", 0, 0}};
  // The parts have to work together: the content background keeps its place and grows 290, which
  // fills the room that opens above the bottom band as that band moves down 290. The frame picture
  // moves 145 and so stays in the middle.
  for (const auto& [path, shift, stretch] : parts) {
    Growth growth = growthOf(kTournament, "createAwardView", path);
    EXPECT_FLOAT_EQ(growth.shift, shift) << path;
    EXPECT_FLOAT_EQ(growth.stretch, stretch) << path;
  }
}

TEST(AwardFamilies, DotsKeepToTheirTabsAndButtonsCoverTheirStamps) {
  const struct {
    const char *module, *factory, *under, *over;
    float distance;
  } pairs[] = {
      {kTournament, "createAwardView", "_btnTab3", "_imgRed3", 70},
      {kChess, "createAwardView", "_btn3", "_imgRed3", 70},
      {kHunt, "createAchieveItem", "_imgGet", "_btnGet", 0},
      {kPuzzle, "createAchieveItem", "_img_get", "_btn_award", 0},
  };
  for (const auto& [module, factory, under, over, distance] : pairs) {
    ui::Prefab view = build(module, factory);
    // Screen positions are used because the two parts may sit in different groups. The result is
    // over minus under, so 70 puts the dot to the right of its tab, and 0 puts the button at the
    // same x as its stamp. Heights are not compared.
    EXPECT_FLOAT_EQ(screenX(find(view, over)) - screenX(find(view, under)), distance) << module << ' ' << over;
  }
}

}  // namespace
