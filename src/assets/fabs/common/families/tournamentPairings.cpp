/*
 * Builds the display trees for a tournament's pairing popups and for the cards and contestant
 * lines that go into their lists. Functions that return a Prefab make a whole tree, while the
 * `add...` functions hang one region on a handle, so a variant screen can be put together from the
 * same regions. Nodes are found again by their tags, which makes the tags a contract:
 * addReportButton looks up `gCenter` and `Group_236`, which reportCard has to have created first.
 * What is inserted later lies over what came earlier, so backgrounds go in before texts, stamps
 * and dots.
 */
#include "assets/fabs/common/families/tournamentPairings.hpp"

namespace assets::fabs::tournament {
namespace {

constexpr std::string_view kWinStamp = "assets/newImage/scene/groomSearch/language/cn_tip1.png";
// The vote button and the win stamp of a guess line share this spot, so a line that carries both
// should show one at a time.
constexpr Point kVoteSpot{216, 3};

/// The card's background from `top` down, and the group `gCenter` on its centre line with the contestants' panels.
Handle addCardPanels(Handle root, const PairingCard& look, Num centreX, double top, double panelTop) {
  constexpr std::string_view kPanel = "assets/newImage/scene/QNWulinBattle/image/image24.png";
  // The height is fixed at 340, while `natural` leaves the width to the art.
  auto card = root.insertWithTag("imgBg", newSprite9Image({art::row, kPairingCardInsets, natural, 340}));
  card.at(centreX, top, Top).alpha255(191);

  // The group shifts its children sideways only. Their y values still count from the card's own
  // top edge, not from `top`.
  auto centre = root.insertWithTag("gCenter", newGroup()).at(centreX, 0);
  auto addPanel = [&](std::string_view tag, Num height) {
    return centre.insertWithTag(tag, newSprite9Image({kPanel, {21, 23, 21, 23}, 613, height})).alpha255(191);
  };
  addPanel("_imgConUp", look.upperHeight).at(0, panelTop, Top);
  // The flip turns the panel over its top anchor, so it grows upwards from panelTop + 326. With
  // guessCard's panelTop of 6 and both heights 161, the upper panel covers 6 to 167 and the lower
  // one 171 to 332, which leaves the dividing line at 172 in the gap. Heights that add up to more
  // than 326 would make the panels overlap.
  addPanel("_imgConDown", look.lowerHeight).at(0, panelTop + 326, Top).flipped();
  return centre;
}

/// The dividing line with the VS mark, and the two places with their "no enemy" texts.
void addContestantPlaces(Handle parent, const CardMarks& marks, Num lineY) {
  // Only the line's height comes from the caller. The mark and the two places below have fixed
  // positions, so a card with a different layout has to move `parent` instead, as reportCard does.
  parent.insertWithTag("imgLine", newImage(art::line)).at(0, lineY).width(612);
  parent.insertWithTag("imgVs", newImage(marks.vs)).at(-13, 167.8875).scaled(marks.vsScale);
  parent.insertWithTag("_gPlayer1", newGroup()).at(0, 84.7039);
  parent.insertWithTag("_gPlayer2", newGroup()).at(0, 249.6246);
  for (int place : {1, 2}) {
    // The number becomes part of the tags, giving `_gEmpty1` with `_txtEmpty1` and `_gEmpty2` with
    // `_txtEmpty2`. These groups are siblings of `_gPlayer1` and `_gPlayer2`, so hiding a
    // contestant does not hide the empty text.
    auto empty = parent.insertWithTag(Joined("_gEmpty", place), newGroup()).at(0, place == 1 ? 83.7 : 249.6246);
    empty.insertWithTag(Joined("_txtEmpty", place), newText({.text = "no enemy", .color = marks.emptyColor}));
  }
}

/// The group `gIcon` with the head and the plate under it.
Handle addHead(Handle line, Point place, Num headScale, Num plateY) {
  auto icon = line.insertWithTag("gIcon", newGroup()).at(place);
  icon.insertWithTag("_gHead", newGroup()).scaled(headScale);
  // The plate goes in after the head and therefore covers its lower edge. Callers put their own
  // text on the plate by adding it to the returned group at the same `plateY`.
  icon.insertWithTag("imgTip", newImage(kValuePlate)).at(0, plateY).sized(140.94, 30);
  return icon;
}

// The left anchor keeps the start of the name at `x` however long the name is.
void addName(Handle parent, Num x) {
  parent.insertWithTag("_txtName", newRichText({.size = 26, .color = color::amber})).at(x, -32, Left);
}

// The width comes from the same GuessList as the panel behind the list, so the two stay equal. The
// height is passed separately because the guess and history popups differ in it.
Owned newGuessList(const GuessList& look, Num height) {
  return newColumnList({.width = look.width,
                        .height = height,
                        .hAlign = 1,
                        .lineGap = look.lineGap,
                        .topPadding = look.topPadding,
                        .bottomPadding = look.bottomPadding,
                        .isBounceEnabled = true});
}

Owned newNoListTip() { return newText({.text = "no list", .size = 26, .color = color::grey}); }

}  // namespace

Prefab reportPopup() {
  Prefab root;
  addFrameAndTitle(root);
  root.insertWithTag("imgBg", newContentPanel(660, 1020)).at(0, 63.49, Top);
  // The list is 10 shorter than its panel and starts 5.23 lower, so the rows stay inside the
  // border: the panel runs from 63.49 to 1083.49, the list from 68.72 to 1078.72.
  CusListOptions cards{.width = 660, .height = 1010, .hAlign = 1, .lineGap = 15};
  root.insertWithTag("_CusListView", newColumnList(cards)).at(0, 68.72, Top);
  root.insertWithTag("_txtNoTip", newNoListTip()).at(0, 557.48);
  return root;
}

Prefab reportCard(const PairingCard& look) {
  Prefab root;
  // The background starts at 70 to leave room above it for the title strip, whose centre is at 29.
  auto centre = addCardPanels(root, look, 334, 70, 76.26);
  centre.insertWithTag("img_71", newImage(kTitleStrip)).at(0, 29).width(700.64);
  addHeadingArrows(centre, 154.5, 29);
  StrokeTextOptions title{.size = 32, .color = {255, 222, 178}, .strokeColor = color::blackOutline, .offset = 2};
  centre.insertWithTag("_txtTitle", newStrokeText(title)).at(0, 29);
  // Moving the group down by 70, the background's top, lets the contestant places keep the
  // coordinates they have on a guess card. The line at 170 thus ends up at 240 on the card.
  addContestantPlaces(centre.insertWithTag("Group_236", newGroup()).at(0, 70), look.marks, 170);
  return root;
}

// Needs a card made by reportCard, since the button goes into that card's inner group. At 70 + 389
// = 459 it stands below the background, which ends at 70 + 340 = 410, so a list item with a button
// needs more height than one without.
void addReportButton(Handle card) {
  card.child("gCenter").child("Group_236").insertWithTag("_btnRepote", common::newBtn_yellow::createBtn()).at(0, 389);
}

void addReportContestant(Handle line, Num textWidth, Point corner) {
  auto icon = addHead(line, {-220.68, -10}, 0.9, 55.18);
  // Uses the plate's height from the call above. If one 55.18 changes, the other has to follow or
  // the text leaves its plate.
  icon.insertWithTag("_txtArea", newText({.text = "10001", .size = 20, .color = color::body})).at(0, 55.18);
  line.insertWithTag("_rtxtInfo", newBodyText({.width = textWidth, .yDis = "8"})).at(corner, TopLeft);
}

// Both stamps are inserted visible and on top of each other, so the code that fills the line has
// to choose which of them to show.
void addReportStamps(Handle line) {
  line.insertWithTag("_imgSucess", newImage(kWinStamp)).at(226, 0);
  line.insertWithTag("_imgOut", newImage("assets/newImage/common/tip/cn_tip_ytt.png")).at(226, 0).scaled(0.75);
}

Prefab guessPopup() {
  Prefab root;
  // The list goes in before the texts and buttons, because it brings the frame and panel that they
  // lie on.
  addGuessList(root);
  TextOptions emptyTip{.size = 26, .width = 520.1392, .color = color::grey, .align = "center"};
  root.insertWithTag("_txtNoTip", newText(emptyTip)).at(0, 536.98);
  root.insertWithTag("_rtxtTimeTip", newBodyText()).at(-330, 67, Left);
  addGuessButtons(root);
  TextOptions footnote{.size = 22, .width = 680, .color = color::grey, .align = "right"};
  root.insertWithTag("_txtBTip", newText(footnote)).at(0, 1136.53, Top);
  return root;
}

void addGuessList(Handle root, const GuessList& look) {
  addFrameAndTitle(root, look.title);
  root.insertWithTag("imgBg", newContentPanel(look.width, 900)).at(0, 97.49, Top);
  // Ten less than the panel's 900, and 5.23 further down, keeps the list within the panel's border
  // at both ends.
  root.insertWithTag("_CusListViewVote", newGuessList(look, 890)).at(0, 102.72, Top);
}

void addGuessButtons(Handle root) {
  root.insertWithTag("_btnHistory", common::newBtn_yellow::createBtn()).at(-160, 1059.02);
  // Each dot is a sibling of its button, 68 to the right and about 24 above its centre. Moving a
  // button therefore means moving its dot by the same amount.
  root.insertWithTag("_imgRedH", newImage(art::redCount)).at(-92, 1035);
  root.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(160, 1059.02);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(228, 1035);
}

Prefab guessCard(const PairingCard& look) {
  Prefab root;
  // The panels start 6 below the card's top, and the group returned by addCardPanels directly
  // becomes the parent of the places. Here, unlike on a report card, there is no title to make
  // room for.
  addContestantPlaces(addCardPanels(root, look, 317.5, 0, 6), look.marks, 172);
  return root;
}

// `plateY` serves both the plate and the vote text, so the two move together when a caller changes
// it.
void addVotedHead(Handle line, Point place, Num headScale, Num plateY) {
  auto icon = addHead(line, place, headScale, plateY);
  icon.insertWithTag("_txtVoteNum", newText({.text = "vote:50%", .size = 20, .color = color::body})).at(0, plateY);
}

void addNameAndScore(Handle line) {
  addName(line, -151);
  line.insertWithTag("_txtScore", newBodyText()).at(-151, 10, Left);
}

void addNameAndWrappedScore(Handle line, Point score) {
  auto texts = line.insertWithTag("_g_txt", newGroup());
  // The name takes its x from `score`, which lines up the left edges of both texts. Its y stays at
  // addName's -32, so `score.y` has to leave room for it.
  addName(texts, score.x);
  texts.insertWithTag("_txtScore", newBodyText({.width = 232.6024, .yDis = "8"})).at(score, Left);
}

void addVoteArea(Handle line) {
  auto vote = line.insertWithTag("_gVote", newGroup()).at(kVoteSpot);
  vote.insertWithTag("_btnVote", common::newBtn_yellow::createBtn());
  // Lies on the same point as the button, as the picture to show in the button's place or over it.
  vote.insertWithTag("_imgVote", newImage("assets/image/scene/allianceRank/other/other1.png"));
}

void addGuessWinStamp(Handle line) { line.insertWithTag("_imgSucess", newImage(kWinStamp)).at(kVoteSpot); }

// A line should get its highlight before its other parts, since anything inserted earlier would
// lie under the glow.
void addGuessHighlight(Handle line) { line.insertWithTag("_imgLight", newHighlight(635)).at(3, 0).alpha255(191); }

Prefab historyPopup() {
  Prefab root;
  addHistoryPanel(root);
  ScrollViewOptions tabStrip{.width = 660, .height = 60, .verticalScrollDisabled = true};
  // Anchored at its bottom, the 60-high strip covers 64 to 124 and so ends just above the list,
  // which starts at 124.72. The scroll arrows at 93 are level with its middle.
  root.insertWithTag("_cusScrollViewTab", newCusScrollView(tabStrip)).at(0, 124, Bottom);
  addScrollArrows(root, -323, 323, 93);
  addHistoryList(root);
  root.insertWithTag("_txtNoTip", newNoListTip()).at(0, 520.6);
  addHistoryFooter(root, 660, 0, 0, -298.31);
  return root;
}

void addHistoryPanel(Handle root, const GuessList& look) {
  addFrameAndTitle(root, look.title);
  root.insertWithTag("imgBg", newContentPanel(look.width, 830)).at(0, 119.49, Top);
}

void addHistoryList(Handle root, const GuessList& look) {
  root.insertWithTag("_CusListView3", newGuessList(look, 820)).at(0, 124.72, Top);
}

void addHistoryFooter(Handle root, Num width, Num groupX, Num panelX, Num textX) {
  // The footer's x is split between the group and its contents: a text starts at groupX + textX.
  // With historyPopup's values that is 0 - 298.31, about 32 inside the left edge of a 660-wide
  // panel.
  auto footer = root.insertWithTag("Group_378", newGroup()).at(groupX, 1032.325);
  footer.insertWithTag("imgBBg", newContentPanel(width, 119.3224)).at(panelX, 0);
  footer.insertWithTag("_rtxtCName", newRichText()).at(textX, -20, Left);
  footer.insertWithTag("_rtxtCRes", newRichText()).at(textX, 20, Left);
}

Prefab roundTab() {
  Prefab root;
  // The anchor moves the button's top-left corner onto the origin, which is what the ribbon's
  // offsets in ribbonedRoundTab are measured from.
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).anchor(TopLeft).width(150);
  return root;
}

