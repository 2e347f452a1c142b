/*
 * Builds the fixed and the expandable rank panel from the same small region functions, with the
 * look structs supplying art, heads and heights. Regions are drawn in the order they are inserted,
 * so backgrounds go in before tabs, heads and tips. The expandable panel holds its short and tall
 * forms and its alternative headers at the same time, and selects the first header by hiding the
 * others. Some regions are fetched again by tag through `exposed`, which needs the call that
 * inserts them to have run first.
 */
#include "assets/fabs/common/families/topRankPanel.hpp"

#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kBackground = "assets/image/scene2/raiseArmy/imgArmyBg.png";
constexpr double kHeaderY = -132;

// The fourth head from the left is `txtRow5`.
constexpr RankColumn kFivePanelHeads[] = {
    {"txtRow1", "rank", -279}, {"txtRow2", "name", -144.4}, {"txtRow3", "area", -7.6},
    {"txtRow4", "score", 257}, {"txtRow5", "score", 129.7},
};

// The background hangs from its top edge at -114 - 42 = -156 in the panel, so a greater height
// moves just the foot: 170 ends at y 14 and 275 at y 119.
Handle addForm(Handle root, std::string_view tag, std::string_view backgroundTag, Num height) {
  auto form = root.insertWithTag(tag, newGroup()).at(0, -114);
  form.insertWithTag(backgroundTag, newSprite9Image({kBackground, {5, 5, 5, 5}, natural, height})).at(0, -42, Top);
  return form;
}

void addUsualHintPlate(Handle hint) {
  hint.insertWithTag("img_487", newImage("assets/newImage/scene/yanwutan/image/img1.png")).at(0, 8).width(211.7751);
}

// A null `addPlate` selects the usual plate. Either way the plate is built before the text, so
// that the text lies over it.
void addDetailHint(Handle tallForm, void (*addPlate)(Handle hint)) {
  auto hint = tallForm.insertWithTag("_gShowDetail", newGroup()).at(260, 204);
  (addPlate ? addPlate : addUsualHintPlate)(hint);
  hint.insertWithTag("_txtTip", newRichText({.text = "text", .size = 20, .color = color::yellow})).at(0.77, -3, Top);
}

Handle addSingleHeader(Handle root, std::string_view tag) {
  auto header = root.insertWithTag(tag, newGroup());
  header.insertWithTag("img_562", newImage("assets/newImage/scene/yanwutan/bg/bg11.png", 0, kHeaderY)).sized(753, 42);
  return header;
}

}  // namespace

Prefab compactTopRankPanel(const CompactTopRankPanel& look) {
  Prefab root;
  // Goes in first to lie behind the panel. From its top at -270 it is 390 high and so reaches down
  // to y 120.
  root.insertWithTag("_clickRect", newTouchArea(750, 390, color::black)).at(0, -270, Top);
  addCompactTopRankPanel(root, look);
  return root;
}

void addCompactTopRankPanel(Handle panel, const CompactTopRankPanel& look) {
  panel.insertWithTag("_imgRankBg", newSprite9Image({kBackground, {47, 244, 31, 244}, natural, 295})).at(0, -157, Top);
  addTopRankSlot(panel);

  auto plate = panel.insertWithTag("gTab", newGroup());
  // The left half is anchored at its right edge and the right half at its left edge, both at x 0,
  // so they meet on the centre line whatever their widths.
  plate.insertWithTag("imgLeft", newSprite9Image({look.leftPlate, {15, 15, 15, 15}})).at(0, kHeaderY, Right);
  plate.insertWithTag("imgRight", newImage(look.rightPlate)).at(0, kHeaderY, Left);
  plate.insertWithTag("imgTitle", newImage(look.title)).at(0, kHeaderY);

  addPanelHeadStrip(panel);
  addPanelHeads(panel, look.heads);
  addTopRankTip(panel).at(-0.0001, 0);
  addRankDetailLink(panel);
}

