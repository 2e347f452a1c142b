// Fighting in a palace, marking an opponent, and being defeated.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/palaceExploration.hpp"

namespace assets::fabs::active::summerPalaceView::MapViewFabs {
namespace {

namespace palace = families::palace;

constexpr std::string_view kFullFigureMask = "assets/image/other/mask2.jpg";

Owned newPlate(Num width, Num height) { return newSprite9Image({art::plate, {5, 5, 5, 5}, width, height}); }

/// The player's figure over the plate for the power, which lies at y 130.
void addOwnFigure(Handle parent, std::string_view mask) {
  auto window = parent.insertWithTag("Mask", cui::newGroup()).scaled(4.64).mask(mask);
  window.insertWithTag("_gImgDownRole", newGroup()).at(0, 30).scaled(0.25);
  parent.insertWithTag("imgPowerBg", newPlate(264, 40)).at(0, 130);
}

void addOpponent(Handle root) {
  auto window =
      root.insertWithTag("_gUp", newGroup()).at(375, 330).insertWithTag("Mask", cui::newGroup()).mask(kFullFigureMask);
  window.insertWithTag("_gImgUpRole", newGroup()).at(0, 150);
  root.insertWithTag("_imgMark", newImage("assets/newImage/scene/summerPalace/tip/cn_tip3.png")).at(610, 280);
  auto name = root.insertWithTag("gUpName", newGroup()).at(375, 61);
  name.insertWithTag("imgNameBg", newPlate(371, 75)).at(0, -21.5, Top);
  name.insertWithTag("_txtUpName", newText({.text = "Boss", .size = 26, .color = color::yellow}));
  name.insertWithTag("_rtxtUpScore", newRichText({"Score"})).at(0, 30);
  palace::addHpBar(root.insertWithTag("gBlood", newGroup()).at(375, 15), 740, "血量：7800");
}

/// The fight, full screen. The fight button and the cooldown share one spot.
Prefab createFightView() {
  Prefab root;
  auto stage = root.insertWithTag("gMain", newGroup()).at(375, 667);
  stage.insertWithTag("_gBg", newGroup()).scaled(1.2);
  stage.insertWithTag("_btnClose", newTintButton("assets/image/button/btn67.png")).at(304, -590);
  addOpponent(root);
  auto player = root.insertWithTag("_gDown", newGroup()).at(375, getRelativeOffsetY(830));
  addOwnFigure(player, "assets/image/other/mask7.jpg");
  player.insertWithTag("_txtPower", newText({.text = "123456", .size = 26, .color = color::yellow})).at(0, 130);

  auto action = root.insertWithTag("_gMid", newGroup()).at(375, H());
  action.insertWithTag("_btnFight", newOverButton("assets/newImage/common/button/btn17.png")).at(0, -762);
  auto cooldown = action.insertWithTag("_gCD", newGroup()).at(0, -764);
  cooldown.insertWithTag("imgCDBg",
                         newSprite9Image({"assets/newImage/common/image9/img25.png", {9, 60, 9, 60}, 521, 60}));
  cooldown.insertWithTag("_rtxtCD", newRichText({.text = "WWWWW：WW:WW:WW", .size = 30}));
  cooldown.insertWithTag("_btnDelCD", newTintButton("assets/newImage/scene/summerPalace/button/btn12.png")).at(0, -85);

  root.insertWithTag("_btnMark", newTintButton("assets/newImage/scene/summerPalace/button/btn1.png"))
      .at(675, getRelativeOffsetY(830));
  root.insertWithTag("_txtRule", newText({.size = 22})).at(735, getRelativeOffsetY(992), Right);
  auto panel = palace::addFootPanel(root, "gRank");
  panel.insertWithTag("_txtRankTip", newText({.text = "xxxxx", .size = 26})).at(0, palace::kFootHeadingY);
  panel.insertWithTag("imgListBg", newImage("assets/newImage/common/image9/img19.png")).anchor(Bottom).sized(730, 195);
  return root;
}

/// The player's figure, about its origin.
Prefab createMyRoleFabs() {
  Prefab root;
  addOwnFigure(root, kFullFigureMask);
  root.insertWithTag("_rtxtPower", newRichText({.size = 26, .color = color::yellow})).at(0, 130);
  return root;
}

/// The marked opponent beside the new one, centred on the origin.
Prefab createReplaceMarkView() {
  Prefab root;
  root.insertWithTag("_box", common::commonBox946::createCommonBox946()).at(0, -435);
  root.insertWithTag("_btnReplace", common::newBtn_yellow::createBtn()).at(0, 400);
  root.insertWithTag("_txtTip", newText()).at(345, 495, Right).hidden();
  root.insertWithTag("_gItem", newGroup()).at(0, -380);
  return root;
}

/// One of the two, hanging from its origin.
Prefab createReplaceMarkItem() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, 682, 349}))
      .anchor(Top);
  root.insertWithTag("imgFrame",
                     newSprite9Image({"assets/newImage/scene/summerPalace/other/img1.png", {39, 39, 39, 39}}))
      .at(-220, 150);
  root.insertWithTag("_txt2", newText({.align = "left"})).at(-100, 40, Left);
  root.insertWithTag("_txt3", newText({.size = 20, .align = "left"})).at(-100, 76, Left);
  root.insertWithTag("_scrollView", newVerticalScrollView(418, 180)).at(-100, 100, TopLeft);
  root.insertWithTag("container", newContainer(188, 224))
      .at(-220, 150)
      .insertWithTag("_gRole", newGroup())
      .at(0, 90)
      .scaled(0.48);
  palace::addHpBar(root.insertWithTag("_gHp", newGroup()).at(0, 314), 656);
  root.insertWithTag("_gMark", newGroup()).at(-140, 248);
  return root;
}

