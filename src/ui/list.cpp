#include "ui/list.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>

#include "display/field.hpp"
#include "display/finger.hpp"
#include "display/frames.hpp"
#include "display/lookupError.hpp"
#include "display/placesFound.hpp"
#include "display/placesRoom.hpp"
#include "display/resources.hpp"
#include "display/writtenPlaces.hpp"
#include "ui/prefabRoot.hpp"

namespace ui {

using namespace display;

namespace {

/// The offset that rows are placed from, while the list has scrolled to `offset`; where a virtual list has moved its
/// offset along with its rows by `drifted`, that moves it too, so that they stand, to the bit, where that move found
/// them.
double baseFor(double offset, double drifted = 0) {
  constexpr double kStep = 4096;
  return std::trunc((offset - drifted) / kStep) * kStep + drifted;
}

bool isSameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

/// Whether `row` may be one that the list made: under the tag that it gives its rows, and a prefab's root, as `make`
/// gives. Anything else among its rows is the controller's own, which the list frees as it takes it out.
/// Its kind is told by where its kind's record lies, which is one for the whole program.
[[gnu::always_inline]] inline bool mayBeMade(const Object& row) {
  return &typeid(row) == &typeid(PrefabRoot) && row.tag() == "row";
}

/// Throws for a count of rows that no list can scroll through, naming the call that was given it.
void refuseTooMany(std::string_view call, std::size_t count, const Object& list) {
  if (count <= List::kMostRows) [[likely]]
    return;
  throw std::invalid_argument("ui::List::" + std::string(call) + ": " + std::to_string(count) + " rows" +
                              placeOf(list) + " are more than the " + std::to_string(List::kMostRows) +
                              " that a list can scroll through");
}

}  // namespace

Vec List::childOrigin() const {
  Paddings by = paddings();
  Vec origin = box().corner() + Vec{by.left, by.top};
  // Rows are placed from offsets that follow the scrolling in steps, and the origin scrolls the rest: those of a
  // virtual list given a source from where it last placed them, other rows from their base. Rows inserted one by one
  // into a virtual list are placed from the offset.
  if (!kept_ && window_) {
    for (Axis axis : {kX, kY}) origin[axis] -= static_cast<float>(scrollOffset(axis) - window_->rowsBase[axis]);
  } else if (kept_ && kept_->isPlacedFromBase) {
    for (Axis axis : {kX, kY}) origin[axis] -= static_cast<float>(scrollOffset(axis) - kept_->base[axis]);
  }
  return origin;
}

bool List::addDrawnState(DrawnState& state) const {
  // Whether it moves what its rows drew as it scrolls, or draws them from its child origin: the two give the same
  // places by other sums.
  state.add(childOrigin());
  state.add(std::uint64_t{keptShift().has_value()});
  return ScrollView::addDrawnState(state);
}

std::optional<Vec> List::keptShift() const {
  // A virtual list's rows stand where they were placed from their base: a row that only scrolled with the list moves
  // what it drew. Those of a list that is not virtual are drawn as near its view, and compared in every frame.
  if (kept_ || !window_) return std::nullopt;
  const double* base = window_->rowsBase;
  return Vec{static_cast<float>(scrollOffset(kX) - base[kX]), static_cast<float>(scrollOffset(kY) - base[kY])};
}

List::~List() {
  if (window_) letGoOfRows(*window_);
}

void List::letGoOfRows(Window& window) {
  for (const auto& [kind, spares] : window.spare) {
    for (const Owned& row : spares.rows) letGoOf(*row);
  }
  for (const Owned& row : window.filling) {
    if (row) letGoOf(*row);
  }
  for (std::size_t row = window.standingAt; row < window.standing.size(); ++row) {
    if (window.standing[row]) letGoOfTaken(*window.standing[row]);
  }
}

void List::setRows(RowSource source) {
  refuseTooMany("setRows", source.count, *this);
  // A filler that is running may still hold the old window and its rows.
  if (window_) letGoOfRows(*window_);
  keptToRow_.reset();
  noteWrite();
  window_ = source.make ? std::make_shared<Window>(Window{std::move(source)}) : nullptr;
  scrollToStart();
  removeChildren();
  isMeasured_ = false;
}

void List::setRowCount(std::size_t count) {
  refuseTooMany("setRowCount", count, *this);
  if (!window_) return;
  // Noted in the list itself, as a frame passes over the update of a list at rest where nothing was written, and a
  // write of its own leaves the measures of its rows as they were.
  noteWrite(&window_);
  window_->source.count = count;
  window_->isStale = true;
  window_->madeBeforeAThrow = 0;
  isMeasured_ = false;
}

void List::scrollToRow(std::size_t index) {
  scrollToStart();  // an offset asked for before, or a fling, gives way
  noteWrite(&keptToRow_);
  keptToRow_ = index;
  if (isMeasured_) keepToRow();
}

double List::lineStartOf(std::size_t row) const {
  if (kept_) {
    const std::vector<Kept::Line>& lines = kept_->lines;
    auto after = std::ranges::partition_point(lines, [row](const Kept::Line& line) { return line.first <= row; });
    return after == lines.begin() ? 0 : std::prev(after)->start;
  }
  if (!window_ || window_->perLine == 0 || window_->source.count == 0) return 0;
  const Window& window = *window_;
  const std::size_t line = window.lineOf(std::min(row, window.source.count - 1));
  const std::size_t linesAlive = window.lineOf(window.firstOf(window.firstLine) + children().size()) - window.firstLine;
  if (line < window.firstLine || line >= window.firstLine + linesAlive) return window.pitch * static_cast<double>(line);
  ListLayout layout = arrangement();
  if (!window.isLaidByKind && layout.perLine == 0) layout.perLine = static_cast<std::uint32_t>(window.perLine);
  double start = window.start;
  for (std::size_t each = window.firstLine, first = 0; each < line; first += window.rowsIn(each++)) {
    start += layout.pitch(layout.firstLine(children().subspan(first, window.rowsIn(each))));
  }
  return start;
}

bool List::startWindowAtKeptRow() {
  // Lines made from those alive towards the row would stand where they measure, not where the window's pitch counted
  // them: the row's line would come short of the offset taken for it by as much as they differ, a view's worth or
  // more. Made from the row's line, where that offset is, the lines before it that come into the margin move the
  // offset and the line's start alike (`slideWindow`).
  Window& window = *window_;
  if (window.perLine == 0 || window.source.count == 0) return true;
  const std::size_t row = std::min(*keptToRow_, window.source.count - 1);
  if (window.isLaidByKind) {
    // Far from the lines laid, the row's line is none of those alive, and they go before the lines begin anew.
    if (window.isFarFromLaid(row)) retire(0, children().size());
    if (!layLinesTo(arrangement(), row)) return false;
  }
  const std::size_t line = window.lineOf(row);
  const std::size_t linesAlive = window.lineOf(window.firstOf(window.firstLine) + children().size()) - window.firstLine;
  if (line >= window.firstLine && line < window.firstLine + linesAlive) return true;
  retire(0, children().size());
  window.firstLine = line;
  window.start = window.pitch * static_cast<double>(line);
  return true;
}

bool List::layLinesToKeptRow() {
  Window& window = *window_;
  const ListLayout layout = arrangement();
  // Only lines laid for the rows and the arrangement now: a window that is to be made anew lays its lines again.
  const bool isLaidForNow = !window.isStale && window.perLine != 0 && window.isLaidByKind &&
                            layout.axis == window.laidBy.axis && layout.perLine == window.laidBy.perLine &&
                            children().size() == window.rowsAlive;
  if (!isLaidForNow || window.source.count == 0) return true;
  // The lines laid count as they are, where they counted as `perLine` rows each: the content's length moves by as many
  // lines as that adds, so that the offset reaches the row's line, as placing the rows will find it.
  const std::size_t row = std::min(*keptToRow_, window.source.count - 1);
  // Far from the lines laid, the rows alive go, and the lines begin anew about the row (`layLinesTo`).
  if (window.isFarFromLaid(row)) retire(0, children().size());
  const std::size_t lines = window.lineCount();
  if (!layLinesTo(layout, row)) return false;
  contentLength_[layout.axis] += window.pitch * (static_cast<double>(window.lineCount()) - static_cast<double>(lines));
  keepToRow();
  return true;
}

bool List::keepToRow() {
  if (!keptToRow_) return false;
  const Axis axis = arrangement().axis;
  double& offset = scrollAxis(axis).offset;
  const double wanted = std::clamp(lineStartOf(*keptToRow_), 0.0, scrollRange(axis));
  if (wanted == offset) return false;
  offset = wanted;
  noteWrite();
  return true;
}

void List::update(float seconds) {
  // Kept to a row till something else scrolls it (`scrolledFromOutside`). What the list itself moves, as rows before
  // the view measure otherwise, it moves along.
  WeakRef self(this);
  if (isVirtual()) {
    slideRows(seconds);
  } else {
    if (window_) clearMeasured(window_->measuredNow);
    coast(seconds);
    const bool rests = self && restsAsLeft();
    // So it draws as its last frame drew it: the frame may compare only what was written beside it.
    if (rests) display::noteRestingAsLeft(*this, display::LibraryRole());
    if (self && !(rests && isLetGoAtRest())) noteNotQuiet();
    if (self && !rests) {
      // Anything written since its last frame but the list's own fields, as its offset, may have changed any row; so
      // may anything outside a frame, where a kind that doesn't note its writes shows, or with other art. A list that
      // rests as its last frame left it has none of these.
      const FrameCount& frame = frameInProgress();
      if (kept_ && kept_->holds &&
          !(frame.now != 0 && frame.isEveryWriteNoted && rest_.writes != 0 && isWrittenOnlyInItself() &&
            display::isArtAsAt(rest_.artAt))) {
        kept_->holds = false;
      }
      keepRows(seconds);
      if (self) noteRest();
    }
  }
}

void List::slideRows(float seconds) {
  // A list that was not virtual as it was last updated, as one whose options or row filler turn it virtual, takes the
  // rows it holds as its window, placed where it placed them (takeRowsAsPlaced); rows inserted one by one, which a
  // virtual list places from its offset, are placed again. Should it stop being virtual, it measures its rows afresh.
  const bool turnsVirtual = kept_ != nullptr;
  if (turnsVirtual && window_) takeRowsAsPlaced();
  if (turnsVirtual && !window_) rest_ = {};
  kept_.reset();
  rowsChanged_ = true;
  WeakRef self(this);
  ScrollView::update(seconds);
  if (!self) return;
  // Quiet as its scrolling and rows left it (ScrollView::update) where it rests so.
  if (restsAsLeft()) {
    // Turned virtual, it draws its rows otherwise, moving what they drew as it scrolls (keptShift), where it drew them
    // from its origin: the frame compares it, while it rests.
    if (turnsVirtual) {
      noteWrite(&kept_), noteRest(), noteNotQuiet();
    } else {
      display::noteRestingAsLeft(*this, display::LibraryRole());
    }
    return;
  }
  noteNotQuiet();
  if (turnsVirtual) noteWrite(&kept_);
  if (window_) forgetMeasuresWrittenSinceLastFrame();
  if (window_ && keptToRow_ && !layLinesToKeptRow()) return;
  if (window_ && !slideWindow()) return;
  placeRows();
  // An offset asked for before the rows were measured, past their end, moves the rows in view; so does one that fewer
  // or shorter rows leave past where they now end, taken as far as a frame that lets no time pass takes it. The lines
  // that come into view may in turn be shorter than the window's pitch counted them, leaving it past an end again: it
  // is taken within reach till it stays, as the next frame would take it. Each turn makes the lines about the view, so
  // that a few suffice.
  constexpr int kTurns = 4;
  for (int turn = 0; turn < kTurns; ++turn) {
    const double wasAt[] = {scrollOffset(kX), scrollOffset(kY)};
    takeAskedOffsets();
    keepWithinReach();
    if (scrollOffset(kX) == wasAt[kX] && scrollOffset(kY) == wasAt[kY]) break;
    if (window_ && !slideWindow()) break;
    placeRows();
  }
  // A row asked for: where its line starts is known once the rows about it are made, which the first turn may only
  // estimate from the window's pitch.
  for (int turn = 0; self && turn < 3 && keepToRow(); ++turn) {
    if (!window_) return;
    if (!startWindowAtKeptRow() || !slideWindow()) return;
    placeRows();
  }
  if (!self) return;
  noteRest();
  if (window_) {
    MeasuredNow& now = window_->measuredNow;
    now.writes = writesNoted(), now.artAt = display::artNow();
  }
}

void List::takeRowsAsPlaced() {
  // A list that is not virtual holds every row from the first, each line where its measures put it, from the step of
  // the offset it was placed from: its window begins at the first line, with no drift, and its rows stand where a
  // virtual list places them from that step. Its window's lines are found again from the rows under the arrangement
  // now, which may not be the one that it last found them by, and those laid by kind from the first, as the count they
  // were laid for, which ended their last line, may have changed while it held its rows. Where the controller freed
  // rows it made, or moved them away or put others among them, they are no longer its rows from the first: they are
  // made anew, as they are where a virtual list finds them so (`slideWindow`).
  Window& window = *window_;
  window.firstLine = 0, window.start = 0, window.drifted = 0;
  window.perLine = 0;
  window.startLinesAt(0);
  for (Axis axis : {kX, kY}) window.rowsBase[axis] = kept_->isPlacedFromBase ? kept_->base[axis] : 0;
}

bool List::restsAsLeft() {
  // Outside a frame, as on a loader thread that measures a screen ahead, or where a kind that doesn't note its writes
  // shows, it can't tell.
  if (!frameInProgress().isEveryWriteNoted || rest_.writes == 0 || !isMeasured_) return false;
  if (window_ && (window_->isStale || children().size() != window_->rowsAlive)) return false;
  if (!display::isArtAsAt(rest_.artAt)) return false;
  // Written since only outside it and its rows, as a countdown beside it, or in the text of a row taken in place as
  // wide as it was, as a countdown in a row, where the frame's search found each write: nothing it draws from, nor
  // where it found them, has changed, and its rows measure as they did. A row out of the view is not searched, so its
  // measure may not hold when its rows are asked for again.
  const std::uint64_t writes = writesNoted();
  const bool isWrittenOutside = writes != rest_.writes;
  if (isWrittenOutside && !display::isWrittenOnlyOutside(*this, rest_.writes, true)) return false;
  // Time has passed for a virtual list's rows in ScrollView::update. With nothing written in it since, the rows near
  // the view, their visibility and whether they are updated are as they were then: inserting below a row, which makes
  // it updated, is a write.
  if (!isVirtual() && !isNearViewStill_) return false;
  if (isWrittenOutside) {
    rest_.writes = writes;
    if (kept_) kept_->holds = false;
  }
  return true;
}

bool List::isWrittenOnlyInItself() const {
  const int most = display::countPlacesWritten(rest_.writes);
  display::ScratchPlaces<const void*> places(static_cast<std::size_t>(std::max(most, 0)));
  const int written = most < 0 ? -1 : placesWritten(rest_.writes, places.first(static_cast<std::size_t>(most)));
  return written >= 0 && std::all_of(places.data(), places.data() + written, [this](const void* place) {
           return display::heldPlaces::holds(this, sizeof(List), place);
         });
}

void List::noteRest() {
  rest_ = {writesNoted(), display::artNow()};
  isNearViewStill_ = false;
  if (isVirtual() || rowsChanged_ || !kept_ || kept_->measures.size() != children().size()) return;
  auto [first, last] = rowsNearView();
  auto rows = children();
  isNearViewStill_ =
      std::none_of(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.begin() + static_cast<std::ptrdiff_t>(last),
                   [](const Owned& row) { return row->isVisible && row->isUpdated(); });
}

void List::keepRows(float seconds) {
  WeakRef self(this);
  // A list that was virtual as it was last updated held only the rows near its view: it makes them all, as a list
  // that is not virtual holds them.
  if (!kept_ && window_) window_->isStale = true;
  if (!kept_) kept_ = std::make_unique<Kept>();
  Kept& kept = *kept_;
  ListLayout layout = arrangement();
  const Axis axis = layout.axis;
  // With `mayHold`, a row that came back to the index it held before keeps its measure and its place (Kept::holds).
  auto measureAll = [&](bool mayHold) {
    // Till its rows are measured after they changed, it draws them all, as the frame may have compared it, a row filler
    // of another list having inserted or freed one of its rows after its update: measured, it draws those near its
    // view, and the frame compares it again.
    if (rowsChanged_) noteWrite(&kept_);
    auto rows = children();
    std::span<const std::uint8_t> isInPlace;
    if (window_) isInPlace = window_->isInPlaceAt;
    const std::size_t before = mayHold ? std::min({kept.rowsBefore, rows.size(), isInPlace.size()}) : 0;
    kept.measures.resize(rows.size());
    kept.isAsPlaced.assign(before, 0);
    std::size_t held = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (row < before && isInPlace[row]) {
        kept.isAsPlaced[row] = 1;
        ++held;
      } else {
        kept.measures[row] = layout.measure(*rows[row]);
      }
    }
    rowsChanged_ = false;
    const bool isEveryRowHeld = held == rows.size();
    // The lines end where these rows end: they were laid for as many rows, not for those of another count.
    const bool isLaidForThem =
        !kept.lines.empty() && kept.lines.back().first + kept.lines.back().line.count == rows.size();
    if (mayHold && isEveryRowHeld && rows.size() == kept.rowsBefore && isLaidForThem &&
        kept.linesPlaced == kept.lines.size()) {
      // The lines were laid from these measures, as many as before, and all placed in this placing: laying them again
      // would find the same.
      kept.isLaidAsPlaced = true;
    } else {
      layLines(layout, isEveryRowHeld);
    }
    isMeasured_ = true;
    takeAskedOffsets();
    keepToRow();
    keepWithinReach();
    placeLines(layout, isEveryRowHeld && kept.isLaidAsPlaced);
    kept.isAsPlaced.clear();
    kept.holds = true;
  };
  if (rowsChanged_ || (window_ && window_->isStale) || !(layout == placedBy_)) {
    // A row may call the controller, which is free to change or free the list. Rows that are all to be made or
    // filled again, as when the source is asked afresh, are left unread: filling them brings each up to date.
    const bool isRemade = window_ && window_->isStale && window_->madeBeforeAThrow == 0;
    const bool mayHold =
        isRemade && kept.holds && !rowsChanged_ && layout == placedBy_ && kept.measures.size() == children().size();
    kept.holds = false;
    kept.rowsBefore = mayHold ? children().size() : 0;
    for (std::size_t row = 0; self && !isRemade && row < children().size(); ++row) {
      if (children()[row]->isVisible) children()[row]->update(seconds);
    }
    if (!self || (window_ && !makeAllRows())) return;
    layout = arrangement();
    return measureAll(mayHold && !window_->isChangedAsFilled && layout == placedBy_);
  }

