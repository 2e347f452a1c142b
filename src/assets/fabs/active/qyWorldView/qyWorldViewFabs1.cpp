// The qy line's world hub, its popups and the characters' favour.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/hubMapItem.hpp"
#include "assets/fabs/common/families/worldHub.hpp"
#include "assets/fabs/common/families/worldPopups.hpp"

namespace assets::fabs::active::qyWorldView::qyWorldViewFabs1 {
namespace {

using color::detail;

constexpr std::string_view kHeart = "assets/newImage/scene2/qyWorld/image/img3.png";

/// Award preview, full screen.
Prefab createAwardPreView() { return families::worldAwardPreview(); }

/// Rank detail, in screen coordinates.
Prefab createRankDetailView() { return families::worldRankDetail(); }

/// Rule popup, centred on the origin.
Prefab createRuleView() { return families::sunkenTitleRulePopup("assets/newImage/scene2/qyWorld/bg/bg_5.jpg"); }

/// A building's label with a tip under the time; the origin is the centre of its name plate.
Prefab createMapItem() {
  Prefab root;
  families::addMapItemPlate(root, "_img_nameBg");
  root.insertWithTag("_img_3", newSprite9Image({families::kMapItemStrip, {35, 0, 10, 0}, 266, 61})).at(0.0002, 11, Top);
  families::addMapItemMarks(root);
  root.insertWithTag("_txt_activeTime", newRichText({.size = 22, .color = color::detail, .align = 0.5})).at(0, 39, Top);
  constexpr std::string_view kLines = "Text Label\nText LabelText Label";
  const RichTextOptions tip{.text = kLines, .size = 22, .width = 300, .color = color::detail, .align = 0.5};
  root.insertWithTag("_txt_activeTip", newRichText(tip)).at(0, 63, Top);
  return root;
}

void addBuildings(Handle map) {
  auto layer = map.insertWithTag("_g_allMap", newGroup()).at(375, getRelativeOffsetMiddleY(0));
  auto addBuilding = [&](int number, Point place, std::string_view picture) {
    return families::addMapBuilding(layer, number, place, newButton({.default_ = picture}));
  };
  addBuilding(1, {124, 417}, "assets/newImage/scene2/qyWorld/btn/btn_5.png").at(157, -18);
  addBuilding(3, {480.68, 643.7849}, "assets/newImage/scene2/qyWorld/btn/btn_1.png").at(119.76, -7.25);
  addBuilding(2, {50.77, 700.8335}, "assets/newImage/scene2/qyWorld/btn/btn_3.png").at(-167, 57);
  auto fourth = addBuilding(4, {102.99, 1194.04}, "assets/newImage/scene2/qyWorld/btn/btn_4.png");
  fourth.at(-14.183, -48.8464).sized(245, 262).hidden();
}

void addUpgradePoint(Handle map) {
  auto point = map.insertWithTag("_g_avUpgrade", newGroup()).at(852.45, getRelativeOffsetMiddleY(1255.03));
  point.insertWithTag("_g_aniUpgrade", newGroup());
  auto button =
      point.insertWithTag("_btnUpgrade", newButton({.default_ = "assets/newImage/scene2/qyWorld/btn/btn_2.png"}));
  button.at(1.7722, -79.7554).hidden();

  auto label = point.insertWithTag("_avMapItem", newGroup());
  families::addMapItemPlate(label, "_img_upgradeNameBg");
  families::addMapItemMarks(label, "_img_upgradeRed", "_g_upgradeName", "_g_upgradeTag");

  auto favour = label.insertWithTag("_g_upgradeFavor", newGroup());
  const Sprite9Options strip{families::kMapItemStrip, {35, 0, 0, 0}, 230, 55};
  favour.insertWithTag("_img_upgradeBg", newSprite9Image(strip)).at(0.0002, 11, Top);
  const RichTextOptions line{.size = 22, .color = color::detail, .align = 0.5};
  favour.insertWithTag("_txt_upgradeActiveTime", newRichText(line)).at(0, 47);
  favour.insertWithTag("_txt_upgradeActiveNum", newRichText(line)).at(0, 66).hidden();
  favour.insertWithTag("_btn_upgradeRule", newImage("assets/newImage/scene2/qyWorld/btn/detail1.png"))
      .at(70, 48)
      .scaled(0.5);
  favour.insertWithTag("img_upgradeFavor", newButton({.default_ = kHeart})).at(-70, 48).scaled(0.3);
}

void addRankPoint(Handle map) {
  auto point = map.insertWithTag("_g_rank", newGroup()).at(888.45, getRelativeOffsetMiddleY(921.03));
  auto icon = point.insertWithTag("_g_rankIcon", newGroup()).at(13, 95);
  icon.insertWithTag("img_723", newImage("assets/newImage/scene2/qyWorld/image/chat.png")).scaled(0.5);
  icon.insertWithTag("_img_heart", newImage(kHeart)).scaled(0.65);

  auto label = point.insertWithTag("_RankMapItem", newGroup());
  families::addMapItemPlate(label, "_img_rankNameBg");
  families::addMapItemStrip(label, "_img_rankBg");
  families::addMapItemMarks(label, "_imgRankRed", "_g_rankName", "_g_rankTag");
  label.insertWithTag("_txt_rankActiveTime", newRichText({.size = 22, .color = color::detail})).at(0, 41);
}

/// The hub, full screen; its map scrolls sideways.
Prefab createMainView() {
  Prefab root;
  auto map = families::addWorldMap(root, "_cs_view", families::MapScroll::sideways);
  auto background = map.insertWithTag("_img_bg1", newImage("assets/newImage/scene2/qyWorld/bg/bg_1.jpg"));
  background.at(650, getRelativeOffsetMiddleY(667)).sized(1300, 1624);
  addBuildings(map);
  map.insertWithTag("_g_walk", newGroup()).at(665, getRelativeOffsetMiddleY(984));
  map.insertWithTag("_g_ani", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  map.insertWithTag("_g_walkup", newGroup()).at(650, getRelativeOffsetMiddleY(1334));
  auto roof = map.insertWithTag("img_1", newImage("assets/newImage/scene2/qyWorld/image/roof.png"));
  roof.at(664, getRelativeOffsetMiddleY(890.76)).width(370);
  addUpgradePoint(map);
  addRankPoint(map);

  auto overlay = root.insertWithTag("_g_ui", newGroup()).at(0, 1334);
  families::addDatePlate(overlay, "g_date", "_txt_topTime").at(375, -1210);
  families::addBlockerAndTopBar(root);
  return root;
}

/// The characters and their favour in two columns, in screen coordinates.
Prefab createAvListView() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946()).at(375.8593, 180.4811);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_143", newPanel(656, 1004.36)).at(374.9977, 270.85, Top);
  root.insertWithTag("_txt_none", newText({.size = 26, .color = color::grey})).at(375, 733.3537);
  const CusListOptions cells{.width = 570,
                             .height = 997,
                             .columnCount = 2,
                             .lineGap = 12,
                             .columnGap = 38,
                             .topPadding = 30,
                             .leftPadding = 5};
  root.insertWithTag("_cl_list", newGridList(cells)).at(375.3194, 272.46, Top);
  root.insertWithTag("img_374", newImage("assets/image/bg/bg144.png")).at(373.3467, 242.39).width(376).hidden();
  root.insertWithTag("_txt_allFavor", newBodyText()).at(375, 240);

