// The sect battle's main page, rank awards, choice of a sect, goals, exchange shop and two list popups.
#include "assets/fabs/active/sectBattleView/sectParts.hpp"
#include "assets/fabs/common/families/entryGate.hpp"

namespace assets::fabs::active::sectBattleView::sectMainFabs {
namespace {

// Builds the static node trees of the sect battle's pages, popups and list items, without reading
// any battle state. A builder fills a local `root` with tagged children and returns it; helpers
// that take a `Handle` add to the caller's tree, and `Owned` pieces join it once passed to
// `insertWithTag`. That call gives back the new child, so chained calls such as `at` or `sized`
// act on the child, not its parent. Lists are left empty here, and the item builders make what
// stands in them. The placements at the end find those lists by function name and tag path.
void addStretchedBackground(Handle root) {
  // In design units 1624 is 290 more than the page's 1334, so a backdrop centred on the page
  // stands out by 145 at the top and at the bottom.
  const Sprite9Options background{art::page, {440, 247, 440, 247}, 750, getRelativeOffsetHeight(1624)};
  root.insertWithTag("img_340", newSprite9Image(background)).at(375, 0.5 * H());
}

// The width is taken as given, but the height goes through `getRelativeOffsetHeight`, so callers
// pass the design value, such as 877 or 950, and must not convert it first.
Owned newPagePlate(Num width, double designHeight) {
  return newSprite9Image({kPagePlate, {20, 20, 20, 20}, width, getRelativeOffsetHeight(designHeight)});
}

// Adds the lower part of the main page. The group's origin is the middle of the bottom edge, so y
// values run upwards as negatives and x runs from -375 to 375.
void addRoundPanel(Handle root) {
  // With 146-wide buttons, five take 5 + 5 * 146 + 4 * 2 + 5 = 748 of the 750, so a sixth has to
  // be scrolled to. The trailing underscore in `virtual_` is needed because `virtual` is a C++
  // keyword.
  const CusListOptions rounds{.width = 750,
                              .height = 58,
                              .layout = 1,
                              .vAlign = 1,
                              .columnGap = 2,
                              .leftPadding = 5,
                              .rightPadding = 5,
                              .virtual_ = true};
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(1334));
  // The x of -375 cancels the group's 375, which puts the list's left edge at the page's. It spans
  // -342 to -284 and so overlaps the top 6 units of the 290-high panel below it.
  bottom.insertWithTag("_listBtn", newCusList(rounds)).at(-375, -342, TopLeft);
  bottom.insertWithTag("img_105", newImage(families::kGatePanelArt)).anchor(Bottom).sized(750, 290);
  bottom.insertWithTag("img_106", newImage(families::kGateNameStrip)).at(0, -314.7962).sized(750, 71).hidden();

