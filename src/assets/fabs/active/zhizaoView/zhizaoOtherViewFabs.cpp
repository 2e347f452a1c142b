// Choosing the wives who work in the mill.
#include "assets/fabs/active/zhizaoView/millStyle.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::zhizaoView::zhizaoOtherViewFabs {
namespace {

/// The list of wives, centred on its origin.
Prefab createDispatchView() {
  Prefab root;
  auto frame = root.insertWithTag("_dialog", common::commonBox1166::createCommonBox946()).at(4.8, -547.8);
  frame.insertWithTag("img_1", newImage("assets/newImage/scene/zhizao/cn/title_chose.png"));
  root.insertWithTag("_txt_pos1", newRichText({.size = 22})).at(-319, -462, Left);
  root.insertWithTag("_txt_pos2", newRichText({.size = 22, .align = 1})).at(329, -493, Right);
  root.insertWithTag("_txt_pos4", newRichText({.size = 22, .align = 1})).at(329, -462, Right);
  root.insertWithTag("_cusBg", newPanel(663, 965)).at(-326, -434, TopLeft);
  root.insertWithTag("_cusWives", newColumnList({.width = 659, .height = 960, .topPadding = 6})).at(6.3, -429.4, Top);
  root.insertWithTag("_btn_confirm", common::btn_yellow::createBtn()).at(0, 542.5);
  root.insertWithTag("_txt_noWives", newText({.size = 32, .color = color::detail}));
  return root;
}

/// A wife, from the row's top-left corner. The button, the red text and the check box share one spot.
Prefab createDispatchItem() {
  Prefab root;
  auto head = root.insertWithTag("_head", newGroup()).at(94.8, 75.5);
  head.insertWithTag("imgBg", newImage("assets/image/scene/qinJia/box/4.png"));
  root.insertWithTag("flower", newImage(kFlower)).at(92.9, 101.4);
  root.insertWithTag("_txt_name", newText({.color = color::orange})).at(190.6, 20.9, Left);
  root.insertWithTag("_txt_charm", newText({.size = 22})).at(190.6, 60.4, Left);
  root.insertWithTag("_txt_pos", newText({.size = 22})).at(190.6, 89.5, Left);
  root.insertWithTag("_txt_reward", newRichText({.size = 22})).at(190.6, 121.6, Left);
  root.insertWithTag("imgLine", newImage(art::line)).at(341.6, 161.9).width(613.9);
  root.insertWithTag("_btn_dispatch", common::btn_yellow::createBtn()).at(560.5, 86.5);
  root.insertWithTag("_txt_dispatched", newText({.size = 28, .color = color::warning})).at(502.2, 81.6, Left);
  root.insertWithTag("_chk_dispatch", newTickBox("over")).at(564.2, 81.1);
  return root;
}

}  // namespace

FABS_MODULE(createDispatchView, createDispatchItem);
// The dispatch popup is drawn around its origin: its frame stands 548 above it, so that the panel runs from 586 above
// to 580 below.
FABS_PLACE(popup, createDispatchView);
// "One wife row of `_cusWives`", "as wide as the list (659)": "the row's left edge is x 0".
FABS_PLACE(in("createDispatchView", "_cusWives").box(659, 0), createDispatchItem);
}  // namespace assets::fabs::active::zhizaoView::zhizaoOtherViewFabs
