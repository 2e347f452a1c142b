#pragma once

#include "display/scrollView.hpp"

namespace ui {

/// A scroll view that takes its content as children. With both directions disabled it only clips.
class CusScrollView : public display::ScrollView {
 public:
  static constexpr std::string_view kKind = "cusScrollView";

  using ScrollView::ScrollView;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<CusScrollView> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(display::Inspector& out) const override { describeScrolling(out); }
};

}  // namespace ui
