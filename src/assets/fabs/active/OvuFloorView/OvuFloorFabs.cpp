// Floor climbing: the main screen, the floors, their boxes and awards, and the fence.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::OvuFloorView::OvuFloorFabs {
namespace {

// Builds the node trees of the tower screens: each create function fills a Prefab with tagged
// children and returns it, and the add functions fill one part below a handle they are given.
// Positions are written for a design 750 wide and 1334 high, and the getRelativeOffset calls adapt
// some of them to the real screen height. Parts are inserted from back to front, so the order of
// the calls matters. Many texts and groups start empty and can be told apart only by their tags,
// so a renamed tag must be changed wherever it is looked up.
constexpr std::string_view kNpc = "assets/newImage/scene/OvuFloor/image/img_npc.png";
constexpr std::string_view kShade = "assets/image/bg/bg238.png";
constexpr std::string_view kGotStamp = "assets/newImage/common/tip/cn_tip999.png";
constexpr Color kCream{255, 249, 237};

void addTopBar(Handle root) { root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39); }

// Lays a cost text on a plate at the same point, both moved by `y` inside the parent. The text's
// tag is fixed while the plate's is passed in, so a second cost under the same parent would repeat
// `_txt_cost`.
void addCost(Handle parent, std::string_view plateTag, Num y) {
  parent.insertWithTag(plateTag, newImage("assets/image/bg/bg24.png")).at(0, y).scaled(0.7);
  parent.insertWithTag("_txt_cost", newRichText({.size = 28, .align = 0.5})).at(0, y);
}

void addRewardBubble(Handle root) {
  // The bubble is 455 by 450 and hangs from its top left corner at (-197.5, -225), so it covers x
  // -197.5 to 257.5 and y -225 to 225. The texts start 37.5 inside the left edge, and the 400 wide
  // body ends at 240, still 17.5 short of the right edge. Change these numbers together.
  const Sprite9Options bubble{"assets/newImage/scene/OvuFloor/image/img_chat1.png", {79, 42, 29, 44}, 455, 450};
  const StrokeTextOptions caption{
      .size = 32, .color = kCream, .strokeColor = {106, 69, 21}, .offset = 2, .align = "center"};
  auto chat = root.insertWithTag("g_chat", newGroup()).at(485, getRelativeOffsetY(1042));
  chat.insertWithTag("_img_chat", newSprite9Image(bubble)).at(-197.5, -225, TopLeft);
  chat.insertWithTag("_txt_chatTitle", newText({.size = 28})).at(-160, -200, TopLeft);
  chat.insertWithTag("_txt_chat", newRichText({.size = 26, .width = 400, .yDis = "12"})).at(-160, -150, TopLeft);

  // The button is a group of its own, so picture, caption and red dot move together when it is
  // placed or hidden.
  auto reward = chat.insertWithTag("_g_btnReward", newGroup()).at(35, 160);
  reward.insertWithTag("img_2", newImage("assets/newImage/common/button/btn64_over.png")).scaled(1.35);
  reward.insertWithTag("_txt_btn", newStrokeText(caption));
  reward.insertWithTag("_img_btnRed", newImage(art::redDot)).at(95, -30);
}

