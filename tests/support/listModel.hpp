// A virtual list against the list held whole, which makes every row and keeps no window: both are given one grid of
// random columns, kinds, lengths, periods of kinds and row counts, read from bytes, then the same steps (jumps to rows
// and offsets, drags and flings, rows asked for again or counted anew, the list switched between virtual and held, its
// line gap written, and rows freed, moved or hidden between frames or by the filler). After each frame the held list is
// scrolled to show the virtual one's first row where it shows, and the rows in view, their lines and what the view
// draws must be the same in both; each frame of the virtual list must also be what its tree draws anew. While it
// coasts or stands past its ends, or a filler has freed rows that a refill is yet to bring back, only that, and that
// every row alive is filled for an index of its own with the data now, is held.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/elements.hpp"

namespace support::listModel {

using namespace display;

/// Where the steps come from: one byte at a time.
class Bytes {
 public:
  virtual ~Bytes() = default;
  virtual unsigned next() = 0;
  /// A number below `bound`, of as many bytes as it needs.
  std::size_t below(std::size_t bound) {
    std::size_t value = 0;
    for (std::size_t reach = 1; reach < bound; reach <<= 8U) value = (value << 8U) | (next() & 0xFFU);
    return bound == 0 ? 0 : value % bound;
  }
};

/// The bytes of a buffer, then zeros.
class Buffer : public Bytes {
 public:
  Buffer(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  unsigned next() override { return at_ < size_ ? data_[at_++] : 0; }
  bool isSpent() const { return at_ >= size_; }

 private:
  const unsigned char* data_;
  std::size_t size_, at_ = 0;
};

/// The grid that both lists show and the game's data behind it.
struct Grid {
  ui::CusListOptions options;
  std::size_t count = 0;
  /// Every `period`th index, from `period - 1`, takes kind 1, every `period2`th after kind 2, the rest kind 0; with
  /// `isKindPerIndex`, every index is of a kind of its own, all of kind 0's size.
  std::size_t period = 41, period2 = 0;
  bool isKindPerIndex = false, hasKinds = true;
  float across[3] = {220, 690, 100}, along[3] = {240, 68, 30};
  /// Whether the filler gives rows of one kind lengths of their own, by index.
  bool isUnlike = false;
  std::set<std::size_t> hidden;
  std::size_t generation = 0;  ///< the data's; a refill fills every row anew

