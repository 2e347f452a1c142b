#pragma once

#include "display/object.hpp"
#include "display/resources.hpp"
#include "ui/faceImage.hpp"
#include "ui/options.hpp"
#include "ui/textCache.hpp"

namespace ui {

/// A push button that shows `default_` at rest and `over`, if it has one, while pressed.
class Button : public display::Object {
 public:
  static constexpr std::string_view kKind = "button";

  explicit Button(const ButtonOptions& options);

  FaceImage default_, over;
  display::Field<Color> overFillColor;
  display::Field<Num> overScale;

  // The caption's look.
  display::InlineString<16> font;
  display::Field<float> size;
  display::Field<Color> defaultColor, overColor;
  display::Field<bool> isStroke;
  display::Field<Color> strokeColor, strokeOverColor;
  display::Field<float> strokeOffset;

  std::string_view text() const { return caption_.text(); }
  void setText(std::string_view text);
  bool isPressed() const { return isPressed_; }

  std::string_view kind() const override { return kKind; }
  display::Vec naturalSize() const override;
  /// Keeps what its faces' paths and its font resolve to.
  void update(float seconds) override;
  /// Its traits: what its `update` does a frame does not need, as a frame looks its art up where it compares: it is for
  /// a game's own call, as a loader thread's that measures a screen ahead.
  static constexpr display::KindTraits<Button> kTraits{
      .addsDrawnState = true, .notesWrites = true, .updatesWhenAsked = true};
  bool listens() const override { return true; }
  void touched(display::Touch phase, display::Vec point) override;

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override;

 private:
  display::TextStyle captionStyle() const;
  HeldLayout captionLines() const;
  /// The pressed face's role: that of the rest face if it shows the same picture.
  display::Role overRole() const;
  void drawFace(const display::Canvas& canvas, display::Vec whole) const;
  void drawCaption(const display::Canvas& canvas, const display::TextLayout& lines) const;

  bool isPressed_ = false;
  /// Whether it has said that it draws nothing, or no caption.
  mutable bool saidUndrawn_ = false;
  /// Holds the caption.
  mutable TextCache<24> caption_;
  display::KnownFont captionFont_;
};

}  // namespace ui
