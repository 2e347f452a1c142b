// The spring business's rewards, awards and results.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab2 {
namespace {

/// Reward popup, in screen coordinates.
Prefab createRewardView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(375, 144);
  frame.insertWithTag("_bmTitle", newPopupTitle(48)).at(0, -2);
  auto content = root.insertWithTag("gMid", newGroup()).at(375, 627);
  content.insertWithTag("imgBg", newPanel(660, 766, {40, 50, 40, 50})).at(0, -415, Top);
  content
      .insertWithTag("_cusListView",
                     newColumnList({.width = 654, .height = 757, .itemHeight = 224, .lineGap = 0, .columnGap = 0}))
      .at(-327, -413, TopLeft);
  return root;
}

/// Its row, from the top-left corner.
Prefab createRewardItem() {
  Prefab root;
  root.insertWithTag("img_452", newImage("assets/newImage/common/line/line4.png")).at(0, 220, TopLeft).width(650);
  root.insertWithTag("_gAward", newGroup()).at(327, 68);
  root.insertWithTag("_imgGet_0", newImage("assets/newImage/scene/newMultiActive/image/4.png")).at(327, 22);
  root.insertWithTag("_txtName", newText({.size = 26, .color = color::name})).at(327, 20);
  root.insertWithTag("_imgMask", newSprite9Image({art::veil, {1, 1, 1, 1}, 650, 224})).anchor(TopLeft).alpha255(89);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip78.png")).at(327, 120);
  return root;
}

/// Three-tab award popup, full screen.
Prefab createRankAwardView() {
  const families::AwardPopup look{.tabs = {{"tab1", 125}, {"tab2", 290}, {"tab2", 455}},
                                  .dots = {{1, 195}, {2, 358}, {3, 527, 110}},
                                  .titleY = -2,
                                  .panelHeight = 1144,
                                  .backdrop = {.heightShare = 0.4985},
                                  .tags = families::snakeCaseAwardTags("imgContentBg", "_img_buttomBg")};
  Prefab root = families::awardPopup(look);
  root.child("imgContentBg").at(372, 164);
  return root;
}

/// A page of that popup, hanging from its origin.
Prefab createAwradContent() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 690, .height = getRelativeOffsetY(1120), .lineGap = 10}))
      .at(0, 7, Top);
  return root;
}

/// Score achievement row, around its origin.
Prefab createAchieveItem() {
  return families::scoreAchievementRow({.plate = families::NamePlate::grouped, .awardAt = {-375, -225}});
}

/// What the business has earned, on a card in screen coordinates.
Prefab createResultView() {
  constexpr std::string_view kOrnament = "assets/newImage/scene2/qySpring/image/img24.png";
  constexpr std::string_view kFlourish = "assets/newImage/scene2/qySpring/image/img65.png";
  constexpr RichTextOptions kLine{.anchorY = 1, .color = color::darkOutline, .valign = 0.5};
  Prefab root;
  auto card = root.insertWithTag("gMid", newGroup()).at(350, 634);
  card.insertWithTag("imgCard", newImage("assets/newImage/scene2/qySpring/image/img22.png"))
      .at(22, -394, Top)
      .sized(757, 820);
  card.insertWithTag("imgInfoBg", newImage("assets/newImage/scene2/qySpring/image/img23.png")).at(25, -75, Top);
  card.insertWithTag("imgTitleBg", newImage("assets/newImage/scene2/qySpring/image/img66.png")).at(25, -303, Top);
  card.insertWithTag("imgTipBg", newImage("assets/image/bg/bg23.png")).at(22, 416, Top).scaled(0.85, 0.65);
  card.insertWithTag("_cusListView", newColumnList({.width = 450, .height = 352, .itemHeight = 45, .columnGap = 10}))
      .at(34, 350, Bottom);
  card.insertWithTag("_txtTitle", newBMText({.size = 52, .font = font::zxTitle, .charSpace = 5})).at(24, -261);
  card.insertWithTag("_txtInfo1", newRichText(kLine)).at(25, -187);
  card.insertWithTag("_txtInfo2", newRichText(kLine)).at(9, -138);
  card.insertWithTag("_txtInfo3", newRichText(kLine)).at(10, -104);
  card.insertWithTag("_txtInfo4", newText({.color = {255, 241, 230}})).at(25, -54);
  card.insertWithTag("_txtTip", newText({.color = color::grey})).at(23, 436);
  card.insertWithTag("imgLeft", newImage(kOrnament)).at(-115, -90, Top);
  card.insertWithTag("imgRight", newImage(kOrnament)).at(150, -82);
  card.insertWithTag("_txtInfo5", newText({.size = 22, .color = {135, 88, 70}})).at(27, -17);
  card.insertWithTag("imgRightFlourish", newImage(kFlourish)).at(156, -61, Top);
  card.insertWithTag("imgLeftFlourish", newImage(kFlourish)).at(-113, -61, Top).mirrored();
  return root;
}

