/*
 * Builds the popups and pages reached from the event world maps: rules, rank details, award
 * previews, skills and buffs, with the cells and rows they hold. The popups are centred on their
 * origin, while the rank and award pages use screen coordinates with their middle at x 375. Small
 * helpers add one region each, and the order of their calls decides what covers what, since later
 * children are drawn on top. Texts and empty groups are mostly placeholders that the screen's code
 * finds by tag and fills.
 */
#include "assets/fabs/common/families/worldPopups.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

namespace {

constexpr std::string_view kDetailButton = "assets/newImage/common/button/btn57.png";

void addRuleFrame(Handle root) {
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/bg/bg372.png", {90, 71, 90, 71}, 750, 967}));
}

void addRuleBox(Handle root) { root.insertWithTag("img_947", newImage("assets/image/box/box188.png")).at(1, 11.0001); }

void addRuleTitle(Handle root) {
  root.insertWithTag("imgTitle", newImage("assets/image/title/title219.png")).at(-0.0001, -413.6791);
}

// The column runs from -64.36 to about 307.64, which keeps it clear of the award button centred at
// 343.66.
Handle addRuleColumn(Handle root) {
  return root.insertWithTag("cusScrollView_14", newCusScrollView({560, 372})).at(0, -64.3599, Top);
}

// Just two places exist: a number other than 1 gets the second one, so a third mark would cover
// the second.
void addRuleMark(Handle column, const RuleTags& tags, int number) {
  auto mark =
      column.insertWithTag(Joined(tags.mark, number), newImage("assets/newImage/scene/QNWorld/image/image27.png"));
  mark.at(215.5955, number == 1 ? 20.99969 : 58);
}

// The x of 280 is the middle of the column's 560, and the width of 520 leaves 20 free at each
// side. The paragraphs start 37 apart, as their marks do, which is room for one line of size 22; a
// first paragraph that wraps reaches into the second unless the second pair is moved down.
void addRuleParagraph(Handle column, const RuleTags& tags, int number) {
  const RichTextOptions paragraph{.size = 22, .width = 520, .color = {67, 45, 14}, .yDis = "5"};
  const Point place = number == 1 ? Point{279.9999, 8.000092} : Point{279.9993, 44.99951};
  column.insertWithTag(Joined(tags.text, number), newRichText(paragraph)).at(place, Top);
}

void addRuleButtons(Handle root, const RuleTags& tags) {
  root.insertWithTag(tags.award, common::newBtn_yellow::createBtn()).at(0, 343.6583);
  root.insertWithTag(tags.close, newTintButton("assets/image/button/btn188.png")).at(272.8037, -416.5882);
}

void addSubTabs(Handle root, const WorldAwardPreview& look) {
  auto row = root.insertWithTag(look.subTabsTag, newGroup()).at(374.9999, 187.4091);
  auto addTab = [&](int number, std::string_view path, Num x, Num width) {
    auto tab = row.insertWithTag(Joined(look.subTabTag, number), newOverButton(path, {.text = Joined("tab", number)}));
    tab.at(x, 0).width(width);
  };
  // The middle one goes first: the left one overlaps it.
  addTab(2, "assets/image/scene/battleRank/button/tab1.png", 0.0002, 270.2981);
  // This tab reaches to about -99.6 and the middle one begins at about -135.1, so some 35 of the
  // middle one is covered. The right tab begins at about 135.7, just past the middle one's end.
  addTab(1, "assets/image/scene/battleRank/button/tab1.png", -225.4777, 251.6852);
  addTab(3, "assets/image/scene/battleRank/button/tab2.png", 241.923, 212.5135);
}

}  // namespace

// The pictures share one place, so with several of them the last in the list lies on top until the
// screen hides some. An empty list leaves the box without a picture.
Prefab worldRulePopup(std::initializer_list<RulePicture> pictures, const RuleTags& tags) {
  Prefab root;
  addRuleFrame(root);
  addRuleBox(root);
  addRuleTitle(root);
  for (const RulePicture& picture : pictures) root.insertWithTag(picture.tag, newImage(picture.path)).at(0, -223);
  auto column = addRuleColumn(root);
  for (int number : {1, 2}) {
    addRuleMark(column, tags, number);
    addRuleParagraph(column, tags, number);
  }
  addRuleButtons(root, tags);
  return root;
}

