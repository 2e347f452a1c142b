// The recharge building, which the players raise floor by floor.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/damageResultPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::chargeBuildingView::chargeBuildingViewFabs {
namespace {

constexpr std::string_view kArrow = "assets/newImage/scene/chargeBuilding/other/arrow.png";
constexpr std::string_view kPropIcon = "assets/newImage/scene/chargeBuilding/other/icon.png";
constexpr std::string_view kCountPlate = "assets/newImage/scene/servantQizhens/image/image14.png";

/// One image for both states.
Owned newPictureButton(std::string_view path, Num overScale = {}) { return newShrinkButton(path, overScale); }

Owned newBlankCaption(Num charSpace = {}) {
  return newBMText({.text = "", .size = 60, .font = font::btnTitle, .charSpace = charSpace});
}

void addForeground(Handle root) {
  root.insertWithTag("img_1", newImage("assets/newImage/scene/chargeBuilding/other/cloudUp.png"))
      .at(375, -146, Top)
      .sized(750, 618);
  root.insertWithTag("_imgCloud", newImage("assets/image/scene/battlefield/other/cloud2.png"))
      .at(0, getRelativeOffsetY(1034), Right);
  root.insertWithTag("img_1_0", newImage("assets/newImage/scene/chargeBuilding/other/cloudDown.png"))
      .at(375, getRelativeOffsetY(1489), Bottom)
      .sized(750, 718);
  root.insertWithTag("imgBg2", newImage("assets/newImage/scene/chargeBuilding/bg/bg2.png"))
      .at(375, getRelativeOffsetY(1183.997))
      .sized(750, 572);

  constexpr std::string_view kFlag = "assets/newImage/scene/fjBailiqi/image/img11.png";
  double flagY = getRelativeOffsetY(1009);
  root.insertWithTag("imgFlag1", newImage(kFlag)).at(73, flagY);
  root.insertWithTag("imgFlag2", newImage(kFlag)).at(663, flagY);
  StrokeTextOptions value{
      .text = "", .color = color::body, .strokeColor = {56, 31, 31}, .offset = 2, .align = "center"};
  root.insertWithTag("_txtMyRank", newStrokeText(value)).at(73, flagY);
  root.insertWithTag("_txtMyScore", newStrokeText(value)).at(663, flagY);
}

void addRechargeSign(Handle root) {
  constexpr std::string_view kSignButton = "assets/newImage/scene/chargeBuilding/btn/btn1.png";
  auto sign = root.insertWithTag("gRecharge", newGroup()).at(60, 349);
  sign.insertWithTag("img_407", newImage("assets/newImage/scene/chargeBuilding/other/wood.png")).at(0, -160).mirrored();
  Sprite9Options scroll{"assets/newImage/scene/chargeBuilding/other/scroll1.png", {40, 50, 10, 50}, natural, 242};
  sign.insertWithTag("_imgScrollBg", newSprite9Image(scroll)).anchor(Top);
  Sprite9Options plate{"assets/newImage/scene/chargeBuilding/other/scroll2.png", {10, 30, 10, 30}, 98, 70};
  sign.insertWithTag("_imgScroll2", newSprite9Image(plate)).at(0, 25, Top);
  StrokeTextOptions heading{
      .text = "", .width = 95, .color = color::lemon, .strokeColor = {64, 29, 25}, .align = "center"};
  sign.insertWithTag("_txtExchange", newStrokeText(heading)).at(0, 32, Top);
  RichTextOptions note{
      .text = "", .size = 26, .width = 95, .color = color::detail, .align = 0.5, .valign = 0.5, .yDis = "2"};
  sign.insertWithTag("_txtExchangeInfo", newRichText(note)).at(0, 102, Top);
  sign.insertWithTag("_btnArrow", newPictureButton("assets/newImage/scene/updateNotice/img7.png", 0.8)).at(0, 242);
  sign.insertWithTag("_btnGotoRecharge", newOverButton(kSignButton)).at(0, -35);
  sign.insertWithTag("_btnTask", newOverButton(kSignButton)).at(0, -105);
  sign.insertWithTag("img_408", newImage("assets/newImage/scene/chargeBuilding/other/title1.png")).at(0, -35);
  sign.insertWithTag("img_408_0", newImage("assets/newImage/scene/chargeBuilding/other/title2.png")).at(0, -105);
  sign.insertWithTag("_imgTaskRed", newImage(art::redCount)).at(48, -128);
}

void addBackControl(Handle root) {
  auto back = root.insertWithTag("_gBack", newGroup()).at(690, getRelativeOffsetY(664));
  back.insertWithTag("_gArrow", newGroup()).rotated(90).insertWithTag("img_439", newImage(kArrow)).at(55, 0);
  back.insertWithTag("_btnBack", newPictureButton("assets/newImage/scene/chargeBuilding/other/backBuild.png"));
  StrokeTextOptions caption{.text = "", .color = color::detail, .strokeColor = {15, 14, 14}, .align = "center"};
  back.insertWithTag("_txtBack", newStrokeText(caption));
}

void addActivityPlate(Handle root) {
  auto plate = root.insertWithTag("gTip", newGroup()).at(375, 126);
  plate.insertWithTag("img_437", newSprite9Image({art::plate, {14, 50, 14, 50}, 580, 122}));
  plate.insertWithTag("_bmTip", newBMText({.text = "", .size = 32, .font = font::activeTip})).at(0, -28);
  plate.insertWithTag("_txtTime", newRichText({.text = "", .align = 0.5})).at(0, 8);
  plate.insertWithTag("_txtArea", newText({.text = ""})).at(0, 40);
  plate.insertWithTag("_imgArea", newImage("assets/newImage/common/button/btn57.png")).at(110, 40, Left);
}

void addCornerButtons(Handle root) {
  auto rank = root.insertWithTag("gRank", newGroup()).at(95, getRelativeOffsetY(1208));
  rank.insertWithTag("_btnRank", newPictureButton("assets/newImage/scene/chargeBuilding/btn/btn3.png", 0.9));
  rank.insertWithTag("_imgRankRed", newImage(art::redCount)).at(45, -45);
  rank.insertWithTag("_bmRankTxt", newBlankCaption(-5)).at(0, 45);
  auto reward = root.insertWithTag("gReward", newGroup()).at(655, getRelativeOffsetY(1208));
  reward.insertWithTag("_btnReward", newPictureButton("assets/newImage/scene/chargeBuilding/btn/btn2.png", 0.9));
  reward.insertWithTag("_bmRewardTxt", newBlankCaption(-5)).at(0, 45);
}

void addRolePart(Handle root) {
  auto role = root.insertWithTag("_gRolePart", newGroup()).at(375, getRelativeOffsetY(1334));
  role.insertWithTag("img_307", newImage("assets/newImage/scene/chargeBuilding/other/flagBg.png")).at(0, -205);
  role.insertWithTag("imgTimeBg", newImage(art::shade)).at(0, -168).scaled(0.51, 0.25);
  role.insertWithTag("_txtUserName", newText({.text = "000000"})).at(0, -168);
  role.insertWithTag("_gRole", newGroup()).at(0, -277);
}

void addBuildPart(Handle root) {
  auto build = root.insertWithTag("_gBuildPart", newGroup()).at(375, getRelativeOffsetY(1334));
  Sprite9Options strip{"assets/image/image9/image179.png", {10, 100, 10, 100}, 360, 48};
  build.insertWithTag("imgTxtBg", newSprite9Image(strip)).at(-180, -70, Left).alpha(0.8);
  auto addOption = [&](std::string_view name, double x) {
    build.insertWithTag(Joined("_btn", name), newTickBox()).at(x, -70);
    StrokeTextOptions label{.text = "", .color = color::body, .strokeColor = {30, 1, 0}};
    build.insertWithTag(Joined("_txt", name), newStrokeText(label)).at(x + 26, -70, Left);
  };
  addOption("FiveTimes", -150);
  addOption("SkipAni", 25);

  build.insertWithTag("imgNumBg", newImage(kCountPlate)).at(0, -130).scaled(0.9, 1);
  build.insertWithTag("imgNumBg_0", newImage(kCountPlate)).at(0, -130).scaled(0.9, 1);
  build.insertWithTag("imgIcon", newImage(kPropIcon)).at(-65, -130).sized(51, 41);
  build.insertWithTag("_txtBuildPropNum", newBodyText({.text = "0/0"})).at(10, -130);
  auto button = build.insertWithTag("gBuild", newGroup()).at(0, -270);
  button.insertWithTag("_btnBuild", newPictureButton("assets/newImage/scene/chargeBuilding/btn/btn4.png"));
  button.insertWithTag("_bmBuildTxt", newBlankCaption()).at(0, 55);
}

/// Full screen. The list of floors stands on the bottom edge and keeps its height.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/chargeBuilding/bg/bg1.jpg"));
  CusListOptions floors{.width = 750, .height = 1256, .itemWidth = 1700, .lineGap = 0, .columnGap = 0};
  root.insertWithTag("_cusList", newColumnList(floors)).at(375, getRelativeOffsetY(1334.425), Bottom);
  addForeground(root);
  addRechargeSign(root);
  addBackControl(root);
  addActivityPlate(root);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  addCornerButtons(root);
  addRolePart(root);
  addBuildPart(root);
  root.insertWithTag("_gWorshipEffect", newGroup());
  root.insertWithTag("_gHeadChangeSmoke", newGroup());
  return root;
}

