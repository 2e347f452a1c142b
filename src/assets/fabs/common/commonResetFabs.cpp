// Resetting servants: choosing them, and setting their values, halos and wives' skills anew.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::common::commonResetFabs {
namespace {

constexpr std::string_view kHeadingPlate = "assets/newImage/scene/wife/box/12.png";
constexpr std::string_view kRowFace = "assets/newImage/scene/servant/other/listBg.png";
constexpr std::string_view kAddMark = "assets/newImage/scene/servantQizhens/image/image7.png";
constexpr std::string_view kRowLine = "assets/newImage/common/line/line4.png";
constexpr double kTabRowHeight = 196.4733;

Owned newHeading() { return newText({.size = 26, .color = color::highlight}); }

Owned newGreyLine() { return newRichText({.color = color::grey}); }

void addBackdrop(Handle root) { root.insertWithTag("imgBg", newBackdrop(art::page)).at(0.5 * W(), 0.5 * H()); }

void addTitleBar(Handle root, Num x) {
  auto bar = root.insertWithTag("_gTop", topView6::createTopView()).at(x, 39);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::title}));
}

/// The button that is the whole face of a card or row.
void addFace(Handle root, std::string_view pressedPath, Num width, Num height) {
  Face atRest{kRowFace, kButtonInsets, width, height};
  Face pressed{pressedPath, kButtonInsets, width, height};
  root.insertWithTag("_btnClick", newButton({atRest, pressed})).anchor(TopLeft);
}

void addServantSummary(Handle parent) {
  auto card = parent.insertWithTag("_gServant", newGroup()).at(110, 91);
  card.insertWithTag("imgCard", newImage("assets/newImage/scene/servant/cardBg/1.png"));
  int y = 51;
  for (std::string_view tag : {"_rtxtLv", "_rtxtZiz", "_rtxtAttr"}) {
    parent.insertWithTag(tag, newBodyText({.size = 26})).at(228, y, Left);
    y += 40;
  }
}

void addChosenLists(Handle root) {
  auto area = root.insertWithTag("_gList", newGroup()).at(375, 176);
  area.insertWithTag("imgListBg", newImage(kRowFace)).anchor(Top).height(getRelativeOffsetHeight(1158.003));
  area.insertWithTag("imgHeader", newSprite9Image({art::tabButton, {19, 54, 19, 54}, 755, 58})).anchor(Top);
  area.insertWithTag("_rtxtNum", newBodyText()).at(-350, 29, Left);
  area.insertWithTag("_cusRow", newGridList({.width = 720,
                                             .height = getRelativeOffsetY(1082),
                                             .columnCount = 3,
                                             .columnGap = -8,
                                             .topPadding = 10,
                                             .leftPadding = 20}))
      .at(0, 64, Top);
  area.insertWithTag("_cusLine",
                     newColumnList({.width = 720, .height = getRelativeOffsetY(1080), .itemHeight = 195, .hAlign = 1}))
      .at(0, 64, Top);
  area.insertWithTag("_gMask", newGroup()).at(-375, -176);

  auto sort = area.insertWithTag("_gSort", newGroup()).at(230, 29);
  sort.insertWithTag("imgPlate", newImage("assets/newImage/scene/servant/image/1.png"));
  sort.insertWithTag("_txtSort", newText());
  sort.insertWithTag("_btnSort", newOverButton("assets/newImage/common/button/btn40.png")).at(110, 0);
  auto dropDown = sort.insertWithTag("_gDownbox", newGroup()).at(0, 24);
  dropDown.insertWithTag("rectPanel", newRect({194, 310.2372, {45, 42, 40}})).anchor(Top);
  dropDown.insertWithTag("_gRow", newGroup()).at(0, 30);
}

void addHeaderStrip(Handle root, Num height) {
  root.insertWithTag("rectHeader", newRect({750, height, color::black})).anchor(Top);
}

Owned newTabScrollView(double designHeight) {
  return newCusScrollView({.width = 750,
                           .height = getRelativeOffsetY(designHeight),
                           .horizontalScrollDisabled = true,
                           .isBounceEnabled = true});
}

/// A slider on the centre line of `parent`, with minus and plus `stepX` to its sides.
void addSlider(Handle parent, Num y, Num width, double stepX) {
  parent
      .insertWithTag("_slider", newSlider({.progressBgPath = "assets/newImage/common/progress/10_bg.png",
                                           .progressPath = "assets/newImage/common/progress/10.png",
                                           .circlePath = "assets/image/other/whitePoint.png",
                                           .value = 0.5,
                                           .width = width,
                                           .shutSetAnchor = 1}))
      .at(0, y);
  parent.insertWithTag("_btnSub", families::newMinusButton()).at(-stepX, y);
  parent.insertWithTag("_btnAdd", families::newPlusButton()).at(stepX, y);
}

