// The chessboard's awards, results and introduction.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/bannerDivider.hpp"
#include "assets/fabs/common/families/missionCard.hpp"
#include "assets/fabs/common/families/multiUsePopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::QNChessView::QNChessViewFabs {
namespace {

/// Popup of the first reward, about its origin.
Prefab createFirstReward() {
  Prefab root;
  auto frame = root.insertWithTag("_gTop", common::commonBox426::createCommonBox426()).at(0, -250);
  frame.insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("imgBg2", newPanel(656, natural, {0, 50, 0, 50})).at(0, -190, Top).scaled(1, 0.33);
  root.insertWithTag("_imgBg", newPanel(660, 160)).at(0, -72, Top);
  root.insertWithTag("_txtTip1", newRichText({.text = "", .size = 26, .width = 630, .valign = 0.5}))
      .at(-315, -165, Left);
  root.insertWithTag("_txtTip2", newRichText({.text = "", .color = color::highlight})).at(-315, -105, Left);
  root.insertWithTag("_cusScrollView", newCusScrollView({656, 156})).at(0, -70, Top);
  return root;
}

/// Award popup with three tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardFrame({.panelX = 375, .tags = {.title = "_bm_title"}});
  auto tabs = families::addAwardTabGroup(root);
  families::addGroupedAwardTab(tabs, 1, "btn1");
  families::addGroupedAwardDot(tabs, 1);
  families::addGroupedAwardTab(tabs, 2, "btn2");
  families::addGroupedAwardTab(tabs, 3, "btn2");
  families::addGroupedAwardDot(tabs, 3);
  families::addAwardSlots(root);
  return root;
}

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// Popup for using several stamina items at once; the origin is the title plate.
Prefab createMultiUseTili() { return families::multiUsePopup({.noteTag = "_txtTip", .noteY = 522.29}); }

/// Got-award popup with two rows of icons; the origin is its top centre.
Prefab createGetAwardView() {
  Prefab root = families::gotAwardBanner({.height = 555, .message = {.y = 235, .yDis = "10"}, .iconY = 365});
  root.insertWithTag("_gIcon2", newGroup()).at(0, 450);
  root.insertWithTag("_imgTipBg", newImage(art::shade)).at(0.19, 400).sized(300, 45);
  root.insertWithTag("_txtTip2", newRichText({.size = 26})).at(0.19, 400);
  root.insertWithTag("_imgL", newImage(families::kBannerFlourish)).at(-190, 410);
  root.insertWithTag("_imgR", newImage(families::kBannerFlourish)).at(190, 410).mirrored();
  return root;
}

/// Defeat popup; the origin is its top centre.
Prefab createDefeatedView() {
  return families::defeatPopup(
      {.messageY = 241.73,
       .secondLine = {.text = "", .size = 26, .anchorY = 0, .color = color::name, .align = 0.5, .valign = 0.5},
       .secondLineAt = {-130, 385},
       .buttonSpread = 130});
}

/// Achievement row, 675 x 260 from its top-left corner.
Prefab createAchieveItem() {
  constexpr Sprite9Options kCard{"assets/newImage/scene/treasureShip/image/image10.png", {230, 24, 30, 24}, 675, 260};
  constexpr Sprite9Options kIconFrame{"assets/newImage/scene/treasureShip/image/image9.png", {9, 9, 9, 9}, 110, 110};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image(kCard)).anchor(TopLeft);
  root.insertWithTag("imgIconBg", newSprite9Image(kIconFrame)).at(107, 90);
  root.insertWithTag("imgIcon", newImage("assets/newImage/scene/saveFamine/image/1.png")).at(107, 90);
  root.insertWithTag("_gIcon", newGroup()).at(107, 90).scaled(0.85);
  root.insertWithTag("imgNameBg", newImage(families::kRewardBand)).at(167.5, 45, TopLeft);
  root.insertWithTag("_txtName", newText({.text = "name", .size = 26, .color = color::amber})).at(187.5, 45, TopLeft);
  root.insertWithTag("imgTapBg", newImage("assets/newImage/scene/treasureShip/image/image8.png")).at(569.5, 45);
  root.insertWithTag("_rtxtTap", newRichText({.text = "preview", .color = color::yellow})).at(569.5, 45);
  root.insertWithTag("_rtxtNeed", newBodyText({.text = "need(5/10)", .width = 305.33, .valign = 0.5}))
      .at(177.5, 110, TopLeft);
  root.insertWithTag("_gAward", newGroup()).at(337.5, 180);
  root.insertWithTag("_btnAward", common::newBtn_yellow::createBtn()).at(563, 133.85);
  root.insertWithTag("_imgGet", newImage(families::kReceivedStamp)).at(563, 133.85);
  return root;
}

