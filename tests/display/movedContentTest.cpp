// A scroll view scrolled off its start keeps what its content drew: a frame in which only its offset changed moves the
// commands of what lies as far in or out of sight as its tests found, and draws the rest anew. Every such frame is what
// the tree draws anew, however the view turns, whatever comes into sight or leaves it, texts cut by its edge among
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/log.hpp"
#include "display/maskedGroup.hpp"
#include "display/rect.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/countedDraws.hpp"
#include "support/frameChanges.hpp"
#include "support/searchMap.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"
#include "ui/label.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::drawnAnew;
using support::frameChanges::frameUnlikeAFreshDrawing;

using support::CountedRect;

/// A view of 300 by 300, in a holder turned as `rotation` and scaled by `scale`, holding 30 counted rects in a row 60
/// apart, long texts that its edges cut, and a group that clips, holding a view of its own scrolled down.
struct Scene {
  Scene(float rotation, float scale) {
    Group& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 600, holder.rotation = rotation, holder.xScale = scale, holder.yScale = std::abs(scale);
    view =
        &holder
             .insertWithTag(
                 "view",
                 cUI::newScrollView({.width = 300, .height = 300, .hideBackground = false, .isBounceEnabled = false}))
             .as<ScrollView>();
    for (int each = 0; each < 30; ++each) {
      Object& rect = view->insertWithTag("rect", makeOwned<CountedRect>());
      rect.x = 30 + 60.0F * static_cast<float>(each), rect.y = 40;
    }
    for (int each = 0; each < 4; ++each) {
      Object& text = view->insertWithTag(
          "line", cUI::newText({.text = "a line long enough to run past both edges of the view as it scrolls along",
                                .size = 18 + 4.0F * static_cast<float>(each)}));
      text.x = 200 + 350.0F * static_cast<float>(each), text.y = 110 + 30.0F * static_cast<float>(each);
    }
    // And a paragraph that wraps, down below, which the top and bottom edges cut.
    Object& paragraph = view->insertWithTag(
        "paragraph",
        cUI::newText({.text = "Lines of a paragraph that wraps at its width, many of them, each cut by the "
                              "top or bottom edge of the view as it scrolls down and up again, line by "
                              "line, word by word, on and on till it ends here.",
                      .size = 22,
                      .width = 240}));
    paragraph.x = 150, paragraph.y = 520;
    Object& clip = view->insertWithTag(
        "clip", cUI::newCusScrollView(
                    {.width = 160, .height = 100, .horizontalScrollDisabled = true, .verticalScrollDisabled = true}));
    clip.x = 700, clip.y = 250;
    inner = &clip.asGroup()
                 ->insertWithTag("inner", cUI::newScrollView({.width = 120, .height = 80, .isBounceEnabled = false}))
                 .as<ScrollView>();
    inner->x = 80, inner->y = 50;
    for (int each = 0; each < 6; ++each) {
      Object& rect = inner->insertWithTag("rect", cUI::newRect({.width = 100, .height = 30}));
      rect.x = 60, rect.y = 20 + 35.0F * static_cast<float>(each);
    }
  }

  Stage stage{{750, 1334}};
  ScrollView* view = nullptr;
  ScrollView* inner = nullptr;
};

TEST(MovedContent, EachFrameOfAViewThatOnlyMovedIsWhatTheTreeDrawsAnew) {
  struct Holder {
    const char* name;
    float rotation, scale;
  };
  const Holder holders[] = {
      {"upright", 0, 1}, {"mirrored", 0, -1}, {"turned", 90, 1}, {"tilted and scaled", 17.5F, 1.3F}};
  // Steps of whole pixels and fractions, both ways, and jumps that bring far rects and the clipped view into sight.
  const std::vector<double> steps = {3,  3, 3,     0.5, 0.25, -1,  -3, 7.125, 40, 3, 3,   3,  -80,
                                     -3, 3, 333.3, 3,   3,    -12, 1,  1,     1,  1, 600, -3, -3};
  for (const Holder& holder : holders) {
    SCOPED_TRACE(holder.name);
    Scene scene(holder.rotation, holder.scale);
    scene.stage.frame();
    scene.inner->scrollTo(kY, 45);
    // Sideways, then down and sideways at once.
    for (Axis across : {kX, kY}) {
      double offset = 250;
      int frame = 0;
      for (double step : steps) {
        SCOPED_TRACE(++frame);
        offset += step;
        scene.view->scrollTo(kX, offset);
        if (across == kY) scene.view->scrollTo(kY, std::abs(offset - 250) / 2);
        const DrawList drawn = scene.stage.frame(1 / 60.0F);
        ASSERT_EQ(drawn, drawnAnew(scene.stage))
            << "at " << scene.view->scrollOffset(kX) << ", " << scene.view->scrollOffset(kY);
      }
    }
  }
}