  auto lines = families::addInfoColumn(bottom, {.height = 195, .top = -275.9985});
  // Captures `lines` by reference and is called only inside this function. A call that leaves out
  // `width` passes a default `Num`; `_rTxtTime2` alone sets one, 705, which from x 20 ends at 725.
  auto addLine = [&](std::string_view tag, std::string_view text, Num y, Num width = {}) {
    lines.insertWithTag(tag, newRichText({.text = text, .width = width, .color = color::lightGrey})).at(20, y, TopLeft);
  };
  addLine("_rTxtRound1", "", -5);
  addLine("_rTxtTime3", "countdown", 35);
  addLine("_rTxtTime2", "countdown", 75, 705);
  addLine("_rTxtTip1", "countdown", 95);
  addLine("_rTxtArea", kPlaceholder, 115);
  // The link is placed by its centre, the text lines by their top left corner. Its y of 125 is
  // therefore 10 below the top of `_rTxtArea` at 115, which sets it beside that line rather than
  // under it.
  auto link = lines.insertWithTag("_gAreaLink", newGroup()).at(167.8007, 125);
  link.insertWithTag("_txtJoinServer", newText({.text = "", .color = color::title}));
  // The underline is a separate rectangle whose width of 92.5159 is a constant, not measured from
  // `_txtJoinServer`, which starts out empty.
  link.insertWithTag("_rectJoinServer", newRect({92.5159, 2, color::title})).at(0, 12.6952);
  families::addAwardButton(bottom, {285, -43}, "_imgRed", {351.3202, -64.4801});
}

/// Main page, full screen.
Prefab createMainView() {
  constexpr std::string_view kStrip = "assets/image/bg/bg24.png";
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/sectBattle/bg/bg10.jpg"));
  auto time = root.insertWithTag("gTime", newGroup()).at(375, 113);
  // The tag `imgBg` is used again under `gInstro`, `_gNoJoin` and the root. Tags here are unique
  // among the children of one parent, not across the page, so a lookup needs the path.
  time.insertWithTag("imgBg", newSprite9Image({kStrip, {14, 86, 14, 86}, 400, 45}));
  time.insertWithTag("_rTxtTime1", newRichText());
  auto introduction = root.insertWithTag("gInstro", newGroup()).at(375, 213);
  introduction.insertWithTag("imgBg", newSprite9Image({kStrip, {14, 86, 14, 86}, 702.1275, 120}));
  introduction.insertWithTag("_rTxtInstro", newRichText({.width = 600.11, .valign = 0.5}));

  // `_gNoJoin` and `_gJoin` stand on the same point and both are built visible. Whoever drives the
  // page has to hide one of them, or the notice and the enter button lie on top of each other.
  auto notice = root.insertWithTag("_gNoJoin", newGroup()).at(375, getRelativeOffsetY(589));
  notice.insertWithTag("imgBg", families::newGatePlate());
  notice.insertWithTag("_rTxtTip", newCentredText({.text = "", .width = 500}));
  auto join = root.insertWithTag("_gJoin", newGroup()).at(375, getRelativeOffsetY(589));
  auto enter = join.insertWithTag("_gBtnEnter", newGroup());
  enter.insertWithTag("btn", newTintButton("assets/newImage/common/button/btn47.png"));
  enter.insertWithTag("img_1850", newImage("assets/newImage/common/tip/tip62.png"));
  join.insertWithTag("_imgEnterRed", newImage(art::redCount)).at(58.4366, -63.2182);

  addRoundPanel(root);
  // This page and the choice of a sect use `topView7`, while the rank, goal and exchange pages use
  // `topView6`; all of them put it at (375, 38).
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 38);
  return root;
}

/// A round's button, 146 x 58 from its top-left corner.
Prefab createRoundBtnItem() {
  Prefab root;
  // The button is 56 high around y 29, so it covers 1 to 57 of the 58-high cell.
  root.insertWithTag("_btn", newOverButton(kSubTab)).at(72.9999, 28.9999).sized(146, 56);
  root.insertWithTag("_txtRound", newText({.text = "WWWWW", .size = 26, .color = kSubTabGrey})).at(60, 30);
  root.insertWithTag("_gArrow", newGroup()).at(126, 30);
  return root;
}

// Makes a new button at each call, since a piece can be handed to one parent only;
// `createRankView` needs two. The caption is sample text, and the two colours are the normal and
// the over state.
Owned newSwitchButton() {
  return newOverButton("assets/newImage/scene/sectBattle/button/btn1.png",
                       {.text = "TEXT1", .size = 28, .defaultColor = {165, 169, 191}, .overColor = {255, 221, 214}});
}

/// The rank awards, full screen.
Prefab createRankView() {
  constexpr std::string_view kBottomPlate = "assets/newImage/common/image9/img26.png";
  Prefab root;
  addStretchedBackground(root);
  // The panel and the list plate end on the same line: 167 + 964 = 1131 and 254 + 877 = 1131.
  // Change the top or height of one and the other has to follow.
  root.insertWithTag("imgPanel", newPanel(750, getRelativeOffsetHeight(964), {20, 20, 20, 20})).at(375, 167, Top);
  root.insertWithTag("imgListBg", newPagePlate(725, 877)).at(375, 253.9998, Top);
  root.insertWithTag("imgBottom", newSprite9Image({kBottomPlate, {77, 5, 59, 5}, 750, 227}))
      .at(375, getRelativeOffsetY(1359), Bottom);
  // The strip covers y 89 to 159, which leaves 8 units before the panel begins at 167.
  root.insertWithTag("_scrollTab", newHorizontalScrollView(750, 70)).at(0, 89, TopLeft);

  // This group stands at a plain 1334, while `gBottom` passes the same number through
  // `getRelativeOffsetY`. Offsets here thus come to constant distances from the top: the tips at
  // 194 and 229, the switch buttons at 294.
  auto middle = root.insertWithTag("gMid", newGroup()).at(0, 1334);
  middle.insertWithTag("_rTxtTip1", newRichText()).at(375, -1140);
  middle.insertWithTag("_rTxtTip2", newRichText()).at(374.9998, -1105);
  middle.insertWithTag("_btn1", newSwitchButton()).at(198.0002, -1040);
  middle.insertWithTag("_btn2", newSwitchButton()).at(554.0009, -1040);
  // The list starts at 1334 - 1006 = 328 and in design units ends at 328 + 800 = 1128, just inside
  // the plate's end at 1131.
  middle.insertWithTag("_listAward", newColumnList({.width = 723, .height = getRelativeOffsetY(800), .hAlign = 1}))
      .at(374.999, -1006, Top);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("_rTxtTip3", newRichText()).at(560, -140);
  bottom.insertWithTag("_btnRank", common::newBtn_yellow::createBtn()).at(190, -80);
  bottom.insertWithTag("_rTxtTip4", newRichText()).at(190, -140);
  bottom.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(560, -80);
  bottom.insertWithTag("_imgRed", newImage(art::redCount)).at(627.0383, -99.5075);
  // The mark has the very point of `_btnAward`, and neither is hidden here, so the two have to be
  // shown in turn.
  bottom.insertWithTag("_imgGet", newImage(kReceivedMark)).at(560, -80);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A tab of the rank awards; the origin is the middle of its left edge.
Prefab createBtnItem() {
  Prefab root;
  // The y of 0 keeps the tab centred on its origin. The placement at the end sets that origin at y
  // 35, the middle of the 70-high strip, so a different strip height changes both.
  root.insertWithTag("_btn", newTabButton("TEXT1", 26)).at(83, 0);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(152.7814, -22.4646);
  return root;
}

/// A row of the rank awards, from its top-left corner. It shows either its awards or an alliance.
Prefab createAwardItem() {
  // The columns are near x 94, 334 and 555, the rows at y 30 and 84. No text is listed for the
  // first column's upper row because `_gTag` stands there. `txt5` and `txt6` share (555, 84), so
  // only one of them can be readable at a time.
  constexpr RankColumn kTexts[] = {
      {"txt1", {}, 334, 30}, {"txt2", {}, 555, 30}, {"txt3", {}, 94.754, 84},
      {"txt4", {}, 334, 84}, {"txt5", {}, 555, 84}, {"txt6", {}, 555, 84},
  };
  constexpr Sprite9Options kRule{"assets/newImage/common/line/line14.png", {1, 1, 1, 1}};
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(340, 0);
  // `_gAward` and `_gAlliance` both start at the row's origin and are both built visible; the code
  // that fills the row has to hide the one it does not use.
  auto award = root.insertWithTag("_gAward", newGroup());
  award.insertWithTag("_gTopBg", newGroup()).at(339.5, 28);
  award.insertWithTag("_gIcon", newGroup());

  auto alliance = root.insertWithTag("_gAlliance", newGroup());
  alliance.insertWithTag("_gTag", newGroup()).at(94.3076, 30);
  addRankTexts(alliance.insertWithTag("_gTxt", newGroup()), kTexts, {.size = 22});
  // The first three rules lie at y 59, between the text rows at 30 and 84, one near the middle of
  // each column. The fourth uses other art and stands between the second and third columns of the
  // upper row.
  auto lines = alliance.insertWithTag("_gLine", newGroup());
  lines.insertWithTag("imgLine1", newSprite9Image(kRule)).at(114.8188, 59);
  lines.insertWithTag("imgLine2", newSprite9Image(kRule)).at(334.2885, 59);
  lines.insertWithTag("imgLine3", newSprite9Image(kRule)).at(558.5507, 59);
  lines.insertWithTag("imgLine4", newImage("assets/newImage/common/line/line13.png")).at(449.8998, 28.2507);
  return root;
}

// Adds the name labels of the areas on the map. The group is at a plain 1334 and the negative y of
// a label is converted separately, so in design units `g1` lands at 1334 - 885 = 449 and `g5` at
// 154.
void addAreaLabels(Handle root) {
  // The rows set the order in which labels are inserted, which is not the order of their numbers.
  // `hasTeam` decides whether a label gets a `gTeam` holder; `g4` and `g5` have none, so code that
  // walks the labels must not count on finding it.
  constexpr struct {
    std::string_view tag;
    double x, y;
    bool hasTeam;
  } kSpots[] = {{"g1", 155, -885, true},
                {"g4", 375, -983, false},
                {"g2", 375, -800, true},
                {"g3", 600.8643, -885, true},
                {"g5", 375, -1180, false}};
  auto area = root.insertWithTag("_gArea", newGroup()).at(0, 1334);
  for (const auto& [tag, x, y, hasTeam] : kSpots) {
    auto spot = area.insertWithTag(tag, newGroup()).at(x, getRelativeOffsetY(y));
    // Opacity is set on the plate alone, 178 of 255 or about 70%, so the text beside it in the
    // group keeps its full strength.
    spot.insertWithTag("imgBg", newSprite9Image({kLabelPlate, {5, 5, 5, 5}, 150, 33})).alpha255(178);
    spot.insertWithTag("txtTeam", newText({.color = color::body}));
    if (hasTeam) spot.insertWithTag("gTeam", newGroup()).at(0, 41);
  }
}

// Adds the title and the row of cards to the bottom group, whose x starts at the page's left edge;
// that is why the title sits at 375 and the list at 0.
void addSectCards(Handle bottom) {
  constexpr std::string_view kOrnament = "assets/newImage/scene/sectBattle/other/line1.png";
  auto title = bottom.insertWithTag("gTitle", newGroup()).at(375, -695);
  // Both ornaments are anchored at their left and stand 53.5 to either side of the title, 107
  // apart. Mirroring is what turns the first into the counterpart of the second, so the call has
  // to stay with the anchor.
  title.insertWithTag("_imgLine1", newImage(kOrnament)).at(-53.5, -5, Left).mirrored();
  title.insertWithTag("_gBmTip1", newGroup());
  title.insertWithTag("_imgLine2", newImage(kOrnament)).at(53.4999, -5, Left);
  // The negative gap makes neighbours overlap: cards start 200 - 17 = 183 apart, and four take 200
  // + 3 * 183 = 749 of the 750. The art of `createTeamItem` is centred on x 131, not 100, so it
  // reaches past the 200-wide cell, which matters when changing the gap or the mask.
  const CusListOptions cards{.width = 750,
                             .height = 475,
                             .itemWidth = 200,
                             .layout = 1,
                             .scrollType = 0,
                             .vAlign = 1,
                             .columnGap = -17,
                             .maskDisabled = true};
  bottom.insertWithTag("_listTeam", newCusList(cards)).at(0, -616, TopLeft);
}

/// The choice of a sect, full screen.
Prefab createChooseView() {
  constexpr std::string_view kIntroPanel = "assets/newImage/scene/sectBattle/image/image23.png";
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/sectBattle/bg/bg9.jpg"));
  addAreaLabels(root);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  auto picture = bottom.insertWithTag("img_105_0", newImage("assets/newImage/scene/sectBattle/bg/bg4.png"));
  picture.at(375, 0, Bottom).sized(750, 873);
  addSectCards(bottom);
  bottom.insertWithTag("imgTimeBg", newSprite9Image({art::plate, {12, 45, 12, 45}, 310})).at(375, -620);
  bottom.insertWithTag("_rTxtTime1", newBodyText()).at(375, -620);

  // The introduction spans -580 to -320, inside the band of the card list, -616 to -141. The two
  // overlap if shown together.
  auto introduction = bottom.insertWithTag("_gInstro", newGroup()).at(375, -580);
  introduction.insertWithTag("imgBg", newSprite9Image({kIntroPanel, {20, 25, 20, 25}, 705, 260})).anchor(Top);
  introduction.insertWithTag("_rTxtInstro1", newRichText({.size = 26, .width = 650, .yDis = "13"})).at(0, 25, Top);

  auto join = bottom.insertWithTag("_gBtnJoin", newGroup()).at(375, -280);
  auto button = join.insertWithTag("_gBtn", newGroup());
  button.insertWithTag("btn", newTintButton("assets/newImage/common/button/btn69.png"));
  button.insertWithTag("img", newImage("assets/newImage/common/tip/tip63.png"));
  join.insertWithTag("_imgRed", newImage(art::redDot)).at(70.9167, -76.7913);

  auto tip = bottom.insertWithTag("_gTip1", newGroup()).at(375, -115);
  tip.insertWithTag("_imgTipBg", newSprite9Image({kLabelPlate, {5, 5, 5, 5}, 525, 45})).alpha255(178);
  tip.insertWithTag("_rTxtTip1", newBodyText());
  tip.insertWithTag("_btnDetails", newTintButton("assets/newImage/scene/newManyBoss/other/rule.png")).at(90, 0);

  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 38);
  // An empty holder at the page's own origin, so whatever is put in it is positioned in page
  // coordinates.
  root.insertWithTag("_gChat", newGroup());
  return root;
}

