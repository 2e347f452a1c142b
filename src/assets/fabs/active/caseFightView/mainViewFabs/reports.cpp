// The case fight's battle reports and the query for another player's cases.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/battleReportPopup.hpp"

namespace assets::fabs::active::caseFightView::mainViewFabs {
namespace {

constexpr std::string_view kRecordArt = "assets/newImage/common/image9/img10_over.png";
constexpr std::string_view kRecordHeader = "assets/newImage/common/image9/img70.png";
constexpr Insets kLineInsets{1, 50, 1, 50};
constexpr Color kQueryColor{235, 223, 207};
constexpr TextOptions kBottomTip{.size = 22, .color = color::grey};

struct CaseRecords {
  Num y, headerWidth, headerHeight;
  Color headColor;
  Num listY, listHeight, noticeY;
};

/// A titled table of the cases that a player has held.
void addCaseRecords(Handle parent, const CaseRecords& look) {
  auto records = parent.insertWithTag("gRecords", newGroup()).at(0, look.y);
  records.insertWithTag("imgHeader", newPanel(look.headerWidth, look.headerHeight, {20, 50, 20, 50})).at(0, 27);
  records.insertWithTag("imgTitleBg", newImage("assets/newImage/common/image9/img72.png")).width(645.04);
  records.insertWithTag("imgLeft", newImage("assets/newImage/scene/deadRising/other/img1_left.png")).at(-140, 0);
  records.insertWithTag("imgRight", newImage("assets/newImage/scene/deadRising/other/img1_right.png")).at(140, 0);
  records.insertWithTag(
      "_txtDownTip", newStrokeText({.size = 30, .color = {255, 222, 178}, .strokeColor = {32, 33, 38}, .offset = 2}));
  auto heads = records.insertWithTag("gRow", newGroup()).at(0, 52);
  for (int i = 1; double x : {-192.2798, 26.7213, 233.7214}) {
    heads.insertWithTag(Joined("_txtRow", i++), newText({.color = look.headColor})).at(x, 0);
  }
  CusListOptions rows{.width = 645, .height = look.listHeight, .columnCount = 1, .columnGap = 0, .topPadding = 10};
  records.insertWithTag("_cusListView2", newColumnList(rows)).at(0, look.listY, Top);
  auto notice = records.insertWithTag("_gNoTip", newGroup()).at(0, look.noticeY);
  notice.insertWithTag("imgBg", newImage("assets/newImage/scene/caseFight/img/img2.png"));
  notice.insertWithTag("_txtQueryCaseNoTip", newText({.size = 28}));
}

void addQueryResult(Handle page) {
  auto result = page.insertWithTag("_gQueryInfo", newGroup());
  result.insertWithTag("_gHead", newGroup()).at(-196.3392, 248.48);
  const Sprite9Options plate{"assets/newImage/scene/caseFight/img/img1.png", {69, 45, 69, 45}, 417.5896};
  result.insertWithTag("imgInfoBg", newSprite9Image(plate)).at(-100, 248.48, Left);
  for (int i = 1; double y : {185.0099, 225.5764, 266.1421, 306.7081}) {
    result.insertWithTag(Joined("_rtxtQInfo", i++), newRichText({.size = 22, .color = {201, 191, 179}}))
        .at(-74.417, y, Left);
  }
  addCaseRecords(result, {.y = 404.91,
                          .headerWidth = 645.9274,
                          .headerHeight = 110.7218,
                          .listY = 82.6693,
                          .listHeight = 459,
                          .noticeY = 297});
  result.insertWithTag("_txtDownTip2", newText(kBottomTip)).at(0, 983.02);
}

void addSearchRow(Handle page) {
  constexpr double kBoxHeight = 39.6147, kMiddle = kBoxHeight / 2;
  auto row = page.insertWithTag("gSearch", newGroup()).at(-3, 72.48);
  auto addBox = [&](std::string_view tag, Num left, Num width) {
    auto box = row.insertWithTag(tag, newGroup()).at(left, -kMiddle);
    const Sprite9Options face{"assets/image/scene/country/image/58.png", {15, 63, 15, 63}, width, kBoxHeight};
    box.insertWithTag("imgBox", newSprite9Image(face)).anchor(TopLeft);
    return box;
  };
  const ButtonOptions arrow{.default_ = "assets/image/button/btn165.png",
                            .over = "assets/image/button/btn165_over.png"};

  auto server = addBox("gArea", -300, 156.3002);
  server.insertWithTag("_rtxtAreaValue", newRichText({.text = "999区", .color = kQueryColor})).at(78, kMiddle);
  auto servers = server.insertWithTag("_gAreaScroll", newGroup()).at(9, kBoxHeight);
  servers.insertWithTag("_imgAreaScroll", newDropDownPlate(137.7921, 120)).anchor(TopLeft);
  server.insertWithTag("_btnArea", newButton(arrow)).at(137, kMiddle).sized(33.823, 33.823);

  auto player = addBox("gPlayer", -100, 227.5318);
  InputFieldOptions id{
      .size = 20, .width = 205.6428, .height = 30.4007, .holderColor = {161, 161, 160}, .align = "center"};
  player.insertWithTag("_inputPlayID", newInputField(id)).at(4, 4.6, TopLeft);
  const ButtonOptions query{.default_ = "assets/image/button/btn170.png",
                            .over = "assets/image/button/btn170_over.png"};
  player.insertWithTag("_btnQuery", newButton(query)).at(335, kMiddle).sized(102.636, 44.6533).scaled(1.18);
  player.insertWithTag("_btnPlayDown", newButton(arrow)).at(208, kMiddle).sized(33.823, 33.823);
  player.insertWithTag("_txtBtnQuery", newStrokeText({.text = "查询", .strokeColor = {155, 107, 81}})).at(335, kMiddle);
  auto players = player.insertWithTag("_gPerpleScroll", newGroup()).at(8, kBoxHeight);
  players.insertWithTag("_imgPeopleScroll", newDropDownPlate(211.9721, 123.2108)).anchor(TopLeft);
}

/// Three tabs over the list of records and the query page, which share one place. The origin is the title plate.
Prefab createBattleReportView() {
  Prefab root;
  families::addReportFrame(root, "");
  families::addReportTabs(root, 3).at(-238.25, 83.92);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(1.8705, 55.4914);

  auto page = families::addReportContent(root);
  page.insertWithTag("imgLine", newSprite9Image({art::line, kLineInsets, 644.5128})).at(0, 108.81, Top);
  page.insertWithTag("_txtQueryTip", newText({.color = kQueryColor})).at(-311.1495, 21.9499, Left);
  page.insertWithTag("_txtQueryTip2", newText({.color = kQueryColor})).at(-311.1495, 144.47, Left);
  page.insertWithTag("_imgBg", newImage("assets/image/scene/battlefield/image/16.png"))
      .at(0, 175.1909, Top)
      .sized(646.73, 771.6025);
  page.insertWithTag("_txtQueryNoTip", newText({.size = 26})).at(0, 519.47);
  addQueryResult(page);
  addSearchRow(page);  // last, so that its drop-downs cover the result

  families::addReportList(root, 0, 1);
  root.insertWithTag("_txtDownTip3", newText(kBottomTip)).at(0, 1093.032);
  return root;
}

void addQueriedPlayer(Handle content) {
  constexpr Point kDetails[] = {{-255.4836, 376.0125}, {-255.4837, 408.5146}, {67.2046, 375.7158}, {67.2046, 408.2175}};
  auto player = content.insertWithTag("gPlayer", newGroup());
  auto window = player.insertWithTag("containerRole", newContainer(643.526, 482.5187)).at(0, -54.0202, Top);
  window.insertWithTag("_gHead", newGroup()).at(0, 119.2494);
  player.insertWithTag("imgNameBg", newImage("assets/image/bg/bg16.png")).at(0, 308.1398).height(46).scaled(1.39);
  const Sprite9Options panel{art::pagePanel, {8, 24, 8, 25}, 462.6142, 98.418};
  player.insertWithTag("imgInfoBg", newSprite9Image(panel)).at(0, 485.8506, Bottom).scaled(1.39).alpha255(218);
  player.insertWithTag("_rtxtQInfo1", newRichText({.size = 28, .color = color::highlight})).at(0, 309.1899);
  for (int i = 2; Point place : kDetails)
    player.insertWithTag(Joined("_rtxtQInfo", i++), newRichText({.size = 22})).at(place, Left);
}

/// A player's figure and details over their cases. The origin is the title plate.
Prefab createQueryRoleView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgPanel", newPanel(647, 1029.966)).at(0, 52.7798, Top);
  root.insertWithTag("imgRoleBg", newImage("assets/image/bg/bg122.png")).at(0, 388.14).scaled(1.39);
  auto content = root.insertWithTag("gContent", newGroup()).at(0, 111.01);
  addQueriedPlayer(content);
  content.insertWithTag("_txtQueryNoTip", newText({.size = 26})).at(0, 580.52);
  addCaseRecords(content, {.y = 458.91,
                           .headerWidth = 645.742,
                           .headerHeight = 109.639,
                           .headColor = {220, 220, 208},
                           .listY = 81.67,
                           .listHeight = 426,
                           .noticeY = 287});
  root.insertWithTag("_txtDownTip2", newText(kBottomTip)).at(0, 1103.02);
  return root;
}

constexpr double kRecordHeadY = 30;

void addOrderAndName(Handle row) {
  row.insertWithTag("imgOrderBg", newImage("assets/newImage/common/other/rank4.png")).at(38, kRecordHeadY);
  // Hung by its first line, as the placeholder ends in two empty ones.
  row.insertWithTag("_txtOrder", newText({.text = "99\n\n", .width = 40, .align = "center"}))
      .at(38, kRecordHeadY - 14, Top);
  row.insertWithTag("_txtName", newText({.color = color::amber})).at(70.7006, kRecordHeadY, Left);
}

Owned newRecordLine(Num width = natural) {
  return newBodyText({.size = 22, .width = width, .anchorX = 0, .anchorY = 0});
}

/// One of the player's own attacks, from its top-left corner.
Prefab createBattleMyItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kRecordArt, {18, 19, 18, 23}, natural, 200})).at(3, 0, TopLeft);
  root.insertWithTag("imgHeader", newImage(kRecordHeader)).at(3, 0, TopLeft).width(622.74);
  addOrderAndName(root);
  root.insertWithTag("_txtTime", newRichText()).at(605.63, kRecordHeadY, Right);
  for (int i = 1; double y : {62.83, 93.8302, 124.8303, 155.8304})
    root.insertWithTag(Joined("_txt", i++), newRecordLine()).at(171.0454, y);
  root.insertWithTag("imgIconBg", newImage("assets/newImage/scene/caseFight/img/img100.png")).at(83.8475, 114.2048);
  root.insertWithTag("_gIcon", newGroup()).at(83.8475, 114.2048);
  root.insertWithTag("imgLabel", newImage("assets/newImage/scene/caseFight/cn/cn_taz.png")).at(83.8475, 172);
  return root;
}

