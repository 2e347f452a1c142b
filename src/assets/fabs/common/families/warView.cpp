/*
 * Inserts the regions of the servant wars' main screens into a root or parent group and hands most
 * of them back for adjusting. Regions tied to the lower part of the screen convert their design
 * height with `getRelativeOffsetY`; those near the top use plain pixels. The fuller variants are
 * built on the simpler ones, so a change to the attack button or the tip plate reaches each
 * variant above it. Children inserted later are drawn over earlier ones, which fixes the order
 * within each group.
 */
#include "assets/fabs/common/families/warView.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {

// `buttonScale` acts on the button alone, so the badge keeps its size and its place at 42, -18
// when the button shrinks.
Handle addVisitGroup(Handle parent, std::string_view tag, Num buttonScale, Color count) {
  auto visit = parent.insertWithTag(tag, newGroup()).at(75, getRelativeOffsetY(1163.18));
  visit.insertWithTag("_btnVisit", newOverButton("assets/newImage/scene/yanwutan/btn/btn1.png"))
      .at(0, 20)
      .scaled(buttonScale);
  auto badge = visit.insertWithTag("_gNum", newGroup()).at(42, -18);
  badge.insertWithTag("img_1", newImage("assets/image/other/numtip.png"));
  badge.insertWithTag("_txtNum", newText({.text = "0", .size = 30, .color = count}));
  return visit;
}

// `y` is used as given, so a caller that wants the button to follow the screen's height must
// convert it first. The x of 75 is that of the visit group, which lines the buttons up in one
// column.
Handle addSideButton(Handle root, std::string_view name, std::string_view path, Num y) {
  auto group = root.insertWithTag(Joined("_g", name), newGroup()).at(75, y);
  group.insertWithTag(Joined("_btn", name), newTintButton(path)).scaled(0.8);
  group.insertWithTag(Joined("_imgRed", name), newImage(art::redCount)).at(36, -34);
  return group;
}

Handle addNoServantTip(Handle root, Num y) {
  auto tip = root.insertWithTag("_gNoServantTip", newGroup()).at(665, y);
  tip.insertWithTag("img_119", newImage("assets/image/button/btn38.png"));
  tip.insertWithTag("_txtNoServantTip", newRichText({.size = 20, .width = 88, .align = 0.5})).at(0, 8);
  return tip;
}

// Whatever is later put into the group is shrunk to 0.8 with it.
Handle addServantPlace(Handle parent) {
  return parent.insertWithTag("_gServant", newGroup()).at(200, getRelativeOffsetY(640)).scaled(0.8);
}

// The scale of 0.8 applies to the text too: a `talkWidth` of 346.26 covers about 277 on the
// screen.
Handle addServantBubble(Handle parent, Num talkWidth) {
  auto bubble = parent.insertWithTag("_gServantTip", newGroup()).at(0.5 * W(), getRelativeOffsetY(900)).scaled(0.8);
  // Mirroring is applied to the picture and not to the group, which would turn the texts round as
  // well.
  bubble.insertWithTag("_imgServantTip", newSprite9Image({art::bubble, {46, 67, 46, 82}, natural, 142.79})).mirrored();
  // Both texts hang from their tops, at -56 and 8, so a talk line higher than 64 runs into the
  // fight count.
  bubble.insertWithTag("_rtxtServantTalk", newRichText({.size = 28, .width = talkWidth})).at(0, -56, Top);
  bubble.insertWithTag("_rtxtFightNum", newRichText({.size = 28})).at(0, 8, Top);
  return bubble;
}

Handle addChatPlace(Handle root) { return root.insertWithTag("_gChat", newGroup()).at(0, 10); }

// Takes over `button`, which the caller must not use afterwards.
Handle addAttackButton(Handle root, Owned&& button) {
  auto attack = root.insertWithTag("_gButton", newGroup()).at(630, getRelativeOffsetY(1203.33));
  // The corner is at half the width and half the height, 95.06 and 32.41, so the area is centred
  // on the group's origin, as the button is.
  attack.insertWithTag("_rectAtk", newTouchArea(190.12, 64.82)).at(95.06, 32.41, BottomRight);
  attack.insertWithTag("_btnAttack", std::move(button));
  return attack;
}

// The two labels and the countdown share the spot 14, -2 and all start visible, so the screen has
// to choose which one to show.
Handle addAttackGroup(Handle root, Owned&& button, std::string_view label, std::string_view extraLabel) {
  auto attack = addAttackButton(root, std::move(button));
  attack.insertWithTag("_imgAttack", newImage(label)).at(14, -2);
  attack.insertWithTag("_imgAttackExtra", newImage(extraLabel)).at(14, -2);
  attack.insertWithTag("_txtCountDown", newText({.text = "11:11:22", .size = 26, .color = color::green})).at(14, -2);
  return attack;
}

