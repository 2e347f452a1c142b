/*
 * Assembles an opponent's card from region helpers, which the two row builders call in the same
 * order: card, scene, window, plate, tips. The order is the stacking order, so the figure lies
 * over its scene and the plate over the figure. Each helper returns the handle of what it added,
 * except the one for the values, so a caller can place the region anew or add to it.
 */
#include "assets/fabs/common/families/npcPreviewRow.hpp"

namespace assets::fabs::families {
namespace {

// Near the middle of the window, which is at 35 + 604.8451 / 2 = 337.4 and 25 + 319.008 / 2 =
// 184.5.
constexpr Point kSceneCentre{339, 180};

Owned newValueText() { return newRichText({.size = 22, .color = color::name}); }

}  // namespace

Prefab npcPreviewRow(const NpcPreviewRow& look) {
  Prefab root;
  addNpcCard(root);
  // A row has either `_gPreview` or the picture `img_1305`, never both; code that fills the
  // preview has to know which case it got.
  if (look.scene.empty()) {
    root.insertWithTag("_gPreview", newGroup()).at(kSceneCentre);
  } else {
    addNpcScene(root, look.scene);
  }
  addNpcWindow(root);
  addNpcValues(addNpcPlate(root));
  // Both tips get the same place, so they overlap until they are spread out.
  for (int number = 1; number <= 2; ++number) addNpcTip(root, number, look.icons).at(20, 381.65);
  return root;
}

Prefab npcAwardRow(const NpcAwardRow& look) {
  Prefab root;
  addNpcCard(root);
  addNpcScene(root, look.scene);
  // Replaces the place and the size that addNpcWindow has just set.
  addNpcWindow(root, look.figure).at(35.19, 20.99).sized(608, 317.258);

  auto plate = addNpcPlate(root).at(look.plate);
  plate.insertWithTag("_txtNpcName", newText({.size = 22, .color = color::orange})).at(0, look.nameY);
  plate.insertWithTag("_txtHp", newValueText()).at(0, 114);

  auto awards = root.insertWithTag("_gAward", newGroup()).at(22.86, 383.18);
  // No icons are passed, so these tips take the centred, full-size default, unlike those of
  // npcPreviewRow, whose default is 0.75 near the left end. A `tipCount` of 0 leaves `_gAward`
  // empty.
  for (int number = 1; number <= look.tipCount; ++number) addNpcTip(awards, number);
  return root;
}

Handle addNpcCard(Handle row, std::string_view tag) {
  return row.insertWithTag(tag, newSprite9Image({"assets/newImage/common/image9/img42.png", {112, 235, 112, 235}}))
      .anchor(TopLeft)
      .height(664.0471);
}

Handle addNpcScene(Handle row, std::string_view path) {
  return row.insertWithTag("img_1305", newImage(path)).at(kSceneCentre);
}

Handle addNpcWindow(Handle row, Point figure, std::string_view figureTag) {
  auto window = row.insertWithTag("container_5", newContainer(604.8451, 319.008)).at(35, 25, TopLeft);
  window.insertWithTag(figureTag, newGroup()).at(figure).scaled(0.75);
  return window;
}

Handle addNpcPlate(Handle row) {
  auto plate = row.insertWithTag("gInfo", newGroup()).at(338, 211);
  plate.insertWithTag("img_172", newImage("assets/newImage/scene/flagBattle/img29.png")).at(0, 134.4621, Bottom);
  return plate;
}

void addNpcValues(Handle plate) {
  plate.insertWithTag("_txtNpcName", newText({.size = 22, .color = color::name})).at(0, 87);
  plate.insertWithTag("_txtHp", newValueText()).at(-50, 114);
  plate.insertWithTag("_txtScore", newValueText()).at(50, 114);
}

Handle addNpcTipStrip(Handle parent, std::string_view tag) {
  auto tip = parent.insertWithTag(tag, newGroup());
  tip.insertWithTag("img_2265", newImage("assets/newImage/scene/deadRising/bg/img13.png")).anchor(Left);
  return tip;
}

// The number enters three tags, so tips under one parent need different numbers to be told apart.
Handle addNpcTip(Handle parent, int number, NpcIcons icons) {
  auto tip = addNpcTipStrip(parent, Joined("_gRightTip", number));
  tip.insertWithTag(Joined("_txtTip", number), newBodyText()).at(13, 0, Left);
  tip.insertWithTag(Joined("_gIcon", number), newGroup()).at(icons.at).scaled(icons.scale);
  return tip;
}

}  // namespace assets::fabs::families
