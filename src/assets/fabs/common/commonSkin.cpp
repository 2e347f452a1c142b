// The label that names a skin.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::commonSkin {
namespace {

Owned newSkinName() {
  return newStrokeText({.size = 26, .color = {236, 236, 235}, .strokeColor = color::darkOutline, .offset = 2});
}

/// Centred on its origin.
Prefab createLvLabelWithName() {
  Prefab root;
  root.insertWithTag("img_3", newImage("assets/image/scene2/newRecruit/bg1.png"));
  root.insertWithTag("_txt_skinName1", newSkinName()).at(16.5215, -25.35, Bottom);
  root.insertWithTag("_txt_skinName2", newSkinName()).at(-17, -46.7276, Top);
  root.insertWithTag("_g_tag", newGroup()).at(-53.1095, -109.2509).scaled(1.1);
  return root;
}

}  // namespace

FABS_MODULE(createLvLabelWithName);
// A label centred on its origin.
FABS_PLACE(popup, createLvLabelWithName);
}  // namespace assets::fabs::common::commonSkin
