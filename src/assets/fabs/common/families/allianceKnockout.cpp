/*
 * Lays out the screens, rows and popups of a knockout between alliances. The `add` functions each
 * insert one region into a given parent, and the `Prefab` functions combine such regions into a
 * whole popup or row. Text columns are passed as tables of tag, sample text and x, which the rank
 * helpers turn into elements. A popup and its row keep separate tables whose x values have to
 * agree, or the headings no longer stand over their columns.
 */
#include "assets/fabs/common/families/allianceKnockout.hpp"

#include "assets/fabs/common/families/entryGate.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::families::knockout {
namespace {

constexpr std::string_view kListPlate = "assets/image/scene/horseRace/image/image35.png";
constexpr Color kLinkYellow{254, 251, 0};

// Filled by position in `fightRowPairing`, so the order of the fields matters. `name` is spliced
// into the tags, as in `_txtLeftAlliance`, while `barTag` is given whole because the two sides
// differ in its leading underscore.
struct Side {
  std::string_view name, plate, sample;
  Color nameColor;
  std::string_view barTag;
  float x;
};

// Everything hangs on `x`, the middle of the column. For the left side at -200 the 255 wide plate
// starts at -327.5, and the level and power lines start at -315, just inside it.
void addAlliance(Handle column, const Side& side) {
  const RichTextOptions level{.text = "联盟等级：7", .size = 22, .anchorX = 0, .color = {208, 208, 208}};
  RichTextOptions power = level;
  power.text = "联盟势力：987654321";
  const auto& [name, plate, sample, nameColor, barTag, x] = side;
  column.insertWithTag(Joined("img", name, "Alli"), newSprite9Image({plate, {2, 2, 2, 240}, 255, 46})).at(x, -70);
  column.insertWithTag(Joined("_txt", name, "Alliance"), newText({.text = sample, .color = nameColor})).at(x, -70);
  const TextOptions area{.text = "（12345区）", .size = 22, .color = color::highlight};
  column.insertWithTag(Joined("_txt", name, "Area"), newText(area)).at(x, -30);
  column.insertWithTag(Joined("_richTxt", name, "LV"), newRichText(level)).at(x - 115, 10);
  column.insertWithTag(Joined("_richTxt", name, "Power"), newRichText(power)).at(x - 115, 45);

  const ProgressOptions bar{
      .sBgPath = art::barTrack, .sProgressPath = "assets/newImage/common/progress/16.png", .iBgWidth = 240};
  // The bar and its percentage share a group, so they can be moved or hidden as one.
  auto holder = column.insertWithTag(barTag, newGroup()).at(x, 80);
  holder.insertWithTag(Joined("_progress", name), newProgress(bar)).setValue(100);
  holder.insertWithTag(Joined("_rTxtPercent", name), newBodyText({.text = "", .size = 20}));
}

}  // namespace

Handle addTopBar(Handle root) { return root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39); }

// The plate stands on the origin of `bottom` and extends upwards by `height`, so `stripY` and
// `titleY` need negative values to fall on it. It goes in first because the strip and title lie
// over it.
void addPanelPlate(Handle bottom, Num height, Num stripY, Num titleY) {
  bottom.insertWithTag("img_79", newSprite9Image({kGatePanelArt, {5, 5, 5, 5}, 750, height})).anchor(Bottom);
  bottom.insertWithTag("img_806", newImage(kGateNameStrip)).at(0, stripY).sized(750, 71);
  bottom.insertWithTag("_txtTip1", newText({.text = "WWWWW", .size = 26, .color = {245, 245, 190}})).at(0, titleY);
}

// Lines follow each other 30 apart from `firstLineY`: a value of 10 gives 10, 40, 70 and 100. The
// rule text shares the last line with its label and has a width of 560, so when it wraps it runs
// down into free space. `areaLink` is a position in the column and does not follow `firstLineY`,
// so change the two together.
Handle addInformation(Handle bottom, Num height, Num top, float firstLineY, Point areaLink) {
  auto newLine = [](Num width = {}) {
    return newBodyText({.text = "WWWWWW", .width = width, .anchorX = 0, .anchorY = 0});
  };
  auto lines = addInfoColumn(bottom, {.tag = "cusScrollView", .width = 712, .height = height, .top = top});
  lines.insertWithTag("_rTxtTime1", newLine()).at(10, firstLineY);
  lines.insertWithTag("_rTxtTime2", newLine(690)).at(10, firstLineY + 30);
  lines.insertWithTag("_rTxtArea", newLine()).at(10, firstLineY + 60);
  addLink(lines, "Area").at(areaLink);
  lines.insertWithTag("_rTxtRuleTip", newLine()).at(10, firstLineY + 90);
  lines.insertWithTag("_rTxtRule", newLine(560)).at(130, firstLineY + 90);
  return lines;
}