/// Main screen, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_bg", newBackdrop("assets/newImage/scene/OvuFloor/bg/bg2.jpg"));
  root.insertWithTag("img_232", newImage("assets/newImage/scene/hundredLeader/image/img28.png")).at(375, 138.99);
  addTopBar(root);
  root.insertWithTag("_txt_dayTime", newBodyText({.valign = 0.5})).at(40, 109, TopLeft);
  root.insertWithTag("_txt_rule", newBodyText({.width = 670, .valign = 0.5, .yDis = "10"})).at(40, 146, TopLeft);
  root.insertWithTag("_g_paoMa", newGroup()).at(375, 279);
  addRewardBubble(root);
  root.insertWithTag("img_npc", newImage(kNpc)).at(167, getRelativeOffsetY(1334), Bottom);

  // Set by an offset from getRelativeOffsetY, like the figure and the bubble, so the three keep
  // their places relative to each other at another screen height.
  auto icon = root.insertWithTag("_g_icon", newGroup()).at(240, getRelativeOffsetY(1064));
  icon.insertWithTag("img_4", newImage("assets/newImage/scene/OvuFloor/image/icon2.png"));
  icon.insertWithTag("_g_numImg", newGroup()).at(0, 35).scaled(0.8);

  // This group uses the middle offset while the figure and bubble use the other one, so the
  // distance between them can change with the screen height.
  auto action = root.insertWithTag("_g_btn", newGroup()).at(375, getRelativeOffsetMiddleY(657));
  auto go = action.insertWithTag("_g_goBtn", newGroup());
  go.insertWithTag("img_3", newImage("assets/newImage/scene/wujDungeon/btn/btn2.png"));
  go.insertWithTag("_bm_go", newBMText({.size = 64, .font = font::commonTitle}));
  go.insertWithTag("_img_goRed", newImage(art::redDot)).at(65, -55);
  // The cost belongs to the outer group and not to `_g_goBtn`, so scaling or hiding the button
  // alone leaves the cost as it is.
  addCost(action, "img_235", 116);
  return root;
}

/// What a box holds, centred on the origin.
Prefab createBoxDetailView() {
  constexpr std::string_view kSection = "assets/newImage/scene/OvuFloor/image/img_1.png";
  constexpr std::string_view kTitlePlate = "assets/newImage/scene/OvuFloor/image/img_title.png";
  constexpr TextOptions kTitle{.size = 26, .color = color::ink};
  // Both scroll views are 626 wide, 2 less than the 628 plates behind them, and differ in height
  // only.
  auto newWindow = [](Num height) { return newVerticalScrollView(626, height); };

  Prefab root;
  root.insertWithTag("img_251", newImage("assets/newImage/scene/OvuFloor/image/img_buttom.png"));
  // The plate is centred at -123 with a height of 190, so it spans -218 to -28. The other spans
  // -15 to 265, which leaves a gap of 13 between the two.
  root.insertWithTag("img_253", newSprite9Image({kSection, {6, 6, 6, 6}, 628, 190})).at(0, -123);
  root.insertWithTag("img_252", newSprite9Image({kSection, {6, 6, 6, 6}, 628, 280})).at(0, 125);
  root.insertWithTag("img_254", newImage(kTitlePlate)).at(0, -200);
  root.insertWithTag("img_255", newImage(kTitlePlate)).at(0, 3);
  root.insertWithTag("_txt_title1", newText(kTitle)).at(0, -200);
  root.insertWithTag("_txt_title2", newText(kTitle)).at(0, 4);
  root.insertWithTag("_txt_desc", newText({.width = 400, .color = {32, 33, 38}})).at(-125, -160, TopLeft);
  // Hung by its top at -180, the 150 high view ends at -30, just inside the plate's foot at -28.
  // The award group sits at half the view's height, 75, in the view's own coordinates.
  root.insertWithTag("cs_view1", newWindow(150)).at(0, -180, Top).insertWithTag("_g_award1", newGroup()).at(316, 75);
  root.insertWithTag("_g_icon", newGroup()).at(-220, -108);
  root.insertWithTag("_g_title", newGroup()).at(0, -278);
  // From 23 the 240 high view reaches 263, again 2 short of its plate's foot. Its award group
  // starts near the top at 8, not at half height, which leaves the space below it for further
  // rows.
  auto lower = root.insertWithTag("cs_view2", newWindow(240)).at(0, 23, Top);
  lower.insertWithTag("_g_award2", newGroup()).at(316, 8).scaled(0.85);
  root.insertWithTag("_btn_close", newButton({.default_ = "assets/newImage/common/button/btn82.png", .overScale = 0.8}))
      .at(320, -265);
  return root;
}