void addWifeTab(Handle tab, std::string_view button, std::string_view caption) {
  tab.scaled(0.8);
  tab.insertWithTag("btn", newButton({{button, kButtonInsets}, {button, kButtonInsets}}));
  tab.insertWithTag("imgTip", newImage(caption));
  tab.insertWithTag("imgArrow", newImage("assets/newImage/scene/wife/image/19.png")).at(0, 95);
}

/// The entry page, full screen. The plate behind the third text grows with it.
Prefab createMainView() {
  double centre = 0.5 * W();
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/37.jpg")).at(centre, 0.5 * H()).sized(750, 1623);
  root.insertWithTag("imgHeading", newImage(art::shade)).at(centre, 195).height(49.2942);
  auto plate = root.insertWithTag("_imgTxtBg", newImage(art::shade)).at(375, 230, Top).sized(663.8286, 77.9606);
  root.insertWithTag("_rtxt1", newRichText()).at(centre, 195);
  root.insertWithTag("_rtxt2", newRichText()).at(centre, 252);
  root.insertWithTag("_rtxt3", newRichText({.width = 624.3263, .change_comp = plate, .change_h = 1, .change_oh = 24}))
      .at(375, 272, Top);
  auto choose = root.insertWithTag("gBtn", newGroup()).at(centre, getRelativeOffsetY(1084));
  choose.insertWithTag("_btnChoose", newOverButton("assets/newImage/common/button/btn74.png"));
  choose.insertWithTag("imgCaption", newImage("assets/newImage/common/tip/tip_mkpy.png"));
  choose.insertWithTag("_imgRed", newImage(art::redDot)).at(70, -35);
  return root;
}

/// The chosen servants as cards or as rows, full screen.
Prefab createChooseView() {
  Prefab root;
  addBackdrop(root);
  addTitleBar(root, 375);
  addChosenLists(root);
  auto reset = root.insertWithTag("_gReset", newGroup()).at(90, getRelativeOffsetY(1268.963));
  reset.insertWithTag("_btnAllRe", newOverButton("assets/newImage/common/button/btn10.png"));
  reset.insertWithTag("imgCaption", newImage("assets/newImage/common/tip/tip_yjcz.png"));

  auto foldOut = root.insertWithTag("gRes", newGroup()).at(375, 80);
  foldOut.insertWithTag("_imgResBg", newSprite9Image({"assets/newImage/common/image9/img98.png", {26, 29, 26, 29}}))
      .anchor(Top)
      .height(89);
  foldOut.insertWithTag("imgHeading", newImage(kHeadingPlate)).at(0, 4, Top);
  foldOut.insertWithTag("_txtTip", newHeading()).at(0, 26);
  foldOut.insertWithTag("_gResTxt", newGroup()).at(-330, 64);
  foldOut.insertWithTag("_imgOpen", newImage("assets/image/scene/lingyange/other/btnLine.png")).at(0, 89).flipped();
  return root;
}

/// The servants to choose from; the origin is the title plate.
Prefab createChooseList() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("imgPanel", newPanel(666.4004, 925.8586)).at(0, 96, Top);
  root.insertWithTag("_cusList", newColumnList({.width = 652, .height = 903})).at(0, 107, Top);
  root.insertWithTag("_btnOk", newBtn_yellow::createBtn()).at(0, 1070);
  root.insertWithTag("_gSort", newGroup()).at(215, 66);
  root.insertWithTag("_rtxtNum", newRichText()).at(-325, 66, Left);
  return root;
}

/// A chosen servant or an empty place, as a card; the origin is the top-left corner.
Prefab createServantItem1() {
  constexpr Point kCentre{113.05, 133.19};
  Prefab root;
  addFace(root, "assets/image/image9/image64.png", 226.1012, 266.386);
  root.insertWithTag("_gCard", newGroup())
      .at(kCentre)
      .insertWithTag("imgCard", newImage("assets/image/servant/cardBg/1.png"));
  root.insertWithTag("_imgRole", newImage("assets/newImage/common/image9/img99.png")).at(kCentre);
  root.insertWithTag("_btnSub", newTintButton("assets/image/scene/cabinet/other/red.png")).at(200, 26);
  root.insertWithTag("_btnAdd", newImage(kAddMark)).at(kCentre);
  return root;
}

