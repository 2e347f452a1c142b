// The FJ line's duels, and its bosses, who come one at a time.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/duelPopups.hpp"
#include "assets/fabs/common/families/duelScreen.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::fjBailiqiView::mainViewFabs {
namespace {

constexpr auto kLine = families::DuelLine::fj;

/// The duel, full screen.
Prefab createMainView() { return families::duelScreen(kLine); }

/// A duellist's HP bar, centred on the origin.
Prefab createFightAniPro() { return families::duelHpBar(kLine); }

/// The morale wheel, in screen coordinates.
Prefab createShiqiNum() { return families::moraleWheel(kLine); }

/// The event's opening picture, centred on the origin.
Prefab createFirstView() { return families::duelOpening(); }

/// Rank row of six columns, centred on the origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// Award popup with two tabs, full screen.
Prefab createAwardView() { return families::duelAwardPopup(); }

/// The list of boss awards, which hangs from the origin.
Prefab createBossAward() { return families::bossAwardList(); }

/// A titled row of that list; the origin is the top-left corner.
Prefab createBossAwardItem() { return families::bossAwardRow(); }

/// A row without title or note; the origin is the top-left corner.
Prefab createAwardItem() { return families::duelAwardRow(); }

/// Achievement popup, centred on the origin.
Prefab createAchieveView() { return families::duelAchievementPopup(); }

/// The blocks of a duel's result, centred on the origin.
Prefab createFightResultView() { return families::duelResultBlocks(); }

/// The boss fight, full screen.
Prefab createBossFightView() { return families::bossFightScreen(kLine); }

/// The boss's HP bar, centred on the origin.
Prefab createFightBossAniPro() { return families::bossHpBar(); }

void addBossCard(Handle root) {
  auto card = root.insertWithTag("gCard", newGroup()).at(375, 534);
  card.insertWithTag("imgCardBg", newImage("assets/newImage/scene/vtQiqinshi/image/card7.png"));
  auto window = card.insertWithTag("container", newContainer(750, 1000));
  auto masked = window.insertWithTag("maskRole", cui::newGroup()).at(0, -133);
  masked.mask("assets/newImage/scene/vtQiqinshi/image/imgMask.jpg");
  masked.insertWithTag("img_1", newImage("assets/newImage/scene/fjBailiqi/image/img15.png")).at(22, 20).scaled(0.82);
  const RichTextOptions name{.size = 28, .width = 330, .color = color::name, .align = 0.5};
  card.insertWithTag("_txtName", newRichText(name)).at(0, 118, Bottom);

  auto values = card.insertWithTag("_gOver", newGroup());
  values.insertWithTag("_txtAtk", newRichText({.size = 28, .color = color::name})).at(0, 144);
  families::addHpBar(values, "proHp", 300).at(0, 192);
  values.insertWithTag("_txtHP", newStrokeText({.text = "", .strokeColor = color::darkOutline})).at(0, 192);
  card.insertWithTag("_imgOver", newImage("assets/newImage/common/tip/cn_tip_yizhansheng.png")).at(0, 175).scaled(1.3);

  card.insertWithTag("_rectAward", newTouchArea(370, 100)).at(0, 18.6198);
  auto award = card.insertWithTag("_gAward", newGroup());
  award.insertWithTag("img_167", newImage(art::pagePanel)).at(0, 20).sized(341, 108).alpha255(127);
  award.insertWithTag("img_166", newImage("assets/newImage/scene/difangzhi/image/naneBg3.png")).at(0, -34).scaled(0.75);
  const StrokeTextOptions caption{.color = color::highlight, .strokeColor = {50, 23, 24}, .offset = 2};
  award.insertWithTag("_txtWin", newStrokeText(caption)).at(0, -34);
  award.insertWithTag("_gIcon", newGroup()).at(0, 30).scaled(0.75);
}

/// The boss's card over the choice of fighting, in screen coordinates.
Prefab createBossView() {
  Prefab root;
  addBossCard(root);
  auto speech = root.insertWithTag("gDialog", newGroup()).at(585.5248, 240.7859);
  const Sprite9Options bubble{"assets/newImage/common/other/dialog6.png", {43, 108, 43, 10}, 300, 142};
  speech.insertWithTag("imgDialog", newSprite9Image(bubble)).scaled(-1);
  speech.insertWithTag("_txtDialog", newRichText({.width = 260, .color = color::detail, .align = 0.5})).at(0, -13);

  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(375, 695);
  const Sprite9Options panel{"assets/newImage/scene/vtQiqinshi/image/img13.png", {14, 86, 14, 86}, 750, 309};
  bottom.insertWithTag("imgBg", newSprite9Image(panel)).at(0, 103.4, Top);
  const RichTextOptions question{.size = 28, .width = 630, .color = color::name, .align = 0.5};
  bottom.insertWithTag("_txtTip", newRichText(question)).at(0.0007, 220);
  bottom.insertWithTag("_btnFight", common::newBtn_yellow::createBtn()).at(-130, 330);
  bottom.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(130, 330);
  return root;
}

/// A boss fight's outcome and damage, centred on the origin.
Prefab createBossResult() {
  Prefab root;
  root.insertWithTag("_txtTip", newRichText({.color = color::name})).at(0, -40);
  root.insertWithTag("_txtDamage", newRichText({.color = color::green})).at(0, 5);
  root.insertWithTag("_gIcon", newGroup()).at(0, 100);
  return root;
}

/// Has no content.
Prefab createDetailView() { return emptyPrefab("DetailView"); }

}  // namespace

