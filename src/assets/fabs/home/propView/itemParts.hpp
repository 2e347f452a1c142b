// The regions that the item bag's pages and popups share.
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::home::propView {

inline constexpr std::string_view kDetailPlate = "assets/image/box/box161.png";
inline constexpr Insets kDetailPlateInsets{116, 219, 116, 219};
inline constexpr std::string_view kChoiceFrame = "assets/newImage/common/box/box53.png";

/// Where the inner plate and the action row of the bag's bottom panel are, below its top edge.
inline constexpr int kBottomPlateY = 118, kBottomActionsY = 245;

/// A popup's frame, holding a title with spaced letters.
Handle addSpacedTitleFrame(Handle root, std::string_view frameTag, Prefab frame,
                           std::string_view titleTag = "_bmTitle");

/// The background, header strip and inner plate of the panel at the bag's bottom edge; the origin is its top centre.
void addBottomPanelArt(Handle panel);

struct SkillOption {
  std::string_view tipTag = "txt_skillTip";
  std::string_view ruleTag = "img_rule";
  std::string_view checkTag = "cb_autoup";
};

/// A check box, its words and a rule icon, which lies on the origin of `row`.
void addSkillOption(Handle row, const SkillOption& tags = {});

}  // namespace assets::fabs::home::propView
