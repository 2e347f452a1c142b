// The cooking tournament's main view, its two stage pages and their items.
#include "assets/fabs/active/KRVChefView/kitchenArt.hpp"
#include "assets/fabs/common/families/tournamentStages.hpp"

namespace assets::fabs::active::KRVChefView::KRVChefFabs1 {
namespace {

/// Stage tab with a dark caption, around its origin.
Prefab createMainTabBtn1() { return tournament::darkCaptionTab(); }

/// Stage tab with a light caption, around its origin.
Prefab createMainTabBtn2() { return tournament::lightCaptionTab(); }

/// A milestone of the score strip, around its origin.
Prefab createScoreRewardItem() { return tournament::scoreRewardCell(); }

/// Main view, full screen.
Prefab createMainView() { return tournament::mainView(kScene, common::topView6::createTopView()); }

void addKitchen(Handle root) {
  auto kitchen = root.insertWithTag("g_bg", newGroup()).at(0, getRelativeOffsetY(1334));
  kitchen.insertWithTag("img_566", newImage(kKitchen)).at(375, -229).sized(750, 588);
  tournament::addChatStrip(kitchen, "img_264").at(375, 15);

  auto left = kitchen.insertWithTag("g_desk1", newGroup()).at(129.5, -451.6);
  left.insertWithTag("img_87", newImage(kDesk));
  auto middle = kitchen.insertWithTag("g_desk2", newGroup()).at(375, -468.8);
  middle.insertWithTag("img_88", newImage("assets/newImage/scene/KRVChef/dynamic/cook1/3.png"));
  middle.insertWithTag("img_89", newImage("assets/newImage/scene/KRVChef/dynamic/cook1/3_2.png"));
  auto right = kitchen.insertWithTag("g_desk3", newGroup()).at(609.2, -437.8);
  right.insertWithTag("img_8", newImage(kStove));
  right.insertWithTag("img_90", newImage("assets/newImage/scene/KRVChef/dynamic/cook1/2.png"));
  right.insertWithTag("img_92", newImage("assets/newImage/scene/KRVChef/dynamic/cook1/2_2.png"));
}

/// Chaotic fight page, in screen coordinates.
Prefab createChaoticFight() {
  Prefab root;
  tournament::addScoreStrip(root, "score");
  tournament::addPlainEndNotice(root);
  addKitchen(root);

  auto player = tournament::addPlayerGroup(root);
  player.insertWithTag("_g_three", newGroup()).at(375, getRelativeOffsetMiddleY(-770.9999));
  tournament::addRefreshLine(player);

  auto check = player.insertWithTag("g_check", newGroup()).at(0, getRelativeOffsetY(-255));
  check.insertWithTag("_imgCheckBg", newImage(tournament::kEdgeStrip)).at(862, 0, Left).scaled(-1, 1.1);
  check.insertWithTag("_cb_check", newTickBox("over")).at(724.1, 0);
  check.insertWithTag("_txt_check", newBodyText({.size = 22})).at(691.5, 0, Right);

  auto info = player.insertWithTag("gFightInfo", newGroup()).at(0, getRelativeOffsetY(0));
  info.insertWithTag("img_611", newImage("assets/newImage/scene/wujDungeon/btn/btn2.png")).at(368.4, -172.9);
  info.insertWithTag("_bm_attr", newIconCaption(80, "Text")).at(375, -203);
  info.insertWithTag("_txt_attrValue", newText({.color = color::highlight})).at(375, -149.7);
  tournament::addStaminaLine(info, tournament::kValuePlate).at(375, -85);
  info.insertWithTag("_gProperty", newGroup()).at(375, -321);
  return root;
}

/// An opponent to challenge, around its origin.
Prefab createChallengeItem() {
  using color::detail;
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gHead", newGroup()).at(-1.2, -13.7);
  auto score = root.insertWithTag("gMapScore", newGroup()).at(0, 58);
  score.insertWithTag("img_110", newImage(tournament::kValuePlate)).at(0, 2);
  score.insertWithTag("_txtMapScore", newRichText({.size = 22, .color = color::detail})).at(0, 2);
  root.insertWithTag("_txtIntegral", newText({.size = 22, .color = color::detail})).at(0, 93);
  root.insertWithTag("_txtName", newText({.size = 22, .color = color::detail})).at(0, -119);
  root.insertWithTag("_btnChallenge", common::newBtn_yellow::createBtn()).at(0, 135.8).scaled(0.8);
  return root;
}

/// A value on either of two plates, around its origin.
Prefab createPropertyItem() {
  constexpr Insets kEdge{18, 74, 18, 74};
  Prefab root;
  root.insertWithTag("_img_bg1", newSprite9Image({"assets/newImage/scene/KRVChef/image/image11.png", kEdge}));
  root.insertWithTag("_img_bg2", newSprite9Image({"assets/newImage/scene/KRVChef/image/image12.png", kEdge}));
  root.insertWithTag("_txt_value", newText({.color = color::body}));
  return root;
}

Owned newRoleInfo(std::string_view text) { return newCentredText({.text = text, .width = 220, .yDis = "3"}); }

void addPairing(Handle root) {
  constexpr std::string_view kBubble = "assets/newImage/scene/KRVChef/image/image6.png";
  constexpr Point kLeftStand{225, 660}, kRightStand{510, 673};
  auto pairing = root.insertWithTag("_GroupPk", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  pairing.insertWithTag("img_234", newImage("assets/newImage/scene/KRVChef/image/image1.png")).at(kLeftStand);
  pairing.insertWithTag("img_235", newImage("assets/newImage/scene/KRVChef/image/image2.png")).at(kRightStand);
  pairing.insertWithTag("imgVs", newImage(tournament::kVsMark)).at(376.04, 659.17).scaled(0.75);

  auto left = pairing.insertWithTag("g_role1", newGroup()).at(kLeftStand);
  left.insertWithTag("_g1", newGroup()).at(-100, 72).scaled(0.8);
  left.insertWithTag("img_234_0", newImage("assets/newImage/scene/KRVChef/image/image4.png")).at(0, 46);
  left.insertWithTag("_txt_area1", newText({.text = "txt_area1"})).at(0, 46);
  left.insertWithTag("img_2", newImage(kBubble)).at(0, 110);
  left.insertWithTag("_txt_info1", newRoleInfo("txt_area1")).at(-10, 110);

  auto right = pairing.insertWithTag("g_role2", newGroup()).at(kRightStand);
  right.insertWithTag("_g2", newGroup()).at(100, 72).scaled(0.8);
  right.insertWithTag("img_234_0", newImage("assets/newImage/scene/KRVChef/image/image3.png")).at(-3, 36);
  right.insertWithTag("_txt_area2", newText({.text = "txt_area2"})).at(-3, 36);
  right.insertWithTag("img_3", newImage(kBubble)).at(-85.17, 97).mirrored().flipped();
  right.insertWithTag("_txt_info2", newRoleInfo("txt_area2")).at(-62, 97);
  pairing.insertWithTag("g_14", newGroup());
}

void addDishControls(Handle panel) {
  auto controls = panel.insertWithTag("gBtnPrepare", newGroup());
  auto dish = controls.insertWithTag("g_dish", newGroup()).at(-214, -5);
  dish.insertWithTag("_g_imgDish", newGroup()).scaled(0.8);
  dish.insertWithTag("img_1", newDishPlate(180)).at(0, 83);
  auto detail = dish.insertWithTag("_g_detail", newGroup()).at(0, 83);
  detail.insertWithTag("_rt_detail", newTouchArea(233.17, 134.08)).at(0, -52.56);
  detail.insertWithTag("_img_detail", newImage(kDetailIcon)).at(-75, 0);
  dish.insertWithTag("_txt_score", newRichText({.text = "_txt_time", .valign = 0.5})).at(0, 83);
  controls.insertWithTag("_txt_num", newCentredText({.text = "_txt_num"})).at(100, 95);

  auto make = controls.insertWithTag("_g_btnMake", newGroup()).at(111, 41);
  auto addState = [&](int number, std::string_view face) {
    auto state = make.insertWithTag(Joined("_g_btnMake", number), newGroup());
    state.insertWithTag("img_213", newImage(face)).at(7, 0);
    state.insertWithTag(Joined("_txt_make", number), newStrokeText({.text = "66", .size = 36})).at(0, -5);
  };
  addState(1, "assets/newImage/common/button/btn83.png");
  addState(2, "assets/newImage/common/button/btn83_over.png");
  controls.insertWithTag("_img_redMake", newImage(tournament::kStateDot)).at(200, 12);
}

void addStatusPanels(Handle root) {
  auto endPanel = root.insertWithTag("_gEndTxt", newGroup()).at(375, getRelativeOffsetMiddleY(1026));
  endPanel.insertWithTag("img_144", tournament::newNoticeBand(natural, 150));
  endPanel.insertWithTag("_rtxtInfo", tournament::newNoticeText());

  auto timePanel = root.insertWithTag("_gTimeInfo", newGroup()).at(375, getRelativeOffsetMiddleY(1027));
  timePanel.insertWithTag("img_9", tournament::newTimeBand(245));
  timePanel.insertWithTag("_rTxtTimeTip", tournament::newMessage({.text = "txt_time", .width = 530, .yDis = "5"}))
      .at(100, -60);
  addDishControls(timePanel);

  auto otherPanel = root.insertWithTag("_g_other", newGroup()).at(375, getRelativeOffsetMiddleY(1027)).hidden();
  otherPanel.insertWithTag("img_other", tournament::newNoticeBand(natural, 150));
  otherPanel.insertWithTag("_txt_other", tournament::newNoticeText());
}

/// Supreme fight page, in screen coordinates.
Prefab createSupremeFightView() {
  Prefab root;
  root.insertWithTag("img_2", newImage(kHall)).at(375, 442.55);
  tournament::addBottomShade(root, "img_4");
  addPairing(root);

  auto centre = root.insertWithTag("_gCenter", newGroup()).at(375, getRelativeOffsetMiddleY(608));
  centre.insertWithTag("_g_role3", newGroup()).at(0, 100);
  centre.insertWithTag("img_138", newSprite9Image({tournament::kTextPlate, {20, 113, 20, 113}, natural, 108.86}))
      .at(0, 219);
  centre.insertWithTag("_txt_area3", newText({.text = "txt_area3"})).at(0, 186);
  centre.insertWithTag("_txt_info3", newRoleInfo("txt_area3")).at(0, 229);
  addStatusPanels(root);

  auto buttons = root.insertWithTag("gBtns", newGroup()).at(375, getRelativeOffsetY(1247));
  auto guess = buttons.insertWithTag("gBtnGuess", newGroup()).at(-305, 0);
  tournament::addDottedIconButton(guess, "Guess", tournament::kGuessIcon);
  tournament::addDottedIconButton(buttons.insertWithTag("_gBtnLog", newGroup()).at(305, 0), "Log",
                                  tournament::kLogIcon);
  return root;
}

}  // namespace

FABS_MODULE(createMainTabBtn1, createMainTabBtn2, createScoreRewardItem, createMainView, createChaoticFight,
            createChallengeItem, createPropertyItem, createSupremeFightView);
// The tournament's main view, its full-screen background centred on the screen's middle.
FABS_PLACE(screen, createMainView);
// "The main view's `_gMainTab` takes the stage tab buttons", each centred on its button image; the group stands
// "below the top bar near the left edge", where the first goes.
FABS_PLACE(in("createMainView", "_gMainTab"), createMainTabBtn1, createMainTabBtn2);
// "The chaotic fight page and the supreme fight page are the pages for `_gContent`", laid out in screen coordinates
// for that group at the main view's origin.
FABS_PLACE(in("createMainView", "_gContent"), createSupremeFightView);
FABS_PLACE(in("createMainView", "_gContent")
               .larger(edge::right | edge::bottom,
                       "the check row's plate reaches in from beyond the right edge, and the strip is centred 15 "
                       "below the bottom edge"),
           createChaoticFight);
// The score reward cell "is centred on its origin, where its point sits"; "cells stand 110 apart", and its touch area,
// "100 x 160, centred 14 below the origin", fills the 160-high strip: 110 by 160 about (55, 66).
FABS_PLACE(in("createChaoticFight", "gScoreAward/_cusList").box(110, 160, 55, 66), createScoreRewardItem);
// "`_g_three` takes the three opponents' `createChallengeItem` trees", each centred on its origin; "where within
// `_g_three` the controller places the three challenge items" is not given: "the tree gives the group only".
FABS_PLACE(in("createChaoticFight", "_g_player/_g_three").centredOnOrigin(), createChallengeItem);
// "`_gProperty` takes `createPropertyItem` items", each "centred on its origin", 321 above the bottom edge.
FABS_PLACE(in("createChaoticFight", "_g_player/gFightInfo/_gProperty").centredOnOrigin(), createPropertyItem);
}  // namespace assets::fabs::active::KRVChefView::KRVChefFabs1
