// Frames found to differ from what a new stage draws of the same tree, by the random runs of changes
// (randomFrameChangesTest.cpp, fuzz/frames.cpp) or by reading what each kind draws from, each cut down to the change
// that shows it. A fault that still stands is disabled here; run it with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "display/canvas.hpp"
#include "display/owned.hpp"
#include "display/rect.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/searchMap.hpp"
#include "ui/cusList.hpp"
#include "ui/elements.hpp"
#include "ui/prefab.hpp"

namespace {

using namespace display;
using support::frameChanges::CameBack;
using support::frameChanges::drawnAnew;
using support::frameChanges::frameUnlikeAFreshDrawing;

/// A meter of the game's own: a group that draws a bar of its own under its children.
class Meter : public Group {
 public:
  float level = 0.25F;

 protected:
  void draw(const Canvas& canvas) const override {
    canvas.fill(Box::at({}, {200 * level, 20}), {40, 200, 40});
    Group::draw(canvas);
  }
};

/// A rectangle of the game's own that glows as much as it is told.
class Glow : public Rect {
 public:
  Glow() : Rect({.width = 100, .height = 100}) {}
  float strength = 0.5F;

 protected:
  void draw(const Canvas& canvas) const override { canvas.fill(box(), {255 * strength, 0, 0}); }
};

// A kind of the game's own that derives from one of the library's kinds and draws from a field of its own was copied
// from the frame before, as its base kind said that it knew what it draws from.
TEST(AKindOfTheGamesOwnDerivedFromALibraryKind, IsDrawnAgainWhenAFieldOfItsOwnChanges) {
  struct Case {
    const char* what;
    std::function<std::function<void()>(Group& root)> made;
  };
  const Case cases[] = {
      {"a group that draws a bar",
       [](Group& root) -> std::function<void()> {
         auto& meter = static_cast<Meter&>(root.insertWithTag("meter", makeOwned<Meter>()));
         meter.x = 100, meter.y = 100;
         return [&meter] { meter.level = 0.75F; };
       }},
      {"a rectangle that glows",
       [](Group& root) -> std::function<void()> {
         auto& glow = static_cast<Glow&>(root.insertWithTag("glow", makeOwned<Glow>()));
         glow.x = 300, glow.y = 300;
         return [&glow] { glow.strength = 1; };
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    const std::function<void()> change = each.made(stage.root());
    stage.frame();
    change();
    EXPECT_EQ(frameUnlikeAFreshDrawing(stage, 1 / 60.0F), "");
  }
}

// The other side of it: every kind of the library says what it draws from, so that a still frame of any of them, as a
// factory makes it, copies the frame before rather than drawing it again.
TEST(EveryKindOfTheLibrary, IsCopiedInAStillFrame) {
  const std::pair<const char*, std::function<Owned()>> kinds[] = {
      {"group", [] { return cUI::newGroup(); }},
      {"masked group", [] { return cui::newGroup(); }},
      {"prefab", [] { return ui::Prefab().release(); }},
      {"container", [] { return cUI::newContainer(100, 100); }},
      {"rect", [] { return cUI::newRect({.width = 80, .height = 40}); }},
      {"image", [] { return cUI::newImage("a.png"); }},
      {"sprite9Image",
       [] {
         return cUI::newSprite9Image({.path = "a.png", .edge = {4, 4, 4, 4}, .width = 90});
       }},
      {"text", [] { return cUI::newText({.text = "score 100"}); }},
      {"richText", [] { return cUI::newRichText({.text = "a <text color='6CFF00'>green</text> word"}); }},
      {"strokeText", [] { return cUI::newStrokeText({.text = "outlined"}); }},
      {"bmText", [] { return cUI::newBMText({.text = "123"}); }},
      {"shadowText", [] { return cUI::newShadowText({.text = "shadowed"}); }},
      {"button", [] { return cUI::newButton({.default_ = "b.png", .text = "go"}); }},
      {"checkBox", [] { return cUI::newCheckBox({.default_ = "c.png", .check = "d.png", .status = "over"}); }},
      {"slider",
       [] {
         return cUI::newSlider(
             {.progressBgPath = "s.png", .progressPath = "t.png", .circlePath = "u.png", .value = 0.5F, .width = 200});
       }},
      {"progress",
       [] {
         return cUI::newProgress({.sBgPath = "p.png", .sProgressPath = "q.png", .sDotPath = "r.png", .iBgWidth = 200});
       }},
      {"scrollView", [] { return cUI::newScrollView({.width = 200, .height = 200, .hideBackground = false}); }},
      {"cusScrollView", [] { return cUI::newCusScrollView({.width = 200, .height = 200, .hideBackground = false}); }},
      {"cusList", [] { return cUI::newCusList({.width = 200, .height = 200, .itemWidth = 200, .itemHeight = 40}); }},
      {"delayTableView", [] { return cUI::newDelayTableView({.width = 200, .height = 200}); }},
      {"delayScrollView", [] { return cUI::newDelayScrollView({.width = 200, .height = 200}); }},
  };
  for (const auto& [what, made] : kinds) {
    SCOPED_TRACE(what);
    Stage stage({750, 1334});
    // Beside it something that draws, so that a frame drawn again is never an empty list.
    stage.root().insertWithTag("plate", cUI::newRect({.width = 50, .height = 50, .fillColor = {90, 90, 90}}));
    Object& element = stage.root().insertWithTag("element", made());
    element.x = 300, element.y = 400;
    if (Group* group = element.asGroup()) group->insertWithTag("inside", cUI::newRect({.width = 20, .height = 20}));
    stage.frame();
    const DrawCommand* data = stage.frame(1 / 60.0F).data();
    EXPECT_EQ(stage.frame(1 / 60.0F).data(), data) << "drawn again, though nothing changed";
  }
}

/// A meter that says what it draws from, as docs/stage-and-touch.md shows.
class KnownMeter : public Group {
 public:
  static constexpr display::KindTraits<KnownMeter> kTraits{.addsDrawnState = true};
  float level = 0.25F;

 protected:
  void draw(const Canvas& canvas) const override {
    canvas.fill(Box::at({}, {200 * level, 20}), {40, 200, 40});
    Group::draw(canvas);
  }
  bool addDrawnState(DrawnState& state) const override {
    state.add(level, 0.0F);
    return Group::addDrawnState(state);
  }
};

// A kind of the game's own that says what it draws from is copied while that stays, and drawn again once it changes.
TEST(AKindOfTheGamesOwnThatSaysWhatItDrawsFrom, IsCopiedTillThatChanges) {
  Stage stage({750, 1334});
  auto& meter = static_cast<KnownMeter&>(stage.root().insertWithTag("meter", makeOwned<KnownMeter>()));
  meter.x = 100, meter.y = 100;
  stage.frame();
  const DrawCommand* data = stage.frame(1 / 60.0F).data();
  EXPECT_EQ(stage.frame(1 / 60.0F).data(), data) << "drawn again, though nothing changed";
  meter.level = 0.75F;
  EXPECT_EQ(frameUnlikeAFreshDrawing(stage, 1 / 60.0F), "");
}

// A list scrolled far down that was asked for fewer rows drew none of them in the next frame, and the rows only in the
// frame after, with nothing changed in between, where a new stage would have drawn them at once. Found by the frames
// fuzzer, as the first frame of a new stage that took the trees over differed from the stage's own.
TEST(AListAskedForFewerRowsWhileScrolledFar, ShowsThemInTheNextFrame) {
  for (const bool isVirtual : {false, true}) {
    for (const bool bounces : {false, true}) {
      SCOPED_TRACE(std::string(isVirtual ? "virtual" : "not virtual") + (bounces ? ", bouncing" : ""));
      Stage stage({750, 1334});
      auto& list = stage.root()
                       .insertWithTag("list", cUI::newCusList({.width = 300,
                                                               .height = 300,
                                                               .x = 450,
                                                               .y = 650,
                                                               .virtual_ = isVirtual,
                                                               .isBounceEnabled = bounces}))
                       .as<ui::CusList>();
      list.setRows({40, [](std::size_t /*index*/) {
                      ui::Prefab row;
                      row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 60);
                      return row;
                    }});
      stage.frame();
      stage.frame(1 / 60.0F);
      list.scrollTo(kY, 840);
      stage.frame(1 / 60.0F);
      list.setRowCount(3);
      const DrawList next = stage.frame(1 / 60.0F);
      EXPECT_GT(next.size(), 2U) << "rows show";
      if (!bounces) {
        EXPECT_EQ(next, stage.frame(1 / 60.0F)) << "a frame where nothing changed";
      }
    }
  }
}

// A list shown on another stage for a frame, as the frames fuzzer shows elements of a group elsewhere, whose row filler
// frees that group or the list itself in that frame, or leaves both: the list comes back to the group while it is on
// the stage, else to the stage's root, and stays freed if it was; nothing is written to what the frame freed. Found by
// the frames fuzzer under the sanitizer, as the list came back into its freed group.
TEST(AListShownOnAnotherStageForAFrame, ComesBackWhereItsGroupIsOrToTheRootIfTheFrameFreedIt) {
  enum class Frees { nothing, theGroup, theList };
  const struct {
    const char* what;
    Frees frees;
    CameBack wanted;
  } cases[] = {
      {"a filler that frees nothing", Frees::nothing, CameBack::toItsGroup},
      {"a filler that frees the group", Frees::theGroup, CameBack::toTheRoot},
      {"a filler that frees the list", Frees::theList, CameBack::stayed},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334}), other({750, 1334});
    Group& group = stage.root().insertWithTag("group", cUI::newGroup()).as<Group>();
    group.insertWithTag("plate", cUI::newRect({.width = 400, .height = 400, .fillColor = {90, 90, 90}}));
    auto& list = group.insertWithTag("list", cUI::newCusList({.width = 300, .height = 300, .x = 375, .y = 600}))
                     .as<ui::CusList>();
    stage.frame();
    const WeakRef heldGroup = &group, heldList = &list;
    std::size_t filledElsewhere = 0;
    list.setRows({12,
                  [](std::size_t /*index*/) {
                    ui::Prefab row;
                    row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 60);
                    return row;
                  },
                  [&](ui::PrefabRoot& /*row*/, std::size_t /*index*/) {
                    if (!heldList || !heldList->isWithin(other.root())) return;
                    ++filledElsewhere;
                    if (each.frees == Frees::theGroup && heldGroup) heldGroup->removeSelf();
                    if (each.frees == Frees::theList) heldList->removeSelf();
                  }});
    EXPECT_EQ(support::frameChanges::showElsewhereForAFrame(stage, other, group), each.wanted);
    EXPECT_GT(filledElsewhere, 0U) << "the rows were filled on the other stage";
    EXPECT_EQ(static_cast<bool>(heldGroup), each.frees != Frees::theGroup);
    EXPECT_EQ(static_cast<bool>(heldList), each.frees != Frees::theList);
    EXPECT_TRUE(other.root().children().empty());
    if (heldList) {
      EXPECT_EQ(heldList->parent(), each.frees == Frees::nothing ? heldGroup.get() : &stage.root());
      EXPECT_EQ(heldList->parent()->children().back().get(), heldList.get()) << "at the front";
    }
    EXPECT_EQ(frameUnlikeAFreshDrawing(stage, 1 / 60.0F), "");
  }
}

