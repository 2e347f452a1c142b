// The commander's screen with its two lower panels, the unit cards and the results of recruiting.
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"

namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs {
namespace {

constexpr Color kSilver{221, 221, 221};
constexpr Color kCardText{212, 195, 168};

Owned newRule(std::string_view text) { return newRichText({.text = text, .size = 20, .color = {112, 115, 117}}); }
Owned newBullet() { return newImage("assets/image/scene2/raiseArmy/recruitArmy/imgTip.png"); }
constexpr double kRuleX = -335, kBulletX = kRuleX - 13;

void addCommanderFrame(Handle root) {
  constexpr double kTopEdge = -1335;
  auto top = root.insertWithTag("gTop", newGroup()).at(0.5 * W(), 1334);
  top.insertWithTag("_gTopBg", newGroup()).at(0, kTopEdge + 224);
  top.insertWithTag("img_69", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgFrame.png"))
      .at(0, kTopEdge, Top)
      .sized(750, 414);
  addPageTitlePlate(top, {-375, kTopEdge});
  top.insertWithTag("_gTitle", newGroup()).at(0, kTopEdge + 31);
  addPageCloseButton(top, {-375, kTopEdge});
}

/// The commander's screen, full screen. `_gDown` takes one of the two lower panels.
Prefab createCommanderView() {
  Prefab root;
  root.insertWithTag("_gDown", newGroup()).at(0.5 * W(), 0.5 * H());
  addCommanderFrame(root);
  auto clip = root.insertWithTag("container_4", newContainer(748.522, 385.772)).at(375, 0, Top);
  clip.insertWithTag("_gRole", newGroup()).at(-110, 130).scaled(0.51);
  clip.insertWithTag("_gRole1", newGroup()).at(-110, 130).scaled(1.37);
  root.insertWithTag("_gRoleName", newGroup()).at(90, 170);

  auto bubble = root.insertWithTag("_gChatPanel", newGroup()).at(520, 150);
  bubble.insertWithTag("img_68", newSprite9Image({armyArt::bubble, {37, 87, 37, 87}, 259.4689, 119.3227}));
  constexpr std::string_view kTalk = "活动期间按照军力排名，消耗军饷招募将领可获得军力";
  bubble.insertWithTag("_rtxtTalk", newBodyText({.text = kTalk, .size = 18, .width = 237.7126})).at(-117, -44, TopLeft);

  auto controls = root.insertWithTag("gTopMsg", newGroup()).at(375, 330);
  controls.insertWithTag("_btnShop", newOverButton("assets/image/scene2/raiseArmy/recruitArmy/btn.png")).at(305, -45);
  auto addSwitch = [&](std::string_view tag, std::string_view path) {
    controls.insertWithTag(tag, newButton({.default_ = path, .overScale = 0.8})).at(-300, 0);
  };
  addSwitch("_btnGoRecruit", "assets/image/scene2/raiseArmy/recruitArmy/btnGoRecruit.png");
  addSwitch("_btnGoMission", "assets/image/scene2/raiseArmy/recruitArmy/btnGoMission.png");
  controls.insertWithTag("_imgMsgBg", newImage(armyArt::costPlate)).at(365, 38, Right).width(239.9283);
  controls.insertWithTag("_rtxtAttack", newRichText({.text = "我的军力:12345678", .size = 20, .color = kSilver}))
      .at(245, 38);
  return root;
}

/// The mission panel, about the screen's middle.
Prefab createDownView_1() {
  Prefab root;
  root.insertWithTag("img_135", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgBg1.jpg")).sized(750, 1624);
  // The design puts the rule lines "648 units below the origin" and "623 units below the origin" and the one-key
  // button "`layout.getRelativeOffsetY(544.9431)` below the origin". This departs from those numbers: the origin is the
  // screen's middle, which a taller screen already moves down by half its extra height, so the design's formula would
  // put the button 23 below a 1624 screen's bottom and leave the fixed rule lines inside the list's lower part. The
  // rule lines, their bullets and the button go through `getRelativeOffsetMiddleY` instead, which keeps each as far
  // from the bottom edge as on the 1334 canvas.
  root.insertWithTag("_rtxtMsg2", newRule("玩家消耗军饷招募将领，可获得军力，获得将按照军力排名"))
      .at(-170, getRelativeOffsetMiddleY(648), Left);
  root.insertWithTag("_imgTip2", newBullet()).at(-183, getRelativeOffsetMiddleY(648));
  root.insertWithTag("_scrollView", newBouncingScrollView(746, getRelativeOffsetY(869))).at(-373, 175, Left);
  root.insertWithTag("_rtxtMsg1", newRule("玩家活动结束后，势力涨幅与军饷均补计入下一次活动中"))
      .at(-170, getRelativeOffsetMiddleY(623), Left);
  root.insertWithTag("_imgTip1", newBullet()).at(-183, getRelativeOffsetMiddleY(623));
  root.insertWithTag("_btnOneKey", newOverButton("assets/image/scene2/chapter/btnOne.png"))
      .at(-300, getRelativeOffsetMiddleY(544.9431));
  return root;
}

void addRecruitRules(Handle root) {
  root.insertWithTag("_imgTip1", newBullet()).at(kBulletX, 628);
  root.insertWithTag("_rtxtMsg1", newRule("炮不属于将领，不含军力，只可攻击其他玩家的将领，无法被攻击"))
      .at(kRuleX, 628, Left);
  root.insertWithTag("_rtxtMsg2", newRule("活动结束前60分钟，无法使用十连招募")).at(kRuleX, 652, Left);
  root.insertWithTag("_imgTip2", newBullet()).at(kBulletX, 652);
  root.insertWithTag("_imgTip3", newBullet()).at(kBulletX, 601);
  root.insertWithTag("_rtxtMsg3", newRule("活动中招募的炮和将领只在本次活动内有效，活动结束后将自动清除"))
      .at(kRuleX, 601, Left);
}

void addRecruitButtons(Handle root) {
  constexpr double kButtonX = 187, kButtonY = 496;
  auto addOffer = [&](std::string_view kind, double x, std::string_view cost, Prefab button) {
    auto offer = root.insertWithTag(Joined("_g", kind), newGroup()).at(x, kButtonY + 56);
    offer.insertWithTag("img_78", newSprite9Image({armyArt::costPlate, {12, 92, 12, 92}, 355}));
    offer.insertWithTag(Joined("_rtxt", kind, "Msg"), newRichText({.text = cost, .size = 22, .color = kSilver}));
    offer.insertWithTag(Joined("_btn", kind), std::move(button)).at(0, -56);
  };
  addOffer("OneRecruit", -kButtonX, "每次消耗军饷:200/1000", common::btn_yellow::createBtn());
  addOffer("MultiRecruit", kButtonX, "五十连消耗军饷:200/1000", common::btn_red::createBtn());

  auto covers = root.insertWithTag("_gCD", newGroup()).at(0, kButtonY);
  for (int i = 1; i <= 2; ++i) {
    double x = i == 1 ? -kButtonX : kButtonX;
    auto cover = covers.insertWithTag(Joined("_gCD", i), newGroup());
    cover.insertWithTag(Joined("_imgMask", i), newSprite9Image({armyArt::cooldownMask, {24, 0, 24, 0}, 154, 57.4003}))
        .at(x, -2);
    cover.insertWithTag(Joined("_imgCD", i), newImage(armyArt::cooldown)).at(x, -2);
    cover.insertWithTag(Joined("_gNum", i), newGroup()).at(x - 17, -2);
  }
}

/// The recruit panel, about the screen's middle: six card slots around a seventh.
Prefab createDownView_2() {
  constexpr Point kSlots[] = {{0, -160},         {244.83, -28.47},  {240.31, 263.91}, {0, 342},
                              {-242.89, 263.91}, {-245.43, -28.47}, {0, 104.24}};
  Prefab root;
  root.insertWithTag("img_76", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgBg2.jpg")).sized(750, 1624);
  root.insertWithTag("_imgBottom", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgBottom.png"))
      .at(0, 680.96, Bottom)
      .sized(750, 103);
  addRecruitRules(root);
  root.insertWithTag("_gEffect", newGroup());
  auto cards = root.insertWithTag("_gMiddle", newGroup());
  int number = 0;
  for (Point slot : kSlots) cards.insertWithTag(Joined("item", ++number), newGroup()).at(slot);
  addRecruitButtons(root);
  return root;
}

/// What lies behind a card's figure. Returns `_gMain`.
Handle addCardBase(Handle root, Point back, Point light, std::string_view picture, Num pictureY) {
  auto background = root.insertWithTag("_gBg", newGroup()).at(back).scaled(0.83);
  background.insertWithTag("img_197", newImage("assets/image/scene2/raiseArmy/recruitArmy/img1.png"));
  auto card = root.insertWithTag("_gMain", newGroup());
  card.insertWithTag("_imgLight", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgLight.png"))
      .at(light)
      .scaled(1.01)
      .hidden();
  card.insertWithTag("_gImgBg", newGroup()).at(0, pictureY).insertWithTag("img_70", newImage(picture));
  return card;
}

/// The name slot and `_gMsg`, the plate for the two lines, which it returns.
Handle addCardPlates(Handle card, Num linesY) {
  card.insertWithTag("_gImgName", newGroup()).at(-70, -60);
  auto lines = card.insertWithTag("_gMsg", newGroup()).at(0, linesY);
  lines.insertWithTag("img_101", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgArmyMsg.png"));
  return lines;
}

void addDrawnCount(Handle card, Color fill) {
  auto plate = card.insertWithTag("_gDownMsg", newGroup()).at(0, 52);
  plate.insertWithTag("img_26", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgArmyBg2.png"));
  plate.insertWithTag("_rtxtChouEffect", newRichText({.text = "数量x2", .size = 22, .color = fill}));
}

Owned newCardLine(std::string_view text, Num width = {}) {
  return newRichText({.text = text, .size = 18, .width = width, .color = kCardText});
}

/// A general's card, centred on its origin.
Prefab createArmyItem() {
  Prefab root;
  auto card = addCardBase(root, {0, 0}, {1, 1}, "assets/image/scene2/raiseArmy/recruitArmy/imgArmyBg.png", 0);
  auto masked = card.insertWithTag("Mask_1", cui::newGroup()).scaled(0.81);
  masked.mask("assets/image/scene2/raiseArmy/recruitArmy/mask.jpg").insertWithTag("_gImgRole", newGroup()).scaled(0.4);
  auto lines = addCardPlates(card, 85);
  lines.insertWithTag("_rtxtArmyForce", newCardLine("单个军力：1000")).at(-75, 3, TopLeft);
  lines.insertWithTag("_rtxtNum", newCardLine("当前数量：1000")).at(-75, -20, TopLeft);
  addDrawnCount(card, kCardText);
  return root;
}

/// The cannon's card, centred on its origin. Its `_rtxtArmyForce` holds the count and its `_rtxtNum` the effect.
Prefab createPaoItem() {
  Prefab root;
  auto card = addCardBase(root, {0.28, 6.26}, {0, 11}, "assets/image/scene2/raiseArmy/recruitArmy/imgArmyBg1.png", 8);
  card.insertWithTag("_gImgRole", newGroup()).scaled(0.33);
  auto lines = addCardPlates(card, 90);
  lines.insertWithTag("_rtxtArmyForce", newCardLine("当前数量：1000")).at(-102, -25, TopLeft);
  lines.insertWithTag("_rtxtNum", newCardLine("效果：有概率随机击败敌方一名将领", 191.8866)).at(-102, -3, TopLeft);
  addDrawnCount(card, color::white);
  return root;
}

/// The result of one recruit, centred on its origin.
Prefab createArmyAward() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(0, -129);
  root.insertWithTag("_gLable", newGroup()).at(-190, -300);
  root.insertWithTag("img_186", newImage(armyArt::awardPlate)).at(0, 165);
  addRecruitLines(root, 20, {132, 173, 203});
  return root;
}

/// The result of many recruits at once, centred on its origin.
Prefab createArmyAwardAll() {
  Prefab root;
  root.insertWithTag("img_188", newImage("assets/image/scene2/raiseArmy/recruitArmy/cn_imgSuccess.png")).at(0, -535);
  root.insertWithTag("img_189", newSprite9Image({armyArt::countPlate, {16, 122, 14, 112}, 341.9999, 45}))
      .at(0, -464.83);
  root.insertWithTag("_rtxtMyArmyPower", newText({.text = "获得总军力x1000", .size = 22, .color = kGainGreen}))
      .at(0, -464.83);
  // The design gives the view `getRelativeOffsetY(1104)` high, to grow with the screen. Its top stays 441.69 above the
  // middle, which a taller screen moves down by half its extra height, so it grows by that half only
  // (`getRelativeOffsetMiddleY`): its foot keeps 4.7 above the bottom edge on every screen, where the whole extra
  // height would put it 140 below a 1624 screen.
  root.insertWithTag("_scrollView", newBouncingScrollView(712, getRelativeOffsetMiddleY(1104))).at(0, -441.69, Top);
  return root;
}

}  // namespace

FABS_MODULE(createCommanderView, createDownView_1, createDownView_2, createArmyItem, createPaoItem, createArmyAward,
            createArmyAwardAll);
// The commander screen: a top frame with the commander, and under it a slot for the lower panel.
FABS_PLACE(screen, createCommanderView);
// Both recruit results are built around their centre, the screen's middle; the result list of many recruits reaches
// down to the bottom edge, as the factory says.
FABS_PLACE(popup, createArmyAwardAll);
FABS_PLACE(popup, createArmyAward);
// The mission and recruit panels are "built around its origin, which the commander screen places at the screen's
// middle", in its `_gDown`. The mission panel's button and rule lines keep to the bottom edge, where the design's
// numbers would not: the factory says why.
FABS_PLACE(in("createCommanderView", "_gDown").centredOnOrigin(), createDownView_1);
FABS_PLACE(in("createCommanderView", "_gDown")
               .centredOnOrigin()
               .larger(edge::bottom.onShort(),
                       "the bottom strip hangs 681 below the centre, 14 past a 1334 screen's bottom"),
           createDownView_2);
// The general card is "built around its centre", and the cannon card "has the same tree"; they stand in the recruit
// panel's unit places, the first `item1` at (0, -160).
FABS_PLACE(in("createDownView_2", "_gMiddle/item1").centredOnOrigin(), createArmyItem, createPaoItem);
}  // namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs
