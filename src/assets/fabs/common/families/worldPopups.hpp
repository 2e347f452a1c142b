// The popups that the event lines' world hubs have in common: rules, rank detail, award preview, skills and buffs.
//
//   families::worldRulePopup({{"imgCon1", "assets/newImage/scene/krvWorld/bg/bg2.png"}})
#pragma once

#include <initializer_list>

#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::families {

// The rule popup, centred on the origin: the line's picture over two paragraphs, an award button and a close button.

struct RulePicture {
  std::string_view tag, path;
};

/// `mark` and `text` get the paragraph's number appended.
struct RuleTags {
  std::string_view mark = "_img_info", text = "_txt_info", award = "_btn_award", close = "_btn_close";
};

/// With the title over the inner box and each paragraph right after its mark. The pictures lie on one another.
Prefab worldRulePopup(std::initializer_list<RulePicture> pictures, const RuleTags& tags = {});
/// With the title under the inner box and both marks under the paragraphs.
Prefab sunkenTitleRulePopup(std::string_view picture);

// The rank detail, in screen coordinates: a group for the rank list under a bar with the time and the servers.

struct RankDetailTags {
  std::string_view time = "_txt_topTime", area = "_txt_topArea", button = "_btn_area";
};
inline constexpr RankDetailTags kCamelCaseRankDetailTags{"_rtxtTopTime", "_rtxtTopArea", "_btnArea"};

Prefab worldRankDetail(const RankDetailTags& tags = {});

// The award preview, full screen: main tabs and three sub-tabs over the award popup's panel, and a tip under it.

struct WorldAwardPreview {
  AwardTags tags = snakeCaseAwardTags();
  std::string_view tipTag = "_txt_bottomTip", subTabsTag = "_g_tab2";
  std::string_view subTabTag = "_btn_tab2_";  ///< gets a number appended
  Num tabSize = 26;
  bool hasFourthTab = false;
  bool isTitleInBar = false;  ///< or else a child of the root
};

Prefab worldAwardPreview(const WorldAwardPreview& look = {});
/// The grey tip on the bottom strip.
Handle addAwardPreviewTip(Handle root, std::string_view tag, Num valign = 0);

// The skill popup in the 946-high frame, whose title plate is the origin. Its regions, in drawing order:

/// The frame `_g_box` with its title, and the picture panel.
Prefab skillPopupFrame();
/// The picture panel alone.
void addSkillPanel(Handle root);
/// The tips around the panel and the group `_g_skill` of three slots, the first at the top.
void addSkillTipsAndSlots(Handle root, Num secondSlotX, Num thirdSlotX);
/// The "skip" tick on its plate.
void addSkipTick(Handle root, std::string_view tag, std::string_view buttonTag, std::string_view captionTag);

struct SkillCell {
  std::string_view iconTag = "_g_icon", lightTag = "_img_light", valueTag = "_txt_num";
  Point backingAt = {0, 0};
  Num iconX = -1;
};

/// What goes into a slot, centred on the origin.
Prefab skillCell(const SkillCell& look = {});

// The buff popup, centred on the origin, and its rows.

/// The background, title, close button and list.
Prefab buffPopupFrame(Num titleSpacing);
/// The line under the list.
void addBuffNote(Handle root);
/// A row from its top-left corner; `lock`, if given, is drawn over the icon.
Prefab worldBuffRow(Point icon, std::string_view lock = {});

/// A guide's words in a bubble, centred on the origin.
Prefab worldGuideBubble(Num textWidth);

}  // namespace assets::fabs::families
