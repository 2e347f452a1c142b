// Each way a frame skips work is taken where it can be, and is what the tree draws anew: the stage counts the way each
// frame took (Stage::waysTaken), so a way that turns off, whose frames would still be right, fails here and not only
// in the benchmark of its cost. And two ways that no other test reaches: a picture that turns into a stand-in under a
// tree passed over, and a nine-slice of a group's own drawn in a patched frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/epoch.hpp"
#include "display/hitTest.hpp"
#include "display/keptContent.hpp"
#include "display/keptEnds.hpp"
#include "display/keptWay.hpp"
#include "display/maskedGroup.hpp"
#include "display/placesFound.hpp"
#include "display/planner.hpp"
#include "display/resources.hpp"
#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "support/frameChanges.hpp"
#include "support/searchMap.hpp"
#include "ui/bmText.hpp"
#include "ui/cUI.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/text.hpp"
#include "ui/textCache.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

std::string waysOf(std::uint32_t taken) {
  std::string said;
  for (std::size_t way = 0; way < kFrameWays; ++way) {
    if ((taken & (std::uint32_t{1} << way)) == 0) continue;
    if (!said.empty()) said += ", ";
    said += nameOf(static_cast<FrameWay>(way));
  }
  return said.empty() ? "none" : said;
}

/// The time left as a countdown writes it, a second a frame.
std::string countdown(int frame) {
  const int left = 3599 - frame;
  std::string text = "倒计时：00:00";
  const std::size_t at = text.size() - 5;
  text[at] = static_cast<char>('0' + left / 600), text[at + 1] = static_cast<char>('0' + left / 60 % 10);
  text[at + 3] = static_cast<char>('0' + left % 60 / 10), text[at + 4] = static_cast<char>('0' + left % 10);
  return text;
}

/// A kind of the game's own that says nothing of what it draws from: a stage compares it in every frame.
class Dial : public Object {
 public:
  std::string_view kind() const override { return "dial"; }

 protected:
  void draw(const Canvas& canvas) const override { canvas.fill(Box::at({}, {30, 30}), {200, 40, 40}); }
};

/// The building map scrolled to its middle, its view at rest, and the names of its buildings that show.
struct Map {
  /// Under a parent upright, or turned and scaled as given.
  explicit Map(float rotation = 0, float xScale = 1, float yScale = 1) : map{rotation, xScale, yScale} {
    map.view->scrollTo(kX, middle);
    for (int frame = 0; frame < 3; ++frame) map.stage.frame(1 / 60.0F);
    auto& buildings = map.view->child<Group>("Group_6").child<Group>("_gBuild");
    for (const Owned& building : buildings.children()) {
      auto& name = building->asGroup()->child<ui::Label>("txtName");
      const Vec centre = toStage(name)(name.box().centre());
      if (centre.x > 0 && centre.x < 750) shown.push_back(&name);
    }
  }
  /// Writes `count` places, each to and fro: the fields of the shown buildings' elements that draw, one field of all
  /// of them after another, and past those, again.
  void writePlaces(std::size_t count, int frame) {
    std::vector<Object*> drawn;
    for (ui::Label* name : shown) {
      Group& building = *name->parent();
      drawn.insert(drawn.end(), {&building, building.children()[0].get(), name, building.children()[3].get()});
    }
    const float by = frame % 2 == 0 ? 1.0F : -1.0F;
    for (std::size_t each = 0; each < count; ++each) {
      Object& element = *drawn[each % drawn.size()];
      Field<float>* const fields[] = {&element.x,        &element.y,     &element.xScale,  &element.yScale,
                                      &element.rotation, &element.alpha, &element.anchorX, &element.anchorY};
      const std::size_t which = each / drawn.size() % std::size(fields);
      Field<float>& field = *fields[which];
      // Scales, turns and alphas by half as much.
      field = field.get() + (which < 2 || which > 5 ? by : by / 2);
    }
  }

  support::SearchMapUnderAParent map;
  const double middle = map.view->scrollRange(kX) / 2;
  std::vector<ui::Label*> shown;
};

TEST(FrameWays, ThePlannerChoosesEachWayFromItsEvidenceAlone) {
  using Evidence = Planner::Evidence;
  struct Case {
    Evidence evidence;
    FrameWay way;
  };
  const Case cases[] = {
      {{.isScreenAsBefore = true, .isEveryPlaceKnown = true, .isAlongWay = true}, FrameWay::drawnAlone},
      {{.isScreenAsBefore = true, .isEveryPlaceKnown = true, .isAtEnds = true}, FrameWay::drawnAtEnds},
      {{.isScreenAsBefore = true, .isEveryPlaceKnown = true}, FrameWay::patched},
      // Patched as tried, or not: a patch that could not tell the runs of the frame before draws from nothing.
      {{.isScreenAsBefore = true,
        .isEveryPlaceKnown = true,
        .isAlongWay = true,
        .isPatchTried = true,
        .isPatched = true},
       FrameWay::drawnAlone},
      {{.isScreenAsBefore = true, .isEveryPlaceKnown = true, .isAtEnds = true, .isPatchTried = true},
       FrameWay::drawnAnew},
      {{.isScreenAsBefore = true, .isEveryPlaceKnown = true, .isPatchTried = true}, FrameWay::drawnAnew},
      // Ends refused, as one drew another count of commands: walked down to, patched where that could tell its runs.
      {{.isScreenAsBefore = true,
        .isEveryPlaceKnown = true,
        .isAtEnds = true,
        .isPatchTried = true,
        .isPatched = true,
        .areEndsRefused = true},
       FrameWay::patched},
      {{.isScreenAsBefore = true,
        .isEveryPlaceKnown = true,
        .isAtEnds = true,
        .isPatchTried = true,
        .areEndsRefused = true},
       FrameWay::drawnAnew},
      // A write of no known place, on the screen and art before: the runs that changed in nothing are copied.
      {{.isScreenAsBefore = true, .isAlongWay = true}, FrameWay::copied},
      {{.isScreenAsBefore = true}, FrameWay::copied},
      // Another screen or art: nothing of the frame before is used, whatever the writes.
      {{.isEveryPlaceKnown = true, .isAlongWay = true}, FrameWay::drawnAnew},
      {{}, FrameWay::drawnAnew},
  };
  for (const Case& each : cases) {
    const FrameWay way = Planner::choose(each.evidence);
    EXPECT_EQ(nameOf(way), nameOf(each.way))
        << each.evidence.isScreenAsBefore << each.evidence.isEveryPlaceKnown << each.evidence.isAlongWay
        << each.evidence.isAtEnds << each.evidence.isPatchTried << each.evidence.isPatched
        << each.evidence.areEndsRefused;
  }
}

