// The regions that the filled seats of the team events share. A seat is centred on its origin; for a free one see
// emptySeat.hpp.
//
//   families::addSeatHead(root, {-217, -7});
//   families::addSeatValues(root, {{-160, 3}, {48, 3}}, {.size = 22});
//   families::addSeatRoleLabel(root, {229, -55});
#pragma once

#include <initializer_list>

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kLeaderMark = "assets/newImage/scene/summerPalace/tip/cn_tip2.png";
inline constexpr std::string_view kOwnSeatMark = "assets/newImage/scene/officalBanquet/other/my.png";

/// The slot `_gHead`, which shows a head at 70 %.
void addSeatHead(Handle seat, Point place);
/// The rich texts `_txtNum1`, `_txtNum2` and so on, each placed by its left end.
void addSeatValues(Handle seat, std::initializer_list<Point> places, const RichTextOptions& style);
/// `_gTapBtn`: a text over the leader's and the members' label.
void addSeatRoleLabel(Handle seat, Point place);

}  // namespace assets::fabs::families
