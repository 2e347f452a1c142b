// The five blessings' team list, rank rows and popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs1 {
namespace {

/// The team's members, in screen coordinates.
Prefab createTeamList() {
  constexpr Sprite9Options kBackground{"assets/newImage/scene/fiveBless/bg/bg3.jpg", {1166, 247, 128, 247}, 750, 1624};
  Prefab root;
  root.insertWithTag("img_bg", newSprite9Image(kBackground)).at(375, 64, Top);
  root.insertWithTag("img_titleBg", newImage("assets/newImage/scene/groomSearch/image/2.png")).at(375, 319);
  root.insertWithTag("_bm_tip", newPopupTitle(42)).at(375, 319);
  root.insertWithTag("img_nameBg", newImage(art::plate)).at(375, 370).sized(300, 35);
  root.insertWithTag("_txt_teamName", newBodyText()).at(375, 370);
  root.insertWithTag("_cs_cusScrollView", newVerticalScrollView(646, 450)).at(375, 389, Top);
  return root;
}

/// A member or a free place in that list, centred on its origin.
Prefab createTeamListItem() {
  Prefab root;
  root.insertWithTag("_g_itemBg", newGroup());
  root.insertWithTag("_txt_market", newBodyText()).at(-170, -36, Left);
  root.insertWithTag("_txt_name", newRichText({.color = color::darkOutline})).at(-162, 15, Left);

  auto member = root.insertWithTag("_g_have", newGroup());
  member.insertWithTag("_g_head", newGroup()).at(-240, 5).scaled(0.7);
  member.insertWithTag("_img_leader", newImage("assets/newImage/scene/summerPalace/tip/cn_tip2.png")).at(-237.26, 44.2);
  member.insertWithTag("_img_me", newImage("assets/newImage/scene/officalBanquet/other/my.png")).at(-298.95, -46.5);
  auto leave = member.insertWithTag("_g_out", newGroup()).at(253.93, -49.31);
  leave.insertWithTag("_img_bgLeader", newImage("assets/newImage/scene/treasureShip/image/image11.png"));
  leave.insertWithTag("_img_bgMem", newImage("assets/newImage/scene/treasureShip/image/image12.png"));
  leave.insertWithTag("_txt_out", newBodyText({.size = 22})).at(-0.0001, -4.9996);

  auto vacancy = root.insertWithTag("_g_add", newGroup());
  vacancy.insertWithTag("_btn_apply", newTintButton("assets/newImage/scene/servantQizhens/image/image7.png"))
      .at(-0.0008, 22)
      .scaled(0.8);
  vacancy.insertWithTag("_img_redApply", newImage(art::redDot)).at(29.7701, 0.9556);
  return root;
}

/// One of the leading ranks, centred on its origin.
Prefab createTopRankItem() {
  return families::richTopRankRowOf(
      {{"_txt_index", "1", -270}, {"_txt_name", "2", -110}, {"_txt_area", "3", 80}, {"_txt_score", "4", 270}}, 30);
}

/// Rank row of six columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// A small preview of awards, in screen coordinates.
Prefab createAwardPreview() {
  Prefab root;
  auto popup = root.insertWithTag("_g_pop", newGroup()).at(375, 484);
  auto frame = popup.insertWithTag("_g_box", common::commonBox426::createCommonBox426());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/mission/title/cn_title2.png"));
  popup.insertWithTag("img_239", newPanel(668, 300.6667)).at(0, 54.7428, Top);
  popup.insertWithTag("img_442", newImage("assets/image/scene/imperial/image/11.png")).at(0, 82.8284);
  popup.insertWithTag("_txt_tip", newRichText()).at(0.0001, 82.4235);
  popup.insertWithTag("_txt_score", newRichText()).at(-312.159, 132.3827, {0, 0.4357});
  popup.insertWithTag("_txt_award", newText()).at(-312.159, 165.6593, Left);
  popup.insertWithTag("_cs_cusScrollView", newCusScrollView({659, 154})).at(0.0001, 190.9292, Top);
  return root;
}

/// Popup of the props, in screen coordinates.
Prefab createUsePropList() {
  Prefab root;
  auto popup = root.insertWithTag("_g_pop", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  auto frame = popup.insertWithTag("_g_box", common::commonBox946::createCommonBox946()).at(0, -430);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  popup.insertWithTag("imgBase", newPanel(660, 780, {40, 50, 40, 50})).at(0, -355, Top);
  popup.insertWithTag("_cl_cusListView", newColumnList({660, 770})).at(0, -350, Top);
  return root;
}

/// A prop in that list, centred on its origin.
Prefab createUsePropItem() {
  constexpr double kTextX = -177.8283;
  const RichTextOptions effect{.text = "text", .size = 22, .width = 486.0767, .color = color::body};
  Prefab root;
  root.insertWithTag("rt_12", newTouchArea(660, 170));
  root.insertWithTag("_g_prop", newGroup()).at(-245, 0);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_txt_name", newBodyText({.text = "text"})).at(kTextX, -45.5136, Left);
  info.insertWithTag("_txt_num", newBodyText({.text = "text", .size = 22})).at(kTextX, -3.528, Left);
  info.insertWithTag("_txt_effect", newRichText(effect)).at(kTextX, 14.0068, TopLeft);
  root.insertWithTag("_btn_use", common::newBtn_yellow::createBtn()).at(239.1676, -21.128);
  root.insertWithTag("img_19", newImage(art::line)).at(0.0002, 90.01);
  return root;
}

/// Popup for choosing an item, in screen coordinates.
Prefab createChooseView() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox736::createCommonBox736()).at(375, 334);
  frame.insertWithTag("_bm_title", newBMText({.charSpace = 5}));
  root.insertWithTag("img_5", newPanel(668, 470)).at(378.0642, 454.2286, Top);
  root.insertWithTag("_cusScrollView", newVerticalScrollView(660, 460)).at(379.3445, 467.5792, Top);
  root.insertWithTag("_txt_tip1", newBodyText()).at(67.2292, 414.7562, Left);
  root.insertWithTag("_txt_tip2", newBodyText()).at(363.5726, 896.9897);
  root.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(365.8859, 977.1089);
  return root;
}

