// The screens on which an event line's duels and boss fights are played: the player at the left or the bottom, the
// enemy at the right or the top. The FJ and wuj lines have them whole; the cooking line lines up their regions. The
// duels' popups are in duelPopups.hpp.
//
//   families::duelScreen(families::DuelLine::wuj)
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// The lines whose art has the same file names, each in its own folder.
enum class DuelLine { fj, wuj };

Prefab duelScreen(DuelLine line);
Prefab bossFightScreen(DuelLine line);
/// Six slots around a pointer, in the middle of the screen.
Prefab moraleWheel(DuelLine line);
/// The HP bars of the duel and of the boss fight, centred on the origin.
Prefab duelHpBar(DuelLine line);
Prefab bossHpBar();

// Elements.

inline constexpr std::string_view kRatePlate = "assets/newImage/scene/sectBattle/sect/tip1/2.png";
inline constexpr std::string_view kBonusPlate = "assets/newImage/scene/hundredOfficer/image/img5.png";

inline constexpr Color kDuelScoreText{207, 200, 184};
inline constexpr StrokeTextOptions kDuelWaitText{.color = color::body, .strokeColor = {56, 31, 31}, .offset = 2};
inline constexpr StrokeTextOptions kPlayerBoxTip{.color = color::body, .strokeColor = {41, 50, 63}, .offset = 2};
inline constexpr StrokeTextOptions kEnemyBoxTip{.color = color::body, .strokeColor = {71, 40, 38}, .offset = 2};
inline constexpr StrokeTextOptions kCentredEnemyBoxTip{
    .color = color::body, .strokeColor = {71, 40, 38}, .offset = 2, .align = 0.5};

/// A full HP bar.
Handle addHpBar(Handle parent, std::string_view tag, Num width, std::string_view fill = art::greenFill);
/// The figures on an HP bar.
Owned newHpText(Num size);
/// The small plate behind a value or its label.
Owned newValuePlate(std::string_view path, Num width, Num height);

// Regions of the duel screen.

/// The chest in the enemy's box.
void addDuelChest(Handle banner);
/// The window `container` with the layers of flying icons and rising texts, whose origin is its bottom-left corner.
Handle addFlightWindow(Handle bottom, double width, double height, Num touchY);
/// The group `gBtn`: the boss button with its stamp and time, and the fight button.
void addDuelButtons(Handle bottom, DuelLine line, Owned&& bossButton);
/// The stamina's text and add button, in a group that holds their plate.
void addStamina(Handle stamina, Num buttonX);
/// The one-key switch and the experience strip.
void addDuelFooter(Handle bottom);

}  // namespace assets::fabs::families
