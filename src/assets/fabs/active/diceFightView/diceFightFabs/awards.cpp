// The dice board's awards, and its confirm and revive popups.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/bannerDivider.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::diceFightView::diceFightFabs {
namespace {

constexpr std::string_view kCard = "assets/newImage/common/image9/img42.png";
constexpr int kTreasureRowHeight = 128;
constexpr int kReviveCardWidth = 300, kReviveCardHeight = 280;

/// Award popup with four tabs and two lists, full screen.
Prefab createAwardView() {
  const families::AwardPopup look{.tabs = {{"tab1", 125}, {"tab2", 289.5}, {"tab3", 454}, {"tab3", 618.5}},
                                  .titleSize = 40,
                                  .panelX = 375,
                                  .strip = families::AwardStrip::none,
                                  .backdrop = families::kOffCentreBackdrop};
  Prefab root = families::awardFrame(look);
  root.insertWithTag("_imgContentBg2", newSprite9Image({kCard, {20, 20, 20, 20}}))
      .at(375, 174, Top)
      .height(getRelativeOffsetHeight(1114.833));
  families::addAwardStrip(root);
  families::addAwardTabs(root, look);
  root.exposed("_btnTab4").at(618.5, 134.9);
  families::addAwardSlots(root);

  const CusListOptions rewards{.width = 690, .height = getRelativeOffsetY(1120), .hAlign = 1};
  root.insertWithTag("_CusListPre", newColumnList(rewards)).at(375, 164, Top);
  const CusListOptions treasures{
      .width = 690, .height = getRelativeOffsetY(1085), .itemHeight = kTreasureRowHeight, .hAlign = 1};
  root.insertWithTag("_CusListPre2", newColumnList(treasures)).at(385, 183, Top);
  return root;
}

/// The reward for passing a level, from its top-left corner.
Prefab createPassRewardItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kCard, {169, 339, 169, 339}})).anchor(TopLeft);
  root.insertWithTag("img_3", newImage("assets/newImage/scene/newMultiActive/image/2.png")).at(339.5, 0, Top);
  root.insertWithTag("_txtName", families::newAchievementName(24)).at(339.5, 21);
  root.insertWithTag("_gIcon", newGroup()).at(-35.5, -60);
  auto line = root.insertWithTag("_gBtn", newGroup()).at(0, 258);
  line.insertWithTag("_txtGoal", newRichText({.width = 615.1})).at(40, 0, TopLeft);
  return root;
}

/// A treasure and what it does, from its top-left corner.
Prefab createTreasureItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(652.5, kTreasureRowHeight)).anchor(TopLeft);
  root.insertWithTag("_gIcon", newGroup()).at(70.8, 64.3).scaled(0.8);
  root.insertWithTag("_gTag", newGroup()).at(34.4, 28.6);
  root.insertWithTag("_txtInfo", newRichText({.width = 515.8, .yDis = "10"})).at(128.3, 53, Left);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 128.2, Left).alpha255(127);
  return root;
}

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// What an award box held; the origin is the top centre.
Prefab createAwardBoxView() {
  Prefab root;
  families::addBanner(root, "_imgBg", 666.9).at(-2.7, 1.3);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(0, 185);
  root.insertWithTag("_txtInfo", newBodyText({.width = 700, .align = 0.5})).at(0, 241.6, Top);
  root.insertWithTag("_gAward1", newGroup()).at(0, 293.6);
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, 458);
  families::addBannerDivider(bottom);
  bottom.insertWithTag("_txtTip", newRichText({.color = color::name}));
  bottom.insertWithTag("_gAward2", newGroup()).at(0, 43.5);
  return root;
}

/// An award box's upgrade, centred on its origin.
Prefab createAwardUpdateView() {
  const RichTextOptions info{
      .size = 30, .width = 310.5, .color = color::highlight, .align = 0.5, .valign = 0.5, .yDis = "7"};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/diceFight/image/img21.png"));
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(0, -401.2);
  root.insertWithTag("_gBox", newGroup()).at(2, -147).scaled(0.9);
  root.insertWithTag("_gEffect", newGroup()).at(2, -157);
  root.insertWithTag("imgInfoBg", newImage(art::shade)).at(0, 138).height(135.3).alpha255(153);
  root.insertWithTag("_rtxtInfo", newRichText(info)).at(0, 138);
  return root;
}