/// The award popup with its one tab, full screen.
Prefab createAwardView() {
  return families::awardPopup({.titleSize = 42, .backdrop = {.heightShare = 0.4994}, .tags = {.tab = "_btn"}});
}

constexpr families::RankColumn kRankColumns[] = {
    families::kFourRankColumns[0],
    {"txtRow2", "10001", -100},
    {"txtRow3", "10001", 70, 0, families::kNearCenter},
    {"txtRow4", "10001", 240, 0, families::kNearCenter},
};

/// Rank row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = kRankColumns}); }

/// What building brings, around the origin.
Prefab createBuildReward() {
  RichTextOptions line{.text = "", .color = color::body};
  Prefab root;
  auto frame = root.insertWithTag("_gTop", common::commonBox546::createCommonBox546()).at(0, -250);
  frame.insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_imgBg", newPanel(660, 370)).at(0, -145, Top);
  root.insertWithTag("_txtTip1", newBodyText({.text = "", .size = 26})).at(-322, -175, Left);
  root.insertWithTag("imgNumBg", newImage(kCountPlate)).at(235, -175);
  root.insertWithTag("imgIcon", newImage(kPropIcon)).at(145, -175).sized(51, 41);
  root.insertWithTag("_txtTip5", newBodyText({.text = "0000000", .size = 26})).at(240, -175);
  root.insertWithTag("_txtTip3", newRichText(line)).at(-305, -108, Left);
  root.insertWithTag("_txtTip4", newRichText(line)).at(-305, -68, Left);
  root.insertWithTag("_gAward2", newGroup()).at(-305, -30);
  RichTextOptions note{.text = "", .width = 700, .color = color::grey, .align = 1};
  root.insertWithTag("_txtTip2", newRichText(note)).at(350.0001, 262.9999, TopRight);
  return root;
}

