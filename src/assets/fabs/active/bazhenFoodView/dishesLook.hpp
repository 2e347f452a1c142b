// The plates on which the eight-treasure dishes' screens write.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::bazhenFoodView {

inline constexpr std::string_view kLabelPlate = "assets/newImage/scene/defendCity/bg/img8.png";
/// Under a material's count.
inline constexpr Sprite9Options kCountPlate{"assets/newImage/common/box/58.png", {8, 20, 8, 20}, 77.52, 24};

inline Handle addTranslucentPlate(Handle parent, std::string_view tag, Num width, Num height = natural) {
  const Sprite9Options plate{"assets/newImage/common/image9/img30.png", {13, 68, 13, 68}, width, height};
  return parent.insertWithTag(tag, newSprite9Image(plate)).alpha255(191);
}

}  // namespace assets::fabs::active::bazhenFoodView
