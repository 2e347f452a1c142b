// The main page and the group stage. The stage views are laid out upwards from the canvas's bottom-left corner.
#include "assets/fabs/common/families/allianceKnockout.hpp"

namespace assets::fabs::active::newRefuteView::refuteViewFabs {
namespace {

using namespace families;
using namespace families::knockout;

// Bottom strip of the main page. The group's origin is the bottom centre of the canvas, (0.5 *
// W(), H()), so x counts from the middle and negative y goes up.
void addBottomPanel(Handle root) {
  // The numbers are x, y and anchor. The outer texts are anchored on their outer ends, so longer
  // text grows towards the middle: the first starts at -360, the left edge of the 720-wide panel
  // below.
  constexpr RankColumn kStageLine[] = {
      {"_rTxtTip1", "排名：128强", -360, -405, Left},
      {"_rTxtTip2", "WWWWW: XX:XX:XX", -114, -405, Left},
      {"_rTxtTip3", "WWWWW", 365, -405, Right},
  };
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0.5 * W(), H());
  addRankRichTexts(bottom, kStageLine, {.color = color::body});
  addPanelPlate(bottom, 370, -339, -341);
  // Anchored at its bottom edge, so the 255-high panel covers y -302 to -47. The buttons at -78
  // fall inside it, and the text line at -405 is clear above it.
  bottom.insertWithTag("img_963", newPanel(720, 255)).at(0, -47, Bottom);
  addInformation(bottom, 164, -273, -66, {126.8073, 16.2767});
  bottom.insertWithTag("_btnRoundDetail", common::newBtn_yellow::createBtn()).at(75, -78);
  bottom.insertWithTag("_btnRank", common::newBtn_yellow::createBtn()).at(245, -78);
  // The dot is a sibling of `_btnRank`, not its child, and sits about 66 right of and 17.5 above
  // the button's position. Move both together.
  bottom.insertWithTag("_imgRed", newImage(art::redDot)).at(310.9698, -95.5074);
}

/// Main page, full screen. `_gMid` takes the stage views.
Prefab createMainView() {
  constexpr std::string_view kBackdrop = "assets/newImage/scene/newRefute/image/image9.png";
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  root.insertWithTag("_gMidBg", newGroup()).at(375, getRelativeOffsetY(965));
  // Stage views use negative y from this origin: their tabs at -1220 end up at 1334 - 1220 = 114
  // on the page. The placement box at the end of the file repeats the 1334, so the two must agree.
  root.insertWithTag("_gMid", newGroup()).at(0, 1334);
  auto time = root.insertWithTag("_gTopTime", newGroup()).at(0, 94);
  time.insertWithTag("_rTxtTopTime1", newBodyText());

  auto backdrop = root.insertWithTag("_gMidBg2", newGroup()).at(375, 0);
  // With the top anchor, the 477-high picture covers y 70 to 547.
  backdrop.insertWithTag("imgBg", newSprite9Image({kBackdrop, {171, 242, 171, 242}, 750, 477})).at(0, 70, Top);
  auto light = backdrop.insertWithTag("imgLight", newImage("assets/newImage/scene/newRefute/image/light1.png"));
  light.anchor(Top).sized(749, getRelativeOffsetHeight(1334));

  addBottomPanel(root);
  addTopBar(root);
  return root;
}

// Only the caption varies between tabs. The button comes back without a position, so the caller
// inserts it and places it.
Owned newStageTab(std::string_view caption) {
  return newOverButton("assets/image/button/btn103.png", {.text = caption,
                                                          .size = 28,
                                                          .defaultColor = color::body,
                                                          .isStroke = true,
                                                          .strokeColor = {65, 46, 27},
                                                          .strokeOverColor = {110, 70, 37},
                                                          .strokeOffset = 2});
}

/// The group stage's header, a stage view.
Prefab createGroupInfo() {
  Prefab root;
  root.insertWithTag("_gView", newGroup()).at(0, getRelativeOffsetY(0));
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(200, -1220);
  tabs.insertWithTag("_btn1", newStageTab("btn1"));
  // 190 to the right of the first tab, so the two tabs stand at x 200 and 390 of the stage view.
  tabs.insertWithTag("_btn2", newStageTab("btn2")).at(190, 0);
  auto information = root.insertWithTag("_gInfo", newGroup()).at(375, -1144);
  information.insertWithTag("imgBg", newImage("assets/newImage/scene/newRefute/image/image10.png"));
  return root;
}

/// The group draw, a stage view.
Prefab createGroupDraw() {
  // The columns must fit the 150-wide cells of `createDrawItem`: 10 padding + 4 * 150 + 3 * 10
  // gaps = 640 of the 690 width. The negative line gap makes the second line overlap the first by
  // 35.
  const CusListOptions grid{.width = 690,
                            .height = getRelativeOffsetY(554),
                            .hAlign = 1,
                            .lineCount = 2,
                            .columnCount = 4,
                            .lineGap = -35,
                            .columnGap = 10,
                            .leftPadding = 10};
  Prefab root;
  // Anchored at the bottom, the list grows upwards. In design numbers it runs from -547 to -1101,
  // which brings its top edge close to the line picture at -1097.
  root.insertWithTag("_listDraw", newGridList(grid)).at(375, getRelativeOffsetY(-547), Bottom);
  root.insertWithTag("_imgLine", newImage("assets/newImage/scene/newRefute/image/line5.png")).at(375, -1097);
  auto draw = root.insertWithTag("_gDraw", newGroup()).at(0, getRelativeOffsetY(0));
  draw.insertWithTag("_btnDraw", common::newBtn_yellow::createBtn()).at(375, -512).scaled(1.3);
  // The button's 1.3 scale does not reach this sibling, so a new scale or position there needs a
  // new position here.
  draw.insertWithTag("_imgDrawRed1", newImage(art::redDot)).at(461.586, -535.3926);
  root.insertWithTag("_rTxtTip1", newBodyText()).at(375, getRelativeOffsetY(-432));
  return root;
}

/// A cell of the group draw, from its top-left corner.
Prefab createDrawItem() {
  constexpr std::string_view kOwnMark = "assets/newImage/scene/newRefute/image/tag2.png";
  Prefab root;
  // Children are measured from the cell's centre and shrink about it: the text at y 100 lands at
  // 125 + 0.97 * 100 = 222.
  auto cell = root.insertWithTag("_gClick", newGroup()).at(75, 125).scaled(0.97);
  cell.insertWithTag("_imgMyTag", newSprite9Image({kOwnMark, {39, 39, 39, 39}})).at(-0.6049, 15.6935);
  cell.insertWithTag("imgTag", newImage("assets/newImage/scene/newRefute/image/tag1.png")).at(0, 7.9598);
  cell.insertWithTag("_gName", newGroup()).at(0, 37.134);
  cell.insertWithTag("_gNum", newGroup()).at(-1, -37);
  cell.insertWithTag("_rTxtTip3", newRichText({.text = "", .size = 20, .color = {75, 52, 34}})).at(0, 100);
  // Shares the spot of `imgTag` and starts hidden, so it shows only once code turns it on.
  cell.insertWithTag("_imgSpare", newImage("assets/newImage/scene/newRefute/image/tag3.png")).at(0, 8).hidden();
  return root;
}

/// The rank within a group, a stage view.
Prefab createGroupRank() {
  constexpr std::string_view kPlate = "assets/newImage/scene/newRefute/image/image11.png";
  // Heads count from the centre at 375, own columns from the own row's left at 46. They line up
  // within 4: 375 - 260 = 115 against 46 + 65 = 111, and 375 + 260 = 635 against 46 + 585 = 631.
  // Shift a column in both tables and in `createGroupRankItem`.
  constexpr RankColumn kHeads[] = {
      {"txtRow1", "txt1", -260}, {"txtRow2", "txt2", -90}, {"txtRow3", "txt3", 115}, {"txtRow4", "txt4", 260}};
  constexpr RankColumn kOwnColumns[] = {
      {"txt1", "WW", 65}, {"txt2", "WWWWWWWWW", 235}, {"txt3", "WWWW", 445}, {"txt4", "WWW", 585}};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kPlate, {28, 42, 28, 42}, 660, getRelativeOffsetHeight(555)}))
      .at(375, getRelativeOffsetY(-546), Bottom);
  root.insertWithTag("_imgTop", newImage("assets/newImage/scene/newRefute/image/top2.png")).at(375, -1073);
  addRankTexts(root.insertWithTag("_gTopRow", newGroup()).at(375, -1072), kHeads, {.color = color::body});

  auto ranking = root.insertWithTag("_gMask", newGroup()).at(0, getRelativeOffsetY(-44));
  const CusListOptions list{.width = 657, .height = getRelativeOffsetY(498), .hAlign = 1, .lineGap = 0};
  // The group's -44 adds to this y: the list's bottom edge is at -548 in design numbers, 2 inside
  // the plate's at -546, and its top at -1046, under the heads at -1072.
  ranking.insertWithTag("_listRank", newColumnList(list)).at(375, -504, Bottom);
  addOwnRow(ranking, 0, 658, kOwnColumns, kAllianceBlue).at(46, -563);
  // Left at its parent's origin, so the button and its dot keep the coordinates of `_gMask` yet
  // can be shown or hidden as one.
  auto fight = ranking.insertWithTag("_gFight", newGroup());
  fight.insertWithTag("_btnFight", common::newBtn_yellow::createBtn()).at(375, -464);
  fight.insertWithTag("_imgFightRed1", newImage(art::redDot)).at(442.9177, -481.0021);
  ranking.insertWithTag("_rTxtTip1", newBodyText()).at(375, -384);
  return root;
}

