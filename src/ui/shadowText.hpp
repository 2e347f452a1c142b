#pragma once

#include "ui/label.hpp"
#include "ui/options.hpp"

namespace ui {

/// A text with a drop shadow.
class ShadowText : public Label {
 public:
  static constexpr std::string_view kKind = "shadowText";

  explicit ShadowText(const ShadowTextOptions& options);

  display::Field<Color> shadowColor;
  /// How far the shadow lies from the text.
  display::Field<float> offsetX, offsetY;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<ShadowText> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override;
};

}  // namespace ui
