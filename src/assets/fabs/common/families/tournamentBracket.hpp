// A tournament's knockout bracket with the items it is drawn from, and its round schedule.
//
//   tournament::schedulePopup({.heads = kFourHeads, .panelHeight = 685.7454, .listHeight = 612})
#pragma once

#include "assets/fabs/common/families/rankColumns.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::tournament {

/// Full screen; the bracket goes into `_gContent`, in a scroll view in the group `treeTag`.
Prefab bracketScreen(std::string_view treeTag = "gTop32");

/// Two names 180 apart around `centre`, each over a group for its background.
Prefab bracketPair(Point centre = {0, 0}, Color nameColor = color::body);
Prefab roundHeading();
/// The champion's name, with two connector lines hanging from its plate.
Prefab championPlate();

inline constexpr families::RankColumn kScheduleHeads[] = {
    {"txtRow1", "txt1", -229.64},
    {"txtRow2", "txt3", -37.02},
    {"txtRow3", "txt5", 187.86},
};

inline constexpr families::RankColumn kScheduleColumns[] = {
    {"txtRow1", "100", -230.07},
    {"txtRow2", "10001", -39},
    {"txtRow3", "10001", 185, 0, families::kNearCenter},
};

struct SchedulePopup {
  families::RankColumns heads = kScheduleHeads;
  Num panelHeight = 765.57, listHeight = 694;
};

/// Two tabs over a table of rounds. The origin lies near the middle of the frame.
Prefab schedulePopup(const SchedulePopup& look = {});
/// The popup's 946-high frame with its title.
void addScheduleFrame(Handle root, const Title& title = {});

struct ScheduleRow {
  families::RankColumns columns = kScheduleColumns;
  Num size = 24;
  Num plateX = 98.37;  ///< of the plate behind the round's number
  Color color = color::detail;
};

/// From its top-left corner.
Prefab scheduleRow(const ScheduleRow& look = {});

}  // namespace assets::fabs::tournament
