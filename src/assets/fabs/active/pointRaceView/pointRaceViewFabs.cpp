// The points race: its main screen, the rows of its boards and its end view.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/twoBoardPanel.hpp"

namespace assets::fabs::active::pointRaceView::pointRaceViewFabs {
namespace {

using namespace families;

constexpr Color kLinkYellow{254, 251, 0};

constexpr RankColumn kPlayerHeads[] = {
    {"txt_290", "排名", -300},    {"txt_290_0", "玩家昵称", -150}, {"txt_290_1", "区服", 20},
    {"txt_290_2", "夺冠数", 150}, {"txt_290_3", "积分", 285},
};
constexpr RankColumn kServerHeads[] = {
    {"txt_290", "排名", -270},
    {"txt_290_1", "区服", -90},
    {"txt_290_2", "夺冠数", 90},
    {"txt_290_3", "积分", 270},
};

void addChampionAward(Handle root) {
  auto award = root.insertWithTag("gRoleAward", newGroup()).at(375, getRelativeOffsetY(628.9095));
  award.insertWithTag("img_31", newImage("assets/newImage/common/image9/img25.png")).at(0, 261.8).width(534.2241);
  award.insertWithTag("_txtAward", newText({.size = 22, .color = {238, 221, 191}})).at(0, 261.8);
  award.insertWithTag("_gHonor", newGroup()).at(0, 120);
  auto claim = award.insertWithTag("_gBtnAward", newGroup()).at(0, 212.5);
  claim.insertWithTag("_btnAward", common::newBtn_yellow::createBtn());
  claim.insertWithTag("_imgGet", newImage("assets/image/tip/tip22.png")).scaled(0.8);
  auto worship = award.insertWithTag("_gWorship", newGroup()).at(0, 212.5);
  worship.insertWithTag("_btnWorship", common::newBtn_yellow::createBtn());
  worship.insertWithTag("_imgWorship", newImage("assets/image/other/worshiped.png"));
}

void addRaceInfo(Handle root) {
  auto info = root.insertWithTag("gActiveInfo", newGroup()).at(375, 190);
  info.insertWithTag("img_7", newSprite9Image({art::plate, {14, 124, 14, 124}, 652.1711, 101.7141})).at(0, -116.5, Top);
  info.insertWithTag("_txtActiveName", newText({.color = kLinkYellow})).at(0, -97);
  auto addLine = [&](std::string_view tag, std::string_view text, Point leftEnd) {
    info.insertWithTag(tag, newRichText({.text = text, .size = 20, .color = color::detail})).at(leftEnd, Left);
  };
  addLine("_rtxtDate", "data", {-270, -65});
  addLine("_rtxtArea", "area", {-270, -36});
  addLine("_rtxtTime", "time", {70, -65});
  auto link = info.insertWithTag("_gAreaLink", newGroup()).at(-270, -36);
  link.insertWithTag("_rtxtAreaLink", newRichText({.text = "参赛区服", .size = 20, .color = kLinkYellow})).anchor(Left);
  link.insertWithTag("_txtAreaLine", newText({.text = "__________", .size = 20, .color = kLinkYellow}))
      .at(40, 4)
      .scaled(0.8388, 1);
  info.insertWithTag("_btnDetail", newTintButton("assets/newImage/common/button/btn26.png")).at(-326, -95);
}

/// It reaches further down on a taller screen.
void addSideStrip(Handle root) {
  constexpr double kTop = -435;
  auto strip = root.insertWithTag("_gActive", newGroup()).at(0, 660);
  strip.insertWithTag("_rectBg", newRect({128, getRelativeOffsetHeight(543.7657), color::black}))
      .at(0, kTop, TopLeft)
      .alpha255(76);
  strip.insertWithTag("_imgTop", newImage("assets/newImage/scene/pointRace/wooden_top.png")).at(0, kTop, Left);
  strip.insertWithTag("_imgBottom", newImage("assets/newImage/scene/pointRace/wooden_down.png"))
      .at(0, getRelativeOffsetY(108.8555), TopLeft);
  ScrollViewOptions list{.width = 124, .height = getRelativeOffsetY(541), .horizontalScrollDisabled = true};
  strip.insertWithTag("_scrollViewAC", newScrollView(list)).at(2, kTop + 2, TopLeft);
  auto tab = strip.insertWithTag("_gStretchBtn", newGroup()).at(154, kTop);
  tab.insertWithTag("_imgOpen", newImage("assets/newImage/scene/pointRace/cn_tip2.png")).at(0, 107);
  tab.insertWithTag("_imgNoOpen", newImage("assets/newImage/scene/pointRace/cn_tip1.png")).at(0, 107);
  tab.insertWithTag("_btnOpen", newTouchArea(51.7018, 214.3905)).at(0, 107);
}

constexpr double kHeadsY = -371.2;

void addPointsBoard(Handle ranks) {
  auto board = ranks.insertWithTag("_gPerRank", newGroup()).at(375, 0);
  board.insertWithTag("img_711", newImage("assets/newImage/common/bg/4.jpg")).at(0, -217.5).sized(750, 334.9103);
  board.insertWithTag("img_713", newImage("assets/newImage/common/box/21.png")).at(0, -420).sized(750, 71);
  board.insertWithTag("txt_289", newText({.text = "积分排行榜"})).at(0, -420);
  board.insertWithTag("rect_21", newRect({750, 40, color::black})).at(0, -70).alpha255(127);
  auto heads = board.insertWithTag("gTop", newGroup());
  addRankTexts(heads, kPlayerHeads, {.y = kHeadsY});
  heads.child("txt_290").anchor(0.5416, 0.6792).at(-298, kHeadsY + 5);
  board.insertWithTag("img_70", newPanel(737.7402, 200.3077, {39, 39, 39, 39})).at(0, -350, Top);
}

void addTabbedBoard(Handle ranks) {
  auto board = ranks.insertWithTag("_gBothRank", newGroup()).at(375, kHeadsY + 91).hidden();
  addBoardBackground(board, "imgRankBg", 327.9888);
  addBoardTabs(board, "_gTab");
  addPanelHeadStrip(board);
  addRankTexts(board.insertWithTag("_gTop_1", newGroup()).at(0, -91).hidden(), kPlayerHeads, {});
  addRankTexts(board.insertWithTag("_gTop_2", newGroup()).at(0, -91), kServerHeads, {});
}

/// The main screen, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/pointRace/bg1.jpg"));
  root.insertWithTag("_gRole", newGroup()).at(375, getRelativeOffsetY(521.1569)).scaled(0.8);
  root.insertWithTag("img_463", newImage("assets/newImage/scene/pointRace/desk.png"))
      .at(385, getRelativeOffsetY(793.5703));
  addChampionAward(root);
  addRaceInfo(root);
  root.insertWithTag("_gBarrage", newGroup());
  addSideStrip(root);

