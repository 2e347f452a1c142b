// Choosing a coin pusher's desk, and leaving one.
#include "assets/fabs/active/ovuCoinPushView/coinPusherLook.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs2 {
namespace {

/// Popup that lists the desks; the origin is the title plate.
Prefab createDeskList() {
  constexpr CusListOptions kList{
      .width = 647, .height = 906, .hAlign = 1, .lineGap = 15, .columnGap = 0, .leftPadding = 3};
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_165", newPanel(664, 922)).at(0, 108, Top);
  root.insertWithTag("_txt_tip", newText({.color = color::grey})).at(0, 1072);
  root.insertWithTag("_txt_none", newText({.size = 26, .color = color::grey})).at(0, 583.9);
  root.insertWithTag("_cl_desk", newColumnList(kList)).at(0, 116.9, Top);

  auto tabs = root.insertWithTag("g_tab", newGroup()).at(-250.1, 79.6);
  tabs.insertWithTag("_btn_tab1", newTabButton("tab1", 28));
  tabs.insertWithTag("_btn_tab2", newTabButton("tab1", 28)).at(162.9, 0);
  auto sort = root.insertWithTag("_g_sort", newGroup()).at(295.1, 79.6);
  sort.insertWithTag("_btn_up", newTintButton("assets/newImage/scene/servant/btn/btnUp.png"));
  sort.insertWithTag("_btn_down", newTintButton("assets/newImage/scene/servant/btn/btnDown.png"));
  return root;
}

/// The seated player and, in the same places, the empty seat.
void addSeat(Handle row) {
  auto seated = row.insertWithTag("_g_sitInfo", newGroup());
  seated.insertWithTag("img_nameBg", newImage(kNamePlate)).at(332, 109.2);
  seated.insertWithTag("_txt_name", newText({.color = color::yellow})).at(170.6, 109.2, Left);
  row.insertWithTag("_g_head", newGroup()).at(99.3, 150.2);

  auto empty = row.insertWithTag("_g_none", newGroup()).at(100, 151.6);
  empty.insertWithTag("img_headBg", newImage("assets/image/headBg/headBg1.png")).scaled(0.9);
  empty.insertWithTag("_txt_none", newText({.color = {163, 153, 140}}));
  empty.insertWithTag("_txt_info1", newRichText()).at(70.6, -35.3, Left);
}

/// A desk in that list, from its top-left corner.
Prefab createDeskItem() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(317.5, 136.6);
  root.insertWithTag("img_numBg", newImage("assets/newImage/scene/ovuCoinPush/image/img34.png")).at(0.3, 27.1, Left);
  root.insertWithTag("_img_fire", newImage("assets/newImage/scene/ovuCoinPush/image/img37.png")).at(33.8, 26.9);
  root.insertWithTag("_img_tuijian", newImage("assets/newImage/scene/ovuCoinPush/image/img36.png")).at(33.4, 27.1);
  root.insertWithTag("_img_infobg", newImage(kInfoPlate)).at(125.3, 211.5, BottomLeft).sized(408, 120);
  addSeat(root);

  auto gain = root.insertWithTag("_g_get", newGroup()).at(564.3, 234.7);
  gain.insertWithTag("img_getBg", newImage(kGainPlate)).at(-67.5, 0).scaled(0.48, 0.62);
  gain.insertWithTag("img_coin", newImage(kCoinIcon)).at(35.2, -1);
  gain.insertWithTag("_txt_get", newOutlined(24, {255, 254, 227}, {81, 58, 25})).at(8, 0, Right);

  auto people = root.insertWithTag("_g_people", newGroup());
  people.insertWithTag("img_people", newImage("assets/newImage/scene/challengeThousand/image/img51.png"))
      .at(513.3, 26.3)
      .scaled(0.8, 1);
  people.insertWithTag("_txt_people", newBodyText()).at(513.3, 26.3);

  root.insertWithTag("_txt_num", newOutlined(30, {255, 245, 211}, {52, 62, 77}, 1)).at(61.3, 27.1, Left);
  root.insertWithTag("_txt_info2", newRichText()).at(170.6, 151.5, Left);
  root.insertWithTag("_txt_info3", newRichText()).at(170.6, 184.8, Left);
  root.insertWithTag("_txt_info4", newRichText()).at(397.5, 184.8, Left);
  return root;
}

/// Popup that asks before leaving; the origin is the title plate.
Prefab createLeaveBox() {
  Prefab root;
  root.insertWithTag("_g_leaveBox", common::commonBox426::createCommonBox426());
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(0, -2);
  root.insertWithTag("imgBase", newPanel(667, 229.4, {40, 50, 40, 50})).at(0, 54.7, Top);
  root.insertWithTag("_txt_tip1", newBodyText({.width = 591.5, .align = 0.5, .yDis = "15"})).at(0, 102.4, Top);
  root.insertWithTag("_txt_tip2", newText({.color = color::warning})).at(0, 190.2);
  root.insertWithTag("_btn_exit", common::newBtn_yellow::createBtn()).at(-155, 334.8);
  root.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(155, 334.8);
  return root;
}

/// What a player is told on leaving, centred on its origin.
Prefab createLeaveInfo() {
  const RichTextOptions block{.width = 676.4, .align = 0.5, .yDis = "7"};
  Prefab root;
  root.insertWithTag("img_716", newSprite9Image({art::banner, {169, 247, 169, 247}, 750, 514}));
  root.insertWithTag("_bm_title", newBMText({.font = font::rewardTitle})).at(0, -69.5);
  root.insertWithTag("_txt_tip1", newRichText(block)).at(7.9, -23.3);
  root.insertWithTag("_txt_tip2", newRichText(block)).at(0, 113.4);
  return root;
}

}  // namespace

FABS_MODULE(createDeskList, createDeskItem, createLeaveBox, createLeaveInfo);
// The leave information panel, 750 by 514, is centred on its origin.
FABS_PLACE(popup, createLeaveInfo);
// "One desk row, laid out right of and below the row's origin (its top-left corner)", its background's group "at
// (317.5, 136.6)": 635 wide about that centre line.
FABS_PLACE(in("createDeskList", "_cl_desk").box(635, 0).origin(0, 0), createDeskItem);
// The desk list and the leave box sit in the 1166- and 426-high frames at their root's origin, hanging from it.
FABS_PLACE(centred, createDeskList, createLeaveBox);
}  // namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs2