// A virtual list told to scroll past its end in the frame in which a smaller item height shortens its rows below its
// view stands 30 units before its start in that frame, and at its start in the next, in which nothing was written and
// no time passed. Found by the frames fuzzer, as a new stage that took the trees over drew otherwise than the stage it
// left: the lines made as it came back within reach were shorter than the list had counted those it hadn't made, which
// left it past its start again.
TEST(AVirtualListScrolledPastItsEndAsItsRowsShrink, ShowsInThatFrameWhatTheNextShows) {
  Stage stage({750, 1334});
  auto& list =
      stage.root()
          .insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .x = 400, .y = 500, .virtual_ = true}))
          .as<ui::CusList>();
  list.setRows(
      {12, [](std::size_t index) {
         ui::Prefab row;
         row.insertWithTag("plate", cUI::newImage("plate.png")).sized(180, 50 + static_cast<float>(index % 3) * 20);
         return row;
       }});
  stage.frame();
  stage.frame(1 / 60.0F);
  list.scrollTo(kY, 1048);
  list.itemHeight = 10;
  const DrawList shrunk = stage.frame(1 / 60.0F);
  EXPECT_EQ(support::frameChanges::difference(stage.frame(0), shrunk), "") << "a frame in which nothing changed";
  EXPECT_EQ(list.scrollOffset(kY), 0);
}

