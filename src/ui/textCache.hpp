#pragma once

#include <memory>
#include <string_view>

#include "display/geometry.hpp"
#include "display/inlineString.hpp"
#include "display/values.hpp"

namespace display {
class Canvas;
class TextLayout;
struct Ink;
struct TextStyle;
}  // namespace display

namespace ui {

/// Whether a text's markup is read or shown as it stands.
enum class TextReading : bool { plain, markup };

/// An element's text and its layout, made when it is first needed and kept until the text, its reading or its style
/// changes. The text allocates beyond `Capacity` bytes.
template <std::size_t Capacity>
class TextCache {
 public:
  explicit TextCache(std::string_view text = {}) : text_(text) {}

  std::string_view text() const { return text_; }
  void setText(std::string_view text);
  /// The layout of its own text.
  const display::TextLayout& layout(const display::TextStyle& style, TextReading reading = TextReading::plain);
  /// The layout of `text`, which becomes its own.
  const display::TextLayout& layout(std::string_view text, const display::TextStyle& style,
                                    TextReading reading = TextReading::plain) {
    if (text != text_.view()) setText(text);
    return layout(style, reading);
  }

 private:
  struct Free {
    void operator()(display::TextLayout* layout) const;
  };

  display::InlineString<Capacity> text_;
  TextReading reading_ = TextReading::plain;
  std::unique_ptr<display::TextLayout, Free> layout_;
};

extern template class TextCache<24>;
extern template class TextCache<40>;

/// Draws a text that has no outline of its own. Stand-ins are dark, so among them a dark text turns pale.
void drawLegibly(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                 const display::Ink& ink);
/// Draws a text with an outline. Among stand-ins it turns pale if both are dark.
void drawOutlined(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                  display::Color fill, display::Color outline, float thickness);

}  // namespace ui
