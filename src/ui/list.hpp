#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "display/epoch.hpp"
#include "display/scrollView.hpp"
#include "ui/acrossByKind.hpp"
#include "ui/listLayout.hpp"
#include "ui/prefab.hpp"
#include "ui/rowElements.hpp"

namespace ui {

/// Where a list gets its rows from. What `make` or `fill` throws goes on to the game; the rows it left unmade are asked
/// for again in the next frame.
struct RowSource {
  std::size_t count = 0;
  std::function<Prefab(std::size_t index)> make;
  /// Puts an index's values into a row. With it, rows that leave the view are used again; without it they are freed.
  std::function<void(PrefabRoot& row, std::size_t index)> fill;
  /// Where `make` builds rows of several factories: which kind of row an index takes, a number of the controller's
  /// choosing, alike for the indices whose rows `make` builds alike. A row is filled again only for an index of the
  /// kind that it was made for. Without it, every row is of one kind. Any number of kinds may be given, one an index
  /// too: the rows kept aside stay within a bound (Window::mostAlive), those of the kinds least recently used freed
  /// first.
  std::function<std::size_t(std::size_t index)> kindOf;
};

/// A scroll view that arranges its children as rows. They are inserted one by one, or come from a RowSource, which a
/// virtual list asks only for those in view. Changes show from the next frame on.
///
/// A list that is not virtual holds all its rows, yet a frame costs as the rows near its view. It measures and places
/// them all when they are set or asked for again, when one is inserted or taken out, and when its arrangement or its
/// room changes; asked for again, a row that its filler leaves unwritten at its own index, where nothing else was
/// written since, keeps its measure and place unread. In other frames it lets time pass for, measures and draws only
/// the rows within its view and a margin around it, found from where the rows were placed; the others keep their last
/// measure and place. Rows are placed from offsets that follow the scrolling in steps, so that those near the view keep
/// small positions: when the steps move, as a jump to a far row moves them, only the rows near the view are placed
/// again, and the others when they come near it. Till then a row far from the view keeps the place it had from the
/// older offsets, which lies far from the view from the new ones, so that it neither shows nor takes a touch where
/// another row belongs. A row that measures otherwise than before moves those after it; if it lies before the view's
/// start, the offset moves with them, so that what shows stays put. Where that moves the view, or leaves it past where
/// the rows now end, the offset is taken within reach and the rows that come near the view are measured in the same
/// frame. A row is measured again when it comes into the margin, so a change to a row out of view shows when it is
/// scrolled to. For the rows out of view no time passes, as for a hidden screen: an animation there doesn't move
/// meanwhile, and a view within one that was flung comes back at rest. Without a clip box every row shows.
///
/// A virtual list given a source places the rows it holds from offsets that follow the scrolling in steps too: a row
/// that only scrolled with the list stands where it stood, and a frame moves what it drew (`keptShift`). A list that
/// turns virtual, in whatever way, takes the rows it holds where they stand, from the step that its offset is in, and
/// one that turns back makes them all; a virtual list whose rows come to be laid along the other axis, or in lines of
/// another count, makes those in view anew.
class List : public display::ScrollView {
 public:
  static constexpr std::string_view kKind = "list";

  using ScrollView::ScrollView;
  ~List() override;
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  /// The most rows that a source may give, about a million millions: so far the offsets of its lines, which are
  /// doubles, still keep the fractions of a unit that a drag moves by, and sums of rows and lines stay far from
  /// wrapping; far past it they could place no line where it belongs.
  static constexpr std::size_t kMostRows = std::size_t{1} << 40U;
  /// Replaces all rows and scrolls back to the start. Throws std::invalid_argument, and changes nothing, for a count
  /// above kMostRows, as a count of -1 cast is.
  void setRows(RowSource source);
  /// Asks the source afresh, staying where it has scrolled to. Refuses a count as `setRows` does.
  void setRowCount(std::size_t count);
  /// Scrolls so that the line of row `index` shows where the first line shows at the start, or to the end if that
  /// lies beyond, whatever the rows measure: at once where they are measured, else in the frame that measures them, as
  /// a list opened at a row as it is given its rows is. It stays there as rows are measured again, until something else
  /// scrolls the list, wherever that leaves it (a drag, the wheel, `scrollTo`, `setRows`). For a list given its rows by
  /// `setRows`, or one that is not virtual.
  void scrollToRow(std::size_t index);

