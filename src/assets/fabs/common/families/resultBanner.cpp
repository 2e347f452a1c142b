/*
 * Stacks a result popup downwards from a banner whose top edge is the origin. The award and defeat
 * builders share the functions for banner, title and message and differ in what follows. The
 * banner must go in first, since the other parts lie over it.
 */
#include "assets/fabs/common/families/resultBanner.hpp"

#include <utility>

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Prefab gotAwardPopup(const GotAwardPopup& look) {
  Prefab root = gotAwardBanner(look);
  // The note has a fixed y of 530, just under the default banner height of 505.1423. A
  // `look.height` above 530 would reach it.
  addBannerNote(root);
  return root;
}

Prefab gotAwardBanner(const GotAwardPopup& look) {
  Prefab root;
  addBanner(root, "_imgBg", look.height);
  addBannerTitle(root, look.title);
  addBannerMessage(root, look.message);
  root.insertWithTag("_gIcon", newGroup()).at(0, look.iconY);
  return root;
}

Prefab defeatPopup(const DefeatPopup& look) {
  Prefab root;
  addBanner(root, "imgBg", 514, art::lossBanner);
  addBannerTitle(root, kDefeatTitle);
  // The message grows down from 235 by default and the second line is centred at 340, so a long
  // message can run into it.
  addBannerMessage(root, {.y = look.messageY, .yDis = "5"});
  addBannerChoice(root, common::newBtn_blue::createBtn(), look);
  return root;
}

Handle addBanner(Handle root, std::string_view tag, Num height, std::string_view path) {
  return root.insertWithTag(tag, newSprite9Image({path, {283, 247, 129, 247}, 750, height})).anchor(Top);
}

Handle addBannerTitle(Handle root, std::string_view path) {
  return root.insertWithTag("img_525", newImage(path)).at(0, 160);
}

Handle addBannerMessage(Handle root, const BannerMessage& message) {
  auto text =
      newRichText({.size = 26, .width = message.width, .color = color::name, .align = 0.5, .yDis = message.yDis});
  // The move hands the text over to the row of children; `text` must not be used after this.
  return root.insertWithTag("_txtTip1", std::move(text)).at(0, message.y, Top);
}

Handle addBannerNote(Handle root, std::string_view tag) {
  return root.insertWithTag(tag, newText({.color = {159, 158, 158}})).at(0, 530);
}

void addBannerChoice(Handle root, Prefab&& confirmButton, const DefeatPopup& look) {
  root.insertWithTag("_txtTip2", newRichText(look.secondLine)).at(look.secondLineAt);
  // The spread is mirrored about the centre line: 140 puts confirm at -140 and cancel at 140.
  root.insertWithTag("_btnConfirm", std::move(confirmButton)).at(-look.buttonSpread.value(), 450);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(look.buttonSpread, 450);
}

}  // namespace assets::fabs::families
