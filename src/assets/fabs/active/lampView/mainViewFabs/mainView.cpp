// The lantern blessing's main screen and the pieces that are placed on it.
#include "assets/fabs/active/lampView/lampPicture.hpp"

namespace assets::fabs::active::lampView::mainViewFabs {
namespace {

using namespace draws;

constexpr std::string_view kStrip = "assets/newImage/scene/lamp/img/img23.png";
constexpr std::string_view kNoticeTab = "assets/newImage/scene/lamp/img/img30.png";
constexpr std::string_view kNoticeArrow = "assets/newImage/scene/lamp/img/img31.png";
constexpr std::string_view kNamePlate = "assets/newImage/scene/lamp/img/img35.png";

constexpr Point kLampPlaces[] = {{380, 153}, {114, 345},  {640, 420},  {440, 579},  {110, 696},  {649, 763}, {277, 858},
                                 {590, 980}, {111, 1101}, {320, 1228}, {638, 1327}, {143, 1399}, {503, 1485}};

void addProgress(Handle root) {
  auto progress = root.insertWithTag("gProgress", newGroup()).at(0, 1334);
  progress.insertWithTag("_imgProgress", newJoyBar(540)).at(161, -1220, Left);
  progress.insertWithTag("_gRedPacket", newGroup()).at(163, -1220);
  auto plate = newSprite9Image({"assets/newImage/scene/newYearDraw/image/17.png", {23, 39, 23, 39}, 160});
  progress.insertWithTag("img_1", std::move(plate)).at(85, -1220);
  progress.insertWithTag("img_2", newImage("assets/newImage/scene/lamp/img/img25.png")).at(85, -1124);

  auto addLine = [&](std::string_view tag, Num y, RichTextOptions style) {
    style.align = 0.5;
    progress.insertWithTag(tag, newRichText(style)).at(85, y, Top);
  };
  addLine("_txtTip1", -1247, {.size = 22, .color = color::lemon, .yDis = "7"});
  addLine("_txtAllScore", -1217, {.size = 26, .color = color::green, .yDis = "7"});
  addLine("_txtTip2", -1175, {.size = 22, .width = 150, .color = color::lemon});
  addLine("_txtMyScore", -1153, {.size = 26, .width = 150, .color = color::green});
  progress.insertWithTag("_txtRank", newRichText({.size = 22, .color = kGold})).at(85, -1113);
}

void addNoticeColumn(Handle root) {
  auto column = root.insertWithTag("_gNotice", newGroup()).at(0, 1334);
  column.insertWithTag("_gNoticeContent", newGroup()).at(570, -1100);
  auto hide = column.insertWithTag("_btnNoticeHide", newGroup()).at(706, -870);
  hide.insertWithTag("img_1", newImage(kNoticeTab));
  hide.insertWithTag("img_2", newImage(kNoticeArrow));
  auto show = column.insertWithTag("_btnNoticeShow", newGroup()).at(680, -1129);
  show.insertWithTag("img_1", newSprite9Image({kNoticeTab, {10, 24, 10, 24}, 130}));
  show.insertWithTag("img_2", newImage(kNoticeArrow)).at(-45, 0).mirrored();
  show.insertWithTag("_txtNoticeTip", newRichText({.text = "111", .size = 20, .color = color::lemon})).at(13, 0);
}

void addFastOption(Handle sendBar) {
  auto option = sendBar.insertWithTag("_gFast", newGroup()).at(750, -50);
  option.insertWithTag("img_1", newImage(kStrip)).anchor(Right).sized(240, 55);
  option.insertWithTag("_btnCheck", newTickBox()).at(-33, 0);
  option.insertWithTag("_txtFast", newRichText({.color = color::detail})).at(-60, 0, Right);
  option.insertWithTag("_imgDetail", newButton({.default_ = "assets/newImage/common/button/btn57.png"})).at(-190, 0);
  auto bubble = option.insertWithTag("_gDetailInfo", newGroup());
  bubble.insertWithTag("img_1", newSprite9Image({art::bubble, kBubbleInsets, 570, 140})).at(-398, -95).mirrored();
  bubble.insertWithTag("_txtDetail", newRichText({.width = 540, .color = color::name, .yDis = "5"})).at(-398, -107);
}

void addSendBar(Handle root) {
  auto bar = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bar.insertWithTag("img_1", newImage("assets/newImage/scene/lamp/bg/bg3.png")).anchor(BottomLeft).sized(750, 826);
  bar.insertWithTag("_rectTap", newTouchArea(750, 460)).anchor(BottomLeft);
  bar.insertWithTag("_gSend", newGroup()).at(0, -440);
  addFastOption(bar);
  bar.insertWithTag("_btnMy", newTintButton("assets/newImage/scene/lamp/btn/btn3.png")).anchor(BottomLeft);
  bar.insertWithTag("_imgMyRed", newImage(art::redCount)).at(181, -67);
}

/// Main screen, full screen.
Prefab createMainView() {
  Prefab root;
  auto sky = root.insertWithTag("_gBg", newGroup());
  sky.insertWithTag("img_1", newImage("assets/newImage/scene/lamp/bg/bg5.jpg")).anchor(TopLeft).sized(750, 424);
  sky.insertWithTag("_gImgBg", newGroup()).at(0, 424);
  root.insertWithTag("_gFlower", newGroup());
  root.insertWithTag("_gMan", newGroup());
  const CusListOptions pages{.width = 750,
                             .height = getRelativeOffsetY(1334),
                             .itemHeight = 1624,
                             .lineGap = 0,
                             .topPadding = 150,
                             .bottomPadding = 800};
  root.insertWithTag("_cusListView", newColumnList(pages)).anchor(TopLeft);
  addProgress(root);
  addNoticeColumn(root);
  addSendBar(root);
  root.insertWithTag("_gTitle", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gMaskEnter", newGroup());
  root.insertWithTag("_btnTop", newTintButton("assets/newImage/scene/lamp/btn/btn1.png"))
      .at(665, getRelativeOffsetY(1194));
  return root;
}

/// A page of the lamp list with the places `g1` to `g13`, from its top left corner.
Prefab createLampPosition() {
  Prefab root;
  int number = 1;
  for (Point place : kLampPlaces) root.insertWithTag(Joined("g", number++), newGroup()).at(place);
  return root;
}

Handle addNamedLamp(Handle root, int kind, Num nameY, Num plateWidth = natural) {
  auto lamp = root.insertWithTag(Joined("LampType", kind), newGroup()).scaled(0.9);
  addLampPicture(lamp, "img", kind);
  lamp.insertWithTag("img_1", newImage(kNamePlate)).at(0, nameY).sized(plateWidth, natural);
  lamp.insertWithTag("txtName", newRichText({.size = 22, .color = kGold})).at(0, nameY);
  return lamp;
}

Owned newLampText(Num width, std::string_view lineSpace = {}) {
  return newRichText({.size = 26, .width = width, .color = color::ink, .align = 0.5, .yDis = lineSpace});
}

/// A lamp in all three kinds, one over another, centred on the origin.
Prefab createLampItem() {
  Prefab root;
  addNamedLamp(root, 1, -112).insertWithTag("txtDay", newLampText(180, "3")).at(0, -45);
  addNamedLamp(root, 2, -103, 182).insertWithTag("txtBless", newLampText(150, "3")).at(0, -47);
  auto gift = addNamedLamp(root, 3, -100);
  gift.insertWithTag("txtBless", newRichText({.size = 26, .color = color::ink})).at(0, -67);
  gift.insertWithTag("img_2", newImage(kNamePlate)).at(0, -33);
  gift.insertWithTag("txtToName", newRichText({.size = 22, .color = color::lemon})).at(0, -33);
  gift.insertWithTag("txtNum", newLampText(150)).at(0, 13);
  return root;
}

/// A bubble beside two small lamps, about the origin.
Prefab createPopView() {
  constexpr std::string_view kSmallLamp = "assets/newImage/scene/lamp/img/img37.png";
  Prefab root;
  auto bubble = root.insertWithTag("_gAlpha", newGroup());
  bubble.insertWithTag("img_1", newImage("assets/newImage/scene/lamp/img/img38.png")).at(60, 0);
  const RichTextOptions info{.size = 22, .width = 380, .color = {229, 246, 255}, .align = 0.5, .yDis = "4"};
  bubble.insertWithTag("_txtInfo", newRichText(info)).at(100, -73);
  bubble.insertWithTag("_gBmTxt", newGroup()).at(100, 10);
  bubble.insertWithTag("_txtNum", newRichText({.size = 22, .color = color::lemon})).at(100, 73);
  bubble.insertWithTag("_gPopEffect", newGroup());
  root.insertWithTag("_imgLampR", newImage(kSmallLamp)).at(-200, -38);
  root.insertWithTag("_imgLampL", newImage(kSmallLamp)).at(-272, 11);
  return root;
}

/// A red packet of the progress bar in its three states, centred on the origin.
Prefab createRedPacket() {
  Prefab root;
  auto packet = root.insertWithTag("_gBtn", newGroup());
  packet.insertWithTag("_btn", newImage("assets/newImage/scene/lamp/img/img14.png"));
  packet.insertWithTag("_btnOpen", newImage("assets/newImage/scene/lamp/img/img16.png"));
  packet.insertWithTag("_btnGet", newImage("assets/newImage/scene/lamp/img/img15.png"));
  root.insertWithTag("img_1", newImage("assets/newImage/scene/newYearDraw/image/23.png")).at(0, 50).width(75);
  root.insertWithTag("_txtNum", newBodyText({.text = "100", .size = 22})).at(0, 50);
  return root;
}

/// A row of the notice column, centred on the origin.
Prefab createNoticeItem() {
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(361, 85));
  root.insertWithTag("img_1", newImage(kStrip)).at(180.5, 0, Right).sized(300, 80);
  for (int kind : kLampKinds) addLampPicture(root, Joined("lamp", kind), kind).at(150, 0).scaled(0.2).hidden();
  root.insertWithTag("_txtInfo", newRichText({.size = 22, .width = 300, .color = color::detail, .align = 1}))
      .at(115, 0, Right);
  return root;
}

/// A choice of the send bar; the origin is the centre of its button.
Prefab createSendItem() {
  constexpr std::string_view kButtons = "assets/newImage/scene/lamp/img/lampBtn";
  Prefab root;
  for (int kind : kLampKinds) {
    auto choice = root.insertWithTag(Joined("gBtn", kind), newGroup()).hidden();
    choice.insertWithTag("btn", newTintButton(Joined(kButtons, kind, ".png")));
    choice.insertWithTag("light", newImage(Joined(kButtons, kind, "_light.png")));
  }
  root.insertWithTag("_txtName", newRichText({.size = 26, .color = kGold})).at(0, 176);
  root.insertWithTag("_txtScore", newRichText({.color = color::green})).at(0, 233);
  root.insertWithTag("_txtNum", newRichText()).at(0, 259);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createLampPosition, createLampItem, createPopView, createRedPacket, createNoticeItem,
            createSendItem);
// The main screen, a full screen.
FABS_PLACE(screen, createMainView);
// "A bubble with an info text and a number beside two small lamp pictures": no holder or place is given for it.
FABS_PLACE(row, createPopView);
// A page of thirteen lamp places within 750 by 1624, one item of the lamp list, drawn from its top-left
// corner.
FABS_PLACE(in("createMainView", "_cusListView").box(750, 1624), createLampPosition);
// "Red packets go into `_gRedPacket`", which lies "at (163, −1220), the left end of the bar"; where a packet stands
// on the bar is not given.
FABS_PLACE(in("createMainView", "_gRedPacket"), createRedPacket);
// "Notice rows into `_gNoticeContent`": "a row at its origin ends at the screen's right edge".
FABS_PLACE(in("createMainView", "_gNoticeContent").at(0, 0), createNoticeItem);
// "Send items into `_gSend`", which lies "at y −440" of the send bar, on the screen's left edge; where an item stands
// in it is not given, which is left to the controller. An item is "one lamp choice": its three buttons at its origin
// and, below them, its name, score and number "on x 0". It stands at the group's origin until the controller places
// it.
FABS_PLACE(in("createMainView", "_gSend")
               .larger(edge::left, "a choice waits at the send group's origin, on the screen's left edge"),
           createSendItem);
// "One lamp (`createLampItem`) to an anchor", the anchors being the empty groups `g1` to `g13` of a page.
FABS_PLACE(in("createLampPosition", "g1").at(0, 0), createLampItem);
}  // namespace assets::fabs::active::lampView::mainViewFabs