  display::Vec childOrigin() const override;
  /// Its rows stand where they were placed from offsets of their own, not where the offset alone puts them.
  bool movesContentByOffset() const override { return false; }
  std::optional<display::Vec> keptShift() const override;
  void update(float seconds) override;
  /// Its `update`, in a frame, leaves the tree quiet where it rests as its last frame left it, let go and at rest, its
  /// rows near the view updated by none, or quietly where it is virtual. What it draws is its kinds' to state.
  static constexpr display::KindTraits<List> kTraits{.updatesQuietly = true};

  /// How the list sets its rows now, for its room now.
  ListLayout rowLayout() const { return arrangement(); }
  /// From the start of its first line of rows to the next's, along the way it scrolls: the rows' length and the line
  /// gap, as the list measured them last. Scrolled to `n * rowPitch()`, a list of rows alike shows line `n` where
  /// line 0 shows at the start. 0 until it has measured its rows, as the stage updates it before a frame, and in a
  /// virtual list whose rows were inserted one by one rather than given by `setRows`.
  double rowPitch() const {
    if (kept_) return kept_->lines.empty() ? 0 : kept_->lines.front().end - kept_->lines.front().start;
    return window_ && window_->perLine > 0 ? window_->pitch : 0;
  }

 protected:
  virtual ListLayout arrangement() const {
    ListLayout layout;
    layout.room = room();
    return layout;
  }
  virtual bool isVirtual() const { return true; }
  double contentLength(display::Axis axis) const override { return contentLength_[axis]; }
  bool rangeReaches(display::Axis axis, double offset) const override {
    return contentLength_[axis] - room()[axis] >= offset;
  }
  std::span<const display::Owned> drawnChildren() const override;
  /// Besides a scroll view's, where its rows are placed from (`childOrigin`), which its offset alone doesn't tell.
  bool addDrawnState(display::DrawnState& state) const override;
  void childrenChanged() override { rowsChanged_ = true, isMeasured_ = false; }
  /// Its rows, and what is put into them, are fields of no tree but their own.
  FieldsPutIn fieldsPutIn() const override { return FieldsPutIn::makeNone; }
  bool isContentMeasured() const override { return isMeasured_; }
  /// `scrollTo`, a drag or the wheel ends a `scrollToRow`, wherever it leaves the offset.
  void scrolledFromOutside() override { keptToRow_.reset(); }

