// The travel event's awards, achievements and visit log.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::krvTravelView::krvTravelFabs1 {
namespace {

constexpr std::string_view kGotStamp = "assets/newImage/common/tip/cn_tip999.png";
constexpr std::string_view kVisitLine = "assets/image/other/line24.png";

/// The banner of an award that was won before, which hangs from the origin.
Prefab createRepeatGetView() {
  Prefab root;
  families::addBanner(root, "imgBg", 442.1685).at(-1.1879, -1.1871);
  root.insertWithTag("imgTitle", newImage(families::kGotAwardTitle)).at(0, 136.1057);
  root.insertWithTag("_rtxtTip1", newRichText()).at(-5.744, 285.6619);
  root.insertWithTag("_rtxtTip2", newRichText({.color = color::green})).at(-5.744, 348.659);
  return root;
}

/// Rank row of four columns, centred on the origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// Award popup with four tabs, full screen. The second tab has no red dot.
Prefab createAwardView() {
  Prefab root = families::awardPopup({.tabs = {{"tab1", 105.9995}, {"tab2", 270.3699}, {"tab3", 434.7402}},
                                      .dots = {{1, 175.9994, 109.0017}, {2, 506.5045, 110.41}},
                                      .panelWidth = families::kWideAwardPanel,
                                      .backdrop = families::kOffCentreBackdrop});
  families::addAwardTab(root, "_btnTab4", {"tab3", 599.1105});
  families::addAwardDot(root, "_imgRed3", 673.5031, 110.5385);
  return root;
}

/// The achievements along an upright track; the origin is the page's top centre.
Prefab createAchieveView() {
  Prefab root;
  auto background = root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNDungeons/bg/bg4.jpg"));
  background.anchor(Top).height(getRelativeOffsetHeight(1193));
  root.insertWithTag("_gAnim", newGroup());

  const ScrollViewOptions view{.width = 717, .height = getRelativeOffsetY(1024), .horizontalScrollDisabled = true};
  auto list = root.insertWithTag("_cs_list", newCusScrollView(view)).at(0.0004, 161.9263, Top);
  const ProgressOptions track{.sBgPath = "assets/newImage/scene/QNDungeons/image/pro_bg1.png",
                              .sProgressPath = "assets/newImage/scene/QNDungeons/image/pro1.png",
                              .iBgWidth = 459.5305};
  list.insertWithTag("_progress", newProgress(track)).at(90.5372, 0, Left).setValue(50).rotated(90);

  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/krvTravel/image/img4.png")).at(54.1891, 34.3258, Top);
  root.insertWithTag("imgTotal", newImage("assets/newImage/scene/krvTravel/image/img15.png"))
      .at(-250.4912, 13.2348, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/krvTravel/language/cn_6.png")).at(54.1893, 76.8257);
  const StrokeTextOptions label{.size = 26, .color = {255, 233, 192}, .strokeColor = {89, 39, 15}, .offset = 2};
  root.insertWithTag("_txtTip", newStrokeText(label)).at(-266.494, 75.2413);
  root.insertWithTag("_rtxtTotal", newRichText({.text = "52", .size = 30, .color = color::yellow}))
      .at(-266.494, 116.6084);
  return root;
}

/// An achievement; the origin is the middle of its left edge, on the track.
Prefab createAchieveItem() {
  Prefab root;
  auto background = root.insertWithTag("_gBg", newGroup()).at(304.6028, 0);
  background.insertWithTag("imgBg", newImage("assets/newImage/scene/krvTravel/image/img3.png"));
  root.insertWithTag("_rt_get", newRect({594, 162, color::black})).at(304.6027, 0).alpha(0.4);
  root.insertWithTag("_g_probg", newGroup());
  root.insertWithTag("imgFrame", newImage("assets/newImage/common/image9/img59.png")).at(108.9663, -1.3879).scaled(0.6);
  root.insertWithTag("_gIcon", newGroup()).at(108.9665, -0.3668).scaled(0.4);
  const StrokeTextOptions name{.color = color::name, .strokeColor = color::darkOutline, .offset = 2};
  root.insertWithTag("_txt_name", newStrokeText(name)).at(108.9665, 48.7593);
  root.insertWithTag("_txt_score", newText({.size = 26})).at(-11.6982, -3.7793);
  root.insertWithTag("_txt_desc", newText({.size = 22, .color = color::body})).at(190.6318, -46.2412, TopLeft);
  const TextOptions effect{.size = 22, .width = 383.6287, .color = color::green};
  root.insertWithTag("_txt_effect", newText(effect)).at(190.6319, -19.8664, TopLeft);
  root.insertWithTag("_imgGet", newImage(kGotStamp)).at(521.8442, 30.8176);
  return root;
}

/// The visit log; the origin is the title plate.
Prefab createVisitList() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(668, 940.6131)).at(0, 107.387, Top);
  const CusListOptions rows{.width = 668, .height = 929, .hAlign = 1, .lineGap = 10, .topPadding = 10};
  root.insertWithTag("_CusListView", newColumnList(rows)).at(0, 113.9901, Top);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(-253, 78);
  root.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(-89, 78);
  root.insertWithTag("_imgRed2", newImage(art::redCount)).at(-181.4913, 52.4355);
  root.insertWithTag("_txtNoMsg", newText({.text = "NoMsg", .size = 38, .color = color::grey})).at(0, 566.0715);
  return root;
}

