// The list of social entries.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::sundryView::socialView {
namespace {

/// The list, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/sundry/social/bg1.jpg"))
      .at(375, getRelativeOffsetY(1334), Bottom);
  auto list =
      newColumnList({.width = 750, .height = getRelativeOffsetY(1190), .hAlign = 1, .lineGap = 30, .topPadding = 60});
  root.insertWithTag("_list", std::move(list)).at(374.9994, 86.11206, Top);
  root.insertWithTag("imgFade", newImage("assets/newImage/scene/homeIcon/mask1.png"))
      .at(0, getRelativeOffsetY(1278.3), BottomLeft)
      .sized(750, 63);
  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/homeIcon/image4.png"))
      .at(375, 78.00513, Top)
      .sized(750, 196);
  root.insertWithTag("imgStrip", newImage("assets/newImage/scene/sundry/social/image1.png"))
      .at(375, 78, Top)
      .sized(750, 30);
  root.insertWithTag("_gTitle", common::topView6::createTopView()).at(375, 38.42139);
  return root;
}

/// An entry, from its top-left corner: the slot for its picture.
Prefab createSocialItem() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(333.7064, 140.0907);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createSocialItem);
// The social list, full screen in screen coordinates under its top bar.
FABS_PLACE(screen, createMainView);
// The list's "social entries"; an entry's "only element is the group `_gImgBg`, the slot for the entry's picture, at
// (333.7064, 140.0907) from the entry's origin": an entry from its corner, twice that far each way about the slot.
FABS_PLACE(in("createMainView", "_list").box(667.4128, 280.1814), createSocialItem);
}  // namespace assets::fabs::active::sundryView::socialView
