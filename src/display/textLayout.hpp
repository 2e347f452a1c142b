#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "display/font.hpp"
#include "display/gapBuffer.hpp"
#include "display/markup.hpp"

namespace display {

/// The largest size that a text is laid out and drawn at: one glyph of it is far taller than any screen.
inline constexpr float kLargestTextSize = 10000;

namespace textDrawing {
/// How many draws on this thread wrote a text's glyphs into its run of the frame before, where it stood, in place of
/// drawing it anew (TextLayout::drawTakenInPlace): the frame is the same either way, so a test counts these.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local std::uint64_t drawnInPlace;
}  // namespace textDrawing

/// All that decides where the characters of a text go.
struct TextStyle {
  const Font* font = nullptr;
  float size = 0;
  /// Where lines wrap; 0 for nowhere.
  float width = 0;
  /// 0 left, 0.5 centre, 1 right.
  float align = 0;
  float charSpace = 0, lineSpace = 0;

  bool operator==(const TextStyle&) const = default;
  /// Whether its size, width and spaces are all finite numbers.
  bool isFinite() const;
  /// Whether it is finite and its size no more than kLargestTextSize, so that a text may have places in it.
  bool isLaidOut() const { return isFinite() && size <= kLargestTextSize; }
};

/// The codes of a text that a layout follows an edit of: side by side, or held with a gap where the edit was, whose
/// stretches near the edit are read with no more moved than lies between them and the gap.
class EditedCodes {
 public:
  EditedCodes() = default;
  EditedCodes(std::u32string_view codes) : plain_(codes), size_(codes.size()) {}  // NOLINT(google-explicit-constructor)
  explicit EditedCodes(GapBuffer<std::u32string>& codes) : gapped_(&codes), size_(codes.size()) {}

  std::size_t size() const { return size_; }
  char32_t operator[](std::size_t at) const { return gapped_ ? (*gapped_)[at] : plain_[at]; }
  /// The codes from `first` up to `end` side by side, until the next read of a stretch.
  std::u32string_view stretch(std::size_t first, std::size_t end) const {
    if (!gapped_) return plain_.substr(first, end - first);
    const std::span<const char32_t> codes = gapped_->stretch(first, end);
    return {codes.data(), codes.size()};
  }
  /// A copy of the codes from `first` up to `end`.
  std::u32string copy(std::size_t first, std::size_t end) const;
  /// The same, added to the end of `codes`.
  void appendTo(std::u32string& codes, std::size_t first, std::size_t end) const;
  /// Where `code` is first found from `from` on; npos where it is not.
  std::size_t find(char32_t code, std::size_t from) const;
  /// Where the run of spaces that ends at `end` begins: `end` itself where the code before it is no space.
  std::size_t spacesFrom(std::size_t end) const;

 private:
  std::u32string_view plain_;
  GapBuffer<std::u32string>* gapped_ = nullptr;
  std::size_t size_ = 0;
};

/// What a layout knows of its text beside the cells, lines and breaks that it stores: laid out anew, it starts from
/// these as they are here.
struct TextLayoutFindings {
  TextStyle style_;
  int resourcesId_ = 0;
  /// Once known, every advance and the letter spacing are whole multiples of 2^grain_, and none is larger than
  /// largestStep_.
  int grain_ = 1000;
  float largestStep_ = 0;
  bool isGrainKnown_ = false;
  /// Whether a pen has taken a kerning: the cells of a line then only move along where they are placed again.
  bool hasKerned_ = false;
  /// Whether the lines run downwards and the cells of each rightwards, so that a search finds those in view.
  bool isInOrder_ = true;
  /// Of every cell it has held since it was laid out afresh: whether one was a tab, which stands for a blank.
  bool hasTab_ = false;
  /// The cells before it have their places. In a text that wraps, it begins a line and lines_ ends there; in one that
  /// does not, it lies in its only line, and the pen stands at `pendingPen_` there.
  std::size_t laidTo_ = 0;
  float pendingPen_ = 0;
  /// The length in bytes of the text that takeTextAlong took last, where its codes are those of the cells and every
  /// one was read from a regular sequence of one to three bytes, none U+FFFD; 0 otherwise. In 32 bits: that of a text
  /// of 4 GB or more is never its length.
  std::uint32_t regularBytes_ = 0;
  /// Of every cell it has held since it was laid out afresh, the least advance and the largest in size.
  float leastAdvance_ = 0, largestAdvance_ = 0;
  Vec size_;
  /// Where it wraps, the widest line is found only when asked for, once the lines change.
  float widestLine_ = 0;
  bool isWidestKnown_ = true;
  bool hasPlaces_ = true;
  bool hasColors_ = false;
  /// Whether it stands as it was laid out, along one line that does not wrap or kern, with no edit followed since.
  bool isAsLaidAlong_ = false;
};

/// A text broken into lines, with a place for every character. Positions count from its top-left corner.
///
/// A style whose numbers are not all finite, whose size is above kLargestTextSize, or that would take the text beyond
/// finite numbers (a letter spacing of 3e38) gives the text no places: every cell stands at the corner with no advance,
/// the layout has no size, lines no height, and it draws nothing.
class TextLayout : private TextLayoutFindings {
 public:
  struct Cell {
    char32_t code;
    Vec corner;
    float advance;
  };

