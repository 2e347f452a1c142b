// A city's NPC: the card that presents it, and the popup and row that list its servants.
//
//   families::cityNpcCard("_txtHp", "_txtServantNum")
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Hangs from its origin. The tags are those of the two values under the name.
Prefab cityNpcCard(std::string_view leftTag, std::string_view rightTag);
/// What lies behind the column heads.
enum class NpcHeadBand { panel, black };
/// In the 946-high frame, centred on its origin.
Prefab npcServantsPopup(NpcHeadBand band = NpcHeadBand::panel);
/// A row of that popup, centred on its origin.
Prefab npcServantRow();

}  // namespace assets::fabs::families
