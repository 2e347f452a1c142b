// The sect battle's camp information and rank pages, each over the viewer's own entry, and their rows.
#include "assets/fabs/active/sectBattleView/sectParts.hpp"

namespace assets::fabs::active::sectBattleView::sectInviteFabs {
namespace {

constexpr std::string_view kSubTabStrip = "assets/newImage/common/image9/img18.png";

void addTopBar(Handle root) { root.insertWithTag("_gTitle", common::topView6::createTopView()).at(375, 38.99976); }

/// `_gRank` with the place of the rank's picture.
Handle addRank(Handle card, Num x, Num y) {
  auto rank = card.insertWithTag("_gRank", newGroup()).at(x, y);
  rank.insertWithTag("_gRankImg", newGroup());
  return rank;
}

struct OwnEntry {
  double designY = 1334;
  Num plateHeight;
  Point platePlace;
  Anchor plateAnchor = Top;
  Point card;
  Num cardHeight;
  Point rank{47, 40.433};
  std::string_view indexTag = "_txtMyIndex";
  Num indexX = 0;
  Point head{125, 70};
  Num headScale = 0.8;
  Num textX = 201;
  Num nameY, lineY, secondY, thirdY;
};

/// `_gMyInfo`, on the bottom edge. Returns its block of texts.
Handle addOwnEntry(Handle root, const OwnEntry& look) {
  constexpr std::string_view kPlate = "assets/newImage/scene/sectBattle/image/image7.png";
  constexpr std::string_view kOwnMark = "assets/newImage/scene/moreSoldiers/other/me.png";
  auto panel = root.insertWithTag("_gMyInfo", newGroup()).at(0.5 * W(), getRelativeOffsetY(look.designY));
  panel.insertWithTag("imgDownBg", newSprite9Image({kPlate, {121, 29, 31, 32}, 750, look.plateHeight}))
      .at(look.platePlace, look.plateAnchor);

  auto card = panel.insertWithTag("gItem", newGroup()).at(look.card);
  card.insertWithTag("imgItemBg", newSprite9Image({art::row, {27, 29, 27, 32}, 690, look.cardHeight})).anchor(TopLeft);
  card.insertWithTag("imgMy", newSprite9Image({kOwnMark, {27, 13, 27, 13}})).at(634.3, -3.3, Top);
  auto rank = addRank(card, look.rank.x, look.rank.y);
  rank.insertWithTag(look.indexTag, newText({.text = "100", .size = 22})).at(look.indexX, 0);
  card.insertWithTag("_gMyHead", newGroup()).at(look.head).scaled(look.headScale);

  auto texts = card.insertWithTag("gMyInfo", newGroup()).at(look.textX, 0);
  texts.insertWithTag("_rtxtMy1", newLine(color::amber)).at(0, look.nameY);
  texts.insertWithTag("imgLine", newImage(kNameLine)).at(-20, look.lineY, Left).width(396.0389);
  texts.insertWithTag("_rtxtMy2", newLine()).at(0, look.secondY);
  texts.insertWithTag("_rtxtMy3", newLine()).at(0, look.thirdY);
  return texts;
}

/// A row's pressable card, 690 wide from its top-left corner, with the place of its head.
Prefab rowCard(Num height, Point head, Num headScale = 0.8, Insets edge = {30, 15, 30, 15}) {
  const Face card{art::row, edge, 690, height};
  Prefab root;
  auto button =
      root.insertWithTag("_btn", newButton({.default_ = card, .over = card, .overFillColor = color::pressed}));
  button.anchor(TopLeft);
  root.insertWithTag("_gHead", newGroup()).at(head).scaled(headScale);
  return root;
}

/// The rank's number, which stays when `_gRank` is hidden.
void addRowIndex(Handle row, Point place = {34.8001, 35.03}) {
  row.insertWithTag("_txtIndex", newText({.text = "1", .size = 26})).at(place);
}

struct RowTexts {
  Num x = 190;
  Num lineWidth = 427.3685;
  Num lineY, nameY, secondY, thirdY;
};

Handle addRowTexts(Handle row, const RowTexts& look) {
  auto texts = row.insertWithTag("gInfo", newGroup()).at(look.x, 0);
  texts.insertWithTag("_imgMyNameBg", newImage(kNameLine)).at(-20, look.lineY, {0, 0.3796}).width(look.lineWidth);
  texts.insertWithTag("_rtxt1", newLine(color::amber)).at(0, look.nameY);
  texts.insertWithTag("_rtxt2", newLine()).at(1.5, look.secondY);
  texts.insertWithTag("_rtxt3", newLine()).at(1.5, look.thirdY);
  return texts;
}

void addBuffBubble(Handle root) {
  constexpr std::string_view kBubble = "assets/newImage/common/other/dialog6.png";
  constexpr RankColumn kBuffs[] = {
      {"txtBuff1", {}, -294, 67},
      {"txtBuff2", {}, -111.4, 67},
      {"txtBuff4", {}, -294, 99.5},
      {"txtBuff6", {}, -294, 132.4},
  };
  auto bubble = root.insertWithTag("_gAdd", newGroup()).at(442.7, 315.4);
  bubble.insertWithTag("imgBg", newSprite9Image({kBubble, {50, 87, 18, 13}, 363.3, 156.7})).at(57.75, 13.7, TopRight);
  addRankRichTexts(bubble.insertWithTag("_gBuff", newGroup()), kBuffs, {.size = 22, .anchorX = 0});
}

/// A camp's information, full screen.
Prefab createCampInfoView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  auto tabs = root.insertWithTag("gTab", newGroup()).at(20.7, 128.3);
  tabs.insertWithTag("_btn1", newTabButton("tab1", 28)).at(81.7, -0.6);
  tabs.insertWithTag("_btn2", newTabButton("tab2", 28)).at(245.7, -0.6);
  root.insertWithTag("_imgMy", newImage("assets/newImage/scene/sectBattle/tip/cn_tip5.png")).at(166.9, 104.9);
  root.insertWithTag("imgPanel", newSprite9Image({kPagePlate, {50, 50, 50, 50}, 714, getRelativeOffsetHeight(937.72)}))
      .at(0.5 * W(), 381.5, Top);