void addConfirmAndCancel(Handle root, double spread, Num y) {
  root.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(-spread, y);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(spread, y);
}

/// A question with a time under it; the origin is the top centre.
Prefab createConfirmView() {
  const RichTextOptions question{.size = 26, .width = 620, .color = {248, 248, 248}, .align = 0.5, .yDis = "10"};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {73, 73, 73, 73}, 700, 304.6})).anchor(Top);
  root.insertWithTag("imgBase", newPanel(660, 150.7, {76, 76, 76, 76})).at(0, 30, Top);
  root.insertWithTag("_rtxtInfo", newRichText(question)).at(0, 103);
  root.insertWithTag("_rtxtTime", newRichText({.color = {118, 118, 118}})).at(-165, 204);
  addConfirmAndCancel(root, 165, 261);
  return root;
}

/// The choice of how to revive; the origin is the title plate.
Prefab createRreviveBoxView() {
  constexpr CusListOptions kCards{.width = 650,
                                  .height = 298,
                                  .itemWidth = kReviveCardWidth,
                                  .itemHeight = kReviveCardHeight,
                                  .hAlign = 1,
                                  .vAlign = 1,
                                  .columnCount = 3,
                                  .lineGap = 15,
                                  .columnGap = 15};
  const RichTextOptions tip{.size = 22, .width = 641.7, .color = color::grey, .align = 0.5, .yDis = "5"};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("_rtxtTip", newRichText(tip)).at(0, 62.6);
  root.insertWithTag("imgBase", newPanel(660, 309.8)).at(0, 85.7, Top);
  root.insertWithTag("_CusListView_13", newGridList(kCards)).at(0, 89, Top);
  addConfirmAndCancel(root, 170, 451);
  return root;
}

/// A card of that choice, from its top-left corner.
Prefab createRreviveItem() {
  constexpr Face kBox{"assets/newImage/scene/prop/img5.png", {114, 98, 114, 98}, kReviveCardWidth, kReviveCardHeight};
  constexpr Sprite9Options kLight{
      "assets/newImage/scene/prop/imgLight.png", {75, 65, 75, 65}, kReviveCardWidth, kReviveCardHeight};
  Prefab root;
  root.insertWithTag("_btnBox", newButton({.default_ = kBox, .over = kBox, .overFillColor = color::pressed}))
      .anchor(TopLeft);
  auto centre = root.insertWithTag("gCenter", newGroup()).at(150, 115);
  centre.insertWithTag("_gIcon", newGroup()).at(0.9, -0.5);
  centre.insertWithTag("_txtName", newText({.color = color::orange})).at(0, -83.7);
  centre.insertWithTag("_rtxtInfo", newBodyText({.size = 22, .width = 263.5, .align = 0.5})).at(0, 72.6, Top);
  root.insertWithTag("_imgLight", newSprite9Image(kLight)).anchor(TopLeft);
  root.insertWithTag("_gTag", newGroup()).at(30.4, 30);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createPassRewardItem, createTreasureItem, createRankViewItem, createAwardBoxView,
            createAwardUpdateView, createConfirmView, createRreviveBoxView, createRreviveItem);
// The rank row, 630 by 65 and centred on its origin, for the award popup's lists.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The pass reward row, from its top-left corner, for the award popup's lists.
FABS_PLACE(row.origin(0, 0), createPassRewardItem);
// The treasure row, 652.5 x 128 from its top-left corner, whose height is the item height of `_CusListPre2`.
FABS_PLACE(in("createAwardView", "_CusListPre2").box(652.5, 128), createTreasureItem);
// A revive card, 300 x 280 from its top-left corner, the revive list's item size.
FABS_PLACE(in("createRreviveBoxView", "_CusListView_13").box(300, 280), createRreviveItem);
// The award box and the confirm popup are laid out downward from the top centre of their own panel, the revive popup
// from its 546-high frame's title plate: each hangs from its origin.
FABS_PLACE(centred, createAwardBoxView, createConfirmView, createRreviveBoxView);
// The award-update popup is centred on the root's origin, its picture there.
FABS_PLACE(popup, createAwardUpdateView);
// A copy of the tabbed award popup: a full-screen popup under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
}  // namespace assets::fabs::active::diceFightView::diceFightFabs