// Fills the lower panel of the award popup with the role's window and name card. The positions
// count from the popup's title plate, so the function expects the popup's root and not a group
// with an offset of its own.
void addRole(Handle root) {
  root.insertWithTag("img_259", newImage("assets/image/bg/bg122.png")).at(0, 639.66).scaled(1.2);
  // The window runs from 332 to 947, which keeps it inside the lower panel, 330 to 950. A taller
  // window would cross the panel's foot.
  auto window = root.insertWithTag("g_container", newContainer(650, 615)).at(0, 332, Top);
  window.insertWithTag("_g_role", newGroup()).at(0, 217.5).scaled(1.5);
  window.insertWithTag("img_533_0_0", newSprite9Image({art::plate, {20, 100, 20, 100}, 750, 80})).at(0, 232.5, Top);
  root.insertWithTag("_g_imgTop", newGroup()).at(210, 445);

  auto newCardLine = [](Num size, Color fill) {
    return newStrokeText({.size = size, .color = fill, .strokeColor = {28, 29, 33}, .align = "center"});
  };
  auto card = root.insertWithTag("_g_nameCard", newGroup()).at(-170, 780);
  card.insertWithTag("_g_tablet", newGroup());
  card.insertWithTag("_txt_name", newCardLine(26, color::highlight)).at(0, -30);
  // This text stands on the line y = 30 and the next one hangs from the same line. Each therefore
  // grows away from the other, and a change of font size on one side cannot make them overlap.
  card.insertWithTag("_txt_officeName", newCardLine(24, {255, 255, 239})).at(0, 30, Bottom);
  card.insertWithTag("_txt_servantNum", newCardLine(24, {255, 255, 254})).at(0, 30, Top);
}

/// The award of a role; the origin is the title plate.
Prefab createAwardView() {
  Prefab root;
  // The title goes into the frame and not into the root, so it follows the frame if that is moved.
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_256", newPanel(656, 210)).at(0, 67, Top);
  // The upper panel ends at 67 + 210 = 277 and this one starts at 330. The gap holds
  // `_txt_title1`, which stands at 305.
  root.insertWithTag("img_257", newPanel(656, 620)).at(0, 330, Top);
  root.insertWithTag("_txt_title", newBodyText({.text = "123456", .size = 26})).at(-300, 100, Left);
  root.insertWithTag("_txt_desc", newBodyText({.width = 620, .yDis = "10"})).at(-300, 125, TopLeft);
  root.insertWithTag("_txt_title1", newBodyText({.size = 26})).at(-300, 305, Left);
  root.insertWithTag("_txt_title2", newCentredText({.color = color::midGrey})).at(0, 980);
  addRole(root);
  // Button, stamp and caption share the point (0, 1043). They cover each other while shown
  // together, so a claimed award needs the button hidden and an unclaimed one the stamp.
  root.insertWithTag("_btn_yes", common::newBtn_yellow::createBtn()).at(0, 1043);
  root.insertWithTag("_img_got", newImage(kGotStamp)).at(0, 1043).scaled(1.3);
  root.insertWithTag("_txt_yes", newCentredText({.size = 28, .color = kCream})).at(0, 1043);
  root.insertWithTag("_txt_maxShili", newText({.color = color::body})).at(165, 912);
  root.insertWithTag("img_260", newImage("assets/image/other/line18.png")).at(0, 913).scaled(1, 0.6);
  root.insertWithTag("_txt_curShili", newText({.color = color::body})).at(-165, 912);
  return root;
}