/// A sect's card with its two faces, from its top-left corner.
Prefab createTeamItem() {
  constexpr std::string_view kArrow = "assets/newImage/scene/sectBattle/other/arrow1.png";
  Prefab root;
  // `_gJoin` and `_gSelect` are the two faces and share the card's origin, with their contents
  // around x 131. Both are built visible, so the caller picks the face.
  auto join = root.insertWithTag("_gJoin", newGroup());
  join.insertWithTag("_btn", newOverButton("assets/newImage/scene/sectBattle/sect/bg/2.png")).at(131, 238);
  join.insertWithTag("_imgJoin", newImage(kJoinedStamp)).at(131, 240);
  join.insertWithTag("_gSect", newGroup()).at(131, 320);
  join.insertWithTag("_rTxtTip2", newBodyText()).at(131, 365);
  join.insertWithTag("_imgMask", newImage("assets/newImage/scene/sectBattle/image/image14.png")).at(131, 238);

  auto select = root.insertWithTag("_gSelect", newGroup());
  select.insertWithTag("_imgBtn", newImage("assets/newImage/scene/sectBattle/image/image15.png")).at(131, 257);
  select.insertWithTag("imgLeftArrow", newImage(kArrow)).at(48, 162);
  select.insertWithTag("imgRightArrow", newImage(kArrow)).at(216, 162).mirrored();
  select.insertWithTag("_txtClick", newText({.size = 30, .color = {213, 213, 213}})).at(131.5, 161);
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/sectBattle/image/image16.png")).at(131, 258);
  return root;
}

