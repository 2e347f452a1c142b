// The flow records at the foot of a screen.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::commonNoticeView {
namespace {

/// Full screen: a strip on the bottom edge, and above it the opened list, which keeps its design place.
Prefab createNoticeView() {
  constexpr Color kHint{127, 127, 127};
  double bottom = getRelativeOffsetY(1334), buttonY = getRelativeOffsetY(1270.533),
         hintY = getRelativeOffsetY(1273.095);
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/common/image9/img4.png"))
      .at(375, bottom, Bottom)
      .sized(750, 124);
  const Face openArt{"assets/newImage/common/tip/cn_tip1.png", kButtonInsets};
  root.insertWithTag("_btnOpen", newButton({openArt, openArt})).at(640, buttonY);
  root.insertWithTag("_imgArrow", newImage("assets/newImage/common/other/angel.png")).at(722, buttonY);
  root.insertWithTag("_gBottom", newGroup()).at(20, getRelativeOffsetY(1254.899));

  auto opened = root.insertWithTag("_gOpen", newGroup());
  opened
      .insertWithTag("img_4",
                     newSprite9Image({"assets/newImage/common/image9/img22.png", {10, 10, 10, 10}, 755, 901.5904}))
      .at(375, 1212, Bottom);
  opened.insertWithTag("_scrollView", newDelayTableView({750, 875})).at(0, 1198, BottomLeft);

  root.insertWithTag("_rectTap", newTouchArea(750, 121.1827)).at(375, bottom, Bottom);
  root.insertWithTag("_txtNoInfo", newText({.text = "暂无流水信息", .color = kHint})).at(375, hintY);
  root.insertWithTag("_txtTip", newText({.text = "", .color = kHint})).at(20, hintY, Left);
  return root;
}

/// A record, from its top-left corner.
Prefab createItemView() {
  Prefab root;
  auto badge = root.insertWithTag("gIndex", newGroup()).at(48, 40);
  badge.insertWithTag("img_75", newImage("assets/newImage/common/other/rank4.png"));
  badge.insertWithTag("_txtIndex", newText({.text = "1", .size = 21, .color = {220, 220, 220}})).at(-4.0998, 0);
  root.insertWithTag("_txtTime", newText({.text = "时间", .color = color::green})).at(95, 208, Left);
  root.insertWithTag("img_76", newImage("assets/newImage/common/line/line3.png")).at(375, 235.958);
  return root;
}

}  // namespace

FABS_MODULE(createNoticeView, createItemView);
// A full-screen layer, x running from 0 at the screen's left edge, its strip pinned to the bottom edge.
FABS_PLACE(screen, createNoticeView);
// A record row 750 wide whose origin is its top-left corner, closed by the separator "centred on the row's foot (y
// 235.958)".
FABS_PLACE(in("createNoticeView", "_gOpen/_scrollView").box(750, 235.958), createItemView);
}  // namespace assets::fabs::common::commonNoticeView