 private:
  /// A row measured, with its measure. It is held by a reference that its freeing empties, so that a row that the
  /// controller freed, from a filler, a tap or between frames, is neither walked nor taken for another made where it
  /// lay; one that the list forgot is emptied so too, till the rows are closed up (`forgetMeasured`). `mark` is what
  /// its elements were kept under in `elements`, 0 till they are, and `elementCount` how many.
  struct MeasuredRow {
    display::WeakRef row;
    ListLayout::Measure measure;
    std::uint64_t mark = 0;
    std::size_t elementCount = 0;
  };
  /// The rows measured, under `by`: in this update, or, in a virtual list, since, at the end of its last update, the
  /// writes noted came to `writes` and the art was as at `artAt`.
  struct MeasuredNow {
    std::vector<MeasuredRow> rows;
    ListLayout by;
    std::size_t last = 0;  ///< where the last was found
    /// Where each row lies among `rows`, by its address: open addressed, twice as many slots as rows at least, its room
    /// kept from frame to frame. Every row measured was put in it as it was measured, so a row it lacks is none of
    /// `rows`; a row forgotten keeps its slot, marked kForgotten, till it is measured again or the index is made anew.
    /// An index that no longer points at its row, as rows were let go of, makes it anew from `rows`. So a row is found
    /// in a step or two whatever order a window measures its rows in, and forgotten in as many.
    std::vector<std::pair<const display::Object*, std::size_t>> at;
    static constexpr std::size_t kForgotten = ~std::size_t{0};
    std::size_t slotsTaken = 0;  ///< of `at`, those of rows let go of included
    std::size_t forgotten = 0;   ///< of `rows`, those emptied as they were forgotten
    /// The elements of the rows measured, those before `elementsUpTo` among `rows` (`keepElements`), and how many of
    /// them belong to rows still measured; `marks` counts the rows whose elements were kept.
    RowElements elements;
    std::size_t elementsUpTo = 0, elementsKept = 0;
    std::uint64_t marks = 0;
    /// The same elements by address, for a place that lies farther from every element than one may reach: those kept
    /// as it was last sorted, and those kept since (`keptSince`), merged in once they pass a bound that keeps both the
    /// merges and the looks through them short (`sortElements`). Only once such a place was met (`isSorted`).
    std::vector<RowElements::Entry> byAddress, keptSince, merged;
    bool isSorted = false;
    std::uint64_t writes = 0;
    display::epoch::Stamp artAt = 0;
  };
  /// The run of lines that exist. Those before and after it count as `pitch` each.
  struct Window {
    RowSource source;
    std::size_t perLine = 0;  ///< 0 until a row has been measured
    double pitch = 1;
    /// Whether every line measured since `pitch` was found, as the window slid, measured `pitch`: a scroll that leaves
    /// no line alive in reach then begins the window where the offset lies, as a jump does, rather than making the
    /// lines between to find where they end, which stand where a jump puts them too.
    bool isEveryLineOfPitch = true;
    /// The arrangement that `perLine` and `pitch` were found by.
    ListLayout laidBy;
    std::size_t firstLine = 0, rowsAlive = 0;
    double start = 0;  ///< of the first line
    bool isStale = true;
    std::size_t madeBeforeAThrow = 0;  ///< the rows that a list that is not virtual made before one failed
    /// Whether, as the rows were last made or filled, a kind's choice, a filler or a row's `update` wrote anything, or
    /// a row used again is one that time moves (isUpdated), whose changes a frame may not see as writes.
    bool isChangedAsFilled = false;
    /// Whether, as a virtual list's window was last made, a row measured before had its measure forgotten as rows were
    /// made or filled, as where a filler empties another row: the lines that the window found from that measure may
    /// now end short of the view.
    bool isMeasureForgottenAsFilled = false;
    /// By index, whether the row that a list that is not virtual holds there was filled again where it stood as its
    /// rows were last made (`standing`): such a row lived on meanwhile at that index, so that no other row can have
    /// taken its memory.
    std::vector<std::uint8_t> isInPlaceAt;
    /// Rows kept aside (Group::keepAside): those to use again, by their kind, and those being made or filled, which
    /// the list lets go of should it be freed meanwhile. A kind's spares are used again from the last put aside. The
    /// kinds stand in the order in which their rows were last put aside or taken, from `leastUsed` to `mostUsed`, so
    /// that those of the kinds least recently used go first once the spares pass their bound
    /// (`keepSparesWithinBound`), found at once however many kinds there are.
    struct Spares {
      std::vector<Owned> rows;
      std::size_t kind = 0;
      Spares *usedBefore = nullptr, *usedAfter = nullptr;
    };
    std::map<std::size_t, Spares> spare;
    std::size_t spareCount = 0;  ///< over all kinds
    Spares *leastUsed = nullptr, *mostUsed = nullptr;
    /// Takes `spares` out of the order of use; puts it last in it, as the kind most recently used.
    void unlink(Spares& spares);
    void link(Spares& spares);
    void used(Spares& spares) { unlink(spares), link(spares); }
    /// The most rows alive at once: the spares of all kinds together are kept within as many, and at least
    /// kLeastSpares, so that a jump, which puts every row aside and takes as many again, makes none anew.
    std::size_t mostAlive = 0;
    /// The rows being made or filled, and, where the source tells kinds apart, the kinds they are for, one for one.
    std::vector<Owned> filling;
    std::vector<std::size_t> fillingKinds;
    /// The rows that a list that is not virtual held as its source was asked afresh, from `standingAt` on, taken out
    /// unread (Group::takeChildrenUnread): while each comes back to its own index, as the spares would bring it, it is
    /// filled again there, reached once. At the first that doesn't, the rest go to the spares as `retire` puts them.
    std::vector<Owned> standing;
    std::size_t standingAt = 0;
    /// The kind that each row alive was made for, where the source tells kinds apart. The entries of the rows that
    /// leave are kept for those that come (`keepKind`, `forgetKind`), as many as there were at once at most, so that a
    /// list that scrolls allocates none.
    /// Each holds its row by a reference that the row's freeing empties: an entry whose row the controller freed, whose
    /// memory an element of its own may take, is no row's.
    struct KindOf {
      std::size_t kind = 0;
      display::WeakRef row;
    };
    using Kinds = std::map<const display::Object*, KindOf>;
    Kinds kinds;
    std::vector<Kinds::node_type> kindsLetGo;
    void keepKind(const display::Object* row, std::size_t kind);
    /// The entry of `row` if the list made it and it lives; else none, an entry left by a row freed forgotten.
    Kinds::iterator findKind(const display::Object* row) {
      auto found = kinds.find(row);
      if (found == kinds.end() || found->second.row.get() == row) return found;
      forgetKind(found);
      return kinds.end();
    }
    void forgetKind(Kinds::iterator entry) {
      Kinds::node_type node = kinds.extract(entry);
      node.mapped().row = display::WeakRef();
      kindsLetGo.push_back(std::move(node));
    }
    void forgetKinds() {
      while (!kinds.empty()) forgetKind(kinds.begin());
    }
    /// What this update measured of the rows (`measureOf`).
    MeasuredNow measuredNow;
    /// The offsets that a virtual list's rows were last placed from (`placeRows`), and how far it has moved its offset
    /// along with its rows, as rows of other sizes than its estimate make it (`slideWindow`).
    double rowsBase[2] = {}, drifted = 0;

