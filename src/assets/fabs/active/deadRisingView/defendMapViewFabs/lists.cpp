// The zombie siege's lists of zombies and of alliances to send them against, and its message panel.
#include "assets/fabs/active/deadRisingView/siegeParts.hpp"

namespace assets::fabs::active::deadRisingView::defendMapViewFabs {
namespace {

constexpr std::string_view kFigureMask = "assets/image/other/mask2.jpg";
constexpr std::string_view kRowLine = "assets/newImage/common/line/line3.png";
constexpr std::string_view kCardLine = "assets/newImage/common/line/line4.png";
constexpr std::string_view kActionButton = "assets/newImage/common/button/btn2.png";
constexpr Insets kPanelInsets{50, 37, 50, 43};
constexpr TextOptions kZombieName{.size = 26, .color = color::amber};
constexpr TextOptions kThrowerName{.size = 20, .color = {247, 234, 192}};
constexpr Color kMessageCream{251, 233, 186};

/// The third tab starts with the second's caption; the controller names it.
void addTabs(Handle tabs, Point first, Point second, Point third) {
  tabs.insertWithTag("btn1", newTabButton("防守消息", 25)).at(first);
  tabs.insertWithTag("btn2", newTabButton("仇人列表", 25)).at(second);
  tabs.insertWithTag("btn3", newTabButton("仇人列表", 25)).at(third);
}

void addSortPlaces(Handle root, Point origin, Num maskY, Point selector) {
  auto sort = root.insertWithTag("gZombieSort", newGroup()).at(origin);
  sort.insertWithTag("_gSortMask", newGroup()).at(-375, maskY);
  sort.insertWithTag("_gSort", newGroup()).at(selector);
}

/// A row's clipped picture and the HP bar under it.
void addZombie(Handle row, std::string_view windowTag, Num figureX, Num figureScale) {
  auto window = row.insertWithTag(windowTag, newContainer(658, 320)).at(0, 2);
  auto backdrop = window.insertWithTag("imgBg", newImage("assets/newImage/scene/deadRising/bg/img16.png"));
  backdrop.at(-177.2217, 7.930298).sized(320.2102, 316.8513).scaled(1.34);
  auto figure = window.insertWithTag("Mask_4", cui::newGroup()).at(-181.1828, 95.51).mask(kFigureMask);
  figure.insertWithTag("_gImgZombie", newGroup()).at(figureX, -24.38).scaled(figureScale);

  auto hp = row.insertWithTag("_gHp", newGroup()).at(0, 143);
  addHpBar(hp, 656);
  hp.insertWithTag("_txtCurTHp", newText({.size = 20}));
}

void addIndex(Handle parent, Point badge, Point number, Num size = 24) {
  parent.insertWithTag("imgRank", newImage(art::rankBadge)).at(badge);
  parent.insertWithTag("_txtIndex", newText({.text = "100", .size = size})).at(number);
}

Owned newStat(Num size = 24) { return newRichText({.size = size, .anchorX = 0, .color = color::grey}); }

Owned newActionButton() {
  return newOverButton(kActionButton, {.text = "Button", .isStroke = true, .strokeColor = {77, 40, 24}});
}

/// The zombies at the gate, a popup about its origin. `_gDataView` takes the chosen tab's list.
Prefab createZbListView() {
  Prefab root;
  root.insertWithTag("_box", common::commonBox1166::createCommonBox946()).at(-0.0007, -484.9727);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/deadRising/title/imgTitle4.png"))
      .at(0.1521, -485.6057);
  root.insertWithTag("_imgBg1", newPanel(658, 994.9421, kPanelInsets)).at(0.0003, -375.0637, Top);
  root.insertWithTag("_imgBg2", newImage("assets/newImage/scene/deadRising/bg/img9.png")).at(-0.0002, -313.31);

  auto buffs = root.insertWithTag("_gBuff", newGroup()).at(-0.0007, -281.302);
  auto addBuff = [&](std::string_view name, std::string_view icon, Num x) {
    auto buff = buffs.insertWithTag(Joined("g", name), newGroup()).at(x, 0);
    buff.insertWithTag("imgIcon", newImage(icon)).scaled(1.31);
    buff.insertWithTag(Joined("_txtBuff", name), newText({.color = color::warning})).at(85, 0);
  };
  addBuff("Hp", kHpBuff, -287.75);
  addBuff("Sp", kSpeedBuff, -60.75);
  addBuff("Atk", kAttackBuff, 166.2499);
  root.insertWithTag("_rtxtZombieNum", newBodyText({.text = "XXXXXX：500"})).at(-321.5815, -344.55, Left);

  auto tabs = root.insertWithTag("_gTab", newGroup()).at(0.153, -392.66);
  addTabs(tabs, {-246, -12}, {-82, -11.6514}, {82, -11.6514});
  tabs.insertWithTag("_imgRed", newImage(art::redCount)).at(-11.95, -36.7152).flipped();
  root.insertWithTag("_gDataView", newGroup()).at(-0.0007, -375.5626);
  root.insertWithTag("_txtTip", newText({.text = "XXXXXXX", .size = 30})).at(0.1604, 88.9799);
  addSortPlaces(root, {-0.0007, -589.19}, -30, {151.85, 244.81});
  return root;
}

/// A zombie's row, centred on its origin.
Prefab createZbListItem1() {
  constexpr double kLeft = -64.87;
  Prefab root;
  root.insertWithTag("imgLine", newSprite9Image({kCardLine, {1, 29, 1, 29}})).at(0.0004, 166);
  addZombie(root, "container_16", -5.870001, 0.83);

  auto thrower = root.insertWithTag("_gThrowName", newGroup()).at(-181.76, 83.94);
  thrower.insertWithTag("imgBg", newImage(art::plate)).at(0, 42.4306, Bottom).sized(204.1572, 52.8247);
  thrower.insertWithTag("_txtThrowName", newText(kThrowerName)).at(0, 5);
  thrower.insertWithTag("_txtThrowArea", newText(kThrowerName)).at(0, 27);

  auto details = root.insertWithTag("gInfo", newGroup()).at(26, 0);
  details.insertWithTag("_txtName", newText(kZombieName)).at(kLeft, -105.2999, Left);
  details.insertWithTag("_txtID", newStat()).at(kLeft, -55.5372);
  details.insertWithTag("_txtAtk", newStat()).at(kLeft, -25.9027);
  details.insertWithTag("_txtSpeed", newStat()).at(kLeft, 3.7317);
  details.insertWithTag("_txtEffect", newStat()).at(kLeft, 33.366);
  details.insertWithTag("_txtTime", newStat()).at(kLeft, 63.0004);
  details.insertWithTag("_btn", newActionButton()).at(202.38, -99.54).sized(159.4504, 73.1515);
  return root;
}

/// A row of texts, 658 x 139 about its origin.
Prefab createZbListItem2() {
  constexpr double kLeft = -255.0728;
  Prefab root;
  root.insertWithTag("rect_23", newTouchArea(658, 139)).at(0, -86.0001, Top);
  root.insertWithTag("imgLine", newImage(kRowLine)).at(0, 53).width(655);
  auto details = root.insertWithTag("gInfo", newGroup());
  details.insertWithTag("_txtName", newText()).at(kLeft, -48.4178, Left);
  details.insertWithTag("_rtxt1", newRichText({.width = 563.0931})).at(kLeft, -24.21, TopLeft);
  details.insertWithTag("_rtxt2", newRichText({.color = {255, 0, 0}})).at(kLeft, 23, Left);
  details.insertWithTag("_txtTime", newText({.size = 20})).at(315.09, -55.76, Right);
  addIndex(details, {-293.7305, -48.1974}, {-295.9747, -47.6751});
  return root;
}

void addAwardNotes(Handle card) {
  constexpr TextOptions kHeading{.size = 26, .color = {255, 218, 171}};
  constexpr TextOptions kNote{.size = 20, .color = color::grey};
  auto addNote = [&](Handle parent, int number, Num y) {
    auto note = parent.insertWithTag(Joined("gRightTip", number), newGroup()).at(-300.6607, y);
    note.insertWithTag("imgBullet", newImage("assets/newImage/scene/deadRising/bg/img13.png")).anchor(Left);
    note.insertWithTag(Joined("_txtRightTip", number), newText(kNote)).at(13, 0, Left);
  };
  auto notes = card.insertWithTag("_gDown", newGroup()).at(0, 260.0051);
  auto first = notes.insertWithTag("gTip1", newGroup()).at(0, 2);
  first.insertWithTag("imgBg", newImage(art::headingPlate));
  first.insertWithTag("_txtAtkAwardTip1", newText(kHeading));
  addNote(notes, 1, 40);
  addNote(notes, 2, 190);

  auto second = notes.insertWithTag("_gTip2", newGroup()).at(0, 310.73);
  second.insertWithTag("imgLine", newImage(kCardLine)).width(595.7778);
  second.insertWithTag("imgBg", newImage(art::headingPlate)).anchor(Top);
  second.insertWithTag("_txtAtkAwardTip2", newText(kHeading)).at(0, 20);
  second.insertWithTag("txtTip1", newText(kNote)).at(285.05, 207.853, Right);
  addNote(second, 3, 61);
}

/// A zombie's card with its awards, 655 x 820, hanging from its origin.
Prefab createZbListItem3() {
  constexpr std::string_view kCard = "assets/newImage/scene/deadRising/bg/img12.png";
  constexpr double kLeft = -108.8729;
  Prefab root;
  root.insertWithTag("_imgBg1", newPanel(655, 820)).anchor(Top);
  root.insertWithTag("_imgBg", newSprite9Image({kCard, {401, 235, 315, 235}, natural, 800})).at(0.0002, 5.5012, Top);
  auto figure = root.insertWithTag("Mask_5", cui::newGroup()).at(-170.93, 188.24).scaled(1.73).mask(kFigureMask);
  figure.insertWithTag("_gImgZombie", newGroup()).at(4.84, 25.02).scaled(0.42);

  auto details = root.insertWithTag("gInfo", newGroup()).at(79.9997, 145.0043);
  details.insertWithTag("_txtName", newText(kZombieName)).at(kLeft, -88.2999, Left);
  addIndex(details, {-356.1063, -90.4137}, {-358.35, -89.8937}, 35);
  details.insertWithTag("_txtHp", newStat()).at(kLeft, -48.3947);
  details.insertWithTag("_txtAtk", newStat()).at(kLeft, -17.3964);
  details.insertWithTag("_txtSpeed", newStat()).at(kLeft, 13.6021);
  details.insertWithTag("_txtEffect", newStat()).at(kLeft, 44.6003);
  addAwardNotes(root);
  return root;
}

/// The popup from which zombies are sent, about its origin. `_gDataView` takes the chosen tab's list.
Prefab createDeployListView() {
  Prefab root;
  root.insertWithTag("_box", common::commonBox1166::createCommonBox946()).at(0, -469.8369);
  auto title = root.insertWithTag("imgTitle", newImage("assets/newImage/scene/deadRising/title/imgTitle3.png"));
  title.at(0.15, -470.4304).sized(164, 46);
  root.insertWithTag("imgBg1", newPanel(658, 983.1821, kPanelInsets)).at(0.0004, -371.3376, Top);
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(0, -387.5313);
  addTabs(tabs, {-246.56, -11.6512}, {-83, -11.6512}, {81, -11.6512});
  root.insertWithTag("_gDataView", newGroup()).at(0, -369.3863);
  root.insertWithTag("_txtTip", newText({.text = "XXXXXXX", .size = 30})).at(0, 87);
  addSortPlaces(root, {0, -507.1096}, -94, {227.89, 107.985});
  return root;
}

/// An alliance's row, 658 x 195 about its origin. The stamp takes the button's place once it is out.
Prefab createDeployListItem1() {
  constexpr Color kValue{234, 226, 213};
  Prefab root;
  root.insertWithTag("rect_24", newTouchArea(658, 195)).at(0, -95.6195, Top);
  root.insertWithTag("imgLine", newImage(kRowLine)).at(0, 99).width(655);

  auto details = root.insertWithTag("gInfo", newGroup());
  details.insertWithTag("_txtName", newText({.size = 26, .color = {238, 176, 90}})).at(-255.0726, -51.4179, Left);
  details.insertWithTag("_rtxtNumberNum", newRichText({.width = 563.0931, .color = kValue}))
      .at(-255.0728, -20.209, TopLeft);
  details.insertWithTag("_rtxtPower", newRichText({.color = kValue})).at(-255.0728, 34, Left);
  addHpBar(details, 574).at(0, 81.05).scaled(1.1388, 1);
  details.insertWithTag("_rtxtDoorHp", newRichText({.size = 20})).at(0, 80);
  addIndex(details, {-293.7303, -51.2}, {-295.9746, -50.6752});

  root.insertWithTag("_btn", newActionButton()).at(234.25, 0).sized(150.9662, 71.6652);
  auto stamp = root.insertWithTag("_imgOut", newImage("assets/newImage/common/tip/tip10.png"));
  stamp.at(234.39, -1.0478).sized(125.982, 75.0811);
  return root;
}

/// A sent zombie's row, centred on its origin.
Prefab createDeployListItem2() {
  constexpr double kLeft = -74.87;
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/deadRising/bg/img10.png", {29, 29, 29, 29}}));
  addZombie(root, "container", -7.870001, 0.78);

  auto thrower = root.insertWithTag("gThrowName", newGroup()).at(-176.76, 93.94);
  thrower.insertWithTag("imgBg", newImage(art::plate)).sized(204.1572, 34.7014);
  thrower.insertWithTag("_txtThrowName", newText(kThrowerName));

  auto details = root.insertWithTag("gInfo", newGroup()).at(26, 0);
  details.insertWithTag("_txtName", newText(kZombieName)).at(kLeft, -105.3002, Left);
  details.insertWithTag("_txtAtkName", newStat(22)).at(kLeft, -73.04);
  details.insertWithTag("_txtDoorAtk", newStat(22)).at(kLeft, -41.7803);
  details.insertWithTag("_txtSpeed", newStat(22)).at(kLeft, -10.5202);
  details.insertWithTag("_txtTime", newStat(22)).at(kLeft, 20.7397);
  details.insertWithTag("_txtTime2", newStat(20)).at(kLeft, 52);
  details.insertWithTag("_txtScore", newStat(22)).at(kLeft, 52).hidden();
  return root;
}

/// The message panel with its three sections, about its origin.
Prefab createLeaveMsgView() {
  constexpr std::string_view kPlate = "assets/newImage/scene/deadRising/bg/img11.png";
  constexpr Point kSummary[] = {
      {-232.323, -132.33}, {66.26, -132.33}, {-232.323, -99.45}, {66.26, -99.45}, {-232.323, -66.57}};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kPlate, {50, 50, 50, 50}})).at(-14, -342.0412, Top);
  root.insertWithTag("_txtTip1", newText({.color = kMessageCream})).at(0, -229.65);
  root.insertWithTag("_txtTip2", newText({.color = color::yellow})).at(0, -180);
  root.insertWithTag("_txtTip3", newText({.color = color::yellow})).at(0, -16);
  root.insertWithTag("_txtTip4", newText({.color = color::yellow})).at(0, 133);

  auto summary = root.insertWithTag("_gUp", newGroup());
  for (int i = 0; i < 5; ++i) {
    summary.insertWithTag(Joined("txt", i + 1), newText({.size = 22, .color = kMessageCream})).at(kSummary[i], Left);
  }
  root.insertWithTag("_gMid", newGroup());
  root.insertWithTag("_tbView", newVerticalScrollView(542, 227)).at(0, 160.42, Top);
  root.insertWithTag("_txtNoTip", newText()).at(0, 271.8);
  auto button = root.insertWithTag("_btn", newOverButton(kActionButton, {.text = "Button", .size = 22}));
  button.at(0, 419.64).sized(127.7024, 56.6481);
  root.insertWithTag("_txtNoTip1", newText()).at(0, 56.67);
  return root;
}

