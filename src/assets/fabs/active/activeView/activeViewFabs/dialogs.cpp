// The dialogs that several activities open.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::activeView::activeViewFabs {
namespace {

constexpr std::string_view kPairingLine = "assets/newImage/common/line/line4.png";

void addDispatchBox(Handle row, Num x, Num y) { row.insertWithTag("_chk_dispatch", newTickBox("over")).at(x, y); }

/// The subscription notice, hanging from its title plate. Its two buttons share one place.
Prefab createSubscribeTip() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title_zdxf.png")).at(-2, 1);
  root.insertWithTag("imgPanel", newPanel(667, 820.4956)).at(0, 55.6, Top);
  root.insertWithTag("imgNoticeBg", newImage("assets/newImage/common/image9/img46.png"))
      .at(0, 70.6, Top)
      .sized(637.3115, 505.6888);
  root.insertWithTag("_scrollViewTip", newScrollView({.width = 638, .height = 490, .horizontalScrollDisabled = true}))
      .at(0, 79, Top);
  root.insertWithTag("imgAwardBg",
                     newSprite9Image({"assets/newImage/common/image9/img44.png", {57, 180, 57, 180}, 628.8381}))
      .at(0, 687);
  root.insertWithTag("_txtTip", newText({.size = 26})).at(0, 622.4);
  root.insertWithTag("_scrollViewAward", newScrollView({.width = 610, .height = 102, .horizontalScrollDisabled = true}))
      .at(0, 655.3, Top);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(0, 826.4478);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(0, 826.4478);
  return root;
}

/// Pairing props with targets, hanging from its title plate.
Prefab createCopyBookView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("_imgBg", newPanel(668, 691.9442)).at(0, 103.3, Top);
  root.insertWithTag("_txtTipTop", newText({"use all,stop"})).at(0, 66.8);
  root.insertWithTag("_txtTipR", newText({.text = "please choose target", .color = color::paleBlue})).at(161.4, 135.9);
  root.insertWithTag("_txtTipL", newText({.text = "please choose prop", .color = color::paleBlue})).at(-142.3, 135.9);
  root.insertWithTag("imgLine", newImage(kPairingLine)).at(0, 165.4);
  root.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(-148.7, 846);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(151.3, 846);
  root.insertWithTag("_gContent", newGroup()).at(-331.6, 167);
  root.insertWithTag("_scrollView1", newScrollView({.width = 668, .height = 622, .bottomPadding = 30}))
      .at(0, 169.4, Top);
  return root;
}

/// One pair, centred on its origin.
Prefab createCopyBookItem() {
  Prefab root;
  auto badge = root.insertWithTag("_gRank", newGroup()).at(-295.6, 0);
  badge.insertWithTag("_imgBg", newImage("assets/newImage/common/other/rank4.png"));
  badge.insertWithTag("_txtIndex", newText({"100", 26}));
  auto addChoice = [&](std::string_view tag, Num x) {
    auto box = root.insertWithTag(tag, newGroup()).at(x, 0);
    box.insertWithTag("imgBox", newImage("assets/newImage/scene/servant/image/1.png")).width(215);
    box.insertWithTag("btnChoose", newTintButton("assets/newImage/common/button/btn40.png")).at(126, 0);
    box.insertWithTag("txtPropName", newText());
  };
  addChoice("_gBoxL", -157);
  root.insertWithTag("imgArrow", newImage("assets/image/scene/cabinet/other/arrow.png"))
      .at(30, 0)
      .sized(60.111, 83.0363)
      .rotated(-90);
  addChoice("_gBoxR", 176.3);
  root.insertWithTag("imgLine", newImage(kPairingLine)).at(0, 30);
  return root;
}

/// Sending wives to the mill, centred on its origin.
Prefab createZhizaoView() {
  Prefab root;
  auto frame = root.insertWithTag("_dialog", common::commonBox1166::createCommonBox946()).at(4.8293, -547.798);
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/zhizao/cn/title_chose.png")).sized(153, 42);
  root.insertWithTag("_txt_desc", newText({.size = 22})).at(-285.4, -492.9, Left);
  root.insertWithTag("_txt_dispatched", newRichText({.size = 20})).at(-284.8, -458.1, Left);
  root.insertWithTag("imgPanel", newPanel(663.0948, 925.1319)).at(-325.6, -435.7, TopLeft);
  root.insertWithTag("_cusWives", newColumnList({.width = 659, .height = 915, .topPadding = 6}))
      .at(-323.2, -429.4, TopLeft);
  root.insertWithTag("_btn_confirm", common::btn_yellow::createBtn()).at(-140.9, 534.5);
  root.insertWithTag("_btn_cancel", common::btn_red::createBtn()).at(131.4, 534.2);
  return root;
}

