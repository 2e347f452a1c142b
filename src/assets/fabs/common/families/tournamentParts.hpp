// The art and the small pieces that recur on the screens of the four tournaments: martial, servant-debate, cooking and
// children's.
//
//   tournament::addFrameAndTitle(root, tournament::kSmallTitle);
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::tournament {

inline constexpr std::string_view kVsMark = "assets/newImage/scene/yamen/bg/3.png";
inline constexpr std::string_view kWinMark = "assets/image/scene/war/other/win.png";
inline constexpr std::string_view kLoseMark = "assets/image/scene/war/other/lose.png";
inline constexpr std::string_view kStateDot = "assets/newImage/scene/route/state3.png";
inline constexpr std::string_view kBand = "assets/image/scene/battleRank/image/image2.png";
inline constexpr std::string_view kStrip = "assets/newImage/scene/QNWulinBattle/image/image16.png";
inline constexpr std::string_view kEdgeStrip = "assets/image/box/box4.png";
inline constexpr std::string_view kTitleStrip = "assets/newImage/common/box/27.png";
inline constexpr std::string_view kSmallPlate = "assets/image/bg/bg23.png";
inline constexpr std::string_view kTextPlate = "assets/image/bg/bg24.png";
inline constexpr std::string_view kValuePlate = "assets/newImage/scene/defendCity/bg/img8.png";
inline constexpr std::string_view kIconFrame = "assets/newImage/scene/baoQingtian/other/iconBg1.png";
inline constexpr std::string_view kCard = art::card;

/// A popup's title `_bmTitle`; `y` is measured from the middle of the title plate.
struct Title {
  Num size = 48, y = -2;
};
inline constexpr Title kMediumTitle{42, 0}, kSmallTitle{40, 0};

/// The 1166-high frame `_gBox` on the origin, and the title as its sibling.
void addFrameAndTitle(Handle root, const Title& title = {});
/// The same with the title inside the frame. Returns the frame.
Handle addTitledFrame(Handle root, const Title& title = {});

/// The content panel with the insets that the tournaments' popups give it.
Owned newContentPanel(Num width, Num height);
/// The glowing frame that marks a row as chosen.
Owned newHighlight(Num width);
/// A rich text in the body colour, centred both ways.
Owned newMessage(RichTextOptions options = {});

/// `_imgTLeft` and `_imgTRight`, which flank a heading `distance` from the centre line.
void addHeadingArrows(Handle parent, Num distance, Num y);
/// The group `_imgLeft` and the image `_imgRight` at the ends of a strip that scrolls sideways.
void addScrollArrows(Handle parent, Num leftX, Num rightX, Num y);

}  // namespace assets::fabs::tournament
