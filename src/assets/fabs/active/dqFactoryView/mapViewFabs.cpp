// The map on which orders are taken and delivered: its houses and figures, its ranks and its order popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/serverRankPanel.hpp"

namespace assets::fabs::active::dqFactoryView::mapViewFabs {
namespace {

using families::RankColumn;

constexpr std::string_view kChatBubble = "assets/image/chat/chat5.png";
constexpr std::string_view kOrderPanel = "assets/newImage/common/bg/20.png";

Handle addScenery(Handle parent, int number, Point place, Anchor anchor) {
  const Joined path("assets/newImage/scene/dqFactory/img_map", number, ".png");
  return parent.insertWithTag(Joined("imgMapOther", number), newImage(path)).at(place, anchor).scaled(0.42);
}

void addNpcs(Handle map) {
  auto npcs = map.insertWithTag("_gNpc", newGroup()).at(-375.01, -667);
  addScenery(npcs, 1, {368.48, 1120}, {0.4871, 0.7139}).sized(804, 681);
  addScenery(npcs, 2, {141, 630.58}, Bottom);
  addScenery(npcs, 3, {626.67, 643.59}, {0.5044, 1});
  npcs.insertWithTag("g4", newGroup()).at(386.96, 548.18).scaled(0.8);
  npcs.insertWithTag("g3", newGroup()).at(614.21, 667.33).scaled(0.8);
  npcs.insertWithTag("g2", newGroup()).at(126.34, 685.81).scaled(0.8);
  npcs.insertWithTag("g1", newGroup()).at(356.04, 798.70).scaled(0.8);
  npcs.insertWithTag("g0", newGroup()).at(639.26, 908.96).scaled(0.9);

  auto reorder = npcs.insertWithTag("gReGive", newGroup()).at(409.28, 1178.59);
  auto chat = reorder.insertWithTag("_gReGetOrderChat", newGroup()).at(11.09, -86.53);
  chat.insertWithTag("imgBg", newImage(kChatBubble)).sized(181.5374, 69.7208);
  chat.insertWithTag("_txtReGetOrderChat", newText({.size = 20, .width = 165.9126})).at(-83.14, -28.35, TopLeft);
  constexpr std::string_view kFigure = "assets/newImage/scene/dqFactory/imgReGetOrderNpc.png";
  reorder.insertWithTag("_btnReGetOrder", newTintButton(kFigure)).at(2.70, -12.61).scaled(-0.85, 0.85);
}

void addMap(Handle root) {
  const ScrollViewOptions sideways{.width = 750, .height = getRelativeOffsetY(1334), .verticalScrollDisabled = true};
  auto window = root.insertWithTag("_scrollViewMain", newCusScrollView(sideways)).at(0, 0.5 * H(), Left);
  auto map = window.insertWithTag("_containerMap", newContainer(900, 1334)).at(450, 667);
  map.insertWithTag("_imgBg", newImage("assets/newImage/scene/dqFactory/bg.jpg")).sized(900, 1624);
  map.insertWithTag("_gMapEffect", newGroup()).at(-450, 667);
  addNpcs(map);
  map.insertWithTag("_gOutDoorNpc", newGroup()).at(-115.12, 473.34);
  map.insertWithTag("_gOutDoorChat", newGroup()).at(-115.12, 473.34);
  addScenery(map, 4, {-158.79, 723.48}, {0.5044, 1}).sized(1096, 716);
  addScenery(map, 5, {-401.66, -44.35}, {0.5044, 1});
}

void addOrderRow(Handle root) {
  constexpr RichTextOptions kCount{.text = "OrderNum:30/50", .size = 22};
  auto newCountPlate = [](Num width) {
    return newSprite9Image({"assets/newImage/scene/dqFactory/imgBox8.png", {11, 102, 11, 102}, width, 30});
  };
  auto addControl = [&](std::string_view tag, Owned&& control, Num x, double designY) {
    return root.insertWithTag(tag, std::move(control)).at(x, getRelativeOffsetY(designY));
  };
  auto taken = addControl("_gOrderNum", newGroup(), 698.3, 1267.61);
  taken.insertWithTag("imgBg", newCountPlate(249.9778)).at(44, 0, Right);
  taken.insertWithTag("_rtxtOrderNum", newRichText(kCount)).anchor(1, 0.5479);
  addControl("_btnGiveOrder", newTintButton("assets/newImage/scene/dqFactory/button/btn3.png"), 123, 1191.65);
  addControl("_imgGiveOrderRed", newImage(art::redCount), 166.77, 1146.301);

  auto given = addControl("_gGiveOrderNum", newGroup(), 23.02, 1267.61);
  given.insertWithTag("imgBg", newCountPlate(natural)).anchor(Left);
  given.insertWithTag("_rtxtGiveNum", newRichText(kCount)).at(20, 0, Left);
  addControl("_btnGetOrder", newTintButton("assets/newImage/scene/dqFactory/button/btn2.png"), 619, 1191.65);
  addControl("_gCD", newGroup(), 630.05, 1192.553);
  addControl("_btnAddOrder", newOverButton(art::addButton), 722.47, 1267.566);
  addControl("_gNotice", newGroup(), 0.5047 * W(), 1316.52);
}

/// The map, full screen.
Prefab createMapView() {
  constexpr Face kDetail{"assets/newImage/common/button/btn26.png", kButtonInsets};
  constexpr std::string_view kGoods = "assets/newImage/scene/dqFactory/button/btn1.png";
  Prefab root;
  addMap(root);
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 227);
  auto experience = root.insertWithTag("_gExp", newGroup()).at(13.62, 378.67);
  experience.insertWithTag("imgBg", newImage("assets/newImage/common/other/expBg.png")).anchor(Left);
  experience.insertWithTag("_rtxtExp", newRichText({.text = "Exp:xxxxx"})).at(20, -6, Left);
  addOrderRow(root);

