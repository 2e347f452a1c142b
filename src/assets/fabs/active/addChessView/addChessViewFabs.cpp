// Merge chess: the board, the boss fight, the assists and the awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/damageResultPopup.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::addChessView::addChessViewFabs {
namespace {

constexpr std::string_view kPlusSign = "assets/image/scene/alliance/other/add.png";

/// The board, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/addChess/bg/bg2.jpg"));
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gTopRank", newGroup()).at(375, 99);

  auto assist = root.insertWithTag("_gIntoAssist", newGroup()).at(96, getRelativeOffsetMiddleY(457.96));
  assist.insertWithTag("_btnIntoAssist", newShrinkButton("assets/newImage/scene/addChess/btn/btn1.png", 0.8));
  assist.insertWithTag("_bmIntoAssist", newBMText({.text = "", .size = 50, .font = font::btnTitle})).at(0, 60);

  auto holder = root.insertWithTag("gContain", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  auto window = holder.insertWithTag("gContainer", newContainer(735, 720)).at(376.5, -386);
  window.insertWithTag("_gCheckerboard", newGroup()).at(-351.5, -351.75);

  root.insertWithTag("_gBackpack", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  root.insertWithTag("_gGuideV", newGroup());
  root.insertWithTag("_gScoreTip", newGroup()).at(375, getRelativeOffsetMiddleY(834));
  root.insertWithTag("_gXiShou", newGroup());
  return root;
}

/// A piece in the backpack with its count, about its origin.
Prefab createBackpackChess() {
  Prefab root;
  for (const char* tag : {"_gChessCopy", "_gChess"})
    root.insertWithTag(tag, newContainer(445, 325)).at(0, 81, Bottom).scaled(0.5);
  root.insertWithTag("imgNumBg", newImage(art::plate)).at(0, 64).scaled(0.6, 0.75);
  root.insertWithTag("_txtNum", newText({.text = "", .size = 22, .color = color::name})).at(0, 64);
  return root;
}

/// A cell of the board, centred on its origin.
Prefab createChessItem() {
  constexpr std::string_view kKnife = "assets/newImage/scene/fight/other/knife.png";
  constexpr Sprite9Options kCorner{"assets/newImage/scene/addChess/other/cellAngle.png", {15, 20, 15, 20}};
  Prefab root;
  root.insertWithTag("imgCellBg", newImage("assets/newImage/scene/addChess/other/cellBottom.png"));
  root.insertWithTag("_gImg", newGroup());
  root.insertWithTag("_imgCellFrame", newImage("assets/newImage/scene/addChess/other/cellFrame.png"));
  root.insertWithTag("_imgCellFlash", newImage("assets/newImage/scene/addChess/other/cellFlash.png"));
  root.insertWithTag("_gProHp", newBar(art::greenFill, 132)).at(0, 59).scaled(1, 0.6).setValue(100);

  auto corner = root.insertWithTag("_gCellAngle", newGroup()).at(72, -71);
  corner.insertWithTag("_imgCellAngle", newSprite9Image(kCorner)).at(0, 18, Right);
  corner.insertWithTag("_gLv", newGroup()).at(-6, 20);
  auto knives = root.insertWithTag("_gKnife", newGroup()).at(-43, -44).scaled(0.5);
  knives.insertWithTag("_img1", newImage(kKnife)).at(-30.81, 25.81, Bottom).rotated(45);
  knives.insertWithTag("_img2", newImage(kKnife)).at(30.81, 25.81, Bottom).rotated(-45);
  for (const char* mark : {"_gMerge", "_gMaxLv", "_gReplace"}) root.insertWithTag(mark, newGroup());
  return root;
}

/// A score tip whose plate follows its width, centred on its origin.
Prefab createScoreTipItem() {
  Prefab root;
  auto plate = root.insertWithTag("imgBg", newSprite9Image({art::plate, {0, 50, 0, 50}, 330}));
  const RichTextOptions tip{
      .text = "", .color = color::body, .align = 0.5, .change_comp = plate, .change_w = 1, .change_ow = 0};
  root.insertWithTag("_txtScoreTip", newRichText(tip));
  return root;
}

/// Guide overlay, full screen.
Prefab createGuideView() { return families::guideOverlay(); }

/// Award popup with two tabs and no title, full screen.
Prefab createAwardView() {
  Prefab root = families::awardFrame({.title = families::AwardTitle::none, .panelX = 375});
  auto tabs = families::addAwardTabGroup(root);
  families::addGroupedAwardTab(tabs, 1, "btn1");
  families::addGroupedAwardDot(tabs, 1);
  families::addGroupedAwardTab(tabs, 2, "btn2");
  families::addAwardSlots(root);
  return root;
}

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// One of the leading ranks, in the columns of the rank row; centred on its origin.
Prefab createTopRankItem() { return families::richTopRankRow({-270, -100, 70, 240}); }

/// The awards for killing one boss, from the top-left corner.
Prefab createKillAwardItem() {
  constexpr Sprite9Options kCard{art::card, {35, 35, 35, 35}, 680, 375};
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image(kCard)).at(340, 0, Top);
  root.insertWithTag("imgBmBg", newImage("assets/newImage/scene/addChess/other/bmBg.png")).at(100, 107);
  root.insertWithTag("_bmName", newBMText({.size = 70, .font = font::btnTitle, .lineSpace = -20})).at(100, 93);
  root.insertWithTag("_txt1", newText({.text = "", .color = color::highlight})).at(195, 40, TopLeft);
  root.insertWithTag("_rtxt2", newRichText({.text = ""})).at(195, 75, TopLeft);
  root.insertWithTag("_rtxt3", newRichText({.text = ""})).at(195, 110, TopLeft);
  root.insertWithTag("proHp", newBar(art::orangeFill, 455)).at(422, 164.5).scaled(1, 1.1).setValue(100);
  root.insertWithTag("_txtHp", newRichText()).at(422, 164.5);

  auto fixed = root.insertWithTag("_gFixed", newGroup()).at(340, 205);
  fixed.insertWithTag("imgListBg", newPanel(626, 140)).anchor(Top);
  fixed.insertWithTag("imgRedBg", newImage(art::headingPlate)).anchor(Top);
  fixed.insertWithTag("txtName", newText({.color = color::highlight})).at(0, 20);
  fixed.insertWithTag("gAward", newGroup()).at(0, 55);
  return root;
}

void addBoss(Handle scene) {
  scene.insertWithTag("_gEnemy", newGroup()).at(375, getRelativeOffsetMiddleY(-1015)).scaled(1.05);
  auto blood = scene.insertWithTag("_gBlood", newGroup()).at(374.45, -1248);
  blood.insertWithTag("_progressBlood", newBar(art::orangeFill, 730)).scaled(1, 1.1).setValue(100);
  blood.insertWithTag("_txtCurBlood", newText({.text = "", .size = 22}));
  auto name = scene.insertWithTag("gName", newGroup()).at(375, getRelativeOffsetMiddleY(-825));
  name.insertWithTag("imgNameBg", newImage(art::plate));
  name.insertWithTag("_txtName", newBodyText({.align = 0.5}));
}

void addFightControls(Handle scene) {
  const Point button{0, getRelativeOffsetMiddleY(-175)};
  auto fight = scene.insertWithTag("_gFight", newGroup()).at(375, -504);
  fight.insertWithTag("_btnFight", newOverButton("assets/newImage/common/button/btn17.png")).at(button);
  fight.insertWithTag("_btnAutoFight", newOverButton("assets/newImage/common/button/btn19.png")).at(button);
  fight.insertWithTag("_gServant", newGroup()).at(0, getRelativeOffsetY(220)).scaled(1.1);

  auto toggle = fight.insertWithTag("gAuto", newGroup()).at(0, getRelativeOffsetMiddleY(-80));
  auto plate = toggle.insertWithTag("img_68", newImage("assets/newImage/common/image9/img30.png"));
  plate.at(-82.8, 0, Left).height(35).scaled(1.2, 1);
  toggle.insertWithTag("_imgOn", newImage("assets/newImage/common/button/btn22_over.png")).at(-50, 0);
  toggle.insertWithTag("_imgOff", newImage(art::tickBox)).at(-50, 0);
  const RichTextOptions label{.text = "", .color = color::body, .change_comp = plate, .change_w = 1, .change_ow = 0};
  toggle.insertWithTag("_txtAuto", newRichText(label)).at(-26, -1, Left);
  toggle.insertWithTag("_clickAuto", newTouchArea(170, 45));
}

void addCorners(Handle scene) {
  auto shop = scene.insertWithTag("_gShop", newGroup()).at(95, getRelativeOffsetY(-106));
  shop.insertWithTag("btnShop", newShrinkButton("assets/newImage/common/button/btn86.png", 0.9));
  auto plate = shop.insertWithTag("img_68_0", newImage("assets/image/map/auto/bg.png"));
  plate.at(-27.5, 15.2, Left).width(55).scaled(1, 0.6);
  shop.insertWithTag("imgAdd", newImage(kPlusSign)).at(-22, 12, Right).scaled(1.3, 1.2);
  const RichTextOptions bonus{
      .text = "0%", .size = 32, .color = color::green, .change_comp = plate, .change_w = 1, .change_ow = 45};
  shop.insertWithTag("rTxtNums", newRichText(bonus)).at(-22.5, 13, Left);

  auto assist = scene.insertWithTag("_gAssist", newGroup()).at(655, getRelativeOffsetY(-106));
  assist.insertWithTag("btnAssist", newShrinkButton("assets/newImage/common/button/btn87.png", 0.9));
  assist.insertWithTag("_bmAssist", newIconCaption(60, "")).at(0, 31);
}

/// The boss fight, full screen. Its three fight buttons share one place.
Prefab createFightView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/addChess/bg/bg3.jpg"));
  auto scene = root.insertWithTag("_gMid", newGroup()).at(0, 1334);
  addBoss(scene);
  addFightControls(scene);
  addCorners(scene);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gFightAnim", newGroup());
  root.insertWithTag("_btnStopAuto", newOverButton("assets/newImage/common/button/btn20.png"))
      .at(376.08, getRelativeOffsetMiddleY(655));
  return root;
}