Handle addAttackGroup(Handle root) {
  return addAttackGroup(root, newOverButton("assets/image/scene/jueDiYaMen/btn/btn4.png"),
                        "assets/image/scene/jueDiYaMen/title/title11.png",
                        "assets/image/scene/jueDiYaMen/title/title12.png");
}

Handle addMiddleTipPlate(Handle root) {
  auto tip = root.insertWithTag("_gMiddleTip", newGroup()).at(0.5 * W(), 0.5 * H());
  // Empty here, and first so that anything put into it lies behind the plate and the lines.
  tip.insertWithTag("gMask", newGroup());
  tip.insertWithTag("img_1", newImage(kTipPlate)).at(0, -12).height(160);
  return tip;
}

// The lines are 46 apart, at -58, -12 and 34, centred on the plate's middle at -12. If the plate
// moves, they have to move by the same amount.
Handle addMiddleTip(Handle root) {
  auto tip = addMiddleTipPlate(root);
  tip.insertWithTag("_txtMiddleTip1", newText({.text = "xxxxxxxxxxxxx", .size = 30})).at(0, -58);
  tip.insertWithTag("_txtMiddleTip2", newRichText({.text = "\n", .size = 30})).at(0, -12);
  tip.insertWithTag("_txtMiddleTip3", newText({.text = "xxxxxxxxxxxx", .size = 30, .color = color::green})).at(0, 34);
  return tip;
}

Handle addWarTopBar(Handle root) {
  return root.insertWithTag("_gTitle", common::topView7::createTopView()).at(0.5 * W(), 39);
}

Handle addWarTitle(Handle bar) {
  return bar.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::commonTitle}));
}

Handle addDetailButton(Handle root) {
  return root.insertWithTag("_btnDetail", newTintButton("assets/newImage/common/button/btn26.png")).at(62, 50);
}

// Both groups are near the top and keep fixed heights, with the limit plate 82 above the rank
// group.
void addLimitAndRankPlace(Handle root) {
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 200);
  auto limit = root.insertWithTag("_gLimit", newGroup()).at(375, 118);
  limit.insertWithTag("img_5", newImage("assets/newImage/scene/yanwutan/image/img8.png"));
  limit.insertWithTag("_txtLimit", newRichText({.size = 28})).at(0, 4);
}

// The loop group starts where the top picture ends, at 547. Its tiles cover 0 to 1624 and 1624 to
// 3248, so shifting the group by one tile's height brings the same picture to the same place. The
// tile height therefore has to match the second tile's y. The bottom picture goes in last because
// it overlaps the tiles, from 610 to 1627.
void addMapColumn(Handle column, const MapColumnTags& tags) {
  constexpr std::string_view kTile = "assets/newImage/scene/yanwutan/bg/bg10.jpg";
  column.insertWithTag(tags.top, newImage("assets/newImage/scene/yanwutan/bg/bg8.jpg")).anchor(Top).sized(750, 547);
  auto loop = column.insertWithTag(tags.loop, newGroup()).at(0, 547);
  loop.insertWithTag("imgMid1", newImage(kTile)).anchor(Top).sized(750, 1624);
  loop.insertWithTag("imgMid2", newImage(kTile)).at(0, 1624, Top).sized(750, 1624);
  column.insertWithTag(tags.bottom, newImage("assets/newImage/scene/yanwutan/bg/bg9.png"))
      .at(0, 610, Top)
      .sized(751, 1017);
}

// The plate is centred at -90 and 174 high, so it spans -177 to -3 and stays above the origin. The
// areas and scores are empty groups, mirrored at 235 either side of the VS mark. `_imgWin` starts
// out visible on the blue side.
Prefab twoSideScorePanel() {
  Prefab root;
  root.insertWithTag("img", newImage("assets/newImage/common/bg/28.png")).at(0, -90).sized(750, 174);
  root.insertWithTag("_gBlueArea", newGroup()).at(-235, -120);
  root.insertWithTag("_gBlueSocre", newGroup()).at(-235, -60);
  root.insertWithTag("_gRedArea", newGroup()).at(235, -120);
  root.insertWithTag("_gRedSocre", newGroup()).at(235, -60);
  root.insertWithTag("_imgWin", newImage("assets/image/scene/multiListRank/other/win.png")).at(-110, -120);
  root.insertWithTag("_effect", newGroup()).at(0, -90);
  root.insertWithTag("_imgVs", newImage("assets/newImage/common/other/vs.png")).at(0, -90);
  return root;
}

}  // namespace assets::fabs::families
