// The QN dungeon's main screen and the events on its floor.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs {
namespace {

using namespace dungeon;

void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("imgBottomBg", newImage(kEdgeStrip)).at(375, 0, Top).sized(750, 56).flipped();
  auto stamina = bottom.insertWithTag("_gBtnTili", newGroup()).at(375, -104.6737);
  stamina.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img61.png")).sized(327.3252, 65.0848);

  const ProgressOptions bar{"assets/newImage/common/progress/12_bg.png", "assets/newImage/common/progress/12.png", "",
                            730};
  auto blood = bottom.insertWithTag("gBlood", newGroup()).at(376.0751, -26.7574);
  blood.insertWithTag("_proMyBlood", newProgress(bar)).setValue(100);
  blood.insertWithTag("_rtxtMyBlood", newBarValue());

  auto furnace = bottom.insertWithTag("gFurnace", newGroup()).at(671.5895, -118.7968);
  furnace.insertWithTag("_btnFurnace", newTintButton("assets/newImage/scene/QNDungeons/btn/btn2.png"));
  furnace.insertWithTag("_bmFurnace", newIconCaption(56)).at(0, 30);

  auto messages = bottom.insertWithTag("gMsg", newGroup()).at(87.6011, -121.2805);
  messages.insertWithTag("_btnMsg", newButton({"assets/newImage/scene/QNDungeons/btn/btn1.png"})).scaled(0.9);
  addMessageLabels(messages);
}

/// Main screen, full screen. The floor keeps its height on a tall screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  auto floor = root.insertWithTag("_cusScrollView", newVerticalScrollView(750, 1088));
  floor.at(0.0028, 74.01221, TopLeft).insertWithTag("_gContent", newGroup()).at(0, -66);
  root.insertWithTag("_gTopRank", newGroup()).at(375.0001, 85.44995);

  auto back = root.insertWithTag("_g_back", newGroup()).at(82.6834, 393.1867);
  back.insertWithTag("imgBack", newImage("assets/newImage/scene/QNDungeons/btn/btn5.png"));
  back.insertWithTag("imgLabelBg", newImage(kStrip)).at(3.6599, 72.6041).sized(171.8542, 35.2348);
  back.insertWithTag("_txt_freeBack", newBodyText()).at(3.6599, 72.6041);

  addBottomPanel(root);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  return root;
}

Handle addCountdown(Handle item, Num y) {
  auto countdown = item.insertWithTag("_gTime", newGroup()).at(0, y);
  countdown.insertWithTag("imgBg", newImage(kStrip)).height(29);
  countdown.insertWithTag("_rtxtTime", newRichText({.color = color::warning}));
  return countdown;
}

/// A small event, centred on its origin.
Prefab createEventSmallItem() {
  Prefab root;
  auto looks = root.insertWithTag("gNormal", newGroup());
  looks.insertWithTag("_imgLock", newImage("assets/newImage/scene/QNDungeons/image/img10.png"));
  looks.insertWithTag("_imgUnlock", newImage("assets/newImage/scene/QNDungeons/image/img9.png"));
  auto window = root.insertWithTag("container", newContainer(136, 171.5051)).at(0, -18.3176);
  window.insertWithTag("_gImgIcon", newGroup()).at(2.398697, 13.45415);
  root.insertWithTag("_imgFinish", newImage("assets/newImage/scene/QNDungeons/dynamic/event/0.png"))
      .at(11.2915, -5.1164);
  addCountdown(root, 55.5468).hidden();
  return root;
}

/// A big event, centred on its origin.
Prefab createEventBigItem() {
  Prefab root;
  auto looks = root.insertWithTag("gNext", newGroup());
  looks.insertWithTag("_imgUnlock", newImage("assets/newImage/scene/QNDungeons/image/img3.png"));
  looks.insertWithTag("_imgLock", newImage("assets/newImage/scene/QNDungeons/image/img4.png"));
  root.insertWithTag("_imgFinish", newImage("assets/newImage/scene/QNDungeons/dynamic/event/999_2.png"))
      .at(-42.1709, -3.3921);
  root.insertWithTag("_gImgIcon", newGroup()).at(0.9472, 0.2608);
  root.insertWithTag("_imgLock1", newImage("assets/newImage/scene/QNDungeons/image/img19.png"));
  addCountdown(root, 84.0868);
  return root;
}

/// The stamina and its add button, both on the origin; the controller sets them apart.
Prefab createTiliInfo() {
  Prefab root;
  root.insertWithTag("_btnAddTili", newOverButton(art::addButton));
  root.insertWithTag("_txtCurTili", newRichText({.text = "text", .color = kCounterColor}));
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createEventSmallItem, createEventBigItem, createTiliInfo);
// The main screen, laid out on the design canvas with the root's origin at its top-left corner.
FABS_PLACE(screen, createMainView);
// `_gContent`, "the floor's content inside `_cusScrollView`, which receives the event items of
// `createEventSmallItem` and `createEventBigItem`", each "laid out about its own centre". No point is given, which is
// left to the controller: an item stands centred on the content's origin, on the screen's left edge, until the
// controller places it.
FABS_PLACE(in("createMainView", "_cusScrollView/_gContent").centredOnOrigin(), createEventSmallItem);
FABS_PLACE(in("createMainView", "_cusScrollView/_gContent")
               .centredOnOrigin()
               .larger(edge::left, "a big event waits centred on the screen's left edge, its time line past it"),
           createEventBigItem);
// "The stamina control: an add button and the current stamina, both at the group's origin", "made for the stamina
// places `_gBtnTili`", "on the centre line, 104.6737 above the bottom edge", each the "place of the stamina control":
// the control stands on the place's origin, as the bubble game's stamina line stands on its place.
FABS_PLACE(in("createMainView", "gBottom/_gBtnTili").at(0, 0), createTiliInfo);
}  // namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs
