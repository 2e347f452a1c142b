// The wuj event line's dungeon: its map screen, fights, box and awards.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/searchAndFight.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/boxEventPopup.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::wujDungeonView::wujDungeonFabs {
namespace {

using namespace dungeon;
using namespace searchAndFight;

Owned newActionCaption() { return newBMText({.size = 52, .font = font::commonTitle}); }

void addNpcPlate(Handle upper) {
  const CusListOptions cards{.width = 750, .height = 189, .itemWidth = 180, .isBounceEnabled = true};
  auto plate = upper.insertWithTag("g_npcs", newGroup()).at(0, -45);
  plate.insertWithTag("imgBg", newSprite9Image({"assets/image/image9/image200.png", {53, 86, 40, 86}, 750, 279.9492}))
      .anchor(Top);
  plate.insertWithTag("imgShade", newImage(kShade)).at(0, 35, Top).sized(750, 233.2525).alpha255(178);
  plate.insertWithTag("_txt_mapName", newText({.text = "NpcInfoTip", .color = {242, 164, 58}})).at(0, 24);
  plate.insertWithTag("_txt_mapTip", newText({.text = "NpcInfoTip", .size = 22, .color = color::grey})).at(0, 56);
  plate.insertWithTag("_cl_npcList", newRowList(cards)).at(0, 74, Top);
}

void addDoorProgress(Handle upper) {
  const ProgressOptions bar{art::barTrack, art::orangeFill, "", 538.5278};
  const Sprite9Options statePlate{"assets/newImage/common/image9/img101.png", {11, 18, 11, 18}, 122.8165, 31.3101};
  auto progress = upper.insertWithTag("_g_pro", newGroup()).at(15, -118);
  progress.insertWithTag(
      "imgFrame", newSprite9Image({"assets/newImage/scene/wujDungeon/image/img3.png", {15, 25, 15, 25}, 568.4694, 50}));
  progress.insertWithTag("_pro_open", newProgress(bar)).setValue(50);
  progress.insertWithTag("_txt_proOpen", newBarValue());

  auto door = progress.insertWithTag("g_door", newGroup()).at(285, 0);
  door.insertWithTag("_g_imgDoor", newGroup());
  auto plate = door.insertWithTag("imgOpenBg", newSprite9Image(statePlate)).at(0, 52);
  door.insertWithTag("_txt_open", newFittedText(plate, 102, {.color = color::grey})).at(0, 52);
}

void addUpperPanel(Handle foreground) {
  auto upper = foreground.insertWithTag("g_mainUp", newGroup()).at(0, -1090.044);
  upper.insertWithTag("imgShade", newImage("assets/image/scene/battlefield/other/mask2.png"))
      .at(0, -244.8, Bottom)
      .sized(752, 420)
      .scaled(1, -0.55);
  addNpcPlate(upper);
  addDoorProgress(upper);

  auto box = upper.insertWithTag("_g_box", newGroup()).at(-305.8502, -112);
  box.insertWithTag("imgBg", newImage("assets/newImage/scene/vtBaoHouse/image/img1.png"));
  box.insertWithTag("_img_box", newImage("assets/newImage/scene/QNDungeons/dynamic/box2/2_over.png")).scaled(0.3);
  box.insertWithTag("_g_redBox", newGroup()).at(38.3497, 22.2807).scaled(1.1);
}

void addFightPanel(Handle foreground) {
  auto fight = foreground.insertWithTag("_g_mainFight", newGroup()).at(0, getRelativeOffsetMiddleY(-427.4436));
  auto player = fight.insertWithTag("_g_my", newGroup()).at(-212, 78.8191);
  addOwnFigure(player);
  player.insertWithTag("_g_addAnim", newGroup()).at(0, -83.4);
  player.insertWithTag("_g_myAttr", newGroup()).at(0, 3);
  addOwnBubble(player, -426.3094);

  auto enemy = fight.insertWithTag("_g_enemy", newGroup()).at(212, 78.8191);
  addEnemyFigure(enemy, -427.7513);
  auto info = enemy.insertWithTag("_g_enemyInfo", newGroup()).at(0, -90);
  info.insertWithTag("imgBg", newImage(kShade)).scaled(0.6, 0.9).alpha255(191);
  info.insertWithTag("_txt_enemyName", newText({.color = color::yellow})).at(0, -11);
  info.insertWithTag("_txt_enemyArea", newText({.color = color::yellow})).at(0, 11);
  enemy.insertWithTag("_g_enemyAttr", newGroup()).at(0, 3);
  auto weakness = enemy.insertWithTag("_g_weak", newGroup()).at(0, 100.4);
  auto strip = weakness.insertWithTag("imgBg", newImage(kStrip)).sized(187.6354, 35.1862);
  weakness.insertWithTag("_txt_weakTime", newFittedRichText(strip, 102, {}));
}

void addActions(Handle foreground) {
  constexpr double kButtonY = -175.6;
  auto bottom = foreground.insertWithTag("_g_mainBotton", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  auto fight = bottom.insertWithTag("_g_fight", newGroup()).at(0, kButtonY);
  fight.insertWithTag("_btn_fight", newButton({"assets/newImage/scene/wujDungeon/btn/btn1.png"}));
  fight.insertWithTag("_bm_fight", newActionCaption()).at(0, 46.2);
  addStamina(fight, 96.5, 31.5057, {86.5899, 96.5});
  fight.insertWithTag("_img_redmax", newImage(art::redDot)).at(58.7657, -66.0121);

  auto decline = bottom.insertWithTag("_g_noFight", newGroup()).at(-200, kButtonY);
  decline.insertWithTag("_btn_nofight", common::btn_commonTitle::createBtn());
  auto proceed = bottom.insertWithTag("_g_continue", newGroup()).at(0, kButtonY);
  proceed.insertWithTag("_btn_continue", common::btn_commonTitle::createBtn());

  auto skip = bottom.insertWithTag("g_jump", newGroup()).at(-367.9179, -35.8);
  skip.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img65.png")).anchor(Left).sized(275.1996, 40);
  skip.insertWithTag("_ck_jump", newTickBox("over")).at(26, 0);
  skip.insertWithTag("_txt_jump", newText({.color = color::body})).at(56, 0, Left);
}

/// Map screen, full screen. The foreground is measured upwards from the foot of the design canvas.
Prefab createMapView() {
  Prefab root;
  auto background = root.insertWithTag("_g_mainBg", newGroup()).at(0.5 * W(), 0.5 * H());
  background.insertWithTag("_g_bg", newGroup());
  background.insertWithTag("_g_bgNext", newGroup()).at(0, -50);

  auto foreground = root.insertWithTag("_g_mainOther", newGroup()).at(375, 1334);
  auto next = foreground.insertWithTag("_g_btnNext", newGroup()).at(0, getRelativeOffsetMiddleY(-686.1323)).scaled(0.9);
  next.insertWithTag("_btn_next", newTintButton("assets/newImage/scene/wujDungeon/btn/btn2.png"));
  next.insertWithTag("_bm_next", newActionCaption());
  addUpperPanel(foreground);
  addFightPanel(foreground);
  addActions(foreground);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// Award popup with two tabs, full screen.
Prefab createAwardView() { return awardPopup(); }

/// A fight's result, hanging from its origin.
Prefab createFightResultView() {
  Prefab root;
  families::addBanner(root, "_imgBg", 446.9275);
  root.insertWithTag("_bm_title", newBannerTitle(50)).at(0, 177.9);
  root.insertWithTag("_txt_info", newResultText()).at(0, 244.2);
  root.insertWithTag("_txt_score", newResultLine(24, color::green)).at(0, 277.8);
  root.insertWithTag("_g_award", newGroup()).at(0, 316);
  return root;
}

/// An opponent and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() {
  Prefab root;
  families::addNpcCard(root, "_img_bg");
  families::addNpcScene(root, "assets/newImage/scene/wujDungeon/bg/bg5.png");
  families::addNpcWindow(root, {0, 29.9}, "_g_imgNpc").at(35.1913, 20.9917).sized(608, 317.258);
  auto plate = families::addNpcPlate(root).at(339.2845, 203.9371);
  plate.insertWithTag("_txt_npcName", newText({.size = 22, .color = color::orange})).at(0, 86.1);
  plate.insertWithTag("_txt_attr", newRichText({.size = 22, .color = color::name})).at(0, 114);
  auto awards = root.insertWithTag("_gAward", newGroup()).at(22.8619, 383.1812);
  for (int number : {1, 2}) families::addNpcTip(awards, number);
  return root;
}

/// An NPC of the map; the origin is the card's top-left corner.
Prefab createMapNpcItem() {
  constexpr Point kCentre{91.9, 91};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/summerPalace/image9/img6.png")).at(kCentre).scaled(1.1);
  root.insertWithTag("rectTouch", newTouchArea(185, 176)).at(kCentre);
  root.insertWithTag("_g_npc", newGroup()).at(kCentre).scaled(0.87);

  auto attributes = root.insertWithTag("_g_attr", newGroup()).at(kCentre.x, 122);
  attributes.insertWithTag("g_attr1", newGroup()).at(-59, -17.3);
  attributes.insertWithTag("g_attr2", newGroup());
  attributes.insertWithTag("g_attr3", newGroup()).at(62.4, -23.1);

  auto name = root.insertWithTag("gInfo", newGroup()).at(kCentre.x, 170);
  name.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/summerPalace/image9/img5.png", {0, 33, 0, 36}}));
  name.insertWithTag("_txt_name", newText({.text = "name", .color = color::body}));
  return root;
}

/// An attribute on an NPC's card, centred on its origin.
Prefab createNpcAttrItem() {
  const StrokeTextOptions value{.text = "222", .size = 22, .color = {255, 250, 231}, .strokeColor = color::darkOutline};
  Prefab root;
  root.insertWithTag("_g_attr", newGroup()).scaled(0.35);
  root.insertWithTag("_txt_num", newStrokeText(value)).at(0, 19.6);
  return root;
}

/// Opening a box, centred on the origin.
Prefab createBoxEventView() { return families::boxEventPopup("assets/newImage/scene/wujDungeon/language/title1.png"); }

/// A lost fight; the banner hangs from its origin.
Prefab createFailView() {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  const RichTextOptions tip{.size = 26, .width = 611.8394, .color = color::body, .align = 0.5, .yDis = "8"};
  const RichTextOptions explanation{.width = 464.1797, .color = color::body, .align = 0.5, .yDis = "15"};

  Prefab root;
  families::addBanner(root, "imgBg", 470.5513, art::lossBanner);
  root.insertWithTag("_bm_title", newBannerTitle(50)).at(0, 173.2);
  root.insertWithTag("_txt_tip", newRichText(tip)).at(0, 258.5);
  auto advice = root.insertWithTag("_g_fail", newGroup()).at(0, 313.2);
  advice.insertWithTag("_img_left", newImage(kArrow)).at(-142.0425, 0);
  advice.insertWithTag("_txt_tip2", newText({.color = color::body}));
  advice.insertWithTag("_img_right", newImage(kArrow)).at(137.96, 0).rotated(180);
  advice.insertWithTag("_txt_tip3", newRichText(explanation)).at(0, 49.6, Top);
  return root;
}

/// An attribute in a fight, centred on its origin.
Prefab createFightAttrItem() {
  const StrokeTextOptions value{
      .text = "222", .size = 28, .color = color::name, .strokeColor = color::darkOutline, .offset = 2};
  Prefab root;
  root.insertWithTag(
      "_img_light", newSprite9Image({"assets/newImage/common/image9/img110.png", {31, 37, 31, 37}, 118.9634, 119.108}));
  root.insertWithTag("imgFrame",
                     newSprite9Image({"assets/newImage/scene/nineSnakeWar/image/img4.png", {13, 13, 13, 13}, 96, 96}));
  root.insertWithTag("_g_attr", newGroup()).scaled(0.62);
  root.insertWithTag("_txt_num", newStrokeText(value)).at(0, 34);

  auto result = root.insertWithTag("_g_result", newGroup()).at(-35.6615, -35.4991);
  result.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img111.png")).scaled(0.3);
  result.insertWithTag("_img_win", newImage("assets/newImage/scene/vtBaoHouse/image/tick.png")).scaled(0.65);
  result.insertWithTag("_img_fail", newImage("assets/newImage/scene/chengyu/other/error.png")).scaled(0.35);
  root.insertWithTag("_g_add", newGroup()).at(39.5008, -30.1466);
  return root;
}

/// Rank row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// The player is revived; the scene hangs from its origin.
Prefab createReviveView() {
  Prefab root;
  root.insertWithTag("imgPanel",
                     newSprite9Image({"assets/newImage/common/bg/40.png", {78, 247, 78, 247}, 750, 537.4051}))
      .at(0, 8.8, Top);
  root.insertWithTag("imgScene", newImage("assets/newImage/scene/wujDungeon/bg/bg6.jpg")).at(0, 65.8, Top);
  root.insertWithTag("_img_zl", newImage("assets/newImage/scene/wujDungeon/image/img4.png")).at(-200.5786, 343.8986);
  auto figure = root.insertWithTag("_g_role", newGroup()).at(92.7932, 293.0163);
  figure.insertWithTag("imgRole", newImage("assets/newImage/scene/wujDungeon/image/img5_1.png"));
  root.insertWithTag("_g_chat1", newGroup()).at(-51.6331, 215.7216);
  root.insertWithTag("_g_chat2", newGroup()).at(71.1133, 176.7783);
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createAwardView, createFightResultView, createPreviewItem, createMapNpcItem,
            createNpcAttrItem, createBoxEventView, createFailView, createFightAttrItem, createRankViewItem,
            createReviveView);
// The map screen, in three layers: its backgrounds at the screen's centre and the rest in a group at the canvas's
// bottom centre.
FABS_PLACE(screen, createMapView);
// The award popup, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 34 below the screen's bottom edge"), createAwardView);
// "One attribute cell of the fight panel, centred on its origin", for `_g_myAttr`, "in `_g_my`, 3 below the feet:
// empty slot for the player's attribute cells"; no point is given for the first cell.
FABS_PLACE(in("createMapView", "_g_mainOther/_g_mainFight/_g_my/_g_myAttr").centredOnOrigin(), createFightAttrItem);
// The fail, revive and result popups have their origin at the top centre of their panel, which hangs below it.
FABS_PLACE(centred, createFailView, createFightResultView, createReviveView);
// The box event popup has its origin at its centre.
FABS_PLACE(popup, createBoxEventView);
// "Its origin at the row's top left", its panel "664.0471 high", its scene picture "centred at (339, 180)": 678 wide
// about that centre line.
FABS_PLACE(in("createAwardView", "_CusListPre").box(678, 664.0471), createPreviewItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createAwardView", "_CusListPre").box(630, 65, 315, 32.5), createRankViewItem);
// "One NPC card of `_cl_npcList`, its origin at the card's top left", its card image and touch area centred at x
// 91.9: a card 183.8 wide.
FABS_PLACE(in("createMapView", "_g_mainOther/g_mainUp/g_npcs/_cl_npcList").box(183.8, 0).origin(0, 0),
           createMapNpcItem);
// "One attribute mark of an NPC card", for "the attribute slots, in the card's lower half: three plain groups
// `g_attr1` (59 left, 17.3 higher), `g_attr2` (centre) and `g_attr3`".
FABS_PLACE(in("createMapNpcItem", "_g_attr/g_attr1"), createNpcAttrItem);
}  // namespace assets::fabs::active::wujDungeonView::wujDungeonFabs
