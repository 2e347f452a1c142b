// A countdown's text, taken into its layout in place each frame, draws the glyphs that its last draws picked only where
// everything they were picked by is as it was: every frame is what the tree draws anew, whatever else the frame
// changes of what the draw reads, in a view at rest or going to and fro, under upright, mirrored and turned holders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/canvas.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/elements.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;

/// The time left as a countdown writes it, a second a frame.
std::string countdown(int frame) {
  const int left = 3599 - frame;
  std::string text = "倒计时：00:00";
  const std::size_t at = text.size() - 5;
  text[at] = static_cast<char>('0' + left / 600), text[at + 1] = static_cast<char>('0' + left / 60 % 10);
  text[at + 3] = static_cast<char>('0' + left % 60 / 10), text[at + 4] = static_cast<char>('0' + left % 10);
  return text;
}

struct Holder {
  const char* name;
  float rotation, xScale, yScale;
};
const Holder kHolders[] = {{"upright", 0, 1, 1}, {"mirrored", 0, -1, 1}, {"turned", 90, 1, 1}};

/// Where the countdown's group stands in the view's content: its text in full sight, or reaching so far past the
/// view's left edge that its first glyphs can't show, as the view stands at 200; and where given, what its text
/// begins with, so long a line that it draws only the glyphs near what shows.
struct Place {
  const char* name;
  float x;
  const char* lead = "";
};
const Place kPlaces[] = {
    {"in sight", 330}, {"past the edge", 100}, {"a long line past the edge", 100, "Time left before the gates shut: "}};

/// A holder turned as `holder` says, holding a view of 300 by 300 scrolled along a content of 900, in which a group
/// holds the countdown at `place`.
struct Scene {
  Scene(const Holder& holder, const Place& place) {
    parent = &stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    parent->x = 375, parent->y = 600, parent->rotation = holder.rotation;
    parent->xScale = holder.xScale, parent->yScale = holder.yScale;
    view = &parent->insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300, .isBounceEnabled = false}))
                .as<ScrollView>();
    view->insertWithTag("far", cUI::newRect({.width = 20, .height = 20})).x = 880;
    group = &view->insertWithTag("group", cUI::newGroup()).as<Group>();
    group->x = place.x, group->y = 120;
    text = &group->insertWithTag("countdown", cUI::newText({.text = place.lead + countdown(0), .size = 22}))
                .as<ui::Text>();
  }

  Stage stage{{750, 1334}};
  Group* parent = nullptr;
  ScrollView* view = nullptr;
  Group* group = nullptr;
  ui::Text* text = nullptr;
};

/// What a frame writes beside the countdown's tick, in frame `frame`.
struct Change {
  const char* what;
  std::function<void(Scene&, int frame)> write;
};