/// A parent that turns and scales what it holds, and its name.
struct HeldBy {
  const char* name;
  float rotation, xScale, yScale;
};

/// A view of 300 by 300 that doesn't bounce, in a parent on `stage` turned and scaled as `holder` says.
ScrollView& aViewHeldBy(Stage& stage, const HeldBy& holder, bool hideBackground) {
  Group& parent = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
  parent.x = 375, parent.y = 600, parent.rotation = holder.rotation;
  parent.xScale = holder.xScale, parent.yScale = holder.yScale;
  return parent
      .insertWithTag(
          "view",
          cUI::newScrollView({.width = 300, .height = 300, .hideBackground = hideBackground, .isBounceEnabled = false}))
      .as<ScrollView>();
}

/// A group of the game's own that draws its children a little to the right of where they stand, as one that shakes.
class NudgedGroup : public Group {
 public:
  static constexpr display::KindTraits<NudgedGroup> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void draw(const Canvas& canvas) const override { Group::draw(canvas.through(Transform::shift({5, 0}))); }
};

TEST(MovedContent, WhatAnEdgeCrossesDeepInPlainGroupsDrawsAnewInItsPlaceAndWhatFollowsItMovesAlong) {
  // Rows of plain groups, nested, in a view 300 by 300 in a holder that mirrors or turns it: in each, a name that the
  // view's edge cuts glyph by glyph, so that it draws more commands or fewer as it moves, then a rect and a group of a
  // rect and another name after it; among them a clipping container and a group of the game's own that draws its
  // children otherwise than where they stand, each of which draws anew whole. Scrolled by 3 px a frame,
  // and by other steps, both ways, along each axis: each frame is what the tree draws anew, and the rects far from
  // the edges are moved, not drawn.
  const HeldBy holders[] = {{"upright", 0, 1, 1},
                            {"mirrored", 0, -1, 1},
                            {"turned", 90, 1, 1},
                            {"turned and flipped", -90, 1, -1},
                            {"tilted and scaled", 17.5F, 1.3F, 0.9F}};
  const std::vector<double> steps = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3,  3,  3, 3, 2.5, 0.75,
                                     3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -3, -3, -3, 7, 3, 3,   3};
  for (const HeldBy& holder : holders) {
    SCOPED_TRACE(holder.name);
    Stage stage({750, 1334});
    ScrollView& view = aViewHeldBy(stage, holder, false);
    Group& rows = view.insertWithTag("rows", cUI::newGroup()).as<Group>();
    for (int row = 0; row < 8; ++row) {
      Group& item = rows.insertWithTag("item", cUI::newGroup()).as<Group>();
      item.x = 40 + 110.0F * static_cast<float>(row), item.y = 30 + 45.0F * static_cast<float>(row);
      Object& name = item.insertWithTag(
          "name", cUI::newText({.text = "name of row " + std::to_string(row) + " cut by the edges", .size = 20}));
      name.x = 60;
      item.insertWithTag("rect", makeOwned<CountedRect>()).y = 30;
      Group& below = item.insertWithTag("below", row % 3 == 2 ? makeOwned<NudgedGroup>() : cUI::newGroup()).as<Group>();
      below.x = 70, below.y = 20;
      below.insertWithTag("rect", makeOwned<CountedRect>()).x = 10;
      below.insertWithTag("name", cUI::newText({.text = "and a last word", .size = 18})).x = 40;
      if (row % 3 == 1) {
        Object& container = item.insertWithTag("container", cUI::newContainer(90, 30));
        container.x = 30, container.y = -20;
        container.asGroup()->insertWithTag("name", cUI::newText({.text = "clipped by its container"}));
      }
    }
    stage.frame();
    for (Axis along : {kX, kY}) {
      SCOPED_TRACE(along == kX ? "across" : "down");
      double offset = 20;
      view.scrollTo(kX, along == kX ? offset : 0);
      view.scrollTo(kY, along == kY ? offset : 0);
      stage.frame(1 / 60.0F);
      CountedRect::draws = 0;
      int frame = 0;
      for (double step : steps) {
        SCOPED_TRACE(++frame);
        offset += step;
        view.scrollTo(along, offset);
        const DrawList drawn = stage.frame(1 / 60.0F);
        const int draws = CountedRect::draws;
        ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(stage)), "") << "at " << offset;
        CountedRect::draws = draws;
      }
      // Drawn anew each frame, the 16 rects would draw 704 times.
      EXPECT_LT(CountedRect::draws, 120);
    }
  }
}

