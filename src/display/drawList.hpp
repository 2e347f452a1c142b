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

/// Up to the matching EndShift, every command shows moved by `by`, in the list's own units: its transform's origin
/// plus `by`, as one sum of floats. Shifts within a shift add up. A scroll view's content stands in the list where it
/// stands at the view's start, within a shift by the view's offset, so that a frame that only scrolls changes this.
struct BeginShift {
  Vec by;

  bool operator==(const BeginShift&) const = default;
};

struct EndShift {
  bool operator==(const EndShift&) const = default;
};

using DrawCommand = std::variant<DrawQuad, DrawGlyph, BeginClip, EndClip, BeginShift, EndShift>;

/// The transform that a command is drawn through, found by one test of its kind; none for the end of a clip or a
/// shift's commands.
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

/// Where the commands of a list show, taken one after another: each that draws or clips moved by the shifts that it
/// lies within (BeginShift), which themselves show nothing.
class Placer {
 public:
  /// `command` where it shows: itself where no shift holds, else a copy of it, moved, that is good until the next
  /// call; null for a shift's beginning or end.
  const DrawCommand* place(const DrawCommand& command) {
    if (const auto* shift = std::get_if<BeginShift>(&command)) {
      if (depth_ > 0) outer_.push_back(by_);
      by_ = depth_ > 0 ? by_ + shift->by : shift->by;
      ++depth_;
      return nullptr;
    }
    if (std::holds_alternative<EndShift>(command)) {
      if (depth_ > 0 && --depth_ > 0) {
        by_ = outer_.back();
        outer_.pop_back();
      }
      return nullptr;
    }
    if (depth_ == 0) return &command;
    moved_ = command;
    if (Transform* transform = transformOf(moved_)) transform->origin = transform->origin + by_;
    return &moved_;
  }

 private:
  Vec by_;
  std::size_t depth_ = 0;
  /// What the shifts around the innermost add up to, from the outermost in.
  std::vector<Vec> outer_;
  DrawCommand moved_;
};

/// `list` as it shows: every command that draws or clips, where it shows (Placer), and no shift.
inline DrawList placed(const DrawList& list) {
  DrawList shown;
  shown.reserve(list.size());
  Placer placer;
  for (const DrawCommand& command : list) {
    if (const DrawCommand* at = placer.place(command)) shown.push_back(*at);
  }
  return shown;
}

}  // namespace display
