// The FJ dungeon's boss fight and its result.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::FJDungeonView::FJDungeonFabs {
namespace {

using namespace dungeon;

// Builds the upper half into the caller's root. Offsets count from the group's origin, which
// follows the screen's middle, so the negative y values place parts above it and moving the group
// carries the name, tip and controls along.
void addBoss(Handle root) {
  const Sprite9Options scorePlate{"assets/newImage/scene/FJDungeon/image/image2.png", {17, 30, 17, 30}, 105.5127};
  auto boss = root.insertWithTag("gUp", newGroup()).at(375, getRelativeOffsetMiddleY(681));
  boss.insertWithTag("_gImgUpRole", newGroup()).at(0, -130);
  boss.insertWithTag("_imgBoss", newImage("assets/newImage/scene/summerPalace/tip/cn_tip1.png")).at(0, -356).scaled(2);

  auto name = boss.insertWithTag("gUpName", newGroup()).at(0, -277);
  // The plate comes before the score because the score text is built from its handle. Both sit at
  // y 38 in a group at -277, so 239 above the boss origin; shift them together.
  auto plate = name.insertWithTag("imgSBg", newSprite9Image(scorePlate)).at(0, 38);
  name.insertWithTag("img_12", newBossNamePlate());
  name.insertWithTag("_txtUpName", newText({.text = "Boss", .size = 26, .color = {255, 233, 88}}));
  name.insertWithTag("_rtxtUpScore", newFittedRichText(plate, 52, {.text = "Score", .color = color::body})).at(0, 38);

  boss.insertWithTag("_gChat", newGroup()).at(-207, -555);
  addBossTip(boss, natural, color::body).at(0, -189);
  addFightControls(boss, -109, -107);
  boss.insertWithTag("_btnLetOff", newOverButton("assets/newImage/scene/FJDungeon/language/bnt1.png"));
}

// Builds the lower half from an origin on the screen's bottom edge, so a negative y rises into the
// screen. The x is half of W(), which gives 375 on a width of 750.
void addPlayer(Handle root) {
  auto player = root.insertWithTag("downObj", newGroup()).at(0.5 * W(), getRelativeOffsetY(1334));
  player.insertWithTag("_gDown", newGroup()).insertWithTag("_gImgDownRole", newGroup()).at(-10, -200).scaled(1.1);

  auto skills = player.insertWithTag("_gSkill", newGroup());
  // Both skill pictures share one spot and one scale, so they overlap whenever both are visible.
  skills.insertWithTag("_imgSkill3", newImage("assets/newImage/scene/FJDungeon/dynamic/event/4_3.png"))
      .at(0, -472)
      .scaled(2);
  skills.insertWithTag("_imgSkill4", newImage("assets/newImage/scene/FJDungeon/dynamic/event/4_4.png"))
      .at(0, -472)
      .scaled(2);

  // The anchor lies 10 below the screen's bottom edge, which is why the placement of
  // createFightView allows for a larger bottom.
  player.insertWithTag("imgBottomBg", newImage(kEdgeStrip)).at(0, 10, Top).sized(750, 56).flipped();
  player.insertWithTag("gBloodMy", newGroup()).at(0, -17).insertWithTag("_proMyBlood", newGroup());

  auto choices = player.insertWithTag("_gSkillBtn", newGroup()).at(0, -113);
  // With the group at x 375, the buttons stand at 80 and 670. Each caption repeats its button's x
  // and sits 30 lower, so move the pair together.
  choices.insertWithTag("_btnWrest", newTintButton("assets/newImage/scene/FJDungeon/btn/btn3.png")).at(-295, 0);
  choices.insertWithTag("_bmWrest", newIconCaption(56)).at(-295, 30);
  choices.insertWithTag("_btnKill", newTintButton("assets/newImage/scene/FJDungeon/btn/btn4.png")).at(295, 0);
  choices.insertWithTag("_bmKill", newIconCaption(56)).at(295, 30);
}

/// Boss fight, full screen.
Prefab createFightView() {
  Prefab root;
  addFightStage(root, "assets/newImage/scene/FJDungeon/bg/bg3.jpg", 1623);
  addBoss(root);
  // This holder hangs from the root, 15 below the top, and so stays put when the boss group moves.
  root.insertWithTag("gBloodEnemy", newGroup()).at(0.5 * W(), 15).insertWithTag("_proEnemyBlood", newGroup());
  addPlayer(root);
  return root;
}

/// The fight's result, hanging from its origin.
Prefab createFightResultView() {
  Prefab root;
  families::addBanner(root, "_imgBg", 514);
  root.insertWithTag("imgTitle", newImage(kFightResultTitle)).at(0, 136);
  // Offsets inside add to 304.6: the second text lands at 384.6 and the icons at 419.73.
  auto content = root.insertWithTag("_gContent", newGroup()).at(0, 304.6);
  content.insertWithTag("_txtInfo", newResultText());
  content.insertWithTag("_txtAdd", newRichText()).at(0, 80);
  content.insertWithTag("_gIcon", newGroup()).at(0, 115.13);
  return root;
}

}  // namespace

FABS_MODULE(createFightView, createFightResultView);
// A full-screen fight screen in three regions.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip is anchored 10 below the bottom edge"), createFightView);
// The fight result panel hangs down from the origin, a frame of its own.
FABS_PLACE(centred, createFightResultView);
}  // namespace assets::fabs::active::FJDungeonView::FJDungeonFabs
