// The auto-play screen, its activity panels, and the blocks of options that go into them.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::active::activeView::activeViewFabs {
namespace {

constexpr Color kOptionGrey{171, 171, 170}, kTitleWhite{237, 237, 239};
constexpr std::string_view kPanelBox = "assets/newImage/scene/auto/image8.png";
constexpr Insets kBoxInsets{33, 33, 33, 33};

void addUpperPart(Handle root) {
  auto top = root.insertWithTag("_gTop", newGroup()).at(0, 1334);
  top.insertWithTag("imgScene", newImage("assets/newImage/scene/auto/bg1.jpg")).at(375, -1037).sized(750, 445);
  top.insertWithTag("imgFigure", newImage("assets/image/scene/auto/other/1.png")).at(375, -956);
  top.insertWithTag("imgTipBg", newImage("assets/newImage/common/box/6.png")).at(375, -789).sized(750, 71);
  top.insertWithTag("_txtTip", newRichText({.size = 22, .color = kTitleWhite})).at(375, -791);
  top.insertWithTag("_imgDialog", newSprite9Image({"assets/image/scene/auto/image/6.png", {39, 91, 39, 91}}))
      .at(568, -1131)
      .height(110);
  top.insertWithTag("_txtDialog", newRichText({.size = 25})).at(576, -1142);
  top.insertWithTag("imgTimeBg", newSprite9Image({"assets/image/scene/auto/image/5.png", {19, 81, 19, 81}, 500}))
      .at(375, -1214);
  top.insertWithTag("_txtTime", newRichText({.color = color::yellow})).at(375, -1214);
  top.insertWithTag("_btnStream", newOverButton("assets/newImage/scene/auto/btn1.png")).at(660, -924);
  top.insertWithTag("_gSort", newGroup()).at(600, -720);
}

/// Full screen; the panels scroll behind everything else.
Prefab createAutoSy() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/auto/image2.png")).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gScrollView", newGroup());
  addUpperPart(root);
  auto bar = root.insertWithTag("_gTitle", common::topView6::createTopView()).at(375, 36);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/auto/cn_1.png"));

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("imgBottomBg", newImage("assets/newImage/scene/auto/image1.png"))
      .at(375, 90, Bottom)
      .sized(750, 210);
  auto buttons = bottom.insertWithTag("_gBtnBottom", newGroup());
  buttons.insertWithTag("_btnKeep", common::newBtn_yellow::createBtn()).at(250, -55);
  buttons.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(500, -55);
  return root;
}

/// An activity's icon under all three of its covers, centred on its origin.
Prefab createAutoIcon() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/auto/image11.png")).at(0, 39);
  root.insertWithTag("_txtName", newRichText({.size = 20})).at(0, 39);
  auto lock = root.insertWithTag("_gLock", newGroup());
  lock.insertWithTag("imgVeil", newSprite9Image({"assets/newImage/scene/auto/image13.png", {9, 9, 9, 9}, 107, 107}));
  lock.insertWithTag("_txtLock", newBodyText({.size = 20, .width = 115, .align = 0.5}));
  root.insertWithTag("_imgRedLock", newImage("assets/newImage/scene/auto/image14.png"));
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/auto/image12.png"));
  return root;
}

/// An activity's panel, hanging from its origin.
Prefab createAutoItem() {
  Prefab root;
  root.insertWithTag("_imgOutBox", newSprite9Image({kPanelBox, kBoxInsets, 676, 200})).anchor(Top);
  root.insertWithTag("_imgInBox", newSprite9Image({"assets/newImage/scene/auto/image9.png", kBoxInsets, 630}))
      .at(0, 65, Top);
  root.insertWithTag("_txtTitle", newRichText({.color = kTitleWhite})).at(-309, 38, Left);
  root.insertWithTag("_txtInfo", newRichText({.size = 22, .color = kOptionGrey, .valign = 0.5})).at(-287, 113, Left);
  root.insertWithTag("_gIsOpen", newGroup()).at(250, 51);
  return root;
}

/// A locked activity's panel, hanging from its origin.
Prefab createAutoLockItem() {
  Prefab root;
  root.insertWithTag("imgOutBox", newSprite9Image({kPanelBox, kBoxInsets, 676})).anchor(Top);
  root.insertWithTag("_txtTitle", newRichText({.color = kTitleWhite})).at(-309, 48, Left);
  root.insertWithTag("_txtLock", newRichText({.text = "", .width = 220, .color = color::grey})).at(215, 48);
  return root;
}