  TextLayout() = default;
  TextLayout(const StyledText& text, const TextStyle& style) { layOut(text, style); }

  /// Lays `text` out in `style` afresh, exactly as a new layout of it, in the room that this one has: a text written
  /// again and again, as a countdown is, allocates nothing once it has been laid out.
  void layOutAnew(const StyledText& text, const TextStyle& style);

  /// Takes `text`, read from UTF-8 as decodeUtf8 reads it, straight into its cells, where layOutAnew would take its
  /// codes in place of those it has (a figure for a figure as wide, as a countdown's are): the layout is then a fresh
  /// one of them. False where it would not: the text is then to be laid out anew, and cells before the first that
  /// differed may hold its codes already, each with the advance that it has.
  bool takeTextInPlace(std::string_view text, const TextStyle& style);
  /// The same in the style and the Resources that it was laid out in, which the caller knows to be those in use.
  bool takeTextInPlace(std::string_view text) {
    isTakenSinceDrawn_ = true;
    return isAsLaidAlong_ && hasPlaces_ && takeTextAlong(text);
  }
  /// The same, where `taken` is the text that it took in place last (or laid out and then took), whose codes its cells
  /// hold as they were then: where that read regularly and `text` is as long, only the characters from the first byte
  /// that differs on are read, the others taken as they were.
  bool takeTextInPlace(std::string_view text, std::string_view taken) {
    isTakenSinceDrawn_ = true;
    return isAsLaidAlong_ && hasPlaces_ && takeTextAlong(text, taken);
  }

