// The art and the small pieces that recur on the screens of the spring business's characters.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::qySpringView {

inline constexpr std::string_view kFavourBadge = "assets/newImage/scene2/qySpringDLC/image/24.png";
inline constexpr std::string_view kNamePlate = "assets/image/bg/yamen/yamen_bg16.png";
inline constexpr std::string_view kGarden = "assets/newImage/scene2/qySpringDLC/bg/3.jpg";

/// A full-screen scene with the character's figure `_g_avRole` in it.
Prefab characterScene(std::string_view background = kGarden);
void addScenery(Handle root, std::string_view background = kGarden);
/// Black over the whole screen.
Handle addScreenVeil(Handle root, std::string_view tag, Num alphaIn255ths);
/// The 1166-high frame with its title, in screen coordinates.
Prefab characterPopup(Num top = 144);
/// A full bar.
void addFavourBar(Handle parent, std::string_view tag, std::string_view fill, Num width);

}  // namespace assets::fabs::active::qySpringView
