// The strip of disguise controls on a servant's page.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/servantView/twoWaySwitch.hpp"

namespace assets::fabs::home::servantView::servantViewFabs2 {
namespace {

/// A combo box's place, the disguise button and a switch, all above the origin.
Prefab createQiaoZTab() {
  Prefab root;
  root.insertWithTag("_g_comboBox", newGroup()).at(-270, -35);
  auto disguise = root.insertWithTag("_g_QiaoZTab", newGroup()).at(0, -35);
  disguise.insertWithTag("_btn_qz", newTintButton("assets/newImage/scene/servant/btn/btn5.png"));
  disguise.insertWithTag("_imgAdd", newImage("assets/newImage/scene/yanwutan/image/img14.png")).scaled(0.45);
  disguise.insertWithTag("_txt_Lock", newRichText({.size = 26}));
  disguise.insertWithTag("_imgLock", newImage("assets/newImage/common/other/lock.png")).at(85, 0);
  addTwoWaySwitch(root.insertWithTag("_gTab", newGroup()).at(200, -60), "_btn_tab1", "_btn_tab2");
  return root;
}

}  // namespace

FABS_MODULE(createQiaoZTab);
// "The disguise tab strip, a strip that lies above its origin", of no stated size; no holder is named.
FABS_PLACE(row, createQiaoZTab);
}  // namespace assets::fabs::home::servantView::servantViewFabs2
