// The investigation's boss fight, its interlude and its outcomes.
#include "assets/fabs/active/bwEventNoteView/investigationParts.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2 {
namespace {

// Builds the node trees of a boss fight, the card shown between its scenes and the banners for
// losing and winning. createFightView stacks background, dimmer, boss, boss information, own role
// and top bar in that order, so the bar ends up over the rest. addBossInfo passes its own group on
// to addFightActions, which makes the action area move with the information above it. The
// interlude is laid out about its origin, the other three in screen coordinates.
constexpr std::string_view kFigureMask = "assets/image/other/mask2.jpg";

// Holds the nodes of several states at once: a cooldown, an owner, a notice and two buttons. The
// buttons at y -55 and -52 and the waiting picture at -41 cover nearly the same spot, and nothing
// here hides one of them, so the code using the screen has to choose.
void addFightActions(Handle info) {
  auto actions = info.insertWithTag("_gMidBtn", newGroup()).at(0, -10);
  auto cooldown = actions.insertWithTag("_g_cd", newGroup());
  const Sprite9Options plate{"assets/newImage/common/image9/img25.png", {9, 60, 9, 60}, 291.4518, 45.9975};
  cooldown.insertWithTag("imgPlate", newSprite9Image(plate)).at(0, 38);
  cooldown.insertWithTag("_txt_cd", newRichText({.text = "WW:WW:WW", .size = 30, .color = color::green})).at(0, 38);
  cooldown.insertWithTag("imgWait", newImage("assets/newImage/scene/summerPalace/button/btn12.png")).at(0, -41);

  // The name plate reaches 91.6 to the left of this group, which is 361.08 left of the screen's
  // centre line at 375, so only about 14 remain before the edge.
  auto owner = actions.insertWithTag("_g_belong", newGroup()).at(-269.49, -46);
  owner.insertWithTag("_g_belonghead", newGroup());
  owner.insertWithTag("imgMark", newImage("assets/newImage/scene/newManyBoss/image/image69.png")).at(-36, -36);
  owner.insertWithTag("imgPlate", newImage(kStrip)).at(0, 67.67).sized(183.1873, 33.2327);
  owner.insertWithTag("_txt_bename", newText()).at(0, 67.67);

  auto notice = actions.insertWithTag("_g_nofight", newGroup()).at(0, 71);
  notice.insertWithTag("imgStrip", newImage("assets/newImage/scene/newRechargeReward/bg/timgBg.png")).width(543.1705);
  notice.insertWithTag("_bm_tip", newBMText({.size = 32, .font = font::activeTip, .charSpace = 5}));
  actions.insertWithTag("_btn_fight", newOverButton("assets/newImage/common/button/btn17.png")).at(0, -55);
  actions.insertWithTag("_btn_helpfight", newTintButton("assets/newImage/scene/bwEventNote/btn/btn9.png")).at(0, -52);
}

// Everything but the actions is stacked upwards from the origin. The name is anchored at its
// bottom, 23.6 above the bar's centre, so a name that wraps at 534.4355 grows up and away from the
// bar. The bar's 50 is just a starting value.
void addBossInfo(Handle root) {
  auto info = root.insertWithTag("gUp", newGroup()).at(375, getRelativeOffsetMiddleY(726.0325));
  info.insertWithTag("_img_infobg", newImage("assets/newImage/common/image9/img88.png"))
      .at(0, -141, Bottom)
      .width(638.4091);
  const ProgressOptions bar{.sBgPath = "assets/newImage/common/progress/2_bg.png",
                            .sProgressPath = "assets/newImage/common/progress/2.png",
                            .iBgWidth = 577.9844};
  info.insertWithTag("_pro_enemyBlood", newProgress(bar)).at(0, -165).setValue(50);
  info.insertWithTag("_txt_hp", newStrokeText({.strokeColor = color::darkOutline})).at(0, -165);
  info.insertWithTag("_txt_upName", newRichText({.size = 26, .width = 534.4355, .align = 0.5, .yDis = "3"}))
      .at(0, -188.6, Bottom);
  info.insertWithTag("_g_chat", newGroup()).at(210.52, -519);
  addFightActions(info);
}

void addOwnRole(Handle root) {
  auto bottom = root.insertWithTag("BottomRole", newGroup()).at(375, getRelativeOffsetY(1334));
  // The mask belongs to the window, so it cuts the figure inserted into it but not the health
  // plate or the help group, which are the window's siblings.
  auto window = bottom.insertWithTag("maskRole", cui::newGroup()).at(0, -67).mask(kFigureMask);
  window.insertWithTag("_g_myRole", newGroup()).at(0, -200);
  bottom.insertWithTag("_g_btnhelp", newGroup()).at(257.61, -166);
  auto hp = bottom.insertWithTag("g_txt", newGroup()).at(0, -56);
  hp.insertWithTag("imgPlate", newSprite9Image({art::plate, {14, 70, 14, 70}, 428.0992, 47.6222}));
  hp.insertWithTag("_txt_myhp", newText());
  bottom.insertWithTag("_img_my", newImage("assets/newImage/scene/newManyBoss/cn/cn_wsgs.png")).at(-195.42, -140);
}

/// The fight, full screen.
Prefab createFightView() {
  Prefab root;
  // Centred on the real screen height, so the picture covers screens up to 1725 high. At a height
  // of 1624 its centre is at 812 and it overhangs by 50.5 at top and bottom.
  auto background = root.insertWithTag("_g_bg", newGroup()).at(375, 0.5 * H());
  background.insertWithTag("imgBg", newImage("assets/newImage/scene/bwEventNote/bg/bg7_2.jpg")).sized(1400, 1725);
  // Inserted between the background and the boss, so that it darkens only the picture behind the
  // fight.
  root.insertWithTag("rectDimmer", newDimmer(153));
  root.insertWithTag("_g_boss", newGroup()).at(365.77, getRelativeOffsetMiddleY(344.9035));
  addBossInfo(root);
  addOwnRole(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  return root;
}

/// Full screen, centred on the origin. The upper picture and the lower strip wait off screen to slide in. The camp
/// wars' interlude card, whose positions it keeps, the picture's group at its exact 752.3439 right of the origin.
Prefab createFightInterlude() {
  Prefab root;
  root.insertWithTag("img_120", newImage("assets/image/bg/yamen/yamen_bg19.jpg")).sized(750, 1624);
  // The picture is 750 wide about this point, so its left edge waits at 377.34, just 2.34 beyond
  // the card's right edge at 375. An x below 750 would let a strip of it show before it slides in.
  auto picture = root.insertWithTag("_gImgBg", newGroup()).at(752.3439, -436.92);
  picture.insertWithTag("imgServantBg", newImage("assets/image/bg/yamen/yamen_bg14.png")).sized(750, 836);
  auto window = root.insertWithTag("_gRole", cui::newGroup()).at(53.38, -80).mask(kFigureMask);
  window.insertWithTag("_gImgRole", newGroup()).at(25.06, -244.91);
  auto name = root.insertWithTag("_g_bossName", newGroup()).at(250.98, -319.69);
  name.insertWithTag("imgPlate", newImage("assets/newImage/scene/bwEventNote/image/17.png"));
  name.insertWithTag("_bm_name", newBMText({.font = font::activeTip}));

  // Title and strip travel together in this group; bringing its x to 0 centres the strip on the
  // card.
  auto info = root.insertWithTag("_gInfo", newGroup()).at(-758.42, 4.41);
  info.insertWithTag("_gTitle", newGroup()).at(78.21, 73.31);
  auto strip = info.insertWithTag("_gDownBg", newGroup()).at(0, 176.05);
  strip.insertWithTag("imgPlate", newImage("assets/newImage/scene/flagBattle/img34.png"));
  strip.insertWithTag("_txtName", newText({.size = 36, .color = color::highlight})).at(0, -6.56);
  return root;
}

/// The banner of a lost fight, in screen coordinates.
Prefab createFailPopView() {
  Prefab root;
  families::addBanner(root, "imgBg", 470.5513, art::lossBanner).at(375, 455.56);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(381.44, 625.11);
  root.insertWithTag("_txt_tip", newRichText({.size = 28, .width = 611.8394, .align = 0.5})).at(370.71, 791.44);
  return root;
}

/// The banner of a won fight with its awards, in screen coordinates.
Prefab createWinPopView() {
  Prefab root;
  families::addBanner(root, "_img_bg", 442.1685).at(372.31, 366.48);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(375, 537.45);
  // Anchored at its top, unlike the text of the lost fight, so it grows downwards only. It has
  // 45.81 before the origin of the awards group at 659.71, which does not move with it.
  root.insertWithTag("_txt_tip", newRichText({.width = 679.1763, .align = 0.5})).at(375, 613.9, Top);
  root.insertWithTag("_g_award", newGroup()).at(375, 659.71);
  return root;
}

}  // namespace

FABS_MODULE(createFightView, createFightInterlude, createFailPopView, createWinPopView);
// The boss fight screen, "full screen", its top bar inserted last.
FABS_PLACE(screen, createFightView);
// The fail and win popups, each "laid out on the design canvas; no dimming layer, no button".
FABS_PLACE(screen, createFailPopView, createWinPopView);
// The interlude card's 750 x 1624 background is centred on the group's origin.
FABS_PLACE(
    popup.larger(
        edge::sides | edge::top,
        "the upper picture waits past the right edge and above the top, the lower strip past the left, to slide in"),
    createFightInterlude);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs2
