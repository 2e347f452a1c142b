// The board and arcade minigames, the eight-treasure dishes, the five blessings and sugar making.
#include <cmath>

#include "support/trees.hpp"

namespace {

using support::build;
using support::childTags;
using support::find;
using support::screenX;
using support::screenY;
using testing::ElementsAre;

constexpr const char* kChess = "active.QNChessView.QNChessViewFabs";
constexpr const char* kElements = "active.VTfenglaiView.VTfenglaiFabs2";
constexpr const char* kCakes = "active.VTCakePunishView.VTCakePunishFabs";
constexpr const char* kCoinEvent = "active.ovuCoinPushView.ovuCoinPushFabs";
constexpr const char* kCoinDesk = "active.ovuCoinPushView.ovuCoinPushFabs2";
constexpr const char* kDice = "active.diceFightView.diceFightFabs";
constexpr const char* kMerge = "active.addChessView.addChessViewFabs";
constexpr const char* kPuzzle = "active.hotdiaryView.hotdiaryFabs";
constexpr const char* kBubbles = "active.puzzleBobbleView.puzzleBobbleViewFabs";
constexpr const char* kThief = "common.catchThief";
constexpr const char* kDishes = "active.bazhenFoodView.bazhenFoodFabs";
constexpr const char* kBlessings = "active.fiveBlessView.fiveBlessViewFabs1";
constexpr const char* kSugar = "active.happyReSugarView.happyReSugarViewFabs";

// These are the shifts expected of a part held to the top, the middle or the bottom edge; the
// middle moves by half of what the bottom does. A stretch of 290 is written out in the rows, as it
// is a height gained and not an anchor.
constexpr float kTop = 0, kMiddle = 145, kBottom = 290;

// The info group and the time line have different anchors, so on a tall screen the gap between
// them widens by 145.
TEST(Minigames, SugarStallsKeepTheirTimeLineAtTheBottomEdge) {
  for (const char* stall : {"createMainView", "createOtherView"}) {
    SCOPED_TRACE(stall);
    EXPECT_NEAR(support::growthOf(kSugar, stall, "_gInfo").shift, kMiddle, 0.01);
    EXPECT_NEAR(support::growthOf(kSugar, stall, "_rtxtTime").shift, kBottom, 0.01);
    // The growth tells how far the line moves, not where it ends up. This check builds the stall
    // at the tall height and makes sure that the line's position is still above the lower end of
    // the screen.
    EXPECT_LT(screenY(find(build(kSugar, stall, support::kTallHeight), "_rtxtTime")), support::kTallHeight);
  }
}

// Rows without a fifth value expect no stretch. _rectMove shows the case of both: it moves 145 and
// gains 290, whereas _CusListView_3 gains the same height without moving.
TEST(Minigames, FollowATallScreen) {
  const struct {
    const char *module, *factory, *path;
    float shift, stretch = 0;
  } cases[] = {
      {kChess, "createMainView", "_gChessGrid", kMiddle},
      {kChess, "createMainView", "_gCountdown", kTop},
      {kChess, "createMainView", "_rectMove", kMiddle, 290},
      {kCakes, "createAwardView", "_cl_achi", kTop, 290},
      {kCoinDesk, "createDeskView", "_g_coin", kMiddle},
      {kCoinDesk, "createDeskView", "_g_other", kBottom},
      {kDice, "createMainView", "_gRole", kBottom},
      {kDice, "createMainView", "_btnMove", kTop},
      {kDice, "createShakePos", "_gAllPos/dice8", kMiddle},
      {kDice, "createChooseRoleView", "_gName2/rectTap", kBottom},
      {kMerge, "createFightView", "_btnFight", kMiddle},
      {kMerge, "createFightView", "_btnStopAuto", kMiddle},
      {kMerge, "createFightView", "_gShop", kBottom},
      {kPuzzle, "createRankAwardView", "_rt_1", kTop, 290},
      {kBubbles, "createEventView", "_g_box2", kMiddle},
      {kBubbles, "createEventView", "_btn_cost2", kTop},
      {kThief, "createMainView", "_imgEnemy", kMiddle},
      {kThief, "createMainView", "_btnSkip", kBottom},
      {kDishes, "createMainView", "_btnMove", kTop},
      {kDishes, "createProduceView", "_CusListView_3", kTop, 290},
      {kBlessings, "createMainView", "_g_teamRight", kMiddle},
      {kBlessings, "createMainView", "_g_mission", kBottom},
      {kBlessings, "createMainView", "_g_bagOpen", kBottom},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.module << ' ' << row.factory << ' ' << row.path);
    const auto growth = support::growthOf(row.module, row.factory, row.path);
    EXPECT_NEAR(growth.shift, row.shift, 0.01);
    EXPECT_NEAR(growth.stretch, row.stretch, 0.01);
  }
}

