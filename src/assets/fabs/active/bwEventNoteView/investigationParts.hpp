// The art and the small pieces that recur on the screens of the team case investigation.
#pragma once

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::bwEventNoteView {

inline constexpr std::string_view kStrip = "assets/newImage/common/image9/img30.png";
inline constexpr std::string_view kHeadFrame = "assets/newImage/common/image9/img59.png";
inline constexpr std::string_view kPersonBackground = "assets/newImage/scene/bwEventNote/image/16.png";
inline constexpr std::string_view kAskHelpLabel = "assets/newImage/scene/bwEventNote/language/cn_4.png";
inline constexpr std::string_view kOptionButton = "assets/newImage/scene/bwEventNote/btn/btn10.png";  ///< has "_over"
inline constexpr std::string_view kRoleBackdrop = "assets/newImage/scene/bwEventNote/bg/bg11.jpg";
inline constexpr std::string_view kHeadMask = "assets/image/other/mask4.jpg";
inline constexpr std::string_view kPortraitMask = "assets/image/other/mask5.jpg";

inline constexpr Insets kEventPanelInsets{102, 247, 102, 247};

inline constexpr Color kTipColor{255, 225, 186};

/// The panel on which an object is shown, in screen coordinates.
void addObjectPanel(Handle root, std::string_view tag);

/// The message of an empty list.
Owned newEmptyListText();

/// The group `gBottom` on the middle of the bottom edge.
Handle addBottomGroup(Handle root);
/// The panel and heading strip of the explanation, for that group.
void addExplanationPanel(Handle bottom);

}  // namespace assets::fabs::active::bwEventNoteView