/// An attack on the player, from its top-left corner.
Prefab createBattleDefendItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({kRecordArt, {31, 19, 35, 19}, natural, 200})).at(314.5, 100);
  root.insertWithTag("imgHeader", newSprite9Image({kRecordHeader, {17, 159, 17, 179}, 622.74})).at(3, 6, TopLeft);
  addOrderAndName(root);
  root.insertWithTag("_txtTime", newText()).at(610.6257, kRecordHeadY, Right);
  root.insertWithTag("_txt1", newRecordLine(570)).at(31.8286, 63.4601);
  root.insertWithTag("_txt2", newRecordLine(530)).at(31.8286, 99.2149);
  root.insertWithTag("_txt3", newRecordLine(530)).at(31.8286, 134.9701);
  return root;
}

/// A row of a player's cases, from its top-left corner.
Prefab createBattleQueryItem() {
  Prefab root;
  root.insertWithTag("_imgLine", newSprite9Image({"assets/newImage/common/line/line3.png", kLineInsets, 640.47}))
      .at(0, 65, TopLeft);
  root.insertWithTag("_rect", newTouchArea(641.4975, 66.4645)).anchor(TopLeft);
  root.insertWithTag("_txt1", newRichText({.size = 22, .color = color::highlight})).at(127.8934, 34);
  root.insertWithTag("_txt2", newText({.size = 22, .color = {226, 218, 192}})).at(346.8932, 34);
  root.insertWithTag("_txt3", newRichText({.size = 22, .color = color::orange})).at(553.893, 34);
  return root;
}