  std::size_t sizeKind(std::size_t index) const {
    if (isKindPerIndex || !hasKinds) return 0;
    if (index % period == period - 1) return 1;
    if (period2 > 0 && index % period2 == period2 - 1) return 2;
    return 0;
  }
  std::size_t kindOf(std::size_t index) const { return isKindPerIndex ? index : sizeKind(index); }
  float lengthOf(std::size_t index) const {
    const float base = along[sizeKind(index)];
    return isUnlike ? base + static_cast<float>(index * 37 % 5) * 30 : base;
  }
};

/// One list on a stage of its own, with what its filler did.
struct Side {
  Side(const Grid& grid, bool isVirtual) : stage({750, 1334}) {
    ui::CusListOptions options = grid.options;
    options.virtual_ = isVirtual;
    list = &stage.root().insertWithTag("grid", cUI::newCusList(options)).as<ui::CusList>();
  }
  Stage stage;
  ui::CusList* list = nullptr;
  /// The index and the data's generation that each row was last filled for.
  std::map<const Object*, std::pair<std::size_t, std::size_t>> filled;
  /// Rows the filler is yet to free or move, one at each fill, and those it freed since the list was last refilled.
  std::size_t toFree = 0, toMove = 0, freedByFiller = 0;
  std::size_t pick = 0;  ///< which other row the filler takes
};

class Run {
 public:
  explicit Run(Bytes& bytes) : bytes_(bytes) {
    Grid& grid = grid_;
    const std::size_t layout = bytes.below(4);
    grid.options = {.width = 720,
                    .height = static_cast<double>(300 + bytes.below(900)),
                    .x = 375,
                    .y = 667,
                    .layout = layout == 3 ? 0 : 2,
                    .lineCount = 0,
                    .columnCount = static_cast<double>(layout == 3 ? 0 : bytes.below(6)),
                    .lineGap = static_cast<double>(bytes.below(12)),
                    .columnGap = 6,
                    .topPadding = static_cast<double>(bytes.below(20)),
                    .leftPadding = 15};
    constexpr std::size_t kCounts[] = {1, 2, 3, 7, 40, 41, 123, 500, 2051, 4101, 10250};
    grid.count = kCounts[bytes.below(std::size(kCounts))];
    grid.hasKinds = bytes.below(5) != 0;
    grid.period = 2 + bytes.below(60);
    if (bytes.below(2) != 0) grid.period2 = 2 + bytes.below(20);
    grid.isKindPerIndex = grid.hasKinds && bytes.below(6) == 0;
    grid.isUnlike = bytes.below(3) == 0;
    for (std::size_t kind = 0; kind < 3; ++kind) {
      grid.across[kind] = static_cast<float>(60 + bytes.below(660));
      grid.along[kind] = static_cast<float>(20 + bytes.below(300));
    }
    if (bytes.below(3) == 0) {
      // The catalog's grid of mission cells and banners: three cells a line, a banner every 41st index.
      grid.options = {.width = 720,
                      .height = 1100,
                      .x = 375,
                      .y = 667,
                      .layout = 2,
                      .lineCount = 0,
                      .columnCount = 3,
                      .lineGap = 6,
                      .columnGap = 6,
                      .topPadding = 10,
                      .leftPadding = 15};
      grid.hasKinds = true, grid.isKindPerIndex = false, grid.period = 41, grid.period2 = 0;
      grid.across[0] = 220, grid.along[0] = 240, grid.across[1] = 690, grid.along[1] = 68;
      grid.count = bytes.below(2) == 0 ? 10250 : 3000 + bytes.below(5000);
    }
    virtual_ = std::make_unique<Side>(grid, true);
    held_ = std::make_unique<Side>(grid, false);
    for (Side* side : {virtual_.get(), held_.get()}) setRows(*side);
    history_ << "grid: layout " << static_cast<int>(grid.options.layout.value()) << ", columnCount "
             << grid.options.columnCount.value() << ", height " << grid.options.height.value() << ", lineGap "
             << grid.options.lineGap.value() << ", " << grid.count << " rows, kinds "
             << (grid.isKindPerIndex ? "one per index"
                 : grid.hasKinds     ? "by period"
                                     : "none")
             << " (" << grid.period << ", " << grid.period2 << "), sizes " << grid.across[0] << "x" << grid.along[0]
             << " " << grid.across[1] << "x" << grid.along[1] << " " << grid.across[2] << "x" << grid.along[2]
             << (grid.isUnlike ? ", lengths by index" : "") << "\n";
  }

  /// Runs up to `steps` steps, or till `isDone` says so; what differs, or nothing.
  std::string run(std::size_t steps, const std::function<bool()>& isDone = {}) {
    if (std::string found = frame(0); !found.empty()) return found;
    for (std::size_t step = 0; step < steps && !(isDone && isDone()); ++step) {
      if (std::string found = this->step(); !found.empty()) return found;
    }
    return frame(0);
  }
  std::string history() const { return history_.str(); }
  std::size_t frames() const { return frames_; }

 private:
  void setRows(Side& side) {
    const Grid& grid = grid_;
    Side* at = &side;
    ui::RowSource source{grid.count,
                         [this](std::size_t index) {
                           ui::Prefab row;
                           const std::size_t kind = grid_.sizeKind(index);
                           row.insertWithTag("plate",
                                             cUI::newRect({.width = grid_.across[kind], .height = grid_.along[kind]}));
                           return row;
                         },
                         [this, at](ui::PrefabRoot& row, std::size_t index) { fill(*at, row, index); }};
    if (grid.hasKinds) source.kindOf = [this](std::size_t index) { return grid_.kindOf(index); };
    side.list->setRows(std::move(source));
  }

  void fill(Side& side, ui::PrefabRoot& row, std::size_t index) {
    side.filled[&row] = {index, grid_.generation};
    row.child<Object>("plate").setHeight(grid_.lengthOf(index));
    row.isVisible = !grid_.hidden.contains(index);
    // Another row freed or moved away by the filler, as a game's may.
    if (side.toFree + side.toMove == 0) return;
    std::vector<Object*> others;
    for (const Owned& each : side.list->children()) {
      if (each.get() != &row) others.push_back(each.get());
    }
    if (others.empty()) return;
    Object& other = *others[side.pick % others.size()];
    if (side.toFree > 0) {
      --side.toFree, ++side.freedByFiller;
      other.removeSelf();
    } else {
      --side.toMove, ++side.freedByFiller;
      away(side).insertWithTag("moved", other.detach());
    }
  }

