#pragma once

#include <memory>
#include <string_view>

#include "display/geometry.hpp"
#include "display/values.hpp"

namespace display {
class Canvas;
class TextLayout;
struct Ink;
struct TextStyle;
}  // namespace display

namespace ui {

/// An element's laid-out text, made when it is first needed and kept until the text or its style changes.
class TextCache {
 public:
  enum Reading { kPlain, kMarkup };

  const display::TextLayout& layout(std::string_view text, const display::TextStyle& style, Reading reading = kPlain);
  /// To be called when the text changes.
  void clear() { layout_.reset(); }

 private:
  struct Free {
    void operator()(display::TextLayout* layout) const;
  };

  std::unique_ptr<display::TextLayout, Free> layout_;
};

/// Draws a text that has no outline of its own. Stand-ins are dark, so among them a dark text turns pale.
void drawLegibly(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                 const display::Ink& ink);
/// Draws a text with an outline. Among stand-ins it turns pale if both are dark.
void drawOutlined(const display::TextLayout& layout, const display::Canvas& canvas, display::Vec corner,
                  display::Color fill, display::Color outline, float thickness);

}  // namespace ui
