/*
 * Builds the label of a map building from a plate, a time strip, a red dot and two empty groups,
 * either whole through hubMapItem() or region by region.
 */
#include "assets/fabs/common/families/hubMapItem.hpp"

namespace assets::fabs::families {

Prefab hubMapItem(const HubMapItem& look) {
  Prefab root;
  addMapItemPlate(root, look.tags.plate, 175.8878, 52.1564);
  // The later place and size replace those set in addMapItemStrip(), whose tag stays `img_3`, as
  // MapItemTags has none for it.
  addMapItemStrip(root).at(0.0002, 34.4425).sized(230.1158, 48.0286);
  root.insertWithTag(look.tags.name, newGroup());
  root.insertWithTag(look.tags.time, newRichText({.size = 20})).at(0, 40.626);
  root.insertWithTag(look.tags.dot, newImage(art::redDot)).at(look.dot);
  root.insertWithTag(look.tags.tag, newGroup()).at(-80.706, 1.2274);
  return root;
}

Handle addMapItemPlate(Handle label, std::string_view tag, Num width, Num height) {
  auto plate = label.insertWithTag(tag, newImage("assets/image/bg/bg108.png"));
  // 127 of 255 is an opacity of about 0.5.
  return plate.at(0.002, -0.0001).sized(width, height).alpha255(127);
}

Handle addMapItemStrip(Handle label, std::string_view tag) {
  return label.insertWithTag(tag, newImage(kMapItemStrip)).at(0.0002, 35).sized(230, 48);
}

// The dot goes in before the name here, so the name lies over it; in hubMapItem() the dot lies
// over the name.
void addMapItemMarks(Handle label, std::string_view dotTag, std::string_view nameTag, std::string_view tagTag) {
  label.insertWithTag(dotTag, newImage(art::redDot)).at(80, -16);
  label.insertWithTag(nameTag, newGroup());
  label.insertWithTag(tagTag, newGroup()).at(-95, 0);
}

}  // namespace assets::fabs::families