/// A chosen servant or an empty place, as a row; the origin is the top-left corner.
Prefab createServantItem2() {
  Prefab root;
  addFace(root, "assets/newImage/scene/servant/other/clickBox.png", 715, 181.9135);
  auto servant = root.insertWithTag("_gInfo", newGroup());
  addServantSummary(servant);
  servant.insertWithTag("_btnReset", newBtn_red::createBtn()).at(615, 91);
  auto empty = root.insertWithTag("_gNone", newGroup()).at(357.5, 91);
  empty.insertWithTag("_btnAdd", newImage(kAddMark));
  empty.insertWithTag("_txtNone", newText({.size = 26, .color = color::warning}));
  root.insertWithTag("imgLine", newImage("assets/newImage/common/line/line3.png")).at(357.5, 182).width(710);
  return root;
}

/// A servant to tick; the origin is the top-left corner.
Prefab createServantItem3() {
  Prefab root;
  addServantSummary(root);
  root.insertWithTag(
          "_rtxtLock",
          newRichText({.width = 199.3583, .color = color::warning, .align = 0.5, .change_w = 1, .change_ow = 199.3583}))
      .at(545, 91);
  auto choice = root.insertWithTag("_gUnlock", newGroup()).at(545, 91);
  choice.insertWithTag("_txtTip", newText({.color = color::body})).at(-22, -16);
  choice.insertWithTag("_chkChoose", newOverCheckBox("assets/newImage/common/button/btn13.png", "over"))
      .at(65, -16)
      .sized(34, 34);
  choice.insertWithTag("_rtxtCondi", newRichText({.size = 22})).at(0, 24);
  return root;
}

/// One servant over the tabs of what can be set, full screen.
Prefab createServantDetail() {
  Prefab root;
  addBackdrop(root);
  auto backdrop = root.insertWithTag("_gBg", newGroup()).at(375, 670);
  backdrop.insertWithTag("imgPanel", newSprite9Image({"assets/newImage/scene/servant/box/2.png", {87, 84, 87, 84}}))
      .anchor(Bottom)
      .sized(751.6515, 594.0456);
  root.insertWithTag("_gRole", newGroup()).at(375, 685);

  auto info = root.insertWithTag("_gInfo", newGroup()).at(375, 610);
  info.insertWithTag("imgPlate", newImage(art::shade));
  info.insertWithTag("_txtName", newText({.size = 26})).at(0, -18);
  info.insertWithTag("_rtxtAttr", newBodyText()).at(0, 18);
  info.insertWithTag("_btnSave", newOverButton("assets/newImage/common/button/btn75.png")).at(285, 0);
  info.insertWithTag("imgCaption", newImage("assets/newImage/common/tip/tip_bcpy.png")).at(285, 0);

  root.insertWithTag("imgTabsBg", newPanel(750, 73.5949)).at(375, 670, Top);
  auto tabs = root.insertWithTag("_cusTab", newCusScrollView({750, 70})).at(0, 742, BottomLeft);
  tabs.insertWithTag("_gTab", newGroup()).at(0, 70);
  root.insertWithTag("_gContent", newGroup()).at(375, 744);
  addTitleBar(root, 373.3955);
  return root;
}

/// A sort order of the drop-down, centred on the origin.
Prefab createSortItem() {
  Prefab root;
  root.insertWithTag("_btn", newButton({.default_ = {"assets/newImage/scene/servant/image/2.png", kButtonInsets},
                                        .over = {"assets/newImage/scene/servant/image/4.png", kButtonInsets},
                                        .text = "aaaa"}));
  return root;
}

/// A line of the fold-out panel, starting on the origin.
Prefab createTxtItem() {
  Prefab root;
  root.insertWithTag("_rtxtRes", newBodyText()).anchor(Left);
  return root;
}

/// The tab of the base values; the origin is the top centre.
Prefab createBaseView() {
  Prefab root;
  addHeaderStrip(root, 76.7833);
  root.insertWithTag("_rtxtMoney", newRichText()).at(-350, 22, Left);
  root.insertWithTag("_rtxtZizhi", newRichText()).at(30, 22, Left);
  root.insertWithTag("_rtxtPropAttr", newRichText()).at(-350, 55, Left);
  root.insertWithTag("_cusListBase", newTabScrollView(500)).at(0, 76.8284, Top);
  return root;
}

