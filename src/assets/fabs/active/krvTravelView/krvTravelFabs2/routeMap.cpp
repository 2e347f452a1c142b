// The travel map: its frame, the route with its points, the bottom bar and the capital's street.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::krvTravelView::krvTravelFabs2 {
namespace {

constexpr std::string_view kPointBase = "assets/newImage/scene/krvTravel/image/img9.png";
constexpr std::string_view kUnlockMark = "assets/newImage/scene/krvTravel/image/img8.png";

Owned newKeyText(std::string_view text) {
  return newStrokeText(
      {.text = text, .size = 32, .color = color::name, .strokeColor = color::darkOutline, .offset = 2});
}

/// The places of the box control and the bottom bar, and the top bar.
void addBars(Handle root, Point box) {
  root.insertWithTag("_g_box", newGroup()).at(box);
  root.insertWithTag("_g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
}

void addGoControl(Handle panel) {
  auto go = panel.insertWithTag("_g_go", newGroup()).at(297.9177, -1);
  go.insertWithTag("_btn_go", newImage("assets/newImage/scene/krvTravel/btn/btn3.png")).at(0, -3);
  const Sprite9Options picture{"assets/newImage/common/image9/img101.png", {11, 18, 11, 18}, 121.7027, 28.2294};
  auto plate = go.insertWithTag("imgPlate", newSprite9Image(picture)).at(0, 44.3333);
  go.insertWithTag("_txt_go", newFittedText(plate, 102, {.size = 24, .color = color::body})).at(0, 43.7161);
}

void addCookingProgress(Handle root) {
  auto panel = root.insertWithTag("g_cookPro", newGroup()).at(375, 137.4917);
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/krvTravel/image/img7.png"))
      .at(0, -10.2555)
      .sized(750, 237);
  const Sprite9Options labelPlate{"assets/newImage/scene/resourceFight/img9/img2.png", {10, 89, 10, 89}, 308.1451};
  auto plate = panel.insertWithTag("imgPlate", newSprite9Image(labelPlate)).at(-10.001, -35.7969);
  auto band =
      panel.insertWithTag("imgBand", newImage("assets/image/bg/bg24.png")).at(-2.8146, 101.7686).scaled(1, 0.68);

  auto strip = panel.insertWithTag("_cs_pro", newHorizontalScrollView(566, 63));
  strip.at(-282.9113, 13.6565, Left);
  const ProgressOptions bar{.sBgPath = "assets/newImage/common/progress/20.png",
                            .sProgressPath = "assets/newImage/common/progress/20_green.png",
                            .iBgWidth = 537.4806};
  strip.insertWithTag("_pro_cook", newProgress(bar)).at(0.3651, 31.6729, Left).setValue(50);

  auto badge = panel.insertWithTag("imgBadge", newImage("assets/newImage/scene/QNWulinBattle/image/image6.png"));
  badge.at(-311.9552, 9.5186).scaled(0.9);
  panel.insertWithTag("imgBadgeBand", newImage("assets/image/bg/bg23.png")).at(-311.9551, -8.2462).scaled(0.4, 0.44);
  panel.insertWithTag("_bm_proTip", newBMText({.size = 30, .font = font::activeTip})).at(-311.955, -11.2478);
  panel.insertWithTag("_txt_protip1", newFittedText(plate, 94, {.size = 22, .color = color::body}))
      .at(-12.602, -35.003);
  const RichTextOptions bandLine{.color = color::body, .change_comp = band, .change_w = 1, .change_ow = 102};
  panel.insertWithTag("_txt_proTip3", newRichText(bandLine)).at(-0.6008, 101.7686);
  const RichTextOptions number{.text = "2222", .size = 28, .color = color::highlight};
  panel.insertWithTag("_txt_pro", newRichText(number)).at(-311.9553, 20.9166);
  addGoControl(panel);
}

/// The travel screen, full screen. The route of createMapComp goes into `_cs_map`.
Prefab createMapView() {
  Prefab root;
  root.insertWithTag("_cs_map", newCusScrollView({750, getRelativeOffsetY(1261)})).at(0, 76, TopLeft);
  addCookingProgress(root);
  addBars(root, {96.8467, 256.303});
  return root;
}

/// A location has five slots: 0, 2 and 3, an outer one, and last the one on its own origin. Those two are 4 and 1, or
/// 1 and 4.
struct Location {
  Point place, slot0, slot2, slot3, outerSlot;
  int centreSlot = 1;
};

constexpr Location kLocations[] = {
    {{1830.322, 625.0771}, {120.7067, -14.2577}, {265.6816, -121.2025}, {-89.8654, -67.8736}, {-94.7593, 171.0546}},
    {{511.0966, 1340.896}, {40.546, 160.8465}, {194.6709, 36.1638}, {102.1885, -115.6605}, {-76.4814, -104.6649}},
    {{1352.546, 2221.205}, {-89.0181, 55.6289}, {240.9013, -85.6313}, {441.5196, -113.9903}, {180.0364, -262.8162}, 4},
    {{2097.662, 1176.815}, {-187.9852, -240.8708}, {-70.2379, -116.5304}, {49.1809, -88.1575}, {-125.8017, -36.5157}},
    {{2034.174, 1772.757}, {-55.6086, 134.7896}, {85.7263, 54.1502}, {-127.4589, 220.9182}, {-50.5463, -127.213}},
    {{2100.915, 1383.067}, {89.5972, 159.7581}, {93.9993, 17.8097}, {-68.7084, -93.8481}, {-32.5916, 117.0464}},
    {{1343.9, 1630.891}, {-30.599, 112.6805}, {106.4608, -71.2282}, {-129.3023, 134.4633}, {79.9395, 198.0046}},
    {{1809.454, 1212.721}, {-136.3894, -196.1418}, {-107.9099, 57.8823}, {124.9908, 48.058}, {-3.0516, 110.7958}},
};

constexpr Point kSpecialPoints[2][8] = {
    {{1081.694, 982.9373},
     {953.9981, 245.7186},
     {303.2335, 614.0883},
     {985.6376, 378.9535},
     {656.6302, 862.2811},
     {1331.401, 537.8257},
     {196.0704, 898.5734},
     {1079.903, 695.5566}},
    {{1238.294, 1142.35},
     {1065.192, 2009.58},
     {364.9122, 1952.467},
     {1431.907, 1241.488},
     {220.149, 1659.661},
     {892.0072, 1697.38},
     {1720.91, 1595.67},
     {545.6558, 742.2626}},
};

void addLocations(Handle root) {
  auto layer = root.insertWithTag("_g_map", newGroup());
  int number = 1;
  for (const Location& location : kLocations) {
    auto slots = layer.insertWithTag(Joined("g_location", number++), newGroup()).at(location.place);
    slots.insertWithTag("g_loc0", newGroup()).at(location.slot0);
    slots.insertWithTag("g_loc2", newGroup()).at(location.slot2);
    slots.insertWithTag("g_loc3", newGroup()).at(location.slot3);
    slots.insertWithTag(location.centreSlot == 1 ? "g_loc4" : "g_loc1", newGroup()).at(location.outerSlot);
    slots.insertWithTag(Joined("g_loc", location.centreSlot), newGroup());
  }
}

/// The route, 2300 x 2680; the origin is the top-left corner.
Prefab createMapComp() {
  Prefab root;
  for (int tile = 0; tile < 4; ++tile) {
    const Joined picture("assets/newImage/scene/krvTravel/bg/bg2_", tile + 1, ".jpg");
    auto quarter = root.insertWithTag(Joined("imgBg", tile + 1), newImage(picture));
    quarter.at(1150 * (tile % 2), 1340 * (tile / 2), TopLeft).sized(1150, 1340);
  }
  addLocations(root);
  auto special = root.insertWithTag("_g_special", newGroup());
  for (int set = 0; set < 2; ++set) {
    int number = 1;
    for (Point place : kSpecialPoints[set])
      special.insertWithTag(Joined("g_sp", set + 1, "_", number++), newGroup()).at(place);
  }
  root.insertWithTag("_g_line", newGroup());
  auto car = root.insertWithTag("_g_car", newGroup()).at(797.3113, 1943.35);
  car.insertWithTag("imgCar", newImage("assets/newImage/scene/krvTravel/image/img14.png")).anchor(Bottom);
  return root;
}

/// A location's dish and lines, both on the origin.
Prefab createLocationItem() {
  Prefab root;
  root.insertWithTag("_g_imgdish", newGroup());
  root.insertWithTag("_g_line", newGroup());
  return root;
}

/// The large dish point, centred on the origin.
Prefab createMapDishItem1() {
  Prefab root;
  root.insertWithTag("imgBase", newImage(kPointBase)).at(0, 4.0002);
  root.insertWithTag("_img_unlock", newImage(kUnlockMark)).scaled(1.1);
  root.insertWithTag("_g_icon", newGroup()).at(0, -2).alpha255(191);
  root.insertWithTag("_g_dish", newGroup());
  root.insertWithTag("_txt_key", newBMText({.size = 62, .font = font::activeTip})).at(-0.0001, 2);
  root.insertWithTag("_g_star", newGroup()).at(0, 37);
  return root;
}

/// The small dish point, centred on the origin.
Prefab createMapDishItem2() {
  Prefab root;
  root.insertWithTag("imgBase", newImage("assets/newImage/scene/krvTravel/image/img10.png"));
  root.insertWithTag("_img_unlock", newImage(kUnlockMark)).scaled(0.8);
  root.insertWithTag("_g_dish", newGroup());
  root.insertWithTag("_txt_key", newKeyText(kPlaceholder));
  root.insertWithTag("_g_star", newGroup()).at(0, 33.758);
  return root;
}

/// The event point, centred on the origin.
Prefab createMapEventItem() {
  Prefab root;
  root.insertWithTag("imgBase", newImage(kPointBase)).at(0.0002, 5.0002);
  root.insertWithTag("_img_unlock", newImage(kUnlockMark)).scaled(1.08);
  root.insertWithTag("_g_icon", newGroup());
  root.insertWithTag("_img_tick", newImage("assets/newImage/common/other/tick.png")).scaled(1.5);
  root.insertWithTag("_txt_key", newKeyText("")).at(0.0007, 29.0008);
  return root;
}

/// A dish type on the progress bar, centred on the origin.
Prefab createProItem() {
  Prefab root;
  root.insertWithTag("_g_icon", newGroup());
  const StrokeTextOptions letter{
      .text = "A", .size = 28, .color = color::name, .strokeColor = {40, 40, 40}, .offset = 2};
  root.insertWithTag("_txt_caixi", newStrokeText(letter));
  return root;
}

/// Asks whether to go on to the next level; the origin is the title plate.
Prefab createNextLevel() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox426::createCommonBox426()).insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(667, 221.9818)).at(0.0002, 58.0018, Top);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-175.0001, 331.3182);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(175.0001, 331.3182);
  root.insertWithTag("_txt_tip", newRichText({.width = 621.7742, .align = 0.5, .yDis = "3"})).at(-0.0013, 168.9927);
  return root;
}