    /// In a grid whose rows differ by kind (`source.kindOf`, `isLaidByKind`), the first row of each line laid, as the
    /// lines of the same list with every row made fall from `laidFrom`: found from each kind's size across the list
    /// (`acrossByKind`), which its first row made tells. They are one run, from line `laidFromLine` to the row
    /// `laidTo`, laid as far as the list comes (`layLinesTo`); the lines before and after it count as `perLine` rows
    /// each till they are laid, the last line before `laidFrom` as the rows left. The run begins at the first row, or,
    /// where the list came to a row farther than kFarRows from the run's rows with none alive, as a jump does, anew at
    /// the line that the count gives the row; scrolled back past its start, it is laid back from a few views' worth of
    /// rows before (`layLinesBack`), where the line before its start ends.
    std::vector<std::size_t> lineStarts;
    std::size_t laidFrom = 0, laidFromLine = 0, laidTo = 0;
    bool isLaidByKind = false;
    /// Whether the run's lines fall as those laid from the first row: it began there, and has lost lines at its ends
    /// only since. Laid back within kFarRows rows of the first, it is laid from the first again, as a fresh grid lays
    /// it there; a run begun elsewhere is laid back kRowsLaidBack rows at a time.
    bool isLaidFromFirst = true;
    /// The most rows that laying the lines to a row reads the kinds of, and the most lines the run keeps: the lines
    /// farthest from the view go once it holds more (`keepLaidLinesWithinBound`).
    static constexpr std::size_t kFarRows = std::size_t{1} << 18U, kMostLinesLaid = std::size_t{1} << 17U;
    /// The fewest rows that laying back before the run reads the kinds of, and may make a row for each of: the run laid
    /// back is as long as twice the most rows alive at once where that is longer.
    static constexpr std::size_t kRowsLaidBack = std::size_t{1} << 12U;
    std::size_t laidEnd() const { return laidFromLine + lineStarts.size(); }
    /// Begins the run anew at `line`, as far as the rows reach.
    void startLinesAt(std::size_t line) {
      lineStarts.clear();
      laidFrom = laidTo = std::min(line * std::max<std::size_t>(1, perLine), source.count);
      isLaidFromFirst = laidFrom == 0;
      laidFromLine = (laidFrom + std::max<std::size_t>(1, perLine) - 1) / std::max<std::size_t>(1, perLine);
    }
    /// Begins the lines anew for rows asked for afresh, so that the rows that `line` begins, the first alive, begin it
    /// again where their kinds stay: from the run's start, or from that line where it lies kFarRows rows past it.
    void layAgainFrom(std::size_t line) {
      if (line >= laidFromLine && line < laidEnd() && lineStarts[line - laidFromLine] - laidFrom >= kFarRows) {
        laidFrom = lineStarts[line - laidFromLine], laidFromLine = line;
      }
      if (laidFrom > source.count)
        return startLinesAt((source.count + perLine - 1) / std::max<std::size_t>(1, perLine));
      lineStarts.clear();
      laidTo = laidFrom;
    }
    /// Whether laying the lines to `row`, or to `line` where it is given, would read the kinds of more than kFarRows
    /// rows, or lay lines before the run.
    bool isFarFromLaid(std::size_t row, std::optional<std::size_t> line = std::nullopt) const {
      if (line) return *line < laidFromLine || (*line >= laidEnd() && (*line - laidEnd()) * perLine >= kFarRows);
      return row < laidFrom || row >= laidTo + kFarRows;
    }
    /// Each kind's size across, as its first row made told, for the kinds used last (AcrossByKind::kMostKept).
    AcrossByKind acrossByKind;