/// A base value with its slider; the origin is the top centre.
Prefab createBaseItem() {
  constexpr int kSliderY = 130;
  Prefab root;
  root.insertWithTag("imgLine", newSprite9Image({kRowLine, {0, 50, 0, 50}, 750, 4})).anchor(Top);
  root.insertWithTag("imgHeading", newImage(kHeadingPlate)).at(0, 6, Top);
  root.insertWithTag("_txtTag", newHeading()).at(0, 28);
  root.insertWithTag("_rtxtNum1", newGreyLine()).at(-345, 76, Left);
  root.insertWithTag("_rtxtNum2", newGreyLine()).at(345, 76, Right);
  root.insertWithTag("_btnInput", newImage("assets/newImage/common/other/btnRename.png")).at(-150, 76).scaled(0.5);
  addSlider(root, kSliderY, 425, 260);
  root.insertWithTag("_txtZizhiTip", newText({.size = 22, .color = color::body})).at(0, 172);
  root.insertWithTag("_btnMin", families::newLimitButton("Min")).at(-330, kSliderY);
  root.insertWithTag("_btnMax", families::newLimitButton("Max")).at(330, kSliderY);
  return root;
}

/// The tab of the halos; the origin is the top centre.
Prefab createHaloView() {
  Prefab root;
  addHeaderStrip(root, 47.959);
  root.insertWithTag("_rtxt1", newRichText()).at(-350, 24, Left);
  root.insertWithTag("_rtxt2", newRichText()).at(30, 24, Left);
  root.insertWithTag("_cusListHalo", newTabScrollView(525)).at(0, 48.8279, Top);
  return root;
}

/// A halo with its slider; the origin is the top centre.
Prefab createHaloItem() {
  Prefab root;
  root.insertWithTag("imgBg", newPanel(750, kTabRowHeight)).anchor(Top).hidden();
  root.insertWithTag("_gHaloImg", newGroup()).at(-298, 98);
  root.insertWithTag("_rtxtHaloName", newRichText()).at(-215, 32, Left);
  root.insertWithTag("_rtxtEffect", newGreyLine()).at(-215, 58, TopLeft);
  root.insertWithTag("_rtxtCost", newGreyLine()).at(110, 58, TopLeft);
  auto slider = root.insertWithTag("_gSlide", newGroup()).at(72, 145);
  addSlider(slider, 0, 283.551, 188);
  families::addQuantityLimits(slider, 258);
  root.insertWithTag("imgLine", newImage(kRowLine)).at(0, kTabRowHeight);
  return root;
}

/// The tab of the wives' skills; the origin is the top centre.
Prefab createWifeView() {
  Prefab root;
  addHeaderStrip(root, 50.2657);
  root.insertWithTag("_rtxt1", newRichText()).at(0, 25);
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(0, 128);
  addWifeTab(tabs.insertWithTag("_btnTab1", newGroup()).at(-180, 0), "assets/newImage/scene/wife/image/20.png",
             "assets/newImage/scene/wife/tip/skill1.png");
  addWifeTab(tabs.insertWithTag("_btnTab2", newGroup()).at(180, 0), "assets/newImage/scene/wife/image/22.png",
             "assets/newImage/scene/wife/tip/skill2.png");
  auto skills =
      root.insertWithTag(
              "_cusList",
              newScrollView({.width = 750, .height = getRelativeOffsetY(355), .horizontalScrollDisabled = true}))
          .at(0, 226.0272, Top);
  skills.insertWithTag("_gList", newGroup()).at(0, 8);
  return root;
}

/// A wife's skill with its slider; the origin is the top centre.
Prefab createWifeSkillItem() {
  Prefab root;
  root.insertWithTag("imgBg", newPanel(750, kTabRowHeight)).anchor(Top).hidden();
  root.insertWithTag("imgBadge", newImage(art::rankBadge)).at(-320, 55);
  root.insertWithTag("_txtIndex", newText({.text = "2", .size = 26})).at(-320, 55);
  root.insertWithTag("_rtxtName", newRichText({.size = 26})).at(-265, 36, Left);
  root.insertWithTag("_rtxtEffect", newGreyLine()).at(-265, 76, Left);
  root.insertWithTag("_rtxtCost", newGreyLine()).at(355, 76, Right);
  auto slider = root.insertWithTag("_gSlide", newGroup()).at(0, 145);
  addSlider(slider, 0, 425, 260);
  slider.insertWithTag("_btnMax", families::newLimitButton("Max")).at(330, 0);
  slider.insertWithTag("_btnMin", families::newLimitButton("Min")).at(-330, 0);
  root.insertWithTag("imgLine", newImage(kRowLine));
  return root;
}

