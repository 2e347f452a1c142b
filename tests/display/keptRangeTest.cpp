// A scroll view keeps its content's measure from one question of its range to the next, and from frame to frame, as
// long as nothing but its own offsets is written: after any other change, in the frame a controller scrolls it or in
// one before, its range and offsets are those that measuring all of the content finds, and each frame that of a fresh
// stage of the same tree.
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/image.hpp"
#include "display/log.hpp"
#include "display/rect.hpp"
#include "display/resources.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/trees.hpp"
#include "ui/label.hpp"

namespace {

using namespace display;

/// The building-map search on a stage of its own, its map scrolled sideways, under a parent upright, mirrored or
/// turned.
struct SearchMap {
  SearchMap(Stage& stage, int parent) {
    const LogSink previous = setLogSink([](std::string_view) {});
    ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .create()
                                 .insertInto(stage.root(), "screen");
    setLogSink(previous);
    if (parent == 1) screen.xScale = -1, screen.x = 750;
    if (parent == 2) screen.rotation = 33.25F, screen.x = 211.7F, screen.y = -96.3F;
    view = &screen.field<ScrollView>("_cusScrollView");
    content = view->children()[0]->asGroup();
    map = &content->child("imgMap");
    building = &content->child<Group>("_gBuild").child<Group>("g1");
    name = &building->child<ui::Label>("txtName");
  }

