// The two scripted opening scenes, each a stage and a transition card, all full screen.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gGuideFabs {
namespace {

/// A place that keeps its distance from the screen's middle.
Point aboutMiddle(Num x, double y) { return {x, getRelativeOffsetMiddleY(y)}; }

// The carriage comes as two separate pieces: the standing one, hidden together with its shadow as
// one group, and the moving one, which is not hidden but starts out of view.
void addCarriage(Handle root) {
  auto standing = root.insertWithTag("_g_car", newGroup()).at(aboutMiddle(0, 1334)).hidden();
  standing.insertWithTag("img_car_shadow", newImage("assets/newImage/scene/V68Story/image/image3_shadow.png"))
      .at(aboutMiddle(283, -480), BottomLeft);
  standing.insertWithTag("img_car", newImage("assets/newImage/scene/V68Story/image/image3.png"))
      .at(aboutMiddle(273, -490), BottomLeft);
  // Anchored by its bottom-left corner at x 750, the right edge of a 750-wide screen, the picture
  // starts wholly outside and has to move left to appear.
  root.insertWithTag("_img_carMove", newImage("assets/newImage/scene/V68Story/image/image3_move.png"))
      .at(aboutMiddle(750, 734), BottomLeft);
}

// Touch areas and action groups pair up by number: rect_action1 at (168.4, 817.6) belongs near
// _g_img_action1 at (190, 824), and so on up to 5. Moving one of a pair means moving the other.
void addActors(Handle root) {
  root.insertWithTag("rect_action1", newTouchArea(133.2, 275.6)).at(aboutMiddle(168.4, 817.6));
  root.insertWithTag("rect_action2", newTouchArea(110.9, 273.3)).at(aboutMiddle(449.1, 779.9));
  root.insertWithTag("rect_action3", newTouchArea(138, 314.3)).at(aboutMiddle(572.2, 758.9));
  root.insertWithTag("rect_action4", newTouchArea(138, 314.3)).at(aboutMiddle(169.7, 656.4));
  root.insertWithTag("rect_action5", newTouchArea(138, 270)).at(aboutMiddle(551.2, 662.1));
  // Centred on (128, 876), this overlaps rect_action1, which reaches from about x 102 to 235 and y
  // 680 to 955. It is inserted later, so once shown it lies over that area.
  root.insertWithTag("_rect_fight", newTouchArea(150, 150)).at(aboutMiddle(128, 876)).hidden();

  struct Place {
    int number;
    double x, y;
  };
  // The order of the entries is the order of insertion, and the number only completes the tag, so
  // sorting the list would change which group overlaps which. The first entry must spell out
  // Place, because bare braces give the loop no element type to deduce.
  for (Place action : {Place{3, 580, 739}, {1, 190, 824}, {2, 460, 764}, {4, 200, 714}, {5, 570, 744}}) {
    root.insertWithTag(Joined("_g_img_action", action.number), newGroup()).at(aboutMiddle(action.x, action.y));
  }
  // Roles 1 to 3 start hidden, while 4 and 5 are visible from the start.
  for (Place role : {Place{3, 350, 729}, {2, 350, 744}, {1, 300, 824}, {5, 570, 924}, {4, 200, 924}}) {
    root.insertWithTag(Joined("_g_role", role.number), newGroup())
        .at(aboutMiddle(role.x, role.y))
        .hidden(role.number <= 3);
  }
}

void addBubbles(Handle root) {
  constexpr Sprite9Options kBubble{"assets/newImage/scene/VTfenglai/image/image26.png", {19, 36, 19, 36}};
  auto first = root.insertWithTag("_g_talk1", newGroup()).at(aboutMiddle(560, 509)).hidden();
  first.insertWithTag("img_talkBg1", newSprite9Image(kBubble)).at(-96.3, 0, BottomLeft);
  first.insertWithTag("_txt_talk1", newRichText({.size = 22, .width = 150, .color = color::darkOutline, .valign = 0.5}))
      .at(-73, -49, Left);
  auto second = root.insertWithTag("_g_talk2", newGroup()).at(aboutMiddle(450, 579)).hidden();
  // Mirroring about the left anchor makes the bubble reach leftwards from 95.5. The text is a
  // sibling, not a child, so it still reads normally; anchored on its right, it spans from -77.9
  // to 72.1.
  second.insertWithTag("img_talkBg2", newSprite9Image(kBubble)).at(95.5, 0, BottomLeft).mirrored();
  second.insertWithTag("_txt_talk2", newText({.text = "", .size = 22, .width = 150, .color = color::darkOutline}))
      .at(72.1, -52.5, Right);
}

void addPortraits(Handle root) {
  // Tied to the bottom edge, unlike most of the stage, which keeps its distance from the middle.
  auto dialog = root.insertWithTag("_g_dialog", newGroup()).at(0, getRelativeOffsetY(1334));
  auto addPortrait = [&](int number, Num x, Point picture, Num stretch) {
    auto frame = dialog.insertWithTag(Joined("_g_dialog", number), newGroup()).at(x, -190);
    frame.insertWithTag("img_bg", newImage("assets/newImage/scene/playable/newStory/qban/common_frame_q.png"));
    frame.insertWithTag(Joined("_txt_name", number), newText({.text = "name", .color = color::black})).at(6, 102);
    // The stretch widens the mask and the picture inside it alike. For portrait 2 the picture ends
    // up 0.9 * 1.05 = 0.945 wide and 0.9 high, and its x offset of -28 becomes -29.4. The name
    // stays outside the mask and keeps its proportions.
    auto mask = frame.insertWithTag(Joined("Mask_", number), cui::newGroup()).scaled(stretch, 1);
    mask.mask("assets/newImage/scene/V68Story/image/image5.jpg");
    mask.insertWithTag(Joined("_g_img_dialog", number), newGroup()).at(picture).scaled(0.9);
  };
  addPortrait(1, 210, {7, 58}, 1);
  addPortrait(2, 550, {-28, 28}, 1.05);
}

/// The first stage. Much of it waits hidden or off screen.
Prefab createGuideV68Video() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(aboutMiddle(375, 667));
  // A plain y, so the tip stays 164 below the top edge on a screen of any height.
  auto tip = root.insertWithTag("_g_tip", newGroup()).at(375, 164);
  tip.insertWithTag("img_tip", newImage("assets/newImage/scene/playable/newStory/common_image9.png"));
  tip.insertWithTag("_txt_tip", newText({.text = "txt_tip", .size = 30, .color = color::name}));
  addCarriage(root);
  addActors(root);
  root.insertWithTag("_img_lg", newImage("assets/newImage/scene/V68Story/image/image4.png"))
      .at(aboutMiddle(703, 725))
      .hidden();
  addBubbles(root);
  addPortraits(root);