TEST(MovedContent, ALineFarOutOfSightComesBackInOneJump) {
  // A text laid out while it showed, then far out of sight, where no test of it is made, then back in one jump.
  Stage stage({400, 400});
  auto& view = stage.root()
                   .insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300, .x = 200, .y = 200}))
                   .as<ScrollView>();
  view.insertWithTag("plate", cUI::newRect({.width = 280, .height = 1600})).y = 800;
  Object& line = view.insertWithTag("line", cUI::newText({.text = "far below"}));
  line.x = 150, line.y = 1400;
  stage.frame();
  for (double offset : {1250.0, 1240.0, 10.0, 20.0, 1250.0, 1253.0}) {
    SCOPED_TRACE(offset);
    view.scrollTo(kY, offset);
    ASSERT_EQ(frameUnlikeAFreshDrawing(stage, 1 / 60.0F), "");
  }
}

TEST(MovedContent, WhatLiesFarFromTheEdgesOfSightIsMovedNotDrawn) {
  // 30 rects 60 apart, a view 300 wide: some five show. Scrolled by 3 each frame, a rect is drawn again only as the
  // view nears where it would come into sight or leave it.
  Scene scene(0, 1);
  scene.stage.frame();
  scene.view->scrollTo(kX, 400);
  scene.stage.frame();
  CountedRect::draws = 0;
  constexpr int kFrames = 40;
  for (int frame = 1; frame <= kFrames; ++frame) {
    scene.view->scrollTo(kX, 400 + 3.0 * frame);
    const DrawList drawn = scene.stage.frame(1 / 60.0F);
    const int draws = CountedRect::draws;
    ASSERT_EQ(drawn, drawnAnew(scene.stage));
    CountedRect::draws = draws;  // the drawing to compare with counts for nothing
  }
  // Drawn anew each frame, they would draw 1,200 times; moved, 35 as the view nears an edge of one.
  EXPECT_LT(CountedRect::draws, kFrames);
  EXPECT_GT(CountedRect::draws, 0);  // and those that come into sight do draw
}

TEST(MovedContent, TheSearchMapScrolledAsAFingerLeavesItIsWhatItDrawsAnewUnderEveryParent) {
  // The catalog's building map in a holder that mirrors or turns it, scrolled by steps of no round number as a drag
  // and its coasting leave them, both ways; midway a countdown writes one of its names, and later a building is hidden.
  // A tip that clips its line is put on the map, as a controller puts one.
  struct Holder {
    const char* name;
    float rotation, xScale, yScale;
  };
  const Holder holders[] = {
      {"upright", 0, 1, 1}, {"mirrored", 0, -1, 1}, {"turned", 90, 1, 1}, {"tilted and scaled", 33.25F, 1.3F, -0.8F}};
  const std::vector<double> steps = {3.17,  2.9,  3.0517, -4.41, 7.777, 0.333, 12.5,    -1.01,  3.3,    5.55,
                                     2.718, 3.14, 1.4142, -6.02, 9.81,  4.669, -2.5029, 3.0001, 0.0625, 11.11};
  for (const Holder& holder : holders) {
    SCOPED_TRACE(holder.name);
    support::SearchMapUnderAParent searchMap(holder.rotation, holder.xScale, holder.yScale);
    Stage& stage = searchMap.stage;
    ScrollView& view = *searchMap.view;
    ui::Label* name = searchMap.name;
    ASSERT_NE(name, nullptr);
    Group& map = view.child<Group>("Group_6");
    Object& building = map.child<Group>("_gBuild").child<Group>("g7");
    // And a tip that the controller puts on the map, whose panel clips its line.
    Object& tip = map.insertWithTag(
        "tip", cUI::newCusScrollView(
                   {.width = 150, .height = 40, .horizontalScrollDisabled = true, .verticalScrollDisabled = true}));
    tip.x = 905.5F, tip.y = 480.25F;
    tip.asGroup()->insertWithTag("line", cUI::newText({.text = "a tip wider than its panel", .size = 24})).x = 75;
    stage.frame();
    double offset = view.scrollRange(kX) / 2 - 97.31;
    int frame = 0;
    for (int round = 0; round < 3; ++round) {
      for (double step : steps) {
        SCOPED_TRACE(++frame);
        offset += round == 1 ? -step : step;
        view.scrollTo(kX, offset);
        if (frame == 23) name->setText("倒计时：09:57");
        if (frame == 41) building.isVisible = false;
        const DrawList drawn = stage.frame(1 / 60.0F);
        ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(stage)), "") << "at " << view.scrollOffset(kX);
      }
    }
  }
}

