/*
 * Builds pieces for the investigation's screens; the explanation parts take the bottom group's
 * origin as zero, so negative y climbs from the screen's bottom edge.
 */
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"

namespace assets::fabs::active::bwEventNoteView {

void addObjectPanel(Handle root, std::string_view tag) {
  root.insertWithTag(tag, newSprite9Image({"assets/newImage/scene/bwEventNote/bg/bg6.png", kEventPanelInsets}))
      .at(375, 223, Top);
}

Owned newEmptyListText() { return newText({.size = 26, .color = color::grey}); }

Handle addBottomGroup(Handle root) {
  return root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1334));
}

void addExplanationPanel(Handle bottom) {
  const Sprite9Options panel{"assets/newImage/common/bg/4.jpg", {106, 376, 106, 374}, 750, 378};
  bottom.insertWithTag("imgPanel", newSprite9Image(panel)).at(0, 58, Bottom);
  // The panel's top lies at 58 - 378 = -320, so this strip, spanning -343.5 to -272.5, covers that
  // edge; move both together.
  bottom.insertWithTag("imgHeading", newImage("assets/newImage/common/box/6.png")).at(0, -308).sized(750, 71);
}

}  // namespace assets::fabs::active::bwEventNoteView
