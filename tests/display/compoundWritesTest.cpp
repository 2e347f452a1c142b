// A field written in place, `label.alpha *= 0.5F`, as a controller's animation writes it: the frame after still frames,
// on a screen of the library's kinds, whose frames compare nothing until a write is noted, draws what the tree draws
// anew. Each compound assignment of a field, on each kind's own fields of numbers.
#include <functional>
#include <string>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/field.hpp"
#include "display/image.hpp"
#include "display/rect.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/bmText.hpp"
#include "ui/shadowText.hpp"
#include "ui/strokeText.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;

// Draws the whole tree from its root into an empty list, with the stage's full area as the
// canvas's box, so the result holds nothing from the frames that the stage returned before.
DrawList drawnAnew(Stage& stage) {
  DrawList frame;
  stage.root().drawInParent(Canvas(frame, Box::at({}, stage.size())));
  return frame;
}

/// A catalog screen under an element of each kind whose fields of numbers a case writes, none of them at 0, so that a
/// product or a quotient changes each.
struct Screen {
  // Every element is kept as a raw pointer into the tree that the stage owns, so the pointers hold
  // only while the elements stay in it.
  Screen() {
    support::CapturedLog quiet;
    catalog::create("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
        .insertInto(stage.root(), "screen");
    Group& root = stage.root();
    group = &root.insertWithTag("group", cUI::newGroup()).as<Group>();
    // An alpha of 0.8 leaves room both ways: the cases bring it to 0.9, 0.7, 0.4 and 1.6, and even
    // if drawing stops at 1, the last still differs from 0.8.
    group->x = 300, group->y = 500, group->alpha = 0.8F;
    image = &group->insertWithTag("image", cUI::newImage("a.png")).as<Image>();
    image->x = 40, image->y = 30, image->xScale = 1.5F, image->yScale = 1.5F, image->rotation = 10;
    image->alpha = 0.8F, image->anchorX = 0.3F, image->anchorY = 0.3F;
    // The stroke has a colour and a width of 2, which the cases bring to 3, 1, 1 and 4, so a
    // stroke remains to be drawn after each write.
    rect = &group
                ->insertWithTag("rect", cUI::newRect({.width = 80,
                                                      .height = 40,
                                                      .fillColor = {200, 40, 40},
                                                      .strokeColor = {0, 0, 0},
                                                      .strokeWidth = 2}))
                .as<Rect>();
    rect->y = -80;
    text = &group->insertWithTag("text", cUI::newText({.text = "score 100", .size = 30})).as<ui::Text>();
    text->y = 90;
    // Two lines of several letters, since line spacing shows only with a second line and letter
    // spacing only with a second letter.
    title = &group->insertWithTag("title", cUI::newBMText({.text = "WIN\nTOP"})).as<ui::BMText>();
    title->y = -160, title->charSpace = 2, title->lineSpace = 4;
    shadowed = &group->insertWithTag("shadowed", cUI::newShadowText({.text = "lv 3"})).as<ui::ShadowText>();
    shadowed->y = 160, shadowed->offsetX = 2, shadowed->offsetY = -2;
    outlined = &group->insertWithTag("outlined", cUI::newStrokeText({.text = "rank"})).as<ui::StrokeText>();
    outlined->y = 220, outlined->offset = 2;
  }

  // The stage is built by its initializer before the constructor's body runs, while the pointers
  // below have no value until the body sets them.
  Stage stage{{750, 1334}};
  Group* group;
  Image* image;
  Rect* rect;
  ui::Text* text;
  ui::BMText* title;
  ui::ShadowText* shadowed;
  ui::StrokeText* outlined;
};

// The accessor takes the screen as an argument because a new one is built for each case. Its
// lambdas spell out their reference return type: a deduced one would drop the reference, and the
// write has to reach the element's own field.
struct Written {
  const char* what;
  std::function<Field<float>&(Screen&)> field;
  float by;  ///< what is added or taken away
};

// One assignment beside the same arithmetic on plain floats. The product and the quotient ignore
// the amount passed and use 0.5F, which has to be the same in `write` and `result`.
struct Operator {
  const char* what;
  std::function<void(Field<float>&, float)> write;
  std::function<float(float, float)> result;
};

// Runs every field with every operator, 17 by 4, which makes 68 screens.
TEST(ACompoundAssignment, IsNotedSoThatTheFrameAfterDrawsWhatTheTreeDrawsAnew) {
  const Written fields[] = {
      {"an element's x", [](Screen& s) -> Field<float>& { return s.image->x; }, 7},
      {"an element's y", [](Screen& s) -> Field<float>& { return s.image->y; }, 7},
      {"an element's xScale", [](Screen& s) -> Field<float>& { return s.image->xScale; }, 0.25F},
      {"an element's yScale", [](Screen& s) -> Field<float>& { return s.image->yScale; }, 0.25F},
      {"an element's rotation", [](Screen& s) -> Field<float>& { return s.image->rotation; }, 15},
      {"an element's alpha", [](Screen& s) -> Field<float>& { return s.image->alpha; }, 0.1F},
      {"an element's anchorX", [](Screen& s) -> Field<float>& { return s.image->anchorX; }, 0.1F},
      {"an element's anchorY", [](Screen& s) -> Field<float>& { return s.image->anchorY; }, 0.1F},
      {"a group's x", [](Screen& s) -> Field<float>& { return s.group->x; }, 7},
      {"a group's alpha", [](Screen& s) -> Field<float>& { return s.group->alpha; }, 0.1F},
      {"a rectangle's strokeWidth", [](Screen& s) -> Field<float>& { return s.rect->strokeWidth; }, 1},
      {"a text's size", [](Screen& s) -> Field<float>& { return s.text->size; }, 4},
      {"a bitmap text's charSpace", [](Screen& s) -> Field<float>& { return s.title->charSpace; }, 3},
      {"a bitmap text's lineSpace", [](Screen& s) -> Field<float>& { return s.title->lineSpace; }, 3},
      {"a shadow's offsetX", [](Screen& s) -> Field<float>& { return s.shadowed->offsetX; }, 3},
      {"a shadow's offsetY", [](Screen& s) -> Field<float>& { return s.shadowed->offsetY; }, 3},
      {"an outline's offset", [](Screen& s) -> Field<float>& { return s.outlined->offset; }, 1},
  };
  const Operator operators[] = {
      {"+=", [](Field<float>& field, float by) { field += by; }, [](float was, float by) { return was + by; }},
      {"-=", [](Field<float>& field, float by) { field -= by; }, [](float was, float by) { return was - by; }},
      {"*= 0.5F", [](Field<float>& field, float) { field *= 0.5F; }, [](float was, float) { return was * 0.5F; }},
      {"/= 0.5F", [](Field<float>& field, float) { field /= 0.5F; }, [](float was, float) { return was / 0.5F; }},
  };
  for (const Written& written : fields) {
    for (const Operator& op : operators) {
      SCOPED_TRACE(std::string(written.what) + " " + op.what);
      // A new screen for each pair, so that no earlier write is still waiting to be drawn or has
      // moved the field from its starting value.
      Screen screen;
      screen.stage.frame();
      screen.stage.frame(1 / 60.0F);
      // Kept by value, to be compared with the frame after the write.
      const DrawList before = screen.stage.frame(1 / 60.0F);  // still: it compares nothing
      Field<float>& field = written.field(screen);
      // Copied to a plain float before the write, since `field` refers to the live value and
      // changes with it.
      const float was = field;
      op.write(field, written.by);
      // The field keeps the plain result, outside the usual range too: an alpha of 0.8 divided by
      // 0.5F reads 1.6.
      EXPECT_FLOAT_EQ(field, op.result(was, written.by));
      const DrawList drawn = screen.stage.frame(1 / 60.0F);
      // The stage's own frame is taken first and the fresh drawing after it, from the same tree. A
      // write that went unnoted would leave the old value in the first and show the new one in the
      // second.
      EXPECT_EQ(drawn, drawnAnew(screen.stage));
      // Without this, a write with no visible effect would pass the check above even if it were
      // never noted, as the old frame and the fresh drawing would be equal.
      EXPECT_NE(drawn, before) << "the write doesn't show";
    }
  }
}

}  // namespace