TEST(MovedContent, TheSearchMapScrolledOn3PxAFrameAcrossItsRangeIsWhatItDrawsAnewUnderEveryParent) {
  // The catalog's building map with its names filled as a controller fills them, long and short, in a holder that
  // mirrors or turns it, scrolled 3 px a frame from one end of its range to the other and back: its names and buildings
  // cross the edges one after another, the names glyph by glyph. Midway one of the names is given a longer one.
  struct Holder {
    const char* name;
    float rotation, xScale, yScale;
  };
  const Holder holders[] = {
      {"upright", 0, 1, 1}, {"mirrored", 0, -1, 1}, {"turned", 90, 1, 1}, {"tilted and scaled", -21.5F, 0.9F, 1.2F}};
  const char* const names[] = {"望江楼", "Old Mill of the Western Hills", "集市", "The Lantern Bridge", "书院"};
  for (const Holder& holder : holders) {
    SCOPED_TRACE(holder.name);
    support::SearchMapUnderAParent searchMap(holder.rotation, holder.xScale, holder.yScale);
    Stage& stage = searchMap.stage;
    ScrollView& view = *searchMap.view;
    Group& buildings = view.child<Group>("Group_6").child<Group>("_gBuild");
    std::vector<ui::Label*> labels;
    for (const Owned& building : buildings.children()) {
      auto* label = building->asGroup()->findChild<ui::Label>("txtName");
      ASSERT_NE(label, nullptr);
      label->setText(names[labels.size() % std::size(names)]);
      labels.push_back(label);
    }
    stage.frame();
    const double range = view.scrollRange(kX);
    int frame = 0;
    for (double offset = 1.5; offset < 2 * range; offset += 3) {
      SCOPED_TRACE(++frame);
      view.scrollTo(kX, offset < range ? offset : 2 * range - offset);
      if (frame == 150) labels[6]->setText("The Long Hall of the Eastern Gate");
      const DrawList drawn = stage.frame(1 / 60.0F);
      ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(stage)), "") << "at " << view.scrollOffset(kX);
    }
  }
}

