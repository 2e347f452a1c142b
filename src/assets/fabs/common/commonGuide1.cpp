// The overlay of the new-player guide.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::commonGuide1 {
namespace {

/// Full screen: a layer for the step, one for its mask, and the guide's words near the top.
Prefab createGuideView() {
  Prefab root;
  root.insertWithTag("_gGuide", newGroup());
  root.insertWithTag("_gMask", newGroup());
  auto words = root.insertWithTag("posWord", newGroup()).at(375, 250);
  words.insertWithTag("_imgTxtBg", newImage("assets/newImage/common/image9/img25.png"))
      .anchor(0.5005, 0.5)
      .width(700)
      .mirrored();
  words.insertWithTag("_txt_word", newRichText({.size = 26, .width = 650, .color = {242, 237, 228}, .yDis = "15"}));
  return root;
}

}  // namespace

FABS_MODULE(createGuideView);
// A full-screen overlay; the root's origin is the screen's top-left corner.
FABS_PLACE(screen, createGuideView);
}  // namespace assets::fabs::common::commonGuide1
