// Every primitive of a canvas adds as many commands wherever it draws: into a list, into a scroll view's content that
// counts them while its sights are noted, and through a frame that a patch walks, which passes as many of the frame
// before. One that counted otherwise in one of them would turn a frame's way off without a wrong frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/canvas.hpp"
#include "display/font.hpp"
#include "display/picture.hpp"
#include "display/standIn.hpp"

namespace {

using namespace display;

TEST(CanvasSinks, EachPrimitiveAddsAsManyCommandsIntoEverySink) {
  const Typeface face;
  const Picture art{.path = "assets/art.png", .size = {40, 40}};
  const Picture plate{
      .path = "assets/missing.png", .size = {40, 40}, .standIn = StandIn{StandIn::kPlate, {40, 40}, {}}};
  const Picture block{.path = "assets/gone.png", .size = {40, 40}, .standIn = StandIn{StandIn::kBlock, {40, 40}, {}}};
  const Box area{10, 10, 110, 110};
  const Ink ink{{250, 240, 10}, {250, 240, 10}, 2};
  struct Case {
    std::string name;
    std::function<void(const Canvas&)> draw;
    std::size_t commands;
  };
  const std::vector<Case> cases = {
      {"a fill",
       [&](const Canvas& canvas) {
         canvas.fill(area, {1, 2, 3});
       },
       1},
      {"an outline",
       [&](const Canvas& canvas) {
         canvas.outline(area, {1, 2, 3}, 4);
       },
       4},
      {"a picture", [&](const Canvas& canvas) { canvas.picture(art, area); }, 1},
      {"a nine-slice",
       [&](const Canvas& canvas) {
         canvas.picture(art, area, {}, Insets{10, 10, 10, 10});
       },
       9},
      // Its edges meet along x, where its middle column is empty.
      {"a nine-slice with no middle",
       [&](const Canvas& canvas) {
         canvas.picture(art, Box{10, 10, 50, 110}, {}, Insets{10, 20, 10, 20});
       },
       6},
      {"a plate's stand-in",
       [&](const Canvas& canvas) {
         canvas.picture(plate, area, {9, 9, 9});
       },
       9},
      {"a block's stand-in", [&](const Canvas& canvas) { canvas.picture(block, area); }, 1},
      {"a part",
       [&](const Canvas& canvas) {
         canvas.part(art, {0, 0, 20, 20}, area);
       },
       1},
      {"a glyph",
       [&](const Canvas& canvas) {
         canvas.glyph(face, U'字', {20, 40}, 24, ink);
       },
       1},
      {"glyphs, one in a colour of its own",
       [&](const Canvas& canvas) {
         canvas.glyphs(face, 24, ink, [&](auto&& glyph) {
           glyph(U'a', Vec{20, 40});
           glyph(U'b', Vec{32, 40}, Color{200, 0, 0});
           glyph(U'c', Vec{44, 40}, Color{});
         });
       },
       3},
      {"a clip around a fill",
       [&](const Canvas& canvas) {
         canvas.clipped(area, nullptr, [&](const Canvas& inside) { inside.fill({20, 20, 60, 60}, {1, 2, 3}); });
       },
       3},
      {"a shift",
       [&](const Canvas& canvas) {
         canvas.beginShift({0, -30});
         canvas.fill(area, {1, 2, 3});
         canvas.endShift();
       },
       3},
  };
  const Box visible{0, 0, 750, 1334};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    DrawList list;
    each.draw(Canvas(list, visible));
    EXPECT_EQ(list.size(), each.commands);

    // In a scroll view's content, its sights noted, through a mirrored and turned transform.
    KeptContent kept;
    kept.isNoting = true;
    kept.sights.push_back(KeptContent::Sight::of(nullptr));
    DrawList content;
    Canvas inContent(content, visible, Transform{{0.6F, -0.8F}, {-0.8F, -0.6F}, {400, 600}});
    inContent.keepIn(kept, 0);
    inContent.noteIn(0);
    each.draw(inContent);
    EXPECT_EQ(content.size(), each.commands);
    EXPECT_EQ(kept.commands, each.commands);

    // Through the frame before, which is the list drawn first: nothing is added, and each command is passed.
    Patch patch;
    patch.before = &list;
    const ListsMade lists;
    each.draw(Canvas::ofPatch(patch, visible, lists));
    EXPECT_EQ(patch.at, each.commands);
    EXPECT_TRUE(patch.drawn.empty());
    EXPECT_TRUE(patch.isSound);
  }
}

}  // namespace