  // The two scales multiply: the picture shows at 0.65 * 0.6 = 0.39 of its size.
  auto book = root.insertWithTag("_g_book", newGroup()).at(aboutMiddle(355, 1009)).scaled(0.65).hidden();
  book.insertWithTag("img_book", newImage("assets/newImage/scene/V68Story/image/image1.png")).scaled(0.6);
  root.insertWithTag("_g_hit", newGroup()).at(aboutMiddle(280.5, 758.55));
  root.insertWithTag("_g_beat", newGroup()).at(aboutMiddle(360, 594));
  auto system = newStrokeText(
      {.text = "", .size = 30, .color = {255, 255, 231}, .strokeColor = {50, 40, 27}, .offset = 2, .align = "center"});
  root.insertWithTag("_txt_system", std::move(system)).at(aboutMiddle(375, 234));
  root.insertWithTag("_rect_mask", newDimmer(255)).hidden();
  // Both cover the whole stage and come last, above the action areas, so they must stay hidden
  // while those are meant to be touched.
  for (std::string_view tag : {"_rect_full", "_rect_talk"}) {
    root.insertWithTag(tag, newTouchArea(750, getRelativeOffsetHeight(1334))).at(aboutMiddle(375, 667)).hidden();
  }
  return root;
}

/// A caption on a picture, with a second picture in reserve.
Prefab createGuideV68Tran() {
  Prefab root;
  root.insertWithTag("_img_bg", newBackdrop("assets/newImage/scene/V68Story/bg/2.jpg")).at(0.5 * W(), 0.5 * H());
  // Lies exactly over the first picture, so showing it is enough to replace that one. The caption
  // is inserted after both and stays readable over either.
  root.insertWithTag("_img_maskBg", newBackdrop("assets/image/story/scene/30.jpg")).at(0.5 * W(), 0.5 * H()).hidden();
  root.insertWithTag("_txt_tip", newText({.size = 40, .width = 750, .align = "center"})).at(aboutMiddle(375, 667));
  return root;
}