TEST(MovedContent, AViewMovedWholeToAndFroIsWhatTheTreeDrawsAnew) {
  // A view held in a parent that may turn, mirror or scale it, goes to and fro by steps of no round number, as the
  // search map does past its middle, and back to an offset it was kept at exactly, twice over: its content moves
  // whole, each command by the offset, as many of them as each count of rects makes, one more and one fewer than the
  // moves take at once among them. In some cases something is written in the same frames: one of the rects, the name,
  // the offset of a view inside it, or a list's rows inside it, which then draws anew as the rest moves.
  struct Scene {
    Stage stage{{750, 1334}};
    ScrollView* view = nullptr;
    ScrollView* inner = nullptr;
    ui::CusList* list = nullptr;
    ui::Label* name = nullptr;
    std::vector<Object*> rects;
  };
  struct Case {
    const char* what;
    float rotation, xScale;
    int rects;
    /// None where nothing else is written.
    std::function<void(Scene&, int frame)> alsoWrites;
  };
  const Case cases[] = {
      {"1 rect", 0, 1, 1},
      {"2 rects", 0, 1, 2},
      {"3 rects", 0, 1, 3},
      {"7 rects", 0, 1, 7},
      {"8 rects", 0, 1, 8},
      {"15 rects", 0, 1, 15},
      {"16 rects", 0, 1, 16},
      {"17 rects", 0, 1, 17},
      {"mirrored, 9 rects", 0, -1, 9},
      {"turned, 14 rects", 90, 1, 14},
      {"tilted and scaled, 13 rects", 17.5F, 1.3F, 13},
      {"a rect's alpha written in each frame", 0, 1, 11,
       [](Scene& scene, int frame) {
         scene.rects[frame % 11]->alpha = 0.25F + 0.0731F * static_cast<float>(frame % 7);
       }},
      {"the name written in each frame, mirrored", 0, -1, 6,
       [](Scene& scene, int frame) { scene.name->setText("倒计时：09:" + std::to_string(10 + frame)); }},
      {"the inner view scrolled in each frame, turned", 90, 1, 5,
       [](Scene& scene, int frame) { scene.inner->scrollTo(kY, 10.37 + 3.3 * (frame % 3)); }},
      {"the list's rows scrolled in each frame, tilted", -21.5F, 0.9F, 4,
       [](Scene& scene, int frame) { scene.list->scrollTo(kY, 40.17 + 7.3 * (frame % 4)); }},
  };
  // To and fro, then back to where it was kept exactly, the same offset asked twice, and so again.
  const double steps[] = {3.17, 6.29, 3.17, 3.17, 6.29, 6.29, 3.17, 6.29, 0.4375, 6.29, 3.17};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Scene scene;
    Group& holder = scene.stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 600, holder.rotation = each.rotation, holder.xScale = each.xScale;
    holder.yScale = std::abs(each.xScale);
    scene.view =
        &holder.insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300, .isBounceEnabled = false}))
             .as<ScrollView>();
    // Far right, so that the range holds the offsets asked.
    scene.view->insertWithTag("far", cUI::newRect({.width = 40, .height = 40})).x = 1500.5F;
    scene.inner = &scene.view->insertWithTag("inner", cUI::newScrollView({.width = 80, .height = 60})).as<ScrollView>();
    scene.inner->x = 450, scene.inner->y = 200;
    for (int rect = 0; rect < 4; ++rect) {
      Object& inside = scene.inner->insertWithTag("rect", cUI::newRect({.width = 60, .height = 20}));
      inside.x = 40, inside.y = 15 + 25.0F * static_cast<float>(rect);
    }
    scene.list = &scene.view->insertWithTag("list", cUI::newCusList({.width = 90, .height = 50, .x = 560, .y = 230}))
                      .as<ui::CusList>();
    scene.list->setRows(
        {12,
         [](std::size_t) {
           ui::Prefab row;
           row.insertWithTag("plate", cUI::newRect({.width = 80, .height = 18})).at(45, 10);
           row.insertWithTag("index", cUI::newText({.size = 14})).at(20, 10);
           return row;
         },
         [](ui::PrefabRoot& row, std::size_t index) { row.child<ui::Text>("index").setText(std::to_string(index)); }});
    // Far from the edges as the view goes to and fro, which a frame that moves it whole asks.
    for (int rect = 0; rect < each.rects; ++rect) {
      Object& counted = scene.view->insertWithTag("rect", makeOwned<CountedRect>());
      counted.x = 430.5F + 13.25F * static_cast<float>(rect % 8), counted.y = 90 + 11.5F * static_cast<float>(rect / 8);
      scene.rects.push_back(&counted);
    }
    scene.name =
        &scene.view->insertWithTag("name", cUI::newText({.text = "倒计时：09:57", .size = 22})).as<ui::Label>();
    scene.name->x = 500, scene.name->y = 160;
    scene.stage.frame();
    const double middle = 311.37;
    scene.view->scrollTo(kX, middle);
    DrawList before = scene.stage.frame(1 / 60.0F);
    CountedRect::draws = 0;
    int frame = 0;
    for (int round = 0; round < 2; ++round) {
      for (double step : steps) {
        SCOPED_TRACE(++frame);
        scene.view->scrollTo(kX, middle + step);
        if (each.alsoWrites) each.alsoWrites(scene, frame);
        const DrawList drawn = scene.stage.frame(1 / 60.0F);
        const int draws = CountedRect::draws;
        ASSERT_EQ(scene.view->scrollOffset(kX), middle + step);
        ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(scene.stage)), "")
            << "at " << scene.view->scrollOffset(kX);
        CountedRect::draws = draws;  // the drawing to compare with counts for nothing
        if (!each.alsoWrites) {
          // Moved whole, its content stands in the frame as it stood, within a shift that alone takes the offset.
          ASSERT_EQ(drawn.size(), before.size());
          std::vector<std::size_t> changed;
          for (std::size_t at = 0; at < drawn.size(); ++at) {
            if (!(drawn[at] == before[at])) changed.push_back(at);
          }
          EXPECT_LE(changed.size(), 1U);
          for (const std::size_t at : changed) {
            EXPECT_TRUE(std::holds_alternative<BeginShift>(drawn[at])) << support::frameChanges::describe(drawn[at]);
          }
        }
        before = drawn;
      }
    }
    // Where nothing else was written, the rects moved whole, and drew nothing.
    if (!each.alsoWrites) {
      EXPECT_EQ(CountedRect::draws, 0);
    }
  }
}

