// A tournament's main view and the regions of its two stage pages: the chaotic fight, played for score, and the supreme
// fight, played as a knockout. The pages are laid out in screen coordinates for the main view's `_gContent`.
//
//   tournament::mainView("assets/newImage/scene/KRVChef/bg/bg2.jpg", common::topView6::createTopView())
#pragma once

#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::tournament {

Prefab mainView(std::string_view background, Prefab topBar);
/// The middle of the main view: the strips behind the stage tabs, the page's group and the tabs' group.
void addStageArea(Handle root);
/// The strip along the bottom edge behind the chat line; the caller places it.
Handle addChatStrip(Handle parent, std::string_view tag);
/// The shade over the lower part of the screen.
void addBottomShade(Handle root, std::string_view tag);

/// The two looks of a stage tab, around their origin.
Prefab darkCaptionTab();
Prefab lightCaptionTab();

// Regions of the supreme fight page.

/// An icon button `_btn<name>` with its caption `_bm<name>`.
void addIconButton(Handle place, std::string_view name, std::string_view icon);
/// The same with the red dot `_imgRed<name>`.
void addDottedIconButton(Handle place, std::string_view name, std::string_view icon);
inline constexpr std::string_view kGuessIcon = "assets/newImage/scene/QNWulinBattle/btn/btn3.png";
inline constexpr std::string_view kLogIcon = "assets/newImage/scene/QNWulinBattle/btn/btn4.png";
/// The group `gBtns` at the bottom left, with a backing that starts at the screen's edge.
Handle addButtonStrip(Handle root, double x, double designY, Num width);

/// The band of a notice.
Owned newNoticeBand(Num width, Num height);
/// The band of the time panel.
Owned newTimeBand(Num height);
Owned newNoticeText();
/// The line `_txtFightEnd` between two ornaments, each `distance` from the centre line.
void addFightEndTitle(Handle notice, Num distance, Num y);

// Regions of the chaotic fight page.

/// The score rewards and the player's own score, under the stage tabs. `caption` stands over the score.
void addScoreStrip(Handle root, std::string_view caption);
/// A milestone of the score strip, around its point on the bar.
Prefab scoreRewardCell();
/// The notice `_gTxt` without a title, at the screen's middle.
void addPlainEndNotice(Handle root);

/// The countdown's and the refresh line's height in a group that stands on the foot of the design canvas.
inline constexpr double kCountdownY = -967;
/// The group `_g_player` on the foot of the design canvas, with the countdown in it.
Handle addPlayerGroup(Handle root);
void addRefreshLine(Handle player);
/// The group `gTili`; the caller places it.
Handle addStaminaLine(Handle parent, std::string_view plate);

}  // namespace assets::fabs::tournament
