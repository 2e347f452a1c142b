// The buffs of an event line: unlocking them, their icon, and gaining one.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

/// Six buffs on a winding path, full screen around the middle.
Prefab createKrvBuffUnlock() {
  constexpr Point kPlaces[] = {{385.8762, -978.95}, {557.4546, -775.94}, {208.1529, -631.37},
                               {541.8578, -482.58}, {269.8979, -313.52}, {527.1542, -209.54}};
  Prefab root;
  auto scene = root.insertWithTag("gScene", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  scene.insertWithTag("_g_effect", newGroup()).at(375, -667);
  scene.insertWithTag("imgTitle", newImage("assets/newImage/scene/krvWorld/language/tip3.png")).at(375, -1190);
  scene.insertWithTag("_g_dragonAni", newGroup()).at(375, -130);
  auto buffs = scene.insertWithTag("_g_buff", newGroup());
  int number = 0;
  for (Point place : kPlaces) buffs.insertWithTag(Joined("g", ++number), newGroup()).at(place);
  return root;
}

/// A buff's icon, centred on the origin.
Prefab createKrvBuffIcon() {
  Prefab root;
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/krvWorld/image/img4.png"));
  root.insertWithTag("_g_icon", newGroup()).scaled(0.55);
  root.insertWithTag("_img_lock", newImage("assets/newImage/scene/krvWorld/image/img5.png"));
  root.insertWithTag("_g_light", newGroup());
  root.insertWithTag("imgName", newImage("assets/image/bg/bg24.png")).at(0, 100).scaled(0.55);
  root.insertWithTag(
          "_txt_name",
          newStrokeText({.size = 26, .color = color::highlight, .strokeColor = color::darkOutline, .offset = 2}))
      .at(0, 100);
  root.insertWithTag("_g_unlcok", newGroup()).at(0, 30);
  return root;
}

/// A buff just gained, from the screen's centre.
Prefab createKrvBuffGet() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNDungeons/bg/bg5.jpg")).sized(750, 1624);
  root.insertWithTag("imgBand", newImage("assets/newImage/common/image9/img95.png")).at(0, 284.5).sized(750, 276);
  root.insertWithTag("_g_icon", newGroup()).at(-9.6, -209.4).scaled(1.5);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(0, -506.37);
  root.insertWithTag("_txt_name", newText({.size = 36, .color = color::yellow})).at(0, 193.3);
  root.insertWithTag("_txt_tip1", newRichText({.width = 600})).at(0, 235.5, Top);
  root.insertWithTag("_txt_tip2", newRichText({.width = 600, .color = color::green})).at(0, 342.4);
  root.insertWithTag("_txt_tip3", newText({.size = 22, .color = color::grey})).at(0, 441.3);
  return root;
}

}  // namespace

FABS_MODULE(createKrvBuffUnlock, createKrvBuffIcon, createKrvBuffGet);
// "The root's origin is the screen's top-left corner"; one group "keeps its place relative to the screen's vertical
// middle".
FABS_PLACE(screen, createKrvBuffUnlock);
// A full-screen popup whose origin is its background's centre.
FABS_PLACE(popup, createKrvBuffGet);
// "One buff icon centred on its origin", with no frame or container; what goes into the unlock scene's six buff
// places is left to the controller, so no holder or place is given.
FABS_PLACE(row.centredOnOrigin(), createKrvBuffIcon);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