void addTravelControls(Handle root) {
  auto stamina = root.insertWithTag("g_tili", newGroup()).at(266.3007, -155.6539);
  stamina.insertWithTag("imgBox", newImage("assets/newImage/common/image9/img30.png"))
      .at(-0.0001, 0)
      .sized(248.2754, 40.0633);
  stamina.insertWithTag("_txt_curTili", newRichText({.text = "text", .color = {228, 219, 201}}));
  stamina.insertWithTag("_btn_addTili", newOverButton(art::addButton));

  auto travel = root.insertWithTag("_g_travel", newGroup()).at(266.394, -266.0238);
  travel.insertWithTag("_btn_travel", newTintButton("assets/newImage/scene/krvTravel/btn/btn2.png"));
  travel.insertWithTag("_g_btntxt", newGroup()).at(-1, -1);

  auto message = root.insertWithTag("gMsg", newGroup()).at(-276.2929, -175.3278);
  const ButtonOptions faces{"assets/newImage/common/button/btn76.png", "assets/newImage/common/button/btn76_over.png"};
  message.insertWithTag("_btn_msg", newButton(faces)).scaled(0.75);
  message.insertWithTag("_bm_msg", newIconCaption(56)).at(0, 30);
  message.insertWithTag("_img_redMsg", newImage(art::redCount)).at(50.9355, -28.8755);

  auto skip = root.insertWithTag("g_skip", newGroup()).at(151.5427, -102.8832);
  skip.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img65.png"))
      .at(30.7349, 0, Left)
      .sized(175.8666, 40);
  skip.insertWithTag("_ck_skip", newTickBox("over")).at(23.0512, 0);
  const StrokeTextOptions label{.color = color::body, .strokeColor = color::darkOutline, .offset = 2};
  skip.insertWithTag("_txt_skip", newStrokeText(label)).at(48.3404, -0.0005, Left);
}