TEST(FrameWays, EachIsTakenWhereItCanBe) {
  struct Case {
    const char* what;
    std::function<void(Map&, int)> step;
    std::uint32_t ways;
  };
  constexpr FrameWay still = FrameWay::still, passedOver = FrameWay::passedOver, unchanged = FrameWay::unchanged,
                     drawnAlone = FrameWay::drawnAlone, drawnAtEnds = FrameWay::drawnAtEnds,
                     patched = FrameWay::patched, moved = FrameWay::moved, copied = FrameWay::copied,
                     anew = FrameWay::drawnAnew;
  const Case cases[] = {
      {"nothing written", [](Map&, int) {}, bitOf(passedOver) | bitOf(still)},
      {"a countdown written", [](Map& on, int i) { on.shown[0]->setText(countdown(i)); },
       bitOf(passedOver) | bitOf(drawnAlone)},
      {"two countdowns written, as a screen of two timers writes them",
       [](Map& on, int i) {
         on.shown[0]->setText(countdown(i));
         on.shown[1]->setText(countdown(i + 7));
       },
       bitOf(passedOver) | bitOf(drawnAtEnds)},
      {"the names shown each written five times, as timers formatted in steps write them",
       [](Map& on, int i) {
         for (int time = 0; time < 5; ++time) {
           for (std::size_t each = 0; each < on.shown.size(); ++each)
             on.shown[each]->setText(countdown(5 * i + time + 7 * static_cast<int>(each)));
         }
       },
       bitOf(passedOver) | bitOf(drawnAtEnds)},
      {"forty places written, more than the thread keeps in its own storage",
       [](Map& on, int i) { on.writePlaces(40, i); }, bitOf(drawnAtEnds)},
      {"two hundred places written", [](Map& on, int i) { on.writePlaces(200, i); }, bitOf(drawnAtEnds)},
      {"a field written as it was", [](Map& on, int) { on.shown[0]->x = on.shown[0]->x.get(); }, bitOf(unchanged)},
      {"a building moved to and fro",
       [](Map& on, int i) { on.shown[0]->parent()->y = static_cast<float>(200 + i % 2); }, bitOf(patched)},
      {"the view moved to and fro", [](Map& on, int i) { on.map.view->scrollTo(kX, on.middle + 3 + 3 * (i % 2)); },
       bitOf(passedOver) | bitOf(drawnAlone) | bitOf(moved)},
      {"the view moved to and fro, a countdown written after",
       [](Map& on, int i) {
         on.map.view->scrollTo(kX, on.middle + 3 + 3 * (i % 2));
         on.shown[0]->setText(countdown(i));
       },
       bitOf(passedOver) | bitOf(drawnAlone) | bitOf(moved)},
      {"the view moved to and fro, a bitmap font's countdown written after",
       [](Map& on, int i) {
         Group& building = *on.shown[0]->parent();
         if (i == 0) building.insertWithTag("bmCountdown", cUI::newBMText({.text = countdown(0)}));
         on.map.view->scrollTo(kX, on.middle + 3 + 3 * (i % 2));
         building.child<ui::BMText>("bmCountdown").setText(countdown(i));
       },
       bitOf(passedOver) | bitOf(drawnAlone) | bitOf(moved)},
      {"a countdown written, the view moved to and fro after",
       [](Map& on, int i) {
         on.shown[0]->setText(countdown(i));
         on.map.view->scrollTo(kX, on.middle + 3 + 3 * (i % 2));
       },
       bitOf(passedOver) | bitOf(drawnAlone) | bitOf(moved)},
      {"a countdown written, the view moved to and fro, the countdown written on",
       [](Map& on, int i) {
         on.shown[0]->setText(countdown(2 * i));
         on.map.view->scrollTo(kX, on.middle + 3 + 3 * (i % 2));
         on.shown[0]->setText(countdown(2 * i + 1));
       },
       bitOf(passedOver) | bitOf(drawnAlone) | bitOf(moved)},
      {"a kind of the game's own shown",
       [](Map& on, int i) {
         if (i == 0) on.map.stage.root().insertWithTag("dial", makeOwned<Dial>());
       },
       bitOf(copied)},
      {"another screen in turn",
       [](Map& on, int i) {
         on.map.stage.resize({750, i % 2 == 0 ? 1334.0F : 1624.0F});
       },
       bitOf(anew)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Map on;
    ASSERT_GE(on.shown.size(), 2U);
    // The first frames keep what the next ones take their way by.
    for (int i = 0; i < 4; ++i) {
      each.step(on, i);
      on.map.stage.frame(1 / 60.0F);
    }
    const FrameWays before = on.map.stage.waysTaken();
    each.step(on, 4);
    const DrawList& frame = on.map.stage.frame(1 / 60.0F);
    EXPECT_EQ(waysOf(on.map.stage.waysTaken().takenSince(before)), waysOf(each.ways));
    EXPECT_EQ(difference(frame, drawnAnew(on.map.stage)), "");
  }
}

// A frame of texts written and buildings moved, as a screen whose timers count down while its buildings bob, draws
// each building that moved whole, with what was written in it, on the canvas that the patched frame before kept for
// it, as it keeps those of the texts: under a parent upright, mirrored or turned, with a building that moves only in
// every other frame and has a tip faded in the others, and with a clock in a panel of a building that moves. Each
// frame is what the tree draws anew.
TEST(FrameWays, BuildingsMovedAmongTextsWrittenAreDrawnAtTheirEnds) {
  auto building = [](Map& on, std::size_t at) -> Group& { return *on.shown[at]->parent(); };
  auto names = [](Map& on, int i) {
    for (std::size_t each = 0; each < on.shown.size(); ++each)
      on.shown[each]->setText(countdown(i + 7 * static_cast<int>(each)));
  };
  auto bob = [](Object& element, int i) { element.y = element.y.get() + (i % 2 == 0 ? 1.0F : -1.0F); };
  struct Case {
    const char* what;
    float rotation, xScale;
    std::function<void(Map&, int)> step;
    /// Whether every frame after the first two is drawn at its ends; where not, as where a building that moved draws
    /// other than as many commands as before, or is hidden, it is only what the tree draws anew.
    bool isAtEnds = true;
  };
  const auto namesAndFirstMoved = [&](Map& on, int i) {
    names(on, i);
    bob(building(on, 0), i);
  };
  const Case cases[] = {
      {"the names written, the first building moved", 0, 1, namesAndFirstMoved},
      {"the same under a mirrored parent", 0, -1, namesAndFirstMoved},
      {"the same under a turned parent", 180, 1, namesAndFirstMoved},
      {"the names written, two buildings moved, one in every other frame, its tip faded in the others", 0, 1,
       [&](Map& on, int i) {
         names(on, i);
         bob(building(on, 1), i);
         Group& other = building(on, 0);
         other.y = static_cast<float>(200 + i / 2 % 2);
         other.child("imgGet").alpha = (i + 1) / 2 % 2 == 0 ? 0.75F : 0.5F;
       }},
      {"the names written, a building moved with a clock in a panel of it written", 0, -1,
       [&](Map& on, int i) {
         Group& moved = building(on, 0);
         if (i == 0) {
           auto& panel = moved.insertWithTag("panel", cUI::newGroup()).as<Group>();
           panel.insertWithTag("clock", cUI::newText({.text = countdown(0)}));
         }
         names(on, i);
         bob(moved, i);
         moved.child<Group>("panel").child<ui::Text>("clock").setText(countdown(i + 3));
       }},
      {"the names written, a building moved, its name a glyph longer in every other frame", 0, 1,
       [&](Map& on, int i) {
         namesAndFirstMoved(on, i);
         if (i % 2 == 1) on.shown[0]->setText(countdown(i) + "!");
       },
       false},
      {"the names written, a building moved and hidden in every other frame", 0, 1,
       [&](Map& on, int i) {
         namesAndFirstMoved(on, i);
         building(on, 0).isVisible = i % 2 == 0;
       },
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Map on(each.rotation, each.xScale);
    ASSERT_GE(on.shown.size(), 3U);
    // The first frame walks down to what changed and keeps the canvases the next ones draw on.
    for (int i = 0; i < 8; ++i) {
      const FrameWays before = on.map.stage.waysTaken();
      each.step(on, i);
      const DrawList& frame = on.map.stage.frame(1 / 60.0F);
      const std::uint32_t ways = on.map.stage.waysTaken().takenSince(before);
      if (each.isAtEnds && i >= 2) {
        EXPECT_EQ(waysOf(ways), waysOf(bitOf(FrameWay::drawnAtEnds))) << "frame " << i;
      }
      EXPECT_EQ(difference(frame, drawnAnew(on.map.stage)), "") << "frame " << i;
    }
  }
}

// A name that moves, turns or scales as its text is written, as a timer that follows what it names, draws where it
// stands in the frame drawn at its ends: its glyphs take the transform it is seen through now, in its run of the frame
// before, and nothing draws aside. So every name written counts one draw in place (textDrawing::drawnInPlace) in each
// such frame, moved or not, in sight or not, under any parent; and each frame is what the tree draws anew.
TEST(FrameWays, NamesThatMoveAsTheirTextsAreWrittenDrawWhereTheyStand) {
  auto names = [](Map& on, int i) {
    for (std::size_t each = 0; each < on.shown.size(); ++each)
      on.shown[each]->setText(countdown(i + 7 * static_cast<int>(each)));
  };
  auto to = [](int i, float by) { return i % 2 == 0 ? by : -by; };
  struct Case {
    const char* what;
    float rotation, xScale;
    std::function<void(Map&, int)> move;
  };
  const Case cases[] = {
      {"the first name moved along", 0, 1, [&](Map& on, int i) { on.shown[0]->x = on.shown[0]->x.get() + to(i, 1); }},
      {"every name moved along and down", 0, 1,
       [&](Map& on, int i) {
         for (ui::Label* name : on.shown) {
           name->x = name->x.get() + to(i, 1);
           name->y = name->y.get() + to(i, 0.5F);
         }
       }},
      {"the first name turned, the last scaled", 0, 1,
       [&](Map& on, int i) {
         on.shown.front()->rotation = on.shown.front()->rotation.get() + to(i, 3);
         on.shown.back()->xScale = i % 2 == 0 ? 1.25F : 1;
       }},
      {"every name moved along, under a mirrored parent", 0, -1,
       [&](Map& on, int i) {
         for (ui::Label* name : on.shown) name->x = name->x.get() + to(i, 1);
       }},
      {"every name moved down, under a turned parent", 180, 1,
       [&](Map& on, int i) {
         for (ui::Label* name : on.shown) name->y = name->y.get() + to(i, 1);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Map on(each.rotation, each.xScale);
    ASSERT_GE(on.shown.size(), 3U);
    for (int i = 0; i < 8; ++i) {
      const FrameWays before = on.map.stage.waysTaken();
      const std::uint64_t inPlace = textDrawing::drawnInPlace;
      names(on, i);
      each.move(on, i);
      const DrawList& frame = on.map.stage.frame(1 / 60.0F);
      if (i >= 2) {
        EXPECT_EQ(waysOf(on.map.stage.waysTaken().takenSince(before) & ~bitOf(FrameWay::passedOver)),
                  waysOf(bitOf(FrameWay::drawnAtEnds)))
            << "frame " << i;
        EXPECT_EQ(textDrawing::drawnInPlace - inPlace, on.shown.size()) << "frame " << i;
      }
      EXPECT_EQ(difference(frame, drawnAnew(on.map.stage)), "") << "frame " << i;
    }
  }
}

// An element that is no group, drawn anew at the ends of a frame, draws over its own run of the frame before where it
// stands, as it must draw as many commands as it did: nothing is drawn aside to be put in its place after
// (Patch::drawnAside). The names are written with the buildings' buttons faded, their tips faded and the names moved;
// where a name moved also grows by a glyph, it draws more than its run, and the frame is what the tree draws anew.
TEST(FrameWays, ElementsDrawnAnewAtTheEndsDrawOverTheirOwnRuns) {
  auto names = [](Map& on, int i) {
    for (std::size_t each = 0; each < on.shown.size(); ++each)
      on.shown[each]->setText(countdown(i + 7 * static_cast<int>(each)));
  };
  auto eachBuilding = [](Map& on, const std::function<void(Group&)>& write) {
    for (ui::Label* name : on.shown) write(*name->parent());
  };
  auto fade = [](int i) { return i % 2 == 0 ? 0.5F : 0.75F; };
  struct Case {
    const char* what;
    float xScale;
    std::function<void(Map&, int)> step;
    bool isAtEnds = true;
  };
  const Case cases[] = {
      {"the names written, the buttons faded", 1,
       [&](Map& on, int i) {
         names(on, i);
         eachBuilding(on, [&](Group& building) { building.child("btnBuild").alpha = fade(i); });
       }},
      {"the same under a mirrored parent, the tips faded too", -1,
       [&](Map& on, int i) {
         names(on, i);
         eachBuilding(on, [&](Group& building) {
           building.child("btnBuild").alpha = fade(i);
           building.child("imgGet").alpha = fade(i + 1);
         });
       }},
      {"the names written and moved", 1,
       [&](Map& on, int i) {
         names(on, i);
         for (ui::Label* name : on.shown) name->x = name->x.get() + (i % 2 == 0 ? 1.0F : -1.0F);
       }},
      {"the names written and moved, the first a glyph longer in every other frame", 1,
       [&](Map& on, int i) {
         names(on, i);
         for (ui::Label* name : on.shown) name->x = name->x.get() + (i % 2 == 0 ? 1.0F : -1.0F);
         if (i % 2 == 1) on.shown[0]->setText(countdown(i) + "!");
       },
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Map on(0, each.xScale);
    ASSERT_GE(on.shown.size(), 3U);
    for (int i = 0; i < 8; ++i) {
      const FrameWays before = on.map.stage.waysTaken();
      const std::uint64_t aside = Patch::drawnAside();
      each.step(on, i);
      const DrawList& frame = on.map.stage.frame(1 / 60.0F);
      const std::uint32_t ways = on.map.stage.waysTaken().takenSince(before);
      if (each.isAtEnds && i >= 2) {
        EXPECT_EQ(waysOf(ways), waysOf(bitOf(FrameWay::drawnAtEnds))) << "frame " << i;
        EXPECT_EQ(Patch::drawnAside() - aside, 0U) << "frame " << i;
      }
      EXPECT_EQ(difference(frame, drawnAnew(on.map.stage)), "") << "frame " << i;
    }
  }
}

/// A row of the merged events' list, as the list holds it, on a stage under a parent upright, mirrored or turned: its
/// group of details holds two countdowns, `_txtTime1` and `_txtTime2`, and its title lies apart.
struct EventRow {
  EventRow(float rotation, float xScale) {
    parent.x = 375, parent.y = 667, parent.rotation = rotation, parent.xScale = xScale;
    row = &catalog::entry("active.activeMergeView.activeMergeViewFabs", "createMainItem")
               .create()
               .insertInto(parent, "row");
    row->x = -375, row->y = -200;
    stage.frame(1 / 60.0F);
  }
  ui::Label& field(std::string_view name) const { return row->field<ui::Label>(name); }

  Stage stage{{750, 1334}};
  Group& parent = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
  ui::PrefabRoot* row = nullptr;
};

// Two countdowns of one group written in each frame, drawn at their ends, till a tick where one of them draws another
// count of commands, as a countdown from "10" to "9", from "00:06" to "0:06", or one that grows past the text it
// holds inline: the ends are refused, and the frame is walked down to them and patched, not drawn from nothing; the
// next is drawn at its ends again. So where the end is their group, moved once and written below since, whose children
// the refused ends noted as they drew. Under a parent upright, mirrored or turned, each frame is what the tree draws
// anew.
TEST(FrameWays, EndsThatDrawAnotherCountOfCommandsAreRefusedAndTheFramePatched) {
  const auto seconds = [](int i) { return "剩余" + std::to_string(14 - i) + "秒"; };
  const auto shorter = [](int i) { return (i < 5 ? "00:1" : "0:1") + std::to_string(9 - i); };
  const auto longer = [](int i) {
    return i < 5 ? countdown(i) : countdown(i) + "，余下的时间写得比一个文字里放得下的更长";
  };
  struct Case {
    const char* what;
    float rotation, xScale;
    /// The first countdown's text in each frame: another count of commands from the sixth on.
    std::function<std::string(int)> first;
    /// Before the countdowns are written, in each frame.
    std::function<void(EventRow&, int)> before = [](EventRow& /*row*/, int /*frame*/) {};
  };
  const auto groupMovedFirst = [](EventRow& row, int i) {
    row.field("_bmTitle").setText(std::to_string(20 + i));
    if (i == 0) row.row->child("_gInfo").x = 376;
  };
  const Case cases[] = {
      {"from 14 to 9", 0, 1, seconds},
      {"from 00:15 to 0:14", 0, 1, shorter},
      {"from 00:15 to 0:14 under a mirrored parent", 0, -1, shorter},
      {"from 00:15 to 0:14 under a turned parent", 90, 1, shorter},
      {"past what it holds inline", 0, 1, longer},
      {"past what it holds inline under a turned and mirrored parent", 180, -1, longer},
      {"from 00:15 to 0:14 in their group kept whole, under a turned parent", 90, 1, shorter, groupMovedFirst},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EventRow on(each.rotation, each.xScale);
    ui::Label& first = on.field("_txtTime1");
    ui::Label& second = on.field("_txtTime2");
    // The first frame walks down to both and keeps their canvases; the next are drawn at their ends.
    std::uint32_t ways[7] = {};
    for (int i = 0; i < 7; ++i) {
      each.before(on, i);
      const FrameWays before = on.stage.waysTaken();
      first.setText(each.first(i));
      second.setText(countdown(i + 7));
      on.stage.frame(1 / 60.0F);
      ways[i] = on.stage.waysTaken().takenSince(before);
      EXPECT_EQ(on.stage.differenceFromAnew(), "") << "frame " << i;
    }
    EXPECT_EQ(waysOf(ways[4] & ~bitOf(FrameWay::passedOver)), waysOf(bitOf(FrameWay::drawnAtEnds)));
    EXPECT_EQ(waysOf(ways[5] & ~bitOf(FrameWay::passedOver)), waysOf(bitOf(FrameWay::patched)));
    EXPECT_EQ(waysOf(ways[6] & ~bitOf(FrameWay::passedOver)), waysOf(bitOf(FrameWay::drawnAtEnds)));
  }
}

/// Art in which every picture is found, 120 by 80, and whose pixels fail to decode, as a corrupt file's do.
class CorruptArt : public Resources {
 public:
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view /*path*/) override { return {120, 80}; }
  Bitmap decodeImage(std::string_view /*path*/) override { throw std::runtime_error("a corrupt file"); }
};

// Each event of the epoch undoes the caches that depend on it, and no other: one that happens between two frames of a
// countdown turns off the ways that stand on those caches, and leaves the rest as they were. Where the element at the
// end of a way, or at the ends, may have left the tree, the update is no longer passed over; where the elements
// compared may be others, nothing is drawn on the canvases kept, nor found where it was found before; where the art
// is other, or a picture turned into a stand-in, as the GPU finds a file corrupt under a tree passed over, the frame is
// drawn anew. Each event is told to the epoch alone, and the art's are also made as a game makes them.
TEST(FrameWays, EachEventOfTheEpochTurnsOffTheWaysThatStandOnWhatItUndoes) {
  constexpr FrameWay passedOver = FrameWay::passedOver, drawnAlone = FrameWay::drawnAlone,
                     drawnAtEnds = FrameWay::drawnAtEnds, patched = FrameWay::patched, moved = FrameWay::moved,
                     anew = FrameWay::drawnAnew;
  struct Writes {
    const char* what;
    std::function<void(Map&, int)> step;
  };
  const Writes countdown1 = {"a countdown", [](Map& on, int i) { on.shown[0]->setText(countdown(i)); }};
  const Writes countdowns2 = {"two countdowns", [](Map& on, int i) {
                                on.shown[0]->setText(countdown(i));
                                on.shown[1]->setText(countdown(i + 7));
                              }};
  const Writes scrolled = {"the view moved to and fro, a countdown written after", [](Map& on, int i) {
                             on.map.view->scrollTo(kX, on.middle + 3 + 3 * (i % 2));
                             on.shown[0]->setText(countdown(i));
                           }};
  /// What happens between the frames, on the art that the map is built on: its stand-ins, or corrupt art.
  struct Happening {
    const char* what;
    std::function<void(std::optional<Resources>& other)> happen;
    bool isOnCorruptArt = false;
  };
  auto told = [](epoch::Event event) { return [event](std::optional<Resources>&) { epoch::happened(event); }; };
  const Happening nothing = {"nothing", [](std::optional<Resources>&) {}},
                  placeUnknown = {"a write of a place not known", told(epoch::Event::placeUnknown)},
                  shownChanged = {"an element shown or hidden", told(epoch::Event::shownChanged)},
                  artInUse = {"other art in use", told(epoch::Event::artInUse)},
                  artRevised = {"a picture turned into a stand-in", told(epoch::Event::artRevised)},
                  otherArt = {"art made, and so in use", [](std::optional<Resources>&other) { other.emplace(); }},
                  standIn = {"the GPU finding the map's picture corrupt",
                             [](std::optional<Resources>&) {
                               const Picture& picture =
                                   resources().picture("assets/newImage/scene/wujHuafuSearch/bg/bg1.png");
                               ASSERT_FALSE(picture.standIn);
                               resources().pixelsOf(picture);
                               ASSERT_TRUE(picture.standIn);
                             },
                             true};
  struct Case {
    const Writes& writes;
    const Happening& event;
    std::uint32_t ways;
  };
  const Case cases[] = {
      {countdown1, nothing, bitOf(passedOver) | bitOf(drawnAlone)},
      {countdown1, placeUnknown, bitOf(patched)},
      {countdown1, shownChanged, bitOf(passedOver) | bitOf(patched)},
      {countdown1, artInUse, bitOf(anew)},
      {countdown1, artRevised, bitOf(anew)},
      {countdown1, otherArt, bitOf(anew)},
      {countdown1, standIn, bitOf(anew)},
      {countdowns2, nothing, bitOf(passedOver) | bitOf(drawnAtEnds)},
      {countdowns2, placeUnknown, bitOf(patched)},
      {countdowns2, shownChanged, bitOf(passedOver) | bitOf(patched)},
      {countdowns2, artRevised, bitOf(anew)},
      {countdowns2, standIn, bitOf(anew)},
      {scrolled, nothing, bitOf(passedOver) | bitOf(drawnAlone) | bitOf(moved)},
      {scrolled, placeUnknown, bitOf(patched) | bitOf(moved)},
      {scrolled, shownChanged, bitOf(passedOver) | bitOf(patched) | bitOf(moved)},
      {scrolled, artInUse, bitOf(anew)},
      {scrolled, artRevised, bitOf(anew)},
      {scrolled, otherArt, bitOf(anew)},
      {scrolled, standIn, bitOf(anew)},
  };
  support::CapturedLog log;
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.writes.what) + ", then " + each.event.what);
    std::optional<CorruptArt> corrupt;
    if (each.event.isOnCorruptArt) corrupt.emplace();
    std::optional<Resources> other;
    Map on;
    // Each frame, the one after the event's too, is what the tree draws anew.
    for (int i = 0; i < 7; ++i) {
      const FrameWays before = on.map.stage.waysTaken();
      each.writes.step(on, i);
      if (i == 4) each.event.happen(other);
      const DrawList& frame = on.map.stage.frame(1 / 60.0F);
      if (i == 4) {
        EXPECT_EQ(waysOf(on.map.stage.waysTaken().takenSince(before)), waysOf(each.ways));
      }
      EXPECT_EQ(difference(frame, drawnAnew(on.map.stage)), "") << "frame " << i;
    }
  }
}

// What a tree keeps of the art it was measured on, as a scroll view its content's box, holds on the thread that
// measured it alone: a tree that a worker built and measured on its own art is measured again on the thread it is
// handed to, whichever of the two clocks has seen more events.
TEST(Epoch, ArtStampedOnOneThreadHoldsOnNoOther) {
  const epoch::Stamp mine = artNow();
  EXPECT_TRUE(isArtAsAt(mine));
  epoch::Stamp theirs = 0;
  bool isMineAsAtThere = true, isTheirsAsAtThere = false;
  std::thread([&] {
    Resources art;
    const epoch::Stamp first = artNow();
    // Its clock taken past the stamp of the other thread, as a thread that has seen more events has.
    while (epoch::now() <= mine) epoch::happened(epoch::Event::shownChanged);
    isMineAsAtThere = isArtAsAt(mine);
    theirs = artNow();
    isTheirsAsAtThere = isArtAsAt(first) && isArtAsAt(theirs);
  }).join();
  EXPECT_FALSE(isMineAsAtThere);
  EXPECT_TRUE(isTheirsAsAtThere);
  EXPECT_FALSE(isArtAsAt(theirs));
  EXPECT_TRUE(isArtAsAt(mine));
}

/// Art whose pictures are 40 by 40, whose pixels are opaque in the left half alone, and whose font sets each character
/// `pitch` wide; the pixels of those named "corrupt..." fail to decode, as a corrupt file's do. It counts the pictures
/// it decodes.
class MaskArt : public Resources {
 public:
  MaskArt(float pitch, int& decoded) : pitch_(pitch), decoded_(decoded) {}
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view /*path*/) override { return {40, 40}; }
  Bitmap decodeImage(std::string_view path) override {
    if (path.starts_with("corrupt")) throw std::runtime_error("a corrupt file");
    ++decoded_;
    Bitmap left(40, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 20; ++x) left.at(x, y) = {255, 255, 255, 255};
    }
    return left;
  }
  std::unique_ptr<Typeface> decodeTypeface(std::string_view /*path*/, std::string /*bytes*/) override {
    struct Pitched : Typeface {
      explicit Pitched(float pitch) : pitch(pitch) {}
      float advance(char32_t /*code*/, float /*size*/) const override { return pitch; }
      float pitch;
    };
    return std::make_unique<Pitched>(pitch_);
  }

 private:
  float pitch_;
  int& decoded_;
};

