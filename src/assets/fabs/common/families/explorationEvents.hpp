// The full screens on which an exploration shows what the player meets: a box, a passer-by, a pack for sale, a boss.
// The first three have their origin in the middle of the top edge. Their places are given on the design canvas; all but
// the top bar's follow the bottom edge.
//
//   families::boxEvent({.stage = {1.58, 774.93}, .speech = {-77.76, 230.53}, .bar = {0, 49}})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct BoxEvent {
  Point stage, speech, bar;
};
Prefab boxEvent(const BoxEvent& places);

struct RandomEvent {
  Point figure, panel, name, speech, cost, accept, leave, bar;
};
Prefab randomEvent(const RandomEvent& places);

struct PaidEvent {
  std::string_view panel;
  Point stage, speech, firstNote, secondNote, bar;
};
/// Both the background and the panel are tagged `_imgBg`; the field is the panel.
Prefab paidEvent(const PaidEvent& look);

/// In screen coordinates. The fight button and the cooldown bar share one spot.
Prefab bossFight(Num buttonY = -761.67);

}  // namespace assets::fabs::families
