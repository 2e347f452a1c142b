// The spring business's land and its lock covers, in land coordinates: from the top-left corner of 2310 x 1624.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab1 {
namespace {

Owned newWall(int picture) { return newImage(Joined("assets/newImage/scene2/qySpring/image/wall", picture, ".png")); }

// Adds one empty holder for each number, tagged stem plus number, all at the land's origin, so
// that their content can use land coordinates. The order of the numbers is the drawing order.
void addHolders(Handle land, std::string_view stem, std::initializer_list<int> numbers) {
  for (int number : numbers) land.insertWithTag(Joined(stem, number), newGroup());
}

// The walls sit in one group, which takes a single step in the land's drawing order. A holder can
// therefore lie below or above the whole group, but not between two of its walls. The group stays
// at the origin, so the walls' points are land coordinates.
void addOuterWalls(Handle land) {
  auto walls = land.insertWithTag("group_wall4", newGroup());
  walls.insertWithTag("g_wall1", newWall(2)).at(2223, 780);
  walls.insertWithTag("g_wall2", newWall(0)).at(1966, 934);
}

void addBackWalls(Handle land) {
  auto walls = land.insertWithTag("group_wall1", newGroup());
  // Builds a wall from two pieces with consecutive tags: firstNumber 1 gives img_1 and img_2. The
  // tags are distinct only inside the stretch, since g_wall6 and g_wall7 both hold an img_9 and an
  // img_10, so look a piece up through its own wall.
  auto addStretch = [&](std::string_view tag, int firstNumber, Point first, Point second) {
    auto stretch = walls.insertWithTag(tag, newGroup());
    stretch.insertWithTag(Joined("img_", firstNumber), newWall(1)).at(first);
    stretch.insertWithTag(Joined("img_", firstNumber + 1), newWall(1)).at(second);
  };
  walls.insertWithTag("g_wall3", newWall(0)).at(1065, 459);
  walls.insertWithTag("g_wall4", newWall(0)).at(1329, 323);
  addStretch("g_wall5", 1, {1910, 330}, {2383, 570});
  addStretch("g_wall6", 9, {1649, 464}, {1900, 592});
  addStretch("g_wall7", 9, {1637, 457}, {1810, 546});
  walls.insertWithTag("g_wall8", newWall(2)).at(2109, 720);
  walls.insertWithTag("g_wall9", newWall(1)).at(2310, 931);
}

// Added between two sets of place holders: these walls cover places 3, 1, 2, 4 and 7, while places
// 5 and 6 cover them.
void addMiddleWalls(Handle land) {
  auto walls = land.insertWithTag("group_wall3", newGroup());
  auto corner = walls.insertWithTag("g_wall10", newGroup());
  // Placed by its left edge, unlike the other walls, so 2021 is where the picture starts and not
  // its middle.
  corner.insertWithTag("img_7", newWall(0)).at(2021, 609, Left);
  corner.insertWithTag("img_5", newWall(1)).at(2300, 920);
  corner.insertWithTag("img_6", newWall(2)).at(2395, 990);
  walls.insertWithTag("g_wall11", newWall(3)).at(1750, 1149);
}

// These come after all seven place holders, so they stand in front of whatever the places hold.
void addFrontWalls(Handle land) {
  auto walls = land.insertWithTag("group_wall2", newGroup());
  walls.insertWithTag("g_wall12", newWall(0)).at(2140, 1142);
  walls.insertWithTag("g_wall13", newWall(1)).at(1044, 785);
  auto gate = walls.insertWithTag("g_wall14", newGroup());
  gate.insertWithTag("img_24", newWall(3)).at(1262, 897);
  gate.insertWithTag("img_26", newWall(2)).at(1423, 999);
  walls.insertWithTag("g_wall15", newWall(1)).at(1607, 1072);
  walls.insertWithTag("g_wall16", newWall(2)).at(1897, 1243);
  walls.insertWithTag("g_wall17", newWall(0)).at(1108, 1181);
  walls.insertWithTag("g_wall18", newWall(0)).at(1576, 1430);
  walls.insertWithTag("g_wall19", newWall(1)).at(503, 1205);
  walls.insertWithTag("g_wall20", newWall(1)).at(980, 1451);
  // The centre lies 152 beyond the land's right edge at 2310, so at most the left part of the
  // picture falls on the land.
  walls.insertWithTag("g_wall21", newWall(0)).at(2462, 545);
}

void addPlaceOffer(Handle land) {
  // The offer and the building progress share this overlay's origin, and both start out visible.
  // Showing one alone means hiding the other. Moving the overlay carries both along.
  auto overlay = land.insertWithTag("_g_placeAdd", newGroup()).at(218, 91);
  auto offer = overlay.insertWithTag("_g_addUse", newGroup());
  offer.insertWithTag("img_474", newImage("assets/newImage/scene2/qySpring/image/img17.png"));
  // Both pictures lie on the same point, and the one added second covers the first where they
  // overlap.
  offer.insertWithTag("_img_addUse23", newImage("assets/newImage/scene2/qySpring/image/img12.png"));
  offer.insertWithTag("_img_addUse1", newImage("assets/newImage/scene2/qySpring/image/img11.png"));
  offer
      .insertWithTag("_txt_addUse",
                     newStrokeText({.size = 26, .color = {125, 69, 37}, .strokeColor = {255, 245, 223}, .offset = 2}))
      .at(0, 20);

  auto building = overlay.insertWithTag("_g_addIng", newGroup());
  building
      .insertWithTag("_progressAdd", newProgress({.sBgPath = "assets/newImage/common/progress/21_bg.png",
                                                  .sProgressPath = "assets/newImage/common/progress/21.png",
                                                  .iBgWidth = 280,
                                                  .tBgEdge = {0, 20, 0, 20}}))
      .setValue(50);
  // The bar is 280 wide about the origin, so it begins at -140; -162 puts the icon's centre 22 to
  // the left of that end.
  building.insertWithTag("_img_speed", newImage("assets/newImage/scene2/qySpring/btn/btn3.png")).at(-162, 0);
  building.insertWithTag("_txt_addIng", newStrokeText({.color = color::name, .strokeColor = {77, 61, 38}, .offset = 2}))
      .at(0, -33);
}

void addCleanDone(Handle land) {
  auto overlay = land.insertWithTag("_g_cleanDoneAni", newGroup()).at(218, 318);
  // Added first, so that the light shines from behind the picture and the captions.
  overlay.insertWithTag("_g_cleanLight", newGroup());
  overlay.insertWithTag("img_56", newImage("assets/newImage/scene2/qySpring/image/img69.png"));
  overlay.insertWithTag("_bm_cleanDone", newBMText({.size = 50, .font = font::title})).at(0, -5);
  // The plate for the name shares its point with _txt_doneName and has to be added before it, or
  // it would cover the text.
  overlay.insertWithTag("img_57", newImage("assets/newImage/scene2/qySpring/image/img100.png")).at(0, 98);
  overlay
      .insertWithTag("_txt_doneName",
                     newStrokeText({.size = 30, .color = color::name, .strokeColor = {157, 62, 37}, .offset = 2}))
      .at(0, 98);
  overlay
      .insertWithTag("_txt_clean",
                     newStrokeText({.size = 28, .color = {156, 233, 88}, .strokeColor = {54, 40, 28}, .offset = 2}))
      .at(0, 150);
}

/// The land. Depth comes from the order alone: walls cover the holders that were added before them.
Prefab createLand() {
  Prefab root;
  root.insertWithTag("img_2", newImage("assets/newImage/scene2/qySpring/bg/bg2.jpg")).anchor(TopLeft).sized(1155, 1624);
  // The ground is two pictures of 1155 side by side: the second starts where the first ends, and
  // together they make up the 2310 width. A change to one width has to move the other picture too.
  root.insertWithTag("img_2_0", newImage("assets/newImage/scene2/qySpring/bg/bg3.jpg"))
      .at(1155, 0, TopLeft)
      .sized(1155, 1624);
  addOuterWalls(root);
  // The numbers are in depth order, so don't sort them. Cover 5 spans x 788 to 2276 and y 345 to
  // 1119, cover 2 spans x 206 to 1500 and y 595 to 1395; where they overlap, cover 2 wins because
  // its holder comes later.
  addHolders(root, "g_lock", {3, 7, 5, 2, 6});
  addBackWalls(root);
  addHolders(root, "g_place", {3, 1, 2, 4, 7});
  addMiddleWalls(root);
  addHolders(root, "g_place", {5, 6});
  addFrontWalls(root);
  // Kept apart from the other lock holders so that cover 4 also hides the front walls, which the
  // other covers leave in view.
  addHolders(root, "g_lock", {4});

  // These holders stay at the origin, so their content is placed in land coordinates. The two maid
  // holders below have a position of their own, and their content is placed relative to it.
  for (auto tag : {"_g_grassAni", "_g_saobaAni", "_g_guestAni"}) root.insertWithTag(tag, newGroup());
  root.insertWithTag("_g_maidAni1", newGroup()).at(49, 1174);
  root.insertWithTag("_g_maidAni2", newGroup()).at(295, 1308);
  auto queue = root.insertWithTag("_g_queueNum", newGroup()).at(55, 1091);
  queue.insertWithTag("_img_queuerole", newImage("assets/newImage/scene2/qySpring/image/img63.png")).at(-15, 0);
  // Anchored by its left edge at land x 50 (55 - 5), so a longer number grows to the right and the
  // start stays put.
  queue
      .insertWithTag("_txt_queueNum",
                     newStrokeText({.color = {129, 79, 67}, .strokeColor = {255, 255, 254}, .offset = 2}))
      .at(-5, 0, Left);
  // The two overlays come last, so no wall, cover or figure on the land can hide them.
  addPlaceOffer(root);
  addCleanDone(root);
  return root;
}

Prefab createg_1() { return {}; }

// One picture on a lock cover: picture is the number in the file name imgN.png, and place is the
// picture's centre in land coordinates.
struct Decoration {
  std::string_view tag;
  int picture;
  Point place;
};

// Adds the pictures in list order, so a later entry covers an earlier one. A second call on the
// same cover continues on top of everything added so far.
void decorate(Handle cover, std::initializer_list<Decoration> decorations) {
  for (const auto& [tag, picture, place] : decorations) {
    cover.insertWithTag(tag, newImage(Joined("assets/newImage/scene2/qySpring/image/img", picture, ".png"))).at(place);
  }
}

// The cover's root stays at the origin and only the picture moves to centre, which lets
// decorations use land coordinates as well. The picture goes in first, so everything added to the
// returned cover lies on top of it.
Prefab lockCover(int number, Point centre, Num width, Num height) {
  Prefab root;
  root.insertWithTag("img_1", newImage(Joined("assets/newImage/scene2/qySpring/dynamic/lock/", number, ".png")))
      .at(centre)
      .sized(width, height);
  return root;
}

// The overgrown ground of each place that is still locked.

Prefab createLock2() { return lockCover(2, {853, 995}, 1294, 800); }

// Spans x 98.5 to 1285.5 and y 133 to 821.
Prefab createLock3() { return lockCover(3, {692, 477}, 1187, 688); }

Prefab createLock4() {
  Prefab root = lockCover(4, {1389, 1312}, 1133, 582);
  // The number in a tag is only a name: the entries follow drawing order, and img_green1 shows
  // picture 56 here but 57 on cover 6. Each cover is its own prefab, so the same tag may occur on
  // several of them.
  decorate(root, {{"img_green1", 56, {1523, 1109}},
                  {"img_18", 60, {1741, 1183}},
                  {"img_green10", 57, {1825, 1256}},
                  {"img_green9", 58, {1616, 1247}},
                  {"img_17", 55, {1395, 1390}},
                  {"img_18_0", 61, {1389, 1166}},
                  {"img_green3", 56, {1310, 1294}},
                  {"img_green2", 57, {1170, 1236}},
                  {"img_green8", 58, {1631, 1340}},
                  {"img_green6", 56, {1254, 1467}},
                  {"img_green7", 57, {1479, 1413}},
                  {"img_green4", 58, {1020, 1345}},
                  {"img_green5", 57, {1106, 1421}}});
  return root;
}

Prefab createLock5() {
  Prefab root = lockCover(5, {1532, 732}, 1488, 774);
  decorate(root, {{"img_green10", 56, {1352, 446}},
                  {"img_green9", 56, {1624, 580}},
                  {"img_green8", 56, {1877, 708}},
                  {"img_green7", 56, {2057, 805}},
                  {"img_52", 60, {1695, 674}},
                  {"img_green3", 56, {1421, 644}},
                  {"img_53", 61, {1291, 596}},
                  {"img_53_0", 61, {1605, 850}},
                  {"img_green1", 56, {1073, 578}}});
  // The decorations are split in two calls to put this holder at the right depth: its content
  // covers the nine pictures above and is covered by img_spring and the four after it. Merging the
  // calls would lose that.
  root.insertWithTag("g_penquanAni", newGroup()).at(1399, 737);
  decorate(root, {{"img_spring", 59, {1394, 767}},
                  {"img_green6", 56, {1823, 900}},
                  {"img_green2", 56, {1149, 718}},
                  {"img_green5", 56, {1671, 986}},
                  {"img_green4", 56, {1433, 867}}});
  return root;
}

Prefab createLock6() {
  // This cover keeps the picture's own width and height, where the others are given a size, so
  // replacing the picture with one of other dimensions changes the ground it covers.
  Prefab root = lockCover(6, {2006, 1064}, natural, natural);
  decorate(root, {{"img_green1", 57, {2185, 896}},
                  {"img_green2", 57, {2115, 939}},
                  {"img_green3", 57, {2276, 954}},
                  {"img_green4", 57, {2178, 987}},
                  {"img_green5", 57, {2278, 1030}},
                  {"img_green6", 56, {2102, 1053}},
                  {"img_green7", 58, {2019, 1014}},
                  {"img_green8", 58, {1854, 1078}},
                  {"img_18_1", 60, {1996, 1093}},
                  {"img_green9", 57, {1911, 1144}},
                  {"img_green10", 57, {2005, 1167}},
                  {"img_18_1_0", 60, {2258, 894}}});
  return root;
}

Prefab createLock7() {
  // Spans x 1374 to 2320, which is 10 past the land's right edge, and y 185.5 to 722.5.
  Prefab root = lockCover(7, {1847, 454}, 946, 537);
  decorate(root, {{"img_18_1_0_0", 60, {1618, 341}},
                  {"img_green1", 57, {1642, 217}},
                  {"img_green2", 57, {1719, 253}},
                  {"img_green3", 57, {1822, 308}},
                  {"img_green5", 57, {2010, 406}},
                  {"img_green6", 57, {2242, 538}},
                  {"img_green10", 57, {1516, 316}},
                  {"img_18_1_1", 60, {2099, 486}},
                  {"img_green9", 58, {1716, 416}},
                  {"img_green8", 58, {1875, 500}},
                  {"img_green7", 56, {2050, 586}},
                  {"img_green4", 57, {1906, 372}}});
  return root;
}

}  // namespace

