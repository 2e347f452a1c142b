/*
 * Declares a label that adds an outline colour and thickness. Both are public fields that draw()
 * reads each time, so a change made after construction shows at the next drawing.
 */
#pragma once

#include "ui/label.hpp"
#include "ui/options.hpp"

namespace ui {

/// A text with an outline.
class StrokeText : public Label {
 public:
  static constexpr std::string_view kKind = "strokeText";

  explicit StrokeText(const StrokeTextOptions& options);

  display::Field<Color> strokeColor;
  /// The outline's thickness.
  display::Field<float> offset;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<StrokeText> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  // Has to cover both outline fields besides what Label adds.
  bool addDrawnState(display::DrawnState& state) const override;
};

}  // namespace ui