/// Who defeated the player, centred on its origin.
Prefab createDefeatedView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/23.png")).sized(750, 674);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/summerPalace/title/title13.png")).at(0, -205);
  root.insertWithTag("_rtxt1", newRichText({.width = 501})).at(0, -135, Top);
  root.insertWithTag("_rtxt2", newRichText({.size = 22})).at(0, -35);
  root.insertWithTag("imgListBg", newImage(art::shade)).at(0, -5, Top).sized(498, 229).alpha255(170);
  root.insertWithTag("_imgLeft", newImage("assets/newImage/common/other/leftArror.png")).at(-130, 16);
  root.insertWithTag("_rtxt3", newRichText({.size = 22})).at(0, 16);
  root.insertWithTag("_imgRight", newImage("assets/newImage/common/other/rightArror.png")).at(130, 16);
  root.insertWithTag("_dtView", newDelayScrollView({492, 182})).at(0, 38, Top);
  root.insertWithTag("_btnSure", common::btn_yellow::createBtn()).at(0, 275).scaled(0.828);
  return root;
}

/// A line of that list, about its origin.
Prefab createDefeatedItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(479, 25));
  root.insertWithTag("_rtxt1", newRichText({.text = "1.", .size = 20, .color = color::name})).at(-230, 0, Left);
  root.insertWithTag("_rtxt2", newRichText({.size = 20, .color = color::name})).at(-85, 0);
  root.insertWithTag("_rtxt3", newRichText({.size = 20, .color = color::warning})).at(50, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createFightView, createMyRoleFabs, createReplaceMarkView, createReplaceMarkItem, createDefeatedView,
            createDefeatedItem);
// The fight, "a full-screen page with no frame and no dimming layer, shown at the screen's origin".
FABS_PLACE(screen, createFightView);
// The 946-high frame of the replace-mark popup stands about its origin, 435 above it; the defeat notice is centred on
// its origin.
FABS_PLACE(popup, createReplaceMarkView, createDefeatedView);
// "Mark rows (`createReplaceMarkItem`) go into `_gItem` of the replace-mark popup", "the place of the mark rows, under
// the frame's title plate", each "hung from its top centre": the first hangs from the place.
FABS_PLACE(in("createReplaceMarkView", "_gItem").at(0, 0), createReplaceMarkItem);
// "Defeat rows (`createDefeatedItem`) fill `_dtView`", each "about 479 wide and 25 high around its origin" over "a
// touch area of that size".
FABS_PLACE(in("createDefeatedView", "_dtView").box(479, 25, 239.5, 12.5), createDefeatedItem);
// Built around its origin, the screen's middle, though what is sure of the figure (the masked window and the power
// plate) lies all below it.
FABS_PLACE(popup.offCentre(edge::bottom,
                           "the masked window and the power plate lie below the origin that the figure is built "
                           "around"),
           createMyRoleFabs);
}  // namespace assets::fabs::active::summerPalaceView::MapViewFabs
