// Finding an opponent, and the reports of attacks on the player.
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"
#include "assets/fabs/common/families/playerSearch.hpp"

namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs {
namespace {

constexpr Color kServerText{235, 223, 207};

Owned newQueryField(Num width) {
  return newSprite9Image({"assets/image/scene/country/image/58.png", {15, 63, 15, 63}, width, 39.6147});
}

void addDropDownButton(Handle parent, std::string_view tag, Num x) {
  parent.insertWithTag(tag, newSwapButton("assets/image/button/btn165.png")).at(x, 0).sized(33.823, 33.823);
}

void addServerChoice(Handle strip) {
  auto choice = strip.insertWithTag("gSelectArea", newGroup()).at(-285, 0);
  choice.insertWithTag("rtxtArea", newRichText({.text = "区服："})).at(-32, 0);
  choice.insertWithTag("img_168", newQueryField(156.3002)).at(0, -20, TopLeft);
  choice.insertWithTag("_rtxtAreaValue", newRichText({.text = "999区", .color = kServerText})).at(64, 0);
  auto dropDown = choice.insertWithTag("_gAreaScroll", newGroup()).at(9, 20);
  dropDown.insertWithTag("_imgAreaScroll", newDropDownPlate(137.7921, 120)).anchor(TopLeft);
  addDropDownButton(choice, "_btnArea", 140);
}

void addPlayerQuery(Handle strip) {
  auto query = strip.insertWithTag("gSelectPlayer", newGroup());
  query.insertWithTag("rtxtArea", newRichText({.text = "玩家查询："})).at(-55, 0);
  query.insertWithTag("img_168", newQueryField(227.5318)).at(0, -20, TopLeft);
  query.insertWithTag("_inputPlayID", families::newPlayerNumberField("请输入玩家编号", 20, 205.6428, 42.1713))
      .at(0, -21, TopLeft);
  query.insertWithTag("_btnQuery", newSwapButton("assets/image/button/btn170.png"))
      .at(298, 0)
      .sized(102.636, 44.6533)
      .scaled(1.18);
  addDropDownButton(query, "_btnPlayDown", 212);
  query.insertWithTag("_txtBtnQuery", newStrokeText({.text = "查询", .strokeColor = {155, 107, 81}})).at(298, 0);
  auto dropDown = query.insertWithTag("_gPerpleScroll", newGroup()).at(8, 20);
  dropDown.insertWithTag("_imgPeopleScroll", newDropDownPlate(211.9721, 123.2108)).anchor(TopLeft);
}

/// The search for an opponent, full screen.
Prefab createQueryView() {
  Prefab root;
  auto fillScreen = [](Handle picture) { picture.at(0.5 * W(), 0.5 * H()).sized(750, getRelativeOffsetHeight(1334)); };
  fillScreen(root.insertWithTag("imgBg", newImage(armyArt::page)));
  fillScreen(root.insertWithTag(
      "imgBg_0", newSprite9Image({"assets/image/scene2/raiseArmy/fightView/imgFarme.png", {494, 200, 200, 200}})));
  root.insertWithTag("imgBg_1", newImage("assets/image/scene2/raiseArmy/fightView/cn_imgTuiJian.png"))
      .at(0.4868 * W(), 231.11);
  addPageTitlePlate(root);
  root.insertWithTag("img_4", newImage("assets/image/scene2/raiseArmy/fightView/title.png")).at(375, 32);
  addPageCloseButton(root);
  root.insertWithTag("_scrollView", newDelayTableView({714, getRelativeOffsetY(1000)})).at(18, 270, TopLeft);
  root.insertWithTag("_txtTip", newText({.text = "暂无推荐玩家", .size = 30})).at(375, getRelativeOffsetY(735.2137));
  auto strip = root.insertWithTag("gTop", newGroup()).at(0.5 * W(), 140);
  addServerChoice(strip);
  addPlayerQuery(strip);
  constexpr std::string_view kRule = "*攻击范围仅限于自身排名前后25名内的玩家，但不包括同区玩家";
  root.insertWithTag("_txtTip1", newText({.text = kRule, .size = 22})).at(725, getRelativeOffsetY(1297.177), Right);
  return root;
}

constexpr Point kAttackButton{265, 22};

/// A row's background and its numbered badge.
Prefab rankedRow(std::string_view numberTag) {
  Prefab root;
  root.insertWithTag("img_171", newImage("assets/image/scene/battleRank/image/play.png"));
  root.insertWithTag("img_172", newImage(art::rankBadge)).at(-315, -58);
  root.insertWithTag(numberTag, newText({.text = "100"})).at(-315, -58);
  return root;
}

void addPlayerName(Handle row, Num size) {
  row.insertWithTag("_rtxtPlayName",
                    newRichText({.text = "玩家名字有八个字（10000区）", .size = size, .color = color::orange}))
      .at(-275, -58, Left);
}

/// A recommended player, centred on the origin.
Prefab createPlayItem() {
  constexpr Color kIvory{247, 244, 234};
  Prefab root = rankedRow("_rtxtRank");
  auto head = root.insertWithTag("_gHead", newGroup()).at(-250, 40).scaled(0.75);
  head.insertWithTag("img_173", newImage("assets/image/headBg/headBg1.png")).scaled(1.19);
  addPlayerName(root, 24);
  root.insertWithTag("_rtxtDownRank", newRichText({.text = "活动排名：123456", .color = kIvory})).at(-165, 0, Left);
  root.insertWithTag("_rtxtArmyPower", newRichText({.text = "军力：123456", .color = kIvory})).at(-165, 44, Left);
  root.insertWithTag("_btnAttack", common::btn_yellow::createBtn()).at(kAttackButton).scaled(0.8781);
  root.insertWithTag("_txtLocalTip", newOwnServerWarning()).at(kAttackButton);
  return root;
}

/// A server in its drop-down, centred on the origin.
Prefab createSelectAreaItem() {
  Prefab root;
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png",
                                           {.text = "10001区", .defaultColor = kServerText}));
  return root;
}