/// A fight's result, about its origin.
Prefab createDmgResultView() {
  Prefab root;
  auto info = families::addDamageResultBand(root, 308, 30, -101);
  for (int number = 0; int y : {-20, 45, 55}) {
    info.insertWithTag(Joined("_rTxtTip", ++number), newRichText({.text = "", .size = 28})).at(0, y);
  }
  info.insertWithTag("_gAward", newGroup()).at(0, 96);
  return root;
}

/// What the two assist popups share. The tip, `tipWidth` wide, is left for the caller to place.
Prefab assistPopup(Num tipWidth) {
  Prefab root;
  auto frame = root.insertWithTag("_gTop", common::commonBox1166::createCommonBox946());
  frame.insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgListBg", newPanel(667, 935)).at(0, 1030, Bottom);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 927, .topPadding = 15}))
      .at(0, 1025, Bottom);
  root.insertWithTag("_txtTip", newRichText({.text = "", .width = tipWidth, .align = 0.5}));
  root.insertWithTag("_txtNoTip", newRichText({.text = "", .size = 28, .width = 660, .align = 0.5})).at(2.79, 561);
  return root;
}

/// Popup of the assisting servants; the origin is the title plate.
Prefab createAssistView() {
  Prefab root = assistPopup(660);
  root.exposed("_txtTip").at(0, 1060, Top);
  root.insertWithTag("_txtQiangHua", newText({.color = color::green})).at(-300, 64, Left);
  root.insertWithTag("_txtAssistNum", newRichText({.text = "txt", .align = 0.5})).at(0, 64, Left);
  root.insertWithTag("_gSort", newGroup()).at(280, 64);
  root.insertWithTag("imgAdd", newImage(kPlusSign)).at(-305, 64, Right);
  return root;
}