  auto header = root.insertWithTag("gInfo", newGroup()).at(0.5 * W(), 263.27);
  header.insertWithTag("imgBg", newImage("assets/newImage/scene/sectBattle/bg/bg3.jpg")).at(0, 10);
  header.insertWithTag("_gImgAlliance", newGroup()).at(-208.3, 27.1);
  header.insertWithTag("_rtxt1", newLine(color::body, 26)).at(-116.6, -30.9);
  header.insertWithTag("_rtxt2", newLine(color::body, 26)).at(-116.6, 15.1);
  header.insertWithTag("_rtxt3", newLine(color::body, 26)).at(-116.6, 61.1);

  root.insertWithTag("_list", newPaddedList({.width = 706, .height = 720, .lineGap = 12})).at(0.5 * W(), 761.08);
  root.insertWithTag("_txtNoTip", newText()).at(0.5 * W(), 782.3);
  auto own = addOwnEntry(root, {.plateHeight = 300,
                                .platePlace = {0.9, 0},
                                .plateAnchor = Bottom,
                                .card = {-344.7, -179},
                                .cardHeight = 153.6,
                                .rank = {47, 40.4},
                                .indexTag = "_txtIndex",
                                .indexX = -3,
                                .nameY = 24,
                                .lineY = 44.3,
                                .secondY = 62.8,
                                .thirdY = 94.4});
  own.insertWithTag("_rtxtMy4", newLine()).at(0, 126);
  addTopBar(root);
  addBuffBubble(root);
  return root;
}

Prefab campRow(const RowTexts& texts) {
  Prefab root = rowCard(158.128, {118, 84});
  addRank(root, 36, 34.4);
  addRowIndex(root, {34.8, 35});
  addRowTexts(root, texts);
  return root;
}

/// A camp's row of four lines, from its top-left corner.
Prefab createCampInfoItem1() {
  Prefab root = campRow({.lineY = 44.8, .nameY = 26, .secondY = 63.9, .thirdY = 97.3});
  root.child("gInfo").insertWithTag("_rtxt4", newLine()).at(1.5, 130.7);
  return root;
}

/// A camp's row of three lines, from its top-left corner.
Prefab createCampInfoItem2() { return campRow({.lineY = 54.8, .nameY = 36, .secondY = 79.9, .thirdY = 112.8}); }

/// An alliance's members, a popup centred on its origin.
Prefab createAllianceInfoView() {
  Prefab root;
  addTallFrame(root).at(0, -541.78);
  root.insertWithTag("imgPanel", newPanel(667, 1046.1)).at(0, -489.2, Top);
  root.insertWithTag("_list", newColumnList({.width = 652, .height = 1033, .hAlign = 1})).at(0, -482.8, Top);
  root.insertWithTag("_txtNoTip", newText({.size = 26})).at(0, 15);
  return root;
}

/// A row of that popup, from its top-left corner.
Prefab createAllianceItem() {
  constexpr TextOptions kDetail{.size = 22, .color = color::body};
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(82.3, 89.2).scaled(0.8);
  root.insertWithTag("_txt1", newText({.size = 26, .color = color::amber})).at(172, 36.6, Left);
  root.insertWithTag("_txt2", newText(kDetail)).at(172, 69.8, Left);
  root.insertWithTag("_txt3", newText(kDetail)).at(172, 101, Left);
  root.insertWithTag("_txt4", newText(kDetail)).at(172, 132.2, Left);
  root.insertWithTag("_imgLine", newImage(art::line)).at(0, 162.3, Left);
  return root;
}

/// The list of the sects' cards, hanging from its origin.
Prefab createSectInfoList() {
  const CusListOptions cards{
      .width = 716, .height = getRelativeOffsetY(1160), .itemHeight = 380, .hAlign = 1, .sortType = 2};
  Prefab root;
  root.insertWithTag("_list2", newColumnList(cards)).anchor(Top);
  return root;
}

Owned newSubTab(std::string_view caption, Num size) {
  return newOverButton(kSubTab,
                       {.text = caption, .size = size, .defaultColor = kSubTabGrey, .overColor = {239, 201, 192}});
}

/// The rank page with two levels of tabs, full screen.
Prefab createMultiRankView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  root.insertWithTag("_imgBg", newPanel(725, getRelativeOffsetHeight(1168.14))).at(0.5 * W(), 159.42, Top);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(15.66, 127.26);
  tabs.insertWithTag("_btn1", newTabButton("tab1", 28)).at(81.7506, -0.6054);
  tabs.insertWithTag("_btn2", newTabButton("tab2", 28)).at(245.7488, -0.6054);

