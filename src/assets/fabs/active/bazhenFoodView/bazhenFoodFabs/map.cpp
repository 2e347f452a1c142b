// The eight-treasure dishes' main view, its map and its compass.
#include "assets/fabs/active/bazhenFoodView/dishesLook.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::bazhenFoodView::bazhenFoodFabs {
namespace {

void addLidAndProduce(Handle panel) {
  auto lid = panel.insertWithTag("groupLid", newGroup()).at(375, 983.07);
  lid.insertWithTag("_imgLid", newImage("assets/newImage/scene/bazhenFood/image/image7.png"));
  for (const char* layer : {"_gLid1", "_gLid2"}) lid.insertWithTag(layer, newGroup()).at(0, -30).scaled(2);

  auto produce = panel.insertWithTag("gProduce", newGroup()).at(375.0002, 1070.663);
  produce.insertWithTag("_btnProduce", newTintButton("assets/newImage/scene/bazhenFood/btn/btn2.png"))
      .at(0, 17.9684)
      .height(115);
  produce.insertWithTag("imgEnough", newImage("assets/newImage/scene/bazhenFood/language/cn_title3.png"))
      .at(-0.0005, -6);
  produce.insertWithTag("_imgRedProduce", newImage(art::redDot)).at(98.5384, -34.4882);
  produce.insertWithTag("_rtxtNumPro", newRichText()).at(0, 50.4228);
}

void addMoveControls(Handle panel) {
  constexpr Insets kPlusInsets{13, 12, 11, 16};
  constexpr ButtonOptions kPlus{.default_ = {art::addButton, kPlusInsets},
                                .over = {"assets/newImage/common/button/btn1_over.png", kPlusInsets}};
  auto move = panel.insertWithTag("gMove", newGroup()).at(663.012, 893.1725);
  move.insertWithTag("_btnMove", newTintButton("assets/newImage/scene/bazhenFood/btn/btn1.png")).at(-2.0486, 3.4508);
  move.insertWithTag("_bmMove", newIconCaption(56)).at(-2.0485, 33.4507);
  move.insertWithTag("_imgRedMove", newImage(art::redDot)).at(53.199, -39.3939);
  move.insertWithTag("imgNumBg", newImage(kLabelPlate)).at(116.472, 83.0589, Right);
  move.insertWithTag("_rtxtMoveNum", newRichText({.text = "TL：10"})).at(39.7334, 83.0591, Right);
  move.insertWithTag("_btnAddTili", newButton(kPlus)).at(63.0516, 83.0592).scaled(0.78);

  auto oneKey = move.insertWithTag("gCheck", newGroup()).at(101.0376, 135.5648);
  oneKey.insertWithTag("imgCheckBg", newImage(kLabelPlate)).at(-158.05, 0, Left).width(160);
  oneKey.insertWithTag("_btnCheck", newOverButton(art::tickBox)).at(-172.766, 0.5434, Left);
  oneKey.insertWithTag("_txtOneKeyTip", newText({.text = "5×"})).at(-124.4409, 0.4587, Left);
}

void addMaterials(Handle panel) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  constexpr double kTipY = 1163.814;
  constexpr CusListOptions kList{
      .width = 750, .height = 140, .layout = 1, .hAlign = 1, .lineGap = 6, .columnGap = 10, .virtual_ = true};
  panel.insertWithTag("imgLeft", newImage(kArrow)).at(250.0004, kTipY);
  panel.insertWithTag("imgRight", newImage(kArrow)).at(500.0005, kTipY).mirrored();
  panel.insertWithTag("_txtMTip", newText()).at(375.0005, kTipY);
  panel.insertWithTag("_CusListView_24", newCusList(kList)).at(0.0007, 1176, TopLeft);
}

