#pragma once

#include "display/drawList.hpp"
#include "display/values.hpp"

namespace display {

struct StandIn;

/// How a glyph is filled.
struct Ink {
  Color top, bottom;
  float outline = 0;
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

  template <class Draw>
  void clipped(Box area, const Picture* mask, Draw draw) const {
    if (!shows(area)) return;
    Canvas inside = *this;
    inside.visible_ = visible_.cutTo(transform_(area));
    list_->emplace_back(BeginClip{transform_, area, mask});
    draw(inside);
    list_->emplace_back(EndClip{});
  }

 private:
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
};

}  // namespace display
