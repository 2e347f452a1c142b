// The inside of a city: a deep scene of five layers that the controller scrolls through.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

/// A city slot in its layer's `gBuild`, and the group above it in `gOther`.
struct CitySlot {
  // The two points are measured from different groups, so they can't be compared directly. For
  // city 8, `gBuild` at (-15.89, -3.44) puts `build` at (2.11, 135.5) in the layer, and `gOther`
  // at (-8.89, 301.75) puts `above` at (4.1, 95.09), about 40 higher before the layer's scale.
  Point build, above;
};

// City number n stands at index n - 1, so the order is fixed by the `g_` and `e_` tags: reordering
// the entries moves cities into the wrong layers.
constexpr CitySlot kCitySlots[] = {
    {{-11, 150}, {-1.4, -176.73}},        {{-272.14, 103.18}, {-281.73, -193.54}}, {{12.53, 83.35}, {7.07, -222.97}},
    {{293.55, 95.93}, {285.89, -195.12}}, {{-315, 89}, {-312.51, -197.35}},        {{17.17, 71.91}, {20.71, -232.23}},
    {{323.83, 87.01}, {327.37, -210.69}}, {{18, 138.94}, {12.99, -206.66}},        {{2, 130.5}, {2.05, -177.08}},
};

// Offsets within `_gAllCamp`, in the order of the tags `g101` to `g108`.
constexpr Point kCampSlots[] = {{-188.47, 124.01}, {198.06, 50.59},   {-59.31, 245.13}, {134.52, 207.16},
                                {-238.85, 305.77}, {-179.67, 453.38}, {63.76, 369.43},  {237.84, 468.15}};

// The three groups of one layer. The methods are const because they change the scene through the
// handles, not the handles themselves.
struct Layer {
  Handle pictures, cities, front;

  // Returns the new picture unplaced; the caller chains its position, size and scale.
  Handle addSoldiers(std::string_view path) const { return front.insertWithTag("imgSoldier", newImage(path)); }

  // Both ends are included and must lie within 1 to 9. The five layers together use each number
  // once.
  void addCitySlots(int first, int last) const {
    for (int number = first; number <= last; ++number) {
      const CitySlot& slot = kCitySlots[number - 1];
      // The chain goes on from the new `g_` group, so `gImgCity` becomes its child, not a sibling
      // in `gBuild`.
      cities.insertWithTag(Joined("g_", number), newGroup()).at(slot.build).insertWithTag("gImgCity", newGroup());
      front.insertWithTag(Joined("e_", number), newGroup()).at(slot.above);
    }
  }
};

Layer addLayer(Handle layer, Point pictures, Point cities, Point front) {
  // A braced list is evaluated left to right, so the groups are inserted as `gImg`, `gBuild`,
  // `gOther`. The arguments of an ordinary function call would not guarantee that order.
  return {layer.insertWithTag("gImg", newGroup()).at(pictures), layer.insertWithTag("gBuild", newGroup()).at(cities),
          layer.insertWithTag("gOther", newGroup()).at(front)};
}

void addFarLayer(Handle scene) {
  auto group = scene.insertWithTag("city5", newGroup()).at(378.99, getRelativeOffsetY(-1612.28));
  Layer layer = addLayer(group, {-1.15, -169.25}, {0, 4.6}, {0, 36.53});
  // Held by its foot at 363, half of 726: at the design height it is centred on `gImg`, and any
  // other height grows or shrinks it upwards only.
  layer.pictures
      .insertWithTag("_img1", newSprite9Image({"assets/newImage/scene/flagBattle/map/5/1.jpg", {0, 15, 501, 15}}))
      .at(0, 363, Bottom)
      .sized(750, getRelativeOffsetHeight(726));
  layer.pictures.insertWithTag("_img2", newImage("assets/newImage/scene/flagBattle/map/5/2.jpg", 1.1, 145.4))
      .sized(784, 1160)
      .scaled(0.38);
  layer.pictures.insertWithTag("_img3", newImage("assets/newImage/scene/flagBattle/map/5/3.jpg", 0.45, 214.9))
      .sized(764, 1131)
      .scaled(0.18);
  // This layer scales its parts instead of its group, because a scale on the group would also
  // shrink the 750-wide `_img1`.
  layer.cities.scaled(0.12);
  layer.front.scaled(0.12);
  // Its own 0.72 multiplies the 0.12 of `gOther`: 1006 wide comes out at about 87.
  layer.addSoldiers("assets/newImage/scene/flagBattle/map/5/other.png").at(-3.4, 102.01).sized(1006, 298).scaled(0.72);
  layer.addCitySlots(9, 9);
}