  /// Where rows moved out of the list go: a hidden group beside it, so that they draw nothing.
  static Group& away(Side& side) {
    if (auto* found = side.stage.root().findChild<Group>("away")) return *found;
    auto& group = side.stage.root().insertWithTag("away", cUI::newGroup()).as<Group>();
    group.isVisible = false;
    return group;
  }

  /// The row filled for `index` in the current data, if it is alive in the list.
  static const Object* rowOf(const Side& side, std::size_t index) {
    for (const Owned& row : side.list->children()) {
      auto found = side.filled.find(row.get());
      if (found != side.filled.end() && found->second.first == index) return row.get();
    }
    return nullptr;
  }

  Box viewOnStage(const Side& side) const { return toStage(*side.list)(*side.list->clipBox()); }

  /// Each row of `side` alive that shows in the view: its index and its box on the stage.
  std::vector<std::pair<std::size_t, Box>> rowsInView(const Side& side) const {
    const Box view = viewOnStage(side);
    std::vector<std::pair<std::size_t, Box>> shown;
    for (const Owned& row : side.list->children()) {
      if (!row->isVisible) continue;
      const Box box = toStage(*row)(row->bounds());
      if (!box.overlaps(view)) continue;
      shown.emplace_back(side.filled.at(row.get()).first, box);
    }
    std::ranges::sort(shown, [](const auto& a, const auto& b) { return a.first < b.first; });
    return shown;
  }

  /// The quads that a frame draws within the view, where they show.
  std::vector<Box> drawnInView(const DrawList& drawn, const Side& side) const {
    const Box view = viewOnStage(side);
    std::vector<Box> boxes;
    Placer placer;
    for (const DrawCommand& command : drawn) {
      const DrawCommand* placed = placer.place(command);
      if (!placed) continue;
      if (const auto* quad = std::get_if<DrawQuad>(placed)) {
        const Box box = quad->transform(quad->area);
        if (box.overlaps(view)) boxes.push_back(box);
      }
    }
    std::ranges::sort(boxes, [](Box a, Box b) { return std::pair(a.top, a.left) < std::pair(b.top, b.left); });
    return boxes;
  }

  static bool isNear(Box a, Box b) {
    return std::abs(a.left - b.left) < 0.5F && std::abs(a.top - b.top) < 0.5F && std::abs(a.right - b.right) < 0.5F &&
           std::abs(a.bottom - b.bottom) < 0.5F;
  }
  static std::string said(Box box) {
    std::ostringstream out;
    out << "[" << box.left << ", " << box.top << " - " << box.right << ", " << box.bottom << "]";
    return out.str();
  }

  /// Every row alive is filled for an index of the count, with the data now, and no two for one index.
  std::string rowsAreFilled(const Side& side, const char* name) const {
    std::set<std::size_t> indices;
    for (const Owned& row : side.list->children()) {
      auto found = side.filled.find(row.get());
      if (found == side.filled.end()) return std::string(name) + " holds a row it never filled";
      const auto [index, generation] = found->second;
      if (index >= grid_.count) return std::string(name) + " holds a row of index " + std::to_string(index);
      if (generation != grid_.generation) {
        return std::string(name) + " shows row " + std::to_string(index) + " as filled before the data changed";
      }
      if (!row->isVisible != grid_.hidden.contains(index)) {
        return std::string(name) + " shows row " + std::to_string(index) + " as its filler left another index";
      }
      if (!indices.insert(index).second) return std::string(name) + " holds two rows of " + std::to_string(index);
    }
    return {};
  }

  std::string frame(float seconds) {
    history_ << "  frame(" << seconds << ")\n";
    ++frames_;
    const DrawList drawn = virtual_->stage.frame(seconds);
    if (std::string found = frameChanges::difference(drawn, frameChanges::drawnAnew(virtual_->stage)); !found.empty())
      return "the virtual list draws otherwise than its tree drawn anew: " + found;
    if (std::string found = rowsAreFilled(*virtual_, "the virtual list"); !found.empty()) return found;
    (void)held_->stage.frame(seconds);
    if (std::string found = rowsAreFilled(*held_, "the held list"); !found.empty()) return found;
    // The held list holds every row but those its filler freed since it was last asked for its rows.
    if (held_->list->children().size() + held_->freedByFiller != grid_.count) {
      return "the held list holds " + std::to_string(held_->list->children().size()) + " rows of " +
             std::to_string(grid_.count) + ", its filler having freed " + std::to_string(held_->freedByFiller);
    }
    if (held_->freedByFiller > 0 || virtual_->freedByFiller > 0 || isCoasting()) return {};
    return compare(drawn);
  }