  // The rows near the view stand where they belong before time passes for them, at the row asked for if it is kept to.
  keepToRow();
  placeNearView(layout);
  auto [first, last] = rowsNearView();
  // Rows that changed may move the view, by the rows before it or to where they now end, onto rows that time has not
  // passed for and that were not measured in this frame: those are, in turn, so that the next frame, with no time
  // passing, shows what this one does. The rows from `from` to `to` are those taken so far; each turn takes in those
  // that the view has come near since.
  std::size_t from = first, to = first;
  bool changed = false;
  while (first < from || last > to) {
    const std::size_t taken[][2] = {{std::min(first, from), from}, {to, std::max(last, to)}};
    for (auto [begin, end] : taken) {
      for (std::size_t row = begin; self && !rowsChanged_ && row < end; ++row) {
        Object& each = *children()[row];
        if (!each.isVisible) continue;
        // Time that moves a row may change more than it notes, and more than the rows near the view.
        if (each.isUpdated()) kept.holds = false;
        each.update(seconds);
      }
    }
    if (!self) return;
    if (rowsChanged_) return measureAll(false);
    from = taken[0][0], to = taken[1][1];
    bool measuresOtherwise = false;
    for (auto [begin, end] : taken) {
      for (std::size_t row = begin; row < end; ++row) {
        const Object& each = *children()[row];
        ListLayout::Measure measure = layout.measure(each);
        if (measure == kept.measures[row] && Vec{each.x, each.y} == kept.places[row]) continue;
        kept.measures[row] = measure;
        measuresOtherwise = true;
      }
    }
    if (!measuresOtherwise) break;
    changed = true;
    // The first line that shows, before the lines move: a row before it that changed moves the offset as far as it
    // moves the line, so that what shows stays where it is.
    const double viewStart = scrollOffset(axis) - leadingPadding(axis) - kept.alignedBy;
    auto shown =
        std::ranges::partition_point(kept.lines, [&](const Kept::Line& line) { return line.end <= viewStart; });
    const bool anchors = shown != kept.lines.end() && clipBox();
    const std::size_t anchor = anchors ? shown->first : 0;
    const double anchorStart = anchors ? shown->start : 0;
    layLines(layout);
    if (anchors) {
      auto now = std::ranges::partition_point(kept.lines, [&](const Kept::Line& line) { return line.first <= anchor; });
      --now;
      if (double drift = now->start - anchorStart; drift != 0) scrollAxis(axis).offset += drift;
    }
    keepWithinReach();
    placeNearView(layout);
    std::tie(first, last) = rowsNearView();
  }
  if (changed) {
    placeLines(layout);
  } else {
    placeNearView(layout);  // a row may have scrolled the list
  }
}