  ScrollView* view;
  Group *content, *building;
  Object* map;
  ui::Label* name;
};

/// What measuring the whole content finds, as a fresh view would: the reach of the box around its visible children,
/// less the room within its paddings, or 0; and 0 along an axis that doesn't scroll.
double trueRange(const ScrollView& view, Axis axis) {
  const Box content = view.childBounds();
  if (axis == kX) {
    const float room = view.givenWidth().value() - (view.leftPadding + view.rightPadding);
    return view.horizontalScrollDisabled ? 0 : std::max(0.0, static_cast<double>(content.right) - room);
  }
  const float room = view.givenHeight().value() - (view.topPadding + view.bottomPadding);
  return view.verticalScrollDisabled ? 0 : std::max(0.0, static_cast<double>(content.bottom) - room);
}

struct Change {
  std::string what;
  std::function<void(SearchMap&)> make;
  /// Made as the map is built, before any frame, where the change needs something that the screen lacks.
  std::function<void(SearchMap&)> prepare = [](SearchMap&) {};
};

/// A nested view of 300 in the map, with a strip of 900 in it, which `Change` scrolls.
Change nestedViewScrolled() {
  auto nested = [](SearchMap& map) -> ScrollView& { return map.content->child<ScrollView>("nested"); };
  return {"a nested view scrolled", [nested](SearchMap& map) { nested(map).scrollTo(kX, 211.83); },
          [](SearchMap& map) {
            auto& view =
                map.content
                    ->insertWithTag(
                        "nested", cUI::newScrollView(
                                      {.width = 300, .height = 120, .x = 1500.4, .y = 700.6, .isBounceEnabled = false}))
                    .as<ScrollView>();
            Object& strip = view.insertWithTag("strip", cUI::newRect({900, 80}));
            strip.anchorX = strip.anchorY = 0;
          }};
}

const Change kChanges[] = {
    {"a building moved past the map's end", [](SearchMap& map) { map.building->x = 2817.31F; }},
    {"the map made narrower", [](SearchMap& map) { map.map->setWidth(1203.77F); }},
    {"the map made wider", [](SearchMap& map) { map.map->setWidth(2391.37F); }},
    {"the map hidden", [](SearchMap& map) { map.map->isVisible = false; }},
    {"a plate inserted past the map's end",
     [](SearchMap& map) {
       map.content->insertWithTag("plate", cUI::newRect({600.3F, 40.7F})).x = 2950.29F;
     }},
    {"the map removed", [](SearchMap& map) { map.map->removeSelf(); }},
    {"the map scaled down", [](SearchMap& map) { map.map->xScale = 0.6137F; }},
    {"the content scaled up", [](SearchMap& map) { map.content->xScale = 1.3719F; }},
    {"the map turned", [](SearchMap& map) { map.map->rotation = 17.29F; }},
    {"a building's name rewritten past the map's end",
     [](SearchMap& map) {
       map.name->setText("A name written far longer than any building's, so long that it reaches past the map");
       map.name->x = 611.43F;
     }},
    {"the view's right padding grown", [](SearchMap& map) { map.view->rightPadding = 137.42F; }},
    {"the view's left padding taken back", [](SearchMap& map) { map.view->leftPadding = -93.61F; }},
    {"the view made narrower", [](SearchMap& map) { map.view->setWidth(611.29F); }},
    {"the view made wider", [](SearchMap& map) { map.view->setWidth(1377.13F); }},
    {"the map made shorter, the view made shorter and scrolled down",
     [](SearchMap& map) { map.map->setHeight(850.71F); },
     [](SearchMap& map) {
       map.view->setHeight(700.33F);
       map.view->scrollTo(kY, 1e9);
     }},
    nestedViewScrolled(),
};

enum class When { BeforeTheScroll, AfterTheScroll, AFrameBefore, AtTheStartThenAcross };

struct Timing {
  std::string what;
  When when;
};
const Timing kTimings[] = {{"written before scrollTo in its frame", When::BeforeTheScroll},
                           {"written after scrollTo in its frame", When::AfterTheScroll},
                           {"written a frame before scrollTo", When::AFrameBefore},
                           // A frame that rests at the start measures nothing, nor does a scroll along an axis that
                           // doesn't scroll: the change is measured only as the view is scrolled to its end.
                           {"written at the start, then scrolled across and to the end", When::AtTheStartThenAcross}};

std::uint64_t bits(double number) { return std::bit_cast<std::uint64_t>(number); }

TEST(KeptRange, AScrolledMapAfterAnyChangeTakesTheRangeAndFramesThatMeasuringAllFinds) {
  constexpr int kToAndFro = 12;
  const char* parents[] = {"upright", "mirrored", "turned"};
  for (int parent = 0; parent < 3; ++parent) {
    for (const Change& change : kChanges) {
      for (const Timing& timing : kTimings) {
        SCOPED_TRACE(change.what + ", " + timing.what + ", under a parent " + parents[parent]);
        Stage kept({750, 1334});
        SearchMap map(kept, parent);
        if (timing.when == When::AtTheStartThenAcross) map.view->verticalScrollDisabled = true;
        change.prepare(map);
        kept.frame();
        // Scrolled to and fro, as a finger's small moves leave it, so that the view keeps its measure for a while.
        for (int frame = 0; frame < kToAndFro; ++frame) {
          map.view->scrollTo(kX, frame % 2 == 0 ? 3.1793 : 6.4127);
          kept.frame(1 / 60.0F);
        }
        // Scrolled to the end, as far as the range lets it, before or after the change.
        const double rangeBefore = map.view->scrollRange(kX), acrossBefore = map.view->scrollOffset(kY);
        if (timing.when == When::AFrameBefore) {
          change.make(map);
          kept.frame(1 / 60.0F);
        }
        if (timing.when == When::AtTheStartThenAcross) {
          map.view->scrollTo(kX, 0);
          kept.frame(1 / 60.0F);
          change.make(map);
          kept.frame(1 / 60.0F);
          map.view->scrollTo(kY, 7.7713);
          kept.frame(1 / 60.0F);
        }
        if (timing.when == When::BeforeTheScroll) change.make(map);
        map.view->scrollTo(kX, 1e9);
        if (timing.when == When::AfterTheScroll) change.make(map);
        const double range = trueRange(*map.view, kX), across = std::min(acrossBefore, trueRange(*map.view, kY));
        const double expected = timing.when == When::AfterTheScroll ? std::min(rangeBefore, range) : range;
        const double taken = timing.when == When::AfterTheScroll ? rangeBefore : range;
        EXPECT_EQ(bits(taken), bits(map.view->scrollOffset(kX))) << "as the controller scrolled it";
        const DrawList drawn = kept.frame(1 / 60.0F);
        EXPECT_EQ(bits(range), bits(map.view->scrollRange(kX)));
        EXPECT_EQ(bits(expected), bits(map.view->scrollOffset(kX))) << "after the frame";
        EXPECT_EQ(bits(across), bits(map.view->scrollOffset(kY))) << "across, after the frame";
        // And back to the start and to the end again, once the change is a frame old.
        map.view->scrollTo(kX, 0.7391);
        kept.frame(1 / 60.0F);
        map.view->scrollTo(kX, 1e9);
        EXPECT_EQ(bits(range), bits(map.view->scrollOffset(kX))) << "scrolled to the end again";
        const DrawList again = kept.frame(1 / 60.0F);

        // A fresh stage of the same tree, scrolled to where the frames left it, draws each frame alike.
        auto freshDrawing = [&](double offset) {
          Stage fresh({750, 1334});
          SearchMap same(fresh, parent);
          if (timing.when == When::AtTheStartThenAcross) same.view->verticalScrollDisabled = true;
          change.prepare(same);
          change.make(same);
          same.view->scrollTo(kX, offset);
          same.view->scrollTo(kY, across);
          return DrawList(fresh.frame(1 / 60.0F));
        };
        EXPECT_TRUE(drawn == freshDrawing(expected)) << "the frame of the change";
        EXPECT_TRUE(again == freshDrawing(range)) << "the frame a scroll later";
      }
    }
  }
}

}  // namespace

