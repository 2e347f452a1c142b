/*
 * Checks ranking popups, panels and their rows across several activities. Rows and the views with
 * their column heads are built by separate factories, so nothing in the code ties a cell to its
 * head; these tests measure both and compare them. Other checks fix where the touch area lies
 * among a row's children, that heads stand on their band, and which groups a panel hides at first.
 */
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using Names = std::vector<std::string>;

constexpr const char* kCourtOffice = "common.commonYamen2";
constexpr const char* kSlots = "active.slotsMasterView.slotsMasterFabs";
constexpr const char* kCanal = "active.canal.canalViewFabs";
constexpr const char* kYardMap = "active.oolongYardView.oolongYardViewFabs";
constexpr const char* kYard = "active.oolongYardView.oolongYardOtherViewFabs";
// This is the otherFabs module of the view. Its top rank panel comes from mainViewFabs, which the
// last test therefore spells out.
constexpr const char* kCaseFight = "active.caseFightView.otherFabs";

TEST(RankRows, PutTheTouchAreaUnderOrOverTheTexts) {
  const struct {
    const char* module;
    const char* factory;
    Names tags;
  } rows[] = {
      {kCourtOffice, "createRankViewItem", {"_gRank", "_gItemRow", "imgLine", "rect"}},
      {kCaseFight, "createRankViewItem", {"_gRankBg", "_gItemRow", "imgLine", "rect"}},
      {kSlots, "createPlayerItem", {"rect", "_gRank", "_txtName", "_txtInfo", "_txtScore", "imgLine"}},
      {kYard, "createPlayerItem", {"_gRank", "_txtName", "_txtInfo", "_txtScore", "imgLine", "rect"}},
      {kCanal, "createTopRankItem", {"_rect", "_txtIndex", "_txtName", "_txtArea", "_txtScore"}},
  };
  // A touch area listed first lies under the texts, one listed last lies over them. Both occur for
  // the same factory name: createPlayerItem starts with rect in kSlots and ends with it in kYard.
  for (const auto& [module, factory, tags] : rows) {
    EXPECT_EQ(childTags(build(module, factory).root()), tags) << module << ' ' << factory;
  }
}

TEST(RankRows, StandUnderTheirHeads) {
  const struct {
    // The head is a path inside the view and the cell a path inside the row. Either may be a
    // single field or lead through a group, as in _gRow/txtRow2.
    const char *module, *view, *head, *row, *cell;
  } columns[] = {
      {kSlots, "createPlayerRank", "_txtTopInfo", "createPlayerItem", "_txtInfo"},
      {kSlots, "createTopRankView", "_txtScore", "createTopRankItem", "_txtScore"},
      {kYard, "createPlayerRank", "_txtTopName", "createPlayerItem", "_txtName"},
      {kYardMap, "createTopRankView", "_gAreaRow/txtRow3", "createTopRankItem", "_txtArea"},
      {kCanal, "createPersonalRank", "_txtTopRank", "createPersonalItem", "_gRank"},
      {kCaseFight, "createRankView", "_gRow/txtRow2", "createRankViewItem", "_gItemRow/txtRow2"},
      {kCaseFight, "createRankAreaView", "_gRow/txtRow1", "createRankAreaViewItem", "_gRankBg"},
  };
  for (const auto& [module, view, head, row, cell] : columns) {
    // View and row are built apart, and each x is measured in its own prefab. A difference of up
    // to 1 is accepted. Moving a column therefore means changing both factories together.
    EXPECT_NEAR(screenX(find(build(module, view), head)), screenX(find(build(module, row), cell)), 1)
        << module << ' ' << view;
  }
}

TEST(RankPopups, PutTheHeadsOnTheirBand) {
  for (const char* module : {"active.flagBattleView.mainViewFabs", kCaseFight}) {
    ui::Prefab popup = build(module, "createRankView");
    // The heads and the band lie in different groups, _gRow and gMid, so their local y values
    // could not be compared directly.
    EXPECT_FLOAT_EQ(screenY(find(popup, "_gRow/txtRow4")), screenY(find(popup, "gMid/rect_1"))) << module;
  }
}

TEST(RankPopups, HaveABottomTextForEachHead) {
  // Exactly three texts are expected, so a fourth head would need a txt4 here as well.
  EXPECT_THAT(childTags(find(build(kCaseFight, "createRankAreaView"), "_gBottomTxt")),
              ElementsAre("txt1", "txt2", "txt3"));
}

TEST(TopRankPanels, DifferInWhatTheyHideAtFirst) {
  const struct {
    const char* module;
    Names hidden;
  } panels[] = {
      {"active.yanwutanView.mainViewFabs", {"_gTab", "_gTab3"}},
      {"active.caseFightView.mainViewFabs", {"_gTab2", "_gTab3"}},
      {kCanal, {"_GroupMore"}},
      {kSlots, {}},
      {kYardMap, {}},
  };
  // The same factory name gives panels with different first states. An empty list means that the
  // panel must show all of its fields at once.
  for (const auto& [module, hidden] : panels) {
    EXPECT_EQ(hiddenFields(build(module, "createTopRankView")), hidden) << module;
  }
}

}  // namespace
