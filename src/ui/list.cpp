#include "ui/list.hpp"

#include <algorithm>

#include "ui/prefabRoot.hpp"

namespace ui {

using namespace display;

void List::setRows(RowSource source) {
  window_ = source.make ? std::make_shared<Window>(Window{std::move(source)}) : nullptr;
  for (Axis axis : {kX, kY}) scrollAxis(axis) = {};
  removeChildren();
}

void List::setRowCount(std::size_t count) {
  if (!window_) return;
  window_->source.count = count;
  window_->isStale = true;
}

void List::update(float seconds) {
  WeakRef self(this);
  ScrollView::update(seconds);
  if (self && (!window_ || (isVirtual() ? slideWindow() : makeAllRows()))) placeRows();
}

bool List::addRows(std::size_t first, std::size_t count) {
  WeakRef self(this);
  std::shared_ptr<Window> window = window_;
  auto isIntact = [&] {
    return self && window_ == window && !window->isStale && children().size() == window->rowsAlive;
  };
  std::vector<Owned> rows;
  for (std::size_t index = first; index < first + count; ++index) {
    if (window->spare.empty()) window->spare.push_back(window->source.make(index).release());
    Object& row = *rows.emplace_back(std::move(window->spare.back()));
    window->spare.pop_back();
    if (isIntact() && window->source.fill) window->source.fill(row.as<PrefabRoot>(), index);
    if (isIntact()) row.update(0);
    if (!isIntact()) return false;
  }
  for (Owned& row : rows) insertWithTag("row", std::move(row));
  window->rowsAlive += count;
  return true;
}

void List::retire(std::size_t first, std::size_t count) {
  // The last row goes to the spares first, so that the first is the next used again.
  std::vector<Owned> rows = takeChildren(first, count);
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (window_->source.fill && (*row)->tag() == "row") window_->spare.push_back(std::move(*row));
  }
  window_->rowsAlive = children().size();
}

bool List::makeAllRows() {
  if (!window_->isStale) return true;
  retire(0, children().size());
  window_->isStale = false;
  return addRows(0, window_->source.count);
}

bool List::slideWindow() {
  constexpr double kMargin = 60;
  Window& window = *window_;
  ListLayout layout = arrangement();
  const Axis axis = layout.axis;
  if (window.isStale || children().size() != window.rowsAlive) retire(0, children().size());
  window.isStale = false;
  if (window.perLine == 0) {
    if (window.source.count == 0) return true;
    if (!addRows(0, 1)) return false;
    window.perLine = layout.capacity(*children()[0]);
    window.pitch = layout.pitch(layout.firstLine(children()));
    if (window.perLine > 1) retire(0, 1);
  }
  const std::size_t perLine = layout.perLine = window.perLine;
  auto pitchAt = [&](std::size_t row) { return layout.pitch(layout.firstLine(children().subspan(row))); };
  auto rowsIn = [&](std::size_t line) { return std::min(perLine, window.source.count - line * perLine); };

  double& offset = scrollAxis(axis).offset;
  const double view = extent()[axis], overlap = std::max(0.0F, -layout.gap[axis]);
  if (window.firstLine > window.lineCount()) {  // the rows in view are no more
    offset = std::max(0.0, window.pitch * window.lineCount() - view);
    window.firstLine = window.start = 0;
  }
  const double top = offset - (axis == kX ? leftPadding : topPadding);
  const double from = top - kMargin - overlap, to = top + view + kMargin;

  double end = window.start;
  std::size_t kept = 0;
  for (; kept < children().size() && end < to; kept += perLine) end += pitchAt(kept);
  if (kept < children().size()) retire(kept, children().size() - kept);
  while (!children().empty() && window.start + pitchAt(0) < from) {
    window.start += pitchAt(0);
    retire(0, rowsIn(window.firstLine++));
  }
  if (children().empty() && (from > end + view || to < end - view)) {  // a jump: the lines between are never made
    window.firstLine = static_cast<std::size_t>(std::clamp<double>(top / window.pitch, 0, window.lineCount()));
    end = window.start = window.pitch * window.firstLine;
  }

  for (std::size_t line = window.firstLine + (children().size() + perLine - 1) / perLine;
       end < to && line < window.lineCount(); ++line) {
    if (!addRows(line * perLine, rowsIn(line))) return false;
    end += pitchAt(children().size() - rowsIn(line));
  }
  while (window.start > from && window.firstLine > 0) {
    std::size_t line = window.firstLine - 1;
    if (!addRows(line * perLine, rowsIn(line))) return false;
    sendToBack(rowsIn(line));
    window.firstLine = line;
    window.start -= pitchAt(0);
  }

  // Rows of other sizes make the start drift from its estimate. Moving the offset along with it shows nothing.
  double drift = window.pitch * window.firstLine - window.start;
  window.start += drift;
  offset += drift;
  return true;
}

void List::placeRows() {
  ListLayout layout = arrangement();
  const Axis axis = layout.axis, side = across(axis);
  const bool isWindowed = window_ && window_->perLine > 0;
  if (isWindowed) layout.perLine = window_->perLine;
  // Each row is measured once; the lines are found from the measures.
  auto rows = children();
  placed_.swap(measured_);
  measured_.clear();
  for (const Owned& row : rows) measured_.push_back({row.get(), layout.measure(*row), {row->x, row->y}});
  measures_.clear();
  for (const Measured& row : measured_) measures_.push_back(row.measure);
  auto forEachLine = [&](auto visit) {
    for (std::size_t first = 0; first < rows.size();) {
      ListLayout::Line line = layout.firstLine(ListLayout::Measures(measures_).subspan(first));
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

  // Rows are placed from the view's edge, not the content's, so that their positions stay small enough for floats.
  start += std::max(0.0, layout.room[axis] - contentLength_[axis]) * layout.align[axis] - scrollOffset(axis);
  // Where the same rows measure as before and stand where they were put, under the same arrangement from the same
  // place, placing them again would move none.
  Vec corner;
  corner[axis] = static_cast<float>(start);
  corner[side] = static_cast<float>(-scrollOffset(side));
  if (placed_ == measured_ && layout == placedBy_ && corner == placedFrom_) return;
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

}  // namespace ui
