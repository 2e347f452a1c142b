/*
 * Builds the whole popup in one pass from top to bottom: frame and title, points, panel, scroll
 * view, note. Whether an icon path is given decides both the look of the points and the size and
 * place of the scroll view.
 */
#include "assets/fabs/common/families/redeemPopup.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab redeemPopup(const RedeemPopup& look) {
  const bool hasIcon = !look.pointsIcon.empty();

  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bmTitle", newPopupTitle(look.titleSize));

  auto points = root.insertWithTag("gNum", newGroup());
  if (hasIcon) {
    points.at(263.54, 65.66);
    points.insertWithTag("img_95", newImage("assets/newImage/common/image9/img60.png"));
    points.insertWithTag("img_94", newImage(look.pointsIcon)).at(-79.29, -2.29);
    points.insertWithTag("_txtScore", newText());
  } else {
    // Anchored at its right edge, the score grows to the left: its end stays at 276 + 51 = 327.
    points.at(276, 65);
    points.insertWithTag("_txtScore", newText({.size = 26})).at(51, 0, Right);
  }

  root.insertWithTag("imgBg", newPanel(668, 980)).at(0, 96.974, Top);
  // Height and top change together so that the list stays within the panel, which ends at 96.974 +
  // 980 = 1076.974. With an icon the list ends at 102.134 + 967 = 1069.134, without one at 99.134
  // + 976 = 1075.134.
  const ScrollViewOptions goods{.width = 668,
                                .height = hasIcon ? 967 : 976,
                                .topPadding = 30,
                                .bottomPadding = 10,
                                .horizontalScrollDisabled = true,
                                .isBounceEnabled = true};
  root.insertWithTag("_scrollView1", newScrollView(goods)).at(0, hasIcon ? 102.134 : 99.134, Top);
  root.insertWithTag("_txtTip", newText({.size = 22, .width = 668.4407, .color = color::grey, .align = "right"}))
      .at(338.6318, 1135.344, TopRight);
  return root;
}

}  // namespace assets::fabs::families
