/*
 * Supplies the building blocks from which a gate is lined up. Each function inserts a tagged group
 * or line under the handle it gets and, in most cases, returns it for further placing. The panel
 * comes first, then its scrolling column, then the lines in that column, since each is positioned
 * within the one before.
 */
#include "assets/fabs/common/families/entryGate.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

Owned newGatePlate(Num width, Num height) { return newTextPlate(width, height); }

Handle addGateIntroduction(Handle root, Num y) {
  auto introduction = root.insertWithTag("gDetail", newGroup()).at(375, y);
  // The plate hangs 50 below the group's origin, so the default y of 165.6714 puts its middle at
  // about 215.67.
  introduction.insertWithTag("img_119", newGatePlate()).at(-0.0002, 50.002);
  introduction.insertWithTag("_txtIntroduce", newText({.text = "Introduce", .size = 22, .width = 526.1213}))
      .at(0.0001, 50.0007, kPlateTextAnchor);
  return introduction;
}

Handle addNoJoinNotice(Handle root, Num y, const NoJoinNotice& look) {
  auto notice = root.insertWithTag("_gNoJoin", newGroup()).at(375, y);
  notice.insertWithTag("img_119_0", newGatePlate(look.width, look.height));
  auto tip = notice.insertWithTag("_txtTip", newText({.text = "", .width = look.textWidth, .align = "center"}));
  tip.anchor(look.textAnchor);
  return notice;
}

// The origin is on the bottom edge, so what stands on the panel has a negative y. The backing
// rises to -317.4772 and the name strip is centred close to that upper edge.
Handle addGatePanel(Handle root, const GatePanel& look) {
  auto panel = root.insertWithTag(look.tag, newGroup()).at(375, getRelativeOffsetY(1334));
  panel.insertWithTag("img_105", newImage(kGatePanelArt)).at(look.backingX, 0, Bottom).sized(750, 317.4772);
  panel.insertWithTag("img_106", newImage(kGateNameStrip)).at(0, look.stripY).sized(750, 71);
  panel.insertWithTag("_txtActiveName", newText({.text = "activename", .color = color::title})).at(0, look.nameY);
  return panel;
}

Handle addInfoColumn(Handle panel, const InfoColumn& look) {
  const ScrollViewOptions window{.width = look.width, .height = look.height, .horizontalScrollDisabled = true};
  return panel.insertWithTag(look.tag, newCusScrollView(window)).at(0, look.top, Top);
}

// Size and left anchor are fixed and override what the caller passes; the vertical anchor and the
// colour are only filled in when unset.
Owned newInfoLine(RichTextOptions look) {
  look.size = 22;
  look.anchorX = 0;
  look.anchorY = look.anchorY.orElse(0);
  look.color = look.color.orElse(color::lightGrey);
  return newRichText(look);
}

void addDateLines(Handle column, const DateLines& lines) {
  column.insertWithTag("_rtxtData", newInfoLine({.text = "data", .anchorY = 0.5})).at(lines.x, lines.date);
  column.insertWithTag("_rtxtActiveData", newInfoLine({.anchorY = 0.5})).at(lines.x, lines.activeDate);
  column.insertWithTag("_rtxtArea", newInfoLine({.anchorY = lines.areaAnchorY})).at(lines.x, lines.area);
  column.insertWithTag("_rtxtTime", newInfoLine({.text = "countdown"})).at(lines.x, lines.time);
  column.insertWithTag("_rtxtRuleTip", newInfoLine({.text = "ruletip"})).at(lines.x, lines.ruleTip);
}

Handle addPlainRule(Handle column, Num width) {
  const TextOptions rule{.text = "rule", .size = 22, .width = width, .color = color::lightGrey};
  return column.insertWithTag("_rtxtRule", newText(rule)).anchor(TopLeft);
}

Handle addPlainNoJoinLine(Handle column) {
  return column.insertWithTag("_rtxtNoJoin", newText({.size = 22})).anchor(TopLeft);
}

// The underline's length is not measured from the text, so another text needs a matching
// lineWidth.
Handle addUnderlinedLink(Handle column, const UnderlinedLink& look) {
  auto link = column.insertWithTag(look.tag, newGroup());
  link.insertWithTag(look.textTag, newText({.text = look.text, .size = 22, .color = color::title}));
  link.insertWithTag(look.lineTag, newRect({look.lineWidth, 2, color::title})).at(0, look.lineY);
  return link;
}

// Both points are in panel coordinates, so the dot does not follow the button: for 283, -38 and
// 351, -61 it sits 68 right and 23 up, and both must be changed together.
void addAwardButton(Handle panel, Point button, std::string_view dotTag, Point dot) {
  panel.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(button);
  panel.insertWithTag(dotTag, newImage(art::redDot)).at(dot);
}

}  // namespace assets::fabs::families
