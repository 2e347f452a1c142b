#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::homeBottom {
namespace {

void addDiscountBadge(Handle tabs) {
  auto badge = tabs.insertWithTag("_gZhe", newGroup()).at(330.379, -75.6894);
  badge.insertWithTag("img_1", newImage("assets/newImage/num/28/pz.png"));
  badge.insertWithTag("_imgMian", newImage("assets/newImage/num/28/cn_mf.png")).rotated(-14.439).hidden();
  auto figure = badge.insertWithTag("_gNumz", newGroup());
  figure.insertWithTag("gNum", newGroup()).at(0, -7.1438).rotated(-17.6948);
  figure.insertWithTag("img_3", newImage("assets/newImage/num/28/z.png")).at(10.0898, 25.0803).rotated(-17.2377);
}

}  // namespace

/// The home screen's six tabs; the bar stands on its origin.
Prefab createBottomView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/home/img8.png")).anchor(Bottom).sized(750, 110);
  auto tabs = root.insertWithTag("gTab", newGroup());
  auto addTab = [&](int number, Num x, Num y = 0) {
    tabs.insertWithTag(Joined("_btn", number), newOverButton(Joined("assets/image/imgButton/btn", number, ".png")))
        .at(x, y, Bottom);
  };
  addTab(1, -315);
  tabs.insertWithTag("_imgRed1", newImage(art::redDot)).at(-274.6689, -90);
  addTab(2, -200);
  addTab(3, -83);
  addTab(4, 34);
  addTab(5, 151);
  tabs.insertWithTag("_imgRed5", newImage(art::redDot)).at(195, -90);
  addTab(6, 291.1095, 6.7574);
  addDiscountBadge(tabs);
  tabs.insertWithTag("_imgRed6", newImage(art::redDot)).at(337.8175, -123.4269);
  return root;
}

FABS_MODULE(createBottomView);
// The home overlay's controller puts the tab bar into the slot group "for the bottom interface", `_gBottom`, which
// stands at the screen's top-left corner. The bar, 750 wide, has the bottom centre of its strip at its origin: the
// "home tab bar at the bottom" stands with it on the middle of the bottom edge, kept there on a taller screen.
FABS_PLACE(in("home.homeView.homeViewFabs", "createMainUI", "_gBottom")
               .at(375, 1334)
               .keptFromBottom()
               .larger(edge::bottom, "the sixth tab stands 7 lower than the others, below the bar's bottom edge"),
           createBottomView);
}  // namespace assets::fabs::common::homeBottom
