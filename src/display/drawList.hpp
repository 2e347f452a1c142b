// A frame as a flat list of commands, back to front, for a backend to play.
#pragma once

#include <variant>
#include <vector>

#include "display/bitmap.hpp"
#include "display/geometry.hpp"

namespace display {

struct Picture;
class Typeface;

/// A part of a picture, multiplied by `color`; without a picture, the plain colour.
struct DrawQuad {
  Transform transform;
  Box area;
  Rgba color;
  const Picture* picture = nullptr;
  Box source;  ///< in the picture's pixels

  bool operator==(const DrawQuad&) const = default;
};

/// One character, shaded from the top of its em square to the bottom.
struct DrawGlyph {
  Transform transform;
  Vec pen;  ///< on the baseline
  const Typeface* typeface;
  char32_t code;
  float size;
  float outline;  ///< how much the shape is fattened all round
  Rgba topColor, bottomColor;

  bool operator==(const DrawGlyph&) const = default;
};

/// Up to the matching EndClip, only what lies in `area` shows, and only as far as the mask stretched over it allows.
struct BeginClip {
  Transform transform;
  Box area;
  const Picture* mask = nullptr;

  bool operator==(const BeginClip&) const = default;
};

struct EndClip {
  bool operator==(const EndClip&) const = default;
};

using DrawCommand = std::variant<DrawQuad, DrawGlyph, BeginClip, EndClip>;

/// The transform that a command is drawn through, found by one test of its kind; none for the end of a clip.
inline Transform* transformOf(DrawCommand& command) {
  switch (command.index()) {
    case 0:
      return &std::get_if<0>(&command)->transform;
    case 1:
      return &std::get_if<1>(&command)->transform;
    case 2:
      return &std::get_if<2>(&command)->transform;
    default:
      return nullptr;
  }
}
/// It points into the current Resources, and is good for as long as they live. Two lists that are equal draw the same.
using DrawList = std::vector<DrawCommand>;

}  // namespace display
