// What the player meets in a palace. The panels go into the event area; their buttons keep to the bottom edge.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/palaceExploration.hpp"
#include "ui/placement.hpp"

namespace assets::fabs::active::summerPalaceView::MapViewFabs {
namespace {

namespace palace = families::palace;

constexpr std::string_view kInfoArt = "assets/newImage/common/bg/20.png";
constexpr Insets kInfoInsets{60, 60, 30, 60};

void addActionButton(Handle root, std::string_view path, double y = 526.9978) {
  root.insertWithTag("_btnAttack", newButton({.default_ = path})).at(0, getRelativeOffsetY(y));
}

Handle addOpponentPanel(Handle root) {
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 230);
  info.insertWithTag("imgBg", newSprite9Image({kInfoArt, kInfoInsets, natural, 220}));
  return info;
}

void addMarkStamp(Handle info) {
  info.insertWithTag("_imgMark", newImage("assets/newImage/scene/summerPalace/tip/cn_tip3.png")).at(265, -75);
}

void addOpponentHp(Handle info) { palace::addHpBar(info.insertWithTag("gHp", newGroup()).at(0, -5), 573); }

void addCooldown(Handle info) {
  auto cooldown = info.insertWithTag("_gCD", newGroup()).at(0, 145);
  cooldown.insertWithTag("imgBg", newImage(art::shade)).sized(463, 44);
  cooldown.insertWithTag("_rtxtCD", newRichText());
  cooldown.insertWithTag("_btnDelCD", newButton({"assets/newImage/scene/summerPalace/button/btn12.png"}))
      .at(205, 0)
      .scaled(0.6);
}

void addFightButtons(Handle root) {
  root.insertWithTag("_btnMark", newTintButton("assets/newImage/scene/summerPalace/button/btn1.png"))
      .at(-290, getRelativeOffsetY(445.6864));
  addActionButton(root, "assets/newImage/scene/summerPalace/button/btn14.png");
  // The design gives `_gPlayer` no number, only "the empty group `_gPlayer` at the bottom", below the buttons, and
  // says "the rest of the panel keeps its distance from the top edge". This departs from the second: kept fixed, the
  // group would stand above the buttons on a tall screen (at 1234 where the action button stands at 1451 on a 1624
  // screen), so it keeps to the bottom edge with them, 100 above it.
  root.insertWithTag("_gPlayer", newGroup()).at(0, getRelativeOffsetY(600));
}

/// A monster.
Prefab createMonsterEventView() {
  Prefab root;
  root.insertWithTag("_gImgNpc", newGroup());
  auto info = addOpponentPanel(root);
  addMarkStamp(info);
  info.insertWithTag("_rtxtScore", newRichText({"Score"})).at(0, 50);
  addOpponentHp(info);
  info.insertWithTag("_txtName", newText({.text = "NpcName", .color = color::highlight})).at(0, -50);
  addCooldown(info);
  addFightButtons(root);
  return root;
}

/// Another player.
Prefab createPlayerEventView() {
  constexpr RichTextOptions kValue{.anchorX = 0, .color = color::name};
  Prefab root;
  palace::addPlayerPortrait(root, "Mask");
  auto info = addOpponentPanel(root);
  info.insertWithTag("_txtName", newText({.text = "PlayerName", .color = color::highlight})).at(0, -50);
  addMarkStamp(info);
  addOpponentHp(info);
  auto wins = info.insertWithTag("_gWinNum", newGroup()).at(0, -110);
  wins.insertWithTag("imgBg", newImage("assets/newImage/common/bg/22.png"));
  wins.insertWithTag("_imgWin", newImage("assets/newImage/scene/summerPalace/tip/cn_tip4.png"));
  info.insertWithTag("_rtxtGetWenShu", newRichText(kValue)).at(-270, 76);
  info.insertWithTag("_rtxtScore", newRichText(kValue)).at(30, 76);
  addCooldown(info);
  info.insertWithTag("_rtxtTeamRank", newRichText(kValue)).at(-270, 40);
  info.insertWithTag("_rtxtTeamName", newRichText(kValue)).at(30, 40);
  addFightButtons(root);
  return root;
}

/// A box.
Prefab createBoxEventView() {
  Prefab root;
  root.insertWithTag("_gImgNpc", newGroup());
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 270);
  info.insertWithTag("_imgBg", newTextPlate(588, 179));
  info.insertWithTag("_txtName", newText({.text = "NpcName", .size = 26})).at(0, -68);
  info.insertWithTag("_scrollView", newCusScrollView({485, 95}));
  info.insertWithTag("_rtxtKeyNum", newRichText()).at(0, 68);
  info.insertWithTag("_txtTip", newText({.size = 22})).at(294, 108, Right);
  addActionButton(root, "assets/newImage/scene/summerPalace/button/btn16.png", 527.0027);
  return root;
}

