// The art and text styles that the coin pusher's screens share.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::ovuCoinPushView {

inline constexpr std::string_view kPlate = "assets/newImage/common/image9/img30.png";
inline constexpr std::string_view kBigCoin = "assets/newImage/scene/ovuCoinPush/image/img4.png";
inline constexpr std::string_view kCoinIcon = "assets/newImage/scene/ovuCoinPush/image/img13.png";
inline constexpr std::string_view kNamePlate = "assets/newImage/scene/ovuCoinPush/image/img32.png";
inline constexpr std::string_view kInfoPlate = "assets/newImage/scene/ovuCoinPush/image/img33.png";
inline constexpr std::string_view kGainPlate = "assets/image/bg/bg215.png";

// A bar has no background of its own; it lies on a nine-slice of the track.
inline constexpr std::string_view kBarTrack = "assets/newImage/scene/wujCouplets/image/image19.png";
inline constexpr std::string_view kBarFill = "assets/newImage/scene/VTfenglai/image/image24.png";
inline constexpr std::string_view kNoBackground = "assets/newImage/scene/chickenBattle/other/imgNone.png";

/// The figure on a bar.
inline Owned newBarText(std::string_view text = kPlaceholder, Num size = 24, Align align = {}) {
  return newStrokeText(
      {.text = text, .size = size, .color = {255, 244, 222}, .strokeColor = {52, 19, 11}, .offset = 2, .align = align});
}

}  // namespace assets::fabs::active::ovuCoinPushView
