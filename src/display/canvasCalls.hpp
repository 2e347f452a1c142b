// The calls of the canvas that an element draws on, declared: its primitives (lines, pictures, glyphs and their inks),
// on the state that the frame's ways keep of it (display/canvasRecord.hpp). The frame's walk makes canvases and draws
// elements on them by these alone; how the primitives add their commands through the canvas's sink is in
// display/canvas.hpp, which a kind includes.
#pragma once

#include <algorithm>
#include <optional>

#include "display/canvasRecord.hpp"
#include "display/drawList.hpp"
#include "display/framePatch.hpp"
#include "display/geometry.hpp"
#include "display/values.hpp"

namespace display {

struct StandIn;

inline Sink Sink::ofPatch(Patch& patch) {
  Sink sink(patch.drawn);
  sink.patch_ = &patch;
  return sink;
}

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
  /// The canvas of an element drawn on `parent` through `inner` and `alpha` (CanvasRecord::through).
  Canvas(const CanvasRecord& parent, const Transform& inner, float alpha) : CanvasRecord(parent) {
    transform_ = transform_ * inner;
    alpha_ *= std::clamp(alpha, 0.0F, 1.0F);
    if (isBeforeOwn_) {
      before_ = nullptr;
      isBeforeOwn_ = false;
    }
  }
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
  /// The part of its own coordinates that can show: where its transform keeps boxes upright, exactly; where it turns
  /// or skews them, the upright box around what shows taken back through it, in a scroll view's content too; none
  /// where it squashes the plane flat. What draws by it tells, where `tellsLeeway`, how far its choice holds
  /// (`noteLeeway`).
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
  float sightLeeway() const;
  /// Notes in its sight, where it notes one, that the element drawing on it tested what it drew with `leeway`, as
  /// tests of its own that it makes again where they would come out as before.
  void noteTested(float leeway) const;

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
  void endShift() const;

  /// Calls `draw` with a canvas on which only `area` shows, through `mask` if there is one.
  template <class Draw>
  void clipped(Box area, const Picture* mask, Draw draw) const;

 private:
  template <class Fade, class Each>
  void addGlyphs(const Typeface& typeface, float size, Fade fade, Each each) const;
  Rgba faded(Color color) const;
  void nineSlice(const Picture& picture, Box area, Color tint, Insets edge) const;
  /// As standIn, where `area` was found to show.
  void drawStandIn(const StandIn& standIn, Box area, Color tint) const;
  void addPart(const Picture& picture, Box source, Box area, Rgba color) const;
  /// visibleArea through a transform that turns or skews boxes.
  std::optional<Box> visibleAreaTurned() const;
};

static_assert(sizeof(Canvas) == sizeof(CanvasRecord), "a canvas is its record, which the ways keep");

}  // namespace display