/// The bottom bar of the route and the capital; it stands on the origin.
Prefab createBottomComp() {
  Prefab root;
  root.insertWithTag("imgBar", newImage("assets/newImage/scene/krvTravel/image/img6.png"))
      .anchor(Bottom)
      .sized(750, 104);
  auto shade = root.insertWithTag("imgShade", newImage("assets/image/bg/bg58.png"));
  shade.anchor(Bottom).sized(750, 63).scaled(1, 1.15).alpha255(127);
  addTravelControls(root);
  root.insertWithTag("_txt_score", newBodyText()).at(-361.5384, -39.2008, Left);
  root.insertWithTag("_txt_rank", newBodyText()).at(-58.7257, -39.2008);
  root.insertWithTag("_txt_chuyi", newBodyText()).at(366.6965, -39.2008, Right);
  return root;
}

/// A building that stands on its parent's origin.
void addHouse(Handle parent, int kind, Num width, Num height) {
  const Joined picture("assets/newImage/scene/krvTravel/dynamic/build/", kind, ".png");
  parent.insertWithTag("imgBuild", newImage(picture)).anchor(Bottom).sized(width, height);
}

void addStreetBuildings(Handle street) {
  auto layer = street.insertWithTag("_g_build", newGroup());
  layer.insertWithTag("g_build1_8", newGroup()).at(8690.481, 990.3845);
  layer.insertWithTag("g_build1_6", newGroup()).at(7769.434, 994.9408);
  layer.insertWithTag("g_build1_4", newGroup()).at(6860.306, 994.3856);
  auto arena = layer.insertWithTag("g_build2", newGroup()).at(6011.571, 1013.582);
  addHouse(arena, 2, 1115, 735);
  arena.insertWithTag("_bm_pvp", newPopupTitle(32)).at(-29.938, -295.9326).alpha255(229);
  addHouse(layer.insertWithTag("g_build3", newGroup()).at(2227.787, 997.1431), 3, 997, 633);
  layer.insertWithTag("g_build1_2", newGroup()).at(4975.92, 993.1731);
  layer.insertWithTag("g_build1_7", newGroup()).at(4069.485, 995.162);
  layer.insertWithTag("g_build1_1", newGroup()).at(3186.68, 996.1829);
  layer.insertWithTag("g_build1_3", newGroup()).at(1437.394, 984.646);
  layer.insertWithTag("g_build1_5", newGroup()).at(492.6742, 994.3109);
}

