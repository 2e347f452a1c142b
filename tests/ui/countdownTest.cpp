// A countdown in each kind of text, written each frame as a game writes it, in the map of a catalog screen: its frames
// allocate nothing, each of its frames lays it out once, and one out of the map's sight is drawn no more, whatever
// turns, mirrors or scales the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/drawList.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "support/frameChanges.hpp"
#include "support/freedMemory.hpp"
#include "ui/elements.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/richText.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;

/// How often the texts of the kinds below that count have been asked for their layout.
int layoutsTaken = 0;

/// A text of kind T that counts how often it is asked for its layout, by the style that each layout is taken in.
template <class T>
struct Counted : T {
  using T::T;
  TextStyle style() const override {
    ++layoutsTaken;
    return T::style();
  }
};

/// Makes a text of kind T, or one that counts its layouts.
template <class T, class Options>
std::function<Owned(bool)> maker(const Options& options) {
  return [options](bool isCounted) { return isCounted ? makeOwned<Counted<T>>(options) : makeOwned<T>(options); };
}

/// A text of each kind, and the markup a countdown is written in: "倒计时：" and "09:57" in turn. The coloured one is
/// longer than a text holds inline.
struct Kind {
  const char* name;
  std::function<Owned(bool)> make;
  const char* before = "倒计时：";
  const char* after = "";
  /// What shows of `after`.
  const char* shownAfter = "";
};
const Kind kKinds[] = {
    {"text", maker<ui::Text>(ui::TextOptions{.size = 22})},
    {"richText", maker<ui::RichText>(ui::RichTextOptions{.size = 22})},
    {"richText in colours", maker<ui::RichText>(ui::RichTextOptions{.size = 22}),
     "<text color='FFD200'>倒计时：</text>", "<text color='6CFF00'>s</text>", "s"},
    {"strokeText", maker<ui::StrokeText>(ui::StrokeTextOptions{.size = 22})},
    {"shadowText", maker<ui::ShadowText>(ui::ShadowTextOptions{.size = 22})},
    {"bmText", maker<ui::BMText>(ui::BMTextOptions{.size = 30})},
};

/// Whether `frame` draws a glyph of `code`.
bool draws(const DrawList& frame, char32_t code) {
  return std::ranges::any_of(frame, [code](const DrawCommand& command) {
    const auto* glyph = std::get_if<DrawGlyph>(&command);
    return glyph && glyph->code == code;
  });
}

/// Whether `frame` draws `figures` after its first glyph of `code`, in the glyphs that follow it up to the next command
/// of another kind: once, or once for each pass of a text drawn twice (an outline, a shadow). It allocates nothing.
bool drawsAfter(const DrawList& frame, char32_t code, std::string_view figures) {
  auto glyph = std::ranges::find_if(frame, [code](const DrawCommand& command) {
    const auto* drawn = std::get_if<DrawGlyph>(&command);
    return drawn && drawn->code == code;
  });
  std::size_t matched = 0;
  if (figures.empty()) return false;
  for (; glyph != frame.end() && std::holds_alternative<DrawGlyph>(*glyph); ++glyph) {
    const char32_t drawn = std::get<DrawGlyph>(*glyph).code;
    if (drawn >= 0x80) continue;  // the words before the figures
    if (drawn != static_cast<unsigned char>(figures[matched % figures.size()])) return false;
    ++matched;
  }
  return matched > 0 && matched % figures.size() == 0;
}

/// The search map of 120 elements on a stage, scrolled to its middle, and a text of `kind` in its map.
struct MapWithACountdown {
  explicit MapWithACountdown(const Kind& kind, bool isCounted = false) : kind(kind) {
    LogSink previous = setLogSink([](std::string_view) {});
    ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .create()
                                 .insertInto(stage.root(), "screen");
    setLogSink(previous);
    auto& view = screen.field<ScrollView>("_cusScrollView");
    view.scrollTo(kX, view.scrollRange(kX) / 2);
    countdown = &view.insertWithTag("_txtTime", kind.make(isCounted)).as<ui::Label>();
    countdown->x = static_cast<float>(view.scrollRange(kX) / 2) + 300;
    countdown->y = 200;
    stage.frame();
  }

