// The children's battle: sending a child, its opponents, and the ranks and awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::childBattle::MainViewFabs {
namespace {

using families::RankColumn;

constexpr Color kNoteGrey{197, 197, 197};
constexpr std::string_view kBackground = "assets/newImage/scene/childBattle/bg/2.jpg";
constexpr std::string_view kWifePlate = "assets/newImage/scene/childBattle/image/9.png";
constexpr std::string_view kNamePlate = "assets/newImage/scene/childBattle/image/2.png";
constexpr std::string_view kRankBadge = "assets/newImage/common/other/rank4.png";

void addTopBar(Handle root, Num y) { root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, y); }

void addMiddleTips(Handle root) {
  constexpr RichTextOptions kTip{.color = {64, 44, 45}};
  auto tips = root.insertWithTag("_gMid", newGroup()).at(375, 747.04);
  tips.insertWithTag("_rTxtTip1", newRichText(kTip)).at(0, -22);
  tips.insertWithTag("_rTxtTip2", newRichText(kTip)).at(0, 11);
  tips.insertWithTag("img_25", newImage("assets/newImage/scene/childBattle/image/5.png")).at(0, 55);
  tips.insertWithTag("_rTxtTip3", newRichText({.size = 26, .color = color::yellow})).at(0, 55);
}

Handle addChildBubble(Handle root, Num textTop, std::string_view lastLineTag) {
  auto bubble = root.insertWithTag("_gChildTip", newGroup());
  bubble.insertWithTag("imgServantTip", newSprite9Image({art::bubble, {46, 67, 46, 82}}))
      .height(142.79)
      .scaled(-0.7, 0.85);
  bubble.insertWithTag("_rTxtTip4", newRichText({.width = 230, .color = color::name})).at(0, textTop, Top);
  bubble.insertWithTag(lastLineTag, newRichText({.color = color::name})).at(0, 32, Bottom);
  return bubble;
}

void addDispatchBanner(Handle root) {
  auto banner = root.insertWithTag("gTop", newGroup()).at(375, 155.29);
  banner.insertWithTag("imgBg",
                       newSprite9Image({"assets/newImage/common/image9/img88.png", {24, 50, 24, 50}, 750, 141}));
  banner.insertWithTag("_rTxtTip5", newCentredText({.text = "text label", .size = 22, .width = 590})).at(0, -16);
  banner.insertWithTag("_rTxtTip6", newRichText({.size = 22, .color = kNoteGrey})).at(0, 36);
}

void addEmptyDispatchSlot(Handle root) {
  auto slot = root.insertWithTag("_gNoChild", newGroup()).at(387.45, getRelativeOffsetY(1187.564));
  slot.insertWithTag("imgChild", newImage("assets/image/wives/child/imgYy.png")).at(0, -67);
  slot.insertWithTag("_btnAdd", newTintButton("assets/newImage/scene/servantQizhens/image/image7.png"));
  slot.insertWithTag("imgTimeBg", newImage(art::shade)).at(0, 82).sized(270.74, 36.48);
  slot.insertWithTag("_rTxtTime1", newRichText()).at(0, 82);
}

/// The screen on which a child is sent into the battle.
Prefab createDisPatchView() {
  Prefab root;
  root.insertWithTag("img_11", newBackdrop(kBackground));
  addDispatchBanner(root);
  addMiddleTips(root);
  root.insertWithTag("_scrollWife", newHorizontalScrollView(750, 320)).at(-0.61, 306.02, TopLeft);
  root.insertWithTag("img_24", newImage(kWifePlate)).at(375, 556).hidden();
  root.insertWithTag("img_24_1", newImage(kWifePlate)).at(125, 556).hidden();
  root.insertWithTag("img_24_0", newImage(kWifePlate)).at(625, 556).hidden();
  addEmptyDispatchSlot(root);
  root.insertWithTag("_gChild", newGroup()).at(392.44, getRelativeOffsetY(1125.839)).scaled(0.8).hidden();
  addChildBubble(root, -50, "_rTxtTime2").at(0.2298 * W(), getRelativeOffsetY(958.9087));

  auto notice = root.insertWithTag("gNotice", newGroup()).at(0, getRelativeOffsetY(1334)).hidden();
  notice.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img4.png")).at(375, 0, Bottom).sized(750, 124);
  notice.insertWithTag("_rTxtTip7", newRichText({.color = color::grey})).at(375, -60);
  addTopBar(root, 37.42);
  root.insertWithTag("_imgRight_0", newImage(art::arrowRight)).at(703.14, 504.29);
  root.insertWithTag("_imgLeft_0", newImage(art::arrowRight)).at(43.13, 504.29).rotated(180);
  return root;
}