// The blocks of options span x 0 to 750, all but the last.

constexpr double kMargin = 87, kSecondColumn = 390;

Owned newOptionText() { return newRichText({.size = 22, .color = kOptionGrey}); }

Owned newValueBox(Num width, Num height) {
  return newSprite9Image({"assets/image/image9/image2.png", {31, 36, 31, 36}, width, height});
}

void addOption(Handle block, int number, Num y, Num x = kMargin) {
  block.insertWithTag(Joined("_txtTip", number), newOptionText()).at(x, y, Left);
}

void addSeparator(Handle block, Num y) { block.insertWithTag("imgLine", newImage(art::line)).at(375, y).width(614); }

void addInputBacking(Handle block, Num y) {
  block.insertWithTag("_imgInputBg", newImage("assets/image/image9/image235.png")).at(300, y).sized(200, 35);
}

/// Fills `panel` with a row for each of the three court-office buffs, the first icon at (`x`, `y`).
void addBuffCounters(Handle panel, Num top, Num height, double x, double y) {
  panel.insertWithTag("imgBg", newValueBox(430, height)).at(375, top, Top);
  auto addColumn = [&](std::string_view tag, double offset, auto newElement, Num scale = 1, Anchor anchor = Center) {
    for (int row = 1; row <= 3; ++row) {
      panel.insertWithTag(Joined(tag, row), newElement(row)).at(x + offset, y + 70 * (row - 1), anchor).scaled(scale);
    }
  };
  addColumn(
      "imgIcon", 0, [](int row) { return newImage(Joined("assets/image/props/yamen_skill/", row, "_1.png")); }, 0.5);
  addColumn(
      "txtInfo", 45, [](int) { return newOptionText(); }, 1, Left);
  addColumn(
      "btnSub", 240, [](int) { return families::newMinusButton(); }, 0.7);
  addColumn(
      "btnAdd", 340, [](int) { return families::newPlusButton(); }, 0.7);
  addColumn("txtNum", 290, [](int row) { return newRichText({Joined(111 * row), 22}); });
}

/// Three sections of options and two buff counters.
Prefab createAutoContent24() {
  Prefab root;
  addSeparator(root, 128);
  addOption(root, 1, 155);
  addOption(root, 2, 205);
  addOption(root, 3, 205, kSecondColumn);
  addSeparator(root, 239);
  addOption(root, 4, 265);
  addOption(root, 5, 310);
  addOption(root, 6, 310, kSecondColumn);
  addSeparator(root, 343);
  addOption(root, 7, 458);
  addOption(root, 9, 768);
  root.insertWithTag("_txtFree", newOptionText()).at(375, 374);
  addBuffCounters(root.insertWithTag("gAdd1", newGroup()).at(0, 180), 320.999, 226.3527, 200, 365);
  addBuffCounters(root.insertWithTag("gAdd2", newGroup()).at(0, 490), 320.999, 228.7299, 200, 365);
  addSeparator(root, 1058);
  addOption(root, 8, 1088);
  root.insertWithTag("_txtTip10", newRichText({.size = 22, .color = color::warning})).at(375, 406.17);
  return root;
}

/// Three options, an input and one buff counter.
Prefab createAutoContent26() {
  Prefab root;
  addOption(root, 1, 155);
  addSeparator(root, 195);
  addOption(root, 2, 227);
  addOption(root, 3, 271);
  addInputBacking(root, 271);
  addBuffCounters(root.insertWithTag("_gAdd", newGroup()).at(0, 11), 294, 235, 205.38, 341.16);
  return root;
}

/// Five options, the second with three values.
Prefab createAutoContent29() {
  Prefab root;
  addOption(root, 1, 110, 85);
  addOption(root, 2, 170, 85);
  for (int i = 0; i < 3; ++i) root.insertWithTag("imgValueBg", newValueBox(100, 45)).at(250 + 170 * i, 170);
  for (int i = 0; i < 3; ++i) root.insertWithTag(Joined("txtInfo", 110 - i), newOptionText()).at(250 + 170 * i, 170);
  for (int i = 0; i < 3; ++i) addOption(root, 3 + i, 225 + 35 * i, 85);
  return root;
}

/// Two columns of three texts, with no root fields.
Prefab createAutoContent30() {
  Prefab root;
  for (int i = 0; i < 3; ++i) root.insertWithTag(Joined("txtTip", i + 1), newOptionText()).at(80, 105 + 60 * i, Left);
  for (int i = 0; i < 3; ++i) root.insertWithTag(Joined("txtInfo", i + 1), newOptionText()).at(420, 105 + 60 * i, Left);
  return root;
}

