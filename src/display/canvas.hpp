#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "display/drawList.hpp"
#include "display/values.hpp"

namespace display {

struct StandIn;

/// How a glyph is filled.
struct Ink {
  Color top, bottom;
  float outline = 0;
};

/// A frame drawn into the list of the frame before, where only some elements changed: those that did draw anew aside,
/// and the runs of the frame before that they replace are noted, to be put in their places at the end; the rest adds
/// nothing. `at` walks the frame before, and `shift` is how far the frame being made runs ahead of it.
struct Patch {
  struct Run {
    std::size_t from, count;            ///< in the frame before
    std::size_t drawnFrom, drawnCount;  ///< in `drawn`
  };
  const DrawList* before = nullptr;
  std::size_t at = 0;
  std::ptrdiff_t shift = 0;
  DrawList drawn;
  std::vector<Run> runs;
  /// Whether every element could tell which run of the frame before was its own; if not, the frame draws anew.
  bool isSound = true;

  std::size_t now() const { return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + shift); }
  /// Puts the runs drawn in their places, into `before` where each is as long as the one it replaces, else into `into`.
  /// Gives the frame made.
  DrawList& apply(DrawList& before, DrawList& into);
};

/// What an object draws on: a draw list seen through the transform and alpha that the object inherits. Whatever is out
/// of sight is left out.
class Canvas {
 public:
  /// `visible` is in the list's own units, which `transform` leads to.
  Canvas(DrawList& list, Box visible, const Transform& transform = {})
      : list_(&list), visible_(visible), transform_(transform) {}
  /// A stage's frame: each element keeps the run of commands that it adds (Object::drawInParent), and where `before`,
  /// the frame before, is given, those that changed in nothing copy theirs from it.
  static Canvas ofFrame(DrawList& list, Box visible, const DrawList* before) {
    Canvas canvas(list, visible);
    canvas.records_ = true;
    canvas.before_ = before;
    return canvas;
  }
  /// A stage's frame drawn into the frame before (Patch).
  static Canvas ofPatch(Patch& patch, Box visible) {
    Canvas canvas(patch.drawn, visible);
    canvas.records_ = true;
    canvas.patch_ = &patch;
    return canvas;
  }

  Canvas through(const Transform& inner, float alpha = 1) const;
  bool shows(Box area) const { return alpha_ > 0 && transform_(area).overlaps(visible_); }
  /// The part of its own coordinates that can show, where its transform keeps boxes upright; else none.
  std::optional<Box> visibleArea() const;

  void fill(Box area, Color color) const;
  /// A line of the given thickness, centred on the edge of `area`.
  void outline(Box area, Color color, float thickness) const;
  /// Stretches a picture, or its stand-in, over `area`; with `edge`, as a nine-slice.
  void picture(const Picture& picture, Box area, Color tint = {}, Insets edge = {}) const;
  void standIn(const StandIn& standIn, Box area, Color tint = {}) const;
  /// Stretches the pixels `source` of a picture over `area`.
  void part(const Picture& picture, Box source, Box area, Color tint = {}) const;
  void glyph(const Typeface& typeface, char32_t code, Vec pen, float size, const Ink& ink) const;

  /// Calls `draw` with a canvas on which only `area` shows, through `mask` if there is one.
  DrawList& list() const { return *list_; }
  /// The frame before, where the element that draws on this canvas may copy from it what its children drew there: it
  /// and its canvas are as they were then.
  const DrawList* before() const { return before_; }
  /// Where that element's commands start, in the frame before and in this one.
  std::size_t beforeStart() const { return beforeStart_; }
  std::size_t start() const { return start_; }
  /// Whether the elements keep the runs of commands they add.
  bool records() const { return records_; }
  /// Makes this the canvas of an element whose commands start at `start`, and started at `beforeStart` in `before`.
  void startElement(const DrawList* before, std::size_t beforeStart, std::size_t start) {
    before_ = before;
    beforeStart_ = beforeStart;
    start_ = start;
  }
  /// The frame that this canvas patches, where its element drew as before and only some below it changed: what it
  /// adds itself is in that frame already.
  Patch* patch() const { return patch_; }
  /// Makes this the canvas of an element that draws anew, aside, for a patch: its commands start at `start` of the
  /// patch's own list.
  void drawAside(std::size_t start) {
    patch_ = nullptr;
    before_ = nullptr;
    start_ = start;
  }
  /// Makes this the canvas of an element whose commands start at `start` of the frame that `patch` makes.
  void startPatched(std::size_t start) { start_ = start; }

  template <class Draw>
  void clipped(Box area, const Picture* mask, Draw draw) const {
    if (!shows(area)) return;
    Canvas inside = *this;
    inside.visible_ = visible_.cutTo(transform_(area));
    add(BeginClip{transform_, area, mask});
    draw(inside);
    add(EndClip{});
  }

 private:
  template <class Command>
  void add(Command&& command) const {
    if (patch_) [[unlikely]] {
      ++patch_->at;  // as in the frame before
    } else {
      list_->emplace_back(std::forward<Command>(command));
    }
  }
  Rgba faded(Color color) const;
  void nineSlice(const Picture& picture, Box area, Color tint, Insets edge) const;
  void addPart(const Picture& picture, Box source, Box area, Rgba color) const;

  DrawList* list_;
  Box visible_;
  Transform transform_;
  float alpha_ = 1;
  bool records_ = false;
  const DrawList* before_ = nullptr;
  std::size_t beforeStart_ = 0, start_ = 0;
  Patch* patch_ = nullptr;
};

}  // namespace display