namespace {

/// Art whose every picture is a square of one side.
class SquareArt : public Resources {
 public:
  explicit SquareArt(float side) : side_(side) {}
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view /*path*/) override { return {side_, side_}; }

 private:
  float side_;
};

/// A kind of the game's own that reaches as far as it is told, noting no write of it.
class Reaching : public Rect {
 public:
  Reaching() : Rect({.width = 10, .height = 10}) {}
  float reach = 700.5F;
  Box bounds() const override { return {0, 0, reach, 10}; }
};

/// A view of 300 by 300 on `stage`, that doesn't bounce.
ScrollView& viewOn(Stage& stage) {
  return stage.root()
      .insertWithTag("view",
                     cUI::newScrollView({.width = 300, .height = 300, .x = 375, .y = 600, .isBounceEnabled = false}))
      .as<ScrollView>();
}

}  // namespace

/// A view going to and fro, as a finger's small moves leave it, whose content ends in a picture as wide as its art:
/// art loaded, dropped or loaded again of another size between two frames, with nothing written, the view asked to
/// scroll to its end takes the range that measuring all of its content finds on the art now.
TEST(KeptRange, AViewGoingToAndFroTakesTheRangeOfTheArtLoadedOrDroppedSince) {
  struct Case {
    const char* what;
    std::optional<float> before, after;  ///< the side of the art's squares; none for no art
  };
  const Case cases[] = {{"art loaded", std::nullopt, 400.5F},
                        {"art dropped", 400.5F, std::nullopt},
                        {"art of another size loaded", 400.5F, 97.25F}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::optional<SquareArt> art;  // outlives the stage
    if (each.before) art.emplace(*each.before);
    Stage stage({750, 1334});
    ScrollView& view = viewOn(stage);
    view.insertWithTag("plate", cUI::newRect({900.5F, 80})).anchorX = 0;
    Object& picture = view.insertWithTag("picture", cUI::newImage("far.png"));
    picture.x = 1000.25F, picture.anchorX = 0;
    stage.frame();
    for (int frame = 0; frame < 6; ++frame) {
      view.scrollTo(kX, frame % 2 == 0 ? 3.1793 : 6.4127);
      stage.frame(1 / 60.0F);
    }
    art.reset();
    if (each.after) art.emplace(*each.after);
    view.scrollTo(kX, 1e9);
    EXPECT_EQ(bits(trueRange(view, kX)), bits(view.scrollOffset(kX)));
    stage.frame(1 / 60.0F);
  }
}

/// A view whose content holds a kind of the game's own that notes no write, asked to scroll twice with no frame
/// between, as that kind reaches farther: the second scroll takes the range that measuring all of its content finds.
TEST(KeptRange, AViewOfAKindThatNotesNoWriteTakesTheRangeThatMeasuringFindsAtEachScroll) {
  Stage stage({750, 1334});
  ScrollView& view = viewOn(stage);
  auto& reaching = view.insertWithTag("reaching", makeOwned<Reaching>()).as<Reaching>();
  stage.frame();
  for (int frame = 0; frame < 4; ++frame) {
    view.scrollTo(kX, frame % 2 == 0 ? 3.1793 : 6.4127);
    stage.frame(1 / 60.0F);
  }
  view.scrollTo(kX, 1e9);
  EXPECT_EQ(bits(trueRange(view, kX)), bits(view.scrollOffset(kX)));
  reaching.reach = 1311.75F;
  view.scrollTo(kX, 1e9);
  EXPECT_EQ(bits(trueRange(view, kX)), bits(view.scrollOffset(kX))) << "once it reaches farther";
}

