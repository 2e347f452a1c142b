// A servant's preview, the rows of skills and books, and the small buttons beside them.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

constexpr Color kRowTitle{239, 239, 239};

/// A servant over the list of his books, in screen coordinates.
Prefab createServantPreView() {
  Prefab root;
  root.insertWithTag("_g_role", newGroup()).at(375, 549.4368);
  root.insertWithTag("imgPanel",
                     newSprite9Image({"assets/image/scene2/rank/image1.png", {102, 247, 102, 247}, 750, 445}))
      .at(375, 693.6337, Top);
  root.insertWithTag("_txt_name", newText({.size = 22, .color = color::yellow})).at(375, 745.6234);
  auto books = root.insertWithTag("_g_book", newGroup()).at(0, 1334);
  books.insertWithTag("_txt_tip1", newRichText({.size = 22})).at(206.6099, -528);
  books.insertWithTag("_txt_tip2", newRichText({.size = 22})).at(470.3692, -528, Left);
  auto arrows = root.insertWithTag("_g_arrow", newGroup()).at(375, 958.829);
  arrows.insertWithTag("_img_right", newImage(art::arrowRight)).at(351, 0);
  arrows.insertWithTag("_img_left", newImage(art::arrowRight)).at(-351, 0).mirrored();
  root.insertWithTag("_cl_book", newColumnList({.width = 651, .height = 293, .hAlign = 1, .isBounceEnabled = true}))
      .at(375, 834.4625, Top);
  return root;
}

/// A skill's row, hanging from the origin. The controller moves each value to the end of its label.
Prefab createServantSkillItem() {
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(643.0764, 182.4774)).at(0, 4.4431, Top);
  root.insertWithTag("_gHead", newGroup()).at(-240.2347, 99.2526);
  root.insertWithTag("_txtName", newText({.size = 26, .color = kRowTitle})).at(-168.2078, 36.8122, Left);
  root.insertWithTag("_txtCurTip", newText({.color = color::grey})).at(-168, 66.4792, TopLeft);
  root.insertWithTag("_txtNextTip", newText({.color = color::grey})).at(-168, 100.3356, TopLeft);
  root.insertWithTag("_txtCostTip", newText({.color = color::grey})).at(-168, 133.8843, TopLeft);
  root.insertWithTag("_rtxtCur", newRichText({.width = 400, .color = color::green})).at(-168.2077, 66.3613, TopLeft);
  root.insertWithTag("_rtxtNext", newRichText({.width = 400, .color = color::green})).at(-168.2077, 100.3087, TopLeft);
  root.insertWithTag("_rtxtCost", newRichText({.width = 400})).at(-168.2077, 134.2546, TopLeft);
  root.insertWithTag("_imgLine", newImage(art::line)).at(0, 182.4757).width(649);
  root.insertWithTag("_txtTip", newText({.text = "max", .width = 130.8047, .color = color::warning}))
      .at(321.8895, 112.7003, Right);
  return root;
}

/// A book that a wife's fetter raises, centred on the origin.
Prefab createWifeFettersbookItem() {
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(375, 130));
  root.insertWithTag("_gHead", newGroup()).at(-120, 0).scaled(0.65);
  root.insertWithTag("_txtBook", newRichText({.size = 22, .color = kRowTitle})).at(-55, -17, Left);
  root.insertWithTag("_txtAdd", newRichText({.size = 22, .color = {183, 183, 183}})).at(-55, 23, Left);
  return root;
}

/// An icon on the origin over its caption.
Prefab createBtn1() {
  Prefab root;
  root.insertWithTag("_g_btnImg", newGroup());
  root.insertWithTag("_img_btnRed", newImage(art::redDot)).at(40, -33);
  root.insertWithTag("_bm_btnText", newIconCaption(50)).at(0, 36);
  return root;
}

/// A tip on a plate, centred on the origin.
Prefab createBtn2() {
  Prefab root;
  root.insertWithTag("_img_tipBg", newImage("assets/image/bg/bg167.png"));
  root.insertWithTag("_bm_tip",
                     newBMText({.size = 30, .width = 126, .font = font::activeTip, .align = 0.5, .lineSpace = 4}))
      .at(0, -8);
  root.insertWithTag("_img_btnRed", newImage(art::redDot)).at(22, -57.6438);
  return root;
}

/// A large caption on a plate, centred on the origin.
Prefab createBtn3() {
  Prefab root;
  root.insertWithTag("imgPlate", newImage("assets/newImage/common/button/btn47.png"));
  root.insertWithTag("_img_btnRed", newImage(art::redDot)).at(56, -56);
  root.insertWithTag("_bm_btn", newBMText({.size = 58, .width = 280, .align = 0.5})).at(0, -5);
  return root;
}

}  // namespace

FABS_MODULE(createServantPreView, createServantSkillItem, createWifeFettersbookItem, createBtn1, createBtn2,
            createBtn3);
// "A full-screen layout placed in design-canvas coordinates (x 375 is the centre line), without frame or dimming
// layer".
FABS_PLACE(screen, createServantPreView);
// "A row whose origin is its top centre, 643.0764 wide and 182.4774 high"; no holder is named.
FABS_PLACE(row.box(643.0764, 182.4774, 321.5382, 0), createServantSkillItem);
// The icon, tip and plate buttons, each with its image or slot "at the origin" and its red dot at the upper right,
// with no frame or container; no holder or place is given.
FABS_PLACE(row, createBtn1, createBtn2, createBtn3);
// A wife fetter-book row, 375 wide and 130 high, centred on its origin.
FABS_PLACE(row.box(375, 130, 187.5, 65), createWifeFettersbookItem);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