constexpr RichTextOptions kVisitor{.text = "playerName", .size = 26, .color = color::orange};
constexpr TextOptions kVisitTime{.text = "12:52:30", .size = 22, .color = color::grey};

void addVisitIndex(Handle row, Point badge, Point index) {
  row.insertWithTag("imgIndex", newImage(art::rankBadge)).at(badge);
  row.insertWithTag("_txt_index", newText({.size = 28, .color = color::body})).at(index);
}

/// A visitor on whom revenge can be taken; the origin is the top-left corner.
Prefab createVisitItem3() {
  auto newValue = [](std::string_view text) { return newBodyText({.text = text, .size = 22}); };
  Prefab root;
  addVisitIndex(root, {33.4426, 30.0015}, {33.4427, 30.0016});
  root.insertWithTag("_g_head", newGroup()).at(94.7527, 106.5903).scaled(0.8);
  root.insertWithTag("_txt_name", newRichText(kVisitor)).at(69.9996, 17.0005, TopLeft);
  root.insertWithTag("_txt_pos", newValue("power:200/300")).at(171.9967, 62.0004, TopLeft);
  root.insertWithTag("_txt_chuyi", newValue("score：300000")).at(171.9967, 95.612, TopLeft);
  root.insertWithTag("_txt_score", newValue("score：300000")).at(171.9967, 129.2236, TopLeft);
  root.insertWithTag("_txt_time", newText(kVisitTime)).at(649.999, 17.0006, Right);
  root.insertWithTag("_btn_revenge", common::newBtn_yellow::createBtn()).at(575.9999, 103.0004);
  root.insertWithTag("imgLine", newImage(kVisitLine)).at(329.9996, 170.9996).width(660);
  return root;
}

/// A message about a visit; the origin is the top-left corner.
Prefab createVisitItem2() {
  Prefab root;
  addVisitIndex(root, {34.0127, 28.002}, {34.0127, 28.002});
  root.insertWithTag("_rtxtPlayName", newRichText(kVisitor)).at(69.9999, 15.0012, TopLeft);
  const RichTextOptions message{.text = "come to defeat", .size = 22, .width = 553.6387, .color = color::body};
  root.insertWithTag("_rtxtMid", newRichText(message)).at(69.9999, 45.0011, TopLeft);
  const RichTextOptions result{.text = "score：300000", .size = 22, .width = 553.1553, .color = color::warning};
  root.insertWithTag("_rtxtDown", newRichText(result)).at(69.9999, 110.0009, TopLeft);
  root.insertWithTag("_rtxtTime", newText(kVisitTime)).at(649.9976, 15.0007, Right);
  root.insertWithTag("_imgLine", newImage(kVisitLine)).at(329.9998, 145.001).width(660);
  return root;
}

/// The card of a dish and its awards; the origin is the top-left corner.
Prefab createCookAwardItem() {
  Prefab root;
  families::addNpcCard(root);
  auto scene = root.insertWithTag("_g_scene", newGroup()).at(339.5001, 179.9242);
  scene.insertWithTag("imgScene", newImage("assets/newImage/scene/krvTravel/bg/bg5_1.jpg"));
  root.insertWithTag("_g_dish", newGroup()).at(339.5, 153.1615);
  root.insertWithTag("_g_star", newGroup()).at(339, 249).scaled(0.7);

  auto plate = families::addNpcPlate(root).at(339.28, 203.9371);
  plate.insertWithTag("_txt_dish", newText({.color = {242, 182, 102}})).at(0, 86.1385);
  plate.insertWithTag("_txt_require", newRichText({.color = color::name})).at(-175, 114.0015);
  plate.insertWithTag("_txt_score", newRichText({.color = color::name})).at(175, 114);

  auto awards = root.insertWithTag("_gAward", newGroup()).at(22.8619, 383.1812);
  for (int number : {1, 2}) families::addNpcTip(awards, number);
  return root;
}

/// Two tabs over a list of those cards; the origin is the page's top centre.
Prefab createCookAward() {
  constexpr std::string_view kTab = "assets/newImage/scene/krvTravel/btn/btn1.png";
  const ButtonOptions caption{
      .text = "tab1", .size = 28, .defaultColor = {165, 169, 191}, .overColor = {255, 221, 214}};
  Prefab root;
  root.insertWithTag("_cl_curList", newColumnList({690, getRelativeOffsetY(1050)})).at(0.0022, 70, Top);
  root.insertWithTag("_btnTab1", newOverButton(kTab, caption)).at(0, 38.4344, Right);
  root.insertWithTag("_btnTab2", newOverButton(kTab, caption)).at(0.9999, 38.4344, Left);
  return root;
}

void addDishTypeTabStrip(Handle root) {
  auto strip = root.insertWithTag("_cs_tab", newHorizontalScrollView(708, 105));
  strip.at(-0.0001, 16.2243, Top);
  strip.insertWithTag("rt_line", newRect({690, 9, {43, 45, 50}, color::black})).at(19.002, 52.4288, Left);
}

void addDishTypeReward(Handle root) {
  auto bottom = root.insertWithTag("g_44", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("_txt_unlock", newBodyText()).at(-339.5561, 1023.58, Left);
  bottom.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(256.5555, 1082.253);
  bottom.insertWithTag("_img_get", newImage(kGotStamp)).at(256.5555, 1082.253);
  const ScrollViewOptions view{.width = 514, .height = 98, .verticalScrollDisabled = true};
  auto strip = bottom.insertWithTag("cs_cusScrollView1", newCusScrollView(view)).at(-347.377, 1044.05, TopLeft);
  strip.insertWithTag("_g_reward", newGroup()).at(2.2357, 5.356796).scaled(0.7);
}

/// The awards of one type of dishes, under a strip of the types; the origin is the page's top centre.
Prefab createDishTypeAward() {
  Prefab root;
  addDishTypeTabStrip(root);
  auto page =
      root.insertWithTag("imgPage", newSprite9Image({"assets/newImage/common/image9/img42.png", {112, 224, 112, 224}}));
  page.at(-0.0026, 120.2633, Top).height(getRelativeOffsetHeight(888.2411));
  root.insertWithTag("_g_bg", newGroup()).at(0, 319.4778);
  root.insertWithTag("_g_dish", newGroup()).at(0, 218.8556);
  root.insertWithTag("rt_1", newRect({629, 89.2969, color::black})).at(1, 520, Bottom).alpha(0.6).hidden();
  const Sprite9Options textPlate{"assets/newImage/scene/flagBattle/img29.png", {22, 199, 22, 199}, 625.5658, 96.6611};
  root.insertWithTag("imgPlate", newSprite9Image(textPlate)).at(-0.0002, 497.2297, Bottom);
  auto namePlate = root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/caseFight/img/img104.png"));
  namePlate.at(-314.7358, 353.7941, Right).width(248.4463).scaled(-1, 0.46);
  root.insertWithTag("imgPanel", newPanel(630.0615, getRelativeOffsetHeight(490.3152))).at(0.0002, 517.5855, Top);
  families::addAwardStrip(root, {.tags = families::kPlainPanelTags}).at(-0.0003, getRelativeOffsetY(1205.901));

  const RichTextOptions name{
      .size = 30, .color = color::name, .change_comp = namePlate, .change_w = 1, .change_ow = 126};
  root.insertWithTag("_txt_name", newRichText(name)).at(-294.4417, 368.4693, Left);
  const RichTextOptions description{.size = 22, .width = 584.5633, .color = color::body, .yDis = "3"};
  root.insertWithTag("_txt_desc", newRichText(description)).at(-0.0002, 448.8992);
  const CusListOptions rows{.width = 621, .height = getRelativeOffsetY(451), .topPadding = 15};
  root.insertWithTag("_cl_curList", newColumnList(rows)).at(-0.0012, 526.0782, Top);
  addDishTypeReward(root);
  return root;
}

void addDishTypeTab(Handle root, std::string_view tag) {
  auto tab = root.insertWithTag(tag, newGroup());
  tab.insertWithTag("_g_icon", newGroup());
  const StrokeTextOptions letter{
      .text = "su", .size = 34, .color = color::name, .strokeColor = {40, 40, 40}, .offset = 2};
  tab.insertWithTag("_txt_pos", newStrokeText(letter)).at(1, 0);
}

/// A dish type's tab, centred on the origin.
Prefab createDishTypeTabItem1() {
  Prefab root;
  addDishTypeTab(root, "_g_gray1");
  return root;
}

/// The selected type's tab with its halo, centred on the origin.
Prefab createDishTypeTabItem2() {
  Prefab root;
  root.insertWithTag("imgHalo", newImage("assets/newImage/scene/krvTravel/image/img16.png")).at(0, 5.486).scaled(0.7);
  addDishTypeTab(root, "_g_gray2");
  return root;
}

/// A dish and its award; the origin is the top-left corner.
Prefab createDishTypeAwardItem() {
  Prefab root;
  root.insertWithTag("_img_line", newImage(art::line)).at(0, 182.6599, TopLeft).width(615.536);
  auto frame = root.insertWithTag("imgFrame", newImage("assets/newImage/scene/slotsMaster/image/image9.png"));
  frame.at(81.6732, 90.2255).scaled(0.75);
  root.insertWithTag("_img_lock", newImage("assets/newImage/scene/dqFactory/imgLock.png")).at(82.3791, 84.4207);
  root.insertWithTag("_gIcon", newGroup()).at(81.6732, 90.2255).scaled(0.5);
  root.insertWithTag("_gStar", newGroup()).at(82.7485, 146.2376).scaled(0.65);
  root.insertWithTag("_txt_name", newRichText({.size = 22, .color = color::orange})).at(156.1185, 36.2397, Left);
  const RichTextOptions description{.size = 22, .width = 306.682, .color = color::body};
  root.insertWithTag("_txt_desc", newRichText(description)).at(156.1185, 60.7531, TopLeft);
  root.insertWithTag("_g_dishAward", newGroup()).at(529.7219, 55.2481).scaled(0.68);
  root.insertWithTag("_img_dishget", newImage(kGotStamp)).at(529.7207, 138.9634);
  root.insertWithTag("_btn_dishget", common::newBtn_yellow::createBtn()).at(529.7219, 138.9632);
  root.insertWithTag("_txt_lock", newText({.size = 22, .color = color::grey})).at(529.72, 139.6438);
  return root;
}

}  // namespace

FABS_MODULE(createRepeatGetView, createRankViewItem, createAwardView, createAchieveView, createAchieveItem,
            createVisitList, createVisitItem3, createVisitItem2, createCookAwardItem, createCookAward,
            createDishTypeAward, createDishTypeTabItem1, createDishTypeTabItem2, createDishTypeAwardItem);
// "The page of the chosen tab goes into `_gContent`", "the top centre of the content panel": the cook award page, the
// dish-type award page and the achievement page are each "laid out from its top centre" (the achievement page
// "downwards from its top centre, the shape of a page for the award popup's `_gContent`").
FABS_PLACE(in("createAwardView", "_gContent").origin(0, 0).centredOnOrigin(display::kX), createCookAward);
FABS_PLACE(in("createAwardView", "_gContent")
               .origin(0, 0)
               .centredOnOrigin(display::kX)
               .larger(edge::bottom, "its background grows with the screen and ends 23 past the bottom edge"),
           createAchieveView);
// The dish-type award page, from its top centre too.
FABS_PLACE(in("createAwardView", "_gContent")
               .origin(0, 0)
               .centredOnOrigin(display::kX)
               .larger(edge::bottom, "its bottom panel keeps to the bottom edge and reaches 36 past it"),
           createDishTypeAward);
// The achievement rows, 594 by 162 around a point 304.6 right of their origin, stand with their origin on the
// vertical track at x 90.54 of the list, the first row's top at the list's top.
FABS_PLACE(in("createAchieveView", "_cs_list").at(90.5372, 81), createAchieveItem);
// "The controller adds the dish-type tab items to the strip", each drawn about its origin; where in the strip each
// tab stands is left to the controller, which no design gives: a tab stands from the strip's top-left corner until
// the controller places it.
FABS_PLACE(in("createDishTypeAward", "_cs_tab").centredOnOrigin(), createDishTypeTabItem1, createDishTypeTabItem2);
// "The dish-type award row, laid out from its top-left corner; its separator at y 182.6599 closes it", the separator
// "615.536 wide".
FABS_PLACE(in("createDishTypeAward", "_cl_curList").box(615.536, 182.6599), createDishTypeAwardItem);
// The tabbed award popup with four tabs, full screen: its background "at (374.606, `0.4994 * _H`)", the top bar "at
// (375, 32)".
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The log's rows: "the revenge row, 660 wide and laid out from its top-left corner; its separator at y 170.9996 closes
// it", and "the message row, 660 wide ...; its separator at y 145.001 closes it".
FABS_PLACE(in("createVisitList", "_CusListView").box(660, 145.001), createVisitItem2);
FABS_PLACE(in("createVisitList", "_CusListView").box(660, 170.9996), createVisitItem3);
// "The cook award card, laid out from its top-left corner, its centre line at x 339.5", "664.0471 high at natural
// width": a card 679 wide about that line.
FABS_PLACE(in("createCookAward", "_cl_curList").box(679, 664.0471).origin(0, 0), createCookAwardItem);
// The repeat-get banner is laid out downwards from its top centre, the origin.
FABS_PLACE(centred, createRepeatGetView);
// The event's rank row, 630 by 65 and centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The visit log popup in the 1166-high frame, which hangs from its origin.
FABS_PLACE(centred, createVisitList);
}  // namespace assets::fabs::active::krvTravelView::krvTravelFabs1