/// The popup for choosing that child, centred on its origin.
Prefab createSelectChildList() {
  Prefab root;
  families::addRankFrame(root).at(0, -541.78);
  root.insertWithTag("img_377", newPanel(667, 945)).at(0, -485, Top);
  root.insertWithTag("_list", newColumnList({.width = 652, .height = 931, .itemHeight = 160, .hAlign = 1}))
      .at(0, -478, Top);
  root.insertWithTag("_btnSort", common::newBtn_yellow::createBtn()).at(0, 500);
  root.insertWithTag("_rTxtTip1", newRichText()).at(330, 603, Right);
  root.insertWithTag("_rTxtTip2", newRichText({.size = 28})).at(0, -10);
  return root;
}

/// One of the player's children, from its top-left corner.
Prefab createMyChildItem() {
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(82.32, 79.15).scaled(0.8);
  root.insertWithTag("_rTxt1", newRichText({.color = color::amber})).at(172, 30, Left);
  root.insertWithTag("_rTxt2", newBodyText()).at(172, 75, Left);
  root.insertWithTag("_rTxt3", newBodyText()).at(172, 115, Left);
  root.insertWithTag("_btnDispatch", common::newBtn_yellow::createBtn()).at(550, 79);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 155, Left);
  return root;
}

/// The green part of each line starts on the line itself; the controller moves it behind the label.
void addChildInfo(Handle root) {
  auto newLine = [](Num size, Color fill) {
    return newStrokeText({.size = size, .color = fill, .strokeColor = {32, 33, 38}, .offset = 2});
  };
  auto info = root.insertWithTag("_gChildInfo", newGroup()).at(580, getRelativeOffsetY(1139));
  info.insertWithTag("img_9_0", newSprite9Image({"assets/image/bg/bg24.png", {24, 50, 24, 50}, natural, 120}))
      .at(0, 14)
      .alpha(0.6);
  info.insertWithTag("_txtChildInfo1", newLine(28, color::orange)).at(0, -20);
  info.insertWithTag("_txtChildInfo2", newLine(26, color::name)).at(-115, 17, Left);
  info.insertWithTag("_txtChildInfo2_1", newLine(26, color::green)).at(-115, 17, Left);
  info.insertWithTag("_txtChildInfo3", newLine(26, color::name)).at(-115, 49, Left);
  info.insertWithTag("_txtChildInfo3_1", newLine(26, color::green)).at(-115, 49, Left);
}

/// Main screen: the strip of wives over the player's child.
Prefab createActiveView() {
  Prefab root;
  root.insertWithTag("img_11", newBackdrop(kBackground)).at(375, 0.4982 * H());
  root.insertWithTag("img_688", newImage("assets/newImage/scene/caseFight/img/img11.png"))
      .at(0.5 * W(), 0, Top)
      .sized(750, 439);
  addMiddleTips(root);
  root.insertWithTag("_scrollWife", newHorizontalScrollView(750, 322)).at(2.85, 310.2, TopLeft);
  root.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(45, 514).rotated(180);
  root.insertWithTag("_imgRight", newImage(art::arrowRight)).at(705, 514);

  auto slot = root.insertWithTag("_gNoChild", newGroup()).at(600, getRelativeOffsetY(1070));
  slot.insertWithTag("img_119", newImage("assets/image/button/btn38.png"));
  slot.insertWithTag("_rTxtTip5", newRichText({.width = 200, .align = 0.5})).at(-8, 46);
  root.insertWithTag("_gChild", newGroup()).at(574.81, getRelativeOffsetY(1044.029)).scaled(0.85);
  root.insertWithTag("_clickFight", newTouchArea(397.7, 452.18)).at(578.12, getRelativeOffsetY(1042.52)).scaled(0.85);
  addChildInfo(root);
  addChildBubble(root, -51, "_rTxtTip6").at(0.4547 * W(), getRelativeOffsetY(938.0708));

  auto attack = root.insertWithTag("_gButton", newGroup()).at(655, getRelativeOffsetY(1179)).hidden();
  attack.insertWithTag("_btnAttack", newOverButton("assets/image/scene/jueDiYaMen/btn/btn4.png"));
  attack.insertWithTag("imgAttack", newImage("assets/image/scene/jueDiYaMen/title/title11.png"));
  root.insertWithTag("_gDownNotice", newGroup());
  root.insertWithTag("_gTopRank", newGroup()).at(375, 230);
  addTopBar(root, 38.79);
  return root;
}