// What was measured of the art or found in it and kept for the next frame (a text's layout, the picture and the font
// that a path resolves to, the mask read for touch) holds over every event of the epoch but other art in use: a
// picture turned into a stand-in keeps its size and is the same picture, and no text measures one. Each event is told
// to the epoch, and the art's are also made as a game makes them; a text measured on one art and then on another
// takes the other's width.
TEST(Epoch, WhatWasMeasuredOrFoundInTheArtIsUndoneByOtherArtInUseAlone) {
  int decoded = 0;
  std::optional<MaskArt> art(std::in_place, 10.0F, decoded);
  std::optional<MaskArt> other;
  auto lookups = [&] { return art->lookups() + (other ? other->lookups() : 0); };
  struct Kept {
    ui::TextCache<24> text{"ab"};
    KnownPicture picture;
    KnownFont font;
    ui::Owned group = cui::newGroup();
    MaskedGroup& masked = group->as<MaskedGroup>();
  };
  struct Cache {
    const char* what;
    /// Makes or confirms what it keeps; whether it found it kept.
    std::function<bool(Kept&)> ask;
  };
  const Cache caches[] = {
      {"a text's layout",
       [](Kept& kept) {
         if (kept.text.unchangedLayout(ui::AskedMoment::now())) return true;
         kept.text.laidOut(TextStyle{&resources().font("a.ttf"), 24}, ui::TextReading::plain, ui::AskedMoment::now());
         return false;
       }},
      {"the picture that a path resolves to",
       [&](Kept& kept) {
         const std::uint64_t before = lookups();
         kept.picture.of("a.png");
         return lookups() == before;
       }},
      {"the font behind a path",
       [&](Kept& kept) {
         const std::uint64_t before = lookups();
         kept.font.of("a.ttf");
         return lookups() == before;
       }},
      {"the mask read for touch",
       [&](Kept& kept) {
         const int before = decoded;
         EXPECT_TRUE(kept.masked.showsChildrenAt({-10, 0}));
         EXPECT_FALSE(kept.masked.showsChildrenAt({10, 0}));
         return decoded == before;
       }},
  };
  struct Happening {
    const char* what;
    std::function<void()> happen;
    bool undoes;
  };
  auto told = [](epoch::Event event) { return [event] { epoch::happened(event); }; };
  int corrupt = 0;
  const Happening happenings[] = {
      {"a write of a place not known", told(epoch::Event::placeUnknown), false},
      {"an element shown or hidden", told(epoch::Event::shownChanged), false},
      {"a picture turned into a stand-in", told(epoch::Event::artRevised), false},
      {"other art in use", told(epoch::Event::artInUse), true},
      {"another picture found corrupt as it is drawn",
       [&] {
         const Picture& picture = resources().picture("corrupt" + std::to_string(++corrupt) + ".png");
         resources().pixelsOf(picture);
         ASSERT_TRUE(picture.standIn);
       },
       false},
      {"art made, and so in use", [&] { other.emplace(10.0F, decoded); }, true},
  };
  support::CapturedLog log;
  for (const Cache& cache : caches) {
    for (const Happening& happening : happenings) {
      SCOPED_TRACE(std::string(cache.what) + ", then " + happening.what);
      other.reset();
      Kept kept;
      kept.masked.mask = Path("mask.png");
      cache.ask(kept);
      EXPECT_TRUE(cache.ask(kept)) << "kept";
      happening.happen();
      EXPECT_EQ(cache.ask(kept), !happening.undoes);
      EXPECT_TRUE(cache.ask(kept)) << "kept again";
    }
  }
  // On art whose characters are as wide and then on other art, whose are twice as wide.
  auto text = cUI::newText({.text = "ab", .font = "a.ttf"});
  EXPECT_EQ(text->naturalSize().x, 20);
  text->update(0);
  other.emplace(20.0F, decoded);
  EXPECT_EQ(text->naturalSize().x, 40);
  text->update(0);
  other.reset();
  EXPECT_EQ(text->naturalSize().x, 20);
}