  root.insertWithTag("_gMask", newGroup());
  root.insertWithTag("_btnGoodsAc", newTintButton(kGoods)).at(679.68, 385.29);
  root.insertWithTag("_imgRedGoodsAc", newImage(art::redCount)).at(713.65, 349.25);
  root.insertWithTag("_rtxtLimit", newRichText({.text = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}))
      .at(382.25, 672.5);
  root.insertWithTag("_objTitle", common::topView2::createTopView()).at(375, 39);
  root.insertWithTag("_btnDetail", newButton({kDetail, kDetail})).at(71.92, 62.21);
  return root;
}

/// The leading players, about its origin. The tabs and the fourth column are hidden.
Prefab createTopRankView() {
  constexpr std::string_view kPlate = "assets/newImage/scene/dqFactory/imgRankBg.png";
  constexpr RankColumn kHeads[] = {
      {"txtRow1", "XXXX", -270, -80.96}, {"txtRow2", "XXXXX", -9.5, -80.96}, {"txtRow3", "XXXXXX", 225, -80.96}};
  Prefab root;
  root.insertWithTag("_imgRankBg", newSprite9Image({kPlate, {47, 39, 31, 39}, 775, 303.754})).at(0, -107.91, Top);
  families::addServerRankTabs(root, -64.41).hidden();
  auto strip = root.insertWithTag("img_226", newImage("assets/newImage/scene/dqFactory/imgRankTip.png"));
  strip.at(0, -103.15, Top).sized(767.3339, 40.6138);
  auto heads = families::addServerRankTexts(root, kHeads, {253, 197, 61}, 67);
  heads.insertWithTag("txtRow4", newText({.text = "XXXXXX", .size = 22, .color = color::yellow}))
      .at(275, -87.96)
      .hidden();
  return root;
}

/// A row of that panel, hanging from its origin.
Prefab createMainViewRankItem() {
  Prefab root = families::serverRankRow({{"_txt1", "RANKINDEX", -270},
                                         {"_txt2", "PLAYNAME", -9.5},
                                         {"_txt3", "SCORE", 225},
                                         {"_txt4", "9999999999", 275}});
  root.exposed("_txt4").hidden();
  return root;
}

/// A house; the origin is the centre of its picture.
Prefab createHouse() {
  constexpr std::string_view kNamePlate = "assets/newImage/scene/dqFactory/house/houseBg.png";
  Prefab root;
  root.insertWithTag("_imgRect", newTouchArea(243.5554, 201.7418)).at(-6.62, 22.56).alpha255(3);
  root.insertWithTag("_gImg", newGroup());
  auto name = root.insertWithTag("_gName", newGroup()).at(-6.79, -74.97);
  name.insertWithTag("_imgNameBg", newSprite9Image({kNamePlate, {15, 19, 15, 19}}));
  name.insertWithTag("_txtName", newText({.text = "XXXXXX", .startColor = color::white, .endColor = {240, 231, 117}}));
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(51.17, -89.73);
  root.insertWithTag("_gEffect", newGroup());
  root.insertWithTag("_gCircleProgress", newGroup()).at(5.89, -103.57);
  return root;
}

/// A figure with its bubbles, about its origin.
Prefab createPlayer() {
  constexpr Sprite9Options kDialog{"assets/newImage/common/other/dialog4.png", {29, 42, 40, 109}, 179.583, 71.9717};
  Prefab root;
  root.insertWithTag("_gNpc", newGroup()).at(0, 47).scaled(0.8);
  auto tip = root.insertWithTag("_gTop", newGroup()).at(0, -88);
  tip.insertWithTag("imgBg", newImage("assets/newImage/scene/dqFactory/other/tipBg.png"));
  auto picture = tip.insertWithTag("Mask_1", cui::newGroup()).at(0.49, -8).scaled(0.42);
  picture.mask("assets/image/other/mask5.jpg");
  picture.insertWithTag("_gTopImg", newGroup()).at(-2.13, -1.41).scaled(2.36);
  tip.insertWithTag("_gEffect", newGroup()).at(0, -8.59);

  auto chat = root.insertWithTag("_gChat", newGroup()).at(0.81, -33.26);
  chat.insertWithTag("_img_chat", newImage(kChatBubble)).at(-0.50, -26.38).sized(138.848, 52.9071);
  chat.insertWithTag("_img_chat1", newSprite9Image(kDialog)).at(-58.44, -20.42, Left);
  chat.insertWithTag("_txtChat", newText({.size = 20})).at(-57, -31.23, Left);
  return root;
}

/// The players' rank, a popup centred on its origin.
Prefab createRankPersonal() {
  constexpr std::string_view kPlate = "assets/image/scene/horseRace/image/image35.png";
  constexpr RankColumn kHeads[] = {
      {"_txtTopRank", "index", -257.64}, {"_txtTopName", "name", -59}, {"_txtTopScore", "xxx", 227}};
  constexpr RankColumn kOwnLines[] = {
      {"_txtName", "xxxxxxx：xxxxxx", -296.25, -41.54, TopLeft},
      {"_txtRank", "xxxxx：100000", -296.25, 11.57, TopLeft},
      {"_txtScore", "xxx：1000", 275.13, -28.54, Right},
  };
  Prefab root;
  root.insertWithTag("_commomBox", common::commonBox1166::createCommonBox946()).at(0.31, -558);
  auto top = root.insertWithTag("gTop", newGroup()).at(0, -43);
  top.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title27.png")).at(0, -515);

  auto middle = root.insertWithTag("gMid", newGroup()).at(0, -94.01);
  middle.insertWithTag("imgBg", newImage(kPlate)).at(0, -400, Top).sized(645, 843.4656);
  middle.insertWithTag("rect_1", newRect({640, 70, color::black})).at(0, -363).alpha255(77);
  families::addRankTexts(middle, kHeads, {.size = 26, .y = -363, .color = color::highlight});
  middle.insertWithTag("_tableView", newDelayTableView({630, 759})).at(-316, -323, TopLeft);
  middle.insertWithTag("_txtNoPlayerTip", newText({.text = "XXXXXXXX", .size = 26}));

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, 453.15);
  bottom.insertWithTag("imgBg", newSprite9Image({kPlate, {10, 10, 10, 10}, 645, 140}));
  families::addRankRichTexts(bottom, kOwnLines, {.size = 26});
  return root;
}