/// A wife for the mill, from its top-left corner.
Prefab createZhizaoItem() {
  constexpr double kTextX = 190.6;
  Prefab root;
  root.insertWithTag("_head", newGroup())
      .at(79.9, 80.2)
      .insertWithTag("imgFrame", newImage("assets/image/scene/qinJia/box/4.png"));
  root.insertWithTag("imgFlower", newImage("assets/image/scene/qinJia/other/hua.png")).at(79.9, 128);
  root.insertWithTag("_txt_name", newText({.color = color::orange})).at(kTextX, 20.9, Left);
  root.insertWithTag("_txt_charm", newText({.size = 22})).at(kTextX, 60.4, Left);
  root.insertWithTag("_txt_pos", newText({.size = 22})).at(kTextX, 89.5, Left);
  root.insertWithTag("_txt_reward", newRichText({.size = 20})).at(kTextX, 122.6, Left);
  root.insertWithTag("imgLine", newImage(art::line)).at(329, 156.7).width(613.9089);
  addDispatchBox(root, 564.2, 81.1);
  return root;
}

/// Sending wives against the zombies, centred on its origin.
Prefab createZombieView() {
  Prefab root;
  auto frame = root.insertWithTag("_dialog", common::commonBox946::createCommonBox946()).at(-0.4294, -424.2358);
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title97.png"));
  root.insertWithTag("_rtxtSpecialNum", newRichText({.size = 22})).at(-328.6, -366.9, Left);
  root.insertWithTag("_rtxtMoney", newRichText({.size = 22})).at(320.4, -366.9, Right);
  root.insertWithTag("imgPanel", newPanel(663.0948, 707.3412)).at(-330.9, -347.1, TopLeft);
  auto list = newColumnList(
      {.width = 657, .height = 696, .itemHeight = 154, .topPadding = 6, .bottomPadding = 100, .sortType = 2});
  root.insertWithTag("_cusWives", std::move(list)).at(-328.4, -340.8, TopLeft);
  root.insertWithTag("_btn_confirm", common::btn_yellow::createBtn()).at(-146.2, 424.1);
  root.insertWithTag("_btn_cancel", common::btn_red::createBtn()).at(126.2, 423.8);
  return root;
}

/// A wife for the siege, from its top-left corner.
Prefab createZombieItem() {
  constexpr double kTextX = 152.6;
  Prefab root;
  root.insertWithTag("_head", newGroup()).at(79.9, 73.2);
  root.insertWithTag("_txt_name", newText({.color = color::orange})).at(kTextX, 30.9, Left);
  root.insertWithTag("_txt_cost", newText()).at(kTextX, 75.8, Left);
  root.insertWithTag("_txt_charm", newText()).at(kTextX, 110.4, Left);
  addDispatchBox(root, 609.1, 44.3);
  root.insertWithTag("imgLine", newImage(art::line)).at(328.5, 153.7).width(653.48);
  root.insertWithTag("_gComboBox", newGroup()).at(480.4, 110.9);
  return root;
}

/// Choosing buffs for two currencies, centred on its origin.
Prefab createChooseBuffView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox736::createCommonBox736()).at(0, -321.8785);
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title98.png"));
  root.insertWithTag("imgPanel", newPanel(668.3877, 451.7883)).at(0, -179.9, Top);

  auto addCurrency = [&](std::string_view name, std::string_view icon, Num x) {
    auto currency = root.insertWithTag(Joined("g", name), newGroup()).at(x, -260.6);
    currency.insertWithTag("imgPlate", newImage("assets/image/image9/image149.png")).at(-80, 0, Left).width(179.2772);
    currency.insertWithTag("imgIcon", newImage(icon)).at(-75, 0);
    currency.insertWithTag(Joined("_txt", name), newText({"9999999", 20})).at(18, 0);
  };
  addCurrency("Gold", art::gold, -160);
  addCurrency("LZ", "assets/image/res/6.png", 160);

  auto tabs = root.insertWithTag("gTab", newGroup()).at(-332, -236.45);
  tabs.insertWithTag("_btn1", newTabButton("tab1", 28)).at(82, 29);
  tabs.insertWithTag("_btn2", newTabButton("tab2", 28)).at(246, 29);
  root.insertWithTag("_list",
                     newColumnList({.width = 664, .height = 410, .itemHeight = 135, .columnCount = 1, .lineGap = 0}))
      .at(0, -141.8, Top);
  root.insertWithTag("_btnOK", common::newBtn_yellow::createBtn()).at(-146, 319.36);
  root.insertWithTag("_btnCancle", common::newBtn_red::createBtn()).at(146, 319.36);
  root.insertWithTag("_txtTip", newText({"infoxxxxxxxxxxxx", 22})).at(0, -159.2);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, -143).width(650);
  return root;
}

