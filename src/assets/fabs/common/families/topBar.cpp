/*
 * Makes a whole bar in one call, laying strip, title plate, button and tail in that order, or adds
 * a single region to a bar the caller already has and returns its handle for further changes.
 */
#include "assets/fabs/common/families/topBar.hpp"

namespace assets::fabs::families {

Prefab hangingButtonBar(std::string_view strip, Point button, Point tail) {
  Prefab root;
  root.insertWithTag("imgTopBg", newImage(strip)).sized(750, 77);
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/3.png")).at(-0.0001, -11).sized(300, 90);
  root.insertWithTag("btnClose", newOverButton("assets/newImage/common/button/btn43.png")).at(button).sized(89, 130);
  root.insertWithTag("btnTail", newImage("assets/newImage/common/button/btn43_tail.png")).at(tail).sized(89, 53);
  return root;
}

Handle addNarrowStrip(Handle bar) {
  // Shares the tag `imgTopBg` with the strip of `hangingButtonBar`, whereas `addSecondStrip` has a
  // tag of its own.
  return bar.insertWithTag("imgTopBg", newImage("assets/newImage/common/box/19.png")).at(0, -16.9999).sized(750, 56);
}

Handle addWideCloseButton(Handle bar) {
  return bar.insertWithTag("btnClose", newOverButton("assets/newImage/common/button/btn24.png")).at(304.6802, -5.7);
}

Handle addSecondStrip(Handle bar) {
  return bar.insertWithTag("imgTopBg2", newImage("assets/newImage/common/box/37_1.png")).at(0, -3).sized(750, 73);
}

}  // namespace assets::fabs::families
