// A kind of the game's own: a bar as long as its level, drawn under whatever the meter holds.
#pragma once

#include <string_view>

#include "display/canvas.hpp"
#include "display/field.hpp"
#include "display/group.hpp"

class Meter : public display::Group {
 public:
  /// Its name, as errors give it; without these two it would take its base's, "group".
  static constexpr std::string_view kKind = "meter";
  std::string_view kind() const override { return kKind; }
  /// This kind says all that it draws from, and notes every write to it: a frame copies it while nothing is written.
  static constexpr display::KindTraits<Meter> kTraits{.addsDrawnState = true, .notesWrites = true};

  /// From 0 to 1. A display::Field notes each write, as the library's fields do.
  display::Field<float> level = 0.25F;

 protected:
  /// In its own coordinates: the bar starts at its origin.
  void draw(const display::Canvas& canvas) const override {
    canvas.fill(display::Box::at({}, {200 * level, 20}), {40, 200, 40});
    Group::draw(canvas);  // its children, over the bar
  }
  /// What its own drawing reads, on top of what a group's does.
  bool addDrawnState(display::DrawnState& state) const override {
    state.add(level, 0.0F);
    return Group::addDrawnState(state);
  }
};
