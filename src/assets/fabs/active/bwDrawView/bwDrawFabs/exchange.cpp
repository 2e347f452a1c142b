// Sending clues to other players and asking them for clues, and the records of both.
#include "assets/fabs/active/bwDrawView/clueParts.hpp"

namespace assets::fabs::active::bwDrawView::bwDrawFabs {
namespace {

constexpr std::string_view kNamePlate = "assets/newImage/scene/buildMuseum/image/img5.png";
constexpr std::string_view kEntryArt = "assets/newImage/scene/servant/image/2.png";
constexpr Insets kEntryInsets{11, 124, 11, 15};
constexpr RichTextOptions kHint{.size = 26, .color = color::body};

/// The box of a blessing or a search term.
Owned newTextBox(Num width, Num height) {
  return newSprite9Image({"assets/newImage/scene/bwDraw/image/img12.png", {14, 14, 14, 14}, width, height});
}

Owned newParagraph(Num size, Num width, Color fill, std::string_view yDis = {}) {
  return newRichText({.size = size, .width = width, .color = fill, .align = 0.5, .yDis = yDis});
}

/// The stars and the count in the corners of a clue's icon at (x, y).
void addStarsAndCount(Handle parent, double x, double y, std::string_view plateTag) {
  addStars(parent, StarSize::small).at(x + 23, y + 28);
  addCountPlate(parent, plateTag).at(x + 21, y + 42);
  parent.insertWithTag("_txt_num", newRichText({.text = "123", .size = 26, .color = {228, 215, 190}}))
      .at(x + 52, y + 42, Right);
}

void addCluePanel(Handle root) {
  root.insertWithTag("_g_icon", newGroup()).at(375, 255).scaled(0.7);
  addStarsAndCount(root, 375, 255, "imgNumBg");
  root.insertWithTag("imgNameBg", newImage(kNamePlate)).at(375, 345).scaled(0.9);
  root.insertWithTag("_txt_name", newRichText({.color = color::amber})).at(375, 345);
  root.insertWithTag("imgBlessBg", newTextBox(570, 80)).at(375, 418);
  root.insertWithTag("_txt_bless", newParagraph(24, 500, color::body, "5")).at(360, 418);
  root.insertWithTag("_img_refreshText", newImage("assets/newImage/scene/bwDraw/btn/btn3.png")).at(640, 418);
}

void addSearchControls(Handle root) {
  const ButtonOptions dropDown{.default_ = "assets/newImage/common/button/btn40.png"};
  root.insertWithTag("_btn_AreaType", newButton(dropDown)).at(223, 599.5).scaled(1.1);
  const InputFieldOptions id{.holder = "Enter",
                             .size = 26,
                             .width = 185,
                             .height = 44,
                             .textColor = color::body,
                             .holderColor = {161, 161, 160},
                             .align = "center"};
  root.insertWithTag("_ip_userID", newInputField(id)).at(446.813, 600, Right);
  root.insertWithTag("_btn_userID", newButton(dropDown)).at(474, 599.5).scaled(1.1);
}

void addFoundPlayer(Handle root) {
  auto window = root.insertWithTag("containerRole", newContainer(655, 450)).at(375, 878);
  window.insertWithTag("imgBg", newImage("assets/image/bg/bg122.png"));
  window.insertWithTag("_g_role", newGroup()).at(0, 120).scaled(0.9);
  auto name = window.insertWithTag("_g_textName", newGroup()).at(0, 185);
  name.insertWithTag("imgPlate", newImage("assets/image/bg/bg24.png")).scaled(1, 1.1);
  name.insertWithTag("_txt_userName", newParagraph(24, 500, color::amber, "4"));
  root.insertWithTag("_txt_tip2", newRichText(kHint)).at(83, 680, Left);
}

void addDropDowns(Handle root) {
  auto servers = root.insertWithTag("_g_area", newGroup()).at(0, 1334);
  servers.insertWithTag("rt_121", newRect({164, 200, color::black})).at(84.06, -705, TopLeft).alpha255(127);
  servers.insertWithTag("_cl_cusListViewArea", newColumnList({.width = 164, .height = 200}))
      .at(84.06, -705.5273, TopLeft);
  auto players = root.insertWithTag("_g_userScroll", newGroup()).at(93.0419, 629.9296);
  players.insertWithTag("_img_userScroll", newRect({404, 100, color::black})).anchor(TopLeft).alpha255(127);
  players.insertWithTag("_g_scroll", newGroup());
}

/// A clue over the search for the player to send it to or ask for it, in screen coordinates.
Prefab createSendOrAskView() {
  Prefab root;
  addTitledFrame(root).at(375, 122);
  root.insertWithTag("imgCluePanel", newPanel(660, 299, kPanelInsets)).at(375, 178, Top);
  root.insertWithTag("imgSearchPanel", newPanel(660, 600, kPanelInsets)).at(375, 506, Top);
  root.insertWithTag("imgSearchHead", newPanel(660, 143, kPanelInsets)).at(375, 506, Top);
  root.insertWithTag("imgAreaBox", newTextBox(165, 57)).at(83.41, 599.5, Left);
  root.insertWithTag("imgUserBox", newTextBox(241, 57)).at(500, 599.5, Right);
  root.insertWithTag("_txt_curAreaType", newRichText(kHint)).at(145, 599.5);
  addCluePanel(root);
  root.insertWithTag("_btn_find", common::newBtn_blue::createBtn()).at(599.4117, 598.4193);
  root.insertWithTag("_txt_tip1", newRichText(kHint)).at(83, 542, Left);
  root.insertWithTag("_txt_tip3", newRichText({.size = 22, .color = color::grey})).at(722, 1270, Right);
  root.insertWithTag("_txt_haveSend", newParagraph(24, 500, color::green)).at(374.8198, 1164.591);
  root.insertWithTag("_txt_canGet", newRichText()).at(375, 1217);
  root.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(374.8198, 1164.591);
  addSearchControls(root);
  addFoundPlayer(root);
  addDropDowns(root);
  return root;
}

/// An entry of the drop-down of earlier players, from its left end.
Prefab createUserIDItem() {
  const Face pressed{"assets/newImage/scene/servant/image/4.png", kEntryInsets, 392};
  Prefab root;
  root.insertWithTag("_btn_item", newButton({.default_ = {kEntryArt, kEntryInsets, 392}, .over = pressed}))
      .at(6, 0, Left);
  root.insertWithTag("_txt_itemInfo", newRichText({.text = "nickName", .color = {248, 239, 255}})).at(11, 0, Left);
  return root;
}

/// An entry of the drop-down of server types, centred on the origin.
Prefab createAreaItem() {
  const Face pressed{"assets/newImage/scene/servant/image/3.png", kEntryInsets};
  Prefab root;
  root.insertWithTag("rt_122", newTouchArea(164, 20));
  root.insertWithTag("_btn_item", newButton({.default_ = {kEntryArt, kEntryInsets}, .over = pressed})).scaled(0.82);
  root.insertWithTag("_txt_areaType", newRichText(kHint));
  return root;
}

/// Three tabs over the records, requests or gifts, in screen coordinates.
Prefab createRecordView() {
  Prefab root;
  addTitledFrame(root).at(375, 134);
  root.insertWithTag("imgPanel", newPanel(660, 980, kPanelInsets)).at(375, 239, Top);
  root.insertWithTag("_cl_cusListView", newColumnList({.width = 660, .height = 970})).at(375, 244, Top);
  for (int i = 0; i < 3; ++i)
    root.insertWithTag(Joined("_btn_tab", i + 1), newTabButton("tab1", 28)).at(125 + 164 * i, 211);
  root.insertWithTag("_img_red2", newImage(art::redCount)).at(360, 187);
  root.insertWithTag("_img_red3", newImage(art::redCount)).at(524, 187);
  root.insertWithTag("_txt_no", newRichText({.size = 28, .color = color::grey})).at(375, 729);
  root.insertWithTag("_txt_dayCanGet", newRichText(kHint)).at(375, 1237);
  return root;
}

/// A record, centred on the origin.
Prefab createRecordItem() {
  Prefab root;
  root.insertWithTag("rt_34", newTouchArea(660, 120));
  root.insertWithTag("imgIndexBg", newImage("assets/newImage/common/other/rank4.png")).at(-292, -32);
  root.insertWithTag("_txt_index", newRichText({.text = "12", .size = 26})).at(-292, -32);
  root.insertWithTag("_txt_name", newRichText({.size = 22, .color = {238, 176, 90}})).at(-255, -35, Left);
  root.insertWithTag("_txt_time", newRichText({.size = 20, .color = color::grey})).at(315, -35, Right);
  root.insertWithTag("_txt_info", newRichText({.size = 22, .color = {234, 226, 213}})).at(-255, 0, Left);
  root.insertWithTag("_txt_clue", newRichText({.size = 22})).at(-255, 35, Left);
  root.insertWithTag("imgLine", newImage("assets/image/other/line24.png")).at(0, 60).width(660);
  return root;
}

struct ExchangeRow {
  std::string_view tagArt;
  double clueX, playerX;
  std::string_view arrowTag, countPlateTag;
};

/// A clue and the other player, to either side of an arrow.
Prefab exchangeRow(const ExchangeRow& look) {
  constexpr double kHeaderY = -183, kIconY = -85, kNameY = 2;
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::card, {26, 29, 26, 29}, 660, 440}));
  root.insertWithTag("rectHeader", newRect({624, 42, {91, 92, 100}})).at(0, kHeaderY).alpha255(76);
  root.insertWithTag("_txt_time", newRichText({.color = color::grey})).at(302, kHeaderY, Right);
  root.insertWithTag("img_266", newImage(look.tagArt)).at(-250, kHeaderY);
  root.insertWithTag("_txt_tag", newRichText({.size = 26, .color = {255, 241, 215}})).at(-250, kHeaderY);

  root.insertWithTag("_g_clue", newGroup()).at(look.clueX, kIconY).scaled(0.65);
  addStarsAndCount(root, look.clueX, kIconY, look.countPlateTag);
  root.insertWithTag("img_680", newImage(kNamePlate)).at(look.clueX, kNameY);
  root.insertWithTag("_txt_clue", newRichText({.size = 22, .color = color::amber})).at(look.clueX, kNameY);
  root.insertWithTag(look.arrowTag, newImage("assets/image/map/map_game/other/arrow.png"))
      .at(0, kIconY)
      .scaled(0.75)
      .rotated(-90);
  root.insertWithTag("_g_head", newGroup()).at(look.playerX, kIconY).scaled(0.8);
  root.insertWithTag("img_680_0", newImage(kNamePlate)).at(look.playerX, kNameY).scaled(1, 1.28);
  root.insertWithTag("_txt_name", newParagraph(22, 300, color::amber, "3")).at(look.playerX, kNameY);

  root.insertWithTag("img_262_1", newTextBox(570, 80)).at(0, 76);
  root.insertWithTag("_txt_bless", newParagraph(24, 550, color::body, "3")).at(0, 76);
  root.insertWithTag("_txt_state", newRichText({.size = 26, .color = {245, 94, 79}})).at(0, 158);
  auto buttons = root.insertWithTag("_g_btn", newGroup());
  buttons.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(-146, 158);
  buttons.insertWithTag("_btn_no", common::newBtn_red::createBtn()).at(146, 158);
  return root;
}

