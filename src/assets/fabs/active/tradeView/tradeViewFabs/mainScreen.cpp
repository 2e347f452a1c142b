// The sea trade's main screen and the small pieces that are placed on it.
#include "assets/fabs/active/tradeView/tradeParts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/classicControls.hpp"

namespace assets::fabs::active::tradeView::tradeViewFabs {
namespace {

using families::kOwnLineGreen;

constexpr families::RankColumn kOwnAllianceColumns[] = {
    {"_textMyIndex", "暂无排名.", -328, 0, Left},
    {"_textMyAlliName", "我的联盟昵称", -212, 0, Left},
    {"_textMyArea", "10001区", 49},
    {"_textMyAlliGold", "总资金:9999999", 125, 0, Left},
};
constexpr families::RankColumn kAllianceColumns[] = {
    {"_txtIndex", "1.", 27, 0, Left},
    {"_txtName", "一二三四五六七八", 56, 0, Left},
    {"_txtArea", "10001区", 355},
    {"_txtScore", "总资金:9999999999", 480, 0, Left},
};

void addRankPanel(Handle bottom) {
  auto panel = bottom.insertWithTag("_gRank", newGroup()).at(0, 58);
  panel.insertWithTag("imgBg", newSprite9Image({"assets/image/image9/image205.png", {43, 119, 43, 119}, 750, 200}))
      .at(0, 20);
  panel.insertWithTag("txtTitle", newText({.text = "联盟排名"})).at(0, -60);
  panel.insertWithTag("imgListBg", newImage("assets/image/scene2/trade/image/image14.png")).at(0, 38.69).height(170);
  panel.insertWithTag("_scrollView", newVerticalScrollView(710, 152)).at(-355, -37, TopLeft);
  families::addOwnRankLine(panel, kOwnAllianceColumns, 26, 708, -1).at(0, 101);
}

void addShipButtons(Handle bottom) {
  auto buttons = bottom.insertWithTag("_gBtnMyShip", newGroup()).at(-265, -140);
  buttons.insertWithTag("_btnRefreshShip", newOverButton("assets/image/scene2/trade/btn/btn2.png")).height(222);
  buttons.insertWithTag("_btnRz", newImage("assets/image/scene2/trade/btn/cn_rz.png")).at(517.18, 5.01);
  auto caption = buttons.insertWithTag("Group_127", newGroup()).at(0, 36);
  caption.insertWithTag("imgBg", newImage("assets/image/scene2/trade/image/image13.png"));
  caption.insertWithTag("txtCaption", newText({.text = "刷新船只", .color = {248, 239, 255}})).at(0, -14);
  caption.insertWithTag("_txtTime", newText({.text = "00:00:50", .color = kOwnLineGreen})).at(0, 17);
}

void addDetailsRow(Handle top) {
  auto row = top.insertWithTag("gDetails", newGroup()).at(0, 144.48);
  row.insertWithTag("imgBg", newImage(families::kDetailsStrip)).at(375, -19.44, Right);
  row.insertWithTag("_gNotActiveTime", newGroup());
  row.insertWithTag("_btnActiveDetails", newOverButton(families::kDetailsButton)).at(-287.67, 0);
  row.insertWithTag("_imgRed", newImage(art::redDot)).at(-238.94, -45.4);
  auto notice = row.insertWithTag("_gNoTake", newGroup()).at(0, 74.67);
  notice.insertWithTag("imgBg", newImage("assets/image/scene/multiListRank/titlebox/titlebox7.png")).sized(600, 96);
  notice.insertWithTag("txtNoTake1", newText({.text = "no certificate"})).at(0, -20);
  notice.insertWithTag("txtNoTake2", newText({.text = "暂无资格参与本次活动"})).at(0, 20);
}

/// Main screen: a viewport for the map under the alliance ranks and the top plate.
Prefab createMainView() {
  Prefab root;
  auto map = root.insertWithTag("gMap", newGroup()).at(375, 667);
  map.insertWithTag("_cusScrollMap", newHorizontalScrollView(750, getRelativeOffsetY(1334))).at(-375, -667, TopLeft);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1109));
  addRankPanel(bottom);
  addShipButtons(bottom);

