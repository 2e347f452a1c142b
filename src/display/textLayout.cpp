#include "display/textLayout.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>

#include "display/characters.hpp"
#include "display/resources.hpp"
#include "display/utf8.hpp"

namespace display {
namespace {

constexpr char32_t kNoCharacter = 0xFFFF;

/// A number's exponent bits, all set only where it is infinite or not a number.
constexpr std::uint32_t kExponent = 0x7F800000;

/// Whether two numbers are the same, a NaN as another.
bool isSame(float one, float other) { return one == other || (std::isnan(one) && std::isnan(other)); }

/// How far past a code point a line breaker looks to decide whether a line may end after it, and the characters to
/// decide where one ends, with room to spare: breaks further than this before an edit stay as they were.
constexpr std::size_t kBreakReach = 16;
/// How far from an edit a place where the breaks begin afresh is looked for, before going on to the start of the text,
/// or after the edit to the end of its paragraph.
constexpr std::size_t kFreshSearch = 256;
/// How far a glyph may pass a line's width and still fit on it, as rounding takes it past.
constexpr float kRoundingSlack = 0.01F;

/// Whether the breaks from `at` on are those of the text from `at` on, alone. The breakers' rules look back past a
/// space, a mark, a joiner, a comma or colon between figures or a bracket, and flags pair their regional letters from
/// the first of a run, but never past a letter, a digit, an ideograph or a pictograph: one that begins a character
/// whatever stands before it (display/characters.hpp) begins the breaks afresh, in any script, as does the leading
/// consonant that begins a Hangul syllable written in its letters, which the rules read alone. So do a full stop, a
/// hyphen, a quotation mark, a separator or sign of ASCII and a blank but the space, which both breakers read with the
/// code after them alone; a mark that ends a sentence or opens a bracket; and one that closes a bracket after such a
/// mark or another closing one: a run of "！？", "。」", "......", " - - -" or "　　", where a line has nowhere
/// to break, is not read from its start. The start of a paragraph alone does not: a line may end after a space there,
/// though not after one that begins the text.
bool beginsBreaksAfresh(const EditedCodes& codes, std::size_t at) {
  if (at == 0) return true;
  if (at >= codes.size()) return false;
  const char32_t code = codes[at], before = codes[at - 1];
  return ((isLetterDigitOrPictograph(code) || isStopHyphenOrQuotationMark(code) || isSeparatorOrSign(code) ||
           isBlankButTheSpace(code)) &&
          partsAlways(before, code)) ||
         isEndingOrOpeningMark(code) ||
         (isClosingMark(code) && (isClosingMark(before) || isEndingOrOpeningMark(before)));
}

/// The most codes that two symbols read in pairs and what goes with each span.
constexpr std::size_t kSymbolsPairReach = 8;

/// Where two symbols read in pairs begin that stand, each with the marks, selectors, joiners and spaces after it, just
/// before `at`, so that the breaks from `at` on are those of the codes from there on alone; `at` if there are none.
/// Every such symbol, mark, selector and joiner lies past the ASCII and the blanks that the searches mostly pass; a
/// space just before `at` is left to the search of a run of spaces, which reads from the code before the run.
std::size_t symbolsPairBefore(const EditedCodes& codes, std::size_t at) {
  if (at == 0 || codes[at - 1] <= 0xA0) return at;
  const std::size_t least = at > kSymbolsPairReach ? at - kSymbolsPairReach : 0;
  auto goesWith = [](char32_t code) { return code <= 0xA0 ? code == ' ' : standsInASymbolsPair(code); };
  auto isSymbol = [](char32_t code) { return code > 0xA0 && isSymbolReadInPairs(code); };
  std::size_t start = at;
  for (int symbols = 0; symbols < 2; ++symbols) {
    while (start > least && !isSymbol(codes[start - 1])) {
      if (!goesWith(codes[start - 1])) return at;
      --start;
    }
    if (start == least) return at;
    --start;
  }
  return start;
}

/// Whether a tab and the code beside it, `before` or `after` it, would be one character were the tab a space: a mark, a
/// joiner or a spacing mark after it, or a sign that prepends before it. Elsewhere a tab and a space both end a
/// character on either side, so that the characters of cells that hold a tab as a space are those of the codes.
bool tabJoinsAsASpace(char32_t before, char32_t after) {
  return (before == '\t' && !partsAlways(U' ', after)) || (after == '\t' && !partsAlways(before, U' '));
}

/// The code that a cell holds for `code` of its text: a tab stands as a blank, and each code that ends a line as the
/// line feed, which the lines and their breaks are cut at.
constexpr char32_t cellCodeOf(char32_t code) {
  if (code == '\t') return ' ';
  return endsLine(code) ? U'\n' : code;
}

/// Whether `code` is a regional letter, two of which make a flag.
constexpr bool isRegional(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

/// A place at or before `at` that a step forward over the characters from `at` on never looks back past: one whose code
/// a step back over marks and joiners stops at, a plain character, a control or a character's start whatever stands
/// before it, found near `at` among the `size` codes that `codeAt` gives, or else the start.
template <typename CodeAt>
std::size_t stepsBackTo(const CodeAt& codeAt, std::size_t size, std::size_t at) {
  constexpr std::size_t kNear = 64;
  auto stops = [&](std::size_t place) {
    const char32_t code = codeAt(place);
    return isPlainCharacter(code) || code < ' ' || partsAlways(codeAt(place - 1), code);
  };
  for (std::size_t place = at; place > 0 && at - place < kNear; --place) {
    if (place < size && stops(place)) return place;
  }
  return 0;
}

/// The last place after `first` and at most `at`, near `at`, where a character begins whatever stands before it, among
/// the codes that `codeAt` gives; `first` where none is near. A step forward from there finds the characters that a
/// step from `first` finds, so that a line cut far from its start is not read from it.
template <typename CodeAt>
std::size_t characterStartNear(const CodeAt& codeAt, std::size_t first, std::size_t at) {
  constexpr std::size_t kNear = 64;
  for (std::size_t place = at; place > first && at - place < kNear; --place) {
    if (partsAlways(codeAt(place - 1), codeAt(place))) return place;
  }
  return first;
}

}  // namespace

/// Room kept on the thread for what a key in a field needs again and again: the stretch whose breaks are found again
/// and those breaks, the lines laid out again, and the codes of cells where a line is cut between characters. The room
/// is made when first needed, so that the thread keeps only a pointer: a game loaded as a shared library takes its
/// threads' variables from the few bytes that the loader keeps for all the libraries opened later, the GPU driver's
/// among them.
struct TextLayout::KeyRoom {
  std::u32string stretch;
  std::vector<char> found;
  std::vector<Line> laid;
  std::u32string cutCodes;
};
TextLayout::KeyRoom& TextLayout::keyRoom() {
  thread_local std::unique_ptr<KeyRoom> room;
  if (!room) room = std::make_unique<KeyRoom>();
  return *room;
}

std::u32string EditedCodes::copy(std::size_t first, std::size_t end) const {
  std::u32string codes;
  codes.reserve(end - first);
  appendTo(codes, first, end);
  return codes;
}

void EditedCodes::appendTo(std::u32string& codes, std::size_t first, std::size_t end) const {
  if (!gapped_) {
    codes.append(plain_.substr(first, end - first));
    return;
  }
  // Appended from pointers, as a range of iterators would be copied through a string of its own.
  const auto [before, after] = gapped_->pieces(first, end);
  codes.append(before.data(), before.size()).append(after.data(), after.size());
}

std::size_t EditedCodes::find(char32_t code, std::size_t from) const {
  if (!gapped_) return plain_.find(code, from);
  for (std::size_t at = from; at < size_; ++at) {
    if ((*gapped_)[at] == code) return at;
  }
  return std::u32string_view::npos;
}

std::size_t EditedCodes::spacesFrom(std::size_t end) const {
  auto back = [](std::span<const char32_t> codes) {
    std::size_t at = codes.size();
    while (at > 0 && codes[at - 1] == ' ') --at;
    return codes.size() - at;
  };
  if (!gapped_) return end - back({plain_.data(), end});
  const auto [before, after] = gapped_->pieces(0, end);
  const std::size_t inAfter = back(after);
  return inAfter < after.size() ? end - inAfter : before.size() - back(before);
}

bool TextStyle::isFinite() const {
  return std::isfinite(size) && std::isfinite(width) && std::isfinite(align) && std::isfinite(charSpace) &&
         std::isfinite(lineSpace);
}

void TextLayout::layOutAnew(const StyledText& text, const TextStyle& style) {
  isTakenSinceDrawn_ = true;
  if (takeCodesInPlace(text, style)) return;
  // Its storage keeps the room it has, and is filled anew as a new layout's is. The cells laid out before in the same
  // font, size and Resources hold their codes' advances: a countdown that changes a figure measures only that one.
  const bool isMeasured =
      hasPlaces_ && style_.font == style.font && isSame(style_.size, style.size) && resourcesId_ == resources().id();
  const std::size_t measured = isMeasured ? cells_.size() : 0;
  static_cast<TextLayoutFindings&>(*this) = {};
  layOut(text, style, measured);
}

void TextLayout::layOut(const StyledText& text, const TextStyle& style, std::size_t measured) {
  forgetDrawn();
  hasTabBesideAMark_ = false;
  isTailWaiting_ = false;
  areSpacesWaiting_ = false;
  style_ = style;
  resourcesId_ = resources().id();
  hasColors_ = !text.colors.empty();
  const std::u32string& codes = text.codes;
  const bool isLaidOut = style.isLaidOut();
  if (hasColors_) {
    occasional().colors.assign(text.colors.begin(), text.colors.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                              text.colors.size(), codes.size())));
  } else if (occasional_) {
    occasional_->colors.clear();  // as nearly every text has none of its own
  }
  if (occasional_) {  // of the text before
    forgetRuns();
    occasional_->shiftedBy = 0;
    occasional_->othersWidest = {};
    if (!occasional_->tabs.empty()) occasional_->tabs = std::vector<char>();
  }
  // Each cell written where it stands, the style tested once: a long field lays out its text after each key.
  std::vector<Cell>& cells = cells_.closed();
  std::vector<char>& mayBreak = mayBreak_.closed();
  lines_.clear();
  if (isLaidOut && style.width == 0 && !style.font->kerns()) {
    // Where nothing wraps or kerns, each cell is set whole as it is read, along its line as fillLine sets it.
    measured = std::min(measured, cells.size());
    cells.resize(codes.size() + 1);
    laidTo_ = cells.size();
    mayBreak.clear();
    float pen = 0;
    std::size_t lineFirst = 0;
    auto endLine = [&](std::size_t end) {
      lines_.push_back({lineFirst, 0, widthOf(lineFirst, end), end});
      widestLine_ = std::max(widestLine_, lines_.back().width);
      lineFirst = end;
    };
    // Whether each cell stands at or right of the one before it on its line, and whether a place or an advance is not
    // a finite number, as the lines' pass below would find them where it moves nothing. Held here, with what
    // noteAdvance keeps, so that they stay in registers across the font's calls.
    bool isAlong = true, hasTab = hasTab_;
    std::uint32_t notFinite = 0;
    float least = leastAdvance_, largest = largestAdvance_, before = 0;
    const Font& font = *style.font;
    const float size = style.size, charSpace = style.charSpace;
    auto noteCell = [&](std::size_t i, float advance) {
      isAlong = isAlong && (i == lineFirst || !(pen < before));
      notFinite |= static_cast<std::uint32_t>((std::bit_cast<std::uint32_t>(pen) & kExponent) == kExponent) |
                   static_cast<std::uint32_t>((std::bit_cast<std::uint32_t>(advance) & kExponent) == kExponent);
      before = pen;
    };
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const char32_t given = codes[i];
      const char32_t code = cellCodeOf(given);
      const float advance = i < measured && cells[i].code == code ? cells[i].advance
                            : code < ' '                          ? 0
                                                                  : font.advance(code, size);
      // As noteAdvance notes it.
      hasTab = hasTab || given == '\t';
      least = std::min(least, advance);
      largest = std::max(largest, std::abs(advance));
      noteCell(i, advance);
      cells[i] = {code, {pen, 0}, advance};
      pen += advance + charSpace;
      if (code == '\n') {
        endLine(i + 1);
        pen = 0;
      }
    }
    hasTab_ = hasTab, leastAdvance_ = least, largestAdvance_ = largest;
    noteCell(codes.size(), 0);
    cells.back() = {0, {pen, 0}, 0};
    endLine(cells.size());
    size_.x = widestLine_;
    if (lines_.size() == 1 && std::bit_cast<std::uint32_t>((size_.x - lines_[0].width) * style.align) == 0) {
      // One line that the alignment moves by nothing, exactly: its cells stand where they were set, and each place
      // was a sum from +0, never -0, which adding +0 would have left as it was.
      const float lineHeight = this->lineHeight();
      isInOrder_ = lineHeight + style.lineSpace >= 0 && isAlong;
      size_.y = std::max(size_.y, 0 + lineHeight);
      const float top = 0 + (lineHeight + style.lineSpace);
      if (notFinite != 0 || !std::isfinite(size_.x) || !std::isfinite(size_.y) || !std::isfinite(top)) placeNothing();
      isAsLaidAlong_ = hasPlaces_ && colors().empty();
      return;
    }
  } else {
    cells.assign(codes.size() + 1, Cell{});
    laidTo_ = cells.size();
    for (std::size_t i = 0; i < codes.size(); ++i) {
      char32_t code = cellCodeOf(codes[i]);
      Cell& cell = cells[i];
      cell.code = code;
      cell.advance = code < ' ' || !isLaidOut ? 0 : style.font->advance(code, style.size);
      noteAdvance(codes[i], cell.advance);
    }
    mayBreak.assign(isLaidOut && style.width > 0 ? cells.size() : 0, 0);
    if (!isLaidOut) {
      placeNothing();
      return;
    }

    if (hasTab_) noteTabsBesideMarks(std::u32string_view(codes), 0, codes.size());
    if (style.width > 0) {
      noteTabCells(std::u32string_view(codes));
      // U+FFFF is no character, and a line breaker may take it for the end of the text.
      std::u32string replaced;
      if (codes.find(kNoCharacter) != std::u32string::npos)
        std::ranges::replace(replaced = codes, kNoCharacter, U'\uFFFD');
      resources().findLineBreaks(replaced.empty() ? codes : replaced, mayBreak);
    }
    const EditedCodes given{std::u32string_view(codes)};
    for (std::size_t first = 0; first < cells_.size();) {
      const Filled filled = fillLine(first, first, 0, given);
      lines_.push_back({first, 0, widthOf(first, filled.end), filled.reached});
      widestLine_ = std::max(widestLine_, lines_.back().width);
      first = filled.end;
    }
  }

  size_.x = style.width > 0 ? style.width : widestLine_;
  float top = 0;
  const float lineHeight = this->lineHeight();
  isInOrder_ = lineHeight + style.lineSpace >= 0;
  for (std::size_t line = 0; line < lines_.size(); ++line) {
    const std::size_t first = firstOfLine(line), end = lineEnd(line);
    Vec shift{(size_.x - lines_[line].width) * style.align, top};
    for (std::size_t i = first; i < end; ++i) {
      cells[i].corner = cells[i].corner + shift;
      if (i > first && cells[i].corner.x < cells[i - 1].corner.x) isInOrder_ = false;
    }
    lines_[line].top = top;
    size_.y = std::max(size_.y, top + lineHeight);
    top += lineHeight + style.lineSpace;
  }
  auto isFinite = [](Vec point) { return std::isfinite(point.x) && std::isfinite(point.y); };
  bool isEveryCellFinite = std::ranges::all_of(
      cells, [&](const Cell& cell) { return isFinite(cell.corner) && std::isfinite(cell.advance); });
  if (!isEveryCellFinite || !isFinite(size_) || !std::isfinite(top)) placeNothing();
}

