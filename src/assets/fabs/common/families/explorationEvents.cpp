/*
 * Builds the screens of an exploration's events from shared pieces. `boxEvent`, `randomEvent` and
 * `paidEvent` start from `eventScreen`, add their own controls, then the speech bubble and the top
 * bar at places the caller passes in design coordinates. `fromBottom` is applied to those places
 * here, so callers must not convert them first. `bossFight` is separate: it measures from the
 * screen's top left corner and stacks stage, boss, challenger, controls and bottom strip in that
 * order.
 */
#include "assets/fabs/common/families/explorationEvents.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kStrip = "assets/newImage/common/box/19.png";
constexpr Color kNameYellow{255, 233, 88};

Prefab eventScreen() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/oolongYard/bg/bg5.jpg"))
      .at(0, 667)
      .sized(750, getRelativeOffsetHeight(1624));
  return root;
}

// The text block starts about 20 right of and 15 below the bubble's corner. At 310.8 wide in a
// bubble of 350 it leaves nearly the same margin on the right, so the two widths have to change
// together.
void addSpeech(Handle root, Point place) {
  auto speech = root.insertWithTag("_gChat", newGroup()).at(fromBottom(place));
  speech.insertWithTag("imgChat", newSprite9Image({"assets/newImage/common/other/dialog2.png", {46, 300, 46, 20}, 350}))
      .at(-137.8823, -25.4961, TopLeft);
  speech.insertWithTag("_rtxtChat", newRichText({.width = 310.7856})).at(-117.96, -10.2799, TopLeft);
}

// The one place that is not passed through `fromBottom`, which keeps the bar at its distance from
// the top edge.
void addBar(Handle root, Point place) { root.insertWithTag("gTop", common::topView2::createTopView()).at(place); }

void addBoss(Handle root) {
  // The chained `at` moves `_gUp`, not `upObj`, which stays at the origin; `_gImgUpRole` is the
  // empty slot for the boss's figure inside it.
  root.insertWithTag("upObj", newGroup())
      .insertWithTag("_gUp", newGroup())
      .at(375, 681.8845)
      .insertWithTag("_gImgUpRole", newGroup());
  auto name = root.insertWithTag("gUpName", newGroup()).at(375, 60.77002);
  name.insertWithTag("imgNameBg", newSprite9Image({art::plate, {5, 5, 5, 5}, 371.4707, 74.9549})).at(0, -21.5, Top);
  name.insertWithTag("_txtUpName", newText({.text = "Boss", .size = 26, .color = kNameYellow}));
  name.insertWithTag("_rtxtUpScore", newRichText({"Score"})).at(0, 30);
  auto blood = root.insertWithTag("gBlood", newGroup()).at(0.5 * W(), 15);
  auto bar = newHpBar(740);
  blood.insertWithTag("_progressBlood", std::move(bar)).setValue(50);
  blood.insertWithTag("_txtCurBlood", newText({"血量：7800", 20}));
}

void addChallenger(Handle root) {
  // Here `at` comes before the inner insert, so it moves `downObj`, and `player` is the `_gDown`
  // inside it. The positions below are therefore offsets from that point, such as 252.58 below it
  // for the power plate.
  auto player = root.insertWithTag("downObj", newGroup())
                    .at(0.5 * W(), getRelativeOffsetY(914))
                    .insertWithTag("_gDown", newGroup());
  player.insertWithTag("container_1", newContainer(750, 766.2879)).at(-2.6257, 410, Bottom);
  player.insertWithTag("_gImgDownRole", newGroup()).at(-10, 133.3794).scaled(1.1);
  auto power = player.insertWithTag("gDownName", newGroup()).at(0, 252.5785);
  power.insertWithTag("imgNameBg", newSprite9Image({art::plate, {5, 5, 5, 5}, 263.7169}));
  power.insertWithTag("_txtPower", newText({.text = "123456", .size = 26, .color = kNameYellow}));
}

}  // namespace

Prefab boxEvent(const BoxEvent& places) {
  Prefab root = eventScreen();
  // Shares its point with `gInfo` but is inserted first, so whatever is put into it lies behind
  // the list and the button.
  root.insertWithTag("_gBg", newGroup()).at(fromBottom(places.stage));
  auto info = root.insertWithTag("gInfo", newGroup()).at(fromBottom(places.stage));
  auto contents = newCusScrollView({.width = 518, .height = 234, .topPadding = 10, .horizontalScrollDisabled = true});
  // Hung from its top edge, the list ends at 106.7 + 234 = 340.7, clear of the button at 418.54
  // and the key count at 491.
  info.insertWithTag("_scrollView", std::move(contents)).at(8.0001, 106.7288, Top);
  info.insertWithTag("_gEffect", newGroup());
  info.insertWithTag("_btnAttack", common::newBtn_yellow::createBtn()).at(0.0001, 418.54);
  info.insertWithTag("imgKeyBg", newImage(art::plate)).at(0.0003, 491.4651).width(414.338);
  info.insertWithTag("_rtxtKeyNum", newRichText()).at(0, 491.4762);
  addSpeech(root, places.speech);
  addBar(root, places.bar);
  return root;
}

