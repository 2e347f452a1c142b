// The player's information at the top of the home screen. Both forms hang from their origin.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::homeTop {
namespace {

constexpr Point kOfficePlace{-150, 78};

void addResources(Handle strip) {
  strip.insertWithTag("imgBg", newImage("assets/newImage/scene/home/box1.png")).anchor(Top).sized(750, 110);
  auto addAmount = [&](std::string_view tag, Num x, Num y) { strip.insertWithTag(tag, newBodyText()).at(x, y, Left); };
  addAmount("_txtMoney", 5, 32);
  addAmount("_txtSoldier", 200, 32);
  addAmount("_txtFood", 5, 78);
  addAmount("_txtGold", 200, 78);
}

void addPortraitPlaces(Handle strip) {
  strip.insertWithTag("_gHead", newGroup()).at(-308, 52);
  strip.insertWithTag("_gInfluence", newGroup()).at(-150, 32);
}

void addOfficeLabel(Handle strip) {
  strip.insertWithTag("imgOffice", newImage("assets/newImage/scene/home/imgOffice.png")).at(kOfficePlace);
}

void addOfficeAndButton(Handle strip) {
  strip.insertWithTag("_gOffice", newGroup()).at(kOfficePlace);
  auto recharge = newSwapButton("assets/newImage/scene/home/btn4.png");
  strip.insertWithTag("_btnRecharge", std::move(recharge)).at(346, 78);
  strip.insertWithTag("_imgRed", newImage(art::redDot)).at(-264, 14);
}

/// The home strip with the player's name, over the information strip.
Prefab createTopView() {
  Prefab root;
  root.insertWithTag("_gTop", topView8::createTopView());
  auto strip = root.insertWithTag("gInfo", newGroup()).at(0, 98);
  addResources(strip);
  strip.insertWithTag("_txtName", newRichText({.text = "W", .color = color::highlight})).at(0, -29);
  addPortraitPlaces(strip);
  addOfficeLabel(strip);
  addOfficeAndButton(strip);
  return root;
}

/// The information strip alone, over a narrow band.
Prefab createTopView2() {
  Prefab root;
  root.insertWithTag("_imgBottom", newImage("assets/newImage/common/box/39.png"))
      .at(-0.0001, 105.0001, Top)
      .sized(750, 58);
  addResources(root);
  addOfficeLabel(root);
  addPortraitPlaces(root);
  root.insertWithTag("imgOfficeBg", newImage("assets/newImage/scene/home/img6.png")).at(-308, 96).hidden();
  addOfficeAndButton(root);
  return root;
}

}  // namespace

FABS_MODULE(createTopView, createTopView2);
// The home overlay's controller puts the home top bar into the slot group "for the top interface", `_gTopUI`, which
// stands at the screen's top-left corner. Both forms are full-width bars that hang from their origin, the top centre
// of their 750-wide strips: the origin stands on the screen's centre line at the top edge.
FABS_PLACE(in("home.homeView.homeViewFabs", "createMainUI", "_gTopUI").at(375, 0), createTopView, createTopView2);
}  // namespace assets::fabs::common::homeTop
