// The all-server group buy: one pack, and stage awards that unlock with the number of its buyers.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::bulkShoppingView::allServerViewFabs {
namespace {

// Shared by the gift view and the progress view, which both stretch it to 750 by 86 behind a title
// image, so a new picture here changes both headings.
constexpr std::string_view kHeaderStrip = "assets/image/scene2/shopping/bg/5.png";

// The group sits on the screen's centre line at y 0, so every x below is an offset from the
// middle: on a screen 750 wide, the close button's 320 lands at 695 and the rule button's -320 at
// 55.
void addHeader(Handle root) {
  // One set of options serves both left-anchored lines, so a change of text or size here reaches
  // `_richTxtTime` and `_richTxtArea` alike.
  RichTextOptions dates{.text = "活动时间：2020年11月18日00点-2020年11月21日22点", .size = 22};
  auto header = root.insertWithTag("gTop", newGroup()).at(0.5 * W(), 0);
  header.insertWithTag("img_16", newImage("assets/image/scene2/shopping/tip/cn_tip2.png")).at(0, 60);
  header.insertWithTag("_btnClose", newShrinkButton({"assets/image/scene2/shopping/btn/btn2.png", kButtonInsets}, 0.9))
      .at(320, 0, Top);
  header.insertWithTag("_richTxtTime", newRichText(dates)).at(-268.0003, 135, Left);
  header.insertWithTag("_richTxtArea", newRichText(dates)).at(-268, 167, Left);
  auto link = header.insertWithTag("_gAreaLink", newGroup()).at(315, 167);
  link.insertWithTag("_rtxtAreaLink", newRichText({.text = "参与区服", .size = 22}));
  // The underline is a text of ten underscores, narrowed by the horizontal scale alone. Its length
  // is fixed and does not follow the words above it, so a longer link text needs a new scale.
  link.insertWithTag("_txtAreaLine", newText({.text = "__________", .size = 20, .color = {167, 169, 178}}))
      .at(0, 4)
      .scaled(0.8388, 1);
  header.insertWithTag("_richTxtDownTime", newRichText({.text = "剩余时间：40:35:20", .size = 22})).at(0, 199);
  header.insertWithTag("_btnRule", newShrinkButton({"assets/image/scene2/shopping/btn/btn3.png", kButtonInsets}, 0.9))
      .at(-320, 55);
}

// Positions add up through the nested groups: with this group at y 360.18, the boxes at 70 stand
// at 430.18 and their numbers at 145 stand at 505.18.
void addStages(Handle root) {
  auto stages = root.insertWithTag("_gMid", newGroup()).at(0.5 * W(), 360.18);
  stages.insertWithTag("img_4", newImage("assets/image/scene2/shopping/tip/cn_tip5.png")).at(0, -100).width(536);
  auto buyers = stages.insertWithTag("gJoinNum", newGroup()).at(0, -35);
  buyers.insertWithTag("img_5", newImage("assets/image/scene2/shopping/image/image3.png"));
  buyers.insertWithTag("_imgJoinNum", newImage("assets/image/scene2/shopping/tip/cn_tip3.png")).at(-70, 0);
  buyers.insertWithTag("_gJoinNum", newGroup()).at(70, 0);

  // The marks are evenly spaced but their values are not: 100 to 200 takes the same 106 units as
  // 5000 to 10000. Both loops below run to index 6, so their bounds must change with this list.
  constexpr std::string_view kMarks[] = {"0", "100", "200", "1000", "2000", "5000", "10000"};
  // Both loops place by this function, which keeps each box straight above its number. Stage 0
  // gives -330, stage 3 gives -12 and stage 6 gives 306.
  auto markX = [](int stage) { return 106 * stage - 330; };
  auto marks = stages.insertWithTag("gNumber", newGroup()).at(0, 145);
  for (int i = 0; i <= 6; ++i) {
    Joined tag = i == 0 ? Joined("_txtZero") : Joined("_txt", i);
    marks.insertWithTag(tag, newText({.text = kMarks[i], .size = 26, .color = {96, 46, 40}})).at(markX(i), 0);
  }
  // Starts at 1 because the zero mark has no box.
  for (int i = 1; i <= 6; ++i) {
    auto box = stages.insertWithTag(Joined("_gBox", i), newGroup()).at(markX(i), 70);
    // The image tag runs one behind the box number: `_gBox1` holds `img_27`, `_gBox2` holds
    // `img_27_1` and `_gBox6` holds `img_27_5`.
    Joined imageTag = i == 1 ? Joined("img_27") : Joined("img_27_", i - 1);
    box.insertWithTag(imageTag, newImage("assets/image/scene2/shopping/image/image1.png"));
    box.insertWithTag("imgLight", newImage("assets/image/scene2/shopping/image/image2.png"));
    box.insertWithTag("gBox", newGroup());
  }
}

/// Full screen.
Prefab createMainView() {
  Prefab root;
  // This group, the header, the stages and `_gBottom` stand at fixed distances from the top, while
  // the strip and footnotes below go through `getRelativeOffsetY` and so depend on the screen's
  // height.
  root.insertWithTag("_gBigBg", newGroup()).at(0.5 * W(), 667);
  addHeader(root);
  addStages(root);
  root.insertWithTag("_gBottom", newGroup()).at(0.5 * W(), 933.8);
  root.insertWithTag("img_2", newImage("assets/image/scene2/shopping/bg/4.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 69);
  // Anchored on the right at 745, so a longer text grows to the left. At the design height the
  // 69-high strip covers y 1265 to 1334, and both footnotes, at 1289 and 1315, fall within it.
  auto addFootnote = [&](std::string_view tag, double y, std::string_view text) {
    root.insertWithTag(tag, newText({.text = text, .size = 18, .color = color::grey}))
        .at(745, getRelativeOffsetY(y), Right);
  };
  addFootnote("txt_42", 1289, "*购买全服团购礼包将增加贵族经验，不享受充值活动");
  addFootnote("txt_1", 1315, "*如购买礼包遇到问题，请重新进入充值页面进行验证或联系官方客服");
  return root;
}

/// The pack on offer, around its origin.
Prefab createGiftView() {
  Prefab root;
  root.insertWithTag("img_6", newImage(kHeaderStrip)).at(0, -330).sized(750, 86);
  root.insertWithTag("img_17", newImage("assets/image/scene2/shopping/tip/cn_tip7.png")).at(0, -330);
  root.insertWithTag("_gSmallBg", newGroup());
  root.insertWithTag("_gAward", newGroup()).at(0, -83);
  // The price, limit and button are placed relative to this group: the button's 95 comes to 220
  // below the view's origin.
  auto purchase = root.insertWithTag("_gBottom", newGroup()).at(0, 125);
  purchase.insertWithTag("img_10", newImage("assets/image/scene2/shopping/image/image4.png"));
  purchase.insertWithTag("_imgPrice", newImage("assets/image/scene2/shopping/tip/cn_tip6.png")).at(-90, 0);
  auto limit = purchase.insertWithTag("gLimit", newGroup()).at(220, 0);
  limit.insertWithTag("img_12", newImage("assets/image/scene2/shopping/image/image5.png"));
  limit.insertWithTag("_txtLimit", newStrokeText({.text = "(限购数:1)", .strokeColor = {96, 39, 39}}));
  purchase.insertWithTag("_btnBuy", common::btn_red::createBtn()).at(0, 95);
  ScrollViewOptions contents{.width = 603, .height = 292, .horizontalScrollDisabled = true};
  // Anchored by its top left corner, the 603 by 292 list reaches from about -302 to 301 across and
  // from -233 to 59 down. A new width needs a new x to stay centred.
  root.insertWithTag("_cusScrollView", newCusScrollView(contents)).at(-301.9999, -233, TopLeft);
  return root;
}

/// The list of stages, for an origin on the centre line.
Prefab createProgressView() {
  Prefab root;
  // Unlike the gift view's fixed 292, this height depends on the screen's.
  ScrollViewOptions stages{.width = 750, .height = getRelativeOffsetY(697), .horizontalScrollDisabled = true};
  root.insertWithTag("_cusScrollView", newCusScrollView(stages)).at(-375, -102, TopLeft);
  // Inserted after the list, whose top edge it overlaps: the strip spans -173 to -87 and the list
  // begins at -102.
  root.insertWithTag("img_8", newImage(kHeaderStrip)).at(0, -130).sized(750, 86);
  root.insertWithTag("img_7", newImage("assets/image/scene2/shopping/tip/cn_tip4.png")).at(0, -130);
  return root;
}

/// A stage with its awards, around its origin.
Prefab createAwardItemView() {
  Prefab root;
  Sprite9Options card{"assets/image/scene2/shopping/bg/3.png", {171, 234, 171, 234}};
  // Hung by its top edge, so a change of height moves only the bottom edge and leaves the title in
  // place.
  root.insertWithTag("_imgBigBottom", newSprite9Image(card)).at(0, -260.5, Top);
  auto stage = root.insertWithTag("_gGrade", newGroup());
  stage.insertWithTag("img_25", newImage("assets/image/scene2/shopping/other/redLine_Low.png")).at(0, -250);
  stage.insertWithTag("_imgBottom", newSprite9Image({"assets/image/scene2/shopping/image/image6.png", {5, 5, 5, 5}}))
      .at(0, -200, Top);
  Sprite9Options plate{"assets/image/scene2/shopping/image/image7.png", {13, 210, 13, 210}};
  // Centred on the top edge of `_imgBottom`, so the plate straddles that edge, with the goal text
  // on the same point.
  stage.insertWithTag("_imgTitleBottom", newSprite9Image(plate)).at(0, -200);
  stage.insertWithTag("_txtGoalNum", newStrokeText({.text = "参团1000人奖励", .strokeColor = {112, 72, 49}}))
      .at(0, -200);
  // The button and the `_imgIsGet` image share one spot, and neither is hidden here.
  stage.insertWithTag("_btnGetAward", common::btn_yellow::createBtn()).at(0, 190);
  stage.insertWithTag("_imgIsGet", newImage("assets/image/tip/tip22.png")).at(0, 190).scaled(0.85);
  return root;
}

/// The panel of a stage's condition, around its origin.
Prefab createGetAwardView() {
  Prefab root;
  Sprite9Options panel{"assets/image/scene2/shopping/image/image8.png", {167, 213, 167, 213}};
  root.insertWithTag("_imgBottom", newSprite9Image(panel)).at(0, -254.5, Top);
  root.insertWithTag("_imgBottom1", newImage("assets/image/scene2/shopping/image/image10.png")).at(0, -40.5, Top);
  root.insertWithTag("img_23", newImage("assets/image/scene2/shopping/tip/cn_tip8.png")).at(0, -205);
  root.insertWithTag("_richTxtGoal", newRichText({.text = "解锁条件:参团人总数达到12345"})).at(0, -135);
  root.insertWithTag("img_24", newImage("assets/image/scene2/shopping/image/image9.png")).at(0, -70);
  root.insertWithTag("txt_33", newText({.text = "阶段奖励", .color = {245, 245, 145}})).at(0, -70);
  return root;
}

/// A stage's mark: a box above the origin and its number of buyers below.
Prefab createAwardConfigView() {
  Prefab root;
  auto box = root.insertWithTag("_gBox", newGroup()).at(0, -85);
  box.insertWithTag("img_1", newImage("assets/image/bg/bg72.png"));
  // Placed within `_gBox`, so its 55 comes to -30 from the root's origin.
  box.insertWithTag("img_3", newImage("assets/image/other/up_flag.png")).at(0, 55);
  // The text goes into the new `_gBottom` group, not the root, and the offset of 50 belongs to the
  // group.
  root.insertWithTag("_gBottom", newGroup()).at(0, 50).insertWithTag("_txtGoalNum", newText({.text = "10000"}));
  return root;
}

}  // namespace

// The factories sit in an unnamed namespace, so other files cannot name them; a new one has to be
// added to this list.
FABS_MODULE(createMainView, createGiftView, createProgressView, createAwardItemView, createGetAwardView,
            createAwardConfigView);
// The group buy's main view, a full-screen tree.
FABS_PLACE(screen, createMainView);
// "Where the gift view, the progress view, the stage award items, the stage award panel and the stage marks are
// placed" is left open: "the main view leaves the empty group `_gBottom` below the stage section" and "no tag ties a
// row factory to either scroll view", so each is shown alone.
FABS_PLACE(row, createGiftView, createProgressView, createAwardItemView, createAwardConfigView, createGetAwardView);
}  // namespace assets::fabs::active::bulkShoppingView::allServerViewFabs