/// A banner that explains the default reset, centred on the origin.
Prefab createDefaultBox() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {305, 247, 20, 247}, 750, 368.9545}));
  root.insertWithTag("_txtTip", newText({.width = 554.7864})).at(0, 110);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title_mrcz.png"));
  return root;
}

/// The popup for typing a value; the origin is the title plate.
Prefab createInputBox() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox426::createCommonBox426()).insertWithTag("_bmTitle", newPopupTitle(38));
  root.insertWithTag("imgPanel", newPanel(667, 202.1297)).at(0, 62, Top);
  root.insertWithTag("imgInputBg",
                     newSprite9Image({"assets/newImage/common/image9/img19.png", {29, 29, 29, 29}, 453.6408, 55.9073}))
      .at(0, 163);
  root.insertWithTag(
          "_inputValue",
          newInputField({.holder = "Text Field", .size = 26, .width = 434.1772, .height = 42.5259, .align = "center"}))
      .at(0, 163);
  root.insertWithTag("_btnOk", newBtn_yellow::createBtn()).at(0, 322);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createChooseView, createChooseList, createServantItem1, createServantItem2,
            createServantItem3, createServantDetail, createSortItem, createTxtItem, createBaseView, createBaseItem,
            createHaloView, createHaloItem, createWifeView, createWifeSkillItem, createDefaultBox, createInputBox);
// The entry page, a full-screen page, and the choice and detail screens, each under a top bar.
FABS_PLACE(screen, createMainView, createChooseView, createServantDetail);
// The choice popup and the input popup have their shared frame (1166 and 426 high) at their origin, hanging from it.
FABS_PLACE(centred, createChooseList, createInputBox);
// A grid card 226.1012 by 266.386, laid out from its top-left corner.
FABS_PLACE(in("createChooseView", "_gList/_cusRow").box(226.1012, 266.386), createServantItem1);
// A line row 715 by 181.9135, laid out from its top-left corner.
FABS_PLACE(in("createChooseView", "_gList/_cusLine").box(715, 181.9135), createServantItem2);
// "A choice row of the choice popup, laid out from its top left, without background or touch area of its own".
// Its design gives it no width.
FABS_PLACE(in("createChooseList", "_cusList").origin(0, 0), createServantItem3);
// "`_gRow` of the drop-down with buttons from `createSortItem`", the row group in the dark panel "which receives the
// sort buttons", and "`_gResTxt` of the fold-out panel with lines from `createTxtItem`", whose lines "start at one left
// edge": no point of either group is given.
FABS_PLACE(in("createChooseView", "_gList/_gSort/_gDownbox/_gRow"), createSortItem);
FABS_PLACE(in("createChooseView", "gRes/_gResTxt"), createTxtItem);
// "`_gContent` with the tab views (`createBaseView`, `createHaloView`, `createWifeView`) and, where it applies, the
// default box", the holder "on the centre line just under the tab bar": each tab view is "laid out from its origin at
// the top centre", so it hangs from the holder's origin.
FABS_PLACE(in("createServantDetail", "_gContent").origin(0, 0).centredOnOrigin(display::kX), createBaseView,
           createHaloView, createWifeView);
// The default box is "a panel 750 by 368.9545 centred on its origin"; no point is given, which is left to the
// controller: the box stands centred on the holder's origin until the controller places it.
FABS_PLACE(in("createServantDetail", "_gContent").box(750, 368.9545).centredOnOrigin(), createDefaultBox);
// The tabs' rows go into their scroll areas, from the areas' top-left corners.
// "A base row, laid out from its origin at the top centre", its line "750 by 4" along its top, placed from the scroll
// area's top-left corner.
FABS_PLACE(in("createBaseView", "_cusListBase").box(750, 0).origin(375, 0), createBaseItem);
// A halo row, "196.4733 high, laid out from its origin at the top centre" over a hidden background "750 by 196.4733",
// is "placed from the top-left corner of its scroll area": that 750-wide box from the area's corner.
FABS_PLACE(in("createHaloView", "_cusListHalo").box(750, 196.4733, 375, 0), createHaloItem);
// A wife-skill row, "196.4733 high, laid out from its origin at the top centre" over a hidden background "750 by
// 196.4733", goes into `_gList`, the content group at the top-left corner of the 750-wide scroll area, "placed from the
// top-left corner of its scroll area": that 750-wide box from the group's corner, its origin 375 right of it.
FABS_PLACE(in("createWifeView", "_gList").at(375, 0).box(750, 196.4733, 375, 0), createWifeSkillItem);
}  // namespace assets::fabs::common::commonResetFabs
