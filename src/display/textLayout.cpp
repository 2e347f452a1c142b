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

TextLayout::TextLayout(const StyledText& text, const TextStyle& style)
    : style_(style), resourcesId_(resources().id()), hasColors_(!text.colors.empty()) {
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

  std::vector<char> mayBreak(style.width > 0 ? cells_.size() : 0);
  if (style.width > 0) {
    // U+FFFF is no character, and a line breaker may take it for the end of the text.
    std::u32string replaced;
    if (codes.find(kNoCharacter) != std::u32string::npos)
      std::ranges::replace(replaced = codes, kNoCharacter, U'\uFFFD');
    resources().findLineBreaks(replaced.empty() ? codes : replaced, mayBreak);
  }
  lines_.clear();
  for (std::size_t first = 0; first < cells_.size();) {
    std::size_t end = fillLine(first, first, 0, mayBreak, 0, codes);
    lines_.push_back({first, 0, widthOf(first, end)});
    widestLine_ = std::max(widestLine_, lines_.back().width);
    first = end;
  }

  size_.x = style.width > 0 ? style.width : widestLine_;
  float top = 0;
  isInOrder_ = lineHeight() + style.lineSpace >= 0;
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    const std::size_t first = lines_[line].first, end = lineEnd(line);
    Vec shift{(size_.x - lines_[line].width) * style.align, top};
    for (std::size_t i = first; i < end; ++i) {
      cells_[i].corner = cells_[i].corner + shift;
      if (i > first && cells_[i].corner.x < cells_[i - 1].corner.x) isInOrder_ = false;
    }
    lines_[line].top = top;
    size_.y = std::max(size_.y, top + lineHeight());
    top += lineHeight() + style.lineSpace;
  }
  auto isFinite = [](Vec point) { return std::isfinite(point.x) && std::isfinite(point.y); };
  bool isEveryCellFinite = std::ranges::all_of(
      cells_, [&](const Cell& cell) { return isFinite(cell.corner) && std::isfinite(cell.advance); });
  if (!isEveryCellFinite || !isFinite(size_) || !std::isfinite(top)) placeNothing();
}

