// The piggy bank, which fills up until the player buys it.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::piggyBankView::piggyBankViewFabs {
namespace {

// Shared by three plates: stretched as a nine-slice to 500 by 34 under the progress text, and used
// as a plain picture 24 high under the minimum and maximum values, so a new picture has to suit
// both uses.
constexpr std::string_view kValuePlate = "assets/newImage/scene/piggyBank/bg/bg4.png";

// Two bars share one place, width and value, and each brings its own track, so the green one,
// inserted later, covers the orange one while both are visible. The frame goes in first to lie
// behind them, the hourglass and the light group after them to lie in front.
void addBar(Handle panel) {
  auto addLayer = [&](std::string_view tag, std::string_view fill) {
    ProgressOptions bar{.sBgPath = art::barTrack, .sProgressPath = fill, .iBgWidth = 348};
    panel.insertWithTag(tag, newProgress(bar)).at(0, 214).setValue(50);
  };
  panel.insertWithTag("imgBarFrame", newImage("assets/newImage/scene/piggyBank/bg/bg2.png")).at(0, 193.9999);
  addLayer("_progress", art::orangeFill);
  addLayer("_greenProgress", art::greenFill);
  panel.insertWithTag("_imgHourglass", newImage("assets/newImage/scene/piggyBank/other/other2.png")).at(0, 214);
  panel.insertWithTag("_gProgressLight", newGroup()).at(0, 214);
  panel.insertWithTag("_imgRtxtProBg", newSprite9Image({kValuePlate, {5, 60, 5, 60}, 500, 34})).at(0, 268);
  panel.insertWithTag("_rtxtPro", newRichText()).at(0, 268);
}

// The price and the red dot are siblings of the button, not its children, so moving or hiding the
// button alone leaves them where they are.
void addBuyButton(Handle panel) {
  panel.insertWithTag("imgBuyBase", newImage("assets/newImage/scene/piggyBank/bg/bg5.png")).at(0, 418);
  ButtonOptions buy{"assets/newImage/scene/piggyBank/btn/btn1.png",
                    "assets/newImage/scene/piggyBank/btn/btn1_over.png"};
  panel.insertWithTag("_btnBuy", newButton(buy)).at(0, 380);
  panel.insertWithTag("_imgBtnBuyRed", newImage(art::redDot)).at(85, 352);
  panel.insertWithTag("_txtPrice", newStrokeText({.text = "66", .size = 36, .strokeColor = {99, 67, 35}})).at(0, 380);
}

/// The bar's two ends and the marker above it.
void addBarMarks(Handle panel) {
  // The bar is 348 wide around x 0, so it ends at -174 and 174, and each icon stands 58 beyond its
  // end.
  panel.insertWithTag("_gMinIcon", newGroup()).at(-232, 186);
  panel.insertWithTag("_gMaxIcon", newGroup()).at(232, 186);
  panel.insertWithTag("imgMinBg", newImage(kValuePlate)).at(-232, 232).height(24);
  panel.insertWithTag("_txtMinValue", newText({.text = "666"})).at(-232, 232);
  panel.insertWithTag("imgMaxBg", newImage(kValuePlate)).at(232, 232).height(24);
  panel.insertWithTag("_txtMaxValue", newText({.text = "666"})).at(232, 232);

  // Plate, arrow, amount and icon are children of this group, so moving the group along x carries
  // them together; x 0 is the bar's middle, which matches the starting value of 50.
  auto marker = panel.insertWithTag("_gAccrue", newGroup()).at(0, 172);
  marker.insertWithTag(
      "_imgAccrueBg", newSprite9Image({"assets/newImage/scene/piggyBank/other/other4.png", {10, 10, 10, 10}, 100, 34}));
  // The plate's lower edge is at y 17, so the arrow, centred at 22, sticks out below it towards
  // the bar.
  marker.insertWithTag("imgArrow", newImage("assets/newImage/scene/piggyBank/other/other3.png")).at(0, 22);
  marker.insertWithTag("_txtAccrue", newText({.text = "Xxxx", .color = color::green})).at(14, 0);
  marker.insertWithTag("_gIcon", newGroup()).at(-34, 0);
}

/// On the design canvas; only the note follows the bottom edge.
Prefab createMainView() {
  constexpr std::string_view kClose = "assets/newImage/common/button/btn82.png";
  Prefab root;
  auto panel = root.insertWithTag("_gView", newGroup()).at(375, 657);
  // Centred at canvas y 607, the picture covers y 190.5 to 1023.5; the gift list, at 657 + 505 =
  // 1162, lies below it.
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/piggyBank/bg/bg1.png")).at(0, -50).sized(750, 833);
  panel.insertWithTag("_btnClose", newShrinkButton(kClose, 0.8)).at(280, -308);
  panel.insertWithTag("_gBackLight", newGroup()).at(0, -65);
  panel.insertWithTag("imgTitle", newImage("assets/newImage/scene/piggyBank/title/title1.png")).at(0, -395);
  Sprite9Options timerPlate{"assets/newImage/scene/piggyBank/bg/bg3.png", {21, 120, 18, 120}, natural, 50};
  panel.insertWithTag("_imgTmrBg", newSprite9Image(timerPlate)).at(0, -230);
  panel.insertWithTag("_gJubaopen", newGroup()).at(0, 28);
  panel.insertWithTag("imgBadge", newImage("assets/newImage/scene/piggyBank/other/other1.png")).at(-235, -100);
  panel.insertWithTag("_gChaoZhi", newGroup()).at(-235, -100);
  panel.insertWithTag("_txtAmass", newText({.text = "11111", .size = 28})).at(0, -290);
  panel.insertWithTag("_txtTmr", newText({.text = "111", .color = color::green})).at(0, -230);
  // The helpers insert into the same panel, so the order of these calls is also the drawing order:
  // the marks lie over the bar, and whatever fills the flash group lies over all three.
  addBar(panel);
  addBuyButton(panel);
  addBarMarks(panel);
  panel.insertWithTag("_gBigFlash", newGroup()).at(0, -65);
  // The gift's placement finds this group by its tag path, so a changed tag must be changed there
  // too.
  panel.insertWithTag("_gItemList", newGroup()).at(0, 505);
  // Anchored at its bottom right, the note spans x 10 to 740, and longer text grows upwards.
  root.insertWithTag("_txtTip", newText({.text = "11111", .width = 730, .align = "right"}))
      .at(740, getRelativeOffsetY(1324), BottomRight);
  return root;
}

/// A gift, centred on its origin.
Prefab createGiftItem() {
  Prefab root;
  root.insertWithTag("_gBtn", newGroup());
  root.insertWithTag("_gBtnTxt", newGroup()).at(0, 50);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(50, -40);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createGiftItem);
// The panel group stands at the fixed point (375, 657) of the design canvas, the bottom note outside it.
FABS_PLACE(screen, createMainView);
// A gift cell, "three children around the cell's origin": "the cells go into `_gItemList` of the panel", "an empty
// group 505 below the origin", and "how it spaces them" is the controller's.
FABS_PLACE(in("createMainView", "_gView/_gItemList").centredOnOrigin(), createGiftItem);
}  // namespace assets::fabs::active::piggyBankView::piggyBankViewFabs
