// Producing the eight-treasure dishes, choosing a material, and the banquet at which they are served.
#include "assets/fabs/active/bazhenFoodView/dishesLook.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/missionCard.hpp"

namespace assets::fabs::active::bazhenFoodView::bazhenFoodFabs {
namespace {

void addBigAward(Handle content) {
  constexpr Face kButton{"assets/newImage/scene/bazhenFood/image/image2.png", kButtonInsets, 180, 54};
  auto award = content.insertWithTag("gBigAward", newGroup()).at(119.9848, -977.9878);
  award.insertWithTag("imgAward", newImage("assets/newImage/scene/bazhenFood/image/image1.png")).sized(268, 256);
  award.insertWithTag("_lightBigAward", newImage("assets/newImage/scene/bazhenFood/image/image8.png")).at(0, -95.4773);
  award.insertWithTag("_gBAward", newGroup()).at(0, -43.6048);
  award.insertWithTag("_btnBigAward", newButton({kButton, kButton})).at(-0.0001, 75);
  addTranslucentPlate(award, "imgNameBg", 178.0751).at(0, 33.57);
  award.insertWithTag("_txtAwardName", newText({.size = 22})).at(0.0001, 33.5703);
  award.insertWithTag("_bmBAward", newPopupTitle(38)).at(0, 66.6597);
}

void addClaimAndCollection(Handle content) {
  auto claim = content.insertWithTag("gClaim", newGroup()).at(652.5323, -964.2827);
  claim.insertWithTag("_btnClaim", newTintButton("assets/newImage/scene/bazhenFood/btn/btn3.png"));
  claim.insertWithTag("_imgRedClaim", newImage(art::redDot)).at(47.4141, -40.5925);
  claim.insertWithTag("_bmClaim", newIconCaption(60)).at(0, 30);

  constexpr CusListOptions kCells{.width = 750, .height = 80, .hAlign = 1, .vAlign = 1, .columnGap = 0};
  auto collection = content.insertWithTag("gCollectCai", newGroup()).at(375.0001, -790.9373);
  addTranslucentPlate(collection, "imgCollectBg", 500).at(0, -48.3);
  collection.insertWithTag("_rtxtCollect", newRichText()).at(0, -48.2952);
  collection.insertWithTag("_CusListView_15", newRowList(kCells)).at(0, 15.0003);
}

/// The dishes to produce, full screen.
Prefab createProduceView() {
  constexpr Sprite9Options kBackground{"assets/newImage/scene/waibangCome/bg/2.jpg", {666, 374, 666, 374}, 750, 1624};
  const Sprite9Options panel{
      "assets/newImage/scene/bazhenFood/bg/bg5.jpg", {247, 374, 247, 374}, 750, getRelativeOffsetHeight(939.4598)};
  const CusListOptions dishes{.width = 750, .height = getRelativeOffsetY(713), .hAlign = 1, .lineGap = 0};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image(kBackground)).at(375.0002, -132.0029, Top);
  root.insertWithTag("imgPanel", newSprite9Image(panel)).at(375, 437.9955, Top);
  root.insertWithTag("_CusListView_3", newColumnList(dishes)).at(0.0004, 614.2038, TopLeft);

  auto content = root.insertWithTag("gContent", newGroup()).at(0, 1334);
  addBigAward(content);
  content.insertWithTag("_gChat1", newGroup()).at(291.33, -1123.619);
  content.insertWithTag("_gRank", newGroup()).at(374.9988, -1193);
  addClaimAndCollection(content);

  root.insertWithTag("_gNotice", newGroup()).at(375, 100);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::commonTitle})).at(0, 3);
  return root;
}

