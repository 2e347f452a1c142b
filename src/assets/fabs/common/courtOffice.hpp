// What the court office's fight screens share: their art, bars and buttons, and a few regions.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common {

namespace courtArt {
inline constexpr std::string_view versus = "assets/newImage/scene/yamen/bg/3.png";
inline constexpr std::string_view pictureFrame = "assets/newImage/scene/yamen/bg/4.png";
inline constexpr std::string_view prop = "assets/newImage/scene/yamen/other/icon1.png";
inline constexpr std::string_view fighterPlate = "assets/image/bg/yamen/yamen_bg9.png";
inline constexpr std::string_view nameStrip = "assets/newImage/common/image9/img14.png";
inline constexpr std::string_view countStrip = "assets/image/image9/image65.png";
inline constexpr std::string_view bubble = art::bubble;
inline constexpr std::string_view checkBox = art::tickBox;
inline constexpr std::string_view exileRibbon = "assets/newImage/common/tag/3.png";
inline constexpr std::string_view servantNamePlate = "assets/newImage/common/box/box50.png";
inline constexpr std::string_view memberRow = "assets/newImage/common/image9/img54.png";
inline constexpr std::string_view eliminated = "assets/newImage/common/tip/cn_tip_ytt.png";
inline constexpr std::string_view roundRow = "assets/newImage/scene/challengeThousand/image/img9.png";
inline constexpr std::string_view leftOrnament = "assets/newImage/scene/challengeThousand/image/img7.png";
inline constexpr std::string_view rightOrnament = "assets/newImage/scene/challengeThousand/image/img8.png";
inline constexpr std::string_view arrow = "assets/image/scene/alliance/other/sub.png";
inline constexpr std::string_view flankArrow = "assets/newImage/common/other/arrow2.png";
inline constexpr std::string_view barTrack = art::barTrack;
inline constexpr std::string_view blankTrack = "assets/newImage/scene/chickenBattle/other/imgNone.png";
inline constexpr std::string_view orangeFill = art::orangeFill;
}  // namespace courtArt

inline constexpr Color kCourtPlayerName{255, 252, 186};

/// A bar on courtArt::barTrack.
Owned newCourtFightBar(std::string_view fill, Num width);
/// A wide button whose caption is a separate text.
Owned newCourtAnswerButton();
/// The strip across the top of a fight, 750 x 96.
Owned newCourtTopStrip();

/// A ribbon across a head's top-left corner, with `label` turned to run along it. Returns its group.
Handle addCornerRibbon(Handle parent, std::string_view tag, std::string_view ribbon, std::string_view labelTag,
                       Owned label);
/// `_g_info`, a plate that runs to the right and grows with its text `_txt_tip`.
Handle addServantNote(Handle row);
/// A plate for a stock's count, with a circle for its icon 88 left of `centre`.
void addStockPlate(Handle parent, std::string_view side, Point centre);
/// A line on the centre line between two arrows.
void addFlankedTip(Handle parent, std::string_view tag, Num size, Num y);
/// A player's rank badge, head, honour, name and four value lines, in a row whose top-left corner is at `left`, `top`.
void addMemberDetails(Handle row, double left, double top);

struct RoundResult {
  double textX, barX;  ///< from the centre line, to either side
  Num barWidth;
  Num markY;
};
/// The two fighters of one round with what is left of their HP, and the win and lose marks between them.
void addRoundResult(Handle row, const RoundResult& look);

}  // namespace assets::fabs::common