/// A row of a group's rank, 658 x 60 from its top-left corner.
Prefab createGroupRankItem() {
  // Leads from the row's centre back to near its top-left corner: 329 - 323.35 = 5.65 and 30 -
  // 24.48 = 5.52. The score column at 580 thus lands at 585.65, matching 585 in the own row.
  constexpr Point kCorner{-323.3519, -24.4757};
  Prefab root;
  auto row = root.insertWithTag("_gTap", newGroup()).at(329, 30);
  auto values = row.insertWithTag("_gInfo", newGroup()).at(kCorner);
  addRankingLine(values, {{"_txtName", "WWWWWWWWWWW", 230}, {"_txtArea", "WWW", 440}, {"_txtScore", "99999", 580}});
  // Has the same origin as `_gInfo` but is a separate group, so the line and its text can be shown
  // without touching the values. It starts hidden.
  auto out = row.insertWithTag("_gOut", newGroup()).at(kCorner).hidden();
  out.insertWithTag("imgLine", newImage("assets/newImage/scene/newRefute/image/line1.png")).at(315, 34).width(650);
  out.insertWithTag("_txtOut", newText({.size = 22, .color = color::body})).at(315, 33);
  // Centred on the group's x 329, the area covers the row's full width, 0 to 658.
  row.insertWithTag("rect", newTouchArea(658, 60, color::black)).at(0, -25.4171, Top);
  return root;
}

}  // namespace

