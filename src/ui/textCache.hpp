#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "display/geometry.hpp"
#include "display/inlineString.hpp"
#include "display/values.hpp"

namespace display {
class Canvas;
class Object;
class TextLayout;
struct Ink;
struct TextStyle;
}  // namespace display

namespace ui {

/// Whether a text's markup is read or shown as it stands.
enum class TextReading : bool { plain, markup };

/// A layout that lives while anything holds it.
using HeldLayout = std::shared_ptr<const display::TextLayout>;

/// An element's text and its layout, made when it is first needed and kept until the text, its reading or its style
/// changes. The text allocates beyond `Capacity` bytes.
///
/// A layout given out lives as long as what it was given to holds it, though the cache lays the text out anew
/// meanwhile: an element that measures itself while it draws, and so asks for its layout again, still draws the lines
/// it holds.
template <std::size_t Capacity>
class TextCache {
 public:
  explicit TextCache(std::string_view text = {}) : text_(text) {}

  std::string_view text() const { return text_; }
  void setText(std::string_view text);
  /// The layout of its own text.
  HeldLayout layout(const display::TextStyle& style, TextReading reading = TextReading::plain);
  /// The layout of `text`, which becomes its own.
  HeldLayout layout(std::string_view text, const display::TextStyle& style, TextReading reading = TextReading::plain) {
    if (text != text_.view()) setText(text);
    return layout(style, reading);
  }

 private:
  display::InlineString<Capacity> text_;
  TextReading reading_ = TextReading::plain;
  HeldLayout layout_;
};

extern template class TextCache<24>;
extern template class TextCache<40>;

/// The largest size that a text is drawn at: one glyph of it is far taller than any screen.
inline constexpr float kLargestTextSize = 10000;

/// What keeps an element's text from being drawn in `area`, its box: a box or a style whose numbers are not finite
/// ("its width is inf", "its text's size is nan"), a text's size above kLargestTextSize, or a text too large to lay out
/// in finite numbers; "" if nothing does. Without `lines` only the box counts.
std::string whyUndrawable(const display::Object& element, display::Box area, const display::TextStyle& style,
                          const display::TextLayout* lines);
/// Says in the log, the first time while `said` is false, that `element` draws `what` (such as "nothing") for `why`.
void sayUndrawn(const display::Object& element, std::string_view what, std::string_view why, bool& said);

/// Draws a text that has no outline of its own. Stand-ins are dark, so among them a dark text turns pale.
void drawLegibly(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                 const display::Ink& ink);
/// Draws a text with an outline. Among stand-ins it turns pale if both are dark.
void drawOutlined(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                  display::Color fill, display::Color outline, float thickness);

}  // namespace ui
