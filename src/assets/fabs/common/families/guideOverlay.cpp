/*
 * Puts together the overlay of a tutorial: empty layers first, then the step's title, the
 * explanation and the prompt. Each function inserts one region into the given root, so
 * guideOverlay() is only their sequence with the default looks. Since later nodes lie in front,
 * the texts stay readable over whatever fills the layers.
 */
#include "assets/fabs/common/families/guideOverlay.hpp"

namespace assets::fabs::families {

Prefab guideOverlay(const GuidePrompt& prompt) {
  Prefab root;
  addGuideLayers(root, {"_gMask", "_gItem", "_gLightBorder", "_gFinger"});
  addGuideStep(root);
  addGuideInfo(root);
  addGuidePrompt(root, prompt);
  return root;
}

void addGuideLayers(Handle root, std::initializer_list<std::string_view> tags) {
  for (std::string_view tag : tags) root.insertWithTag(tag, newGroup());
}

Handle addGuideStep(Handle root, const GuideStep& look) {
  auto step = root.insertWithTag(look.groupTag, newGroup()).at(375, getRelativeOffsetMiddleY(219));
  step.insertWithTag("img_4", newSprite9Image(look.plate));
  step.insertWithTag(look.textTag, newRichText({.size = 30, .color = {254, 233, 90}}));
  return step;
}

Handle addGuideInfo(Handle root, const GuideInfo& look) {
  auto info = root.insertWithTag(look.groupTag, newGroup()).at(375, getRelativeOffsetMiddleY(334));
  info.insertWithTag("imgInfo", newSprite9Image(look.plate));
  const RichTextOptions style{.width = 680, .color = {255, 254, 254}, .align = 0.5, .valign = 0.5, .yDis = look.yDis};
  // Taking the place from the plate's own x and y keeps the text on a plate that `look` moves. The
  // text width stays 680, so a plate much narrower than the usual 700 would let it overflow.
  info.insertWithTag(look.textTag, newRichText(style)).at(look.plate.x.value(), look.plate.y.value());
  return info;
}

Handle addGuidePrompt(Handle root, const GuidePrompt& look) {
  auto prompt = root.insertWithTag(look.tag, newText({.text = look.text, .size = look.size}));
  return prompt.at(375, getRelativeOffsetMiddleY(look.y.value()));
}

Prefab guideTipPopup(std::string_view titleTag) {
  Prefab root;
  auto banner = root.insertWithTag("img_271", newImage("assets/newImage/scene/VTfenglai/image/image1.png"));
  // At 856.6526 the banner passes a 750 wide screen by about 53 on each side.
  banner.at(0, 15).sized(856.6526, 99);
  root.insertWithTag(titleTag, newBMText({.size = 40, .font = font::title}));
  return root;
}

}  // namespace assets::fabs::families