/// A gradient title on a plate that is centred on (`x`, `y`).
void addGoalTitle(Handle parent, std::string_view tag, int x, int y) {
  // The plate's tag does not depend on `tag`, so a second title under the same parent would repeat
  // `imgTitleBg`. `addGoal` avoids this by using two different groups.
  parent.insertWithTag("imgTitleBg", newImage("assets/image/scene2/trade/image/image11.png")).at(x, y);
  const TextOptions title{.size = 26, .startColor = {230, 230, 250}, .endColor = {235, 191, 111}};
  // The text is raised 2 units above the plate's centre; callers pass the plate's position, not
  // the text's.
  parent.insertWithTag(tag, newText(title)).at(x, y - 2);
}

// Adds the goal's description and, below it, its awards. The group is at a plain 1334, so the
// first title comes out at 1334 - 709 = 625 from the top, whatever the bottom group does.
void addGoal(Handle root) {
  constexpr std::string_view kOrnament = "assets/newImage/common/line/line12.png";
  constexpr std::string_view kAwardPanel = "assets/newImage/scene/sectBattle/image/image21.png";
  auto middle = root.insertWithTag("gMid", newGroup()).at(0, 1334);
  addGoalTitle(middle, "_txtTip1", 375, -709);
  auto panel = middle.insertWithTag("imgPanel", newSprite9Image({kTextPlate, {6, 18, 6, 18}, 680, 150}));
  panel.at(375, -654, Top).alpha255(127);
  middle.insertWithTag("_imgLine1", newImage(kOrnament)).at(272.9997, -654, Right);
  middle.insertWithTag("_imgTip2", newSprite9Image({"assets/newImage/common/box/51.png", {15, 19, 15, 19}}))
      .at(375, -655);
  middle.insertWithTag("_imgLine2", newImage(kOrnament)).at(475.0005, -654, Right).mirrored();
  middle.insertWithTag("_rTxtTip2", newRichText({.text = "TTTTTTTTTT", .color = {237, 210, 40}})).at(375, -655);
  // The text runs from x 60 to 690 and the 680-wide panel from 35 to 715, which leaves 25 on both
  // sides. The panel ends at -654 + 150 = -504, so text that grows beyond about 106 units runs out
  // of it.
  middle.insertWithTag("_rTxtTip3", newRichText({.text = "", .width = 630})).at(60, -610, TopLeft);

  auto awards = middle.insertWithTag("gTip2", newGroup()).at(375, -490);
  const Sprite9Options awardPanel{kAwardPanel, {66, 6, 66, 6}, 680, getRelativeOffsetHeight(198.6915)};
  awards.insertWithTag("imgPanel", newSprite9Image(awardPanel)).anchor(Top).alpha255(127);
  awards.insertWithTag("imgLine", newImage(kNameLine)).width(675);
  addGoalTitle(awards, "_txtTip2", 0, 22);
  // This holder belongs to `gMid`, not to `gTip2`, though it lies 70 below the top of that group's
  // panel. Moving `gTip2` leaves the awards behind unless this y changes too.
  middle.insertWithTag("_gAward", newGroup()).at(375, -420);
}

