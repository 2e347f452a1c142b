// The cooking tournament's honours: the fight preview, the honour popup and the leader's celebration.
#include "assets/fabs/active/KRVChefView/kitchenArt.hpp"
#include "assets/fabs/common/families/tournamentHonours.hpp"
#include "assets/fabs/common/families/tournamentStages.hpp"

namespace assets::fabs::active::KRVChefView::KRVChefFabs1 {
namespace {

/// Fight preview with two honours, in screen coordinates.
Prefab createFightPreview() {
  Prefab root;
  tournament::addBottomShade(root, "img_190");
  root.insertWithTag("img_2", tournament::newPreviewBand(86)).at(375, 218);
  root.insertWithTag("img_225", newImage(kHall)).at(375, 445);
  root.insertWithTag("_rtxtTip", tournament::newMessage({.width = 700, .yDis = "8"})).at(375, 218);
  tournament::addTwoHonourPlaces(root, -257);
  return root;
}

/// One honour and its holder; the origin is on the title plate.
Prefab createHonorPopup() { return tournament::honourPopup(kScene); }

/// The leader behind a table of dishes, in screen coordinates.
Prefab createLeaderCelebration() {
  Prefab root;
  root.insertWithTag("img_384", newImage(kHall)).at(375, 445);
  tournament::addLeader(root.insertWithTag("gPlayer", newGroup()).at(375, getRelativeOffsetY(830.8491)), -54.45);
  root.insertWithTag("img_382", newImage(tournament::kBand)).at(375, 212).height(55.0332);
  root.insertWithTag("_bm_top", newBMText({.size = 40, .font = font::activeTip})).at(375, 212);

  auto table = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1185.842));
  table.insertWithTag("img_428", newImage("assets/newImage/scene/KRVChef/image/image27.png")).sized(750, 358);
  table.insertWithTag("_g_dishes", newGroup()).at(0, -130.89);
  table.insertWithTag("_btn_savor", common::newBtn_yellow::createBtn()).at(0, 96);
  table.insertWithTag("_img_get", newImage("assets/newImage/scene/krvWorld/language/cn_3.png")).at(0, 96);
  return root;
}

/// One of the leader's dishes, around its origin.
Prefab createDishCelebration() {
  Prefab root;
  root.insertWithTag("img_85", newImage("assets/newImage/scene/KRVChef/image/image31.png")).at(-9, 31);
  root.insertWithTag("_g_icon", newGroup()).scaled(0.55);
  root.insertWithTag("img_437", newImage(tournament::kSmallPlate)).at(0, 103).scaled(0.5);
  root.insertWithTag("_txt_name", newText({.color = color::highlight})).at(0, 103);
  root.insertWithTag("_txt_score", newText({.color = color::body})).at(0, 150);
  return root;
}

}  // namespace

FABS_MODULE(createFightPreview, createHonorPopup, createLeaderCelebration, createDishCelebration);
// Stage pages with no background, frame or top bar of their own, "a page for the content group `_gContent`" of the
// main view, laid out in screen coordinates for that group at its origin. The celebration's dish table, "750 x 358,
// centred on" its group at design y 1185.84 from the bottom edge, reaches 30.84 below it.
FABS_PLACE(in("createMainView", "_gContent"), createFightPreview);
FABS_PLACE(in("createMainView", "_gContent").larger(edge::bottom, "the dish table reaches 31 below the bottom edge"),
           createLeaderCelebration);
// "The celebration's `_g_dishes` takes the dish items", each "centred on its origin", "on the upper part of the dish
// table"; how they are spaced is the controller's.
FABS_PLACE(in("createLeaderCelebration", "g_bottom/_g_dishes").centredOnOrigin(), createDishCelebration);
// The honour popup in the 1166-high frame, which hangs from the origin.
FABS_PLACE(centred, createHonorPopup);
}  // namespace assets::fabs::active::KRVChefView::KRVChefFabs1