// Unlike `worldRulePopup`, this puts the title in before the box, so the box covers the title
// where they meet. It takes one picture and the default tags.
Prefab sunkenTitleRulePopup(std::string_view picture) {
  const RuleTags tags;
  Prefab root;
  addRuleFrame(root);
  addRuleTitle(root);
  addRuleBox(root);
  root.insertWithTag("imgCon1", newImage(picture)).at(2.0001, -222.0001);
  auto column = addRuleColumn(root);
  for (int number : {1, 2}) addRuleMark(column, tags, number);
  for (int number : {1, 2}) addRuleParagraph(column, tags, number);
  addRuleButtons(root, tags);
  return root;
}

Prefab worldRankDetail(const RankDetailTags& tags) {
  Prefab root;
  // Empty and inserted first, so the rank page put into it lies under the time bar.
  root.insertWithTag("_g_commonRank", newGroup());
  auto bar = root.insertWithTag("gTime", newGroup()).at(375, 109.9783);
  bar.insertWithTag("img_856", newImage("assets/newImage/common/image9/img14.png")).at(-0.0015, 0.0006).height(61.4228);
  // The two lines stand at -14 and 13, about evenly round the middle of a plate 61 high.
  bar.insertWithTag(tags.time, newBodyText({.size = 22})).at(0, -14);
  bar.insertWithTag(tags.area, newBodyText({.size = 22})).at(-0.0002, 13);
  bar.insertWithTag(tags.button, newTintButton(kDetailButton)).at(211.2202, 1.4802);
  return root;
}

// The title is either text in the frame's bar or, with `isTitleInBar` false, a separate popup
// title at 375, 32. The frame is told `none` in that case so that there are not two. The page
// group goes in last and so lies over the tabs.
Prefab worldAwardPreview(const WorldAwardPreview& look) {
  const AwardTitle barTitle = look.isTitleInBar ? AwardTitle::text : AwardTitle::none;
  Prefab root = awardFrame({.title = barTitle, .panelX = 375, .backdrop = kOffCentreBackdrop, .tags = look.tags});
  if (!look.isTitleInBar) root.insertWithTag(look.tags.title, newPopupTitle(48)).at(375, 32);
  addAwardPreviewTip(root, look.tipTag);

  auto addTab = [&](int number, std::string_view caption) {
    return root.insertWithTag(Joined(look.tags.tab, number), newTabButton(caption, look.tabSize));
  };
  // The tabs are 164.5 apart: 125, 289.5, 454 and, for the optional fourth, 618.5.
  addTab(1, "tab1").at(125, 134);
  addTab(2, "tab2").at(289.5001, 134);
  addTab(3, "tab3").at(454.0001, 134);
  if (look.hasFourthTab) addTab(4, "tab3").at(618.5, 134.9333);
  addSubTabs(root, look);
  addAwardPageGroup(root, look.tags.content);
  return root;
}

Handle addAwardPreviewTip(Handle root, std::string_view tag, Num valign) {
  const RichTextOptions tip{.size = 26, .width = 650, .color = color::grey, .align = 0.5, .valign = valign};
  return root.insertWithTag(tag, newRichText(tip)).at(375, getRelativeOffsetY(1236));
}

// The title becomes a child of the box, not of the root, so it moves and hides with the box. The
// panel is added after and lies over the box.
Prefab skillPopupFrame() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox946::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  addSkillPanel(root);
  return root;
}

// Both pictures are centred at 416, so the panel spans 74.5 to 757.5; the skill slots at 223 and
// 544 fall inside it.
void addSkillPanel(Handle root) {
  root.insertWithTag("imgBg", newImage(art::panel)).at(0, 416).sized(660, 683);
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/QNWorld/image/image11.png")).at(0, 416);
}

void addSkillTipsAndSlots(Handle root, Num secondSlotX, Num thirdSlotX) {
  const TextOptions note{.text = "", .width = 666, .color = color::grey, .align = "right"};
  // Starts hidden and empty, below the panel; the screen has to set its text and show it.
  root.insertWithTag("txt_bottomTip", newText(note)).at(0, 913.9218, Top).hidden();
  root.insertWithTag("_txt_topTip", newText({.color = color::body})).at(0.0001, 52);
  root.insertWithTag("_img_addTap", newImage(kDetailButton)).at(-125, 105);
  root.insertWithTag("_txt_add", newBodyText({.size = 22})).at(-94, 105, Left);

  // Three empty places for skill cells: the first is centred above, the other two share the row at
  // 544. The caller picks their x, so one layout serves cells of different widths.
  auto slots = root.insertWithTag("_g_skill", newGroup());
  slots.insertWithTag("g1", newGroup()).at(0, 223);
  slots.insertWithTag("g2", newGroup()).at(secondSlotX, 544);
  slots.insertWithTag("g3", newGroup()).at(thirdSlotX, 544);
}