std::pair<double, double> List::reachAt(double offset) const {
  constexpr double kMargin = 60;
  const Kept& kept = *kept_;
  const Axis axis = placedBy_.axis;
  const double top = offset - kept.alignedBy - leadingPadding(axis);
  const double overlap = std::max(0.0F, -placedBy_.gap[axis]);
  return {top - kMargin - overlap - kept.overhang, top + extent()[axis] + kMargin + kept.overhang};
}

std::pair<std::size_t, std::size_t> List::linesWithin(std::pair<double, double> reach) const {
  const std::vector<Kept::Line>& lines = kept_->lines;
  auto first = std::ranges::partition_point(lines, [&](const Kept::Line& line) { return line.end <= reach.first; });
  auto last =
      std::partition_point(first, lines.end(), [&](const Kept::Line& line) { return line.start < reach.second; });
  return {static_cast<std::size_t>(first - lines.begin()), static_cast<std::size_t>(last - lines.begin())};
}

std::pair<std::size_t, std::size_t> List::rowsNearView() const {
  const Kept& kept = *kept_;
  const std::size_t count = kept.measures.size();
  if (!clipBox() || kept.lines.empty()) return {0, count};
  auto [first, last] = linesWithin(reachAt(scrollOffset(placedBy_.axis)));
  auto firstRowOf = [&](std::size_t line) { return line == kept.lines.size() ? count : kept.lines[line].first; };
  return {firstRowOf(first), firstRowOf(last)};
}

void List::layLines(const ListLayout& layout, bool isEveryRowAsPlaced) {
  const Axis axis = layout.axis, side = across(axis);
  Kept& kept = *kept_;
  ListLayout::Measures measures(kept.measures);
  // The lines are written over those before, and compared with them on the way.
  const std::size_t before = kept.lines.size();
  std::size_t count = 0, placed = 0;
  bool isAsPlaced = isEveryRowAsPlaced;
  kept.overhang = 0;
  contentLength_[side] = 0;
  double end = 0;
  for (std::size_t first = 0; first < measures.size(); ++count) {
    ListLayout::Line line = layout.firstLine(measures.subspan(first));
    const double start = end;
    end += layout.pitch(line);
    Kept::Line laid{first, line, start, end};
    if (count < before) {
      Kept::Line& old = kept.lines[count];
      isAsPlaced = isAsPlaced && old.first == first && old.line.count == line.count &&
                   isSameFloat(old.line.length, line.length) && isSameFloat(old.line.thickness, line.thickness) &&
                   old.start == start && old.end == end && old.placedIn == kept.placing;
      // A line laid as it was placed, among rows that all stand where they were placed, stays placed.
      if (isAsPlaced) laid.placedIn = old.placedIn;
      old = laid;
    } else {
      kept.lines.push_back(laid);
    }
    placed += laid.placedIn == kept.placing ? 1 : 0;
    contentLength_[side] = std::max<double>(contentLength_[side], line.length);
    first += line.count;
  }
  kept.lines.resize(count);
  kept.linesPlaced = placed;
  kept.isLaidAsPlaced = isAsPlaced && count == before;
  for (const ListLayout::Measure& row : measures) {
    kept.overhang = std::max(kept.overhang, (row.shown[axis] - row.cell[axis]) / 2.0);
  }
  contentLength_[axis] = end - layout.gap[axis];
}

void List::placeFromBase(const ListLayout& layout) {
  const Axis axis = layout.axis, side = across(axis);
  Kept& kept = *kept_;
  for (Axis each : {kX, kY}) kept.base[each] = baseFor(scrollOffset(each));
  kept.isPlacedFromBase = true;
  ++kept.placing;
  kept.linesPlaced = 0;
  placedBy_ = layout;
  placedFrom_[axis] = static_cast<float>(kept.alignedBy - kept.base[axis]);
  placedFrom_[side] = static_cast<float>(-kept.base[side]);
}

void List::placeLine(const ListLayout& layout, std::size_t index) {
  const Axis axis = layout.axis, side = across(axis);
  Kept& kept = *kept_;
  Kept::Line& each = kept.lines[index];
  Vec lineCorner;
  lineCorner[axis] = static_cast<float>(kept.alignedBy - kept.base[axis] + each.start);
  lineCorner[side] = placedFrom_[side];
  auto rows = children().subspan(each.first, each.line.count);
  auto isSame = [](Vec a, Vec b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); };
  layout.eachPlace(ListLayout::Measures(kept.measures).subspan(each.first), each.line, lineCorner,
                   [&](std::size_t inLine, Vec place) {
                     const std::size_t row = each.first + inLine;
                     // A row that stands where it belongs is left unwritten, and one known to (`isAsPlaced`) unread.
                     if (row < kept.isAsPlaced.size() && kept.isAsPlaced[row] && isSame(kept.places[row], place))
                       return;
                     Object& object = *rows[inLine];
                     ListLayout::moveTo(object, place);
                     kept.places[row] = {object.x, object.y};
                   });
  if (each.placedIn != kept.placing) ++kept.linesPlaced;
  each.placedIn = kept.placing;
}

void List::placeLines(const ListLayout& layout, bool isLaidAsPlaced) {
  Kept& kept = *kept_;
  const double alignedBy = kept.alignedBy;
  kept.alignedBy = std::max(0.0, layout.room[layout.axis] - contentLength_[layout.axis]) * layout.align[layout.axis];
  if (isLaidAsPlaced && kept.isPlacedFromBase && alignedBy == kept.alignedBy && layout == placedBy_ &&
      kept.base[kX] == baseFor(scrollOffset(kX)) && kept.base[kY] == baseFor(scrollOffset(kY))) {
    return;  // every row stands where placing would put it
  }
  placeFromBase(layout);
  kept.places.resize(children().size());
  for (std::size_t line = 0; line < kept.lines.size(); ++line) placeLine(layout, line);
}

void List::placeNearView(const ListLayout& layout) {
  constexpr double kStep = 4096;
  Kept& kept = *kept_;
  const Axis axis = layout.axis, side = across(axis);
  Vec corner;
  corner[axis] = static_cast<float>(kept.alignedBy - baseFor(scrollOffset(axis)));
  corner[side] = static_cast<float>(-baseFor(scrollOffset(side)));
  if (corner != placedFrom_ && (!clipBox() || corner[side] != placedFrom_[side])) return placeLines(layout);
  auto placeWithin = [&](std::pair<double, double> reach) {
    auto [first, last] = linesWithin(reach);
    for (std::size_t line = first; line < last; ++line) {
      if (kept.lines[line].placedIn != kept.placing) placeLine(layout, line);
    }
  };
  if (corner != placedFrom_) {
    // Rows are placed again only near the view. Those that were placed from the old base near any view it served
    // would show from the new one where other rows belong: they are placed again too. Rows placed from an older base
    // lie far from every view that the new one serves, as they lay far from those of the base after theirs.
    const Paddings by = paddings();
    const double old = kept.base[axis], slack = std::abs(by.left) + std::abs(by.top) + 60;
    placeFromBase(layout);
    placeWithin({reachAt(old - kStep).first - slack, reachAt(old + kStep).second + slack});
  }
  placeWithin(reachAt(scrollOffset(axis)));
}