void addRecommendation(Handle panel) {
  auto recommendation = panel.insertWithTag("_gRecommend", newGroup()).at(0.6599, 951.6038);
  auto dish = recommendation.insertWithTag("Group_1471", newGroup()).at(108, 0);
  dish.insertWithTag("imgTitleBg", newImage(art::plate)).at(0, 13).width(216.4016);
  dish.insertWithTag("_bmMake", newPopupTitle(34)).at(0, 12.9999);
  dish.insertWithTag("_gDish", newGroup()).at(0, 83.4665);
  dish.insertWithTag("imgNameBg", newImage(art::plate)).at(0, 136.4716).sized(150.4543, 32.4484);
  dish.insertWithTag("_txtDishName", newText()).at(0, 136.4716);

  auto materials = recommendation.insertWithTag("Group_1472", newGroup()).at(375.0001, 0.3381);
  materials.insertWithTag("imgTipBg", newImage(art::plate)).at(0, 8.6081).sized(120.0013, 28.0923);
  materials.insertWithTag("_txtRTip2", newText()).at(0, 8.6081);
  materials.insertWithTag("_gRMaterial", newGroup()).at(0, -69.4349);
}

/// The map over the kitchen panel. It keeps its design positions on every screen.
Prefab createMainView() {
  constexpr Sprite9Options kPanel{"assets/newImage/scene/bazhenFood/image/image6.png", {106, 376, 106, 374}, 750, 565};
  Prefab root;
  auto area = root.insertWithTag("_gCGroup", newGroup()).at(0, 1334);
  area.insertWithTag("imgCBg", newImage("assets/newImage/scene/bazhenFood/bg/bg3.jpg"))
      .at(374.9987, -1472.998, Top)
      .sized(750, 1208);
  area.insertWithTag("gContent", newGroup()).at(374.9983, -1472.997).insertWithTag("_gMapContent", newGroup());

  auto panel = area.insertWithTag("gBottom", newGroup()).at(0, -1334);
  panel.insertWithTag("img_49", newSprite9Image(kPanel)).at(375.0002, 1483, Bottom);
  addLidAndProduce(panel);
  addMoveControls(panel);
  addMaterials(panel);
  addRecommendation(panel);

  root.insertWithTag("_gNotice", newGroup()).at(375.0002, 100);
  auto upper = root.insertWithTag("gUp", newGroup()).at(0, 1334);
  upper.insertWithTag("_gRank", newGroup()).at(375.0001, -1165.401);
  upper.insertWithTag("imgTimeBg", newImage(art::plate)).at(375, -1198.8).sized(340.0048, 35);
  upper.insertWithTag("_txtCountdown", newRichText()).at(375, -1198.8);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// The closed road. Every eighth place, from the first, stands apart.
constexpr Point kPlaces[] = {
    {-194.4503, 804.6422}, {-235.3308, 878.9576}, {-213.4752, 900.9211}, {-181.857, 904.7992},  {-153.7265, 906.5323},
    {-127.3115, 913.5749}, {-102.8316, 924.8654}, {-78.9989, 942.4878},  {7.677, 913.2372},     {54.0275, 965.563},
    {84.8152, 971.7828},   {116.9528, 973.4534},  {146.0854, 971.6073},  {177.6896, 965.5838},  {206.5092, 957.3494},
    {233.7989, 951.9972},  {220.8543, 893.7828},  {234.1995, 847.2842},  {200.0217, 842.0438},  {170.0163, 833.9567},
    {138.4834, 830.9131},  {112.4834, 819.6387},  {88.8768, 801.5852},   {58.4377, 802.4901},   {90.1307, 733.0672},
    {168.984, 731.31},     {211.4153, 724.5333},  {245.5614, 712.0914},  {278.1192, 690.0081},  {292.714, 658.7572},
    {274.5236, 631.9824},  {242.7931, 616.4083},  {168.6389, 534.7999},  {77.2742, 568.594},    {62.6013, 547.5287},
    {49.4628, 526.5181},   {50.5497, 501.6046},   {69.9346, 483.0707},   {92.1949, 465.1885},   {118.3362, 453.9681},
    {184.9147, 386.5805},  {90.7835, 394.1615},   {60.5214, 395.9751},   {33.303, 384.2582},    {1.0034, 373.7563},
    {-30.1376, 369.0237},  {-57.0651, 377.8992},  {-80.6025, 393.1075},  {-157.4735, 355.4811}, {-243.4722, 398.5789},
    {-260.726, 416.4363},  {-246.4429, 438.3756}, {-229.3431, 459.9783}, {-205.3356, 473.1127}, {-180.309, 484.4778},
    {-178.6759, 510.0436}, {-113.2244, 505.8004}, {-74.6288, 562.3979},  {-48.3535, 573.6531},  {-67.7556, 592.0764},
    {-55.4152, 615.6492},  {-81.8311, 621.6185},  {-107.4715, 630.7261}, {-128.5796, 638.7581}, {-192.8758, 635.4463},
    {-184.9249, 698.2505}, {-156.8091, 705.4843}, {-129.3281, 712.7205}, {-102.8885, 721.9698}, {-96.7446, 740.6554},
    {-118.8532, 758.9944}, {-143.8757, 775.5457},
};

/// The road's places and the player's marker; the origin is the top centre of the map's background.
Prefab createMapView() {
  Prefab root;
  auto road = root.insertWithTag("_gAll", newGroup());
  for (int number = 0; Point place : kPlaces) road.insertWithTag(Joined("g", ++number), newGroup()).at(place);
  root.insertWithTag("_imgMy", newImage("assets/image/scene2/trade/other/myPos.png")).at(-185.107, 773.9961, Bottom);
  return root;
}

/// A named place with a building, centred on its origin.
Prefab createMapItem1() {
  Prefab root;
  root.insertWithTag("_gBuild", newGroup());
  auto badge = root.insertWithTag("_gChoose", newGroup()).at(-49.3078, -49.8998);
  badge.insertWithTag("imgFrame", newImage("assets/newImage/scene/richMan/other/buffFrame2.png")).scaled(1.5);
  badge.insertWithTag("imgCai", newImage("assets/newImage/scene/bazhenFood/dynamic/material1/102.png"))
      .at(0, -4.1043)
      .scaled(0.7);
  badge.insertWithTag("imgTag", newImage("assets/newImage/common/tag/3.png"))
      .at(9.8686, -9.112)
      .scaled(0.55)
      .rotated(90);
  auto corner = badge.insertWithTag("gTag", newGroup()).at(16.6703, -16.5502).rotated(45);
  corner.insertWithTag("_txtTag", newStrokeText({.text = "choose", .size = 18}));
  root.insertWithTag("imgNameBg", newImage(kLabelPlate)).at(0, 33.7196).sized(150, 30);
  root.insertWithTag("_txtName", newText({.size = 22})).at(0, 33.7195);
  return root;
}

/// A plain place, centred on its origin.
Prefab createMapItem2() {
  Prefab root;
  root.insertWithTag("_imgDefault", newImage("assets/newImage/scene/bazhenFood/image/image10.png"));
  root.insertWithTag("_imgOver", newImage("assets/newImage/scene/bazhenFood/image/image9.png"));
  return root;
}

/// A material that the recommended dish needs, centred on its origin.
Prefab createRMaterialItem() {
  Prefab root;
  root.insertWithTag("imgSlot", newImage("assets/newImage/scene/bazhenFood/image/image3.png"))
      .sized(103, 103)
      .scaled(0.8);
  root.insertWithTag("_gIcon", newGroup()).scaled(0.8);
  root.insertWithTag("imgNumBg", newSprite9Image(kCountPlate)).at(0, 44.9999);
  root.insertWithTag("_txtRNum", newRichText({.text = "1/2"})).at(0, 45);
  return root;
}

/// A cell of the material list, from its top-left corner.
Prefab createMaterialItem() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(50, 57.5).scaled(0.93);
  root.insertWithTag("_txtName", newText()).at(50, 120);
  return root;
}