    std::size_t lineCount() const {
      if (!isLaidByKind) return (source.count + perLine - 1) / perLine;
      return laidEnd() + (source.count - laidTo + perLine - 1) / perLine;
    }
    /// The first row of `line`; the count past the last.
    std::size_t firstOf(std::size_t line) const {
      if (!isLaidByKind) return std::min(line * perLine, source.count);
      if (line < laidFromLine) return std::min(line * perLine, laidFrom);
      if (line < laidEnd()) return lineStarts[line - laidFromLine];
      return std::min(laidTo + (line - laidEnd()) * perLine, source.count);
    }
    std::size_t rowsIn(std::size_t line) const { return firstOf(line + 1) - firstOf(line); }
    /// The line of `row`; the line count for the count.
    std::size_t lineOf(std::size_t row) const {
      if (row >= source.count) return lineCount();
      if (!isLaidByKind) return row / perLine;
      if (row < laidFrom) return std::min(row / perLine, laidFromLine - 1);
      if (row >= laidTo) return laidEnd() + (row - laidTo) / perLine;
      return laidFromLine + static_cast<std::size_t>(std::ranges::upper_bound(lineStarts, row) - lineStarts.begin()) -
             1;
    }
  };
  /// Lays the lines of a grid whose rows differ by kind (Window::lineStarts) till `row` lies in one and `lines` are
  /// laid, or the rows end, making a row of each kind not yet met on the way and keeping it aside for an index of its
  /// kind; false if the controller changed or freed the list meanwhile. With no row alive, it begins the run anew
  /// where that row, or the last of those lines, lies far from it (Window::isFarFromLaid).
  bool layLinesTo(const ListLayout& layout, std::size_t row, std::size_t lines = 0);
  /// Lays the lines before the run, each line ending where the run begins, and counts the lines alive by the lines
  /// laid: from the first row where the run was laid from there within kFarRows rows, else from kRowsLaidBack rows
  /// before it, or twice the most rows alive, or the first row; false as `layLinesTo` gives it.
  bool layLinesBack(const ListLayout& layout);
  /// Lays the line from row `first` as far as it reaches before `end`, giving how many rows it takes (`taken`),
  /// making a row of each kind not met; false as `layLinesTo` gives it.
  bool layLine(const ListLayout& layout, const std::shared_ptr<Window>& window, std::size_t first, std::size_t end,
               std::size_t& taken);
  /// Lets go of the lines laid farthest from those alive where the run holds more than kMostLinesLaid, counting the
  /// lines alive by the lines then counted.
  void keepLaidLinesWithinBound();

