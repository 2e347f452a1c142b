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

  DrawList* list_;
  Box visible_;
  Transform transform_;
  float alpha_ = 1;
};

}  // namespace display
