// The art that several screens of the cooking tournament share.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::KRVChefView {

// Gives each shared picture one name, so that a moved image is changed in one place. The constants
// are inline, which makes each a single object across the source files that include this header,
// and they view string literals, which last for the whole run.
inline constexpr std::string_view kScene = "assets/newImage/scene/KRVChef/bg/bg2.jpg";
inline constexpr std::string_view kHall = "assets/newImage/scene/KRVChef/image/image9.png";
inline constexpr std::string_view kKitchen = "assets/newImage/scene/KRVChef/image/image8.png";
inline constexpr std::string_view kStove = "assets/newImage/scene/KRVChef/image/image21.png";
inline constexpr std::string_view kDesk = "assets/newImage/scene/KRVChef/image/image32.png";
inline constexpr std::string_view kDishFrame = "assets/newImage/scene/KRVChef/image/image10.png";
inline constexpr std::string_view kNamePlate = "assets/newImage/common/image9/img106.png";
inline constexpr std::string_view kScorePlate = "assets/newImage/scene/newRechargeReward/image/image2.png";
inline constexpr std::string_view kDetailIcon = "assets/image/scene2/show/image/img37.png";

/// The plate behind a dish's score or name.
inline Owned newDishPlate(Num width) {
  // The caller chooses the width alone; the height stays 30, so a longer name needs a wider plate,
  // not a taller one.
  return newSprite9Image({"assets/newImage/common/image9/img63.png", {14, 15, 14, 15}, width, 30});
}

}  // namespace assets::fabs::active::KRVChefView
