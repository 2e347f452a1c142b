#pragma once

#include "ui/list.hpp"
#include "ui/options.hpp"

namespace ui {

/// A column that the controller fills with rows at run time.
class DelayView : public List {
 public:
  static constexpr std::string_view kKind = "delayed view";

  explicit DelayView(const DelayViewOptions& options);

 protected:
  /// Rows are centred, which puts their columns under the heads above the view.
  ListLayout arrangement() const override {
    ListLayout layout = List::arrangement();
    layout.align = {0.5F, 0};
    return layout;
  }
  void describeOptions(display::Inspector& out) const override;
};

class DelayTableView : public DelayView {
 public:
  static constexpr std::string_view kKind = "delayTableView";

  using DelayView::DelayView;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<DelayTableView> kTraits{.addsDrawnState = true, .notesWrites = true};
};

class DelayScrollView : public DelayView {
 public:
  static constexpr std::string_view kKind = "delayScrollView";

  using DelayView::DelayView;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<DelayScrollView> kTraits{.addsDrawnState = true, .notesWrites = true};
};

}  // namespace ui