/// The result of building, around its origin.
Prefab createRewardView() { return families::damageResultPopup(""); }

/// The player who gave most to a floor, with the figure on the origin.
Prefab createRoleItem() {
  Prefab root;
  root.insertWithTag("_imgArrow", newImage(kArrow)).at(-70, 0).mirrored();
  root.insertWithTag("_gRole", newGroup()).scaled(0.7);
  root.insertWithTag("rect", newRect({117, 24.8578, color::black})).at(0, 78).alpha(0.4);
  root.insertWithTag("_txtMaxScore", newText({.text = "000000", .color = color::detail})).at(0, 78);
  root.insertWithTag("img_379", newImage("assets/newImage/scene/chargeBuilding/other/contributeBg.png")).at(0, 50);
  root.insertWithTag("_txtMax", newStrokeText({.size = 20, .color = {255, 252, 223}, .strokeColor = {82, 36, 3}}))
      .at(0, 50);
  return root;
}

/// A floor, from its top-left corner.
Prefab createFloorItem() {
  constexpr std::string_view kCloud = "assets/image/scene/battlefield/other/cloud1.png";
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0);
  root.insertWithTag("_gCon", newContainer(750, 200)).at(375, 0, Top);
  auto info = root.insertWithTag("_gInfo", newGroup()).at(375, 0);
  info.insertWithTag("_gScoreBg", newGroup()).at(0, 30);
  info.insertWithTag("_imgRed", newImage(art::redCount)).at(120, 18);
  info.insertWithTag("_rtxtInfo", newBodyText({.text = ""})).at(0, 30);
  info.insertWithTag("_gRoleInfo", newGroup()).at(310, 100);
  info.insertWithTag("_gAward", newGroup()).at(0, 60);
  info.insertWithTag("_rect", newRect({428, 129, color::black})).at(0, 60, Top).alpha255(127);
  RichTextOptions state{.text = "", .width = 420, .color = color::lemon, .align = 0.5, .valign = 0.5};
  info.insertWithTag("_rtxtGetInfo", newRichText(state)).at(0, 124.5);
  root.insertWithTag("_imgCloud1", newImage(kCloud)).at(475, 0, TopRight).alpha(0.6);
  root.insertWithTag("_imgCloud2", newImage(kCloud)).at(975, 0, TopRight).alpha(0.6);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createAwardView, createRankViewItem, createBuildReward, createRewardView, createRoleItem,
            createFloorItem);
