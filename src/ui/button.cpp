#include "ui/button.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "ui/defaults.hpp"

namespace ui {

using display::Box;
using display::Canvas;
using display::Role;
using display::Vec;

// Colours left out fall back in steps: overColor to defaultColor and then white, strokeOverColor
// to strokeColor and then black. With only defaultColor given, the caption keeps that colour while
// pressed.
Button::Button(const ButtonOptions& options)
    : default_(options.default_),
      over(options.over),
      overFillColor(options.overFillColor),
      overScale(options.overScale),
      font(givenOr(options.font, kTextFont)),
      size(options.size.valueOr(24)),
      defaultColor(options.defaultColor.orElse(display::kWhite)),
      // From the options rather than from the member just written, which the processor would have to wait for.
      overColor(options.overColor.orElse(options.defaultColor.orElse(display::kWhite))),
      isStroke(options.isStroke),
      strokeColor(options.strokeColor.orElse(display::kBlack)),
      strokeOverColor(options.strokeOverColor.orElse(options.strokeColor.orElse(display::kBlack))),
      strokeOffset(options.strokeOffset.valueOr(1)),
      caption_(options.text) {
  place(options);
  placeSize(default_.width, default_.height);
}

void Button::describeOptions(display::Inspector& out) const {
  default_.describe(out, "default");
  over.describe(out, "over");
  out.optional("overFillColor", overFillColor);
  out.optional("overScale", overScale);
  out.optional("text", text());
  out.text("font", font);
  out.number("size", size);
  out.optional("defaultColor", defaultColor);
  out.optional("overColor", overColor);
  out.flag("isStroke", isStroke);
  // The stroke's settings have no effect while it is off, so they are left out.
  if (!isStroke) return;
  out.optional("strokeColor", strokeColor);
  out.optional("strokeOverColor", strokeOverColor);
  out.number("strokeOffset", strokeOffset);
}

void Button::setText(std::string_view text) { caption_.setText(text); }

// The size test is written as a negated <= so that a NaN size is turned away too; a plain > would
// let it through to the layout.
Vec Button::naturalSize() const {
  Vec face = default_.size(Role::button);
  // A caption that can't be drawn makes none.
  if (text().empty() || default_.width->isGiven() || !(size <= display::kLargestTextSize)) return face;
  // A stand-in for unknown art makes room for the caption.
  const auto& standIn = default_.picture(Role::button).standIn;
  if (!standIn || standIn->fit == display::StandIn::kFixed) return face;
  // At size 24 a caption 100 wide asks for 100 + 48 = 148 across, or the face's width if that is
  // more, and a height of 60 unless one is given.
  return {std::max(face.x, captionLines()->size().x + 2 * size), default_.height->valueOr(2.5F * size)};
}

void Button::update(float /*seconds*/) {
  // The pressed face is looked for only once it shows, as before a frame kept it.
  default_.refresh(Role::button);
  if (isPressed_ && !over.path.empty()) over.refresh(overRole());
  if (!text().empty()) captionFont_.refresh(font);
}

Role Button::overRole() const { return over.path == default_.path.view() ? Role::button : Role::pressedButton; }

display::TextStyle Button::captionStyle() const {
  return {.font = &captionFont_.of(font), .size = size, .align = 0.5F};
}

HeldLayout Button::captionLines() const { return caption_.layout(captionStyle()); }

void Button::draw(const Canvas& canvas) const {
  Box area = box();
  // An empty reason means that the button can be drawn. Otherwise neither face nor caption is, and
  // the box is checked before it is used for the transform.
  if (std::string why = whyUndrawable(*this, area, {}, nullptr); !why.empty()) {
    return sayUndrawn(*this, "nothing", why, saidUndrawn_);
  }
  float scale = isPressed_ ? overScale->valueOr(1) : 1;
  if (!std::isfinite(scale)) {
    std::string_view number = std::isnan(scale) ? "nan" : scale > 0 ? "inf" : "-inf";
    sayUndrawn(*this, "its pressed face unscaled", "its overScale is " + std::string(number), saidUndrawn_);
    // A scale that isn't finite would spoil each coordinate under it, so the press is drawn at 1
    // instead. The field itself keeps its value.
    scale = 1;
  }
  // From here on the face and the caption are placed around {0, 0}, which stands for the button's
  // centre, so a press grows or shrinks it evenly on all sides.
  Canvas centred = canvas.through(display::Transform::zoom(scale, area.centre()));
  drawFace(centred, area.size());
  if (text().empty()) return;
  // The local holds the layout while drawCaption reads it by reference.
  HeldLayout lines = captionLines();
  if (std::string why = whyUndrawable(*this, area, captionStyle(), lines.get()); !why.empty()) {
    return sayUndrawn(*this, "no caption", why, saidUndrawn_);
  }
  drawCaption(centred, *lines);
}

bool Button::addDrawnState(display::DrawnState& state) const {
  default_.addDrawnState(state, Role::button);
  // The pressed face counts only while it shows, under the same condition as in drawFace.
  if (isPressed_ && !over.path.empty()) over.addDrawnState(state, overRole());
  state.add(overFillColor);
  state.add(overScale);
  if (!text().empty()) state.add(&captionFont_.of(font));
  state.add(size, strokeOffset);
  state.add(defaultColor);
  state.add(overColor);
  state.add(strokeColor);
  state.add(strokeOverColor);
  state.markChanged(caption_.takeChange());
  // Each flag has a bit of its own, widened before the shift: a stroked, pressed button with a
  // pressed face gives 1 + 2 = 3, and without that face 7.
  state.add(std::uint64_t{isStroke} | std::uint64_t{isPressed_} << 1U | std::uint64_t{over.path.empty()} << 2U);
  return true;
}

void Button::drawFace(const Canvas& canvas, Vec whole) const {
  Color tint = isPressed_ ? overFillColor.get() : Color();
  // Without a pressed face the rest face stays while pressed, but takes overFillColor as its tint.
  if (!isPressed_ || over.path.empty()) return default_.draw(canvas, Box::around({}, whole), Role::button, tint);

  // The pressed face keeps a size of its own unless the button has been given another than its rest face's.
  Vec rest = naturalSize();
  // Each axis is decided alone. With a rest width of 100 and an over.width of 90, a button still
  // 100 wide is pressed at 90, and one set to 140 stays at 140.
  Vec pressed{whole.x == rest.x ? over.width->valueOr(whole.x) : whole.x,
              whole.y == rest.y ? over.height->valueOr(whole.y) : whole.y};
  over.draw(canvas, Box::around({}, pressed), overRole(), tint);
}

void Button::drawCaption(const Canvas& canvas, const display::TextLayout& lines) const {
  // Half the size back from the origin centres the text: lines of 80 by 20 start at {-40, -10}.
  Vec corner = lines.size() * -0.5F;
  Color fill = isPressed_ ? overColor : defaultColor, outline = isPressed_ ? strokeOverColor : strokeColor;
  if (!isStroke) return drawLegibly(lines, canvas, corner, {fill, fill});
  drawOutlined(lines, canvas, corner, fill, outline, strokeOffset);
}

// Any phase other than began releases the button.
void Button::touched(display::Touch phase, Vec /*point*/) { isPressed_ = phase == display::Touch::began; }

}  // namespace ui
