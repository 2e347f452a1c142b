// The art and the small pieces that recur on the screens of the case board.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::bwShapeView {

inline constexpr std::string_view kCoin = "assets/newImage/scene/bwShape/image/image1.png";
inline constexpr std::string_view kSmallPlate = "assets/newImage/scene/QNWorld/image/image5.png";
inline constexpr std::string_view kIconFrame = "assets/newImage/scene/baoQingtian/other/iconBg1.png";

/// `_img_freshBg`, the strip behind a refresh text, which runs to the right from where it is placed.
inline Handle addRefreshStrip(Handle refresh) {
  const Sprite9Options strip{"assets/image/image9/image179.png", {10, 120, 10, 20}, 220, 32};
  return refresh.insertWithTag("_img_freshBg", newSprite9Image(strip)).anchor(Left).alpha255(204);
}

}  // namespace assets::fabs::active::bwShapeView