  auto ranks = root.insertWithTag("gRank", newGroup()).at(0, getRelativeOffsetY(1384));
  addPointsBoard(ranks);
  addTabbedBoard(ranks);
  ranks.insertWithTag("_gRankDetail", newGroup()).at(375, kHeadsY);
  ranks.insertWithTag("_txtNoRank", newText()).at(375, -250);
  ranks.insertWithTag("_gMyInfo", newGroup()).at(20, -125);
  addBoardLink(ranks, "_txtRankTip", "点击查看完整榜单").at(645, -128);

  auto bar = root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 28);
  bar.insertWithTag("img_468", newImage("assets/newImage/scene/pointRace/cn_title1.png"));
  root.insertWithTag("_txtTip", newText({.text = "tip", .size = 20})).at(735.2, getRelativeOffsetY(1314.081), Right);
  return root;
}

/// A text under each of `heads`, tagged in turn with `tags`.
void addValues(Handle row, std::span<const RankColumn> heads, std::initializer_list<std::string_view> tags) {
  auto head = heads.begin();
  for (std::string_view tag : tags) row.insertWithTag(tag, newText({.size = 22})).at((head++)->x, 0);
}

/// A server's row, centred on its origin.
Prefab createAreaRankItem() {
  Prefab root;
  addValues(root, kServerHeads, {"_txtIndex", "_txtArea", "_txtNum", "_txtScore"});
  return root;
}

/// A player's row with a slot for the rank, centred on its origin.
Prefab createPersonalRankItem() {
  Prefab root;
  root.insertWithTag("_gIndex", newGroup()).at(kPlayerHeads[0].x, 0);
  addValues(root, std::span(kPlayerHeads).subspan(1), {"_txtName", "_txtArea", "_txtNum", "_txtScore"});
  return root;
}

/// A player's row with the rank as a text, centred on its origin.
Prefab createPersonalRankItem_1() {
  Prefab root;
  addValues(root, kPlayerHeads, {"_txtIndex", "_txtName", "_txtArea", "_txtNum", "_txtScore"});
  return root;
}

/// Three lines for when the race is over, centred on the origin.
Prefab createEndView() {
  Prefab root;
  root.insertWithTag("img_2", newImage("assets/newImage/scene/pointRace/bg2.jpg"))
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("img_3", newSprite9Image({art::shade, {32, 124, 32, 124}, 653.3834, 270.7396}));
  for (int i = 1; i <= 3; ++i) root.insertWithTag(Joined("_rtxt", i), newRichText({.size = 28})).at(0, 60 * (i - 2));
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createAreaRankItem, createPersonalRankItem, createPersonalRankItem_1, createEndView);
// The end view is centred on its origin.
FABS_PLACE(popup, createEndView);
// The main screen, its root at the top-left corner of the design canvas.
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 17 above the top edge"), createMainView);
// `_gRankDetail`, "on the centre line at the height of the column heads", "receives the rank rows": a server row,
// "centred on the row's line ... under the server heads", and the personal rows, under the personal heads. How far
// below the heads the controller sets the first row, and the rows' step, the design leaves to it ("the factory fixes
// only the slots, their places"): each row stands at the slot's origin, on the heads' line, until it is laid out.
FABS_PLACE(in("createMainView", "gRank/_gRankDetail"), createAreaRankItem, createPersonalRankItem,
           createPersonalRankItem_1);
}  // namespace assets::fabs::active::pointRaceView::pointRaceViewFabs