  auto tip = root.insertWithTag("_g_tip", newGroup()).at(375, 1252.78);
  tip.insertWithTag("img_375", newImage("assets/newImage/scene2/qyWorld/image/image1.png")).flipped();
  tip.insertWithTag("_txt_tip", newText({.size = 26, .color = {118, 118, 118}})).at(0, 15);
  return root;
}

/// A character of that list; the origin is the top-left corner.
Prefab createAvListItem() {
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(130.5, 152.5);
  root.insertWithTag("_container", newContainer(261, 305)).at(130.5, 305, Bottom);
  root.insertWithTag("imgMask", newImage("assets/newImage/scene2/qyWorld/image/image_1.png")).at(129.7329, 267.1171);
  const RichTextOptions line{.size = 26, .color = color::body, .align = 0.5};
  root.insertWithTag("_txt_name", newRichText(line)).at(130.5, 240.04, Top);
  root.insertWithTag("_txt_favor", newRichText(line)).at(130, 268.04, Top);
  root.insertWithTag("imgframe", newImage("assets/newImage/scene2/qyWorld/image/frame.png")).anchor(TopLeft);
  return root;
}

/// The popup in which one character's favour is raised, in screen coordinates.
Prefab createAddFavorView() {
  constexpr std::string_view kArrow = "assets/newImage/scene2/qyWorld/btn/arrow.png";
  constexpr std::string_view kNameBacking = "assets/newImage/scene2/qyWorld/bg/bg3.png";
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox946::createCommonBox946()).at(375, 184);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  const Sprite9Options scene{"assets/newImage/scene2/qyWorld/bg/bg_3.jpg", {50, 50, 50, 50}};
  root.insertWithTag("img_143", newSprite9Image(scene)).at(373.7116, 231, Top);
  root.insertWithTag("_container", newContainer(658, 679)).at(375, 567);
  root.insertWithTag("_btn_help", common::newBtn_yellow::createBtn()).at(374.3063, 982.5047).hidden();
  root.insertWithTag("_txt_num", newRichText({.size = 22, .color = color::detail})).at(375, 931).hidden();
  root.insertWithTag("_txt_warning", newRichText({.size = 20})).at(375, 984).hidden();
  root.insertWithTag("img_384", newImage(kNameBacking)).at(375, 868);
  root.insertWithTag("img_384_0", newImage(kNameBacking)).at(375, 868);

