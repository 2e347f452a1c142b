// The clue draw's main screen and the layer on which a draw is played out.
#include "assets/fabs/active/bwDrawView/clueParts.hpp"

namespace assets::fabs::active::bwDrawView::bwDrawFabs {
namespace {

constexpr std::string_view kLinePlate = "assets/image/bg/bg386.png";

void addDrawOptions(Handle root) {
  auto middle = root.insertWithTag("g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  middle.insertWithTag("imgCurBg", newImage(kLinePlate)).at(375, 1140).scaled(1.2);
  middle.insertWithTag("_img_curIcon", newImage("assets/newImage/scene/bwDraw/image/img23.png"))
      .at(305.1867, 1140)
      .width(40);
  middle.insertWithTag("_txt_cur", newRichText()).at(375, 1140);
  middle.insertWithTag("imgFiveBg", newImage(kValuePlate)).at(667, 1080).scaled(0.52, 1.08);
  addOption(middle, "five", {605, 1080}, 630);
  middle.insertWithTag("imgSkipBg", newImage(kValuePlate)).at(667, 1157).scaled(0.52, 1.08);
  addOption(middle, "skip", {605, 1157}, 630);
}

void addEntryStrip(Handle root) {
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(0));
  const Sprite9Options strip{"assets/newImage/scene/sectBattle/image/image1.png", {51, 94, 51, 2}, 494, 112};
  bottom.insertWithTag("imgStrip", newSprite9Image(strip)).at(0, 1244, Left).alpha255(204);
  bottom.insertWithTag("_g_choose", newGroup()).at(77, 1244);
  bottom.insertWithTag("_g_record", newGroup()).at(190, 1244);
  bottom.insertWithTag("_g_shop", newGroup()).at(305, 1244);
  bottom.insertWithTag("_g_reward", newGroup()).at(425, 1244);
}

/// The main screen, full screen.
Prefab createMainView() {
  constexpr Point kSlots[] = {{100, 288}, {285, 357}, {472, 295}, {654, 348},
                              {100, 527}, {285, 597}, {472, 535}, {654, 588}};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/bwDraw/bg/bg1.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .sized(750, 1623);
  auto clues = root.insertWithTag("_g_clue", newGroup());
  // Last to first, so that the upper row hangs in front of the lower one.
  for (int i = 8; i >= 1; --i) clues.insertWithTag(Joined("g", i), newGroup()).at(kSlots[i - 1]);
  root.insertWithTag("_g_notice", newGroup()).at(375, 104);
  root.insertWithTag("imgTimeBg", newImage(kLinePlate)).at(375, 162).scaled(1.2);
  root.insertWithTag("_txt_time", newRichText({.color = color::green})).at(375, 162);
  root.insertWithTag("_g_aniRole", newGroup()).at(119.7939, getRelativeOffsetMiddleY(949.8341));

  auto draw = root.insertWithTag("_g_draw", newGroup()).at(359.6, getRelativeOffsetMiddleY(1064));
  draw.insertWithTag("imgButton", newImage("assets/newImage/scene/bwDraw/btn/btn7.png"));
  draw.insertWithTag("_bm_draw", newIconCaption(64)).at(13.1606, 17);
  addDrawOptions(root);
  addEntryStrip(root);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A clue for one of the main screen's slots, around its picture.
Prefab createClueItem() {
  Prefab root;
  root.insertWithTag("imgCard", newImage("assets/newImage/scene/bwDraw/image/img16.png")).at(0, -87);
  root.insertWithTag("_g_img", newGroup());
  auto count = root.insertWithTag("_g_num", newGroup()).at(42, -73);
  count.insertWithTag("imgBadge", newImage("assets/newImage/scene/bwDraw/image/img17.png"));
  count.insertWithTag("_txt_num", newRichText({.size = 22}));
  auto done = root.insertWithTag("_g_done", newGroup()).at(43.2922, -72.8152);
  done.insertWithTag("imgBadge", newImage("assets/newImage/scene/bwDraw/image/img18.png"));
  done.insertWithTag("_txt_done", newRichText({.size = 20}));
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/bwDraw/image/img22.png")).at(0, 78);
  root.insertWithTag("_txt_name", newRichText()).at(0, 78);
  return root;
}

void addDrawScene(Handle root) {
  constexpr Point kWaypoints[] = {{-154, -86}, {-94, 69}, {31, -57}, {119, 75}, {195, -101}};
  auto scene = root.insertWithTag("_g_mid", newGroup()).at(0.5 * W(), 0.5 * H());
  scene.insertWithTag("imgTipBg", newImage("assets/image/bg/bg112.png")).at(0, 225).scaled(1.12, 1.26);
  scene.insertWithTag("_bm_tip", newBMText({.size = 56, .font = font::activeTip})).at(0, 225);
  auto shaking = scene.insertWithTag("_g_shake", newGroup());
  shaking.insertWithTag("imgFrame", newImage("assets/newImage/scene/bwDraw/image/img8.png"));
  shaking.insertWithTag("imgScene", newImage("assets/newImage/scene/bwDraw/image/img9.jpg"));
  auto window = shaking.insertWithTag("_bg_mask", cui::newGroup()).mask("assets/image/scene/alliance/other/mask1.png");
  window.insertWithTag("img_bg", newImage("assets/newImage/scene/bwDraw/image/img10.jpg"));
  shaking.insertWithTag("_g_aniLight", newGroup()).at(0, -46).scaled(2);
  scene.insertWithTag("_img_pan", newImage("assets/newImage/scene/bwDraw/image/img11.png"))
      .at(-149.2741, -108.658, {0.3, 0.95});
  auto path = scene.insertWithTag("_g_move", newGroup());
  for (int i = 1; Point waypoint : kWaypoints) path.insertWithTag(Joined("g", i++), newGroup()).at(waypoint);
  scene.insertWithTag("_g_aniLight3", newGroup());
}

void addBigCard(Handle root) {
  auto card = root.insertWithTag("_g_big", newGroup()).at(0.5 * W(), 0.5 * H());
  card.insertWithTag("imgCard", newImage("assets/newImage/scene/vtQiqinshi/image/card1.png"));
  auto role = card.insertWithTag("_g_role", newGroup());
  role.insertWithTag("img_role", newImage("assets/image/wives/role/76.png")).sized(750, 971).scaled(0.55);
  auto button = card.insertWithTag("_g_btn", newGroup()).at(0, 350);
  button.insertWithTag("imgButton", newImage("assets/newImage/common/button/btn27_over.png"));
  button.insertWithTag("_txt_help", newStrokeText({.size = 30, .offset = 4}));
  const Sprite9Options bubble{"assets/newImage/common/other/dialog_half.png", {48, 48, 48, 121}, 280, 150};
  card.insertWithTag("imgBubble", newSprite9Image(bubble)).at(175, -265);
  card.insertWithTag("_txt_chat", newRichText({.size = 26})).at(178.75, -277.63);
}

/// The parts of the draw's animation, all in the middle of the screen.
Prefab createRandomDrawAni() {
  Prefab root;
  addDrawScene(root);
  addBigCard(root);
  root.insertWithTag("_g_aniLight2", newGroup()).at(0.5 * W(), 0.5 * H()).scaled(2);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createClueItem, createRandomDrawAni);
// The main screen, full screen on the design canvas, and the full-screen layer of the draw animation.
FABS_PLACE(screen, createMainView, createRandomDrawAni);
// "The eight slots `g1` to `g8` of the main screen's `_g_clue` take the items of `createClueItem`, one per slot", each
// "one clue item for a slot of the main screen", its parts "placed about its origin": shown in the first slot.
FABS_PLACE(in("createMainView", "_g_clue/g1").centredOnOrigin(), createClueItem);
}  // namespace assets::fabs::active::bwDrawView::bwDrawFabs