  bool isCoasting() const {
    const ui::CusList& list = *virtual_->list;
    const double offset = list.scrollOffset(kY);
    return list.isCoasting() || offset < 0 || offset > list.scrollRange(kY);
  }

  /// Scrolls the held list to show the virtual one's first row in view where that shows, and compares them.
  std::string compare(const DrawList& drawn) {
    const auto shown = rowsInView(*virtual_);
    if (grid_.count == 0) return {};
    // The first row in view; a list switched to held keeps its rows far from the view where they were placed.
    std::size_t anchor = 0;
    const Box view = viewOnStage(*virtual_);
    const Object* first = nullptr;
    for (const Owned& row : virtual_->list->children()) {
      const std::size_t index = virtual_->filled.at(row.get()).first;
      if (toStage(*row)(row->bounds()).overlaps(view) && (!first || index < anchor)) first = row.get(), anchor = index;
    }
    if (!first) return "the virtual list shows no row";
    const float at = toStage(*first)(Vec{}).y;
    ui::CusList& held = *held_->list;
    held.scrollToRow(anchor);
    (void)held_->stage.frame(0);
    const Object* same = rowOf(*held_, anchor);
    if (!same) return "the held list has no row " + std::to_string(anchor);
    const double move = toStage(*same)(Vec{}).y - at;
    held.scrollTo(kY, held.scrollOffset(kY) + move);
    const DrawList heldDrawn = held_->stage.frame(0);
    // Each row that shows stands where the held list has it; what the held list shows besides, the frames tell.
    std::ostringstream out;
    for (const auto& [index, box] : shown) {
      const Object* other = rowOf(*held_, index);
      if (!other) return "the held list has no row " + std::to_string(index);
      const Box otherBox = toStage(*other)(other->bounds());
      if (!isNear(box, otherBox)) {
        out << "row " << index << " stands at " << said(box) << " where the held list has it at " << said(otherBox);
        return out.str();
      }
    }
    const auto boxes = drawnInView(drawn, *virtual_), heldBoxes = drawnInView(heldDrawn, *held_);
    if (boxes.size() != heldBoxes.size()) {
      out << "the virtual list draws " << boxes.size() << " quads in view, the held list " << heldBoxes.size();
      return out.str();
    }
    // Each quad is paired with one of the held list's where it shows: the same place reached by other sums, as a row's
    // drawing moved by its list's shift and one drawn where the row stands, differs in its last bits, and so may order
    // the quads of one line otherwise by their tops.
    std::vector<bool> isPaired(heldBoxes.size());
    for (std::size_t each = 0; each < boxes.size(); ++each) {
      std::size_t other = 0;
      while (other < heldBoxes.size() && (isPaired[other] || !isNear(boxes[each], heldBoxes[other]))) ++other;
      if (other == heldBoxes.size()) {
        out << "the virtual list draws " << said(boxes[each]) << " where the held list draws " << said(heldBoxes[each]);
        return out.str();
      }
      isPaired[other] = true;
    }
    return {};
  }

  /// A refill of both lists, which also brings back what the fillers took.
  void refill(bool isRowsSet) {
    for (Side* side : {virtual_.get(), held_.get()}) {
      side->freedByFiller = 0;
      if (isRowsSet) {
        setRows(*side);
      } else {
        side->list->setRowCount(grid_.count);
      }
    }
  }