/// The name of a building moved so that it reaches past the map's end, written each frame as a countdown writes its
/// time; then written wider, and narrower again. A text written as wide as before leaves the range as it was, which
/// the view then knows without measuring; one of another width changes it, in the frame it is written.
TEST(KeptRange, ACountdownPastTheMapsEndThatGrowsOrShrinksTakesTheRangeThatMeasuringAllFinds) {
  const char* parents[] = {"upright", "mirrored", "turned"};
  const char* texts[] = {"倒计时：09:59",   "倒计时：09:58", "倒计时：09:57", "倒计时：1:09:57",
                         "倒计时：1:09:56", "倒计时：9",     "倒计时：8"};
  for (int parent = 0; parent < 3; ++parent) {
    SCOPED_TRACE(std::string("under a parent ") + parents[parent]);
    Stage kept({750, 1334});
    SearchMap map(kept, parent);
    auto written = [&](SearchMap& each, std::size_t last) {
      each.name->x = 600.37F;
      for (std::size_t text = 0; text <= last; ++text) each.name->setText(texts[text]);
    };
    written(map, 0);
    kept.frame();
    map.view->scrollTo(kX, 1e9);
    kept.frame(1 / 60.0F);
    // Each frame, and where it left the view, to be compared with fresh stages once all are made: building one between
    // them would write more than the view keeps track of.
    std::vector<DrawList> drawn;
    std::vector<double> offsets;
    for (std::size_t text = 1; text < std::size(texts); ++text) {
      SCOPED_TRACE(texts[text]);
      const double before = map.view->scrollOffset(kX);
      map.name->setText(texts[text]);
      drawn.push_back(kept.frame(1 / 60.0F));
      offsets.push_back(map.view->scrollOffset(kX));
      const double range = trueRange(*map.view, kX);
      EXPECT_EQ(bits(range), bits(map.view->scrollRange(kX)));
      // A range grown leaves the offset where it was; one that shrank below it takes it back.
      EXPECT_EQ(bits(std::min(before, range)), bits(offsets.back()));
      map.view->scrollTo(kX, 1e9);
      EXPECT_EQ(bits(range), bits(map.view->scrollOffset(kX))) << "scrolled to the end";
      kept.frame(1 / 60.0F);
    }
    for (std::size_t text = 1; text < std::size(texts); ++text) {
      Stage fresh({750, 1334});
      SearchMap same(fresh, parent);
      written(same, text);
      same.view->scrollTo(kX, offsets[text - 1]);
      EXPECT_TRUE(drawn[text - 1] == fresh.frame(1 / 60.0F)) << "the frame of " << texts[text];
    }
  }
}

/// The name of a building far left of the view, written each frame as a countdown writes its time, as wide each time,
/// while the map stands at its middle; then the map scrolled back to its start, where the name shows what was written
/// last.
TEST(KeptRange, ANameWrittenOutOfTheViewShowsWhatWasWrittenLastOnceScrolledIntoIt) {
  const char* parents[] = {"upright", "mirrored", "turned"};
  const char* texts[] = {"倒计时：09:59", "倒计时：09:58", "倒计时：09:57", "倒计时：09:56"};
  auto nameOf = [](SearchMap& map) -> ui::Label& {
    return map.content->child<Group>("_gBuild").child<Group>("g5").child<ui::Label>("txtName");
  };
  for (int parent = 0; parent < 3; ++parent) {
    SCOPED_TRACE(std::string("under a parent ") + parents[parent]);
    Stage kept({750, 1334});
    SearchMap map(kept, parent);
    kept.frame();
    const double middle = map.view->scrollRange(kX) / 2;
    map.view->scrollTo(kX, middle);
    kept.frame(1 / 60.0F);
    std::vector<DrawList> drawn;
    for (const char* text : texts) {
      nameOf(map).setText(text);
      drawn.push_back(kept.frame(1 / 60.0F));
    }
    map.view->scrollTo(kX, 0);
    drawn.push_back(kept.frame(1 / 60.0F));
    for (std::size_t frame = 0; frame < drawn.size(); ++frame) {
      Stage fresh({750, 1334});
      SearchMap same(fresh, parent);
      nameOf(same).setText(texts[std::min(frame, std::size(texts) - 1)]);
      same.view->scrollTo(kX, frame < std::size(texts) ? middle : 0);
      EXPECT_TRUE(drawn[frame] == fresh.frame(1 / 60.0F)) << "frame " << frame;
    }
  }
}

