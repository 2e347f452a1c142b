#pragma once

#include "display/image.hpp"
#include "ui/options.hpp"

namespace ui {

/// An image whose corners keep their size while its edges and centre stretch.
class Sprite9Image : public display::Image {
 public:
  static constexpr std::string_view kKind = "sprite9Image";

  explicit Sprite9Image(const Sprite9Options& options);

  display::Field<Insets> edge;

  std::string_view kind() const override { return kKind; }
  static constexpr display::KindTraits<Sprite9Image> kTraits{.addsDrawnState = true, .notesWrites = true};

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;
  bool addDrawnState(display::DrawnState& state) const override {
    state.add(edge);
    return Image::addDrawnState(state);
  }
};

}  // namespace ui
