// What happens on the way: cooking events, other players, the cook-off, boxes and the results.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::krvTravelView::krvTravelFabs2 {
namespace {

constexpr std::string_view kInfoPlate = "assets/image/bg/yamen/yamen_bg9.png";
constexpr std::string_view kDishPlate = "assets/newImage/scene/diceFight/image/img3.png";
constexpr std::string_view kBand = "assets/image/bg/bg24.png";

constexpr TextOptions kName{.size = 30, .color = color::orange};
constexpr TextOptions kLabel{.size = 26, .color = color::body};
constexpr RichTextOptions kValue{.size = 26, .color = color::body};

Owned newDishName(Num size) {
  return newStrokeText({.size = size, .color = color::name, .strokeColor = color::darkOutline, .offset = 2});
}

Owned newResultTitle() { return newBMText({.size = 50, .font = font::rewardTitle}); }

void addLowerPanel(Handle root, Num top) {
  root.insertWithTag("imgPanel", newImage("assets/newImage/scene/vtQiqinshi/image/img13.png"))
      .at(0, top, Top)
      .sized(750, 309);
}

/// The kitchen with the cook's place and the plate behind the cook's values.
Handle addKitchen(Handle root, std::string_view tag, Point cook) {
  auto scene = root.insertWithTag(tag, newGroup()).at(375, getRelativeOffsetMiddleY(0));
  scene.insertWithTag("imgWall", newImage("assets/newImage/scene/krvTravel/bg/bg3.jpg"))
      .at(0, 255.9487)
      .sized(750, 806);
  scene.insertWithTag("_g_role", newGroup()).at(cook);
  scene.insertWithTag("imgTable", newImage("assets/newImage/scene/krvTravel/bg/bg4.jpg"))
      .at(0, 1067.589)
      .sized(750, 820);
  scene.insertWithTag("imgInfoPlate", newImage(kInfoPlate)).at(179.8719, 533.8252).height(145.8327);
  return scene;
}

void addSkipButton(Handle scene) {
  scene.insertWithTag("_btn_skip", newOverButton("assets/image/button/btn33.png")).at(325.4476, 1057.583);
}

/// The player's own values in a kitchen; the origin is on the screen's left edge.
Prefab createBottomComp2() {
  Prefab root;
  root.insertWithTag("imgPlate", newImage(kInfoPlate)).at(-21.0012, 0, Right).height(145.8327).mirrored();
  root.insertWithTag("_txt_score", newRichText(kValue)).at(17.2181, 38.7699, Left);
  root.insertWithTag("_txt_rank", newRichText(kValue)).at(15.9876, 1.7253, Left);
  root.insertWithTag("_txt_chuyi", newRichText({.size = 30, .color = color::orange})).at(14.3845, -37.3193, Left);
  return root;
}

/// The banner of a failure, which hangs from the origin.
Prefab createFailView() {
  Prefab root;
  families::addBanner(root, "imgBg", 470.5513, art::lossBanner).at(-1.1879, -1.1878);
  root.insertWithTag("_bm_title", newResultTitle()).at(0.0002, 173.2213);
  const RichTextOptions message{.size = 26, .width = 611.8394, .color = color::body, .align = 0.5, .yDis = "25"};
  root.insertWithTag("_txt_tip", newRichText(message)).at(-0.9724, 331.5278);
  return root;
}

/// The banner of a fight's result, which hangs from the origin.
Prefab createFightResultView() {
  Prefab root;
  families::addBanner(root, "_imgBg", 446.9275).at(-1.188, -1.1862);
  root.insertWithTag("_bm_title", newResultTitle()).at(1.6327, 177.9045);
  root.insertWithTag("_txt_info", newRichText({.width = 600, .align = 0.5, .yDis = "18"})).at(0.0005, 244.1861, Top);
  root.insertWithTag("_g_award", newGroup()).at(0.0001, 316.0392);
  return root;
}

/// A character who asks for a dish, centred on the origin.
Prefab createCookingEventView() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(0, -181.0017);
  root.insertWithTag("_g_role", newGroup()).at(0, -222.767);
  addLowerPanel(root, 76.6311);
  root.insertWithTag("imgDishPlate", newImage(kDishPlate)).at(-99.3268, -193.6591).scaled(1.14);
  root.insertWithTag("_g_star", newGroup()).at(-101.4221, -126.5653);

  auto weak = root.insertWithTag("_g_weak", newGroup()).at(0, 54.2155);
  auto band = weak.insertWithTag("imgBand", newImage(kBand)).scaled(1, 0.65);
  weak.insertWithTag("_txt_weaktime",
                     newText({.color = color::green, .change_comp = band, .change_w = 1, .change_ow = 102}));

