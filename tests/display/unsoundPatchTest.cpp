// A frame patched into the one before finds, on its way, an element whose run of commands comes out otherwise than
// the frame before had it: the patch is given up, and the frame is drawn anew from nothing, since the walk has already
// moved the places of what it stepped over. That frame, and the frames after it, are what the tree draws anew.
#include <gtest/gtest.h>

#include <string>

#include "display/canvas.hpp"
#include "display/rect.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/elements.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// A group of the game's own that draws a badge over each of its children that shows. What it reads of them is
/// theirs, which a frame compares below it, and it draws again whenever they change; but a frame patched into the one
/// before takes a group's own commands to stand as they stood, and finds that they don't only as its run ends
/// elsewhere than before.
class Badges : public Group {
 public:
  static constexpr display::KindTraits<Badges> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void draw(const Canvas& canvas) const override {
    Group::draw(canvas);
    for (const Owned& child : children()) {
      if (child->isVisible) canvas.fill(Box::at({child->x + 10, child->y - 30}, {20, 20}), {220, 40, 40});
    }
  }
};

TEST(UnsoundPatch, AFrameWhosePatchWentWrongIsDrawnAnewFromNothing) {
  Stage stage({750, 1334});
  // A text whose commands grow in number, a rect after it that a patch steps over, then the badges.
  auto& score = stage.root().insertWithTag("score", cUI::newText({.text = "9", .x = 100, .y = 100})).as<ui::Text>();
  Object& rect = stage.root().insertWithTag("rect", cUI::newRect({.width = 80, .height = 40}));
  rect.x = 300, rect.y = 100;
  auto& badges = stage.root().insertWithTag("badges", makeOwned<Badges>()).as<Badges>();
  badges.y = 400;
  for (int each = 0; each < 3; ++each) {
    badges.insertWithTag("mark", cUI::newRect({.width = 40, .height = 40})).x = 100 + 100.0F * static_cast<float>(each);
  }
  stage.frame();
  auto framed = [&stage] {
    const DrawList drawn = stage.frame(1 / 60.0F);
    return difference(drawn, drawnAnew(stage));
  };
  // Writes of known places, which a frame patches: the text's glyphs grow, so the rect's place moves, and a badge goes
  // with the mark that hides.
  score.setText("9,999");
  badges.children()[1]->isVisible = false;
  ASSERT_EQ(framed(), "") << "the frame whose patch went wrong";
  ASSERT_EQ(framed(), "") << "a still frame after it";
  score.setText("12");
  badges.children()[1]->isVisible = true;
  ASSERT_EQ(framed(), "") << "the badge back, the text shorter";
  rect.x = 320;
  ASSERT_EQ(framed(), "") << "a patch that holds";
}

}  // namespace
