// The mission button and the mission tile.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/missionTile.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

/// A mission's button, centred on the origin; the controller supplies its art.
Prefab createMissionBtn() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gEffect", newGroup());
  root.insertWithTag("_txtTitle", newRichText({.color = color::yellow})).at(-92, -15, Left);
  root.insertWithTag("_txtContent", newBodyText({.size = 22})).at(-92, 15, Left);
  root.insertWithTag("_txtDay", newRichText({.text = "", .size = 22, .color = color::yellow})).at(-92, 0, Left);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(-112, -30).hidden();
  return root;
}

/// A mission's tile, from its top left corner.
Prefab createMissionItem() { return families::missionTile(); }

}  // namespace

FABS_MODULE(createMissionBtn, createMissionItem);
// "A mission button with no art of its own", its texts' left ends "92 units left of the origin", and "a mission tile",
// whose group `_gTap` is "placed at (85.6, 80) from the root's origin": both with no frame or container, and no
// holder or size is given for either.
FABS_PLACE(row, createMissionBtn, createMissionItem);
}  // namespace assets::fabs::gamelib::gNewUIFabs
