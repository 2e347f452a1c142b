// The automatic fight, told round by round.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen {
namespace {

// Builds the full-screen page of a fight and the row for one of its rounds. Both page factories
// call autoFight, which adds the backdrop with its title bar, then the stage, then the results
// panel as siblings under one root. The chosen OwnInfo travels through addStage to addOwnSide and
// changes only the left fighter's texts and their backing. The tags are the contract: the
// placements at the end reach the round list by its tag path, so a renamed tag must be changed
// there too.
constexpr std::string_view kInfoBacking = "assets/newImage/scene/challengeThousand/image/img13.png";
constexpr Color kInfoColor{254, 225, 188};
// Shared by both sides, so the left and right lines stay level.
constexpr double kServantY = -103, kAptitudeY = -76;

/// What the stage tells of the player's fighter: one wrapping text, or a servant and an aptitude line.
enum class OwnInfo { text, lines };

Owned newNameLine(std::string_view text = kPlaceholder) {
  return newRichText({.text = text, .size = 20, .color = color::detail});
}

Owned newInfoLine(std::string_view text = kPlaceholder) {
  return newRichText({.text = text, .size = 20, .color = kInfoColor});
}

// The side becomes a tag suffix: "L" gives _progressL and _txtProgressL. The text is a sibling of
// the bar, not its child, so the bar's 0.7 vertical scale does not squash it. The bar is returned
// so that a caller can set its value.
Handle addHp(Handle stage, std::string_view side, Num x) {
  auto bar = stage.insertWithTag(Joined("_progress", side), newHpBar(320)).at(x, -40).scaled(1, 0.7);
  stage.insertWithTag(Joined("_txtProgress", side), newRichText({.size = 20})).at(x, -40);
  return bar;
}

void addOwnSide(Handle stage, OwnInfo info) {
  stage.insertWithTag("_gLeftHead", newGroup()).at(-322, -350);
  stage.insertWithTag("_txtNameL", newNameLine()).at(-270, -364, Left);
  stage.insertWithTag("_txtAreaL", newNameLine()).at(-270, -336, Left);
  // Each form has its own tags: _txtInfoL exists only in the text form, _txtServantL and _txtAptL
  // only in the other. The text is anchored at its bottom, so extra wrapped lines grow upwards
  // from -65 and stay clear of the bar at -40.
  if (info == OwnInfo::text) {
    RichTextOptions text{.size = 20, .width = 250, .color = kInfoColor, .yDis = "5"};
    stage.insertWithTag("_txtInfoL", newRichText(text)).at(-355, -65, BottomLeft);
  } else {
    stage.insertWithTag("_txtServantL", newInfoLine()).at(-355, kServantY, Left);
    stage.insertWithTag("_txtAptL", newInfoLine()).at(-355, kAptitudeY, Left);
  }
  addHp(stage, "L", -188);
}

// Mirrors the x positions of the own side, but has the servant and aptitude lines in both forms of
// the page.
void addEnemySide(Handle stage) {
  stage.insertWithTag("_txtNameR", newNameLine()).at(270, -364, Right);
  stage.insertWithTag("_txtAreaR", newNameLine("Wwww")).at(270, -336, Right);
  auto head = stage.insertWithTag("_gRightHead", newGroup()).at(322, -350);
  head.insertWithTag("imgFrame", newImage("assets/newImage/scene/challengeThousand/image/img10.png"));
  stage.insertWithTag("_txtNameR2", newInfoLine("")).at(355, -130, Right);
  stage.insertWithTag("_txtServantR", newInfoLine()).at(355, kServantY, Right);
  stage.insertWithTag("_txtAptR", newInfoLine()).at(355, kAptitudeY, Right);
  addHp(stage, "R", 188).setValue(48);
}

void addBonusPanel(Handle stage) {
  auto bonus = stage.insertWithTag("_gAdd", newGroup()).at(-290, -235);
  bonus.insertWithTag("imgPanel", newImage("assets/newImage/scene/challengeThousand/image/img12.png"));
  bonus.insertWithTag("_txtAtt", newRichText({.size = 18, .color = color::orange})).at(0, -38);
  // One set of options serves the three attribute lines, which stand 24 apart below the heading.
  RichTextOptions line{.size = 18, .color = kInfoColor};
  bonus.insertWithTag("_txtAttATK", newRichText(line)).at(-65, -12, Left);
  bonus.insertWithTag("_txtAttSKI", newRichText(line)).at(-65, 12, Left);
  bonus.insertWithTag("_txtAttHP", newRichText(line)).at(-65, 36, Left);
}

void addStage(Handle root, OwnInfo info) {
  // With the root 667 below the screen's top, the stage's origin lies at 667 - 194.31 = 472.69, so
  // a name line at -364 ends up 108.69 below the top.
  auto stage = root.insertWithTag("_gMid", newGroup()).at(0, -194.31);
  auto scenery = stage.insertWithTag("_gBg", newGroup()).at(0, -210);
  scenery.insertWithTag("imgBg", newImage("assets/newImage/scene/challengeThousand/bg/bg2.png"));
  stage.insertWithTag("_winTip", newImage("assets/newImage/scene/challengeThousand/tip/tip1.png")).at(0, -370);
  stage.insertWithTag("_gRound", newGroup()).at(0, -370);
  // Both role boxes stand on the same ground line at -28. Being 430 wide and 306 apart, they
  // overlap by 124 in the middle.
  stage.insertWithTag("_gRoleL", newContainer(430, 378)).at(-153, -28, Bottom);
  stage.insertWithTag("_gRoleR", newContainer(430, 378)).at(153, -28, Bottom);
  stage.insertWithTag("_gEffect", newGroup()).at(0, -210);
  if (info == OwnInfo::text) {
    // The backing runs from -365 to -85, while the 250 wide text runs from -355 to -105, so
    // widening the text means widening this too.
    stage.insertWithTag("_imgtxtL", newSprite9Image({kInfoBacking, {22, 77, 22, 77}, 280})).at(-365, -56, BottomLeft);
  } else {
    stage.insertWithTag("img_276", newImage(kInfoBacking)).at(-235, -90);
  }
  stage.insertWithTag("_imgtxtR", newImage(kInfoBacking)).at(235, -56, Bottom).mirrored();
  addOwnSide(stage, info);
  addEnemySide(stage);
  stage.insertWithTag("_gRes", newGroup()).at(0, -130);
  stage.insertWithTag("imgVs", newImage(courtArt::versus)).at(0, -40).scaled(0.25);
  addBonusPanel(stage);
}

void addResultPanel(Handle root) {
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, -169.91);
  bottom.insertWithTag("_imgBottomBg", newPanel(714, getRelativeOffsetHeight(740))).at(0, -33.84, Top);
  bottom.insertWithTag("imgHeader", newImage("assets/newImage/scene/challengeThousand/tip/tip2.png")).at(0, -7);
  bottom.insertWithTag("imgLeft", newImage(courtArt::leftOrnament)).at(-353, -7, Left);
  bottom.insertWithTag("imgRight", newImage(courtArt::rightOrnament)).at(353, -7, Right);
  bottom.insertWithTag("_txtMy", newRichText({.size = 26})).at(-340, -7, Left);
  bottom.insertWithTag("_txtOther", newRichText({.size = 26})).at(340, -7, Right);
  // The list is 706 wide to match the rows' touch area, which leaves 4 on either side inside the
  // 714 panel.
  CusListOptions rounds{.width = 706, .height = getRelativeOffsetY(680), .columnCount = 1};
  bottom.insertWithTag("_CusListView2", newColumnList(rounds)).at(0, 20.58, Top);
  bottom.insertWithTag("_btnSkip", newBtn_yellow::createBtn()).at(0, 760);
  // Takes the same spot as _btnSkip, so only one of the two can usefully be visible at a time.
  bottom.insertWithTag("_btnClose", newBtn_yellow::createBtn()).at(0, 760);
  // The vertical offset sits on the group, so the strip and the time move together and both keep
  // 812 inside it.
  auto time = bottom.insertWithTag("_gTime", newGroup()).at(0, getRelativeOffsetY(0));
  time.insertWithTag("imgStrip", newImage(courtArt::countStrip)).at(0, 812).sized(220, 28);
  time.insertWithTag("_txtTime", newBodyText({.size = 22})).at(0, 812);
}

