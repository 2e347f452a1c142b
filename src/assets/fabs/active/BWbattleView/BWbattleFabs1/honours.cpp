// The servant-debate tournament's honours: the fight preview, the honour popup and the leader's celebration.
#include "assets/fabs/common/families/tournamentHonours.hpp"

namespace assets::fabs::active::BWbattleView::BWbattleFabs1 {
namespace {

/// Fight preview with two honours, in screen coordinates.
Prefab createFightPreview() {
  Prefab root;
  root.insertWithTag("img_2", tournament::newPreviewBand(114)).at(375, 257);
  root.insertWithTag("_rtxtTip", tournament::newMessage({.size = 26, .width = 700, .yDis = "8"})).at(375, 257);
  tournament::addTwoHonourPlaces(root, -245);
  return root;
}

/// One honour and its holder, in front of the cooking tournament's scene; the origin is on the title plate.
Prefab createHonorPopup() { return tournament::honourPopup("assets/newImage/scene/KRVChef/bg/bg2.jpg"); }

/// The leader's celebration, in screen coordinates.
Prefab createLeaderCelebration() {
  Prefab root;
  auto player = root.insertWithTag("gPlayer", newGroup()).at(375, getRelativeOffsetMiddleY(901));
  tournament::addLeader(player, -44.8).at(0, -22.65);
  player.insertWithTag("_img_get", newImage("assets/newImage/scene/BWbattle/language/cn_tip3.png")).at(0, 230.76);

  auto callOn = player.insertWithTag("_gCallon", newGroup());
  callOn.insertWithTag("_btnCallon", newButton({"assets/newImage/scene/wujDungeon/btn/btn2.png"})).at(0, 245.45);
  callOn.insertWithTag("_bm_btn1", newBMText({.text = "T", .size = 86})).at(-33.89, 218.74);
  callOn.insertWithTag("_bm_btn2", newBMText({.text = "L", .size = 86})).at(29.37, 262.03);

  root.insertWithTag("img_382", newImage(tournament::kBand)).at(375, 227).height(60);
  root.insertWithTag("_bm_top", newBMText({.size = 40, .font = font::activeTip, .charSpace = 10})).at(375, 227);
  return root;
}

}  // namespace

FABS_MODULE(createFightPreview, createHonorPopup, createLeaderCelebration);
// Stage pages with no background, frame or top bar of their own, "laid out in screen coordinates for the content
// group `_gContent`" of the main view, which stands at its root's origin.
FABS_PLACE(in("createMainView", "_gContent"), createFightPreview, createLeaderCelebration);
// The honour popup in the 1166-high frame, which hangs from the origin.
FABS_PLACE(centred, createHonorPopup);
}  // namespace assets::fabs::active::BWbattleView::BWbattleFabs1
