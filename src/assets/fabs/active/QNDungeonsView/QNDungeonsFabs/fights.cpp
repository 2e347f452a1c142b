// The QN dungeon's choices, boss fight and results.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs {
namespace {

using namespace dungeon;

constexpr std::string_view kCave = "assets/newImage/scene/QNDungeons/bg/bg1.jpg";
constexpr std::string_view kBarTrack = "assets/newImage/common/progress/10_bg.png";
constexpr std::string_view kBarFill = "assets/newImage/common/progress/10_1.png";

/// Two choices side by side, full screen.
Prefab createChooseView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(kCave)).at(0.5 * W(), 0.5 * H());
  auto choices = root.insertWithTag("gChoose", newGroup()).at(375, 456.2582);
  choices.insertWithTag("_gChoose1", newGroup()).at(-188.997, 0);
  choices.insertWithTag("_gChoose2", newGroup()).at(189, 0);
  root.insertWithTag("_gRole", newGroup()).at(374.9996, getRelativeOffsetY(1335.222));
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("gGuideText", newGroup()).at(375, 171.8354).insertWithTag("_bmTitle", newPopupTitle(65));
  return root;
}

/// A choice's card, centred on its origin.
Prefab createChooseItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0, 3.3529);
  root.insertWithTag("_gAnim", newGroup()).at(0, -99.0279);
  root.insertWithTag("_gTitle", newGroup()).at(0, -209.345);
  root.insertWithTag("_gTip", newGroup()).at(0, 38.2715);
  root.insertWithTag("_rtxtDetail", newBodyText({.width = 237.9796, .align = 0.5})).at(0, 82.6577, Top);
  root.insertWithTag("_btnChoose", newImage("assets/newImage/scene/QNDungeons/btn/btn3.png")).at(0, 193.386);
  return root;
}

/// Boss fight, full screen.
Prefab createFightView() {
  Prefab root;
  addFightStage(root, kCave, 1624);
  root.insertWithTag("_gImgUpRole", newGroup()).at(375, getRelativeOffsetMiddleY(350.03));

  auto blood = root.insertWithTag("gBlood", newGroup()).at(0.5 * W(), 20.84204);
  blood
      .insertWithTag("_proEnemyBlood",
                     newProgress({.sBgPath = kBarTrack, .sProgressPath = kBarFill, .iBgWidth = 720.759}))
      .setValue(50);
  blood.insertWithTag("_rtxtBlood", newBarValue());

  auto boss = root.insertWithTag("gUp", newGroup()).at(375, getRelativeOffsetMiddleY(681));
  auto name = boss.insertWithTag("gUpName", newGroup()).at(0, -243.2848);
  name.insertWithTag("imgNameBg", newBossNamePlate());
  name.insertWithTag("_txtUpName", newText({.text = "Boss", .size = 26, .color = color::orange}));
  boss.insertWithTag("_gChat", newGroup()).at(-206.4164, -554.98);
  addBossTip(boss, 152.5684, color::grey).at(0, -204.9032);
  addFightControls(boss, -109.2268, -107.226);

  auto bottom = root.insertWithTag("_gDown", newGroup()).at(375, 1334);
  bottom.insertWithTag("_gMyRole", newGroup()).at(0, getRelativeOffsetY(5.4441));
  return root;
}

/// Someone met on the way, in screen coordinates.
Prefab createRoleEvent() {
  Prefab root;
  root.insertWithTag("imgRole", newImage("assets/newImage/scene/QNDungeons/image/img22.png")).at(374.9999, 598.075);
  root.insertWithTag("_gChat", newGroup()).at(238.4604, 224.1582);
  return root;
}

/// A new buff, full screen around its origin.
Prefab createBuffView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNDungeons/bg/bg5.jpg")).sized(750, 1624);
  root.insertWithTag("imgBand", newImage("assets/newImage/common/image9/img95.png")).at(0, 284.498).sized(750, 276);
  root.insertWithTag("_gIcon", newGroup()).at(-9.619, -209.4227);
  root.insertWithTag("_bmTitle", newBannerTitle(50)).at(0, -506.3691);
  root.insertWithTag("_txtName", newText({.size = 36, .color = color::yellow})).at(0, 193.3249);
  root.insertWithTag("_rtxtTip1", newRichText({.width = 556.7041})).at(0, 235.4878, Top);
  root.insertWithTag("_rtxtTip2", newRichText({.width = 564.2988, .color = color::green})).at(0, 342.438);
  root.insertWithTag("_txtTip", newText({.size = 22, .color = color::grey})).at(0, 441.2555);
  return root;
}