/// A row of that popup, centred on its origin.
Prefab createPersonalItem() {
  constexpr RankColumn kColumns[] = {{"_txtName", "xxxxxxxxxxxxxxxxxxx", -55}, {"_txtScore", "123456", 223}};
  return families::playerRankRow({.columns = kColumns,
                                  .size = 26,
                                  .badgeX = -257.64,
                                  .color = color::warning,
                                  .indexColor = color::white,
                                  .line = "assets/image/scene2/unionclash/other/line5.png",
                                  .touch = families::RowTouch::over});
}

/// The popup of an order that was given, about its origin.
Prefab createBeGiveOrderView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kOrderPanel, {97, 0, 65, 0}})).at(0, -230.5, Top);
  auto plate = root.insertWithTag("img_74", newImage("assets/newImage/common/image9/img25.png"));
  plate.at(0, -72).sized(423.4713, 40.3544).alpha255(102);
  root.insertWithTag("_txtTip", newText({.text = "XXXXXXXXXXXXXXXXXXXX", .color = color::body})).at(0, -73);
  root.insertWithTag("_gItem", newGroup()).at(0, -41);
  root.insertWithTag("img_69", newImage("assets/newImage/scene/dqFactory/title/popTitle5.png")).at(0, -142);
  return root;
}

/// A score beside its picture, about its origin.
Prefab createScoreItem() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(-54, 0);
  root.insertWithTag("_gImgLove", newGroup()).at(-47.22, -3.31);
  root.insertWithTag("_rtxtScore", newRichText({.text = "XXXX:XXXXXX"})).at(-22.94, 0, Left);
  return root;
}

