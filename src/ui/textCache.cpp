#include "ui/textCache.hpp"

#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"

namespace ui {

using namespace display;

const TextLayout& TextCache::layout(std::string_view text, const TextStyle& style, Reading reading) {
  if (!layout_ || !layout_->suits(style)) {
    layout_.reset(new TextLayout(reading == kMarkup ? parseMarkup(text) : StyledText{decodeUtf8(text)}, style));
  }
  return *layout_;
}

void TextCache::Free::operator()(TextLayout* layout) const { delete layout; }

void drawLegibly(const TextLayout& layout, const Canvas& canvas, Vec corner, const Ink& ink) {
  constexpr Color kRim{226, 218, 203, 210};
  bool isDark = 0.4F * ink.top.r + 0.5F * ink.top.g + 0.1F * ink.top.b < 96;
  if (isDark && !resources().hasArt()) layout.draw(canvas, corner, {kRim, kRim, 2});
  layout.drawColored(canvas, corner, ink);
}

}  // namespace ui
