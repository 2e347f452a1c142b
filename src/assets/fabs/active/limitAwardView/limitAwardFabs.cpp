// The limited-time awards: the list of events, and the goals of one of them.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::limitAwardView::limitAwardFabs {
namespace {

/// Full screen.
Prefab createMainView() {
  Prefab root;
  Sprite9Options background{"assets/newImage/scene/limitAward/image/img1.jpg", {250, 247, 30, 247}, 750};
  root.insertWithTag("imgBg", newSprite9Image(background)).at(375, 0, Top).height(getRelativeOffsetHeight(1334));
  root.insertWithTag("imgBanner", newImage("assets/newImage/scene/limitAward/image/img4.png")).at(0, 76.96497, TopLeft);
  root.insertWithTag("imgTipBg", newImage("assets/newImage/common/image9/img30.png"))
      .at(375.0001, 111.4137)
      .sized(554.3338, 30.8833);
  root.insertWithTag("_txt_tip", newText({.color = color::highlight})).at(375.0001, 111.4137);
  CusListOptions events{.width = 732, .height = getRelativeOffsetY(1164), .hAlign = 1, .lineGap = -15};
  root.insertWithTag("_cl_list", newColumnList(events)).at(374.9998, 165.3103, Top);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38.5);
  return root;
}

/// An event's card, from its top-left corner.
Prefab createMainItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/limitAward/image/img2.png")).anchor(TopLeft);
  Sprite9Options plate{"assets/newImage/scene/limitAward/image/img3.png", {13, 112, 13, 112}};
  root.insertWithTag("_img_titlebg", newSprite9Image(plate)).at(0, 69.2212, Left);
  root.insertWithTag("_txt_time1", newBodyText()).at(49.5852, 131.4669, Left);
  root.insertWithTag("_txt_time2", newBodyText()).at(49.5852, 169.1919, Left);
  auto title = root.insertWithTag("_g_title", newGroup()).at(24.8417, 69.2212);
  title.insertWithTag("img_7", newImage("assets/image/tip/limit_tip/1.png")).anchor(Left);
  root.insertWithTag("_btn_into", common::newBtn_blue::createBtn()).at(598.5719, 148.3951);
  root.insertWithTag("_img_red", newImage(art::redDot)).at(666.9719, 125.3951);
  return root;
}

/// The popup of an event's goals; the origin is its title plate.
Prefab createAwardView() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_1", newPanel(664, 936.1935)).at(0, 55.7702, Top);
  CusListOptions goals{.width = 651, .height = 923, .lineGap = 15, .leftPadding = 10};
  root.insertWithTag("_cl_list", newColumnList(goals)).at(0, 62.2606, Top);
  root.insertWithTag("_btn_plan", common::newBtn_blue::createBtn()).at(-159.9999, 1056.796);
  root.insertWithTag("_btn_oneGet", common::newBtn_blue::createBtn()).at(160.0001, 1056.796);
  root.insertWithTag("_txt_tip", newText({.width = 677.4463, .color = color::grey, .align = "right"}))
      .at(341.8097, 1136.186, TopRight);
  return root;
}

/// A goal, from its top-left corner.
Prefab createAwardItem() {
  constexpr Point kTitlePlace{330.8195, 28.4622};
  Prefab root;
  Sprite9Options plate{"assets/image/scene/imperial/image/10.png", {117, 220, 117, 220}, 636.6849};
  root.insertWithTag("_img_bg", newSprite9Image(plate)).at(-3.6805, 0, TopLeft);
  root.insertWithTag("img_3", newImage("assets/image/scene2/show/image/image10.png")).at(kTitlePlace);
  root.insertWithTag("_bm_tip", newBMText({.size = 32, .font = font::activeTip, .charSpace = 5})).at(kTitlePlace);
  root.insertWithTag("_g_Award", newGroup()).at(6.0148, 63.6314);
  auto bottom = root.insertWithTag("_g_bottom", newGroup()).at(326.2992, 190.5004);
  bottom.insertWithTag("_txt_tip", newRichText({.width = 402.6125, .yDis = "5"})).at(-296.59, 10, TopLeft);
  bottom.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(185.2515, 33.9091);
  bottom.insertWithTag("_img_get", newImage("assets/newImage/common/tip/tip2.png")).at(182.5261, 36.0015);
  return root;
}

/// Rank row of three columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = {families::kFourRankColumns, 3}}); }

}  // namespace

FABS_MODULE(createMainView, createMainItem, createAwardView, createAwardItem, createRankViewItem);
// The screen, in screen coordinates.
FABS_PLACE(screen, createMainView);
// One event card, laid out from its top-left corner.
// Its card keeps its natural size, and its design gives it no width.
FABS_PLACE(in("createMainView", "_cl_list").origin(0, 0), createMainItem);
// One goal row 636.6849 wide, laid out from its top-left corner.
FABS_PLACE(in("createAwardView", "_cl_list").box(636.6849, 0).origin(0, 0), createAwardItem);
// "The generic rank row ... in a three-column form", centred on its origin with the same "touch area (a black filled
// rectangle 630 by 65 ...)"; "which list takes the rank rows" is left open: "no factory of this module builds a list
// for them".
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The award popup is laid out from the frame's origin, the centre of its top edge.
FABS_PLACE(centred, createAwardView);
}  // namespace assets::fabs::active::limitAwardView::limitAwardFabs