  // These call the controller, and give false if it changed or freed the list meanwhile.
  bool addRows(std::size_t first, std::size_t count);
  /// The same, for a caller that holds `window`, the list's, while the controller may change or free the list.
  bool addRows(std::size_t first, std::size_t count, const std::shared_ptr<Window>& window);
  bool slideWindow();
  bool slideWindowOnce();
  bool makeAllRows();

  /// Where the line of `row` starts, from the content's start along `axis`: as measured where it is known, else as
  /// far as lines of the window's pitch put it.
  double lineStartOf(std::size_t row) const;
  /// Scrolls to the row asked for by `scrollToRow`; whether the offset moved.
  bool keepToRow();
  /// In a grid whose lines are laid by kind, lays them to the row asked for and scrolls to it, before the window is
  /// made: the offset is then where the row's line lies, not where the lines not yet laid, counted as `perLine` rows
  /// each, put it, and the rows are made about the row alone. False if the controller changed or freed the list.
  bool layLinesToKeptRow();
  /// In a virtual list, where the line of the row asked for is not alive, lets go of the rows alive and begins the
  /// window at that line, where the offset that `keepToRow` took from the window's pitch puts it; false if the
  /// controller changed or freed the list meanwhile.
  bool startWindowAtKeptRow();

  /// The padding before the rows along `axis`.
  float leadingPadding(display::Axis axis) const { return axis == display::kX ? paddings().left : paddings().top; }
  void retire(std::size_t first, std::size_t count);
  /// Takes every row out for its index to be filled again (Window::standing), or, without a filler, retires them.
  void takeRowsToFillAgain();
  /// Whether the next standing row is one that the spares would give to an index of `kind`.
  static bool isStandingFor(const Window& window, std::size_t kind);
  /// Puts the standing rows left to the spares, or frees them, as `retire` would have.
  void putStandingAside(Window& window);
  /// Lets go of the rows that a window keeps aside, as it stops serving the list.
  static void letGoOfRows(Window& window);
  /// Puts `row`, of `kind`, aside to be filled again. Where memory runs out, it throws std::bad_alloc with `row` left
  /// as it was.
  static void putAside(Window& window, std::size_t kind, Owned&& row);
  /// Frees the spares past the bound, from the kinds least recently used, each from its oldest.
  static void keepSparesWithinBound(Window& window);
  static constexpr std::size_t kLeastSpares = 16;
  void placeRows();
  /// A frame of a list that is not virtual, after `coast`.
  void keepRows(float seconds);
  /// A frame of a virtual list.
  void slideRows(float seconds);
  /// Whether it lies as its last frame left it: nothing written since in it or its rows (display/field.hpp), each
  /// write found outside them where there were any (display::isWrittenOnlyOutside), on a screen of kinds that note
  /// their writes, the same art, its rows as measured, and none near its view that time moves. Measuring and placing
  /// its rows again would then move none of them, and it draws as it drew.
  bool restsAsLeft();
  /// As a list that was not virtual turns virtual: takes the rows it holds as its window, where they were placed.
  void takeRowsAsPlaced();
  /// Whether every write noted since its last frame left it, if any, lies in the list's own fields, as a scroll's.
  bool isWrittenOnlyInItself() const;
  /// Keeps what `restsAsLeft` compares with, as a frame leaves the list.
  void noteRest();
  /// The run of rows that lie within the margin around the view, by where they were placed: all of them without a clip
  /// box.
  std::pair<std::size_t, std::size_t> rowsNearView() const;
  /// From where to where along the axis, from the content's start, the lines count as near the view while the list
  /// has scrolled to `offset`.
  std::pair<double, double> reachAt(double offset) const;
  /// The run of lines that lie within `reach`.
  std::pair<std::size_t, std::size_t> linesWithin(std::pair<double, double> reach) const;
  /// Finds the lines from the rows' last measures. With `isEveryRowAsPlaced`, where every row stands where it was
  /// placed, by the measure it was placed by, it tells whether the lines are those that were placed, in this placing
  /// (`Kept::isLaidAsPlaced`).
  void layLines(const ListLayout& layout, bool isEveryRowAsPlaced = false);
  /// Takes the offsets that the rows are placed from for where the list has scrolled to: the lines placed before are
  /// all out of date.
  void placeFromBase(const ListLayout& layout);
  /// Places the rows of `line`, reading none that stands where it was placed and is to stay there (`isAsPlaced`).
  void placeLine(const ListLayout& layout, std::size_t line);
  /// Places every row along the lines; nothing, with `isLaidAsPlaced`, where they are laid and placed from as before.
  void placeLines(const ListLayout& layout, bool isLaidAsPlaced = false);
  /// Places the lines near the view that were placed from other offsets, and, where the offsets that rows are placed
  /// from move, those that could show from the new ones at their old places: a frame after a jump places as many rows
  /// as are near the view, however many the list has.
  void placeNearView(const ListLayout& layout);