/// An entry of the drop-down of saved players, centred on its origin.
Prefab createSaveItem() {
  Prefab root;
  root.insertWithTag("imgBg", newDropDownPlate(209.051, 61));
  root.insertWithTag("_txtName", newRichText({.text = "玩家名字八个字啊"})).at(-97, -14, Left);
  root.insertWithTag("_txtNum", newRichText({.text = "编号：123456789", .size = 22})).at(-97, 13, Left);
  return root;
}

/// An entry of the drop-down of servers, centred on its origin.
Prefab createSelectAreaItem() {
  Prefab root;
  const ButtonOptions caption{.text = "10001区", .defaultColor = kQueryColor};
  root.insertWithTag("_btn", newOverButton("assets/image/scene2/raiseArmy/fightView/btn.png", caption));
  return root;
}

}  // namespace

FABS_MODULE(createBattleReportView, createQueryRoleView, createBattleMyItem, createBattleDefendItem,
            createBattleQueryItem, createSaveItem, createSelectAreaItem);
// The battle report and player query popups, each in the 1166-high frame at the origin, from which it hangs.
FABS_PLACE(centred, createBattleReportView, createQueryRoleView);
// "`_gAreaScroll` takes `createSelectAreaItem` entries over its background `_imgAreaScroll`" and "`_gPerpleScroll`
// takes `createSaveItem` entries (209.051 wide) over its 211.9721-wide background": "the drop-downs are plain groups:
// the controller places their entries itself", which no design gives. Each entry stands at its drop-down's origin, the
// top-left corner of its background, until the controller places it: a server entry, a button centred on its origin,
// and a saved-player entry, "209.051 x 61, centred on its origin".
FABS_PLACE(in("createBattleReportView", "_gAreaScroll").centredOnOrigin(), createSelectAreaItem);
FABS_PLACE(in("createBattleReportView", "_gPerpleScroll").box(209.051, 61).centredOnOrigin(), createSaveItem);
// "Rows of the record list, 200 high and about 623 wide, laid out from their top-left corner".
FABS_PLACE(in("createBattleReportView", "_cusListView").box(623, 200), createBattleMyItem, createBattleDefendItem);
// A row of a case-record list, 641.4975 by 66.4645, laid out from its top-left corner.
FABS_PLACE(in("createQueryRoleView", "_cusListView2").box(641.4975, 66.4645), createBattleQueryItem);
}  // namespace assets::fabs::active::caseFightView::mainViewFabs