  /// Follows an edit of the plain text it was laid out from: the `removed` codes from `first` on are now the `added`
  /// codes of `codes` from `first` on. Finds the breaks again only near the edit, lays out again only the lines that it
  /// touches (from the line before it in a text that wraps, until a line begins where one began before; in a text that
  /// does not wrap, its line, from the edit on, the cells after the edit moved along where that is exact), moves the
  /// lines after them (which wait for the move, so that the next key moves only the lines between its line and this
  /// one's), and leaves the layout exactly as a fresh one of `codes` in its style. False, with the layout to
  /// be made afresh, where it cannot be sure of that: a text with colours or no places, lines out of order, the widest
  /// line of an aligned text of several lines that does not wrap changed. One line that does not wrap is as wide as
  /// the layout, so that its alignment moves it by nothing: centred or at the right, it is followed as at the left.
  ///
  /// In a font that does not kern, with no advance or letter spacing below 0, it lays out nothing past the edit's
  /// first changed line, or in one line that does not wrap nothing past the edit: those cells are set as they are
  /// read, by `cells()`, `cell`, the size or `draw`, which sets only as far as the view reaches. The first changed
  /// line of a text at the left is laid from the edit on, or from its end where the edit came after it: a key in a long
  /// line of spaces or of tabs, which wraps nowhere, costs what it moves, the line's last break and the blanks that it
  /// ends in counted back once and kept; a letter amid a long run of spaces that goes on to the text's end begins a
  /// line whose spaces wait along it, as far as they are read; and amid a long run that words follow in its paragraph,
  /// it finds the break before the words from what stands before the run alone, and the spaces past the width wait
  /// amid that line while the lines of the words after it are laid. An aligned line's width, which places it, is known
  /// with them waiting, where its sums are exact. So a key costs what shows, however long the text; a layout that
  /// follows edits is read on one thread.
  bool follow(const EditedCodes& codes, std::size_t first, std::size_t removed, std::size_t added);
  bool follow(std::u32string_view codes, std::size_t first, std::size_t removed, std::size_t added) {
    return follow(EditedCodes(codes), first, removed, added);
  }
  /// Whether it was made for `style` and the Resources now in use. A NaN in the style is the same as a NaN here.
  bool suits(const TextStyle& style) const;
  /// Whether its characters have places (see above).
  bool hasPlaces() const { return hasPlaces_; }
  /// The width is the style's, if that has one. An empty text is one line high.
  Vec size() const { return {width(), height()}; }
  float width() const {
    if (!isLaid() && style_.width == 0 && !isWidthKept_) layOutRest();
    return size_.x;
  }
  float height() const {
    if (!isLaid() && style_.width > 0) layOutRest();
    return size_.y;
  }
  float widestLine() const;
  float lineHeight() const { return hasPlaces_ ? style_.font->lineHeight(style_.size) : 0; }
  /// One for each character, and a last one with the code 0 for the end of the text. A cell holds a tab as a space,
  /// and a code that ends a line (endsLine) as a line feed. After an edit, the cells are held with a gap where it was:
  /// this closes it, moving those after it.
  const std::vector<Cell>& cells() const {
    layOutRest();
    return cells_.closed();
  }
  /// The colour of its own that the character `at` has, if any.
  Color colorOf(std::size_t at) const { return at < colors().size() ? colors()[at] : Color(); }
  /// The cell `at`, as cells() gives it, with no more laid out than up to it.
  const Cell& cell(std::size_t at) const {
    if (at >= laidTo_ || areSpacesWaiting_) layOutUpTo(at + 1);
    return cells_[at];
  }

  /// Whether the lines run downwards and the cells of each, as far as they are laid out, rightwards: a search by
  /// place then finds what lies nearest a point.
  bool isInOrder() const { return isInOrder_; }
  /// A line's cells, from its first up to the next line's first, the last line's with the end's cell, and its top.
  struct LineSpan {
    std::size_t first, end;
    float top;
  };
  /// Lays out the lines that wait as far as one whose top is below `y`, and gives how many are laid out: all of them
  /// where none is below it.
  std::size_t linesReaching(float y) const;
  /// The line `line` of those laid out.
  LineSpan lineSpan(std::size_t line) const;
  /// The first cell of `line` whose corner is at or right of `x`, or its end, where it is in order: of cells that
  /// wait along it, only those up to the first right of `x` are laid out.
  std::size_t firstCellFrom(const LineSpan& line, float x) const;

  /// A box, from its corner, outside which `draw` in an ink of `outline` adds no glyph and tests no line as showing:
  /// where it is laid out whole, in places, along one line in order, in a font of outlines. None otherwise.
  std::optional<Box> drawnWithin(float outline) const;

  /// Draws every character in `ink`.
  void draw(const Canvas& canvas, Vec corner, const Ink& ink) const { draw(canvas, corner, ink, false); }
  /// Draws the characters that have a colour of their own in that, and the others in `ink`.
  void drawColored(const Canvas& canvas, Vec corner, const Ink& ink) const { draw(canvas, corner, ink, true); }
  /// Of a text whose codes were taken in place since `run` was drawn, by `drawColored` on `canvas` at `corner` in `ink`
  /// as all of them stand now, the cells where they were: where such a draw would pick what one of its last draws at
  /// that place picked, gives the glyphs of `run` the codes of the cells that it would draw them for, in their order,
  /// and gives true, as though it drew; seen through another transform alone, where it would draw every cell of its
  /// line, each glyph that transform too. False where it would draw otherwise than a glyph of its font for each glyph
  /// of `run`: `run` is then to be drawn anew, some of its codes given already.
  bool drawTakenInPlace(const Canvas& canvas, Vec corner, const Ink& ink, std::span<DrawCommand> run) const;

 private:
  /// Whether a code point draws a glyph: a blank or a control draws none.
  static bool hasShape(char32_t code) { return code > ' '; }

