// The art and small pieces that the screens of the three-camp city war share.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::threeWayView {

namespace warArt {
inline constexpr std::string_view countIcon = "assets/newImage/scene/threeWay/image/img1.png";
inline constexpr std::string_view countPlate = "assets/newImage/scene/waibangCome/image/img7.png";
inline constexpr std::string_view halo = "assets/newImage/common/image9/img109.png";  ///< behind a city or a figure
inline constexpr std::string_view headingLine = "assets/newImage/scene/newMultiActive/image/topLine.png";
inline constexpr std::string_view namePlate = "assets/newImage/scene/skinFastBuy/image/img6.png";
inline constexpr std::string_view shade = "assets/image/bg/bg344.png";
inline constexpr std::string_view headMask = "assets/image/other/mask6.jpg";
}  // namespace warArt

/// The slot `_g_flag` for a camp's flag, and on it `_txt_flag` with the camp's character.
inline void addCampFlag(Handle parent, Point place, std::string_view character, Align align = {}) {
  parent.insertWithTag("_g_flag", newGroup()).at(place).scaled(0.6, 0.55);
  StrokeTextOptions text{
      .text = character, .color = color::name, .strokeColor = {56, 80, 39}, .offset = 2, .align = align};
  parent.insertWithTag("_txt_flag", newStrokeText(text)).at(place);
}

}  // namespace assets::fabs::active::threeWayView
