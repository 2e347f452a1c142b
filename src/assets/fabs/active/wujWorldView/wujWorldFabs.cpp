// The wuj line's world hub: its map, its popups and the scenes of its plot.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/hubMapItem.hpp"
#include "assets/fabs/common/families/worldHub.hpp"
#include "assets/fabs/common/families/worldPopups.hpp"

namespace assets::fabs::active::wujWorldView::wujWorldFabs {
namespace {

using color::detail;
using color::lemon;

/// Award preview under a scrolling row of tabs, full screen.
Prefab createAwardPreView() {
  const auto tags = families::snakeCaseAwardTags("img_contentBg", "img_buttomBg");
  Prefab root =
      families::awardFrame({.titleY = -2, .panelX = 375, .backdrop = families::kOffCentreBackdrop, .tags = tags});
  families::addAwardPreviewTip(root, "_txt_bottomTip", 0.5);
  const CusListOptions tabs{.width = 670, .height = 58, .itemWidth = 164, .vAlign = 1, .lineGap = 0, .columnGap = 0};
  root.insertWithTag("_cl_view", newRowList(tabs)).at(375, 162, Bottom);
  families::addAwardPageGroup(root, tags.content);
  return root;
}

/// A tab of that row; the origin is the top-left corner.
Prefab createAwardPreBtnItem() {
  Prefab root;
  root.insertWithTag("_btn", newPlainTab()).at(82, 30);
  return root;
}

/// Rank detail with a place for an award button, in screen coordinates.
Prefab createRankDetailView() {
  Prefab root = families::worldRankDetail();
  root.insertWithTag("_g_awardBtn", newGroup()).at(75, 139);
  return root;
}

/// Rank award popup with one tab, full screen.
Prefab createRankAwardView() {
  return families::awardPopup(
      {.titleY = -2, .backdrop = families::kOffCentreBackdrop, .tags = families::snakeCaseAwardTags()});
}

/// Rule popup, centred on the origin.
Prefab createRuleView() {
  return families::worldRulePopup({{"img_con1", "assets/newImage/scene/wujWorld/bg/bg2.png"}});
}

/// Skill popup; the origin is the title plate.
Prefab createSkillView() {
  Prefab root = families::skillPopupFrame();
  root.insertWithTag("_img_role", newImage("assets/newImage/scene/wujWorld/dynamic/role/1_2.png"))
      .at(0, 512)
      .scaled(1.4);
  families::addSkillTipsAndSlots(root, 221, -224);
  root.insertWithTag("_txt_exp", newBodyText({.size = 22})).at(0, 780);
  root.insertWithTag("_btn_update", common::newBtn_yellow::createBtn()).at(0, 832.4259);
  families::addSkipTick(root, "_g_check", "_btn_check", "_txt_checkTip");
  return root;
}

/// A skill of that popup, centred on the origin.
Prefab createSkillItem() { return families::skillCell(); }

Owned newBuilding(int number) {
  return newButton({.default_ = Joined("assets/newImage/scene/wujWorld/dynamic/build/", number, ".png")});
}

void addMap(Handle root) {
  auto map = families::addWorldMap(root, "_cs_view", families::MapScroll::upAndDown);
  map.insertWithTag("imgBg1", newImage("assets/newImage/scene/wujWorld/bg/bg1.jpg")).anchor(TopLeft).sized(750, 2020);

  auto layer = map.insertWithTag("_g_allMap", newGroup());
  auto addBuilding = [&](int number, Point place) {
    return families::addMapBuilding(layer, number, place, newBuilding(number));
  };
  addBuilding(7, {183, 805.991});
  addBuilding(6, {332.0001, 423.4632}).at(-0.0002, 5.9995).height(484);
  auto fifth = layer.insertWithTag("map5", newGroup()).at(610, 613);
  fifth.insertWithTag("rt_notTouch5", newTouchArea(270, 270)).at(-132, 0, Left);
  fifth.insertWithTag("btnBuild5", newBuilding(5));
  addBuilding(4, {591.5, 947});
  addBuilding(3, {230, 1211});
  addBuilding(2, {596, 1287}).at(-0.0001, 0);
  addBuilding(1, {290, 1576});
  layer.insertWithTag("img_1", newImage("assets/newImage/scene/wujWorld/image/image16.png")).at(561, 759);

  map.insertWithTag("_g_huDie", newGroup()).at(385, 1189);
  int number = 1;
  for (Point place : {Point{448, 844}, Point{365, 1692}, Point{375, 1049}}) {
    const Joined figure("assets/newImage/scene/wujWorld/dynamic/eggshellRole/", number, ".png");
    map.insertWithTag(Joined("_img_eggshell", number++), newImage(figure)).at(place);
  }
}

void addValues(Handle bottom) {
  const Sprite9Options plate{"assets/newImage/common/box/58.png", {8, 15, 8, 15}, 170, 32};
  bottom.insertWithTag("img_206", newSprite9Image(plate)).at(-254.0001, -38.9994);
  bottom.insertWithTag("img_206_0", newSprite9Image(plate)).at(-65, -38.9994);
  bottom.insertWithTag("img_206_0_0", newSprite9Image(plate)).at(124.9997, -38.9994);
  bottom.insertWithTag("img_209", newImage("assets/newImage/scene/wujWorld/image/image15.png")).at(-199.0001, -92);
  bottom.insertWithTag("rt_11", newRect({220, 42, color::black})).at(98.9998, -92).alpha255(127);
  bottom.insertWithTag("_btn_updata", newButton({.default_ = "assets/newImage/scene/wujWorld/btn/btn3.png"}))
      .at(285, -72);
  bottom.insertWithTag("_bm_updata", newBMText({.size = 36, .font = font::zxTitle})).at(285, -72);
  bottom.insertWithTag("_img_hao", newImage(families::kMoreMark)).at(-97, -92);

  auto newValue = [](Num size, double align) {
    return newRichText({.text = "123456789", .size = size, .color = color::detail, .align = align, .valign = align});
  };
  bottom.insertWithTag("_txt_propName", newValue(26, 0.5)).at(98.9994, -92);
  bottom.insertWithTag("_txt_shiLi", newValue(26, 0)).at(-323.0002, -92, Left);
  bottom.insertWithTag("_txt_force", newValue(24, 0.5)).at(-254.0001, -38.9991);
  bottom.insertWithTag("_txt_brains", newValue(24, 0.5)).at(-65, -38.9991);
  bottom.insertWithTag("_txt_political", newValue(24, 0.5)).at(124.9997, -38.9991);
}

void addBottomPanel(Handle root) {
  constexpr std::string_view kPanel = "assets/newImage/scene/wujWorld/image/image1.png";
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  bottom.insertWithTag("_btn_tap", newButton({kPanel, kPanel})).anchor(Bottom);
  bottom.insertWithTag("_g_moveGroup", newGroup()).at(0.7685, -184);
  bottom.insertWithTag("img_83", newImage("assets/newImage/scene/wujWorld/image/image4.png"))
      .at(0, -138)
      .sized(750, 189);
  bottom.insertWithTag("_g_wujRun", newGroup()).at(-130, -195);
  addValues(bottom);

  auto rank = bottom.insertWithTag("_g_shiLiRank", newGroup()).at(-285, -275);
  const Sprite9Options badge{"assets/newImage/scene/wujWorld/image/image2.png", {66, 60, 66, 60}};
  rank.insertWithTag("img_445", newSprite9Image(badge)).at(0, 119, Bottom);
  rank.insertWithTag("_bm_txt0", newBMText({.text = "9", .size = 33, .font = font::zxTitle})).at(0, 6);
  const RichTextOptions time{.size = 22, .width = 135, .color = color::lemon, .align = 0.5, .yDis = "-2"};
  rank.insertWithTag("_txt_time", newRichText(time)).at(-1.9999, 72.0001, Top);

  auto plot = bottom.insertWithTag("_g_plotBtn", newGroup()).at(285, -250.0001);
  plot.insertWithTag("_g_qxRun", newGroup()).at(0, 54);
  plot.insertWithTag("img_119", newImage("assets/image/bg/bg24.png")).at(0.0003, 70).sized(190, 38).alpha(0.8);
  plot.insertWithTag("_bm_plotTxt", newBMText({.size = 50, .font = font::btnTitle, .lineSpace = -5})).at(0, 62);
  plot.insertWithTag("_g_plotRed", newGroup()).at(-40, -50.7265).scaled(-0.6, 0.6);
}

/// The hub, full screen; its map scrolls up and down.
Prefab createMainView() {
  Prefab root;
  addMap(root);
  families::addDatePlate(root, "gTopContent", "_txt_date").at(375, 134);
  auto arrows =
      families::addMapArrows(root, {"_g_arrowUp", "_btn_up", "_img_uRed"}, {"_g_arrowDown", "_btn_down", "_img_dRed"});
  arrows.at(695, 0.5 * H());
  addBottomPanel(root);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 39);
  families::addRuleButton(root, {.captionTag = "_txt_info", .at = {105, 39}, .edge = {21, 50, 21, 50}});
  return root;
}

/// The road on which roles walk past: two equal strips in a row, the first centred on the origin.
Prefab createRoleMove() {
  Prefab root;
  for (int number : {1, 2}) {
    auto strip = root.insertWithTag(Joined("_g_move", number), newGroup()).at(750 * (number - 1), 0);
    strip.insertWithTag("img_moveBg", newImage("assets/newImage/scene/wujWorld/image/image5.png")).sized(800, 64);
    for (int role : {1, 2, 3}) strip.insertWithTag(Joined("g_moveRole", role), newGroup()).at(250 * (role - 2), -30);
  }
  return root;
}

/// A building's label; the origin is the centre of its name plate.
Prefab createMapItem() { return families::hubMapItem({.dot = {70, -16}, .tags = families::kSnakeCaseMapItemTags}); }

/// Holds both the locked and the open state.
void addChapterPage(Handle root) {
  auto page = root.insertWithTag("g_content", newGroup()).at(400, 633);
  page.insertWithTag("_img_lockBg", newImage("assets/newImage/scene/wujWorld/dynamic/plotBg/0.png"));
  page.insertWithTag("_img_lock", newImage("assets/newImage/scene/servantQizhens/image/image6.png"));
  page.insertWithTag("_txt_lock", newText({.width = 480, .color = {245, 94, 79}, .align = "center"})).at(0, 90);
  page.insertWithTag("_g_bg", newGroup());
  page.insertWithTag("img_9", newImage("assets/newImage/scene/wujWorld/image/image10.png")).at(-0.0006, -385);
  const BMTextOptions chapter{.text = "123456", .size = 70, .font = font::zxTitle, .charSpace = 10};
  page.insertWithTag("_bm_title", newBMText(chapter)).at(-0.0006, -385);
  page.insertWithTag("_txt_title1", newText({.size = 28, .color = color::ink})).at(-235, -313, Left);
  page.insertWithTag("_txt_title2", newText({.width = 480, .color = color::ink})).at(-235, -262, Left);
  auto column = page.insertWithTag("cs_view", newVerticalScrollView(480, 130));
  column.at(-235, 253, TopLeft).insertWithTag("_txt_des", newText({.width = 480, .color = color::ink})).anchor(TopLeft);
  page.insertWithTag("_g_award", newGroup()).at(0, 435);
  page.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(0, 533);
  page.insertWithTag("_img_got", newImage("assets/newImage/common/tip/cn_tip_yihuode.png")).at(0, 533);
  page.insertWithTag("_g_awardEffect", newGroup()).at(0, 533);
}

/// The plot's seven chapters beside the chosen one's page, in screen coordinates.
Prefab createPlotView() {
  Prefab root;
  root.insertWithTag("img_146", newImage("assets/newImage/scene/wujWorld/image/image3.png")).at(374.9997, 741.04);
  const ButtonOptions close{"assets/newImage/common/button/btn70.png", "assets/newImage/common/button/btn70_over.png"};
  root.insertWithTag("_btn_close", newButton(close)).at(708, 234);

  auto chapters = root.insertWithTag("g_btnGroup", newGroup()).at(0, 1334);
  const ButtonOptions chapter{.default_ = "assets/newImage/scene/wujWorld/btn/btn1.png",
                              .over = "assets/newImage/scene/wujWorld/btn/btn2.png",
                              .text = "11",
                              .size = 36,
                              .defaultColor = color::lemon};
  for (int number = 1; number <= 7; ++number) {
    chapters.insertWithTag(Joined("_btn_", number), newButton(chapter)).at(73, -1075 + 125 * (number - 1));
  }
  addChapterPage(root);
  return root;
}

/// One of the figures hidden on the map, over a tip; centred on the origin.
Prefab createEggshellView() {
  Prefab root;
  root.insertWithTag("img_148", newSprite9Image({"assets/newImage/common/bg/40.png", {78, 247, 78, 247}, 750, 550}));
  root.insertWithTag("_g_eggshellBg", newGroup());
  root.insertWithTag("rt_13", newRect({671, 85, color::black})).at(0, 213.5, Bottom).alpha(0.6);
  root.insertWithTag("_txt_tip", newText({.text = "123456789", .color = color::body})).at(0, 171);
  return root;
}

/// The stage on which a chapter is played, full screen.
Prefab createStagePlayView() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  auto floor = root.insertWithTag("_img_floorTile", newImage("assets/newImage/scene/wujWorld/image/image13.png"));
  floor.at(375, getRelativeOffsetMiddleY(979), Bottom).sized(750, 138);
  root.insertWithTag("_g_bgSp", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  auto rail = root.insertWithTag("_img_guardrail", newImage("assets/newImage/scene/wujWorld/image/image11.png"));
  rail.at(375, getRelativeOffsetMiddleY(1312)).sized(750, 335);
  const RichTextOptions title{.text = "123456", .size = 30, .width = 550, .color = color::lemon, .align = 0.5};
  root.insertWithTag("_txt_title1", newRichText(title)).at(375.0005, getRelativeOffsetMiddleY(314));
  root.insertWithTag("_txt_title2", newRichText(title)).at(375, getRelativeOffsetMiddleY(366));
  root.insertWithTag("_g_stage", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  root.insertWithTag("_txt_continue", newText({.size = 32, .color = color::detail})).at(375, getRelativeOffsetY(1304));
  root.insertWithTag("_g_mubu", newGroup()).at(375.0008, getRelativeOffsetMiddleY(667));
  const ButtonOptions jump{"assets/image/button/btn66.png", "assets/image/button/btn66_over.png"};
  root.insertWithTag("_btn_jump", newButton(jump)).at(649, 279);
  return root;
}

/// The banner that announces a new chapter, centred on the origin.
Prefab createPlotUnlockView() {
  constexpr std::string_view kLine = "123456789123456789";
  Prefab root;
  root.insertWithTag("img_4_0", newImage("assets/image/servant/activeSkill/bg1.png")).at(60, 0);
  root.insertWithTag("img_166_0", newImage("assets/image/servant/activeSkill/cir_2.png")).at(-199.9999, -4.0001);
  root.insertWithTag("img_328", newImage("assets/newImage/scene/wujWorld/dynamic/role/2_1.png"))
      .at(-200, -12)
      .scaled(0.7);
  const Sprite9Options plate{art::shade, {40, 160, 40, 160}};
  root.insertWithTag("img_1_0", newSprite9Image(plate)).at(-200, 57).scaled(0.37, 0.3);
  root.insertWithTag("_txt_title1", newText({.text = kLine, .color = {229, 246, 254}})).at(44.9977, -20.0001);
  root.insertWithTag("_txt_title2", newText({.text = kLine, .color = color::lemon})).at(44.9977, 20);
  root.insertWithTag("_txt_title3", newText({.text = "123456", .color = color::detail})).at(-199.9999, 57);
  return root;
}

/// A sword against a gun, centred on the origin.
Prefab createArmsFightView() {
  Prefab root;
  root.insertWithTag("img_104", newImage("assets/newImage/scene/wujWorld/image/image9.png")).sized(750, 605);
  auto gun = root.insertWithTag("_g_muzzle", newGroup()).at(155, 28);
  gun.insertWithTag("img_106", newImage("assets/newImage/scene/wujWorld/image/image7.png"))
      .at(154, 31, {0.469, 0.3111});
  gun.insertWithTag("_img_muzzle", newImage("assets/newImage/scene/wujWorld/image/image8.png"));
  root.insertWithTag("_img_sword", newImage("assets/newImage/scene/wujWorld/image/image6.png")).at(-180, 67);
  return root;
}

/// The guide's bubble, centred on the origin.
Prefab createGuideView1() { return families::worldGuideBubble(600); }

}  // namespace

FABS_MODULE(createAwardPreView, createAwardPreBtnItem, createRankDetailView, createRankAwardView, createRuleView,
            createSkillView, createSkillItem, createMainView, createRoleMove, createMapItem, createPlotView,
            createEggshellView, createStagePlayView, createPlotUnlockView, createArmsFightView, createGuideView1);
// The rank detail panel, laid out in screen coordinates from the root's origin, and the plot chapters view reached
// from the hub's plot button.
FABS_PLACE(screen, createRankDetailView, createPlotView);
// The full-screen stage play scene.
FABS_PLACE(screen.larger(edge::bottom,
                         "the guardrail, placed for a 1624 screen, runs 146 below a 1334 screen's bottom"),
           createStagePlayView);
// The hub map screen, its bottom panel pinned to the screen's bottom edge.
FABS_PLACE(screen.larger(edge::right, "the plot button's band runs a few units past the right edge"), createMainView);
// The award preview screen and the one-tab rank award popup, each in the award page frame.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 34 below the screen's bottom edge"),
           createAwardPreView, createRankAwardView);