// The build popup's 546-high frame stands 250 above the origin, reaching from 288 above it to 258 below; the result
// popup is laid out about its origin in the damage result popup's manner, its glow centred just below it.
FABS_PLACE(popup, createBuildReward, createRewardView);
// The generic rank row, centred on its origin, with its "touch area (a black filled rectangle 630 by 65 ...)": "where
// the rank rows of `createRankViewItem` are listed" is left open.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// "Where the role marker of `createRoleItem` is placed" is left open ("the empty groups named for roles are the floor
// row's `_gRoleInfo` ... and the main view's `_gRole`"), so it is shown alone.
FABS_PLACE(row, createRoleItem);
// The one-tab form of the tabbed award popup, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// The recharge building's main view, a full-screen tree.
FABS_PLACE(screen.larger(edge::left | edge::top | edge::bottom,
                         "the upper cloud starts 146 above the top, the lower one reaches 155 below the bottom edge, "
                         "and `_imgCloud` waits wholly past the left edge"),
           createMainView);
// The list's "rows are the building's floors, built by `createFloorItem` ..., 750 wide like the list": one floor, "its
// elements placed from the row's left edge (x 0 to 750)", its origin its top-left corner, the clipped content's top
// edge and the clouds' tops "on the row's top". The list's cells are 1700 wide (`itemWidth`); the floor begins its
// cell's line at the list's left edge.
FABS_PLACE(in("createMainView", "_cusList")
               .box(750, 0)
               .origin(0, 0)
               .larger(edge::right, "the second cloud starts wholly right of the floor's right edge"),
           createFloorItem);
}  // namespace assets::fabs::active::chargeBuildingView::chargeBuildingViewFabs
