// The tag that shows a gain of VIP experience.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

/// The tag, centred on the origin.
Prefab createVipExpTag() {
  Prefab root;
  root.insertWithTag("imgTag", newImage("assets/newImage/common/tip/tip74.png"));
  root.insertWithTag("_txtExp", newStrokeText({.text = "+6000", .size = 22})).at(0, 8);
  return root;
}

}  // namespace

FABS_MODULE(createVipExpTag);
// "A small tag that shows a gain of VIP experience": "the tag image ... at the origin and, 8 under the origin, the
// amount"; no holder or place is given.
FABS_PLACE(row, createVipExpTag);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