std::span<const Owned> List::drawnChildren() const {
  auto rows = children();
  if (isVirtual() || rowsChanged_ || !kept_ || rows.size() != kept_->measures.size()) return rows;
  auto [first, last] = rowsNearView();
  return rows.subspan(first, last - first);
}

bool List::addRows(std::size_t first, std::size_t count) {
  const std::shared_ptr<Window> window = window_;
  return addRows(first, count, window);
}

bool List::addRows(std::size_t first, std::size_t count, const std::shared_ptr<Window>& window) {
  WeakRef self(this);
  auto isIntact = [&] {
    return self && window_ == window && !window->isStale && children().size() == window->rowsAlive;
  };
  // The rows stay aside while they are made and filled: the controller may hold them, but never makes the list or what
  // holds it a part of one. Those that are not inserted are freed on the way out, a call within a filler taking its
  // own.
  std::vector<Owned>& filling = window->filling;
  std::vector<std::size_t>& kinds = window->fillingKinds;
  struct Dropped {
    std::vector<Owned>& rows;
    std::vector<std::size_t>& kinds;
    std::size_t from;
    ~Dropped() {
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(from), rows.end());
      if (kinds.size() > from) kinds.resize(from);
    }
  } dropped{filling, kinds, filling.size()};
  for (std::size_t index = first; index < first + count; ++index) {
    WritesMark mark = markWrites();
    const std::size_t kind = window->source.kindOf ? window->source.kindOf(index) : 0;
    if (!isIntact()) return false;
    if (window->standingAt < window->standing.size() && !isStandingFor(*window, kind)) putStandingAside(*window);
    const bool isInPlace = window->standingAt < window->standing.size();
    // Looked up, not added: a source of many kinds adds no entry for a kind it only asks for.
    auto found = isInPlace ? window->spare.end() : window->spare.find(kind);
    const bool isUsedAgain = isInPlace || (found != window->spare.end() && !found->second.rows.empty());
    // The rows used again lie each elsewhere in memory: the one to be used a few rows on is fetched meanwhile.
    constexpr std::size_t kAhead = 8;
    if (isInPlace) {
      const std::size_t ahead = window->standingAt + kAhead;
      if (ahead < window->standing.size() && window->standing[ahead]) prefetch(*window->standing[ahead]);
      keepAsideTaken(*window->standing[window->standingAt]);
      filling.push_back(std::move(window->standing[window->standingAt++]));
    } else if (!isUsedAgain) {
      forgetWrittenSince(mark, nullptr);
      Owned made = window->source.make(index).release();
      if (!isIntact()) return false;
      // What a maker writes, as it builds a row, lies in that row.
      mark = markWrites();
      keepAside(*made);
      filling.push_back(std::move(made));
    } else {
      std::vector<Owned>& spare = found->second.rows;
      if (spare.size() > kAhead) prefetch(*spare[spare.size() - 1 - kAhead]);
      filling.push_back(std::move(spare.back()));
      spare.pop_back();
      --window->spareCount;
      window->used(found->second);
    }
    if (window->source.kindOf) kinds.push_back(kind);
    Object& row = *filling.back();
    // Every row that `make` gives is a prefab's root.
    if (isIntact() && window->source.fill) window->source.fill(static_cast<PrefabRoot&>(row), index);
    // Filled again where it stood, a row that its filler wrote may show another item: a press on it is let go of.
    const bool isFilledAnew = isInPlace && (writes::count != mark.count || writes::noted != mark.noted);
    // In a frame, a row that isn't updated has nothing to do in its `update` (isUpdated), and is left unread.
    if (isIntact() && (row.isUpdated() || frameInProgress().now == 0)) row.update(0);
    if (!isIntact()) return false;
    if (isFilledAnew) display::Finger::letGoOfPressesIn({&filling.back(), 1});
    if (writes::count != mark.count || writes::noted != mark.noted || (isUsedAgain && row.isUpdated())) {
      window->isChangedAsFilled = true;
    }
    // Rows made from the first on, as a list that is not virtual makes them.
    if (window->isInPlaceAt.size() == index && !isVirtual()) window->isInPlaceAt.push_back(isInPlace ? 1 : 0);
    forgetWrittenSince(mark, &row);
  }
  for (std::size_t row = dropped.from; row < filling.size(); ++row) {
    if (window->source.kindOf) window->keepKind(filling[row].get(), kinds[row]);
    insertMakingNoField("row", std::move(filling[row]));
  }
  window->rowsAlive += count;
  window->mostAlive = std::max(window->mostAlive, children().size());
  return true;
}

void List::Window::keepKind(const Object* row, std::size_t kind) {
  auto* alive = const_cast<Object*>(row);
  auto at = kinds.lower_bound(row);
  if (at != kinds.end() && at->first == row) {
    at->second.kind = kind;
    if (at->second.row.get() != row) at->second.row = WeakRef(alive);
  } else if (kindsLetGo.empty()) {
    kinds.emplace_hint(at, row, KindOf{kind, WeakRef(alive)});
  } else {
    Kinds::node_type entry = std::move(kindsLetGo.back());
    kindsLetGo.pop_back();
    entry.key() = row, entry.mapped().kind = kind, entry.mapped().row = WeakRef(alive);
    kinds.insert(at, std::move(entry));
  }
}

void List::Window::unlink(Spares& spares) {
  (spares.usedBefore ? spares.usedBefore->usedAfter : leastUsed) = spares.usedAfter;
  (spares.usedAfter ? spares.usedAfter->usedBefore : mostUsed) = spares.usedBefore;
  spares.usedBefore = spares.usedAfter = nullptr;
}

void List::Window::link(Spares& spares) {
  spares.usedBefore = mostUsed;
  (mostUsed ? mostUsed->usedAfter : leastUsed) = &spares;
  mostUsed = &spares;
}

void List::putAside(Window& window, std::size_t kind, Owned&& row) {
  // A kind's entry is in the order of use as soon as it is made, and the row is moved only once there is room for it:
  // where either allocation fails, the row stays with the caller, and the spares stay whole.
  auto [at, isNew] = window.spare.try_emplace(kind);
  Window::Spares& spares = at->second;
  if (isNew) {
    spares.kind = kind;
    window.link(spares);
  } else {
    window.used(spares);
  }
  spares.rows.push_back(std::move(row));
  ++window.spareCount;
}

void List::keepSparesWithinBound(Window& window) {
  // A kind whose spares were all taken keeps its entry, and the room of its rows, so that a list scrolled to and fro
  // puts aside and takes again with no allocation; as many kinds as rows are kept, those least recently used let go.
  const std::size_t bound = std::max(kLeastSpares, window.mostAlive);
  while (window.spareCount > bound || window.spare.size() > bound) {
    Window::Spares& oldest = *window.leastUsed;
    std::vector<Owned>& rows = oldest.rows;
    const std::size_t freed =
        window.spare.size() > bound ? rows.size() : std::min(rows.size(), window.spareCount - bound);
    for (std::size_t each = 0; each < freed; ++each) letGoOf(*rows[each]);
    rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(freed));
    window.spareCount -= freed;
    if (rows.empty()) window.unlink(oldest), window.spare.erase(oldest.kind);
  }
}

void List::retire(std::size_t first, std::size_t count) {
  // The last row goes to the spares first, so that the first is the next used again.
  // A row whose kind isn't known, as one that the controller inserted, is freed.
  Window& window = *window_;
  // Never past the rows there are, whatever the window counted.
  count = std::min(count, children().size() - std::min(first, children().size()));
  // Used again, or freed, a row is no longer the one a finger pressed.
  display::Finger::letGoOfPressesIn(children().subspan(first, count));
  if (!window.measuredNow.rows.empty()) {
    for (const Owned& row : children().subspan(first, count)) forgetMeasured(window.measuredNow, *row);
  }
  std::vector<Owned> freed = takeChildrenAside(first, count, [&](Owned& row) {
    if (!window.source.fill || !mayBeMade(*row)) return false;
    std::size_t kind = 0;
    if (window.source.kindOf) {
      auto found = window.findKind(row.get());
      if (found == window.kinds.end()) return false;
      kind = found->second.kind;
      window.forgetKind(found);
    }
    putAside(window, kind, std::move(row));
    return true;
  });
  window.rowsAlive = children().size();
  if (children().empty()) window.forgetKinds();  // of rows freed meanwhile
  keepSparesWithinBound(window);
}

void List::takeRowsToFillAgain() {
  Window& window = *window_;
  if (!window.source.fill || children().empty()) return retire(0, children().size());
  clearMeasured(window.measuredNow);
  // Into the room that the rows took the last time.
  window.standing.clear(), window.standingAt = 0;
  takeChildrenUnread(window.standing);
  window.rowsAlive = 0;
}

bool List::isStandingFor(const Window& window, std::size_t kind) {
  const Object* row = window.standing[window.standingAt].get();
  if (!row || !mayBeMade(*row)) return false;
  if (!window.source.kindOf) return true;
  auto found = window.kinds.find(row);
  return found != window.kinds.end() && found->second.row.get() == row && found->second.kind == kind;
}

