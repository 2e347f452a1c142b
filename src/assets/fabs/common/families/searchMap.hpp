// The regions of a search's map screen: twenty buildings on a map that is dragged sideways, and what lies over it.
//
//   Prefab root = families::searchBackdrop();
//   auto map = families::addSearchMap(root, "_cusScrollView", "Group_6", "assets/...png");
//   families::addSearchBuildings(map.insertWithTag("_gBuild", newGroup()));
//   families::addSearchOverlay(root);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

Prefab searchBackdrop();
/// A scroll view as high as the map. Returns the group in it that holds the map's picture.
Handle addSearchMap(Handle root, std::string_view tag, std::string_view groupTag, std::string_view picture);
/// `g1` to `g20`, placed from the map's top-left corner.
void addSearchBuildings(Handle layer);
/// The shade that hangs under the top bar.
Handle addSearchShade(Handle root, std::string_view tag, Num height);
/// That shade, the progress panel's place, the arrows, the tip banner and the top bar.
void addSearchOverlay(Handle root);

}  // namespace assets::fabs::families
