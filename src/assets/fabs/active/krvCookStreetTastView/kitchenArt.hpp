// The art that several of the street kitchen's screens show.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::krvCookStreetTastView {

// Used through newIconFrame, which adds the grid that this picture needs for stretching.
inline constexpr std::string_view kIconFrame = "assets/newImage/scene/krvCookStreetTast/image/image19.png";
inline constexpr std::string_view kCookingIcon = "assets/newImage/scene/krvCookStreetTast/image/image22.png";
inline constexpr std::string_view kAutomaticIcon = "assets/newImage/scene/krvCookStreetTast/image/image16.png";
inline constexpr std::string_view kTimerDisc = "assets/newImage/scene/krvCookStreetTast/image/image14.png";
inline constexpr std::string_view kTimerRing = "assets/newImage/scene/krvCookStreetTast/image/image13.png";
inline constexpr std::string_view kCookedMark = "assets/newImage/scene/krvCookStreetTast/image/image21.png";
inline constexpr std::string_view kPlate = "assets/newImage/scene/krvCookStreetTast/image/image36.png";
inline constexpr std::string_view kLock = "assets/newImage/scene/servant/office/lock.png";

// The grid keeps the 9-wide corners undistorted when a caller resizes the frame; without a resize
// it has its natural size. Each call makes a new element, which the caller has to insert and
// place, as the achievement row does at its icon's centre.
inline Owned newIconFrame() { return newSprite9Image({kIconFrame, {9, 9, 9, 9}}); }

}  // namespace assets::fabs::active::krvCookStreetTastView
