/*
 * Builds the popups, list rows and map icons of the expeditions, with y growing downwards from the
 * origin. Some functions return a finished Prefab, while the `add...` helpers put a few tagged
 * nodes into a row or parent that the caller already has. A visitor's row is put together by the
 * caller: `visitorRow` gives the base, then the helpers add lines, time, HP and separator, and
 * later nodes lie over earlier ones. `defenceRow` does the same for itself with positions of its
 * own.
 */
#include "assets/fabs/common/families/expedition.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

// The picture goes in first so that the number lies on top of it. Only the number's y is a
// parameter; its x stays -292, so a badge moved sideways would leave its number behind.
void addIndexBadge(Handle row, Point badge, Num y) {
  row.insertWithTag("img_442", newImage("assets/newImage/common/other/rank4.png")).at(badge);
  row.insertWithTag("_txtIndex", newText({"1", 20})).at(-292, y);
}

void addPlaceNumber(Handle icon, Num y) { icon.insertWithTag("_txtNum", newBodyText({.size = 22})).at(0, y); }

void addPlaceName(Handle icon, Num y) {
  icon.insertWithTag("_txtPlace", newRichText({.size = 20, .color = color::orange})).at(0, y);
}

}  // namespace

Prefab expeditionHpBar() {
  Prefab root;
  auto bar = newBar("assets/newImage/common/progress/16.png", 107);
  // The value is set through the handle that `insertWithTag` returns, because `bar` has been moved
  // from by then.
  root.insertWithTag("_progress", std::move(bar)).setValue(100);
  return root;
}

Prefab offlineReport() {
  constexpr std::string_view kOrnament = "assets/newImage/scene/servantQizhens/other/line2.png";
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {300, 247, 169, 247}, 750, 714})).at(0, -257.0003, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title63.png")).at(0, -100);
  auto changes = root.insertWithTag("_gChanage", newGroup());
  changes.insertWithTag("_richTextScore", newRichText({"score"})).at(-150, 0);
  changes.insertWithTag("_richTextRank", newRichText({"rank"})).at(150, 0);
  changes.insertWithTag("_richTextMsg", newRichText({.text = "offLineMsg", .width = 600, .color = {233, 223, 209}}))
      .at(0, 70);

  auto help = root.insertWithTag("_gHelp", newGroup()).at(-0.0021, 130);
  help.insertWithTag("imgLeft", newImage(kOrnament)).at(-130, 0);
  help.insertWithTag("_txtHelpTitle", newText({.size = 36, .color = {255, 204, 0}}));
  help.insertWithTag("imgRight", newImage(kOrnament)).at(130, 0).mirrored();
  help.insertWithTag("_richTextHelp", newRichText()).at(0, 40);
  // Hung by its bottom left corner: 600 wide from -300 it is centred, and 220 high it reaches from
  // 195 down to 415. That keeps it below the help text at 130 + 40 = 170 and inside the
  // background, which ends at -257 + 714 = 457.
  root.insertWithTag("_listViewReward", newGridList({.width = 600, .height = 220, .columnCount = 1}))
      .at(-299.9998, 415, BottomLeft);
  return root;
}

Prefab offlineReportRow(std::string_view panelTag) {
  Prefab root;
  // 200 high from -100, so the row reaches equally far above and below its origin. A caller that
  // passes another `panelTag` has to look the background up by that tag.
  root.insertWithTag(panelTag,
                     newSprite9Image({"assets/newImage/scene/richMan/bg/img1.png", {50, 50, 50, 50}, 568, 200}))
      .at(0, -100.0003, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/richMan/bg/img2.png")).at(0, -100, Top);
  root.insertWithTag("_txtTitle", newText({.text = "title", .size = 28, .color = color::name})).at(0, -80);
  root.insertWithTag("_richTextInfo", newBodyText({.text = "info"})).at(0, -40);
  root.insertWithTag("_txtGet", newText({.text = "get", .color = color::body})).at(-237, -10, Left);
  root.insertWithTag("_gReward", newGroup()).at(0, 20);
  return root;
}

Prefab retreatSummary() {
  constexpr Color kNearWhite{248, 248, 248};
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::lossBanner)).sized(750, 514);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/jinlongTemple/title/titleRetreat.png")).at(0, -100);
  // This line and the tip stand 30 apart at size 26, which leaves room for a single line of text
  // in the result; a second one would run into the tip.
  root.insertWithTag("_richTextResult", newRichText({.text = "result", .size = 26, .color = kNearWhite})).at(0, 70);
  root.insertWithTag("_richTextTip", newRichText({.text = "tip", .size = 26, .color = kNearWhite})).at(0, 100);
  return root;
}

Prefab placeIcon(PlaceName name) {
  Prefab root;
  auto face = root.insertWithTag("_gDark", newGroup());
  face.insertWithTag("imgFrame", newImage("assets/newImage/scene/jinlongTemple/other/kuang.png"));
  face.insertWithTag("_gRole", newGroup()).at(0, -18);
  // Starts hidden, so a new icon shows its place as open until the caller reveals the lock. The
  // handle is kept because the plate variant moves the lock afterwards.
  auto lock = face.insertWithTag("_gLock", newImage("assets/newImage/scene/jinlongTemple/other/lock.png")).hidden();
  root.insertWithTag("img_1624", newImage("assets/newImage/scene/jinlongTemple/other/num2.png")).at(0, 90);
  // `_txtPlace` exists only in this variant, so code that sets the name must not expect it on an
  // icon made with `PlaceName::none`.
  if (name == PlaceName::onPlate) {
    lock.at(0, 15);
    root.insertWithTag("img_11", newImage("assets/newImage/scene/vtQiqinshi/image/img17.png")).at(0, 55);
    addPlaceName(root, 55);
  }
  addPlaceNumber(root, 90);
  return root;
}

// Unlike `placeIcon`, this one has no `_gDark` and no lock: `_gRole` sits directly under the root,
// and the name is there without being asked for. The figure keeps its distance to the frame, -28
// against -10 here and -18 against 0 there.
Prefab currentPlaceIcon() {
  Prefab root;
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/jinlongTemple/other/kuangOver.png")).at(0, -10);
  root.insertWithTag("_gRole", newGroup()).at(0, -28);
  root.insertWithTag("imgNumBg", newImage("assets/newImage/scene/jinlongTemple/other/num1.png")).at(0, 78);
  addPlaceName(root, 48);
  addPlaceNumber(root, 84);
  root.insertWithTag("imgMe", newImage("assets/newImage/common/other/imgMe.png")).at(64.36, -34.3359);
  return root;
}

void addStoryTalk(Handle parent, Point name, Point talk, Point prompt) {
  parent.insertWithTag("_txtName", newText({.size = 26, .color = color::highlight})).at(name, TopLeft);
  parent.insertWithTag("_txtTalk", newText({.size = 26, .width = 640, .color = {248, 248, 248}})).at(talk, TopLeft);
  parent.insertWithTag("_txtGoto", newRichText({.text = "", .color = {245, 232, 192}})).at(prompt);
}

Prefab expeditionVisitPopup(std::string_view listTag) {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, -667);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title2.png")).at(0, -667);
  root.insertWithTag("imgBg", newPanel(668, 950, {40, 50, 40, 50})).at(0, -547, Top);
  // Fits inside the panel before it: 664 against 668 wide, and from -545 to 393 where the panel
  // runs from -547 to 403. Resize the two together; the tip at 428 stands just below them.
  root.insertWithTag(listTag, newColumnList({.width = 664, .height = 938, .columnCount = 1})).at(0, -545, Top);
  root.insertWithTag("_txtHelpTimes", newRichText({"help", 22})).at(178.98, -567.3, Left);
  root.insertWithTag("_txtNoTip", newText({"", 28})).at(0, -80);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(-248.87, -575);
  // Gives the tags `_btn1` to `_btn3`, at x 0, 165 and 330 within the group. The "btn1" and "btn2"
  // passed to the button are not these tags: they set the first tab apart from the other two.
  for (int i = 0; i < 3; ++i)
    tabs.insertWithTag(Joined("_btn", i + 1), newTabButton(i == 0 ? "btn1" : "btn2", 28)).at(165 * i, 0);
  root.insertWithTag("_txtBottomTip", newText({.text = "", .size = 22, .color = color::body})).at(0, 428);
  return root;
}

Prefab defenceRow(Color loss) {
  Prefab root;
  root.insertWithTag("rect_15", newTouchArea(660, 180));
  addIndexBadge(root, {-289.2586, -50.45}, -50);
  root.insertWithTag("_txtName", newRichText({.text = "name", .size = 26, .color = {238, 176, 90}}))
      .at(-260, -65, TopLeft);
  root.insertWithTag("_txtInfo", newRichText({.text = "info", .width = 580})).at(-260, -18, TopLeft);
  root.insertWithTag("_txtLose", newRichText({.text = "lose", .color = loss})).at(-260, 50, TopLeft);
  // Placed level with the name at -65, and not at the default corner, which is meant for the
  // taller layout of `addVisitorLines`.
  addVisitorTime(root, {315, -65});
  addVisitorSeparator(root, 93);
  return root;
}

// `height` changes the touch area alone. Badge and head keep their fixed places, so a caller with
// another height has to choose matching positions for the separator and the HP text.
Prefab visitorRow(Num height, Num headScale) {
  Prefab root;
  root.insertWithTag("rect_15", newTouchArea(660, height));
  addIndexBadge(root, {-289.26, -85.45}, -85);
  root.insertWithTag("_gHead", newGroup()).at(-220, -30).scaled(headScale);
  return root;
}

void addVisitorLines(Handle row, Color name, std::string_view tag, std::string_view text) {
  row.insertWithTag("_txtName", newRichText({.text = "name", .size = 26, .color = name})).at(-140, -96, TopLeft);
  row.insertWithTag(tag, newRichText({text})).at(-140, -56, TopLeft);
  row.insertWithTag("_txtScore", newRichText({"score"})).at(-140, -16, TopLeft);
}

// Anchored at its top right corner, so a longer time grows to the left, towards the name. The
// default y of -96 is that of the name in `addVisitorLines`.
void addVisitorTime(Handle row, Point corner) {
  row.insertWithTag("_txtTime", newRichText({.text = "time", .size = 20, .color = color::grey})).at(corner, TopRight);
}

void addVisitorHp(Handle row, Point bar, Num textY) {
  // An empty group for the caller to fill, whereas in `expeditionHpBar` the same tag names the bar
  // itself.
  row.insertWithTag("_progress", newGroup()).at(bar);
  row.insertWithTag("_txtProgress", newRichText({"hp", 22})).at(0, textY);
}

void addVisitorSeparator(Handle row, Num y) {
  // As wide as the rows' touch area. An alpha of 25 out of 255 is about a tenth, so the line is
  // only a faint tint.
  row.insertWithTag("rectLine", newRect({660, 3, {248, 239, 255}})).at(0, y).alpha255(25);
}

}  // namespace assets::fabs::families
