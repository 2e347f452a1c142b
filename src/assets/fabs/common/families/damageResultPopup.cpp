/*
 * Builds the band in one function and fills it in the other, so that a popup with different
 * contents can reuse the band. The returned group is inserted last, which keeps its contents in
 * front of the band and the title.
 */
#include "assets/fabs/common/families/damageResultPopup.hpp"

namespace assets::fabs::families {

Prefab damageResultPopup(std::string_view text) {
  Prefab root;
  auto info = addDamageResultBand(root);
  info.insertWithTag("_rTxtTip1", newRichText({.text = text})).at(0, -20);
  info.insertWithTag("_rTxtTip2", newRichText({.text = text, .color = color::green})).at(0, 25);
  // Counted from the popup's origin this line starts at 40 + 242 = 282, just below the band, which
  // ends at about 280.
  info.insertWithTag("_rTxtTip3", newRichText({.text = text})).at(360, 242, TopRight);
  info.insertWithTag("_gAward", newGroup()).at(0, 76);
  return root;
}

Handle addDamageResultBand(Handle root, Num height, Num infoY, Num titleY) {
  constexpr std::string_view kBand = "assets/newImage/scene/redPacket/image/1.png";
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/canal/image/image7.png")).at(0, 12).sized(750, 540);
  root.insertWithTag("_imgBg", newSprite9Image({kBand, {101, 247, 101, 247}, 750, height})).at(0, -50.0001, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title25.png")).at(0, titleY);
  return root.insertWithTag("gInfo", newGroup()).at(0, infoY);
}

}  // namespace assets::fabs::families
