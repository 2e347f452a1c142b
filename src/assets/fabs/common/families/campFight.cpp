/*
 * Builds the list rows, popups and outcome pictures of the camp wars as separate prefabs, with
 * small helpers for the parts that rows have in common: rank badge, text lines, gauge and
 * opponent's texts. Rows keep one column for texts at x -165 and one for buttons at x 245. Many
 * `_gHp` and `_gHead` groups are created empty; createHpView supplies a gauge as a prefab of its
 * own. Parts inserted later lie over earlier ones, so backgrounds come first.
 */
#include "assets/fabs/common/families/campFight.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/campViews.hpp"
#include "assets/fabs/common/families/ornamentHeading.hpp"

namespace assets::fabs::families::campFight {
namespace {

constexpr std::string_view kHurtMark = "assets/newImage/scene/flagBattle/cn_img3.png";
constexpr std::string_view kChoiceLine = "assets/newImage/common/line/line3.png";
constexpr std::string_view kGaugeTrack = "assets/newImage/common/progress/10_bg.png";

// The picture's tag differs from row to row, while the number is `_txtIndex` in all three rows
// that call this. Both share one point, so the number sits in the middle of the badge.
void addRankBadge(Handle row, std::string_view tag) {
  row.insertWithTag(tag, newImage("assets/newImage/common/other/rank4.png")).at(-308, -50);
  row.insertWithTag("_txtIndex", newText({.text = "22", .size = 20})).at(-308, -50);
}

// Returns the handle so that a caller can move or hide the line: createMemberItem passes y 0 for
// `_rtxtNum` and then replaces the whole place with (30, 1).
Handle addRowLine(Handle row, std::string_view tag, Num y, Num size = 22) {
  return row.insertWithTag(tag, newRichText({.size = size, .color = color::ink})).at(kRowTextX, y, Left);
}

// The bar is handed over by move, so `bar` must not be used afterwards. It starts at 50 and at the
// parent's origin; the returned handle lets the caller place it.
Handle addHpBar(Handle parent, std::string_view track, std::string_view fill, Num width) {
  auto bar = newProgress({.sBgPath = track, .sProgressPath = fill, .iBgWidth = width});
  return parent.insertWithTag("_proHp", std::move(bar)).setValue(50);
}

void addOpponent(Handle row) {
  row.insertWithTag("_txtName", newText({.size = 26, .color = color::amber})).at(kRowTextX, -62, Left);
  row.insertWithTag("_rtxtInfo1", newRichText({.color = color::name})).at(kRowTextX, -22, Left);
  row.insertWithTag("_rtxtInfo2", newRichText({.color = color::name})).at(kRowTextX, 16, Left);
}

}  // namespace

void addMemberRowBase(Handle row) {
  row.insertWithTag("rect_2", newTouchArea(716.83, 166.88));
  row.insertWithTag("_imgNormal", newSprite9Image({"assets/newImage/scene/flagBattle/img10.png", {80, 217, 50, 217}}));
  row.insertWithTag("_gHead", newGroup()).at(-250, 0).scaled(0.85);
  addRankBadge(row, "img_1179");
}

// Uses the same head and badge places as addMemberRowBase, so the two kinds of row line up, but
// inserts no touch area.
void addOwnRowBase(Handle row) {
  row.insertWithTag("img_26", newImage("assets/newImage/scene/flagBattle/img12.png"));
  row.insertWithTag("_gHead", newGroup()).at(-250, 0).scaled(0.85);
  addRankBadge(row, "img_1180");
}

Prefab createMemberItem() {
  Prefab root;
  addMemberRowBase(root);
  addRowLine(root, "_rtxtName", -46, 23);
  addRowLine(root, "_rtxtScore", -14);
  addRowLine(root, "_rtxtNum", 0).at(30, 1).hidden();
  addRowLine(root, "_rtxtForce", 16);
  root.insertWithTag("_gHp", newGroup()).at(0, 50);
  // The mark and the attack button occupy the same spot, with the button on top; the mark shows in
  // full when the button is hidden.
  root.insertWithTag("_imgTip", newImage(kHurtMark)).at(kRowButtonX, 0);
  root.insertWithTag("_btnAttack", common::newBtn_red::createBtn()).at(kRowButtonX, 0);
  return root;
}

Prefab createMyItem() {
  Prefab root;
  addOwnRowBase(root);
  addRowLine(root, "_rtxtName", -46, 23);
  addRowLine(root, "_rtxtScore", -14);
  addRowLine(root, "_rtxtForce", 16);
  // Placed at the same height as `_rtxtForce`, with its x 195 further right (30 against -165), and
  // hidden at first.
  addRowLine(root, "_rtxtReTime", 0).at(30, 16).hidden();
  root.insertWithTag("_imgTip", newImage(kHurtMark)).at(kRowButtonX, 0);
  root.insertWithTag("_gHp", newGroup()).at(0, 50);
  return root;
}

Prefab createNpcItem() {
  Prefab root;
  root.insertWithTag("img_213", newImage("assets/newImage/scene/flagBattle/img14.png"));
  root.insertWithTag("img_2", newImage("assets/image/headBg/headBg1.png")).at(-250, 0).scaled(0.9);
  auto head = root.insertWithTag("_gHead", newGroup()).at(-250, 52);
  // Anchored by its foot to the group, which lies at y 52, so head pictures of different heights
  // stand on the same line.
  head.insertWithTag("img_1", newImage("assets/newImage/scene/flagBattle/npc/head/1.png")).anchor(Bottom);
  addRankBadge(root, "img_61");
  addRowLine(root, "_rtxtName", -46, 24);
  addRowLine(root, "_rtxtAvg", -14);
  // Anchored at its top, like `_txtBeInfo` beside it, so text of several lines grows downwards
  // from y 4.
  addRowLine(root, "_rtxtBelong", 4).anchor(TopLeft);
  root.insertWithTag("_txtBeInfo", newText({.size = 22, .color = color::ink})).at(-40, 4, TopLeft);
  root.insertWithTag("_gHp", newGroup()).at(0, 50);
  root.insertWithTag("_btnAttack", common::newBtn_red::createBtn()).at(kRowButtonX, -20);
  root.insertWithTag("_imgDead", newImage("assets/newImage/scene/flagBattle/cn_img10.png")).at(kRowButtonX, -20);
  return root;
}

Prefab createHpView() {
  Prefab root;
  addHpBar(root, kGaugeTrack, "assets/newImage/common/progress/15.png", 88);
  root.insertWithTag("_txtHp", newText({.size = 20}));
  return root;
}

// Stacks downwards from the title plate: the heading strip, centred at 145 and 70 high, ends at
// 180; the table runs from 186 to 683, inside the panel that ends at 693.98; the panel of `gInfo`
// begins at 795 - 163.59 / 2 = 713.2.
Prefab createDamageRankView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  frame.insertWithTag("img_79", newImage("assets/newImage/common/title/cn_title26.png"));
  root.insertWithTag("_txtTip", newText()).at(0, 72);
  root.insertWithTag("img_116", newPanel(667, 583.98)).at(0, 110, Top);
  root.insertWithTag("rect_1", newPanel(664.34, 70, {20, 50, 20, 50})).at(0, 145);
  root.insertWithTag("_gTop", newGroup()).at(0, 145);
  root.insertWithTag("_dTableView", newDelayTableView({645, 497})).at(0, 186, Top);
  root.insertWithTag("_txtNoRank", newText()).at(0, 434);
  root.insertWithTag("_txtDownTip", newText()).at(345, 930, Right);