/// The second stage: a panorama that the controller pans, under a layer of prompts.
Prefab createGuideV76Video() {
  Prefab root;
  // With the group at x 695 the picture spans from 695 - 1236 = -541 to 1445. On a 750-wide screen
  // the group's x has to stay between 0, where the right edges meet, and 1236, where the left
  // edges meet, or the picture leaves a gap.
  auto panorama = root.insertWithTag("_g_bg", newGroup()).at(aboutMiddle(695, 0));
  panorama.insertWithTag("img_bg", newImage("assets/newImage/scene2/V76Story/bg1.jpg"))
      .at(-1236, 667, Left)
      .sized(1986, 1624);
  panorama.insertWithTag("_g_water", newGroup()).at(-320, 1225.6).scaled(2.5);
  panorama.insertWithTag("_g_water2", newGroup()).at(172.5, 1076);
  panorama.insertWithTag("_g_role1", newGroup()).at(358.8, 650.8);
  // The -695 cancels the panorama's starting x, so these roles are placed in screen coordinates
  // for the opening position: _g_role2 starts at x 426.5. They still move with the panorama.
  // _g_role1, outside this group, starts at 695 + 358.8 = 1053.8, beyond the right edge.
  auto roles = panorama.insertWithTag("g_role", newGroup()).at(-695, 0);
  roles.insertWithTag("_g_role2", newGroup()).at(426.5, 810.4);
  roles.insertWithTag("_g_role3", newGroup()).at(416, 981.3).scaled(1.25);
  roles.insertWithTag("_g_role4", newGroup()).at(370.8, 666.4);

  root.insertWithTag("_g_smoke", newGroup()).at(375, 1334).scaled(2.5);
  root.insertWithTag("_g_mask", newGroup());
  root.insertWithTag("_g_curtain", newGroup()).at(aboutMiddle(375, 667)).mirrored();

  // The shift to the screen's middle is applied once, here, so the children use plain design
  // coordinates. Being outside the panorama, they stay put while it pans.
  auto prompts = root.insertWithTag("g_center2", newGroup()).at(aboutMiddle(0, 0));
  prompts.insertWithTag("_g_chat1", newGroup()).at(494.5, 295.4);
  prompts.insertWithTag("_img_Arrow", newImage("assets/image/map/map_game/other/arrow.png", 356.5, 581.3))
      .scaled(1.35)
      .rotated(-90)
      .hidden();
  prompts.insertWithTag("_g_finger1", newGroup()).at(301, 684);
  prompts.insertWithTag("_g_finger2", newGroup()).at(492, 928);
  prompts.insertWithTag("_g_finger3", newGroup()).at(436, 790);
  prompts.insertWithTag("_img_finger", newImage("assets/newImage/common/other/newFinger1.png")).at(240.9, 912.4);
  prompts.insertWithTag("_g_finger4", newGroup()).at(505.9, 879.8).scaled(0.6);
  return root;
}

/// A caption over a servant on a white ground.
Prefab createGuideV76Tran() {
  Prefab root;
  // The ground and the servant share a group, so they can be hidden or faded together without
  // touching the caption.
  auto ground = root.insertWithTag("_g_maskBg", newGroup()).at(aboutMiddle(375, 667));
  ground.insertWithTag("_rt_bg1", newRect({750, getRelativeOffsetHeight(1334)}));
  ground.insertWithTag("_img_huaan", newImage("assets/image/servant/full/1.png")).at(0, 104).scaled(1.4);
  // Anchored at its bottom, so a longer caption grows upwards, away from the servant.
  root.insertWithTag("_txt_tip", newRichText({.size = 40, .width = 730, .align = 0.5, .yDis = "30"}))
      .at(aboutMiddle(375, 349.0052), Bottom);
  return root;
}

}  // namespace

// The four functions are local to this file, so a new scene has to be added to this list and to
// one of the placements below.
FABS_MODULE(createGuideV68Video, createGuideV68Tran, createGuideV76Video, createGuideV76Tran);
// The V68 stage and the two transition cards, each full screen.
FABS_PLACE(screen, createGuideV68Video, createGuideV68Tran, createGuideV76Tran);
// The V76 stage, full screen on a panorama.
FABS_PLACE(screen.larger(edge::sides,
                         "a panorama 1986 wide, of which the screen shows the stretch that the controller pans to"),
           createGuideV76Video);
}  // namespace assets::fabs::gamelib::gGuideFabs
