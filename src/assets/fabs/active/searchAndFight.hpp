// What the wuj event line's two search-and-fight events have in common.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::searchAndFight {

inline constexpr std::string_view kShade = "assets/image/bg/bg238.png";

/// `_g_myRole` with the default figure, which stands on the origin of `side`.
void addOwnFigure(Handle side);
/// `_g_myChat`, tilted towards the enemy.
void addOwnBubble(Handle side, Num y);
/// `_g_enemyRole` and `_g_enemyChat`.
void addEnemyFigure(Handle side, Num bubbleY);

/// `_txt_tili` on a strip at `y`, and its add button.
void addStamina(Handle parent, Num y, Num stripHeight, Point button);

/// A result's line, which hangs from its top.
Owned newResultLine(Num size, Color fill);

/// The award popup with two tabs, full screen; `addTip` puts something on its bottom strip.
Prefab awardPopup(Num listPadding = {}, void (*addTip)(Handle root) = nullptr);

}  // namespace assets::fabs::active::searchAndFight
