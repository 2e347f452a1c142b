/*
 * Puts a title, two buttons and an input with its prompt into a common frame. The parts are
 * children of `_gBox`, so they move with its offset: a button's y of 312.99 is 312.99 - 201.16 =
 * 111.83 from the popup's origin.
 */
#include "assets/fabs/common/families/passPopup.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

void addPassInput(Handle frame) {
  const InputFieldOptions field{
      .holder = "xxxxxxx", .width = 372.0074, .height = 41.6964, .holderColor = color::lightGrey, .align = "center"};
  frame.insertWithTag("_txtTitle2", newText({.text = "xxxx", .size = 26})).at(2.6552, 112.9008);
  // The size is multiplied by the scale, giving 410.9 by 105.4. The field below has the same scale
  // and becomes 394.8 by 47, so it fits inside; change both scales together.
  frame.insertWithTag("imgInput", newImage("assets/newImage/scene/luckyDip/box/passBox.png"))
      .at(4.0353, 168.6565)
      .sized(387.1614, 93.5697)
      .scaled(1.0613, 1.1263);
  frame.insertWithTag("_passInput", newInputField(field)).at(2.9822, 190.6348).scaled(1.0613, 1.1263);
}

Prefab passPopup() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox426::createCommonBox426()).at(-0.6836, -201.1577);
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/luckyDip/tip/cn_input.png"));
  // Hidden but still in the tree, so its tag can be found; the input is added later and would lie
  // over it.
  frame.insertWithTag("passBg", newPanel(584.069, 233.31, {19, 17, 18, 18})).at(1.3575, 165.2898).hidden();
  frame.insertWithTag("_btnConfirm", common::btn_yellow::createBtn()).at(-149.7033, 312.9884);
  frame.insertWithTag("_btnCancel", common::btn_red::createBtn()).at(154.7236, 312.9884);
  addPassInput(frame);
  frame.insertWithTag("txtBottom", newText({.text = "*WWWWWWWWW"})).at(187.8527, 409.0208);
  frame.insertWithTag("imgIcon", newImage("assets/newImage/scene/child/other/change.png")).at(-237.5101, 189.336);
  return root;
}

}  // namespace assets::fabs::families