  // These two are placed by their centres, which move down so that the lists grow away from the tabs.
  const CusListOptions rows{.width = 716, .height = getRelativeOffsetY(895), .lineGap = 12};
  root.insertWithTag("_list", newPaddedList(rows)).at(0.5 * W(), getRelativeOffsetMiddleY(674.61));
  root.insertWithTag("_list2", newPaddedList(rows)).at(0.5133333 * W(), getRelativeOffsetMiddleY(684.61));
  const CusListOptions cards{.width = 716, .height = getRelativeOffsetY(1026), .sortType = 2};
  root.insertWithTag("_list3", newPaddedList(cards)).at(0.5 * W(), 105, Top).hidden();
  root.insertWithTag("_txtNoTip", newText({.size = 26})).at(0.5 * W(), getRelativeOffsetY(622));

  auto subTabs = root.insertWithTag("_gTab2", newGroup()).at(15.2014, 190.62);
  subTabs.insertWithTag("img_1160", newImage(kSubTabStrip)).at(361, -33, Top).sized(720.52, 79.8261);
  subTabs.insertWithTag("_btn2_1", newSubTab("tab1", 28)).at(111.75, 7);
  subTabs.insertWithTag("_btn2_2", newSubTab("tab2", 28)).at(315.7501, 7);
  addTopBar(root);

