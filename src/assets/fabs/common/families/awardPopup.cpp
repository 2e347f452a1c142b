/*
 * Assembles the tabbed award popup from small region functions that read their places and tags
 * from one `AwardPopup`. The usual path is `awardFrame`, `addAwardTabs`, `addAwardSlots`, and this
 * order is also the drawing order. The strip belongs to the first or the last step depending on
 * `look.strip`, so both steps need the same look, or it may be added twice or not at all.
 */
#include "assets/fabs/common/families/awardPopup.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

// Shared by tabs and dots so that a change moves both.
constexpr int kGroupedTabPitch = 164;

}  // namespace

Prefab awardPopup(const AwardPopup& look) {
  Prefab root = awardFrame(look);
  addAwardTabs(root, look);
  addAwardSlots(root, look);
  return root;
}

Prefab tippedAwardPopup(AwardTabs tabs, AwardDots dots, Num panelX, Color tipColor) {
  const AwardPopup look{.tabs = tabs,
                        .dots = dots,
                        .title = AwardTitle::picture,
                        .panelHeight = 1340,
                        .panelX = panelX,
                        .strip = AwardStrip::overPage,
                        .stripY = 1358,
                        .tags = {.panel = "imgContentBg"}};
  // `addAwardSlots` is not used, because the tip has to go in between the strip and the bottom
  // group. `awardFrame` adds no strip for `overPage`, so the call below is the only one.
  Prefab root = awardFrame(look);
  addAwardTabs(root, look);
  addAwardPageGroup(root);
  addAwardStrip(root, look);
  root.insertWithTag("_txt_bottomTip", newRichText({.size = 26, .color = tipColor})).at(375, getRelativeOffsetY(1228));
  root.insertWithTag("_gBottom", newGroup());
  return root;
}

Prefab awardFrame(const AwardPopup& look) {
  Prefab root;
  addAwardBackdrop(root, look.backdrop);
  addAwardTopBar(root, look);
  addAwardPanel(root, look);
  if (look.strip == AwardStrip::underPage) addAwardStrip(root, look);
  return root;
}

// Tabs are numbered by position, but a dot carries its own number: `{2, 359.5}` alone still yields
// `_imgRed2`. Dots come second to lie over the tabs.
void addAwardTabs(Handle root, const AwardPopup& look) {
  int number = 0;
  for (const AwardTab& tab : look.tabs) addAwardTab(root, Joined(look.tags.tab, ++number), tab);
  for (const AwardDot& dot : look.dots) addAwardDot(root, Joined(look.tags.dot, dot.number), dot.x, dot.y);
}

void addAwardSlots(Handle root, const AwardPopup& look) {
  addAwardPageGroup(root, look.tags.content);
  if (look.strip == AwardStrip::overPage) addAwardStrip(root, look);
  root.insertWithTag(look.tags.bottom, newGroup());
}

Handle addAwardBackdrop(Handle root, AwardBackdrop centre, std::string_view tag) {
  return root.insertWithTag(tag, newBackdrop(art::page)).at(centre.x, centre.heightShare * H());
}

// `titleSize`, `titleY` and `tags.title` matter only for a text title.
Handle addAwardTopBar(Handle root, const AwardPopup& look) {
  auto bar = root.insertWithTag(look.tags.top, common::topView3::createTopView()).at(375, 32);
  if (look.title == AwardTitle::text) {
    bar.insertWithTag(look.tags.title, newPopupTitle(look.titleSize)).at(0, look.titleY);
  } else if (look.title == AwardTitle::picture) {
    bar.insertWithTag("img_346", newImage("assets/newImage/scene/newMultiActive/title/cn_title4.png"));
  }
  return bar;
}

// The top stays at 162 and only the height is scaled, so the panel grows downwards, away from the
// tabs.
Handle addAwardPanel(Handle root, const AwardPopup& look) {
  return root.insertWithTag(look.tags.panel, newSprite9Image({art::pagePanel, {20, 20, 20, 20}}))
      .at(look.panelX, 162, Top)
      .sized(look.panelWidth, getRelativeOffsetHeight(look.panelHeight));
}

Handle addAwardStrip(Handle root, const AwardPopup& look) {
  return root.insertWithTag(look.tags.strip, newSprite9Image({"assets/newImage/common/image9/img26.png", {0, 5, 5, 5}}))
      .at(375, getRelativeOffsetY(look.stripY), Bottom)
      .sized(750, 227);
}

Handle addAwardTab(Handle root, std::string_view tag, AwardTab tab) {
  return root.insertWithTag(tag, newTabButton(tab.caption, 28)).at(tab.x, 134);
}

Handle addAwardDot(Handle root, std::string_view tag, Num x, Num y) {
  return root.insertWithTag(tag, newImage(art::redCount)).at(x, y);
}

Handle addAwardPageGroup(Handle root, std::string_view tag) { return root.insertWithTag(tag, newGroup()).at(375, 164); }

Handle addAwardTabGroup(Handle root) { return root.insertWithTag("gTab", newGroup()).at(124, 135.91); }

// `number` starts at 1, which stands at the group's origin; 3 stands at 164 * 2 = 328.
Handle addGroupedAwardTab(Handle tabGroup, int number, std::string_view caption) {
  return tabGroup.insertWithTag(Joined("_btn", number), newTabButton(caption, 26))
      .at(kGroupedTabPitch * (number - 1), 0);
}

// The dot is 70 to the right of its tab's place, so number 2 gives 164 + 70 = 234.
Handle addGroupedAwardDot(Handle tabGroup, int number) {
  return addAwardDot(tabGroup, Joined("_imgRed", number), kGroupedTabPitch * (number - 1) + 70, -22.12);
}

}  // namespace assets::fabs::families
