// What the card game's three modules have in common.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wujCard {

inline constexpr std::string_view kCardBack = "assets/newImage/scene/wujCard/image/3.png";
inline constexpr std::string_view kTableBackground = "assets/newImage/scene/wujCard/bg/2.jpg";
inline constexpr std::string_view kLineStrip = "assets/image/bg/bg82.png";
inline constexpr std::string_view kHeadFrame = "assets/image/headBg/headBg1.png";
inline constexpr std::string_view kGuestBadge = "assets/newImage/scene/wujCard/language/cn_1.png";
inline constexpr Color kDarkBrown{81, 33, 9};

/// The face of the card `number`, from 1 to 11.
Owned newCardFace(int number);
/// Titles and speech, in font::commonTitle.
Owned newCaption(Num size);
/// The group `_g_rule`: a plate with the caption `_txt_rule`.
Handle addRulePlate(Handle root, Point captionAt = {15, -3});

}  // namespace assets::fabs::active::wujCard