/// A place's earnings, from the top-left corner.
Prefab createResultItem() {
  Prefab root;
  root.insertWithTag("_imgBg1", newImage("assets/newImage/scene2/qySpring/image/img30.png")).at(224, 28);
  root.insertWithTag("_imgBg2", newImage("assets/newImage/scene2/qySpring/image/img31.png")).at(224, 28).hidden();
  root.insertWithTag("_txtRestaurant", newText({.color = color::darkOutline})).at(49, 28, Left);
  root.insertWithTag("_txtNum", newRichText({.color = color::darkOutline, .valign = 0.5})).at(162, 28, Left);
  return root;
}

/// A value, an arrow on the origin and the next value.
Prefab createRewardTipComp() {
  Prefab root;
  root.insertWithTag("_txt1", newBodyText({.valign = 0.5})).at(-48, 0, Right);
  root.insertWithTag("_imgBg1", newImage("assets/newImage/common/other/arrow.png")).at(-1, 0).scaled(0.7, 0.9);
  root.insertWithTag("_txt2", newRichText({.color = color::highlight, .valign = 0.5})).at(44, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createRewardView, createRewardItem, createRankAwardView, createAwradContent, createAchieveItem,
            createResultView, createResultItem, createRewardTipComp);
// The spring reward popup, its 946-high frame "at (375, 144)" and its panel in "`gMid` at (375, 627)", in screen
// coordinates.
FABS_PLACE(screen, createRewardView);
// The business result card: "everything lies in a plain group `gMid` at (350, 634)" of the screen.
FABS_PLACE(screen, createResultView);
// The reward tip line, "three children on one line through y 0": "which screen shows the reward tip line ... the
// factories fix none of it", so no holder or place is given.
FABS_PLACE(row, createRewardTipComp);
// The award popup under its top bar, of the tabbed award popup's family, full screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// 650 by 224, measured from its top-left corner.
FABS_PLACE(in("createRewardView", "gMid/_cusListView").box(650, 224), createRewardItem);
// The controller "fills `_cusListView` with score achievement rows", each "690 wide and centred on x 0", its background
// reaching from y -187.5 to 117.5 as in the score achievement row it copies.
FABS_PLACE(in("createAwradContent", "_cusListView").box(690, 305, 345, 187.5), createAchieveItem);
// A result row 45 high, measured from its top-left corner.
// "45 high, measured from its top-left corner; its two backgrounds are centred at (224, 28)": a row 448 wide.
FABS_PLACE(in("createResultView", "gMid/_cusListView").box(448, 45), createResultItem);
// "The controller puts a content page (the award content page, `createAwradContent`, as far as names show) into
// `_g_content`", the page's list hanging from its top centre.
FABS_PLACE(in("createRankAwardView", "_g_content").origin(0, 0).centredOnOrigin(display::kX), createAwradContent);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab2
