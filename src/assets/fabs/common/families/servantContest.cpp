/*
 * Builds the main screen of a servant contest and its smaller companions: the row for the leaders'
 * list and two popups. The main view calls one local helper per region, and the helpers that leave
 * the place open return a handle on which the view sets it. The order of the calls is the drawing
 * order, from the backdrop up to the top bar. Horizontal places mostly follow the screen's width,
 * and the lower regions can follow its bottom edge.
 */
#include "assets/fabs/common/families/servantContest.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/warReport.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::families {
namespace {

void addStrongest(Handle root, std::string_view tag) {
  auto upper = root.insertWithTag(tag, newGroup()).at(0.5 * W(), 380);
  // The servant's group is a child of the mask, so its picture is clipped to the mask's shape.
  // Talk, skin tip and name are siblings of the mask and are not clipped.
  auto mask = upper.insertWithTag("Mask_2", cui::newGroup()).at(0, 20).mask("assets/image/other/mask2.jpg");
  mask.insertWithTag("_gUpServant", newGroup()).scaled(0.8);

  auto talk = upper.insertWithTag("_gUpTalk", newGroup()).at(-190, -110);
  // Mirrors the bubble's picture alone. The text is a sibling and not a child of it, so it stays
  // readable.
  talk.insertWithTag("_imgUpTalkBg", newSprite9Image({art::bubble, {21, 26, 47, 34}, 201.26, 90.49})).mirrored();
  talk.insertWithTag("_rtxtUpTalk", newRichText({.width = 181.96})).at(0, -8);

  upper.insertWithTag("_gUpSkinTip", newGroup()).at(0, 170);
  auto plate = upper.insertWithTag("_gUpInfo", newGroup());
  plate.insertWithTag("_imgBgUpInfo", newImage("assets/newImage/scene/strongestServant/bg/bg_name.png")).at(0, 225);
  plate.insertWithTag("_rtxtStrongestName", newRichText({.size = 26})).at(0, 225);
}

// `y` is the origin of the whole lower region, already adapted to the screen by the caller. The
// info and state plates hang below it, at 205 and 140, and move along with it.
void addChallenger(Handle root, Num y) {
  auto lower = root.insertWithTag("gDown", newGroup()).at(0.5 * W(), y);
  lower.insertWithTag("_gDownServant", newGroup()).scaled(0.8);

  auto info = lower.insertWithTag("_gDownInfo", newGroup()).at(0, 205);
  info.insertWithTag("img_98", newSprite9Image({"assets/newImage/scene/strongestServant/bg/bg3.png", {9, 60, 9, 60}}))
      .anchor(Top);
  info.insertWithTag("_rtxtDownInfo1", newRichText({.size = 22})).at(-120, 22);
  info.insertWithTag("_rtxtDownInfo2", newRichText({.size = 22})).at(120, 22);

  auto state = lower.insertWithTag("_gDownServantState", newGroup()).at(0, 140);
  state
      .insertWithTag("img_98",
                     newSprite9Image({"assets/newImage/common/image9/img25.png", {9, 60, 9, 60}, 246.06, 52.38}))
      .anchor(Top);
  state.insertWithTag("_rtxtDownState", newRichText({.size = 22, .color = color::amber})).at(0, 26);
}

// The labels `_imgGoon` and `_imgExtra` share one place, and `_imgFree` with its count lies over
// the same stretch, side by side at -25 and 38. They are alternatives for one button, and nothing
// is chosen here.
Handle addAttack(Handle root) {
  auto attack = addAttackButton(root, newTintButton("assets/newImage/scene/strongestServant/bg/btn1.png"));
  attack.insertWithTag("_imgGoon", newImage("assets/newImage/scene/strongestServant/cn/cn_jxzd.png")).at(6, 0);
  attack.insertWithTag("_imgExtra", newImage("assets/newImage/scene/strongestServant/cn/cn_ewcz.png")).at(6, 0);
  attack.insertWithTag("_imgFree", newImage("assets/newImage/scene/strongestServant/cn/cn_cz.png"))
      .at(-25, 0)
      .width(67);
  attack.insertWithTag("_txtFreeNum", newText({.text = "0/0", .size = 30, .color = color::green})).at(38, 0);
  return attack;
}

void addLeaders(Handle root) {
  // The origin is the region's top-right corner, so its children have negative x. The list's right
  // edge is at 750 - 6 = 744 and, being 253 wide, its left edge at 491. It spans y 95 to 336, and
  // the amber line follows at 85 + 270 = 355.
  auto ranks = root.insertWithTag("_gTopRank", newGroup()).at(750, 85);
  ranks
      .insertWithTag("img_372",
                     newSprite9Image({"assets/newImage/scene/strongestServant/bg/bg2.png", {50, 50, 50, 50}}))
      .anchor(TopRight);
  ranks.insertWithTag("_listTopRank", newColumnList({.width = 253, .height = 241, .hAlign = 1})).at(-6, 10, TopRight);
  ranks.insertWithTag("_rtxtTopRankClick", newRichText({.size = 22, .color = color::amber})).at(-132, 270);
}

void addHiddenTip(Handle root) {
  // Starts hidden, so whoever fills in the two lines must also show the group.
  auto tip = root.insertWithTag("_gMiddleTip", newGroup()).at(0.5 * W(), 0.45 * H()).hidden();
  tip.insertWithTag("img_1", newImage(kTipPlate)).height(160);
  tip.insertWithTag("_txtMiddleTip1", newText({.text = "xxxxxxxxxxxxx", .size = 26})).at(0, -24);
  tip.insertWithTag("_txtMiddleTip2", newRichText({.text = "xxxxxxx", .size = 26})).at(0, 24);
}

}  // namespace