/// The panel of leading ranks, by person and by server, around its origin.
Prefab createTopRankView() {
  constexpr RankColumn kHeads[] = {
      {"txtRow1", "rank", -310}, {"txtRow2", "name", -110}, {"txtRow3", "area", 75},
      {"txtRow4", "power", 190}, {"txtRow5", "score", 305},
  };
  Prefab root;
  auto body = root.insertWithTag("_GroupLess", newGroup()).at(0, -119);
  body.insertWithTag("_imgBgLess", newSprite9Image({"assets/image/scene2/raiseArmy/imgArmyBg.png", {5, 5, 5, 5}}))
      .at(0, -32, Top)
      .height(207.99);
  auto link = body.insertWithTag("_gShowDetail", newGroup()).at(280, 173.61);
  link.insertWithTag("imgBg", newImage("assets/newImage/scene/waibangCome/image/img14.png")).anchor(Top);
  link.insertWithTag("_txtTip", newText({.text = "", .size = 22, .color = color::yellow})).at(0, 7, Top);
  link.insertWithTag("_rectLine", newRect({50, 1.5, color::yellow})).at(0, 33).alpha255(229);

  families::addTopRankSlot(root).at(1.39, -79.81);
  families::addRankTabs(root, {.leftTag = "_btnPersonal",
                               .rightTag = "_btnArea",
                               .leftTitle = families::kPersonalTabTitle,
                               .rightTitle = "assets/image/scene2/summit/title/cn_title5.png",
                               .titleX = 145});
  root.insertWithTag("img_226", newSprite9Image({"assets/newImage/common/line/line7.png", {1, 237, 1, 237}, 630}))
      .at(0, -80);
  families::addPanelHeads(root, kHeads, color::highlight, -85).at(3.49, -14.73);
  families::addTopRankTip(root).at(0, 33);
  root.insertWithTag("img_10", newImage("assets/image/bg/bg238.png")).at(-136.41, 70.49).sized(527.88, 35.49);
  root.insertWithTag("_txtTip1", newText({.text = "WW", .size = 20, .color = kNoteGrey})).at(-348.6, 60.49, TopLeft);
  return root;
}

/// A row of that panel, centred on its origin.
Prefab createTopRankItem() {
  constexpr RankColumn kColumns[] = {
      {"_txtIndex", "100", -310},  {"_txtName", "WWWWWWWW", -107.84}, {"_txtPercent", "20%", 75},
      {"_txtPower", "88888", 190}, {"_txtScore", "88888", 305},
  };
  Prefab root;
  root.insertWithTag("_imgMe", newImage("assets/newImage/scene/politicalRank/bg/bg11.png")).height(29).hidden();
  families::addRuledTopRankLine(root, kColumns, 20);
  return root;
}

/// Rank popup, centred on its origin.
Prefab createRankView() {
  constexpr RankColumn kHeads[] = {
      {"txtRow1", "txt1", -295}, {"txtRow2", "txt2", -155}, {"txtRow3", "txt3", 0},
      {"txtRow4", "txt4", 130},  {"txtRow5", "txt5", 260},
  };
  Prefab root = families::rankListPopup({.heads = kHeads, .emptyText = "no", .footer = {.height = 160, .top = -80}});
  root.exposed("_gDown").at(-305, -60);
  return root;
}

/// A row of the rank popup, centred on its origin. Its second column has two lines.
Prefab createRankItem() {
  constexpr RankColumn kColumns[] = {
      {"txtRow2", kPlaceholder, -155, -12}, {"txtRow6", kPlaceholder, -155, 13}, {"txtRow3", kPlaceholder, 0},
      {"txtRow4", kPlaceholder, 130},       {"txtRow5", kPlaceholder, 260},
  };
  Prefab root = families::rankRow({.columns = {{"txtRow1", "100", -295}}, .size = 26, .badgeX = -295});
  families::addRankRichTexts(root.exposed("_gItemRow"), kColumns, {.size = 22});
  return root;
}

