// The BW line's story scenes, all full screen.
#include "assets/fabs/active/bwWorldView/landscape.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::bwWorldView::bwWorldViewFabs2 {
namespace {

// createStory2 uses this picture as its backdrop and createStory5 as its enlarged cover, so
// replacing it changes both scenes.
constexpr std::string_view kSceneLandscape = "assets/newImage/scene/bwWorld/bg/bg7.jpg";
// Ends in a slash because the number is joined straight on: picture 3 gives pic/3.png, and
// pic/3_over.png for its other face.
constexpr std::string_view kPictures = "assets/newImage/scene/bwWorld/dynamic/pic/";

// Returns the veil so that each scene can set its opacity: 127 of 255 covers by about half, 2 of
// 255 is nearly invisible. Later insertions lie on top, so a veil covers just what its caller
// inserted before it.
Handle addVeil(Handle root, std::string_view tag) {
  auto veil = root.insertWithTag(tag, newImage(art::veil));
  return veil.at(0.5 * W(), 0.5 * H()).sized(750, getRelativeOffsetHeight(1334));
}

Handle addMarker(Handle root) {
  auto marker = root.insertWithTag("_g_tag", newGroup());
  marker.insertWithTag("img_1", newImage("assets/newImage/scene/hundredLeader/image/img15.png"));
  marker.insertWithTag("img_1_0", newImage("assets/newImage/scene/hundredLeader/image/img14.png"));
  return marker;
}

// The landscapes lie in a group of their own, but the figures go straight into the root, so
// isHidden is applied to both, and revealing the group alone leaves the figures hidden. Inserting
// the figures from 3 down to 1 leaves figure 1 on top.
void addHubLandscape(Handle root, bool isHidden) {
  auto landscape = root.insertWithTag("_g_imgBg", newGroup()).at(375, getRelativeOffsetMiddleY(667)).hidden(isHidden);
  addLandscapes(landscape, 3, {0, 0});
  for (int state = 3; state >= 1; --state) addFigure(root, state, 594).hidden(isHidden);
}

Handle addBand(Handle root) {
  // The Bottom anchor puts the band's lower edge at 667, so on a 1334 screen its height of 661
  // runs from 6 down to the middle. It starts hidden.
  auto band = root.insertWithTag("_img_line", newImage("assets/newImage/scene/bwWorld/image/img15.png"));
  return band.at(375, getRelativeOffsetMiddleY(667), Bottom).sized(750, 661).hidden();
}

/// A book and a marker on a veil through which the screen below shows.
Prefab createStory1() {
  Prefab root;
  addVeil(root, "img_mask").alpha255(127);
  root.insertWithTag("_img_book", newImage("assets/newImage/scene/bwWorld/image/img2.png"))
      .at(315, getRelativeOffsetY(1134));
  addMarker(root).at(585, getRelativeOffsetY(1009));
  root.insertWithTag("img_tip", newImage(art::plate)).at(375, getRelativeOffsetY(1284));
  root.insertWithTag("_txt_tip", newCentredText()).at(375, getRelativeOffsetY(1284));
  return root;
}

// Both faces share the group's origin, with the _over face on top but hidden, so showing it covers
// the plain one. Only y goes through getRelativeOffsetMiddleY; x is used as given.
void addPicture(Handle root, int number, Num x, double y) {
  auto picture = root.insertWithTag(Joined("g_pic", number), newGroup()).at(x, getRelativeOffsetMiddleY(y));
  picture.insertWithTag(Joined("_img_pic", number), newImage(Joined(kPictures, number, ".png")));
  picture.insertWithTag(Joined("_img_over", number), newImage(Joined(kPictures, number, "_over.png"))).hidden();
}

void addPictureSlots(Handle root) {
  auto bottom = root.insertWithTag("_g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  bottom.insertWithTag("img_9", newImage("assets/image/image9/image225.png")).anchor(Bottom).sized(750, 212);
  const Sprite9Options frame{"assets/newImage/scene/bwWorld/image/img5.png", {13, 13, 13, 13}, 144, 144};
  for (int number = 1; number <= 4; ++number) {
    // Slots stand 180 apart, symmetric about the group's x of 375: offsets -270, -90, 90 and 270
    // give screen x 105, 285, 465 and 645. Frames 144 wide leave gaps of 36.
    auto slot = bottom.insertWithTag(Joined("_g_draw", number), newGroup()).at(-270 + 180 * (number - 1), -105);
    slot.insertWithTag("img_198", newSprite9Image(frame));
    slot.insertWithTag(Joined("_img_draw", number), newImage(Joined(kPictures, number, "_over.png"))).scaled(0.6);
  }
  const ButtonOptions jump{"assets/image/button/btn66.png", "assets/image/button/btn66_over.png"};
  bottom.insertWithTag("_btn_jump", newButton(jump)).at(-250, -260);
}

/// Four pictures in a landscape, over the slots to which they belong.
Prefab createStory2() {
  Prefab root;
  root.insertWithTag("_img_bg", newBackdrop(kSceneLandscape));
  addHubLandscape(root, /*isHidden=*/true);
  addBand(root);
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/bwWorld/image/img3.png"))
      .at(580, 234)
      .scaled(0.5)
      .hidden();
  addPicture(root, 1, 475, 458);
  addPicture(root, 2, 169, 264);
  addPicture(root, 3, 577, 743);
  addPicture(root, 4, 237, 825);
  addMarker(root).at(465, getRelativeOffsetMiddleY(854)).hidden();
  addPictureSlots(root);

  auto tip = root.insertWithTag("_g_tip", newGroup()).at(375, getRelativeOffsetMiddleY(234));
  tip.insertWithTag("img_4", newSprite9Image({art::plate, {21, 130, 21, 130}, 400}));
  tip.insertWithTag("_txt_tip", newCentredText());

  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375.0004, 39);
  root.insertWithTag("_g_moveDraw", newGroup()).at(359.325, 945.5994).hidden();
  // Inserted last so that, once shown, it lies over the whole scene, the slots and the top bar
  // included.
  addVeil(root, "_img_click").alpha255(2).hidden();
  return root;
}

/// An enlarged landscape that covers the hub's.
Prefab createStory5() {
  Prefab root;
  addHubLandscape(root, /*isHidden=*/false);
  // The scale reaches the children too: 1.25 times the figure's own 0.8 draws it at natural size,
  // and its x offset of 176 becomes 220, which puts it at 595, beside the hub figures' 594.
  auto cover = root.insertWithTag("_g_bg2", newGroup()).at(375, getRelativeOffsetMiddleY(667)).scaled(1.25);
  cover.insertWithTag("img_bg2", newImage(kSceneLandscape)).sized(750, 1624);
  cover.insertWithTag("img_role2", newImage("assets/newImage/scene/bwWorld/dynamic/player/14.png"))
      .at(176, 403)
      .scaled(0.8);
  addBand(root).flipped();
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375.0004, 39);
  return root;
}

}  // namespace

FABS_MODULE(createStory1, createStory2, createStory5);
// The story scenes are full screen, laid out in screen coordinates from the root's origin.
FABS_PLACE(screen, createStory1, createStory2);
// A full-screen story scene, laid out in screen coordinates from the root's origin.
FABS_PLACE(screen.larger(edge::every,
                         "its map backgrounds are 1500 wide, the second landscape, drawn at 1.25 times, runs 348 "
                         "past the top and bottom of a 1334 screen and 203 past a 1624 one's, and the third figure "
                         "stands 145 below a 1334 screen's bottom"),
           createStory5);
}  // namespace assets::fabs::active::bwWorldView::bwWorldViewFabs2
