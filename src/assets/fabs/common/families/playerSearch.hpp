// The box in which a player's number is entered, with a drop-down of saved players, and the parts of other drop-downs.
//
//   families::addPlayerSearchBox(root).at(0, -400);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr Color kDropDownText{248, 239, 255};
inline constexpr std::string_view kSearchFieldArt = "assets/newImage/common/image9/img102.png";

/// `gSelectPlayer`: a field 400 wide from 300 left of its origin, which leaves room for a button on the right.
Handle addPlayerSearchBox(Handle parent);
/// A saved player on the plate `plateTag`; the origin is the middle of its left edge.
Prefab savedPlayerEntry(Num width, std::string_view plateTag, std::string_view nameTag, std::string_view numberTag);

Owned newPlayerNumberField(std::string_view holder, Num size, Num width, Num height);
Owned newDropDownToggle();
/// The group `tag`: a plate two entries high under the empty group `gItem`. Its origin is its top-left corner.
Handle addDropDown(Handle parent, std::string_view tag, std::string_view plateTag, Num width);

}  // namespace assets::fabs::families