// A row is known by module and factory together: createGuideView hides _txtContinue in kChess but
// must hide nothing in kMerge. The comparison covers the whole list, so a part that becomes
// visible by default fails just as an extra hidden one does.
TEST(Minigames, StartWithOnlyTheseHidden) {
  const struct {
    const char *module, *factory;
    std::vector<std::string> hidden;
  } cases[] = {
      {kChess, "createMainView", {"_gClound", "_gUseSkill", "_rectMove"}},
      {kChess, "createCursorItem", {"_gCursor2"}},
      {kChess, "createGuideView", {"_txtContinue"}},
      {kMerge, "createGuideView", {}},
      {kMerge, "createServantItem", {"_rtxt6"}},
      {kCakes, "createGameView", {"_img_role"}},
      {kCakes, "createGuideComp", {"_g_guide4", "_g_guide5", "_g_pushCake2", "_img_hand2"}},
      {kCakes, "createAwardView", {}},
      {kCoinEvent, "createAwardView", {"_btnTab2", "_imgRed2"}},
      {kCoinDesk, "createDeskView", {"_g_boxTip", "_g_rank"}},
      {kDice, "createCardView", {"_gClose"}},
      {kPuzzle, "createGameView", {"_g_remove", "_img_mask"}},
      {kBlessings, "createMainView", {}},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(support::hiddenFields(build(row.module, row.factory)), row.hidden) << row.module << ' ' << row.factory;
  }
}

TEST(Minigames, PlacesThatStandForEachOtherCoincide) {
  const struct {
    const char *factory, *path, *otherFactory, *otherPath;
  } cases[] = {
      {"createMainView", "_g_plate/g1", "createGuideView", "_g_guidePlate/g1"},
      {"createMainView", "_g_plate/g5", "createGuideView", "_g_guidePlate/g5"},
      {"createMainView", "_g_myMarket/g2", "createMainView", "_g_myMarketBg/g2"},
      {"createMainView", "_g_myMarket/g3", "createMainView", "_g_lightBg/img_light3"},
  };
  for (const auto& row : cases) {
    // Both sides are built at the tall height because parts that meet on a normal screen can drift
    // apart when they follow different edges. Only positions are compared, so the sizes of the two
    // parts may differ.
    const auto one = build(kBlessings, row.factory, support::kTallHeight);
    const auto other = build(kBlessings, row.otherFactory, support::kTallHeight);
    EXPECT_NEAR(screenX(find(one, row.path)), screenX(find(other, row.otherPath)), 0.01) << row.path;
    EXPECT_NEAR(screenY(find(one, row.path)), screenY(find(other, row.otherPath)), 0.01) << row.path;
  }
}

TEST(Minigames, RepeatedPlainTagsLieInEveryGroup) {
  // The same four tags repeat in every slot, so a lookup has to name the slot first, as in
  // _g_award3/img_tick. Both modules must keep the same order, which lets one check serve them.
  for (const char* module : {kCoinEvent, kPuzzle}) {
    const auto level = build(module, "createGiftItem");
    for (const char* slot : {"_g_award1", "_g_award2", "_g_award3", "_g_award4"}) {
      EXPECT_THAT(childTags(find(level, slot)), ElementsAre("g_icon", "rt_mask", "img_tick", "img_lock"));
    }
  }
  const auto scene = build(kBubbles, "createEventView");
  for (const char* box : {"_g_box1", "_g_box2", "_g_box3"}) {
    EXPECT_THAT(childTags(find(scene, box)), ElementsAre("img_numBg", "txt_ballNum", "g_light"));
  }
}

TEST(Minigames, CopiesKeepWhatSetsThemApart) {
  // In the first view the score is the only child of gNum, in the second it comes third after two
  // images, so it has to be found by tag and not by position.
  EXPECT_THAT(childTags(find(build(kBubbles, "createReedemView"), "gNum")), ElementsAre("_txtScore"));
  EXPECT_THAT(childTags(find(build(kSugar, "createReedemView"), "gNum")), ElementsAre("img_95", "img_94", "_txtScore"));
  EXPECT_EQ(childTags(build(kSugar, "createMainView").root()).back(), "_gChatInfo");
  EXPECT_EQ(childTags(build(kSugar, "createOtherView").root()).back(), "_gTop");
  // No amount is fixed here: the guide's item must move just as far as the board of the main view,
  // so if the board gets a new anchor, the guide has to follow.
  EXPECT_NEAR(support::growthOf(kElements, "createGuideView", "_g_item").shift,
              support::growthOf(kElements, "createMainView", "_g_board").shift, 0.01);
}

TEST(Minigames, TheDishesRoadClosesOnItselfWithEveryEighthPlaceApart) {
  constexpr int kPlaces = 72;
  const auto map = build(kDishes, "createMapView");
  // The wrap below relies on exactly 72 places; with another count the road would close at the
  // wrong one.
  ASSERT_EQ(childTags(find(map, "_gAll")).size(), std::size_t{kPlaces});
  // Places are counted from 0 but tagged from 1, and the remainder closes the road: index 71 gives
  // g72 and index 72 gives g1 again. The return type is spelled out because a deduced one would
  // drop the reference and copy the object.
  auto place = [&](int index) -> const ui::Object& {
    return find(map, "_gAll/g" + std::to_string(index % kPlaces + 1));
  };
  for (int i = 0; i < kPlaces; ++i) {
    const float step = std::hypot(place(i + 1).x - place(i).x, place(i + 1).y - place(i).y);
    // Comparing two truth values checks both ways: long steps where they are due and short ones
    // elsewhere. With i at 7 the step goes from g8 to g9 and with i at 8 from g9 to g10, both over
    // 45, so g9 stands apart on either side. The last step, i at 71, leads back to g1 and is long
    // as well, since 71 % 8 is 7.
    EXPECT_EQ(step > 45, i % 8 == 0 || i % 8 == 7) << "after place " << i + 1;
    EXPECT_LT(step, 111);
  }
}

}  // namespace
