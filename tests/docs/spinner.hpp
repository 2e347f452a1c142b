// A kind of the game's own derived from display::Object: a square that turns once a second, about its middle.
#pragma once

#include <cmath>
#include <string_view>

#include "display/canvas.hpp"
#include "display/object.hpp"

class Spinner : public display::Object {
 public:
  /// Its name, as errors give it: `"spinner" ... is of kind spinner, not text`.
  static constexpr std::string_view kKind = "spinner";
  std::string_view kind() const override { return kKind; }
  /// It draws from the fields of every element alone, and writes nothing but through them.
  static constexpr display::KindTraits<Spinner> kTraits{.addsDrawnState = true, .notesWrites = true};

  /// Before each frame, with the seconds since the frame before. Writing a field here draws a frame each time.
  void update(float seconds) override { rotation = std::fmod(rotation + 360 * seconds, 360.0F); }

 protected:
  /// Its size wherever none is given; its box, in its own coordinates, is centred on its origin.
  display::Vec naturalSize() const override { return {40, 40}; }
  void draw(const display::Canvas& canvas) const override { canvas.fill(box(), {255, 200, 0}); }
  bool addDrawnState(display::DrawnState& /*state*/) const override { return true; }
};