bool TextLayout::isTakenInPlace() const { return isAsLaidAlong_ && hasPlaces_ && resourcesId_ == resources().id(); }

bool TextLayout::isTakenInPlace(const TextStyle& style) const {
  auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  return isTakenInPlace() && style.font == style_.font && bits(style.size) == bits(style_.size) &&
         bits(style.width) == bits(style_.width) && bits(style.align) == bits(style_.align) &&
         bits(style.charSpace) == bits(style_.charSpace) && bits(style.lineSpace) == bits(style_.lineSpace);
}

bool TextLayout::takeChangedCode(Cell& cell, char32_t code, const TextStyle& style) {
  // A character that shows for another that shows leaves the lines, and where blanks end them, as they were.
  if (code <= ' ' || cell.code <= ' ' ||
      std::bit_cast<std::uint32_t>(style.font->advance(code, style.size)) !=
          std::bit_cast<std::uint32_t>(cell.advance)) {
    return false;
  }
  cell.code = code;
  return true;
}

void TextLayout::makeOccasional() const { occasional_ = std::make_unique<Occasional>(); }

bool TextLayout::takeCodesInPlace(const StyledText& text, const TextStyle& style) {
  const std::u32string& codes = text.codes;
  regularBytes_ = 0;
  if (!text.colors.empty() || codes.size() + 1 != cells_.size() || !isTakenInPlace(style)) return false;
  // Each cell keeps its code's advance as it goes, so that a text found otherwise part of the way is laid out anew
  // with the advances that the cells hold.
  std::vector<Cell>& cells = cells_.closed();
  takenFrom_ = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != cells[i].code && !takeChangedCode(cells[i], codes[i], style)) return false;
  }
  return true;
}

bool TextLayout::takeTextInPlace(std::string_view text, const TextStyle& style) {
  isTakenSinceDrawn_ = true;
  return isTakenInPlace(style) && takeTextAlong(text);
}

bool TextLayout::takeTextAlong(std::string_view text, std::size_t at, std::size_t cell) {
  regularBytes_ = 0;
  std::vector<Cell>& cells = cells_.closed();
  const std::size_t count = cells.size() - 1;
  bool isRegular = true;
  takenFrom_ = std::min(takenFrom_, static_cast<std::uint32_t>(cell));
  for (std::size_t i = cell; i < count; ++i) {
    if (at == text.size()) return false;
    const auto [code, length] = decodedAt(text, at);
    at += length;
    // What is not a regular sequence of one to three bytes reads as U+FFFD, or takes four.
    isRegular = isRegular && length <= 3 && code != U'\uFFFD';
    if (code != cells[i].code && !takeChangedCode(cells[i], code, style_)) return false;
  }
  if (at != text.size()) return false;
  // Of a text of 4 GB or more, its length in 32 bits is another: none is taken for it.
  if (isRegular) regularBytes_ = static_cast<std::uint32_t>(text.size());
  return true;
}

bool TextLayout::takeTextAlong(std::string_view text) {
  // Each character takes a byte at least.
  if (text.size() + 1 < cells_.size()) {
    regularBytes_ = 0;
    return false;
  }
  return takeTextAlong(text, 0, 0);
}