  /// Writes the time left at `frame`, a second a frame, as a game formats it into a buffer of its own, and draws: the
  /// frame shows the figures of that time (`figures`).
  const DrawList& tick(int frame) {
    const int left = 3600 - frame;
    std::snprintf(written, sizeof written, "%s%02d:%02d%s", kind.before, left / 60 % 60, left % 60, kind.after);
    std::snprintf(figures, sizeof figures, "%02d:%02d%s", left / 60 % 60, left % 60, kind.shownAfter);
    countdown->setText(written);
    return stage.frame(1 / 60.0F);
  }

  const Kind& kind;
  Stage stage{{750, 1334}};
  ui::Label* countdown = nullptr;
  char written[96] = {};
  char figures[16] = {};
};

TEST(Countdown, EachKindOfTextWrittenEachFrameAllocatesNothing) {
  if (!support::allocationsOnThisThread()) GTEST_SKIP() << "a sanitizer's `new` is not counted";
  for (const Kind& kind : kKinds) {
    MapWithACountdown map(kind);
    // Its first frames make its layout and what reading it takes.
    for (int frame = 0; frame < 3; ++frame) map.tick(frame);
    const std::size_t before = *support::allocationsOnThisThread();
    int framesShowingTheirTime = 0;
    for (int frame = 3; frame < 103; ++frame) {
      const DrawList& drawn = map.tick(frame);
      framesShowingTheirTime += drawsAfter(drawn, U'倒', map.figures);
    }
    EXPECT_EQ(*support::allocationsOnThisThread() - before, 0U) << "in 100 frames of a " << kind.name;
    EXPECT_EQ(framesShowingTheirTime, 100) << kind.name;
    EXPECT_TRUE(draws(map.stage.frame(), U'倒')) << kind.name;
  }
}

// A game shows a notice of a few thousand characters, closes it and opens the map with a coloured countdown on the same
// thread: the room that the thread keeps for reading texts lets the long one's go whole, and the countdown's frames
// allocate nothing. It once kept the long text's codes and let go of the colours after every text, so that each text
// read since made its colours anew, three blocks a frame.
TEST(Countdown, AColouredCountdownAfterALongNoticeAllocatesNothing) {
  if (!support::allocationsOnThisThread()) GTEST_SKIP() << "a sanitizer's `new` is not counted";
  {
    Stage stage({750, 1334});
    const LogSink previous = setLogSink([](std::string_view) {});
    ui::PrefabRoot& notice =
        catalog::entry("default.routeViewFabs", "createNotice").create().insertInto(stage.root(), "notice");
    notice.field<ui::RichText>("_rtxtContent").setText("<text color='FFD200'>" + std::string(4000, 'x') + "</text>");
    stage.frame();
    setLogSink(previous);
  }
  const Kind& coloured = kKinds[2];
  MapWithACountdown map(coloured);
  for (int frame = 0; frame < 3; ++frame) map.tick(frame);
  const std::size_t before = *support::allocationsOnThisThread();
  int framesShowingTheirTime = 0;
  for (int frame = 3; frame < 103; ++frame) framesShowingTheirTime += drawsAfter(map.tick(frame), U'倒', map.figures);
  EXPECT_EQ(*support::allocationsOnThisThread() - before, 0U) << "in 100 frames of a " << coloured.name;
  EXPECT_EQ(framesShowingTheirTime, 100);
}