// A virtual list scrolled into a long padding after its rows and asked for them again as they shrink made the lines
// from where its pitch put them, and kept those that then measured to end before the margin around its view: the next
// frame that measured it took them out and moved the offset along, but the frames on its stage, with nothing written,
// passed it over as it rested, and so a new stage that took the trees over drew what none of them had. Found by the
// frames fuzzer so, the list's last row shrunk by a scale, under a parent turned a quarter and mirrored: the new stage
// drew the list empty, where its stage had drawn it holding that row. Upright, turned and mirrored.
TEST(AVirtualListAskedForItsRowsAgainAsTheyShrink, ShowsOnANewStageWhatItsLastFrameShowed) {
  const struct {
    const char* what;
    std::size_t rows, askedFor;
    double offset;
  } cases[] = {
      {"its three rows, scrolled to the last", 3, 3, 250},
      {"fewer rows, scrolled a few down", 12, 2, 148},
      {"as many rows, scrolled far down", 12, 12, 592},
  };
  const struct {
    const char* what;
    float rotation, xScale;
  } parents[] = {{"upright", 0, 1}, {"turned", 90, 1}, {"mirrored", 0, -1}, {"turned and mirrored", 90, -1}};
  for (const auto& each : cases) {
    for (const auto& parent : parents) {
      SCOPED_TRACE(std::string(each.what) + ", " + parent.what);
      Stage stage({750, 1334});
      Group& turned = stage.root().insertWithTag("turned", cUI::newGroup()).as<Group>();
      turned.x = 375, turned.y = 667, turned.rotation = parent.rotation, turned.xScale = parent.xScale;
      auto& list = turned.insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .virtual_ = true}))
                       .as<ui::CusList>();
      list.bottomPadding = 400;
      list.setRows(
          {each.rows, [](std::size_t index) {
             ui::Prefab row;
             row.insertWithTag("plate", cUI::newImage("plate.png")).sized(180, 50 + static_cast<float>(index % 3) * 20);
             return row;
           }});
      stage.frame();
      list.scrollTo(kY, each.offset);
      stage.frame(1 / 60.0F);
      list.setRowCount(each.askedFor);
      list.itemHeight = 20;
      const DrawList last = stage.frame(1 / 60.0F);
      ASSERT_EQ(support::frameChanges::difference(last, drawnAnew(stage)), "");
      Stage next(stage.size());
      next.root().insertWithTag("turned", turned.detach());
      EXPECT_EQ(support::frameChanges::difference(next.frame(), last), "") << "the first frame of a new stage";
    }
  }
}

