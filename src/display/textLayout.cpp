#include "display/textLayout.hpp"

#include <algorithm>
#include <cmath>

#include "display/characters.hpp"
#include "display/resources.hpp"

namespace display {
namespace {

constexpr char32_t kNoCharacter = 0xFFFF;

bool hasShape(char32_t code) { return code > ' '; }

/// Whether two numbers are the same, a NaN as another.
bool isSame(float one, float other) { return one == other || (std::isnan(one) && std::isnan(other)); }

}  // namespace

bool TextStyle::isFinite() const {
  return std::isfinite(size) && std::isfinite(width) && std::isfinite(align) && std::isfinite(charSpace) &&
         std::isfinite(lineSpace);
}

TextLayout::TextLayout(const StyledText& text, const TextStyle& style) : style_(style), resourcesId_(resources().id()) {
  const std::u32string& codes = text.codes;
  const bool isLaidOut = style.isLaidOut();
  // Each cell written where it stands, the style tested once: a long field lays out its text after each key.
  cells_.resize(codes.size() + 1);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    char32_t code = codes[i] == '\t' ? ' ' : codes[i];
    Cell& cell = cells_[i];
    cell.code = code;
    cell.advance = code < ' ' || !isLaidOut ? 0 : style.font->advance(code, style.size);
    if (i < text.colors.size()) cell.color = text.colors[i];
  }
  if (!isLaidOut) {
    placeNothing();
    return;
  }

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
    lines.emplace_back(first, fillLine(first, mayBreak, codes));
    widestLine_ = std::max(widestLine_, widthOf(first, lines.back().second));
  }

  size_.x = style.width > 0 ? style.width : widestLine_;
  float top = 0;
  lines_.reserve(lines.size());
  isInOrder_ = lineHeight() + style.lineSpace >= 0;
  for (auto [first, end] : lines) {
    Vec shift{(size_.x - widthOf(first, end)) * style.align, top};
    for (std::size_t i = first; i < end; ++i) {
      cells_[i].corner = cells_[i].corner + shift;
      if (i > first && cells_[i].corner.x < cells_[i - 1].corner.x) isInOrder_ = false;
    }
    lines_.push_back({first, top});
    size_.y = std::max(size_.y, top + lineHeight());
    top += lineHeight() + style.lineSpace;
  }
  auto isFinite = [](Vec point) { return std::isfinite(point.x) && std::isfinite(point.y); };
  bool isEveryCellFinite = std::ranges::all_of(
      cells_, [&](const Cell& cell) { return isFinite(cell.corner) && std::isfinite(cell.advance); });
  if (!isEveryCellFinite || !isFinite(size_) || !std::isfinite(top)) placeNothing();
}

void TextLayout::placeNothing() {
  hasPlaces_ = false;
  for (Cell& cell : cells_) cell.corner = {}, cell.advance = 0;
  lines_.assign(1, {0, 0});
  isInOrder_ = true;
  size_ = {};
  widestLine_ = 0;
}

/// Sets cells side by side from `first` on, and gives the first cell of the next line. A line with nowhere to break is
/// cut between two characters as drawn, never inside one (a flag, a letter and its marks), and a character wider than
/// the line takes a line of its own, whole. The characters of the line are found once each, from its start on, however
/// many of its glyphs overflow: one long run of joined emoji is one character, and is read once.
std::size_t TextLayout::fillLine(std::size_t first, const std::vector<char>& mayBreak, std::u32string_view codes) {
  constexpr float kRoundingSlack = 0.01F;
  std::size_t lastBreak = first;
  // The character that holds the last glyph that overflowed, once one has.
  std::size_t characterStart = first, characterEnd = first;
  float pen = 0;
  for (std::size_t i = first; i < cells_.size(); ++i) {
    Cell& cell = cells_[i];
    if (i > first) pen += style_.font->kerning(cells_[i - 1].code, cell.code, style_.size);
    bool overflows = style_.width > 0 && hasShape(cell.code) && pen + cell.advance > style_.width + kRoundingSlack;
    if (overflows && i > first) {
      if (lastBreak > first) return lastBreak;
      while (characterEnd <= i) characterStart = characterEnd, characterEnd = characterEndAfter(codes, characterEnd);
      if (characterStart > first) return characterStart;
    }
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

bool TextLayout::suits(const TextStyle& style) const {
  return resourcesId_ == resources().id() && style_.font == style.font && isSame(style_.size, style.size) &&
         isSame(style_.width, style.width) && isSame(style_.align, style.align) &&
         isSame(style_.charSpace, style.charSpace) && isSame(style_.lineSpace, style.lineSpace);
}

void TextLayout::draw(const Canvas& canvas, Vec corner, const Ink& ink, bool inOwnColors) const {
  if (!hasPlaces_) return;
  // A glyph's shape lies within four ems of its pen; a line shows where its box, grown by an em, does.
  const float reach = 5 * style_.size + ink.outline;
  std::optional<Box> inView = isInOrder_ ? canvas.visibleArea() : std::nullopt;
  Box seen = inView ? inView->grown(reach) : Box{};
  auto line = lines_.begin(), lastLine = lines_.end();
  if (inView) {  // only the lines near the view are tested as a whole
    line = std::ranges::lower_bound(lines_, seen.top - corner.y - lineHeight(), {}, &Line::top);
    lastLine = std::ranges::upper_bound(line, lastLine, seen.bottom - corner.y, {}, &Line::top);
  }
  for (; line != lastLine; ++line) {
    if (!canvas.shows(Box::at(corner + Vec{0, line->top}, {size_.x, lineHeight()}).grown(style_.size))) continue;
    auto cell = cells_.begin() + static_cast<std::ptrdiff_t>(line->first);
    auto end = std::next(line) == lines_.end() ? cells_.end()
                                               : cells_.begin() + static_cast<std::ptrdiff_t>(std::next(line)->first);
    if (inView) {  // and of a long line only the glyphs that can show
      auto x = [](const Cell& each) { return each.corner.x; };
      cell = std::ranges::lower_bound(cell, end, seen.left - corner.x, {}, x);
      end = std::ranges::upper_bound(cell, end, seen.right - corner.x, {}, x);
    }
    for (; cell != end; ++cell) {
      if (!hasShape(cell->code)) continue;
      bool isColored = inOwnColors && cell->color.isGiven;
      style_.font->draw(canvas, cell->code, corner + cell->corner, style_.size,
                        isColored ? Ink{cell->color, cell->color} : ink);
    }
  }
}

}  // namespace display