  auto own = addOwnEntry(root, {.plateHeight = 310.6941,
                                .platePlace = {0, -299.9551},
                                .card = {-344.72, -172},
                                .cardHeight = 153.6215,
                                .nameY = 24.0001,
                                .lineY = 44.31,
                                .secondY = 70.4067,
                                .thirdY = 114.4});
  own.insertWithTag("_rtxtMy4", newLine()).at(235.104, 70.4067);
  own.insertWithTag("_gMark", newGroup()).at(381.1028, 70.4067).scaled(0.95);
  return root;
}

/// A strip of second-level tabs, centred on its origin.
Prefab createRankTab() {
  Prefab root;
  root.insertWithTag("img_1160", newImage(kSubTabStrip)).at(0, -33, Top).sized(750, 65.5209);
  root.insertWithTag("_btn2_1", newSubTab("tab1", 24)).at(-263.1056, 0).height(50);
  root.insertWithTag("_btn2_2", newSubTab("tab2", 24)).at(-59.1067, 0).height(50);
  return root;
}

/// A row of that page, from its top-left corner.
Prefab createMultiRankItem1() {
  Prefab root = rowCard(168.13, {118, 84.02});
  addRank(root, 36, 34.3952);
  addRowIndex(root);
  auto texts = addRowTexts(root, {.lineY = 49.7574, .nameY = 31, .secondY = 81.6211, .thirdY = 119.81});
  texts.insertWithTag("_rtxt4", newLine()).at(249.8669, 81.6211);
  texts.insertWithTag("_gMark", newGroup()).at(384.4144, 81.6211).scaled(0.95);
  return root;
}

/// A camp's card, about 692 x 375 from its top-left corner.
Prefab createMultiRankItem2() {
  constexpr std::string_view kBand = "assets/newImage/scene/sectBattle/image/image18.png";
  constexpr std::string_view kEdge = "assets/newImage/scene/sectBattle/image/image19.png";
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/sectBattle/bg/bg2.png")).anchor(TopLeft);
  root.insertWithTag("_gBg", newGroup()).scaled(0.9);

  auto picture = root.insertWithTag("container_2", newContainer(684.0304, 330.4559)).at(692.43, 44.8599, TopRight);
  picture.insertWithTag("_gImgBg", newGroup());
  picture.insertWithTag("imgBand", newSprite9Image({kBand, {14, 51, 14, 51}, natural, 136.226}))
      .at(-342.0152, 154.928, BottomLeft);
  picture.insertWithTag("_gRole", newGroup()).at(203.8824, 128.6281).scaled(0.86);
  picture.insertWithTag("imgEdge", newSprite9Image({kEdge, {14, 3, 14, 3}, 674.872}))
      .at(-338.0152, 164.928, BottomLeft);
  root.insertWithTag("_gMark", newGroup()).at(102.58, 142.48);

  auto texts = root.insertWithTag("gInfo", newGroup()).at(13.64, 269.82);
  texts.insertWithTag("_rtxt1", newLine()).at(19.77, -14.6398);
  texts.insertWithTag("_rtxt2", newLine()).at(19.77, 40.7135);
  texts.insertWithTag("_rtxt3", newLine()).at(19.77, 68.3902);
  texts.insertWithTag("_rtxt4", newLine()).at(19.77, 13.0367);
  texts.insertWithTag("imgLeaderBg", newImage("assets/newImage/common/image9/img86.png")).at(550.2935, 58.7399);
  texts.insertWithTag("_rtxtMzName", newBodyText()).at(552.0245, 53.3915);
  texts.insertWithTag("_rtxtMzWw", newBodyText()).at(552.0245, 83.39);
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/sectBattle/image/image22.png")).at(353, 10, Top);
  root.insertWithTag("_txtSectName", newText({.size = 28, .color = color::darkOutline})).at(353, 36);
  return root;
}