Prefab tallPopup() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(48));
  return root;
}

/// Preview of the awards; the origin is the title plate.
Prefab createAwardPreview() {
  constexpr CusListOptions kList{
      .width = 668, .height = 938, .hAlign = 1, .lineGap = 10, .topPadding = 10, .isBounceEnabled = true};
  Prefab root = tallPopup();
  root.insertWithTag("img_556", newPanel(668, 945)).at(0, 105, Top);
  root.insertWithTag("_cusListView", newColumnList(kList)).at(0, 108, Top);
  root.insertWithTag("_txtNum", newRichText({.color = color::grey})).at(318.6, 76.7798, Right);
  return root;
}

/// A row of that preview, from its top-left corner.
Prefab createAwardPreviewItem() {
  Prefab root = families::awardStepRow();
  root.child("img_2265").at(24.3248, 73.5);
  root.exposed("_txtTip").at(37.4072, 73.5);
  return root;
}

/// How to play: tabs over two texts and a small board. The origin is the title plate.
Prefab createPlayIntroduce() {
  constexpr std::string_view kArrow = "assets/newImage/scene/multiChange/img3.png";
  constexpr CusListOptions kTabs{
      .width = 670, .height = 58, .itemWidth = 164, .vAlign = 1, .lineGap = 0, .columnGap = 0};
  Prefab root = tallPopup();
  root.insertWithTag("_cusListView", newRowList(kTabs)).at(0, 110, Bottom);
  root.insertWithTag("imgBg", newPanel(668, 940)).at(0, 110, Top);
  root.insertWithTag("imgHeader", newImage("assets/newImage/common/box/11.png")).at(1, 107.73, Top).sized(672, 180);
  root.insertWithTag("_txtCrackScore", newRichText({.color = color::orange})).at(-310, 130, TopLeft);
  root.insertWithTag("_txtIntroduce", newRichText({.width = 620, .color = color::orange, .yDis = "5"}))
      .at(-310, 170, TopLeft);

  auto board = root.insertWithTag("gChessBoard", newGroup()).at(-300, 290).scaled(0.8);
  board.insertWithTag("imgChessboard", newImage("assets/newImage/scene/QNChess/bg/bg3.png"))
      .anchor(TopLeft)
      .sized(750, 917);
  for (const char* layer : {"_gChessGrid", "_gCursor", "_gChess"}) board.insertWithTag(layer, newGroup());

  root.insertWithTag("_imgRight", newImage(kArrow)).at(325, 82);
  root.insertWithTag("_imgLeft", newImage(kArrow)).at(-325, 82).mirrored();
  return root;
}

/// One of the introduction's tabs, from its top-left corner.
Prefab createPlayIntroduceItem() {
  Prefab root;
  root.insertWithTag("_btn", newPlainTab()).at(82, 30);
  return root;
}

}  // namespace

FABS_MODULE(createFirstReward, createAwardView, createRankViewItem, createMultiUseTili, createGetAwardView,
            createDefeatedView, createAchieveItem, createAwardPreview, createAwardPreviewItem, createPlayIntroduce,
            createPlayIntroduceItem);
// Centred on the origin only across: the 426-high frame stands 250 above it.
FABS_PLACE(centred, createFirstReward);
// The stamina popup in the 546-high frame, the award preview and the play introduction in the 1166-high one, each at
// the origin, from which it hangs; the got-award and defeat popups hang from their backdrop's top centre.
FABS_PLACE(centred, createMultiUseTili, createGetAwardView, createDefeatedView, createAwardPreview,
           createPlayIntroduce);
// A rank row 630 by 65, centred on its origin, for the award popup's lists.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// An achievement row 675 x 260, with its top-left corner at the root's origin.
FABS_PLACE(row.box(675, 260), createAchieveItem);
// A full-screen copy of the tabbed award popup: its background "centred at (375, `0.5 * _H`)", the top bar over it.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// An award preview row 650 wide, its top-left corner at the root's origin.
FABS_PLACE(in("createAwardPreview", "_cusListView").box(650, 0).origin(0, 0), createAwardPreviewItem);
// "One tab of the strip", its button "at (82, 30), half the strip's item width of 164 to the right of the item's
// origin".
FABS_PLACE(in("createPlayIntroduce", "_cusListView").box(164, 0).origin(0, 0), createPlayIntroduceItem);
}  // namespace assets::fabs::active::QNChessView::QNChessViewFabs