// A frame asks a text for its lines as often as it measures and draws it (a scroll view's range, its box, a build with
// checks drawing the tree again to compare the frame): each kind works its style out once a frame at most, and a plain
// countdown's new figures, which take the places of the old ones in the style they were laid out in, not at all.
TEST(Countdown, EachKindOfTextLaysItselfOutOnceAFrame) {
  for (const Kind& kind : kKinds) {
    MapWithACountdown map(kind, true);
    const bool isMarkup = std::string_view(kind.name).starts_with("richText");
    for (int frame = 0; frame < 5; ++frame) {
      layoutsTaken = 0;
      const DrawList& drawn = map.tick(frame);
      const bool showsItsTime = drawsAfter(drawn, U'倒', map.figures);
      // The first time of another length than the text before.
      EXPECT_EQ(layoutsTaken, frame == 0 || isMarkup ? 1 : 0) << kind.name << ", frame " << frame;
      EXPECT_TRUE(showsItsTime) << kind.name << " shows other figures than " << map.figures << ", frame " << frame;
    }
    EXPECT_TRUE(draws(map.stage.frame(), U'倒')) << kind.name;
  }
}

/// A plain text of the library's kind in all but its name, which counts the times a stage's frames draw it, whole or
/// with its figures taken in place.
class DrawnText : public ui::Text {
 public:
  static constexpr display::KindTraits<DrawnText> kTraits{.addsDrawnState = true, .notesWrites = true};
  using Text::Text;
  inline static int draws = 0;

 protected:
  void draw(const Canvas& canvas) const override {
    if (canvas.lists()) ++draws;
    Text::draw(canvas);
  }
  bool drawTakenInPlace(const Canvas& canvas, Patch& patch, std::size_t from) const override {
    ++draws;
    return Text::drawTakenInPlace(canvas, patch, from);
  }
};

// A countdown above a building of the search map, the map scrolled so that the building lies out of its view, on a
// screen that a holder turns, mirrors or scales: its text is tested for sight through its own place within the
// building and then the building's canvas, and found out of sight it is drawn no more, frame after frame, each frame
// the tree drawn anew. Tested in the other order, it would stand where the holder's turn takes the building's origin,
// moved by its own place as though that weren't turned: in the view, and drawn in every frame for nothing.
TEST(Countdown, OutOfTheMapsSightUnderATurnedOrScaledScreenIsDrawnNoMore) {
  struct Holder {
    const char* what;
    float rotation, xScale, yScale;
    double offset;  ///< the map's, which leaves the building just out of its view as the holder shows it
  };
  const Holder holders[] = {
      {"upright", 0, 1, 1, 400},
      {"turned", 90, 1, 1, 400},
      {"mirrored", 0, -1, 1, 400},
      {"scaled twice", 0, 2, 2, 800},
  };
  for (const Holder& each : holders) {
    SCOPED_TRACE(each.what);
    Stage stage({750, 1334});
    auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    holder.x = 375, holder.y = 667, holder.rotation = each.rotation, holder.xScale = each.xScale,
    holder.yScale = each.yScale;
    LogSink previous = setLogSink([](std::string_view) {});
    ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .create()
                                 .insertInto(holder, "screen");
    setLogSink(previous);
    screen.x = -375, screen.y = -667;
    auto& map = screen.field<ScrollView>("_cusScrollView");
    map.scrollTo(kX, each.offset);
    auto& building = map.child<Group>("Group_6").child<Group>("_gBuild").child<Group>("g1");
    auto& countdown =
        building.insertWithTag("_txtTime", makeOwned<DrawnText>(ui::TextOptions{.text = "59:59", .size = 22}))
            .as<ui::Text>();
    countdown.x = 120, countdown.y = -110;
    stage.frame();
    for (int second = 58; second > 50; --second) {
      SCOPED_TRACE(second);
      if (second == 56) DrawnText::draws = 0;  // the frames before draw it and find it out of sight
      countdown.setText("59:" + std::to_string(second));
      EXPECT_EQ(support::frameChanges::frameUnlikeAFreshDrawing(stage, 1 / 60.0F), "");
    }
    EXPECT_EQ(DrawnText::draws, 0);
  }
}

}  // namespace
