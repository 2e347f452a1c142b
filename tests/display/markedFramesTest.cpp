// A frame after writes to fields only compares the elements written and the ways above them, and draws what changed
// into the frame before: yet every frame is what the tree draws anew, where writes land in what a frame skips (below a
// hidden or clear group, in a row out of a list's view), in more elements than it keeps, on two stages in turn, and
// where a changed element draws more commands, fewer or none; and where a countdown that a frame draws alone, on the
// canvas that the frame before drew it on, is written among other writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/rect.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/countedDraws.hpp"
#include "support/frameChanges.hpp"
#include "support/trees.hpp"
#include "ui/cusList.hpp"
#include "ui/text.hpp"

namespace {

using support::frameChanges::drawnAnew;
using support::frameChanges::frameUnlikeAFreshDrawing;

using namespace display;

ui::Prefab makeRow(std::size_t /*index*/) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newRect({.width = 300, .height = 60}));
  row.insertWithTag("name", cUI::newText());
  return row;
}

/// The building-map search, scrolled sideways, beside a group of texts, a scroll view of lines and a list that is
/// not virtual, of 40 rows.
struct Screen {
  Screen() {
    support::CapturedLog quiet;
    ui::PrefabRoot& screen = catalog::create("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .insertInto(stage.root(), "screen");
    map = &screen.field<ScrollView>("_cusScrollView");
    group = &stage.root().insertWithTag("group", cUI::newGroup()).as<Group>();
    group->x = 200, group->y = 300;
    for (int i = 0; i < 12; ++i) {
      texts.push_back(&group->insertWithTag("text", cUI::newText({.text = "score 100"})).as<ui::Text>());
      texts.back()->y = 30 * i;
    }
    rect = &group->insertWithTag("rect", cUI::newRect({.width = 80, .height = 40})).as<Rect>();
    view = &stage.root()
                .insertWithTag("view", cUI::newScrollView({.width = 300, .height = 200, .x = 200, .y = 800}))
                .as<ScrollView>();
    for (int i = 0; i < 8; ++i) {
      lines.push_back(&view->insertWithTag("line", cUI::newRect({.width = 280, .height = 60})).as<Rect>());
      lines.back()->y = 70 * i;
    }
    list = &stage.root()
                .insertWithTag("list", cUI::newCusList({.width = 300, .height = 300, .x = 550, .y = 800}))
                .as<ui::CusList>();
    list->setRows({40, makeRow, [](ui::PrefabRoot& row, std::size_t index) {
                     row.child<ui::Text>("name").setText("row " + std::to_string(index));
                   }});
    stage.frame();
    map->scrollTo(kX, 200);
    stage.frame();
  }

  Stage stage{{750, 1334}};
  ScrollView* map;
  Group* group;
  std::vector<ui::Text*> texts;
  Rect* rect;
  ScrollView* view;
  std::vector<Rect*> lines;
  ui::CusList* list;
};

using Step = std::function<void(Screen&)>;

struct Case {
  const char* what;
  std::vector<Step> steps;  ///< each followed by a frame
};

TEST(AFrameAfterWrites, IsWhatTheTreeDrawsAnew) {
  const Case cases[] = {
      {"one text set, as a countdown's", {[](Screen& s) { s.texts[3]->setText("score 99"); }}},
      {"a text set to more characters, fewer, and none",
       {[](Screen& s) { s.texts[0]->setText("score 100000"); }, [](Screen& s) { s.texts[0]->setText("1"); },
        [](Screen& s) { s.texts[0]->setText(""); }}},
      {"an element hidden and shown again",
       {[](Screen& s) { s.rect->isVisible = false; }, [](Screen& s) { s.rect->isVisible = true; }}},
      {"a child moved while its group is hidden, the group shown, and the child moved back",
       {[](Screen& s) { s.group->isVisible = false; }, [](Screen& s) { s.texts[5]->x = 90; },
        [](Screen& s) { s.group->isVisible = true; }, [](Screen& s) { s.texts[5]->x = 0; }}},
      {"a child moved while its group is clear, the group shown, and the child moved back",
       {[](Screen& s) { s.group->alpha = 0; }, [](Screen& s) { s.rect->x = -40; },
        [](Screen& s) { s.group->alpha = 1; }, [](Screen& s) { s.rect->x = 0; }}},
      {"the same fields written in every frame while a group is hidden, as it is shown, and after",
       {[](Screen& s) { s.group->isVisible = false; },
        [](Screen& s) {
          s.texts[5]->x = 90;
          s.group->isVisible = false;
        },
        [](Screen& s) {
          s.group->isVisible = true;
          s.texts[5]->x = 95;
        },
        [](Screen& s) {
          s.group->isVisible = true;
          s.texts[5]->x = 0;
        }}},
      {"a text in the scrolled map set, and the map scrolled",
       {[](Screen& s) {
          s.map->child<Group>("Group_6").child<Group>("_gBuild").child<Group>("g1").child<ui::Text>("txtName").setText(
              "home");
        },
        [](Screen& s) { s.map->scrollTo(kX, 203); }}},
      {"a row out of the list's view set, then scrolled to",
       {[](Screen& s) { s.list->children()[30]->as<ui::PrefabRoot>().child<ui::Text>("name").setText("far"); },
        [](Screen& s) { s.list->scrollTo(kY, s.list->scrollRange(kY)); }}},
      {"more texts set than a frame keeps the places of", {[](Screen& s) {
         for (ui::Text* text : s.texts) text->setText("score 7");
       }}},
      {"texts of one group set in turn: one, another, two at once, one of them",
       {[](Screen& s) { s.texts[2]->setText("score 2"); }, [](Screen& s) { s.texts[7]->setText("score 7"); },
        [](Screen& s) { s.texts[7]->setText("score 8"); },
        [](Screen& s) {
          s.texts[7]->setText("score 3");
          s.texts[9]->setText("score 9");
        },
        [](Screen& s) { s.texts[9]->setText("score 10"); }, [](Screen& s) { s.texts[0]->setText("score 0"); }}},
      {"a text set to more characters, then one after it in its group set, twice",
       {[](Screen& s) { s.texts[4]->setText("score 4000000"); }, [](Screen& s) { s.texts[8]->setText("score 8"); },
        [](Screen& s) { s.texts[8]->setText("score 80"); }, [](Screen& s) { s.rect->x = 5; }}},
      {"a text set beside a scrolled view, and the view scrolled",
       {[](Screen& s) { s.texts[6]->setText("score 6"); }, [](Screen& s) { s.view->scrollTo(kY, 30); },
        [](Screen& s) { s.texts[6]->setText("score 60"); }, [](Screen& s) { s.view->scrollTo(kY, 33); }}},
      {"a text set and moved, its group moved", {[](Screen& s) {
         s.texts[1]->setText("score 1");
         s.texts[1]->y = 400;
         s.group->x = 210;
       }}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Screen screen;
    int frame = 0;
    for (const Step& step : each.steps) {
      step(screen);
      SCOPED_TRACE(++frame);
      EXPECT_EQ(frameUnlikeAFreshDrawing(screen.stage), "");
      // And once more with nothing written.
      EXPECT_EQ(frameUnlikeAFreshDrawing(screen.stage), "");
    }
  }
}

TEST(AFrameAfterWrites, OnTwoStagesInTurnIsWhatEachDrawsAnew) {
  Screen one, other;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    one.texts[round % 12]->setText("round " + std::to_string(round));
    EXPECT_EQ(frameUnlikeAFreshDrawing(other.stage), "");
    other.rect->x = 10.0F * static_cast<float>(round);
    EXPECT_EQ(frameUnlikeAFreshDrawing(one.stage), "");
    EXPECT_EQ(frameUnlikeAFreshDrawing(other.stage), "");
  }
}

TEST(AFrameAfterWrites, DrawsOnlyTheTextsWrittenThoughOneBeforeThemGrew) {
  // Texts among 20 rects of one group: each frame writes one or two of them, one first to more characters, so that
  // all after it in the frame drawn stand further on. No rect draws again, and each frame is what the tree draws anew.
  Stage stage({750, 1334});
  Group& group = stage.root().insertWithTag("group", cUI::newGroup()).as<Group>();
  std::vector<ui::Text*> texts;
  for (int each = 0; each < 24; ++each) {
    Object& added = each % 6 == 1 ? group.insertWithTag("text", cUI::newText({.text = "score"}))
                                  : group.insertWithTag("rect", makeOwned<support::CountedRect>());
    added.y = 40.0F * static_cast<float>(each);
    if (auto* text = dynamic_cast<ui::Text*>(&added)) texts.push_back(text);
  }
  stage.frame();
  const std::vector<std::vector<int>> written = {{0}, {2}, {2}, {0, 3}, {3}, {1}};
  support::CountedRect::draws = 0;
  for (std::size_t frame = 0; frame < written.size(); ++frame) {
    SCOPED_TRACE(frame);
    for (int each : written[frame]) {
      texts[static_cast<std::size_t>(each)]->setText(frame == 0 ? "score 1000000" : "score " + std::to_string(frame));
    }
    const DrawList drawn = stage.frame();
    const int draws = support::CountedRect::draws;
    EXPECT_EQ(drawn, drawnAnew(stage));
    support::CountedRect::draws = draws;  // the drawing to compare with counts for nothing
  }
  EXPECT_EQ(support::CountedRect::draws, 0);
}

TEST(AFrameAfterWrites, IsWhatTheTreeDrawsAnewWhereSeveralTextsGrowOrShrinkAtOnce) {
  // Eight texts among rects of one group, several written in each frame, to more characters or fewer: what lies
  // between them moves each way in the frame drawn, and further than the frame before's room where one grows much.
  Stage stage({750, 1334});
  Group& group = stage.root().insertWithTag("group", cUI::newGroup()).as<Group>();
  std::vector<ui::Text*> texts;
  for (int each = 0; each < 24; ++each) {
    Object& added = each % 3 == 1 ? group.insertWithTag("text", cUI::newText({.text = "abc"}))
                                  : group.insertWithTag("rect", cUI::newRect({.width = 40, .height = 20}));
    added.y = 40.0F * static_cast<float>(each);
    if (auto* text = dynamic_cast<ui::Text*>(&added)) texts.push_back(text);
  }
  stage.frame();
  struct Written {
    std::size_t text;
    std::string to;
  };
  struct Case {
    const char* what;
    std::vector<Written> written;
  };
  const std::string longLine(300, 'w');
  const Case cases[] = {
      {"two grow", {{1, "abcdef"}, {4, "abcdefgh"}}},
      {"two shrink", {{1, "a"}, {4, "ab"}}},
      {"one grows, then one shrinks", {{2, "abcdefghij"}, {5, "a"}}},
      {"one shrinks, then one grows", {{0, "a"}, {6, "abcdefghijk"}}},
      {"the first empties, the last grows", {{0, ""}, {7, "abcdefghijklm"}}},
      {"the first grows, the last empties", {{0, "abcdefg"}, {7, ""}}},
      {"each in turn grows and shrinks", {{0, "a"}, {1, "abcdefghi"}, {2, "b"}, {3, "abcdefgh"}, {6, "c"}, {7, "ab"}}},
      {"one grows far past the room kept", {{3, longLine}, {5, "abcd"}}},
      {"it shrinks back, as others grow", {{1, "abcdefghijkl"}, {3, "a"}, {6, "abcdefghijkl"}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    for (const Written& written : each.written) texts[written.text]->setText(written.to);
    ASSERT_EQ(frameUnlikeAFreshDrawing(stage), "");
  }
}

/// The building-map search with a countdown in its first building's name, on a stage of its own, the map as built or
/// scrolled so that the name shows: each frame writes the countdown, as a game does.
struct Countdown {
  explicit Countdown(double offset) {
    support::CapturedLog quiet;
    ui::PrefabRoot& screen = catalog::create("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .insertInto(stage.root(), "screen");
    map = &screen.field<ScrollView>("_cusScrollView");
    content = &map->child<Group>("Group_6");
    buildings = &content->child<Group>("_gBuild");
    building = &buildings->child<Group>("g1");
    text = &building->child<ui::Text>("txtName");
    stage.frame();
    map->scrollTo(kX, offset);
    stage.frame();
  }
  void write(int second) {
    const int left = 3599 - second;
    text->setText("倒计时：" + std::to_string(left / 600) + std::to_string(left / 60 % 10) + ":" +
                  std::to_string(left % 60 / 10) + std::to_string(left % 10) + suffix);
  }

  Stage stage{{750, 1334}};
  ScrollView* map;
  Group *content, *buildings, *building;
  ui::Text* text;
  /// Written after the time left.
  std::string suffix;
};

TEST(ACountdownWrittenInEveryFrame, DrawsAsAFreshStageWhateverElseIsWrittenBetween) {
  // Each case's writes come in a frame of their own among those of the countdown alone, which draw only its text.
  struct Change {
    const char* what;
    std::vector<std::function<void(Countdown&)>> writes;
  };
  const Change changes[] = {
      {"its building moved and moved back",
       {[](Countdown& c) { c.building->x = c.building->x + 7.5F; },
        [](Countdown& c) { c.building->x = c.building->x - 7.5F; }}},
      {"its building turned and mirrored",
       {[](Countdown& c) { c.building->rotation = 33.25F; }, [](Countdown& c) { c.building->xScale = -1; }}},
      {"the buildings faded and cleared",
       {[](Countdown& c) { c.buildings->alpha = 0.5F; }, [](Countdown& c) { c.buildings->alpha = 0; }}},
      {"the map scrolled on and flung",
       {[](Countdown& c) { c.map->scrollTo(kX, c.map->scrollOffset(kX) + 3.25); },
        [](Countdown& c) {
          c.map->drag({-40.5F, 0});
          c.map->letGo();
        }}},
      {"the map's padding set", {[](Countdown& c) { c.map->leftPadding = 12.75F; }}},
      {"the text hidden and shown",
       {[](Countdown& c) { c.text->isVisible = false; }, [](Countdown& c) { c.text->isVisible = true; }}},
      {"the text set longer once, and the countdown written longer, then a building drawn after it moved",
       {[](Countdown& c) { c.text->setText("倒计时：59:59:59"); }, [](Countdown& c) { c.suffix = " left"; },
        [](Countdown& c) { c.buildings->child("g2").x = c.buildings->child("g2").x + 4.5F; }}},
      {"the map's picture, drawn before the text, hidden and shown",
       {[](Countdown& c) { c.content->child("imgMap").isVisible = false; },
        [](Countdown& c) { c.content->child("imgMap").isVisible = true; }}},
      {"another building taken out", {[](Countdown& c) { c.buildings->child("g2").removeSelf(); }}},
      {"a rect inserted into the building",
       {[](Countdown& c) { c.building->insertWithTag("rect", cUI::newRect({.width = 30, .height = 30})); }}},
  };
  for (const double offset : {0.0, 557.0}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(change.what);
      SCOPED_TRACE(offset);
      Countdown countdown(offset);
      for (int second = 0; second < 4 * static_cast<int>(change.writes.size() + 1); ++second) {
        SCOPED_TRACE(second);
        countdown.write(second);
        if (const auto at = static_cast<std::size_t>(second / 4); second % 4 == 3 && at < change.writes.size()) {
          change.writes[at](countdown);
        }
        EXPECT_EQ(frameUnlikeAFreshDrawing(countdown.stage, 1 / 60.0F), "");
      }
    }
  }
}

// A frame whose only write was the countdown's text compares nothing else of it; one that also wrote its colour
// compares that, in the frames that write both as in the first: so a colour set back to one before, in a frame that
// writes another element and not the text, is drawn too.
TEST(ACountdownWrittenInEveryFrame, DrawsItsColourWrittenWithItsTextAndSetBackAfter) {
  for (const double offset : {0.0, 557.0}) {
    SCOPED_TRACE(offset);
    Countdown countdown(offset);
    auto other = [&]() -> Object& { return countdown.buildings->child("g2"); };
    for (int second = 0; second < 8; ++second) {
      SCOPED_TRACE(second);
      if (second != 5) countdown.write(second);
      if (second == 3) countdown.text->color = Color{255, 0, 0};
      if (second == 4) countdown.text->color = Color{255, 210, 0};
      if (second == 5) countdown.text->color = Color{255, 0, 0}, other().x = other().x + 4.5F;
      EXPECT_EQ(frameUnlikeAFreshDrawing(countdown.stage, 1 / 60.0F), "");
    }
  }
}

/// Writes a countdown down a second a frame and then longer, as it can't take in place, each frame as a fresh stage
/// draws it; gives the last.
DrawList writeDownThenLonger(Stage& stage, ui::Text& text) {
  for (int second = 8; second > 0; --second) {
    SCOPED_TRACE(second);
    text.setText("09:5" + std::to_string(second));
    EXPECT_EQ(frameUnlikeAFreshDrawing(stage, 1 / 60.0F), "");
  }
  std::string longer;
  for (int each = 0; each < 16; ++each) longer += "09:50 ";
  text.setText(longer);
  DrawList drawn = stage.frame(1 / 60.0F);
  EXPECT_EQ(drawn, drawnAnew(stage));
  return drawn;
}

// A countdown out of sight, its figures taken in place, leaves the frame before as it is: yet one whose lines reach
// into sight though its box doesn't, or whose glyphs' shapes may, near an edge, draws them as a fresh stage does, under
// a parent upright, turned or mirrored; and so does a longer text written after it was found out of sight frame after
// frame, as one centred beyond the right edge reaches into sight.
TEST(ACountdownWrittenInEveryFrame, OutOfSightDrawsAsAFreshStageWhereverItsLinesReach) {
  struct Place {
    const char* what;
    float x, y, anchorX, anchorY;
    bool isShort = false;
  };
  const Place places[] = {
      {"far right of the screen", 1500, 0, 0, 0},
      {"its box just right of the screen, within an em", 383, 0, 0, 0},
      {"its box just below the screen, within an em", 0, 675, 0.5F, 0},
      {"two high, its box just above the screen, its line reaching into it", 0, -671, 0.5F, 1, true},
      {"centred beyond the right edge, by less than half of the longer text", 860, 0, 0.5F, 0},
  };
  struct Parent {
    const char* what;
    float rotation, xScale;
  };
  for (const Parent parent : {Parent{"upright", 0, 1}, Parent{"turned", 90, 1}, Parent{"mirrored", 0, -1}}) {
    for (const Place& place : places) {
      SCOPED_TRACE(std::string(place.what) + ", under a parent " + parent.what);
      Stage stage({750, 1334});
      auto& group = stage.root().insertWithTag("group", cUI::newGroup()).as<Group>();
      group.x = 375, group.y = 667, group.rotation = parent.rotation, group.xScale = parent.xScale;
      auto& text = group.insertWithTag("countdown", cUI::newText({.text = "09:59"})).as<ui::Text>();
      text.x = place.x, text.y = place.y, text.anchorX = place.anchorX, text.anchorY = place.anchorY;
      if (place.isShort) text.setHeight(2);
      stage.frame();
      writeDownThenLonger(stage, text);
    }
  }
}

// A countdown left of a scrolled view's sight, found so frame after frame and then written longer, as it can't take in
// place, reaches into sight: that frame draws it, under a holder upright, turned or mirrored.
TEST(ACountdownWrittenInEveryFrame, OutOfAViewsSightDrawsOnceWrittenLongerIntoIt) {
  for (const float rotation : {0.0F, 90.0F}) {
    for (const float xScale : {1.0F, -1.0F}) {
      SCOPED_TRACE(rotation);
      SCOPED_TRACE(xScale);
      Stage stage({750, 1334});
      auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
      holder.x = 375, holder.y = 600, holder.rotation = rotation, holder.xScale = xScale;
      auto& view = holder.insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300})).as<ScrollView>();
      view.insertWithTag("far", cUI::newRect({.width = 20, .height = 20})).x = 880;
      auto& text = view.insertWithTag("countdown", cUI::newText({.text = "09:59"})).as<ui::Text>();
      text.x = 20, text.y = 120, text.anchorX = 0;
      stage.frame();
      view.scrollTo(kX, 200);
      stage.frame();
      // More than the view's clip: the longer text shows.
      EXPECT_GT(writeDownThenLonger(stage, text).size(), 2U);
    }
  }
}

TEST(AScrolledView, KeepsItsContentsBoxOnlyTillTheContentIsWritten) {
  Screen s;
  const double range = s.view->scrollRange(kY);
  s.view->scrollTo(kY, range);
  s.stage.frame();
  // The content grows: the view reaches its new end.
  s.lines.back()->y = s.lines.back()->y + 300;
  s.view->scrollTo(kY, 1e6);
  EXPECT_EQ(s.view->scrollOffset(kY), range + 300);
  EXPECT_EQ(frameUnlikeAFreshDrawing(s.stage), "");
  // It shrinks again, with nothing else written: the view at rest comes back within it.
  s.lines.back()->y = s.lines.back()->y - 300;
  for (int i = 0; i < 60; ++i) s.stage.frame(1 / 60.0F);
  EXPECT_EQ(s.view->scrollOffset(kY), range);
  EXPECT_EQ(frameUnlikeAFreshDrawing(s.stage), "");
}

}  // namespace
