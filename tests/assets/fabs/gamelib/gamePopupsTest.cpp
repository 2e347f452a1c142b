/*
 * Tests the general popups of three modules: their movement on a tall screen, the tags by which
 * their parts are looked up, the direction in which speech bubbles open and the first state of two
 * cards. The movement and bubble tests walk tables and name the failing row in a trace. The others
 * build a prefab and match its children or hidden fields, strictly where the full order matters
 * and loosely where only some tags do.
 */
#include "support/trees.hpp"

namespace {

using namespace support;

// These names carry the assets.fabs. prefix, which other tests leave out, as in
// gamelib.gNewUIFabs2; build is given both forms.
constexpr std::string_view kFirst = "assets.fabs.gamelib.gNewUIFabs";
constexpr std::string_view kSecond = "assets.fabs.gamelib.gNewUIFabs2";
constexpr std::string_view kThird = "assets.fabs.gamelib.gNewUIFabs3";

TEST(GamePopups, FollowATallScreen) {
  const struct {
    std::string_view module, factory, path;
    float shift, stretch;
  } cases[] = {
      {kFirst, "createUpdateNotice", "_rect", 0, 290},    {kFirst, "createRewardList", "_CusListView_1", 0, 290},
      {kFirst, "createGiftGet", "_gAward", 145, 0},       {kSecond, "createGiftLottery", "_cl_view", 145, 0},
      {kSecond, "createGiftLottery", "_txt_tip", 290, 0}, {kSecond, "createJDKView", "_ip_2", 145, 0},
      {kSecond, "createServantPreView", "_g_book", 0, 0}, {kThird, "createVipMissionAward", "_txt_goto", 145, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Growth growth = growthOf(c.module, c.factory, c.path);
    // Calculated positions may be off by rounding, so a difference of up to 0.01 passes.
    EXPECT_NEAR(growth.shift, c.shift, 0.01);
    EXPECT_NEAR(growth.stretch, c.stretch, 0.01);
  }
}

TEST(GamePopups, KeepThePlainTagsThatControllersLookUp) {
  using testing::ElementsAre;
  EXPECT_THAT(childTags(build(kFirst, "createCommonBox").root()), ElementsAre("imgBg", "gTop", "imgBase", "btnClose"));
  EXPECT_THAT(childTags(find(build(kSecond, "createKrvBuffUnlock"), "_g_buff")),
              ElementsAre("g1", "g2", "g3", "g4", "g5", "g6"));
  // Unlike the exact matches above, this asks only that the two tags are present; other children
  // may stand beside them in any order.
  EXPECT_THAT(childTags(build(kThird, "createSttAttrItem").root()), testing::IsSupersetOf({"txt_attr1", "txt_attr5"}));
}

TEST(GamePopups, SpeakerBubblesKeepTheirTextOnTheSideThatTheyOpenTo) {
  const struct {
    std::string_view factory;
    bool opensRight, opensUp;
  } cases[] = {{"createChatPop1", true, true},
               {"createChatPop2", false, true},
               {"createChatPop3", true, false},
               {"createChatPop4", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factory);
    auto bubble = build(kFirst, c.factory);
    // One bubble picture is mirrored by a negative scale, and the text must move to the matching
    // side. For createChatPop1, which opens right and up, both scales are negative, the text's x
    // is above 0 and its y below 0, because y grows downwards. For createChatPop4 all four
    // conditions are reversed.
    EXPECT_EQ(find(bubble, "_imgChat").xScale < 0, c.opensRight);
    EXPECT_EQ(find(bubble, "_imgChat").yScale < 0, c.opensUp);
    EXPECT_EQ(find(bubble, "_txtChat").x > 0, c.opensRight);
    EXPECT_EQ(find(bubble, "_txtChat").y < 0, c.opensUp);
  }
}

TEST(GamePopups, ChoiceCardStartsUnlitButVoucherCardLit) {
  EXPECT_THAT(hiddenFields(build(kFirst, "createChooseItem")), testing::ElementsAre("_imgLight"));
  EXPECT_THAT(hiddenFields(build(kSecond, "createVoucherItem")), testing::IsEmpty());
}

}  // namespace