/// Fills `floor`, whose origin is the bottom-left corner of its screen.
void addFloor(Handle floor) {
  constexpr Color kIvory{252, 242, 227};
  floor.insertWithTag("g_bg", newGroup()).at(375, -815);
  // Half of the 1334 design height above the floor's bottom edge is -667, so the backdrop is
  // centred on the design screen. The y values in a floor are negative because they count upward
  // from that edge.
  floor.insertWithTag("img_bg", newBackdrop("assets/newImage/scene/OvuFloor/bg/bg1.png")).at(375, -667);

  auto couplet = floor.insertWithTag("g_couplet", newGroup());
  // alpha255 takes a value from 0 to 255, so 89 is about 35 percent. It must not be mixed up with
  // alpha, used for the shade below, which takes a fraction such as 0.6.
  couplet.insertWithTag("bm_title", newPopupTitle(62)).at(375, -1133).alpha255(89);
  couplet.insertWithTag("bm_left", newBMText({"22", 36})).at(68, -1045, Top).alpha255(89);
  couplet.insertWithTag("bm_right", newBMText({"22", 36})).at(678, -1045, Top).alpha255(89);

  auto reward = floor.insertWithTag("g_reward", newGroup()).at(378.69, -673.7);
  reward.insertWithTag("g_box", newGroup()).at(0, 50);
  reward.insertWithTag("g_effect1", newGroup()).at(-12, 20);
  reward.insertWithTag("g_effect2", newGroup()).at(-12, 20);
  // The shade is made half size and see-through on its own. Applying this to `g_detail` would
  // shrink and fade the text as well.
  auto detail = reward.insertWithTag("g_detail", newGroup()).at(0, 115);
  detail.insertWithTag("img_247", newImage(kShade)).scaled(0.5).alpha(0.6);
  detail.insertWithTag("txt_detail", newText({.color = color::body}));

  const ButtonOptions claim{.default_ = "assets/newImage/common/button/btn83.png",
                            .over = "assets/newImage/common/button/btn83_over.png",
                            .overFillColor = kIvory};
  // The claim button, its caption and the stamp lie on nearly the same spot, 244 against 240, so
  // here too the state of the award decides which of them may be visible.
  reward.insertWithTag("btn_get", newButton(claim)).at(0, 244);
  reward
      .insertWithTag("txt_get",
                     newStrokeText({.size = 36, .color = kIvory, .strokeColor = {77, 52, 23}, .align = "center"}))
      .at(0, 240);
  reward.insertWithTag("img_got", newImage(kGotStamp)).at(0, 240).scaled(1.35);
}

// Places the figure, its touch area, the speech bubble and the climbing cost. The y values count
// from the overlay's origin at 1334, so they are negative or close to zero where the main screen
// has values near 1334.
void addGuide(Handle overlay) {
  overlay.insertWithTag("_img_npc", newImage(kNpc)).at(167, getRelativeOffsetY(-0.0001), Bottom);
  // Anchored at its bottom left corner, the area covers x 0 to 260 and 485 upward from the
  // screen's lower edge, independent of the size of the figure's picture.
  overlay.insertWithTag("_rt_npc", newTouchArea(260, 485)).at(0, getRelativeOffsetY(0), BottomLeft);
  auto chat = overlay.insertWithTag("_g_chat", newGroup()).at(485, getRelativeOffsetY(-318));
  // A scale of -1 turns the bubble's picture around in both directions. It is set on the picture
  // alone, since on the group it would turn the text upside down too.
  chat.insertWithTag("_img_chat",
                     newSprite9Image({"assets/newImage/common/other/dialog6.png", {37, 79, 26, 19}, 348, 146}))
      .scaled(-1);
  chat.insertWithTag("_txt_chat", newBodyText({.size = 26, .width = 305, .valign = 0.5, .yDis = "5"})).at(0, -12);
  addCost(overlay.insertWithTag("_g_cost", newGroup()).at(165, getRelativeOffsetY(-98)), "img_243", 0);
}

