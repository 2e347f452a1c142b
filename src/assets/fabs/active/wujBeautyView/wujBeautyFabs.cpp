// The wuj event line's search and fight: its main screen, finds, fights and awards.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/searchAndFight.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::wujBeautyView::wujBeautyFabs {
namespace {

using namespace searchAndFight;

void addMilestones(Handle root) {
  constexpr double kColumnX = -296;
  auto strip = root.insertWithTag("_g_pro", newGroup()).at(375, 164.8054);
  strip.insertWithTag("rectBg", newRect({750, 184, {3, 3, 3}})).alpha255(89);
  strip.insertWithTag("imgValueBg", newImage("assets/newImage/scene/QNWulinBattle/image/image6.png")).at(kColumnX, -5);
  strip.insertWithTag("imgTipBg", newImage(kShade)).at(kColumnX, 54).sized(123.9442, 56.6401);
  strip.insertWithTag("_cl_pro", newRowList({.width = 590, .height = 154, .columnGap = 0})).at(-243.5, 0, Left);
  strip.insertWithTag("_bm_tip", newBMText({.size = 30, .font = font::activeTip})).at(kColumnX, -55);
  strip.insertWithTag("_txt_tip2", newRichText({.text = "2222", .size = 28, .color = color::highlight}))
      .at(kColumnX, -5);
  const RichTextOptions tip{.text = "22\n22", .size = 22, .width = 113.8243, .color = color::body, .align = 0.5};
  strip.insertWithTag("_txt_tip3", newRichText(tip)).at(kColumnX, 54);
}

void addBottomPanel(Handle root) {
  const Sprite9Options scorePlate{"assets/newImage/scene/wujBeauty/image/img1.png", {19, 98, 19, 98}, 239.3949};
  auto panel = root.insertWithTag("_g_mainBotton", newGroup()).at(375, getRelativeOffsetY(1334));
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/wujBeauty/image/img2.png"))
      .anchor(Bottom)
      .sized(750, 136);
  auto plate = panel.insertWithTag("imgScoreBg", newSprite9Image(scorePlate)).at(0, -110.6);
  auto score = newStrokeText({.size = 30,
                              .color = color::name,
                              .strokeColor = {65, 29, 17},
                              .offset = 2,
                              .change_comp = plate,
                              .change_w = 1,
                              .change_ow = 128});
  panel.insertWithTag("_txt_mapScore", std::move(score)).at(0, -110.6);

  auto attributes = panel.insertWithTag("_g_txtAttr", newGroup()).at(0, -54.3);
  attributes.insertWithTag("txt_attr1", newBodyText()).at(-338, 0, Left);
  attributes.insertWithTag("txt_attr2", newBodyText());
  attributes.insertWithTag("txt_attr3", newBodyText()).at(338, 0, Right);
}

/// Returns the group of the button's cost.
Handle addFightButton(Handle controls, std::string_view name, int number, Num x) {
  auto place = controls.insertWithTag(Joined("_g_btn", name), newGroup()).at(x, 22.2756);
  place.insertWithTag(Joined("_btn_", name), common::btn_commonTitle::createBtn());
  auto cost = place.insertWithTag(Joined("g_cost", number), newGroup()).at(0, 73);
  cost.insertWithTag("imgBg", newImage(dungeon::kStrip)).sized(244.3339, 42.4799);
  cost.insertWithTag(Joined("_txt_cost", number), newBodyText({.size = 26})).scaled(1, 1.03);
  return cost;
}

void addFightControls(Handle root) {
  auto controls = root.insertWithTag("_g_fight", newGroup()).at(375, getRelativeOffsetMiddleY(961.5685));
  addFightButton(controls, "fight", 1, -170);
  auto doubleCost = addFightButton(controls, "double", 2, 170);
  doubleCost.insertWithTag("_img_doubleRule", newImage("assets/image/scene2/show/image/img37.png")).at(81.2607, 0);

  const StrokeTextOptions detail{.color = color::body, .strokeColor = {39, 29, 20}, .align = "center"};
  auto details = controls.insertWithTag("g_1996", newGroup()).at(0, -334.6);
  details.insertWithTag("imgBg", newImage("assets/newImage/scene/wujBeauty/image/img4.png"));
  for (int i = 0; i < 3; ++i)
    details.insertWithTag(Joined("_txt_detail", i + 1), newStrokeText(detail)).at(0, -35 + 35 * i);
  addStamina(controls, 147.7, 35, {0, 149.076});
}

/// Main screen, full screen.
Prefab createActiveView() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_g_roomtip", newGroup()).at(74.7, 203.7);
  addMilestones(root);
  addBottomPanel(root);
  auto search = root.insertWithTag("_g_search", newGroup()).at(375, getRelativeOffsetMiddleY(650.0299));
  search.insertWithTag("_btn_search", common::btn_commonTitle::createBtn());
  addFightControls(root);