/// The rank at the left edge and the score at the right; the origin is the centre line.
Prefab createTopRank() {
  Prefab root;
  addTranslucentPlate(root, "imgScoreBg", 240, 35).at(374.9987, 0, Right);
  addTranslucentPlate(root, "imgRankBg", 240, 35).at(-375.0006, 0, Left);
  root.insertWithTag("_txtScoreTip", newText()).at(338.4753, 0, Right);
  root.insertWithTag("_gScoreNum", newGroup()).at(361.9984, -0.5205).scaled(0.7);
  root.insertWithTag("_txtRankTip", newText()).at(-362.0008, 0, Left);
  root.insertWithTag("_gRankNum", newGroup()).at(-260.001, -0.0001).scaled(0.7);
  root.insertWithTag("_txtNoRank", newText()).at(-260.0007, 0, Left);
  return root;
}

/// The compass that decides a move; the origin is the centre of its face. The pointer turns about its anchor.
Prefab createCompassView() {
  constexpr Sprite9Options kPointer{"assets/newImage/scene/defendCity/other/shinan.png", {0, 13, 31, 13}};
  constexpr Sprite9Options kInfoPlate{"assets/newImage/scene/defendCity/bg/img12.png", {37, 140, 42, 140}, natural, 80};
  Prefab root;
  root.insertWithTag("imgCompass", newImage("assets/newImage/scene/bazhenFood/language/cn_Compass.png"))
      .at(0.0004, -0.0311);
  root.insertWithTag("_gEffect", newGroup()).at(0, -83.0104);
  root.insertWithTag("_imgPointer", newSprite9Image(kPointer)).at(10.7443, -36.7343, {0.48, 0.2242});
  root.insertWithTag("_imgInfoBg", newSprite9Image(kInfoPlate)).at(0.0004, 332.2513, Top);
  root.insertWithTag("_gInfo", newGroup()).at(0.0001, 385.6104).scaled(1.5);
  root.insertWithTag("_txtCTip", newText()).at(320, 500, Right);
  auto skip = root.insertWithTag("gCheck", newGroup()).at(300.073, 323.2008);
  skip.insertWithTag("imgCheckBg", newImage(kLabelPlate)).at(-78.0522, 0).width(160);
  skip.insertWithTag("_btnCheck", newOverButton(art::tickBox)).at(-150.766, 0.5434);
  skip.insertWithTag("_txtOneKeyTip", newText({.text = "skip"})).at(-127.4034, 0, Left);
  return root;
}