FABS_MODULE(createMainView, createFightAniPro, createShiqiNum, createFirstView, createRankViewItem, createAwardView,
            createBossAward, createBossAwardItem, createAwardItem, createAchieveView, createFightResultView,
            createBossFightView, createFightBossAniPro, createBossView, createBossResult, createDetailView);
// The morale wheel round the screen's middle, the boss fight on a full screen, and the boss card laid out on the design
// canvas with its root at the screen's origin.
FABS_PLACE(screen, createShiqiNum, createBossFightView, createBossView);
// "The HP bar of the fight screen, 240 wide; its tree is centred on the root's origin", "which fits the anchors
// `_gMyPro` and `_gEnemyPro`" of the fight screen's banner: it stands on the player's anchor, and the enemy's bar the
// same on the enemy's.
FABS_PLACE(in("createMainView", "_gMyPro").box(240, 0).centredOnOrigin(), createFightAniPro);
// "The HP bar of the boss fight, 740 wide, centred on the root's origin", which "has no anchor group" on the boss
// fight screen: shown alone.
FABS_PLACE(row.box(740, 0).centredOnOrigin(), createFightBossAniPro);
// The first view's picture, the achievement popup (its 546-high frame), the fight result's blocks and the boss
// fight's outcome are each centred on the root's origin; the detail view builds nothing.
FABS_PLACE(popup, createFirstView, createAchieveView, createFightResultView, createBossResult, createDetailView);
// A rank row 630 by 65, centred on its origin, for the award popup's rank list.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// A copy of the tabbed award popup: a full screen under its top bar with two tabs over a content panel.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// The duel's one fight screen, the two sides facing each other across the screen.
FABS_PLACE(screen.larger(edge::right | edge::top,
                         "the backgrounds are laid out for a 1624 screen and rise past the top of a 1334 one, and the "
                         "one-key plate runs past the right edge"),
           createMainView);
// Award rows drawn "at (0, 0)" from their top-left corner, their title plate "at (339.5, 28)": 679 wide about it.
FABS_PLACE(in("createBossAward", "_cusListView").box(679, 0).origin(0, 0), createBossAwardItem, createAwardItem);
// "The boss award list of `createBossAward` (680 wide, anchored at its top centre ...) fits the content panel when it
// stands at `_gContent`'s origin".
FABS_PLACE(in("createAwardView", "_gContent").box(680, 0).origin(340, 0), createBossAward);
}  // namespace assets::fabs::active::fjBailiqiView::mainViewFabs
