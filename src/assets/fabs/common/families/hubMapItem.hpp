// The label at a building of a hub map: a half-transparent name plate on the origin, a strip with the time under it, a
// red dot, and empty groups for the name and a tag.
//
//   families::hubMapItem({.dot = {70, -16}, .tags = families::kSnakeCaseMapItemTags})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kMapItemStrip = "assets/newImage/common/image9/img100.png";

struct MapItemTags {
  std::string_view plate = "_imgNameBg", name = "_gName", time = "_rtxtTime", dot = "_imgRed", tag = "_gTag";
};
inline constexpr MapItemTags kSnakeCaseMapItemTags{"_img_nameBg", "_g_name", "_txt_activeTime", "_img_red", "_g_tag"};

struct HubMapItem {
  Point dot = {68.7655, -14.6698};
  MapItemTags tags;
};

Prefab hubMapItem(const HubMapItem& look = {});

// Regions, for a label that is put together otherwise.

Handle addMapItemPlate(Handle label, std::string_view tag, Num width = 175, Num height = 52);
Handle addMapItemStrip(Handle label, std::string_view tag = "img_3");
/// The red dot and the groups for the name and the tag, which stand further out than those of hubMapItem().
void addMapItemMarks(Handle label, std::string_view dotTag = "_img_red", std::string_view nameTag = "_g_name",
                     std::string_view tagTag = "_g_tag");

}  // namespace assets::fabs::families