/// One option.
Prefab createAutoContent33() {
  Prefab root;
  addOption(root, 1, 160);
  return root;
}

/// Two options, the first with a value on a box.
Prefab createAutoContent36() {
  Prefab root;
  addOption(root, 1, 170);
  addOption(root, 2, 225);
  root.insertWithTag("imgValueBg", newImage("assets/newImage/scene/servant/image/1.png"))
      .at(537.5, 170, Left)
      .width(120);
  addOption(root, 3, 170, 560);
  return root;
}

/// Four options with a button, a check box and an input.
Prefab createAutoContent42() {
  Prefab root;
  addOption(root, 1, 155);
  root.insertWithTag("_btnChoose", common::newBtn_yellow::createBtn()).at(590, 150);
  addSeparator(root, 195);
  addOption(root, 2, 240);
  root.insertWithTag("_chk_auto", newTickBox("over")).at(250, 240);
  addOption(root, 3, 285);
  addOption(root, 4, 330);
  addInputBacking(root, 330);
  return root;
}

/// A line and a button that leads to the activity, about x 0 like the panel itself.
Prefab createAutoContent44() {
  Prefab root;
  root.insertWithTag("_txt_1", newRichText({.size = 22, .color = kOptionGrey, .valign = 0.5})).at(-287, 150, Left);
  root.insertWithTag("_btn_goto", common::newBtn_yellow::createBtn()).at(215, 132);
  return root;
}

/// A treasure seat's toggle with a caption for either state, centred on its origin.
Prefab createZhenBaoSeats() {
  auto newCaption = [](Color fill, Color outline) {
    return newStrokeText({.size = 22, .color = fill, .strokeColor = outline, .offset = 2, .align = "center"});
  };
  Prefab root;
  root.insertWithTag("_cb_seats", newOverCheckBox("assets/newImage/scene/auto/btn2.png", "over")).sized(132, 44);
  root.insertWithTag("_txt_seats1", newCaption(color::name, {92, 68, 38})).at(16, 0);
  root.insertWithTag("_txt_seats2", newCaption(color::body, {42, 43, 51})).at(16, 0);
  return root;
}

}  // namespace

FABS_MODULE(createAutoSy, createAutoIcon, createAutoItem, createAutoLockItem, createAutoContent24, createAutoContent26,
            createAutoContent29, createAutoContent30, createAutoContent33, createAutoContent36, createAutoContent42,
            createAutoContent44, createZhenBaoSeats);
// "The controller puts the icons and panels into the content holder", `_gScrollView`, "holder of the scrolling content
// (the activity panels)", "at the root's origin", and gives them no place there: each is shown at that holder's
// origin. The panel is "centred on x 0 with its top edge at the origin: an outer box 676 by 200", the locked one the
// same outer box "676 wide at natural height".
FABS_PLACE(in("createAutoSy", "_gScrollView")
               .box(676, 200, 338, 0)
               .larger(edge::left, "its holder waits at the screen's top-left corner until the controller lays it out"),
           createAutoItem);
// The locked panel goes into the same content holder, as the open one does. Its outer box is "676 wide at natural
// height" with "anchor (0.5, 0)": the panel's top edge is centred on the origin, and its height is the art's.
FABS_PLACE(in("createAutoSy", "_gScrollView")
               .box(676, 0)
               .origin(338, 0)
               .larger(edge::left, "its holder waits at the screen's top-left corner until the controller lays it out"),
           createAutoLockItem);
// The content blocks are "the option area that an activity panel of the auto-play screen shows for one activity", with
// no group of the panel named for them: "every block but `createAutoContent44` places its children across a span 750
// wide whose centre line is x 375, with y growing downwards from the block's origin"; that one "places its children
// about the centre line x 0".
FABS_PLACE(row.box(750, 0).origin(0, 0), createAutoContent24, createAutoContent26, createAutoContent29,
           createAutoContent30, createAutoContent33, createAutoContent36, createAutoContent42);
FABS_PLACE(row, createAutoContent44);
// The auto-play screen, full screen: its background on the screen's centre, its bottom bar on the bottom edge.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate hangs 90 below the bottom edge"), createAutoSy);
// The icon cell and the treasure seat toggle are centred on their origin.
FABS_PLACE(popup, createAutoIcon, createZhenBaoSeats);
}  // namespace assets::fabs::active::activeView::activeViewFabs
