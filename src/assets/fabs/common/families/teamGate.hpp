// The regions of a team event's entry gate: the bottom panel with its six lines, and three that share the middle of the
// screen: the enter button, the choices of a player without a team, and the conditions for joining.
//
//   auto panel = families::addTeamGatePanel(root);
//   families::addTeamRuleLines(families::addInfoColumn(panel, families::kTeamInfoColumn));
//   families::addTeamEnter(root, newOverButton(families::kEnterButton));
//   families::addTeamChoices(root);
//   families::addConditionBox(root, {.tag = "gTextTop", .width = 616.6968}).at(375, 165.6714);
#pragma once

#include "assets/fabs/common/families/entryGate.hpp"

namespace assets::fabs::families {

// Pictures that serve as buttons.
inline constexpr std::string_view kCreateTeamArt = "assets/newImage/scene/mahjong/cn_tip4.png";
inline constexpr std::string_view kJoinTeamArt = "assets/newImage/scene/mahjong/cn_tip6.png";
inline constexpr std::string_view kSearchTeamArt = "assets/newImage/scene/mahjong/cn_tip5.png";

/// The gate's panel with its name strip raised, to make room for six lines.
Handle addTeamGatePanel(Handle root, std::string_view tag = "gBottom");
inline constexpr InfoColumn kTeamInfoColumn{.tag = "cusScrollView", .height = 257, .top = -311.5373};

/// The left margin and the top of each line.
struct TeamRuleLines {
  Num x = 15.7998;
  Num area = 7.9263, activeDate = 36.4653, activeDate2 = 64.00459, date = 91.5439, time = 119.0831, ruleTip = 146.6224;
  Point rule{121.6161, 146.6223};
  Num ruleTipYScale = 0.9091;
  Point serverLink;  ///< there is none unless it is given
};

void addTeamRuleLines(Handle column, const TeamRuleLines& lines = {});

/// The group `_gJoin` with `button` as `_btnEnter` and its red dot.
Handle addTeamEnter(Handle root, Owned&& button);
/// The group `_gNoJoin` with the pictures `_btnCreate`, `_btnJoin` and `_btnSearch`.
Handle addTeamChoices(Handle root);

struct ConditionBox {
  std::string_view tag = "_gTextTop";
  Num width = 697.1528, height = 128.3072;
  Num plateY = 50.0015;
  Num size = 24;
};

/// `_txtLimit1` and `_txtLimit2` on a plate below the origin. Returns the group, to be placed.
Handle addConditionBox(Handle parent, const ConditionBox& look = {});

}  // namespace assets::fabs::families
