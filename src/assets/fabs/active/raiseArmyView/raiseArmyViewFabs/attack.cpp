// The attack screen, the choice of a cannon and the results of an attack.
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"

namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs {
namespace {

constexpr std::string_view kDefeatStamp = "assets/image/scene2/raiseArmy/fightView/cn_defeat.png";
constexpr std::string_view kMissStamp = "assets/image/scene2/raiseArmy/fightView/imgFail3.png";

void addUnitCounts(Handle root) {
  auto counts = root.insertWithTag("_gMsg", newGroup()).at(-290, -490);
  auto placeOf = [](int number, double shift) { return Point{(number - 1) % 2 * 140 + shift, (number - 1) / 2 * 26}; };
  for (int i = 1; i <= 6; ++i) {
    counts.insertWithTag(Joined("img", i), newImage(Joined("assets/image/scene2/raiseArmy/fightView/lab/", i, ".png")))
        .at(placeOf(i, 0));
  }
  for (int i = 1; i <= 6; ++i) {
    counts.insertWithTag(Joined("txt", i), newText({.text = "0", .size = 18, .color = color::grey}))
        .at(placeOf(i, -25), Left);
  }
}

void addOpponentHeader(Handle root) {
  auto header = root.insertWithTag("_gTop", newGroup()).at(-195, -590);
  header.insertWithTag("img_161", newImage("assets/image/scene2/raiseArmy/fightView/imgHeadBg.png"));
  StrokeTextOptions name{
      .text = "忘记名字八个字啊", .size = 20, .color = {229, 198, 108}, .strokeColor = {61, 33, 34}, .offset = 2};
  header.insertWithTag("_rtxtName", newStrokeText(name)).at(-45, -39, Left);

  auto addDetail = [&](std::string_view tag, std::string_view text, Color fill, Point leftEnd) {
    StrokeTextOptions detail{.text = text, .size = 18, .color = fill, .strokeColor = {20, 22, 29}, .offset = 2};
    header.insertWithTag(tag, newStrokeText(detail)).at(leftEnd, Left);
  };
  constexpr Color kLabel{255, 254, 246};
  addDetail("_rtxtArea", "区服：512313", kLabel, {-45, -11});
  addDetail("_rtxtPowerTip", "军力：", kLabel, {-45, 14});
  addDetail("_rtxtPowerValue", "15131", color::green, {2, 14});
  addDetail("_rtxtRankTip", "排名：", kLabel, {-45, 39});
  addDetail("_rtxtRank", "15131", color::green, {2, 39});
  header.insertWithTag("_gHead", newGroup()).at(-115, 0);

  auto taunt = header.insertWithTag("_gTopTalk", newGroup()).at(65, 0);
  taunt.insertWithTag("img_57", newSprite9Image({armyArt::bubble, {35, 75, 35, 0}, 227.0057, 102.795}));
  taunt.insertWithTag("txt_371", newText({.text = "君子报仇十年不晚，\n你给我等着！", .size = 22}));
}

void addAttackRules(Handle root) {
  // The strip rests on the bottom edge, 667 below the middle on the 1334 canvas.
  root.insertWithTag("img_39_0", newSprite9Image({armyArt::chatStrip, {14, 247, 14, 247}, 750, 75.1385}))
      .at(0, getRelativeOffsetMiddleY(667), Bottom);
  auto addRule = [&](std::string_view tag, std::string_view text, double y) {
    root.insertWithTag(tag, newRichText({.text = text, .size = 18, .color = color::grey}))
        .at(-359.5, getRelativeOffsetMiddleY(y), Left);
  };
  addRule("_txtDownTip", "*进攻有概率触发未击中状态", 607.53);
  addRule("_txtDownTip1", "*仅能攻击自身排名前后25名以内非同区玩家，超范围攻击需消耗道具【虎门大炮】", 653.23);
  addRule("_txtDownTip2", "*活动结束前60分钟无法使用五连攻击", 630.38);
}

constexpr double kControlsX = -238.92;

void addAttackControls(Handle root) {
  auto attack = root.insertWithTag("_gDownButton", newGroup()).at(kControlsX, getRelativeOffsetMiddleY(494.18));
  attack.insertWithTag("_btnOne", newCaptionedButton(armyArt::yellowButton, "攻击")).sized(140, 60);

  auto oneKey = root.insertWithTag("_gOneKey", newGroup()).at(kControlsX, getRelativeOffsetMiddleY(559));
  oneKey.insertWithTag("img_30", newImage("assets/image/map/auto/bg.png"));
  oneKey.insertWithTag("img_29", newImage("assets/image/scene2/raiseArmy/fightView/oneKeyBg.png"))
      .at(-22, 0)
      .height(20);
  CheckBoxOptions box{"assets/image/scene/famousBulid/auto/off.png", "assets/image/scene/famousBulid/auto/on.png"};
  oneKey.insertWithTag("_chkOneKey", newCheckBox(box)).at(58, 0).sized(41, 41);

  auto covers = root.insertWithTag("_gCD", newGroup()).at(kControlsX, getRelativeOffsetMiddleY(496.12));
  auto cover = covers.insertWithTag("_gCD1", newGroup());
  cover.insertWithTag("_imgMask1", newImage(armyArt::cooldownMask)).at(0, -2).sized(129.1381, 44.5426);
  cover.insertWithTag("_imgCD1", newImage(armyArt::cooldown)).at(0, -2);
  cover.insertWithTag("_gNum1", newGroup()).at(-17, -2);
}

/// The attack screen; its origin is the centre of the design canvas.
///
/// The design places the bottom panel (the cannon slot, the strip along the bottom edge, the rule lines, the attack
/// button, the one-key row and the cooldown cover) through `getRelativeOffsetY` with the design's numbers below the
/// origin. The origin is the screen's middle, which a taller screen already moves down by half its extra height, so
/// that formula would put the strip, the rule lines and the one-key row 145 below a 1624 screen. They go through
/// `getRelativeOffsetMiddleY` instead, which keeps each as far from the bottom edge as on the 1334 canvas, the strip
/// resting on it.
Prefab createFightView() {
  Prefab root;
  auto background = root.insertWithTag("_gImgBg", newGroup());
  background.insertWithTag("img_160", newImage("assets/image/scene2/raiseArmy/fightView/imgBg/imgBg1.jpg"))
      .sized(750, 1624);
  root.insertWithTag("_btnCloseTop", newTintButton(armyArt::cross)).at(325, -622);
  addUnitCounts(root);
  addOpponentHeader(root);
  root.insertWithTag("_gEnemy", newGroup());
  root.insertWithTag("_gEffect", newGroup());
  root.insertWithTag("img_179_0", newImage("assets/image/scene2/raiseArmy/img4.png"))
      .at(kControlsX, getRelativeOffsetMiddleY(378.8786));
  auto cannon =
      root.insertWithTag("_gPaoProp", newGroup()).at(kControlsX, getRelativeOffsetMiddleY(379.1039)).scaled(0.88);
  cannon.insertWithTag("img_18", newImage("assets/image/props/icon/2781.png"));
  addAttackRules(root);
  addAttackControls(root);
  return root;
}

/// The words for a hit and for a miss, centred on the origin.
Prefab createFightResoult() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  auto hit = root.insertWithTag("_gSuccess", newGroup());
  hit.insertWithTag("_rtxtName", newRichText({.text = "成功击中敌人名字有八个字", .size = 22})).at(0, -24);
  hit.insertWithTag("_rtxtHitArmyName", newRichText({.text = "击中将领：兵x1", .size = 22})).at(0, 24);
  auto miss = root.insertWithTag("_gFail", newGroup());
  miss.insertWithTag("_rtxtFailTip", newRichText({.text = "未击中敌方将领，还请大人再接再厉！"}));
  root.insertWithTag("_txtMulit", newText({.text = "战斗结果:", .size = 22, .color = color::green})).at(0, -60);
  return root;
}

/// The opponent's losses over the result cards, about the screen's middle.
Prefab createArmyFightShowView() {
  constexpr std::string_view kRankChange = "对方排名 100→1000";
  Prefab root;
  root.insertWithTag("img_188", newImage("assets/image/scene2/raiseArmy/fightView/imgFightRes.png")).at(0, -590);
  root.insertWithTag("img_189", newSprite9Image({armyArt::countPlate, {16, 122, 14, 112}, 341.9999, 96.1183}))
      .at(0, -442, Bottom);
  root.insertWithTag("_rtxtPower", newText({.text = "对方损失军力x1000", .size = 22, .color = color::warning}))
      .at(0, -519);
  root.insertWithTag("_rtxtRank", newText({.text = kRankChange, .size = 22, .color = color::warning})).at(0, -490);
  root.insertWithTag("_rtxtGetPower", newText({.text = kRankChange, .size = 22, .color = kGainGreen})).at(0, -461);
  ScrollViewOptions cards{.horizontalScrollDisabled = true, .verticalScrollDisabled = true, .isBounceEnabled = true};
  cards.width = 750;
  // The design gives the view `getRelativeOffsetY(1104)` high, to grow with the screen. Its top stays 440 above the
  // middle, which a taller screen moves down by half its extra height, so it grows by that half only
  // (`getRelativeOffsetMiddleY`): its foot keeps 3 above the bottom edge on every screen, where the whole extra height
  // would put it 142 below a 1624 screen and its last cards out of sight.
  cards.height = getRelativeOffsetMiddleY(1104);
  root.insertWithTag("_scrollView", newCusScrollView(cards)).at(0, -440, Top);
  return root;
}

/// Returns `_gRole`.
Handle addMaskedFigure(Handle card, Num y) {
  auto masked = card.insertWithTag("Mask_2", cui::newGroup()).at(0, y).mask("assets/image/other/mask2.jpg");
  return masked.insertWithTag("_gRole", newGroup());
}

/// The result of one attack, centred on its origin.
Prefab createArmyOneFightRes() {
  Prefab root;
  root.insertWithTag("_gEffect", newGroup());
  addMaskedFigure(root, -129);
  root.insertWithTag("_gLable", newGroup()).at(-190, -300);
  auto message = root.insertWithTag("_gMsg", newGroup()).at(0, 105);
  message.insertWithTag("img_186", newSprite9Image({armyArt::awardPlate, {83, 83, 27, 83}, natural, 172.0518}))
      .anchor(Top);
  addRecruitLines(message, 22, {28, 72, 104, 136});
  auto hit = root.insertWithTag("_gSuccess", newGroup()).at(0, -60);
  hit.insertWithTag("_imgBeat", newImage(kDefeatStamp)).sized(125, 82).scaled(2.15);
  root.insertWithTag("_gFaild", newGroup()).at(0, -60).insertWithTag("_imgFail", newImage(kMissStamp));
  return root;
}

/// The result of one attack out of several, centred on its origin.
Prefab createArmyMulitFightRes() {
  Prefab root;
  addMaskedFigure(root, -40).scaled(0.57);
  auto hit = root.insertWithTag("_gSuccess", newGroup());
  hit.insertWithTag("_imgBeat", newImage(kDefeatStamp)).sized(125, 82).scaled(1.53);
  hit.insertWithTag("img_37", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgBg3.png")).at(0, 105);
  hit.insertWithTag("_txtPower", newText({.text = "军力x123", .color = color::warning})).at(0, 105);
  root.insertWithTag("_gLable", newGroup()).at(-90, -120).scaled(0.72);
  root.insertWithTag("_gFail", newGroup()).insertWithTag("_imgFail", newImage(kMissStamp)).scaled(0.61);
  return root;
}

/// The popup for choosing a cannon, about its origin.
Prefab createSelectPaoView() {
  Prefab root;
  families::addClassicFrame(root, 700, 803.481).at(0, -475, Top);
  families::addClassicTitle(root.insertWithTag("gTop", newGroup()), -438, "img_102_0",
                            "assets/image/scene2/raiseArmy/cn_title.png");
  auto middle = root.insertWithTag("gMid", newGroup());
  middle.insertWithTag("imgBg", newImage(armyArt::listPanel)).at(-322.5, -398, TopLeft).sized(645, 659.8808);
  ScrollViewOptions rows{.width = 630, .height = 647, .horizontalScrollDisabled = true, .verticalScrollDisabled = true};
  middle.insertWithTag("_scrollView", newScrollView(rows)).at(-315, -392.0889, TopLeft);
  root.insertWithTag("_txtTip", newText({.text = "攻击范围：我方排名前后25名非同区玩家", .size = 22})).at(0, 290);
  return root;
}

/// A cannon in that popup, centred on its origin.
Prefab createSelectPaoItem() {
  constexpr std::string_view kEffect = "效果：招兵买马普通炮，仅能对攻击范围内的玩家使用，活动结束即清除";
  Prefab root;
  root.insertWithTag("img_40",
                     newSprite9Image({"assets/image/image9/image23.png", {10, 19, 10, 19}, 611.6372, 167.2141}));
  root.insertWithTag("_gProp", newGroup()).at(-235, 0);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_tip1", newRichText({.text = "炮", .size = 20})).at(-165, -62, TopLeft);
  info.insertWithTag("_tip2", newRichText({.text = kEffect, .size = 20, .width = 323.3051})).at(-165, 2, TopLeft);
  info.insertWithTag("_tip3", newRichText({.text = "数量：1000", .size = 20})).at(-165, -30, TopLeft);
  info.insertWithTag("_btn", newCaptionedButton(armyArt::yellowButton, "选择")).at(230, 0).sized(130.4666, 62.9678);
  return root;
}

}  // namespace

FABS_MODULE(createFightView, createFightResoult, createArmyFightShowView, createArmyOneFightRes,
            createArmyMulitFightRes, createSelectPaoView, createSelectPaoItem);
// The cannon choice's own frame hangs from the origin, anchored at its top centre there.
FABS_PLACE(centred, createSelectPaoView);
// "The hit-or-miss text block, everything centred on x 0", with no frame or container; no holder or place is given.
FABS_PLACE(row, createFightResoult);
// The attack screen is laid out around its origin as the centre of the screen; its bottom panel keeps to the bottom
// edge, as the factory says.
FABS_PLACE(popup, createFightView);
// The fight result summary is centred on x 0 about its origin, the screen's middle; its scroll view reaches down to
// the bottom edge, as the factory says.
FABS_PLACE(popup, createArmyFightShowView);
// "One cannon row, 611.6372 wide", on its plate "611.6372 x 167.2141" centred on the origin, in the cannon choice's
// scroll view.
FABS_PLACE(in("createSelectPaoView", "gMid/_scrollView").box(611.6372, 167.2141, 305.8186, 83.60705),
           createSelectPaoItem);
// "`_scrollView` takes the result cards of `createArmyOneFightRes` or `createArmyMulitFightRes`"; "how many
// multi-attack cards the summary shows and how they are arranged in its scroll view" is the controller's, so no point
// is given and a card shows from the view's corner.
FABS_PLACE(in("createArmyFightShowView", "_scrollView"), createArmyMulitFightRes, createArmyOneFightRes);
}  // namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs
