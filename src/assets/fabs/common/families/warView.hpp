// The regions of the servant wars' main screens, in screen coordinates. Each returns its group, which a screen may
// move.
//
//   families::addAttackGroup(root);
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

inline constexpr std::string_view kTipPlate = "assets/image/scene/multiListRank/titlebox/titlebox7.png";

/// `_btnVisit` with its count badge, at the bottom left.
Handle addVisitGroup(Handle parent, std::string_view tag = "_gVisit", Num buttonScale = 0.8,
                     Color count = color::white);
/// `_g<name>` with the button `_btn<name>` and its red dot `_imgRed<name>`, for the column above the visit button.
Handle addSideButton(Handle root, std::string_view name, std::string_view path, Num y);
/// `_gNoServantTip`, at the right.
Handle addNoServantTip(Handle root, Num y);
/// The empty group `_gServant`.
Handle addServantPlace(Handle parent);
/// `_gServantTip`: the servant's speech bubble with a talk line and the fight count.
Handle addServantBubble(Handle parent, Num talkWidth = 346.26);
/// The empty group `_gChat`.
Handle addChatPlace(Handle root);

/// `_gButton` at the bottom right, with `button` as `_btnAttack` over a touch area.
Handle addAttackButton(Handle root, Owned&& button);
/// The same with two alternative labels and a countdown on the button.
Handle addAttackGroup(Handle root, Owned&& button, std::string_view label, std::string_view extraLabel);
/// The same in the usual art.
Handle addAttackGroup(Handle root);

/// `_gMiddleTip` with its plate, centred on the screen; the caller adds the lines.
Handle addMiddleTipPlate(Handle root);
/// The same with three lines.
Handle addMiddleTip(Handle root);

/// `_gTitle`.
Handle addWarTopBar(Handle root);
/// `_bmTitle` for that bar.
Handle addWarTitle(Handle bar);
/// `_btnDetail` over the bar's left end.
Handle addDetailButton(Handle root);
/// The empty group `_gTopRank` and, above it, the plate `_gLimit`.
void addLimitAndRankPlace(Handle root);

struct MapColumnTags {
  std::string_view top, loop, bottom;
};
/// The cross-server map's art, hanging from the origin of `column`: a top, two tiles that loop, and a bottom.
void addMapColumn(Handle column, const MapColumnTags& tags);

/// The blue and the red side's server and score about a VS mark, above its origin.
Prefab twoSideScorePanel();

}  // namespace assets::fabs::families