  auto reset = root.insertWithTag("_g_reset", newGroup()).at(759.4454, 296.2729);
  reset.insertWithTag("imgBg", newImage("assets/image/box/box4.png")).anchor(Left).mirrored().alpha255(216);
  reset.insertWithTag("_img_refresh", newImage("assets/newImage/scene/QNWulinBattle/btn/btn5.png")).at(-37, 0);
  reset.insertWithTag("_txt_reset", newBodyText()).at(-64.9367, 0, Right);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

Owned newRoom() { return newImage("assets/newImage/scene/wife/fetterBg/73.jpg"); }

void addVersusBand(Handle root) {
  constexpr std::string_view kSample = "123456789（10001）";
  auto newLine = [](std::string_view text) { return newText({.text = text, .color = color::body}); };
  auto band = root.insertWithTag("g_mainTop", newGroup()).at(375, 149.0609);
  band.insertWithTag("imgBg", newImage("assets/newImage/scene/fjBailiqi/image/img4.png")).sized(750, 154);
  band.insertWithTag("_txt_name1", newLine("123456789999999（10001）")).at(-365.5, -20, Left);
  band.insertWithTag("_txt_score1", newLine(kSample)).at(-365.5, 20, Left);
  band.insertWithTag("_txt_name2", newLine(kSample)).at(365.5, -20, Right);
  band.insertWithTag("_txt_score2", newLine(kSample)).at(365.5, 20, Right);
  band.insertWithTag("imgVs", newImage("assets/newImage/scene/yamen/bg/3.png")).scaled(0.5);
}

/// A fight, full screen.
Prefab createFightView() {
  Prefab root;
  root.insertWithTag("imgBg", newRoom()).at(375, 0.5 * H()).sized(750, 1623);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);

  auto fight = root.insertWithTag("_g_mainFight", newGroup()).at(365, getRelativeOffsetMiddleY(814));
  auto player = fight.insertWithTag("_g_my", newGroup()).at(-205, 116.749);
  addOwnFigure(player);
  player.insertWithTag("_g_myAttr", newGroup()).at(0, 19.4751);
  addOwnBubble(player, -427);
  auto enemy = fight.insertWithTag("_g_enemy", newGroup()).at(205, 116.749);
  addEnemyFigure(enemy, -427);
  enemy.insertWithTag("_g_enemyAttr", newGroup()).at(0, 19.4751);

  addVersusBand(root);
  root.insertWithTag("_btn_jump", common::btn_commonTitle::createBtn()).at(375, getRelativeOffsetY(1168.424));
  return root;
}

/// The place that a search has found; the banner hangs from its origin.
Prefab createFindView() {
  Prefab root;
  families::addBanner(root, "imgBg", 701.9087);
  root.insertWithTag("_bm_title", dungeon::newBannerTitle(48)).at(0, 171.1);
  auto window = root.insertWithTag("container", newContainer(676, 432)).at(0, 453.7);
  window.insertWithTag("_img_bg", newBackdrop("assets/newImage/scene/wujBeauty/bg/bg2.jpg")).at(0, -237.8);
  return root;
}

/// A milestone, centred on its point of the bar.
Prefab createProItem() {
  const Sprite9Options track{"assets/newImage/scene/repairHouse/image/img9.png", {16, 53, 16, 9}, 156};
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(100, 160)).at(0, 14);
  auto bar = root.insertWithTag("_g_proCon", newContainer(110, 49));
  bar.insertWithTag("_img_probg", newSprite9Image(track)).at(98, 0, Right);
  bar.insertWithTag("_img_pro", newImage("assets/newImage/scene/fight/image/img15.png"))
      .at(-60, 0, Left)
      .sized(120, 18);
  root.insertWithTag("_img_point4", newImage("assets/newImage/scene/fight/other/point_bg.png")).scaled(1.1);
  root.insertWithTag("_img_point3", newImage("assets/newImage/scene/xuncha/image/25.png")).scaled(0.9);
  root.insertWithTag("_img_point2", newImage("assets/newImage/scene/xuncha/image/23.png")).scaled(1.1);
  root.insertWithTag("_img_point1", newImage("assets/newImage/scene/xuncha/image/24.png")).scaled(0.9);

  root.insertWithTag("_g_icon", newGroup()).at(0, 57).scaled(0.55);
  root.insertWithTag("_rect", newRect({115, 115, color::black})).at(0, 57).scaled(0.55).alpha255(127);
  root.insertWithTag("_img_tick", newImage("assets/newImage/common/other/tick.png")).at(0, 57).scaled(1.4);

  auto goal = root.insertWithTag("_g_goal", newGroup()).at(0, -51);
  goal.insertWithTag("imgFrame", newImage("assets/newImage/scene/repairHouse/image/img10.png"))
      .anchor(Bottom)
      .width(90)
      .flipped();
  goal.insertWithTag("_txt_score", newText({.text = "123456", .color = color::body})).at(0, 1.5, Top);
  return root;
}