// Returned unplaced, with the origin at the left end of the underline. For "Area" the tags are
// `_gAreaLink`, `_rtxtAreaLink` and `_rectAreaLine`. The underline is 80 wide whatever the text's
// length.
Handle addLink(Handle parent, std::string_view name) {
  auto link = parent.insertWithTag(Joined("_g", name, "Link"), newGroup());
  link.insertWithTag(Joined("_rtxt", name, "Link"), newRichText({.text = "WWWW", .color = kLinkYellow}))
      .at(0, -13, Left);
  link.insertWithTag(Joined("_rect", name, "Line"), newRect({80, 2, kLinkYellow})).anchor(BottomLeft);
  return link;
}

// `columns` must not be empty, since the badge takes its x from the first entry. The badge and the
// texts' group both lie at y 30, the middle of the 60 high plate.
Handle addOwnRow(Handle parent, Num plateX, Num plateWidth, RankColumns columns, Color fill) {
  constexpr std::string_view kPlate = "assets/image/scene2/refute/image/image39.png";
  auto row = parent.insertWithTag("_gMyRank", newGroup());
  row.insertWithTag("img_166", newSprite9Image({kPlate, {5, 5, 5, 5}, plateWidth, 60})).at(plateX, 0, TopLeft);
  row.insertWithTag("_imgMyRankBg", newImage(art::rankBadge)).at(columns.front().x, 30).scaled(0.9);
  addRankTexts(row.insertWithTag("_gMyRow", newGroup()).at(0, 30), columns, {.color = fill});
  return row;
}

// The slot, the badge and the number are stacked at x 60 in that order. This place is fixed and
// does not come from `columns`, so the table should start with the column after the rank.
void addRankingLine(Handle row, RankColumns columns) {
  row.insertWithTag("_gRank", newGroup()).at(60, 30).scaled(0.85);
  row.insertWithTag("_imgBg", newImage(art::rankBadge)).at(60, 30).scaled(0.9);
  row.insertWithTag("_txtIndex", newText({.text = "", .size = 26, .color = color::body})).at(60, 30);
  addRankTexts(row, columns, {.y = 30, .color = color::body});
  row.insertWithTag("imgLine", newImage("assets/newImage/common/line/line9.png")).at(345, 60, Bottom);
}

Handle addFightBackground(Handle root, Insets edge) {
  constexpr std::string_view kArt = "assets/image/scene2/refute/bg/bg2.jpg";
  return root.insertWithTag("imgBg", newSprite9Image({kArt, edge, 750, getRelativeOffsetHeight(1334)}));
}

void addFightHeader(Handle root, RankColumns lines) {
  addTopBar(root);
  auto information = root.insertWithTag("gAllianceInfo", newGroup()).at(0.5 * W(), 89);
  addRankRichTexts(information, lines, {.color = {237, 237, 239}});
}

// Returns the image, not the group `_gBottom`, so a placement chained to the result moves the
// strip within the group.
Handle addFightFooter(Handle root) {
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0.5 * W(), getRelativeOffsetY(1289));
  return bottom.insertWithTag("img_3", newImage("assets/image/scene2/refute/image/image21.png")).sized(750, 157);
}

Prefab fightRowMiddle(Design design) {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gResult", newGroup()).at(0, -35);
  auto round = root.insertWithTag("_rTxtRound", newRichText({.text = "WWWW", .color = {252, 235, 88}})).at(0, -83);
  // The second design fits an extra line under the round, so the round moves up by 5 to make room.
  if (design == Design::second) {
    round.at(0, -88);
    root.insertWithTag("_rTxtRankRange", newBodyText({.text = "WWWW", .size = 21})).at(0, -62);
  }
  root.insertWithTag("_btnFight", newShrinkButton({"assets/image/scene2/refute/btn/btn3.png", kButtonInsets}, 0.9))
      .at(0, 21);
  root.insertWithTag("_btnReady", newShrinkButton({"assets/image/scene2/refute/btn/btn2.png", kButtonInsets}, 0.9))
      .at(0, 21);
  return root;
}

// The sides' groups are offset from the row's origin, which puts the left column at -15 - 200 =
// -215 and the right one at -30 + 255 = 225.
Prefab fightRowPairing(Design design) {
  Prefab root;
  auto left = root.insertWithTag("gLeft", newGroup()).at(-15, 0);
  addAlliance(left, {"Left", kEnemyNamePlate, "左边联盟有八个字", kAllianceBlue, "gProgressLeft", -200});
  auto right = root.insertWithTag("gRight", newGroup()).at(-30, 0);
  // Inserted ahead of the alliance's parts, so it lies beneath them, roughly centred on the
  // column's x of 255.
  if (design == Design::second) right.insertWithTag("_rectClick", newTouchArea(242.11, 184.81)).at(258.58, 1.57);
  addAlliance(right, {"Right", kOwnNamePlate, "右边联盟有八个字", color::highlight, "_gProgressRight", 255});
  return root;
}

