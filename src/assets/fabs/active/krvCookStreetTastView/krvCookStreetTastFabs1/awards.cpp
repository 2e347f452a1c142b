// The street kitchen's awards and achievements, and the question that opens its guide.
#include "assets/fabs/active/krvCookStreetTastView/kitchenArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/missionCard.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs1 {
namespace {

/// Rank awards under one tab, full screen.
Prefab createRankAwardView() {
  Prefab root =
      families::awardPopup({.titleY = -2, .backdrop = {374.606, 0.4985}, .tags = families::snakeCaseAwardTags()});
  root.child("imgContentBg").at(371.61, 163.94);
  return root;
}

/// Rank row, centred on the origin.
Prefab createRankViewItem() { return families::rankRow({.tags = families::kSnakeCaseRankTags}); }

/// An achievement, from its top-left corner.
Prefab createAchieveItem() {
  constexpr Point kIcon{90, 95}, kClaim{580, 140};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/common/image9/img42.png", {230, 24, 30, 24}}))
      .at(0, -0.91, TopLeft)
      .scaled(1, 1.2204);
  root.insertWithTag("img_iconBg", newIconFrame()).at(kIcon);
  root.insertWithTag("_gIcon", newGroup()).at(kIcon);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = color::amber})).at(175, 28, TopLeft);
  root.insertWithTag("_txt_des", newBodyText({.width = 440, .yDis = "8"})).at(175, 68, TopLeft);
  root.insertWithTag("img_line", newImage(art::line)).at(339.5, 190).width(665);
  root.insertWithTag("_gAward", newGroup()).at(339.5, 255);
  root.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(kClaim);
  root.insertWithTag("_img_get", newImage(families::kReceivedStamp)).at(kClaim);
  root.insertWithTag("img_rewardBg", newImage("assets/image/scene/horseRace/image/image36.png")).at(20, 222, Left);
  root.insertWithTag("_txt_reward", newBodyText()).at(32, 222, Left);
  root.insertWithTag("img_tapBg", newImage("assets/newImage/scene/treasureShip/image/image8.png")).at(580, 222);
  root.insertWithTag("_txt_tap", newRichText({.text = "preview", .color = color::yellow})).at(580, 222);
  return root;
}

/// The awards that an achievement leads to; the origin is the centre of the title plate.
Prefab createAwardPreview() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("img_556", newPanel(668, 945)).at(0, 95, Top);
  root.insertWithTag("_CusListView_6", families::newMissionList(938, 10)).at(0, 98, Top);
  root.insertWithTag("_txtNum", newRichText({.color = color::grey})).at(318.6, 65, Right);
  return root;
}

/// A row of the preview, from its top-left corner. The strip behind the condition grows with its text.
Prefab createMissionItem3() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::row, {27, 24, 27, 24}})).anchor(TopLeft).sized(650, 135.616);
  auto strip = root.insertWithTag(
      "_img_needBg", newSprite9Image({"assets/newImage/common/image9/img70.png", {23, 300, 23, 300}, 635}));
  strip.at(325, 5, Top);
  const RichTextOptions condition{
      .text = "need(2/3)", .width = 585, .color = {238, 176, 90}, .change_comp = strip, .change_h = 1, .change_oh = 24};
  root.insertWithTag("_rtxtNeed", newRichText(condition)).at(35, 15.13, TopLeft);
  auto rewards = root.insertWithTag("_g_reward", newGroup()).at(0, 51);
  rewards.insertWithTag("img_2265", newImage(families::kRewardBand)).at(24.32, 21.65, Left);
  rewards.insertWithTag("_txtTip", newText({.text = "reward:", .size = 22, .color = color::grey}))
      .at(37.41, 19.87, Left);
  rewards.insertWithTag("_gAward", newGroup()).at(325, 39.1);
  return root;
}

/// Asks whether to start the guide, centred on the origin.
Prefab createGuideConfirmPop() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/image/scene/horseRace/demo/image4.png")).at(30, 0);
  root.insertWithTag("_txt_qus", newText({.size = 26, .width = 415.59, .color = {89, 39, 15}, .align = "center"}))
      .at(0, -75);
  root.insertWithTag("_txt_tip", newText({.size = 20, .width = 378.44, .color = {140, 88, 40}})).at(0, -30, Top);
  root.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(-110, 80);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(110, 80);
  return root;
}

}  // namespace

FABS_MODULE(createRankAwardView, createRankViewItem, createAchieveItem, createAwardPreview, createMissionItem3,
            createGuideConfirmPop);
// An achievement row, its origin at its top left.
FABS_PLACE(row.origin(0, 0), createAchieveItem);
// The guide's dialog is centred on its origin, without a shared frame.
FABS_PLACE(popup, createGuideConfirmPop);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The one-tab award page, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// A preview row, 650 wide, its origin at its top left.
FABS_PLACE(in("createAwardPreview", "_CusListView_6").box(650, 0).origin(0, 0), createMissionItem3);
// The preview popup sits in the 1166-high frame, which hangs from its origin.
FABS_PLACE(centred, createAwardPreview);
}  // namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs1
