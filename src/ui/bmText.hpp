#pragma once

#include "ui/label.hpp"
#include "ui/options.hpp"

namespace ui {

/// A text in a bitmap font.
class BMText : public Label {
 public:
  static constexpr std::string_view kKind = "bmText";

  explicit BMText(const BMTextOptions& options);

  /// Extra space between letters and between lines; negative values tighten.
  display::Field<float> charSpace, lineSpace;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<BMText> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override;
  display::TextStyle style() const override;
};

}  // namespace ui
