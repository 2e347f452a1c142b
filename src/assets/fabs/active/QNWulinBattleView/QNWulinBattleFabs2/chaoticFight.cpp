// The martial tournament's chaotic fight page and the items that fill it.
#include "assets/fabs/common/families/tournamentStages.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2 {
namespace {

void addCountdownStrip(Handle info) {
  using tournament::kCountdownY;
  info.insertWithTag("imgBg", newImage(tournament::kEdgeStrip)).at(0, kCountdownY, Left).scaled(1.15, 1);
  info.insertWithTag("_txtCountdown", newText({.color = color::body})).at(10, kCountdownY, Left);
  info.insertWithTag("imgRefreshPropBg", newImage(tournament::kEdgeStrip)).at(750, kCountdownY, Left).mirrored();
  info.insertWithTag("img_543", newImage("assets/newImage/scene/QNWulinBattle/btn/btn5.png")).at(720, kCountdownY);
  info.insertWithTag("_rtxtRefreshProp", newBodyText({.valign = 0.5})).at(692, kCountdownY, Right);
  info.insertWithTag("_rectRefreshProp", newTouchArea(311, 35)).at(750, kCountdownY, Right);
}

void addFramedIcon(Handle button, std::string_view icon) {
  button.insertWithTag("img_472", newImage(tournament::kIconFrame));
  button.insertWithTag("img_473", newImage(icon));
}

void addFightInfo(Handle root) {
  auto info = root.insertWithTag("_gFightInfo", newGroup()).at(0, 1334);
  addCountdownStrip(info);

  auto role = info.insertWithTag("gRole", newGroup()).at(375, getRelativeOffsetY(0));
  role.insertWithTag("_gRoleIcon", newGroup()).at(0, -360);
  role.insertWithTag("_gMapScore", newGroup()).at(0, -230);
  tournament::addStaminaLine(role, "assets/image/image9/image65.png").at(0, -176);

  info.insertWithTag("_gChallenge", newGroup());
  info.insertWithTag("_gEquip", newGroup()).at(60, getRelativeOffsetY(-438));
  auto properties = info.insertWithTag("_gProperty", newGroup()).at(0, getRelativeOffsetY(0));
  tournament::addChatStrip(properties, "img_264").at(375, -66);

  auto pavilion = info.insertWithTag("_gBtnWuXueGe", newGroup()).at(675, getRelativeOffsetY(-213));
  addFramedIcon(pavilion, "assets/newImage/scene/QNWorld/btn/btn3.png");
  pavilion.insertWithTag("_bmWuXueGe", newIconCaption(60, "")).at(10, 36);
}

/// Chaotic fight page, in screen coordinates.
Prefab createChaoticFight() {
  Prefab root;
  tournament::addScoreStrip(root, "123456");
  addFightInfo(root);

  auto rankAward = root.insertWithTag("_gBtnRankAward", newGroup()).at(75, getRelativeOffsetY(1121));
  addFramedIcon(rankAward, "assets/newImage/scene/QNWulinBattle/btn/btn1.png");
  rankAward.insertWithTag("_bmRankAward", newIconCaption(60, "")).at(0, 36);
  rankAward.insertWithTag("_imgRankRed", newImage(tournament::kStateDot)).at(40, -40);

  auto notice = root.insertWithTag("_gTxt", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  notice.insertWithTag("img_144", tournament::newNoticeBand(750, 200));
  tournament::addFightEndTitle(notice, 175, -60);
  notice.insertWithTag("_rtxtInfo", tournament::newNoticeText()).at(0, -35, Top);
  return root;
}

/// A milestone of the score strip, around its origin.
Prefab createScoreRewardItem() { return tournament::scoreRewardCell(); }

/// Holder of a card's picture.
Prefab createCardItem() {
  Prefab root;
  root.insertWithTag("_gImgCard", newGroup());
  return root;
}

/// Panel for equipment slots, around its origin.
Prefab createEquipGroupItem() {
  constexpr std::string_view kPanel = "assets/newImage/scene/treasureShip/image/image9.png";
  Prefab root;
  root.insertWithTag("_imgRect", newSprite9Image({kPanel, {9, 9, 9, 9}, 136, 260})).alpha255(127);
  root.insertWithTag("_gEquip", newGroup());
  return root;
}

Owned newSlotButton(std::string_view path) { return newShrinkButton({path, kButtonInsets}, 0.95); }

/// Equipment slot, around its origin.
Prefab createEquipItem() {
  Prefab root;
  root.insertWithTag("_btnEquipBg0", newSlotButton("assets/newImage/scene/QNWulinBattle/image/image4.png"));
  root.insertWithTag("_btnEquipBg1", newSlotButton("assets/newImage/scene/saveFamine/image/1.png")).scaled(1.1);
  root.insertWithTag("_gIcon", newGroup()).scaled(0.27);
  root.insertWithTag("img_162", newImage("assets/newImage/scene/QNWulinBattle/image/image5.png")).at(0, 33);
  root.insertWithTag("_txtEquipName", newText({.text = "name", .size = 20, .color = {236, 236, 235}})).at(0, 33);
  return root;
}

Owned newRowLabel() { return newText({.text = "1234：", .color = color::body}); }

/// A property and its value, from the row's left middle.
Prefab createPropertyItem() {
  constexpr std::string_view kPlate = "assets/newImage/scene/xuncha/image/wldiban.png";
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kPlate, {15, 20, 15, 20}, 125})).at(55, 0, Left);
  root.insertWithTag("_txtNum", newText({.color = color::green})).at(117.5, 0);
  root.insertWithTag("_txtProperty", newRowLabel()).at(60, 0, Right);
  return root;
}