/// An award that the player already had; the banner hangs from its origin.
Prefab createRepeatGetView() {
  Prefab root;
  families::addBanner(root, "imgBg", 442.1685);
  families::addBannerTitle(root).at(0, 136.1057);
  root.insertWithTag("_rtxtTip1", newRichText()).at(0, 285.6619);
  root.insertWithTag("_rtxtTip2", newRichText({.color = color::green})).at(0, 348.659);
  return root;
}

/// Asks whether to go on to the next level; the origin is the title plate.
Prefab createNextLevel() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox426::createCommonBox426()).insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(667, 203.2175)).at(0, 58.0022, Top);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(-175, 313.3184);
  root.insertWithTag("_btnChoose", common::newBtn_red::createBtn()).at(175, 313.3184);
  root.insertWithTag("_rtxtTip1", newRichText({.size = 30})).at(0, 155.0471);
  root.insertWithTag("_txtTip2", newRichText({.size = 22, .color = color::warning})).at(175.0001, 360.1474);
  return root;
}

/// The fight's result, hanging from its origin.
Prefab createFightResultView() {
  constexpr std::string_view kLine = "assets/newImage/common/line/line12.png";
  Prefab root;
  families::addBanner(root, "_imgBg", 429.063);
  families::addBannerTitle(root, kFightResultTitle).at(0, 136.1057);
  root.insertWithTag("_txtInfo", newResultText()).at(0, 244.1861);
  root.insertWithTag("_gAward1", newGroup()).at(0, 296.0854);
  auto caption = root.insertWithTag("_gAward2", newGroup()).at(0, 296.1417).insertWithTag("Group_70", newGroup());
  caption.insertWithTag("imgLeft", newImage(kLine)).at(-150, 0);
  caption.insertWithTag("_txtInfo2", newText({.color = color::body}));
  caption.insertWithTag("imgRight", newImage(kLine)).at(150, 0).mirrored();
  return root;
}

/// The player was killed; the banner hangs from its origin.
Prefab createKilledView() {
  Prefab root;
  families::addBanner(root, "imgBg", 470.5513, art::lossBanner);
  root.insertWithTag("_bmTitle", newBannerTitle(50)).at(0, 173.2213);
  root.insertWithTag("_rtxtTip", newRichText({.size = 28, .width = 611.8394, .align = 0.5})).at(0, 325.709);
  return root;
}

/// The player's figure over an HP strip, which stands on the origin.
Prefab createBottomRole() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(0, -272.4709);
  auto strip = root.insertWithTag("_GroupTxt", newGroup());
  strip.insertWithTag("imgBg", newHpStrip()).anchor(Bottom);
  strip.insertWithTag("_txtHpTip", newText({.text = "HP:", .color = color::body})).at(-329.9156, -26.33);
  strip.insertWithTag("_proHp", newProgress({kBarTrack, kBarFill, "", 675, 675, {8, 34, 8, 34}}))
      .at(30.2815, -26.33)
      .setValue(100);
  strip.insertWithTag("_txtHp", newBarValue()).at(30.2815, -26.33);
  return root;
}

}  // namespace

FABS_MODULE(createChooseView, createChooseItem, createFightView, createRoleEvent, createBuffView, createRepeatGetView,
            createNextLevel, createFightResultView, createKilledView, createBottomRole);
// The choice, boss fight and role event screens, on the design canvas with the root's origin at its top-left corner.
FABS_PLACE(screen, createChooseView, createFightView, createRoleEvent);
// The buff announcement is laid out about the screen's centre, its 750 x 1624 background at the origin.
FABS_PLACE(popup, createBuffView);
// The next-level prompt in the 426-high frame, laid out about the frame's top centre at the origin.
FABS_PLACE(centred, createNextLevel);
// Panel strips laid out about their top centre: the 750-wide background hangs from the origin.
FABS_PLACE(centred, createFightResultView, createKilledView, createRepeatGetView);
// The player's role panel for the bottom-edge place `_gRole` of the choice screen (and `_gMyRole` of the fight
// screen): "the whole panel rises from the origin", and "the choice screen's `_gRole` lies 1.222 below the design
// bottom, moved with the bottom edge".
FABS_PLACE(in("createChooseView", "_gRole").larger(edge::bottom, "the strip's foot stands 1.2 below the bottom edge"),
           createBottomRole);
// "One choice card, laid out about its centre", for the "left choice slot, for a `createChooseItem` card, in
// `gChoose`", "188.997 left of the centre line".
FABS_PLACE(in("createChooseView", "gChoose/_gChoose1").centredOnOrigin(), createChooseItem);
}  // namespace assets::fabs::active::QNDungeonsView::QNDungeonsFabs