bool TextLayout::takeTextAlong(std::string_view text, std::string_view taken) {
  const std::size_t size = text.size();
  if (size == 0 || size != taken.size() || size != regularBytes_) return takeTextAlong(text);
  // Eight bytes at a time, as they lie.
  auto word = [](std::string_view bytes, std::size_t at) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, bytes.data() + at, sizeof eight);
    return eight;
  };
  std::size_t same = 0;
  while (same + 8 <= size && word(text, same) == word(taken, same)) same += 8;
  while (same < size && text[same] == taken[same]) ++same;
  if (same == size) return true;
  // Each character of `taken` is a regular sequence, read from its own bytes alone, and those before the one that
  // differs read alike in `text`, which is as long: the first cell to read is the one of that character.
  auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
  while (same > 0 && continues(taken[same])) --same;
  // A byte that continues a sequence has its high bit set and the one below it clear; the ones so marked, a bit at the
  // foot of each byte, add up in the top byte of their product with a one in each.
  constexpr std::uint64_t kHighBits = 0x8080808080808080, kOnes = 0x0101010101010101;
  std::size_t cell = same, at = 0;
  for (; at + 8 <= same; at += 8) {
    const std::uint64_t eight = word(taken, at);
    cell -= static_cast<std::size_t>((((eight & ~(eight << 1) & kHighBits) >> 7) * kOnes) >> 56);
  }
  for (; at < same; ++at) cell -= static_cast<std::size_t>(continues(taken[at]));
  return cell < cells_.size() ? takeTextAlong(text, same, cell) : takeTextAlong(text);
}

bool TextLayout::follow(const EditedCodes& codes, std::size_t first, std::size_t removed, std::size_t added) {
  isAsLaidAlong_ = false;
  forgetDrawn();
  if (!hasPlaces_ || hasColors_ || !isInOrder_ || resourcesId_ != resources().id() ||
      first + removed >= cells_.size() || codes.size() + removed + 1 != cells_.size() + added) {
    forgetRuns();  // it is to be laid out afresh from codes it knows nothing of
    return false;
  }
  const bool wraps = style_.width > 0;
  const std::u32string_view typed = codes.stretch(first, first + added);
  for (const char32_t code : typed) {
    const char32_t shown = cellCodeOf(code);
    noteAdvance(code, shown < ' ' ? 0 : style_.font->advance(shown, style_.size));
  }
  // The codes side by side change only where the edit is: the typed ones, and those on either side of them.
  const bool hadTabBesideAMark = hasTabBesideAMark_;
  if (hasTab_) noteTabsBesideMarks(codes, first, std::min(codes.size(), first + added + 1));
  const bool typesALineBreak = std::ranges::any_of(typed, endsLine);
  // The cells past the edit wait until they are read, where they may: in a text that wraps, from the first line that
  // the edit changes; in one line that does not wrap, from the edit on, a line break neither typed nor taken away.
  // One line that does not wrap and stays one: its alignment moves it by nothing within the layout, whose width is the
  // line's, so that its cells stand where the pen sets them, as at the left.
  const bool staysOneLine = !wraps && lines_.size() == 1 && !typesALineBreak;
  const bool standsAlong = !wraps && (style_.align == 0 || staysOneLine);
  const bool mayWaitHere = mayWait(cells_.size() + added - removed);
  const bool waits = mayWaitHere && (wraps ? first + removed < laidTo_ : staysOneLine);
  if ((!isLaid() || areSpacesWaiting_) && !waits) layOutRest();
  // An aligned line is placed by its width, which is kept as the cells past the edit wait: from where the cell after
  // the edit stood before it, laid out that far, and where it stands after it.
  const bool keepsWidth = waits && !wraps && style_.align != 0 && (isLaid() || isWidthKept_);
  isWidthKept_ = false;
  float seamBefore = 0;
  if (keepsWidth) {
    layOutUpTo(first + removed + 1);
    seamBefore = cells_[first + removed].corner.x;
  }
  const float widthBefore = size_.x;
  const std::size_t laidBefore = laidTo_;
  const auto by = static_cast<std::ptrdiff_t>(added) - static_cast<std::ptrdiff_t>(removed);
  // The line that holds the edit, and where it ends once the edit is made: where the edit takes its end away (its line
  // break, so that the lines after it join it), none is known before the line is laid out again.
  const std::size_t holder = firstLineFrom(0, first + 1) - 1;
  const std::size_t holderEndBefore = lineEnd(holder);
  const bool keepsHolderEnd = first + removed < holderEndBefore;
  const std::size_t holderEnd =
      keepsHolderEnd ? static_cast<std::size_t>(static_cast<std::ptrdiff_t>(holderEndBefore) + by) : 0;
  // Whether the codes taken away were all spaces: a cell holds a tab as a blank, so where one held a tab, none is
  // known.
  bool tookSpacesOnly = removed == 0;
  if (wraps && !tookSpacesOnly && !hasTab_) {
    const auto [before, after] = cells_.pieces(first, first + removed);
    auto isSpace = [](const Cell& cell) { return cell.code == ' '; };
    tookSpacesOnly = std::ranges::all_of(before, isSpace) && std::ranges::all_of(after, isSpace);
  }
  // The cells after the edit stay where they are, past the gap; a run of spaces kept, as far as it is left.
  keepSpacesAcross(first, removed, added);
  const std::span<Cell> made = cells_.replace(first, removed, added);
  // The cells that hold a tab follow the cells, once noted: all of them as a tab first stands beside a mark.
  if (wraps && hasTabBesideAMark_ && !hadTabBesideAMark) {
    noteTabCells(codes);
  } else if (wraps && hasTabBesideAMark_) {
    const std::span<char> tabs = occasional_->tabs.replace(first, removed, added);
    for (std::size_t i = 0; i < added; ++i) tabs[i] = static_cast<char>(codes[first + i] == '\t');
  }
  const bool wasLaid = laidBefore + added == cells_.size() + removed;
  if (wasLaid) {
    laidTo_ = cells_.size();
  } else if (laidTo_ > first) {
    laidTo_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(laidTo_) + by);
  }
  for (std::size_t i = 0; i < added; ++i) {
    char32_t code = cellCodeOf(codes[first + i]);
    made[i] = {code, {}, code < ' ' ? 0 : style_.font->advance(code, style_.size)};
    if (isGrainKnown_) noteStep(made[i].advance);
  }
  BreaksChanged breaksChanged{first, first + added};
  if (wraps) {
    std::ranges::fill(mayBreak_.replace(first, removed, added), 0);
    const BreaksChanged found = findBreaksAfterEdit(codes, first, added, tookSpacesOnly);
    breaksChanged = {std::min(first, found.first), std::max(first + added, found.end)};
    // Outside the breaks changed, they are as they were.
    if (occasional_ && occasional_->unbroken.end > breaksChanged.first) {
      SpacesRun& unbroken = occasional_->unbroken;
      if (unbroken.start < breaksChanged.first) {
        unbroken.end = breaksChanged.first;
      } else if (unbroken.start < breaksChanged.end) {
        unbroken = {};
      }
    }
  }

  // From the line that holds the edit, or one before it that looked at a break that changed, or in its paragraph at a
  // cell near the edit: the cells before the edit are as they were.
  std::size_t firstLine = holder;
  auto beforeReadsTheEdit = [&](std::size_t line) {
    const std::size_t reached = reachedOfLine(line - 1);
    return reached > breaksChanged.first ||
           (cells_[firstOfLine(line) - 1].code != '\n' && reached + kBreakReach > first);
  };
  while (firstLine > 0 && beforeReadsTheEdit(firstLine)) --firstLine;
  const std::size_t start = firstOfLine(firstLine);
  if (waits && wraps) {  // the lines from the first that the edit changes wait
    // Of the first of them, at the left, the cells before the edit or before its end, if that came first, stand where
    // they stood: it is laid again from there, as a key at the end of a long line of spaces, which wraps nowhere,
    // changes nothing before it.
    std::size_t kept = firstLine == holder ? first : firstOfLine(firstLine + 1);
    // Spaces that wait in a line laid again wait no more, and those of the first of them before `kept` have no place
    // to go on from: it is laid again from the first of them. Those of a line before it stay as they are.
    if (areSpacesWaiting_ && occasional_->waiting.start >= start) {
      kept = std::min(kept, occasional_->waiting.start);
      areSpacesWaiting_ = false;
      occasional_->waiting = {};
    }
    settleLinesBefore(firstLine);
    lines_.resize(firstLine);
    isTailWaiting_ = false;
    if (occasional_) occasional_->shiftedBy = 0;  // the lines laid out from here on hold where they begin
    laidTo_ = start;
    if (kept > start && style_.align == 0) layNextLine(kept);
    return true;
  }

  // In a text that does not wrap and stands at the left, the edit's line goes on from the pen before it, and the cells
  // after the edit move along, where they can exactly.
  const bool goesOn = standsAlong && first > start;
  const std::size_t from = goesOn ? first : start;
  const float pen = goesOn ? cells_[first - 1].corner.x + (cells_[first - 1].advance + style_.charSpace) : 0;
  if (waits) {  // one line that does not wrap, which waits from the edit or from where it waited before
    lines_[0].reached = cells_.size();
    if (wasLaid || first < laidBefore) laidTo_ = from, pendingPen_ = pen;
    if (keepsWidth) keepWidth(first + added, seamBefore, widthBefore);
    return true;
  }
  const bool movesAlong = standsAlong && keepsHolderEnd && first + added + 1 < holderEnd && !typesALineBreak;
  // Lines are laid out again until one begins, past the edit and the breaks it changed, where one began before: from
  // there on the cells, their breaks and so their lines are as they were, further along.
  std::vector<Line>& laid = keyRoom().laid;
  laid.clear();
  std::size_t end = start, afterLine = lines_.size(), movedFrom = 0;
  while (end < cells_.size()) {
    const std::size_t lineFirst = end;
    const Filled filled =
        lineFirst == start && movesAlong
            ? moveAlong(lineFirst, from, pen, first + added, holderEnd, codes)
            : fillLine(lineFirst, lineFirst == start ? from : lineFirst, lineFirst == start ? pen : 0, codes);
    laid.push_back({lineFirst, 0, widthOf(lineFirst, filled.end), filled.reached});
    if (lineFirst == start) movedFrom = filled.movedFrom;
    end = filled.end;
    if (end < breaksChanged.end || end >= cells_.size()) continue;
    const auto before = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(end) - by);
    const std::size_t met = firstLineFrom(firstLine, before);
    if (met < lines_.size() && firstOfLine(met) == before) {
      afterLine = met;
      break;
    }
  }

  if (wraps) {
    // Its width is where it wraps, and the widest line waits until it is asked for.
    isWidestKnown_ = false;
    size_.x = style_.width;
  } else {
    // The lines that stay hold the widest as it was, unless one laid out again was as wide: only then are they read.
    float widest = 0;
    for (const Line& line : laid) widest = std::max(widest, line.width);
    const bool wasWidestLaid = std::any_of(lines_.begin() + static_cast<std::ptrdiff_t>(firstLine),
                                           lines_.begin() + static_cast<std::ptrdiff_t>(afterLine),
                                           [this](const Line& line) { return line.width >= widestLine_; });
    // The widest of the other lines, as a key in one line found it, holds while each key lays out that line alone.
    if (occasional_) {
      const OthersWidest& others = occasional_->othersWidest;
      const bool isKept =
          laid.size() == 1 && afterLine == firstLine + 1 && others.line == firstLine && others.lines == lines_.size();
      if (!isKept) occasional_->othersWidest = {};
    }
    // Where a line laid out again is as wide as the widest before, no other is wider.
    if (wasWidestLaid && widest < widestLine_) {
      widest = std::max(widest, widestOtherLine(firstLine, afterLine, laid.size()));
    } else {
      widest = std::max(widest, widestLine_);
    }
    if (style_.align != 0 && !staysOneLine && widest != widestLine_) return false;
    widestLine_ = widest;
    size_.x = widestLine_;
  }

  const float step = lineHeight() + style_.lineSpace;
  float top = lines_[firstLine].top;
  bool isEveryCellFinite = true;
  for (std::size_t line = 0; line < laid.size(); ++line) {
    const std::size_t lineFirst = laid[line].first, stop = line + 1 < laid.size() ? laid[line + 1].first : end;
    const Vec shift{(size_.x - laid[line].width) * style_.align, top};
    // Cells that moved along stand on their line already, in order and within finite numbers.
    const std::size_t placed = line == 0 ? movedFrom : stop;
    isEveryCellFinite = setOnLine(lineFirst, std::max(lineFirst, from), placed, shift) && isEveryCellFinite;
    if (placed < stop && cells_[placed].corner.x < cells_[placed - 1].corner.x) {
      isInOrder_ = false;
    }
    laid[line].top = top;
    top += step;
  }
  // The lines laid out again take the places of those before, which hold where they begin, and the lines after them
  // move along by as much as the edit, with the shift that the last key left them.
  const bool linesMove = laid.size() != afterLine - firstLine;
  settleLinesBefore(afterLine);
  if (linesMove) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(firstLine),
                 lines_.begin() + static_cast<std::ptrdiff_t>(afterLine));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(firstLine), laid.begin(), laid.end());
    if (occasional_) occasional_->shiftedFrom = occasional_->shiftedFrom + laid.size() - (afterLine - firstLine);
  } else {  // as many as before, in their places: those after them stay where they are
    std::ranges::copy(laid, lines_.begin() + static_cast<std::ptrdiff_t>(firstLine));
  }
  const std::size_t afterLaid = firstLine + laid.size();
  shiftLinesFrom(afterLaid, static_cast<std::size_t>(by));
  // Laying out the last line set the cells that did not fit on it as if they did: they are set again as their own lines
  // begin.
  const std::size_t overrun = laid.back().reached;
  for (std::size_t line = afterLaid; line < lines_.size() && firstOfLine(line) < overrun; ++line) {
    placeAgain(line, std::min(overrun, lineEnd(line)));
  }
  if (linesMove) {  // the lines below stand a line higher or lower, or more
    for (std::size_t line = afterLaid; line < lines_.size(); ++line) {
      lines_[line].top = top;
      top += step;
      for (std::size_t i = firstOfLine(line); i < lineEnd(line); ++i) cells_[i].corner.y = lines_[line].top;
    }
  }
  size_.y = lowestLineEnd();
  return isEveryCellFinite && std::isfinite(size_.x) && std::isfinite(size_.y) && (!linesMove || std::isfinite(top));
}