/// A controller that scrolls the map and then writes a countdown past its end, in the same frame: a text taken in place
/// as wide as it was leaves the range as it was, where the offset was taken; one that grows or shrinks, or whose size
/// was written before the scroll, is measured, and the offset taken back within the range that it leaves.
TEST(KeptRange, ACountdownWrittenAfterItsMapIsScrolledInTheFrameTakesTheRangeThatMeasuringAllFinds) {
  struct Step {
    const char* what;
    double offset;
    const char* text;
    float size = 0;  // written before the scroll where given
  };
  const Step steps[] = {{"to and fro, as wide", 1e9, "倒计时：09:58"},
                        {"back from the end, as wide", 211.3, "倒计时：09:57"},
                        {"past the end, as wide", 1e9, "倒计时：09:56"},
                        {"past the end, grown", 1e9, "倒计时：1:09:56"},
                        {"past the end, as wide again", 1e9, "倒计时：1:09:55"},
                        {"past the end, shrunk", 1e9, "倒计时：9"},
                        {"past the end, its size grown first", 1e9, "倒计时：8", 31.7F},
                        {"past the end, as wide once more", 1e9, "倒计时：7"}};
  const char* parents[] = {"upright", "mirrored", "turned"};
  for (int parent = 0; parent < 3; ++parent) {
    SCOPED_TRACE(std::string("under a parent ") + parents[parent]);
    Stage kept({750, 1334});
    SearchMap map(kept, parent);
    map.name->x = 600.37F;
    map.name->setText("倒计时：09:59");
    kept.frame();
    map.view->scrollTo(kX, 1e9);
    kept.frame(1 / 60.0F);
    std::vector<DrawList> drawn;
    std::vector<double> offsets;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      if (step.size != 0) map.name->size = step.size;
      map.view->scrollTo(kX, step.offset);
      map.name->setText(step.text);
      drawn.push_back(kept.frame(1 / 60.0F));
      offsets.push_back(map.view->scrollOffset(kX));
      const double range = trueRange(*map.view, kX);
      EXPECT_EQ(bits(range), bits(map.view->scrollRange(kX)));
      EXPECT_LE(offsets.back(), range);
    }
    for (std::size_t at = 0; at < std::size(steps); ++at) {
      Stage fresh({750, 1334});
      SearchMap same(fresh, parent);
      same.name->x = 600.37F;
      for (std::size_t each = 0; each <= at; ++each) {
        if (steps[each].size != 0) same.name->size = steps[each].size;
      }
      same.name->setText(steps[at].text);
      same.view->scrollTo(kX, offsets[at]);
      EXPECT_TRUE(drawn[at] == fresh.frame(1 / 60.0F)) << "the frame " << steps[at].what;
    }
  }
}

namespace {

/// A picture of the controller's own whose `update` counts the time, and moves it once a tenth of a second has passed,
/// as a timer's may; a kind that notes its writes as a picture does.
class Timed : public Image {
 public:
  static constexpr display::KindTraits<Timed> kTraits{.addsDrawnState = true, .notesWrites = true};
  using Image::Image;
  void update(float seconds) override {
    if ((passed_ += seconds) >= 0.1F && passed_ - seconds < 0.1F) x = x - 50;
  }

 private:
  float passed_ = 0;
};

}  // namespace