// The plate goes in first because the tick box and the caption stand on it. The box starts at -28,
// about 5.5 left of the plate, and the caption at 19.6.
void addSkipTick(Handle root, std::string_view tag, std::string_view buttonTag, std::string_view captionTag) {
  auto tick = root.insertWithTag(tag, newGroup()).at(200.1071, 844.4829);
  auto plate = tick.insertWithTag("imgCheck", newImage("assets/newImage/scene/defendCity/bg/img8.png"));
  plate.at(-22.4837, 0, Left).width(161.5304);
  tick.insertWithTag(buttonTag, newOverButton(art::tickBox)).at(-28.0192, 0, Left);
  const StrokeTextOptions skip{
      .text = "skip", .color = {205, 188, 168}, .strokeColor = color::darkOutline, .offset = 2};
  tick.insertWithTag(captionTag, newStrokeText(skip)).at(19.6228, 0, Left);
}

// The light goes in after the icon's group and so is drawn over any icon put there. It starts
// visible, so a cell that should be unlit has to hide it. The number plate and its value keep
// their place whatever `look` says about the icon and the backing.
Prefab skillCell(const SkillCell& look) {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNWorld/image/image12.png")).at(look.backingAt);
  root.insertWithTag(look.iconTag, newGroup()).at(look.iconX, 0);
  root.insertWithTag(look.lightTag, newImage("assets/newImage/scene/QNWorld/image/image2.png"));
  const Sprite9Options plate{"assets/newImage/scene/QNWorld/image/image5.png", {16, 24, 16, 24}, 210};
  root.insertWithTag("imgNumBg", newSprite9Image(plate)).at(0, 98.1836);
  root.insertWithTag(look.valueTag, newBodyText({.size = 20})).at(0, 98.1831);
  return root;
}

Prefab buffPopupFrame(Num titleSpacing) {
  Prefab root;
  auto background = root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNWorld/image/image6.png"));
  background.at(0.0007, 20.9984).sized(750, 1251);
  root.insertWithTag("_bmTitle", newBMText({.size = 60, .charSpace = titleSpacing})).at(0.0007, -474.3401);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/hyogo/btn/btnClose.png"))
      .at(312.0001, -484.5937);
  // With the list's top at -398.98 and a height of 933, its lower edge is at about 534.
  const CusListOptions buffs{.width = 666, .height = 933, .hAlign = 1, .columnCount = 1, .lineGap = 0, .columnGap = 0};
  root.insertWithTag("_cusListView", newColumnList(buffs)).at(0.0005, -398.9777, Top);
  return root;
}

// Meant for the frame of `buffPopupFrame`: 584.4 is some 50 below the end of its list and above
// the background's lower edge at about 646.5. Changing either size there means checking this y.
void addBuffNote(Handle root) {
  root.insertWithTag("_txtBottom", newText({.size = 22, .width = 680, .align = "center"})).at(0, 584.3952, Top);
}

Prefab worldBuffRow(Point icon, std::string_view lock) {
  Prefab root;
  root.insertWithTag("img_51", newImage("assets/newImage/scene/QNWorld/image/image19.jpg")).anchor(TopLeft);
  root.insertWithTag("_gIcon", newGroup()).at(icon).scaled(0.6);
  // An empty `lock` leaves the picture out, so code that looks up `_img_lock` has to allow for its
  // absence. The lock shares the icon's centre but not its scale of 0.6.
  if (!lock.empty()) root.insertWithTag("_img_lock", newImage(lock)).at(icon);
  const RichTextOptions description{.width = 370, .color = {196, 168, 146}, .valign = 0.5};
  // Centred on 115.7, so a longer description grows evenly up and down.
  root.insertWithTag("_rtxtContent", newRichText(description)).at(256, 115.6977, Left);
  root.insertWithTag("_imgHas", newImage("assets/image/scene/lingyange/other/tag.png")).at(626.1433, 45.6697);
  return root;
}

// Plate and text are both centred on the origin. Nothing here ties the plate's size to the text,
// so a long talk needs the plate resized by the screen.
Prefab worldGuideBubble(Num textWidth) {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/QNWorld/image/image25.png", {30, 37, 30, 37}}));
  root.insertWithTag("_txtTalk", newRichText({.width = textWidth, .align = 0.5, .yDis = "7"}));
  return root;
}

}  // namespace assets::fabs::families
