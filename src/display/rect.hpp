#pragma once

#include "display/object.hpp"
#include "display/options.hpp"

namespace display {

/// A filled rectangle, with an outline if it has a `strokeColor`.
class Rect : public Object {
 public:
  static constexpr std::string_view kKind = "rect";

  explicit Rect(const RectOptions& options);

  Field<Color> fillColor;
  Field<Color> strokeColor;
  Field<float> strokeWidth;

  std::string_view kind() const override { return kKind; }
  static constexpr KindTraits<Rect> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(Inspector& out) const override;
  void draw(const Canvas& canvas) const override;
  bool addDrawnState(DrawnState& state) const override;
};

}  // namespace display
