// What stands on and over a coin pusher's desk: dancers, slots, rewards and the desk's NPC.
#include "assets/fabs/active/ovuCoinPushView/coinPusherLook.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs2 {
namespace {

Owned newDancerIcon(int number) {
  return newImage(Joined("assets/newImage/scene/ovuCoinPush/dynamic/dancer2/icon2_", number, ".png"));
}

Owned newExperienceTrack(Num width) { return newSprite9Image({kBarTrack, {11, 13, 11, 13}, width}); }

Owned newExperienceBar(Num width) {
  return newProgress({.sBgPath = kNoBackground, .sProgressPath = kBarFill, .iBgWidth = width});
}

/// A dancer on her stand; the origin is the stand's foot.
Prefab createDancerItem() {
  auto newNumber = [](std::string_view text) { return newOutlined(24, color::highlight, {126, 57, 39}, 2, text); };
  Prefab root;
  root.insertWithTag("img_stand", newImage("assets/newImage/scene/ovuCoinPush/image/img38.png")).at(0, -9.9);
  root.insertWithTag("_g_dancer", newGroup()).at(0, -94).scaled(0.45);
  root.insertWithTag("_g_infoBg", newGroup()).at(4.3, -17.5);
  root.insertWithTag("_txt_lv", newNumber("111")).at(-45.3, -12.9);
  root.insertWithTag("_txt_num", newNumber("18")).at(16.3, -14.5);
  return root;
}

/// A dancer's transition; the origin is her figure.
Prefab createDancerTran() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_g_dancer", newGroup());
  root.insertWithTag("img_lvBg", newImage("assets/image/bg/bg306.png")).at(0, 351.6);
  root.insertWithTag("_txt_lv", newText({.size = 43, .color = color::lemon})).at(0, 350.2);
  root.insertWithTag("_bm_tip", newBMText({.size = 80, .font = font::activeTip})).at(0, 471.9);
  return root;
}

/// A slot, centred on its origin.
Prefab createSlotItem() {
  Prefab root;
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/ovuCoinPush/image/img44.png"));
  root.insertWithTag("_g_role", newGroup()).insertWithTag("img_13", newDancerIcon(1)).sized(57, 57);
  return root;
}

/// A big reward; the origin is its dancer.
Prefab createBigRewardItem() {
  Prefab root;
  root.insertWithTag("_g_dancer", newGroup());
  auto badge = root.insertWithTag("_g_num", newGroup()).at(66.6, -40.3);
  badge.insertWithTag("img_badge", newImage("assets/newImage/scene/ovuCoinPush/image/img15.png"));
  root.insertWithTag("_txt_big", newOutlined(50, color::white, {106, 53, 42}, 4, "300")).at(65.5, 0);
  return root;
}

/// A small reward, centred on its origin.
Prefab createSmallRewardItem() {
  constexpr Sprite9Options kLight{"assets/newImage/scene/nineSnakeWar/btn/btn107_over.png", {16, 48, 16, 47}, 141};
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_img_light", newSprite9Image(kLight));
  root.insertWithTag("_txt_reward", newRichText({.size = 26}));
  return root;
}

/// A big coin with its amount, centred on its origin.
Prefab createBigCoin() {
  Prefab root;
  root.insertWithTag("img_coin", newImage(kBigCoin));
  root.insertWithTag("_txt_money", newOutlined(39, {247, 241, 189}, {175, 105, 27})).at(0, -6);
  return root;
}

/// A notice whose plate follows its width, centred on its origin.
Prefab createNoticeItem() {
  Prefab root;
  auto plate = root.insertWithTag("img_bg", newImage(kPlate)).height(32.6);
  root.insertWithTag("_txt_notice", newRichText({.size = 20, .change_comp = plate, .change_w = 1, .change_ow = 88}));
  return root;
}

/// The pictures of the start animation, in screen coordinates.
Prefab createStartAnim() {
  Prefab root;
  root.insertWithTag("bg", newImage("assets/newImage/scene/hundredLeader/image/img39.png")).at(375, 667, Bottom);
  root.insertWithTag("go_titleBg", newImage("assets/newImage/scene/ovuCoinPush/language/cn_3.png")).at(375, 746.7);
  return root;
}