/// The goals, full screen.
Prefab createGoalView() {
  Prefab root;
  addStretchedBackground(root);
  root.insertWithTag("imgPanel", newPagePlate(714, 950)).at(374.9995, 98.9989, Top);
  root.insertWithTag("_gBg", newGroup()).at(375, 99);
  addGoal(root);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  auto claim = bottom.insertWithTag("gBtnAward", newGroup()).at(375, -225);
  claim.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).scaled(1.1);
  claim.insertWithTag("_imgRed", newImage(art::redDot)).at(75.283, -22.5615);
  // The mark lies over the claim button, one unit higher, and nothing here hides either of them.
  bottom.insertWithTag("_imgGet", newImage(kReceivedMark)).at(375, -226);
  bottom.insertWithTag("_rTxtTip4", newRichText({.text = ""})).at(375, -165);
  auto picture = bottom.insertWithTag("imgBottom", newImage("assets/newImage/scene/sectBattle/image/image20.png"));
  picture.at(375, 0, Bottom).sized(750, 486);
  // After the left padding of 10, four 185-wide buttons end at exactly 750, so four are fully
  // visible and only the right padding falls outside the row.
  const CusListOptions goals{.width = 750,
                             .height = 100,
                             .itemWidth = 185,
                             .itemHeight = 100,
                             .vAlign = 1,
                             .lineGap = 0,
                             .columnGap = 0,
                             .leftPadding = 10,
                             .rightPadding = 10};
  bottom.insertWithTag("_listBtn", newRowList(goals)).at(0, -114.9989, TopLeft);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A goal's button, 185 x 100 from its top-left corner.
Prefab createGoalBtnItem() {
  Prefab root;
  // The point (93, 50) is the centre of the 185 x 100 cell, with 92.5 rounded up. The name uses
  // the same point, which keeps it in the middle of whatever is put in `_gBtn`.
  root.insertWithTag("_gBtn", newGroup()).at(93, 50);
  root.insertWithTag("_txtName", newText()).at(93, 50);
  root.insertWithTag("_gTag", newGroup()).at(151, 36);
  return root;
}

