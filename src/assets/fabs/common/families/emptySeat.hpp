// A free place in a team's member list, centred on the origin: on the event's own background, the group `_gAdd` with
// the apply button and its red dot, and in the same spot the text `_txtNo`. The controller shows one of the two.
//
//   families::emptySeat("imgBg", newImage(families::kEmptySeatArt), {.textY = 0})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kEmptySeatArt = "assets/newImage/scene/southToNorth/image/image5.png";

struct EmptySeat {
  std::string_view buttonBacking;  ///< a picture behind the apply button, if there is one
  Num textY = 5;
  Color textColor = color::darkOutline;
};

Prefab emptySeat(std::string_view backgroundTag, Owned&& background, const EmptySeat& look = {});

}  // namespace assets::fabs::families
