// The cards that preview a draw's great prizes, 665 wide with the origin at the top-left corner, and the picture with
// which the draw's story opens. The rows of the book lists are in bookPreviewItem.hpp.
//
//   families::skinPrizeCard()
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Two tips and a group for award icons. Its height is the controller's to set.
Prefab awardPrizeCard();
/// A scene with two figures and the skin's name, over its effect and a list of books.
Prefab skinPrizeCard();
/// Whether the halo has the speech bubble `_gProp`.
enum class PropBubble { shown, none };
/// A scene with a figure and its name, over three tips and the halo's attributes.
Prefab rolePrizeCard(PropBubble bubble = PropBubble::shown);

/// A framed picture with the story's text on a dark strip, centred on the origin.
Prefab storyOpener();

// Regions, for a card that is put together otherwise.

Handle addPrizeCardBackground(Handle card, Num height, std::string_view tag = "_imgBg");
/// The group `group2`: the scene, `_gRole` and the plate with `_txtName`.
Handle addPrizeRoleScene(Handle card);
/// The group `_gHalo`: the halo's picture, its tag and the five attribute texts.
Handle addPrizeHalo(Handle info);

}  // namespace assets::fabs::families
