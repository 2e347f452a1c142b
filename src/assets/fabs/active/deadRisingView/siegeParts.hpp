// The art and the small pieces that the zombie siege's screens share.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::deadRisingView {

inline constexpr std::string_view kHpBuff = "assets/newImage/scene/deadRising/bg/img_buffHp.png";
inline constexpr std::string_view kSpeedBuff = "assets/newImage/scene/deadRising/bg/img_buffSp.png";
inline constexpr std::string_view kAttackBuff = "assets/newImage/scene/deadRising/bg/img_buffAtk.png";

/// The HP bar of a gate or a zombie, half full.
inline Handle addHpBar(Handle parent, Num width, std::string_view tag = "_prgHp") {
  const ProgressOptions bar{.sBgPath = "assets/newImage/common/progress/2_bg.png",
                            .sProgressPath = "assets/newImage/common/progress/2.png",
                            .iBgWidth = width};
  return parent.insertWithTag(tag, newProgress(bar)).setValue(50);
}

}  // namespace assets::fabs::active::deadRisingView
