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

template <std::size_t Capacity>
void TextCache<Capacity>::setText(std::string_view text) {
  text_ = text;
  layout_.reset();
}

template <std::size_t Capacity>
const TextLayout& TextCache<Capacity>::layout(const TextStyle& style, TextReading reading) {
  if (!layout_ || reading_ != reading || !layout_->suits(style)) {
    std::string_view text = text_;
    layout_.reset(
        new TextLayout(reading == TextReading::markup ? parseMarkup(text) : StyledText{decodeUtf8(text)}, style));
    reading_ = reading;
  }
  return *layout_;
}

template <std::size_t Capacity>
void TextCache<Capacity>::Free::operator()(TextLayout* layout) const {
  delete layout;
}

template class TextCache<24>;
template class TextCache<40>;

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
