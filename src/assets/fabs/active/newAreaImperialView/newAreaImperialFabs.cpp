// The grid dig's clues, its stele and its rank row.
#include "assets/fabs/active/newAreaLayouts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::newAreaImperialView::newAreaImperialFabs {
namespace {

using namespace newArea;

/// A rank under the map; the origin is the row's top-left corner.
Prefab createBottomRankItem() { return bottomRankRow({.color = color::body}); }

/// The list of clues, centred on its origin.
Prefab createCluePop() {
  const CusListOptions clues{.width = 652,
                             .height = 930,
                             .lineGap = 12,
                             .columnGap = 0,
                             .topPadding = 12,
                             .bottomPadding = 12,
                             .leftPadding = 9,
                             .isBounceEnabled = true};
  const RichTextOptions none{
      .size = 28, .width = 650, .color = {147, 147, 147}, .align = 0.5, .valign = 0.5, .yDis = "10"};
  const TextOptions tip{.size = 22, .width = 700, .color = color::midGrey, .align = "right"};

  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946()).at(0, -540);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(0, -540);
  root.insertWithTag("img_2", newPanel(656, 938)).at(0, -468, Top);
  root.insertWithTag("_cl_view", newColumnList(clues)).at(0, -464, Top);
  root.insertWithTag("_txt_none", newRichText(none));
  root.insertWithTag("_txt_tip", newText(tip)).at(350, 592, TopRight);
  return root;
}

/// A clue to scratch free, centred on its origin.
Prefab createClueItem() {
  constexpr double kLineY = -22;
  constexpr Face kMark{"assets/image/scene/imperial/image/17.png", {45, 45, 45, 45}, 631};

  Prefab root;
  root.insertWithTag("img_14", newImage("assets/image/scene/imperial/image/13.png"));
  root.insertWithTag("img_16", newImage("assets/newImage/common/other/rank4.png"))
      .at(-266, kLineY)
      .scaled(1.2)
      .alpha255(140);
  root.insertWithTag("img_18", newImage("assets/image/scene/imperial/image/14.png")).at(-30, kLineY);
  root.insertWithTag("_img_hide", newImage("assets/image/scene/imperial/image/16.png")).at(240, kLineY).alpha255(178);
  root.insertWithTag("_txt_index", newCentredText({.text = "2", .size = 26, .color = {220, 209, 188}}))
      .at(-266, kLineY);
  root.insertWithTag("_txt_clue", newCentredText({.size = 24})).at(-220, kLineY, Left);
  root.insertWithTag("_txt_time", newCentredText({.size = 24, .color = color::darkOutline})).at(297, 38, Right);
  root.insertWithTag("_g_scratch", newGroup()).insertWithTag("_g_snapshot", newGroup()).at(-30, kLineY);
  root.insertWithTag("_btn_mark", newButton({kMark, kMark}));
  root.insertWithTag("_txt_hide", newCentredText({.size = 26, .color = color::green})).at(240, kLineY);
  return root;
}

/// The stele with its rules and award; the origin is the title plate.
Prefab createStonePop() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgBg", newPanel(664, 996)).at(0, 1052, Bottom);
  root.insertWithTag("img_5", newImage("assets/image/scene/imperial/bg/bg5.jpg")).at(0, 345);
  auto stone = root.insertWithTag("_g_btnStone", newGroup()).at(0, 355);
  stone.insertWithTag("img_stone", newImage(kStone)).scaled(1.15);
  stone.insertWithTag("_g_stele", newGroup()).at(3, -18).scaled(1.15);
  root.insertWithTag("img1233_0", newImage(art::plate)).at(0, 587).height(66);
  root.insertWithTag("_txt_1", newCentredText({.size = 26})).at(0, 573);
  root.insertWithTag("_txt_2", newCentredText({.size = 26, .color = color::green})).at(0, 602);
  addStoneBadge(root, {140, 208});
  root.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_btn_jiDian", common::newBtn_yellow::createBtn()).at(0, 517);
  root.insertWithTag("_g_clueBtn", newGroup()).at(240, 560);
  addRulesAndAward(root, 32, color::amber);
  return root;
}

}  // namespace

FABS_MODULE(createBottomRankItem, createCluePop, createClueItem, createStonePop);
// The clue list popup's 1166-high frame and panel stand about its origin, the panel from 468 above it.
FABS_PLACE(popup, createCluePop);
// "One clue row, centred on its origin", for the clue popup's list `_cl_view` of "the clue rows", with "a button as
// wide as the row", "631 wide, natural height, ... centred on the origin".
FABS_PLACE(in("createCluePop", "_cl_view").box(631, 0).centredOnOrigin(), createClueItem);
// A bottom rank row of three columns, laid out from its top-left corner.
FABS_PLACE(row.origin(0, 0), createBottomRankItem);
// The stele popup is laid out downward from its origin, the 1166-high frame's top on it.
FABS_PLACE(centred, createStonePop);
}  // namespace assets::fabs::active::newAreaImperialView::newAreaImperialFabs
