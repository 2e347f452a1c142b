// The knockout rounds' page and the rows of its bracket, each 750 wide from its top-left corner.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::newRefuteView::refuteViewFabs {
namespace {

constexpr std::string_view kOuterPlate = "assets/newImage/scene/newRefute/image/nameBg2.png";
constexpr std::string_view kMiddlePlate = "assets/newImage/scene/newRefute/image/nameBg1.png";
constexpr std::string_view kMiddleFrame = "assets/newImage/scene/newRefute/image/image2.png";
constexpr std::string_view kWinLine = "assets/newImage/scene/newRefute/image/line3.png";
constexpr std::string_view kLoseLine = "assets/newImage/scene/newRefute/image/line4.jpg";

/// The knockout rounds, laid out upwards from the canvas's bottom-left corner.
Prefab createOutRoundView() {
  Prefab root;
  auto top = root.insertWithTag("gTop", newGroup()).at(375, -1241);
  top.insertWithTag("imgTop", newImage("assets/newImage/scene/newRefute/image/top1.png")).sized(750, 43);

  auto page = root.insertWithTag("gList", newGroup()).at(375, -1218);
  page.insertWithTag("_gListBg", newGroup()).at(0, 325);
  page.insertWithTag("_gEventTitle", newGroup()).at(0, 35);
  const CusListOptions bracket{.width = 750, .height = getRelativeOffsetY(560), .isBounceEnabled = true};
  page.insertWithTag("_listRound", newColumnList(bracket)).at(0.7997, 80, Top);
  auto addBand = [&](std::string_view tag, std::string_view path, Num height, double designY) {
    return page.insertWithTag(tag, newImage(path)).at(0, getRelativeOffsetY(designY)).sized(750, height);
  };
  addBand("imgShade", "assets/newImage/scene/newRefute/image/mask1.png", 15, 647).anchor(Bottom);
  addBand("imgBar", "assets/newImage/scene/newRefute/image/image1.png", 79, 812.9999);
  addBand("imgPanel", "assets/newImage/scene/newRefute/image/image7.jpg", 129, 712);

  auto draw = page.insertWithTag("_gDraw", newGroup()).at(0, getRelativeOffsetY(0));
  draw.insertWithTag("_btnDraw", common::newBtn_yellow::createBtn()).at(0, 697);
  draw.insertWithTag("_imgDrawRed2", newImage(art::redDot)).at(65.5759, 677.3598);

  auto buttons = page.insertWithTag("gBtn", newGroup()).at(0, getRelativeOffsetY(0));
  for (const char* tag : {"_btnFight", "_btnFightDetail", "_btnReadyFight"}) {
    buttons.insertWithTag(tag, common::newBtn_yellow::createBtn()).at(0, 712).scaled(1.4);
  }
  buttons.insertWithTag("_imgFightRed2", newImage(art::redDot)).at(96.0909, 685.0382);
  page.insertWithTag("_rTxtTip1", newBodyText({.size = 22})).at(0, getRelativeOffsetY(752));
  return root;
}

/// The ticket of the knockout draw, centred on its origin.
Prefab createOutDrawItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/newRefute/image/image13.png"));
  root.insertWithTag("_txtDrawID", newText({.text = "1", .size = 34, .color = {242, 203, 177}})).at(1, -83);
  return root;
}

struct Column {
  std::string_view name;
  int x;
  int inward;  ///< the sign of x towards the row's middle
};
constexpr Column kLeft{"Left", 120, 1}, kMiddle{"Mid", 375, 0}, kRight{"Right", 630, -1};

Handle addColumn(Handle row, const Column& column, Num y) {
  return row.insertWithTag(Joined("g", column.name), newGroup()).at(column.x, y);
}

void addName(Handle slot, const Column& column, int number, Color fill) {
  slot.insertWithTag(Joined("_rTxt", column.name, number),
                     newRichText({.text = "WWWWWWWW", .size = 22, .color = fill}));
}

void addMiddleName(Handle slot, int number, Color fill) {
  slot.insertWithTag("imgBg", newImage(kMiddlePlate));
  addName(slot, kMiddle, number, fill);
}

/// Two slots, `spread` above and below the column's origin.
void addPair(Handle pair, const Column& column, int spread, bool hasFirstPlate = true) {
  for (int number : {1, 2}) {
    auto slot = pair.insertWithTag(Joined("g", column.name, number), newGroup()).at(0, number == 1 ? -spread : spread);
    auto plate = slot.insertWithTag(Joined("_g", column.name, "Bg", number), newGroup());
    if (number == 2 || hasFirstPlate) plate.insertWithTag("imgBg", newImage(kOuterPlate));
    addName(slot, column, number, color::grey);
  }
}

/// Three pairs side by side, without connectors.
Prefab createOutItem1() {
  constexpr double kSlotStep = 60.5;
  Prefab root;
  root.insertWithTag("rect_27", newTouchArea(750, 115)).anchor(TopLeft);
  auto addLitPair = [&](const Column& column) {
    constexpr std::string_view kLight = "assets/newImage/scene/newRefute/image/image12.png";
    auto pair = addColumn(root, column, 28);
    for (int number : {1, 2}) {
      auto slot = pair.insertWithTag(Joined("_g", column.name, number), newGroup()).at(0, (number - 1) * kSlotStep);
      slot.insertWithTag("imgBg", newImage(kOuterPlate));
      addName(slot, column, number, color::grey);
      slot.insertWithTag(Joined("_img", column.name, "Light", number), newImage(kLight));
    }
  };
  addLitPair(kLeft);
  auto middle = addColumn(root, kMiddle, 28);
  addMiddleName(middle.insertWithTag("gMid1", newGroup()), 1, color::grey);
  addMiddleName(middle.insertWithTag("gMid2", newGroup()).at(0, kSlotStep), 2, color::grey);
  addLitPair(kRight);
  return root;
}

