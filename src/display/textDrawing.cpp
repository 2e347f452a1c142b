// How a laid-out text draws: its glyphs in their colours, only those of a long line that the view reaches, and a
// text drawn into the frame before taken in place where it stands as it stood.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

#include "display/resources.hpp"
#include "display/textLayout.hpp"

namespace display {

constinit thread_local std::uint64_t textDrawing::drawnInPlace = 0;

namespace {

constexpr Color kNoColor;

/// The most cells of a line that shows whole or not at all where the view cuts it, 32 characters and the cell that
/// ends the text: only a longer one is drawn as far as the view reaches, its glyphs picked one by one.
constexpr std::ptrdiff_t kWholeLine = 33;

/// Whether a short line whose first and last cells stand at `first` and `last` shows, whole, where its cells that can
/// show are those from `from` to `to`: where any of them can, or not at all. So it draws the same while the view moves
/// till its first or last cell crosses an edge of what can show, as a name at the edge of a scrolled map does; where
/// `room` is given, it takes how far that holds, back and on along the line.
[[gnu::noinline]] bool showsWholeBetween(float first, float last, float from, float to, Box* room) {
  const bool isLeft = last < from, isRight = to < first;
  if (room) {
    if (isLeft) {
      room->left = std::max(room->left, last - from);
    } else if (isRight) {
      room->right = std::min(room->right, first - to);
    } else {
      room->left = std::max(room->left, first - to);
      room->right = std::min(room->right, last - from);
    }
  }
  return !isLeft && !isRight;
}

}  // namespace

std::optional<Box> TextLayout::drawnWithin(float outline) const {
  if (!hasPlaces_ || !isLaid() || !isInOrder_ || lines_.size() != 1 || !style_.font->typeface()) return std::nullopt;
  // Every glyph's pen lies between the first cell's corner and the last's, below the line's top, and its shape within
  // four ems of it; the line is tested with its box grown by an em.
  const Line& line = lines_.front();
  const float left = std::min(0.0F, cells_[0].corner.x), right = std::max(size_.x, cells_[cells_.size() - 1].corner.x);
  const float top = std::min(0.0F, line.top), bottom = std::max(size_.y, line.top + lineHeight());
  return Box{left, top, right, bottom}.grown(5 * style_.size + outline);
}

[[gnu::always_inline]] inline TextLayout::DrawnAt::DrawnAt(const Canvas& canvas, Vec corner, const Ink& ink)
    : transform{canvas.transform().xAxis.x, canvas.transform().xAxis.y,  canvas.transform().yAxis.x,
                canvas.transform().yAxis.y, canvas.transform().origin.x, canvas.transform().origin.y},
      corner{corner.x, corner.y},
      alpha(canvas.alpha()),
      outline(ink.outline),
      top{ink.top.r, ink.top.g, ink.top.b},
      bottom{ink.bottom.r, ink.bottom.g, ink.bottom.b},
      topRest(ink.top.a | std::uint32_t{ink.top.isGiven} << 8),
      bottomRest(ink.bottom.a | std::uint32_t{ink.bottom.isGiven} << 8) {}

[[gnu::always_inline]] inline bool TextLayout::DrawnAt::operator==(const DrawnAt& other) const {
  // Compared as words, bit for bit: a NaN is the same as itself, and -0 another than 0.
  static_assert(sizeof(DrawnAt) % sizeof(std::uint64_t) == 0 && std::is_trivially_copyable_v<DrawnAt>);
  const auto* const one = reinterpret_cast<const char*>(this);
  const auto* const another = reinterpret_cast<const char*>(&other);
  std::uint64_t differs = 0;
#pragma GCC unroll 16
  for (std::size_t at = 0; at < sizeof(DrawnAt); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0, otherWord = 0;
    std::memcpy(&word, one + at, sizeof word);
    std::memcpy(&otherWord, another + at, sizeof otherWord);
    differs |= word ^ otherWord;
  }
  return differs == 0;
}

bool TextLayout::drawTakenInPlace(const Canvas& canvas, Vec corner, const Ink& ink, std::span<DrawCommand> run) const {
  // Drawn last into the frame before, its cells where they stand now, by the stage whose frame this is: a frame that
  // patches the one before draws on a stage's canvas (Canvas::ofPatch).
  const ListsMade* const lists = canvas.lists();
  assert(lists);
  const Typeface* const typeface = style_.font->typeface();
  if (drawnIn_ != lists->before || !isPicked_ || !typeface || !hasPlaces_ || !isLaid() || lines_.size() != 1) {
    return false;
  }
  Picked* const picked = &*occasional_->picked;
  // As `draw` finds what it picked: at the same place, where the canvas shows as then, bit for bit.
  if (!(picked->at == DrawnAt(canvas, corner, ink))) return drawMovedInPlace(canvas, corner, ink, run);
  const auto visible = std::bit_cast<std::array<std::uint64_t, 2>>(canvas.visible());
  for (PickedIn& in : picked->in) {
    // Bit for bit, a word at a time.
    const auto wasVisible = std::bit_cast<std::array<std::uint64_t, 2>>(in.visible);
    if (!in.isDone || ((wasVisible[0] ^ visible[0]) | (wasVisible[1] ^ visible[1])) != 0) continue;
    // One glyph of its font for each cell that has a shape, as `draw` adds them, in order: a character taken in place
    // has a shape where the one it replaced had, so those that have one are counted once while no cell moves. Those
    // before the first cell taken since hold their codes already: the glyphs from there on are the last of the run.
    // Side by side, as a text laid out and not edited since holds them.
    const auto [cells, past] = cells_.pieces(in.first, in.end);
    if (!past.empty()) return false;
    if (in.shapes == PickedIn::kUncounted) {
      in.shapes = static_cast<std::uint32_t>(
          std::ranges::count_if(cells, [](const Cell& cell) { return hasShape(cell.code); }));
    }
    if (in.shapes != run.size()) return false;
    const std::size_t taken = std::clamp<std::size_t>(takenFrom_, in.first, in.end) - in.first;
    std::size_t each = run.size();
    for (std::size_t at = cells.size(); at > taken;) {
      const char32_t code = cells[--at].code;
      if (!hasShape(code)) continue;
      auto* const glyph = each > 0 ? std::get_if<DrawGlyph>(&run[--each]) : nullptr;
      if (!glyph || glyph->typeface != typeface) return false;
      glyph->code = code;
    }
    // As a draw leaves it.
    isTakenSinceDrawn_ = false;
    drawnIn_ = lists->now;
    takenFrom_ = kNoneTaken;
    ++textDrawing::drawnInPlace;
    return true;
  }
  return false;
}

[[gnu::noinline]] bool TextLayout::drawMovedInPlace(const Canvas& canvas, Vec corner, const Ink& ink,
                                                    std::span<DrawCommand> run) const {
  // Seen through another transform alone, as a name that moved: its corner, alpha and ink as at its last draw.
  const DrawnAt at(canvas, corner, ink);
  static_assert(offsetof(DrawnAt, transform) == 0 && sizeof(DrawnAt::transform) == offsetof(DrawnAt, corner));
  Picked* const picked = &*occasional_->picked;
  constexpr std::size_t kFrom = offsetof(DrawnAt, corner);
  if (std::memcmp(reinterpret_cast<const char*>(&picked->at) + kFrom, reinterpret_cast<const char*>(&at) + kFrom,
                  sizeof(DrawnAt) - kFrom) != 0 ||
      canvas.notesSight() || !colors().empty()) {
    return false;
  }
  // Where `draw` would draw every cell of its one short line, as of a text wholly in sight: one glyph of its font for
  // each cell that has a shape, in order, each as `draw` adds it. Or none, where its cells all stand to one side of
  // what can show, or its line shows nowhere, as of a name out of sight, which drew none before either.
  const Line& line = lines_.front();
  std::size_t first = firstOfLine(0), end = lineEnd(0);
  if (end == first || static_cast<std::ptrdiff_t>(end - first) > kWholeLine) return false;
  bool isOutOfSight = false;
  if (const std::optional<Box> inView = isInOrder_ ? canvas.visibleArea(true) : std::nullopt) {
    const Box seen = inView->grown(5 * style_.size + at.outline);
    const float from = seen.top - corner.y - lineHeight(), to = seen.bottom - corner.y;
    isOutOfSight = line.top < from || to < line.top || cells_[cells_.size() - 1].corner.x < seen.left - corner.x ||
                   seen.right - corner.x < cells_[0].corner.x;
    if (!isOutOfSight && !showsWholeBetween(cells_[first].corner.x, cells_[end - 1].corner.x, seen.left - corner.x,
                                            seen.right - corner.x, nullptr)) {
      return false;
    }
  }
  isOutOfSight =
      isOutOfSight || !canvas.shows(Box::at(corner + Vec{0, line.top}, {size_.x, lineHeight()}).grown(style_.size));
  if (isOutOfSight) first = end = 0;
  const auto [cells, past] = cells_.pieces(first, end);
  if (!past.empty()) return false;
  const auto shapes =
      static_cast<std::size_t>(std::ranges::count_if(cells, [](const Cell& cell) { return hasShape(cell.code); }));
  if (shapes != run.size()) return false;
  const Typeface* const typeface = style_.font->typeface();
  const Vec baseline = Typeface::baselineOf(style_.size);
  std::size_t each = 0;
  for (const Cell& cell : cells) {
    if (!hasShape(cell.code)) continue;
    auto* const glyph = std::get_if<DrawGlyph>(&run[each++]);
    if (!glyph || glyph->typeface != typeface) return false;
    glyph->transform = canvas.transform();
    glyph->pen = corner + cell.corner + baseline;
    glyph->code = cell.code;
  }
  // As a draw that keeps what it picked leaves it, at the place it drew at now.
  isTakenSinceDrawn_ = false;
  drawnIn_ = canvas.lists()->now;
  takenFrom_ = kNoneTaken;
  const FadedInk filled = picked->ink;
  *picked = Picked{at, filled, {}};
  PickedIn& in = picked->in[picked->last];
  in.visible = std::bit_cast<std::array<std::uint32_t, 4>>(canvas.visible());
  in.first = static_cast<std::uint32_t>(first);
  in.end = static_cast<std::uint32_t>(end);
  in.leeway = canvas.sightLeeway();
  in.isDone = true;
  in.shapes = static_cast<std::uint32_t>(shapes);
  ++textDrawing::drawnInPlace;
  return true;
}

void TextLayout::draw(const Canvas& canvas, Vec corner, const Ink& ink, bool inOwnColors) const {
  if (const ListsMade* lists = canvas.lists()) drawnIn_ = lists->now, takenFrom_ = kNoneTaken;
  if (!hasPlaces_) return;
  // The cells up to `colored` may have a colour of their own; those after it have none.
  const std::span<const Color> colors = this->colors();
  const std::size_t colored = inOwnColors ? colors.size() : 0;
  const Typeface* const typeface = style_.font->typeface();
  // The cells from `first` up to `end` that show, each as `glyph` adds it (Canvas::glyphs), or else as the font draws
  // it.
  const Vec baseline = Typeface::baselineOf(style_.size);  // as Typeface::penOf adds it
  auto addCells = [&](auto&& glyph, std::size_t first, std::size_t end) {
    const std::size_t split = std::clamp(colored, first, end);
    for (std::size_t at = first; at < split; ++at) {
      const Cell& cell = cells_[at];
      if (hasShape(cell.code)) glyph(cell.code, corner + cell.corner + baseline, colors[at]);
    }
    // The rest as they lie, on either side of the gap that an edit left, with no colour to look up.
    const auto [before, after] = cells_.pieces(split, end);
    for (const std::span<const Cell> piece : {before, after}) {
      for (const Cell& cell : piece) {
        if (hasShape(cell.code)) glyph(cell.code, corner + cell.corner + baseline);
      }
    }
  };
  auto drawCells = [&](std::size_t first, std::size_t end) {
    for (std::size_t at = first; at < end; ++at) {
      const Cell& cell = cells_[at];
      if (!hasShape(cell.code)) continue;
      const Color& own = at < colored ? colors[at] : kNoColor;
      style_.font->draw(canvas, cell.code, corner + cell.corner, style_.size, own.isGiven ? Ink{own, own} : ink);
    }
  };
  // What it picks where it may keep that. A canvas that notes sights is told again what its tests allowed.
  const bool notesSight = canvas.notesSight();
  Picked* picked = this->picked();
  const bool mayPick = (picked || isTakenSinceDrawn_) && isLaid() && lines_.size() == 1;
  const bool keeps = std::exchange(isTakenSinceDrawn_, false) && mayPick;
  const auto visible = std::bit_cast<std::array<std::uint32_t, 4>>(canvas.visible());
  auto isIn = [&](const PickedIn& in) {
    return in.isDone && (in.isLeewayKnown || !notesSight) && in.visible == visible;  // bit for bit
  };
  PickedIn* picking = nullptr;
  if (mayPick) {
    static_assert(sizeof(PickedIn::visible) == sizeof(Box));
    const DrawnAt at(canvas, corner, ink);
    const bool isAt = picked && picked->at == at;
    if (isAt) {
      for (const PickedIn& in : picked->in) {
        if (!isIn(in)) continue;
        canvas.noteTested(in.leeway);
        if (in.first == in.end) return;
        if (typeface) {
          // A call of its own: folded into this function, the copy of the cells picked costs more a glyph.
          const auto copyPicked = [&]() __attribute__((noinline)) {
            canvas.glyphs(*typeface, style_.size, picked->ink,
                          [&](auto&& glyph) { addCells(glyph, in.first, in.end); });
          };
          copyPicked();
        } else {
          drawCells(in.first, in.end);
        }
        return;
      }
    }
    if (!keeps) {
      isPicked_ = false, picked = nullptr;
    } else {
      if (!isAt) {
        picked = &occasional().picked.emplace(Picked{at, {}, {}});
        isPicked_ = true;
      }
      // In place of the one before the last.
      picked->last = static_cast<std::uint8_t>(1 - picked->last);
      picking = &picked->in[picked->last];
      *picking = {};
    }
  }
  // The cells that it draws of its one line, where it keeps them.
  std::size_t pickedFirst = 0, pickedEnd = 0;
  auto keepPicked = [&](const FadedInk& filled) {
    if (!picking) return;
    picked->ink = filled;
    picking->visible = visible;
    picking->first = static_cast<std::uint32_t>(pickedFirst);
    picking->end = static_cast<std::uint32_t>(pickedEnd);
    // Its tests were the first of its own on the canvas, or else allow at most as much as those before did.
    picking->leeway = canvas.sightLeeway();
    picking->isLeewayKnown = notesSight;
    picking->isDone = true;
  };
  // A glyph's shape lies within four ems of its pen; a line shows where its box, grown by an em, does.
  const float reach = 5 * style_.size + ink.outline;
  // Laid out whole, it tells how far what it picks by the view holds: till another glyph of a line that shows comes
  // into the part of itself that it draws, or leaves it.
  const bool isWhole = isLaid() && !areSpacesWaiting_;
  const bool tellsLeeway = isWhole && canvas.notesSight();
  std::optional<Box> inView = isInOrder_ ? canvas.visibleArea(isWhole) : std::nullopt;
  Box seen = inView ? inView->grown(reach) : Box{};
  // How far the part that can show may move back or on along each axis before it picks otherwise: as far back as
  // the nearest cell or line that it would take in or leave out there, and as far on.
  Box room{-KeptContent::kFarthest, -KeptContent::kFarthest, KeptContent::kFarthest, KeptContent::kFarthest};
  auto back = [](float& least, float distance) { least = std::max(least, -distance); };
  auto on = [](float& most, float distance) { most = std::min(most, distance); };
  // Cells that wait are set as far as the view reaches: lines further down, or glyphs further along, show nothing.
  auto& laying = const_cast<TextLayout&>(*this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  if (!isWhole && !inView) layOutRest();
  while (!isLaid() && style_.width > 0 && !isTailWaiting_ &&
         (lines_.empty() || lines_.back().top <= seen.bottom - corner.y)) {
    laying.layNextLine();
  }
  // A last line that goes on through a long run of spaces is laid as far along as the view reaches.
  if (isTailWaiting_) laying.layTail(cells_.size(), seen.right - corner.x);
  // So too spaces that wait amid a line, before the words of the next.
  if (areSpacesWaiting_) laying.layWaiting(cells_.size(), seen.right - corner.x);
  // One line that waits is laid out only as far as the view reaches, unless it is short enough to show whole or not at
  // all: that one is laid out whole, so that it shows as a text laid out anew does, whatever was read of it before.
  if (!isLaid() && style_.width == 0) {
    if (cells_.size() <= static_cast<std::size_t>(kWholeLine)) {
      layOutRest();
    } else {
      laying.layAlong(cells_.size(), seen.right - corner.x);
    }
  }
  // The width of a line that waits is at least that of the part of it laid out, which is enough to show; else it is
  // laid out whole.
  const bool waitsAlong = !isLaid() && style_.width == 0;
  float lineWidth = waitsAlong ? widthOf(0, laidTo_) : size_.x;
  auto line = lines_.begin(), lastLine = lines_.end();
  if (inView) {  // only the lines near the view are tested as a whole
    const float from = seen.top - corner.y - lineHeight(), to = seen.bottom - corner.y;
    line = std::ranges::lower_bound(lines_, from, {}, &Line::top);
    lastLine = std::ranges::upper_bound(line, lastLine, to, {}, &Line::top);
    // Another line is picked once the view moves as far as the nearest left out: one far out of sight is tested by
    // nothing else.
    if (tellsLeeway) {
      if (line != lines_.begin()) back(room.top, from - std::prev(line)->top);
      if (line != lines_.end()) on(room.bottom, line->top - from);
      if (lastLine != lines_.begin()) back(room.top, to - std::prev(lastLine)->top);
      if (lastLine != lines_.end()) on(room.bottom, lastLine->top - to);
    }
  }
  // One line laid out whole, whose cells, in order, all stand left or right of what the view can show, as a text
  // scrolled out of it: below, no cell of it would be picked, so nothing is made ready to draw.
  if (inView && !tellsLeeway && isLaid() && lines_.size() == 1 &&
      (cells_[cells_.size() - 1].corner.x < seen.left - corner.x || seen.right - corner.x < cells_[0].corner.x)) {
    if (picking) keepPicked(typeface ? canvas.faded(ink) : FadedInk{});
    return;
  }
  // Each line near the view, and the cells of it that can show, from one up to another, drawn by `drawPicked`.
  auto drawLines = [&](auto&& drawPicked) {
    for (; line != lastLine; ++line) {
      auto shows = [&] {
        return canvas.shows(Box::at(corner + Vec{0, line->top}, {lineWidth, lineHeight()}).grown(style_.size));
      };
      if (!shows()) {
        if (!waitsAlong || isLaid()) continue;
        layOutRest();
        lineWidth = size_.x;
        if (!shows()) continue;
      }
      const auto index = static_cast<std::size_t>(line - lines_.begin());
      auto cell = cells_.begin() + static_cast<std::ptrdiff_t>(firstOfLine(index));
      std::size_t lineStop = isLaid() || style_.width > 0 ? lineEnd(index) : laidTo_;
      bool isTail = isTailWaiting_ && index + 1 == lines_.size();
      // Spaces that wait amid the line stand past what can show, as the cells of a tail that wait do.
      if (areSpacesWaiting_) {
        const std::size_t waiting = occasional_->waiting.start;
        if (waiting >= firstOfLine(index) && waiting < lineStop) lineStop = waiting, isTail = true;
      }
      auto end = cells_.begin() + static_cast<std::ptrdiff_t>(lineStop);
      if (inView) {  // and of a long line only the glyphs that can show
        auto x = [](const Cell& each) { return each.corner.x; };
        const auto lineStart = cell;
        const float from = seen.left - corner.x, to = seen.right - corner.x;
        if (cell != end && end - cell <= kWholeLine && (isLaid() || style_.width > 0) && !isTail) {
          if (!showsWholeBetween(x(*cell), x(*std::prev(end)), from, to, tellsLeeway ? &room : nullptr)) end = cell;
        } else {
          // A line whose first and last glyphs can show shows whole: no search finds less.
          const bool showsWhole = cell != end && !(x(*cell) < from) && !(to < x(*std::prev(end)));
          if (!showsWhole) cell = std::ranges::lower_bound(lineStart, end, from, {}, x);
          const auto last = showsWhole ? end : std::ranges::upper_bound(cell, end, to, {}, x);
          if (tellsLeeway) {
            if (cell != lineStart) back(room.left, from - std::prev(cell)->corner.x);
            if (cell != end) on(room.right, cell->corner.x - from);
            if (last != lineStart) back(room.left, to - std::prev(last)->corner.x);
            if (last != end) on(room.right, last->corner.x - to);
          }
          end = last;
        }
      }
      pickedFirst = static_cast<std::size_t>(cell - cells_.begin());
      pickedEnd = static_cast<std::size_t>(end - cells_.begin());
      drawPicked(pickedFirst, pickedEnd);
    }
  };
  const FadedInk filled = typeface ? canvas.faded(ink) : FadedInk{};
  if (typeface) {
    // One glyph a character, each added as Typeface::draw adds it, the ink faded once.
    canvas.glyphs(*typeface, style_.size, filled, [&](auto&& glyph) {
      drawLines([&](std::size_t first, std::size_t end) { addCells(glyph, first, end); });
    });
  } else {
    drawLines(drawCells);
  }
  if (inView && tellsLeeway) canvas.noteLeeway(room);
  keepPicked(filled);
}

}  // namespace display