void List::putStandingAside(Window& window) {
  // From the last to the first, as `retire` takes them, so that the first is the next used again.
  constexpr std::size_t kAhead = 8;
  std::vector<Owned>& standing = window.standing;
  // As `retire` does, those that don't come back to their index are no longer the rows a finger pressed.
  display::Finger::letGoOfPressesIn(std::span(standing).subspan(std::min(window.standingAt, standing.size())));
  std::size_t each = standing.size();
  try {
    while (each-- > window.standingAt) {
      if (each >= window.standingAt + kAhead && standing[each - kAhead]) prefetch(*standing[each - kAhead]);
      Object* row = standing[each].get();
      if (!row) continue;
      std::size_t kind = 0;
      bool isKept = mayBeMade(*row);
      if (isKept && window.source.kindOf) {
        auto found = window.findKind(row);
        isKept = found != window.kinds.end();
        if (isKept) kind = found->second.kind, window.forgetKind(found);
      }
      if (!isKept) {
        letGoOfTaken(*row);
        standing[each] = Owned();  // freed, as `retire` frees it
        continue;
      }
      putAside(window, kind, Owned());
      keepAsideTaken(*row);
      window.spare[kind].rows.back() = std::move(standing[each]);
    }
  } catch (...) {
    // Those not yet passed are freed, as `retire` frees what it can't keep.
    for (std::size_t rest = window.standingAt; rest <= each; ++rest) {
      if (standing[rest]) letGoOfTaken(*standing[rest]);
    }
    standing.clear(), window.standingAt = 0;
    throw;
  }
  standing.clear(), window.standingAt = 0;
  keepSparesWithinBound(window);
  // The kinds of rows freed meanwhile are forgotten, as `retire` forgets them.
  if (window.source.kindOf && window.kinds.size() > children().size()) {
    Window::Kinds alive;
    for (const Owned& row : children()) {
      if (auto found = window.findKind(row.get()); found != window.kinds.end())
        alive.insert(window.kinds.extract(found));
    }
    window.forgetKinds();
    window.kinds.swap(alive);
  }
}

bool List::makeAllRows() {
  std::shared_ptr<Window> window = window_;
  if (!window->isStale) return true;
  // Should the maker or the filler throw, the rows made before the one that failed stay and the list stays stale, so
  // that the next frame goes on from that row, where the rows are as they were left.
  std::size_t from = std::exchange(window->madeBeforeAThrow, 0);
  if (from == 0 || from != children().size() || from != window->rowsAlive || from > window->source.count) {
    takeRowsToFillAgain();
    from = 0;
  }
  // However the rows end, as a maker throws or a controller changes or frees the list, those still standing go to
  // the spares, unless the window no longer serves the list, which then let go of them.
  WeakRef self(this);
  struct Settles {
    List* list;
    const WeakRef& self;
    Window& window;
    ~Settles() {
      if (!self || list->window_.get() != &window) return;
      try {
        list->putStandingAside(window);
      } catch (...) {  // NOLINT(bugprone-empty-catch): what it couldn't keep is freed
      }
    }
  } settles{this, self, *window};
  window->isStale = false;
  window->isChangedAsFilled = false;
  window->isInPlaceAt.clear();
  for (std::size_t row = from; row < window->source.count; ++row) {
    try {
      if (addRows(row, 1, window)) continue;
      // A list that is not virtual holds its rows from the first and shows what is left of them: where the controller
      // freed or moved away rows it filled, or put its own among them, as this one was filled, it takes those there
      // are now and makes this one again.
      if (!self || window_ != window || window->isStale || isVirtual()) return false;
      window->rowsAlive = children().size();
      --row;
    } catch (...) {
      window->isStale = true;
      window->madeBeforeAThrow = row;
      throw;
    }
  }
  return true;
}

bool List::slideWindow() {
  // A controller that frees or moves away rows of the window as others are filled, or asks for its rows again, ends
  // the window it was being made by: it is made again from the rows left, a few times at most, as the next frame would
  // make it, so that the rows not freed show in this one.
  WeakRef self(this);
  const std::shared_ptr<Window> window = window_;
  constexpr int kTurns = 4;
  for (int turn = 0; turn < kTurns; ++turn) {
    window->isMeasureForgottenAsFilled = false;
    const bool isMade = slideWindowOnce();
    // A filler that changed a row measured before, as one that empties another row, leaves the lines found from its
    // old measure, which may end short of the view: they are found again from the measures now, and the rows that
    // come near the view are made in this frame, as the next would make them.
    if (isMade && (!window->isMeasureForgottenAsFilled || turn + 1 == kTurns)) return true;
    if (!isMade && (!self || window_ != window || !isVirtual())) return false;
  }
  return false;
}

bool List::slideWindowOnce() {
  constexpr double kMargin = 60;
  Window& window = *window_;
  ListLayout layout = arrangement();
  const Axis axis = layout.axis;
  // Lines found along the other axis, or of another count, hold neither for its lines nor for how far it moved its
  // offset along with them: it finds them again from the first row, and makes the rows in view anew.
  if (window.perLine != 0 && (layout.axis != window.laidBy.axis || layout.perLine != window.laidBy.perLine)) {
    window.isStale = true;
    window.perLine = 0, window.firstLine = 0, window.start = 0, window.drifted = 0;
    window.acrossByKind.clear();
    // The run of lines laid, numbered by the old count a line too.
    window.startLinesAt(0);
  }
  const bool wasStale = window.isStale;
  if (window.isStale || children().size() != window.rowsAlive) retire(0, children().size());
  window.isStale = false;
  // Rows of several kinds in lines of more than one may make lines of other counts: those are found by kind.
  const bool isByKind = window.source.kindOf && layout.perLine != 1;
  if (window.perLine == 0) {
    if (window.source.count == 0) return true;
    // The first row tells how many a line takes: made for that, or, in a list that held its rows as it turned
    // virtual, that row.
    const bool isMade = children().empty();
    if (isMade && !addRows(0, 1)) return false;
    const Object& first = *children()[0];
    window.perLine = layout.capacity(first);
    window.pitch = layout.pitch(layout.firstLine(children()));
    window.isEveryLineOfPitch = true;
    window.laidBy = layout;
    // Its kind's size across is known from it.
    if (auto found = window.findKind(&first); isByKind && found != window.kinds.end()) {
      if (!window.acrossByKind.find(found->second.kind)) {
        window.acrossByKind.note(found->second.kind, layout.measure(first).cell[across(axis)]);
      }
    }
    if (isMade && (window.perLine > 1 || isByKind)) retire(0, 1);
  }
  if (wasStale || window.isLaidByKind != isByKind) {
    // The lines are laid again, from the first or from where a far jump began them, as far as the list comes.
    if (wasStale && window.isLaidByKind == isByKind) {
      window.layAgainFrom(window.firstLine);
    } else {
      window.startLinesAt(0);
    }
    window.isLaidByKind = isByKind;
  }
  if (!window.isLaidByKind && layout.perLine == 0) layout.perLine = static_cast<std::uint32_t>(window.perLine);
  // The lines of the rows alive, as a list that held its rows as it turned virtual holds them from the first.
  if (window.isLaidByKind && !children().empty() &&
      !layLinesTo(layout, window.firstOf(window.firstLine) + children().size() - 1)) {
    return false;
  }
  // The pitch of `line`, whose first row alive is `row`.
  auto pitchAt = [&](std::size_t row, std::size_t line) {
    const double pitch = layout.pitch(lineAt(layout, row, window.rowsIn(line)));
    window.isEveryLineOfPitch = window.isEveryLineOfPitch && pitch == window.pitch;
    return pitch;
  };
  auto rowsIn = [&](std::size_t line) { return window.rowsIn(line); };
  // The rows of a line are measured by none as they are made or filled: fewer measures after mean that a write as they
  // were filled forgot those of rows measured before (Window::isMeasureForgottenAsFilled).
  auto measuredCount = [&] { return window.measuredNow.rows.size() - window.measuredNow.forgotten; };
  auto addLine = [&](std::size_t line) {
    const std::size_t measured = measuredCount();
    if (!addRows(window.firstOf(line), rowsIn(line))) return false;
    if (measuredCount() < measured) window.isMeasureForgottenAsFilled = true;
    return true;
  };

  double& offset = scrollAxis(axis).offset;
  const double view = extent()[axis], overlap = std::max(0.0F, -layout.gap[axis]);
  if (window.firstLine > window.lineCount()) {  // the rows in view are no more
    retire(0, children().size());
    // Laid by kind, the lines are laid to the last row first, as a jump to it lays them: those that the count gave may
    // hold other numbers of rows than their estimate, and the view ends where the last line does.
    if (window.isLaidByKind && window.source.count > 0 && !layLinesTo(layout, window.source.count - 1)) return false;
    offset = std::max(0.0, window.pitch * window.lineCount() - view);
    window.firstLine = window.start = 0;
  }
  const double top = offset - leadingPadding(axis);
  double from = top - kMargin - overlap, to = top + view + kMargin;

  // The lines alive from the first, as far as the one that reaches the margin after the view, stay; those after it go.
  // Gives where the lines that stay end.
  auto retireAfterView = [&] {
    double reached = window.start;
    std::size_t kept = 0;
    for (std::size_t line = window.firstLine; kept < children().size() && reached < to; kept += rowsIn(line++)) {
      reached += pitchAt(kept, line);
    }
    if (kept < children().size()) retire(kept, children().size() - kept);
    return reached;
  };
  double end = retireAfterView();
  auto retireBeforeView = [&] {
    while (!children().empty() && window.start + pitchAt(0, window.firstLine) < from) {
      window.start += pitchAt(0, window.firstLine);
      retire(0, rowsIn(window.firstLine++));
    }
  };
  retireBeforeView();
  // The lines to be made, laid as they come.
  auto isLaid = [&](std::size_t line) {
    if (!window.isLaidByKind || line >= window.lineCount()) return true;
    return (line >= window.laidFromLine && line < window.laidEnd()) || layLinesTo(layout, 0, line + 1);
  };
  // A jump: the lines between are never made. So too where the window held lines that all measured its pitch and
  // none of them stays: those between would stand where the jump puts them, and be let go of as soon as made. A window
  // made anew, whose rows are filled again, keeps to those it measures.
  const bool isSkippedAsAlike = !wasStale && window.isEveryLineOfPitch;
  const double slack = isSkippedAsAlike ? 0 : view;
  if (children().empty() && (from > end + slack || to < end - slack)) {
    window.firstLine = static_cast<std::size_t>(std::clamp<double>(top / window.pitch, 0, window.lineCount()));
    // Lines that are yet to be laid count as `perLine` rows each, and laying them moves the rows they take: the lines
    // are laid up to the one that the offset lies in, which then begins the window, so that every line it makes or
    // comes back to is laid and keeps its rows. Laid by kind, lines may take fewer rows than the count gave them, so
    // the line of the row that the count put there lies further on, as far as the lines shrank: begun there, the
    // window would stand beyond the view and make every line back to it.
    if (window.isLaidByKind && window.firstLine < window.lineCount() &&
        (window.firstLine < window.laidFromLine || window.firstLine >= window.laidEnd())) {
      if (!layLinesTo(layout, 0, window.firstLine + 1)) return false;
      window.firstLine = std::min(window.firstLine, window.lineCount());
    }
    end = window.start = window.pitch * window.firstLine;
  }

  const bool isMadeFromItsStart = children().empty();
  for (std::size_t line = window.lineOf(window.firstOf(window.firstLine) + children().size());
       end < to && line < window.lineCount(); ++line) {
    if (!isLaid(line)) return false;
    if (line >= window.lineCount()) break;
    if (!addLine(line)) return false;
    end += pitchAt(children().size() - rowsIn(line), line);
  }
  // Lines laid by kind as the window came to them may hold fewer rows than they counted, and end before it: the rows
  // in view are then no more, and the lines are made back from the end.
  if (children().empty() && window.isLaidByKind && window.firstLine > 0 && window.firstLine >= window.lineCount()) {
    offset = std::max(0.0, window.pitch * static_cast<double>(window.lineCount()) - view);
    window.firstLine = window.lineCount();
    window.start = window.pitch * static_cast<double>(window.firstLine);
    from = offset - leadingPadding(axis) - kMargin - overlap, to = offset - leadingPadding(axis) + view + kMargin;
  }
  // Lines made from where the pitch put them may measure shorter than it and end before the margin: they go, as the
  // next frame would take them out, so that the frame after this one, or a new stage's first, finds nothing to move.
  if (isMadeFromItsStart) retireBeforeView();
  // Where the window begins past the margin after the view, as where the view went back before it by less than its
  // length, no line is alive, and the lines are made back from there to the view: those that lie past the margin go
  // once they are made, as the next frame would take them out, so that a frame that changes nothing, or a new stage's
  // first, finds the same rows.
  const bool isMadeBackFromPastTheView = children().empty() && window.start >= to;
  while (window.start > from && window.firstLine > 0) {
    std::size_t line = window.firstLine - 1;
    if (window.isLaidByKind && line < window.laidFromLine && !children().empty()) {
      // Back past the lines laid from a far jump: the lines before them are laid, and the rows alive keep their lines.
      if (!layLinesBack(layout)) return false;
      line = window.firstLine - 1;
    } else if (window.isLaidByKind && (line < window.laidFromLine || line >= window.laidEnd())) {
      // With no row alive, past the lines laid: the line made is the one that holds the row before the window's first,
      // as the lines laid by kind fall. The row that begins the line before it, counted as `perLine` rows a line, may
      // lie a line or more back, as where fewer rows leave the window past the lines laid for them: made from there,
      // the lines between would wait for the next frame.
      const std::size_t row = window.firstOf(line + 1) - 1;
      if (!layLinesTo(layout, row)) return false;
      line = window.lineOf(row);
    }
    if (!addLine(line)) return false;
    sendToBack(rowsIn(line));
    window.firstLine = line;
    window.start -= pitchAt(0, line);
  }
  if (isMadeBackFromPastTheView) retireAfterView();
  keepLaidLinesWithinBound();

  // Rows of other sizes make the start drift from its estimate. Moving the offset along with it shows nothing.
  double drift = window.pitch * window.firstLine - window.start;
  window.start += drift;
  offset += drift;
  window.drifted += drift;
  return true;
}