/// The popup of customers who have left, about its origin.
Prefab createLeaveNpcView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kOrderPanel, {97, 209, 65, 178}, natural, 583.4136}))
      .at(0, -230.49, Top);
  root.insertWithTag("_txtTip", newRichText({.text = "xxxxxxxxxxxxx"})).at(0, -76.5);
  root.insertWithTag("_rtxtTip", newRichText({.text = "xxxxxxxxxxxxxxxxxxxxxx"})).at(0, -46.78);
  root.insertWithTag("_rtxtTip2", newRichText({.text = "xxxxxxxxxxxxxxxxxxxxxx"})).at(0, -17.78);
  root.insertWithTag("_csView", newCusScrollView({630, 324})).at(0, 5.94, Top);
  root.insertWithTag("img_5_0", newImage("assets/newImage/scene/dqFactory/title/popTitle4.png")).at(0, -139);
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createTopRankView, createMainViewRankItem, createHouse, createPlayer, createRankPersonal,
            createPersonalItem, createBeGiveOrderView, createScoreItem, createLeaveNpcView);
// The controller "places the houses and figures on the map", the 900 by 1334 map container, whose places count from
// its middle. Which of the map's places take the houses and which the figures is left to the controller ("ties no
// factory to them"): each stands at the map's middle until the controller places it.
FABS_PLACE(in("createMapView", "_scrollViewMain/_containerMap"), createHouse, createPlayer);
// Where the controller shows the score line is left open ("the tree ties no row factory to them"): it is shown alone.
FABS_PLACE(row, createScoreItem);
// The given-order popup stands on a panel of its own, as the leave-NPC popup does, hung from 230.5 above the origin;
// the panel is at the art's own size, so all that surely shows lies above the origin.
FABS_PLACE(popup.offCentre(edge::top,
                           "its panel, at the art's own size, hangs from 230.5 above the origin, and the title, tip "
                           "and content place above it are all that surely show"),
           createBeGiveOrderView);
// The rank popup's 1166-high frame runs from 596 above the origin to 570 below it, and the leave-NPC popup's own
// panel from 230.5 above it to 353 below: each is laid out about its origin.
FABS_PLACE(popup, createRankPersonal, createLeaveNpcView);
// The factory-order map, a full-screen page whose map scrolls sideways under the screen.
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 6 above the top edge"), createMapView);
// The top-rank panel, laid out around its origin, goes into the map's top-rank holder, and its rows into its row
// group `_gItem`, one below the other from the group's origin: the panel it copies puts "a row placed at the group's
// origin" under the column heads, and the copy moves only the group, to (0, -64.41), so the first stands there.
FABS_PLACE(in("createMapView", "_gTopRank").centredOnOrigin(display::kX), createTopRankView);
FABS_PLACE(in("createTopRankView", "_gItem").at(0, 0), createMainViewRankItem);
// "A row 630 wide and 65 high (the size of its touch area)", centred on its origin.
FABS_PLACE(in("createRankPersonal", "gMid/_tableView").box(630, 65, 315, 32.5), createPersonalItem);
}  // namespace assets::fabs::active::dqFactoryView::mapViewFabs