void addNpcStanding(Handle root) {
  constexpr double kLeft = -287.5;
  auto standing = root.insertWithTag("_g_come", newGroup());
  auto level = standing.insertWithTag("_g_lv", newGroup()).at(kLeft, 69.1);
  level.insertWithTag("_txt_lv", newText({.size = 30, .color = color::body})).anchor(Left);
  level.insertWithTag("_g_star", newGroup()).at(-95.7, 0);

  auto experience = standing.insertWithTag("_g_proTip", newGroup()).at(kLeft, 160.6);
  experience.insertWithTag("_txt_exptip", newText({.size = 30, .color = color::body})).anchor(Left);
  auto bar = experience.insertWithTag("_g_pro", newGroup()).at(333.9, 3.9);
  bar.insertWithTag("img_track", newExperienceTrack(519)).scaled(0.774, 1);
  bar.insertWithTag("pro_exp", newExperienceBar(500.6)).scaled(0.774, 1).setValue(100);
  bar.insertWithTag("_txt_pro", newBarText());

  standing.insertWithTag("_txt_mony", newBodyText({.size = 30})).at(kLeft, 114.9, Left);
}

/// The NPC's arrival, centred on its origin. Its standing and its tip share one area.
Prefab createNpcCome() {
  Prefab root;
  root.insertWithTag("_img_bg", newImage("assets/newImage/scene/ovuCoinPush/bg/bg8.png")).sized(750, 795);
  auto name = root.insertWithTag("_g_name", newGroup()).at(-247.6, -3.7);
  name.insertWithTag("img_nameBg", newImage("assets/newImage/scene/ovuCoinPush/image/img43.png")).at(51.8, -14);
  name.insertWithTag("_bm_name", newBMText({.size = 60, .font = font::activeTip, .charSpace = 8})).anchor(Left);
  const RichTextOptions footnote{.size = 28, .width = 473.7, .color = color::body, .align = 0.5, .yDis = "15"};
  root.insertWithTag("_txt_tip", newRichText(footnote)).at(0, 303);
  root.insertWithTag("_g_npc", newGroup()).at(161.1, -12.1);
  addNpcStanding(root);

  auto tip = root.insertWithTag("_g_tip", newGroup()).at(-102.2, 70);
  tip.insertWithTag("_txt_tip2", newRichText({.size = 28, .width = 411.3, .yDis = "-18"})).at(-145.4, 0, TopLeft);
  auto reward = tip.insertWithTag("_g_reward", newGroup()).at(0, -30);
  reward.insertWithTag("img_rewardBg", newImage("assets/newImage/scene/ovuCoinPush/image/img23.png"));
  reward.insertWithTag("_bm_reward", newBMText({.size = 40, .font = font::activeTip, .lineSpace = 5})).at(-23, -3);

  auto dancers = root.insertWithTag("_g_three", newGroup()).at(0, -10);
  dancers.insertWithTag("img_99", newDancerIcon(1)).at(-20, 0).sized(57, 57);
  dancers.insertWithTag("img_99_0", newDancerIcon(2)).sized(57, 57);
  dancers.insertWithTag("img_99_1", newDancerIcon(3)).at(20, 0).sized(57, 57);
  return root;
}

/// The NPC's reward wheel, in screen coordinates.
Prefab createNpcReward() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/ovuCoinPush/bg/bg4.png")).at(375, 723.8);
  root.insertWithTag("_g_npcComp", newGroup()).at(91.9, 116.3);
  root.insertWithTag("_g_npc", newGroup()).at(379.3, 712.9).scaled(0.6);
  auto wheel = root.insertWithTag("_g_tur", newGroup()).at(375, 723).insertWithTag("g_bg", newGroup());
  wheel.insertWithTag("_img_dark1", newImage("assets/newImage/scene/ovuCoinPush/image/img11.png"));
  wheel.insertWithTag("_img_light1", newImage("assets/newImage/scene/ovuCoinPush/image/img10.png"));
  wheel.insertWithTag("img_cover", newImage("assets/newImage/scene/ovuCoinPush/bg/bg2.png")).hidden();
  root.insertWithTag("_img_select", newImage("assets/newImage/scene/ovuCoinPush/image/img35.png"))
      .at(375.3, 464)
      .rotated(-90);
  root.insertWithTag("_g_chat", newGroup()).at(352, 653.3);
  root.insertWithTag("_img_arrow", newImage("assets/newImage/scene/ovuCoinPush/image/img28.png")).at(373.4, 335.5, Top);
  return root;
}

