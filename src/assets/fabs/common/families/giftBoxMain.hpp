// The main screen of the calendar gift boxes, its rows and the final prize display. celebrationScreen() is the whole
// screen; an edition with another middle lines up the regions.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::giftBox {

/// The celebration's main screen, with the history line and button.
Prefab celebrationScreen();
/// A task in its day and normal forms, from its top-left corner.
Prefab taskRow(std::string_view normalCaption = "assets/newImage/scene/znqGiftBox/language/img2.png");
/// A tab over the tasks, from its top-left corner.
Prefab taskTab();
/// The prize block on its own, above the origin.
Prefab finalPrize();

// The regions of the main screen, in drawing order.

/// The background and the group `_gMiddle`, which it returns.
Handle addStage(Handle root, std::string_view background);
/// `_gRedPackage`, which it returns, with the holder of its art, its level and its lucky bar.
Handle addRedPacket(Handle middle, Num y, Point art, Point level, Point luckyBar);
Handle addPrizeLight(Handle block, std::string_view tag, Point place);
/// Returns the masked group, for the two prizes' places.
Handle addPrizeMask(Handle block, std::string_view tag, Point place);
/// `_gAward`: the current award on its plate, between two arrows.
void addAwardPlate(Handle block, Num y);
void addMoreAwardsEntry(Handle middle, std::string_view icon);
void addDescription(Handle rewards, Num plateY, Num firstY, Num secondY);
/// `_gChange`; `place.y` is a design position relative to the middle.
void addChangeAction(Handle rewards, Point place, Num plateAlpha, Point button);
void addTimePlate(Handle root, Num y, Num height, Num timeY);
/// The hidden limit notice, the top bar and the panel of tasks.
void addSurroundings(Handle root);

}  // namespace assets::fabs::families::giftBox
