#pragma once

#include "display/object.hpp"

namespace display {

/// A picture from a .png or .jpg file. An empty path shows nothing.
class Image : public Object {
 public:
  static constexpr std::string_view kKind = "image";

  explicit Image(std::string_view file) : path(file) {}

  Path path;
  /// A tint that multiplies the picture's colours.
  Color fillColor;

  std::string_view kind() const override { return kKind; }
  Vec naturalSize() const override;

 protected:
  void describeOptions(Inspector& out) const override;
  void draw(const Canvas& canvas) const override;
};

}  // namespace display