  root.insertWithTag("_g_chat", newGroup()).at(183.0824, -448.2873);
  root.insertWithTag("_g_dish", newGroup()).at(-98.4423, -192.0078).scaled(0.45);
  root.insertWithTag("_g_dishType", newGroup()).at(-144.4873, -236.2764);
  root.insertWithTag("_txt_rolename", newText(kName)).at(0, -87.0905);
  root.insertWithTag("_txt_dish1", newDishName(26)).at(-100.1634, -153.6137);
  root.insertWithTag("_txt_need", newRichText(kValue)).at(0, -40.6828);
  root.insertWithTag("_txt_score", newRichText(kValue)).at(0, 2.4659);
  root.insertWithTag("_txt_dish2", newText(kName)).at(0, 134.1461);
  root.insertWithTag("_txt_detail", newText({.size = 26, .width = 552.9866})).at(-0.0001, 169.4048, Top);
  root.insertWithTag("_btn_fight", common::newBtn_yellow::createBtn()).at(0, 313.6598);
  return root;
}

/// The kitchen in which that dish is cooked, full screen.
Prefab createCookingView() {
  Prefab root;
  auto scene = addKitchen(root, "g_888", {167.8033, 400.6042});
  scene.insertWithTag("imgDishPlate", newImage(kDishPlate)).at(-244.1456, 516.3063).scaled(1.55);
  scene.insertWithTag("imgBand", newImage(kBand)).at(0, 833.4886).scaled(1.15, 0.68);
  scene.insertWithTag("_g_anim", newGroup()).at(-0.6951, 732.6085);
  scene.insertWithTag("_g_dish", newGroup()).at(-244.1457, 518.0408).scaled(0.6);
  scene.insertWithTag("_g_dishType", newGroup()).at(-314.5617, 453.1189);
  scene.insertWithTag("_g_star", newGroup()).at(-247.6591, 611.8991).scaled(0.75);
  scene.insertWithTag("_g_chat", newGroup()).at(-92.5158, 194.9043);
  // With the scene's own shift, this keeps to the bottom edge.
  scene.insertWithTag("_g_myInfo", newGroup()).at(-375, getRelativeOffsetMiddleY(1195.589));
  scene.insertWithTag("_txt_rolename", newText(kName)).at(357.2099, 491.5746, Right);
  scene.insertWithTag("_txt_dish1", newDishName(32)).at(-248.7639, 575.4661);
  scene.insertWithTag("_txt_need", newRichText(kValue)).at(357.2099, 531.8846, Right);
  scene.insertWithTag("_txt_score", newRichText(kValue)).at(357.2099, 570.9913, Right);
  scene.insertWithTag("_txt_need2", newText(kLabel)).at(0, 833.4886);
  addSkipButton(scene);
  root.insertWithTag("_g_top", common::topView10::createTopView()).at(375, 39);
  return root;
}

/// Another player, to be fought or left alone; centred on the origin.
Prefab createPlayerEventView() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup());
  root.insertWithTag("_g_icon", newGroup()).at(-170.4589, -230.2075);
  auto window = root.insertWithTag("container_14", newContainer(750, 896.8979)).at(-4.3787, -57.7872);
  auto masked = window.insertWithTag("maskRole", cui::newGroup()).at(0, -74.41656);
  masked.mask("assets/newImage/scene/vtQiqinshi/image/imgMask.jpg").insertWithTag("_g_role", newGroup()).at(0, 200);

  auto area = root.insertWithTag("_g_area", newGroup()).at(0, 48.2273);
  area.insertWithTag("imgPlate", newImage("assets/newImage/scene/vtQiqinshi/image/img17.png")).height(34.0185);
  area.insertWithTag("_txt_area", newText({.color = color::body}));
  root.insertWithTag("_g_chat", newGroup()).at(185.1471, -294.4922);

  addLowerPanel(root, 261.3707);
  root.insertWithTag("_txt_name", newText(kName)).at(0, 97.7978);
  root.insertWithTag("_txt_chuyi", newBodyText({.size = 28})).at(-0.0001, 142.4024);
  root.insertWithTag("_txt_score", newBodyText({.size = 28})).at(-0.0001, 183.0287);
  root.insertWithTag("_txt_chat", newRichText({.size = 26, .width = 576.6547, .align = 0.5})).at(-8.2712, 367.6189);
  root.insertWithTag("_btn_fight", common::newBtn_yellow::createBtn()).at(-134.8838, 469.2007);
  auto leave = root.insertWithTag("_g_leave", newGroup()).at(132.0991, 469.2007);
  leave.insertWithTag("_btn_leave", common::newBtn_red::createBtn());
  leave.insertWithTag("_txt_leaveGet", newRichText()).at(0, 46.4224);
  return root;
}

void addDishDuel(Handle scene) {
  constexpr std::string_view kNamePlate = "assets/image/bg/bg238.png";
  auto duel = scene.insertWithTag("_g_vs", newGroup()).at(0, 736.8727);
  duel.insertWithTag("_g_dish1", newGroup()).at(-199.87, 0);
  duel.insertWithTag("_g_dish2", newGroup()).at(185.2979, 0);
  duel.insertWithTag("imgEnemyPlate", newImage(kNamePlate)).at(184.155, 67.9645).sized(213.6542, 37.4987);
  duel.insertWithTag("imgMyPlate", newImage(kNamePlate)).at(-199.39, 67.9645).sized(213.6542, 37.4987);
  duel.insertWithTag("_txt_my", newText(kLabel)).at(-199.3901, 67.9646);
  duel.insertWithTag("_txt_enemy", newText(kLabel)).at(184.1549, 67.9646);
  duel.insertWithTag("_img_win", newImage("assets/newImage/scene/krvTravel/language/cn_5.png"));
}