  auto top = root.insertWithTag("gTop", newGroup()).at(375, 0);
  addDetailsRow(top);
  addTopPlate(top);
  addHangingCloseButton(top);
  auto title = top.insertWithTag("_gTitle", newGroup()).at(0, 33);
  title.insertWithTag("imgTitle", newImage("assets/image/scene2/trade/title/1.png"));
  return root;
}

/// A row of the alliance ranks, from its left end.
Prefab createMainRankView() { return families::rankStripRow(kAllianceColumns, {.size = 26, .color = color::grey}); }

/// The marker of the player's ship, on the origin, with the sailing time to its right.
Prefab createMyShipItem() {
  constexpr Face kSpeedUp{"assets/image/scene2/trade/btn/btn3.png", kButtonInsets};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/bg/bg23.png", {5, 5, 5, 5}, 300}))
      .at(112.55, -12.06)
      .alpha255(191);
  root.insertWithTag("imgPos", newImage("assets/image/scene2/trade/other/myPos.png"));
  root.insertWithTag("txtTip", newText({.text = "航行中:", .size = 20, .color = kOwnLineGreen})).at(47, -27.28, Left);
  root.insertWithTag("_txtTime", newText({.text = "00:00:50", .size = 20, .color = kOwnLineGreen})).at(47, 1.21, Left);
  root.insertWithTag("_btnAddSpeed", newShrinkButton(kSpeedUp, 0.9)).at(189.17, -13.08);
  return root;
}

/// The funds and the time until new goods come, on a line through the origin.
Prefab createRefreshTime() {
  Prefab root;
  root.insertWithTag("_imgGold", newImage(kGoldIcon)).at(-60, 0);
  root.insertWithTag("_richTxtGold", newRichText({.text = "1000/10000", .size = 22, .color = kOwnLineGreen}))
      .at(-30, 0, Left);
  root.insertWithTag("_richTxtTime", newRichText({.text = "商品刷新：00:12:12", .size = 22})).at(340, 0, Right);
  return root;
}

/// The notice of new goods, centred on the origin.
Prefab createPropRefresh() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene/jueDiYaMen/box/box17.png"));
  root.insertWithTag("txtTip", newText({.text = "所有城市商品已全部刷新", .size = 28}));
  return root;
}

/// The closed-hours panel, centred on the origin.
Prefab createNoActiveTime() { return families::closedHoursNotice(); }

/// A ship's picture, centred on the origin.
Prefab createShipItem() {
  Prefab root;
  root.insertWithTag("imgShip", newImage(kGoodsCard)).sized(214, 179);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMainRankView, createMyShipItem, createRefreshTime, createPropRefresh,
            createNoActiveTime, createShipItem);
// The sea-trade main screen, a map viewport over the whole screen.
FABS_PLACE(screen, createMainView);
// Small trees that the controller places on the screen: the refresh notice and the ship picture are centred on their
// origin.
FABS_PLACE(popup, createPropRefresh, createShipItem);
// "Where the own ship marker, the funds and refresh strip, the refresh notice and the ship picture are placed" is left
// open, "since no slot of these layouts names them": the marker ("with a plate 300 wide at its right") and the strip
// ("from 60 left to 340 right of its origin") are each shown alone.
FABS_PLACE(row, createMyShipItem);
// The funds and refresh strip: "three root fields on one line through the origin", "from 60 left to 340 right of its
// origin".
FABS_PLACE(row.box(400, 0, 60, 0).centredOnOrigin(display::kY), createRefreshTime);
// `_gNotActiveTime`, "the slot into which the controller puts the closed-hours panel", "600 × 200 ... centred on the
// origin".
FABS_PLACE(in("createMainView", "_gNotActiveTime").box(600, 200).centredOnOrigin(), createNoActiveTime);
// "A row 710 wide and 30 high for the list `_scrollView` of the main screen; x is measured from the list's left edge,
// y from the row's middle line": the first row's origin at the content's left edge, 15 down.
FABS_PLACE(in("createMainView", "_scrollView").box(710, 30, 0, 15).at(0, 15), createMainRankView);
}  // namespace assets::fabs::active::tradeView::tradeViewFabs
