// The still frames of the scenes that play over the card table.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs3 {
namespace {

Owned newDescription(Num width) { return newBodyText({.width = width, .align = 0.5, .yDis = "5"}); }

Handle addDescriptionPanel(Handle parent, Num height) {
  return parent.insertWithTag("img_bg", newImage(art::plate)).anchor(Top).sized(721.2574, height);
}

/// A figure with a title and a countdown, centred on the origin.
Prefab createAnim1_1() {
  Prefab root;
  root.insertWithTag("img_164", newImage("assets/newImage/scene/wujCard/dynamic/npc2/1.png"));
  auto captions = root.insertWithTag("_g_info", newGroup());
  captions.insertWithTag("_bm_tip", newCaption(64)).at(0, -285.7);
  captions.insertWithTag("_txt_time", newRichText({.color = color::orange, .align = 0.5, .yDis = "5"})).at(0, 269.4);
  captions.insertWithTag("img_165", newImage("assets/newImage/common/image9/img30.png"))
      .at(0, 318.5)
      .sized(335.1251, 43.0164);
  captions.insertWithTag("_txt_info", newRichText()).at(0, 318.5);
  return root;
}

/// A scene with a card, a number and five hanging pieces, around the origin.
Prefab createAnim3() {
  constexpr Point kPieces[] = {{99.8, -127.2}, {16.8, -217.4}, {-30.8, -126.3}, {-74.2, -195.1}, {-123.1, -91.6}};
  Prefab root;
  root.insertWithTag("img_3", newImage("assets/newImage/scene/wujCard/dynamic/npc2/3.png"))
      .at(0, -257.2)
      .sized(750, 939);
  root.insertWithTag("_g_card", newGroup()).at(200, -467.4);
  auto bubble = root.insertWithTag("_g_num", newGroup()).at(235, -616.2);
  bubble.insertWithTag("img_9",
                       newSprite9Image({"assets/newImage/common/other/dialog4.png", {29, 57, 29, 74}, 195.7815}));
  bubble.insertWithTag("_txt_num", newText({.size = 30, .color = color::darkOutline})).at(0, -9);
  auto pieces = root.insertWithTag("_g_shi", newGroup()).at(-66.4, -448);
  for (int i = 1; i <= 5; ++i) {
    Joined piece("assets/newImage/scene/wujCard/dynamic/npc2/3_", i, ".png");
    pieces.insertWithTag(Joined("shi", i), newImage(piece)).at(kPieces[i - 1], Top);
  }
  root.insertWithTag("_txt_book", newText({.color = {89, 39, 15}})).at(-64.8, -13.4);
  return root;
}

/// A speaking figure under a card's name, around the origin.
Prefab createAnim6() {
  Prefab root;
  root.insertWithTag("_g_role", newGroup()).at(0, -121.7);
  root.insertWithTag("_bm_chat", newCaption(40)).at(0, -87);
  root.insertWithTag("_bm_card", newCaption(50)).at(0, -605.5);
  return root;
}

/// An arrow over a skill's name, above the origin.
Prefab createAnim7() {
  Prefab root;
  root.insertWithTag("img_42", newImage("assets/newImage/scene/wujCard/dynamic/npc2/7_1.png")).at(0, -326.3);
  root.insertWithTag("_g_light", newGroup());
  root.insertWithTag("_img_arrow", newImage("assets/newImage/scene/wujCard/dynamic/npc2/7.png")).at(0, -322.7);
  root.insertWithTag("_bm_skill", newCaption(54)).at(1.9, -84.4);
  return root;
}

/// A figure between three captions, centred on the origin.
Prefab createAnim8() {
  Prefab root;
  auto figure = root.insertWithTag("_g_role", newGroup()).at(0, 137.3).scaled(1.03, 1);
  figure.insertWithTag("img_1", newImage("assets/newImage/scene/wujCard/dynamic/npc2/8.png")).anchor(Bottom);
  root.insertWithTag("_bm_tip1", newCaption(64)).at(0, -272.9);
  root.insertWithTag("_bm_tip2", newCaption(40)).at(0, 177.7);
  root.insertWithTag("_bm_tip3", newCaption(60)).at(0, 236.1);
  return root;
}

/// A figure with speech on either side, around the origin.
Prefab createAnim82() {
  Prefab root;
  root.insertWithTag("_g_role", newGroup()).at(-3.1, -69.7);
  auto speech = root.insertWithTag("_g_chat", newGroup()).at(0, -303.4);
  speech.insertWithTag("_bm_chat1", newCaption(45)).at(219.8, -71);
  speech.insertWithTag("_bm_chat2", newCaption(45)).at(-249, 0);
  return root;
}

/// A skill's effect with its description, in screen coordinates.
Prefab createAnim92() {
  Prefab root;
  root.insertWithTag("_g_eff", newGroup()).at(375, 852).insertWithTag("_bm_tip", newCaption(64)).at(0, -99);
  auto label = root.insertWithTag("_g_txt", newGroup()).at(622.8, 1066.1);
  label.insertWithTag("img_157", newImage("assets/newImage/scene/wujCard/dynamic/npc2/9.png")).at(-7, 0);
  label.insertWithTag("_bm_skill", newCaption(30));
  auto description = root.insertWithTag("_g_desc", newGroup()).at(375, getRelativeOffsetY(1169));
  addDescriptionPanel(description, 120.3395);
  description.insertWithTag("_txt_cleanInfo", newDescription(528.6058)).at(0.9, 63.4);
  return root;
}

/// An exchange with another player, in screen coordinates.
Prefab createAnim102() {
  constexpr std::string_view kArrow = "assets/image/scene2/newMultiActive/btn_close.png";
  Prefab root;
  auto page = root.insertWithTag("_g_page1", newGroup());
  page.insertWithTag("img_5", newImage("assets/newImage/scene/wujCard/dynamic/npc2/10_1.png")).at(645.9, 400.3);
  page.insertWithTag("_g_chat", newGroup()).at(550.1, 304.2);
  auto label = page.insertWithTag("_g_txt", newGroup()).at(200.7, 1098.7);
  label.insertWithTag("img_157", newImage("assets/newImage/scene/wujCard/dynamic/npc2/10.png"));
  label.insertWithTag("_txt_skill", newText({.color = color::darkOutline})).at(3, -31);

  auto change = root.insertWithTag("_g_change", newGroup()).at(375, getRelativeOffsetMiddleY(852.0171));
  change.insertWithTag("_bm_tip", newCaption(64));
  auto arrows = change.insertWithTag("_g_arrow", newGroup());
  arrows.insertWithTag("img_161", newImage(kArrow)).at(175.5, 23.2).rotated(129.529);
  arrows.insertWithTag("img_161_0", newImage(kArrow)).at(188.3, -11.8).rotated(-52.2531);
  root.insertWithTag("_img_tar", newImage("assets/newImage/scene/wujCard/image/34.png"))
      .at(388, 1063.2, {0.0061, 1.1262});
  return root;
}

/// The transition with its clean button, in screen coordinates.
Prefab createTranAnim() {
  Prefab root;
  root.insertWithTag("_g_anim", newGroup()).at(375, getRelativeOffsetMiddleY(868.9032));
  auto description = root.insertWithTag("g_16", newGroup()).at(375, getRelativeOffsetMiddleY(955.5283));
  addDescriptionPanel(description, 126.8651).at(0, -50.6);
  description.insertWithTag("_bm_tip", newCaption(64)).at(0, -88.8);
  description.insertWithTag("_txt_cleanInfo", newDescription(709.6722)).at(0.9, 12.8);
  auto clean = description.insertWithTag("_g_clean", newGroup()).at(0, 24.7);
  clean.insertWithTag("_txt_cleanTime", newBodyText({.size = 22})).at(0.9, 69.6);
  clean.insertWithTag("_btn_clean", common::newBtn_red::createBtn()).at(0, 114);
  return root;
}

}  // namespace

FABS_MODULE(createAnim1_1, createAnim3, createAnim6, createAnim7, createAnim8, createAnim82, createAnim92,
            createAnim102, createTranAnim);
// These scenes are centred on their root's origin, which the controller places.
FABS_PLACE(popup, createAnim1_1, createAnim8);
FABS_PLACE(popup.larger(edge::top.onShort(), "the scene's figure art, 939 long, rises 60 above a 1334 screen's top"),
           createAnim3);
// "Three use design-canvas positions from the screen's top-left corner and go into a layer at the screen's origin
// (the table's animation layer `_g_aniGroup` is such a layer)".
FABS_PLACE(in("active.wujCard.wujCardViewFabs1", "createMainView", "_g_aniGroup").origin(0, 0), createAnim92,
           createAnim102, createTranAnim);
// These scenes too are centred on their root's origin, which the controller places; their figures and captions rise
// above it.
FABS_PLACE(popup.offCentre(edge::top,
                           "the scene's figure and captions stand above its origin, and its art, of a size unknown "
                           "here, counts only at its anchor"),
           createAnim6, createAnim7, createAnim82);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs3
