// The eight-treasure dishes' awards and their previews.
#include "assets/fabs/active/bazhenFoodView/dishesLook.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/bannerDivider.hpp"
#include "assets/fabs/common/families/bookPreviewItem.hpp"
#include "assets/fabs/common/families/missionCard.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::bazhenFoodView::bazhenFoodFabs {
namespace {

/// Award popup with two tabs and a preview list, full screen; its title and bottom plate a hair off the centre line.
Prefab createAwardView() {
  Prefab root = families::awardPopup(
      {.tabs = {{"tab1", 125}, {"tab2", 289.5001}}, .titleSize = 42, .backdrop = families::kOffCentreBackdrop});
  root.exposed("_bmTitle").at(0.0003, -3);
  root.exposed("_imgButtomBg").at(374.9998, getRelativeOffsetY(1368));
  root.insertWithTag("_CusListPre", newColumnList({.width = 690, .height = getRelativeOffsetY(1120), .hAlign = 1}))
      .at(375, 164, Top);
  return root;
}

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

Owned newPreviewCard(Num height) {
  return newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {30, 30, 30, 30}, natural, height});
}

/// A preview of awards, from its top-left corner.
Prefab createPreItem1() {
  Prefab root;
  root.insertWithTag("_imgBg", newPreviewCard(165)).anchor(TopLeft);
  root.insertWithTag("_gAward", newGroup()).at(339.5, 20);
  root.insertWithTag("_txtBtip", newText({.size = 22})).at(666, 180.5537, Right);
  return root;
}

/// The picture reaches far beyond the row; only the list clips it.
void addPreviewFigure(Handle row) {
  auto figure = row.insertWithTag("group2", newGroup()).at(344.5, 415.8351);
  figure.insertWithTag("_imgCBg", newImage("assets/image/scene/lingyange/bg/bg3.jpg")).at(0, -196.168).sized(750, 1334);
  figure.insertWithTag("_gRole1", newGroup()).at(0, -19).scaled(0.75);
  figure.insertWithTag("_gRole2", newGroup()).at(0, -19).scaled(0.4);
  auto name = figure.insertWithTag("Group_1919", newGroup()).at(220, -393.9736);
  name.insertWithTag("imgNameBg", newImage("assets/image/scene/lingyange/box/box3.png")).anchor(Top);
  name.insertWithTag("_gTag", newGroup()).at(-25, 70);
  name.insertWithTag("_txtPifuName", newText({.text = "1\n2\n3", .size = 22})).at(3.9634, 115, Top);
}

/// A preview of a figure with its effect and books, from its top-left corner.
Prefab createPreItem2() {
  Prefab root;
  root.insertWithTag("_imgBg", newPreviewCard(586.9075)).at(5, 0, TopLeft);
  addPreviewFigure(root);
  auto details = root.insertWithTag("group1", newGroup()).at(344.5, 451.1984);
  details.insertWithTag("imgTitle", newImage("assets/newImage/scene/lingyange/title/cn_title4.png"));
  auto plate = details.insertWithTag("imgEffectBg", newImage("assets/newImage/scene/lingyange/box/box1.png"))
                   .at(0.9576, 40.1616, Top);
  const TextOptions effect{.width = 417.4266, .align = "center", .change_comp = plate, .change_h = 1, .change_oh = 20};
  details.insertWithTag("_txtEffect", newText(effect)).at(0.0001, 54.1616, Top);
  details.insertWithTag("_CusListBook", newGridList({.width = 600, .height = 220, .hAlign = 1, .columnCount = 2}))
      .at(0, 104.3461, Top);
  root.insertWithTag("_txtBtip", newText({.size = 22})).at(666, 604.7747, Right);
  return root;
}

/// One of those books, from its top-left corner.
Prefab createPreBookItem() { return families::bookPreviewItem(); }

void addBuildingAwards(Handle root) {
  constexpr Sprite9Options kPanel{"assets/newImage/scene/bazhenFood/bg/bg4.jpg", {252, 374, 252, 374}, 750, 930};
  constexpr CusListOptions kList{.width = 750, .height = 746, .hAlign = 1, .lineGap = 25, .bottomPadding = 10};
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("imgPanel", newSprite9Image(kPanel)).at(374.9994, 0.0009, Bottom);
  bottom.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/bazhenFood/image/image5.png"))
      .at(374.9995, -918.99, Top);
  bottom.insertWithTag("_txtTitle", newText({.size = 26})).at(374.9995, -891.6);
  bottom.insertWithTag("_CusListView_15", newColumnList(kList)).at(-1.9105, -109.9955, BottomLeft);

  auto tip = root.insertWithTag("Group_1396", newGroup()).at(0, getRelativeOffsetY(1288.498));
  auto plate = addTranslucentPlate(tip, "imgTipBg", natural, 35).at(703.8981, 0, Right);
  tip.insertWithTag("_txtBTip", newText({.change_comp = plate, .change_w = 1, .change_ow = 102}))
      .at(692.2272, 0.0002, Right);
}

