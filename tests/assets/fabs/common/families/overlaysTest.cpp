/*
 * Tests pieces that popups share: quantity choosers, multi-use popups, notices, story cards and
 * guide overlays. Some are made straight from the family functions with chosen options, others
 * through the pages that use them, so that both the rule and its use are covered. The checks look
 * at positions, at the order of children, which is the drawing order, and at tags that an owner
 * may replace.
 */
#include "assets/fabs/common/families/guideOverlay.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"
#include "assets/fabs/common/families/storyView.hpp"
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace families = assets::fabs::families;

constexpr const char* kChess = "active.QNChessView.QNChessViewFabs";
constexpr const char* kCouplets = "active.wujCoupletsView.wujCoupletsFabs";

TEST(QuantityChooser, StandsSymmetricallyAboutItsSlider) {
  ui::Prefab row;
  // The owner chooses the tags of the minus and plus buttons, and the table below finds them under
  // exactly those names.
  families::addQuantityChooser(row, {.width = 480, .stepX = 280, .minusTag = "_btn_sub", .plusTag = "_btn_add"});
  families::addQuantityLimits(row, 330);
  const struct {
    const char* field;
    float x;
  } places[] = {{"_btnMin", -330}, {"_btn_sub", -280}, {"_slider", 0}, {"_btn_add", 280}, {"_btnMax", 330}};
  // One stepX of 280 puts minus at -280 and plus at 280 around the slider at 0, and the limit of
  // 330 puts the outer buttons at -330 and 330.
  for (const auto& place : places) EXPECT_EQ(row.field(place.field).x, place.x) << place.field;
}

TEST(MultiUsePopup, HangsItsNoteUnderTheFrameByTheOwnersTag) {
  // A larger y lies lower on the screen, so the note has to exceed this value to hang below the
  // frame.
  constexpr float kFrameBottom = 508;
  EXPECT_GT(build("common.activeMainViewFabs", "createActiveMultiUse").field("_txtConsumeTip").y, kFrameBottom);
  ui::Prefab stamina = build(kChess, "createMultiUseTili");
  EXPECT_GT(stamina.field("_txtTip").y, kFrameBottom);
  // The owner's tag replaces the usual one. A note reachable under both names, or a second note,
  // would fail here.
  EXPECT_EQ(stamina.findField("_txtConsumeTip"), nullptr);
}

TEST(BigNotice, DrawsTheIconBehindThePlateOrLeavesItOut) {
  ui::Prefab framed = build("active.fjMeifuSearchView.fjMeifuSearchFabs", "createBigNotice");
  // gBig has to be the first child: placed after img_56 it would cover the plate instead of lying
  // behind it.
  EXPECT_THAT(childTags(framed.field("_gButtom")), ElementsAre("gBig", "img_56", "_richTextGet"));
  ui::Prefab bare = build("active.wishTurtleView.wishTurtleFabs", "createBigNotice");
  EXPECT_THAT(childTags(bare.field("_gButtom")), ElementsAre("img_56", "_richTextGet"));
}

TEST(StoryView, NumbersItsLinesInsideTheCard) {
  ui::Prefab story = families::storyView({{"one", 0, 0}, {"two", 0, 36}}, {.blockX = 22});
  // Numbering starts at 1, so the entry at index 0 gets the tag txt1.
  EXPECT_THAT(childTags(find(story, "_gFirst/_gStory")), ElementsAre("txt1", "txt2"));
  // The second line has x 0 and the block stands at 22, so 0 + 22 = 22 is left only if the card
  // adds no sideways offset.
  EXPECT_EQ(screenX(find(story, "_gStory/txt2")), 22);
}

TEST(GuideOverlay, KeepsItsTextsToTheMiddleOfATallScreen) {
  for (const char* field : {"_gStep", "_gText", "_txtContinue"}) {
    // 145 is half of the 290 by which parts at the bottom move, which keeps these texts in the
    // middle.
    EXPECT_EQ(growthOf(kChess, "createGuideView", field).shift, 145) << field;
  }
}

TEST(GuideOverlay, StartsWithAnEmptyHiddenPromptOnlyOnTheChessboard) {
  ui::Prefab chess = build(kChess, "createGuideView");
  EXPECT_THAT(hiddenFields(chess), ElementsAre("_txtContinue"));
  EXPECT_EQ(chess.field<ui::Text>("_txtContinue").text(), "");
  EXPECT_THAT(hiddenFields(build(kCouplets, "createGuideView")), IsEmpty());
}

TEST(GuideOverlay, CentresTheExplanationOnAMovedPlate) {
  families::GuideInfo lowered;
  // Only the plate is moved and the rest keeps its defaults, so the text can reach y 5 only by
  // following the plate.
  lowered.plate.y = 5;
  ui::Prefab root;
  families::addGuideInfo(root, lowered);
  EXPECT_EQ(root.field("_txtInfo").y, 5);
}

}  // namespace
