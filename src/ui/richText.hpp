/*
 * Declares a label that reads its text as markup and adds a vertical placement and a line spacing.
 * Both are public fields that may change after construction, so style() and draw() read them at
 * each call.
 */
#pragma once

#include "ui/label.hpp"
#include "ui/options.hpp"

namespace ui {

/// A text with coloured runs: `<text color='6CFF00'>so</text>`.
class RichText : public Label {
 public:
  static constexpr std::string_view kKind = "richText";

  explicit RichText(const RichTextOptions& options);

  /// 0 top, 0.5 centre, 1 bottom.
  display::Field<float> valign;
  /// Extra space between lines.
  display::Field<Num> yDis;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<RichText> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  // Adds valign and yDis to what Label adds; a new field that alters the drawing belongs here too.
  bool addDrawnState(display::DrawnState& state) const override;
  display::TextStyle style() const override;
  TextReading reading() const override { return TextReading::markup; }
};

}  // namespace ui
