// The wives' mill: a building of seven floors, its work seats and the unlock popup.
#include "assets/fabs/active/zhizaoView/millStyle.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::zhizaoView::zhizaoViewFabs {
namespace {

constexpr Sprite9Options kBubble{"assets/image/chat/chat5.png", {18, 57, 18, 57}};
constexpr std::string_view kCaptionPlate = "assets/newImage/scene/zhizao/box/box3.png";
constexpr int kSeatsPerFloor = 5;

Owned newShrinkingButton(std::string_view path) { return newShrinkButton(path, 0.9); }

/// An empty group for a seat, an animation or an effect.
void addPlace(Handle parent, std::string_view tag, Point place) { parent.insertWithTag(tag, newGroup()).at(place); }

/// Numbered from 1 after `tag`.
void addPlaces(Handle parent, std::string_view tag, std::initializer_list<Point> places) {
  int number = 0;
  for (Point place : places) addPlace(parent, Joined(tag, ++number), place);
}

Handle addFloor(Handle building, int floor, Num y) {
  return building.insertWithTag(Joined("_gFloor_", floor), newGroup()).at(0, y);
}

Handle addBackground(Handle parent, int floor, Num height, std::string_view tag = "imgBg") {
  return parent.insertWithTag(tag, newImage(Joined("assets/newImage/scene/zhizao/floor", floor, "/bg.png")))
      .anchor(TopLeft)
      .sized(750, height);
}

/// Returns the plaque behind the name.
Handle addFloorName(Handle group, int floor, double x, double y) {
  auto plaque = group.insertWithTag("imgPlaque", newImage("assets/newImage/scene/zhizao/thing.png", x, y));
  group.insertWithTag("imgName",
                      newImage(Joined("assets/newImage/scene/zhizao/cn/floor_name_", floor, ".png"), x - 14, y - 18));
  return plaque;
}

/// `seats` are given in the order of their numbers; a lower number is drawn in front.
void addSeats(Handle group, int floor, const Point (&seats)[kSeatsPerFloor]) {
  for (int seat = kSeatsPerFloor; seat >= 1; --seat) {
    addPlace(group, Joined("_gNode_", kSeatsPerFloor * (floor - 1) + seat), seats[seat - 1]);
  }
}

/// A seat in front of an animation of its own; `seat` counts from 1 on each floor.
void addAnimatedSeat(Handle group, int floor, int seat, Point place, Point animation) {
  addPlace(group, Joined("_gAni_", floor, "_", seat), animation);
  addPlace(group, Joined("_gNode_", kSeatsPerFloor * (floor - 1) + seat), place);
}

void addFirstFloor(Handle building) {
  auto group = addFloor(building, 1, 0);
  addBackground(group, 1, 1314).at(0, 1314, BottomLeft);
  addFloorName(group, 1, 107.5, 625.4);
  int number = 0;
  for (int x : {203, 569, 397}) {
    group.insertWithTag(Joined("imgThing", ++number),
                        newImage("assets/newImage/scene/zhizao/floor1/thing2-1.png", x, 1065));
  }
  group.insertWithTag("imgDesk", newImage("assets/newImage/scene/zhizao/floor1/desk.png")).at(374.5, 1205);
  addPlace(group, "_gEffect_1_2", {375, 950});
  addPlace(group, "_gAni_1", {372, 1491});
  addSeats(group, 1, {{84, 1073}, {307, 1073}, {677, 1073}, {299, 858}, {491, 858}});
}

void addSecondFloor(Handle building) {
  auto group = addFloor(building, 2, 1275);
  addFloorName(group, 2, 107.2, 151.4);
  addPlace(group, "_gAni_2", {375, 520});
  addSeats(group, 2, {{140, 660}, {375, 660}, {610, 660}, {260, 400}, {490, 400}});
}

void addThirdFloor(Handle building) {
  auto group = addFloor(building, 3, 2087.002);
  addBackground(group, 3, 922);
  addFloorName(group, 3, 107.9, 70.2).sized(210, 168);
  addBackground(group, 4, 629, "_imgFloorBg_4").at(0, 826);
  addPlace(group, "_gAni_3", {375, 460});
  group.insertWithTag("imgVat", newImage("assets/newImage/scene/zhizao/floor3/vat.png")).at(-1, 591, TopLeft);
  addSeats(group, 3, {{140, 560}, {375, 560}, {610, 560}, {260, 310}, {490, 310}});
  addPlaces(group, "_gEffect_3_", {{140, 680}, {375, 680}, {610, 680}});
}

void addFourthFloor(Handle building) {
  auto group = addFloor(building, 4, 2912.997);
  addFloorName(group, 4, 108.7, 544).sized(210, 168);
  addSeats(group, 4, {{375, 420}, {610, 420}, {140, 200}, {375, 200}, {610, 200}});
}

void addFifthFloor(Handle building) {
  auto group = addFloor(building, 5, 3539.997);
  addBackground(group, 5, 902);
  addFloorName(group, 5, 105.2, 142.5).sized(210, 168);
  group.insertWithTag("imgBucket", newImage("assets/newImage/scene/zhizao/floor5/bucket.png")).at(210.6, 227);
  addPlace(group, "_gEffect_5_1", {210.6, 200});
  addAnimatedSeat(group, 5, 1, {582, 229}, {550, 262});
  addAnimatedSeat(group, 5, 3, {253, 691}, {199, 721});
  addAnimatedSeat(group, 5, 4, {498, 440}, {555, 481});
  addAnimatedSeat(group, 5, 2, {253, 440}, {199, 482});
  addAnimatedSeat(group, 5, 5, {499, 690}, {555, 720});
}

void addSixthFloor(Handle building) {
  auto group = addFloor(building, 6, 4425.004);
  addBackground(group, 6, 990);
  addFloorName(group, 6, 105.3, 90).sized(210, 168);
  group.insertWithTag("imgFrame", newImage("assets/newImage/scene/zhizao/floor5/frame2.png"))
      .at(0, -6, BottomLeft)
      .sized(750, 264);
  addAnimatedSeat(group, 6, 1, {116, 345}, {139, 378});
  addAnimatedSeat(group, 6, 2, {116, 619}, {139, 667});
  addAnimatedSeat(group, 6, 3, {116, 907}, {139, 934});
  addAnimatedSeat(group, 6, 4, {624, 790}, {637, 798});
  addAnimatedSeat(group, 6, 5, {627, 456}, {609, 456});
}

/// It has no seats: its two nodes are speech bubbles.
void addSeventhFloor(Handle building) {
  auto group = addFloor(building, 7, 5412.044);
  addBackground(group, 7, 1173);
  addPlaces(group, "_gAni_7_",
            {{150, 500},
             {290, 470},
             {450, 470},
             {600, 500},
             {90, 600},
             {230, 620},
             {375, 600},
             {520, 620},
             {660, 600},
             {375, 900}});
  group.insertWithTag("imgFront", newImage("assets/newImage/scene/zhizao/floor7/bg2.png"))
      .at(1, 562, TopLeft)
      .sized(750, 200);
  addPlaces(group, "_gEffect_7_", {{200, 850}, {550, 850}});
  auto addTalk = [&](int number, Point place, double offset) {
    auto talk = group.insertWithTag(Joined("_gNode_", 30 + number), newGroup()).at(place);
    talk.insertWithTag("imgBg", newSprite9Image(kBubble)).at(offset, offset).width(200);
    talk.insertWithTag(Joined("_txtTalk_", number), newText({.size = 20})).at(offset, offset - 11);
  };
  addTalk(1, {142.5, 404.1}, 10);
  addTalk(2, {78.8, 500}, 20);
}

/// The backgrounds overlap at their seams, so the floors come in the order that shows the right edge of each.
void addBuilding(Handle building) {
  addBackground(building, 2, 878, "_imgFloorBg_2").at(0, 1275);
  addFirstFloor(building);
  addPlace(building, "_gEffect_1_1", {394.5, 430.8});
  addSecondFloor(building);
  addFifthFloor(building);
  addThirdFloor(building);
  addFourthFloor(building);
  addSixthFloor(building);
  addPlace(building, "_gAni_6_6", {408.9, 3909.4});
  addSeventhFloor(building);
  auto shade = building.insertWithTag("_gMask", newGroup()).at(376.5, 42);
  shade.insertWithTag("_imgMask",
                      newSprite9Image({"assets/newImage/common/image9/img19.png", {29, 29, 29, 29}, 750, 88}));
}

/// Main screen: the building scrolls under the seat count. The two bottom buttons share one spot.
Prefab createMainView() {
  constexpr ButtonOptions kPlus{
      .default_ = art::addButton, .over = "assets/newImage/common/button/btn1_over.png", .overScale = 0.9};
  Prefab root;
  auto viewport =
      root.insertWithTag("_cusScroll", newCusScrollView({750, getRelativeOffsetY(1254)})).at(-3, 79.75, TopLeft);
  addBuilding(viewport.insertWithTag("_gContainer", newGroup()).at(0, -89));
  root.insertWithTag("_gTitle", common::topView6::createTopView()).at(375, 40);

  auto strip = root.insertWithTag("_gTop", newGroup()).at(0, 103);
  strip.insertWithTag("imgBg", newImage("assets/newImage/common/bg/10.png")).at(375, 0).sized(750, 50);
  strip.insertWithTag("_txtSeat", newText({.text = "当前席位：20/20"})).at(15, 1, Left);
  strip.insertWithTag("_rtxtProp", newRichText()).at(705, -1, Right);
  strip.insertWithTag("_btnAdd", newButton(kPlus)).at(219.7, 0.5).scaled(0.8);

  const Point action{616, getRelativeOffsetY(1250)};
  root.insertWithTag("_btnDispatch", newShrinkingButton("assets/newImage/scene/zhizao/cn/dispatch.png")).at(action);
  root.insertWithTag("_btnComplete", newShrinkingButton("assets/newImage/scene/zhizao/cn/complete.png")).at(action);
  return root;
}

/// A seat in all its states, around its origin.
Prefab createItemSeat() {
  Prefab root;
  root.insertWithTag("_gAni", newGroup());
  auto idle = root.insertWithTag("_gIdle", newGroup()).at(0, -15);
  idle.insertWithTag("_btnDispatch", newShrinkingButton("assets/newImage/scene/zhizao/btn/btn_send.png")).scaled(0.8);
  idle.insertWithTag("imgBg", newImage(kCaptionPlate)).at(0, 37);
  idle.insertWithTag("_txtDispatch", newText({.text = "遣入挚友", .size = 20})).at(0, 37);
  auto locked = root.insertWithTag("_gLock", newGroup());
  locked.insertWithTag("imgLock", newImage("assets/newImage/scene/zhizao/btn/lock.png")).at(0, -15).scaled(0.8007);
  auto talk = root.insertWithTag("_gTalk", newGroup()).hidden();
  talk.insertWithTag("imgBg", newSprite9Image(kBubble));
  talk.insertWithTag("_txtTalk", newText({.size = 20})).at(0, -11);

  auto working = root.insertWithTag("_gCD", newGroup()).hidden();
  working.insertWithTag("_gHead", newGroup()).at(0, -19);
  working.insertWithTag("flower", newImage(kFlower)).at(0, -7).scaled(0.4896);
  auto countdown = working.insertWithTag("_gEffect_light", newGroup()).at(0, 22);
  countdown.insertWithTag("imgBg", newImage(kCaptionPlate));
  countdown.insertWithTag("_txtCD", newText({.size = 20}));
  return root;
}

/// Tells what has been unlocked. Its centre line lies about 735 to the right of the origin.
Prefab createUnlockView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {283, 247, 87, 247}, 750, 750})).at(731, 249);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/zhizao/cn/title_unlock.png")).at(739, 37);
  root.insertWithTag("imgTitleBg", newImage(kTextStrip)).at(735, 116).height(45).scaled(1, 0.7).alpha255(127);
  root.insertWithTag("_txtTitle", newText({.color = {254, 233, 90}})).at(735, 115);
  root.insertWithTag("_gImgUnlock", newGroup()).at(732, 360);
  root.insertWithTag("_img103_0", newSprite9Image({"assets/newImage/scene/zhizao/box/box2.png", {50, 50, 50, 50}}))
      .at(733, 502)
      .scaled(1.0026, 1);
  root.insertWithTag("_txt2", newText({.width = 660, .color = color::detail})).at(733, 506);
  root.insertWithTag("imgDescBg", newImage(kTextStrip)).at(736, 646).sized(500, 34).alpha255(204);
  root.insertWithTag("_txtDesc", newText()).at(736, 645);
  root.insertWithTag("rect_1", newRect({750, 180})).at(731, 714).hidden();
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createItemSeat, createUnlockView);
// The mill screen, full screen, its building 750 wide and 6585 high.
FABS_PLACE(screen, createMainView);
// "The unlock popup": "all its elements stand on one vertical centre line 731 to 739 units to the right of the group's
// origin", its panel "750 × 750, centred at (731, 249)"; no place for it is given, so it is shown by what it draws.
FABS_PLACE(row, createUnlockView);
// "One seat, for a seat anchor of the main screen", "drawn around its origin": shown in the first, `_gNode_1` of floor
// 1.
FABS_PLACE(in("createMainView", "_cusScroll/_gContainer/_gFloor_1/_gNode_1").centredOnOrigin(), createItemSeat);
}  // namespace assets::fabs::active::zhizaoView::zhizaoViewFabs
