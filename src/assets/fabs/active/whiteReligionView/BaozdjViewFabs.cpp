// The campaign's treasure cellar.
#include "assets/fabs/active/whiteReligionView/campaignParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::whiteReligionView::BaozdjViewFabs {
namespace {

Handle addCellarPanel(Handle root) {
  return addBottomPanel(root, "_gDown",
                        newSprite9Image({"assets/image/scene2/whiteReligion/image/4.png", {50, 50, 50, 50}}), 753, 250);
}

Handle addTwoLinePlate(Handle parent) {
  return parent.insertWithTag("imgTipBg", newImage("assets/image/bg/bg112.png")).scaled(1, 1.9);
}

/// Coming upon a cellar, full screen.
Prefab createBaozdjView() {
  Prefab root;
  auto background = root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  background.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/bg/bg11.jpg")).sized(750, 1624);
  addTopArea(root, "assets/image/scene2/whiteReligion/title/cn_title3.png");
  auto figure = root.insertWithTag("_gRole", newGroup()).at(520, getRelativeOffsetY(800));
  figure.insertWithTag("imgRole", newImage("assets/image/scene2/whiteReligion/role/cellarRole.png"));

  auto tip = root.insertWithTag("_gTip", newGroup()).at(375, 0.1 * H());
  addTwoLinePlate(tip);
  tip.insertWithTag("_txtTip", newText({.text = "藏宝地窖", .size = 28, .color = color::orange})).at(0, -16);
  tip.insertWithTag("_txtSurNum", newRichText({.text = "剩余数量：0 / 200", .size = 20})).at(0, 18);
  auto speech = root.insertWithTag("_gChat", newGroup()).at(300, getRelativeOffsetY(420));
  speech.insertWithTag("_imgChat", newSprite9Image({kBubble, kBubbleInsets}));
  speech.insertWithTag(
      "_txtChat", newRichText({.text = "挖掘宝藏可获得精力丹、活力丹、卷轴等丰厚道具。\n", .size = 28, .width = 396}));

  auto panel = addCellarPanel(root);
  panel.insertWithTag("_txtMsg1", newText({.text = "（每个藏宝地窖只能挖一次）", .color = color::orange})).at(0, -140);
  panel.insertWithTag("_txtMsg", newRichText({.text = "大人来迟一步，宝藏已被挖空。", .size = 26})).at(0, -195);
  addButtonLine(panel);
  return root;
}

/// Digging, over the log of what has been found; full screen.
Prefab createWabaoView() {
  Prefab root;
  auto background = root.insertWithTag("_gBg", newGroup()).at(375, 727);
  background.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/bg/bg4.jpg")).sized(750, 1334);
  addTopArea(root, "assets/image/scene2/whiteReligion/title/cn_title6.png");
  root.insertWithTag("_gWa", newGroup());

  auto log = addCellarPanel(root);
  log.insertWithTag("txtHeading", newText({.text = "获取信息", .size = 28})).at(0, -226);
  log.insertWithTag("imgLine", newImage("assets/image/scene2/whiteReligion/other/line6.png")).at(0, -204);
  log.insertWithTag("_scrollView_notice", newDelayScrollView({750, 200})).at(-375, 0, BottomLeft);
  addTwoLinePlate(root).at(375, 133);
  root.insertWithTag("txtSurNum", newText({.text = "剩余数量：200 / 500", .color = color::lightGrey})).at(375, 117);
  root.insertWithTag("txt_5", newText({.text = "每个藏宝地窖只能挖取一次", .size = 22, .color = color::orange}))
      .at(375, 149);
  return root;
}

/// A line of that log, from its top-left corner.
Prefab createItem() {
  Prefab root;
  root.insertWithTag("_txtIndex", newText({.text = "1", .size = 20})).at(30, 4, TopLeft);
  root.insertWithTag("_txt1", newText({.text = "玩家名", .size = 20})).at(100, 4, TopLeft);
  root.insertWithTag("_txt3", newText({.text = "挖掘地窖发现道具", .size = 20})).at(300, 4, TopLeft);
  root.insertWithTag("_txt2", newText({.text = "啊啊啊啊啊啊啊啊啊啊啊", .size = 20, .color = color::green}))
      .at(490, 4, TopLeft);
  root.insertWithTag("img_2", newImage("assets/image/bg/bg17.png")).anchor(TopLeft).sized(749, 30).hidden();
  return root;
}

}  // namespace

FABS_MODULE(createBaozdjView, createWabaoView, createItem);
// The treasure cellar, a full screen, its background group at the screen's centre.
FABS_PLACE(screen, createBaozdjView);
// The digging screen: its background "at a fixed design height", the digging area "at the root's origin (the screen's
// top-left corner)".
FABS_PLACE(
    screen.larger(edge::bottom.onShort(),
                  "the background stands at a fixed height below the middle and reaches past a short screen's bottom"),
    createWabaoView);
// "One line of the digging log, hanging down from the row's origin", its stripe "about 749 by 30, hanging from the
// row's origin to the right": a line 749 wide.
FABS_PLACE(in("createWabaoView", "_gDown/_scrollView_notice").box(749, 0).origin(0, 0), createItem);
}  // namespace assets::fabs::active::whiteReligionView::BaozdjViewFabs