  struct Measured {
    const display::Object* row;
    ListLayout::Measure measure;
    display::Vec at;
    bool operator==(const Measured&) const = default;
  };

  /// Where the writes noted from a point on can be told apart (`markWrites`).
  struct WritesMark {
    std::uint64_t count;
    display::writes::Noted noted;
  };
  static WritesMark markWrites();
  /// This update's measure of `row`: the first call in an update measures it, and the others give that measure, until
  /// the row is taken out, filled again or written by the controller (`forgetWrittenSince`); in a virtual list, the
  /// measure lasts from frame to frame till the row is written (`forgetMeasuresWrittenSinceLastFrame`), so that a
  /// list that scrolls measures only the rows that come into view. A list given no source measures it at each call.
  ListLayout::Measure measureOf(const ListLayout& layout, const display::Object& row);
  /// The slot of `at` that holds `row`, or the empty one where it would go. Only its address is read.
  static std::pair<const display::Object*, std::size_t>& slotOf(MeasuredNow& now, const display::Object* row);
  /// Makes `at` anew from `rows`, with room for `more` rows beside them.
  static void indexMeasured(MeasuredNow& now, std::size_t more);
  /// Where `row` lies among `rows`, or their count where it is none of them.
  static std::size_t indexOfMeasured(MeasuredNow& now, const display::Object* row);
  /// Forgets the measure of `row`, if it has one, found by its address; the rows are closed up once those forgotten
  /// pass half of them, so that forgetting costs a step or two a row.
  static void forgetMeasured(MeasuredNow& now, const display::Object& row);
  /// Closes up the rows, leaving out those forgotten or freed, and indexes them anew.
  static void closeUpMeasured(MeasuredNow& now);
  static void clearMeasured(MeasuredNow& now);
  /// Keeps the elements of the rows measured that `elements` lacks, starting it anew where most of its entries stand
  /// for nothing: each row's elements are walked once while it stays measured.
  static void keepElements(MeasuredNow& now);
  /// Whether `entry` stands for an element of a row still measured as it was when its elements were kept.
  static bool isKept(MeasuredNow& now, const RowElements::Entry& entry);
  /// The line that the rows from `first` on begin, as `measureOf` measures them, of `count` rows at most.
  ListLayout::Line lineAt(const ListLayout& layout, std::size_t first, std::size_t count = ~std::size_t{0});
  /// Forgets the measures of the rows that the writes noted since `mark` lie in, and of `filled`, the row being made or
  /// filled, if any: all of them where a write's place isn't known.
  void forgetWrittenSince(WritesMark mark, const display::Object* filled);
  /// Forgets, as a virtual list's update begins to measure, the measures of the rows written since its last update, as
  /// time passed for them or as the controller wrote them: all of them where that can't be told, as after a write
  /// whose place isn't known, or where the art changed.
  void forgetMeasuresWrittenSinceLastFrame();
  /// Forgets the measures of the rows that hold `places`, and leaves a row written as `filled` to the caller.
  void forgetRowsHolding(std::span<const void* const> places, const display::Object* filled);
  /// Brings `byAddress` up to date for places that lie beyond every element's reach.
  static void sortElements(MeasuredNow& now);
  /// Of the elements kept, the one that begins nearest before `place` and after `after`, of a row still measured as
  /// it was kept; null for none.
  static const RowElements::Entry* nearestKept(MeasuredNow& now, const void* place, const void* after);