  auto own = root.insertWithTag("gInfo", newGroup()).at(0, 795);
  own.insertWithTag("img_116_0", newPanel(667, 163.59));
  // Column by column: `_rtxt1` and `_rtxt2` are on the left, `_rtxt3` and `_rtxt4` on the right.
  constexpr Point kPlaces[] = {{-300, -30}, {-300, 30}, {20, -30}, {20, 30}};
  for (int i = 0; i < 4; ++i) own.insertWithTag(Joined("_rtxt", i + 1), newRichText({.size = 22})).at(kPlaces[i], Left);
  return root;
}

// The scroll view spans 128 to 1084 and so stays within the panel, which spans 120 to 1091.95;
// keep that margin when changing either height.
Prefab createChoiceView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("img_80", newImage("assets/newImage/common/title/cn_title61.png"));
  root.insertWithTag("_txtServant", newText()).at(-322, 80, Left);
  root.insertWithTag("_txtAttr", newText()).at(322, 80, Right);
  root.insertWithTag("img_377_0", newPanel(658, 971.95)).at(0, 120, Top);
  root.insertWithTag("_scrollView", newScrollView({.width = 667, .height = 956, .horizontalScrollDisabled = true}))
      .at(0, 128, Top);
  return root;
}

Prefab createChoiceItem_1() {
  Prefab root;
  root.insertWithTag("rect_10", newTouchArea(667, 204.05));
  root.insertWithTag("_gHead", newGroup()).at(-245, -20).scaled(0.8);
  addOpponent(root);
  root.insertWithTag("_rtxtInfo3", newRichText({.color = color::name})).at(20, -35, TopLeft);
  // With the bar 477.21 wide and centred at x 73, its left end is at 73 - 238.6 = -165.6, in line
  // with the texts at kRowTextX.
  auto hp = root.insertWithTag("_gHp", newGroup()).at(73, 80);
  addHpBar(hp, kGaugeTrack, "assets/newImage/common/progress/10.png", 477.21);
  root.insertWithTag("_btnChallenge", common::newBtn_yellow::createBtn()).at(kRowButtonX, -52);
  root.insertWithTag("_btnChase", common::newBtn_yellow::createBtn()).at(kRowButtonX, 22);
  root.insertWithTag("img_366", newImage(kChoiceLine)).at(0, 104).width(667);
  return root;
}

