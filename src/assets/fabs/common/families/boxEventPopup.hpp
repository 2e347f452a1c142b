// The popup in which a box is opened, centred on its origin: a title, the contents, an open button and a count.
//
//   families::boxEventPopup("assets/newImage/scene/wujDungeon/language/title1.png")
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kBoxEventPanel = "assets/newImage/scene/wujDungeon/bg/bg3.png";

Prefab boxEventPopup(std::string_view title);

// Regions, for a popup that is put together otherwise.

/// The scroll view for a box's contents.
Owned newBoxContents(Num width, Num height);
Owned newBoxCloseButton();

/// Heights within the group `gInfo`.
struct BoxEventInfo {
  Num buttonY = 344.0636, tipY = 289.77, countY = 416.4674;
};
/// The group `gInfo` with the effect's place, the open button and the three texts; the caller places it.
Handle addBoxEventInfo(Handle root, const BoxEventInfo& look = {});

}  // namespace assets::fabs::families