/// What a view 300 by 300 holds for the tests of where an element's tests hold each way: put in by `fill`, with `moved`
/// the element that `write` writes in the frames that write it.
struct EdgeCase {
  const char* name;
  std::function<Object&(Group& content)> fill;
  std::function<void(Object& moved, int frame)> write = nullptr;
};

Object& aRectAt(Group& into, float x, float y) {
  Object& rect = into.insertWithTag("rect", makeOwned<CountedRect>());
  rect.x = x, rect.y = y;
  return rect;
}

TEST(MovedContent, WhatTheEdgesCrossEachWayIsWhatTheTreeDrawsAnewAndWhatMovesAwayIsMoved) {
  // Each case in a view under a parent that mirrors, flips or turns it, scrolled across and down in steps of 3 px and
  // others, on past the edges and back again over the same places: each frame is what the tree draws anew.
  const std::vector<EdgeCase> cases = {
      {"a rect that straddles the edge, and others either side of it",
       [](Group& content) -> Object& {
         aRectAt(content, 420, 150);
         aRectAt(content, 470, 470);
         return aRectAt(content, 150, 420);
       }},
      {"nested groups, a rect deep in them cut by the edge",
       [](Group& content) -> Object& {
         Group* group = &content;
         for (int depth = 0; depth < 4; ++depth) {
           group = &group->insertWithTag("group", cUI::newGroup()).as<Group>();
           group->x = 40 + 10.0F * static_cast<float>(depth), group->y = 30;
           aRectAt(*group, 150, 20.0F * static_cast<float>(depth));
         }
         return aRectAt(*group, 250, 300);
       }},
      {"a text that its container clips, and the edge cuts",
       [](Group& content) -> Object& {
         Group& container = content.insertWithTag("container", cUI::newContainer(120, 40)).as<Group>();
         container.x = 400, container.y = 420;
         container.insertWithTag("name", cUI::newText({.text = "a name wider than the container that clips it"}));
         return container;
       }},
      {"a masked group that the edge cuts",
       [](Group& content) -> Object& {
         auto& masked = content.insertWithTag("masked", cui::newGroup()).as<MaskedGroup>();
         masked.mask = Path("mask1.png");
         masked.x = 400, masked.y = 410;
         aRectAt(masked, 0, 0);
         masked.insertWithTag("name", cUI::newText({.text = "masked and cut by the edges"}));
         return masked;
       }},
      {"texts cut glyph by glyph at both edges, and a paragraph cut by the top and bottom",
       [](Group& content) -> Object& {
         Object& line = content.insertWithTag(
             "line", cUI::newText({.text = "a line that runs past both edges of the view", .size = 26}));
         line.x = 330, line.y = 150;
         Object& paragraph = content.insertWithTag(
             "paragraph", cUI::newText({.text = "a paragraph that wraps into lines, each of which the edges cut in "
                                                "turn as the view moves down and back up again",
                                        .size = 22,
                                        .width = 200}));
         paragraph.x = 120, paragraph.y = 430;
         return paragraph;
       }},
      {"a rect written as the view moves, by the edge",
       [](Group& content) -> Object& {
         aRectAt(content, 150, 150);
         return aRectAt(content, 420, 420);
       },
       [](Object& rect, int frame) {
         if (frame % 3 == 0) rect.x = 420 + static_cast<float>(frame % 7);
       }},
      {"a text given another as the view moves, by the edge",
       [](Group& content) -> Object& {
         aRectAt(content, 150, 150);
         Object& name = content.insertWithTag("name", cUI::newText({.text = "倒计时：09:57", .size = 24}));
         name.x = 400, name.y = 150;
         return name;
       },
       [](Object& name, int frame) {
         static_cast<ui::Label&>(name).setText(frame % 2 == 0 ? "倒计时：09:56" : "倒计时：10:00 and on");
       }},
  };
  const HeldBy holders[] = {{"upright", 0, 1, 1},
                            {"mirrored", 0, -1, 1},
                            {"flipped", 0, 1, -1},
                            {"turned", 90, 1, 1},
                            {"turned and flipped", -90, 1, -1},
                            {"tilted and scaled", 17.5F, 1.3F, 0.9F}};
  std::vector<double> steps(30, 3.0);
  steps.insert(steps.end(), {0.5, -0.5, 2.25, -3, -3, -3, -7, 1, 3, 3});
  steps.insert(steps.end(), 30, -3.0);
  for (const EdgeCase& each : cases) {
    SCOPED_TRACE(each.name);
    for (const HeldBy& holder : holders) {
      SCOPED_TRACE(holder.name);
      Stage stage({750, 1334});
      ScrollView& view = aViewHeldBy(stage, holder, true);
      Group& content = view.insertWithTag("content", cUI::newGroup()).as<Group>();
      Object& plate = content.insertWithTag("plate", cUI::newRect({.width = 900, .height = 900}));
      plate.x = 450, plate.y = 450;
      Object& moved = each.fill(content);
      stage.frame();
      for (Axis along : {kX, kY}) {
        SCOPED_TRACE(along == kX ? "across" : "down");
        double offset = 100;
        int frame = 0;
        for (double step : steps) {
          SCOPED_TRACE(++frame);
          offset += step;
          view.scrollTo(along, offset);
          if (each.write) each.write(moved, frame);
          const DrawList drawn = stage.frame(1 / 60.0F);
          ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(stage)), "") << "at " << offset;
        }
      }
    }
  }
}