/// Popup for sending servants to assist; the origin is the title plate.
Prefab createIntoAssistView() {
  Prefab root = assistPopup(700);
  root.exposed("_txtTip").at(-350, 1135, TopLeft);
  root.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(0, 1079);
  return root;
}

/// An assisting servant, centred on its origin.
Prefab createServantItem() {
  auto newLine = [](Color fill) { return newRichText({.size = 26, .color = fill}); };
  Prefab root;
  root.insertWithTag("_gHead", newGroup()).at(-235, 0);
  root.insertWithTag("_rect", newRect({146.8, 35, color::black})).at(-235, 67.5).alpha255(178);
  root.insertWithTag("_rtxt1", newLine(color::orange)).at(-124.45, -65.7, Left);
  for (int number = 1; double y : {-22.23, 21.24, 64.7}) {
    root.insertWithTag(Joined("_rtxt", ++number), newLine({239, 239, 239})).at(-124.45, y, Left);
  }
  root.insertWithTag("_rtxt5", newLine(color::yellow)).at(-235, 67.5);
  root.insertWithTag("_rtxt6", newLine(color::warning)).at(223, 0).hidden();
  root.insertWithTag("_btnAttack", common::newBtn_yellow::createBtn()).at(223, 0);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 100.65).width(660);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createBackpackChess, createChessItem, createScoreTipItem, createGuideView, createAwardView,
            createRankViewItem, createTopRankItem, createKillAwardItem, createFightView, createDmgResultView,
            createAssistView, createIntoAssistView, createServantItem);
