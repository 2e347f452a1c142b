// The wuj line's progress-reward event with a package at the track's left end.
#include "assets/fabs/common/families/progressReward.hpp"

namespace assets::fabs::active::wujLoveView::wujLoveView {
namespace {

void addPackage(Handle track) {
  track.insertWithTag("img_28", newImage("assets/newImage/scene/newYearCollectFu/package.png")).at(-298.7168, -2.8178);
  auto glow = track.insertWithTag("_imgPack_light", newImage("assets/newImage/scene/fjGe/package_light.png"));
  glow.at(-274.8469, 1.6938).alpha255(88);
}

/// The event, full screen.
Prefab createMainView() {
  return families::progressRewardScreen(
      {.addMarker = addPackage, .upperPanel = "assets/newImage/scene/fjGe/bg4.png", .upperHeight = 539.5767});
}

/// A reward pack, centred on the origin.
Prefab createProItem() { return families::wujRewardPack({0, 81.1323}, {-7.7332, 97.5662}); }

/// A name plate, which hangs from the origin.
Prefab createNameItem() { return families::rewardNamePlate(); }

/// A mission; the origin is the top-left corner.
Prefab createMissionItem() { return families::progressMissionTile(); }

/// The popup in which a figure is chosen; the origin is the title plate.
Prefab createChooseView() { return families::figureChoicePopup(); }

/// A figure of that popup; the origin is the top-left corner.
Prefab createChooseItem() { return families::figureChoiceCard(); }

}  // namespace

FABS_MODULE(createMainView, createProItem, createNameItem, createMissionItem, createChooseView, createChooseItem);
// The event's main screen, a full screen in five regions on the 750 by 1334 design canvas.
FABS_PLACE(screen, createMainView);
// "The controller adds the reward packs to it", the track's scroll view (its track as in the FJ layout), "along the
// progress bar `_proAward`"; "how it spaces the packs along the bar inside `_scrollPro`" is the controller's, and the
// design gives no point of the view for the first: a pack shows from the view's top-left corner until the controller
// sets the packs along the bar.
FABS_PLACE(in("createMainView", "gProgress/_scrollPro"), createProItem);
// "The main view's `_gName` and the card's `_gName` are the groups that can take" the name plates; "where the name
// plates of `createNameItem` are shown" is the controller's, so the plate, hanging from its top centre, stands in the
// first, the shown reward's name place at the foot of the showcase.
FABS_PLACE(in("createMainView", "_gName"), createNameItem);
// The choose popup stands in the 946-high shared frame, which hangs from its origin.
FABS_PLACE(centred, createChooseView);
// "A mission tile, one cell (220 by 240) of the mission list", and "a figure card, 322 wide and about 656 high, for the
// choose list", its window "anchored at its top-left corner" at the origin.
FABS_PLACE(in("createMainView", "gMission/_cusListView").box(220, 240), createMissionItem);
FABS_PLACE(in("createChooseView", "_cusList").box(322, 656), createChooseItem);
}  // namespace assets::fabs::active::wujLoveView::wujLoveView