/// A text of the library's kinds in all but its name: `draws` counts the calls of its `draw` in a stage's frames.
class CountedText : public ui::Text {
 public:
  static constexpr display::KindTraits<CountedText> kTraits{.addsDrawnState = true, .notesWrites = true};
  using Text::Text;
  inline static int draws = 0;

 protected:
  void draw(const Canvas& canvas) const override {
    if (canvas.lists()) ++draws;
    Text::draw(canvas);
  }
};

TEST(MovedContent, AShortLineThatAnEdgeCutsShowsWholeAndDrawsAgainOnlyAsItComesIntoSightOrLeavesIt) {
  // Two texts, one that the view's left edge cuts as it scrolls on 3 px a frame and one that comes into sight at its
  // right, and back again: a line of at most 32 characters draws all of its glyphs or none, and so draws again only a
  // few times as it crosses an edge, where one picked glyph by glyph would draw again as each of them did; a longer
  // line draws only the glyphs near what shows. Every frame is what the tree draws anew, under a parent that mirrors
  // or turns the view too.
  struct Line {
    const char* name;
    const char* text;
    float size;
    bool isWhole;
    /// Where given, a box far wider than the line, which stands at its left or right: the line's box shows long
    /// before or after its glyphs can.
    float width = 0;
    const char* align = "left";
  };
  const Line lines[] = {{"a name", "Text Label", 20, true},
                        {"a countdown", "倒计时：09:57", 24, true},
                        {"a line of 32 characters", "abcdefghijklmnopqrstuvwxyz012345", 20, true},
                        {"a line of 33", "abcdefghijklmnopqrstuvwxyz0123456", 20, false},
                        {"a name at the left of a wide box", "Text Label", 20, true, 420},
                        {"a name at the right of a wide box", "Text Label", 20, true, 420, "right"}};
  const HeldBy holders[] = {{"upright", 0, 1, 1}, {"mirrored", 0, -1, 1}, {"turned", 90, 1, 1}};
  for (const Line& line : lines) {
    SCOPED_TRACE(line.name);
    for (const HeldBy& holder : holders) {
      SCOPED_TRACE(holder.name);
      Stage stage({750, 1334});
      ScrollView& view = aViewHeldBy(stage, holder, true);
      Object& plate = view.insertWithTag("plate", cUI::newRect({.width = 1200, .height = 300}));
      plate.x = 600, plate.y = 150;
      for (const float x : {300.0F, 850.0F}) {
        Object& text = view.insertWithTag(
            "line", makeOwned<CountedText>(ui::TextOptions{
                        .text = line.text, .size = line.size, .width = line.width, .align = line.align}));
        text.x = x, text.y = 150;
      }
      view.scrollTo(kX, 150);
      stage.frame();
      const std::size_t whole =
          static_cast<std::size_t>(std::ranges::count_if(stage.frame(1 / 60.0F), [](const DrawCommand& command) {
            return std::holds_alternative<DrawGlyph>(command);
          }));
      CountedText::draws = 0;
      bool isCut = false;
      for (int frame = 1; frame <= 300; ++frame) {
        SCOPED_TRACE(frame);
        view.scrollTo(kX, 150 + 3.0 * (frame <= 150 ? frame : 300 - frame));
        const DrawList drawn = stage.frame(1 / 60.0F);
        const int draws = CountedText::draws;
        ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(stage)), "");
        CountedText::draws = draws;
        const auto glyphs = static_cast<std::size_t>(std::ranges::count_if(
            drawn, [](const DrawCommand& command) { return std::holds_alternative<DrawGlyph>(command); }));
        isCut = isCut || (glyphs != 0 && glyphs != whole && glyphs != 2 * whole);
      }
      EXPECT_GT(whole, 0U);
      // Turned too, a longer line draws only the glyphs near the part of it that can show.
      EXPECT_EQ(isCut, !line.isWhole);
      if (line.isWhole) {
        EXPECT_GT(CountedText::draws, 0);  // they do cross
        EXPECT_LE(CountedText::draws, 12);
      }
    }
  }
}