/// An item of that choice, centred on its origin.
Prefab createChooseItem() {
  const RichTextOptions name{.size = 22, .color = {255, 225, 186}};
  Prefab root;
  root.insertWithTag("_btn", newTintButton("assets/newImage/scene/prop/img5.png"));
  root.insertWithTag("_g_icon", newGroup()).scaled(1.5);
  root.insertWithTag("_txt_name1", newRichText(name)).at(0, -84);
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/prop/imgLight.png"));
  root.insertWithTag("_txt_name2", newRichText(name)).at(0.5286, 75.1572);
  return root;
}

/// A hint to accept or refuse, in screen coordinates.
Prefab createHintView() {
  Prefab root;
  auto hint = root.insertWithTag("g_9", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  hint.insertWithTag("img_bg", newImage("assets/newImage/scene/vtQiqinshi/image/img13.png"))
      .at(375, 870, Top)
      .sized(750, 309);
  hint.insertWithTag("_txt_tip1", newRichText({.size = 26, .color = color::name})).at(375, 942);
  hint.insertWithTag("_txt_tip2", newRichText({.size = 26, .color = color::name})).at(407.5612, 1120);
  hint.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(245, 1018);
  hint.insertWithTag("_btn_no", common::newBtn_red::createBtn()).at(503, 1018);
  hint.insertWithTag("_chk_box", newTickBox()).at(325, 1120);
  return root;
}

}  // namespace

FABS_MODULE(createTeamList, createTeamListItem, createTopRankItem, createRankViewItem, createAwardPreview,
            createUsePropList, createUsePropItem, createChooseView, createChooseItem, createHintView);
// The team list's panel keeps its design positions from the top, its background running from y 64 down.
FABS_PLACE(screen.larger(edge::bottom, "its background, 750 by 1624, runs down from y 64 to below the bottom edge"),
           createTeamList);
// A prop row, 660 x 170 about its centre; the prop rows go into the prop list popup's `_cl_cusListView`.
FABS_PLACE(in("createUsePropList", "_g_pop/_cl_cusListView").box(660, 170, 330, 85), createUsePropItem);
// Popups whose roots belong at the screen origin: the small award preview at a fixed place from the top, the prop list
// centred on the screen's middle, the choose popup in screen coordinates and the hint popup without a frame.
FABS_PLACE(screen, createAwardPreview, createUsePropList, createChooseView, createHintView);
// "The items of `createChooseItem` go into" the choose popup's scroll view, each "one item, built around its centre",
// with no size given.
FABS_PLACE(in("createChooseView", "_cusScrollView").centredOnOrigin(), createChooseItem);
// A copy of the rank row with six columns, its touch area "630 x 65" centred on its origin; "the module has no rank
// list of its own", so the list that holds it is the controller's and it is shown alone.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The team rows, built around their centre, go one under the other on the view's centre line.
FABS_PLACE(in("createTeamList", "_cs_cusScrollView").onCentreLine(), createTeamListItem);
// "The row of the main view's top-rank scroll view `_cusScrollViewRank` ..., 750 wide like it", on "an invisible touch
// area 750 x 30" centred on its origin.
FABS_PLACE(in("createMainView", "_cusScrollViewRank").box(750, 30, 375, 15), createTopRankItem);
}  // namespace assets::fabs::active::fiveBlessView::fiveBlessViewFabs1
