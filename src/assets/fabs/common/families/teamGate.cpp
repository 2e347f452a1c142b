/*
 * Builds a team gate's panel, rule lines, enter button, choices and condition box. Each function
 * inserts into the handle it is given, and most return the new group for placing or hiding.
 */
#include "assets/fabs/common/families/teamGate.hpp"

#include <utility>

namespace assets::fabs::families {

Handle addTeamGatePanel(Handle root, std::string_view tag) {
  return addGatePanel(root, {.tag = tag, .backingX = 1.8788, .stripY = -334.4969, .nameY = -337.6699});
}

void addTeamRuleLines(Handle column, const TeamRuleLines& lines) {
  auto addLine = [&](std::string_view tag, Num y, std::string_view text = kPlaceholder) {
    return column.insertWithTag(tag, newInfoLine({.text = text})).at(lines.x, y);
  };
  addLine("_rtxtRuleTip", lines.ruleTip, "rule:").scaled(1, lines.ruleTipYScale);
  // Bypasses `addLine` because it has its own x, to the right of the caption "rule:", and a width.
  column.insertWithTag("_rtxtRule", newInfoLine({.text = "rule str", .width = 614.0649})).at(lines.rule);
  addLine("_rtxtArea", lines.area);
  addLine("_rtxtActiveData", lines.activeDate);
  addLine("_rtxtActiveData2", lines.activeDate2);
  addLine("_rtxtData", lines.date);
  // A default `TeamRuleLines` leaves this point unset, so no link is made.
  if (lines.serverLink.x.isGiven()) addUnderlinedLink(column).at(lines.serverLink);
  addLine("_rtxtTime", lines.time, "countdown");
}

Handle addTeamEnter(Handle root, Owned&& button) {
  auto joined = root.insertWithTag("_gJoin", newGroup()).at(375, 598.2461);
  joined.insertWithTag("_btnEnter", std::move(button));
  joined.insertWithTag("_imgRedEnter", newImage(art::redDot)).at(60.0409, -57.4308);
  return joined;
}

Handle addTeamChoices(Handle root) {
  // The group lies at y = 1334 and its children count upwards from there: `_btnCreate` ends up at
  // about 1334 - 887 = 447.
  auto choices = root.insertWithTag("_gNoJoin", newGroup()).at(0, 1334);
  choices.insertWithTag("_btnCreate", newImage(kCreateTeamArt)).at(358.9977, -886.7119);
  choices.insertWithTag("_btnJoin", newImage(kJoinTeamArt)).at(358.9983, -735.9526, {0.5089, 0.4822});
  choices.insertWithTag("_btnSearch", newImage(kSearchTeamArt)).at(358.9977, -580.5638);
  return choices;
}

// The group is left at its parent's origin, so the caller places it by the returned handle; plate
// and texts follow.
Handle addConditionBox(Handle parent, const ConditionBox& look) {
  auto box = parent.insertWithTag(look.tag, newGroup());
  box.insertWithTag("img_119", newGatePlate(look.width, look.height)).at(0, look.plateY);
  box.insertWithTag("_txtLimit1", newText({.text = "no join", .size = look.size})).at(0, 30, kPlateTextAnchor);
  box.insertWithTag("_txtLimit2", newText({.text = "power > 100 vip > 3", .size = look.size}))
      .at(0, 70, kPlateTextAnchor);
  return box;
}

}  // namespace assets::fabs::families
