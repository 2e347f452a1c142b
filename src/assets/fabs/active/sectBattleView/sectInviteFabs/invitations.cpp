// How a camp of the sect battle gathers its alliances: invitations and applications.
#include "assets/fabs/active/sectBattleView/sectParts.hpp"

namespace assets::fabs::active::sectBattleView::sectInviteFabs {
namespace {

constexpr std::string_view kNamePlate = "assets/newImage/scene/sectBattle/image/image8.png";
constexpr std::string_view kConnector = "assets/newImage/common/line/line11.jpg";
constexpr std::string_view kRefusedStamp = "assets/newImage/common/tip/cn_tip_yjj.png";
constexpr std::string_view kYellowButton = "assets/newImage/common/button/btn2.png";

Owned newActionButton(std::string_view path, Color outline) {
  return newOverButton(
      path, {.text = "Button", .size = 22, .defaultColor = {255, 249, 215}, .isStroke = true, .strokeColor = outline});
}

Owned newSendButton() { return newActionButton(kYellowButton, {99, 67, 35}); }
Owned newCancelButton() { return newActionButton("assets/newImage/common/button/btn3.png", {77, 40, 24}); }

/// A camp's invitations, full screen. `_gTop` takes the camp.
Prefab createInviteView() {
  constexpr std::string_view kHeaderBand = "assets/newImage/scene/sectBattle/image/image9.png";
  constexpr RankColumn kHeads[] = {
      {"txtRow1", "txt1", -307}, {"txtRow2", "txt2", -161.5}, {"txtRow3", "txt3", -21.3732},
      {"txtRow4", "txt4", 119},  {"txtRow5", "txt4", 260},
  };
  const double centre = 0.5 * W();
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  root.insertWithTag("imgBg2", newImage("assets/newImage/scene/sectBattle/bg/bg6.jpg")).at(centre, 301);
  root.insertWithTag("imgPanel", newPanel(714, getRelativeOffsetHeight(580.1733))).at(centre, 605.0016, Top);
  root.insertWithTag("_txtTip1", newText()).at(centre, 535.98);
  root.insertWithTag("_txtTip2", newText()).at(centre, 575.98);
  root.insertWithTag("_gTop", newGroup()).at(centre, 197.9);

  const CusListOptions rows{.width = 705, .height = getRelativeOffsetY(519), .itemHeight = 70, .hAlign = 1};
  root.insertWithTag("_list", newColumnList(rows)).at(centre, 660.093, Top);
  root.insertWithTag("imgRowBg", newSprite9Image({kHeaderBand, {19, 50, 19, 50}})).at(centre, 604.9907, Top);
  addRankTexts(root.insertWithTag("_gRow", newGroup()).at(centre, 629.9708), kHeads, {.size = 26});
  root.insertWithTag("_txtNoTip", newText({.size = 26})).at(centre, getRelativeOffsetY(913.991));

  root.insertWithTag("_txtTime", newText({.size = 22, .color = color::warning})).at(centre, getRelativeOffsetY(1221));
  root.insertWithTag("_btnSQ", common::newBtn_yellow::createBtn()).at(centre, getRelativeOffsetY(1275));
  auto badge = root.insertWithTag("_gNum", newGroup()).at(447.5545, getRelativeOffsetY(1247.151));
  badge.insertWithTag("img_1", newImage("assets/newImage/common/other/redNum2.png"));
  badge.insertWithTag("_txtNum", newText({.text = "0", .size = 20}));
  root.insertWithTag("_gTitle", common::topView7::createTopView()).at(375, 38.99976);
  return root;
}

/// A camp's leader over the strip of its seats; the origin lies just under the head's centre.
Prefab createAllianceCamp() {
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(0, -25).scaled(0.8);
  auto name = root.insertWithTag("gInfo", newGroup()).at(0, 39);
  name.insertWithTag("img_170", newImage(kNamePlate)).width(180);
  name.insertWithTag("_rtxt1", newRichText()).at(0, -1);
  root.insertWithTag("imgLine", newImage(kConnector)).at(0, 69.27, Left).width(35.0083).rotated(90);
  const ScrollViewOptions strip{.width = 702, .height = 231, .verticalScrollDisabled = true};
  auto seats = root.insertWithTag("_cScroll", newCusScrollView(strip)).at(-0.0001, 86.94, Top);
  seats.insertWithTag("_imgLine2", newImage(kConnector)).at(341.21, 16.89, Left);
  return root;
}

/// A seat, taken or open, hanging from its origin.
Prefab createInviteViewItem() {
  Prefab root;
  root.insertWithTag("imgLine_0", newImage(kConnector)).at(0, -3, Left).width(55.0186).rotated(90);
  auto taken = root.insertWithTag("_gHave", newGroup()).at(0, -6);
  taken.insertWithTag("_gHead", newGroup()).at(0, 84).scaled(0.76);
  auto name = taken.insertWithTag("gInfo", newGroup()).at(0, 147);
  name.insertWithTag("img_170", newImage(kNamePlate)).width(160);
  name.insertWithTag("_rtxt1", newRichText({.size = 20})).at(0, -11);
  name.insertWithTag("_rtxt2", newRichText({.size = 20})).at(0, 11);

  auto open = root.insertWithTag("_gNo", newGroup()).at(0, -6);
  open.insertWithTag("img_167_0_0", newImage("assets/newImage/scene/sectBattle/image/image10.png")).at(0, 88);
  open.insertWithTag("img_170_0", newImage(kNamePlate)).at(0, 148).width(160);
  open.insertWithTag("_rtxtNoJoin", newRichText({.size = 20})).at(0, 148);
  return root;
}

/// An alliance that can be invited, 705 x 70 from its top-left corner. Its four buttons share one place.
Prefab createInviteViewItem2() {
  constexpr std::string_view kLine = "assets/newImage/common/line/line3.png";
  constexpr RankColumn kColumns[] = {
      {"_rtxt1", "WWWWWWWWWW", 111.0003, 20.5101},
      {"_rtxt2", kPlaceholder, 109.8743, 43.8199},
      {"_rtxt3", "2", 258.15, 32.54},
      {"_rtxt4", kPlaceholder, 392.68, 32.54},
  };
  Prefab root;
  root.insertWithTag("_imgLine", newSprite9Image({kLine, {1, 50, 1, 50}, 705})).at(0, 69, TopLeft);
  root.insertWithTag("rect_4", newTouchArea(637.7149, 69.804)).anchor(TopLeft);
  auto rank = root.insertWithTag("_gRank", newGroup()).at(43.49, 35.52);
  rank.insertWithTag("_gRankImg", newGroup());
  rank.insertWithTag("_txtIndex", newText({.text = "100", .size = 26}));
  addRankRichTexts(root.insertWithTag("_gInfo", newGroup()).at(78, 6), kColumns, {.size = 22});

  auto addAction = [&](std::string_view tag, Owned&& button) {
    root.insertWithTag(tag, std::move(button)).at(623.24, 35.82).sized(144, 67);
  };
  addAction("_btnFIll", newOverButton(kYellowButton, {.text = "Button", .size = 22, .defaultColor = {65, 65, 70}}));
  addAction("_btnCancel", newCancelButton());
  addAction("_btnSend", newSendButton());
  addAction("_btnRelieve", newCancelButton());
  root.insertWithTag("_imgRefuse", newImage(kRefusedStamp))
      .at(578.3022, -22.3506, {0.0023, 0})
      .scaled(0.66)
      .rotated(17);
  return root;
}

/// The applications, a popup centred on its origin.
Prefab createApplyView() {
  Prefab root;
  addTallFrame(root).at(-0.0002, -538.3987);
  root.insertWithTag("img_377", newPanel(667, 1007.098)).at(0.0015, -447.7841, Top);
  root.insertWithTag("_list", newPaddedList({.width = 656, .height = 994, .lineGap = 12})).at(0.0044, -441.8885, Top);
  root.insertWithTag("_txtNoMsg", newText({.size = 26})).at(0.0012, 55.0042);
  root.insertWithTag("_rtxt1", newLine()).at(-328.6729, -474.8708);
  root.insertWithTag("_rtxt2", newBodyText()).at(328.9274, -474.8708, Right);
  return root;
}

/// An application's row, from its top-left corner.
Prefab createApplyViewItem1() {
  constexpr std::string_view kJoined = "assets/newImage/scene/sectBattle/tip/cn_tip4.png";
  constexpr double kLeft = 103.2788;
  Prefab root;
  root.insertWithTag("_imgLine", newSprite9Image({art::row, {33, 252, 28, 308}, natural, 194.2721})).anchor(0.0023, 0);
  root.insertWithTag("_gHead", newGroup()).at(95, 94.76).scaled(0.93);

  auto details = root.insertWithTag("gInfo", newGroup()).at(78, 0);
  details.insertWithTag("_rtxt1", newRichText({.text = "WWWWWWWWWW", .size = 26, .color = color::amber}))
      .at(kLeft, 40.8365, Left);
  details.insertWithTag("img_708", newImage(kNameLine)).at(kLeft, 60, Left).width(267.5423);
  details.insertWithTag("_rtxt2", newLine()).at(kLeft, 80.7401);
  details.insertWithTag("_rtxt3", newLine()).at(kLeft, 149.2501);
  details.insertWithTag("_rtxt4", newLine()).at(kLeft, 114.9951);
  details.insertWithTag("_imgJoin", newSprite9Image({kJoined, {1, 50, 1, 50}}))
      .at(370.0469, 69.14, TopLeft)
      .scaled(1.2);
  details.insertWithTag("_imgRefuse", newImage(kRefusedStamp)).at(443.626, 98.8859).scaled(0.79).rotated(15.8817);
  details.insertWithTag("_btnCancel", newCancelButton()).at(444.1277, 139.87);
  details.insertWithTag("_btnSend", newSendButton()).at(444.1277, 59.86);
  return root;
}

/// Another camp, to which one may apply: a popup centred on its origin. `_gMid` takes the camp.
Prefab createOtherApplyView() {
  constexpr std::string_view kPicture = "assets/newImage/scene/sectBattle/bg/bg7.jpg";
  constexpr std::string_view kAppliedStamp = "assets/newImage/common/tip/cn_tip_ysq.png";
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0.0022, -418.9857);
  root.insertWithTag("img_377", newSprite9Image({kPicture, {50, 50, 50, 50}})).at(0, -344.3688, Top);
  root.insertWithTag("_gMid", newGroup()).at(-0.0005, -220.99);
  root.insertWithTag("imgTextBg", newSprite9Image({kTextPlate, {6, 23, 6, 23}, 637.2448, 184})).at(0, 111.91, Top);
  root.insertWithTag("_rtxt1", newRichText()).at(0, 142.9794);
  root.insertWithTag("_rtxt2", newRichText({.width = 592.3064})).at(0.0001, 174.78, Top);
  root.insertWithTag("_btnSure", common::newBtn_yellow::createBtn()).at(179.9427, 396.12);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(-179.9856, 396.12);
  root.insertWithTag("_imgJoin", newImage(kJoinedStamp)).at(0.5886, 394.4948).rotated(17.1111);
  root.insertWithTag("_imgSq", newImage(kAppliedStamp)).at(-0.0004, 396.4101).rotated(17.1111);
  root.insertWithTag("_txtTime", newText({.color = color::warning})).at(179.9427, 454.7684);
  return root;
}

}  // namespace

