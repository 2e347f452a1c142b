#pragma once

#include <typeinfo>

#include "display/scrollView.hpp"

namespace ui {

/// A scroll view that takes its content as children. With both directions disabled it only clips.
class CusScrollView : public display::ScrollView {
 public:
  static constexpr std::string_view kKind = "cusScrollView";

  using ScrollView::ScrollView;

  std::string_view kind() const override { return kKind; }

 protected:
  const std::type_info& drawnKind() const override { return typeid(CusScrollView); }
  const std::type_info& kindNotingWrites() const override { return typeid(CusScrollView); }
  bool isDrawnAsAView() const override { return typeid(*this) == typeid(CusScrollView); }
  void describeOptions(display::Inspector& out) const override { describeScrolling(out); }
};

}  // namespace ui
