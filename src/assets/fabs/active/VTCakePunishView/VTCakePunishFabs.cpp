// The cake pusher: its game screen, awards, score table and guide pieces.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/pusherAwards.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/staminaStrip.hpp"

namespace assets::fabs::active::VTCakePunishView::VTCakePunishFabs {
namespace {

constexpr std::string_view kPlate = "assets/newImage/common/image9/img30.png";
constexpr std::string_view kRole = "assets/newImage/scene/VTCakePunish/image/image5.png";
constexpr std::string_view kHand = "assets/newImage/scene/treasureShip/image/image13.png";

/// Award popup with two tabs over the achievements, full screen.
Prefab createAwardView() {
  Prefab root = families::pusherAwardFrame();
  root.insertWithTag("_cl_achi", newColumnList({702, getRelativeOffsetY(1127)})).at(374.9995, 168.8818, Top);
  root.insertWithTag("_gContent", newGroup()).at(375.0002, 169.8154);
  root.insertWithTag("_gBottom", newGroup());
  return root;
}

/// Achievement row; the origin is its top centre.
Prefab createAchieveItem() { return families::pusherAchievementRow({0.0001, 27}); }

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

void addPusher(Handle desk) {
  constexpr std::string_view kArrow = "assets/newImage/scene/ovuCoinPush/image/arrow2.png";
  constexpr Sprite9Options kBubble{
      "assets/newImage/scene/VTfenglai/image/image26.png", {32, 63, 32, 63}, 287.5009, 75.5864};

  auto pusher = desk.insertWithTag("_g_move", newGroup()).at(-0.0013, -863.0169);
  pusher.insertWithTag("_g_pushCake", newGroup());
  auto arrows = pusher.insertWithTag("_g_arrow", newGroup());
  arrows.insertWithTag("_img_right", newImage(kArrow)).at(176.1579, -113.2767, Left).scaled(0.55, 1);
  arrows.insertWithTag("_img_left", newImage(kArrow)).at(-184.7509, -113.2766, Left).scaled(0.55, 1).rotated(180);
  pusher.insertWithTag("_img_role", newImage(kRole)).at(-118.5264, -54.3508, Right).hidden();

  auto chat = pusher.insertWithTag("_g_chat", newGroup()).at(-125.6989, -80);
  auto bubble = chat.insertWithTag("_img_chatbg", newSprite9Image(kBubble)).anchor(BottomLeft);
  const TextOptions speech{
      .width = 243.5075, .color = color::black, .change_comp = bubble, .change_h = 1, .change_oh = 24};
  chat.insertWithTag("_txt_chat", newText(speech)).at(146.528, -26.7936, Bottom);
}

void addDesk(Handle root) {
  constexpr Sprite9Options kDesk{"assets/newImage/scene/VTCakePunish/image/image2.png", {33, 33, 33, 33}, 702, 808};
  auto desk = root.insertWithTag("_g_desk", newGroup()).at(375, getRelativeOffsetMiddleY(1324));
  desk.insertWithTag("img_4", newSprite9Image(kDesk)).anchor(Bottom);
  auto lines = desk.insertWithTag("g_709", newGroup()).at(0, 3.6923);
  lines.insertWithTag("_img_line1", newImage("assets/newImage/scene/VTCakePunish/image/image3.png")).anchor(Bottom);
  lines.insertWithTag("_img_line2", newImage("assets/newImage/scene/VTCakePunish/image/image9.png")).anchor(Bottom);
  desk.insertWithTag("_rt_tap", newTouchArea(721.1794, 809.6703)).at(0.0002, 0, Bottom);
  addPusher(desk);
  desk.insertWithTag("_g_cakelist", newGroup());
}

void addScorePanel(Handle root) {
  constexpr Color kInk{30, 14, 14};
  auto panel = root.insertWithTag("_g_scoreInfo", newGroup()).at(128, 135.2036);
  panel.insertWithTag("img_2", newImage("assets/newImage/scene/VTCakePunish/image/image6.png")).sized(222, 133);
  panel.insertWithTag("_txt_score", newRichText({.color = kInk})).at(-96.9996, -9.7782, Left);
  panel.insertWithTag("_txt_scoreShow", newRichText({.color = kInk})).at(-96.9996, 29.0719, Left);
  panel.insertWithTag("_img_scoreRule", newImage("assets/image/scene2/show/image/img37.png")).at(31.634, 29.0723);
}

void addCostPanel(Handle root) {
  constexpr Sprite9Options kPanel{"assets/newImage/scene/nineSnakeWar/image/img4.png", {13, 13, 13, 13}, 248, 110};
  constexpr CusListOptions kChoices{
      .width = 237, .height = 74, .itemWidth = 70, .layout = 1, .lineGap = 6, .columnGap = 6, .virtual_ = true};
  auto panel = root.insertWithTag("_g_cost", newGroup()).at(621.6714, 184);
  panel.insertWithTag("img_31", newSprite9Image(kPanel));
  panel.insertWithTag("img_32", newImage("assets/newImage/scene/nineSnakeWar/image/img214.png"))
      .at(0, -41.403)
      .flipped();
  panel.insertWithTag("_txt_cost", newText({.size = 20, .color = color::body})).at(0, -41.7072);
  panel.insertWithTag("_cl_cost", newCusList(kChoices)).at(-0.0001, -24.9994, Top);
}

/// The game, full screen. The feeding picture waits beyond the right edge.
Prefab createGameView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/VTCakePunish/bg/bg2.jpg")).height(1529);
  root.insertWithTag("_g_npc", newGroup()).at(375, getRelativeOffsetMiddleY(384));
  root.insertWithTag("img_3", newImage("assets/newImage/scene/VTCakePunish/image/image4.png"))
      .at(375.001, getRelativeOffsetMiddleY(964.3662))
      .sized(750, 1050);
  root.insertWithTag("_g_tili", newGroup()).at(629.8345, 104.7249);
  root.insertWithTag("_img_feed", newImage("assets/newImage/scene/VTCakePunish/image/image1.png"))
      .at(882.5387, 588.8928);
  addDesk(root);
  addScorePanel(root);
  addCostPanel(root);
  auto removal = root.insertWithTag("_g_remove", newGroup()).at(375, 284);
  removal.insertWithTag("img_345", newImage(kPlate)).sized(572.7912, 52.44);
  removal.insertWithTag("_txt_remove", newText());
  root.insertWithTag("_img_hand", newImage(kHand)).at(675.855, 472.2306);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The stamina strip, centred on its origin.
Prefab createTiliInfo() { return families::staminaStrip(kPlate, 233.5577, 36.6478); }

/// One choice of cost, from its top-left corner.
Prefab createCostItem() {
  const StrokeTextOptions cost{.size = 32, .color = {255, 245, 218}, .strokeColor = {71, 42, 29}, .offset = 2};
  Prefab root;
  root.insertWithTag("_btn_cost", newOverButton("assets/newImage/scene/VTCakePunish/btn/btn1.png"))
      .at(43.9993, 38.0147);
  root.insertWithTag("_txt_cost", newStrokeText(cost)).at(42.8153, 37.4122);
  root.insertWithTag("_img_tick", newImage("assets/newImage/scene/VTCakePunish/image/image8.png")).at(56.9393, 50.5387);
  return root;
}

/// Popup that lists what each cake adds to the score; the origin is the title plate.
Prefab createScoreAddView() {
  constexpr CusListOptions kList{.width = 645, .height = 978, .hAlign = 1, .lineGap = 15, .topPadding = 10};
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_348", newPanel(664, 992.4516)).at(0, 67.5243, Top);
  root.insertWithTag("_cl_list", newColumnList(kList)).at(0.0015, 75.2733, Top);
  return root;
}

/// A row of that list, from its top-left corner.
Prefab createScoreAddItem() {
  constexpr Sprite9Options kCard{art::row, {33, 29, 33, 29}, natural, 181.7513};
  constexpr Point kIcon{92.7904, 90.876};
  Prefab root;
  root.insertWithTag("img_bg", newSprite9Image(kCard)).at(0, 0.0004, TopLeft);
  root.insertWithTag("img_432", newImage("assets/newImage/common/image9/img19.png")).at(kIcon).sized(123, 123);
  root.insertWithTag("_g_cake", newGroup()).at(kIcon);
  root.insertWithTag("_txt_name", newText({.color = color::orange})).at(166.8837, 53.1851, Left);
  root.insertWithTag("_txt_add", newText({.width = 430.2317})).at(166.8837, 80.6822, TopLeft);
  return root;
}

Owned newCake(int kind) { return newImage(Joined("assets/newImage/scene/VTCakePunish/dynamic/cake1/", kind, ".png")); }

struct PiledCake {
  std::string_view tag;
  int kind;
  Point at;
  Num side;
};

constexpr PiledCake kSamplePile[] = {
    {"img_202", 1, {-87.3768, 1.4563}},
    {"img_202_0", 2, {-389.0356, -7.4773}},
    {"img_202_1", 10, {82.0211, -146.7574}},
    {"img_202_2", 9, {-231.6686, -107.4676}},
    {"img_202_3", 8, {-321.7957, -372.6048}, 235},
    {"img_202_4", 7, {18.0001, -417.7968}},
    {"img_202_5", 6, {-129.5388, -301.7485}},
    {"img_202_6", 5, {-109.4717, -528.3805}, 139},
    {"img_202_7", 3, {-167.7568, -429.5309}},
    {"img_202_4_0", 7, {161.5177, -559.6459}},
    {"img_202_3_0", 8, {-15.1425, -688.2908}, 235},
};

/// The guide's pieces, all hidden; the origin is the desk's.
Prefab createGuideComp() {
  Prefab root;
  auto column = root.insertWithTag("_g_pushCake2", newGroup()).at(88.1942, -866.0596).hidden();
  auto addFallingCake = [&](std::string_view tag, Num y) {
    column.insertWithTag(tag, newCake(1)).at(-2.8011, y, Bottom);
  };
  addFallingCake("img_202", 0);
  column.insertWithTag("img_237", newImage(kRole)).at(-48.5625, -48.5635);
  addFallingCake("img_202_0", 126.5348);
  addFallingCake("img_202_1", 267.2474);
  addFallingCake("img_202_2", 521.9322);
  addFallingCake("_img_cake", 856.7423);

  root.insertWithTag("_img_hand2", newImage(kHand)).at(-190.5636, -877.4914).hidden();
  root.insertWithTag("_g_guide4", newGroup()).at(77.8549, -43.0387).hidden().insertWithTag("img_202_0", newCake(2));
  auto pile = root.insertWithTag("_g_guide5", newGroup()).at(87.8549, -33.0387).hidden();
  for (const PiledCake& cake : kSamplePile)
    pile.insertWithTag(cake.tag, newCake(cake.kind)).at(cake.at).sized(cake.side, cake.side);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createAchieveItem, createRankViewItem, createGameView, createTiliInfo, createCostItem,
            createScoreAddView, createScoreAddItem, createGuideComp);
// "Guide pieces, every one hidden at creation, all placed above the root's origin"; "where the controller inserts the
// guide pieces" is left open, so they are shown alone.
FABS_PLACE(row, createGuideComp);
// A popup in the 1166-high frame, whose origin is the root's, with the frame hanging from it.
FABS_PLACE(centred, createScoreAddView);
// A full-screen page: a copy of the tabbed award popup, its background centred on the screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The game screen, its background "centred at (375, `0.5 * _H`)" and its foreground kept to the middle, in screen
// coordinates.
FABS_PLACE(
    screen.larger(edge::right | edge::top | edge::bottom,
                  "the feeding picture waits 133 beyond the right edge, and the table, laid out for a 1624 "
                  "screen, reaches past the bottom of every screen, 155 below a 1334 one and 10 below a 1624 one; the "
                  "backdrop, 1529 high about the screen's middle, runs 98 past the top of a 1334 one"),
    createGameView);
// "The stamina strip (the piece that `createTiliInfo` builds) in `_g_tili`", "a strip centred on the root's origin";
// the group, "empty, at (629.8345, 104.7249), the top right under the top bar", is the strip's place, so the strip is
// centred on it, as the bubble game's stamina line is on its place.
FABS_PLACE(in("createGameView", "_g_tili").at(0, 0), createTiliInfo);
// A copy of the rank row, 630 by 65 and centred on its origin, for the award popup's rank list.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// An achievement row whose origin is its top centre, as wide as its 702-wide list.
FABS_PLACE(in("createAwardView", "_cl_achi").box(702, 0).origin(351, 0), createAchieveItem);
// "A list item whose origin is its top-left corner", in the list's cells of `itemWidth` 70.
FABS_PLACE(in("createGameView", "_cl_cost").box(70, 0).origin(0, 0), createCostItem);
// A row whose origin is its top-left corner.
// Its background is "181.7513 high with no width set": its design gives it no width.
FABS_PLACE(in("createScoreAddView", "_cl_list").origin(0, 0), createScoreAddItem);
}  // namespace assets::fabs::active::VTCakePunishView::VTCakePunishFabs
