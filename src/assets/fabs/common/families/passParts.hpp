// The regions that the minigames' passes share: the award slots of a level's row, and the tabs and reward preview
// of the popup that sells the pass.
//
//   families::addPassAwardSlots(row, {62, 316, 435, 554});
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kPassLock = "assets/newImage/scene/nineSnakeWar/image/img14.png";
inline constexpr std::string_view kPassCloseButton = "assets/newImage/scene/hyogo/btn/btnClose.png";

/// `_g_award1`, `_g_award2`, ... at the given x, each with an icon group under a shade, a tick and a lock.
void addPassAwardSlots(Handle row, std::initializer_list<Num> places);

/// `_btn_1` and `_btn_2`, to either side of the group's origin, from `path` and its pressed twin.
void addPassTabs(Handle tabGroup, std::string_view path, std::string_view overPath, Num y = 0);
/// The scroll view `tag`, hanging from `top`, with `_g_content` in it.
void addPassRewardPreview(Handle root, std::string_view tag, Point top);

}  // namespace assets::fabs::families