Prefab servantContestView(const ServantContestView& look) {
  // Maps a y of the layout to the screen. With `followsBottom` it goes through getRelativeOffsetY,
  // otherwise it is used unchanged, so the attack button stays at 1203.33. Challenger, visit and
  // attack must all use it, or they drift apart on other screen heights.
  auto lowY = [&](double y) { return look.followsBottom ? getRelativeOffsetY(y) : y; };
  Prefab root;
  root.insertWithTag("_gMap", newGroup());
  root.insertWithTag("img_95", newBackdrop("assets/newImage/scene/strongestServant/bg/bg.jpg"))
      .at(0.5013 * W(), look.backdropY * H());
  addStrongest(root, look.upperTag);
  addChallenger(root, lowY(1049.43));
  addVisitGroup(root, "_gVisit", 1).at(75, lowY(1163.18)).scaled(0.9);
  addChatPlace(root);
  addAttack(root).at(630, lowY(1203.33));
  addLeaders(root);
  root.insertWithTag("_gMidMask", newGroup());
  // Comes after `_gMidMask`, so that the tip lies over whatever is put into that group.
  addHiddenTip(root);

  root.insertWithTag("_btnDetail", newTintButton("assets/newImage/scene/strongestServant/bg/btn2.png"))
      .at(65, 135)
      .scaled(0.9);
  root.insertWithTag("_imgRedDetail", newImage(art::redCount)).at(100, 103).scaled(0.86);
  root.insertWithTag("img_93", newImage("assets/newImage/scene/strongestServant/cn/cn_fbxq2.png"))
      .at(65, 185)
      .scaled(0.9);
  root.insertWithTag("_gDownNotice", newGroup());
  // The bar is inserted last and so covers the other regions; the title picture goes into the bar
  // itself, at its origin.
  addWarTopBar(root).insertWithTag("img_93_0", newImage("assets/newImage/scene/strongestServant/cn/cn_zqmk.png"));
  return root;
}

Prefab servantContestTopRow() {
  Prefab root;
  root.insertWithTag("img_51", newImage("assets/newImage/common/line/line3.png")).at(0, 72, TopLeft).width(251.71);
  root.insertWithTag("_gImgRank", newGroup()).at(32, 36).scaled(0.75);
  root.insertWithTag("_txtName", newText({.color = color::orange})).at(66, 20, Left);
  root.insertWithTag("_txtContent", newRichText({.size = 22})).at(66, 52, Left);
  // Name and content stand at 20 and 52. This text is centred between them at (20 + 52) / 2 = 36,
  // level with the rank picture, and takes their place in a row without an entry.
  root.insertWithTag("_txtEmpty", newText()).at(66, 36, Left);
  return root;
}

Prefab servantContestReportPopup() {
  // One constant serves both the popup and the text, because kWarReportMiddle is counted from the
  // popup's top. Changing just one of the two uses would move the text off the middle.
  constexpr double kTop = -545;
  Prefab root = warReportPopup({.tabCount = 2, .top = kTop});
  root.insertWithTag("_txtNoMsg", newText({.size = 26})).at(0, kTop + kWarReportMiddle);
  return root;
}

Prefab servantContestRankPopup() { return rankListPopup({.emptyText = "xxxxxx", .tableHeight = 773}); }

}  // namespace assets::fabs::families
