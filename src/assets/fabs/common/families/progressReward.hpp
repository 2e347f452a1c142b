// The progress-reward event: a panel of missions, a track of reward packs that scrolls sideways, and a showcase that
// takes the rest of the screen. The editions differ mostly in what stands at the track's left end.
//
//   families::progressRewardScreen({.addMarker = addPackage, .upperHeight = 540})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct ProgressRewardScreen {
  void (*addMarker)(Handle track);  ///< what stands at the track's left end
  std::string_view upperPanel = "assets/newImage/scene/wujLove/bg4.png";
  Num upperHeight = 539;
  Num windowHeight = 169;  ///< of the track's scroll view
  Point windowAt = {-207.3352, -76.0482};
  Point barAt = {12.5285, 153.5111};
  bool clipsReward = false;  ///< whether `_gShow` lies in a window of its own
  bool hasTitle = true;
};

Prefab progressRewardScreen(const ProgressRewardScreen& look);

// A pack on the track, centred on the origin, with all three of its states shown.

/// With the FJ line's boxes; the got state lies under the one that can be taken.
Prefab fjRewardPack(std::string_view tick, Point tickAt);
/// With the wuj line's boxes; the got state lies on top.
Prefab wujRewardPack(Point readyAt, Point glowAt);

/// A name plate that hangs from the origin.
Prefab rewardNamePlate();
/// A tile of the mission list, from its top-left corner.
Prefab progressMissionTile();
/// The popup in which a figure is chosen, whose origin is the title plate, and a card of it from its top-left corner.
Prefab figureChoicePopup();
Prefab figureChoiceCard();
/// Three mission tiles to a row.
Owned newMissionTileList();

}  // namespace assets::fabs::families
