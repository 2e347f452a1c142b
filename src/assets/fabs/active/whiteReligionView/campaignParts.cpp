/*
 * Helpers that insert the recurring top and bottom pieces into a root or panel given by the
 * caller, keeping their tags and coordinates in one place so that the screens built with them line
 * up.
 */
#include "assets/fabs/active/whiteReligionView/campaignParts.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::whiteReligionView {

void addTitleStrip(Handle root) { root.insertWithTag("imgTopBg", newImage(art::imperialStrip)).anchor(TopLeft); }

void addTitle(Handle root, std::string_view picture) { root.insertWithTag("imgTitle", newImage(picture)).at(375, 36); }

void addCloseButton(Handle root) {
  root.insertWithTag("_btnClose", newOverButton(art::imperialCloseButton)).at(750, 0, TopRight);
}

void addTopArea(Handle root, std::string_view picture) {
  addTitleStrip(root);
  if (picture.empty()) {
    root.insertWithTag("_gTitle", newGroup()).at(375, 36);
  } else {
    addTitle(root, picture);
  }
  addCloseButton(root);
}

Handle addBottomPanel(Handle root, std::string_view tag, Owned&& backing, Num width, Num height) {
  auto panel = root.insertWithTag(tag, newGroup()).at(375, getRelativeOffsetY(1334));
  // The backing is moved into the tree, so callers hand over a freshly made one. Its bottom edge
  // rests on the group's origin, hence children take negative y: -55 is 55 above the screen's
  // bottom.
  panel.insertWithTag("imgBg", std::move(backing)).anchor(Bottom).sized(width, height);
  return panel;
}

void addButtonLine(Handle panel) {
  panel.insertWithTag("_btnGive", common::btn_yellow::createBtn()).at(-120, -55);
  panel.insertWithTag("_btnCancel", common::btn_red::createBtn()).at(120, -55);
  panel.insertWithTag("_btnGo", common::btn_yellow::createBtn()).at(0, -55);
}

}  // namespace assets::fabs::active::whiteReligionView