/// A dish in that list, from its top-left corner.
Prefab createProduceItem() {
  constexpr Sprite9Options kCard{"assets/newImage/scene/bazhenFood/image/image4.png", {30, 30, 30, 30}, natural, 175};
  constexpr Sprite9Options kFrame{"assets/image/image9/image236.png", {56, 70, 56, 70}, 692, 180};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image(kCard)).anchor(TopLeft);
  auto icon = root.insertWithTag("_gIcon", newGroup()).at(95.2988, 72.65);
  icon.insertWithTag("img_107", newImage("assets/newImage/scene/bazhenFood/dynamic/dish1/2.png")).sized(134, 134);
  root.insertWithTag("_txtIntroduce", newRichText({.size = 22, .width = 316.8051, .yDis = "3"}))
      .at(177.4354, 18.7128, TopLeft);
  root.insertWithTag("_btnProduce", common::newBtn_yellow::createBtn()).at(583.1534, 75.0121);
  root.insertWithTag("_btnCollect", common::newBtn_red::createBtn()).at(585.1071, 76.14);
  root.insertWithTag("_rtxtNum", newRichText()).at(587.3611, 124.0699);
  root.insertWithTag("imgTipBg", newImage(families::kRewardBand)).at(27.3305, 143.7359, Left);
  root.insertWithTag("_txtTip", newText({.text = "reward:", .size = 22})).at(42.6306, 142.6148, Left);
  root.insertWithTag("_gAward", newGroup()).at(345.9993, 209.9017);
  root.insertWithTag("_imgBox", newSprite9Image(kFrame)).at(-0.0426, -1, TopLeft);
  return root;
}

/// A cell of the collection, from its top-left corner.
Prefab createCollectItem() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(40, 28).scaled(0.65);
  root.insertWithTag("imgNumBg", newSprite9Image(kCountPlate)).at(41.2849, 49.6549).alpha255(140);
  root.insertWithTag("imgNumBg_0", newSprite9Image(kCountPlate)).at(40, 50).alpha255(140);
  root.insertWithTag("_rtxtNum", newRichText({.text = "0/1", .size = 20})).at(40, 50);
  return root;
}

/// Popup for choosing an item; the origin is the title plate.
Prefab createChooseView() {
  constexpr CusListOptions kItems{
      .width = 650, .height = 490, .hAlign = 1, .vAlign = 1, .columnCount = 3, .lineGap = 15, .columnGap = 15};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox736::createCommonBox736());
  root.insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtInfo", newText({.width = 651.4925})).at(0, 70.693);
  root.insertWithTag("imgBase", newPanel(660, 500)).at(0.0001, 100, Top);
  root.insertWithTag("_CusListView_13", newGridList(kItems)).at(0, 105.0001, Top);
  root.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(0, 650);
  return root;
}

/// An item of that choice, clipped to 198 x 230 from its top-left corner.
Prefab createChooseItem() {
  Prefab root;
  auto cell = root.insertWithTag("container_3", newContainer(198, 230)).anchor(TopLeft);
  cell.insertWithTag("_btnBox", newTintButton("assets/newImage/scene/prop/img5.png")).at(-98.9997, -115, TopLeft);
  auto centre = cell.insertWithTag("gCenter", newGroup());
  centre.insertWithTag("_gIcon", newGroup()).at(0.8796, -0.5342);
  centre.insertWithTag("_gTag", newGroup()).at(-62.8979, -81.6955).rotated(-45);
  centre.insertWithTag("_txtName", newText({.size = 22, .color = {255, 225, 186}})).at(0, -83.688);
  centre.insertWithTag("imgNumBg", newImage(kLabelPlate)).at(0.0009, 75.6092).sized(166.5713, 25.5748);
  centre.insertWithTag("_txtNum", newRichText({.size = 22, .color = color::detail})).at(0, 75.61);
  cell.insertWithTag("_imgLight", newImage("assets/newImage/scene/prop/imgLight.png"));
  return root;
}

struct ServedDish {
  int number;
  Point at;
};

/// Row by row from the back, so that nearer dishes cover farther ones.
constexpr ServedDish kServedDishes[] = {
    {3, {-30.0919, 483.3563}}, {7, {76.8332, 483.6106}},  {5, {-48.669, 519.5216}},   {4, {93.7159, 515.2243}},
    {1, {-82.603, 567.6853}},  {8, {123.7616, 565.6168}}, {6, {-107.5403, 635.1208}}, {2, {183.4115, 619.4911}},
};