/// The cook-off against another player, full screen.
Prefab createFightView() {
  Prefab root;
  auto scene = addKitchen(root, "g_888_0", {154.2504, 426.6405});
  scene.insertWithTag("imgBand", newImage(kBand)).at(0, 854.487).scaled(1.15, 0.68);
  scene.insertWithTag("_img_vs", newImage("assets/image/scene/multiListRank/other/vs.png")).at(-0.0007, 689.8799);
  addDishDuel(scene);
  // The design keeps the info plate's place at its distance from the bottom edge, `getRelativeOffsetY(1083.416)`, in a
  // scene that a taller screen already moves down by half its extra height: the whole extra height again would bring
  // it 145 nearer the bottom edge of a 1624 screen. As in the cooking scene, it goes through
  // `getRelativeOffsetMiddleY`, which keeps it 251 above the bottom edge on every screen.
  scene.insertWithTag("_g_myInfo", newGroup()).at(-374.9999, getRelativeOffsetMiddleY(1083.416));
  scene.insertWithTag("_txt_name", newText(kName)).at(357.2099, 491.5746, Right);
  scene.insertWithTag("_txt_chuyi", newRichText(kValue)).at(357.2099, 531.8846, Right);
  scene.insertWithTag("_txt_score", newRichText(kValue)).at(357.2099, 570.9913, Right);
  scene.insertWithTag("_txt_dish", newText(kLabel)).at(0, 854.4868);
  addSkipButton(scene);
  return root;
}

void addBoxInfo(Handle root) {
  auto info = root.insertWithTag("gInfo", newGroup()).at(3.6216, -174.343);
  info.insertWithTag("_g_effect", newGroup()).at(0, -60);
  info.insertWithTag("_btn_open", common::newBtn_yellow::createBtn()).at(0.0004, 344.0636);
  info.insertWithTag("imgRule", newImage(art::plate)).at(0.0002, 416.4674).width(414.338);
  const Sprite9Options namePlate{"assets/newImage/scene/strongestServant/bg/bg_name.png", {15, 106, 15, 106}, 133.3405};
  auto plate = info.insertWithTag("imgNameBg", newSprite9Image(namePlate)).at(0.9293, 26.8771);
  info.insertWithTag("_txt_tip1", newRichText({.color = {56, 40, 29}})).at(0, 289.77);
  const TextOptions name{.size = 26, .color = color::name, .change_comp = plate, .change_w = 1, .change_ow = 110};
  info.insertWithTag("_txt_tip2", newText(name)).at(0, 26.8771);
  info.insertWithTag("_txt_num", newRichText(kValue)).at(0.0002, 416.4781);
}

/// The popup in which a box is opened, centred on the origin.
Prefab createBoxEventView() {
  Prefab root;
  root.insertWithTag("imgBg_0", newImage("assets/newImage/scene/QNDungeons/dynamic/box1/2.png"))
      .sized(750, 747)
      .hidden();
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/wujDungeon/bg/bg3.png")).at(0, -0.0001).sized(750, 643);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/krvTravel/language/cn_7.png")).at(11.2309, -259.0594);
  const ScrollViewOptions awards{.width = 518, .height = 206, .topPadding = 10, .horizontalScrollDisabled = true};
  root.insertWithTag("_scrollView", newCusScrollView(awards)).at(8, -119.2649, Top);
  addBoxInfo(root);
  auto close = newTintButton("assets/newImage/scene/jinlongTemple/btn/btn4.png", {.overScale = 0.8});
  root.insertWithTag("_btn_close", std::move(close)).at(285.9999, -144.9987);
  return root;
}

}  // namespace

FABS_MODULE(createBottomComp2, createFailView, createFightResultView, createCookingEventView, createCookingView,
            createPlayerEventView, createFightView, createBoxEventView);
// The box event popup is centred on its origin.
FABS_PLACE(popup, createBoxEventView);
// The fight-result and fail banners are laid out downwards from their top centre, the origin.
FABS_PLACE(centred, createFightResultView, createFailView);
// The cooking scene and the cook-off, each "a full screen" whose scene group "keeps its place relative to the screen's
// vertical middle".
FABS_PLACE(
    screen.larger((edge::top | edge::bottom).onShort(),
                  "the scene's two backgrounds, 1624 high together, keep to the middle and overhang a 1334 screen"),
    createCookingView, createFightView);
// "The player's info plate, inserted into `_g_myInfo` of the cooking scene and of the cook-off, whose place is the
// screen's left edge".
FABS_PLACE(
    in("createCookingView", "g_888/_g_myInfo").larger(edge::left, "the info plate reaches 21 past the left edge"),
    createBottomComp2);
// The cooking event popup is centred on its origin.
FABS_PLACE(popup, createCookingEventView);
// The encounter popup is centred on its origin.
FABS_PLACE(popup, createPlayerEventView);
}  // namespace assets::fabs::active::krvTravelView::krvTravelFabs2
