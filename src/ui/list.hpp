#pragma once

#include <functional>

#include "display/scrollView.hpp"
#include "ui/listLayout.hpp"
#include "ui/prefab.hpp"

namespace ui {

/// Where a list gets its rows from.
struct RowSource {
  std::size_t count = 0;
  std::function<Prefab(std::size_t index)> make;
  /// Puts an index's values into a row. With it, rows that leave the view are used again; without it they are freed.
  std::function<void(PrefabRoot& row, std::size_t index)> fill;
};

/// A scroll view that arranges its children as rows. They are inserted one by one, or come from a RowSource, which a
/// virtual list asks only for those in view. Changes show from the next frame on.
class List : public display::ScrollView {
 public:
  static constexpr std::string_view kKind = "list";

  using ScrollView::ScrollView;

  /// Replaces all rows and scrolls back to the start.
  void setRows(RowSource source);
  /// Asks the source afresh, staying where it has scrolled to.
  void setRowCount(std::size_t count);

  display::Vec childOrigin() const override { return box().corner() + display::Vec{leftPadding, topPadding}; }
  void update(float seconds) override;

 protected:
  virtual ListLayout arrangement() const {
    ListLayout layout;
    layout.room = room();
    return layout;
  }
  virtual bool isVirtual() const { return true; }
  double contentLength(display::Axis axis) const override { return contentLength_[axis]; }

 private:
  /// The run of lines that exist. Those before and after it count as `pitch` each.
  struct Window {
    RowSource source;
    std::size_t perLine = 0;  ///< 0 until a row has been measured
    double pitch = 1;
    std::size_t firstLine = 0, rowsAlive = 0;
    double start = 0;  ///< of the first line
    bool isStale = true;
    std::vector<Owned> spare;

    std::size_t lineCount() const { return (source.count + perLine - 1) / perLine; }
  };

  // These call the controller, and give false if it changed or freed the list meanwhile.
  bool addRows(std::size_t first, std::size_t count);
  bool slideWindow();
  bool makeAllRows();

  void retire(std::size_t first, std::size_t count);
  void placeRows();

  struct Measured {
    const display::Object* row;
    ListLayout::Measure measure;
    display::Vec at;
    bool operator==(const Measured&) const = default;
  };

  std::shared_ptr<Window> window_;
  double contentLength_[2] = {};
  /// The rows as measured in this frame and as they were when last placed, and how they were placed then.
  std::vector<Measured> measured_, placed_;
  std::vector<ListLayout::Measure> measures_;
  ListLayout placedBy_;
  display::Vec placedFrom_;
};

}  // namespace ui