/// The exchange shop, full screen.
Prefab createExchangeView() {
  constexpr std::string_view kStrip = "assets/newImage/common/image9/img83.png";
  // Three cells of 211 need 25 + 3 * 211 + 2 * 25 + 15 = 723 of the 750, so a fourth column does
  // not fit. Rows start 277 + 30 = 307 apart, the first at 30.
  const CusListOptions goods{.width = 750,
                             .height = getRelativeOffsetY(1137),
                             .hAlign = 1,
                             .columnCount = 3,
                             .lineGap = 30,
                             .columnGap = 25,
                             .topPadding = 30,
                             .bottomPadding = 20,
                             .leftPadding = 25,
                             .rightPadding = 15};
  Prefab root;
  addStretchedBackground(root);
  // In design units the list ends at 194 + 1137 = 1331, 3 short of the page's 1334. The strip
  // above it ends at 82 + 115 = 197, so the two overlap by 3.
  root.insertWithTag("_listProp", newGridList(goods)).at(0, 194, TopLeft);
  auto information = root.insertWithTag("gInfo", newGroup()).at(375, 82);
  information.insertWithTag("imgBg", newSprite9Image({kStrip, {14, 29, 14, 29}, 750, 115})).anchor(Top);
  information.insertWithTag("_rTxtTip1", newRichText()).at(0, 35);
  information.insertWithTag("_rTxtTip2", newRichText()).at(0, 75);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A cell of the shop, 211 x 277 from its top-left corner.
Prefab createExchangeItem() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/prop/img1.png")).at(105.5, 138.5);
  root.insertWithTag("_txtName", newText({.color = {255, 225, 186}})).at(105.5, 26);
  root.insertWithTag("_gIcon", newGroup()).at(105.5, 113);
  auto limit = root.insertWithTag("_gLimit", newGroup()).at(155.5, 60);
  // The scale applies to the badge image alone; the number is a sibling and keeps its size of 22.
  limit.insertWithTag("imgRed", newImage(art::redCount)).scaled(1.2);
  limit.insertWithTag("_txtLimit", newText({.text = "99", .size = 22})).at(0, -1);
  root.insertWithTag("_rTxtNeed", newRichText()).at(105.5, 192);
  root.insertWithTag("_btnExchange", common::newBtn_blue::createBtn()).at(105.5, 242);

  auto corner = root.insertWithTag("_gTag", newGroup()).at(178, 33);
  corner.insertWithTag("img_2", newImage("assets/newImage/common/other/tag1.png"));
  const StrokeTextOptions label{
      .text = "WWW", .size = 22, .color = {255, 249, 239}, .strokeColor = {112, 60, 31}, .offset = 2};
  corner.insertWithTag("_txtTag", newStrokeText(label)).at(12, -12);
  return root;
}

/// A popup of players, centred on its origin.
Prefab createNoPlayerView() {
  Prefab root;
  // The helper returns the frame's handle, and the frame is moved up so that the popup's origin
  // falls inside it. `createFightBuildView` leaves the frame at the origin, hence its panel at 85
  // and not -445; offsets cannot be copied between the two.
  addTallFrame(root).at(0, -541.7802);
  root.insertWithTag("imgPanel", newPanel(667, 1000)).at(0, -445, Top);
  // The 652 x 988 list sits in the 667 x 1000 panel with 7.5 free at either side, 7 at the top and
  // 5 at the bottom.
  root.insertWithTag("_list", newColumnList({.width = 652, .height = 988, .hAlign = 1})).at(0, -438, Top);
  root.insertWithTag("_rTxtTip1", newRichText()).at(0, -471);
  return root;
}

/// A player's row, 150 high from its top-left corner.
Prefab createNoPlayerItem() {
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(82.32, 79.15).scaled(0.8);
  root.insertWithTag("_rTxt1", newLine(color::amber)).at(172, 30);
  root.insertWithTag("_rTxt2", newLine()).at(172, 75);
  root.insertWithTag("_rTxt3", newLine()).at(172, 115);
  // The separator marks the row's lower edge, so its y has to agree with the height of 150 in this
  // item's placement below.
  root.insertWithTag("_imgLine", newImage(art::line)).at(0, 150, Left);
  return root;
}

/// The buildings that can be fought over; the origin is the centre of the title plate.
Prefab createFightBuildView() {
  // Rows start 190 + 10 = 200 apart. Leaving aside any padding, four take 790 and a fifth would
  // end at 990, 2 beyond the list's 988. The item size has to match the box given for
  // `createFightBuildItem`.
  const CusListOptions buildings{.width = 652, .height = 988, .itemWidth = 652, .itemHeight = 190, .lineGap = 10};
  Prefab root;
  addTallFrame(root);
  root.insertWithTag("imgPanel", newPanel(667, 1000)).at(0, 85, Top);
  root.insertWithTag("_rTxtTime", newRichText()).at(330, 64, Right);
  root.insertWithTag("_list", newPaddedList(buildings)).at(0, 91, Top);
  return root;
}

