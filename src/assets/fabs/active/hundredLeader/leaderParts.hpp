// What the screens of a term of office share.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::hundredLeader {

inline constexpr std::string_view kPointIcon = "assets/newImage/scene/hundredLeader/image/img18.png";
inline constexpr std::string_view kGoldenLock = "assets/newImage/common/other/lock_golden.png";
inline constexpr std::string_view kGaugeFill = "assets/newImage/common/progress/2.png";

/// The attributes are numbered from 1 to 4.
inline Handle addAttributeIcon(Handle parent, int number) {
  return parent.insertWithTag(Joined("imgAttr", number),
                              newImage(Joined("assets/newImage/scene/hundredLeader/type/attr/", number, ".png")));
}

/// The people gauge, half full.
inline Handle addGauge(Handle parent, std::string_view tag, Num width, std::string_view fill = kGaugeFill) {
  auto gauge =
      newProgress({.sBgPath = "assets/newImage/common/progress/2_bg.png", .sProgressPath = fill, .iBgWidth = width});
  return parent.insertWithTag(tag, std::move(gauge)).setValue(50);
}

}  // namespace assets::fabs::active::hundredLeader
