// The game's art is not shipped with its layouts. Where an image is missing, a quiet translucent shape of a plausible
// size stands in, so that the screen can still be read and judged.
#pragma once

#include <string_view>

#include "display/geometry.hpp"
#include "display/values.hpp"

namespace display {

class Object;
struct Picture;

/// What an element uses an image for, which often says more about it than its path does.
enum class Role { image, button, pressedButton, clearBox, tickedBox, track, bar, knob };

struct StandIn {
  /// A kStroke runs from the top-left corner of its box to the bottom-right, so that its size sets its slant: a dash
  /// whose art holds its stroke aslant.
  enum Shape { kBlock, kPlate, kDisc, kArrow, kStroke };
  /// How much its path says about it.
  enum Fit {
    kFixed,   ///< all
    kBehind,  ///< that it lies behind other things
    kByTag,   ///< nothing
  };

  Shape shape;
  Vec size;
  Color color;
  Fit fit = kFixed;
};

StandIn standInFor(std::string_view path, Role role);
StandIn standInForTag(std::string_view tag);
/// Whether a tag names the background of a whole group: "imgBg", but not "imgNameBg".
bool isBackgroundTag(std::string_view tag);
/// Improves on what a path says by the image's tag, and by what lies on it and under it; says whether the fit read
/// its siblings and the image's own place and scale, which a write to any of them may change.
StandIn fitted(StandIn standIn, const Object& image, bool& readsSiblings);

/// The white picture of any shape but kBlock. A plate is a nine-slice with kPlateInsets.
const Picture& pictureOf(StandIn::Shape shape);
inline constexpr Insets kPlateInsets{8, 8, 8, 8};

}  // namespace display