/// The rank within one alliance under its three best, full screen.
Prefab createSingleAllianceView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page)).at(375.0001, 0.5 * H());
  root.insertWithTag("imgBg_0", newImage("assets/newImage/scene/sectBattle/bg/bg8.jpg")).at(0.5 * W(), 343);
  root.insertWithTag("imgPanel", newPanel(714, getRelativeOffsetHeight(570.106))).at(0.5 * W(), 606.9108, Top);
  for (const char* tag : {"_gMid", "_gMidTop"}) {
    auto slots = root.insertWithTag(tag, newGroup()).at(0.5 * W(), 580);
    slots.insertWithTag("g1", newGroup()).at(0, -374.47);
    slots.insertWithTag("g2", newGroup()).at(-210, -267.1802);
    slots.insertWithTag("g3", newGroup()).at(210, -233.18);
  }
  root.insertWithTag("_list", newPaddedList({703, getRelativeOffsetY(519)})).at(0.5 * W(), 614.4659, Top);
  root.insertWithTag("_txtReportNo1", newText({.size = 26})).at(0.5 * W(), getRelativeOffsetY(877.0199));
  addTopBar(root);
  addOwnEntry(root, {.plateHeight = 300.745,
                     .platePlace = {0, -292.6901},
                     .card = {-344.72, -164},
                     .cardHeight = 140,
                     .indexTag = "_txtIndex",
                     .nameY = 28,
                     .lineY = 48.31,
                     .secondY = 73.82,
                     .thirdY = 106.98});
  return root;
}

/// A row of that page, from its top-left corner.
Prefab createSingleAllianceItem() {
  Prefab root = rowCard(140.4859, {125, 70}, 0.8, kButtonInsets);
  addRank(root, 44.49, 41.52).insertWithTag("_txtIndex", newText({.text = "100", .size = 26}));
  addRowTexts(root,
              {.x = 201, .lineWidth = 336.0866, .lineY = 48.68, .nameY = 32.51, .secondY = 69.16, .thirdY = 105.64});
  return root;
}

/// A figure over its plate, for a slot of that page; the origin lies on its centre line.
Prefab createSingleAllianceRoleItem() {
  Prefab root;
  auto figure = root.insertWithTag("Mask_2", cui::newGroup()).at(0, 155).mask("assets/image/other/mask2.jpg");
  figure.insertWithTag("_gRole", newGroup()).at(-7, -29.99).scaled(0.7);
  auto plate = root.insertWithTag("gInfo", newGroup()).at(0, 169.44);
  plate.insertWithTag("imgBg", newSprite9Image({art::plate, {8, 45, 8, 45}, natural, 96.0725})).at(-0.0014, 2);
  plate.insertWithTag("_gImgIndex", newGroup()).at(-93.27, -24).scaled(0.8);
  plate.insertWithTag("_rtxt1", newRichText({.text = "WWWWWWWWWW"})).at(10, -24);
  plate.insertWithTag("_rtxt2", newRichText()).at(10, 4.5);
  plate.insertWithTag("_rtxt3", newRichText({.color = color::green})).at(10, 31);
  return root;
}

/// The rank page with one tab, full screen.
Prefab createSingleRankView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  root.insertWithTag("imgPanel", newPanel(725, getRelativeOffsetHeight(1166.105))).at(0.5 * W(), 146.4237, Top);
  // Placed by its centre, which moves down so that the list grows away from the tab.
  auto list = root.insertWithTag("_list", newPaddedList({725, getRelativeOffsetY(947)}));
  list.at(0.5 * W(), getRelativeOffsetMiddleY(624.5994));
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(12.66, 120.26);
  tabs.insertWithTag("_btn1", newTabButton("tab1", 28)).at(81.7506, -0.6054);
  root.insertWithTag("_txtReportNo", newText({.size = 26})).at(375, getRelativeOffsetY(604.76));
  addTopBar(root);
  addOwnEntry(root, {.designY = 1242.95,
                     .plateHeight = 323.9368,
                     .platePlace = {0, 90.5},
                     .plateAnchor = Bottom,
                     .card = {-344.72, -114.33},
                     .cardHeight = 180,
                     .rank = {36, 40.433},
                     .head = {118, 103.4637},
                     .headScale = 0.9,
                     .textX = 190,
                     .nameY = 41.9995,
                     .lineY = 59.3096,
                     .secondY = 90.4894,
                     .thirdY = 127.98});
  return root;
}

