// What the dice board's screens share: the scene behind them, its header and some art.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::diceFightView {

inline constexpr std::string_view kScene = "assets/newImage/scene/jinlongTemple/bg/3.jpg";
inline constexpr std::string_view kClue = "assets/newImage/scene/jinlongTemple/other/clue.png";
inline constexpr std::string_view kLabelPlate = "assets/newImage/scene/defendCity/bg/img8.png";
inline constexpr std::string_view kTitlePlate = "assets/newImage/scene/diceFight/image/img20.png";
inline constexpr std::string_view kDieLight = "assets/newImage/scene/diceFight/dynamic/dice1/light2.png";
inline constexpr Color kTitleOutline{48, 22, 9};

/// The top bar, and under it the rank at the left edge and the score at the right.
void addHeader(Handle root);

}  // namespace assets::fabs::active::diceFightView
