/*
 * Builds display nodes in three forms: a single loose node that the caller inserts, a set of
 * tagged children hung on a parent the caller passes in, and a whole popup or row returned as a
 * Prefab. Nothing is kept between calls. Later children lie over earlier ones, so backgrounds go
 * in first. The two visit rows are assembled from the same badge, name and time helpers, each with
 * its own heights.
 */
#include "assets/fabs/active/dungeonLayouts.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/visitMessageRow.hpp"

namespace assets::fabs::active::dungeon {

namespace {

// The badge and the number's group share y, so one value moves both: 28 in the message row, 30 in
// the challenge row.
void addVisitBadge(Handle row, Num y) {
  row.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(35, y);
  row.insertWithTag("_gNumRank", newGroup()).at(33, y);
}

}  // namespace

Owned newBannerTitle(Num size) { return newBMText({.size = size, .font = font::rewardTitle}); }

Owned newBarValue() { return newStrokeText({.strokeColor = color::darkOutline}); }

void addMessageLabels(Handle messages) {
  messages.insertWithTag("_bmMsg", newIconCaption(56)).at(0, 30);
  messages.insertWithTag("_imgRedMsg", newImage(art::redCount)).at(50.9355, -28.8755);
}

// The group's origin is the middle of a 750 by 1334 screen and its children count from there: the
// strip's -667 comes out at y 0 of the root, the close button at about (679, 63).
void addFightStage(Handle root, std::string_view background, Num height) {
  auto stage = root.insertWithTag("gMain", newGroup()).at(375, 667);
  stage.insertWithTag("imgBg", newImage(background)).at(0, getRelativeOffsetMiddleY(0)).sized(750, height);
  stage.insertWithTag("imgTopBg", newImage(kEdgeStrip)).at(0, -667, Top).sized(750, 56);
  stage.insertWithTag("_btnClose", newTintButton("assets/image/button/btn67.png")).at(304.3522, -603.7169);
}

Owned newBossNamePlate() { return newSprite9Image({art::plate, {5, 5, 5, 5}, 370}); }

// The strip has to be inserted before the text, because the text is fitted against the strip's
// handle.
Handle addBossTip(Handle boss, Num width, Color textColor) {
  auto tip = boss.insertWithTag("_gRTip", newGroup());
  auto strip = tip.insertWithTag("imgRBg", newSprite9Image({kStrip, {13, 68, 13, 68}, width, 35})).alpha255(191);
  tip.insertWithTag("_txtRTip", newFittedText(strip, 94, {.size = 22, .color = textColor}));
  return tip;
}

Owned newCooldownPlate(Num width) {
  return newSprite9Image({"assets/newImage/common/image9/img25.png", {9, 60, 9, 60}, width, 59.671});
}

// The plate and the countdown sit together on the inner group, so cooldownY shifts them as one and
// leaves the button alone.
void addFightControls(Handle boss, Num cooldownY, Num buttonY) {
  auto controls = boss.insertWithTag("_gMidBtn", newGroup());
  auto cooldown = controls.insertWithTag("_gCD", newGroup()).at(0, cooldownY);
  cooldown.insertWithTag("img_1724", newCooldownPlate(521.1156));
  cooldown.insertWithTag("_rtxtCD", newRichText({.text = "WWWWW：WW:WW:WW", .size = 30, .color = kCooldownColor}));
  controls.insertWithTag("_btnFight", newOverButton(kFightButton)).at(0, buttonY);
}

Owned newHpStrip() {
  return newSprite9Image({"assets/newImage/scene/palace/image/image5.png", {22, 70, 22, 70}, 750, 67});
}

Owned newResultText() { return newRichText({.width = 600, .anchorY = 0, .align = 0.5, .yDis = "8"}); }

// The plate and the count take the same countY, which keeps the number on its plate. The effect
// group lies behind the button and stays at the parent's origin whatever buttonY is.
void addBoxAttack(Handle info, Num buttonY, Num countY) {
  info.insertWithTag("_gEffect", newGroup());
  info.insertWithTag("_btnAttack", common::newBtn_yellow::createBtn()).at(0, buttonY);
  info.insertWithTag("img_133", newImage(art::plate)).at(0, countY).width(414.338);
  info.insertWithTag("_rtxtKeyNum", newBodyText()).at(0, countY);
}

// tabCount must lie between 0 and 4, because the loop reads one of the four captions for each tab.
Prefab visitPopup(const VisitPopup& look) {
  constexpr const char* kCaptions[] = {"tab1", "tab2", "tab3", "tab3"};
  // The list is as wide as the panel but stays inside it vertically: it runs from 113.99 to about
  // 1043, the panel from 107.387 to 1048.
  const CusListOptions list{.width = 668, .height = 929, .hAlign = 1, .lineGap = 10, .topPadding = 10};

  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(look.titleSize));
  root.insertWithTag("img_556", newPanel(668, 940.6131)).at(0, 107.387, Top);
  root.insertWithTag("_CusListView_5", newColumnList(list)).at(0, 113.99, Top);
  for (int i = 0; i < look.tabCount; ++i) {
    // Tags count from 1 while i counts from 0. The tabs stand 164 apart, at x -253, -89, 75 and
    // 239.
    root.insertWithTag(Joined("_btnTab", i + 1), newTabButton(kCaptions[i], 28)).at(-253 + 164 * i, 78);
  }
  // This dot belongs to the second tab, about 70 right of its centre and 26 above it, and is
  // inserted whatever tabCount is.
  root.insertWithTag("_imgRed2", newImage(art::redCount)).at(-19.49, 52.44);
  root.insertWithTag("_txtNoMsg", newText({.text = "NoMsg", .size = 38, .color = look.emptyColor})).at(0, 566);
  return root;
}

