// Quantity choosers, centred on their origin.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::choseNumber {
namespace {

constexpr std::string_view kQuantity = "数量：8/20";

Owned newMinus() { return newSwapButton("assets/newImage/common/button/btn15.png"); }

Owned newPlus() { return newSwapButton("assets/newImage/common/button/btn14.png"); }

Owned newLimit() {
  return newButton({.default_ = "assets/newImage/common/button/btn66.png",
                    .text = "1",
                    .size = 26,
                    .defaultColor = {255, 231, 198},
                    .isStroke = true,
                    .strokeColor = {78, 38, 26},
                    .strokeOffset = 2});
}

/// The compact form, with no root fields.
Prefab createChoseNumber() {
  Prefab root;
  root.insertWithTag("proess", newQuantitySlider({.value = 0.31, .width = 364.9724, .shutSetAnchor = 0}));
  root.insertWithTag("btn_sub", newMinus()).at(-210, 0).scaled(0.6);
  root.insertWithTag("btn_add", newPlus()).at(210, 0).scaled(0.6);
  root.insertWithTag("showNum", newRichText({.text = kQuantity, .size = 18, .color = {89, 39, 15}})).at(0, 28);
  return root;
}

/// With buttons for the least and the greatest quantity.
Prefab createChoseNumberMinMax() {
  Prefab root;
  root.insertWithTag("_sli_proess", newQuantitySlider({.value = 0.31, .width = 328.2254, .shutSetAnchor = 1}));
  root.insertWithTag("_btnSub", newMinus()).at(-205, 0);
  root.insertWithTag("_btnAdd", newPlus()).at(205, 0);
  root.insertWithTag("_txtNum", newRichText({kQuantity})).at(0, -42);
  root.insertWithTag("_btnMin", newLimit()).at(-280, 0);
  root.insertWithTag("_btnMax", newLimit()).at(280, 0);
  return root;
}

}  // namespace

FABS_MODULE(createChoseNumber, createChoseNumberMinMax);
// Both forms of the chooser are laid out about its origin.
FABS_PLACE(popup, createChoseNumber, createChoseNumberMinMax);
}  // namespace assets::fabs::common::choseNumber
