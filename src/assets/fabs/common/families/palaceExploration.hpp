// What the explorations of the summer palace and of the museum escort have in common.
//
//   families::palace::addStaminaPanel(bottom, "assets/newImage/scene/summerPalace/button/btn8.png");
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::palace {

/// A half-filled HP bar `_progressBlood` on the origin of `parent`, under its text `_txtCurBlood`.
void addHpBar(Handle parent, Num width, std::string_view text = kPlaceholder);
/// The explore button over the stamina and its cost.
void addStaminaPanel(Handle panel, std::string_view explorePicture);
/// The palace's NPCs under a band with the number of players; they hang from the origin of `zone`.
void addNpcStrip(Handle zone, std::string_view band, Color playerCount = {});
/// The top bar, its title's layer and the chat layer.
void addTitleLayers(Handle root);
/// A card with a touch area and the group for a monster's picture, centred on its origin.
Prefab monsterCard();
/// A masked group that shows the figure `_gImgNpc` of another player.
Handle addPlayerPortrait(Handle panel, std::string_view maskTag);
/// The passer-by of a random event.
void addPasserBy(Handle panel);
/// The panel at the foot of a screen, under a strip for its heading. Returns its group, on the bottom edge.
Handle addFootPanel(Handle root, std::string_view tag, double height = 288);
/// The y of that heading, in a panel 288 high.
inline constexpr double kFootHeadingY = -288;

}  // namespace assets::fabs::families::palace
