// The art and the regions that recur on the screens of the sect-suppression campaign, in screen coordinates.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::active::whiteReligionView {

inline constexpr std::string_view kBottomPanel = "assets/image/scene2/whiteReligion/image/10.png";
inline constexpr std::string_view kNamePlate = "assets/image/scene2/whiteReligion/image/12.png";
inline constexpr std::string_view kBubble = "assets/image/scene2/whiteReligion/image/11.png";
inline constexpr Insets kBubbleInsets{30, 60, 40, 60};

// The top of a screen; not every screen has all of it, nor in one order.

void addTitleStrip(Handle root);
void addTitle(Handle root, std::string_view picture);
void addCloseButton(Handle root);
/// The strip, the title and the close button. Without a picture there is the empty group `_gTitle` for one.
void addTopArea(Handle root, std::string_view picture = {});

/// A group on the middle of the bottom edge, with `backing` standing on it.
Handle addBottomPanel(Handle root, std::string_view tag, Owned&& backing, Num width = 750, Num height = 263);
/// `_btnGive`, `_btnCancel` and, over both, `_btnGo`; the controller shows those that apply.
void addButtonLine(Handle panel);

}  // namespace assets::fabs::active::whiteReligionView