// The builders sit in an unnamed namespace, so other source files can't call them directly. Each
// one listed here also has its own placement below.
FABS_MODULE(createLand, createg_1, createLock2, createLock3, createLock4, createLock5, createLock6, createLock7);
// The land and its lock covers lie in land coordinates, from the land's top-left corner. The land stands in the main
// view's _g_land, at its origin; each lock cover goes "at the origin of the spring land map's holder `g_lock2` to
// `g_lock7`" of its number, which lies at the land's origin.
FABS_PLACE(in("createMainView", "_g_land")
               .larger(edge::right | edge::bottom.onShort(),
                       "the spring business's land, 2310 by 1624, runs far past the right edge, and below a 1334 "
                       "screen, until the player moves it"),
           createLand);
// An empty group, which shows nothing wherever it stands.
FABS_PLACE(screen, createg_1);
// The lock covers, each "centred on a land point" of its number, in their holders; which part of the land shows is
// the player's, who drags it: a cover stands as the land does before it is moved, and what of it lies beyond the
// land's first screenful waits past the edges named.
FABS_PLACE(in("createLand", "g_lock2")
               .larger(edge::right | edge::bottom.onShort(), "the cover, 1294 by 800 about (853, 995), runs past them"),
           createLock2);
// Only the right edge is named: the cover runs to x 1285.5 on a 750-wide screen but ends at y 821,
// above the bottom even at a height of 1334.
FABS_PLACE(in("createLand", "g_lock3").larger(edge::right, "the cover, about (692, 477), runs past it"), createLock3);
// The cover starts at x 822.5, already beyond a 750-wide screen, and ends at y 1603, below a
// 1334-high one, hence both edges.
FABS_PLACE(in("createLand", "g_lock4")
               .larger(edge::right | edge::bottom.onShort(),
                       "the cover, 1133 by 582 about (1389, 1312), lies past them"),
           createLock4);
// Starts at x 788, just beyond the 750-wide screen, and ends at y 1119, so the bottom edge isn't
// needed.
FABS_PLACE(in("createLand", "g_lock5").larger(edge::right, "the cover, about (1532, 732), lies past it"), createLock5);
FABS_PLACE(in("createLand", "g_lock6").larger(edge::right, "the cover, about (2006, 1064), lies past it"), createLock6);
FABS_PLACE(in("createLand", "g_lock7").larger(edge::right, "the cover, about (1847, 454), lies past it"), createLock7);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab1