FABS_MODULE(createInviteView, createAllianceCamp, createInviteViewItem, createInviteViewItem2, createApplyView,
            createApplyViewItem1, createOtherApplyView);
// A camp's invitations, a "full-screen page".
FABS_PLACE(screen, createInviteView);
// Both popups' origin lies near the middle of their frame.
FABS_PLACE(popup, createApplyView, createOtherApplyView);
// `_gTop`, "the place of the camp element", takes the "camp element; origin on its centre line, 25 units below the
// head group".
FABS_PLACE(in("createInviteView", "_gTop").centredOnOrigin(display::kX), createAllianceCamp);
// An invitation row, 705 wide and 70 high, its origin at its top left.
FABS_PLACE(in("createInviteView", "_list").box(705, 70), createInviteViewItem2);
// "Application row; origin at its top left", the row of the list of "width 656"; its card keeps its art's width.
FABS_PLACE(in("createApplyView", "_list").box(656, 0).origin(0, 0), createApplyViewItem1);
// The controller "fills the camp element's strip with seat cells", which "hang from a horizontal connector line" 16.89
// below the strip's top, each "origin on the cell's centre line, 3 units below the top of its connector". No point
// is given for the first: it hangs on the strip's centre line, 351 in from its left edge.
FABS_PLACE(in("createAllianceCamp", "_cScroll").at(351, 19.89), createInviteViewItem);
}  // namespace assets::fabs::active::sectBattleView::sectInviteFabs