Prefab buffRowStart() {
  Prefab root;
  root.insertWithTag("imgLine", newImage(art::line)).at(334, 135).width(650);
  root.insertWithTag("_gImg", newGroup()).at(74.1, 69.3).scaled(0.9);
  return root;
}

/// A buff with its effect, from its top-left corner.
Prefab createChooseBuffItem1() {
  Prefab root = buffRowStart();
  root.insertWithTag("_txtName", newRichText({.width = 445.0536, .color = {255, 159, 0}})).at(140, 27.7, Left);
  root.insertWithTag("_txtAdd", newRichText({.width = 445.0536})).at(140, 65, Left);
  root.insertWithTag("_txtrCost", newRichText({.valign = 0.5})).at(140, 98.1, Left);
  root.insertWithTag("_gNum", newGroup()).at(577.4, 58.9);
  addDispatchBox(root, 577.5, 60);
  return root;
}

/// A buff by name and cost alone, from its top-left corner.
Prefab createChooseBuffItem2() {
  Prefab root = buffRowStart();
  root.insertWithTag("_txtName", newRichText()).at(345.6, 43.85);
  root.insertWithTag("_txtrCost", newRichText({.valign = 0.5})).at(345.6, 92.74);
  root.insertWithTag("_gNum", newGroup()).at(577.4, 60.9);
  addDispatchBox(root, 577.5, 60);
  return root;
}

/// A prompt about a pet, centred on its origin.
Prefab createPetUpPop() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/11.png")).sized(750, 298);
  root.insertWithTag("_txtInfo", newRichText({.size = 26, .width = 560, .align = 0.5, .yDis = "8"})).at(0, -22);
  root.insertWithTag("_btnGo", common::newBtn_blue::createBtn()).at(0, 90);
  return root;
}

}  // namespace

FABS_MODULE(createSubscribeTip, createCopyBookView, createCopyBookItem, createZhizaoView, createZhizaoItem,
            createZombieView, createZombieItem, createChooseBuffView, createChooseBuffItem1, createChooseBuffItem2,
            createPetUpPop);
// The mill, siege and buff popups are centred on their origin, their frames placed about it; the pet prompt, a strip
// 750 by 298, is centred on its origin too.
FABS_PLACE(popup, createZhizaoView, createZombieView, createChooseBuffView, createPetUpPop);
// Popups in the 946-high frame, which stands at the origin and hangs below it.
FABS_PLACE(centred, createCopyBookView, createSubscribeTip);
// A "wife row with its origin at the top-left corner, ending at its separator (y 156.7)", the check box "at the right",
// in a list "659 by 915" whose separator is centred at x 329: a row of the list's width.
FABS_PLACE(in("createZhizaoView", "_cusWives").box(659, 156.7), createZhizaoItem);
// A "dispatch row with its origin at the top-left corner, 154 high in its list", "657 by 696", the check box "at the
// top right" and the separator across it from x 1.8 to 655.2: a row of the list's width.
FABS_PLACE(in("createZombieView", "_cusWives").box(657, 154), createZombieItem);
// "The rows (`createChooseBuffItem1` or `createChooseBuffItem2`) go into `_list`", "664 by 410": a "buff row with its
// origin at the top-left corner, 135 high in its list", and "the same row without the effect line", the separator 650
// wide across it at x 334 and the check box at its right: a row of the list's width, drawn from its left edge.
FABS_PLACE(in("createChooseBuffView", "_list").box(664, 135), createChooseBuffItem1, createChooseBuffItem2);
// "Its rows are built by `createCopyBookItem`", each a "pairing row centred on x 0", in the 668-wide scroll view:
// they hang from its centre line, one under the other.
FABS_PLACE(in("createCopyBookView", "_scrollView1").onCentreLine(), createCopyBookItem);
}  // namespace assets::fabs::active::activeView::activeViewFabs