/// A message of one line, hanging from its origin.
Prefab createLeaveMsgItem() {
  Prefab root;
  auto line = root.insertWithTag("gInfo", newGroup()).at(0, 42);
  line.insertWithTag("_txtName", newRichText({.size = 22, .color = kMessageCream})).at(-233, -39.2222, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createZbListView, createZbListItem1, createZbListItem2, createZbListItem3, createDeployListView,
            createDeployListItem1, createDeployListItem2, createLeaveMsgView, createLeaveMsgItem);
// Each is laid out around the root's origin on the centre line: the lists' 1166-high frames reach from about 510
// above the origin to 650 below it, and the message panel has a plate of its own with no frame.
FABS_PLACE(popup, createZbListView, createLeaveMsgView, createDeployListView);
// The data groups stand on the content plates' top edges, and the controller fills them with the selected tab's rows
// from there: the first row's top at the group's origin. A zombie row's picture reaches 158 above its origin, a text
// row's touch area 86 above it; the zombie card hangs from its top edge.
FABS_PLACE(in("createZbListView", "_gDataView").at(0, 158), createZbListItem1);
FABS_PLACE(in("createZbListView", "_gDataView").at(0, 86.0001), createZbListItem2);
// "A zombie card. 655 wide and 820 high, hanging from the row's origin (its top edge)".
FABS_PLACE(in("createZbListView", "_gDataView").box(655, 820, 327.5, 0), createZbListItem3);
// An alliance row, "658 by 195", whose touch area is "anchored at its top centre at (0, −95.6195)", and a deployed
// zombie's row, "658 wide", whose "picture container reaches from 158 above the row's origin": each goes in with its
// top at the group's origin, "at the plate's top edge".
FABS_PLACE(in("createDeployListView", "_gDataView").at(0, 95.6195).box(658, 195, 329, 95.6195), createDeployListItem1);
FABS_PLACE(in("createDeployListView", "_gDataView").at(0, 158).box(658, 0).origin(329, 158), createDeployListItem2);
// `_tbView`, "542 wide and 227 high, ... anchored at its top centre" on the panel's centre line, "receives the message
// rows of `createLeaveMsgItem`", whose "message begins 233 units left of the row's origin and about 3 below it": the
// rows hang from the view's centre line, one under the other.
FABS_PLACE(in("createLeaveMsgView", "_tbView").onCentreLine(), createLeaveMsgItem);
}  // namespace assets::fabs::active::deadRisingView::defendMapViewFabs
