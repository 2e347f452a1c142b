// The pieces of the sect battle's map and its two thumbnails.
#include "assets/fabs/active/sectBattleView/sectParts.hpp"

namespace assets::fabs::active::sectBattleView::sectMapFabs {
namespace {

/// The map's six tiles, 3500 x 5700 from its top-left corner.
Prefab createMapBg() {
  constexpr struct {
    int left, bottom, width, height;
  } kTiles[] = {
      {0, 2048, 2048, 2048},    {2048, 2048, 1452, 2048}, {0, 4096, 2048, 2048},
      {2048, 4096, 1452, 2048}, {0, 5700, 2048, 1609},    {2048, 5700, 1452, 1604},
  };
  Prefab root;
  int number = 0;
  for (const auto& [left, bottom, width, height] : kTiles) {
    const Joined path("assets/newImage/scene/sectBattle/bg/map/", ++number, ".jpg");
    root.insertWithTag(Joined("img_1_", number), newImage(path)).at(left, bottom, BottomLeft).sized(width, height);
  }
  return root;
}

/// A building; the origin is its place on the map.
Prefab createMapItem() {
  Prefab root;
  root.insertWithTag("_gBuild", newGroup());
  root.insertWithTag("_gType", newGroup()).at(0.9818, 37.0189);
  root.insertWithTag("img_70_0", newSprite9Image({kBuildingNamePlate, {11, 4, 11, 4}, 165})).at(0.0799, 70.1289);
  root.insertWithTag("_txt_buildName", newText({.size = 20})).at(-0.0001, 67.9214);
  root.insertWithTag("_gSlider", newGroup()).at(0, 84);
  auto countdown = root.insertWithTag("_gCountDown", newGroup()).at(0.1999, 102.4503);
  countdown.insertWithTag("imgBg", newSprite9Image({kCountdownPlate, {11, 4, 11, 4}, 165})).at(-0.0324, -0.874);
  countdown.insertWithTag("txt_cd", newText({.size = 20, .color = color::warning}));
  root.insertWithTag("_gBurning", newGroup()).at(-0.0003, -1.0113);
  root.insertWithTag("_gTag", newGroup()).at(-112.6805, 58.9562);
  return root;
}

/// The small thumbnail, from about its top-left corner. `_imgScreen` marks what the screen shows.
Prefab createMapThumbnail() {
  constexpr std::string_view kPicture = "assets/newImage/scene/sectBattle/bg/bg11.jpg";
  constexpr std::string_view kScreenMark = "assets/newImage/scene/sectBattle/image/image6.png";
  constexpr std::string_view kFrame = "assets/newImage/scene/sectBattle/image/image5.png";
  Prefab root;
  auto window = root.insertWithTag("_gMapMask", newContainer(241.4298, 149.3136)).at(119.2048, 74.5028);
  auto map = window.insertWithTag("_gMap", newGroup()).at(-120.7149, -75.5435);
  map.insertWithTag("_imgBg", newImage(kPicture)).at(0.1759, 2.105, TopLeft).scaled(0.96);
  root.insertWithTag("_imgScreen", newSprite9Image({kScreenMark, {6, 6, 6, 6}, 53, 74})).at(2.4222, 8.9217, TopLeft);
  root.insertWithTag("img_81", newSprite9Image({kFrame, {30, 30, 30, 30}, 256, 166})).at(117.9385, 74.4579);
  return root;
}

/// The whole map, full screen.
Prefab createMapThumbFull() {
  constexpr std::string_view kPicture = "assets/newImage/scene/sectBattle/bg/bg13.jpg";
  Prefab root;
  auto map = root.insertWithTag("_gBg", newGroup()).at(-3.4902, getRelativeOffsetY(-0.0004882813));
  map.insertWithTag("img_bg", newImage(kPicture)).at(378.81, 668.2024).sized(750, 1624);
  auto land = map.insertWithTag("Mask_1", cui::newGroup()).at(378.8134, 667.3728).alpha(0.6);
  land.mask("assets/newImage/scene/sectBattle/bg/bg15.jpg");
  land.insertWithTag("_gTiles", newGroup()).at(-324.0623, -492.771);
  map.insertWithTag("_gBuild", newGroup()).at(3.8, 63.3677);
  return root;
}

}  // namespace

FABS_MODULE(createMapBg, createMapItem, createMapThumbnail, createMapThumbFull);
// The map's tiles, 3500 by 5700 from the map's top-left corner, scroll under the main page.
FABS_PLACE(screen.larger(edge::right | edge::bottom,
                         "the sect battle's map, 3500 by 5700 from the screen's corner, runs far past the right and "
                         "the bottom edges until the player moves it"),
           createMapBg);
// "A building, its origin at the building's map position": the controller "places one map item per building over
// it at the building's map position", and "the positions of the buildings on the map" are the controller's. "The
// plates and the name are centred on x 0".
FABS_PLACE(row.centredOnOrigin(display::kX), createMapItem);
// The whole map, "a full-screen page".
FABS_PLACE(
    screen.larger(edge::bottom.onTall(),
                  "the map picture moves down with the bottom edge and reaches 146 below a 1624 screen's bottom"),
    createMapThumbFull);
// "A window and a frame 256 by 166 around it, both centred near (118, 74.5), so that the thumbnail's top-left corner
// lies near the root's origin"; "the small thumbnail is placed on the map screen", at no point given.
FABS_PLACE(row.box(256, 166, 10, 8.5), createMapThumbnail);
}  // namespace assets::fabs::active::sectBattleView::sectMapFabs