bool List::layLinesTo(const ListLayout& layout, std::size_t row, std::size_t lines) {
  WeakRef self(this);
  std::shared_ptr<Window> window = window_;
  const std::size_t count = window->source.count;
  // With no row alive, as a jump leaves the list, lines far from those laid begin anew: a view's worth and its margins
  // before the line that the count gives, as the lines not laid count, so that the lines about the view are laid from
  // there, or at the first where that lies within kFarRows rows of it. So laying reads the kinds of kFarRows rows at
  // most, and the run of lines holds no more, however far the list jumps.
  if (children().empty() && window->perLine > 0 && count > 0) {
    const std::size_t before = 2 + static_cast<std::size_t>((extent()[layout.axis] + 120) / window->pitch);
    auto startNear = [&](std::size_t line, std::size_t back) {
      window->startLinesAt(line * window->perLine < Window::kFarRows ? 0 : line - std::min(line, back));
    };
    // A row may show at the view's end, as the last row does: twice as many lines before it are laid.
    if (lines > 0 && window->isFarFromLaid(0, lines - 1)) {
      startNear(lines - 1, before);
    } else if (lines == 0 && window->isFarFromLaid(row)) {
      startNear(row / window->perLine, 2 * before);
    }
  }
  try {
    while ((window->laidTo <= row || window->laidEnd() < lines) && window->laidTo < count) {
      std::size_t taken = 0;
      if (!layLine(layout, window, window->laidTo, count, taken)) return false;
      window->lineStarts.push_back(window->laidTo);
      window->laidTo += taken;
    }
  } catch (...) {
    if (self && window_ == window) window->isStale = true;
    throw;
  }
  return true;
}

bool List::layLinesBack(const ListLayout& layout) {
  WeakRef self(this);
  std::shared_ptr<Window> window = window_;
  const std::size_t perLine = std::max<std::size_t>(1, window->perLine), end = window->laidFrom;
  // From the first row where the run was laid from there, as a fresh grid lays those lines. Else a run a few views
  // long, as the lines it ends at were not laid from the first row anyway: laid back, it makes a row of each kind it
  // doesn't know, so a frame that comes to the run's start makes no more than that, and the line that ends short where
  // the run began never shows twice in one view.
  const std::size_t back = window->isLaidFromFirst && end <= Window::kFarRows
                               ? end
                               : std::clamp(2 * window->mostAlive, Window::kRowsLaidBack, Window::kFarRows);
  const std::size_t from = end <= back ? 0 : (end - back) / perLine * perLine;
  std::vector<std::size_t> starts;
  try {
    for (std::size_t first = from; first < end;) {
      std::size_t taken = 0;
      if (!layLine(layout, window, first, end, taken)) return false;
      starts.push_back(first);
      first += taken;
    }
  } catch (...) {
    if (self && window_ == window) window->isStale = true;
    throw;
  }
  // The lines alive stand where they stood, numbered after the lines laid before them; the window's start moves the
  // offset along (`slideWindowOnce`).
  window->firstLine = window->firstLine - window->laidFromLine + from / perLine + starts.size();
  window->lineStarts.insert(window->lineStarts.begin(), starts.begin(), starts.end());
  window->laidFrom = from, window->laidFromLine = from / perLine;
  window->isLaidFromFirst = from == 0;
  return true;
}

bool List::layLine(const ListLayout& layout, const std::shared_ptr<Window>& window, std::size_t first, std::size_t end,
                   std::size_t& taken) {
  WeakRef self(this);
  auto isIntact = [&] {
    return self && window_ == window && !window->isStale && children().size() == window->rowsAlive;
  };
  const Axis side = across(layout.axis);
  // A line is found from the sizes across of the kinds of its rows, as far as it takes them. Where it meets a kind not
  // met yet, a row of it is made, measured and kept aside for an index of its kind, and the line found again, unless
  // the kinds met all stand alike (AcrossByKind::acrossOfUnmet). Should the maker throw, the next frame lays the lines
  // again. Each row's kind is asked once and each size across the line learns is held for it (`cells`), so that a line
  // of kinds not met asks for as many kinds as it has rows, and a kind that the bound forgets as the line makes another
  // still counts for it.
  constexpr float kUnknown = 1e30F;
  struct Cell {
    std::size_t kind;
    float across;
  };
  // In room kept from line to line on the thread; a line laid meanwhile, from the source's calls, takes its own.
  static thread_local std::vector<Cell> room;
  std::vector<Cell> cells = std::move(room);
  cells.clear();
  struct Kept {
    std::vector<Cell>& cells;
    ~Kept() { room = std::move(cells); }
  } kept{cells};
  auto acrossOf = [&](std::size_t kind) {
    if (const std::optional<float> met = window->acrossByKind.find(kind)) return *met;
    return window->acrossByKind.acrossOfUnmet().value_or(kUnknown);
  };
  while (true) {
    std::size_t unmet = end - first;
    const ListLayout::Line line = layout.firstLine(end - first, [&](std::size_t each) {
      if (each == cells.size()) {
        const std::size_t kind = window->source.kindOf(first + each);
        cells.push_back({kind, acrossOf(kind)});
      }
      if (cells[each].across == kUnknown) unmet = std::min(unmet, each);
      Vec cell;
      cell[side] = cells[each].across;
      return cell;
    });
    if (!isIntact()) return false;
    if (unmet == end - first) {
      taken = std::max<std::size_t>(1, line.count);
      return true;
    }
    const std::size_t kind = cells[unmet].kind;
    Owned made = window->source.make(first + unmet).release();
    if (!isIntact()) return false;
    keepAside(*made);
    window->acrossByKind.note(kind, layout.measure(*made).cell[side]);
    putAside(*window, kind, std::move(made));
    keepSparesWithinBound(*window);
    // The kinds that the line did not know it looks up again, as the kinds met so far may now tell them.
    for (Cell& cell : cells) {
      if (cell.across == kUnknown) cell.across = acrossOf(cell.kind);
    }
  }
}

