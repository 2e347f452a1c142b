#include "ui/textCache.hpp"

#include <algorithm>

#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"

namespace ui {

using namespace display;

namespace {

bool isLostAmongStandIns(Color color) {
  return 0.4F * color.r + 0.5F * color.g + 0.1F * color.b < 100 && !resources().hasArt();
}

Color paled(Color color) {
  auto pale = [](float channel) { return std::min(140 + 0.8F * channel, 255.0F); };
  return {pale(color.r), pale(color.g), pale(color.b), color.a};
}

}  // namespace

const TextLayout& TextCache::layout(std::string_view text, const TextStyle& style, Reading reading) {
  if (!layout_ || !layout_->suits(style)) {
    layout_.reset(new TextLayout(reading == kMarkup ? parseMarkup(text) : StyledText{decodeUtf8(text)}, style));
  }
  return *layout_;
}

void TextCache::Free::operator()(TextLayout* layout) const { delete layout; }

void drawLegibly(const TextLayout& layout, const Canvas& canvas, Vec corner, const Ink& ink) {
  if (!isLostAmongStandIns(ink.top)) return layout.drawColored(canvas, corner, ink);
  layout.draw(canvas, corner, {ink.top, ink.bottom, 1});
  layout.drawColored(canvas, corner, {paled(ink.top), paled(ink.bottom)});
}

void drawOutlined(const TextLayout& layout, const Canvas& canvas, Vec corner, Color fill, Color outline,
                  float thickness) {
  if (isLostAmongStandIns(fill) && isLostAmongStandIns(outline)) fill = paled(fill);
  layout.draw(canvas, corner, {outline, outline, thickness});
  layout.draw(canvas, corner, {fill, fill});
}

}  // namespace ui
