// The three-camp war's city screen, servant choice, defence popup and visit messages.
#include "assets/fabs/active/threeWayView/warParts.hpp"
#include "assets/fabs/common/families/playerSearch.hpp"

namespace assets::fabs::active::threeWayView::threeWayFabs2 {
namespace {

using namespace families;

Handle addFullHpBar(Handle parent, std::string_view tag, Num width, std::string_view fill = art::greenFill) {
  return parent.insertWithTag(tag, newBar(fill, width, {5, 19, 5, 19})).setValue(100);
}

/// `frame` under `tag`, with its title, on the screen's centre line.
Prefab titledPopup(std::string_view tag, Prefab frame, Num plateY) {
  Prefab root;
  root.insertWithTag(tag, std::move(frame)).at(375, plateY).insertWithTag("_bm_title", newPopupTitle(48));
  return root;
}

void addCityPanel(Handle root) {
  auto panel = root.insertWithTag("gInfo", newGroup()).at(375, 110);
  panel.insertWithTag("img_58", newSprite9Image({"assets/newImage/scene/flagBattle/img8.png", {512, 165, 349, 135}}))
      .anchor(Top)
      .sized(750, getRelativeOffsetHeight(1160));
  panel.insertWithTag("img_58_0", newImage("assets/newImage/scene/threeWay/image/img16.png")).at(-210, 120);
  auto picture = panel.insertWithTag("Mask_10", cui::newGroup()).at(-210, 120).scaled(0.85);
  picture.mask("assets/image/other/mask5.jpg").insertWithTag("_g_city", newGroup()).at(0, 8);
  panel.insertWithTag("_txt_cityInfo", newRichText({.width = 400, .color = color::darkOutline, .yDis = "18"}))
      .at(-85, 120, Left);
  panel.insertWithTag("_txt_hpTip", newText({.color = color::darkOutline})).at(-270, 222);
  addFullHpBar(panel, "_pro_hp", 515).at(60, 222);
  panel.insertWithTag("_txt_hp", newStrokeText({.size = 20, .strokeColor = color::darkOutline})).at(60, 222);
  panel.insertWithTag("_txt_recover", newRichText({.color = color::darkOutline})).at(60, 256);
  auto buff = panel.insertWithTag("_g_buff", newGroup());
  buff.insertWithTag("img_58_0", newSprite9Image({"assets/image/bg/bg238.png", {11, 18, 11, 18}})).scaled(1.66, 0.55);
  buff.insertWithTag("_txt_buff", newBodyText());
}

void addHolderPanel(Handle root) {
  auto holder = root.insertWithTag("_g_main", newGroup()).at(375, 475);
  holder.insertWithTag("img_26", newImage("assets/newImage/scene/flagBattle/img12.png"));
  holder.insertWithTag("img_26_0", newImage("assets/newImage/scene/threeWay/image/img15.png"));
  holder.insertWithTag("img_58_0_0", newImage("assets/newImage/scene/flagBattle/img25.png")).at(-245, 0).scaled(1.2);
  auto head = holder.insertWithTag("Mask_10_0", cui::newGroup()).at(-245, 0).scaled(0.8).mask(warArt::headMask);
  head.insertWithTag("_g_head", newGroup()).scaled(0.6);
  holder.insertWithTag("img_242", newImage("assets/image/skin/lv/bg.png")).at(-295, -55).scaled(0.86, 0.74);
  holder
      .insertWithTag("_txt_main", newStrokeText({.size = 22,
                                                 .width = 88,
                                                 .color = color::name,
                                                 .strokeColor = {135, 42, 28},
                                                 .offset = 2,
                                                 .align = "center"}))
      .at(-295, -55);
  holder.insertWithTag("_txt_name", newText({.size = 26, .color = color::name})).at(-155, -52, Left);
  holder.insertWithTag("_txt_info", newRichText({.width = 300, .color = color::darkOutline, .yDis = "5"}))
      .at(-155, -22, TopLeft);
  holder.insertWithTag("_btn_atk", common::newBtn_red::createBtn()).at(245, -48);
  holder.insertWithTag("_btn_jz", common::newBtn_yellow::createBtn()).at(245, 48);
  holder.insertWithTag("_txt_info2", newRichText({.color = {111, 80, 50}, .yDis = "5"})).at(245, 0);
}

/// One city with its holder and its enemies, full screen.
Prefab createCityView() {
  const double bottom = getRelativeOffsetY(1334), listMiddle = getRelativeOffsetMiddleY(854);
  Prefab root;
  root.insertWithTag("img_55", newImage("assets/newImage/scene/flagBattle/img3.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("img_53", newSprite9Image({warArt::shade, {19, 54, 19, 54}, 750, 116}))
      .at(375, bottom, Bottom)
      .scaled(1, 0.75);
  root.insertWithTag("img_263", newImage("assets/newImage/scene/flagBattle/img26.png")).at(375, 100);
  addCityPanel(root);
  root.insertWithTag("img_16", newImage("assets/newImage/scene/dqFactory/imgBox12.png"))
      .at(375, listMiddle)
      .scaled(1.8)
      .alpha255(38);
  root.insertWithTag("_cl_enemy", newColumnList({.width = 681, .height = getRelativeOffsetY(690)})).at(375, 565, Top);
  root.insertWithTag("img_240", newImage(warArt::shade)).at(375, bottom, Bottom).sized(750, 116);
  addHolderPanel(root);
  root.insertWithTag("_g_top", common::topView9::createTopView()).at(375, 28);
  root.insertWithTag("_txt_tip", newText({.color = color::grey})).at(735, getRelativeOffsetY(1310), Right);
  root.insertWithTag("_txt_tip2", newText({.size = 28, .color = {81, 69, 64}})).at(375, listMiddle);
  return root;
}

/// A player in the city, from the card's top-left corner.
Prefab createPlayerItem() {
  Prefab root;
  root.insertWithTag("img_213", newImage("assets/newImage/scene/flagBattle/img14.png")).at(340, 90);
  root.insertWithTag("_g_head", newGroup()).at(95, 90).scaled(0.85);
  addCampFlag(root, {35, 35}, "");
  root.insertWithTag("_txt_info", newRichText({.width = 310, .color = {44, 29, 17}, .yDis = "8"})).at(180, 20, TopLeft);
  addFullHpBar(root, "_pro_hp", 470, "assets/newImage/common/progress/16_red.png").at(415, 150);
  root.insertWithTag("_txt_hp", newStrokeText({.size = 20, .strokeColor = color::darkOutline})).at(415, 150);
  root.insertWithTag("_btn_atk", common::newBtn_red::createBtn()).at(580, 75);
  return root;
}

/// The choice of a servant for the city, placed on the design canvas.
Prefab createJZServantChooseView() {
  Prefab root = titledPopup("_g_box", common::commonBox1166::createCommonBox946(), 139);
  root.insertWithTag("img_2", newPanel(667, 931.6404)).at(375, 230, Top);
  root.insertWithTag("_cl_servant", newColumnList({.width = 660, .height = 920})).at(375, 236, Top);
  root.insertWithTag("_txt_tip", newBodyText()).at(45, 203, Left);
  root.insertWithTag("_btn_sort", common::newBtn_yellow::createBtn()).at(375, 1208);
  root.insertWithTag("_txt_bottom", newBodyText({.width = 686, .align = 1, .yDis = "3"})).at(718, 1273, TopRight);
  return root;
}

/// A servant in that list, from the row's top-left corner.
Prefab createJZServantChooseItem() {
  Prefab root;
  root.insertWithTag("img_70", newImage("assets/newImage/common/line/line4.png")).at(10, 201, Left);
  root.insertWithTag("_txt_info", newBodyText({.width = 285, .yDis = "18"})).at(190, 24, TopLeft);
  root.insertWithTag("_txt_limit", newRichText({.text = "_txt_num", .size = 26, .color = color::warning})).at(565, 105);
  auto choice = root.insertWithTag("_g_fight", newGroup()).at(565, 105).scaled(0.95);
  choice.insertWithTag("img_70_0", newSprite9Image({"assets/newImage/common/image9/img66.png", {1, 5, 1, 5}, 150, 30}))
      .at(0, -50);
  choice.insertWithTag("img_70_0_0", newImage("assets/newImage/scene/threeWay/language/cn_1.png"))
      .at(-70, -50)
      .height(34);
  choice.insertWithTag("_txt_prop", newRichText({.text = "10/1"})).at(0, -50);
  choice.insertWithTag("_txt_num", newRichText({.text = "_txt_num", .color = color::grey})).at(0, 47);
  choice.insertWithTag("_btn_choose", common::newBtn_blue::createBtn());
  root.insertWithTag("_g_head", newGroup()).at(98, 101).scaled(0.95);
  return root;
}

struct DefendedCity {
  int number;
  double x;
  double nameY;  ///< everything else is placed from the name
  std::string_view haloTag, plateTag;
};
constexpr DefendedCity kDefendedCities[] = {
    {1, 375, 495, "img_229", "img_0"},
    {2, 215, 860, "img_229_0", "img_0_0"},
    {3, 540, 860, "img_229_1", "img_0_0_0"},
};

void addCityPicture(Handle root, const DefendedCity& city) {
  const bool isLarge = city.number == 1;
  const double y = city.nameY - (isLarge ? 105 : 95);
  root.insertWithTag(city.haloTag, newImage(warArt::halo)).at(city.x, y).scaled(isLarge ? 1 : 0.8);
  root.insertWithTag(Joined("_g_imgCity", city.number), newGroup()).at(city.x, y).scaled(isLarge ? 1.3 : 1);
  root.insertWithTag(Joined("_img_me", city.number),
                     newSprite9Image({"assets/newImage/common/other/cn_dq.png", {11, 9, 11, 9}}))
      .at(city.x - 85, y - 45)
      .scaled(1.2);
  root.insertWithTag(city.plateTag, newSprite9Image({warArt::namePlate, {11, 18, 11, 18}}))
      .at(city.x, city.nameY)
      .scaled(1.35, isLarge ? 1.35 : 1.3);
}

void addCityStates(Handle root) {
  // Each kind of element is inserted for all three cities before the next; the first city's bar lies beside its label.
  auto addForEach = [&](std::string_view prefix, Point firstOffset, double otherY, auto make) {
    for (const DefendedCity& city : kDefendedCities) {
      Point offset = city.number == 1 ? firstOffset : Point{0, otherY};
      root.insertWithTag(Joined(prefix, city.number), make())
          .at(city.x + offset.x.value(), city.nameY + offset.y.value());
    }
  };
  addForEach("_txt_Name", {0, 0}, 0, [] { return newText({.color = color::orange}); });
  addForEach("_txt_Num", {0, 35}, 35, [] { return newBodyText(); });
  root.insertWithTag("_txt_city1", newText({.color = color::body})).at(190, 570, Right);
  root.insertWithTag("_txt_city2", newText({.size = 22, .color = color::body})).at(65, 926, Left);
  root.insertWithTag("_txt_city3", newText({.size = 22, .color = color::body})).at(390, 926, Left);
  addFullHpBar(root, "_pro_Hp1", 450).at(425, 570);
  addFullHpBar(root, "_pro_Hp2", 300).at(215, 956);
  addFullHpBar(root, "_pro_Hp3", 300).at(540, 956);
  addForEach("_txt_Hp", {50, 75}, 96, [] { return newStrokeText({.color = color::body}); });
  addForEach("_txt_info", {0, 135}, 152, [] { return newText({.color = {245, 94, 79}}); });
  addForEach("_btn_defense", {0, 135}, 152, common::newBtn_yellow::createBtn);
}

/// The defence of three cities, the first of them large; placed on the design canvas.
Prefab createDefenseView() {
  Prefab root = titledPopup("_g_top", common::commonBox946::createCommonBox946(), 249);
  root.insertWithTag("imgBg", newPanel(660, 370)).at(375, 302, Top);
  root.insertWithTag("imgBg_0", newPanel(660, 370)).at(375, 1055, Bottom);
  root.insertWithTag("img_1", newSprite9Image({"assets/newImage/common/line/line13.png", {1, 1, 1, 1}, natural, 354}))
      .at(377, 693, Top);
  root.insertWithTag("_txt_num", newBodyText()).at(375, 1098);
  for (const DefendedCity& city : kDefendedCities) addCityPicture(root, city);
  addCityStates(root);
  root.insertWithTag("_txt_tip", newText({.width = 668.4407, .color = color::grey, .align = "right"}))
      .at(715, 1163, TopRight);
  return root;
}

constexpr double kSearchRowY = 78, kChasePanelY = 160;

void addChaseControls(Handle page) {
  const TextOptions tip{.size = 26, .color = {205, 188, 168}};
  page.insertWithTag("img_168", newSprite9Image({kSearchFieldArt, {15, 60, 15, 60}, 120})).at(-255, kSearchRowY);
  page.insertWithTag("img_168_0", newSprite9Image({kSearchFieldArt, {15, 60, 15, 60}, 280})).at(-25, kSearchRowY);
  page.insertWithTag("img_chaseBg", newPanel(630, 480)).at(0, kChasePanelY, Top);
  page.insertWithTag("_txt_enemyTip", newText(tip)).at(-312, 26, Left);
  page.insertWithTag("_txt_playerTip", newText(tip)).at(-312, 135, Left);
  page.insertWithTag("_txt_tip", newText({.size = 22, .width = 650, .color = color::body, .align = "right"}))
      .at(340, 808, TopRight);
  page.insertWithTag("_btn_check", common::newBtn_blue::createBtn()).at(245, kSearchRowY);
  page.insertWithTag("_txt_camp", newText({.size = 22, .color = color::midGrey})).at(-255, kSearchRowY, {0.6, 0.5});
  page.insertWithTag("_ip_userID", newPlayerNumberField("Enter", 24, 260, 44)).at(-30, kSearchRowY);
  page.insertWithTag("_btn_camp", newDropDownToggle()).at(-195, kSearchRowY);
  page.insertWithTag("_btn_userID", newDropDownToggle()).at(115, kSearchRowY);
  page.insertWithTag("_btn_reduceChase", common::newBtn_yellow::createBtn()).at(-150, 738);
  page.insertWithTag("_btn_addChase", common::newBtn_yellow::createBtn()).at(150, 738);
}

void addChasedPlayer(Handle page) {
  auto player = page.insertWithTag("_g_player", newGroup()).at(0, kChasePanelY);
  player.insertWithTag("img_530", newImage("assets/image/bg/bg122.png")).at(0, 240);
  auto clip = player.insertWithTag("container_2", newContainer(630, 480)).anchor(Top);
  clip.insertWithTag("_g_role", newGroup()).at(0, 110).scaled(0.9);
  player.insertWithTag("_g_imgTop", newGroup()).at(215, 100);

  auto info = player.insertWithTag("gInfo", newGroup()).at(0, 430);
  info.insertWithTag("img_533_0_0", newSprite9Image({"assets/image/bg/bg16.png", {7, 23, 7, 29}})).at(0, -70);
  info.insertWithTag("img_533_0", newSprite9Image({"assets/image/bg/bg12.png", {5, 5, 5, 5}, 600, 80}));
  info.insertWithTag("_txt_name", newRichText({.color = color::highlight, .align = 0.5})).at(0, -70);
  info.insertWithTag("_txt_power", newRichText({.size = 22})).at(-250, -18, Left);
  info.insertWithTag("_txt_num", newRichText({.size = 22})).at(45, -18, Left);
  info.insertWithTag("_txt_score", newRichText({.size = 22})).at(-250, 18, Left);
  info.insertWithTag("_txt_rank", newRichText({.size = 22})).at(45, 18, Left);

  auto arrows = player.insertWithTag("gArrow", newGroup()).at(0, 240);
  arrows.insertWithTag("_img_arrowL", newImage(art::arrowRight)).at(-280, 0).rotated(180);
  arrows.insertWithTag("_img_arrowR", newImage(art::arrowRight)).at(280, 0);
}

/// The visit messages, and over them the chase page; placed on the design canvas.
Prefab createVisitMsgView() {
  constexpr double kPanelTop = 355;
  Prefab root = titledPopup("_g_top", common::commonBox946::createCommonBox946(), 249);
  root.insertWithTag("_img_bg", newPanel(665, 690)).at(375, kPanelTop, Top);
  auto tabs = root.insertWithTag("g_tab", newGroup()).at(128, kPanelTop - 28);
  tabs.insertWithTag("_btn_defend", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn_enemy", newTabButton("btn2", 28)).at(164, 0);
  tabs.insertWithTag("_btn_chase", newTabButton("btn2", 28)).at(328, 0);
  CusListOptions messages{.width = 655,
                          .height = 740,
                          .hAlign = 1,
                          .lineGap = 0,
                          .columnGap = 0,
                          .topPadding = 5,
                          .leftPadding = 6,
                          .isBounceEnabled = true};
  root.insertWithTag("_cl_view", newColumnList(messages)).at(375, kPanelTop, Top);
  root.insertWithTag("_txt_no", newText({.text = "NoMsg", .size = 30})).at(375, kPanelTop + 370);

  auto page = root.insertWithTag("_g_search", newGroup()).at(375, kPanelTop);
  addChaseControls(page);
  addChasedPlayer(page);
  // Each drop-down's rows, anchored at their left middle, begin at its top edge: a camp's is 45 high, a player's 61.
  auto camps = addDropDown(page, "_g_campScroll", "_img_campScroll", 105).at(-308, kSearchRowY + 22);
  camps.child("gItem").at(0, 22.5);
  auto players = addDropDown(page, "_g_userScroll", "_img_userScroll", 270).at(-160, kSearchRowY + 22);
  players.child("gItem").at(0, 30.5);
  return root;
}

void addMessageLine(Handle row, std::string_view tag, Color fill, Num width, Num y) {
  row.insertWithTag(tag, newRichText({.text = "rank：123456", .size = 22, .width = width, .color = fill}))
      .at(70, y, TopLeft);
}

/// The badge, the name, the line `lineTag` and the time.
Prefab messageRow(std::string_view lineTag, Num lineWidth) {
  Prefab root;
  root.insertWithTag("imgIndexBg", newImage(art::rankBadge)).at(35, 30);
  root.insertWithTag("_txt_index", newText({.text = "100", .size = 26})).at(35, 30);
  root.insertWithTag("_txt_name", newRichText({.text = "playerName", .size = 22, .color = {238, 176, 90}}))
      .at(70, 17, TopLeft);
  addMessageLine(root, lineTag, {234, 226, 213}, lineWidth, 54);
  root.insertWithTag("_txt_time", newText({.text = "12:52:30", .size = 20, .color = color::grey}))
      .at(635, 14, TopRight);
  return root;
}

/// An attack on the player, from the row's top-left corner.
Prefab createDefendItem() {
  Prefab root = messageRow("_txt_info", 560);
  addMessageLine(root, "_txt_down", color::warning, 560, 102);
  root.insertWithTag("_img_line", newImage(art::line)).at(325, 140);
  return root;
}

/// An enemy, from the row's top-left corner.
Prefab createEnemyItem() {
  Prefab root = messageRow("_txt_hp", natural);
  addMessageLine(root, "_txt_score", color::body, natural, 91);
  root.insertWithTag("img_line", newImage(art::line)).at(325, 133);
  root.insertWithTag("_btn_challenge", common::newBtn_blue::createBtn()).at(558, 83);
  return root;
}

/// A camp in its drop-down; the origin is the middle of its left edge.
Prefab createCampItem() {
  Prefab root;
  root.insertWithTag("_img_name", newDropDownPlate(105, 45)).anchor(Left);
  root.insertWithTag("_txt_camp", newRichText({.text = "nickName", .color = kDropDownText})).at(52.5, 0);
  return root;
}

/// A saved player in its drop-down; the origin is the middle of its left edge.
Prefab createUserIDItem() { return savedPlayerEntry(270, "_img_name", "_txt_name", "_txt_num"); }

}  // namespace

FABS_MODULE(createCityView, createPlayerItem, createJZServantChooseView, createJZServantChooseItem, createDefenseView,
            createVisitMsgView, createDefendItem, createEnemyItem, createCampItem, createUserIDItem);
// The servant choice, "the 1166-high frame, whose panel runs from y 101 to y 1267" of the screen.
FABS_PLACE(screen, createJZServantChooseView);
// The defence and visit message popups, whose "frame's panel runs from y 211 to y 1157" of the screen.
FABS_PLACE(screen, createDefenseView, createVisitMsgView);
// A player row, laid out from its top-left corner.
FABS_PLACE(row.origin(0, 0), createPlayerItem);
// The city screen, "full screen, root at the design canvas's origin".
FABS_PLACE(screen.larger(edge::top, "the top bar's strip reaches 17 above the top edge"), createCityView);
// A defend row "laid out from its top-left corner, about 142 high, for the 655-wide list", whose "`leftPadding` 6"
// leaves it 649 of room: the row is that wide, so the list centres it in the room, not 6 past the list's right edge.
FABS_PLACE(in("createVisitMsgView", "_cl_view").box(649, 142), createDefendItem);
// Each drop-down holds its panel "anchored at its top-left corner on the group's origin; then the empty group `gItem`"
// for its plates, each "one plate, anchored at its left middle on the row's origin", 105 x 45 for a camp and 270 x 61
// for a player, as wide as its panel; no point of `gItem` is given.
FABS_PLACE(in("createVisitMsgView", "_g_search/_g_campScroll/gItem").box(105, 45, 0, 22.5), createCampItem);
FABS_PLACE(in("createVisitMsgView", "_g_search/_g_userScroll/gItem").box(270, 61, 0, 30.5), createUserIDItem);
// A servant row "laid out from its top-left corner, one row about 203 high", its corner at its list's left end; its
// design gives it no width.
FABS_PLACE(in("createJZServantChooseView", "_cl_servant").box(0, 203).origin(0, 0), createJZServantChooseItem);
// An enemy row laid out from its top-left corner, about 135 high, for the same list: 649 wide, as the defend row.
FABS_PLACE(in("createVisitMsgView", "_cl_view").box(649, 135), createEnemyItem);
}  // namespace assets::fabs::active::threeWayView::threeWayFabs2
