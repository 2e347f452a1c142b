// The regions and pieces that the channel maps of canal building and water diversion have in common. Cells and cards
// are centred on their origin.
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::canal {

inline constexpr int kMapWidth = 2041;
inline constexpr Color kRuleGrey{184, 171, 167};

/// The picture "canal/region/<picture>.png", stretched around its centre.
struct MapRegion {
  std::string_view tag;
  int picture;
  Point centre;
  Num width, height;
};

/// The full-screen scroll view. Returns the container in it, whose children are placed from its centre.
Handle addScrollingMap(Handle root, Num height);
/// The nine layers, from the container's left edge at `top`; all are empty but that of the regions.
void addMapLayers(Handle map, Num top, std::initializer_list<MapRegion> regions);
/// Returns the arrows' group; they stand 750 above its origin.
Handle addSideArrows(Handle parent);

/// Fills `group` with the button that adds drawings, their count and the five-at-once box.
void addDrawingSupply(Handle group, std::string_view fiveCaptionTag);
/// The bottom panel's background and touch area, standing on the origin of `panel`.
void addDrawingPanel(Handle panel);
void addDrawingStripBackground(Handle parent);
/// The empty strip for drawing cards, from its left end, between two arrows that stand `arrowGap` beyond its ends.
void addDrawingStrip(Handle parent, Point left, double width, double leftArrowGap, double rightArrowGap);

/// A cell's touch area under its highlight frame.
void addCellFrame(Handle cell, std::string_view touchTag = "_rect", std::string_view frameTag = "_imgOver");
Prefab drawingCell();
Prefab cityCell();
Prefab drawingCard();
Prefab drawingCountBadge();
Prefab playerFigure();

}  // namespace assets::fabs::active::canal
