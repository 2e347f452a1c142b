// The martial tournament's honours: the fight preview, the honour popup and the leader's celebration.
#include "assets/fabs/common/families/tournamentHonours.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2 {
namespace {

/// Fight preview, in screen coordinates: honours 3 and 2 side by side over the banner of honour 1.
Prefab createFightPreview() {
  constexpr std::string_view kHonourGround = "assets/newImage/scene/QNWulinBattle/image/image26.png";
  constexpr std::string_view kTextGround = "assets/newImage/scene/QNWulinBattle/image/image28.png";
  constexpr double kLeft = 180, kRight = 570;
  Prefab root;
  auto place = [&](std::string_view tag, Owned element, Num x, double designY) {
    return root.insertWithTag(tag, std::move(element)).at(x, getRelativeOffsetMiddleY(designY));
  };
  place("_gRole2", newGroup(), kRight, 562).scaled(0.75);
  place("_gRole3", newGroup(), kLeft, 564).scaled(0.75);

  place("imgHonorBg1", newImage("assets/newImage/scene/QNWulinBattle/image/image15.png"), 375, 1120).sized(750, 225);
  place("imgHonorBg2", newImage(kHonourGround), kRight, 900);
  place("imgHonorBg3", newImage(kHonourGround), kLeft, 900);
  place("img_48", newImage(kTextGround), kRight, 850);
  place("img_48_0", newImage(kTextGround), kLeft, 850);
  place("imgHonorSmallBg2", newImage(tournament::kSmallPlate), kRight, 965).scaled(0.9, 0.65);
  place("imgHonorSmallBg3", newImage(tournament::kSmallPlate), kLeft, 965).scaled(0.9, 0.65);

  place("_gHonor1", newGroup(), 375, 1203).scaled(1.35);
  place("_gHonor2", newGroup(), kRight, 780).scaled(1.2);
  place("_gHonor3", newGroup(), kLeft, 780).scaled(1.2);

  RichTextOptions bannerText{.size = 26, .width = 750, .color = color::highlight, .yDis = "10"};
  place("_rtxtHonor1", tournament::newMessage(bannerText), 375, 1040).anchor(Top);
  place("_rtxtHonor2", tournament::newMessage({.width = 320}), kRight, 836).anchor(Top);
  place("_rtxtHonor3", tournament::newMessage({.width = 320}), kLeft, 836).anchor(Top);
  place("_txtHonorSmall2", newText({.color = color::orange}), kRight, 965);
  place("_txtHonorSmall3", newText({.color = color::orange}), kLeft, 965);

  root.insertWithTag("img_2", newSprite9Image({tournament::kBand, {50, 245, 50, 245}})).at(375, 259);
  root.insertWithTag("_rtxtTip", tournament::newMessage({.width = 700, .yDis = "8"})).at(375, 259);
  return root;
}

/// One honour and its holder; the origin is on the title plate.
Prefab createHonorPopup() { return tournament::honourPopup("assets/newImage/scene/QNWulinBattle/bg/bg2.jpg"); }

/// A player's standing figure; the origin is its foot line.
Prefab createPlayerItem() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(-4, -460);
  root.insertWithTag("_gHonor", newGroup()).at(-4, -257).scaled(1.4);
  root.insertWithTag("_imgSword", newImage("assets/newImage/scene/QNWulinBattle/image/image11.png"))
      .at(0, -159, Bottom);
  root.insertWithTag("_gInfo", newGroup()).at(0, -74);
  return root;
}

/// Server, name and map score, stacked above the origin.
Prefab createPlayerInfoItem() {
  constexpr std::string_view kNamePlate = "assets/newImage/scene/QNWulinBattle/image/image13.png";
  Prefab root;
  root.insertWithTag("img_81", newSprite9Image({kNamePlate, {30, 100, 10, 100}})).at(0, -71);
  root.insertWithTag("_txtName", newText({.text = "12345678910", .color = {248, 239, 190}})).at(0, -65);
  root.insertWithTag("_gMapScore", newGroup()).at(0, -24.5);

  auto server = root.insertWithTag("_gArea", newGroup()).at(0, -101.5);
  server.insertWithTag("img_437", newImage(tournament::kSmallPlate)).scaled(0.5);
  server.insertWithTag("_txtArea", newText({.text = "10001", .color = color::body}));
  return root;
}

/// The leader's celebration, in screen coordinates.
Prefab createLeaderCelebration() {
  constexpr std::string_view kCallOn = "assets/newImage/scene/QNWulinBattle/btn/btn6.png";
  Prefab root;
  root.insertWithTag("_gPlayer", newGroup());
  auto line = root.insertWithTag("_gCallon", newGroup()).at(375, getRelativeOffsetMiddleY(1009));
  line.insertWithTag("img_117", newImage(tournament::kTextPlate)).scaled(1.1, 0.7);
  line.insertWithTag("_txtCallon", newText({.text = "123456789", .size = 26, .color = color::body}));
  root.insertWithTag("_btnCallon", newButton({kCallOn, kCallOn})).at(375, getRelativeOffsetMiddleY(1069));
  return root;
}

}  // namespace

FABS_MODULE(createFightPreview, createHonorPopup, createPlayerItem, createPlayerInfoItem, createLeaderCelebration);
// "Pages for the content group `_gContent` of the tournament main view", laid out in screen coordinates for that group
// at the view's origin.
FABS_PLACE(in("active.QNWulinBattleView.QNWulinBattleFabs1", "createMainView", "_gContent"), createFightPreview,
           createLeaderCelebration);
// "The leader celebration's `_gPlayer` takes a player figure item", "built upward from the item's origin"; `_gPlayer`
// stands "at the root's origin", the screen's top-left corner, and no place on the page is given: the figure stands
// there, above the top edge, until the controller places it.
FABS_PLACE(in("createLeaderCelebration", "_gPlayer")
               .larger(edge::left | edge::top,
                       "its holder waits at the page's top-left corner, above and left of which the figure stands"),
           createPlayerItem);
// "The player figure item's `_gInfo` takes an information block", "stacked above its origin", `_gInfo` standing "74
// above the origin" of the figure's foot line, and stands with the figure.
FABS_PLACE(in("createPlayerItem", "_gInfo")
               .larger(edge::left | edge::top,
                       "its figure waits at the page's top-left corner, above and left of which the block stands"),
           createPlayerInfoItem);
// The honour popup in the 1166-high frame, inserted unmoved at the origin, from which it hangs.
FABS_PLACE(centred, createHonorPopup);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2