// The game screen, and the boss fight screen, its fight scene in a group at the bottom edge of the design canvas.
FABS_PLACE(screen, createMainView, createFightView);
// The damage result panel is laid out around its own origin.
FABS_PLACE(popup, createDmgResultView);
// A rank row 630 by 65, centred on its origin, for the award popup's lists.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
// The kill-award block of one boss, 680 wide, whose origin is its top-left corner.
FABS_PLACE(row.box(680, 0).origin(0, 0), createKillAwardItem);
// The assist popups are laid out around their origin, which is the 1166-high frame's origin: the frame hangs below it.
FABS_PLACE(centred, createIntoAssistView, createAssistView);
// A copy of the tabbed award popup, its full-screen background centred on the screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// `_gTopRank` "holds the rows of `createTopRankItem`", "a copy of the rich-text top-rank row: a touch area `rect_2`,
// 750 x 35", texts "on the row's centre line"; where the first row stands is not given.
FABS_PLACE(in("createMainView", "_gTopRank"), createTopRankItem);
// `_gScoreTip` is "the place of the score tip `createScoreTipItem`", whose plate and text are "both centred on the
// origin".
FABS_PLACE(in("createMainView", "_gScoreTip").at(0, 0), createScoreTipItem);
// `_gGuideV`, "at the origin; empty; the layer of the guide overlay", which is "the guide overlay ... with the same
// elements, art, texts and places" as the screen-wide one.
FABS_PLACE(in("createMainView", "_gGuideV").at(0, 0), createGuideView);
// `_gBackpack` "holds the backpack pieces of `createBackpackChess`, whose positions in it are design positions that
// keep their distance from the screen's middle"; none is given, which is left to the controller: a piece stands at the
// group's origin, on the screen's left edge, until the controller places it.
FABS_PLACE(in("createMainView", "_gBackpack"), createBackpackChess);
// "A row of the assist list, 660 wide, centred on its origin".
FABS_PLACE(in("createAssistView", "_cusListView").box(660, 0).centredOnOrigin(), createServantItem);
// A cell is centred on its origin, its top right corner at (72, -71); the controller sets the cells in
// `_gCheckerboard`, measured from the board's origin, at points that no design gives: a cell stands centred on the
// board's origin until the controller places it.
FABS_PLACE(in("createMainView", "_gCheckerboard")
               .centredOnOrigin()
               .larger(edge::left, "a cell waits centred on the board's origin, on the screen's left edge"),
           createChessItem);
}  // namespace assets::fabs::active::addChessView::addChessViewFabs