Prefab ribbonedRoundTab() {
  Prefab root = roundTab();
  // Rotating the group tilts the ribbon and its number together. Red and blue share one position,
  // so one of them has to be hidden, and the number goes in last to lie over either.
  auto ribbon = root.insertWithTag("Group_597", newGroup()).at(17.41, 16.09).rotated(-47);
  ribbon.insertWithTag("_imgRed", newImage("assets/newImage/common/tag/7.png"));
  ribbon.insertWithTag("_imgBlue", newImage("assets/newImage/common/tag/8.png"));
  StrokeTextOptions number{.text = "123", .size = 18, .color = {255, 235, 179}, .strokeColor = {30, 30, 30}};
  ribbon.insertWithTag("_txt", newStrokeText(number));
  return root;
}

Prefab guessAwardPopup() {
  Prefab root;
  // The title sits inside `_gBox` here, not beside it as in the other popups, so a lookup of
  // `_bmTitle` has to go through the frame.
  addTitledFrame(root);
  root.insertWithTag("img_327", newPanel(660, 924.54)).at(0, 120.26, Top);

  auto tabs = root.insertWithTag("gTab", newGroup()).at(-249.86, 92.73);
  tabs.insertWithTag("_btnTab1", newTabButton("tab1", 28));
  tabs.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(162.58, 0);
  tabs.insertWithTag("_imgRed1", newImage(art::redCount)).at(70.58, -23.81);
  // The second tab's offset plus the first dot's: 162.58 + 70.58 = 233.16. Changing the distance
  // between the tabs changes this too.
  tabs.insertWithTag("_imgRed2", newImage(art::redCount)).at(233.16, -23.81);

  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 912, .hAlign = 1})).at(0, 126.07, Top);
  return root;
}

Prefab guessAwardCard(std::string_view claimedStamp) {
  Prefab root;
  // Anchored at the corner, the card spans 0 to 646.5867, so 323.5 puts the groups below on its
  // centre line.
  root.insertWithTag("_imgBg", newSprite9Image({kCard, {26, 29, 26, 29}, 646.5867, 262.7192})).anchor(TopLeft);
  root.insertWithTag("_gTop", newGroup()).at(323.5, 35.41);
  root.insertWithTag("_gAward", newGroup()).at(323.5, 77.91);

  auto claim = root.insertWithTag("_gBtn", newGroup()).at(323.5, 147.41);
  claim.insertWithTag("_btnClaim", common::newBtn_yellow::createBtn()).at(0, 68.15);
  // The stamp replaces the button on the same spot once an award is claimed, so the two are meant
  // to be shown in turn.
  claim.insertWithTag("_imgGet", newImage(claimedStamp)).at(0, 68.15);
  claim.insertWithTag("_txtTip", newText({.color = color::grey})).anchor(Top);
  return root;
}

}  // namespace assets::fabs::tournament