void List::keepLaidLinesWithinBound() {
  Window& window = *window_;
  std::vector<std::size_t>& starts = window.lineStarts;
  if (!window.isLaidByKind || starts.size() <= Window::kMostLinesLaid) return;
  // A quarter of the bound on either side of the lines alive stays.
  const std::size_t quarter = Window::kMostLinesLaid / 4;
  const bool isAliveLaid = window.firstLine >= window.laidFromLine && window.firstLine < window.laidEnd();
  const std::size_t first = isAliveLaid ? window.firstLine - window.laidFromLine : 0;
  const std::size_t alive =
      isAliveLaid ? window.lineOf(window.firstOf(window.firstLine) + children().size()) - window.firstLine : 0;
  if (const std::size_t keptTo = first + alive + quarter; keptTo < starts.size()) {
    window.laidTo = starts[keptTo];
    starts.resize(keptTo);
  }
  if (first <= quarter) return;
  // The lines let go of before count as `perLine` rows each: the lines alive are numbered by that count, and the
  // window's start moves the offset along (`slideWindowOnce`).
  const std::size_t dropped = first - quarter, perLine = std::max<std::size_t>(1, window.perLine);
  const std::size_t from = starts[dropped], fromLine = (from + perLine - 1) / perLine;
  window.firstLine = window.firstLine - (window.laidFromLine + dropped) + fromLine;
  starts.erase(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(dropped));
  window.laidFrom = from, window.laidFromLine = fromLine;
}

void List::placeRows() {
  ListLayout layout = arrangement();
  const Axis axis = layout.axis, side = across(axis);
  const bool isWindowed = window_ && window_->perLine > 0;
  // Lines of as many as fit take as many as the first row told; a stated count stays, as the paddings that a full line
  // takes go by it, and gives as many for rows alike.
  if (isWindowed && !window_->isLaidByKind && layout.perLine == 0) {
    layout.perLine = static_cast<std::uint32_t>(window_->perLine);
  }
  // Each row is measured once a frame, here or as the window slid; the lines are found from the measures.
  auto rows = children();
  placed_.swap(measured_);
  measured_.clear();
  for (const Owned& row : rows) measured_.push_back({row.get(), measureOf(layout, *row), {row->x, row->y}});
  measures_.clear();
  for (const Measured& row : measured_) measures_.push_back(row.measure);
  // Lines laid by kind end where the window's do, as the line before lines laid back from a far jump does.
  const bool isLaidByKind = isWindowed && window_->isLaidByKind;
  auto forEachLine = [&](auto visit) {
    for (std::size_t first = 0, index = isWindowed ? window_->firstLine : 0; first < rows.size(); ++index) {
      ListLayout::Measures measures = ListLayout::Measures(measures_).subspan(first);
      if (isLaidByKind) measures = measures.first(std::clamp<std::size_t>(window_->rowsIn(index), 1, measures.size()));
      ListLayout::Line line = layout.firstLine(measures);
      visit(first, line);
      first += line.count;
    }
  };

  double start = isWindowed ? window_->start : 0, end = start;
  std::size_t linesAfter = isWindowed ? window_->lineCount() - window_->firstLine : 0;
  contentLength_[side] = 0;
  forEachLine([&](std::size_t, ListLayout::Line line) {
    end += layout.pitch(line);
    contentLength_[side] = std::max<double>(contentLength_[side], line.length);
    if (isWindowed) --linesAfter;
  });
  contentLength_[axis] = end + (isWindowed ? window_->pitch * linesAfter : 0) - layout.gap[axis];
  isMeasured_ = true;

  // Rows are placed from offsets that follow the scrolling in steps, not from the content's start, so that their
  // positions stay small enough for floats, and the origin scrolls the rest: a row that only scrolls with the list
  // stays where it stands, and so does what it drew (keptShift). Rows inserted one by one are placed from the offset
  // itself. The offset they are placed from moves with the offset where the list moves the offset along with its rows
  // (`slideWindow`): rows that show where they showed are then drawn from the same sums, to the bit.
  double base[] = {scrollOffset(kX), scrollOffset(kY)};
  bool isSameBase = true;
  if (window_) {
    for (Axis each : {kX, kY}) {
      base[each] = baseFor(base[each], each == axis ? window_->drifted : 0);
      isSameBase = isSameBase && base[each] == window_->rowsBase[each];
      window_->rowsBase[each] = base[each];
    }
  }
  start += std::max(0.0, layout.room[axis] - contentLength_[axis]) * layout.align[axis] - base[axis];
  // Where the same rows measure as before and stand where they were put, under the same arrangement from the same
  // place, placing them again would move none.
  Vec corner;
  corner[axis] = static_cast<float>(start);
  corner[side] = static_cast<float>(-base[side]);
  if (placed_ == measured_ && layout == placedBy_ && corner == placedFrom_ && isSameBase) return;
  placedBy_ = layout;
  placedFrom_ = corner;
  forEachLine([&](std::size_t first, ListLayout::Line line) {
    Vec lineCorner;
    lineCorner[axis] = static_cast<float>(start);
    lineCorner[side] = corner[side];
    layout.place(rows.subspan(first), ListLayout::Measures(measures_).subspan(first), line, lineCorner);
    start += layout.pitch(line);
  });
  for (Measured& row : measured_) row.at = {row.row->x, row.row->y};
}

List::WritesMark List::markWrites() {
  // The places of the writes noted after one whose place isn't known are lost, as they are to the frame's comparison
  // (placesWritten): counting them lets the next writes be told apart.
  if (writes::noted == writes::kUnknown) writesNoted();
  return {writes::count, writes::heldNoted()};
}

ListLayout::Measure List::measureOf(const ListLayout& layout, const Object& row) {
  if (!window_) return layout.measure(row);
  MeasuredNow& now = window_->measuredNow;
  ListLayout by = layout;
  by.perLine = now.by.perLine;  // measuring doesn't read it
  if (!(by == now.by)) clearMeasured(now), now.by = by;
  // Most calls take the rows in their order.
  if (now.last < now.rows.size() && now.rows[now.last].row.get() == &row) return now.rows[now.last].measure;
  if (now.at.size() < 2 * (now.slotsTaken + 1)) indexMeasured(now, 1);
  auto* slot = &slotOf(now, &row);
  auto isStale = [&] {
    return slot->first && slot->second != MeasuredNow::kForgotten &&
           (slot->second >= now.rows.size() || now.rows[slot->second].row.get() != &row);
  };
  if (isStale()) {
    indexMeasured(now, 1);
    slot = &slotOf(now, &row);
  }
  if (slot->first && slot->second != MeasuredNow::kForgotten) return now.rows[now.last = slot->second].measure;
  if (!slot->first) ++now.slotsTaken;
  *slot = {&row, now.rows.size()};
  now.rows.push_back({WeakRef(const_cast<Object*>(&row)), layout.measure(row)});
  now.last = now.rows.size() - 1;
  return now.rows.back().measure;
}

std::pair<const Object*, std::size_t>& List::slotOf(MeasuredNow& now, const Object* row) {
  const std::size_t mask = now.at.size() - 1;
  std::size_t slot = (reinterpret_cast<std::uintptr_t>(row) >> 4U) * 0x9E3779B97F4A7C15ULL >> 20U & mask;
  while (now.at[slot].first && now.at[slot].first != row) slot = (slot + 1) & mask;
  return now.at[slot];
}

void List::indexMeasured(MeasuredNow& now, std::size_t more) {
  std::size_t slots = 16;
  while (slots < 2 * (now.rows.size() + more)) slots *= 2;
  now.at.assign(std::max(slots, now.at.size()), {nullptr, 0});
  now.slotsTaken = 0;
  for (std::size_t each = 0; each < now.rows.size(); ++each) {
    if (const Object* row = now.rows[each].row.get()) slotOf(now, row) = {row, each}, ++now.slotsTaken;
  }
}

std::size_t List::indexOfMeasured(MeasuredNow& now, const Object* row) {
  if (now.at.empty()) indexMeasured(now, 0);
  const std::pair<const Object*, std::size_t>* slot = &slotOf(now, row);
  if (slot->first != row || slot->second == MeasuredNow::kForgotten) return now.rows.size();
  if (slot->second >= now.rows.size() || now.rows[slot->second].row.get() != row) {
    indexMeasured(now, 0);
    slot = &slotOf(now, row);
    if (slot->first != row) return now.rows.size();
  }
  return slot->second;
}

void List::forgetMeasured(MeasuredNow& now, const Object& row) {
  if (now.rows.empty()) return;
  const std::size_t index = indexOfMeasured(now, &row);
  if (index == now.rows.size()) return;
  MeasuredRow& forgotten = now.rows[index];
  forgotten.row = WeakRef();
  if (forgotten.mark != 0) now.elementsKept -= forgotten.elementCount;
  forgotten.mark = 0;
  slotOf(now, &row).second = MeasuredNow::kForgotten;
  if (2 * ++now.forgotten > now.rows.size() + 16) closeUpMeasured(now);
}