/// A building's row, 652 x 190 from its top-left corner.
Prefab createFightBuildItem() {
  Prefab root;
  // The background runs from y 4.6 to 194.6, so it leaves the 190-high cell by 4.6 and ends within
  // the 10-unit gap between rows. A smaller `lineGap` uses up that room.
  root.insertWithTag("imgBg", newSprite9Image({art::row, {25, 20, 25, 20}, 632, 190})).at(324.5509, 4.6082, Top);
  root.insertWithTag("img_880", newImage(kBuildingBackdrop)).at(107.1512, 73.1327);
  root.insertWithTag("_gBuild", newGroup()).at(107.1516, 71.4987);
  root.insertWithTag("_txtName", newText({.size = 26, .color = {208, 169, 66}})).at(196.0739, 50, Left);
  root.insertWithTag("_rtxtBelong", newBodyText({.text = "测试：xxx"})).at(196.0739, 92, Left);
  root.insertWithTag("_txtHpTip", newText({.color = color::body})).at(113.4597, 159.001);
  // The bar starts at 50, and `_txtBuildHp` is a separate text laid over its centre. Setting one
  // does not change the other, so both have to be updated together.
  root.insertWithTag("_proBuildHp", newProgress(kBuildingHp)).at(391.6947, 160.0002).setValue(50);
  root.insertWithTag("_txtBuildHp", newText({.size = 20})).at(391.6917, 159.3664);
  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(545.0001, 85.1628);
  root.insertWithTag("_txtTip1", newText({.color = color::warning})).at(545.0001, 38.2702);
  return root;
}

}  // namespace

// The builders are in an unnamed namespace and cannot be named from other source files, so a new
// one has to be listed here. The placements below repeat the function names and tag paths such as
// `gMid/_listAward`, so a rename has to be made there as well.
FABS_MODULE(createMainView, createRoundBtnItem, createRankView, createBtnItem, createAwardItem, createChooseView,
            createTeamItem, createGoalView, createGoalBtnItem, createExchangeView, createExchangeItem,
            createNoPlayerView, createNoPlayerItem, createFightBuildView, createFightBuildItem);
// The main page, the sect choice, the goals and the exchange shop, each "a full-screen page".
FABS_PLACE(screen, createMainView, createChooseView, createGoalView, createExchangeView);
// The no-player popup's frame is centred near its origin.
FABS_PLACE(popup, createNoPlayerView);
// The rank awards, "a full-screen page".
FABS_PLACE(screen.larger(edge::bottom | edge::top.onTall(),
                         "the bottom plate reaches 25 below the bottom edge, and the backdrop, grown with the "
                         "screen, 145 above and below a tall screen"),
           createRankView);
// A row of the button list, 146 by 58, its content within that box from the origin.
FABS_PLACE(in("createMainView", "gBottom/_listBtn").box(146, 58), createRoundBtnItem);
// "A tab button of `_scrollTab`, centred on y 0", its button "at x 83": the strip, "750 by 70", "the controller places
// the tab buttons of `createBtnItem` in it", and gives no point: the first stands at its left end, on its middle line.
FABS_PLACE(in("createRankView", "_scrollTab").at(0, 35), createBtnItem);
// "A card of `_listTeam`, its content centred on x 131", in the card row whose cells the list spaces itself
// (`itemWidth` 200, `columnGap` −17); its parts stand at points such as "(131, 238)" and "(48, 162)" from its origin,
// its top-left corner, so the card is 200 wide from there, as high as it draws.
FABS_PLACE(in("createChooseView", "gBottom/_listTeam").box(200, 0).origin(0, 0), createTeamItem);
// "A cell of `_listBtn`, 185 by 100", its button at "(93, 50), the cell's centre".
FABS_PLACE(in("createGoalView", "gBottom/_listBtn").box(185, 100), createGoalBtnItem);
// "A goods cell 211 by 277 (its card image centred at (105.5, 138.5))".
FABS_PLACE(in("createExchangeView", "_listProp").box(211, 277), createExchangeItem);
// "A row whose separator runs along y 150, its bottom", "anchored at its left-middle at (0, 150)", its head and texts
// right of and below its origin at the top left: a row of the 652-wide player list's width, from its left edge.
FABS_PLACE(in("createNoPlayerView", "_list").box(652, 150), createNoPlayerItem);
// "A row 652 by 190", its background hanging from its top centre near x 325: drawn from its top-left corner.
FABS_PLACE(in("createFightBuildView", "_list").box(652, 190), createFightBuildItem);
// The fight-build popup's origin is the origin of its 1166-high shared frame, which hangs from it.
FABS_PLACE(centred, createFightBuildView);
// A row of the rank page's award list.
// "A row of `_listAward` whose centre line is x 340", drawn from its left edge.
FABS_PLACE(in("createRankView", "gMid/_listAward").box(680, 0), createAwardItem);
}  // namespace assets::fabs::active::sectBattleView::sectMainFabs
