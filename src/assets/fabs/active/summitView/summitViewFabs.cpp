// The summit's rank board and its rank pages.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/classicControls.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::summitView::summitViewFabs {
namespace {

/// A nine-slice over the whole screen.
void addStretchedBackground(Handle root, std::string_view tag, std::string_view path, Insets edge) {
  root.insertWithTag(tag, newSprite9Image({path, edge, 750, getRelativeOffsetHeight(1334)})).at(0.5 * W(), 0, Top);
}

void addBoardArt(Handle root) {
  root.insertWithTag("imgBg", newImage("assets/image/scene/cabinet/bg/bg18.jpg"))
      .at(0.5 * W(), 12.7, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addStretchedBackground(root, "imgLittleBg", "assets/image/scene2/summit/bg/bg.png", {253, 220, 600, 220});
  root.insertWithTag("imgLight", newImage("assets/image/scene2/summit/image/light.png"))
      .at(0.5 * W(), 0, Top)
      .height(getRelativeOffsetHeight(997.1768));
  root.insertWithTag("imgBottomBg", newImage("assets/image/scene2/summit/image/detail.png"))
      .at(0.5 * W(), getRelativeOffsetY(991.67), Top)
      .sized(750, 412);
}

void addFootButtons(Handle root) {
  auto addPlace = [&](std::string_view tag, double share) {
    return root.insertWithTag(tag, newGroup()).at(share * W(), 0.97 * H());
  };
  families::addClassicButton(addPlace("gBtnActiveShop", 0.22), "_btnActiveShop", "txt_16", "活动商城");
  families::addClassicButton(addPlace("gBtnRank", 0.5), "_btnRank", "txt_18", "排名奖励");
  families::addClassicButton(addPlace("gBtnWorship", 0.78), "_btnWorship", "txt_19", "点赞");
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(444.5, 0.9507 * H());
}

/// Main screen: the board over the enter button and a lower panel.
Prefab createMainView() {
  constexpr Face kClose{"assets/image/button/btn67.png", kButtonInsets};
  Prefab root;
  addBoardArt(root);
  root.insertWithTag("_btnEnter", common::btn_red::createBtn()).at(0.5 * W(), getRelativeOffsetY(834));
  root.insertWithTag("_btnClose", newShrinkButton(kClose, 0.9)).at(742.5, 17.9, TopRight);
  addFootButtons(root);
  root.insertWithTag("_txtTip", newText({.text = "暂无榜单数据", .size = 28, .color = color::highlight}))
      .at(0.5 * W(), 455.24);
  root.insertWithTag("_tableView", newVerticalScrollView(665, getRelativeOffsetY(475))).at(43, 252, TopLeft);
  root.insertWithTag("_txtIsPlayer",
                     newText({.text = "大人未拥有凭证,无法参与本次活动", .size = 22, .color = {255, 0, 0}}))
      .at(0.0442 * W(), 0.8341001 * H(), Left);
  auto clip = newScrollView(
      {.topPadding = 10, .bottomPadding = 10, .horizontalScrollDisabled = true, .verticalScrollDisabled = true});
  root.insertWithTag("_scrollView", std::move(clip)).at(30.4, getRelativeOffsetY(1050.11), TopLeft).sized(710, 200);
  root.insertWithTag("_gTip", newGroup()).at(0.5 * W(), 219);
  return root;
}

/// A bare row of the board, centred on its origin.
Prefab createItemView() {
  Prefab root;
  root.insertWithTag("imgItemLine", newImage("assets/image/scene2/summit/image/line.png")).at(0, 5);
  root.insertWithTag("rect_2", newTouchArea(670, 60));
  return root;
}

Owned newRankTab(std::string_view caption) {
  return newOverButton("assets/image/scene/imperial/image/tab.png",
                       {.text = caption, .size = 26, .defaultColor = {230, 230, 250}, .overColor = {255, 249, 215}});
}

/// The page with the personal and the server ranks, full screen.
Prefab createRankView() {
  Prefab root;
  addStretchedBackground(root, "imgBg", "assets/image/scene/imperial/image/8.jpg", {387, 247, 0, 247});
  auto top = root.insertWithTag("gTop", newGroup()).at(0.5 * W(), 0.02300001 * H());
  top.insertWithTag("imgBg", newImage(art::imperialStrip));
  top.insertWithTag("imgTitle", newImage("assets/image/scene/imperial/title/title3.png"));
  top.insertWithTag("_btnClose", newOverButton(art::imperialCloseButton)).at(292, 4);

  auto middle = root.insertWithTag("gMid", newGroup()).at(0.5 * W(), 667);
  middle.insertWithTag("imgBg", newSprite9Image({"assets/image/scene/imperial/image/9.png", {10, 10, 10, 10}}))
      .at(0, -482, Top)
      .sized(708, getRelativeOffsetHeight(964));
  middle.insertWithTag("_btnPersonalRank", newRankTab("个人排名")).at(-265, -510);
  middle.insertWithTag("_btnAreaRank", newRankTab("区服排名")).at(-117, -510);

  auto foot = root.insertWithTag("gBottom", newGroup()).at(0.5 * W(), getRelativeOffsetY(1229.948));
  foot.insertWithTag("imgBg", newImage("assets/image/scene/imperial/image/bottom.png")).sized(750, 208);
  return root;
}

/// Rank popup, in screen coordinates.
Prefab createRankItemView() {
  constexpr families::RankColumn kHeads[] = {
      {"txtTopRank", "排名", families::kClassicRankX},
      {"_txtTopName", "玩家昵称", -95},
      {"_txtTopArea", "区服", 80},
      {"txtTopScore", "分数", 220},
  };
  Prefab root;
  families::addClassicFrame(root).at(0.5 * W(), 667);
  auto top = root.insertWithTag("gTop", newGroup()).at(0.5 * W(), 667);
  families::addClassicTitlePlate(top, -513);
  top.insertWithTag("_gTitle", newGroup()).at(0, -513);
  families::addClassicCloseButton(top, -513);

  auto listArea = families::addClassicListArea(root, kHeads).at(0.5 * W(), 613.64);
  listArea.insertWithTag("_tableView", newDelayScrollView({630, 710})).at(families::kClassicTableCorner, TopLeft);

  auto own = families::addClassicFooter(root).at(0.5 * W(), 1107.22);
  auto addText = [&](std::string_view tag, std::string_view text, Point place, Color fill = color::white) {
    own.insertWithTag(tag, newText({.text = text, .size = 26, .color = fill})).at(place, Left);
  };
  addText("_txtNameTip", "玩家昵称：", {-270, -25});
  addText("_txtName", "一二三四五六七八", {-146, -25}, color::highlight);
  addText("txtRank", "排名：", {-270, 30});
  addText("_txtRank", "10000+", {-199, 30}, color::green);
  addText("txtScore", "分数：", {55, 30});
  addText("_txtScore", "19987133152", {124, 30}, color::green);
  return root;
}

/// A row of the rank popup, centred on its origin.
Prefab createListItemView() {
  Prefab root;
  root.insertWithTag("_gRank", newGroup()).at(families::kClassicRankX, 0);
  families::addRankTexts(
      root, {{"_txtName", "一二三四五六七八", -95}, {"_txtArea", "10001区", 80}, {"_txtScore", "9999999999", 220}},
      {.size = 26});
  families::addRankRowLine(root, "assets/image/other/line1.png").width(630);
  families::addRankRowTouchArea(root);
  return root;
}

/// A page that scrolls, full screen.
Prefab createRankListView() {
  Prefab root;
  addStretchedBackground(root, "imgBg", "assets/image/scene2/summit/bg/bg1.jpg", {120, 247, 440, 247});
  root.insertWithTag("_activeScroll", newScrollView({.bottomPadding = 40, .horizontalScrollDisabled = true}))
      .at(0, 84, TopLeft)
      .sized(750, getRelativeOffsetY(1250));
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createItemView, createRankView, createRankItemView, createListItemView, createRankListView);
// The rank page with its personal and server tabs and the scrolling page, each full screen.
FABS_PLACE(screen, createRankView, createRankListView);
// The summit rank popup, its "panel 700 by 1100 at the screen's middle": the panel, centred at (0.5 × W, 667) of the
// root, is its frame, shown at the middle of every screen; on a screen taller than the design the whole popup moves
// down with it.
FABS_PLACE(centred, createRankItemView);
// A bare board row, 670 by 60, its touch area centred on the row; the controller puts the rows into it.
FABS_PLACE(in("createMainView", "_tableView").box(670, 60, 335, 30), createItemView);
// The rank board's main screen, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the lower panel reaches 70 below the bottom edge"), createMainView);
// "A row of the summit rank popup", "630 by 65", its touch area of that size "centred on the row".
FABS_PLACE(in("createRankItemView", "_tableView").box(630, 65, 315, 32.5), createListItemView);
}  // namespace assets::fabs::active::summitView::summitViewFabs
