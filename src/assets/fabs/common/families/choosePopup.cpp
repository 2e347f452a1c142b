/*
 * Stacks the framed popup from back to front, with the panel inserted before the list so that it
 * lies behind the cards.
 */
#include "assets/fabs/common/families/choosePopup.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab choosePopup() {
  // The list hangs from 141.6 and ends at 748.6, inside the panel that runs from 100.5 to about
  // 783.1.
  constexpr CusListOptions kCards{
      .width = 654, .height = 607, .layout = 1, .hAlign = 1, .lineGap = 6, .columnGap = 30, .virtual_ = true};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtTip", newText({.size = 26, .color = color::body})).at(0, 68);
  root.insertWithTag("imgPanel", newPanel(667, 682.5965)).at(0, 100.5, Top);
  root.insertWithTag("_cusList", newCusList(kCards)).at(0, 141.6, Top);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-150, 845);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, 845);
  return root;
}

}  // namespace assets::fabs::families