/// A building and its awards, full screen.
Prefab createBuildAwardView() {
  constexpr Insets kPlateInsets{21, 130, 21, 130};
  Prefab root;
  root.insertWithTag("_gBgCon", newGroup()).at(375, getRelativeOffsetMiddleY(237));
  auto upper = root.insertWithTag("gUp", newGroup()).at(375, getRelativeOffsetY(-22.52002));
  upper.insertWithTag("imgIntroBg", newSprite9Image({art::plate, kPlateInsets, 750, 73.8825})).at(0, 389.6384);
  upper.insertWithTag("_txtIntro", newText({.width = 700})).at(0.0001, 389.6396);
  upper.insertWithTag("imgNameBg", newSprite9Image({art::plate, kPlateInsets})).at(0.0005, 321.0012);
  upper.insertWithTag("_bmBuildName", newPopupTitle(38)).at(0.0011, 320.0009);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  addBuildingAwards(root);
  return root;
}

/// A row of those awards, from its top-left corner.
Prefab createBuildAwardItem() {
  Prefab root;
  root.insertWithTag("imgTipBg", newImage(families::kRewardBand)).at(13.8423, 27.6974, Left);
  root.insertWithTag("_txtTip", newText()).at(28.994, 27.6974, Left);
  root.insertWithTag("_gIcon", newGroup()).at(309.1965, 51.0678);
  return root;
}

/// Got-award popup; the origin is its top centre.
Prefab createTranAwardView() { return families::gotAwardBanner({.message = {720, 267.0014}, .iconY = 338.3806}); }

/// What a move brought: a place, materials and awards. The origin is the top centre.
Prefab createMoveAwardView() {
  Prefab root;
  families::addBanner(root, "_imgBg", 1113.041).at(0.0026, -0.0032);
  root.insertWithTag("_gTitle", newGroup()).at(0, 160);

  auto place = root.insertWithTag("gUp", newGroup());
  place.insertWithTag("_gBgCon", newGroup()).at(0, 473.0479);
  place.insertWithTag("imgIntroBg", newImage("assets/newImage/scene/servantQizhens/image/image15.png"))
      .at(0, 699.8021, Bottom)
      .width(650);
  place.insertWithTag("_txtIntro", newText({.size = 22, .width = 630, .align = "center"})).at(0, 662.7289);

  auto materials = root.insertWithTag("_gMaterial", newGroup()).at(-0.0006, 711.687);
  materials.insertWithTag("_txtInfo", newRichText({.size = 22, .width = 700, .align = 0.5})).anchor(Top);
  materials.insertWithTag("_gMIcon", newGroup()).at(0, 42.1401);

  auto awards = root.insertWithTag("_gBottom", newGroup()).at(-0.0006, 915.1448);
  families::addBannerDivider(awards);
  awards.insertWithTag("_txtATip", newRichText());
  awards.insertWithTag("_gAward", newGroup()).at(0, 37.9274);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createRankViewItem, createPreItem1, createPreItem2, createPreBookItem,
            createBuildAwardView, createBuildAwardItem, createTranAwardView, createMoveAwardView);
// A full-screen copy of the tabbed award popup, under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// A building and its awards, "a full-screen view placed through the placement functions".
FABS_PLACE(screen, createBuildAwardView);
// The got-award popups are measured from their top centre, their backdrop hanging from it as a frame of its own.
FABS_PLACE(centred, createTranAwardView, createMoveAwardView);
// "A row measured from its top-left", its band's "left end is at (13.8423, 27.6974)" and the award slot at
// (309.1965, 51.0678): a band from the left edge of the 750-wide award list, so the row is the list's width.
FABS_PLACE(in("createBuildAwardView", "_CusListView_15").box(750, 0).origin(0, 0), createBuildAwardItem);
// A book preview item "measured from its top-left: a touch area 280 x 110 ... anchored at its top-left".
FABS_PLACE(in("createPreItem2", "_CusListBook").box(280, 110), createPreBookItem);
// "A preview row measured from its top-left", its awards "at (339.5, 20)", its tip "below the background": 679 wide
// about that line, as long as the background and the tip under it.
FABS_PLACE(in("createAwardView", "_CusListPre").box(679, 0).origin(0, 0), createPreItem1);
// "A large preview row measured from its top-left", its background "586.9075 high"; the preview list clips its rows,
// so only what lies inside its frame shows. Its design gives it no width.
FABS_PLACE(in("createAwardView", "_CusListPre")
               .box(0, 586.9075)
               .origin(0, 0)
               .larger(edge::right | edge::top | edge::bottom,
                       "its picture reaches past the right, above and below the row, for the preview list to clip"),
           createPreItem2);
// A copy of the rank row, 630 by 65 and centred on its origin, for the award popup's rank list.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::bazhenFoodView::bazhenFoodFabs