/// A request, centred on the origin: the arrow leads from the clue to the player who asks for it.
Prefab createAskItem() {
  return exchangeRow({.tagArt = "assets/newImage/scene/bwDraw/image/img6.png",
                      .clueX = -153,
                      .playerX = 155,
                      .arrowTag = "img_692",
                      .countPlateTag = "img_809_0_0"});
}

/// A gift, centred on the origin: the arrow leads from the sender to the clue.
Prefab createGetSendItem() {
  return exchangeRow({.tagArt = "assets/newImage/scene/bwDraw/image/img21.png",
                      .clueX = 155,
                      .playerX = -153,
                      .arrowTag = "img_692_0",
                      .countPlateTag = "img_809_0_0_0"});
}

}  // namespace

FABS_MODULE(createSendOrAskView, createUserIDItem, createAreaItem, createRecordView, createRecordItem, createAskItem,
            createGetSendItem);
// The send-or-ask popup "in the 1166-high frame", laid out in screen coordinates from its frame at (375, 122).
FABS_PLACE(screen, createSendOrAskView);
// The record popup "in the 1166-high frame", laid out in screen coordinates from its frame at (375, 134).
FABS_PLACE(screen, createRecordView);
// "`_g_scroll` in `_g_userScroll` takes `createUserIDItem` rows (392 wide from x 6, inside the 404-wide panel)", the
// group "empty, at the group's origin", the top-left corner of the "404 x 100 panel". "What the controller puts into
// `_g_scroll` (the ID rows themselves or a scrolling frame of them)" is left to it, and no design gives a row's place:
// a row, its button left-anchored on its middle line, stands at the group's origin until the controller places it.
FABS_PLACE(in("createSendOrAskView", "_g_scroll"), createUserIDItem);
// "A row of the server-type list: a touch area 164 × 20 centred on the origin".
FABS_PLACE(in("createSendOrAskView", "_cl_cusListViewArea").box(164, 20, 82, 10), createAreaItem);
// The request and gift rows: "a panel 660 × 440 ... centred on" the origin.
FABS_PLACE(in("createRecordView", "_cl_cusListView").box(660, 440, 330, 220), createAskItem, createGetSendItem);
// A plain record row, 660 by 120, its touch area of that size centred on the origin.
FABS_PLACE(in("createRecordView", "_cl_cusListView").box(660, 120, 330, 60), createRecordItem);
}  // namespace assets::fabs::active::bwDrawView::bwDrawFabs
