#pragma once

#include "display/group.hpp"
#include "display/options.hpp"

namespace display {

/// A window onto content that scrolls. Its children are placed from its top-left corner.
class ScrollView : public Group {
 public:
  static constexpr std::string_view kKind = "scrollView";

  explicit ScrollView(const ScrollViewOptions& options);

  float topPadding, bottomPadding, leftPadding, rightPadding;
  bool hideBackground, hideScrollBar;
  bool horizontalScrollDisabled, verticalScrollDisabled;
  bool isBounceEnabled;
  float Friction;

  std::string_view kind() const override { return kKind; }
  Vec childOrigin() const override;
  std::optional<Box> clipBox() const override { return box(); }

 protected:
  void describeOptions(Inspector& out) const override;
  void draw(const Canvas& canvas) const override;
  void describePaddings(Inspector& out) const;
  void describeScrolling(Inspector& out) const;
};

}  // namespace display