// Unlike createChoiceItem_1, leaves `_gHp` empty and has one button, which shares its place with
// the picture `_imgRout` on top of it.
Prefab createChoiceItem_2() {
  Prefab root;
  root.insertWithTag("rect_10", newTouchArea(658, 181.49));
  root.insertWithTag("_gHead", newGroup()).at(-252, -6);
  addOpponent(root);
  root.insertWithTag("_gHp", newGroup()).at(73, 60);
  root.insertWithTag("_btnFight", common::newBtn_yellow::createBtn()).at(kRowButtonX, -20);
  root.insertWithTag("_imgRout", newImage("assets/newImage/scene/flagBattle/cn_img2.png")).at(kRowButtonX, -20);
  root.insertWithTag("img_366", newImage(kChoiceLine)).at(0, 90).width(655);
  return root;
}

Prefab createChoiceDis() {
  Prefab root;
  addOrnamentHeading(root, {"_imgBg", "img_453", "img_454"}, "_txtTip",
                     newStrokeText({.size = 32, .strokeColor = color::darkOutline}));
  return root;
}

Prefab createCanFightListView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("img_90", newImage("assets/newImage/common/title/cn_title62.png"));
  root.insertWithTag("img_378",
                     newSprite9Image({"assets/newImage/common/image9/img25.png", {9, 60, 9, 60}, 489.82, 51.57}))
      .at(-4, 72);
  root.insertWithTag("img_377", newPanel(667, 991.23)).at(0, 108, Top);
  root.insertWithTag("_txtTip", newText({.color = color::name})).at(-4, 72);
  root.insertWithTag("_dTableView", newDelayTableView({667, 950})).at(0, 128, Top);
  root.insertWithTag("_txtNoPer", newText({.size = 20}));
  return root;
}