TEST(PickedGlyphs, ACountdownTakenInPlaceDrawsWhatTheTreeDrawsAnewWhateverElseItsDrawReadsChanged) {
  // Each frame is compared with the first frame of a new scene given the same writes, whose layouts are its own, as
  // a drawing of the same tree anew would draw its layouts, and forget what they picked, between the frames; the art,
  // which both use, is loaded and dropped by the scene compared alone.
  std::optional<support::frameChanges::Art> art;
  bool isReplaying = false;
  const Change changes[] = {
      {"nothing", [](Scene&, int) {}},
      {"its group's alpha", [](Scene& scene, int frame) { scene.group->alpha = frame % 3 == 0 ? 1 : 0.5F; }},
      {"its group cleared and shown", [](Scene& scene, int frame) { scene.group->alpha = frame % 3 == 0 ? 0 : 1; }},
      {"its colour",
       [](Scene& scene, int frame) { scene.text->color = Color(static_cast<float>(frame % 3 * 100), 90, 200); }},
      {"its group's scale", [](Scene& scene, int frame) { scene.group->xScale = frame % 3 == 0 ? 1 : 1.5F; }},
      {"its group mirrored", [](Scene& scene, int frame) { scene.group->yScale = frame % 3 == 0 ? 1 : -1; }},
      {"its group turned", [](Scene& scene, int frame) { scene.group->rotation = frame % 3 == 0 ? 0 : 30; }},
      {"its group moved a little", [](Scene& scene, int frame) { scene.group->x += frame % 3 == 0 ? -0.5F : 0.25F; }},
      {"its anchor", [](Scene& scene, int frame) { scene.text->anchorX = frame % 3 == 0 ? 0.5F : 0.25F; }},
      {"the view to and fro", [](Scene& scene, int frame) { scene.view->scrollTo(kX, 200 + 3 * (frame % 2)); }},
      {"the view to and fro by a glyph and more",
       [](Scene& scene, int frame) { scene.view->scrollTo(kX, 200 + 37.5 * (frame % 2)); }},
      {"another text laid out anew where it begins as before",
       [](Scene& scene, int frame) {
         if (frame == 1) scene.text->anchorX = 0, scene.group->x -= 90;
         if (frame % 3 == 1) scene.text->setText("剩余 1:05:00 秒");
       }},
      {"the view to and fro, and on by more than a glyph where the countdown isn't written",
       [](Scene& scene, int frame) { scene.view->scrollTo(kX, 200 + 3 * (frame % 2) + (frame % 4 == 0 ? 40 : 0)); }},
      {"the view along, the countdown out of sight and in again",
       [](Scene& scene, int frame) { scene.view->scrollTo(kX, frame % 4 == 2 ? 600 : 200 + frame % 3); }},
      {"the holder's alpha", [](Scene& scene, int frame) { scene.parent->alpha = frame % 3 == 0 ? 1 : 0.25F; }},
      {"art loaded and dropped, its font with it",
       [&](Scene&, int frame) {
         if (isReplaying) return;
         if (frame % 3 == 1) art.emplace(0);
         if (frame % 3 == 2) art.reset();
       }},
  };
  auto framesOf = [&](const Holder& holder, const Place& place, const Change& change) {
    SCOPED_TRACE(std::string(holder.name) + ", " + place.name + ": " + change.what);
    Scene scene(holder, place);
    scene.stage.frame();
    scene.view->scrollTo(kX, 200);
    scene.stage.frame();
    // Each change stands for a frame or two, in which the countdown keeps what it picked, and then goes back. The
    // countdown is written in three frames of four: in the fourth, the view may move alone.
    for (int frame = 1; frame <= 18; ++frame) {
      SCOPED_TRACE(frame);
      if (frame % 4 != 0) scene.text->setText(place.lead + countdown(frame));
      change.write(scene, frame);
      const DrawList drawn = scene.stage.frame(1 / 60.0F);
      Scene fresh(holder, place);
      fresh.view->scrollTo(kX, 200);
      isReplaying = true;
      for (int each = 1; each <= frame; ++each) change.write(fresh, each);
      isReplaying = false;
      fresh.text->setText(scene.text->text());
      ASSERT_EQ(difference(drawn, fresh.stage.frame(1 / 60.0F)), "");
    }
  };
  for (const Holder& holder : kHolders) {
    for (const Place& place : kPlaces) {
      for (const Change& change : changes) framesOf(holder, place, change);
    }
  }
}

}  // namespace

namespace {

/// What the tree on `stage` draws anew, on a canvas of no frame.
DrawList drawnAnew(Stage& stage) {
  DrawList frame;
  stage.root().drawInParent(Canvas(frame, Box::at({}, stage.size())));
  return frame;
}

/// Art whose font of outlines sets figures as wide as each other, "W" wider and "i" narrower, and lacks "五", which a
/// font it falls back on sets as wide as a figure.
struct ArtWithAFallback : support::frameChanges::Art {
  ArtWithAFallback() : Art(0) {}
  std::unique_ptr<Typeface> decodeTypeface(std::string_view /*path*/, std::string /*bytes*/) override {
    struct Glyphs : Typeface {
      float advance(char32_t code, float size) const override {
        if (code == U'五') return size / 2;
        return code == 'W' ? size : code == 'i' ? size / 4 : Typeface::advance(code, size);
      }
    };
    return std::make_unique<Glyphs>();
  }
};

/// A text of one kind, written frame after frame, on a holder turned as `holder` says, in a view scrolled along its
/// content, at `place` there, or straight on the holder.
struct Written {
  Written(const Holder& holder, const Place* place, int kind) {
    const bool isInView = place != nullptr;
    auto& parent = stage.root().insertWithTag("holder", cUI::newGroup()).as<Group>();
    parent.x = 375, parent.y = 600, parent.rotation = holder.rotation;
    parent.xScale = holder.xScale, parent.yScale = holder.yScale;
    Group* in = &parent;
    if (isInView) {
      view = &parent.insertWithTag("view", cUI::newScrollView({.width = 300, .height = 300, .isBounceEnabled = false}))
                  .as<ScrollView>();
      view->insertWithTag("far", cUI::newRect({.width = 20, .height = 20})).x = 880;
      view->scrollTo(kX, 200);
      in = view;
    }
    group = &in->insertWithTag("group", cUI::newGroup()).as<Group>();
    group->x = isInView ? place->x : 0, group->y = 120;
    ui::Owned made =
        kind == 2 ? cUI::newRichText({.text = "<text color='6CFF00'>倒计时：</text>09:57", .size = 22})
        : kind == 1
            ? cUI::newText({.text = "倒计时：09:57", .size = 22, .startColor = {255, 210, 0}, .endColor = {255, 90, 0}})
            : cUI::newText({.text = "倒计时：09:57", .size = 22});
    text = &group->insertWithTag("countdown", std::move(made)).as<ui::Label>();
  }