  std::shared_ptr<Window> window_;
  double contentLength_[2] = {};
  /// The rows as measured in this frame and as they were when last placed, and how they were placed then.
  std::vector<Measured> measured_, placed_;
  std::vector<ListLayout::Measure> measures_;
  ListLayout placedBy_;
  display::Vec placedFrom_;

  /// What a list that is not virtual knows of its rows: as they were last measured, where they were placed and their
  /// lines. Virtual lists, most of them, need none of it.
  struct Kept {
    /// A line, and where it lies from the content's start to the next line's.
    struct Line {
      std::size_t first;  ///< its first row
      ListLayout::Line line;
      double start, end;
      std::uint32_t placedIn = 0;  ///< the `placing` that placed it
    };
    std::vector<ListLayout::Measure> measures;
    std::vector<display::Vec> places;
    std::vector<Line> lines;
    /// Whether every row's measure and place still hold: nothing was written since they were all taken, by the
    /// controller, by time passing for a row or as it was drawn, and the art is the same. Rows asked for again are then
    /// neither measured nor placed again where they come back to the same index and their filler writes nothing.
    bool holds = false;
    /// How many rows there were before they were asked for again, where their measures may hold, and, by index, the
    /// rows that came back there unwritten and unmeasured, which stand where they were placed (`isAsPlaced`).
    std::size_t rowsBefore = 0;
    std::vector<std::uint8_t> isAsPlaced;
    bool isLaidAsPlaced = false;
    /// How far a row may show past its line's ends, and how far the alignment moves the content, along the axis.
    double overhang = 0, alignedBy = 0;
    /// The offsets that the rows were placed from. They move in steps, so that a list that scrolls rarely places its
    /// rows again, and its rows near the view keep positions small enough for floats.
    double base[2] = {};
    bool isPlacedFromBase = false;
    /// Counts the bases taken: a line placed in another is out of date, and lies far from the view.
    std::uint32_t placing = 0;
    /// How many lines were placed in this `placing`.
    std::size_t linesPlaced = 0;
  };
  std::unique_ptr<Kept> kept_;
  /// The row asked for by `scrollToRow`, till something else scrolls the list.
  std::optional<std::size_t> keptToRow_;
  /// Whether rows were inserted or taken out since they were all measured.
  bool rowsChanged_ = true;
  /// Whether the content's length is known: the rows have been measured since they were last set, asked for again,
  /// inserted or taken out.
  bool isMeasured_ = false;
  /// Whether its last frame left a list that is not virtual with its rows as measured, and none near its view that time
  /// moves (`restsAsLeft`).
  bool isNearViewStill_ = false;
  /// What its last frame left it at (`restsAsLeft`): the writes noted, and when, with the art then (display::artNow).
  struct Rest {
    std::uint64_t writes = 0;
    display::epoch::Stamp artAt = 0;
  } rest_;
};

}  // namespace ui
