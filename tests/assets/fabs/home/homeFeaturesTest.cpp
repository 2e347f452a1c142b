/*
 * Builds screens of six home modules by module and factory name, then checks where elements stand,
 * how they grow from the design height to the tall one, and which fields start hidden. The support
 * helpers build and measure, and the tests compare the results with expected numbers and names.
 * The tests share only the module names.
 */
#include "support/trees.hpp"

namespace {

using namespace support;

constexpr std::string_view kHome = "assets.fabs.home.homeView.homeViewFabs";
constexpr std::string_view kBags = "assets.fabs.home.luckyDipView.MainViewFabs";
constexpr std::string_view kQuests = "assets.fabs.home.missionView.mainViewFabs";
constexpr std::string_view kChat = "assets.fabs.home.multiChat.multiChatFabs";
constexpr std::string_view kScenes = "assets.fabs.home.playSceneView.playSceneFabs";
constexpr std::string_view kProfile = "assets.fabs.home.userView.userViewFabs";

TEST(HomeFeatures, QuestBackgroundCoversTheScreenFromTopToBottom) {
  for (double height : {kDesignHeight, kTallHeight}) {
    auto view = build(kQuests, "createMainView", height);
    EXPECT_NEAR(screenY(find(view, "_imgBg")), height / 2, 0.01);
  }
  // Growing by the whole difference d adds d/2 on either side of a middle that itself moves down
  // by d/2. So the top edge stays put and the bottom edge follows the screen's.
  EXPECT_NEAR(growthOf(kQuests, "createMainView", "_imgBg").stretch, kTallHeight - kDesignHeight, 0.01);
}

TEST(HomeFeatures, FollowATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift, stretch;
  } cases[] = {
      {kHome, "createMainUI", "_imgMailRed", 290, 0},
      {kHome, "createMainUI", "_gBottom", 0, 0},
      {kHome, "createHonorRedPacket", "_checkNo", 145, 0},
      {kBags, "createMainView", "_cusList", 0, 290},
      {kBags, "createMainView", "_gBottom/img_29", 290, 0},
      {kQuests, "createDayMission", "_CusListView", 0, 290},
      {kScenes, "createMainView", "_g_role", 145, 0},
      {kScenes, "createMainView", "_g_list", 290, 0},  // middle-relative twice
      {kScenes, "createMainView", "_cl_scene", 290, 0},
      {kProfile, "createFullScreenView", "_gBottom", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Growth growth = growthOf(c.module, c.factory, c.path);
    EXPECT_NEAR(growth.shift, c.shift, 0.01);
    EXPECT_NEAR(growth.stretch, c.stretch, 0.01);
  }
}

TEST(HomeFeatures, HideOnlyWhatTheControllerReveals) {
  const struct {
    std::string_view module, factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kBags, "createPageView", {"_endTxt", "_gEffect", "_imgTxt2", "_imgchat", "_txtCaht"}},
      {kQuests, "createMainMission", {}},
      {kQuests, "createAchieveItem", {"_imgDone"}},
      {kChat, "createVisitMsgView", {"_gAreaScroll", "_gPlayerScroll"}},
      {kScenes, "createMainView", {"_g_addFavor", "_g_buytip", "_g_gift", "_g_lock", "_g_none"}},
      {kProfile, "createNameCheck", {"_gBtn1", "_gBtn2", "_imgRed1", "_imgRed2"}},
      {kProfile, "createUpdateView", {"_imgGet"}},
      {kProfile, "createShareView", {"_btnGet", "_btnShare"}},
  };
  // The lists are compared whole and in order: a missing, extra or misplaced name fails, and {}
  // asserts that nothing starts hidden. Names stand in byte order, capitals first, as _imgTxt2
  // before _imgchat.
  for (const auto& c : cases) EXPECT_EQ(hiddenFields(build(c.module, c.factory)), c.hidden) << c.factory;
}

}  // namespace