  auto tenTimes = root.insertWithTag("_g_cb", newGroup()).at(375, 1049).hidden();
  auto box = tenTimes.insertWithTag("_cb_ten", newOverCheckBox("assets/newImage/common/button/btn13.png"));
  box.at(-49.5882, -2.3459).sized(34, 34);
  tenTimes.insertWithTag("_txt_tip", newText({.size = 22, .color = color::detail})).at(62.0296, -2.6669, Right);

  root.insertWithTag("_btn_arrL", newTintButton(kArrow)).at(65.1532, 565.1082).mirrored();
  root.insertWithTag("_btn_arrR", newTintButton(kArrow)).at(685.4252, 565.3572);
  root.insertWithTag("_txt_favor", newText({.color = color::detail})).at(375, 882);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = color::detail})).at(375, 854.36);
  return root;
}

}  // namespace

FABS_MODULE(createAwardPreView, createRankDetailView, createRuleView, createMapItem, createMainView, createAvListView,
            createAvListItem, createAddFavorView);
// The rank detail panel, laid out in screen coordinates from the root's origin, and the hub screen.
FABS_PLACE(screen, createRankDetailView, createMainView);
// The character favour list, "a popup in the 1166-high frame" at (375.8593, 180.4811), in screen coordinates.
FABS_PLACE(screen, createAvListView);
// The add-favour popup "in the 946-high frame" at (375, 184), in screen coordinates.
FABS_PLACE(screen, createAddFavorView);
// The rule popup is centred on its origin; the controller positions the root.
FABS_PLACE(popup, createRuleView);
// The award preview, a full-screen page.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createAwardPreView);
// "A small label, with its origin at the centre of the name plate, that the controller sets at a building of the hub
// map", one of "the four building points"; which is not said, so it is shown at `map1`.
FABS_PLACE(in("createMainView", "_cs_view/_g_allMap/map1"), createMapItem);
// "One cell of the favour list, 261 by 305 with its origin at the top-left corner".
FABS_PLACE(in("createAvListView", "_cl_list").box(261, 305), createAvListItem);
}  // namespace assets::fabs::active::qyWorldView::qyWorldViewFabs1
