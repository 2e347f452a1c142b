// What the two editions of sugar making share: the regions of the stalls, and the popups around them.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::happyReSugarView {

// The stalls, full screen.

/// The background and the task button's place.
Prefab stall(std::string_view background);
void addOwnFamily(Handle root);
void addHostFamily(Handle root);
/// The two lines on the player's own panel, its time line and its make button.
void addOwnFigures(Handle panel);
/// The three lines on a host's panel, its time line and its make button.
void addHostFigures(Handle panel);
/// The end strip's place, the gift corner, the top bar and the chat layer.
void addOwnOverlay(Handle root);

// Framed popups; the origin of each is its title plate.

Prefab titledPopup(Prefab&& frame, Num titleSize = 48);
void addPanel(Handle root, std::string_view tag, Num top, Num height);
/// The grey note under the frame, ending at `end`.
void addNote(Handle root, std::string_view tag, Point end, std::string_view text = kPlaceholder);

struct MaltIcon {
  std::string_view path;
  Num width, height;
};
/// Where the divider between the gains and the cost comes in drawing order: before the cost and gain lines, or after
/// them, drawn over them.
enum class Divider { behindTheLines, overTheLines };
/// How much of `product` to make from `source`.
Prefab makePopup(Num titleSize, const MaltIcon& malt, std::string_view source, std::string_view product,
                 Divider divider);
Prefab visitPopup(Num titleSize, const MaltIcon& malt);
Prefab skipGamePopup(Num titleSize);

// Whole layouts.

Prefab taskButton();
Prefab searchPanel();
Prefab showCard(std::string_view picture, std::string_view tipPlate, std::string_view frame);
Prefab makeAwardBanner(std::string_view titleTag, Num titleSize);
Prefab endBanner();
Prefab transitionScene(std::string_view tipPlate);

}  // namespace assets::fabs::active::happyReSugarView