/// A row of that page, from its top-left corner.
Prefab createSingleRankItem() {
  Prefab root = rowCard(180, {118, 101.02}, 0.9);
  root.insertWithTag("_gRank", newGroup()).at(36, 34.3952);
  addRowIndex(root);
  addRowTexts(root, {.lineY = 61.7581, .nameY = 43.0003, .secondY = 90.1551, .thirdY = 129.31});
  return root;
}

}  // namespace

FABS_MODULE(createCampInfoView, createCampInfoItem1, createCampInfoItem2, createAllianceInfoView, createAllianceItem,
            createSectInfoList, createMultiRankView, createRankTab, createMultiRankItem1, createMultiRankItem2,
            createSingleAllianceView, createSingleAllianceItem, createSingleAllianceRoleItem, createSingleRankView,
            createSingleRankItem);
// The camp information page and the one-tab rank page, each "a full-screen page".
FABS_PLACE(screen, createCampInfoView, createSingleRankView);
// The frame is inserted so that the root's origin lies near its middle.
FABS_PLACE(popup, createAllianceInfoView);
// "Where the strip of `createRankTab` is placed" is left to the controller, and no holder is named for "the sect
// information list, a group holding one list `_list2` at its origin, anchored at its top centre", the list "716 wide":
// each is shown alone. The tab strip has its "origin at the middle of the strip".
FABS_PLACE(row.centredOnOrigin(), createRankTab);
FABS_PLACE(row.box(716, 0).origin(358, 0), createSectInfoList);
// A camp card, about 692 by 375, its origin at its top left.
FABS_PLACE(row.box(692, 375), createMultiRankItem2);
// A rank row, 690 by 168.13, its pressable background at the row's top left.
FABS_PLACE(row.box(690, 168.13), createMultiRankItem1);
// The plate under the own information, 750 wide, runs from 300 up to 10.7 below the bottom edge on the ranks of
// many sects, and from 292.7 up to 8.1 below it on one alliance's page.
FABS_PLACE(screen.larger(edge::bottom,
                         "the plate under the own information reaches 10.7, or on one alliance's page 8.1, below the "
                         "bottom edge"),
           createMultiRankView, createSingleAllianceView);
// 690 by 158.128, their origin at the top left corner.
FABS_PLACE(in("createCampInfoView", "_list").box(690, 158.128), createCampInfoItem1, createCampInfoItem2);
// "The alliance information row, about 162 high, its origin at the top left corner", its separator "anchored at its
// left middle at (0, 162.3)": a row of the 652-wide list's width, drawn from its left edge.
FABS_PLACE(in("createAllianceInfoView", "_list").box(652, 162), createAllianceItem);
// "The rank row of that page, 690 by 140.4859" and "the rank row of that page, 690 by 180", each on its pressable
// background "at the row's top left".
FABS_PLACE(in("createSingleAllianceView", "_list").box(690, 140.4859), createSingleAllianceItem);
FABS_PLACE(in("createSingleRankView", "_list").box(690, 180), createSingleRankItem);
// "The role card for the figure slots", its "origin on the card's centre line"; the controller "puts role cards into
// the figure slots", `g1` "middle, highest".
FABS_PLACE(in("createSingleAllianceView", "_gMid/g1").centredOnOrigin(display::kX), createSingleAllianceRoleItem);
}  // namespace assets::fabs::active::sectBattleView::sectInviteFabs
