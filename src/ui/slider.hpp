#pragma once

#include "display/object.hpp"
#include "ui/bar.hpp"
#include "ui/options.hpp"

namespace ui {

/// A track with a knob.
class Slider : public display::Object {
 public:
  static constexpr std::string_view kKind = "slider";

  explicit Slider(const SliderOptions& options);

  display::Path progressBgPath, progressPath, circlePath;
  /// Whether the player may drag the knob.
  bool isMove;
  /// 0 or 1: a number from 1 up is 1, any other 0 (NaN too), set by hand as given as an option, and said once where
  /// it is neither. Only the slider's description reads it.
  display::Field<int> shutSetAnchor;
  /// The player has moved the knob.
  display::Handler<float> onChange;

  /// The knob's place as a fraction of the track.
  float value() const { return value_; }
  /// Keeps it within 0 to 1.
  void setValue(float fraction);

  std::string_view kind() const override { return kKind; }
  display::Vec naturalSize() const override;
  void update(float /*seconds*/) override { art_.refresh(progressBgPath, progressPath, circlePath); }
  /// Its traits: what its `update` does a frame does not need, as a frame looks its art up where it compares: it is for
  /// a game's own call, as a loader thread's that measures a screen ahead.
  static constexpr display::KindTraits<Slider> kTraits{
      .addsDrawnState = true, .notesWrites = true, .updatesWhenAsked = true};
  bool listens() const override { return isMove || Object::listens(); }
  bool holdsTouch() const override { return isMove; }
  void touched(display::Touch phase, display::Vec point) override;
  /// The track, and the knob wherever it may go.
  display::Box bounds() const override;

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override;

 private:
  display::Field<float> value_ = 0;
  Bar::Art art_;
  mutable bool saidTaken_ = false;
};

}  // namespace ui