/// The capital, full screen: a street that scrolls sideways.
Prefab createJingcView() {
  Prefab root;
  const ScrollViewOptions view{.width = 750, .height = getRelativeOffsetY(1262), .verticalScrollDisabled = true};
  auto street = root.insertWithTag("_cs_map", newCusScrollView(view)).at(0, 72.01001, TopLeft);
  for (int tile = 0; tile < 5; ++tile) {
    auto stretch =
        street.insertWithTag(Joined("imgBg", tile + 1), newImage("assets/newImage/scene/krvTravel/bg/bg6_1.jpg"));
    stretch.at(2048 * tile, 0, TopLeft).sized(2048, 1624);
  }
  addStreetBuildings(street);
  auto event = street.insertWithTag("_g_event", newGroup()).at(2100.546, 921.3455);
  event.insertWithTag("imgEvent", newImage("assets/newImage/scene/krvTravel/image/img18.png")).width(190);
  event.insertWithTag("_g_chat", newGroup()).at(183.3537, -193.6402);

  // This line starts centred on the screen's left edge.
  auto weak = root.insertWithTag("_g_weak", newGroup()).at(0, 72);
  auto band = weak.insertWithTag("imgBand", newImage("assets/image/bg/bg23.png"));
  band.at(0.0012, -0.0003).width(334.4333).scaled(1, 0.75);
  weak.insertWithTag("_txt_weaktime", newFittedText(band, 102, {.size = 24, .color = color::green}));
  addBars(root, {81.5621, 150.1339});
  return root;
}