// Its kin: a list or a plain scroll view scrolled past an end, a finger's pull or a fling past it too, in the frame in
// which its rows or its content grow or shrink, or an option of its arrangement is written. That frame equals what its
// tree draws anew, and the next, with nothing written and no time passing, shows the same: so under a parent turned a
// quarter and one mirrored as well.
TEST(AListOrAScrollViewScrolledPastAnEndAsItsArrangementIsWritten, ShowsInThatFrameWhatTheNextShows) {
  enum class Past { end, endFlung, startPulled };
  struct Case {
    const char* what;
    bool isVirtual;
    std::function<void(ui::CusList&)> write;
  };
  const Case lists[] = {
      {"rows shrink", true, [](ui::CusList& list) { list.itemHeight = 10; }},
      {"rows shrink", false, [](ui::CusList& list) { list.itemHeight = 10; }},
      {"rows grow", true, [](ui::CusList& list) { list.itemHeight = 200; }},
      {"rows grow", false, [](ui::CusList& list) { list.itemHeight = 200; }},
      {"fewer rows", true, [](ui::CusList& list) { list.setRowCount(2); }},
      {"fewer rows", false, [](ui::CusList& list) { list.setRowCount(2); }},
      {"a grid of items given a width", true, [](ui::CusList& list) { list.layout = 2, list.itemWidth = 60; }},
      {"a grid of items given a width", false, [](ui::CusList& list) { list.layout = 2, list.itemWidth = 60; }},
      {"one row across", true, [](ui::CusList& list) { list.layout = 1; }},
      {"one row across", false, [](ui::CusList& list) { list.layout = 1; }},
      {"made virtual", false, [](ui::CusList& list) { list.virtual_ = true; }},
      {"no longer virtual", true, [](ui::CusList& list) { list.virtual_ = false; }},
      {"no longer virtual as its rows shrink", true,
       [](ui::CusList& list) { list.virtual_ = false, list.itemHeight = 10; }},
      {"its mask disabled", true, [](ui::CusList& list) { list.maskDisabled = true; }},
      {"a padding before its rows", true, [](ui::CusList& list) { list.topPadding = 400; }},
      {"sideways, of rows given a width", true,
       [](ui::CusList& list) { list.scrollType = 0, list.layout = 1, list.itemWidth = 30; }},
  };
  const struct {
    const char* what;
    float rotation, xScale;
  } parents[] = {{"upright", 0, 1}, {"turned", 90, 1}, {"mirrored", 0, -1}, {"turned and mirrored", 90, -1}};
  auto scrollPast = [](ScrollView& view, Past past) {
    if (past == Past::startPulled) return view.drag({0, 120});
    view.scrollTo(kY, 1048);
    if (past == Past::endFlung) view.drag({0, -60}), view.letGo();
  };
  // Each frame's difference from its tree drawn anew, and the next frame's, in which nothing changes, from it.
  auto differences = [](Stage& stage) {
    const DrawList written = stage.frame(1 / 60.0F);
    std::string found = support::frameChanges::difference(written, drawnAnew(stage));
    if (std::string next = support::frameChanges::difference(stage.frame(0), written); !next.empty()) {
      found += "; the next frame: " + next;
    }
    return found;
  };
  for (const auto& parent : parents) {
    for (const Past past : {Past::end, Past::endFlung, Past::startPulled}) {
      SCOPED_TRACE(std::string(parent.what) + (past == Past::end        ? ", scrolled past its end"
                                               : past == Past::endFlung ? ", flung past its end"
                                                                        : ", pulled past its start"));
      auto makeStage = [&] {
        auto stage = std::make_unique<Stage>(Vec{750, 1334});
        Group& turned = stage->root().insertWithTag("turned", cUI::newGroup()).as<Group>();
        turned.x = 375, turned.y = 667, turned.rotation = parent.rotation, turned.xScale = parent.xScale;
        return std::pair{std::move(stage), &turned};
      };
      for (const Case& each : lists) {
        SCOPED_TRACE(std::string(each.what) + (each.isVirtual ? ", virtual" : ""));
        auto [stage, turned] = makeStage();
        auto& list = turned
                         ->insertWithTag("list", cUI::newCusList({.width = 200,
                                                                  .height = 150,
                                                                  .virtual_ = each.isVirtual,
                                                                  .isBounceEnabled = past != Past::end}))
                         .as<ui::CusList>();
        list.setRows({12, [](std::size_t index) {
                        ui::Prefab row;
                        row.insertWithTag("plate", cUI::newImage("plate.png"))
                            .sized(180, 50 + static_cast<float>(index % 3) * 20);
                        return row;
                      }});
        stage->frame();
        stage->frame(1 / 60.0F);
        scrollPast(list, past);
        each.write(list);
        EXPECT_EQ(differences(*stage), "");
      }
      // A plain view whose content grows or shrinks, or is given a padding, as it is scrolled past an end.
      const std::pair<const char*, std::function<void(ScrollView&, Object&)>> views[] = {
          {"its content shrinks", [](ScrollView&, Object& content) { content.setHeight(100); }},
          {"its content grows", [](ScrollView&, Object& content) { content.setHeight(2000); }},
          {"a padding above", [](ScrollView& view, Object&) { view.topPadding = 300; }},
          {"no longer scrolled up and down", [](ScrollView& view, Object&) { view.verticalScrollDisabled = true; }},
      };
      for (const auto& [what, write] : views) {
        SCOPED_TRACE(std::string("a scroll view: ") + what);
        auto [stage, turned] = makeStage();
        auto& view =
            turned
                ->insertWithTag(
                    "view",
                    cUI::newScrollView(
                        {.width = 200, .height = 150, .hideBackground = false, .isBounceEnabled = past != Past::end}))
                .as<ScrollView>();
        Object& content = view.insertWithTag("content", cUI::newImage("plate.png"));
        content.anchorX = content.anchorY = 0;
        content.setWidth(180), content.setHeight(600);
        stage->frame();
        stage->frame(1 / 60.0F);
        scrollPast(view, past);
        write(view, content);
        EXPECT_EQ(differences(*stage), "");
      }
    }
  }
}