// Each cache that a frame keeps for the next says by one member of its own whether it still holds, and that stands on
// the events it depends on alone: the end of the way kept, and the ends kept, lie in the tree until a write of an
// unknown place; their canvases, and the element that a view's kept content drew anew, hold until the elements
// compared may be others; no event of the art undoes any of them. Each holds for the list it was kept in alone, and
// kept again after the event, holds again. Ends past the most kept hold for nothing.
TEST(Epoch, EachCacheKeptForTheNextFrameHoldsUntilWhatItDependsOnHappens) {
  struct Happening {
    const char* what;
    epoch::Event event;
    bool isInTree, isCanvasKept;
  };
  const Happening happenings[] = {
      {"a write of a place not known", epoch::Event::placeUnknown, false, false},
      {"an element shown or hidden", epoch::Event::shownChanged, true, false},
      {"other art in use", epoch::Event::artInUse, true, true},
      {"a picture turned into a stand-in", epoch::Event::artRevised, true, true},
  };
  const ui::Owned element = cui::newGroup();
  DrawList list;
  const Canvas canvas(list, {0, 0, 750, 1334});
  constexpr std::uint64_t made = 7;
  for (const Happening& happening : happenings) {
    SCOPED_TRACE(happening.what);
    KeptWay way;
    way.end = element.get();
    way.list = made;
    KeptEnds ends;
    ends.start();
    ends.list = made;
    KeptContent::Written written;
    auto keepAll = [&] {
      way.keep(canvas, 3);
      ends.keep(*element, canvas, 3);
      written.keep(*element, {}, 1, made);
    };
    auto expectAllHold = [&](const char* when) {
      EXPECT_TRUE(way.isKeptIn(made) && way.isCanvasKept() && way.isEndInTree()) << when;
      EXPECT_TRUE(ends.isKeptIn(made) && ends.areCanvasesKept() && ends.areInTree()) << when;
      EXPECT_TRUE(written.isKeptFrom(made)) << when;
    };
    keepAll();
    expectAllHold("as kept");
    EXPECT_FALSE(way.isKeptIn(made + 1) || ends.isKeptIn(made + 1) || written.isKeptFrom(made + 1));
    epoch::happened(happening.event);
    EXPECT_EQ(way.isEndInTree(), happening.isInTree);
    EXPECT_EQ(ends.areInTree(), happening.isInTree);
    EXPECT_EQ(way.isCanvasKept(), happening.isCanvasKept);
    EXPECT_EQ(ends.areCanvasesKept(), happening.isCanvasKept);
    EXPECT_EQ(written.isKeptFrom(made), happening.isCanvasKept);
    keepAll();
    expectAllHold("kept again");
  }
  KeptEnds many;
  many.start();
  for (std::size_t each = 0; each <= KeptEnds::kMost; ++each) many.keep(*element, canvas, each);
  EXPECT_EQ(many.ends.size(), KeptEnds::kMost);
  EXPECT_FALSE(many.areCanvasesKept() || many.areInTree());
}