Owned newDarkLine(Num size) { return newRichText({.size = size, .anchorX = 0, .color = color::darkOutline}); }

void addOpponentsHeading(Handle root) {
  auto heading = root.insertWithTag("gTopInfo", newGroup()).at(275, 197);
  heading.insertWithTag("imgTitle", newImage("assets/newImage/scene/childBattle/other/cn_ltc.png")).at(100, 0);
  heading.insertWithTag("_rTxtInfo1", newDarkLine(26)).at(-28.91, 72.82);
  heading.insertWithTag("_rTxtInfo2", newDarkLine(26)).at(-28.91, 102.17);
  auto details = heading.insertWithTag("_gDetail", newGroup()).at(166.83, 69.73);
  details.insertWithTag("_btnDetail", newImage("assets/image/scene2/show/image/img37.png"));
  auto buffs = details.insertWithTag("_gAdd", newGroup()).at(20, 18);
  buffs.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/bg/32.png", {50, 87, 18, 13}}))
      .anchor(TopRight);
  buffs.insertWithTag("_gBuff", newGroup()).at(-209.61, 19.29);
}

void addOwnChildPanel(Handle root) {
  auto panel = root.insertWithTag("_gMyInfo", newGroup()).at(375, getRelativeOffsetY(1180.421));
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/childBattle/image/1.png")).anchor(Bottom);
  panel.insertWithTag("_gCard", newGroup()).at(-335, -190);
  auto badge = panel.insertWithTag("_gRank", newGroup()).at(-339.31, -176.18);
  badge.insertWithTag("_imgBg", newImage(kRankBadge));
  badge.insertWithTag("_txtIndex", newText({.text = "99", .size = 26}));
  auto info = panel.insertWithTag("gInfo", newGroup());
  info.insertWithTag("imgNameBg", newImage(kNamePlate)).at(-175, -150, Left);
  info.insertWithTag("_rTxtName", newRichText({.size = 26, .color = color::yellow})).at(-160, -150, Left);
  info.insertWithTag("_rTxtPower", newDarkLine(24)).at(-160, -100);
  info.insertWithTag("_rTxtScore", newDarkLine(24)).at(-160, -61.27);
  info.insertWithTag("_rTxtRank", newDarkLine(24)).at(120, -60);
  panel.insertWithTag("imgMy", newImage("assets/newImage/scene/officalBanquet/other/my.png")).at(303.43, -175.75);
}

/// The opponents over the player's own child, full screen.
Prefab createChildNpcView() {
  Prefab root;
  root.insertWithTag("img_11", newSprite9Image({"assets/newImage/scene/childBattle/bg/bg5.jpg", {535, 247, 535, 247}}))
      .at(375, -145.01, Top)
      .sized(750, getRelativeOffsetHeight(1624));
  root.insertWithTag("_list", newColumnList({.itemHeight = 175, .hAlign = 1, .bottomPadding = 10}))
      .at(374, 387.93, Top)
      .sized(685, getRelativeOffsetY(592));
  addOpponentsHeading(root);
  addOwnChildPanel(root);
  auto fight = root.insertWithTag("gButton", newGroup()).at(375, getRelativeOffsetY(1259));
  fight.insertWithTag("_rTxtFightTip", newBodyText()).at(0, -50);
  fight.insertWithTag("_btnFight", common::newBtn_yellow::createBtn());
  root.insertWithTag("_txtNoTip1", newText({.size = 28, .color = color::darkOutline})).at(375, 674);
  addTopBar(root, 40);
  return root;
}

/// An opponent, from its top-left corner. The badge lies beside `_gRank`, not in it.
Prefab createChildNpcItem() {
  constexpr RichTextOptions kValue{.anchorX = 0, .color = color::ink};
  Prefab root;
  root.insertWithTag("img_213", newImage("assets/newImage/common/image9/img90.png")).at(329.1, 84.84);
  root.insertWithTag("_gCard", newGroup()).at(77.42, 84.94);
  root.insertWithTag("_gRank", newGroup()).at(24.33, 24.12);
  root.insertWithTag("_imgBg", newImage(kRankBadge)).at(27.88, 24.12);
  root.insertWithTag("_txtIndex", newText({.text = "99", .size = 26})).at(24.33, 24.12);
  auto info = root.insertWithTag("gInfo", newGroup()).at(382.81, 72.67);
  info.insertWithTag("imgNameBg", newImage(kNamePlate)).at(-226, -39.72, Left);
  info.insertWithTag("_rTxtName", newRichText({.size = 26, .color = {255, 246, 229}})).at(-211.23, -39.72, Left);
  info.insertWithTag("_rTxtPower", newRichText(kValue)).at(-211.23, 1.5);
  info.insertWithTag("_rTxtScore", newRichText(kValue)).at(-211.23, 35.55);
  info.insertWithTag("_rTxtRank", newRichText(kValue)).at(43.49, 36.55);
  info.insertWithTag("_rTxtUserName", newRichText(kValue)).at(-210.2, 67.44);
  return root;
}