/// A frame whose only write since the one before is a countdown taken in place as wide as it was passes over the
/// update of a map left at rest; one that comes with anything else does not. So a map whose countdown comes with a
/// finger that drags it, holds it still and lets go, or flings it to coast, with a timer of the controller's own, with
/// art loaded, with the view scrolled by its controller once or to and fro in each frame, or whose countdown grows or
/// shrinks past its end, moves,
/// times, measures and draws as its twin whose map is written in every frame too, which updates all, and each frame as
/// the tree drawn anew.
TEST(KeptRange, ACountdownAloneInAMapLeftAtRestPassesTimeAsAnyOtherWriteWould) {
  struct Case {
    const char* what;
    std::function<void(SearchMap&)> prepare = [](SearchMap&) {};
    /// Done before the countdown is written in frame `frame`.
    std::function<void(SearchMap&, std::size_t frame)> during = [](SearchMap&, std::size_t) {};
    /// Whether the twins' frames are compared: with art of their own, they draw pictures of their own.
    bool hasSamePictures = true;
  };
  // Art that the cases load; what stands outlives the stages.
  std::optional<support::frameChanges::Art> art;
  const Case cases[] = {
      {"at rest"},
      {"dragged back, held still and let go", [](SearchMap&) {},
       [](SearchMap& map, std::size_t frame) {
         if (frame < 3) map.view->drag({40, 0});
         if (frame == 6) map.view->letGo();
       }},
      {"flung, coasting to rest", [](SearchMap&) {},
       [](SearchMap& map, std::size_t frame) {
         if (frame < 2) map.view->drag({90, 0});
         if (frame == 2) map.view->letGo();
       }},
      {"holding a timer",
       [](SearchMap& map) {
         map.content->insertWithTag("ticking", makeOwned<Timed>(map.map->as<Image>().path.view())).x = 1800.17F;
       }},
      {"with art loaded", [&art](SearchMap&) { art.reset(); },
       [&art](SearchMap&, std::size_t frame) {
         if (frame == 4) art.emplace(1);
         if (frame == 7) art.reset();
       },
       false},
      {"scrolled by its controller", [](SearchMap&) {},
       [](SearchMap& map, std::size_t frame) {
         if (frame == 3) map.view->scrollTo(kX, map.view->scrollOffset(kX) - 120.5);
       }},
      {"going to and fro by 3 px as it is written", [](SearchMap&) {},
       [](SearchMap& map, std::size_t frame) {
         map.view->scrollTo(kX, map.view->scrollOffset(kX) + (frame % 2 == 0 ? -3 : 3));
       }},
  };
  // The countdown grows past the map's end, and shrinks, taking the view back with its range.
  const char* texts[] = {"倒计时：09:59",   "倒计时：09:58", "倒计时：09:57", "倒计时：1:09:57", "倒计时：1:09:56",
                         "倒计时：1:09:55", "倒计时：9",     "倒计时：8",     "倒计时：7",       "倒计时：6"};
  const char* parents[] = {"upright", "mirrored", "turned"};
  for (const Case& each : cases) {
    for (int parent = 0; parent < 3; ++parent) {
      SCOPED_TRACE(std::string(each.what) + ", under a parent " + parents[parent]);
      // The map whose countdown alone is written, and its twin, whose map is written in every frame too; each run
      // whole, the second after the first, as every stage on a thread counts the writes of all.
      std::vector<DrawList> drawn[2];
      std::vector<double> offsets[2];
      for (int twin = 0; twin < 2; ++twin) {
        Stage stage({750, 1334});
        SearchMap map(stage, parent);
        each.prepare(map);
        map.name->x = 600.37F;
        map.name->setText("倒计时：10:00");
        stage.frame();
        map.view->scrollTo(kX, 1e9);
        stage.frame(1 / 60.0F);
        stage.frame(1 / 60.0F);
        for (std::size_t frame = 0; frame < std::size(texts); ++frame) {
          const char* text = texts[frame];
          each.during(map, frame);
          map.name->setText(text);
          if (twin == 1) map.map->y = map.map->y;
          drawn[twin].push_back(stage.frame(1 / 60.0F));
          offsets[twin].push_back(map.view->scrollOffset(kX));
          if (twin == 0) {
            EXPECT_EQ(support::frameChanges::difference(drawn[0].back(), support::frameChanges::drawnAnew(stage)), "")
                << "the frame after " << text;
          }
        }
        art.reset();
      }
      for (std::size_t frame = 0; frame < std::size(texts); ++frame) {
        EXPECT_EQ(bits(offsets[1][frame]), bits(offsets[0][frame])) << "after " << texts[frame];
        EXPECT_TRUE(!each.hasSamePictures || drawn[0][frame] == drawn[1][frame]) << "the frame after " << texts[frame];
      }
    }
  }
}

