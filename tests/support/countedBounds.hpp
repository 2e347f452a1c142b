// An element that counts how often its bounds are taken, for tests of what a scroll view measures.
#pragma once

#include <string_view>

#include "display/object.hpp"

namespace support {

/// A rect of `size` that draws nothing, from nothing: it says so, and that nothing written to it goes unnoted, as a
/// kind of the library does. `taken` counts the calls of its `bounds`, over all of them.
class CountedBounds : public display::Object {
 public:
  static constexpr display::KindTraits<CountedBounds> kTraits{.addsDrawnState = true, .notesWrites = true};
  static inline int taken = 0;

  explicit CountedBounds(display::Vec size = {40, 40}) {
    setWidth(size.x);
    setHeight(size.y);
  }
  std::string_view kind() const override { return "counted"; }
  display::Box bounds() const override {
    ++taken;
    return box();
  }

 protected:
  void draw(const display::Canvas& /*canvas*/) const override {}
  bool addDrawnState(display::DrawnState& /*state*/) const override { return true; }
};

}  // namespace support