void addAwardTip(Handle popup) {
  popup.insertWithTag("_txt_tip", newText({.size = 22, .color = color::grey}))
      .at(742.9084, getRelativeOffsetY(1312.548), Right);
}

/// Award popup with two tabs, full screen.
Prefab createAwardView() { return awardPopup(20, addAwardTip); }

/// A card and what it yields; the origin is the row's top-left corner.
Prefab createPreviewItem() {
  Prefab root;
  families::addNpcCard(root, "_img_bg").height(353.6663);
  root.insertWithTag("_g_bgCard", newGroup()).at(120.4152, 98.2385);
  root.insertWithTag("rt_name", newRect({186, 39, color::black})).at(120.4153, 176.5, Bottom).alpha255(127);
  root.insertWithTag("_rt_award", newRect({629.2402, 106.7984, color::black})).at(340.3172, 195.5, Top).alpha255(76);
  root.insertWithTag("_txt_name", newText({.color = color::highlight})).at(120.4151, 157);
  root.insertWithTag("_txt_score", newBodyText({.width = 430.8362, .yDis = "8"})).at(230.5859, 28.7575, TopLeft);
  root.insertWithTag("_g_award", newGroup()).at(13.2318, 201.8389);
  return root;
}

/// A fight's result below the origin; the controller supplies its background.
Prefab createFightResultView() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_g_bgtip", newGroup()).at(0, 232);
  root.insertWithTag("_bm_title", dungeon::newBannerTitle(48)).at(0, 177.9);
  root.insertWithTag("_txt_info", newResultLine(24, color::highlight)).at(0, 220.2);
  root.insertWithTag("_txt_score", newResultLine(26, color::body)).at(0, 285.8);
  root.insertWithTag("_g_award", newGroup()).at(0, 333);
  return root;
}

/// Rank row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// A figure behind a curtain, full screen.
Prefab createTranView() {
  const Sprite9Options curtain{"assets/image/scene2/chouheung/curtain.png", {534, 247, 440, 247}, 750, 1624};
  Prefab root;
  root.insertWithTag("g_bg", newGroup()).at(375, 0.5 * H()).insertWithTag("imgBg", newRoom()).sized(750, 1623);
  root.insertWithTag("_g_role", newGroup()).at(375, getRelativeOffsetMiddleY(741.7902));
  root.insertWithTag("_g_attr", newGroup()).at(375, getRelativeOffsetMiddleY(1043.995));
  root.insertWithTag("_g_anim", newGroup()).at(350, 624);
  root.insertWithTag("imgCurtain", newSprite9Image(curtain)).at(375, 0.5 * H());
  root.insertWithTag("_g_skinAni", newGroup()).at(375, 0);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  return root;
}

}  // namespace

FABS_MODULE(createActiveView, createFightView, createFindView, createProItem, createAwardView, createPreviewItem,
            createFightResultView, createRankViewItem, createTranView);
// The fight screen, with a strip of names and scores at the top, and the full-screen scene under its curtain.
FABS_PLACE(screen, createFightView, createTranView);
// The search-and-fight main screen, under its top bar.
FABS_PLACE(screen.larger(edge::right, "the reset tab stands on the right edge and a little beyond it"),
           createActiveView);
// The award popup, full screen, as the dungeon module's.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 34 below the screen's bottom edge"), createAwardView);
// The fight result has no background of its own, only slots for the controller's, and is laid out about its origin,
// its title and texts below it.
FABS_PLACE(popup, createFightResultView);
// The find popup's origin is its top centre, from which its own 750 x 701.9 panel hangs.
FABS_PLACE(centred, createFindView);
// "Its origin at the row's top left", its panel "353.6663 high", its award band "across the row's lower part",
// "anchored at its top centre at x 340.3172": 680.6344 wide about that centre line.
FABS_PLACE(in("createAwardView", "_CusListPre").box(680.6344, 353.6663), createPreviewItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createAwardView", "_CusListPre").box(630, 65, 315, 32.5), createRankViewItem);
// "One milestone of the list `_cl_pro`, centred on its origin: a touch area 100 by 160 ... centred 14 below the
// origin".
FABS_PLACE(in("createActiveView", "_g_pro/_cl_pro").box(100, 160, 50, 66), createProItem);
}  // namespace assets::fabs::active::wujBeautyView::wujBeautyFabs