void addMiddleLayers(Handle scene) {
  // The scale on the group covers pictures, cities and soldiers alike, so their sizes and slots
  // are given unscaled: the 1590-wide ground shows 159 wide.
  auto group = scene.insertWithTag("city4", newGroup()).at(379, getRelativeOffsetY(-1569.18)).scaled(0.1);
  Layer fourth = addLayer(group, {11.02, -3.44}, {-15.89, -3.44}, {-8.89, 301.75});
  fourth.pictures.insertWithTag("img4_0", newImage("assets/newImage/scene/flagBattle/map/4/ground.png"))
      .anchor(0.52, 0)
      .sized(1590, 816);
  fourth.addSoldiers("assets/newImage/scene/flagBattle/map/4/other.png").at(-37.77, 98.49).sized(757, 313);
  fourth.addCitySlots(8, 8);

  group = scene.insertWithTag("city3", newGroup()).at(379, getRelativeOffsetY(-1543.29)).scaled(0.26);
  Layer third = addLayer(group, {95.76, -115.54}, {-7.72, -0.56}, {-11.26, 260.21});
  // Two halves meet at the origin of `gImg`, one anchored at its right edge and one at its left.
  // Together they are 3120 wide, about 811 after the 0.26 scale.
  third.pictures.insertWithTag("img_5", newImage("assets/newImage/scene/flagBattle/map/3/ground_001.png"))
      .anchor(TopRight)
      .sized(1560, 908);
  third.pictures.insertWithTag("img_6", newImage("assets/newImage/scene/flagBattle/map/3/ground_002.png"))
      .anchor(TopLeft)
      .sized(1560, 908);
  third.addSoldiers("assets/newImage/scene/flagBattle/map/3/other.png").at(0, -4.12).sized(964, 703);
  third.addCitySlots(5, 7);

  group = scene.insertWithTag("city2", newGroup()).at(375, getRelativeOffsetY(-1446.72)).scaled(0.45);
  Layer second = addLayer(group, {-30.83, -80.96}, {-0.83, -80.96}, {10.44, 185.57});
  // Again two halves joined at the origin, 2522 wide together and about 1135 after the 0.45 scale.
  second.pictures.insertWithTag("img_2", newImage("assets/newImage/scene/flagBattle/map/2/ground_001.png"))
      .anchor(TopRight)
      .sized(1261, 703);
  second.pictures.insertWithTag("img_4", newImage("assets/newImage/scene/flagBattle/map/2/ground_002.png"))
      .anchor(TopLeft)
      .sized(1261, 703);
  second.addSoldiers("assets/newImage/scene/flagBattle/map/2/other.png").at(-15.51, -76.09).sized(900, 633);
  second.addCitySlots(2, 4);
}

void addNearLayer(Handle scene) {
  auto group = scene.insertWithTag("city1", newGroup()).at(375, getRelativeOffsetY(-1326.36));
  Layer layer = addLayer(group, {0, 105.09}, {0, -62.91}, {0, 204.91});
  layer.pictures
      .insertWithTag("img1", newSprite9Image({"assets/newImage/scene/flagBattle/map/1/ground.png", {186, 15, 15, 15}}))
      .at(0, -130.64, Top)
      .sized(750, 1249);
  layer.addSoldiers("assets/newImage/scene/flagBattle/map/1/other.png").at(0, 85.22).sized(753, 381);

  auto camps = layer.front.insertWithTag("_gAllCamp", newGroup()).at(-9.37, 223.66);
  // Camp tags count from 101, which keeps them apart from the city tags; the placement of the camp
  // trees looks up `g101` by this path.
  int number = 101;
  for (Point place : kCampSlots) camps.insertWithTag(Joined("g", number++), newGroup()).at(place);

  layer.front.insertWithTag("imgTree2", newImage("assets/newImage/scene/flagBattle/map/1/tree2.png", -307.53, 258.6));
  layer.front.insertWithTag("imgTree1", newImage("assets/newImage/scene/flagBattle/map/1/tree1.png", -114.27, 260.12));
  layer.front.insertWithTag("imgGu", newImage("assets/newImage/scene/flagBattle/map/1/gu.png", -336.5, 338.09));
  layer.front.insertWithTag("imgTree3", newImage("assets/newImage/scene/flagBattle/map/1/tree3.png", 285.9, 392.35));
  // Called last, so that `e_1` follows the soldiers, camps and trees among the children of
  // `gOther`.
  layer.addCitySlots(1, 1);
}

/// Full screen. The far layers lie above the top edge until `gUp` is moved down.
Prefab createInSideCity() {
  Prefab root;
  // The layers' negative offsets count upwards from this point, 1334 down, and moving this one
  // group carries the sky and all five layers along.
  auto scene = root.insertWithTag("gUp", newGroup()).at(0, 1334);
  scene.insertWithTag("img_38", newImage("assets/image/scene2/allianceTribute/bg/bg_sky.jpg"))
      .at(373.91, getRelativeOffsetY(-1447.76))
      .sized(1734, 795);
  addFarLayer(scene);
  addMiddleLayers(scene);
  addNearLayer(scene);

  // A child of the root, not of `gUp`, so it stays in place while the scene scrolls; the touch
  // area below does too.
  auto info = root.insertWithTag("_gInfo", newGroup()).at(630, 330);
  info.insertWithTag("img_1191_0", newImage("assets/newImage/scene/flagBattle/img39.png"));
  info.insertWithTag("img_1191_1", newImage("assets/newImage/scene/flagBattle/img39.png")).at(0, 48);
  info.insertWithTag("_txt1", newText({.color = color::highlight}));
  info.insertWithTag("_txt2", newText({.color = color::highlight})).at(0, 48);

  // Stands on its bottom-left corner, so the 0.85 scale lowers its top edge. With a height of 1334
  // throughout, it reaches from about 120 down to 1254, leaving a strip free at both ends of the
  // screen.
  root.insertWithTag("_rectTouch", newTouchArea(750, getRelativeOffsetHeight(1334)))
      .at(0.0024 * W(), 0.94 * H(), BottomLeft)
      .scaled(1, 0.85);
  return root;
}

}  // namespace

FABS_MODULE(createInSideCity);
// The city interior, "laid out in screen coordinates (the root's origin is the screen's top-left corner)".
FABS_PLACE(screen.larger(edge::sides | edge::top,
                         "a deep scene, wider than the screen, whose far layers lie above the top edge until the "
                         "controller moves them down"),
           createInSideCity);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