bool TextLayout::follow(std::u32string_view codes, std::size_t first, std::size_t removed, std::size_t added) {
  if (!hasPlaces_ || hasColors_ || !isInOrder_ || resourcesId_ != resources().id() ||
      first + removed >= cells_.size() || codes.size() + removed + 1 != cells_.size() + added) {
    return false;
  }
  const bool wraps = style_.width > 0;
  // The line that holds the edit, and the first of its paragraph: the cells before the edit are as they were.
  auto holder = std::ranges::upper_bound(lines_, first, {}, &Line::first) - 1;
  auto firstLine = static_cast<std::size_t>(holder - lines_.begin());
  while (firstLine > 0 && cells_[lines_[firstLine].first - 1].code != '\n') --firstLine;
  const std::size_t start = lines_[firstLine].first;

  const auto at = cells_.begin() + static_cast<std::ptrdiff_t>(first);
  if (added > removed) {
    cells_.insert(at + static_cast<std::ptrdiff_t>(removed), added - removed, Cell{});
  } else {
    cells_.erase(at + static_cast<std::ptrdiff_t>(added), at + static_cast<std::ptrdiff_t>(removed));
  }
  for (std::size_t i = first; i < first + added; ++i) {
    char32_t code = codes[i] == '\t' ? ' ' : codes[i];
    cells_[i] = {code, {}, code < ' ' ? 0 : style_.font->advance(code, style_.size), {}};
  }
  // The paragraph ends after the first hard break past the new codes; a line of the old layout began there.
  const std::size_t hardBreak = codes.find('\n', first + added);
  const std::size_t end = hardBreak == std::u32string_view::npos ? cells_.size() : hardBreak + 1;
  const std::size_t oldEnd = end + removed - added;
  std::size_t afterLine = firstLine;
  while (afterLine < lines_.size() && lines_[afterLine].first < oldEnd) ++afterLine;

  // In a text that does not wrap and stands at the left, the edit's line goes on from the pen before it.
  const bool goesOn = !wraps && style_.align == 0 && first > start;
  const std::size_t from = goesOn ? first : start;
  const float pen = goesOn ? cells_[first - 1].corner.x + (cells_[first - 1].advance + style_.charSpace) : 0;
  std::vector<char> mayBreak;
  if (wraps) {
    std::u32string paragraph(codes.substr(start, std::min(end, codes.size()) - start));
    std::ranges::replace(paragraph, kNoCharacter, U'\uFFFD');
    mayBreak.resize(end - start);
    resources().findLineBreaks(paragraph, mayBreak);
  }
  std::vector<Line> laid;
  for (std::size_t each = start; each < end;) {
    std::size_t next = fillLine(each, each == start ? from : each, each == start ? pen : 0, mayBreak, start, codes);
    laid.push_back({each, 0, widthOf(each, next)});
    each = next;
  }

  float widest = 0;
  for (std::size_t line = 0; line < firstLine; ++line) widest = std::max(widest, lines_[line].width);
  for (const Line& line : laid) widest = std::max(widest, line.width);
  for (std::size_t line = afterLine; line < lines_.size(); ++line) widest = std::max(widest, lines_[line].width);
  if (!wraps && style_.align != 0 && widest != widestLine_) return false;
  widestLine_ = widest;
  size_.x = wraps ? style_.width : widestLine_;

  const float step = lineHeight() + style_.lineSpace;
  float top = lines_[firstLine].top;
  bool isEveryCellFinite = true;
  for (std::size_t line = 0; line < laid.size(); ++line) {
    const std::size_t lineFirst = laid[line].first, stop = line + 1 < laid.size() ? laid[line + 1].first : end;
    const Vec shift{(size_.x - laid[line].width) * style_.align, top};
    for (std::size_t i = std::max(lineFirst, from); i < stop; ++i) {
      Cell& cell = cells_[i];
      cell.corner = Vec{cell.corner.x, 0} + shift;
      if (i > lineFirst && cell.corner.x < cells_[i - 1].corner.x) isInOrder_ = false;
      isEveryCellFinite = isEveryCellFinite && std::isfinite(cell.corner.x) && std::isfinite(cell.corner.y) &&
                          std::isfinite(cell.advance);
    }
    laid[line].top = top;
    top += step;
  }
  const auto shift = static_cast<std::ptrdiff_t>(added) - static_cast<std::ptrdiff_t>(removed);
  const bool linesMove = laid.size() != afterLine - firstLine;
  for (std::size_t line = afterLine; line < lines_.size(); ++line) {
    lines_[line].first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(lines_[line].first) + shift);
    if (!linesMove) continue;
    lines_[line].top = top;
    top += step;
  }
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(firstLine),
               lines_.begin() + static_cast<std::ptrdiff_t>(afterLine));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(firstLine), laid.begin(), laid.end());
  if (linesMove) {  // the lines below stand a line higher or lower, or more
    for (std::size_t line = firstLine + laid.size(); line < lines_.size(); ++line) {
      for (std::size_t i = lines_[line].first; i < lineEnd(line); ++i) cells_[i].corner.y = lines_[line].top;
    }
  }
  size_.y = 0;
  for (const Line& line : lines_) size_.y = std::max(size_.y, line.top + lineHeight());
  return isEveryCellFinite && std::isfinite(size_.x) && std::isfinite(size_.y) && (!linesMove || std::isfinite(top));
}

void TextLayout::placeNothing() {
  hasPlaces_ = false;
  for (Cell& cell : cells_) cell.corner = {}, cell.advance = 0;
  lines_.assign(1, {0, 0, 0});
  isInOrder_ = true;
  size_ = {};
  widestLine_ = 0;
}

/// Sets cells side by side from `first` on, and gives the first cell of the next line. A line with nowhere to break is
/// cut between two characters as drawn, never inside one (a flag, a letter and its marks), and a character wider than
/// the line takes a line of its own, whole. The characters of the line are found once each, from its start on, however
/// many of its glyphs overflow: one long run of joined emoji is one character, and is read once.
std::size_t TextLayout::fillLine(std::size_t first, std::size_t from, float pen, std::span<const char> mayBreak,
                                 std::size_t breaksFrom, std::u32string_view codes) {
  constexpr float kRoundingSlack = 0.01F;
  std::size_t lastBreak = first;
  // The character that holds the last glyph that overflowed, once one has.
  std::size_t characterStart = first, characterEnd = first;
  for (std::size_t i = from; i < cells_.size(); ++i) {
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
    if (!mayBreak.empty() && mayBreak[i - breaksFrom]) lastBreak = i + 1;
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