  struct Line {
    std::size_t first;  ///< of its cells, but for the shift it may wait for: read by firstOfLine
    float top;
    float width;  ///< as widthOf gives it
    /// The cell after the last that laying it out looked at: a change beyond it leaves the line as it is. Read by
    /// reachedOfLine.
    std::size_t reached;
  };
  struct Filled {
    std::size_t end, reached;  ///< the cell after the line's last, and after the last it looked at
    /// The first cell that moved along the line as it was, in its place already; none where it is the end.
    std::size_t movedFrom = end;
  };

  /// Takes the codes of `text` in place of its own where that leaves every place, line and size as they are: a text as
  /// long, laid out along one line in `style` as it is, whose changed characters all show and advance exactly as far
  /// as those they replace, as a countdown's figures do. False, with nothing changed that a reader could tell, where
  /// it would not.
  bool takeCodesInPlace(const StyledText& text, const TextStyle& style);
  /// Whether codes may take the places of its own: it stands as laid out along its line, in the Resources in use.
  bool isTakenInPlace() const;
  /// The same in `style`, which it was laid out in to the bit.
  bool isTakenInPlace(const TextStyle& style) const;
  /// Takes the characters of `text` in place of its codes, as takeTextInPlace does where it may.
  bool takeTextAlong(std::string_view text);
  /// The same, from the first byte in which `text` differs from `taken`, as the second takeTextInPlace says.
  bool takeTextAlong(std::string_view text, std::string_view taken);
  /// Takes the characters of `text` from byte `at` on into the cells from `cell` on, as takeTextAlong does, each of
  /// those before taken already: whether every one was, and the text ended with the last cell.
  bool takeTextAlong(std::string_view text, std::size_t at, std::size_t cell);
  /// Takes `code` in place of the cell's other code where both show and it advances as far: whether it did.
  static bool takeChangedCode(Cell& cell, char32_t code, const TextStyle& style);
  /// Lays `text` out in `style`, all but the room of its storage as in a new layout. The first `measured` cells hold
  /// the advances of their codes in its font and size already.
  void layOut(const StyledText& text, const TextStyle& style, std::size_t measured = 0);
  /// Whether every cell has its place, but spaces that wait amid a line (areSpacesWaiting_). After an edit, a layout
  /// may leave the cells past it to be set as they are read, as much of it as a frame shows: `cells()`, `cell`, the
  /// size and `draw` set them as a fresh layout would.
  bool isLaid() const { return laidTo_ == cells_.size(); }
  /// Sets the cells, and in a text that wraps the lines, that wait, up to `end`; all of them.
  void layOutUpTo(std::size_t end) const;
  void layOutRest() const {
    if (!isLaid() || areSpacesWaiting_) layOutUpTo(cells_.size());
  }
  /// Sets the next line of a text that wraps, from laidTo_; its cells before `from` stand on it already, each where
  /// laying it from its start would set it, as on the line that held an edit at the left, before the edit.
  void layNextLine() { layNextLine(laidTo_); }
  void layNextLine(std::size_t from);
  /// The cell after the last in the line from `first` that may end the line before `from`, as a fresh line from
  /// `first` reads its breaks; `first` where none may.
  std::size_t lastBreakBefore(std::size_t first, std::size_t from) const;
  /// The same, read back from `from` through the breaks.
  std::size_t lastBreakReadBack(std::size_t first, std::size_t from) const;
  /// Sets the cells of the one line of a text that does not wrap from laidTo_ up to `end`, or until one past `right`.
  void layAlong(std::size_t end, float right);
  /// The same, of the last line of a text that wraps, whose cells past laidTo_ wait (isTailWaiting_).
  void layTail(std::size_t end, float right);
  /// Where a line laid from `from` would meet the run of spaces ahead that goes on to the text's end, so that the cells
  /// from there wait; none (the cells' count) where no such run is kept.
  std::size_t tailFrom(std::size_t from) const;
  struct SpacesRun;
  /// Of the next line laid from `from` on, the long run of spaces that it goes on through, kept as the run ahead of a
  /// key, which words that overflow the line follow, and a line may end before them; none where there is none, or
  /// spaces wait already.
  SpacesRun spacesBeforeWordsFrom(std::size_t from) const;
  /// Lays the next line from `first`, its pen at `pen` at the cell `from`, through the run of spaces `run` before
  /// words: the spaces as far as the pen stays within the width, the rest waiting (Occasional::waiting), as the words
  /// after them overflow the line, which ends after its last space. False, with the line still to be laid, where the
  /// line ends before the run or the run fits in it.
  bool layBeforeWords(std::size_t first, std::size_t from, float pen, float top, SpacesRun run);
  /// Sets the spaces that wait amid a line up to `end`, or until one past `right`.
  void layWaiting(std::size_t end, float right);
  /// What is known once the last line has its place: the size, and where it does not wrap the widest line.
  void finishLaying();
  /// Where the lowest line ends, or 0 where that is higher: the height of the lines.
  float lowestLineEnd() const;
  /// Whether the cells past an edit that leaves `cellCount` cells may wait until they are read: where they need no
  /// kerning, step rightwards and stay within finite numbers, each set alone as a fresh layout sets it.
  bool mayWait(std::size_t cellCount) const;
  /// Notes for mayWait a tab beside a mark (hasTabBesideAMark_) among the codes from `first` up to `end`, and between
  /// the one before them and the first.
  void noteTabsBesideMarks(const EditedCodes& codes, std::size_t first, std::size_t end);
  /// Notes the advance of a cell for mayWait.
  void noteAdvance(char32_t code, float advance) {
    hasTab_ = hasTab_ || code == '\t';
    leastAdvance_ = std::min(leastAdvance_, advance);
    largestAdvance_ = std::max(largestAdvance_, std::abs(advance));
  }