// A thread's first frames of more writes than any before it, as the room for their places grows, are what the tree
// draws anew, and then patch the frame before, up to twice as many writes as the tree has elements: on a thread of its
// own, whose room starts as the thread's storage. Each follows a frame of fewer writes, which it patches.
TEST(FrameWays, FramesOfMoreWritesThanAnyBeforeAreDrawnRightAndPatched) {
  std::vector<std::string> found;
  std::thread([&found] {
    Resources art;  // the thread's own, as the stand-ins belong to the main thread
    Map on;
    std::size_t elements = 0;
    auto count = [&elements](auto& self, const Object& element) -> void {
      ++elements;
      if (const Group* group = element.asGroup()) {
        for (const Owned& child : group->children()) self(self, *child);
      }
    };
    count(count, on.map.stage.root());
    // The shown buildings' elements that draw: the first moved in as many steps as it takes for each of the others to
    // be moved once after them, as a tween of one and a frame of others write them.
    std::vector<Object*> drawn;
    for (ui::Label* name : on.shown) {
      Group& building = *name->parent();
      drawn.insert(drawn.end(), {building.children()[0].get(), name, building.children()[3].get()});
    }
    auto write = [&drawn](std::size_t count, int frame) {
      const float by = frame % 2 == 0 ? 1.0F : -1.0F;
      const std::size_t others = std::min(count, drawn.size()) - 1, steps = count - others;
      for (std::size_t step = 0; step < steps; ++step) drawn[0]->x = drawn[0]->x.get() + by / static_cast<float>(steps);
      for (std::size_t other = 1; other <= others; ++other) drawn[other]->x = drawn[other]->x.get() + by;
    };
    int frame = 0;
    for (const std::size_t places : {33, 40, 64, 100, 129, 200, 240, 300, 40}) {
      for (int i = 0; i < 3; ++i) {
        for (const std::size_t written : {std::size_t{12}, places}) {
          const FrameWays before = on.map.stage.waysTaken();
          write(written, frame++);
          const std::string said = std::to_string(written) + " places after " + std::to_string(places) + ": ";
          if (std::string differs = difference(on.map.stage.frame(1 / 60.0F), drawnAnew(on.map.stage));
              !differs.empty()) {
            found.push_back(said + differs);
          }
          // Once the first frame past the room has compared all and learnt the tree's size. The steps of the first
          // element take one place, as a place written again in a row is noted once: the frame is patched at any
          // count of them.
          const std::uint32_t patching = bitOf(FrameWay::patched) | bitOf(FrameWay::drawnAtEnds);
          const std::uint32_t ways = on.map.stage.waysTaken().takenSince(before);
          const std::size_t placesWritten = std::min(written, drawn.size());
          const bool isAsWanted =
              placesWritten > 2 * elements ? ways == bitOf(FrameWay::copied) : ways != 0 && (ways & ~patching) == 0;
          if (i > 0 && !isAsWanted) found.push_back(said + waysOf(ways));
        }
      }
    }
  }).join();
  EXPECT_EQ(found, std::vector<std::string>{});
}