/// A saved player in its drop-down, centred on the origin.
Prefab createSaveItem() {
  Prefab root;
  root.insertWithTag("img_195", newDropDownPlate(209.051, 61));
  root.insertWithTag("_txtName", newRichText({.text = "玩家名字八个字啊"})).at(-96, -14, Left);
  root.insertWithTag("_txtNum", newRichText({.text = "编号：123456789", .size = 22})).at(-96, 14, Left);
  return root;
}

Owned newReportTab(std::string_view caption) {
  return newButton({.default_ = {"assets/image/scene/country/button/2.png", kButtonInsets},
                    .over = {"assets/image/scene/country/button/1.png", kButtonInsets},
                    .text = caption,
                    .size = 25,
                    .defaultColor = {177, 161, 135},
                    .overColor = {246, 224, 187},
                    .isStroke = true,
                    .strokeColor = {65, 46, 27},
                    .strokeOverColor = color::black,
                    .strokeOffset = 2});
}

/// The defence reports, full screen.
Prefab createReportView() {
  Prefab root;
  addPageBackground(root, "imgBg", {734, 247, 440, 247});
  addPageTitlePlate(root);
  addPageBackground(root, "img_175", {760, 247, 440, 247});
  root.insertWithTag("img_170", newImage(armyArt::divider)).at(0.5 * W(), 158).sized(750, 25);
  root.insertWithTag("img_4", newImage("assets/image/scene2/raiseArmy/cn_TitleDefand.png")).at(375, 32);
  addPageCloseButton(root);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(0.5 * W(), 122);
  tabs.insertWithTag("_btn1", newReportTab("防守消息")).at(-280, 0);
  tabs.insertWithTag("_btn2", newReportTab("来犯敌人")).at(-110, 0);

  auto cannons = root.insertWithTag("_gCannonNum", newGroup()).at(610, 1334);
  cannons.insertWithTag("img_179", newImage(armyArt::countPlate)).at(0, -1207).sized(259.5907, 43.2814);
  cannons.insertWithTag("_rtxtCannonNum", newRichText({.text = "剩余炮数:10000", .size = 22})).at(-80, -1207, Left);
  root.insertWithTag("_scrollView", newDelayTableView({737, getRelativeOffsetY(1167)})).at(6.5, 165, TopLeft);
  root.insertWithTag("_txtTip", newText({.text = "暂无防守消息", .size = 30})).at(375, 700);
  return root;
}

/// One attack on the player, centred on the origin.
Prefab createReportItem() {
  constexpr Color kLine{234, 226, 213};
  Prefab root = rankedRow("_rtxtIndex");
  addPlayerName(root, 22);
  root.insertWithTag("_rtxtUp", newRichText({.text = "活动排名：123456", .width = 553.6387, .color = kLine}))
      .at(-275, -34, TopLeft);
  root.insertWithTag("_rtxtDown", newRichText({.text = "军力：123456", .color = kLine})).at(-275, 2, TopLeft);
  root.insertWithTag("_rtxtTime", newText({.text = "12:52:30", .size = 22, .color = {18, 248, 51}}))
      .at(335, -58, Right);
  root.insertWithTag("_txtDelPower", newRichText({.text = "削弱我方军力：300000", .color = kLine})).at(-275, 52, Left);
  root.insertWithTag("_btnAttack", common::btn_yellow::createBtn()).at(kAttackButton).scaled(0.8781);
  return root;
}

}  // namespace

FABS_MODULE(createQueryView, createPlayItem, createSelectAreaItem, createSaveItem, createReportView, createReportItem);
// The opponent query screen and the defence report screen, each a full-screen page.
FABS_PLACE(screen, createQueryView, createReportView);
// The delayed table view "takes rows of `createPlayItem`", each on its background image at its natural size, and the
// report screen's takes the defence report rows, "on the same background and badge": no size is given.
// A recommended-player row stands on its background, centred on the origin: the origin stands on the 714-wide table's
// centre line.
FABS_PLACE(in("createQueryView", "_scrollView").box(714, 0).centredOnOrigin(), createPlayItem);
// A defence report row, "on the same background and badge as the recommended-player row", centred on the origin: the
// origin stands on the 737-wide table's centre line.
FABS_PLACE(in("createReportView", "_scrollView").box(737, 0).centredOnOrigin(), createReportItem);
// `_gAreaScroll` "takes entries of `createSelectAreaItem`" and `_gPerpleScroll` "takes entries of `createSaveItem`",
// each group holding its drop-down panel by the panel's top-left corner. An entry, a button at its natural size or a
// plate 209.051 x 61, is centred on its origin. "How their entries are arranged inside them" is the controller's, so
// an entry stands at its group's origin, the panel's top-left corner, until the controller lays the entries out.
FABS_PLACE(in("createQueryView", "gTop/gSelectArea/_gAreaScroll").centredOnOrigin(), createSelectAreaItem);
FABS_PLACE(in("createQueryView", "gTop/gSelectPlayer/_gPerpleScroll").centredOnOrigin(), createSaveItem);
}  // namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs
