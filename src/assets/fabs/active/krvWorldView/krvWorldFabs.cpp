// The cooking line's world hub, its popups and its story bubbles.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/hubMapItem.hpp"
#include "assets/fabs/common/families/worldHub.hpp"
#include "assets/fabs/common/families/worldPopups.hpp"

namespace assets::fabs::active::krvWorldView::krvWorldFabs {
namespace {

constexpr std::string_view kPlatform = "assets/newImage/scene/krvWorld/image/img20.png";

struct Building {
  int number;
  Point place, button;
};

constexpr Building kBuildings[] = {
    {7, {186.5431, 279.9499}, {-4.8, -44.9847}},    {6, {343.2949, 436.6344}, {-3.4965, -66.3445}},
    {4, {618.1113, 637.183}, {20.0135, -81.2034}},  {3, {326.4851, 640.1384}, {-17.7383, -43.3042}},
    {5, {148.5803, 535.9174}, {10.2089, -61.5974}}, {2, {154.1243, 811.8572}, {-8.9003, -52.5153}},
    {1, {497.254, 844.1542}, {3.1459, -41.8215}},   {8, {555.7393, 418.2901}, {-54.4655, -34.0952}},
};

void addFigures(Handle bottom) {
  auto buff = bottom.insertWithTag("_g_buff", newGroup()).at(-302.6148, -279.6098);
  buff.insertWithTag("_g_buffAni", newGroup()).at(33, 98.66);
  buff.insertWithTag("_g_buffTip", newGroup()).at(-37.77, -60.95);
  auto upgrade = bottom.insertWithTag("_g_up", newGroup()).at(282.2597, -294.1073);
  upgrade.insertWithTag("_g_krvAni", newGroup()).at(15, 111.4037).scaled(0.6);
  upgrade.insertWithTag("_g_upTip", newGroup()).at(58.38, -60.95);
  bottom.insertWithTag("img_7", newImage(kPlatform)).at(-105.57, -205);
  bottom.insertWithTag("img_7_0", newImage(kPlatform)).at(131.739, -205);
  bottom.insertWithTag("_g_move", newGroup()).at(127, -228).insertWithTag("_g_manAni", newGroup()).scaled(0.55);
}

void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  bottom.insertWithTag("img_247", newImage("assets/newImage/scene/krvWorld/image/img3.jpg"))
      .anchor(Bottom)
      .sized(750, 203);
  addFigures(bottom);
  bottom.insertWithTag("_img_more", newImage(families::kMoreMark)).at(300, -98);
  const RichTextOptions skill{.text = "123456789", .size = 26, .color = color::lemon};
  bottom.insertWithTag("_txt_chuyi", newRichText(skill)).at(-180, -98, Left);
  const RichTextOptions value{.text = "123456789", .color = color::detail, .align = 0.5};
  bottom.insertWithTag("_txt_dao", newRichText(value)).at(-121, -38);
  bottom.insertWithTag("_txt_huo", newRichText(value)).at(70, -38);
  bottom.insertWithTag("_txt_peng", newRichText(value)).at(260, -38);

  const Sprite9Options rankIcon{"assets/newImage/scene/krvWorld/image/img19.png", {31, 27, 31, 27}};
  bottom.insertWithTag("_img_rank", newSprite9Image(rankIcon)).at(-284, -77);
  bottom.insertWithTag("_img_rankRed", newImage(art::redCount)).at(-242.8873, -117.3358);
  const StrokeTextOptions rank{.size = 30, .color = color::name, .strokeColor = color::darkOutline, .offset = 2};
  bottom.insertWithTag("_txt_rank", newStrokeText(rank)).at(-284, -32);
}

void addDrawOverlay(Handle root) {
  auto overlay = root.insertWithTag("_g_draw", newGroup()).hidden();
  overlay.insertWithTag("_g_drawMask", newGroup());
  auto draw = overlay.insertWithTag("g_244", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  draw.insertWithTag("img_91", newImage("assets/newImage/scene/krvWorld/image/img7.png")).at(375, 667).sized(750, 870);
  draw.insertWithTag("_img_draw", newImage("assets/newImage/scene/krvWorld/image/img9.png")).at(375, 650);
  draw.insertWithTag("img_94", newImage("assets/newImage/common/other/newFinger1.png")).at(516.1752, 785.4521);
  draw.insertWithTag("_img_arrow", newImage("assets/newImage/common/other/arrow.png")).at(376.14, 461.7324).rotated(90);
  draw.insertWithTag("_bm_tip1", newBMText({.size = 80, .font = font::activeTip})).at(375, 220);
  draw.insertWithTag("_bm_tip2", newBMText({.size = 52, .font = font::activeTip, .charSpace = 5})).at(375, 320);
}

/// The hub, full screen; its map fits without scrolling.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/krvWorld/bg/bg1.jpg")).at(0.5 * W(), 0.5 * H());
  auto layer = root.insertWithTag("_gAllMap", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  for (const Building& building : kBuildings) {
    const Joined picture("assets/newImage/scene/krvWorld/dynamic/build/", building.number, ".png");
    families::addMapBuilding(layer, building.number, building.place, newTintButton(picture)).at(building.button);
  }
  addBottomPanel(root);
  families::addDatePlate(root, "g_topContent", "_txt_topTime").at(375, 124);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  families::addRuleButton(root, {.width = 120, .followsCaption = true});
  addDrawOverlay(root);
  return root;
}

/// A building's label; the origin is the centre of its name plate.
Prefab createMapItem() { return families::hubMapItem({.dot = {70, -16}, .tags = families::kSnakeCaseMapItemTags}); }

/// Rule popup, centred on the origin.
Prefab createRuleView() { return families::worldRulePopup({{"imgCon1", "assets/newImage/scene/krvWorld/bg/bg2.png"}}); }

/// Award preview, full screen.
Prefab createAwardPreView() { return families::worldAwardPreview({.hasFourthTab = true, .isTitleInBar = true}); }

/// Buff popup, centred on the origin.
Prefab createBuffView() {
  Prefab root = families::buffPopupFrame(5);
  families::addBuffNote(root);
  root.insertWithTag("img_245", newImage("assets/newImage/scene/krvWorld/image/img1.png")).at(-375, -370, Left);
  root.insertWithTag("img_246", newImage("assets/newImage/scene/krvWorld/image/img2.png")).at(375, 520, Right);
  return root;
}

/// A buff's row with a lock; the origin is the top-left corner.
Prefab createBuffItem() { return families::worldBuffRow({125, 125}, "assets/newImage/scene/krvWorld/image/img5.png"); }

/// Rank detail with a place for an award button, in screen coordinates.
Prefab createRankDetailView() {
  Prefab root = families::worldRankDetail(families::kCamelCaseRankDetailTags);
  root.insertWithTag("_gAwardBtn", newGroup()).at(67.2299, 138.3962);
  return root;
}

/// Award popup with one tab, full screen.
Prefab createAwardView() {
  return families::awardPopup({.backdrop = families::kOffCentreBackdrop, .tags = families::kPlainPanelTags});
}

/// Skill popup with an achievements button; the origin is the title plate.
Prefab createSkillView() {
  Prefab root = families::skillPopupFrame();
  root.insertWithTag("img_13", newImage(kPlatform)).at(4, 572).scaled(1.8);
  root.insertWithTag("_g_manAni", newGroup()).at(0, 535).scaled(0.6);
  families::addSkillTipsAndSlots(root, -222, 222);
  root.insertWithTag("_txt_exp", newBodyText({.size = 22})).at(150, 778);
  root.insertWithTag("_btn_achieve", common::newBtn_yellow::createBtn()).at(-150, 825);

  auto tick = root.insertWithTag("_g_check", newGroup()).at(105, 876.8042);
  tick.insertWithTag("_btn_check", newOverButton("assets/newImage/common/button/btn13.png")).at(-28.0192, 0, Left);
  const StrokeTextOptions skip{.text = "skip", .color = color::body, .strokeColor = color::darkOutline, .offset = 2};
  tick.insertWithTag("_txt_checkTip", newStrokeText(skip)).at(19.6228, 0, Left);
  root.insertWithTag("_btn_update", common::newBtn_yellow::createBtn()).at(150, 825);
  return root;
}

/// A skill of that popup, centred on the origin.
Prefab createSkillItem() { return families::skillCell(); }

Prefab storyBubble(Num x, double y, Num size) {
  constexpr std::string_view kLines = "Text Label\nText Label\nText Label\nText Label\n";
  Prefab root;
  auto bubble = root.insertWithTag("_g_chat", newGroup()).at(x, getRelativeOffsetMiddleY(y));
  bubble.insertWithTag("img_82", newImage("assets/newImage/scene/krvWorld/image/img8.png"));
  const RichTextOptions words{.text = kLines, .size = size, .width = 300, .color = color::darkOutline, .valign = 0.5};
  bubble.insertWithTag("_txt_tip", newRichText(words));
  return root;
}

/// The third scene's speech bubble, in screen coordinates.
Prefab createStory3() { return storyBubble(383.27, 401.21, 24); }

/// The fifth scene's speech bubble, in screen coordinates.
Prefab createStory5() { return storyBubble(353.08, 226.28, 30); }

/// The third scene's other bubble, which is the fifth's.
Prefab createStory3_1() { return createStory5(); }

/// List of achievement bonuses; the origin is the title plate.
Prefab createAchieveAdd() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox946::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgBg", newPanel(660, 770)).at(0, 66.5, Top);
  const CusListOptions rows{.width = 660, .height = 760, .hAlign = 1, .lineGap = 10, .topPadding = 12};
  root.insertWithTag("_cl_cusListView", newColumnList(rows)).at(0, 70, Top);
  return root;
}

/// A row of that list, centred on the origin.
Prefab createAchieveAddItem() {
  Prefab root;
  root.insertWithTag("img_15", newSprite9Image({art::row, {27, 207, 27, 207}})).height(240);
  root.insertWithTag("img_126", newImage(art::headingPlate)).at(0, -97);
  root.insertWithTag("_txt_title", newRichText({.size = 26, .color = color::name})).at(0, -97);
  root.insertWithTag("_g_icon", newGroup()).at(-210.9514, -8.1401);
  for (int line = 1; line <= 3; ++line) {
    root.insertWithTag(Joined("_txt_info", line), newBodyText()).at(-122, -50 + 35 * (line - 1), Left);
  }
  root.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(200, 69);
  root.insertWithTag("_img_get", newImage("assets/newImage/common/tip/cn_tip999.png")).at(200, 69);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMapItem, createRuleView, createAwardPreView, createBuffView, createBuffItem,
            createRankDetailView, createAwardView, createSkillView, createSkillItem, createStory3, createStory5,
            createStory3_1, createAchieveAdd, createAchieveAddItem);
// The hub map screen and the rank detail panel, laid out in screen coordinates from the root's origin, and the story
// scenes' speech bubbles, placed relative to the screen's vertical middle.
FABS_PLACE(screen, createMainView, createRankDetailView, createStory3, createStory5, createStory3_1);
// The rule popup and the buff list popup are centred on their origin.
FABS_PLACE(popup, createRuleView, createBuffView);
// The award preview page and the one-tab award popup, each full screen under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createAwardPreView, createAwardView);
// "A small label, with its origin at the centre of the name plate, that the controller sets at a building of the hub
// map", one of "the eight building groups `map1` … `map8`"; which is not said, so it is shown at `map1`.
FABS_PLACE(in("createMainView", "_gAllMap/map1"), createMapItem);
// "The controller fills ... the skill slots `g1`, `g2` and `g3` of `_g_skill` with `createSkillItem` trees", each cell
// "centred on its origin": shown in `g1`.
FABS_PLACE(in("createSkillView", "_g_skill/g1").centredOnOrigin(), createSkillItem);
// The buff rows, as the QN line's, their picture "anchored at its top-left corner at (0, 0)", the row's origin.
// Its row picture keeps its natural size, and its design gives it no width.
FABS_PLACE(in("createBuffView", "_cusListView").origin(0, 0), createBuffItem);
// "One achievement row, centred on its origin", its background "240 high ... its width is not set": its origin stands
// on the 660-wide list's centre line.
FABS_PLACE(in("createAchieveAdd", "_cl_cusListView").box(660, 240, 330, 120), createAchieveAddItem);
// Popups in the 946-high frame, which hangs from their origin.
FABS_PLACE(centred, createAchieveAdd, createSkillView);
}  // namespace assets::fabs::active::krvWorldView::krvWorldFabs
