// The calendar and the popups of the calendar gift boxes. The defaults are the celebration's.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families::giftBox {

struct CalendarPage {
  std::string_view paper = "assets/newImage/scene/znqGiftBox/language/img8.png";
  std::string_view day;  ///< the label `_txtDate`, if there is one
  std::string_view offer = kPlaceholder;
  Num awardLineScale = 0.8235;  ///< of its height
  Point buttons{172.8041, 182.7486}, stamp{172.8041, 182.7486};
};
/// Centred on the origin, as are the next three.
Prefab calendarPage(const CalendarPage& look = {});

struct CalendarPopup {
  std::string_view frame = "assets/newImage/scene/znqGiftBox/language/img8_1.png";
  Point close{249.9744, -342.0967};
  Anchor closeAnchor{0.5259, 0.6787};
};
Prefab calendarPopup(const CalendarPopup& look = {});

struct GuidePanel {
  std::string_view picture = "assets/newImage/scene/znqGiftBox/image/img7.jpg";
  Num pictureY = 12, boxY = 168, textY = 121.0775;
};
Prefab guidePanel(const GuidePanel& look = {});

/// The level-up popup with the empty places `_gPre` and `_gCur` for the two red packets.
Prefab levelUpPopup();
/// The same without those places.
Prefab levelUpPanel();

/// The origin is the centre of the title plate.
Prefab awardList();
/// From its top-left corner.
Prefab awardListRow();
/// Three empty groups for the red packet's parts.
Prefab redPacketDisplay();

/// Where the parts of a large figure stand.
struct Showcase {
  Point figure, nameTag, unlock;
  Num nameSize = 24;
};
inline constexpr Showcase kSkinShowcase{{-6.6457, 6.5201}, {153.3248, -382.29}, {-0.54, -231.7712}};
inline constexpr Showcase kPetShowcase{{23.2626, -170.4841}, {123.2863, -329.9684}, {9.6232, -230.2647}};
Prefab skinShowcase(const Showcase& look = kSkinShowcase);
Prefab petShowcase(const Showcase& look = kPetShowcase);

/// A notice over one button, centred on the origin.
Prefab timeNotice();
/// A red packet over a notice and two buttons, around the origin.
Prefab timeClaimPopup(Point packet = {0.4219, 60.8204});

}  // namespace assets::fabs::families::giftBox
