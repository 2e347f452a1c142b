#pragma once

#include "display/object.hpp"
#include "ui/faceImage.hpp"
#include "ui/options.hpp"

namespace ui {

/// Shows `default_` when clear and `check` when ticked.
class CheckBox : public display::Object {
 public:
  static constexpr std::string_view kKind = "checkBox";

  explicit CheckBox(const CheckBoxOptions& options);

  FaceImage default_, check;
  display::Field<bool> isChecked;
  /// The player has ticked or cleared it.
  display::Handler<bool> onChange;

  std::string_view kind() const override { return kKind; }
  display::Vec naturalSize() const override;
  /// Keeps what its faces' paths resolve to.
  void update(float seconds) override;
  /// Its traits: what its `update` does a frame does not need, as a frame looks its art up where it compares: it is for
  /// a game's own call, as a loader thread's that measures a screen ahead.
  static constexpr display::KindTraits<CheckBox> kTraits{
      .addsDrawnState = true, .notesWrites = true, .updatesWhenAsked = true};
  bool listens() const override { return true; }
  void touched(display::Touch phase, display::Vec point) override;

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override;
};

}  // namespace ui