/// The places for a pair's line pieces, and the two connectors that end `reach` from the pair's centre.
void addConnectors(Handle pair, const Column& column, int reach, Num winWidth, Num loseWidth) {
  auto lines = pair.insertWithTag(Joined("_g", column.name, "Line"), newGroup());
  lines.insertWithTag(Joined("_g", column.name, "Line1"), newGroup()).at(93 * column.inward, -27);
  lines.insertWithTag(Joined("_g", column.name, "Line2"), newGroup()).at(93 * column.inward, 27);
  const Point end{reach * column.inward, 0};
  const Anchor innerEnd = column.inward > 0 ? Right : Left;
  lines.insertWithTag(Joined("_img", column.name, "Line1"), newImage(kWinLine)).at(end, innerEnd).width(winWidth);
  lines.insertWithTag(Joined("_img", column.name, "Line2"), newSprite9Image({kLoseLine, {1, 6, 1, 6}, loseWidth}))
      .at(end, innerEnd);
}

Prefab joinedPairs(Num height, int pairY) {
  Prefab root;
  root.insertWithTag("rect_28", newTouchArea(750, height)).anchor(TopLeft);

  auto left = addColumn(root, kLeft, pairY);
  addPair(left, kLeft, 28, false);
  addConnectors(left, kLeft, 140, 26.2, 26);

  auto middle = addColumn(root, kMiddle, pairY - 45);
  middle.insertWithTag("imgFrame", newImage(kMiddleFrame)).at(0, 45);
  addMiddleName(middle.insertWithTag("gMid1", newGroup()).at(0, 22), 1, color::highlight);
  addMiddleName(middle.insertWithTag("gMid2", newGroup()).at(0, 67), 2, color::highlight);

  auto right = addColumn(root, kRight, pairY);
  addPair(right, kRight, 28);
  addConnectors(right, kRight, 142, 28, 28);
  return root;
}

/// Two pairs joined to a frame of their winners.
Prefab createOutItem2() { return joinedPairs(140, 70); }

/// The same under an empty band.
Prefab createOutItem3() { return joinedPairs(220, 155); }

void addSemiFinal(Handle root, const Column& column) {
  auto pair = addColumn(root, column, 340);
  addPair(pair, column, 50);
  auto lines = pair.insertWithTag(Joined("_g", column.name, "Line"), newGroup());
  for (int number : {1, 2}) {
    const int y = number == 1 ? -50 : 50;
    lines.insertWithTag(Joined("_g", column.name, "Line", number), newGroup()).at(93 * column.inward, y);
    lines.insertWithTag(Joined("_g", column.name, "Line4_", number), newGroup()).at(-93 * column.inward, y);
  }
  auto connector = lines.insertWithTag("imgLine", newImage(kWinLine));
  connector.at(kMiddle.x - column.x, 0, column.inward > 0 ? Right : Left).width(141);
}

/// The last four: two pairs and three single places in the middle.
Prefab createOutItem4() {
  Prefab root;
  addSemiFinal(root, kLeft);
  auto middle = addColumn(root, kMiddle, 0);
  auto addPlace = [&](int number, Num y, Num lineLength = {}) {
    auto slot = middle.insertWithTag(Joined("gMid", number), newGroup()).at(0, y);
    if (lineLength.isGiven()) {
      slot.insertWithTag(Joined("_imgLine", number), newImage(kWinLine)).at(0, 20, Left).width(lineLength).rotated(90);
    }
    slot.insertWithTag("imgFrame", newSprite9Image({kMiddleFrame, {5, 5, 5, 5}, natural, 75}));
    addMiddleName(slot, number, color::highlight);
  };
  addPlace(1, 130, 70);
  addPlace(2, 240, 79);
  addPlace(3, 450);
  addSemiFinal(root, kRight);
  return root;
}

}  // namespace

FABS_MODULE(createOutRoundView, createOutDrawItem, createOutItem1, createOutItem2, createOutItem3, createOutItem4);
// The knockout stage view is one of the "stage views: they are laid out from the bottom-left corner of the design
// canvas as their origin", in the main page's `_gMid`.
FABS_PLACE(in("createMainView", "_gMid").box(750, 1334, 0, 1334), createOutRoundView);
// "The bracket rows that fill the bracket list, each 750 wide", drawn from their top-left corner: "row 115 high (touch
// area `rect_27`, 750 by 115)", "row 140 high (touch area `rect_28`, 750 by 140)", the third on a touch area 750 by
// 220, and the last "with no touch area and no background".
FABS_PLACE(in("createOutRoundView", "gList/_listRound").box(750, 115), createOutItem1);
FABS_PLACE(in("createOutRoundView", "gList/_listRound").box(750, 140), createOutItem2);
FABS_PLACE(in("createOutRoundView", "gList/_listRound").box(750, 220), createOutItem3);
FABS_PLACE(in("createOutRoundView", "gList/_listRound").box(750, 0).origin(0, 0), createOutItem4);
// "The ticket of the knockout draw", its picture "centred on the origin"; "where it shows `createOutDrawItem`" is the
// screen controller's matter, so it is shown alone.
FABS_PLACE(row.centredOnOrigin(), createOutDrawItem);
}  // namespace assets::fabs::active::newRefuteView::refuteViewFabs
