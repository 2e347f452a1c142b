// The island's boss fight and its damage ranks.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1 {
namespace {

using namespace dungeon;

void addControls(Handle boss) {
  auto controls = boss.insertWithTag("_gMidBtn", newGroup());
  auto cooldown = controls.insertWithTag("_g_cd", newGroup());
  cooldown.insertWithTag("img_1724", newCooldownPlate(291.4518)).at(-80, 0);
  cooldown.insertWithTag("img_204", newImage("assets/newImage/scene/summerPalace/button/btn12.png")).at(-220, 0);
  cooldown.insertWithTag("_txt_cd", newRichText({.text = "WW:WW:WW", .size = 30, .color = kCooldownColor})).at(-65, 0);
  cooldown.insertWithTag("_btn_mark", newTintButton(kMarkButton)).at(170, 0);
  cooldown.insertWithTag("_img_mark", newImage("assets/newImage/scene/summerPalace/tip/cn_tip3.png"))
      .at(170, 25)
      .scaled(1.3);
  controls.insertWithTag("_btn_fight", newOverButton(kFightButton)).hidden();
}

void addBossPanel(Handle root) {
  auto boss = root.insertWithTag("gUp", newGroup()).at(375, getRelativeOffsetMiddleY(726.0325));
  boss.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/bg/20.png", {171, 46, 5, 46}}))
      .at(0, -334, Top)
      .height(261.5517);
  boss.insertWithTag("_img_namebg", newImage(kNamePlate)).at(-250, -520);
  boss.insertWithTag("_g_name", newGroup()).at(-250, -520);

  auto blood = boss.insertWithTag("gBlood", newGroup()).at(0, -180);
  blood.insertWithTag("_pro_enemyBlood", newHpBar(577.9844)).setValue(50);
  blood.insertWithTag("_txt_hp", newBarValue());
  boss.insertWithTag("_g_chat", newGroup()).at(190, -570);
  addCarriedBox(boss, 168.4136, 40.007).at(220, -410);

  auto texts = boss.insertWithTag("gRTip", newGroup());
  texts.insertWithTag("_img_boss", newImage(kBossTag)).at(0, -278);
  texts.insertWithTag("_txt_upName", newText({.text = "Boss", .size = 26, .color = color::highlight})).at(0, -222);
  texts.insertWithTag("_txt_tip", newRichText({.width = 578.0408, .align = 0.5, .yDis = "10"})).at(0, -125);
  addControls(boss);
}

/// Parked beyond the right edge, with only its tab in view.
void addRankDrawer(Handle root) {
  auto drawer = root.insertWithTag("_g_rank", newGroup()).at(1138, 325);
  drawer.insertWithTag("img_comboxBg", newImage("assets/newImage/scene/nineSnakeWar/image/img339.png"))
      .anchor(Right)
      .sized(389.5946, 409.9331);
  drawer.insertWithTag("_img_combox", newImage("assets/newImage/scene/nineSnakeWar/image/img342.png"))
      .at(-410, 0)
      .rotated(180);
  drawer.insertWithTag("_txt_ranktip", newStrokeText({.size = 20, .width = 22, .color = {245, 207, 162}})).at(-406, 0);
  drawer.insertWithTag("_cl_rank", newColumnList({.width = 366, .height = 358, .hAlign = 1, .lineGap = 0}))
      .at(-10.57, 0, Right);
  drawer.insertWithTag("_txt_none", newText({.color = color::grey})).at(-195, 0);
}

void addPlayer(Handle root) {
  auto player = root.insertWithTag("BottomRole", newGroup()).at(375, getRelativeOffsetY(1334));
  player.insertWithTag("_g_myRole", newGroup()).at(0, -297).scaled(0.6);
  auto strip = player.insertWithTag("_g_txt", newGroup());
  strip.insertWithTag("imgBot", newHpStrip()).anchor(Bottom);
  strip.insertWithTag("_btn_skip", newTintButton("assets/newImage/scene/summerPalace/button/btn9.png")).at(290, -151);
  strip.insertWithTag("_pro_myHp", newHpBar(715.2772, {8, 34, 8, 34})).at(0, -26).setValue(100);
  strip.insertWithTag("_txt_myhp", newBarValue()).at(0, -26);
}

/// Boss fight, full screen.
Prefab createFightView() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("rt_5", newDimmer(114));
  root.insertWithTag("_img_light", newImage("assets/newImage/scene/plaiIsland/image/img6.png"))
      .at(389.9774, getRelativeOffsetMiddleY(250.589))
      .sized(750, 589);
  root.insertWithTag("_gImgUpRole", newGroup()).at(375, getRelativeOffsetMiddleY(350.03));
  addBossPanel(root);
  addRankDrawer(root);
  addPlayer(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(374.9996, 38);
  return root;
}

/// A player's damage; the origin is the row's top-left corner.
Prefab createRankItem() {
  Prefab root;
  auto addBackgrounds = [&](int look, std::string_view path) {
    for (int copy : {1, 2}) {
      root.insertWithTag(Joined("_img_bg", look, "_", copy), newImage(path))
          .anchor(TopLeft)
          .sized(328, 70)
          .scaled(1.0971, 1);
    }
  };
  addBackgrounds(1, "assets/newImage/scene/nineSnakeWar/image/img340.png");
  addBackgrounds(2, "assets/newImage/scene/plaiIsland/image/img15.png");
  root.insertWithTag("img_534", newImage("assets/newImage/common/other/rank4.png")).at(38, 35).scaled(0.8);
  root.insertWithTag("_txt_index", newText({.text = "22", .size = 28, .color = {220, 220, 220}})).at(38, 35);
  root.insertWithTag("_txt_name", newText({.size = 22})).at(80, 21, Left);
  root.insertWithTag("_txt_hurt", newText({.size = 22})).at(80, 49, Left);
  return root;
}

}  // namespace

FABS_MODULE(createFightView, createRankItem);
// The boss fight screen, "full screen, over a dimming layer", its background group "at (375, `0.5 * _H`)".
FABS_PLACE(screen.larger(edge::right | edge::top,
                         "the rank drawer waits right of the right edge, the boss light reaches above the top"),
           createFightView);
// A row of the damage rank list `_cl_rank`, which lies in the rank drawer: shown where the list puts its first row,
// right of the right edge while the drawer waits there, "parked right of the screen's right edge at x 1138", until it
// slides in, its right end at the screen's right edge, 388 further left.
// It is "one damage rank row, its origin at the row's top-left corner", its backgrounds stretched "to 359.85 wide".
FABS_PLACE(in("createFightView", "_cl_rank")
               .box(359.85, 70)
               .larger(edge::right, "its list's drawer waits right of the right edge until it slides in")
               .broughtInBy(750 - 1138, 0),
           createRankItem);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1
