// The two rows of an achievement list: a card with a name on a plate, a group for award icons, and a bottom line with
// the goal at the left and, on one spot at the right, the claim button over the marks that take its place.
//
//   families::scoreAchievementRow({.plate = families::NamePlate::grouped, .awardAt = {-375, -225}})
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// Which point of the card lies on the row's origin.
enum class RowOrigin { topLeft, topCentre };

/// The row on a card 679 wide, with the stamp `_imgGet` under `_btnGet`.
Prefab achievementRow(RowOrigin origin = RowOrigin::topLeft);

/// The same card for a rank's awards, from its top-left corner: just the slots `_gTopBg` and `_gIcon`.
Prefab awardRow();

/// What lies behind the name: the ribbon `imgRedBg`, that ribbon in a group `g_nameBg`, or an empty group `_g_nameBg`.
enum class NamePlate { ribbon, grouped, empty };

struct ScoreAchievementRow {
  Num top = -187.5;
  NamePlate plate = NamePlate::ribbon;
  std::string_view scoreTag = "_txt_score";
  Point awardAt = {0, -102};
};

/// The row on a card 690 x 305 around the origin, with a stamp and an "unfinished" text under `_btn_award`.
Prefab scoreAchievementRow(const ScoreAchievementRow& look = {});

/// An achievement's name, for a row that is put together otherwise.
Owned newAchievementName(Num size = 26, Align align = {});

}  // namespace assets::fabs::families
