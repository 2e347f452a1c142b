// The two guides of the card table.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs1 {
namespace {

void addCardFan(Handle fan) {
  fan.insertWithTag("img_6", newImage(kCardBack)).at(164, 0);
  fan.insertWithTag("img_5", newImage(kCardBack)).at(132, 0);
  fan.insertWithTag("img_4", newImage(kCardBack)).at(101, 0);
  fan.insertWithTag("img_7", newCardFace(1));
  fan.insertWithTag("img_3", newImage(kCardBack)).at(-94, 0);
  fan.insertWithTag("img_2", newImage(kCardBack)).at(-125, 0);
  fan.insertWithTag("img_1", newImage(kCardBack)).at(-157, 0);
}

/// The opening page and the offer of a trial game, full screen.
Prefab createGuideVew1() {
  constexpr double kFoot = 1334;  // the page's origin lies at the foot of the canvas
  Prefab root;
  auto page = root.insertWithTag("_g_guide1", newGroup()).at(0, getRelativeOffsetMiddleY(kFoot));
  page.insertWithTag("img_bg", newImage(kTableBackground)).at(375, 667 - kFoot).sized(750, 1623);
  page.insertWithTag("img_2", newImage(art::plate)).at(375, 465 - kFoot).sized(540, 130);
  page.insertWithTag("_txt_infoOver", newRichText({.width = 400, .align = 0.5, .yDis = "5"})).at(375, 465 - kFoot);
  page.insertWithTag("_bm_title", newCaption(64)).at(375, 572 - kFoot);
  page.insertWithTag("_txt_tip", newText({.color = color::grey})).at(713, 909.5 - kFoot, Right);
  addCardFan(page.insertWithTag("_g_card", newGroup()).at(375, 715 - kFoot));

  auto offer = root.insertWithTag("_g_pop", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  offer.insertWithTag("img_bg", newImage("assets/image/scene/horseRace/demo/image4.png")).at(35, 0);
  offer.insertWithTag("_txt_infoPop", newRichText({.width = 400, .color = {108, 52, 1}, .align = 0.5})).at(0, -50);
  offer.insertWithTag("_btn_try", common::newBtn_yellow::createBtn()).at(-100, 80);
  offer.insertWithTag("_btn_cancel", common::newBtn_yellow::createBtn()).at(100, 80);
  return root;
}

/// Explains the end of a round, in screen coordinates.
Prefab createGuideVew2() {
  Prefab root;
  root.insertWithTag("_gFinger1", newGroup());
  root.insertWithTag("_gFinger2", newGroup());
  auto page = root.insertWithTag("_g_endRound", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  auto cards = page.insertWithTag("g_card", newGroup());
  cards.insertWithTag("img_26", newCardFace(9)).at(-150, 0);
  cards.insertWithTag("img_27", newCardFace(6));
  cards.insertWithTag("img_28", newCardFace(7)).at(150, 0);
  cards.insertWithTag("_img_lightEnd",
                      newSprite9Image({"assets/image/image9/image54.png", {51, 87, 51, 87}, 570, 290}));
  page.insertWithTag("_txt_endRound1", newText({.size = 40, .color = color::orange})).at(0, -250);
  page.insertWithTag("_txt_endRound2", newText({.width = 600, .align = "center"})).at(0, -143, Bottom);
  page.insertWithTag("_txt_endRound3", newText({.width = 600, .align = "center"})).at(0, 292, Bottom);
  return root;
}

}  // namespace

FABS_MODULE(createGuideVew1, createGuideVew2);
// The first guide, "a full-screen overlay".
FABS_PLACE(screen, createGuideVew1);
// The second guide, "an overlay for the end of a round": its cards in `_g_endRound` "at (375,
// `layout.getRelativeOffsetMiddleY(667)`)".
FABS_PLACE(screen, createGuideVew2);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs1