/// HP row as wide as the screen, from its left middle.
Prefab createBloodItem() {
  Prefab root;
  auto addBar = [&](std::string_view tag, std::string_view fill) {
    ProgressOptions bar{.sBgPath = art::barTrack, .sProgressPath = fill, .iBgWidth = 662};
    root.insertWithTag(tag, newProgress(bar)).at(385, 0).scaled(1, 1.1).setValue(100);
  };
  addBar("_progressBlood0", art::greenFill);
  addBar("_progressBlood1", art::orangeFill);
  root.insertWithTag("_txtCurBlood", newStrokeText({.text = "123456", .strokeColor = color::darkOutline})).at(385, 0);
  root.insertWithTag("_txtBlood", newRowLabel()).at(60, 0, Right);
  return root;
}

/// An opponent to challenge, around its origin.
Prefab createChallengeItem() {
  constexpr std::string_view kNamePlate = "assets/newImage/scene/newRechargeReward/image/image2.png";
  constexpr std::string_view kButton = "assets/newImage/scene/QNWulinBattle/image/image1.png";
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).scaled(0.55);
  root.insertWithTag("_gHead", newGroup()).at(0, -40);
  root.insertWithTag("_gMapScore", newGroup()).at(-10, 58).scaled(0.75);
  root.insertWithTag("img_441", newImage(kNamePlate)).at(0, 22).scaled(0.7);
  root.insertWithTag("_txtIntegral", newText({.size = 22, .color = color::detail})).at(0, 89);
  root.insertWithTag("_txtName", newText({.size = 22, .color = color::detail})).at(0, 22);
  root.insertWithTag("_btnChallenge", newShrinkButton(kButton, 0.9)).at(0, 138);
  StrokeTextOptions caption{.color = {255, 251, 235}, .strokeColor = {55, 38, 36}, .offset = 2, .align = "center"};
  root.insertWithTag("_txtChallenge", newStrokeText(caption)).at(0, 138);
  return root;
}

}  // namespace

FABS_MODULE(createChaoticFight, createScoreRewardItem, createCardItem, createEquipGroupItem, createEquipItem,
            createPropertyItem, createBloodItem, createChallengeItem);
// "The card holder and the HP row are not named by any group of the page; the controller places them": the card
// holder is shown alone.
FABS_PLACE(row, createCardItem);
// "`_gEquip` takes the equipment items (slots `createEquipItem`; the equipment panel `createEquipGroupItem` holds such
// slots in its own `_gEquip`)": the group stands "60 from the left edge, 438 above the bottom edge", and the panel,
// "136 x 260, ... centred on the origin", reaches 8 past that edge.
FABS_PLACE(in("createChaoticFight", "_gFightInfo/_gEquip")
               .box(136, 260)
               .centredOnOrigin()
               .larger(edge::left,
                       "the panel, centred 60 from the left edge, reaches 8 "
                       "past it"),
           createEquipGroupItem);
// "`_gProperty` takes property rows" "over its strip image", whose middle is 66 above the bottom edge; a row is laid
// out in the screen's x, "the property's name, which ends at x 60, and right of it a value plate".
FABS_PLACE(in("createChaoticFight", "_gFightInfo/_gProperty")
               .at(0, -66)
               .larger(edge::left, "the name's placeholder, which ends at x 60, starts past the left edge"),
           createPropertyItem);
// "The HP row" is "not named by any group of the page; the controller places them": a row "across the width of the
// screen", laid out in the screen's x (its label ends at x 60, its bars span x 54 to 716), whose height on the screen
// the design leaves to the controller. Its box is the screen's width, from its origin on the left edge, and a row is
// shown with its box centred on the screen; the label's placeholder, which ends at x 60, starts a little past the
// left edge.
FABS_PLACE(row.box(750, 0), createBloodItem);
// "One opponent, centred on its origin"; "`_gChallenge` takes challenge items", the group with its "origin at the left
// edge, design y 1334", a corner of the page, where an item waits until the controller lays the opponents out.
FABS_PLACE(in("createChaoticFight", "_gFightInfo/_gChallenge")
               .centredOnOrigin()
               .larger(edge::left | edge::bottom.onShort(),
                       "an opponent waits centred on the group's corner at the left edge, design y 1334, until the "
                       "controller lays the opponents out"),
           createChallengeItem);
// "A page for the content group `_gContent` of the tournament main view", laid out in screen coordinates for that
// group at the view's origin; the strip image, "750 x 209 at yScale 0.75", is "centred 66 above the bottom edge".
FABS_PLACE(in("active.QNWulinBattleView.QNWulinBattleFabs1", "createMainView", "_gContent")
               .larger(edge::bottom, "the property strip, centred 66 up from the bottom edge, reaches 12 below it"),
           createChaoticFight);
// The score reward cell "is centred on its origin, where its point sits"; "cells stand 110 apart", and its touch area,
// "100 x 160, centred 14 below the origin", fills the 160-high strip: 110 by 160 about (55, 66).
FABS_PLACE(in("createChaoticFight", "gScoreAward/_cusList").box(110, 160, 55, 66), createScoreRewardItem);
// An equipment slot, "centred on its origin"; "`_gEquip` takes the equipment items", "60 from the left edge, 438
// above the bottom edge".
FABS_PLACE(in("createChaoticFight", "_gFightInfo/_gEquip").centredOnOrigin(), createEquipItem);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2