  Stage stage{{750, 1334}};
  ScrollView* view = nullptr;
  Group* group = nullptr;
  ui::Label* text = nullptr;
};

// A text whose new characters were taken into its layout in place, each glyph where it was, has only the characters of
// its glyphs written where they stand in the frame before: every frame is still what its tree draws anew, whatever
// the characters become (figures, a character of the font it falls back on, a blank, one wider or narrower, a text of
// another length), whatever else of it or around it is written in the same frame, in one colour, in two or in coloured
// runs, in a scrolled view, at rest or going to and fro, and straight on its holder, under upright, mirrored and
// turned holders.
TEST(PickedGlyphs, ATextTakenInPlaceWritesItsGlyphsCharactersWhereTheyStandAsTheTreeDrawsThemAnew) {
  ArtWithAFallback art;
  struct Texts {
    const char* what;
    std::vector<std::string> each;
  };
  const Texts texts[] = {
      {"figures", {"倒计时：09:57", "倒计时：09:56", "倒计时：09:55", "倒计时：08:59", "倒计时：10:00"}},
      {"a figure of the font fallen back on", {"倒计时：09:57", "倒计时：0五:57", "倒计时：0五:56", "倒计时：09:56"}},
      {"a figure become a blank and back", {"倒计时：09:57", "倒计时：09: 7", "倒计时：09:57", "倒计时：09:58"}},
      {"a figure wider, then narrower", {"倒计时：09:57", "倒计时：0W:57", "倒计时：0i:57", "倒计时：09:57"}},
      {"another length and back", {"倒计时：09:57", "倒计时：109:57", "倒计时：09:57", "倒计时：09:56"}},
  };
  const char* const kinds[] = {"in one colour", "in two colours", "in coloured runs"};
  struct Around {
    const char* what;
    std::function<void(Written&, int frame)> write;
  };
  const Around arounds[] = {
      {"nothing", [](Written&, int) {}},
      {"its colour with its text",
       [](Written& scene, int frame) {
         if (frame % 3 == 2) scene.text->color = Color(static_cast<float>(frame * 40 % 255), 90, 200);
       }},
      {"its size with its text",
       [](Written& scene, int frame) {
         if (frame % 3 == 2) scene.text->size = frame % 2 == 0 ? 26.0F : 22.0F;
       }},
      {"its group moved with its text",
       [](Written& scene, int frame) {
         if (frame % 3 == 2) scene.group->x = scene.group->x + 7.5F;
       }},
      {"its view to and fro",
       [](Written& scene, int frame) {
         if (scene.view) scene.view->scrollTo(kX, 200 + 3 * (frame % 2));
       }},
      {"its view to and fro, its size with its text",
       [](Written& scene, int frame) {
         if (scene.view) scene.view->scrollTo(kX, 200 + 3 * (frame % 2));
         if (frame % 3 == 2) scene.text->size = frame % 2 == 0 ? 26.0F : 22.0F;
       }},
      {"its view on by more than a glyph and back, and at rest after each",
       [](Written& scene, int frame) {
         if (scene.view) scene.view->scrollTo(kX, frame % 8 < 3 ? 200 : frame % 8 < 6 ? 237.5 : 200);
       }},
  };
  auto framesOf = [&](const Holder& holder, const Place* place, int kind, const Texts& written, const Around& around) {
    SCOPED_TRACE(std::string(holder.name) + (place ? std::string(", in a view, ") + place->name : ", on its holder") +
                 ", " + kinds[kind] + ", " + written.what + "; " + around.what);
    Written scene(holder, place, kind);
    scene.stage.frame();
    for (int frame = 1; frame <= 16; ++frame) {
      SCOPED_TRACE(frame);
      const std::string& each = written.each[static_cast<std::size_t>(frame / 2) % written.each.size()];
      scene.text->setText(kind == 2 ? "<text color='6CFF00'>" + each.substr(0, 12) + "</text>" + each.substr(12)
                                    : each);
      around.write(scene, frame);
      const DrawList drawn = scene.stage.frame(1 / 60.0F);
      ASSERT_EQ(difference(drawn, drawnAnew(scene.stage)), "");
      // A new scene given the same writes, whose layouts are its own, in one frame of four: its writes, on this thread,
      // leave the next frame of the scene unable to tell what was written, and drawn anew.
      if (frame % 4 != 0) continue;
      Written fresh(holder, place, kind);
      for (int before = 1; before <= frame; ++before) around.write(fresh, before);
      fresh.text->setText(scene.text->text());
      ASSERT_EQ(difference(drawn, fresh.stage.frame(1 / 60.0F)), "");
    }
  };
  for (const Holder& holder : kHolders) {
    for (const Place* place : {&kPlaces[0], &kPlaces[1], static_cast<const Place*>(nullptr)}) {
      for (int kind = 0; kind < 3; ++kind) {
        for (const Texts& written : texts) {
          for (const Around& around : arounds) framesOf(holder, place, kind, written, around);
        }
      }
    }
  }
}

}  // namespace