// The builders have internal linkage through the unnamed namespace, so other source files cannot
// call them by name; this list has to stand in the same file.
FABS_MODULE(createMainView, createGroupInfo, createGroupDraw, createDrawItem, createGroupRank, createGroupRankItem);
// "`createGroupInfo`, `createGroupDraw` and `createGroupRank` ... are stage views: they are laid out from the
// bottom-left corner of the design canvas as their origin", held in the main page's group `_gMid`.
FABS_PLACE(in("createMainView", "_gMid").box(750, 1334, 0, 1334), createGroupInfo, createGroupDraw, createGroupRank);
// The full-screen main page, under its top bar.
FABS_PLACE(screen.larger(edge::left, "the time line, centred on x 0, reaches 55 past the left edge"), createMainView);
// "One cell of `_listDraw`: everything lies in the group `_gClick` at (75, 125) of the cell": 150 wide.
FABS_PLACE(in("createGroupDraw", "_listDraw").box(150, 0).origin(0, 0), createDrawItem);
// "One row of `_listRank`, 658 by 60 (its touch area)", its `_gTap` "at (329, 30), the centre of the row": the
// origin is the row's top-left corner.
FABS_PLACE(in("createGroupRank", "_gMask/_listRank").box(658, 60), createGroupRankItem);
}  // namespace assets::fabs::active::newRefuteView::refuteViewFabs
