// The regions of an event line's world map: the scrolling map and its buildings, and what stays fixed over it. The
// labels at the buildings are in hubMapItem.hpp, the hubs' popups in worldPopups.hpp.
//
//   auto map = families::addWorldMap(root, "_cs_view", families::MapScroll::sideways);
//   families::addDatePlate(root, "gTopContent", "_txt_date").at(375, 134);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

// The event lines' own shades of the body text and the highlight.

/// The mark beside a value that opens its details.
inline constexpr std::string_view kMoreMark = "assets/image/scene2/show/image/img37.png";

enum class MapScroll { upAndDown, sideways };

/// A scroll view that fills the screen.
Handle addWorldMap(Handle root, std::string_view tag, MapScroll direction);

/// The group `map3` with the button `btnBuild3`, for the number 3. Returns the button.
Handle addMapBuilding(Handle layer, int number, Point place, Owned&& button);

struct ArrowTags {
  std::string_view group, button, dot;
};

/// The pair of buttons that scroll the map. Returns their group, to be placed.
Handle addMapArrows(Handle root, const ArrowTags& up, const ArrowTags& down);

/// The event's dates on a plate. Returns their group, to be placed.
Handle addDatePlate(Handle parent, std::string_view tag, std::string_view textTag);

struct RuleButton {
  std::string_view tag = "_g_rule", captionTag = "_txt_rule";
  Point at = {105, 40};
  Num width = 160;
  Insets edge = {21, 52, 21, 52};
  Point plateAt = {-82.5001, 0.0014}, captionAt = {-31.7302, -1.999};
  bool followsCaption = false;  ///< whether the plate widens with its caption
};

void addRuleButton(Handle root, const RuleButton& look);

/// What lies over all else in a hub that scrolls sideways: a hidden touch blocker, the top bar and the rule button.
void addBlockerAndTopBar(Handle root);

}  // namespace assets::fabs::families