void List::closeUpMeasured(MeasuredNow& now) {
  std::size_t kept = 0, keptBefore = 0;
  for (std::size_t each = 0; each < now.rows.size(); ++each) {
    MeasuredRow& row = now.rows[each];
    if (!row.row) {
      // A row that the controller freed since its elements were kept no longer counts among them.
      if (row.mark != 0) now.elementsKept -= row.elementCount;
      continue;
    }
    if (each < now.elementsUpTo) ++keptBefore;
    if (kept != each) now.rows[kept] = std::move(row);
    ++kept;
  }
  now.rows.resize(kept);
  now.elementsUpTo = keptBefore;
  now.forgotten = 0;
  now.last = 0;
  indexMeasured(now, 0);
}

void List::clearMeasured(MeasuredNow& now) {
  now.rows.clear();
  now.forgotten = 0, now.last = 0;
  now.elementsUpTo = 0, now.elementsKept = 0;
  now.elements.restart();
  now.isSorted = false;
}

void List::keepElements(MeasuredNow& now) {
  // Most of the entries stand for rows no longer measured: the elements are kept anew from those that are.
  if (now.elements.size() > 2 * now.elementsKept + 256) {
    now.elements.restart();
    now.elementsUpTo = 0, now.elementsKept = 0;
    now.isSorted = false;
  }
  for (; now.elementsUpTo < now.rows.size(); ++now.elementsUpTo) {
    MeasuredRow& each = now.rows[now.elementsUpTo];
    const Object* row = each.row.get();
    if (!row) {
      each.mark = 0;  // freed, and never to be counted among them again
      continue;
    }
    each.mark = ++now.marks, each.elementCount = 0;
    auto keep = [&](auto& self, const Object& element) -> void {
      now.elements.add(&element, row, each.mark);
      if (now.isSorted) now.keptSince.push_back({&element, row, each.mark});
      ++each.elementCount;
      if (const Group* group = element.asGroup()) {
        for (const Owned& child : group->children()) self(self, *child);
      }
    };
    keep(keep, *row);
    now.elementsKept += each.elementCount;
  }
  // Met no such place for long, it lets go of them: the next that is met sorts them anew.
  if (now.isSorted && now.keptSince.size() > 2 * now.elementsKept + 256) now.isSorted = false;
}

void List::sortElements(MeasuredNow& now) {
  auto isBefore = [](const RowElements::Entry& one, const RowElements::Entry& other) {
    return reinterpret_cast<std::uintptr_t>(one.element) < reinterpret_cast<std::uintptr_t>(other.element);
  };
  if (!now.isSorted) {
    now.byAddress.clear(), now.keptSince.clear();
    now.elements.forEach([&now](const RowElements::Entry& entry) {
      if (isKept(now, entry)) now.byAddress.push_back(entry);
    });
    std::sort(now.byAddress.begin(), now.byAddress.end(), isBefore);
    now.isSorted = true;
    return;
  }
  // Merged in once those kept since number about the square root of four times the others, as each place looks
  // through them all: a merge, which costs all of them, comes every so many rows kept, and the elements of rows no
  // longer measured leave as it goes.
  const std::size_t since = now.keptSince.size();
  const bool isStale = now.byAddress.size() > 2 * now.elementsKept + 256;
  if (!isStale && (since < 64 || since * since < 4 * now.byAddress.size())) return;
  std::sort(now.keptSince.begin(), now.keptSince.end(), isBefore);
  now.merged.clear();
  auto sorted = now.byAddress.begin();
  auto keepIfKept = [&now](const RowElements::Entry& entry) {
    if (isKept(now, entry)) now.merged.push_back(entry);
  };
  for (const RowElements::Entry& entry : now.keptSince) {
    for (; sorted != now.byAddress.end() && isBefore(*sorted, entry); ++sorted) keepIfKept(*sorted);
    keepIfKept(entry);
  }
  for (; sorted != now.byAddress.end(); ++sorted) keepIfKept(*sorted);
  now.byAddress.swap(now.merged);
  now.keptSince.clear();
}

const RowElements::Entry* List::nearestKept(MeasuredNow& now, const void* place, const void* after) {
  auto address = [](const void* at) { return reinterpret_cast<std::uintptr_t>(at); };
  const RowElements::Entry* nearest = nullptr;
  auto past =
      std::upper_bound(now.byAddress.begin(), now.byAddress.end(), address(place),
                       [&](std::uintptr_t at, const RowElements::Entry& entry) { return at < address(entry.element); });
  while (past != now.byAddress.begin()) {
    --past;
    if (address(past->element) <= address(after)) break;
    if (isKept(now, *past)) {
      nearest = &*past;
      break;
    }
  }
  for (const RowElements::Entry& entry : now.keptSince) {
    const std::uintptr_t begins = address(entry.element);
    if (begins <= address(place) && begins > address(nearest ? nearest->element : after) && isKept(now, entry)) {
      nearest = &entry;
    }
  }
  return nearest;
}

bool List::isKept(MeasuredNow& now, const RowElements::Entry& entry) {
  const auto* row = static_cast<const Object*>(entry.row);
  const std::pair<const Object*, std::size_t>& slot = slotOf(now, row);
  return slot.first == row && slot.second < now.rows.size() && now.rows[slot.second].row.get() == row &&
         now.rows[slot.second].mark == entry.mark;
}

ListLayout::Line List::lineAt(const ListLayout& layout, std::size_t first, std::size_t count) {
  auto rows = children().subspan(first);
  rows = rows.first(std::min(count, rows.size()));
  if (!window_) return layout.firstLine(rows);
  // Measured as the line takes them, as far as the first it can't hold: a line of as many as fit doesn't measure the
  // rows alive after it.
  return layout.firstLine(rows.size(), [&](std::size_t row) { return measureOf(layout, *rows[row]).cell; });
}

void List::forgetWrittenSince(WritesMark mark, const Object* filled) {
  if (!window_) return;
  MeasuredNow& now = window_->measuredNow;
  // A list that is not virtual, asked for its rows again, measures none as it fills them.
  if (now.rows.empty()) return;
  if (filled) forgetMeasured(now, *filled);
  if (now.rows.size() == now.forgotten || (writes::count == mark.count && writes::noted == mark.noted)) return;
  if (writes::count != mark.count || writes::noted == writes::kUnknown) return clearMeasured(now);
  forgetRowsHolding({writes::places + mark.noted, writes::places + writes::noted}, filled);
}

void List::forgetMeasuresWrittenSinceLastFrame() {
  MeasuredNow& now = window_->measuredNow;
  if (now.rows.empty()) return;
  // What a row shows may change unnoted where a kind that doesn't note its writes shows, and with the art.
  const FrameCount& frame = frameInProgress();
  const int most = frame.now == 0 || !frame.isEveryWriteNoted || !display::isArtAsAt(now.artAt)
                       ? -1
                       : display::countPlacesWritten(now.writes);
  display::ScratchPlaces<const void*> places(static_cast<std::size_t>(std::max(most, 0)));
  const int written = most < 0 ? -1 : placesWritten(now.writes, places.first(static_cast<std::size_t>(most)));
  if (written < 0) return clearMeasured(now);
  forgetRowsHolding(places.first(static_cast<std::size_t>(written)), nullptr);
}

void List::forgetRowsHolding(std::span<const void* const> places, const Object* filled) {
  MeasuredNow& now = window_->measuredNow;
  if (places.empty() || now.rows.size() == now.forgotten) return;
  // A write lies in the object that holds it as display::heldPlaces finds it, among the list, the filled row and
  // those measured, if it lies in any of them; the row it lies in is the first of the filled row and those measured
  // above that object. The list's own writes, as to its offset, lie in none of its rows. The list and the filled row
  // are walked, and the elements of the rows measured looked up by where they begin (`elements`), from each place back
  // to the nearest of the list and the filled row: the first of them found there, if any, is the nearest of all. Only
  // a place that lies farther from both than an element may reach, with no element of a row measured as near, is left
  // to a walk of every row measured, once for all such places.
  using display::heldPlaces::Owners;
  display::heldPlaces::Nearest<const Object> near(places);
  near.offer(*this);
  if (filled) display::heldPlaces::offerSubtree(*filled, near);
  near.finish();
  keepElements(now);
  auto address = [](const void* place) { return reinterpret_cast<std::uintptr_t>(place); };
  display::ScratchPlaces<const void*> holding(places.size());
  std::size_t holdings = 0;
  for (std::size_t each = 0; each < places.size(); ++each) {
    const std::uintptr_t at = address(places[each]), nearest = address(near.of(each));
    const std::uintptr_t reach = at < Owners::kReach ? 0 : at - Owners::kReach + 1;
    const std::uintptr_t last = std::max(nearest, reach) / Owners::kGrain;
    const void* row = nullptr;
    for (std::uintptr_t grain = at / Owners::kGrain;; --grain) {
      const RowElements::Entry* entry = now.elements.beginningIn(grain);
      if (entry && address(entry->element) <= at && address(entry->element) > nearest && isKept(now, *entry)) {
        row = entry->row;
        break;
      }
      if (grain == last) break;
    }
    if (!row && nearest < reach) {
      // Farther from every element looked up than one may reach: the elements kept are looked up by address.
      sortElements(now);
      if (const RowElements::Entry* entry = nearestKept(now, places[each], near.of(each))) row = entry->row;
    }
    if (row) holding[holdings++] = row;
  }
  // Every place is found among the same rows: they are forgotten once all are found.
  for (std::size_t each = 0; each < holdings; ++each) forgetMeasured(now, *static_cast<const Object*>(holding[each]));
}

}  // namespace ui
