// The overlay that teaches a minigame step by step, in screen coordinates: empty layers for the mask, the highlighted
// item, its border and the finger; then the step's title, its explanation and a prompt to continue, which all keep to
// the screen's middle. guideOverlay() is the whole of it; a game with other tags or layers lines up the regions:
//
//   families::addGuideLayers(root, {"_g_mask", "_g_item", "_g_lightBorder", "_g_txt", "_g_finger"});
//   families::addGuideStep(root, families::kPlainGuideStep);
//   families::addGuideInfo(root, families::kPlainGuideInfo);
//   families::addGuidePrompt(root, {.tag = "_txt_continue", .size = 28, .y = 1314});
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

struct GuideStep {
  std::string_view groupTag = "_gStep";
  std::string_view textTag = "_txtStep";
  Sprite9Options plate{"assets/newImage/scene/VTCakePunish/image/image7.png", {10, 13, 10, 13}, 300, 38};
};

struct GuideInfo {
  std::string_view groupTag = "_gText";
  std::string_view textTag = "_txtInfo";
  Sprite9Options plate{"assets/newImage/common/bg/32.png", {20, 20, 20, 20}, 700, 150};  ///< the text is centred on it
  std::string_view yDis;
};

struct GuidePrompt {
  std::string_view tag = "_txtContinue";
  std::string_view text = kPlaceholder;
  Num size = 24;
  Num y = 1319;  ///< on the design canvas
};

// The plain look: both plates in one common art, and tags with underscores.
inline constexpr GuideStep kPlainGuideStep{"_g_step", "_txt_step", {art::plate, {20, 120, 20, 120}, 280, 50}};
inline constexpr GuideInfo kPlainGuideInfo{"_g_text", "_txt_Info", {art::plate, {20, 120, 20, 120}, 700, 150}};

Prefab guideOverlay(const GuidePrompt& prompt = {});

/// An empty group for each tag, from back to front.
void addGuideLayers(Handle root, std::initializer_list<std::string_view> tags);
/// Returns the group of the plate `img_4` and the title.
Handle addGuideStep(Handle root, const GuideStep& look = {});
/// Returns the group of the plate `imgInfo` and the explanation.
Handle addGuideInfo(Handle root, const GuideInfo& look = {});
Handle addGuidePrompt(Handle root, const GuidePrompt& look = {});

/// The guide's banner, wider than the screen, with a title on the origin.
Prefab guideTipPopup(std::string_view titleTag);

}  // namespace assets::fabs::families