/// A pack for sale.
Prefab createRmbEventView() {
  Prefab root;
  root.insertWithTag("imgRole", newImage("assets/newImage/scene/summerPalace/other/role2.png"));
  auto speech = root.insertWithTag("_gChat", newGroup()).at(215, -130);
  speech.insertWithTag("imgBubble", newSprite9Image({art::bubble, {48, 123, 48, 123}, 280, 120}));
  speech.insertWithTag("_rtxtChat", newRichText({.size = 20, .width = 240})).at(-120, -45, TopLeft);

  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 280);
  info.insertWithTag("_imgBg", newSprite9Image({kInfoArt, kInfoInsets, natural, 320}));
  info.insertWithTag("_imgRect", newImage(art::pagePanel)).at(0, -30).sized(495, 106).alpha255(184);
  info.insertWithTag("_scrollView", newCusScrollView({485, 95})).at(0, -30);
  auto price = info.insertWithTag("_gPrice", newGroup()).at(130, 70);
  price.insertWithTag("imgBg",
                      newSprite9Image({"assets/image/scene2/limitWelfare/priceBg.png", {10, 40, 10, 40}, 250, 54}));
  price.insertWithTag("_imgPriceTip", newImage("assets/image/tip/tip19.png")).at(-90, 0);
  price
      .insertWithTag("_txtPrice",
                     newStrokeText({.size = 40, .color = {255, 234, 84}, .strokeColor = {149, 45, 12}, .offset = 2}))
      .at(-55, 0, Left);
  info.insertWithTag("_rtxtTime", newRichText({.size = 26})).at(-248, 70, Left);
  info.insertWithTag("_imgBuy", newImage("assets/image/tip/tip160.png")).at(0, 70);
  info.insertWithTag("_txtTip", newText({.size = 22})).at(255, 125, Right);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title58.png")).at(0, 155);
  addActionButton(root, "assets/newImage/scene/summerPalace/button/btn15.png");
  return root;
}

/// A passer-by.
Prefab createRandomEventView() {
  Prefab root;
  palace::addPasserBy(root);
  root.insertWithTag("imgTalkBg", newTextPlate(588, 110)).at(0, 290);
  root.insertWithTag("_txtName", newText({.text = "NpcName", .size = 26, .width = 452, .align = "center"})).at(0, 290);
  addActionButton(root, "assets/newImage/scene/summerPalace/button/btn17.png");
  return root;
}

}  // namespace

FABS_MODULE(createMonsterEventView, createPlayerEventView, createBoxEventView, createRmbEventView,
            createRandomEventView);
// "The event area; the controller inserts the current event panel", the area "a fixed point in the middle of the
// screen, (375, 634)". The monster's and player's `_gPlayer` keeps to the bottom edge with the buttons, where the
// design would keep it fixed: `addFightButtons` says why.
FABS_PLACE(in("createPalaceView", "_gEvent").at(0, 0), createMonsterEventView, createPlayerEventView,
           createBoxEventView, createRmbEventView, createRandomEventView);
}  // namespace assets::fabs::active::summerPalaceView::MapViewFabs
