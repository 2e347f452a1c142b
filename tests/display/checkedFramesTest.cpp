// In a build with checks, every frame that a stage gives is compared with what its tree draws anew, and a frame that
// differs stops the program at once, naming the element that drew the first command that differs.
#include <gtest/gtest.h>

#include <string_view>
#include <typeinfo>

#include "display/canvas.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;

/// A gauge of the game's own that says it adds all that its drawing reads, yet leaves out its level and its colour.
class Gauge : public Object {
 public:
  float level = 40;
  Color color{40, 200, 40};
  std::string_view kind() const override { return "gauge"; }

 protected:
  void draw(const Canvas& canvas) const override { canvas.fill(Box::at({}, {level, 10}), color); }
  bool addDrawnState(DrawnState& /*state*/) const override { return true; }
  const std::type_info& drawnKind() const override { return typeid(Gauge); }
  const std::type_info& kindNotingWrites() const override { return typeid(Gauge); }
};

TEST(CheckedFramesDeathTest, AFrameUnlikeAFreshDrawingStopsTheProgramNamingItsElement) {
#ifdef NDEBUG
  GTEST_SKIP() << "a build without checks compares no frame";
#else
  // A still frame, in which nothing was written, and one patched after a write beside the gauge.
  for (const bool isWrittenBeside : {false, true}) {
    SCOPED_TRACE(isWrittenBeside ? "patched" : "still");
    EXPECT_DEATH(
        {
          Stage stage({750, 1334});
          Group& panel = stage.root().insertWithTag("panel", cUI::newGroup()).as<Group>();
          Object& mark = panel.insertWithTag("mark", cUI::newRect({.width = 20, .height = 20}));
          auto& gauge = panel.insertWithTag("gauge", makeOwned<Gauge>()).as<Gauge>();
          stage.frame();
          gauge.level = 80;
          if (isWrittenBeside) mark.x = 5;
          stage.frame();
        },
        "from command #[0-9]+ on, which a gauge of \"panel/gauge\" drew");
  }
#endif
}

TEST(CheckedFramesDeathTest, BothFormsOfTheCommandThatDiffersAreWrittenWithWhatTellsThemApart) {
#ifdef NDEBUG
  GTEST_SKIP() << "a build without checks compares no frame";
#else
  // Only its colour changed: where and how large it draws are the same in both forms.
  auto drawStale = [] {
    Stage stage({750, 1334});
    auto& gauge = stage.root().insertWithTag("gauge", makeOwned<Gauge>()).as<Gauge>();
    gauge.x = 100, gauge.y = 100;
    stage.frame();
    gauge.color = {200, 40, 40};
    stage.frame();
  };
  EXPECT_DEATH(drawStale(),
               "the frame: a quad at 100, 100, axes 1, 0, 0, 1, area 0, 0, 40, 10, colour 40, 200, 40, 255, no "
               "picture[^\n]*\n  drawn anew: a quad at 100, 100, axes 1, 0, 0, 1, area 0, 0, 40, 10, colour 200, 40, "
               "40, 255, no picture");
#endif
}

}  // namespace
