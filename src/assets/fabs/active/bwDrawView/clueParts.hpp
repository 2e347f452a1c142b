// The art and the small pieces that recur on the screens of the clue draw.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::bwDrawView {

inline constexpr std::string_view kValuePlate = "assets/image/box/box4.png";
inline constexpr Insets kPanelInsets{40, 50, 40, 50};

enum class StarSize { large, small };

/// The group `_g_star`. Its three stars stand above and to the left of its origin, in the corner of a clue there.
Handle addStars(Handle parent, StarSize size);
/// The plate behind a clue's count.
Handle addCountPlate(Handle parent, std::string_view tag = "imgNumBg");
/// The check box `_cb_<name>` and, from `labelX` on, its label `_txt_<name>`.
void addOption(Handle parent, std::string_view name, Point box, Num labelX);
/// The slots `g1` to `g9` of a case's cards, in rows of three around (375, 481).
void addCardSlots(Handle grid, int step);
/// The 1166-high frame `_g_box` with `_bm_title`.
Handle addTitledFrame(Handle parent);

}  // namespace assets::fabs::active::bwDrawView