Prefab randomEvent(const RandomEvent& places) {
  Prefab root = eventScreen();
  root.insertWithTag("_gImgNpc", newGroup()).at(fromBottom(places.figure)).scaled(1.3);
  root.insertWithTag("img_128", newImage("assets/newImage/scene/oolongYard/image9/image1.png"))
      .at(fromBottom(places.panel), Bottom)
      .sized(750, 263);
  auto name = root.insertWithTag("_gName", newGroup()).at(fromBottom(places.name));
  name.insertWithTag("imgNameBg", newImage("assets/newImage/scene/oolongYard/image9/image8.png"));
  addSpeech(root, places.speech);
  root.insertWithTag("_richTextCost", newRichText({.width = 504.9519, .align = 0.5})).at(fromBottom(places.cost), Top);
  // The fields `accept` and `leave` place the buttons tagged `_btnAttack` and `_btnClose`; code
  // that handles the clicks has to use the tags.
  root.insertWithTag("_btnAttack", common::newBtn_yellow::createBtn()).at(fromBottom(places.accept));
  root.insertWithTag("_btnClose", common::newBtn_red::createBtn()).at(fromBottom(places.leave));
  addBar(root, places.bar);
  return root;
}

Prefab paidEvent(const PaidEvent& look) {
  Prefab root = eventScreen();
  auto info = root.insertWithTag("gInfo", newGroup()).at(fromBottom(look.stage));
  info.insertWithTag("_imgBg", newSprite9Image({look.panel, {154, 241, 62, 317}, 750, 1334}));
  auto contents =
      newCusScrollView({.width = 500, .height = 266, .bottomPadding = 30, .horizontalScrollDisabled = true});
  // Anchored on the right: 500 wide, it runs from about -248.75 to 251.25, nearly centred. It ends
  // at 82.5 + 266 = 348.5, just above the price group at 351, so a taller list would cover the
  // price.
  info.insertWithTag("_scrollView", std::move(contents)).at(251.2494, 82.5165, TopRight);
  auto price = info.insertWithTag("_gPrice", newGroup()).at(0.0002, 351.0812);
  price.insertWithTag("imgPriceBg", newImage("assets/newImage/scene/oolongYard/image9/image5.png")).at(0.0003, 9.0005);
  price.insertWithTag("_imgPriceTip", newImage("assets/image/tip/tip19.png")).at(-71.79, 0);
  // Anchored on its left, so a longer price grows away from the picture before it.
  price
      .insertWithTag("_txtPrice",
                     newStrokeText({.size = 34, .color = {255, 234, 84}, .strokeColor = {149, 45, 12}, .offset = 2}))
      .at(-35.5455, 0, Left);
  info.insertWithTag("_btnAttack", common::newBtn_red::createBtn()).at(0, 447.5433);
  // Inserted after the button to lie on top of it, as its caption.
  info.insertWithTag("_imgBuy", newImage("assets/image/tip/tip160.png")).at(-7.0458, 451.5982).sized(145.434, 122.9578);
  info.insertWithTag("_gEffect", newGroup());
  addSpeech(root, look.speech);
  // Both notes are anchored on the right, so they can share a right edge although their lengths
  // differ.
  root.insertWithTag("txt_28", newText({"*购买礼包将增加贵族经验，不享受充值活动", 22}))
      .at(fromBottom(look.firstNote), Right);
  root.insertWithTag("txt_29", newText({"*如购买礼包遇到问题，请重新进入充值页面进行验证或联系官方客服", 22}))
      .at(fromBottom(look.secondNote), Right);
  addBar(root, look.bar);
  return root;
}

Prefab bossFight(Num buttonY) {
  Prefab root;
  // The middle of a 750 x 1334 canvas, so a child at y -667 touches the top edge.
  auto stage = root.insertWithTag("gMain", newGroup()).at(375, 667);
  stage.insertWithTag("_gBg", newGroup());
  stage.insertWithTag("imgTopBg", newImage(kStrip)).at(0, -667, Top).sized(750, 56);
  stage.insertWithTag("_btnClose", newTintButton("assets/image/button/btn67.png")).at(304.3522, -603.7169);
  addBoss(root);
  addChallenger(root);

  auto action = root.insertWithTag("_gMid", newGroup()).at(0.5 * W(), 1334);
  // `buttonY` counts from 1334: the default -761.67 gives 572.33 on the screen, 2 below the
  // cooldown at 570.33. The cooldown does not follow `buttonY`, so another value separates the
  // two.
  action.insertWithTag("_btnFight", newOverButton("assets/newImage/common/button/btn17.png")).at(0, buttonY);
  auto cooldown = action.insertWithTag("_gCD", newGroup()).at(0, -763.6699);
  cooldown.insertWithTag(
      "imgCDBg", newSprite9Image({"assets/newImage/common/image9/img25.png", {9, 60, 9, 60}, 521.1156, 59.671}));
  cooldown.insertWithTag("_rtxtCD", newRichText({.text = "WWWWW：WW:WW:WW", .size = 30, .color = {248, 221, 178}}));
  // Lies over the left end of the cooldown plate, whose half width is 260.6.
  cooldown.insertWithTag("_btnDelCD", newTintButton("assets/newImage/scene/summerPalace/button/btn12.png")).at(-241, 5);

  root.insertWithTag("imgBottomBg", newImage(kStrip)).at(0, getRelativeOffsetY(1334), TopLeft).sized(750, 56).flipped();
  // Anchored on its right end, 20 from the edge of a 750-wide canvas.
  root.insertWithTag("_txtRule", newText({.size = 22})).at(730, getRelativeOffsetY(1312.749), Right);
  // Empty here, unlike the `_gChat` of `addSpeech`, so there is no `_rtxtChat` in it to look up.
  root.insertWithTag("_gChat", newGroup()).at(174.1301, 125.7815);
  return root;
}

}  // namespace assets::fabs::families
