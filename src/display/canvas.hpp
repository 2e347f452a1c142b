// The canvas that an element draws on, whole, as a kind includes it: its calls (display/canvasCalls.hpp), and the
// bodies of those that add their commands through the canvas's sink (display/canvasSink.hpp).
#pragma once

#include "display/canvasCalls.hpp"
#include "display/canvasSink.hpp"
#include "display/drawList.hpp"
#include "display/geometry.hpp"

namespace display {

inline float Canvas::sightLeeway() const { return sink_.sightLeeway(); }

inline void Canvas::noteTested(float leeway) const { sink_.noteTested(leeway); }

inline void Canvas::endShift() const {
  sink_.add([] { return EndShift{}; });
}

template <class Draw>
inline void Canvas::clipped(Box area, const Picture* mask, Draw draw) const {
  // As `shows` asks, the area taken through the transform once.
  if (!(alpha_ > 0)) return;
  const Box seen = transform_(area);
  const bool inSight = seen.overlaps(visible_);
  sink_.noteTest(seen, inSight, visible_);
  if (!inSight) return;
  Canvas inside = *this;
  inside.visible_ = visible_.cutTo(seen);
  inside.isMovable_ = false;
  sink_.add([&] { return BeginClip{transform_, area, mask}; });
  draw(inside);
  sink_.add([] { return EndClip{}; });
}

namespace canvasGlyphs {
/// One function of several forms, each from one of `Forms`.
template <class... Forms>
struct Overloaded : Forms... {
  using Forms::operator()...;
};
template <class... Forms>
Overloaded(Forms...) -> Overloaded<Forms...>;
}  // namespace canvasGlyphs

template <class Each>
void Canvas::glyphs(const Typeface& typeface, float size, const Ink& ink, Each each) const {
  addGlyphs(
      typeface, size, [&] { return faded(ink); }, each);
}

template <class Each>
void Canvas::glyphs(const Typeface& typeface, float size, const FadedInk& ink, Each each) const {
  addGlyphs(
      typeface, size, [&] { return ink; }, each);
}

template <class Fade, class Each>
void Canvas::addGlyphs(const Typeface& typeface, float size, Fade fade, Each each) const {
  using canvasGlyphs::Overloaded;
  // Each is the glyph that the ink faded once gives, copied whole and then given its code and pen where it lies in
  // the list.
  auto like = [&] {
    const FadedInk ink = fade();
    return DrawGlyph{transform_, {}, &typeface, 0, size, ink.outline, ink.top, ink.bottom};
  };
  sink_.addLike(like, [&](auto add) {
    auto addGlyph = [&](char32_t code, Vec pen) {
      add([&](DrawGlyph& added) {
        added.code = code;
        added.pen = pen;
      });
    };
    // A colour of a glyph's own, as a rich text's run has, is faded once while the next has the same.
    Color own;
    Rgba ownFaded;
    auto addInOwnOrNot = [&](char32_t code, Vec pen, const Color& color) {
      if (!color.isGiven) [[likely]] {
        addGlyph(code, pen);
        return;
      }
      add([&](DrawGlyph& added) {
        if (!(color == own)) own = color, ownFaded = faded(color);
        added.code = code;
        added.pen = pen;
        added.outline = 0;
        added.topColor = added.bottomColor = ownFaded;
      });
    };
    each(Overloaded{addGlyph, addInOwnOrNot});
  });
}

}  // namespace display