/// A building for the street's empty places; it stands on the origin.
Prefab createBuildItem() {
  Prefab root;
  addHouse(root, 1, 1023, 698);
  root.insertWithTag("_g_flag", newGroup()).at(156, -296).scaled(1.65);
  root.insertWithTag("_bm_title", newBMText({.size = 42, .charSpace = 5})).at(-11.8477, -312.2062).alpha(0.8);
  root.insertWithTag("_bm_tip", newBMText({.text = "Text", .size = 50, .font = font::activeTip}))
      .at(159.2851, -287.5479);
  return root;
}

/// The strip that tells what was unlocked, around the origin.
Prefab createUnlockInfoComp() {
  Prefab root;
  root.insertWithTag("imgStrip", newImage("assets/newImage/scene/krvTravel/image/img17.png")).at(25.4561, 0);
  root.insertWithTag("_g_icon", newGroup()).at(-199.9999, 8.8448);
  root.insertWithTag("_bm_tip1", newBMText({.size = 36, .font = font::activeTip})).at(-111.0038, -36.1994, Left);
  const RichTextOptions description{.width = 418.0751, .color = color::body, .yDis = "5"};
  root.insertWithTag("_txt_tip2", newRichText(description)).at(-111.0038, 23.6787, Left);
  return root;
}

/// The box control, centred on the origin.
Prefab createBoxComp() {
  Prefab root;
  root.insertWithTag("imgBase", newImage("assets/newImage/scene/vtBaoHouse/image/img1.png"));
  root.insertWithTag("_img_box", newImage("assets/newImage/scene/QNDungeons/dynamic/box2/2_over.png")).scaled(0.3);
  root.insertWithTag("_g_redBox", newGroup()).at(38.3497, 22.2807).scaled(1.1);
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createMapComp, createLocationItem, createMapDishItem1, createMapDishItem2,
            createMapEventItem, createProItem, createNextLevel, createBottomComp, createJingcView, createBuildItem,
            createUnlockInfoComp, createBoxComp);
// "A full-screen frame without a background image of its own; the route map fills it", its viewport from (0, 76).
FABS_PLACE(screen, createMapView);
// The controller "fills the route's slots": "the module offers the location item, the two dish points and the event
// point for the slots", the slot groups `g_loc0` to `g_loc4` of each location and the special points `g_sp1_1` to
// `g_sp2_8` of the route map. "Which items the controller puts into which slots" is left to it, so each stands in the
// special point `g_sp1_3`, one that shows as the map opens.
FABS_PLACE(in("createMapComp", "_g_special/g_sp1_3"), createLocationItem, createMapDishItem1, createMapDishItem2,
           createMapEventItem);
// "Where it places the progress item" is left open, and no holder is named for the unlock information strip: each is
// shown alone.
FABS_PLACE(row, createProItem, createUnlockInfoComp);
// "The eight empty slots `g_build1_1` to `g_build1_8` take buildings of the first kind (`createBuildItem`)", each
// "standing on its origin": shown in `g_build1_5`, the first of them from the left.
FABS_PLACE(in("createJingcView", "_cs_map/_g_build/g_build1_5")
               .larger(edge::sides, "a building 1023 wide that runs past both sides of the screen on the street"),
           createBuildItem);
// The capital view, "a street of buildings that scrolls sideways", its viewport's top-left corner "at (0, 72.01001)".
FABS_PLACE(screen.larger(edge::left, "the weak-state band is centred on the left edge"), createJingcView);
// The map viewport "is created empty; the route map of `createMapComp` goes into it", shown from its top-left corner.
FABS_PLACE(in("createMapView", "_cs_map")
               .larger(edge::right | edge::bottom,
                       "the route, 2300 by 2680 from the map view's corner, runs far past the right and the bottom "
                       "edges until the player moves it"),
           createMapComp);
// The bottom bar "is inserted into `_g_bottom` of the travel map": "its origin is the centre of the screen's bottom
// edge".
FABS_PLACE(in("createMapView", "_g_bottom")
               .centredOnOrigin(display::kX)
               .larger(edge::right, "the stamina box reaches 15 past the right edge"),
           createBottomComp);
// The controller inserts "the box control into `_g_box` of the travel map ... and of the capital view".
FABS_PLACE(in("createMapView", "_g_box"), createBoxComp);
// The next-level popup's 426-high frame keeps the root's origin and hangs from it.
FABS_PLACE(centred, createNextLevel);
}  // namespace assets::fabs::active::krvTravelView::krvTravelFabs2