std::size_t TextLayout::firstLineFrom(std::size_t least, std::size_t at) const {
  // The lines begin in order, as the keys moved them.
  std::size_t low = least, high = lines_.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (firstOfLine(middle) < at) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

void TextLayout::shiftLinesFrom(std::size_t from, std::size_t by) {
  if (by == 0 || from >= lines_.size()) return;
  Occasional& occasional = this->occasional();
  // No line before `from` waits for a shift: those from it up to where the last key's shift begins take this one, and
  // hold it back from what they hold, as they wait for the two together.
  const std::size_t shift = occasional.shiftedBy;
  if (shift != 0) {
    for (std::size_t line = from; line < occasional.shiftedFrom; ++line) {
      lines_[line].first -= shift;
      lines_[line].reached -= shift;
    }
  }
  occasional.shiftedFrom = from;
  occasional.shiftedBy = shift + by;
}

void TextLayout::settleLinesBefore(std::size_t end) {
  if (!occasional_ || occasional_->shiftedBy == 0 || occasional_->shiftedFrom >= end) return;
  Occasional& occasional = *occasional_;
  end = std::min(end, lines_.size());
  for (std::size_t line = occasional.shiftedFrom; line < end; ++line) {
    lines_[line].first += occasional.shiftedBy;
    lines_[line].reached += occasional.shiftedBy;
  }
  occasional.shiftedFrom = end;
  if (end == lines_.size()) occasional.shiftedBy = 0;  // none waits
}

float TextLayout::widestOtherLine(std::size_t first, std::size_t end, std::size_t laid) {
  const OthersWidest* kept = occasional_ ? &occasional_->othersWidest : nullptr;
  if (kept && kept->lines != 0) return kept->width;
  float widest = 0;
  for (std::size_t line = 0; line < first; ++line) widest = std::max(widest, lines_[line].width);
  for (std::size_t line = end; line < lines_.size(); ++line) widest = std::max(widest, lines_[line].width);
  // A line laid out again in its own place leaves the others as they are, for the next key in it.
  if (laid == 1 && end == first + 1) occasional().othersWidest = {first, lines_.size(), widest};
  return widest;
}

std::size_t TextLayout::spacesFrom(const EditedCodes& codes, std::size_t end) {
  if (const SpacesRun* kept = spacesKeptTo(end)) return kept->start;
  const std::size_t start = codes.spacesFrom(end);
  // Kept where it is long enough to be worth the room, so that most texts have none.
  if (end - start > kFreshSearch) occasional().spaces = {start, end};
  return start;
}

void TextLayout::keepSpacesAcross(std::size_t first, std::size_t removed, std::size_t added) {
  if (!occasional_) return;
  auto keep = [&](SpacesRun& run) {
    if (first >= run.end) return;       // after it, or there is none
    if (first + removed < run.start) {  // before it, and before the code before it
      run.start = run.start - removed + added;
      run.end = run.end - removed + added;
    } else if (first > run.start) {  // within it: the cells before the edit stay
      run.end = first;
    } else {
      run = {};
    }
  };
  keep(occasional_->spaces);
  keep(occasional_->blanks);
  keep(occasional_->unbroken);
  // The spaces and blanks ahead stay so after the edit, up to where they ended, which the edit leaves.
  auto keepAhead = [&](SpacesRun& ahead) {
    if (first > ahead.end) return;
    if (first + removed <= ahead.start) {
      ahead.start = ahead.start - removed + added;
      ahead.end = ahead.end - removed + added;
    } else if (first + removed < ahead.end) {
      ahead = {first + added, ahead.end - removed + added};
    } else {
      ahead = {};
    }
  };
  keepAhead(occasional_->ahead);
  keepAhead(occasional_->blanksAhead);
}

std::size_t TextLayout::blanksFrom(std::size_t first, std::size_t end) const {
  if (occasional_) {
    const SpacesRun& kept = occasional_->blanks;
    if (end > kept.start && end <= kept.end) return std::max(first, kept.start);
  }
  std::size_t start = end;
  while (start > first && cells_[start - 1].code == ' ') --start;
  // Kept where it is long enough to be worth the room, so that most texts have none.
  if (end - start > kFreshSearch) occasional().blanks = {start, end};
  return start;
}

TextLayout::BreaksChanged TextLayout::findBreaksAfterEdit(const EditedCodes& codes, std::size_t first,
                                                          std::size_t added, bool tookSpacesOnly) {
  // Breaks are found again from a place before the edit where they begin afresh, far enough before it that the breaks
  // before that place are as they were, to one past it where they begin afresh again, in text the edit left as it was,
  // and a little further, for the breaker to look ahead. That stretch is found again whole, and its breaks from there
  // on must be those found before: if they are not, the breaker looked further than was thought, and the whole
  // text is taken.
  // Before the edit, a regional letter after a break found before begins a flag, and so the breaks afresh, as it
  // parts from what stands before it and both breakers break about it as about an ideograph: a run of flags needs no
  // counting back to where it begins.
  auto isFreshBefore = [&](std::size_t at) {
    return beginsBreaksAfresh(codes, at) || (isRegional(codes[at]) && mayBreak_[at - 1]);
  };
  // Inside a run of spaces no line may end, and what the breakers make of the run's end depends only on what stood
  // before the run: the start of the text, or a code read as itself. So the breaks from a space on are those of that
  // code, one space and the codes after it, which the stretch begins with (`lead`). The run is counted back once.
  // Amid a run of symbols that the breakers read in pairs, the breaks from a place on are those of the two symbols
  // before it and the codes after it: the stretch begins with those two.
  struct {
    char32_t codes[kSymbolsPairReach] = {};
    std::size_t size = 0;
    std::u32string_view view() const { return {codes, size}; }
  } lead;
  std::size_t runStart = 0, runEnd = 0;
  auto freshBefore = [&](std::size_t from, std::size_t least) {
    while (from > least && !isFreshBefore(from)) {
      if (const std::size_t pair = symbolsPairBefore(codes, from); pair != from) {
        lead.size = from - pair;
        for (std::size_t i = pair; i < from; ++i) lead.codes[i - pair] = codes[i];
        return from;
      }
      if (codes[from - 1] != ' ') {
        --from;
        continue;
      }
      if (from - 1 < runStart || from > runEnd) runStart = spacesFrom(codes, from), runEnd = from;
      if (runStart == 0 ? from >= 2 : isReadAsItself(codes[runStart - 1])) {
        lead = {{runStart == 0 ? U' ' : codes[runStart - 1]}, 1};
        return from - 1;
      }
      from = std::max(least, runStart);  // the run is read from before it
    }
    return from;
  };
  const std::size_t near = first > kBreakReach ? first - kBreakReach : 0;
  std::size_t begin = freshBefore(near, near > kFreshSearch ? near - kFreshSearch : 0);
  if (lead.size == 0 && !isFreshBefore(begin)) begin = freshBefore(begin, 0);
  // Where the breaks begin afresh past the edit (or the paragraph ends, or the text), and how far the breaker reads. In
  // a run of spaces, they are as before where the run began past the edit, after a code read as itself, or where the
  // edit took spaces for spaces amid it and two of its spaces stand past the edit: what stood before the run is the
  // same. So are they after two symbols read in pairs past the edit.
  const std::size_t past = first + added;
  const std::size_t last = std::min(codes.size(), first + added + 1 + kFreshSearch);
  bool isSpaced = tookSpacesOnly;
  for (std::size_t i = first; isSpaced && i < first + added; ++i) isSpaced = codes[i] == ' ';
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::size_t notSpace = kNone;  // the last code past the edit that is no space
  // A pair before `at` from `from` on, which the edit left as it was.
  auto isAfterSymbolsPairFrom = [&](std::size_t from, std::size_t at) {
    const std::size_t pair = symbolsPairBefore(codes, at);
    return pair != at && pair >= from;
  };
  auto isFreshAfter = [&](std::size_t at) {
    if (codes[at - 1] != ' ') {
      notSpace = at - 1;
      return beginsBreaksAfresh(codes, at) || isAfterSymbolsPairFrom(past, at);
    }
    if (beginsBreaksAfresh(codes, at)) return true;
    return notSpace == kNone ? isSpaced && at >= first + added + 2 : isReadAsItself(codes[notSpace]);
  };
  // Past a letter typed amid a long run of spaces that goes on to the paragraph's end, no line may end inside the run
  // and none after its last space but at the text's end, whatever stood before it: the breaks past the edit are as they
  // were. The run is counted on once, and kept (`ahead`).
  auto isSpacedToTheEnd = [&](std::size_t end) { return end == codes.size() || codes[end] == '\n'; };
  const SpacesRun* ahead = occasional_ ? &occasional_->ahead : nullptr;
  const bool isAheadKept = ahead && past >= ahead->start && past < ahead->end;
  const bool isAhead = isAheadKept && isSpacedToTheEnd(ahead->end);
  // Past a letter typed amid a long run of spaces that words follow in its paragraph, or one taken back from it, no
  // line may end inside the run, and the breaks from the code after it on are those of the codes from there alone
  // where that code begins them afresh: only the break after the run's last space may change, which depends on what
  // stands before the run (`wordsAfter`).
  SpacesRun wordsAfter;
  std::size_t again = past + 1;
  if (isAheadKept && !isAhead && !isSpaced && ahead->end - past > kFreshSearch) {
    wordsAfter = {past, ahead->end};
  } else {
    while (!isAhead && again < last && codes[again - 1] != '\n' && !isFreshAfter(again)) ++again;
  }
  // Nowhere near: to the paragraph's end. The search took the code before `last` only for one that might begin the
  // breaks afresh, and a mark or a closing bracket there is none, nor a space: the run is counted from it.
  if (!isAhead && wordsAfter.end == 0 && again >= last && last < codes.size()) {
    std::size_t end = last - 1;
    if (notSpace == kNone) {  // spaces alone from the edit on
      while (end < codes.size() && codes[end] == ' ') ++end;
      if (end - past > kFreshSearch) occasional().ahead = {past, end};
      if (!isSpacedToTheEnd(end)) wordsAfter = {past, end};
    }
    if (end > last && isSpacedToTheEnd(end)) {
      again = past + 1;
    } else {
      const std::size_t hardBreak = codes.find('\n', end);
      again = hardBreak == std::u32string_view::npos ? codes.size() : hardBreak + 1;
    }
  }
  // What stands before the run of spaces that the words follow: read as itself, or the start of the text, after
  // which two spaces stand for the run; else the breaks are found to the paragraph's end, as above.
  char32_t beforeRun = 0;
  if (wordsAfter.end != 0) {
    const std::size_t runStart = past > 0 && codes[past - 1] == ' ' ? spacesFrom(codes, past) : past;
    const bool fresh = beginsBreaksAfresh(codes, wordsAfter.end);
    if (fresh && runStart == 0) {
      beforeRun = U' ';
    } else if (fresh && runStart > 0 && isReadAsItself(codes[runStart - 1])) {
      beforeRun = codes[runStart - 1];
    }
    if (beforeRun != 0) {
      again = past + 2;
    } else if (again < wordsAfter.end) {
      const std::size_t hardBreak = codes.find('\n', wordsAfter.end);
      again = hardBreak == std::u32string_view::npos ? codes.size() : hardBreak + 1;
    }
  }
  again = std::min(again, codes.size());
  KeyRoom& room = keyRoom();
  std::u32string& stretch = room.stretch;
  std::vector<char>& found = room.found;
  auto findIn = [&](std::size_t from, std::size_t to) {
    stretch.clear();
    stretch += lead.view();
    codes.appendTo(stretch, from, to);
    std::ranges::replace(stretch, kNoCharacter, U'\uFFFD');
    found.assign(stretch.size(), 0);
    resources().findLineBreaks(stretch, found);
    if (lead.size != 0) found.erase(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(lead.size));
  };
  // How far a stretch from `from` reads, and the code before which its breaks are trusted.
  auto readsTo = [&](std::size_t from) {
    std::size_t to = from;
    while (to < codes.size() && to < from + 2 * kBreakReach && (to == 0 || codes[to - 1] != '\n')) ++to;
    return to;
  };
  // A stretch that stops at a hard break before the text's end reads the code after it too, so that the breaker takes
  // that break as the whole text's, not as its end: the code is not compared.
  auto pastHardBreak = [&](std::size_t to) { return to < codes.size() && codes[to - 1] == '\n' ? to + 1 : to; };
  // The break before the words after a long run of spaces, found from what stands before the run, the run's last space
  // and the codes after it, whose breaks from the words on must be those found before.
  char breakBeforeWords = 0;
  bool isAsFound = true;
  if (beforeRun != 0) {
    const std::size_t words = wordsAfter.end, wordsTo = readsTo(words);
    const bool wordsEndThere = wordsTo == codes.size() || codes[wordsTo - 1] == '\n';
    const std::size_t wordsTrusted = wordsEndThere ? wordsTo : wordsTo - kBreakReach;
    const auto leadBefore = lead;
    lead = {{beforeRun}, 1};
    findIn(words - 1, pastHardBreak(wordsTo));
    lead = leadBefore;
    breakBeforeWords = found[0];
    isAsFound = std::equal(found.begin() + 1, found.begin() + static_cast<std::ptrdiff_t>(wordsTrusted - words + 1),
                           mayBreak_.begin() + static_cast<std::ptrdiff_t>(words));
  }
  std::size_t readTo = readsTo(again);
  // Those from `trusted` on are as found, and the rest only to be compared.
  const bool endsThere = readTo == codes.size() || codes[readTo - 1] == '\n';
  const std::size_t trusted = endsThere ? readTo : readTo - kBreakReach;
  findIn(begin, pastHardBreak(readTo));
  auto isAsBefore = [&](std::size_t from, std::size_t to) {
    return std::equal(found.begin() + static_cast<std::ptrdiff_t>(from - begin),
                      found.begin() + static_cast<std::ptrdiff_t>(to - begin),
                      mayBreak_.begin() + static_cast<std::ptrdiff_t>(from));
  };
  std::size_t keepTo = near, changeTo = again;
  if (!isAsFound || !isAsBefore(begin, std::max(begin, near)) || !isAsBefore(std::min(again, trusted), trusted)) {
    beforeRun = 0;
    begin = 0, readTo = codes.size(), lead.size = 0;
    findIn(begin, readTo);
    keepTo = begin, changeTo = readTo;
  }
  // The breaks found from `keepTo` up to `changeTo` take the place of those before.
  BreaksChanged changed{codes.size(), 0};
  for (std::size_t i = std::max(begin, keepTo); i < changeTo; ++i) {
    if (mayBreak_[i] == found[i - begin]) continue;
    mayBreak_[i] = found[i - begin];
    changed = {std::min(changed.first, i), i + 1};
  }
  if (beforeRun != 0 && mayBreak_[wordsAfter.end - 1] != breakBeforeWords) {
    mayBreak_[wordsAfter.end - 1] = breakBeforeWords;
    changed = {std::min(changed.first, wordsAfter.end - 1), wordsAfter.end};
  }
  return changed;
}

TextLayout::Filled TextLayout::moveAlong(std::size_t first, std::size_t from, float pen, std::size_t seam,
                                         std::size_t end, const EditedCodes& codes) {
  // The cells up to the one after the edit are set as fillLine sets them, the pen at each a float sum of the steps
  // before it; those after it have the same steps after them as before, and stood where that one stood plus their sum.
  // Where every step is a whole multiple of 2^g and every pen, before and after, below 2^(24+g), each of those sums is
  // exact, and so is a cell's place moved along by as much as that one moved. A font that kerns is left to fillLine,
  // whose pens take each kerning anew.
  if (hasKerned_) return fillLine(first, from, pen, codes);
  const float before = cells_[seam].corner.x;
  for (std::size_t i = from; i <= seam; ++i) {
    Cell& cell = cells_[i];
    if (i > first) {
      const float kerning = style_.font->kerning(cells_[i - 1].code, cell.code, style_.size);
      hasKerned_ = hasKerned_ || kerning != 0;
      pen += kerning;
    }
    cell.corner.x = pen;
    pen += cell.advance + style_.charSpace;
  }
  if (hasKerned_) return fillLine(first, seam + 1, pen, codes);
  knowGrain();
  const float by = cells_[seam].corner.x - before;
  auto isExact = [&](float farthest) { return isSummedExactly(farthest); };
  // The line's last cell, first: in a long line it is often where its sums are no longer exact.
  const float last = cells_[end - 1].corner.x;
  float farthest = std::max({std::abs(cells_[seam].corner.x), std::abs(by), std::abs(last), std::abs(last + by)});
  if (!isExact(farthest)) return fillLine(first, seam + 1, pen, codes);
  for (std::size_t i = seam + 1; i < end; ++i) {
    float& x = cells_[i].corner.x;
    farthest = std::max(farthest, std::max(std::abs(x), std::abs(x + by)));
    x += by;
  }
  if (isExact(farthest)) return {end, end, seam + 1};
  return fillLine(first, seam + 1, pen, codes);  // not exactly: each pen as a fresh layout adds it up
}

void TextLayout::knowGrain() {
  if (isGrainKnown_) return;
  for (const Cell& cell : cells_) noteStep(cell.advance);
  noteStep(style_.charSpace);
  isGrainKnown_ = true;
}

bool TextLayout::isSummedExactly(float farthest) const {
  const double exactBelow = std::ldexp(1.0, std::min(grain_ + 24, 1000));
  return static_cast<double>(farthest) + static_cast<double>(largestStep_) < exactBelow;
}

void TextLayout::keepWidth(std::size_t seam, float seamBefore, float widthBefore) {
  layAlong(seam + 1, std::numeric_limits<float>::infinity());
  if (isLaid()) return;  // which found the width as a fresh layout does
  // The last cell that counts in the width: past the seam, it moved along by as much as the seam did, and the line's
  // width with it.
  std::size_t end = cells_.size() - 1;
  while (end > 0 && cells_[end - 1].code < ' ') --end;
  float width = 0;
  if (end > 0 && end - 1 <= seam) {
    // Of cells laid out, up to the text's end, as the blanks it ends in count: short of the end, widthOf would take
    // the last of them for where a line wraps.
    width = widthOf(0, cells_.size());
  } else if (end > 0) {
    // Every pen, before the edit and after it, is a sum of steps that are whole multiples of 2^g, at most the width,
    // and each step no larger than twice the largest: where all stay below 2^(24+g), every sum is exact, and the width
    // after is the width before plus the seam's move, as a fresh layout adds it up.
    knowGrain();
    const float seamAfter = cells_[seam].corner.x, by = seamAfter - seamBefore;
    width = widthBefore + by;
    const float farthest =
        std::max({std::abs(seamBefore), std::abs(seamAfter), std::abs(widthBefore), std::abs(width)});
    if (!isSummedExactly(farthest + largestStep_)) return;  // it is laid out whole when asked
  }
  size_.x = widestLine_ = lines_[0].width = width;
  isWidthKept_ = true;
}

bool TextLayout::setOnLine(std::size_t lineFirst, std::size_t from, std::size_t end, Vec shift) {
  auto notFinite = [](float value) -> unsigned {
    return (std::bit_cast<std::uint32_t>(value) & kExponent) == kExponent ? 1 : 0;
  };
  float previous = from > lineFirst ? cells_[from - 1].corner.x : -std::numeric_limits<float>::infinity();
  bool isInOrder = true;
  unsigned notAllFinite = 0;
  for (std::size_t i = from; i < end; ++i) {
    Cell& cell = cells_[i];
    cell.corner = Vec{cell.corner.x, 0} + shift;
    isInOrder &= cell.corner.x >= previous || i == lineFirst;
    previous = cell.corner.x;
    notAllFinite |= notFinite(cell.corner.x) | notFinite(cell.corner.y) | notFinite(cell.advance);
  }
  isInOrder_ = isInOrder_ && isInOrder;
  return notAllFinite == 0;
}

void TextLayout::placeAgain(std::size_t line, std::size_t end) {
  const std::size_t first = firstOfLine(line);
  const float shift = (size_.x - lines_[line].width) * style_.align;
  float pen = 0;
  for (std::size_t i = first; i < end; ++i) {
    Cell& cell = cells_[i];
    if (i > first) pen += style_.font->kerning(cells_[i - 1].code, cell.code, style_.size);
    cell.corner.x = pen + shift;
    pen += cell.advance + style_.charSpace;
  }
}

void TextLayout::noteTabsBesideMarks(const EditedCodes& codes, std::size_t first, std::size_t end) {
  for (std::size_t at = std::max<std::size_t>(first, 1); at < end && !hasTabBesideAMark_; ++at) {
    hasTabBesideAMark_ = tabJoinsAsASpace(codes[at - 1], codes[at]);
  }
}

void TextLayout::noteTabCells(const EditedCodes& codes) {
  if (!hasTabBesideAMark_) return;
  std::vector<char> tabs(codes.size() + 1, 0);
  for (std::size_t at = 0; at < codes.size(); ++at) tabs[at] = static_cast<char>(codes[at] == '\t');
  occasional().tabs = std::move(tabs);
}

char32_t TextLayout::textCodeOf(std::size_t at) const {
  const char32_t code = cells_[at].code;
  return code == ' ' && occasional_ && !occasional_->tabs.empty() && occasional_->tabs[at] != 0 ? U'\t' : code;
}

bool TextLayout::mayWait(std::size_t cellCount) const {
  // A font that kerns could take a pen anywhere, and a letter spacing below 0 or an advance could take it leftwards.
  // A line that waits is cut between characters by its cells' own codes, a tab where a noted cell held one
  // (textCodeOf): the same characters as the text's.
  if (style_.font->kerns() || !(style_.charSpace >= 0) || !(leastAdvance_ >= 0) ||
      cellCount > (std::size_t{1} << 24U)) {
    return false;
  }
  // No pen goes past the sum of every step, nor a line's top past a step for each cell, and each of the fewer than
  // 2^24 sums rounds upwards by less than a factor of e: a third of the largest float is out of reach.
  const double count = static_cast<double>(cellCount) + 2;
  const double reach = count * (static_cast<double>(largestAdvance_) + style_.charSpace);
  const double across = reach + (std::abs(static_cast<double>(style_.width)) + reach) * std::abs(style_.align);
  const double down = std::abs(static_cast<double>(lines_.empty() ? 0 : lines_.back().top)) +
                      count * std::abs(static_cast<double>(lineHeight()) + style_.lineSpace);
  constexpr double kOutOfReach = std::numeric_limits<float>::max() / 3.0;
  return across < kOutOfReach && down < kOutOfReach;
}

void TextLayout::layOutUpTo(std::size_t end) const {
  // Only follow() leaves cells waiting, and only a layout that it may change can: setting them changes nothing that
  // a reader could tell from a fresh layout.
  auto& laying = const_cast<TextLayout&>(*this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  end = std::min(end, cells_.size());
  if (style_.width > 0) {
    while (laidTo_ < end) {
      if (isTailWaiting_) {
        laying.layTail(end, std::numeric_limits<float>::infinity());
      } else {
        laying.layNextLine();
      }
    }
    // Spaces that wait amid a line, as the lines were laid.
    if (areSpacesWaiting_ && end > occasional_->waiting.start) {
      laying.layWaiting(end, std::numeric_limits<float>::infinity());
    }
  } else if (laidTo_ < end) {
    laying.layAlong(end, std::numeric_limits<float>::infinity());
  }
}

void TextLayout::layNextLine(std::size_t from) {
  forgetDrawn();
  const std::size_t first = laidTo_;
  // The cells before `from` stand where the pen set them, the line being at the left.
  const Cell* before = from > first ? &cells_[from - 1] : nullptr;
  const float pen = before ? before->corner.x + (before->advance + style_.charSpace) : 0;
  const float top = lines_.empty() ? 0 : lines_.back().top + (lineHeight() + style_.lineSpace);
  // Only where the run ahead kept ends before the text's last code, as a run of spaces before words does.
  if (occasional_ && from < occasional_->ahead.end && occasional_->ahead.end + 1 < cells_.size()) {
    if (const SpacesRun run = spacesBeforeWordsFrom(from); run.end != 0 && layBeforeWords(first, from, pen, top, run)) {
      return;
    }
  }
  const std::size_t stop = tailFrom(from);
  const Filled filled = fillLine(first, from, pen, {}, stop);
  if (filled.end == cells_.size() && stop < cells_.size()) {
    // It goes on through the spaces ahead to the text's end, which wait; the line is at the left, and its width is
    // found once they are laid.
    lines_.push_back({first, top, 0, filled.reached});
    setOnLine(first, from, stop, {0, top});
    const Cell* last = stop > first ? &cells_[stop - 1] : nullptr;
    pendingPen_ = last && stop > from ? last->corner.x + (last->advance + style_.charSpace) : pen;
    laidTo_ = stop;
    isTailWaiting_ = true;
    return;
  }
  const float width = widthOf(first, filled.end);
  lines_.push_back({first, top, width, filled.reached});
  setOnLine(first, from, filled.end, {(size_.x - width) * style_.align, top});
  laidTo_ = filled.end;
  if (isLaid()) finishLaying();
}

TextLayout::SpacesRun TextLayout::spacesBeforeWordsFrom(std::size_t from) const {
  if (!occasional_ || areSpacesWaiting_ || from + 1 >= cells_.size()) return {};
  // The line begins with the run, or its first cell is followed by it, as after a letter typed amid it.
  const SpacesRun& ahead = occasional_->ahead;
  const std::size_t start = cells_[from].code == ' ' ? from : from + 1;
  if (start < ahead.start || start >= ahead.end || ahead.end - start <= kFreshSearch) return {};
  if (style_.align != 0 || style_.font->kerns()) return {};
  const std::size_t end = ahead.end;
  if (end + 1 >= cells_.size() || !hasShape(cells_[end].code) || mayBreak_[end - 1] == 0) return {};
  return {start, end};
}

bool TextLayout::layBeforeWords(std::size_t first, std::size_t from, float pen, float top, SpacesRun run) {
  const Filled filled = fillLine(first, from, pen, {}, run.start);
  if (filled.end != cells_.size()) return false;  // it ends before the run
  if (run.start > from) {
    const Cell& last = cells_[run.start - 1];
    pen = last.corner.x + (last.advance + style_.charSpace);
  }
  // As fillLine sets them, while a glyph at the pen would still fit. No step is below 0, nor does the font kern
  // (mayWait), so that the pen goes on no less from there, and the glyph of the words after the run overflows.
  const float fits = style_.width + kRoundingSlack;
  std::size_t at = run.start;
  for (; at < run.end && !(pen > fits); ++at) {
    cells_[at].corner.x = pen;
    pen += cells_[at].advance + style_.charSpace;
  }
  if (at == run.end) return false;
  // The line ends after the run's last space, where a line may end, as fillLine ends it there; its width is that of
  // what stands before the run, the spaces it ends in counting for none where it wraps.
  setOnLine(first, from, at, {0, top});
  lines_.push_back({first, top, widthOf(first, run.end), run.end + 1});
  occasional_->waiting = {at, run.end};
  occasional_->waitingAt = {pen, top};
  areSpacesWaiting_ = true;
  laidTo_ = run.end;
  return true;
}

void TextLayout::layWaiting(std::size_t end, float right) {
  forgetDrawn();
  // As fillLine sets them, with no kerning, on the line's top at the left.
  SpacesRun& waiting = occasional_->waiting;
  float pen = occasional_->waitingAt.x;
  const float top = occasional_->waitingAt.y;
  end = std::min(end, waiting.end);
  std::size_t i = waiting.start;
  while (i < end) {
    Cell& cell = cells_[i++];
    cell.corner = Vec{pen, 0} + Vec{0, top};
    pen += cell.advance + style_.charSpace;
    if (cell.corner.x > right) break;
  }
  waiting.start = i, occasional_->waitingAt.x = pen;
  if (i == waiting.end) {
    areSpacesWaiting_ = false;
    waiting = {};
  }
}

std::size_t TextLayout::tailFrom(std::size_t from) const {
  // A short rest is laid at once, and a line that begins with no blank but before one, as nearly all do, at once too.
  const std::size_t none = cells_.size(), last = none - 1;
  if (from + kFreshSearch >= last || style_.align != 0) return none;
  auto isTail = [&](const SpacesRun& run) {
    return run.end == last && from < run.end && run.end - std::max(from, run.start) > kFreshSearch;
  };
  if (occasional_ && isTail(occasional_->ahead)) return std::max(from, occasional_->ahead.start);
  if (occasional_ && isTail(occasional_->blanksAhead)) return std::max(from, occasional_->blanksAhead.start);
  // Else blanks that begin the line or follow its first cell, as after a letter typed amid a paragraph of tabs, are
  // counted on once.
  const std::size_t start = cells_[from].code == ' ' ? from : from + 1;
  if (cells_[start].code != ' ' || style_.font->kerns()) return none;
  // A run of spaces ahead kept that something no blank ends before the text's end is none.
  if (occasional_) {
    const SpacesRun& ahead = occasional_->ahead;
    if (start >= ahead.start && start < ahead.end && ahead.end < last && cells_[ahead.end].code != ' ') return none;
  }
  std::size_t end = start;
  while (end < last && cells_[end].code == ' ') ++end;
  if (end != last || end - start <= kFreshSearch) return none;
  occasional().blanksAhead = {start, end};
  return start;
}

void TextLayout::layTail(std::size_t end, float right) {
  forgetDrawn();
  // As fillLine sets them, with no kerning, on the line's top at the left.
  const float top = lines_.back().top;
  float pen = pendingPen_;
  std::size_t i = laidTo_;
  while (i < end) {
    Cell& cell = cells_[i++];
    cell.corner = Vec{pen, 0} + Vec{0, top};
    pen += cell.advance + style_.charSpace;
    if (cell.corner.x > right) break;
  }
  laidTo_ = i, pendingPen_ = pen;
  if (isLaid()) {
    isTailWaiting_ = false;
    lines_.back().width = widthOf(lines_.back().first, cells_.size());
    finishLaying();
  }
}

void TextLayout::layAlong(std::size_t end, float right) {
  forgetDrawn();
  // As fillLine sets them, with no kerning, standing on the line's top at the left.
  const float top = lines_[0].top;
  float pen = pendingPen_;
  std::size_t i = laidTo_;
  while (i < end) {
    Cell& cell = cells_[i++];
    cell.corner = Vec{pen, 0} + Vec{0, top};
    pen += cell.advance + style_.charSpace;
    if (cell.corner.x > right) break;
  }
  laidTo_ = i, pendingPen_ = pen;
  if (isLaid()) {
    lines_[0].width = widthOf(0, cells_.size());
    finishLaying();
  }
}

void TextLayout::finishLaying() {
  size_.y = lowestLineEnd();
  if (style_.width > 0) {
    // Its width is where it wraps: the widest line waits until it is asked for, so that a key at the end of a long
    // paragraph reads only the lines that it laid out again.
    isWidestKnown_ = false;
    size_.x = style_.width;
    return;
  }
  widestLine_ = 0;
  for (const Line& line : lines_) widestLine_ = std::max(widestLine_, line.width);
  size_.x = widestLine_;
}

float TextLayout::lowestLineEnd() const {
  // Each line's top is the one before's plus the same step, and adding one number to another never reverses their
  // order, so the first line or the last ends lowest: the same as the most of every line's end, from 0.
  const float lineHeight = this->lineHeight();
  return std::max(std::max(0.0F, lines_.front().top + lineHeight), lines_.back().top + lineHeight);
}

std::size_t TextLayout::linesReaching(float y) const {
  auto& laying = const_cast<TextLayout&>(*this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  while (!isLaid() && style_.width > 0 && !isTailWaiting_ && (lines_.empty() || !(lines_.back().top > y))) {
    laying.layNextLine();
  }
  return lines_.size();
}

TextLayout::LineSpan TextLayout::lineSpan(std::size_t line) const {
  // The last line laid out of a text that wraps ends where the lines that wait begin, unless it goes on to the end.
  const bool isLast = line + 1 == lines_.size();
  const std::size_t end = !isLast                               ? firstOfLine(line + 1)
                          : isTailWaiting_ || style_.width == 0 ? cells_.size()
                                                                : laidTo_;
  return {firstOfLine(line), end, lines_[line].top};
}

std::size_t TextLayout::firstCellFrom(const LineSpan& line, float x) const {
  // Cells that wait along the line are laid as far as `x` reaches, as a draw lays them as far as the view does.
  auto& laying = const_cast<TextLayout&>(*this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  if (laidTo_ < line.end && (laidTo_ <= line.first || cells_[laidTo_ - 1].corner.x < x)) {
    if (isTailWaiting_) {
      laying.layTail(line.end, x);
    } else {
      laying.layAlong(line.end, x);
    }
  }
  // So are spaces that wait amid it.
  std::size_t laid = laidTo_;
  if (areSpacesWaiting_ && occasional_->waiting.start >= line.first && occasional_->waiting.start < line.end) {
    const std::size_t start = occasional_->waiting.start;
    if (start == line.first || cells_[start - 1].corner.x < x) laying.layWaiting(line.end, x);
    if (areSpacesWaiting_) laid = occasional_->waiting.start;
  }
  std::size_t low = line.first, high = std::min(line.end, laid);
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (cells_[middle].corner.x < x) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low == laid ? line.end : low;
}

float TextLayout::widestLine() const {
  layOutRest();
  if (!isWidestKnown_) {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    auto& finding = const_cast<TextLayout&>(*this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    finding.widestLine_ = widest;
    finding.isWidestKnown_ = true;
  }
  return widestLine_;
}

void TextLayout::placeNothing() {
  forgetDrawn();
  hasPlaces_ = false;
  laidTo_ = cells_.size();
  for (Cell& cell : cells_.whole()) cell.corner = {}, cell.advance = 0;
  lines_.assign(1, {0, 0, 0, 0});
  isTailWaiting_ = false;
  areSpacesWaiting_ = false;
  if (occasional_) occasional_->shiftedBy = 0, occasional_->othersWidest = {};
  isInOrder_ = true;
  size_ = {};
  widestLine_ = 0;
  isWidestKnown_ = true;
}

/// Sets cells side by side from `first` on, and gives the first cell of the next line. A line with nowhere to break is
/// cut between two characters as drawn, never inside one (a flag, a letter and its marks), and a character wider than
/// the line takes a line of its own, whole. The characters of the line are found once each, from its start on or from
/// one that begins near the first glyph that overflows, however many of its glyphs overflow: one long run of joined
/// emoji is one character, and is read once, and a line of tabs cut before a letter is not read from its start.
TextLayout::Filled TextLayout::fillLine(std::size_t first, std::size_t from, float pen, const EditedCodes& codes) {
  return fillLine(first, from, pen, codes, cells_.size());
}

TextLayout::Filled TextLayout::fillLine(std::size_t first, std::size_t from, float pen, const EditedCodes& codes,
                                        std::size_t stop) {
  // Going on along a line laid before up to `from`: it ends there if a line break does, else it may end after the last
  // place before `from` that a line may end after.
  if (from > first && cells_[from - 1].code == '\n') return {from, from};
  std::size_t lastBreak = from > first && !mayBreak_.empty() ? lastBreakBefore(first, from) : first;
  // The character that holds the last glyph that overflowed, once one has.
  std::size_t characterStart = first, characterEnd = first;
  // The cells and breaks from `from` on, side by side, held here so that the pen stays in a register across the font's
  // calls. A gap after `from` moves there, from the edit on the line or just before it.
  const std::size_t count = cells_.size();
  const std::span<Cell> cells = cells_.from(from);
  const std::span<const char> mayBreak = mayBreak_.empty() ? std::span<const char>() : mayBreak_.from(from);
  char32_t before = from > first ? cells_[from - 1].code : 0;
  bool hasKerned = false;
  // Where a line is cut between characters: the codes from a place that no step from the line on looks back past, or
  // where none are given, the cells' own.
  std::u32string* ownCodes = nullptr;
  std::u32string_view cutCodes;
  std::size_t cutCodesAt = 0;
  bool hasCutCodes = false, isOwnCodes = false;
  // Where a tab stood beside a mark, the cells noted as tabs stand for them (textCodeOf).
  const bool notesTabs = occasional_ && !occasional_->tabs.empty();
  auto ownCodesUpTo = [&](std::size_t end) {
    end = std::min(end, count - 1);
    std::size_t each = cutCodesAt + ownCodes->size();
    if (notesTabs) {
      for (; each < end; ++each) *ownCodes += textCodeOf(each);
    } else {
      for (; each < end; ++each) *ownCodes += cells_[each].code;
    }
    cutCodes = *ownCodes;
  };
  auto done = [&](std::size_t end, std::size_t reached) {
    hasKerned_ = hasKerned_ || hasKerned;
    return Filled{end, reached};
  };
  for (std::size_t i = from; i < stop; ++i) {
    Cell& cell = cells[i - from];
    if (i > first) {
      const float kerning = style_.font->kerning(before, cell.code, style_.size);
      hasKerned |= kerning != 0;
      pen += kerning;
    }
    before = cell.code;
    bool overflows = style_.width > 0 && hasShape(cell.code) && pen + cell.advance > style_.width + kRoundingSlack;
    if (overflows && i > first) {
      if (lastBreak > first) return done(lastBreak, i + 1);
      if (!hasCutCodes) {
        hasCutCodes = true;
        isOwnCodes = codes.size() + 1 != count;
        // The characters are stepped over from one that begins near the overflow, or else from the line's start.
        if (!isOwnCodes) {
          auto codeAt = [&](std::size_t at) { return codes[at]; };
          characterStart = characterEnd = characterStartNear(codeAt, first, i);
          cutCodesAt = stepsBackTo(codeAt, codes.size(), characterEnd);
          cutCodes = codes.stretch(cutCodesAt, codes.size());
        } else {
          auto cutNear = [&](const auto& codeAt) {
            characterStart = characterEnd = characterStartNear(codeAt, first, i);
            cutCodesAt = stepsBackTo(codeAt, count - 1, characterEnd);
          };
          if (notesTabs) {
            cutNear([&](std::size_t at) { return textCodeOf(at); });
          } else {
            cutNear([&](std::size_t at) { return cells_[at].code; });
          }
          ownCodes = &keyRoom().cutCodes;
          ownCodes->clear();
          ownCodesUpTo(i + 1);
        }
      }
      while (characterEnd <= i) {
        characterStart = characterEnd;
        characterEnd = cutCodesAt + characterEndAfter(cutCodes, characterEnd - cutCodesAt);
        // The cells' codes are copied as far as the characters reach, each time twice as far: a character that ends
        // where the copy does may go on past it.
        while (isOwnCodes && characterEnd == cutCodesAt + cutCodes.size() && characterEnd + 1 < count) {
          ownCodesUpTo(characterEnd + (characterEnd - cutCodesAt) + 1);
          characterEnd = cutCodesAt + characterEndAfter(cutCodes, characterStart - cutCodesAt);
        }
      }
      if (characterStart > first) return done(characterStart, i + 1);
    }
    cell.corner.x = pen;
    pen += cell.advance + style_.charSpace;
    if (cell.code == '\n') return done(i + 1, i + 1);
    if (!mayBreak.empty() && mayBreak[i - from]) lastBreak = i + 1;
  }
  return done(count, count);
}

std::size_t TextLayout::lastBreakBefore(std::size_t first, std::size_t from) const {
  // A long stretch without a break, kept, is passed at once, and the breaks after it read back as far as it.
  const SpacesRun* kept = occasional_ ? &occasional_->unbroken : nullptr;
  if (!kept || kept->end <= std::max(first, kept->start) || kept->start >= from) {
    const std::size_t found = lastBreakReadBack(first, from);
    // Kept where it is long enough to be worth the room.
    if (from - found > kFreshSearch) occasional().unbroken = {found, from};
    return found;
  }
  const std::size_t keptEnd = std::min(kept->end, from);
  if (const std::size_t found = lastBreakReadBack(keptEnd, from); found > keptEnd) return found;
  // None from the stretch's start up to `from`.
  if (kept->start <= first) return first;
  const std::size_t found = lastBreakReadBack(first, kept->start);
  occasional_->unbroken = {found, std::max(from, kept->end)};
  return found;
}

std::size_t TextLayout::lastBreakReadBack(std::size_t first, std::size_t from) const {
  // Read back from `from`, eight at a time where they lie side by side: a line of spaces has no break but at its end.
  const auto [before, after] = mayBreak_.pieces(first, from);
  auto lastIn = [](std::span<const char> breaks) {
    std::size_t end = breaks.size();
    for (std::uint64_t eight = 0; end >= 8; end -= 8) {
      std::memcpy(&eight, breaks.data() + end - 8, sizeof eight);
      if (eight != 0) break;
    }
    while (end > 0 && breaks[end - 1] == 0) --end;
    return end;
  };
  if (const std::size_t inAfter = lastIn(after); inAfter > 0) return first + before.size() + inAfter;
  return first + lastIn(before);
}

/// Blanks at the end of a line count only as far as they fit, and not at all where it wraps.
float TextLayout::widthOf(std::size_t first, std::size_t end) const {
  bool wraps = cells_[end - 1].code == ' ';
  while (end > first && (cells_[end - 1].code < ' ' || (wraps && cells_[end - 1].code == ' '))) {
    // A long run of spaces or blanks kept is passed at once.
    const SpacesRun* spaces = wraps ? spacesKeptTo(end) : nullptr;
    if (!spaces && wraps && occasional_ && end > occasional_->ahead.start && end <= occasional_->ahead.end) {
      spaces = &occasional_->ahead;
    }
    end = spaces                                 ? std::max(first, spaces->start)
          : wraps && cells_[end - 1].code == ' ' ? blanksFrom(first, end)
                                                 : end - 1;
  }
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

}  // namespace display