// "The guide speech box", "as `createGuideView1`" of the QN line, "the guide bubble, centred on its origin", its text
// 600 wide.
FABS_PLACE(popup, createGuideView1);
// The skill popup is measured from its 946-high shared frame's origin, which the frame hangs from.
FABS_PLACE(centred, createSkillView);
// The rule popup, the eggshell panel, the unlock banner and the arms scene are each centred on their origin.
FABS_PLACE(popup, createRuleView, createEggshellView, createPlotUnlockView, createArmsFightView);
// "One `createSkillItem` tree into each of the skill slots `g1`, `g2` and `g3` of `_g_skill`", each cell "centred on
// its origin": shown in `g1`, above the figure.
FABS_PLACE(in("createSkillView", "_g_skill/g1").centredOnOrigin(), createSkillItem);
// "One tab of the award preview's tab row, sized for the row's 164-wide cells", its button at (82, 30) from the
// cell's top-left corner.
FABS_PLACE(in("createAwardPreView", "_cl_view").box(164, 0).origin(0, 0), createAwardPreBtnItem);
// "The walking strip that the panel shows in `_g_moveGroup`": two 800-wide strips that "stand 750 apart, so the
// second continues the first".
FABS_PLACE(in("createMainView", "g_bottom/_g_moveGroup")
               .larger(edge::sides,
                       "a walking strip of two roads one after the other, the first from 24 past the left edge, "
                       "the second 776 past the right"),
           createRoleMove);
// "A small label, with its origin at the centre of the name plate, that the controller sets at a building of the hub
// map", one of "the seven building groups `map1` … `map7`"; which is not said, so it is shown at `map4`, on the screen
// as the hub opens.
FABS_PLACE(in("createMainView", "_cs_view/_g_allMap/map4"), createMapItem);
}  // namespace assets::fabs::active::wujWorldView::wujWorldFabs
