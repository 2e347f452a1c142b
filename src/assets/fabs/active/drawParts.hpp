// The colours, art and small pieces that the festivals and the draws have in common.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::draws {

inline constexpr Color kLightYellow{255, 252, 179};
inline constexpr Color kGold{254, 233, 90};
inline constexpr Color kParchment{226, 219, 203};
inline constexpr Color kDarkBrown{89, 39, 16};
/// Leaves a rectangle with the engine's own fill.
inline constexpr Color kDefaultFill;

inline constexpr std::string_view kBanner = "assets/newImage/common/bg/2.png";
inline constexpr std::string_view kBubble = "assets/newImage/common/other/dialog.png";
inline constexpr Insets kBubbleInsets{46, 123, 46, 123};
inline constexpr std::string_view kShadowPlate = "assets/newImage/common/image9/img6.png";
inline constexpr std::string_view kLabelStrip = "assets/newImage/scene/defendCity/bg/img8.png";
inline constexpr std::string_view kCrossServerMark = "assets/newImage/common/tip/cn_tip_kf.png";
inline constexpr std::string_view kTickBox = "assets/newImage/common/button/btn22.png";
inline constexpr std::string_view kAddButton = "assets/newImage/common/button/btn1.png";

/// The red bar of the New Year festivals; with `edge` its background is a nine-slice.
Owned newJoyBar(Num width, Insets edge = {});
/// The plate under a milestone's count.
Owned newMilestonePlate();
/// A one-line field without a background, which reads "Text Field" while it is empty.
Owned newSearchField(Num width, Num height, Num size);
/// A caption in font::btnTitle, to lie over a picture button.
Owned newButtonTitle(Num size, Num charSpace);

/// The group `_gTab` of the two numbered buttons that switch between the looks of a prize.
Handle addNumberSwitches(Handle parent);
/// The group `gTab` of the tabs `_btn1`, at `firstX`, and `_btn2`.
Handle addTwoTabs(Handle root, Num firstX, Num captionSize = 28);

struct DrawToggle {
  std::string_view buttonTag = "_btnCheck", labelTag = "_txtOneKeyTip";
  Num size = 24;
  Color color = color::white;
};
/// Fills `group` with a tick box on its origin and, left of it, a label on a strip.
void addDrawToggle(Handle group, const DrawToggle& look = {});

/// The popup that lists a draw's awards in `_gList`. The origin is the title plate.
Prefab awardDetailPopup();

}  // namespace assets::fabs::active::draws