Prefab createKillResult() {
  Prefab root;
  root.insertWithTag("img_1032", newImage("assets/newImage/scene/flagBattle/cn_img5.png"));
  root.insertWithTag("_rtxtKill", newRichText({.align = 0.5})).at(20, -62);
  root.insertWithTag("_rtxtKillCamp", newRichText()).at(20, -16);
  root.insertWithTag("_btnRank", common::newBtn_yellow::createBtn()).at(20, 70);
  return root;
}

Prefab createInjuredView() {
  Prefab root;
  // Hung by its top edge at -347, about half of 693.82, so the banner is centred on the origin.
  root.insertWithTag("img_1073", newSprite9Image({art::lossBanner, {288, 247, 62, 247}, 750, 693.82})).at(0, -347, Top);
  root.insertWithTag("_gTitle", newGroup()).at(0, -235);
  root.insertWithTag("_gImg", newGroup()).at(0, 20);
  root.insertWithTag("_rtxtTip", newRichText({.width = 653.63})).at(0, 215, Top);
  return root;
}

Prefab createNpcAwardView() {
  Prefab root;
  root.insertWithTag("img_1074", newSprite9Image({art::banner, {288, 247, 62, 247}, 750, 514})).at(1, -257, Top);
  root.insertWithTag("img_1108", newImage("assets/newImage/scene/flagBattle/title/cn_title3.png")).at(1, -150);
  return root;
}

Prefab createFightInterlude() { return fightInterlude({}); }

// The full-screen ground stays at the origin, while the other parts sit in groups that can be
// moved as a whole. The plate under the name starts at 176.05 + 35 = 211.05 and ends at 301.03,
// which takes in the two texts at 235.05 and the gauge at 276.05.
Prefab fightInterlude(const Interlude& look) {
  constexpr double kNameY = 176.05;  // the name strip, below the information block's origin
  Prefab root;
  root.insertWithTag("img_120", newImage("assets/image/bg/yamen/yamen_bg19.jpg")).sized(750, 1624);
  auto backdrop = root.insertWithTag("_gImgBg", newGroup()).at(752.3439, -436.92);
  backdrop.insertWithTag(look.backdropTag, newImage("assets/image/bg/yamen/yamen_bg14.png")).sized(750, 836);
  // The window's x of -25 and the figure's inner 25.06 nearly cancel, which leaves the figure on
  // the centre line; another `figureX` shifts both window and figure.
  auto figure =
      root.insertWithTag("_gRole", cui::newGroup()).at(look.figureX, -100).mask("assets/image/other/mask2.jpg");
  figure.insertWithTag("_gImgRole", newGroup()).at(25.06, -244.91);

  auto info = root.insertWithTag("_gInfo", newGroup()).at(-758.42, 4.41);
  info.insertWithTag("_gTitle", newGroup()).at(0, -440);
  info.insertWithTag("img_124_0", newSprite9Image({art::plate, {17, 124, 17, 124}}))
      .at(0, kNameY + 35, Top)
      .sized(552.546, 89.9843);
  info.insertWithTag("_gDownBg", newGroup()).at(0, kNameY);
  info.insertWithTag("_txtName", newText({.size = 36, .color = color::highlight})).at(0, kNameY);
  info.insertWithTag("_txtServantNum", newText({.size = 26, .color = color::name})).at(-130, kNameY + 59);
  info.insertWithTag("_txtAvgQua", newText({.size = 26, .color = color::name})).at(130, kNameY + 59);
  addHpBar(info, "assets/newImage/common/progress/2_bg.png", "assets/newImage/common/progress/2.png", 509.9127)
      .at(0, kNameY + 100);
  info.insertWithTag("_txtHp", newText({.size = 22, .color = color::name})).at(0, kNameY + 100);
  return root;
}

}  // namespace assets::fabs::families::campFight