/// A wife in the strip, from its top-left corner.
Prefab createWifeItem() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(143.27, 126.53).scaled(0.54);
  root.insertWithTag("_imgMe", newImage("assets/newImage/scene/childBattle/other/me.png")).at(68.27, 52.77);
  root.insertWithTag("_imgPen", newSprite9Image({kWifePlate, {35, 125, 28, 125}, 255})).at(139.74, 228.83);
  root.insertWithTag("_gName", newGroup()).at(140.89, 245.31);
  auto power = root.insertWithTag("_gPower", newGroup()).at(140.89, 292.44);
  power.insertWithTag("_gPowerBg", newGroup());
  power.insertWithTag("_rTxtPower", newBodyText({.size = 22})).at(0.57, 3.3);
  return root;
}

/// Award popup with two tabs, full screen.
Prefab createAwardView() {
  return families::awardPopup({.tabs = {{"tab1", 125}, {"tab1", 289}},
                               .dots = {{1, 195}, {2, 360}},
                               .title = families::AwardTitle::none,
                               .panelHeight = 970,
                               .panelX = 375,
                               .stripY = 1358});
}

}  // namespace

FABS_MODULE(createDisPatchView, createSelectChildList, createMyChildItem, createActiveView, createTopRankView,
            createTopRankItem, createRankView, createRankItem, createChildNpcView, createChildNpcItem, createWifeItem,
            createAwardView);
// The dispatch, main and opponents' screens, each filling the screen, their positions "design-canvas units" from the
// root's origin.
FABS_PLACE(screen, createDisPatchView, createActiveView, createChildNpcView);
// The child choice popup and the rank popup each have their origin at the popup's centre.
FABS_PLACE(popup, createSelectChildList, createRankView);
// A member of the tabbed award popup family, full screen: its top bar "at (375, 32)", its panel "at (375, 162)".
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 24 below the screen's bottom edge"), createAwardView);
// "The tabbed rank panel that the controller puts into the main screen's empty group `_gTopRank`", its "origin at the
// panel's centre line, the tabs 132 above it".
FABS_PLACE(in("createActiveView", "_gTopRank")
               .centredOnOrigin(display::kX)
               .larger(edge::left, "the panel's name strip reaches 25 past the left edge"),
           createTopRankView);
// "One row of the rank popup", "630 by 65", under "a black touch area `rect` 630 by 65" drawn "over the whole row",
// centred on its origin.
FABS_PLACE(in("createRankView", "_tableView").box(630, 65, 315, 32.5), createRankItem);
// The wife strip takes the items side by side, each from its origin at its top-left corner.
FABS_PLACE(in("createActiveView", "_scrollWife").origin(0, 0), createWifeItem);
// "One own-child row" of `_list`, "row 160 high", with its "origin at the row's top-left corner" and its separator
// "anchored at its left middle at (0, 155)": a row of the 652-wide list's width, drawn from its left edge.
FABS_PLACE(in("createSelectChildList", "_list").box(652, 160), createMyChildItem);
// "One opponent row" of `_list`, "175 high (list slot)", with its "origin at the row's top-left corner".
// Its background is "centred at (329.10, 84.84)": a row 658.2 wide.
FABS_PLACE(in("createChildNpcView", "_list").box(658.2, 175), createChildNpcItem);
// `_gItem`, the "empty group at (1.39, −79.81)" on the line under the column heads, "receives the `createTopRankItem`
// rows, one under the other", each "618 by 28" about its touch area, its columns under the heads. Where the first row
// stands in the group is left to the controller: a row stands centred on the group's origin until it places it.
FABS_PLACE(in("createTopRankView", "_gItem").box(618, 28).centredOnOrigin(), createTopRankItem);
}  // namespace assets::fabs::active::childBattle::MainViewFabs