// A frame of writes that lie in the elements the frame before drew anew finds the element of each, and the canvas kept
// for it, in a few steps a write, whatever the count: the names' texts, the tips' alphas and the names' places of all
// the map's buildings, in the order they draw and in its reverse, as a game that writes one field of each building
// after another does. Found::looked counts the steps: one where a write lies where the one before it leads, or where
// a frame before had to look for it, a few where it lies on the other side at first, and those that gather again the
// places of each name whose place was written besides its text, so that the first name moved costs a few steps, not
// a pass over all.
TEST(FrameWays, AFrameDrawnAtItsEndsFindsEachWriteInAFewSteps) {
  constexpr std::uint64_t kStepsAWrite = 4;
  std::vector<std::string> found;
  for (const bool isReversed : {false, true}) {
    Map on;
    std::vector<Group*> buildings;
    for (const Owned& building : on.map.view->child<Group>("Group_6").child<Group>("_gBuild").children())
      buildings.push_back(building->asGroup());
    if (isReversed) std::reverse(buildings.begin(), buildings.end());
    auto write = [&buildings](std::size_t count, int frame) {
      const float by = frame % 2 == 0 ? 1.0F : -1.0F;
      for (std::size_t each = 0; each < count; ++each) {
        Group& building = *buildings[each % buildings.size()];
        auto& name = building.child<ui::Label>("txtName");
        switch (each / buildings.size()) {
          case 0:
            name.setText(countdown(frame + 7 * static_cast<int>(each)));
            break;
          case 1:
            building.child("imgGet").alpha = frame % 2 == 0 ? 0.5F : 0.75F;
            break;
          case 2:
            name.x = name.x.get() + by;
            break;
          default:
            building.child("btnBuild").alpha = frame % 2 == 0 ? 0.5F : 0.75F;
            break;
        }
      }
    };
    // The first name moved among them all, and then every one; then the first two buttons faded besides, which put
    // an end more in the first two buildings than in the others.
    const std::size_t n = buildings.size();
    for (const std::size_t count : {n, 2 * n, 2 * n + 1, 3 * n, 3 * n + 2}) {
      for (int frame = 0; frame < 4; ++frame) {
        write(count, frame);
        on.map.stage.frame(1 / 60.0F);
      }
      const FrameWays before = on.map.stage.waysTaken();
      const std::uint64_t looked = foundKept().looked;
      write(count, 4);
      const DrawList& frame = on.map.stage.frame(1 / 60.0F);
      const std::string said = std::to_string(count) + (isReversed ? " writes, reversed: " : " writes: ");
      // Texts alone are passed over by the update.
      const std::uint32_t ways = on.map.stage.waysTaken().takenSince(before);
      if ((ways & ~bitOf(FrameWay::passedOver)) != bitOf(FrameWay::drawnAtEnds)) found.push_back(said + waysOf(ways));
      // Written as in the frames before, each is found in a few steps among the places found and the ends, whatever
      // the count: a pass over the places or the ends for each write would take count steps a write.
      if (const std::uint64_t steps = foundKept().looked - looked; steps > kStepsAWrite * count)
        found.push_back(said + std::to_string(steps) + " steps");
      if (std::string differs = difference(frame, drawnAnew(on.map.stage)); !differs.empty())
        found.push_back(said + differs);
    }
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// The first frame drawn at its ends, of the map's names, or every other one, written against the order they draw in,
// as the patched frame before wrote them: each write finds its end in a step or two, 3 a write in all with the places.
// The end of a write that lies just before where the writes before it lead is looked for back from there as well as
// on, not on past it round all the ends, which took some 5 steps a write here.
TEST(FrameWays, AFrameDrawnAtItsEndsFindsAWriteJustBeforeWhereTheRunLedInAStep) {
  std::vector<std::string> found;
  for (const std::size_t stride : {1U, 2U}) {
    Map on;
    std::vector<ui::Label*> names;
    for (const Owned& building : on.map.view->child<Group>("Group_6").child<Group>("_gBuild").children()) {
      names.push_back(&building->asGroup()->child<ui::Label>("txtName"));
    }
    std::vector<ui::Label*> written;
    for (std::size_t each = 0; each < names.size(); each += stride) written.push_back(names[each]);
    // Written against the order they draw in, as the frame before that kept them was.
    std::reverse(written.begin(), written.end());
    for (ui::Label* name : written) name->setText(countdown(0));
    on.map.stage.frame(1 / 60.0F);
    const FrameWays before = on.map.stage.waysTaken();
    const std::uint64_t looked = foundKept().looked;
    for (ui::Label* name : written) name->setText(countdown(1));
    const DrawList& frame = on.map.stage.frame(1 / 60.0F);
    const std::string said = stride == 1 ? "every name: " : "every other name: ";
    const std::uint32_t ways = on.map.stage.waysTaken().takenSince(before);
    if ((ways & ~bitOf(FrameWay::passedOver)) != bitOf(FrameWay::drawnAtEnds)) found.push_back(said + waysOf(ways));
    const std::uint64_t steps = foundKept().looked - looked;
    if (steps > 3 * written.size()) found.push_back(said + std::to_string(steps) + " steps");
    if (std::string differs = difference(frame, drawnAnew(on.map.stage)); !differs.empty())
      found.push_back(said + differs);
  }
  EXPECT_EQ(found, std::vector<std::string>{});
}

// A picture that turns into a stand-in as the GPU first draws it, under a tree whose frames a countdown beside it
// passes over, draws as its stand-in in the next frame: the art's revision is part of what a frame passed over holds.
TEST(FrameWays, APictureThatTurnsIntoAStandInUnderATreePassedOverDrawsAsItsStandIn) {
  support::CapturedLog log;
  CorruptArt art;
  Stage stage({750, 1334});
  Object& plate = stage.root().insertWithTag("plate", cUI::newImage("assets/plate.png"));
  plate.x = 375, plate.y = 300;
  auto& clock = stage.root().insertWithTag("clock", cUI::newText({.text = countdown(0)})).as<ui::Text>();
  clock.x = 375, clock.y = 600;
  for (int i = 1; i < 5; ++i) {
    clock.setText(countdown(i));
    stage.frame(1 / 60.0F);
  }
  FrameWays before = stage.waysTaken();
  clock.setText(countdown(5));
  stage.frame(1 / 60.0F);
  ASSERT_EQ(waysOf(stage.waysTaken().takenSince(before)),
            waysOf(bitOf(FrameWay::passedOver) | bitOf(FrameWay::drawnAlone)));

  resources().pixelsOf(resources().picture("assets/plate.png"));
  ASSERT_TRUE(resources().picture("assets/plate.png").standIn);
  before = stage.waysTaken();
  clock.setText(countdown(6));
  const DrawList& frame = stage.frame(1 / 60.0F);
  EXPECT_EQ(waysOf(stage.waysTaken().takenSince(before)), waysOf(bitOf(FrameWay::drawnAnew)));
  EXPECT_EQ(difference(frame, drawnAnew(stage)), "");
}

/// Art in which every picture is found, 40 by 40, and no pixels are asked for.
class SquareArt : public Resources {
 public:
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view /*path*/) override { return {40, 40}; }
};

/// A panel of the game's own: a nine-slice of its own, behind its children.
class Panel : public Group {
 public:
  static constexpr display::KindTraits<Panel> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void draw(const Canvas& canvas) const override {
    canvas.picture(resources().picture("assets/panel.png"), Box::at({-150, -100}, {300, 200}), {},
                   Insets{10, 10, 10, 10});
    Group::draw(canvas);
  }
};

// A group that draws a nine-slice of its own, as a game's panel may, is patched where only what lies below it changed:
// its nine parts stand in the frame before as they were, and only the child that moved draws anew.
TEST(FrameWays, ANineSliceOfAGroupsOwnStandsInAPatchedFrame) {
  SquareArt art;
  Stage stage({750, 1334});
  auto& panel = stage.root().insertWithTag("panel", makeOwned<Panel>()).as<Panel>();
  panel.x = 375, panel.y = 400;
  auto& badge = panel.insertWithTag("badge", cUI::newGroup()).as<Group>();
  badge.insertWithTag("dot", cUI::newRect({.width = 20, .height = 20}));
  for (int i = 0; i < 4; ++i) {
    badge.x = static_cast<float>(i % 2);
    stage.frame(1 / 60.0F);
  }
  const FrameWays before = stage.waysTaken();
  badge.x = 40;
  const DrawList& frame = stage.frame(1 / 60.0F);
  EXPECT_EQ(waysOf(stage.waysTaken().takenSince(before)), waysOf(bitOf(FrameWay::patched)));
  EXPECT_EQ(difference(frame, drawnAnew(stage)), "");
  EXPECT_EQ(std::count_if(frame.begin(), frame.end(),
                          [](const DrawCommand& command) { return std::holds_alternative<DrawQuad>(command); }),
            10);
}

}  // namespace