/// The NPC's strip on the desk; the origin is its head.
Prefab createNpcComp() {
  constexpr Sprite9Options kNpcPlate{"assets/newImage/scene/ovuCoinPush/image/img5.png", {11, 10, 11, 10}, 241.2};
  constexpr Sprite9Options kBubble{
      "assets/newImage/scene/nineSnakeWar/image/img339.png", {76, 53, 76, 53}, 141.2, 201.1};
  Prefab root;
  root.insertWithTag("_img_npcbg", newSprite9Image(kNpcPlate)).at(33.6, -15.4, Left);
  root.insertWithTag("img_track", newExperienceTrack(508)).at(37.5, 14.5, Left);
  root.insertWithTag("img_headBg", newImage("assets/image/headBg/headBg11.png"));
  root.insertWithTag("_g_npc", newGroup()).at(0, -10.2);
  root.insertWithTag("_g_star", newGroup()).at(187.3, -15.4).scaled(0.55);
  auto preview = root.insertWithTag("_g_showReward", newGroup()).at(591.8, 165.9);
  preview.insertWithTag("img_bubble", newSprite9Image(kBubble));
  preview.insertWithTag("_g_reward", newGroup()).at(0, 21.6);
  root.insertWithTag("_pro_exp", newExperienceBar(489.6)).at(291.5, 14.5).setValue(100);
  root.insertWithTag("_txt_npc", newText({.size = 22, .color = color::body})).at(55.2, -15.4, Left);
  root.insertWithTag("_txt_exp", newBarText()).at(291.5, 13.4);
  root.insertWithTag("_btn_reward", newTintButton("assets/newImage/scene/ovuCoinPush/btn/btn1.png"))
      .at(602, 7)
      .width(106);
  root.insertWithTag("_bm_btn", newBMText({.font = font::btnTitle, .charSpace = -2})).at(602, 41.7);
  root.insertWithTag("_img_arrow", newImage("assets/newImage/scene/ovuCoinPush/image/arrow1.png")).at(602, -61.3);
  return root;
}

}  // namespace

FABS_MODULE(createDancerItem, createDancerTran, createSlotItem, createBigRewardItem, createSmallRewardItem,
            createBigCoin, createNoticeItem, createStartAnim, createNpcCome, createNpcReward, createNpcComp);
// The start animation's two images and the NPC's reward scene, in screen coordinates.
FABS_PLACE(screen, createStartAnim, createNpcReward);
// The NPC's arrival panel, 750 by 795, is centred on the root's origin.
FABS_PLACE(popup, createNpcCome);
// "Where the controller places each piece" is left open, and the desk screen names no place for a dancer's
// transition, a big or small reward, a big coin or a notice line: each is shown alone.
FABS_PLACE(row, createDancerTran, createBigRewardItem, createSmallRewardItem);
// The big coin "centred on the origin, and its amount"; the notice's plate "centred on the origin, and the notice over
// it".
FABS_PLACE(row.centredOnOrigin(), createBigCoin, createNoticeItem);
// The desk screen "has places whose names match several of them (`_g_npcComp` for `createNpcComp`, the slot places of
// `_g_slot` for `createSlotItem`, the dancer places of `_g_dancer` for `createDancerItem`)": `_g_npcComp` is "the place
// of the NPC's panel", whose strip "runs from the NPC's head at the origin", and a slot's light is "centred on the
// origin". Each stands on the first of its places.
FABS_PLACE(in("createDeskView", "_g_npcComp").at(0, 0), createNpcComp);
FABS_PLACE(in("createDeskView", "_g_slot/g_slot_1").at(0, 0), createSlotItem);
FABS_PLACE(in("createDeskView", "_g_dancer/g_dan1").at(0, 0), createDancerItem);
}  // namespace assets::fabs::active::ovuCoinPushView::ovuCoinPushFabs2
