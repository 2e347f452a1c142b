// The regions of an entry gate, the full screen on which an activity opens: an introduction under the top bar, an enter
// button or a notice in the middle, and on the bottom edge a panel with the activity's name over a scrolling column of
// dates and rules. No two gates stand quite alike, so each lines up its own. See also teamGate.hpp and bankGate.hpp.
//
//   auto panel = families::addGatePanel(root);
//   auto column = families::addInfoColumn(panel, {.height = 210});
//   families::addDateLines(column, {.x = 24, .date = 15, .activeDate = 42, .area = 69, .time = 85, .ruleTip = 112});
//   families::addPlainRule(column, 570).at(134, 112);
//   families::addUnderlinedLink(column).at(494, 153);
//   families::addAwardButton(panel, {283, -38}, "_imgRed", {351, -61});
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kEnterButton = "assets/newImage/scene/deadRising/button/btn1.png";  ///< has "_over"
inline constexpr std::string_view kEnterPicture = "assets/image/scene2/chouheung/btn2.png";
inline constexpr std::string_view kGatePanelArt = "assets/newImage/common/bg/4.png";
inline constexpr std::string_view kGateNameStrip = "assets/newImage/common/box/6.png";

/// The anchor of the texts on a gate's plates.
inline constexpr Anchor kPlateTextAnchor{0.4979, 0.5};

// The upper and the middle part.

/// The plate behind an introduction, a notice or the conditions for joining.
Owned newGatePlate(Num width = 616.6968, Num height = 133.0811);
/// The group `gDetail` with `_txtIntroduce` on a plate.
Handle addGateIntroduction(Handle root, Num y = 165.6714);

struct NoJoinNotice {
  Num width = 616.6968, height = 133.0811;
  Num textWidth = 526.1213;
  Anchor textAnchor = kPlateTextAnchor;
};

/// The group `_gNoJoin` with the empty `_txtTip` on a plate.
Handle addNoJoinNotice(Handle root, Num y, const NoJoinNotice& look = {});

// The bottom panel.

struct GatePanel {
  std::string_view tag = "gBottom";
  Num backingX = 0;
  Num stripY = -314.7962, nameY = -317.8952;
};

/// A group on the middle of the bottom edge, with the backing, the name strip and `_txtActiveName`.
Handle addGatePanel(Handle root, const GatePanel& look = {});

struct InfoColumn {
  std::string_view tag = "_cusScrollView";
  Num width = 750, height = 215;
  Num top = -285;
};

/// The scroll view for the lines below, which are placed from its top-left corner.
Handle addInfoColumn(Handle panel, const InfoColumn& look = {});

/// A line of that column: a rich text of 22 points, by default grey and hanging from its top-left corner.
Owned newInfoLine(RichTextOptions look = {});

/// The left margin and the y of each line. The two dates are placed by their middles, the last two lines by their tops.
struct DateLines {
  Num x;
  Num date, activeDate, area, time, ruleTip;
  Num areaAnchorY = 0.5;
};

/// `_rtxtData`, `_rtxtActiveData`, `_rtxtArea`, `_rtxtTime` and `_rtxtRuleTip`.
void addDateLines(Handle column, const DateLines& lines);
/// `_rtxtRule` as a plain text, for the caller to place by its top-left corner.
Handle addPlainRule(Handle column, Num width);
/// `_rtxtNoJoin`, likewise.
Handle addPlainNoJoinLine(Handle column);

struct UnderlinedLink {
  std::string_view tag = "_gAreaLink", textTag = "_txtJoinServer", lineTag = "_rectJoinServer";
  std::string_view text = "";
  Num lineWidth = 92.5159, lineY = 12.6952;
};

/// A text over its underline, by default the link to the participating servers. Returns the group, to be placed.
Handle addUnderlinedLink(Handle column, const UnderlinedLink& look = {});

/// The yellow `_btnAward` and its red dot.
void addAwardButton(Handle panel, Point button, std::string_view dotTag, Point dot);

}  // namespace assets::fabs::families
