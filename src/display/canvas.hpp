// The canvas that an element draws on: its primitives (lines, pictures, glyphs and their inks), each of which adds its
// commands through the canvas's sink (display/canvasSink.hpp), on the state that the frame's ways keep of it
// (display/canvasRecord.hpp).
#pragma once

#include <optional>

#include "display/canvasRecord.hpp"
#include "display/canvasSink.hpp"
#include "display/drawList.hpp"
#include "display/framePatch.hpp"
#include "display/geometry.hpp"
#include "display/values.hpp"

namespace display {

struct StandIn;

/// How a glyph is filled.
struct Ink {
  Color top, bottom;
  float outline = 0;
};

/// An ink as a canvas fills glyphs with it, faded by the canvas's alpha (Canvas::faded).
struct FadedInk {
  Rgba top, bottom;
  float outline = 0;
};

/// What an object draws on: a draw list seen through the transform and alpha that the object inherits. Whatever is out
/// of sight is left out. It is its record and nothing more, so that a way keeps the record and draws on it again.
class Canvas : public CanvasRecord {
 public:
  /// `visible` is in the list's own units, which `transform` leads to.
  Canvas(DrawList& list, Box visible, const Transform& transform = {}) : CanvasRecord(list, visible, transform) {}
  /// The canvas whose state a way kept.
  explicit Canvas(const CanvasRecord& record) : CanvasRecord(record) {}
  /// A stage's frame: each element keeps the run of commands that it adds (Object::drawInParent), and where `before`,
  /// the frame before, is given, those that changed in nothing copy theirs from it.
  static Canvas ofFrame(DrawList& list, Box visible, const DrawList* before, const ListsMade& lists) {
    Canvas canvas(list, visible);
    canvas.records_ = true;
    canvas.before_ = before;
    canvas.lists_ = &lists;
    return canvas;
  }
  /// A tree drawn anew in which each element notes its run as in a stage's frame, and nothing else that a frame keeps:
  /// as the check of a stale frame finds which element drew a command.
  static Canvas notingRuns(DrawList& list, Box visible) {
    Canvas canvas(list, visible);
    canvas.records_ = true;
    return canvas;
  }
  /// A stage's frame drawn into the frame before (Patch).
  static Canvas ofPatch(Patch& patch, Box visible, const ListsMade& lists) {
    Canvas canvas(patch.drawn, visible);
    canvas.sink_ = Sink::ofPatch(patch);
    canvas.records_ = true;
    canvas.lists_ = &lists;
    return canvas;
  }

  /// Whether anything of `area` can show.
  bool shows(Box area) const {
    if (!(alpha_ > 0)) return false;
    const Box seen = transform_(area);
    const bool inSight = seen.overlaps(visible_);
    sink_.noteTest(seen, inSight, visible_);
    return inSight;
  }
  /// The part of its own coordinates that can show, where its transform keeps boxes upright; else none. What draws by
  /// it tells, where `tellsLeeway`, how far its choice holds (`noteLeeway`).
  std::optional<Box> visibleArea(bool tellsLeeway = false) const;
  /// Says how far, in its own units along each axis, the part of itself that can show may move before what was drawn
  /// by it would change.
  void noteLeeway(Vec leeway) const;
  /// So, how far back and how far on along each axis, as a box around no move: `room.left` and `room.top` are how far
  /// it may move back, as negative numbers.
  void noteLeeway(Box room) const;
  /// Whether what draws on it notes its sight (KeptContent): only then need it tell its leeway.
  bool notesSight() const { return sink_.notesSight(); }
  /// Where it notes its sight, the leeway that the tests of the element drawing on it allow so far.
  float sightLeeway() const { return sink_.sightLeeway(); }
  /// Notes in its sight, where it notes one, that the element drawing on it tested what it drew with `leeway`, as
  /// tests of its own that it makes again where they would come out as before.
  void noteTested(float leeway) const { sink_.noteTested(leeway); }

  void fill(Box area, Color color) const;
  /// A line of the given thickness, centred on the edge of `area`.
  void outline(Box area, Color color, float thickness) const;
  /// Stretches a picture, or its stand-in, over `area`; with `edge`, as a nine-slice.
  void picture(const Picture& picture, Box area, Color tint = {}, Insets edge = {}) const;
  void standIn(const StandIn& standIn, Box area, Color tint = {}) const;
  /// Stretches the pixels `source` of a picture over `area`.
  void part(const Picture& picture, Box source, Box area, Color tint = {}) const;
  void glyph(const Typeface& typeface, char32_t code, Vec pen, float size, const Ink& ink) const;
  /// Adds glyphs of `typeface` at `size`, each as `glyph` adds it, the ink faded once for them all: `each` is called
  /// once with a function that takes a glyph's code and its pen, and may take a colour of its own, where that is
  /// given, to be drawn in alone.
  template <class Each>
  void glyphs(const Typeface& typeface, float size, const Ink& ink, Each each) const;
  /// The same in an ink that `faded` gave for this canvas's alpha.
  template <class Each>
  void glyphs(const Typeface& typeface, float size, const FadedInk& ink, Each each) const;
  /// `ink` as glyphs on this canvas are filled with it: an ink of one colour is faded once.
  FadedInk faded(const Ink& ink) const {
    const Rgba top = faded(ink.top);
    return {top, ink.bottom == ink.top ? top : faded(ink.bottom), ink.outline};
  }

  /// Begins a shift of all that draws on it until `endShift` by `by`, in the list's own units (BeginShift). In a patch,
  /// where the frame before began one there, that one shifts by `by` from now.
  void beginShift(Vec by) const { sink_.beginShift(by); }
  void endShift() const {
    sink_.add([] { return EndShift{}; });
  }

  /// Calls `draw` with a canvas on which only `area` shows, through `mask` if there is one.
  template <class Draw>
  void clipped(Box area, const Picture* mask, Draw draw) const {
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

 private:
  template <class Fade, class Each>
  void addGlyphs(const Typeface& typeface, float size, Fade fade, Each each) const;
  Rgba faded(Color color) const;
  void nineSlice(const Picture& picture, Box area, Color tint, Insets edge) const;
  /// As standIn, where `area` was found to show.
  void drawStandIn(const StandIn& standIn, Box area, Color tint) const;
  void addPart(const Picture& picture, Box source, Box area, Rgba color) const;
};

static_assert(sizeof(Canvas) == sizeof(CanvasRecord), "a canvas is its record, which the ways keep");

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
