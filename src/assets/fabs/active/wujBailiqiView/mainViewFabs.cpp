// The wuj line's duels, and its bosses, who are chosen from a list.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/duelPopups.hpp"
#include "assets/fabs/common/families/duelScreen.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::wujBailiqiView::mainViewFabs {
namespace {

constexpr auto kLine = families::DuelLine::wuj;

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

/// A boss fight's outcome with a value before and after it, centred on the origin.
Prefab createBossResult() {
  Prefab root;
  root.insertWithTag("_txtTip", newRichText({.color = color::name})).at(0, -40);
  auto gain = root.insertWithTag("_g_win", newGroup()).at(0, 10);
  gain.insertWithTag("_txt_pre", newBodyText()).at(-50, 0, Right);
  gain.insertWithTag("img_3", newImage("assets/image/other/guide.png")).rotated(-90);
  gain.insertWithTag("_txt_cur", newRichText({.color = color::yellow})).at(50, 0, Left);
  root.insertWithTag("_gIcon", newGroup()).at(0, 100);
  return root;
}

/// The list of bosses, centred on the origin.
Prefab createBossListView() { return families::bossListPopup(); }

/// A boss of that list; the origin is the top-left corner.
Prefab createBossListItem() {
  Prefab root = families::bossRowCard({8.5, 16}, 0.55);
  root.insertWithTag("_txt_atk", newRichText(families::bossValueStyle(24))).at(235, 85, Left);
  root.insertWithTag("_txt_hp", newRichText(families::bossValueStyle(24))).at(455.9051, 85, Left);
  families::addBossRowChallenge(root);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createFightAniPro, createShiqiNum, createFirstView, createRankViewItem, createAwardView,
            createBossAward, createBossAwardItem, createAwardItem, createAchieveView, createFightResultView,
            createBossFightView, createFightBossAniPro, createBossResult, createBossListView, createBossListItem);
// The morale wheel round the screen's middle and the boss fight on a full screen.
FABS_PLACE(screen, createShiqiNum, createBossFightView);
// The duel, a full screen laid out in design positions from the screen's top-left corner.
FABS_PLACE(
    screen.larger(edge::right | edge::top.onShort(),
                  "the header picture rises above a short screen and the one-key plate runs past the right edge"),
    createMainView);
// A copy of the tabbed award popup: a full screen under its top bar with two tab buttons over a content panel.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// "The HP bar of the fight screen, 240 wide; its tree is centred on the root's origin", "which fits the anchors
// `_gMyPro` and `_gEnemyPro`" of the fight screen's banner: it stands on the player's anchor, and the enemy's bar the
// same on the enemy's.
FABS_PLACE(in("createMainView", "_gMyPro").box(240, 0).centredOnOrigin(), createFightAniPro);
// "The HP bar of the boss fight, 740 wide, centred on the root's origin", which "has no anchor group" on the boss
// fight screen: shown alone.
FABS_PLACE(row.box(740, 0).centredOnOrigin(), createFightBossAniPro);
// The first view's picture, the achievement and boss list popups (their frames raised to stand about the origin), the
// fight result and the boss fight's outcome are all centred on their origin.
FABS_PLACE(popup, createFirstView, createAchieveView, createFightResultView, createBossListView, createBossResult);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// "A row of the boss list, 640 by 350, laid out from its top-left corner".
FABS_PLACE(in("createBossListView", "_cl_cusListView").box(640, 350), createBossListItem);
// Award rows drawn "at (0, 0)" from their top-left corner, their title plate "at (339.5, 28)": 679 wide about it.
FABS_PLACE(in("createBossAward", "_cusListView").box(679, 0).origin(0, 0), createBossAwardItem, createAwardItem);
// "The boss award list of `createBossAward` (680 wide, anchored at its top centre ...) fits the content panel when it
// stands at `_gContent`'s origin".
FABS_PLACE(in("createAwardView", "_gContent").box(680, 0).origin(340, 0), createBossAward);
}  // namespace assets::fabs::active::wujBailiqiView::mainViewFabs
