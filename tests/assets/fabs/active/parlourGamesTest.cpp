// The card game, the couplets duel, sugar making's second edition, the street kitchen and the feasts.
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// These dotted module names go unchanged to build and growthOf. Other tests in this suite write
// the same kind of name with a leading assets.fabs, so both spellings reach the same helpers.
constexpr const char* kTable = "active.wujCard.wujCardViewFabs1";
constexpr const char* kLobby = "active.wujCard.wujCardViewFabs2";
constexpr const char* kCouplets = "active.wujCoupletsView.wujCoupletsFabs";
constexpr const char* kPapers = "active.happyReSugarView.happyReSugarViewFabs2";
constexpr const char* kSugar = "active.happyReSugarView.happyReSugarViewFabs3";
constexpr const char* kHandbook = "active.krvCookStreetTastView.krvCookStreetTastFabs1";
constexpr const char* kKitchen = "active.krvCookStreetTastView.krvCookStreetTastFabs2";
constexpr const char* kFeasts = "active.krvFeastView.krvFeastFabs";

// Each row gives how far a part moves and how much it grows when the screen becomes taller. A
// shift of 290 keeps a part with the bottom edge, and 145, half of that, keeps it with the middle.
// A shift of 0 with a stretch of 290 leaves the top in place and gives the whole gain to the part,
// as lists need.
TEST(ParlourGames, FollowATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch;
  } cases[] = {
      {kTable, "createMainView", "_g_myCard", 145, 0},
      {kTable, "createMainView", "_btn_cancelAI1", 290, 0},
      {kTable, "createMainView", "_g_effect", 0, 0},
      {kTable, "createGuideVew1", "_g_card", 145, 0},
      {kLobby, "createEnterView", "_txt_tip1", 290, 0},
      {kLobby, "createAchieveView", "_cl_cusListView", 0, 290},
      {kLobby, "createAchieveView", "_btn_one", 290, 0},
      {kCouplets, "createMainView", "_g_ideaView", 145, 0},
      {kCouplets, "createMainView", "_pro_confidence", 290, 0},
      {kSugar, "createGameView", "_gCup/cup2", 145, 0},
      {kSugar, "createGameView", "_gThreeN/rectDim", 145, 290},
      {kKitchen, "createPartComp", "_g_fish", 290, 0},
      {kKitchen, "createPartComp", "_g_aniLayer", 0, 0},
      {kHandbook, "createHandbookView", "_cusListView", 0, 290},
      {kFeasts, "createMainView", "img_listBg", 290, 290},
      {kFeasts, "createMainView", "_g_btnOpen", 290, 0},
  };
  // The binding takes the members by position, so a field added to the struct above must be added
  // here in the same place or the loop won't compile.
  for (const auto& [module, factory, path, shift, stretch] : cases) {
    // The expectations below print only numbers, so the trace names the row that failed. The first
    // operand has to become a std::string because two C strings can't be joined with +.
    SCOPED_TRACE(std::string(factory) + " " + path);
    Growth growth = growthOf(module, factory, path);
    EXPECT_NEAR(growth.shift, shift, 0.01);
    EXPECT_NEAR(growth.stretch, stretch, 0.01);
  }
}

TEST(WaterGameStalls, KeepTheirTimeLineAtTheBottomEdge) {
  // The expected shift is written as the difference of the two screen heights, so it holds if
  // those constants change, unlike the literal numbers in the table above.
  for (const char* factory : {"createMainView", "createOtherView"}) {
    EXPECT_NEAR(growthOf(kSugar, factory, "_rtxtTime").shift, kTallHeight - kDesignHeight, 0.01) << factory;
  }
  // A shift alone would still match if the line were misplaced by the same amount on both screens,
  // so the position itself is pinned too. The two views differ by about 5.126. The temporary
  // prefab lives until the end of the full expression, which is long enough for screenY to read
  // the object found in it.
  EXPECT_NEAR(screenY(find(build(kSugar, "createMainView"), "_rtxtTime")), 1280.4193, 0.001);
  EXPECT_NEAR(screenY(find(build(kSugar, "createOtherView"), "_rtxtTime")), 1285.5453, 0.001);
}

// The same tag has to occur once more under each listed parent, because a lookup goes through the
// parent. Contains allows other children beside it and says nothing about their order.
TEST(ParlourGames, RepeatPlainTagsUnderEachParent) {
  const struct {
    const char *module, *factory, *tag;
    std::vector<std::string> parents;
  } cases[] = {
      {kTable, "createMainView", "bm_skip", {"_g_skipIcon1", "_g_skipIcon2", "_g_skipIcon3", "_g_skipIcon4"}},
      {kCouplets, "createMainView", "bm_txt", {"_g_leftVerse", "_g_rightVerse"}},
      {kKitchen, "createGameView", "img_lock", {"_g_skillsUpBtn", "_g_bookBtn", "_g_skipbtn"}},
      {kKitchen, "createAddItem", "g_lv", {"_g_cooking", "_g_sell"}},
      {kKitchen, "createServer123View", "txt_2", {"_g_1", "_g_2", "_g_3"}},
  };
  for (const auto& [module, factory, tag, parents] : cases) {
    ui::Prefab view = build(module, factory);
    for (const std::string& parent : parents)
      EXPECT_THAT(childTags(find(view, parent)), testing::Contains(tag)) << parent;
  }
}

// Paper 4 carries img_3, since 4 - 1 = 3. By that rule paper 1 would carry img_0, but it has no
// line and its root holds the paper image alone.
TEST(PaperPatterns, TagTheirLineOneBelowTheirNumber) {
  EXPECT_THAT(childTags(build(kPapers, "createPaper1").root()), ElementsAre("imgPaper"));
  EXPECT_THAT(childTags(build(kPapers, "createPaper4").root()), ElementsAre("imgPaper", "img_3"));
}

TEST(StreetKitchen, HidesOnlyTheGuidesPrompt) {
  EXPECT_THAT(hiddenFields(build(kKitchen, "createGuideView")), ElementsAre("_txt_continue"));
  EXPECT_THAT(hiddenFields(build(kKitchen, "createGameView")), IsEmpty());
  EXPECT_THAT(hiddenFields(build(kCouplets, "createGuideView")), IsEmpty());
}

TEST(StreetKitchen, UpgradePopupLacksTheRowsDrawerAndDots) {
  ui::Prefab row = build(kHandbook, "createHandbookItem");
  ui::Prefab popup = build(kHandbook, "createUpgradeLevelView");
  // findField returns null for a name the prefab doesn't have, which makes absence testable.
  // Looking in the row first shows that the names are real, so the null from the popup can't come
  // from a misspelling.
  for (const char* field : {"_imgBg", "_img_redPrice", "_img_redTime"}) {
    EXPECT_NE(row.findField(field), nullptr) << field;
    EXPECT_EQ(popup.findField(field), nullptr) << field;
  }
  // Only the row's first child is fixed here and others may follow it, while the popup's root must
  // hold _g_box and nothing else.
  EXPECT_EQ(childTags(row.root()).front(), "_g_down");
  EXPECT_THAT(childTags(popup.root()), ElementsAre("_g_box"));
}

}  // namespace