  std::string step() {
    ui::CusList& list = *virtual_->list;
    const std::size_t what = bytes_.below(16);
    switch (what) {
      case 0:
      case 1:
      case 2: {  // a jump to a row, near or far
        const std::size_t row = bytes_.below(2) == 0 ? bytes_.below(grid_.count)
                                                     : std::min(grid_.count - 1, bytes_.below(8) * grid_.count / 7);
        history_ << "scrollToRow(" << row << ")\n";
        list.scrollToRow(row);
        held_->list->scrollToRow(row);
        break;
      }
      case 3: {  // a jump to an offset
        const double offset =
            static_cast<double>(bytes_.below(1U << 24U)) / 16 * (list.scrollRange(kY) + 1) / (1U << 20U);
        history_ << "scrollTo(" << offset << ")\n";
        list.scrollTo(kY, offset);
        break;
      }
      case 4:
      case 5: {  // a drag, then let go, as a fling
        const float by = (static_cast<float>(bytes_.below(2001)) - 1000) / 2;
        history_ << "drag(" << by << ")" << (what == 5 ? ", letGo" : "") << "\n";
        list.drag({0, by});
        if (what == 5) list.letGo();
        break;
      }
      case 6: {  // counted anew
        constexpr std::size_t kCounts[] = {0, 1, 5, 41, 300, 2051, 4101, 10250};
        const std::size_t count = bytes_.below(3) == 0 ? grid_.count : kCounts[bytes_.below(std::size(kCounts))];
        history_ << "setRowCount(" << count << ")\n";
        grid_.count = count, ++grid_.generation;
        refill(false);
        break;
      }
      case 7:  // asked for again
        history_ << "setRows\n";
        ++grid_.generation;
        refill(true);
        break;
      case 8: {  // switched between virtual and held
        const bool isVirtual = !list.virtual_;
        history_ << "virtual_ = " << isVirtual << "\n";
        list.virtual_ = isVirtual;
        break;
      }
      case 9: {  // the line gap written
        const float gap = static_cast<float>(bytes_.below(13));
        history_ << "lineGap = " << gap << "\n";
        list.lineGap = gap;
        held_->list->lineGap = gap;
        break;
      }
      case 10:
      case 11: {  // a row freed or moved away between frames
        if (list.children().empty()) break;
        Object& row = *list.children()[bytes_.below(list.children().size())];
        history_ << (what == 10 ? "free" : "move away") << " the row of " << virtual_->filled.at(&row).first << "\n";
        if (what == 10) {
          row.removeSelf();
        } else {
          away(*virtual_).insertWithTag("moved", row.detach());
        }
        // A list held whole shows what is left: it is asked for its rows again, as a game that frees a row does.
        if (list.virtual_ && bytes_.below(2) != 0) break;
        // Or, with a refill after, as a game that frees a row and asks for its rows again.
        ++grid_.generation;
        refill(false);
        break;
      }
      case 12: {  // the filler frees or moves other rows as it fills, in the frames from now on
        const std::size_t rows = 1 + bytes_.below(3);
        const bool frees = bytes_.below(2) == 0, isRefilled = bytes_.below(2) == 0;
        // Without a refill, only the virtual list fills rows again, as they come into its view.
        history_ << (isRefilled ? "the fillers " : "the virtual list's filler ") << (frees ? "frees " : "moves away ")
                 << rows << " rows" << (isRefilled ? ", then setRowCount\n" : "\n");
        for (Side* side : {virtual_.get(), held_.get()}) {
          if (!isRefilled && side == held_.get()) continue;
          (frees ? side->toFree : side->toMove) = rows;
          side->pick = bytes_.below(64);
        }
        if (!isRefilled) break;
        ++grid_.generation;
        refill(false);
        break;
      }
      case 13: {  // rows hidden or shown again by their data
        const std::size_t index = bytes_.below(std::max<std::size_t>(grid_.count, 1));
        history_ << "hide or show " << index << ", then setRowCount\n";
        if (!grid_.hidden.erase(index)) grid_.hidden.insert(index);
        ++grid_.generation;
        refill(false);
        break;
      }
      default: {
        constexpr float kSeconds[] = {0, 1 / 60.0F, 1 / 60.0F, 0.26F};
        const float seconds = kSeconds[bytes_.below(std::size(kSeconds))];
        if (std::string found = frame(seconds); !found.empty()) return found;
        // What the fillers freed is brought back by a refill once they are done, as a game's next page would.
        if (virtual_->freedByFiller + held_->freedByFiller > 0 && virtual_->toFree + virtual_->toMove == 0 &&
            held_->toFree + held_->toMove == 0) {
          history_ << "setRowCount, the fillers done\n";
          ++grid_.generation;
          refill(false);
          for (Side* side : {virtual_.get(), held_.get()}) side->toFree = side->toMove = 0;
        }
        return {};
      }
    }
    return {};
  }

  Bytes& bytes_;
  Grid grid_;
  std::unique_ptr<Side> virtual_, held_;
  std::ostringstream history_;
  std::size_t frames_ = 0;
};

}  // namespace support::listModel