/// How many cells to advance, about its origin.
Prefab createCompassNum() {
  Prefab root;
  root.insertWithTag("_txt1", newText({.text = "前 进", .size = 28})).at(-6.374, 0, Right);
  root.insertWithTag("_gNum", newGroup()).at(30.3649, 0).scaled(1.2);
  root.insertWithTag("_txt2", newText({.text = "格", .size = 28})).at(67.1038, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMapView, createMapItem1, createMapItem2, createRMaterialItem, createMaterialItem,
            createTopRank, createCompassView, createCompassNum);
// The map has "no full-screen background of its own and uses no placement function: every part keeps its design
// position".
FABS_PLACE(screen.larger(edge::right | edge::top | edge::bottom.onShort(),
                         "the map's background keeps its design place, from 139 above the top edge; the number plate "
                         "stands 29 past the right and the bottom strip 149 below a 1334 screen's bottom"),
           createMainView);
// The compass overlay is centred on the compass face, its first child, at the origin.
FABS_PLACE(popup, createCompassView);
// "The map of `createMapView` goes into `_gMapContent` of the main view": "placed in `_gMapContent`, that origin is the
// top centre of the main view's map background".
FABS_PLACE(in("createMainView", "_gMapContent").at(0, 0), createMapView);
// The map's "72 places take the place items", "a named place item centred on its origin" and "a plain place item: two
// images at its origin"; each is shown at the first place.
FABS_PLACE(in("createMapView", "_gAll/g1").at(0, 0), createMapItem1, createMapItem2);
// "The items of `createRMaterialItem` go into `_gRMaterial`", "the material slots", each "centred on its origin";
// where the first slot stands in the group is not given.
FABS_PLACE(in("createMainView", "_gRMaterial").centredOnOrigin(), createRMaterialItem);
// "A strip 750 wide centred on its origin; in `_gRank` of the main view, which stands at x 375, its plates reach the
// two screen edges."
FABS_PLACE(in("createMainView", "_gRank").at(0, 0), createTopRank);
// "The advance line of `createCompassNum` goes into `_gInfo` of the compass", "one line centred near its origin"; no
// point in the group is given.
FABS_PLACE(in("createCompassView", "_gInfo"), createCompassNum);
// "A material cell measured from its top-left: icon and name are both centred at x 50": a cell 100 wide.
FABS_PLACE(in("createMainView", "_CusListView_24").box(100, 0).origin(0, 0), createMaterialItem);
}  // namespace assets::fabs::active::bazhenFoodView::bazhenFoodFabs