Prefab expandableTopRankPanel(const ExpandableTopRankPanel& look) {
  Prefab root;
  auto more = addShortRankForm(root);
  more.insertWithTag("_imgMore", newImage(kToggleMore)).at(0, -10);
  more.insertWithTag("_btnMoreLine", newImage(kToggleLine)).at(0, 12).flipped();

  // Just the height is passed on, so the toggle keeps its default place at 224 - 114 = 110 in the
  // panel. Another `tallHeight` moves the background's foot but not the toggle.
  auto less = addTallRankForm(root, look.tallHeight);
  less.insertWithTag("_imgLess", newImage(kToggleLess)).at(0, -19);
  less.insertWithTag("_imgLessLine", newImage(kToggleLine)).at(0, 3);
  // `addTallRankForm` returns the toggle's group, not the form around it, so the form is looked up
  // by its tag.
  addDetailHint(root.exposed("_GroupLess"), look.addHintPlate);

  addTopRankSlot(root);
  // The two `hidden` conditions exclude each other: the default header `title` hides `_gTab` and
  // leaves `_gTab2` shown, and `tabs` does the reverse. `_gTab3` starts hidden in both cases.
  addRankTabs(root, look.tabs).hidden(look.header != RankHeader::tabs);
  addSingleRankTitles(root, look.addThirdTitle);
  root.exposed("_gTab2").hidden(look.header != RankHeader::title);
  addPanelHeadStrip(root);
  addPanelHeads(root, kFivePanelHeads, color::highlight);
  addTopRankTip(root).at(0, look.tipY);
  return root;
}

Handle addShortRankForm(Handle root) {
  return addForm(root, "_GroupMore", "_imgBgMore", 170).insertWithTag("_GMore", newGroup()).at(0, 116);
}

Handle addTallRankForm(Handle root, Num height, Num toggleY) {
  return addForm(root, "_GroupLess", "_imgBgLess", height).insertWithTag("_GLess", newGroup()).at(0, toggleY);
}

Handle addTopRankSlot(Handle root) { return root.insertWithTag("_gItem", newGroup()).at(0, -73); }

Handle addRankTabs(Handle root, const RankTabs& look) {
  auto tabs = root.insertWithTag(look.tag, newGroup());
  tabs.insertWithTag(look.leftTag, newOverButton(kLeftRankTab)).at(0, kHeaderY, Right);
  tabs.insertWithTag(look.rightTag, newOverButton(kRightRankTab)).at(0, kHeaderY, Left);
  tabs.insertWithTag("img_222", newImage(look.rightTitle)).at(look.titleX, kHeaderY);
  // Mirrors the right title: a `titleX` of 180 puts that one at 180 and this one at -180.
  tabs.insertWithTag("img_223", newImage(look.leftTitle)).at(-look.titleX.value(), kHeaderY);
  return tabs;
}

void addSingleRankTitles(Handle root, void (*addThirdTitle)(Handle header, Num y)) {
  addSingleHeader(root, "_gTab2").insertWithTag("img_223_0", newImage(kPersonalTabTitle)).at(0, kHeaderY);
  auto third = addSingleHeader(root, "_gTab3").hidden();
  if (addThirdTitle) {
    // The callback receives the header after its strip has gone in, so what it adds lies over the
    // strip. It has to place its title at the given y itself.
    addThirdTitle(third, kHeaderY);
  } else {
    third.insertWithTag("img_223_0", newImage("assets/newImage/scene/yanwutan/bg/cn_1.png")).at(0, kHeaderY);
  }
}

Handle addPanelHeadStrip(Handle root) {
  return root.insertWithTag("img_226", newImage("assets/image/scene2/raiseArmy/img3.png")).at(0, -91);
}

Handle addPanelHeads(Handle root, RankColumns heads, Color fill, Num y) {
  // The group's offset adds to `y`: the default -88 gives -3 - 88 = -91, the height at which
  // `addPanelHeadStrip` puts the strip behind the heads.
  auto texts = root.insertWithTag("_gAreaRow", newGroup()).at(0, -3);
  addRankTexts(texts, heads, {.size = 22, .y = y, .color = fill});
  return texts;
}

Handle addTopRankTip(Handle root) {
  // Left without a position because the callers differ: the compact panel centres it on the origin
  // and the expandable one takes `tipY`.
  return root.insertWithTag("_txtRankTip", newText({.text = "", .size = 22, .color = color::name}));
}

Handle addRankDetailLink(Handle parent, Num underlineY) {
  constexpr Color kLinkOrange{255, 157, 0};
  auto link = parent.insertWithTag("_gShowDetail", newGroup()).at(260, 115);
  link.insertWithTag("_txtTip", newText({.text = "", .size = 22, .color = kLinkOrange})).at(0, -11, Top);
  // The underline is an underscore character set as a text of its own, so `underlineY` can shift
  // it without moving the tip.
  link.insertWithTag("_txtLine", newText({.text = "_", .size = 20, .color = kLinkOrange})).at(0, underlineY, Top);
  return link;
}

}  // namespace assets::fabs::families