// Returns the middle group, which is where headings and table belong. Their coordinates count from
// its centre, and the dark band at y -363 is the backing for the headings.
Handle addRankPanel(Handle root, std::string_view title) {
  constexpr std::string_view kPanel = "assets/image/scene/famousBulid/image/14.png";
  root.insertWithTag("imgBg", newSprite9Image({kPanel, {70, 15, 100, 15}, 700, 1100})).at(0.5 * W(), 667);

  auto top = root.insertWithTag("gTop", newGroup()).at(0.5 * W(), 154);
  top.insertWithTag("imgTitleBg", newImage("assets/image/scene/famousBulid/image/2.png"));
  top.insertWithTag("imgTitle", newImage(title));
  top.insertWithTag("_btnClose", newOverButton(kCloseButton)).at(290, 0);

  auto middle = root.insertWithTag("gMid", newGroup()).at(0.5 * W(), 613.64);
  middle.insertWithTag("imgBg", newImage(kListPlate)).sized(645, 800);
  middle.insertWithTag("rect_1", newRect({640, 70, color::black})).at(0, -363).alpha255(77);
  return middle;
}

// Starts at -323, 5 below the heading band that ends at -328, and ends at 387, inside the list
// plate's lower edge at 400.
void addRankTable(Handle middle) {
  middle.insertWithTag("_tableView", newDelayScrollView({630, 710})).at(-316, -323, TopLeft);
}

// `anchorX` 0 makes each x in `lines` the left end of its text, so -300 starts 22.5 inside the 645
// wide plate.
void addOwnLines(Handle root, RankColumns lines) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0.5 * W(), 1107.22);
  bottom.insertWithTag("imgBg", newSprite9Image({kListPlate, {10, 10, 10, 10}, 645, 140}));
  addRankRichTexts(bottom, lines, {.size = 22, .anchorX = 0});
}

// The index goes into the badge, not the row, so its position counts from the badge and follows
// `badgeX`.
Prefab popupRow(Num badgeX, const TextOptions& index, RankColumns columns, Num size) {
  Prefab root;
  addRankBadge(root, badgeX).insertWithTag("_txtIndex", newText(index));
  addRankTexts(root, columns, {.size = size});
  addRankRowLine(root, "assets/image/scene2/unionclash/other/line5.png");
  addRankRowTouchArea(root);
  return root;
}

Prefab damagePopup() {
  // These x values are repeated in `damageRow`: the first as its badge's x, the others in its
  // columns. Change both places together.
  constexpr RankColumn kHeads[] = {
      {"txtTopRank", "排名", -257.64},
      {"txtTopName", "昵称", -95},
      {"txtTopPos", "职位", 70},
      {"txtTopPower", "累计伤害", 220},
  };
  Prefab root;
  auto middle = addRankPanel(root, "assets/image/title/title63.png");
  addRankTexts(middle, kHeads, {.size = 26, .y = -363, .color = color::highlight});
  addRankTable(middle);
  addOwnLines(root, {{"_richTxtName", "我的昵称：一二三四五六七八", -300, -25},
                     {"_richTxtRank", "排名：22", -300, 30},
                     {"_richTxtPos", "职位：成员", 40, -25},
                     {"_richTxtPower", "累计伤害：19987133152", 40, 30}});
  return root;
}

Prefab damageRow() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "一二三四五六七八", -95}, {"_txtPos", "成员", 70}, {"_txtPower", "9999999999", 220}};
  return popupRow(-257.64, {.text = "5", .size = 28}, kColumns, 26);
}

// The title image is a child of the frame and stays on its origin, the title plate. The heading
// strip ends at y 125 and the table, 500 high with its bottom at 633.5, starts at 133.5. The
// heading positions match the columns of `roundRow`.
Prefab roundPopup() {
  constexpr RankColumn kHeads[] = {{"_topText1", "1", -260}, {"_topText2", "2", 0}, {"_topText3", "3", 230}};
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox736::createCommonBox736());
  frame.insertWithTag("img_1177", newImage("assets/newImage/scene/moreSoldiers/title/cn_5.png"));
  root.insertWithTag("imgBg", newPanel(668, 580, {20, 20, 20, 20})).at(0, 360);
  root.insertWithTag("img2", newImage("assets/newImage/common/image9/img3.png")).at(0, 90).sized(665, 70);
  addRankTexts(root, kHeads, {.size = 26, .y = 90, .color = kColumnHead});
  root.insertWithTag("_tableView", newDelayTableView({640, 500})).at(0, 633.5, Bottom);
  return root;
}

// The touch area gives the row the table's width of 640 and a height of 60, so the line at y 30
// marks its lower edge. At 660 wide, the line reaches 10 past the row on either side.
Prefab roundRow() {
  constexpr RankColumn kColumns[] = {{"_txt1", "1", -260}, {"_txt2", "2", 0}, {"_txt3", "3", 230}};
  Prefab root;
  root.insertWithTag("rect", newTouchArea(640, 60));
  addRankRichTexts(root, kColumns, {.size = 22, .color = {220, 220, 220}});
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 30).width(660);
  return root;
}

}  // namespace assets::fabs::families::knockout
