#pragma once

#include <string_view>

#include "display/canvas.hpp"

namespace ui {

/// The look that a progress bar and a slider share: a fill over a track, and a knob where the fill ends.
struct Bar {
  /// Any of the paths may be empty.
  Bar(std::string_view trackPath, std::string_view fillPath, std::string_view knobPath);

  /// Of the track and the fill together.
  display::Vec naturalSize() const;
  /// The fill is `fillShare` as wide as `area`, and shows up to `fraction` of that.
  void draw(const display::Canvas& canvas, display::Box area, float fraction, float fillShare = 1,
            display::Insets trackEdge = {}) const;

  const display::Picture &track, &fill, &knob;
};

}  // namespace ui
