// The art and the colour that recur in the wives' mill.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::zhizaoView {

/// The ornament over every wife's head.
inline constexpr std::string_view kFlower = "assets/image/scene/qinJia/other/hua.png";
inline constexpr std::string_view kTextStrip = "assets/newImage/common/bg/27.png";

}  // namespace assets::fabs::active::zhizaoView