/// A frame whose only writes since the one before are `scrollTo`'s, of the map that the frame before drew alone, which
/// it left at rest, and a countdown's in it, taken in place as wide as it was, passes over the update of the quiet
/// tree, the view taking its rest as its update would. So a map going to and fro by 3 px past its middle, then dragged
/// by its controller past its end and let go to come back, by a finger that flings it to coast, to and fro again and
/// at its end, with or without a countdown that grows past that end and shrinks now and then, moves, measures and
/// draws as its twin whose map is written in every frame too, which updates all, and each frame as the tree drawn
/// anew.
TEST(KeptRange, AMapGoingToAndFroByScrollToAlonePassesTimeAsAnyOtherWriteWould) {
  const double middle = [] {
    Stage stage({750, 1334});
    SearchMap map(stage, 0);
    stage.frame();
    return map.view->scrollRange(kX) / 2;
  }();
  // What comes in frame `frame`, before the countdown and the twin's write.
  auto during = [middle](Stage& stage, SearchMap& map, std::size_t frame) {
    if (frame < 8 || (frame >= 40 && frame < 48)) return map.view->scrollTo(kX, middle + (frame % 2 == 0 ? 3 : 6));
    // At the end, where a countdown that grows past it lengthens the range.
    if (frame >= 70) return map.view->scrollTo(kX, frame % 2 == 0 ? 1e9 : map.view->scrollOffset(kX) - 3);
    if (frame == 8) map.view->scrollTo(kX, 1e9);
    if (frame >= 10 && frame < 13) map.view->drag({-70, 0});
    if (frame == 13) map.view->letGo();
    if (frame == 48) stage.touch(Touch::began, {375, 900});
    if (frame > 48 && frame < 52) stage.touch(Touch::moved, {375 + 60.0F * static_cast<float>(frame - 48), 900});
    if (frame == 52) stage.touch(Touch::ended, {555, 900});
  };
  const char* texts[] = {"倒计时：09:59",   "倒计时：09:58",   "倒计时：09:57", "倒计时：09:56", "倒计时：1:09:56",
                         "倒计时：1:09:55", "倒计时：1:09:54", "倒计时：09:54", "倒计时：09:53"};
  const char* parents[] = {"upright", "mirrored", "turned"};
  for (const bool counts : {false, true}) {
    for (int parent = 0; parent < 3; ++parent) {
      SCOPED_TRACE(std::string(counts ? "with" : "without") + " a countdown, under a parent " + parents[parent]);
      constexpr std::size_t kFrames = 80;
      std::vector<DrawList> drawn[2];
      std::vector<double> offsets[2];
      for (int twin = 0; twin < 2; ++twin) {
        Stage stage({750, 1334});
        SearchMap map(stage, parent);
        map.name->x = 611.43F;
        map.name->setText(texts[0]);
        stage.frame();
        map.view->scrollTo(kX, middle);
        stage.frame(1 / 60.0F);
        stage.frame(1 / 60.0F);
        for (std::size_t frame = 0; frame < kFrames; ++frame) {
          during(stage, map, frame);
          if (counts) map.name->setText(texts[frame % std::size(texts)]);
          if (twin == 1) map.map->y = map.map->y;
          drawn[twin].push_back(stage.frame(1 / 60.0F));
          offsets[twin].push_back(map.view->scrollOffset(kX));
          if (twin == 0) {
            EXPECT_EQ(support::frameChanges::difference(drawn[0].back(), support::frameChanges::drawnAnew(stage)), "")
                << "frame " << frame;
          }
        }
      }
      for (std::size_t frame = 0; frame < kFrames; ++frame) {
        EXPECT_EQ(bits(offsets[1][frame]), bits(offsets[0][frame])) << "after frame " << frame;
        EXPECT_TRUE(drawn[0][frame] == drawn[1][frame]) << "frame " << frame;
      }
    }
  }
}
