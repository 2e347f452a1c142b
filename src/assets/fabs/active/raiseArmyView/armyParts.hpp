// The art and small pieces that army raising's screens share.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::raiseArmyView {

namespace armyArt {
inline constexpr std::string_view countPlate = "assets/image/bg/bg24.png";
inline constexpr std::string_view costPlate = "assets/image/scene2/raiseArmy/recruitArmy/imgAttack.png";
inline constexpr std::string_view awardPlate = "assets/image/scene2/raiseArmy/recruitArmy/imgAwardBg.png";
inline constexpr std::string_view cooldown = "assets/image/scene2/raiseArmy/recruitArmy/imgCd.png";
inline constexpr std::string_view cooldownMask = "assets/image/scene2/raiseArmy/recruitArmy/mask_cd.png";
inline constexpr std::string_view page = "assets/image/scene/imperial/image/8.jpg";
inline constexpr std::string_view divider = "assets/image/scene/lingyange/other/line_1.png";
inline constexpr std::string_view chatStrip = "assets/image/scene/battleRank/image/image12.png";
inline constexpr std::string_view bubble = "assets/image/chat/chat22.png";
inline constexpr std::string_view cross = "assets/image/button/btn67.png";
inline constexpr std::string_view yellowButton = "assets/newImage/common/button/btn2.png";
inline constexpr std::string_view listPanel = "assets/image/scene/horseRace/image/image35.png";
}  // namespace armyArt

inline constexpr Color kGainGreen{108, 240, 0};

/// The merchants are numbered from 240 to 243.
Joined merchantArt(int number);

/// A button of the newer art with its own outlined caption.
Owned newCaptionedButton(std::string_view path, std::string_view caption);
/// Scrolls up and down and bounces at its ends.
Owned newBouncingScrollView(Num width, Num height);
/// The warning that stands in for an attack button.
Owned newOwnServerWarning();

// The regions of a full-screen page. `corner` is the screen's top-left corner within `parent`.

/// The page's picture as a nine-slice that fills the screen.
void addPageBackground(Handle root, std::string_view tag, Insets edge);
Handle addPageTitlePlate(Handle parent, Point corner = {0, 0});
void addPageCloseButton(Handle parent, Point corner = {0, 0});

/// The lines `_rtxtTip1`, `_rtxtTip2`, ... that tell of a recruited general, at the heights `lineY`.
void addRecruitLines(Handle parent, Num detailSize, std::initializer_list<double> lineY);

}  // namespace assets::fabs::active::raiseArmyView
