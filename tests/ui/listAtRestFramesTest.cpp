// A list at rest keeps no frame off the ways that compare only what was written: a countdown beside it, in its own
// group or another, is drawn alone,
// two at their ends, while the list draws as it drew; a list that scrolls, has a row written or loses one to a handler
// is compared as before. Each frame is what the tree draws anew, and the lists stand as a new screen's given the last
// frame's writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/planner.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/cusList.hpp"
#include "ui/list.hpp"
#include "ui/prefab.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// The time left as a countdown writes it, a second a frame.
std::string countdown(int frame) {
  const int left = 3599 - frame;
  return "免战：" + std::to_string(left / 60) + ":" + std::to_string(10 + left % 50);
}

/// A building's details, as the sect battle shows them, under a parent upright or turned and scaled as given: its
/// role list of 12 cells, held whole, the rank list of 1,000 rows in its content panel, both at rest, and the
/// countdowns of its truce and its cover beside them.
struct Detail {
  explicit Detail(float rotation = 0, float xScale = 1) {
    parent.x = 375, parent.y = 667, parent.rotation = rotation, parent.xScale = xScale;
    const LogSink previous = setLogSink([](std::string_view) {});
    constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
    ui::PrefabRoot& detail = catalog::entry(kModule, "createBuildDetail").create().insertInto(parent, "detail");
    detail.y = -560;
    roles = &detail.field<ui::CusList>("_cusListRole");
    roles->virtual_ = false;
    roles->setRows({12, [kModule](std::size_t) { return catalog::entry(kModule, "createRoleItem").create(); }});
    ui::PrefabRoot& damage =
        catalog::entry(kModule, "createDamageView").create().insertInto(detail.field<Group>("_gContent"), "damage");
    ranks = &damage.field<ui::List>("_cusListView");
    ranks->setRows({1000, [kModule](std::size_t) { return catalog::entry(kModule, "createDemageItem").create(); },
                    [](ui::PrefabRoot& row, std::size_t index) {
                      row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
                      row.field<ui::Text>("_txt4").setText(std::to_string(3 * (1000 - index)));
                    }});
    setLogSink(previous);
    truce = &detail.field<ui::Text>("_txtAvoidTime");
    cover = &detail.field<ui::Text>("_txtCoverTime");
    roleTip = &detail.child<Group>("gRole").child<ui::Label>("_txtRoleTip");
    close = &detail.child<Group>("_gBox").child("btnClose");
    for (int i = 0; i < 3; ++i) stage.frame(1 / 60.0F);
  }
  /// A text of the rank list's row at `index`.
  ui::Text& rankText(std::size_t index) {
    return ranks->children()[index]->as<ui::PrefabRoot>().field<ui::Text>("_txt4");
  }
  /// A tap on the close button, as a finger makes it.
  void tapClose() {
    const Vec at = toStage(*close)(close->box().centre());
    stage.touch(Touch::began, at);
    stage.touch(Touch::ended, at);
  }

  Stage stage{{750, 1334}};
  Group& parent = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
  ui::List* ranks = nullptr;
  ui::CusList* roles = nullptr;
  ui::Text *truce = nullptr, *cover = nullptr;
  ui::Label* roleTip = nullptr;
  Object* close = nullptr;
};

std::string waysOf(std::uint32_t taken) {
  std::string said;
  for (std::size_t way = 0; way < kFrameWays; ++way) {
    if ((taken & (std::uint32_t{1} << way)) == 0) continue;
    if (!said.empty()) said += ", ";
    said += nameOf(static_cast<FrameWay>(way));
  }
  return said;
}

