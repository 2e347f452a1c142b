// A rect that counts the times it draws, for tests of what a frame draws again and what it keeps.
#pragma once

#include <string_view>

#include "display/canvas.hpp"
#include "display/rect.hpp"

namespace support {

/// A rect of 40 by 40, of the library's kinds in all but its name: `draws` counts the calls of its `draw` in a stage's
/// frames, over all of them; a drawing to compare with, such as a build with checks makes of each frame, counts for
/// nothing.
class CountedRect : public display::Rect {
 public:
  static constexpr display::KindTraits<CountedRect> kTraits{.addsDrawnState = true, .notesWrites = true};
  CountedRect() : Rect({.width = 40, .height = 40, .fillColor = {200, 120, 60}}) {}
  std::string_view kind() const override { return "countedRect"; }
  inline static int draws = 0;

 protected:
  void draw(const display::Canvas& canvas) const override {
    if (canvas.lists()) ++draws;
    Rect::draw(canvas);
  }
};

}  // namespace support