Prefab autoFight(OwnInfo info) {
  Prefab root;
  auto page = root.insertWithTag("_gBox", newGroup());
  Sprite9Options background{art::page, {48, 48, 48, 48}, 750, getRelativeOffsetHeight(1334)};
  // Hanging from -667 cancels the root's 667, which puts the backdrop's top edge on the screen's
  // top edge.
  page.insertWithTag("imgBg", newSprite9Image(background)).at(0, -667, Top);
  auto bar = page.insertWithTag("_gTop", topView3::createTopView()).at(0, -634);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/challengeThousand/title/title4.png"));
  addStage(root, info);
  addResultPanel(root);
  return root;
}

/// Full screen; the origin belongs on the centre line, 667 below the top edge.
Prefab createAutoFight() { return autoFight(OwnInfo::text); }

/// The same with servant and aptitude lines on both sides.
Prefab createAutoFight2() { return autoFight(OwnInfo::lines); }

/// One round, centred on its origin.
Prefab createResultItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(706, 80));
  root.insertWithTag("_imgBg1", newImage(courtArt::roundRow));
  // The touch area reaches 40 above the origin, so this label's anchor lies 10 outside it, and
  // rows need room above them.
  root.insertWithTag("_txtRoundID", newRichText({.size = 20, .color = color::lemon})).at(0, -50);
  addRoundResult(root, {.textX = 335, .barX = 195, .barWidth = 290, .markY = 10});
  return root;
}

/// The same row, for createAutoFight2.
Prefab createResultItem2() { return createResultItem(); }

}  // namespace

FABS_MODULE(createAutoFight, createAutoFight2, createResultItem, createResultItem2);
// "A tree laid out around its origin, which belongs on the screen's vertical centre line 667 below the screen's top
// edge".
FABS_PLACE(at(375, 667), createAutoFight, createAutoFight2);
// "The list of `createAutoFight` takes the rows of `createResultItem` and the list of `createAutoFight2` those of
// `createResultItem2`; the rows are 706 wide like the lists", each about its origin over its 706 by 80 touch area.
FABS_PLACE(in("createAutoFight", "_gBottom/_CusListView2").box(706, 80, 353, 40), createResultItem);
// The second page has its own list, hence a second placement. The 353 and 40 are half of 706 and
// 80, which puts the row's origin at the middle of its box.
FABS_PLACE(in("createAutoFight2", "_gBottom/_CusListView2").box(706, 80, 353, 40), createResultItem2);
}  // namespace assets::fabs::common::commonYamen