TEST(ListAtRest, KeepsNoFrameBesideItOffTheWaysThatCompareOnlyWhatWasWritten) {
  constexpr std::uint32_t alone = bitOf(FrameWay::drawnAlone), patched = bitOf(FrameWay::patched),
                          passedOver = bitOf(FrameWay::passedOver);
  struct Case {
    const char* what;
    float rotation, xScale;
    std::function<void(Detail&, int)> step;
    /// The way every frame from the fourth on takes, beside the update passed over or not; none where the lists are
    /// compared, and the frame need only be what the tree draws anew.
    std::uint32_t way = 0;
    /// Whether the last frame's writes alone bring a new screen to what the frames before brought this one to.
    bool isLastStepAll = true;
  };
  auto truce = [](Detail& on, int i) { on.truce->setText(countdown(i)); };
  const Case cases[] = {
      {"the truce counting down beside the lists", 0, 1, truce, alone},
      {"the same under a mirrored parent", 0, -1, truce, alone},
      {"the same under a turned parent", 180, 1, truce, alone},
      // Without art, the cover lies beside the stand-ins of the building's backdrop and its cube, which are fitted to
      // what lies around them: its writes compare them too, and the frame is patched, never drawn at its ends.
      {"the truce and the cover counting down", 0, -1,
       [](Detail& on, int i) {
         on.truce->setText(countdown(i));
         on.cover->setText(countdown(i + 7));
       },
       patched},
      {"the truce counting down, both lists scrolled to and fro", 0, 1,
       [](Detail& on, int i) {
         on.truce->setText(countdown(i));
         on.ranks->scrollTo(kY, i % 2 == 0 ? 40 : 640);
         on.roles->scrollTo(kX, i % 2 == 0 ? 0 : 400);
       }},
      {"the truce counting down, a role cell widened in every other frame", 0, 1,
       [](Detail& on, int i) {
         on.truce->setText(countdown(i));
         on.roles->children()[1]->xScale = i % 2 == 0 ? 1.0F : 1.5F;
       }},
      // Without art, the title plate behind the tip is a stand-in fitted to it: the tip's writes compare it too, and
      // the frame is patched.
      {"the role tip counting down in the role list's own group", 0, 1,
       [](Detail& on, int i) { on.roleTip->setText(countdown(i)); }, patched},
      {"the same under a turned parent", 180, 1, [](Detail& on, int i) { on.roleTip->setText(countdown(i)); }, patched},
      {"the role tip counting down, the role list scrolled to and fro from the sixth frame on", 0, 1,
       [](Detail& on, int i) {
         on.roleTip->setText(countdown(i));
         if (i >= 5) on.roles->scrollTo(kX, i % 2 == 0 ? 0 : 400);
       }},
      {"a rank row's damage counting up", 0, 1,
       [](Detail& on, int i) { on.rankText(1).setText(std::to_string(2997 + i)); }, alone},
      {"the truce counting down, a rank row freed by the close button's handler", 180, 1,
       [](Detail& on, int i) {
         on.truce->setText(countdown(i));
         if (i == 3) on.tapClose();
       },
       0, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Detail on(each.rotation, each.xScale);
    on.close->onTap = [&on] { on.ranks->children()[2]->removeSelf(); };
    constexpr int kFrames = 8;
    for (int i = 0; i < kFrames; ++i) {
      const FrameWays before = on.stage.waysTaken();
      each.step(on, i);
      const DrawList& frame = on.stage.frame(1 / 60.0F);
      const std::uint32_t ways = on.stage.waysTaken().takenSince(before);
      // The first frame finds where the writes lie, the next two the way to them and the canvas kept.
      if (each.way != 0 && i >= 3) {
        EXPECT_EQ(waysOf(ways & ~passedOver), waysOf(each.way)) << "frame " << i;
      }
      EXPECT_EQ(difference(frame, drawnAnew(on.stage)), "") << "frame " << i;
    }
    // And the lists stand as those of a screen given its last writes alone.
    if (!each.isLastStepAll) continue;
    Detail fresh(each.rotation, each.xScale);
    each.step(fresh, kFrames - 1);
    fresh.stage.frame(1 / 60.0F);
    EXPECT_EQ(difference(on.stage.frame(1 / 60.0F), fresh.stage.frame(1 / 60.0F)), "");
  }
}

// The ranking popup's score head written as a countdown in every frame, in the group of the rank list at rest beside
// it, virtual as its module makes it, at a few lengths: drawn alone, each frame what the tree draws anew.
TEST(ListAtRest, ACountdownInItsOwnGroupIsDrawnAlone) {
  for (const std::size_t rows : {50, 1'000, 10'000}) {
    SCOPED_TRACE(rows);
    Stage stage({750, 1334});
    const LogSink previous = setLogSink([](std::string_view) {});
    constexpr std::string_view kModule = "active.slotsMasterView.slotsMasterFabs";
    ui::PrefabRoot& ranking = catalog::entry(kModule, "createPlayerRank").create().insertInto(stage.root(), "ranking");
    ranking.x = 375, ranking.y = 667;
    ranking.field<ui::List>("_tableView").setRows({rows, [kModule](std::size_t) {
                                                     return catalog::entry(kModule, "createPlayerItem").create();
                                                   }});
    setLogSink(previous);
    auto& score = ranking.field<ui::Text>("_txtTopScore");
    for (int i = 0; i < 3; ++i) stage.frame(1 / 60.0F);
    for (int i = 0; i < 8; ++i) {
      const FrameWays before = stage.waysTaken();
      score.setText(countdown(i));
      const DrawList& frame = stage.frame(1 / 60.0F);
      if (i >= 3) {
        EXPECT_EQ(waysOf(stage.waysTaken().takenSince(before)),
                  waysOf(bitOf(FrameWay::passedOver) | bitOf(FrameWay::drawnAlone)))
            << "frame " << i;
      }
      EXPECT_EQ(difference(frame, drawnAnew(stage)), "") << "frame " << i;
    }
  }
}

// A list at rest whose row's text is written as a countdown, taken in place, stays at rest; written wider in some
// frames, the rows after it move, as in a new screen's list given the same texts, virtual or not: each frame is that
// screen's.
TEST(ListAtRest, RowsAfterOneWrittenWiderMoveAsInANewScreen) {
  // A row of one text, a list that lays its rows out sideways by their measures, and the second row's text in frame
  // `i`: a countdown, or a longer text in the sixth and eighth frames.
  auto rowText = [](int i) { return i == 5 || i == 7 ? countdown(i) + "，再过一会儿" : countdown(i); };
  struct Row {
    Row(bool isVirtual, std::size_t rows) {
      list = &stage.root()
                  .insertWithTag("list", cUI::newCusList({.width = 700,
                                                          .height = 100,
                                                          .x = 375,
                                                          .y = 667,
                                                          .layout = 1,
                                                          .scrollType = 0,
                                                          .virtual_ = isVirtual}))
                  .as<ui::CusList>();
      list->setRows({rows, [](std::size_t) {
                       ui::Prefab row;
                       row.insertWithTag("_txt", cUI::newText({.text = "名次"}));
                       return row;
                     }});
      stage.frame(1 / 60.0F);
    }
    ui::Text& text(std::size_t index) { return list->children()[index]->as<ui::PrefabRoot>().field<ui::Text>("_txt"); }
    Stage stage{{750, 1334}};
    ui::CusList* list = nullptr;
  };
  // All rows in the view, and some of them, which a list that holds all its rows draws alone.
  for (const auto& [isVirtual, rows] : {std::pair{true, std::size_t{6}}, std::pair{false, std::size_t{6}},
                                        std::pair{true, std::size_t{40}}, std::pair{false, std::size_t{40}}}) {
    SCOPED_TRACE(std::string(isVirtual ? "virtual, " : "holding all its rows, ") + std::to_string(rows));
    // The frames first, as another stage's frames on the thread would count writes between them.
    std::vector<DrawList> frames;
    std::uint32_t ways = 0;
    {
      Row on(isVirtual, rows);
      for (int i = 0; i < 10; ++i) {
        const FrameWays before = on.stage.waysTaken();
        on.text(1).setText(rowText(i));
        frames.push_back(on.stage.frame(1 / 60.0F));
        if (i >= 3 && i <= 4) ways |= on.stage.waysTaken().takenSince(before);
      }
    }
    // Its countdown, before the text is widened, is drawn alone.
    EXPECT_EQ(waysOf(ways), waysOf(bitOf(FrameWay::passedOver) | bitOf(FrameWay::drawnAlone)));
    for (int i = 0; i < 10; ++i) {
      Row fresh(isVirtual, rows);
      fresh.text(1).setText(rowText(i));
      fresh.stage.frame(1 / 60.0F);
      EXPECT_EQ(difference(frames[static_cast<std::size_t>(i)], fresh.stage.frame(1 / 60.0F)), "") << "frame " << i;
    }
  }
}

}  // namespace