void addClimbControls(Handle overlay) {
  auto up = overlay.insertWithTag("_g_goto", newGroup()).at(379.45, getRelativeOffsetMiddleY(-780));
  up.insertWithTag("img_244", newImage(kShade)).scaled(0.9, 0.8).alpha(0.8);
  up.insertWithTag("_bm_up", newBMText({.size = 42, .font = font::title}));
  auto arrow = up.insertWithTag("_g_arrow", newGroup()).at(0, -61);
  arrow.insertWithTag("img_arrow", newImage("assets/newImage/scene/gameQA/arrow.png"));
  arrow.insertWithTag("_img_arrowRed", newImage(art::redDot)).at(35, -25);

  // The overlay starts at 1334, and subtracting 1334 here cancels that: the group ends up 126.83
  // below the root's top at any screen height. `_g_combox` does the same and ends up at 124.
  auto props = overlay.insertWithTag("g_prop", newGroup()).at(665, 126.83 - 1334);
  props.insertWithTag("img_249", newImage("assets/image/image9/image179.png")).scaled(0.5, 1.1);
  props.insertWithTag("img_250", newImage("assets/newImage/scene/OvuFloor/image/icon1.png")).at(-50, 0);
  props.insertWithTag("_txt_propNum", newText({.text = "6", .size = 28, .color = color::body})).at(-8, 0, Left);

  auto next = overlay.insertWithTag("_g_next", newGroup()).at(60, getRelativeOffsetY(-375));
  next.insertWithTag("img_1", newImage("assets/image/bg/bg167.png")).scaled(1, 1.4);
  next.insertWithTag("_bm_next", newBMText({.size = 32, .font = font::activeTip})).at(0, -115, Top);
  overlay.insertWithTag("_g_combox", newGroup()).at(130, 124 - 1334);
}

/// The current floor, full screen, with the next one waiting above it.
Prefab createFloorView() {
  Prefab root;
  // One group carries both floors, so sliding it moves them together. Moved down by 1624, it
  // brings `_g_floor2` exactly to where `_g_floor1` stood; an animation has to use this same
  // distance.
  auto floors = root.insertWithTag("_g_floorAll", newGroup()).at(0, getRelativeOffsetY(1334));
  // Both floors are filled by the same function and hold the same child tags, so a child has to be
  // looked up from its own floor, not from the root. The step of 1624 is 290 more than the design
  // height.
  addFloor(floors.insertWithTag("_g_floor2", newGroup()).at(0, -1624));
  addFloor(floors.insertWithTag("_g_floor1", newGroup()));
  // The origin is the plain 1334, without the offset call, because the children add their own
  // offsets. Using both would count the height difference twice.
  auto overlay = root.insertWithTag("_g_disappear", newGroup()).at(0, 1334);
  addGuide(overlay);
  addClimbControls(overlay);
  // Added to the root after the overlay, so the bar stays in place when the floors slide or the
  // overlay is hidden.
  addTopBar(root);
  return root;
}

/// Eight hanging markers with their labels; the first hangs higher than the rest.
void addStageTrack(Handle root) {
  constexpr std::string_view kMarker = "assets/newImage/scene/OvuFloor/image/img_3.png";
  // With the groups at 1334, a marker at -1178 hangs 156 below the root's top and the first, at
  // -1222, hangs 112 below it. Screen height plays no part.
  auto markers = root.insertWithTag("_g_mo", newGroup()).at(0, 1334);
  auto labels = root.insertWithTag("_g_txt", newGroup()).at(0, 1334);
  int stage = 0;
  // The steps are 70 wide except for the one from 435 to 515, which is 80, so the positions are
  // listed and cannot be computed from the index.
  for (int x : {85, 155, 225, 295, 365, 435, 515, 585}) {
    // The counter is raised before the comparison, so stages run from 1 to 8. The first marker is
    // tagged `img_1` and the later ones `img_mo2` to `img_mo8`, a difference that any loop over
    // the tags has to follow.
    const bool isFirst = ++stage == 1;
    // The second marker is sliced with smaller insets than the others, although it uses the same
    // picture.
    const Insets edge = stage == 2 ? Insets{15, 15, 15, 15} : Insets{50, 30, 50, 30};
    markers.insertWithTag(Joined(isFirst ? "img_" : "img_mo", stage), newSprite9Image({kMarker, edge}))
        .at(x, isFirst ? -1222 : -1178, Top);
    labels.insertWithTag(Joined("bm_txt", stage), newBMText({.size = 40, .font = font::activeTip}))
        .at(x, isFirst ? -1245 : -1195, Top);
  }
}