Prefab visitBoxRow(Prefab openButton) {
  constexpr Color kCountColor{253, 241, 238};

  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/newImage/scene/FJDungeon/image/image1.png", {400, 316, 30, 316}}))
      .anchor(TopLeft);
  // The column puts x 0 in the middle of the row, so the parts below count from 316.5: the open
  // button at 194.8 stands at 511.3 of the row.
  auto column = root.insertWithTag("Group_1412", newGroup()).at(316.5, 0);
  column.insertWithTag("imgLine", newImage(art::line)).at(0, 262.44, Top).width(630);
  column.insertWithTag("img_3", newImage("assets/newImage/common/box/26.png")).at(0, -4.36, Top);
  column.insertWithTag("_txtBoxName", newRichText({.size = 28, .color = color::highlight})).at(0, 21);
  column.insertWithTag("_gImgBox", newGroup()).at(0, 163);
  // The scale applies to the inner icon group alone, since each insertWithTag hands back the child
  // it has just added.
  column.insertWithTag("_gAward", newGroup()).at(0, 272).insertWithTag("_gIcon", newGroup()).scaled(0.85);

  auto bottom = column.insertWithTag("_gBottom", newGroup()).at(0, 396);
  bottom.insertWithTag("_rtxtNum", newRichText({.color = kCountColor})).at(-251.6, -16, Left);
  bottom.insertWithTag("_rtxtKey", newRichText({.color = kCountColor})).at(-251.6, 16, Left);
  // The button is moved into the row, so openButton must not be used after this line.
  bottom.insertWithTag("_btnOpen", std::move(openButton)).at(194.8, 0);
  return root;
}

Prefab visitMessageRow(Num resultWidth, std::string_view lineTag) {
  const RichTextOptions message{.text = "come to defeat", .width = 553.6387, .color = color::body};
  const RichTextOptions result{.text = "score：300000", .width = resultWidth, .color = color::warning};

  Prefab root;
  addVisitBadge(root, 28);
  addVisitorName(root, 15);
  families::addVisitLine(root, "_rtxtMid", message, {70, 45});
  families::addVisitLine(root, "_rtxtDown", result, {70, 110});
  addVisitTime(root, 15, 22);
  families::addVisitSeparator(root, lineTag, {330, 145});
  return root;
}

Prefab visitChallengeRow() {
  Prefab root;
  addVisitBadge(root, 30);
  addVisitorName(root, 17);
  families::addVisitLine(root, "_rtxtMid", {.text = "power:200/300", .color = color::body}, {70, 57});
  families::addVisitLine(root, "_rtxtDown", {.text = "score：300000", .color = color::body}, {70, 90});
  addVisitTime(root, 17, 22);
  root.insertWithTag("_btnChallenge", common::newBtn_yellow::createBtn()).at(576, 79);
  families::addVisitSeparator(root, "imgLine", {330, 127});
  return root;
}

void addVisitorName(Handle row, Num y) {
  families::addVisitLine(row, "_rtxtPlayName", {.text = "playerName", .size = 26, .color = color::orange}, {70, y});
}

// Anchored by its right end, so a longer time grows leftwards from x 650, towards the name on the
// same y.
void addVisitTime(Handle row, Num y, Num size) {
  row.insertWithTag("_rtxtTime", newText({.text = "12:52:30", .size = size, .color = color::grey})).at(650, y, Right);
}

// The height follows the screen: 1120 on a 1334 one, where the list ends at 1284, and more by the
// extra height on a taller one.
void addAwardList(Handle popup, Num topPadding) {
  const CusListOptions list{.width = 690, .height = getRelativeOffsetY(1120), .hAlign = 1, .topPadding = topPadding};
  popup.insertWithTag("_CusListPre", newColumnList(list)).at(375, 164, Top);
}

Prefab topRankRow() { return families::richTopRankRow({.rank = -300, .name = -120, .area = 100, .score = 240}); }

}  // namespace assets::fabs::active::dungeon