// The search map scrolled to the end of a range that reaches past its backdrop only by a stamp's picture, at rest, was
// left past the end that the art loaded next gave it: nothing was written, so its frames asked its range nothing, and
// the map stood past its end in every frame till something was, or till a new stage took the trees over, whose first
// frame drew it at its end. Found by the frames fuzzer so. Art that leaves the range shorter, loaded in place of the
// stand-ins or of other art, or dropped, or loaded just after a scroll that left the map at rest at its end: the frame
// after it shows the map at the end of its range, and a new stage draws the trees just so; upright, turned and
// mirrored.
TEST(AViewAtRestAtItsEndThatArtOfOtherSizesShortens, ShowsItsContentWithinTheRangeInTheFrameAfter) {
  using support::frameChanges::Art;
  const struct {
    const char* what;
    std::optional<unsigned> before, after;
    /// Whether it rested part of the way, and was scrolled to its end just before the art changed.
    bool isScrolledLast = false;
  } cases[] = {
      {"art loaded in place of the stand-ins", std::nullopt, 5},
      {"art of other sizes loaded", 1, 5},
      {"art dropped", 1, std::nullopt},
      {"art of other sizes loaded as a scroll left it at rest at its end", 1, 5, true},
  };
  const struct {
    const char* what;
    float rotation, xScale;
  } parents[] = {{"upright", 0, 1}, {"turned", -45, 1}, {"mirrored", 0, -1}, {"turned and mirrored", 90, -1}};
  for (const auto& each : cases) {
    for (const auto& parent : parents) {
      SCOPED_TRACE(std::string(each.what) + ", " + parent.what);
      std::optional<Art> art;  // outlives the stages
      if (each.before) art.emplace(*each.before);
      support::SearchMapUnderAParent map(parent.rotation, parent.xScale, 1);
      // A stamp moved down past the backdrop, so that the map scrolls up and down as far as its picture reaches.
      map.view->child<Group>("Group_6").child<Group>("_gBuild").child<Group>("g14").child("imgGet").y = 486.919067F;
      map.view->scrollTo(kY, each.isScrolledLast ? 5 : 1e6);
      map.stage.frame();
      if (each.isScrolledLast) map.stage.frame(1 / 60.0F), map.view->scrollTo(kY, 1e6);
      const double end = map.view->scrollOffset(kY);
      art.reset();
      if (each.after) art.emplace(*each.after);
      const DrawList after = map.stage.frame(1 / 60.0F);
      EXPECT_EQ(support::frameChanges::difference(after, drawnAnew(map.stage)), "");
      // The test art's sizes follow the standard library's hash of each path, so that art may leave the range longer
      // in one build and shorter in another: the map stands where it stood while that lies in its range, and at its
      // end where it no longer does.
      ASSERT_NE(map.view->scrollRange(kY), end) << "the art changes the range";
      EXPECT_EQ(map.view->scrollOffset(kY), std::min<double>(end, map.view->scrollRange(kY))) << "within its range";
      Stage next(map.stage.size());
      next.root().insertWithTag("holder", map.parent.detach());
      EXPECT_EQ(support::frameChanges::difference(next.frame(), after), "") << "the first frame of a new stage";
    }
  }
}

}  // namespace
