// The oolong yard's gate, block map and power screens. Those that both editions have alike bear their factories' names,
// so a module publishes them as they are.
//
//   families::yardMap::powerUpResult("assets/newImage/scene/oolongYard/image9/image3.png")
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::yardMap {

/// The entry gate, full screen. `noticeY` is a share of the screen's height.
Prefab gate(std::string_view background, double noticeY, Num enterY);

/// Full screen: a map of blocks that scrolls both ways, under a dimming layer as high as the screen whose middle stands
/// at `dimmerY`.
Prefab mapView(Num dimmerY);
/// A block, centred on its origin, and the two looks of a road, which starts at its origin.
Prefab createBlockView();
Prefab createLineView1();
Prefab createLineView2();
/// The rest are laid out about their origin.
Prefab createNextMapTipView();
Prefab createPlotView();
Prefab createTopRankView();
Prefab createTopRankItem();

/// The control for the map's `_gPower`.
Prefab powerControl(std::string_view path, Color pressedTint = {});
Prefab powerUpResult(std::string_view picture);

struct PassPowerPlaces {
  Point figure, firstBubble, secondBubble, bar;
  Point tip;  ///< on the design canvas
};
/// The screen on which power is passed on, over the caller's background; the origin is the middle of the top edge.
void addPassPower(Handle root, const PassPowerPlaces& places);

}  // namespace assets::fabs::families::yardMap
