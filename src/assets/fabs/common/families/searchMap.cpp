/*
 * Assembles a search screen in layers on one root: backdrop, scrolling map, buildings, then the
 * overlay. Call the functions in that order, because later children cover earlier ones. The
 * buildings belong in a layer inside the group that the map function returns, so that they scroll
 * with the picture. The overlay goes on the root and stays in place while the map is dragged.
 */
#include "assets/fabs/common/families/searchMap.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

namespace {

// `place` is measured from the layer's origin; `plate`, `name` and `stamp` are measured from
// `place`. An entry that leaves out width and height keeps the natural size of its picture.
struct SearchBuilding {
  Point place;
  int picture;
  Point plate, name, stamp;
  Num width = natural, height = natural;
};

// The position in this table gives a building its tag, so inserting or reordering entries renames
// those that follow. `picture` is independent of it: the seventh entry becomes `g7` but shows
// 6.png, which several entries share.
constexpr SearchBuilding kSearchBuildings[] = {
    {{1302.636, 215.2417}, 1, {6.0566, 67.011}, {6.0572, 67.0107}, {4.502, -5.6276}},
    {{791.5175, 234.5278}, 2, {3.1431, 57.3734}, {3.1431, 57.3729}, {10.5585, -24.5713}},
    {{1090.476, 211.1943}, 3, {-3.1946, 38.1242}, {-3.1946, 38.1241}, {-3.0063, -4.2167}, 218, 86},
    {{1565.263, 282.6263}, 4, {5.2904, 23.1925}, {5.2906, 23.1925}, {3.0601, -24.9267}},
    {{326.8948, 300.0134}, 5, {12.3875, 49.618}, {12.3882, 49.6175}, {19.0576, -2.2637}},
    {{616.2588, 342.8857}, 6, {-2.0622, 41.5964}, {-2.0623, 41.5963}, {-2.1278, -4.2712}},
    {{995.6407, 333.0784}, 6, {-0.2209, 49.1158}, {-0.2207, 49.1158}, {3.8585, -4.6801}},
    {{442.7797, 471.4707}, 8, {10.1079, 37.2868}, {10.108, 37.2866}, {32.2111, -17.8755}, 214, 146},
    {{786.7806, 558.4016}, 9, {6.1594, 32.8542}, {6.1594, 32.8542}, {4.6316, -15.088}},
    {{997.8469, 522.9565}, 10, {12.9728, 39.8866}, {12.9726, 39.8864}, {6.2385, -7.6543}},
    {{1242.902, 450.1162}, 11, {-0.4908, 36.6726}, {-0.4911, 36.6726}, {10.2982, -6.2368}},
    {{1507.02, 472.3242}, 6, {4.9749, 37.7981}, {4.9747, 37.7976}, {1.8889, -5.0493}},
    {{196.76, 671.0224}, 6, {0.4276, 38.8968}, {0.4276, 38.8968}, {-3.2458, -6.7746}},
    {{397.3874, 627.7562}, 14, {1.0432, 43.0526}, {1.0432, 43.0525}, {-1.3591, 0.3976}},
    {{629.6663, 680.9508}, 15, {7.2921, 53.1252}, {7.2921, 53.1249}, {0.5294, -0.3585}},
    {{300.0468, 783.5297}, 6, {3.7524, 42.3061}, {3.7523, 42.3063}, {6.3786, -3.7517}},
    {{777.8297, 820.7514}, 17, {-1.2076, 60.5351}, {-1.207, 60.535}, {-0.9421, 5.1151}, 456, 108},
    {{1085.536, 705.8383}, 18, {-10.0589, 53.0413}, {-10.0589, 53.0414}, {-14.4376, -8.4953}},
    {{1321.755, 742.7616}, 19, {3.4622, 66.593}, {3.4622, 66.593}, {3.7362, 10.7784}},
    {{1433.879, 606.6558}, 6, {1.3492, 47.6077}, {1.3492, 47.6077}, {-0.7936, 2.2876}},
};

}  // namespace

Prefab searchBackdrop() {
  Prefab root;
  root.insertWithTag("img_40", newBackdrop("assets/newImage/scene/fjMeifuSearch/bg/bg2.jpg"));
  return root;
}

Handle addSearchMap(Handle root, std::string_view tag, std::string_view groupTag, std::string_view picture) {
  // The window is 750 wide and the picture 1864, which leaves 1864 - 750 = 1114 to drag sideways.
  // The heights are equal, so there is nothing to scroll vertically.
  auto view = root.insertWithTag(tag, newCusScrollView({750, 1103})).at(0, 104.4399, TopLeft);
  auto map = view.insertWithTag(groupTag, newGroup());
  // The top-left anchor makes the group's origin the map's corner, from which the building places
  // are counted. The size is set here and not left to the file, so another picture still fits
  // those places.
  map.insertWithTag("imgMap", newImage(picture)).anchor(TopLeft).sized(1864, 1103);
  return map;
}

void addSearchBuildings(Handle layer) {
  int number = 1;
  for (const SearchBuilding& building : kSearchBuildings) {
    // The group carries the position, so button, plate, name and stamp move together when `place`
    // changes.
    auto site = layer.insertWithTag(Joined("g", number++), newGroup()).at(building.place);
    const Joined picture("assets/newImage/scene/fjMeifuSearch/dynamic/build/", building.picture, ".png");
    site.insertWithTag("btnBuild", newTintButton(picture)).sized(building.width, building.height);
    site.insertWithTag("gNameBg", newGroup()).at(building.plate);
    site.insertWithTag("txtName", newText({.size = 20})).at(building.name);
    site.insertWithTag("imgGet", newImage("assets/newImage/common/tip/cn_tip_ysj.png")).at(building.stamp);
  }
}

Handle addSearchShade(Handle root, std::string_view tag, Num height) {
  auto shade = root.insertWithTag(tag, newImage("assets/image/scene/battlefield/other/mask2.png"));
  // Flipping about the bottom anchor makes the shade extend downwards from its place: put at 74.47
  // with height 308.0574, it reaches about 382.5. The caller sets the place on the returned
  // handle.
  return shade.anchor(Bottom).sized(752, height).flipped();
}

void addSearchOverlay(Handle root) {
  addSearchShade(root, "img_117_1", 308.0574).at(375.0001, 74.47021);
  root.insertWithTag("_gOther", newGroup()).at(0, 1334);
  // The height is read once, while the prefab is built. The arrows stand 350 to either side of x
  // 375, at 25 and 725.
  auto arrows = root.insertWithTag("gArrow", newGroup()).at(375, 0.5 * H());
  // The left arrow is the right arrow's picture turned by half a circle, so a new picture changes
  // both.
  arrows.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(-350, 0).rotated(180);
  arrows.insertWithTag("_imgRight", newImage(art::arrowRight)).at(350, 0);

  auto tip = root.insertWithTag("_gShowTip", newGroup()).at(375, 0.5 * H()).scaled(1.3);
  tip.insertWithTag("imgPlate", newImage(art::plate)).width(400);
  tip.insertWithTag("_bmTip1", newBMText({.size = 34, .font = font::title}));
  root.insertWithTag("_gLimit", newGroup());
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
}

}  // namespace assets::fabs::families
