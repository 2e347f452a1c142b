#include "display/textLayout.hpp"

#include <algorithm>

#include "display/resources.hpp"

namespace display {
namespace {

constexpr char32_t kNoCharacter = 0xFFFF;

bool hasShape(char32_t code) { return code > ' '; }

}  // namespace

TextLayout::TextLayout(const StyledText& text, const TextStyle& style) : style_(style), resourcesId_(resources().id()) {
  const std::u32string& codes = text.codes;
  cells_.reserve(codes.size() + 1);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    char32_t code = codes[i] == '\t' ? ' ' : codes[i];
    float advance = code < ' ' ? 0 : style.font->advance(code, style.size);
    cells_.push_back({code, {}, advance, i < text.colors.size() ? text.colors[i] : Color()});
  }
  cells_.push_back({});

  std::vector<char> mayBreak(cells_.size());
  if (style.width > 0) {
    // U+FFFF is no character, and a line breaker may take it for the end of the text.
    std::u32string replaced;
    if (codes.find(kNoCharacter) != std::u32string::npos)
      std::ranges::replace(replaced = codes, kNoCharacter, U'\uFFFD');
    resources().findLineBreaks(replaced.empty() ? codes : replaced, mayBreak);
  }
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  for (std::size_t first = 0; first < cells_.size(); first = lines.back().second) {
    lines.emplace_back(first, fillLine(first, mayBreak));
    widestLine_ = std::max(widestLine_, widthOf(first, lines.back().second));
  }

  size_.x = style.width > 0 ? style.width : widestLine_;
  float top = 0;
  for (auto [first, end] : lines) {
    Vec shift{(size_.x - widthOf(first, end)) * style.align, top};
    for (std::size_t i = first; i < end; ++i) cells_[i].corner = cells_[i].corner + shift;
    size_.y = std::max(size_.y, top + lineHeight());
    top += lineHeight() + style.lineSpace;
  }
}

/// Sets cells side by side from `first` on, and gives the first cell of the next line.
std::size_t TextLayout::fillLine(std::size_t first, const std::vector<char>& mayBreak) {
  constexpr float kRoundingSlack = 0.01F;
  std::size_t lastBreak = first;
  float pen = 0;
  for (std::size_t i = first; i < cells_.size(); ++i) {
    Cell& cell = cells_[i];
    if (i > first) pen += style_.font->kerning(cells_[i - 1].code, cell.code, style_.size);
    bool overflows = style_.width > 0 && hasShape(cell.code) && pen + cell.advance > style_.width + kRoundingSlack;
    if (overflows && i > first) return lastBreak > first ? lastBreak : i;
    cell.corner.x = pen;
    pen += cell.advance + style_.charSpace;
    if (cell.code == '\n') return i + 1;
    if (mayBreak[i]) lastBreak = i + 1;
  }
  return cells_.size();
}

/// Blanks at the end of a line count only as far as they fit, and not at all where it wraps.
float TextLayout::widthOf(std::size_t first, std::size_t end) const {
  bool wraps = cells_[end - 1].code == ' ';
  while (end > first && (cells_[end - 1].code < ' ' || (wraps && cells_[end - 1].code == ' '))) --end;
  if (end == first) return 0;
  const Cell& last = cells_[end - 1];
  float width = last.corner.x + last.advance;
  return style_.width > 0 && last.code == ' ' ? std::min(width, style_.width) : width;
}

bool TextLayout::suits(const TextStyle& style) const { return resourcesId_ == resources().id() && style_ == style; }

void TextLayout::draw(const Canvas& canvas, Vec corner, const Ink& ink, bool inOwnColors) const {
  float rowTop = -1;
  bool isRowShown = false;
  for (const Cell& cell : cells_) {
    if (!hasShape(cell.code)) continue;
    if (cell.corner.y != rowTop) {
      rowTop = cell.corner.y;
      isRowShown = canvas.shows(Box::at(corner + Vec{0, rowTop}, {size_.x, lineHeight()}).grown(style_.size));
    }
    if (!isRowShown) continue;
    bool isColored = inOwnColors && cell.color.isGiven;
    style_.font->draw(canvas, cell.code, corner + cell.corner, style_.size,
                      isColored ? Ink{cell.color, cell.color} : ink);
  }
}

}  // namespace display
