// What the screens that offer a servant or a wife share: the date plate, the speciality cards and the bond page.
//
//   families::addSpecialityCards(group, {{-293, 157}, {-155, 157}}, 0.9);
#pragma once

#include <initializer_list>

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kRecruitTip = "assets/newImage/scene/currencyRecruit/cn_tip.png";
inline constexpr std::string_view kRecruitPanel = "assets/newImage/scene/currencyRecruit/imgBg1.png";
/// The plate behind an attribute's name and value.
inline constexpr std::string_view kAttributePlate = "assets/newImage/common/image9/img63.png";

/// The rank-style bar `_gTop`, in screen coordinates.
Handle addRecruitTopBar(Handle root);
/// The plate under that bar, and its two green lines.
void addRecruitDatePlate(Handle root, std::string_view tag = "imgDateBg");
void addRecruitDateLine(Handle root);
void addRecruitTimeLine(Handle root);

/// A group `tag` with a blank card, centred on its origin.
Handle addBlankSpecialityCard(Handle parent, std::string_view tag);
/// A card with its book's icon on each of `places`; they are numbered from 1 after `tag`.
void addSpecialityCards(Handle parent, std::initializer_list<Point> places, Num scale,
                        std::string_view tag = "gSpecialty");
/// The heading and the description that stand beside the cards, each from its top-left corner.
Owned newSpecialityHeading();
Owned newSpecialityDescription();

/// Two heads joined by an arrow, with their labels, four lines and the rule plate at `rule`.
void addBondPage(Handle page, Point rule);

}  // namespace assets::fabs::families