// A name and a longer line turned inside the content, by a quarter, by 37 degrees or mirrored and turned, where the
// view's left edge crosses them as it goes on 3 px a frame and back, under an upright or turned parent: each frame is
// what the tree draws anew, and a name turned a quarter draws again no more often than an upright one, as its leeway
// keeps it while each axis of the move keeps to its room.
TEST(MovedContent, ATextTurnedInTheContentDrawsAnewOnlyAsItsLeewayRunsOut) {
  struct Turn {
    const char* name;
    float rotation, xScale;
    bool isQuarter;
  };
  const Turn turns[] = {{"a quarter", 90, 1, true},
                        {"back a quarter", -90, 1, true},
                        {"by 37 degrees", 37, 1, false},
                        {"mirrored and by 143 degrees", 143, -1, false}};
  const HeldBy holders[] = {{"upright", 0, 1, 1}, {"turned", 90, 1, 1}};
  for (const char* const text : {"Text Label", "abcdefghijklmnopqrstuvwxyz0123456789"}) {
    for (const Turn& turn : turns) {
      for (const HeldBy& holder : holders) {
        SCOPED_TRACE(std::string(text) + ", turned " + turn.name + ", " + holder.name);
        Stage stage({750, 1334});
        ScrollView& view = aViewHeldBy(stage, holder, true);
        view.insertWithTag("plate", cUI::newRect({.width = 1200, .height = 600})).x = 600;
        for (const float x : {300.0F, 850.0F}) {
          Object& line = view.insertWithTag("line", makeOwned<CountedText>(ui::TextOptions{.text = text, .size = 20}));
          line.x = x, line.y = 150, line.rotation = turn.rotation, line.xScale = turn.xScale;
        }
        view.scrollTo(kX, 150);
        stage.frame();
        stage.frame(1 / 60.0F);
        CountedText::draws = 0;
        for (int frame = 1; frame <= 300; ++frame) {
          SCOPED_TRACE(frame);
          view.scrollTo(kX, 150 + 3.0 * (frame <= 150 ? frame : 300 - frame));
          const DrawList drawn = stage.frame(1 / 60.0F);
          const int draws = CountedText::draws;
          ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(stage)), "");
          CountedText::draws = draws;
        }
        if (turn.isQuarter && text[0] == 'T') {
          EXPECT_GT(CountedText::draws, 0);  // they do cross
          EXPECT_LE(CountedText::draws, 12);
        }
      }
    }
  }
}

TEST(MovedContent, WhatAViewMovesAwayFromOrAlongIsMovedNotDrawn) {
  // Rects out of sight left of the view, and just above it, and one that shows across its left edge; the view
  // scrolled on 3 px a frame, away from the first and along the second, the third showing all the way: none of them
  // draws again, under a parent that mirrors or turns the view too.
  struct Holder {
    const char* name;
    float rotation, xScale;
  };
  for (const Holder holder : {Holder{"upright", 0, 1}, Holder{"mirrored", 0, -1}, Holder{"turned", 90, 1}}) {
    SCOPED_TRACE(holder.name);
    Stage stage({750, 1334});
    Group& parent = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    parent.x = 375, parent.y = 600, parent.rotation = holder.rotation, parent.xScale = holder.xScale;
    auto& view = parent.insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300})).as<ScrollView>();
    // Beyond them, a rect far right, to give the content its width.
    for (int each = 0; each < 4; ++each) aRectAt(view, 60.0F + 30 * static_cast<float>(each), 150);
    aRectAt(view, 320, -22);
    aRectAt(view, 410, 200);
    aRectAt(view, 1200, 150);
    view.scrollTo(kX, 200);
    stage.frame();
    stage.frame(1 / 60.0F);
    CountedRect::draws = 0;
    for (int frame = 1; frame <= 40; ++frame) {
      SCOPED_TRACE(frame);
      view.scrollTo(kX, 200 + 3.0 * frame);
      const DrawList drawn = stage.frame(1 / 60.0F);
      const int draws = CountedRect::draws;
      ASSERT_EQ(support::frameChanges::difference(drawn, drawnAnew(stage)), "");
      CountedRect::draws = draws;
    }
    EXPECT_EQ(CountedRect::draws, 0);
  }
}

}  // namespace