  /// Sets cells side by side from `first` on, the pen standing at `pen` at the cell `from`. Where `codes` are not
  /// given, the cells' own codes stand for them.
  Filled fillLine(std::size_t first, std::size_t from, float pen, const EditedCodes& codes);
  /// The same, setting none from `stop` on: where the line goes on to there, the cells after it are taken to be those
  /// of a run of spaces to the text's end, which the line ends with.
  Filled fillLine(std::size_t first, std::size_t from, float pen, const EditedCodes& codes, std::size_t stop);
  struct BreaksChanged {
    std::size_t first, end;  ///< the first cell whose break changed, and the cell after the last
  };
  /// Finds the breaks of `codes` again after an edit of the `added` codes from `first` on, which `mayBreak_` already
  /// makes room for. `tookSpacesOnly` says that the codes it took the place of were all spaces, or none.
  BreaksChanged findBreaksAfterEdit(const EditedCodes& codes, std::size_t first, std::size_t added,
                                    bool tookSpacesOnly);
  /// Sets the cells of a line that does not wrap from `from` up to `seam`, the cell after an edit, as fillLine sets
  /// them, and moves those after it up to the line's `end` along by as much as that one moved, where that is exact.
  Filled moveAlong(std::size_t first, std::size_t from, float pen, std::size_t seam, std::size_t end,
                   const EditedCodes& codes);
  /// Keeps the finest multiple of a power of two and the largest of the steps that pens add up.
  void noteStep(float step) {
    if (step == 0) return;
    grain_ = std::min(grain_, grainOf(step));
    largestStep_ = std::max(largestStep_, std::abs(step));
  }
  /// The power of two that `value` is a whole multiple of, as its exponent: where every step that pens add up is such
  /// a multiple of 2^g, each sum smaller than 2^(24+g) is held exactly. Large for 0, and small for what is not finite.
  static int grainOf(float value) {
    constexpr int kNone = 1000, kNotFinite = -1000;
    if (value == 0) return kNone;
    if (!std::isfinite(value)) return kNotFinite;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto exponent = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t significand = (bits & 0x7FFFFF) | (exponent > 0 ? 0x800000 : 0);
    return std::countr_zero(significand) + std::max(exponent, 1) - 150;
  }
  /// Finds the grain and the largest step of every cell, once.
  void knowGrain();
  /// Whether every sum of steps at most `farthest` from 0 is exact, by the grain.
  bool isSummedExactly(float farthest) const;
  /// Of one line that waits past the edit's seam, which stood at `seamBefore` in a line `widthBefore` wide: sets the
  /// cells up to the seam and keeps the line's width, where it is exact, so that it is known with the rest waiting.
  void keepWidth(std::size_t seam, float seamBefore, float widthBefore);
  /// Sets the cells of a line from `from` up to `end` on it, `shift` from where fillLine set them, and gives whether
  /// they all stand within finite numbers.
  bool setOnLine(std::size_t lineFirst, std::size_t from, std::size_t end, Vec shift);
  /// Sets the cells of a line that was laid out before along it again, up to `end`, as fillLine set them.
  void placeAgain(std::size_t line, std::size_t end);
  float widthOf(std::size_t first, std::size_t end) const;
  /// The cell after the last of the line.
  std::size_t lineEnd(std::size_t line) const {
    if (line + 1 < lines_.size()) return firstOfLine(line + 1);
    // Where lines wait, the last laid out ends where they begin, or of one that goes on through the spaces ahead, where
    // its cells laid out end.
    return style_.width > 0 ? laidTo_ : cells_.size();
  }
  /// The first cell of the line, and the cell after the last that laying it out looked at, as the keys since moved
  /// them.
  std::size_t firstOfLine(std::size_t line) const { return lines_[line].first + shiftOf(line); }
  std::size_t reachedOfLine(std::size_t line) const { return lines_[line].reached + shiftOf(line); }
  /// The first line never waits for a shift, and most texts have only that one.
  std::size_t shiftOf(std::size_t line) const {
    return line != 0 && occasional_ && line >= occasional_->shiftedFrom ? occasional_->shiftedBy : 0;
  }
  /// The first line from `least` on that begins at `at` or after it; lines_.size() where none does.
  std::size_t firstLineFrom(std::size_t least, std::size_t at) const;
  /// Moves the lines from `from` on `by` cells on, in the arithmetic of std::size_t, where none before it waits for a
  /// shift: only those between it and where the last key's shift begins are written.
  void shiftLinesFrom(std::size_t from, std::size_t by);
  /// Moves the lines before `end` by the shift that they wait for, so that they hold where they begin, and those from
  /// `end` on wait for it.
  void settleLinesBefore(std::size_t end);
  /// The widest line but those from `first` up to `end`, which a key laid out again as `laid` lines.
  float widestOtherLine(std::size_t first, std::size_t end, std::size_t laid);
  void draw(const Canvas& canvas, Vec corner, const Ink& ink, bool inOwnColors) const;
  /// What a key needs again and again, kept on the thread.
  struct KeyRoom;
  static KeyRoom& keyRoom();
  /// Gives every cell the corner and no advance, and the text no size.
  void placeNothing();

