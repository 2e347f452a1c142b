// The popup that shows one team, in the 1166-high frame: a heading, a panel of four lines, and the members' table under
// a band of column heads. The origin is the title plate.
//
//   families::teamInfoPopup({.title = families::kTeamInfoTitle})
#pragma once

#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kTeamInfoTitle = "assets/newImage/common/title/cn_title40.png";

inline constexpr RankColumn kTeamInfoHeads[] = {
    {"_txtIndex", "Number", -268.6, 4.95, {0.5964, 0.5693}},
    {"_txtName", "Player", -118.5},
    {"_txtArea", "Area", 56.5},
    {"_txtScore", "Score", 226.5},
};

struct TeamInfoPopup {
  std::string_view title;  ///< without one the title plate stays bare
  std::string_view headingTag = "_txtTop1", heading = "Team Info:";
  RankColumns heads = kTeamInfoHeads;
};

Prefab teamInfoPopup(const TeamInfoPopup& look = {});

/// A member's row of that table, centred on its origin.
Prefab teamInfoRow();

}  // namespace assets::fabs::families
