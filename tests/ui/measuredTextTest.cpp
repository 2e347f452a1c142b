// A text that a scroll view measures as the frame updates, and that then draws the lines the measure made, draws what
// a fresh drawing of it does, whatever is written, and whichever art is in use, before the frame or between the
// measure and the draw.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// Measures all its content in every frame as it updates.
class MeasuringView : public ScrollView {
 public:
  using ScrollView::ScrollView;

 protected:
  double contentLength(Axis axis) const override {
    const Box all = childBounds();
    return axis == kX ? all.right : all.bottom;
  }
  bool holds(Axis /*axis*/, double /*offset*/) const override { return false; }
};

/// Does what it is given, once, as it updates after the view before it has measured its content, as a controller's
/// element may.
class Acting : public Object {
 public:
  std::string_view kind() const override { return "acting"; }
  void update(float /*seconds*/) override {
    if (act) std::exchange(act, nullptr)();
  }

  /// Given without a write noted, as it draws nothing.
  std::function<void()> act;

 protected:
  void draw(const Canvas& /*canvas*/) const override {}
};

/// A countdown of a kind of text, in a view that measures it, and an element after the view that may write it.
struct MeasuredText {
  explicit MeasuredText(const std::function<Owned()>& make) {
    auto& view =
        stage.root()
            .insertWithTag("view",
                           makeOwned<MeasuringView>(ScrollViewOptions{.width = 300, .height = 200, .x = 150, .y = 150}))
            .as<ScrollView>();
    text = &view.insertWithTag("_txtTime", make()).as<ui::Label>();
    text->x = 120, text->y = 60;
    text->setText("倒计时：09:57");
    acting = &stage.root().insertWithTag("acting", makeOwned<Acting>()).as<Acting>();
  }

  Stage stage{{300, 300}};
  ui::Label* text = nullptr;
  Acting* acting = nullptr;
};

/// A write to a text, and to the art in use, which `assets` holds while it is in use.
struct Write {
  const char* what;
  std::function<void(ui::Label& text, std::optional<sdl::Assets>& assets)> make;
};

TEST(MeasuredText, DrawsAsAFreshDrawingWhateverIsWrittenBeforeOrAfterItsMeasure) {
  const struct {
    const char* name;
    std::function<Owned()> make;
  } kinds[] = {
      {"text", [] { return makeOwned<ui::Text>(ui::TextOptions{.size = 22}); }},
      {"richText", [] { return makeOwned<ui::RichText>(ui::RichTextOptions{.size = 22}); }},
      {"bmText", [] { return makeOwned<ui::BMText>(ui::BMTextOptions{.size = 30}); }},
  };
  const Write writes[] = {
      {"nothing", [](ui::Label&, std::optional<sdl::Assets>&) {}},
      {"its size", [](ui::Label& text, std::optional<sdl::Assets>&) { text.size = 31; }},
      {"its width", [](ui::Label& text, std::optional<sdl::Assets>&) { text.setWidth(60); }},
      {"its text, as wide", [](ui::Label& text, std::optional<sdl::Assets>&) { text.setText("倒计时：08:56"); }},
      {"its text, longer", [](ui::Label& text, std::optional<sdl::Assets>&) { text.setText("倒计时：108:56"); }},
      {"its text, as wide, and its size",
       [](ui::Label& text, std::optional<sdl::Assets>&) {
         text.setText("倒计时：08:56");
         text.size = 31;
       }},
      {"the art in use", [](ui::Label&, std::optional<sdl::Assets>& assets) { assets.emplace(); }},
  };
  for (const auto& kind : kinds) {
    for (const Write& write : writes) {
      for (const bool isBetween : {false, true}) {
        SCOPED_TRACE(std::string(kind.name) + ", " + write.what +
                     (isBetween ? ", between its measure and its draw" : ", before the frame"));
        std::optional<sdl::Assets> assets;
        MeasuredText measured(kind.make);
        // A few frames in which its figures change as a countdown's do, so that it keeps the lines it takes them in.
        for (const char* time : {"倒计时：09:58", "倒计时：09:59", "倒计时：09:57"}) {
          measured.text->setText(time);
          measured.stage.frame(1 / 60.0F);
        }
        if (isBetween) {
          measured.acting->act = [&] { write.make(*measured.text, assets); };
        } else {
          write.make(*measured.text, assets);
        }
        const DrawList frame = measured.stage.frame(1 / 60.0F);
        // The same tree, written as it is now before its first frame.
        MeasuredText fresh(kind.make);
        fresh.text->setText(measured.text->text());
        fresh.text->size = measured.text->size;
        fresh.text->setWidth(measured.text->givenWidth());
        EXPECT_EQ(frame, fresh.stage.frame(1 / 60.0F));
        EXPECT_EQ(frame, measured.stage.frame(1 / 60.0F)) << "the frame after";
      }
    }
  }
}

}  // namespace
