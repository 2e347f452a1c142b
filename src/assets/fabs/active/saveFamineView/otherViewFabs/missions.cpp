// The famine relief's missions and the preview of their awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/missionCard.hpp"

namespace assets::fabs::active::saveFamineView::otherViewFabs {
namespace {

constexpr std::string_view kIconPicture = "assets/newImage/scene/saveFamine/image/1.png";

/// The missions under two tabs; the origin is the title plate.
Prefab createMissionList() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("img_556", newPanel(668, 940.6131)).at(0, 107.387, Top);
  root.insertWithTag("_CusListView_5", families::newMissionList(929, 10)).at(0, 113.9901, Top);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(-253, 78);
  root.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(-89, 78);
  root.insertWithTag("_imgRed1", newImage(art::redCount)).at(-183, 53);
  root.insertWithTag("_imgRed2", newImage(art::redCount)).at(-19, 53);
  return root;
}

/// The full mission card; the origin is its top-left corner.
Prefab createMissionItem1() { return families::missionCard({.picture = kIconPicture}); }

/// The compact card, whose progress takes the introduction's place; the origin is its top-left corner.
Prefab createMissionItem2() {
  return families::missionCard({.picture = kIconPicture,
                                .height = 260,
                                .progress = {165.0437, 79.5851},
                                .band = {18.8243, 201.3182},
                                .label = {34.1251, 199.5363},
                                .awardsY = 222.0864,
                                .claim = {556.83, 133.85}});
}

/// The preview of the missions' awards; the origin is the title plate.
Prefab createAwardPreview() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(40));
  families::addAwardSteps(root);
  return root;
}

/// A row of that preview; the origin is its top-left corner.
Prefab createMissionItem3() { return families::awardStepRow(); }

}  // namespace

FABS_MODULE(createMissionList, createMissionItem1, createMissionItem2, createAwardPreview, createMissionItem3);
// "The full mission card, 650 by 289" and "the compact mission card, 650 by 260", each placed "from the card's top-left
// corner"; "the award preview row, 650 by 135.616", its background anchored there too.
FABS_PLACE(in("createMissionList", "_CusListView_5").box(650, 289), createMissionItem1);
FABS_PLACE(in("createMissionList", "_CusListView_5").box(650, 260), createMissionItem2);
FABS_PLACE(in("createAwardPreview", "_CusListView_6").box(650, 135.616), createMissionItem3);
// Both popups stand in the 1166-high shared frame at their origin, from 38 above it to 1128 below.
FABS_PLACE(centred, createAwardPreview, createMissionList);
}  // namespace assets::fabs::active::saveFamineView::otherViewFabs
