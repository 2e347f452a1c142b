#pragma once

#include <string_view>

#include "display/canvas.hpp"
#include "display/object.hpp"
#include "display/resources.hpp"

namespace ui {

/// The look that a progress bar and a slider share: a fill over a track, and a knob where the fill ends.
struct Bar {
  /// What an element keeps of its three pictures, so that a still frame looks none of them up by path.
  class Art {
   public:
    /// Any of the paths may be empty.
    Bar of(std::string_view trackPath, std::string_view fillPath, std::string_view knobPath) const {
      return {track_.of(trackPath, display::Role::track), fill_.of(fillPath, display::Role::bar),
              knob_.of(knobPath, display::Role::knob)};
    }
    /// Adds the pictures that the paths resolve to to an element's state (display::Object::addDrawnState).
    void addDrawnState(display::DrawnState& state, std::string_view trackPath, std::string_view fillPath,
                       std::string_view knobPath) const {
      Bar bar = of(trackPath, fillPath, knobPath);
      state.add(&bar.track);
      state.add(&bar.fill);
      state.add(&bar.knob);
    }
    /// Keeps what the paths resolve to, as `of` does: its owner's `update` calls it.
    void refresh(std::string_view trackPath, std::string_view fillPath, std::string_view knobPath) {
      track_.refresh(trackPath, display::Role::track);
      fill_.refresh(fillPath, display::Role::bar);
      knob_.refresh(knobPath, display::Role::knob);
    }

   private:
    display::KnownPicture track_, fill_, knob_;
  };

  /// Of the track and the fill together.
  display::Vec naturalSize() const;
  /// The fill is `fillShare` as wide as `area`, and shows up to `fraction` of that.
  void draw(const display::Canvas& canvas, display::Box area, float fraction, float fillShare = 1,
            display::Insets trackEdge = {}) const;

  const display::Picture &track, &fill, &knob;
};

}  // namespace ui
