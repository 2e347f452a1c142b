// The three-camp war's awards, rank rows, achievements and missions.
#include "assets/fabs/active/threeWayView/warParts.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::threeWayView::threeWayFabs1 {
namespace {

using namespace families;

/// The award popup, full screen.
Prefab createAwardView() {
  return awardPopup({.tabs = {{"tab1", 125}, {"tab1", 289}, {"tab1", 453}},
                     .dots = {{1, 195}, {2, 361.3875}, {3, 524.65}},
                     .title = AwardTitle::picture,
                     .panelHeight = 1140,
                     .strip = AwardStrip::overPage,
                     .stripY = 1358,
                     .tags = snakeCaseAwardTags("img_contentBg", "_img_buttomBg")});
}

/// A player's top-rank row, centred on its origin.
Prefab createTopRankItem() {
  return richTopRankRowOf(
      {{"_txt_index", "1", -270}, {"_txt_name", "2", -80}, {"_txt_camp", "3", 110}, {"_txt_score", "4", 240}});
}

/// A camp's top-rank row, centred on its origin.
Prefab createTopCampRankItem() {
  return richTopRankRowOf({{"_txt_index", "1", -240}, {"_txt_camp", "3", 0}, {"_txt_score", "4", 240}});
}

/// A rank row of six columns, centred on its origin.
Prefab createRankViewItem() { return rankRow({.columns = kSixRankColumns}); }

/// The achievement page, hanging from its origin.
Prefab createAchieveList() {
  Prefab root;
  auto page = root.insertWithTag("cs_cusScrollView", newVerticalScrollView(690, getRelativeOffsetY(1135))).anchor(Top);
  page.insertWithTag("_g_cusContent", newGroup());
  return root;
}

/// A figure on a stage over its achievements, 690 wide from its top-left corner.
Prefab createAchieveItemRole() {
  Prefab root;
  root.insertWithTag("_img_itemBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {112, 224, 112, 224}}))
      .at(345, 0, Top);
  root.insertWithTag("img_415", newImage("assets/newImage/scene/flagBattle/bg33.png")).at(345, 180);
  auto clip = root.insertWithTag("container_4", newContainer(610, 310)).at(345, 180);
  clip.insertWithTag("_g_role", newGroup()).at(10, 25).scaled(0.75);
  root.insertWithTag("img_172", newImage("assets/newImage/scene/flagBattle/img29.png")).at(345, 335, Bottom);
  root.insertWithTag("imgNameBg",
                     newSprite9Image({"assets/newImage/scene/fjMeifuSearch/image/image4.png", {10, 22, 10, 22}}))
      .at(345, 320);
  root.insertWithTag("_bm_name", newBMText({.size = 46, .font = font::activeTip})).at(345, 320);
  addCampFlag(root, {85, 75}, "a", "center");
  root.insertWithTag("_txt_tip", newBodyText()).at(345, 380);
  root.insertWithTag("_cl_cusListView", newColumnList({.width = 630, .height = 50, .lineGap = -1})).at(345, 410, Top);
  return root;
}

/// The stamp under the claim button, and the button's red dot.
void addClaim(Handle parent, double x) {
  parent.insertWithTag("_img_get", newImage("assets/newImage/common/tip/cn_tip999.png")).at(x, 0);
  parent.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(x, 0);
  parent.insertWithTag("_img_red", newImage(art::redCount)).at(x + 70, -24);
}

/// An achievement, from its top-left corner.
Prefab createAchieveItem() {
  Prefab root;
  root.insertWithTag("_imgBase", newPanel(630, 220, {40, 50, 40, 50})).anchor(TopLeft);
  root.insertWithTag("_g_award", newGroup()).at(-60, -110);
  auto claim = root.insertWithTag("_g_get", newGroup()).at(315, 170);
  claim.insertWithTag("_txt_atk", newBodyText()).at(-290, 0, Left);
  addClaim(claim, 215);
  claim.insertWithTag("imgLine", newImage(art::line)).at(0, 48).width(625);
  return root;
}

void addMissionScene(Handle root) {
  root.insertWithTag("img_563", newImage("assets/newImage/scene/threeWay/bg/bg3.jpg")).at(375, 0, Top).sized(750, 572);
  auto clip = root.insertWithTag("container_3", newContainer(750, 550)).at(375, 572, Bottom);
  clip.insertWithTag("img_222", newImage("assets/image/scene/alliance/bg/bg11.png")).at(0, 46.17).scaled(0.85);
  root.insertWithTag("img_153", newImage(warArt::shade)).at(375, 514).sized(750, 116).alpha(0.6);
  root.insertWithTag("img_558",
                     newSprite9Image({"assets/newImage/common/other/dialog6.png", {28, 76, 28, 38}, 320, 135}))
      .at(185, 190)
      .flipped()
      .alpha255(216);
  root.insertWithTag("_txt_tip1", newBodyText({.width = 300, .yDis = "5"})).at(185, 190);
  root.insertWithTag("img_559", newImage(warArt::countPlate)).at(650, 530);
  root.insertWithTag("img_560", newImage(warArt::countIcon)).at(570, 530);
  root.insertWithTag("_txt_num", newBodyText()).at(660, 530);
}

/// The mission screen, full screen.
Prefab createMissionView() {
  Prefab root;
  root.insertWithTag("img_47", newSprite9Image({art::page, {35, 39, 35, 39}, 750, 1624})).at(0.5 * W(), 0.5 * H());
  addMissionScene(root);
  root.insertWithTag("img_41", newImage(warArt::shade))
      .at(375, getRelativeOffsetY(1254), Bottom)
      .sized(750, 116)
      .alpha255(127);
  root.insertWithTag("_cl_cusListView", newColumnList({.width = 750, .height = getRelativeOffsetY(660)}))
      .at(0, 580, TopLeft);
  auto bar = root.insertWithTag("g_bottom", newGroup()).at(0, getRelativeOffsetY(0));
  bar.insertWithTag("img_561", newImage("assets/newImage/common/image9/img4.png")).at(375, 1334, Bottom).sized(750, 88);
  bar.insertWithTag("_txt_tip2", newRichText({.width = 700, .color = color::grey, .yDis = "5"})).at(25, 1262, TopLeft);
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  return root;
}

/// A mission, centred on its origin.
Prefab createMissionItem() {
  Prefab root;
  root.insertWithTag("rt_7", newTouchArea(750, 128));
  root.insertWithTag("img_2", newImage("assets/newImage/common/other/rank4.png")).at(-320, 0);
  root.insertWithTag("_txt_index", newBodyText({.text = "55", .size = 30})).at(-320, 0);
  root.insertWithTag("_txt_need", newBodyText({.size = 28})).at(-270, -20, Left);
  root.insertWithTag("_txt_award", newBodyText({.size = 28})).at(-270, 20, Left);
  addClaim(root, 265);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 62).sized(750, 4);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createTopRankItem, createTopCampRankItem, createRankViewItem, createAchieveList,
            createAchieveItemRole, createAchieveItem, createMissionView, createMissionItem);
// The mission screen over "the full-screen background", "centred on the screen (`0.5 * _W`, `0.5 * _H`)".
FABS_PLACE(screen, createMissionView);
// The award popup, "a copy of the tabbed award popup family", full screen under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// "One mission row (750 x 128) ... positions from the row's centre".
FABS_PLACE(in("createMissionView", "_cl_cusListView").box(750, 128, 375, 64), createMissionItem);
// The top-rank rows, "the touch area `rect_2` (750 x 35 ...)" about the origin, with texts "on the row's centre line":
// "which lists take the rank rows ... this module makes no list for" them, and names none.
FABS_PLACE(row.box(750, 35, 375, 17.5), createTopCampRankItem, createTopRankItem);
// The six-column rank row, 630 by 65 and centred on its origin, which the controller places too.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The achievement page, "a 690-wide vertical scroll view anchored at its top centre", goes into the award popup's
// content group; its rows and role panel, each with "positions from its top-left corner", into the page's content
// group, "whose content group the controller fills", the first from its top-left corner.
FABS_PLACE(in("createAwardView", "_g_content").box(690, 0).origin(345, 0), createAchieveList);
FABS_PLACE(in("createAchieveList", "cs_cusScrollView/_g_cusContent").origin(0, 0), createAchieveItem,
           createAchieveItemRole);
}  // namespace assets::fabs::active::threeWayView::threeWayFabs1