  /// Of a draw, all that picks the cells of a line that can show and the ink that they are filled with, but for the
  /// layout itself and where its canvas shows: the canvas's transform and alpha, the corner and the ink, bit for bit.
  /// The art is the layout's, whose font draws them: on other Resources it is laid out anew, forgetting what it picked.
  struct DrawnAt {
    float transform[6], corner[2], alpha, outline;
    /// Each colour's red, green and blue, then its opacity and whether it is given.
    float top[3], bottom[3];
    std::uint32_t topRest, bottomRest;

    DrawnAt(const Canvas& canvas, Vec corner, const Ink& ink);
    bool operator==(const DrawnAt& other) const;
  };
  /// What a draw of a layout of one line, laid out whole, picked: the cells from `first` up to `end`, of which those
  /// that show were drawn, none where they are the same.
  struct PickedIn {
    /// Where the canvas showed, bit for bit.
    std::array<std::uint32_t, 4> visible{};
    std::uint32_t first = 0, end = 0;
    /// Where it noted sights, at most the leeway that its tests allowed, which a draw that picks the same notes again.
    float leeway = 0;
    bool isLeewayKnown = false;
    /// Whether the draw was done, as it may fail partway.
    bool isDone = false;
    /// How many of those cells have a shape, once a draw in place has counted them.
    static constexpr std::uint32_t kUncounted = ~std::uint32_t{0};
    std::uint32_t shapes = kUncounted;
  };
  /// The last two draws at the same place, their ink faded, and which was the last: a draw at that place where its
  /// canvas shows as in one of them picks the same while no cell moves, so that a countdown whose figures were taken in
  /// place, in a view at rest or going to and fro, draws them with nothing worked out again. Laying out, following an
  /// edit or placing nothing forgets them; they are kept by a draw after codes were taken in place, and by none that
  /// finds them drawn elsewhere otherwise, so that a text that moves each frame, as a list's rows do, keeps nothing.
  struct Picked {
    DrawnAt at;
    FadedInk ink;
    PickedIn in[2];
    std::uint8_t last = 0;
  };
  /// What only some layouts hold, apart, so that a text neither coloured nor drawn in place takes no room for it: the
  /// colours of a text that has its own, and what its draws picked (`picked`). It is made as one of them is first
  /// kept, and kept, emptied, as they are forgotten.
  /// Codes from `start` up to `end` that are all spaces, the one before them none or the start of the text: a run of
  /// spaces, whose start a key that ends it need not count back to again, nor the width of a line that ends in it; or
  /// cells of another such run, as Occasional says. None where `end` is not past `start`.
  struct SpacesRun {
    std::size_t start = 0, end = 0;
  };
  /// Of a text of several lines that does not wrap, the widest line but the one `line` of `lines`, as a key in that
  /// line found it: the next key there reads none of the others. None where `lines` is 0.
  struct OthersWidest {
    std::size_t line = 0, lines = 0;
    float width = 0;
  };
  struct Occasional {
    /// Of the characters from the first on.
    std::vector<Color> colors;
    std::optional<Picked> picked;
    /// A long run of spaces that a key counted back, kept across the edits that leave it spaces.
    SpacesRun spaces;
    /// Cells that all hold a blank, a space or a tab as one (`blanks`), and cells after none of which a line may end
    /// (`unbroken`), each kept where a long stretch of them was counted back for a line's width or its last break: a
    /// key after a paragraph of tabs, which wraps nowhere, counts neither back again. Kept across edits as the run of
    /// spaces is, and `unbroken` cut where a key's breaks changed.
    SpacesRun blanks, unbroken;
    /// A long run of spaces after a key, up to where the codes that are no space begin again, counted on once: a
    /// letter typed amid a long run of spaces finds the breaks past it as they were, where the run reaches its
    /// paragraph's end, and the line that the letter begins goes on through it as it is read; where words follow the
    /// run in its paragraph, only the break before them is found again, and the spaces past the width wait.
    SpacesRun ahead;
    /// A long run of blank cells, spaces or tabs, from near a line's start to the text's end, counted on once as the
    /// line was laid: the line goes on through it as it is read. Kept across edits as the spaces ahead are.
    SpacesRun blanksAhead;
    /// Of a line that goes on through a long run of spaces before words that begin the next line, the cells of the
    /// spaces that wait (areSpacesWaiting_), the first standing at `waitingAt`: the lines after it are laid out with
    /// these cells set only as they are read, as far as a view or a tap reaches along the line.
    SpacesRun waiting;
    Vec waitingAt;
    /// The lines from `shiftedFrom` on begin, and were read up to, `shiftedBy` cells further on than they hold, in the
    /// arithmetic of std::size_t: a key moves only the lines between its line and the last key's, as a gap buffer
    /// moves only what lies between two edits.
    std::size_t shiftedFrom = 0, shiftedBy = 0;
    OthersWidest othersWidest;
    /// Of a text that wraps where a tab stood beside a mark (hasTabBesideAMark_): whether each cell holds a tab, with a
    /// gap where the last edit was, so that a line that waits is cut between the text's own characters.
    GapBuffer<std::vector<char>> tabs;
  };
  mutable std::unique_ptr<Occasional> occasional_;
  Occasional& occasional() const {
    if (!occasional_) [[unlikely]]
      makeOccasional();
    return *occasional_;
  }
  [[gnu::cold, gnu::noinline]] void makeOccasional() const;
  /// The code of the text that the cell `at` holds, as far as the characters go: a tab where it held one, which the
  /// cell holds as a blank.
  char32_t textCodeOf(std::size_t at) const;
  /// Notes which cells hold a tab, all of them from the text's `codes`, where a tab stood beside a mark in a text that
  /// wraps; or none.
  void noteTabCells(const EditedCodes& codes);
  std::span<const Color> colors() const {
    return occasional_ ? std::span<const Color>(occasional_->colors) : std::span<const Color>();
  }
  /// Where the run of spaces that ends at `end` begins, as EditedCodes::spacesFrom finds it in `codes`, its own codes:
  /// a long one is kept, so that the next key near its end finds its start at once.
  std::size_t spacesFrom(const EditedCodes& codes, std::size_t end);
  /// Keeps the run of spaces that it holds across an edit of the `removed` codes from `first` on, now `added`: as far
  /// as it stays a run of spaces after the same code; and the blanks and the stretch without a break so too.
  void keepSpacesAcross(std::size_t first, std::size_t removed, std::size_t added);
  /// Forgets the runs kept, as the codes are laid out afresh.
  void forgetRuns() {
    if (occasional_) {
      Occasional& runs = *occasional_;
      runs.spaces = runs.blanks = runs.unbroken = runs.ahead = runs.blanksAhead = {};
    }
  }
  /// Where the blank cells that end at `end` begin, no further back than `first`: a long run is kept.
  std::size_t blanksFrom(std::size_t first, std::size_t end) const;
  /// The run of spaces kept that `end` ends or lies in, if any.
  const SpacesRun* spacesKeptTo(std::size_t end) const {
    if (!occasional_) return nullptr;
    const SpacesRun& run = occasional_->spaces;
    return end > run.start && end <= run.end ? &run : nullptr;
  }
  /// What its draws picked, if they kept it.
  Picked* picked() const { return isPicked_ ? &*occasional_->picked : nullptr; }
  /// drawTakenInPlace where the canvas is seen through another transform than at the last draw, as of a name that
  /// moved, turned or scaled: where a draw would pick every cell of its line, or none as one out of sight, and the run
  /// holds a glyph for each of those, they take the transform, pens and codes that the draw would give them, and what
  /// it picked is kept as that draw would keep it.
  bool drawMovedInPlace(const Canvas& canvas, Vec corner, const Ink& ink, std::span<DrawCommand> run) const;
  /// The list of commands that a stage's frame last drew it into (ListsMade::now), with no cell moved since; 0 for
  /// none. A draw on a canvas of no stage's frame, as a build with checks draws the tree again, leaves it.
  mutable std::uint64_t drawnIn_ = 0;
  /// Forgets what its draws picked, and where it was drawn, as its cells move.
  void forgetDrawn() {
    isPicked_ = false;
    drawnIn_ = 0;
  }
  /// Whether codes were taken in place since it was last drawn, and the first cell whose code was, counted in 32 bits
  /// as a line's cells picked are (PickedIn).
  mutable bool isTakenSinceDrawn_ = false;
  /// Whether its draws picked what `occasional_` holds.
  mutable bool isPicked_ = false;
  /// Of one line whose cells past an edit wait, whether its width is known, as an aligned line's is kept.
  bool isWidthKept_ : 1 = false;
  /// Of every two codes side by side that it has held since it was laid out, in a style that wraps: whether a tab stood
  /// beside a code that a space in its place would join into one character, as a cell holds a tab as a space; where it
  /// did, the cells that hold a tab are noted (Occasional::tabs). Beside the findings, in room that the layout has to
  /// spare: a bit, as the flags beside it are.
  bool hasTabBesideAMark_ : 1 = false;
  /// Of a text that wraps at the left, whether its last line goes on from laidTo_ through a run of spaces to the text's
  /// end (`Occasional::ahead`), which no glyph of overflows: those cells wait along it, the pen at pendingPen_, and the
  /// line's width is found once they are laid.
  bool isTailWaiting_ : 1 = false;
  /// Whether the cells of a run of spaces amid a line wait (Occasional::waiting).
  bool areSpacesWaiting_ : 1 = false;
  static constexpr std::uint32_t kNoneTaken = ~std::uint32_t{0};
  mutable std::uint32_t takenFrom_ = kNoneTaken;

  /// Small, and with a gap where the last edit was, so that a key in a long text moves none of those after it.
  mutable GapBuffer<std::vector<Cell>> cells_;
  std::vector<Line> lines_;
  /// Where the text wraps, whether a line may end after each cell, with a gap where the last edit was; empty where it
  /// does not.
  GapBuffer<std::vector<char>> mayBreak_;
};

}  // namespace display
