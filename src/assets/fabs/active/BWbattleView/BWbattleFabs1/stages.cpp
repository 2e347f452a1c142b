// The servant-debate tournament's main view, its two stage pages and the contestants who stand on them.
#include "assets/fabs/common/families/tournamentStages.hpp"

namespace assets::fabs::active::BWbattleView::BWbattleFabs1 {
namespace {

/// Stage tab with a dark caption, around its origin.
Prefab createMainTabBtn1() { return tournament::darkCaptionTab(); }

/// Stage tab with a light caption, around its origin.
Prefab createMainTabBtn2() { return tournament::lightCaptionTab(); }

/// A milestone of the score strip, around its origin.
Prefab createScoreRewardItem() { return tournament::scoreRewardCell(); }

constexpr std::string_view kDefendIcon = "assets/newImage/scene/BWbattle/btn/btn1.png";

/// Main view, full screen. The chat strip lies over whatever page it shows.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/BWbattle/bg/bg2.jpg"));
  tournament::addBottomShade(root, "img_4");
  tournament::addStageArea(root);
  tournament::addChatStrip(root, "img_chat").at(375, getRelativeOffsetY(1349));
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(0.5 * W(), 39);
  return root;
}

/// Chaotic fight page, in screen coordinates.
Prefab createChaoticFight() {
  Prefab root;
  tournament::addPlainEndNotice(root);
  auto player = tournament::addPlayerGroup(root);

  auto desks = player.insertWithTag("g_three", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  desks.insertWithTag("_g_desk3", newGroup()).at(481.1, -658.3309);
  desks.insertWithTag("_g_desk2", newGroup()).at(196.8, -414.2736);
  desks.insertWithTag("_g_desk1", newGroup()).at(569.97, -255.7992);
  tournament::addRefreshLine(player);

  auto info = player.insertWithTag("gFightInfo", newGroup()).at(375.69, getRelativeOffsetY(-151.4872));
  info.insertWithTag("img_611", newImage("assets/newImage/scene/BWbattle/image/2.png"));
  info.insertWithTag("_bm_attr", newBMText({.text = "Text", .size = 40, .font = font::activeTip, .charSpace = -5}));
  info.insertWithTag("_txt_attrValue", newText()).at(0, 46);
  tournament::addIconButton(info.insertWithTag("gBtnDefend", newGroup()).at(-295.45, 13.35), "Defend", kDefendIcon);

  tournament::addScoreStrip(root, "score");
  return root;
}

/// What stands in front of a contestant's figure: the name, and the plate of `gInfo`, which is returned.
Handle addNameAndPlate(Handle root, Num infoY) {
  constexpr std::string_view kNamePlate = "assets/newImage/common/box/box56.png";
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("img_nameBg", newSprite9Image({kNamePlate, {16, 26, 16, 26}, 215})).at(0, -46.25).alpha255(114);
  root.insertWithTag("_txtName", newRichText({.color = color::amber})).at(0, -46.25);
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, infoY);
  info.insertWithTag("img_110", newImage("assets/newImage/scene/BWbattle/image/6.png"));
  return info;
}

Owned newInfoLine() { return newRichText({.size = 22, .color = color::detail, .align = 0.5, .yDis = "7"}); }

/// An opponent to challenge, who stands above the origin.
Prefab createChallengeItem() {
  Prefab root;
  auto role = root.insertWithTag("_g_Role", newGroup()).at(0, -200);
  auto window = role.insertWithTag("container_5", newContainer(431.6141, 331.4031)).at(0.5542, 156.6348, Bottom);
  window.insertWithTag("_g_body", newGroup()).at(-28.41319, 115.907).scaled(0.7);

  auto info = addNameAndPlate(root, 17.3551);
  info.insertWithTag("_txtInfo1", newInfoLine()).at(0, -20);
  info.insertWithTag("_txtInfo2", newInfoLine()).at(0, 11);

  root.insertWithTag("img_147", newImage("assets/newImage/scene/slotsMaster/image/image9.png"))
      .at(-111, -113)
      .scaled(0.55);
  auto challenge = root.insertWithTag("_btnChallenge", newTintButton("assets/newImage/scene/threeWay/btn/btn3.png"));
  challenge.at(-109, -117).scaled(0.7);
  root.insertWithTag("_bm_btn1", newBMText({.text = "T", .size = 42, .font = font::activeTip})).at(-125, -134.15);
  root.insertWithTag("_bm_btn2", newBMText({.text = "E", .font = font::activeTip})).at(-94, -104.7);
  return root;
}

/// A contestant of the supreme fight, who stands above the origin.
Prefab createNpcItem2() {
  Prefab root;
  auto role = root.insertWithTag("_g_Role", newGroup()).at(0, -200);
  role.insertWithTag("_g_body", newGroup()).at(0, 80).scaled(0.7);

  auto info = addNameAndPlate(root, 19);
  info.insertWithTag("_imgDefend", newImage("assets/newImage/scene/BWbattle/language/cn_tip2.png")).at(-105, -4);
  info.insertWithTag("_imgAttack", newImage("assets/newImage/scene/BWbattle/language/cn_tip1.png")).at(-105, -4);
  info.insertWithTag("_txtInfo1", newInfoLine()).at(-70, -4, Left);
  return root;
}

void addCentreRole(Handle root) {
  auto centre = root.insertWithTag("_gCenter", newGroup()).at(375, getRelativeOffsetMiddleY(608));
  centre.insertWithTag("_g_role3", newGroup()).at(0, 100);
  centre.insertWithTag("img_138", newSprite9Image({tournament::kTextPlate, {20, 113, 20, 113}, natural, 117.41}))
      .at(0, 370);
  centre.insertWithTag("_txt_area3", newText({.text = "txt_area3", .color = color::lemon})).at(0, 340);
  RichTextOptions info{.text = "txt_area3", .width = 220, .color = color::detail, .yDis = "3"};
  centre.insertWithTag("_txt_info3", tournament::newMessage(info)).at(0, 383);
  centre.insertWithTag("_g_honor", newGroup()).at(0, 265).scaled(1.3);
}

void addStatusPanels(Handle root) {
  constexpr Point kPlace{375, 264};
  auto endPanel = root.insertWithTag("_gEndTxt", newGroup()).at(kPlace);
  endPanel.insertWithTag("img_144", tournament::newNoticeBand(natural, 150));
  endPanel.insertWithTag("_rtxtInfo", tournament::newNoticeText());

  auto timePanel = root.insertWithTag("_gTimeInfo", newGroup()).at(kPlace);
  timePanel.insertWithTag("img_9", tournament::newTimeBand(120.46));
  RichTextOptions timeTip{.text = "text label", .size = 26, .width = 660, .yDis = "5"};
  timePanel.insertWithTag("_rTxtTimeTip", tournament::newMessage(timeTip));

  auto otherPanel = root.insertWithTag("_g_other", newGroup()).at(kPlace).hidden();
  otherPanel.insertWithTag("img_other", tournament::newNoticeBand(natural, 150));
  otherPanel.insertWithTag("_txt_other", tournament::newNoticeText());
}

/// Supreme fight page, in screen coordinates.
Prefab createSupremeFightView() {
  Prefab root;
  auto pairing = root.insertWithTag("_GroupPk", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  pairing.insertWithTag("_g_role2", newGroup()).at(205, 694);
  pairing.insertWithTag("_g_role1", newGroup()).at(564, 1013);
  pairing.insertWithTag("_imgVs", newImage(tournament::kVsMark)).at(375, 828).scaled(0.75);
  addCentreRole(root);
  addStatusPanels(root);

  auto strip = tournament::addButtonStrip(root, 70, 1214, 342);
  auto addPlace = [&](std::string_view tag, Num x) { return strip.insertWithTag(tag, newGroup()).at(x, 0); };
  tournament::addIconButton(addPlace("gBtnGuess", 0), "Guess", tournament::kGuessIcon);
  tournament::addDottedIconButton(addPlace("_gBtnLog", 111), "Log", tournament::kLogIcon);
  tournament::addDottedIconButton(addPlace("_gBtnDefend", 222), "Defend", kDefendIcon);
  tournament::addDottedIconButton(addPlace("_gBtnAttack", 222), "Attack",
                                  "assets/newImage/scene/BWbattle/btn/btn2.png");
  return root;
}

}  // namespace

FABS_MODULE(createMainTabBtn1, createMainTabBtn2, createScoreRewardItem, createMainView, createChaoticFight,
            createChallengeItem, createNpcItem2, createSupremeFightView);
// "One standing role", its figure 200 above the origin and its information plate 19 below; no list or group of the
// module is named to take it, so it is shown alone.
FABS_PLACE(row, createNpcItem2);
// The main view is the tournament's full screen; its stage pages go into `_gContent`.
FABS_PLACE(screen.larger(edge::bottom,
                         "the chat strip is centred 15 below the bottom edge, so only its upper part shows"),
           createMainView);
// "The main view's `_gMainTab` takes the stage tab buttons", each centred on its button image; the group stands
// "below the top bar near the left edge", where the first goes.
FABS_PLACE(in("createMainView", "_gMainTab"), createMainTabBtn1, createMainTabBtn2);
// "The chaotic fight page and the supreme fight page are the stage pages for `_gContent`", laid out in screen
// coordinates for that group at the main view's origin.
FABS_PLACE(in("createMainView", "_gContent"), createSupremeFightView, createChaoticFight);
// The score reward cell "is centred on its origin, where its point sits"; "cells stand 110 apart", and its touch area,
// "100 x 160, centred 14 below the origin", fills the 160-high strip: 110 by 160 about (55, 66).
FABS_PLACE(in("createChaoticFight", "gScoreAward/_cusList").box(110, 160, 55, 66), createScoreRewardItem);
// The page fills "the three desk places `_g_desk1` to `_g_desk3`" "with the opponents' `createChallengeItem` trees",
// each standing on its name plate at the desk's point; desk 1 is the lowest.
FABS_PLACE(in("createChaoticFight", "_g_player/g_three/_g_desk1"), createChallengeItem);
}  // namespace assets::fabs::active::BWbattleView::BWbattleFabs1
