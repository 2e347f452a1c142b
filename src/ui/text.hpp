#pragma once

#include "ui/label.hpp"
#include "ui/options.hpp"

namespace ui {

/// A text in one style.
class Text : public Label {
 public:
  static constexpr std::string_view kKind = "text";

  explicit Text(const TextOptions& options);

  /// When both are given they fill each line from top to bottom, in place of `color`.
  display::Field<Color> startColor, endColor;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<Text> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override;
  /// Where its text alone was written, taken into its layout in place, its glyphs' codes written into its run.
  bool drawTakenInPlace(const display::Canvas& canvas, display::Patch& patch, std::size_t from) const override;
  /// Where its text, taken in place as it was written, lies out of the canvas's sight.
  bool drawsNothingOn(const display::CanvasRecord& parentCanvas, bool wasFoundSo) override {
    return isOutOfSightOn(parentCanvas, wasFoundSo);
  }
};

}  // namespace ui