/// The banquet, full screen.
Prefab createAwardAniView() {
  Prefab root;
  auto scene = root.insertWithTag("gContent", newGroup()).at(375, getRelativeOffsetMiddleY(0));
  scene.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/bazhenFood/bg/bg1.jpg")).at(0, 667);
  auto guests = scene.insertWithTag("_gNpcs", newGroup());
  guests.insertWithTag("gNpc1", newGroup()).at(169.5437, 474.9187).scaled(0.8);
  guests.insertWithTag("gNpc2", newGroup()).at(228.711, 505.0755).scaled(0.9);
  guests.insertWithTag("gNpc3", newGroup()).at(297.4101, 542.1049);
  scene.insertWithTag("imgDesk", newBackdrop("assets/newImage/scene/bazhenFood/image/image11.png")).at(0, 667);
  scene.insertWithTag("imgTitle", newImage("assets/newImage/scene/bazhenFood/language/cn_title4.png"))
      .at(8.6924, 76.4773);

  auto dishes = scene.insertWithTag("_gDishes", newGroup());
  for (const ServedDish& dish : kServedDishes) {
    auto place = dishes.insertWithTag(Joined("gDish", dish.number), newGroup()).at(dish.at);
    place.insertWithTag("img",
                        newImage(Joined("assets/newImage/scene/bazhenFood/dynamic/dish2/", dish.number, ".png")));
  }

  auto player = scene.insertWithTag("gMe", newGroup()).at(-214.9531, 903.0409);
  player.insertWithTag("imgMe", newImage("assets/newImage/scene/multiChange/imgMan2.png")).scaled(1.2);
  player.insertWithTag("_gChatMe", newGroup()).at(165.6282, -434.1171);
  scene.insertWithTag("_gChatEmperor", newGroup()).at(92.7554, 248.2473);
  // The design puts the skip button at `getRelativeOffsetY(1066.863)` in the scene, which a taller screen already moves
  // down by half its extra height: the whole extra height again would bring it 145 nearer the bottom edge of a 1624
  // screen. It goes through `getRelativeOffsetMiddleY`, which keeps it 267 above the bottom edge on every screen.
  scene.insertWithTag("_btnSkip", newOverButton("assets/image/button/btn33.png"))
      .at(283.5659, getRelativeOffsetMiddleY(1066.863));
  return root;
}

}  // namespace

FABS_MODULE(createProduceView, createProduceItem, createCollectItem, createChooseView, createChooseItem,
            createAwardAniView);
// The banquet, "a full-screen animation scene".
FABS_PLACE(screen, createAwardAniView);
// A popup in the 736-high frame, measured from the frame's title plate at the origin.
FABS_PLACE(centred, createChooseView);
// The produce screen, "a full-screen view" under its top bar.
FABS_PLACE(screen.larger(edge::left | edge::top | edge::bottom,
                         "the background starts 132 above the top, the panel reaches 43 below the bottom edge and the "
                         "big award overhangs the left"),
           createProduceView);
// A copy of the chooseable award item, "a cell 198 x 230", its container "anchored at its top-left".
FABS_PLACE(in("createChooseView", "_CusListView_13").box(198, 230), createChooseItem);
// A dish row is "a row measured from its top-left".
// "A row measured from its top-left", its frame `_imgBox`, "692 x 180, is drawn last, over all": a row 692 wide.
FABS_PLACE(in("createProduceView", "_CusListView_3").box(692, 0).origin(0, 0), createProduceItem);
// "A cell measured from its top-left and centred at x 40": 80 wide, so that the collection strip, which centres its
// cells, puts each about its centre whatever its count measures.
FABS_PLACE(in("createProduceView", "_CusListView_15").box(80, 0).origin(0, 0), createCollectItem);
}  // namespace assets::fabs::active::bazhenFoodView::bazhenFoodFabs
