#pragma once

#include "display/object.hpp"
#include "ui/bar.hpp"
#include "ui/options.hpp"

namespace ui {

/// A bar that fills from the left over a background.
class Progress : public display::Object {
 public:
  static constexpr std::string_view kKind = "progress";

  explicit Progress(const ProgressOptions& options);

  display::Path sBgPath, sProgressPath, sDotPath;
  /// Set by hand, each is taken as its option is, and said once where it is not what it can mean: the widths by
  /// sideWithin (ui/options.hpp), the fill no wider than the background where that is given, the edge by insetsWithin.
  display::Field<Num> iBgWidth, iProgressWidth;
  display::Field<Insets> tBgEdge;

  /// The filled share in per cent.
  float value() const { return value_; }
  /// Keeps it within 0 to 100.
  void setValue(float percent);

  std::string_view kind() const override { return kKind; }
  display::Vec naturalSize() const override;
  void update(float /*seconds*/) override { art_.refresh(sBgPath, sProgressPath, sDotPath); }
  /// Its traits: what its `update` does a frame does not need, as a frame looks its art up where it compares: it is for
  /// a game's own call, as a loader thread's that measures a screen ahead.
  static constexpr display::KindTraits<Progress> kTraits{
      .addsDrawnState = true, .notesWrites = true, .updatesWhenAsked = true};

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override;

 private:
  /// The numbers as the bar takes them.
  struct Numbers {
    Num bgWidth, progressWidth;
    Insets bgEdge;
  };
  Numbers numbers() const;

  display::Field<float> value_ = 0;
  Bar::Art art_;
  mutable bool saidTaken_ = false;
};

}  // namespace ui