/// The whole tower in a scroll view under the stage track, full screen.
Prefab createFenceView() {
  const ScrollViewOptions window{.width = 750, .height = getRelativeOffsetY(1334), .horizontalScrollDisabled = true};
  Prefab root;
  // Sideways scrolling is off because the content is exactly as wide as the window, 750.
  auto tower = root.insertWithTag("_cs_view", newCusScrollView(window)).at(375, 72.00024, Top);
  // The two pictures meet at 1678: this one stands on that line and covers 0 to 1678, the next
  // hangs from it and covers 1678 to 3726. If the seam is moved, both positions and this height
  // must change, or a gap appears.
  tower.insertWithTag("img_bg1", newImage("assets/newImage/scene/OvuFloor/bg/bg4_1.jpg"))
      .at(375, 1678, Bottom)
      .sized(750, 1678);
  tower.insertWithTag("img_bg_0", newImage("assets/newImage/scene/OvuFloor/bg/bg4_2.jpg"))
      .at(375, 1678, Top)
      .sized(750, 2048);
  // These are children of the scroll view and move with the tower, while the stage track, added to
  // the root, stays still.
  auto lights = tower.insertWithTag("_g_light", newGroup()).at(375, 80);
  lights.insertWithTag("img_70", newImage("assets/newImage/scene/OvuFloor/image/img3.png")).at(-240, 60);
  lights.insertWithTag("img_71", newImage("assets/newImage/scene/OvuFloor/image/img4.png")).at(-80, 20);
  lights.insertWithTag("img_73", newImage("assets/newImage/scene/OvuFloor/image/img5.png")).at(80, 20);
  lights.insertWithTag("img_74", newImage("assets/newImage/scene/OvuFloor/image/img6.png")).at(240, 60);
  addStageTrack(root);
  addTopBar(root);

  // Both pictures stand with their foot on the group's origin, so the band follows the lower
  // screen edge and covers the tower behind it.
  auto band = root.insertWithTag("g_407", newGroup()).at(0, getRelativeOffsetY(1334));
  band.insertWithTag("img_68", newImage("assets/newImage/scene/OvuFloor/image/img2.png"))
      .at(375, 0, Bottom)
      .sized(750, 317);
  band.insertWithTag("img_69", newImage("assets/newImage/scene/OvuFloor/image/img_my.png")).at(270, 0, Bottom);
  return root;
}

}  // namespace

// Each builder named here also has one placement below. Keep the two in step when adding or
// renaming a screen.
FABS_MODULE(createMainView, createBoxDetailView, createAwardView, createFloorView, createFenceView);
// The main screen, its full-screen background held at the screen's middle.
FABS_PLACE(screen, createMainView);
// The box detail panel is centred on its origin, with no frame.
FABS_PLACE(popup, createBoxDetailView);
// The next floor waits a whole screen above the current one, to slide down when the player climbs.
FABS_PLACE(screen.larger(edge::top | edge::bottom,
                         "the next floor waits 1624 above the current one, whose background keeps the design middle "
                         "below a taller screen's bottom"),
           createFloorView);
// The tower's scroll view is as high as the screen and hangs under the top bar, so its foot runs 72 past the bottom.
FABS_PLACE(
    screen.larger(
        edge::bottom,
        "the tower's view, the screen's height in size, hangs 72 down from its upper edge and so runs past the bottom"),
    createFenceView);
// The award popup runs downward from its origin: the 1166-high frame with its top on the origin.
FABS_PLACE(centred, createAwardView);
}  // namespace assets::fabs::active::OvuFloorView::OvuFloorFabs
