// The rows of a rank list, 630 x 65 around their origin: a rank badge, column texts, a separator and a touch area.
// `rankRow` keeps its texts in a group under plain tags; `playerRankRow` makes each a root field.
//
//   families::rankRow({.columns = families::kSixRankColumns, .size = 20})
#pragma once

#include "assets/fabs/common/families/rankColumns.hpp"

namespace assets::fabs::families {

inline constexpr RankColumn kFourRankColumns[] = {
    {"txtRow1", "100", -270, -0.0002},
    {"txtRow2", "10001", -100, -0.0002},
    {"txtRow3", "10001", 70, -0.2442, kNearCenter},
    {"txtRow4", "10001", 240, -0.2442, kNearCenter},
};

inline constexpr RankColumn kSixRankColumns[] = {
    {"txtRow1", "100", -279, -0.0002},
    {"txtRow2", "10001", -196.8, -0.0002},
    {"txtRow3", "10001", -105.8992, -0.2442, kNearCenter},
    {"txtRow4", "10001", -14.1992, -0.2442, kNearCenter},
    {"txtRow5", "9999999999", 107.3, -0.0002},
    {"txtRow6", "9999999999", 257, -0.0002},
};

/// They stand under kFourRankHeads.
inline constexpr RankColumn kBadgeBackedColumns[] = {
    {"txtRow1", "100", -280},
    {"txtRow2", "10001", -90},
    {"txtRow3", "10001", 100},
    {"txtRow4", "10001", 250},
};

inline constexpr RankColumn kPlayerColumns[] = {
    {"_txtName", "WWWWWWWW", -141.0009},
    {"_txtInfo", "10001", 67.9995},
    {"_txtScore", "9999", 259.9996},
};

/// For ten-digit scores; they stand under kWidePlayerHeads.
inline constexpr RankColumn kWidePlayerColumns[] = {
    {"_txtName", "WWWWWWWW", -135},
    {"_txtInfo", "10001", 80, 0, kNearCenter},
    {"_txtScore", "9999999999", 256.9995, -0.0002},
};

/// Whether the touch area is the row's last child or its first.
enum class RowTouch { over, under };

struct RankRowTags {
  std::string_view badge = "_gRank", badgeImage = "_imgBg", columns = "_gItemRow";
};
inline constexpr RankRowTags kSnakeCaseRankTags{"_g_rank", "_img_bg", "_g_itemRow"};

struct RankRow {
  RankColumns columns = kFourRankColumns;
  Num size = 22;
  Num badgeX = -279;
  Color color = color::greyBlue;
  RowTouch touch = RowTouch::over;
  RankRowTags tags;
};

Prefab rankRow(const RankRow& look = {});

/// With the badge of the newer art set, `_gRankBg`, right behind the first column.
Prefab badgeBackedRankRow(RankColumns columns = kBadgeBackedColumns);

struct PlayerRankRow {
  RankColumns columns = kPlayerColumns;  ///< those after the rank
  Num size = 22;
  Num badgeX = -279;
  Color color = color::greyBlue;
  Color indexColor = color::greyBlue;
  std::string_view line = art::line;
  RowTouch touch = RowTouch::under;
};

Prefab playerRankRow(const PlayerRankRow& look = {});

// Regions, for a row that is put together otherwise. Those of the badge return its group.

Handle addRankBadge(Handle row, Num x = -279, const RankRowTags& tags = {});
/// The badge with the rank `_txtIndex` on it.
Handle addNumberedRankBadge(Handle row, Num x = -279, Color indexColor = color::greyBlue);
Handle addRankRowLine(Handle row, std::string_view path = art::line);
Handle addRankRowTouchArea(Handle row);

}  // namespace assets::fabs::families
