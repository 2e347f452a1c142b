// The armory: its pieces, and the gems that are set into them.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

constexpr std::string_view kPieceBackdrop = "assets/newImage/scene/hyogo/image/image7.png";
constexpr std::string_view kSlotPlate = "assets/newImage/scene/hyogo/image/image2.png";
constexpr std::string_view kLevelPlate = "assets/newImage/scene/hyogo/image/image4.png";
constexpr std::string_view kPieceLight = "assets/newImage/scene/hyogo/image/image9.png";
constexpr std::string_view kGemLight = "assets/newImage/scene/hyogo/image/image14.png";
constexpr std::string_view kTitlePlate = "assets/newImage/scene/wife/box/12.png";
constexpr std::string_view kArrow = "assets/image/other/upgrade.png";
constexpr int kComboBoxX = 235, kButtonsY = 1070;

Prefab armoryPopup(Prefab frame = common::commonBox1166::createCommonBox946()) {
  Prefab root;
  root.insertWithTag("_gBox", std::move(frame)).insertWithTag("_bmTitle", newPopupTitle(42));
  return root;
}

Owned newStrip(Num width = 652, Num height = 46) {
  return newSprite9Image({"assets/newImage/scene/hyogo/image/image17.png", {20, 20, 20, 20}, width, height});
}

Owned newFootnote() { return newText({.size = 22, .width = 680, .align = "right"}); }

/// The panel of a grid, topped by a strip with the title; the strip's middle is 25 below `top`.
void addGridPanel(Handle parent, int top, Num height) {
  parent.insertWithTag("imgPanel", newPanel(655, height)).at(0, top, Top);
  parent.insertWithTag("imgStrip", newStrip()).at(0, top + 25);
  parent.insertWithTag("imgTitleBg", newImage(kTitlePlate)).at(0, top + 25);
  parent.insertWithTag("_txtTitle", newText()).at(0, top + 25);
}

/// The grid, with a prompt in its middle for when it is empty.
void addGrid(Handle root, int top, const CusListOptions& grid) {
  root.insertWithTag("_cusListView", newGridList(grid)).at(0, top, Top);
  root.insertWithTag("_rtxtGo", newRichText({.size = 26})).at(0, top + grid.height.value() / 2);
}

void addUpgradedPiece(Handle root) {
  auto piece = root.insertWithTag("gTop", newGroup()).at(0, 55);
  piece.insertWithTag("imgBackdrop", newSprite9Image({kPieceBackdrop, {50, 50, 50, 50}})).anchor(Top);
  piece.insertWithTag("_gIcon", newGroup()).at(0, 125).scaled(1.6);
  piece.insertWithTag("_gAniUp", newGroup()).at(0, 125);
  piece.insertWithTag("_gGem", newGroup()).at(0, 255);
  piece.insertWithTag("_rtxtTip1", newRichText({.width = 124.381, .yDis = "10"})).at(-305, 305, TopLeft);
  piece.insertWithTag("_rtxtTip2", newRichText({.width = 220, .yDis = "10"})).at(-65, 305, Top);
  piece.insertWithTag("imgArrow", newImage(kArrow)).at(55, 340);
  piece.insertWithTag("_rtxtTip3", newRichText({.width = 220, .yDis = "10"})).at(210, 305, Top);

  auto bar = piece.insertWithTag("gExp", newGroup()).at(0, 425);
  bar.insertWithTag("_gExpGreen", newGroup()).scaled(0.91, 1);
  bar.insertWithTag("_pbExpYellow", newProgress({.sBgPath = "assets/newImage/scene/chickenBattle/other/imgNone.png",
                                                 .sProgressPath = "assets/newImage/common/progress/13.png",
                                                 .iBgWidth = 655}))
      .scaled(0.91, 1)
      .setValue(50);
  bar.insertWithTag("_txtProgress", newStrokeText());
  piece.insertWithTag("_gProLight", newGroup()).at(0, 425);
}

void addCombination(Handle root) {
  constexpr Point kTarget{-215, -160};
  auto middle = root.insertWithTag("gMiddle", newGroup()).at(0, 665);
  middle.insertWithTag("imgPanel", newPanel(655, 303.2971)).anchor(Bottom);
  middle.insertWithTag("imgCostBox", newStrip(426.0703, 95.9653)).at(-112, -160, TopLeft);
  middle.insertWithTag("_rtxtCost", newRichText({.width = 410, .color = color::warning})).at(-104, -152, TopLeft);
  middle.insertWithTag("imgStrip", newStrip()).at(0, -278);
  middle.insertWithTag("_txtTitle2", newText()).at(0, -278);
  middle.insertWithTag("_pbExp", newBar("assets/newImage/common/progress/16.png", 583.2406)).at(0, -32).setValue(50);
  middle.insertWithTag("_txtProgress", newStrokeText()).at(0, -32);
  middle.insertWithTag("_rtxtInfo1", newRichText({.width = 410})).at(-104, -168, BottomLeft);
  middle.insertWithTag("_gIconTarget", newGroup()).at(kTarget);
  middle.insertWithTag("_gLightTarget", newGroup()).at(kTarget);
  middle.insertWithTag("_gComboBox", newGroup()).at(kComboBoxX, -278);
}

/// The pieces just won, under a banner; the origin is the list's top centre.
Prefab createHyogoAnimationView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {220, 224, 5, 224}, 750, 270})).at(0, -265, Top);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(0, -110);
  root.insertWithTag("_txtTip1", newRichText({.size = 26, .width = 720, .color = color::green, .align = 0.5}))
      .at(0, -45, Top);
  root.insertWithTag("_CusListView3",
                     newGridList({.width = 742, .height = 660, .hAlign = 1, .columnCount = 2, .columnGap = 80}))
      .anchor(Top);
  root.insertWithTag("_txtTip2", newText({.width = 736.6556, .align = "right"})).at(0, 672, Top);
  return root;
}

/// A piece just won; the origin is the top-left corner.
Prefab createHyogoAnimationItem1() {
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(240, 200)).anchor(TopLeft);
  root.insertWithTag("_gBg", newGroup()).at(120, 88).scaled(1.22);
  root.insertWithTag("_gIcon", newGroup()).at(120, 88);
  auto label = root.insertWithTag("_gName", newGroup()).at(120, 148);
  auto plate = label.insertWithTag("imgPlate", newImage("assets/newImage/scene/hyogo/image/image8.png"))
                   .sized(50, 30)
                   .alpha255(127);
  label.insertWithTag("_txtGName", newText({.text = "NN", .change_comp = plate, .change_w = 1, .change_ow = 30}));
  root.insertWithTag("_txtEffect", newRichText({.width = 234.9273, .color = color::green})).at(120, 168, Top);
  root.insertWithTag("_txtName", newRichText({.width = 234.9273, .align = 0.5})).at(120, 168, Top);
  root.insertWithTag("_txtNum", newText({.text = "66"})).at(168, 40);
  return root;
}

/// A piece with its attributes and gem seats; the origin is the title plate.
Prefab createHyogoDetail() {
  Prefab root = armoryPopup(common::commonBox946::createCommonBox946());
  root.insertWithTag("imgBackdrop", newImage(kPieceBackdrop)).at(0, 280);
  root.insertWithTag("_gIcon", newGroup()).at(0, 230).scaled(1.6);
  root.insertWithTag("_txtName", newText({.size = 26})).at(0, 400);
  root.insertWithTag("imgPanel", newPanel(655, 244.2112)).at(0, 785, Bottom);
  root.insertWithTag("imgStrip",
                     newSprite9Image({"assets/newImage/scene/hyogo/image/image16.png", {21, 30, 21, 30}, 608.6162}))
      .at(0, 470);
  root.insertWithTag("_txtInfo1", newText({.color = color::green})).at(-285, 470, Left);
  root.insertWithTag("_txtInfo2", newText({.color = color::green})).at(0, 470);
  root.insertWithTag("_txtInfo3", newText({.color = color::green})).at(285, 470, Right);

  root.insertWithTag("imgTitleBg", newImage(kTitlePlate)).at(0, 566);
  root.insertWithTag("_txtTitle", newText()).at(0, 566);
  root.insertWithTag("_cusListView", newRowList({.width = 648,
                                                 .height = 187,
                                                 .itemWidth = 170,
                                                 .itemHeight = 170,
                                                 .hAlign = 1,
                                                 .vAlign = 1,
                                                 .lineGap = 0,
                                                 .columnGap = 20,
                                                 .leftPadding = 20}))
      .at(0, 592, Top);
  root.insertWithTag("_txtNoSeat", newText({.size = 28, .color = color::warning})).at(0, 685);
  root.insertWithTag("_btnWear", common::newBtn_yellow::createBtn()).at(-215, 842);
  root.insertWithTag("_btnUpdate", common::newBtn_yellow::createBtn()).at(0, 842);
  root.insertWithTag("_btnInlay", common::newBtn_yellow::createBtn()).at(215, 842);
  root.insertWithTag("_txtBottom", newFootnote()).at(0, 916, Top);
  return root;
}

/// A small gem slot, centred on the origin.
Prefab createGemItem1() {
  Prefab root;
  root.insertWithTag("imgSlot", newImage(kSlotPlate)).scaled(0.51);
  auto gem = root.insertWithTag("_gHave", newGroup());
  gem.insertWithTag("_imgLvBg", newImage(kLevelPlate)).at(0, 32).width(73.2877);
  gem.insertWithTag("_gIcon1", newGroup()).scaled(0.8);
  gem.insertWithTag("_gIcon2", newGroup()).scaled(0.8);
  gem.insertWithTag("_txtLv", newText({.text = "Lv:12", .size = 22})).at(0, 20, Top);
  return root;
}

/// A gem seat with its effect, centred on the origin.
Prefab createGemItem2() {
  Prefab root;
  root.insertWithTag("imgSlot", newImage(kSlotPlate));
  auto gem = root.insertWithTag("_gHave", newGroup());
  gem.insertWithTag("_imgLvBg", newImage(kLevelPlate)).at(0, 45);
  gem.insertWithTag("_gIcon1", newGroup()).scaled(1.6);
  gem.insertWithTag("_gIcon2", newGroup()).scaled(1.65);
  gem.insertWithTag("_txtLv", newText({.text = "Lv:12"})).at(0, 32, Top);
  gem.insertWithTag("_bgEffect", newImage("assets/newImage/scene/hyogo/image/image20.png")).at(0, 76).sized(170, 30);
  gem.insertWithTag("_rtxtEffect", newRichText({.text = "Text", .size = 20, .color = color::green})).at(0, 76);
  return root;
}

/// The worn piece beside the chosen one, over all the pieces; the origin is the title plate.
Prefab createHyogoWearView() {
  Prefab root = armoryPopup();
  root.insertWithTag("imgCompare", newSprite9Image({"assets/newImage/scene/hyogo/image/image3.png", {50, 50, 50, 50}}))
      .at(0, 55, Top)
      .height(422.1625);
  root.insertWithTag("_gIconL", newGroup()).at(-175, 165);
  root.insertWithTag("_gIconR", newGroup()).at(175, 165);
  root.insertWithTag("imgArrow", newImage(kArrow)).at(0, 200);
  addGridPanel(root, 487, 529.14);
  addGrid(root, 539,
          {.width = 648,
           .height = 471,
           .itemWidth = 112,
           .itemHeight = 130,
           .columnCount = 5,
           .lineGap = 7,
           .columnGap = 13,
           .bottomPadding = 15,
           .leftPadding = -5});
  root.insertWithTag("_btnRemove", common::newBtn_red::createBtn()).at(-150, kButtonsY);
  root.insertWithTag("_btnWear", common::newBtn_yellow::createBtn()).at(150, kButtonsY);
  root.insertWithTag("_gComboBox", newGroup()).at(kComboBoxX, 512);
  return root;
}

/// One side of the comparison; the origin is the icon's centre.
Prefab createHyogoWearItem1() {
  Prefab root;
  root.insertWithTag("imgPlate", newImage("assets/newImage/scene/hyogo/image/image19.png")).at(0, 220);
  auto piece = root.insertWithTag("_gHave", newGroup());
  piece.insertWithTag("_gIcon", newGroup()).scaled(1.2);
  piece.insertWithTag("_gGem", newGroup()).at(0, 105).scaled(0.9);
  root.insertWithTag("_rtxtName", newRichText({.size = 22, .width = 220, .yDis = "5"})).at(-110, 160, TopLeft);
  root.insertWithTag("_rtxtEffect1", newRichText({.text = "effect:", .size = 22, .yDis = "5"})).at(-110, 192, TopLeft);
  root.insertWithTag("_rtxtEffect2", newRichText({.size = 22, .yDis = "5"})).at(-40, 192, TopLeft);
  root.insertWithTag("_txtNo", newText({.color = color::warning})).at(0, 240);
  root.insertWithTag("_gNo", newGroup()).scaled(1.2);
  return root;
}

/// A piece to wear; the origin is the top-left corner.
Prefab createHyogoWearItem2() {
  constexpr Point kIcon{58, 58};
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(kIcon).scaled(1.1);
  root.insertWithTag("_gIcon", newGroup()).at(kIcon).scaled(0.65);
  root.insertWithTag("_imgLight", newImage(kPieceLight)).at(kIcon).scaled(0.9);
  root.insertWithTag("_gCirclePro", newGroup()).at(kIcon).scaled(1.3);
  root.insertWithTag("imgLvBg", newImage(kLevelPlate)).at(58, 114);
  root.insertWithTag("_txtLv", newText({.text = "Lv.5", .size = 22})).at(58, 114);
  return root;
}

/// A piece before and after its upgrade, over the materials; the origin is the title plate.
Prefab createHyogoUpdateView() {
  Prefab root = armoryPopup();
  root.exposed("_bmTitle").at(0, 2);
  addGridPanel(root.insertWithTag("gBottom", newGroup()).at(0, 510), 0, 509.14);
  addGrid(root, 562,
          {.width = 648,
           .height = 452,
           .itemWidth = 160,
           .itemHeight = 190,
           .columnCount = 4,
           .lineGap = 1,
           .columnGap = 1,
           .bottomPadding = 10});
  root.insertWithTag("_gComboBox", newGroup()).at(kComboBoxX, 535);
  addUpgradedPiece(root);
  root.insertWithTag("_btnChoose", common::newBtn_yellow::createBtn()).at(-150, kButtonsY);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(-150, kButtonsY);
  root.insertWithTag("_btnUpdate", common::newBtn_yellow::createBtn()).at(150, kButtonsY);
  root.insertWithTag("_txtBottom", newFootnote()).at(0, 1136, Top);
  return root;
}

/// A piece or item as a material; the origin is the top-left corner.
Prefab createHyogoUpdateItem1() {
  constexpr Point kIcon{66, 66};
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(kIcon).scaled(1.22);
  root.insertWithTag("_gIcon", newGroup()).at(kIcon).scaled(0.7);
  root.insertWithTag("_gProp", newGroup()).at(kIcon);
  root.insertWithTag("_rtxtNum", newRichText({.text = "3/5", .size = 22, .color = color::green})).at(116, 104, Right);
  root.insertWithTag("_gCirclePro", newGroup()).at(kIcon).scaled(1.5);
  root.insertWithTag("_imgLight", newImage(kPieceLight)).at(kIcon);
  auto level = root.insertWithTag("_gLv", newGroup()).at(66, 138);
  level.insertWithTag("imgLvBg", newImage(kLevelPlate));
  level.insertWithTag("_txtLv", newText({.text = "Lv.6"}));
  root.insertWithTag("_rtxtExp", newRichText({.text = "3/5"})).at(66, 170);
  root.insertWithTag("_gUpLight", newGroup()).at(kIcon);
  return root;
}

/// A servant's pieces, two to a line, around the origin.
Prefab createHyogoList() {
  Prefab root;
  root.insertWithTag("_hyogoCusList", newGridList({.width = 750,
                                                   .height = 561,
                                                   .itemWidth = 376,
                                                   .itemHeight = 274,
                                                   .hAlign = 1,
                                                   .vAlign = 1,
                                                   .columnCount = 2,
                                                   .lineGap = 0,
                                                   .columnGap = 0}))
      .at(-1.0734, -16.5443);
  return root;
}

/// A piece's card, or an empty one; the origin is the top-left corner.
Prefab createHyogoItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/hyogo/image/image6.png")).at(188, 137);
  root.insertWithTag("_gIcon", newGroup()).at(188, 118);
  auto empty = root.insertWithTag("_gNo", newGroup()).at(188, 118);
  empty.insertWithTag("_imgNo", newGroup());
  empty.insertWithTag("_btnAdd", newTintButton("assets/newImage/scene/servantQizhens/image/image7.png"));
  root.insertWithTag("_txtAddLv", newText({.text = "+10", .color = color::green})).at(30, 35, Left);
  root.insertWithTag("_gemGroup", newGroup()).at(188, 222);
  return root;
}

/// A piece's seats and the gems to set into them; the origin is the title plate.
Prefab createHyogoGemView() {
  Prefab root = armoryPopup();
  root.insertWithTag("imgSeats", newPanel(655, 384.9823)).at(0, 90, Top);
  root.insertWithTag(
          "_cusListGem",
          newRowList({.width = 662, .height = 153, .itemWidth = 120, .hAlign = 1, .lineGap = 10, .columnGap = 40}))
      .at(0, 105, Top);
  root.insertWithTag("imgCompare", newSprite9Image({"assets/newImage/scene/hyogo/image/image5.png", {57, 57, 57, 57}}))
      .at(0, 362)
      .sized(566.1567, 190.1924);
  root.insertWithTag("_gIconL", newGroup()).at(-155, 350);
  root.insertWithTag("_gIconR", newGroup()).at(155, 350);
  root.insertWithTag("imgArrow", newImage(kArrow)).at(0, 362);
  addGridPanel(root, 500, 496.199);
  addGrid(root, 551,
          {.width = 648,
           .height = 440,
           .itemWidth = 125,
           .itemHeight = 160,
           .columnCount = 5,
           .lineGap = 0,
           .columnGap = 0});
  root.insertWithTag("_btnRemove", common::newBtn_red::createBtn()).at(-215, kButtonsY);
  root.insertWithTag("_btnCombine", common::newBtn_yellow::createBtn()).at(0, kButtonsY);
  root.insertWithTag("_btnWear", common::newBtn_yellow::createBtn()).at(215, kButtonsY);
  root.insertWithTag("_gComboBox", newGroup()).at(kComboBoxX, 525);
  return root;
}

/// A gem to set; the origin is the top-left corner.
Prefab createHyogoGemItem1() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(59, 62);
  root.insertWithTag("_imgLight", newImage(kGemLight)).at(59, 60);
  root.insertWithTag("_txtNum", newText({.text = "3", .size = 22})).at(98, 24);
  root.insertWithTag("_gCirclePro", newGroup()).at(59, 62);
  return root;
}

/// A seat that can be marked as the chosen one; the origin is the top-left corner.
Prefab createHyogoGemItem2() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(59, 59);
  auto mark = root.insertWithTag("_gLight", newGroup()).at(59, 59);
  mark.insertWithTag("imgLight", newImage(kGemLight));
  mark.insertWithTag("imgArrow", newImage("assets/newImage/scene/hyogo/image/image1.png")).at(0, 78);
  return root;
}

/// The gems, the one being raised and its materials; the origin is the title plate.
Prefab createHyogoGemCombine() {
  Prefab root = armoryPopup();
  auto gems = root.insertWithTag("gTop", newGroup()).at(0, 78);
  gems.insertWithTag("imgPanel", newPanel(655, 268.1095)).anchor(Top);
  gems.insertWithTag("_cusListGem", newGridList({.width = 648,
                                                 .height = 215,
                                                 .itemWidth = 100,
                                                 .itemHeight = 100,
                                                 .hAlign = 1,
                                                 .columnCount = 5,
                                                 .lineGap = 10,
                                                 .columnGap = 20}))
      .at(0, 49, Top);
  gems.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/newMultiActive/image/4.png")).at(0, 26);
  gems.insertWithTag("_txtTitle1", newText()).at(0, 26);

  auto materials = root.insertWithTag("gBottom", newGroup()).at(0, 680);
  materials.insertWithTag("imgPanel", newPanel(655, 319.6841)).anchor(Top);
  materials
      .insertWithTag("_CusListBottom",
                     newColumnList({.width = 648, .height = 312, .vAlign = 1, .topPadding = 10, .bottomPadding = 10}))
      .at(0, 4, Top);
  materials.insertWithTag("_txtNoList", newText({.size = 25})).at(0, 160);
  addCombination(root);
  root.insertWithTag("_btnCombine", common::newBtn_yellow::createBtn()).at(0, kButtonsY);
  return root;
}

/// A gem as a material, with the number to use; the origin is the top-left corner.
Prefab createHyogoGemItem3() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(69, 48);
  auto quantity = root.insertWithTag("gBtns", newGroup()).at(382, 48);
  families::addQuantityChooser(quantity, {.stepX = 210});
  quantity.insertWithTag("_txtNum", newText()).at(0, -32);
  return root;
}

/// A gem to raise; the origin is the top-left corner.
Prefab createHyogoGemItem4() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup()).at(52, 48).scaled(0.8);
  root.insertWithTag("_imgLight", newImage(kGemLight)).at(52, 46).scaled(0.8);
  return root;
}

/// A gem in the item bag; the origin is the top-left corner.
Prefab createHyogoGemItem5() {
  constexpr Point kCentre{73.5, 96.5};
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/hyogo/image/image21.png")).at(kCentre);
  auto gem = root.insertWithTag("_gHave", newGroup());
  gem.insertWithTag("_gIcon", newGroup()).at(kCentre);
  gem.insertWithTag("_imgLight",
                    newSprite9Image({"assets/newImage/scene/prop/imgLight.png", {75, 65, 75, 65}, 147, 193}))
      .anchor(TopLeft);
  gem.insertWithTag("_txtNum", newText({.text = "3", .size = 22})).at(kCentre.x, 168);
  gem.insertWithTag("_txtLv", newText({.text = "3", .size = 22})).at(kCentre.x, 25);
  return root;
}

}  // namespace

FABS_MODULE(createHyogoAnimationView, createHyogoAnimationItem1, createHyogoDetail, createGemItem1, createGemItem2,
            createHyogoWearView, createHyogoWearItem1, createHyogoWearItem2, createHyogoUpdateView,
            createHyogoUpdateItem1, createHyogoList, createHyogoItem, createHyogoGemView, createHyogoGemItem1,
            createHyogoGemItem2, createHyogoGemCombine, createHyogoGemItem3, createHyogoGemItem4, createHyogoGemItem5);
// "The gem groups `_gemGroup` (card) and `_gGem` (piece panel and upgrade view) receive gem slots at run time", and
// "`createGemItem1` builds a gem slot at a small scale": "a small gem slot centred on its origin", for the card's gems
// "at the bottom centre". No point of the group is given.
FABS_PLACE(in("createHyogoItem", "_gemGroup").centredOnOrigin(), createGemItem1);
// "A group holding one list", the list "750 by 561", which "keeps its default anchor and stands 1.0734 left of and
// 16.5443 above the group's origin": its centre; no holder is named.
FABS_PLACE(row.box(750, 561, 376.0734, 297.0443), createHyogoList);
// "The root's origin is the top centre of the list, and the view is centred on it across", its banner "750 by 270 ...
// anchored at its top centre 265 above the origin"; no holder is named.
FABS_PLACE(row.box(750, 0).origin(375, 265), createHyogoAnimationView);
// The detail, gem, combination, upgrade and wear popups have their shared frame (946 or 1166 high) at their origin.
FABS_PLACE(centred, createHyogoDetail, createHyogoGemCombine, createHyogoGemView, createHyogoUpdateView,
           createHyogoWearView);
// "A row 240 wide and 200 high", its touch area "from the row's origin (its top left corner)".
FABS_PLACE(in("createHyogoAnimationView", "_CusListView3").box(240, 200), createHyogoAnimationItem1);
// "The gem seat of the detail's gem list, centred on its origin and 170 wide", the list's "items 170 by 170".
FABS_PLACE(in("createHyogoDetail", "_cusListView").box(170, 170, 85, 85), createGemItem2);
// "`_gIconL` ... the left piece: a panel from `createHyogoWearItem1`", "a piece panel whose origin is the centre of the
// piece's icon", whose "texts (220 wide) fit one half of the upper panel": the group's origin is the icon's centre.
FABS_PLACE(in("createHyogoWearView", "_gIconL"), createHyogoWearItem1);
// "A cell of the wear grid, 112 by 130 (the grid's item size), its stack centred 58 from the left and 58 from the top".
FABS_PLACE(in("createHyogoWearView", "_cusListView").box(112, 130), createHyogoWearItem2);
// "A cell of the material grid, 160 by 190 (the grid's item size), its icon stack centred 66 from the left and 66 from
// the top".
FABS_PLACE(in("createHyogoUpdateView", "_cusListView").box(160, 190), createHyogoUpdateItem1);
// "A card 376 by 274, the card image ... centred on it", drawn from the card's top-left corner.
FABS_PLACE(in("createHyogoList", "_hyogoCusList").box(376, 274), createHyogoItem);
// "A cell of the gem grid, 125 by 160 (the grid's item size)", its icon "centred 59 from the left and 62 from the top".
FABS_PLACE(in("createHyogoGemView", "_cusListView").box(125, 160), createHyogoGemItem1);
// "A seat of the seat list, 120 wide (the list's item width)", its icon "centred 59 from the left and 59 from the top":
// drawn from its top-left corner.
FABS_PLACE(in("createHyogoGemView", "_cusListGem").box(120, 0).origin(0, 0), createHyogoGemItem2);
// "A material row without background or touch area", its icon "centred 69 from the left and 48 from the top", in "one
// column 648 wide": drawn from its top-left corner.
FABS_PLACE(in("createHyogoGemCombine", "gBottom/_CusListBottom").box(648, 0).origin(0, 0), createHyogoGemItem3);
// "A cell of the combination's gem grid, 100 by 100 (the grid's item size)", from its top-left corner.
FABS_PLACE(in("createHyogoGemCombine", "gTop/_cusListGem").box(100, 100), createHyogoGemItem4);
// The gem cell is sized for the gem grid of the item bag's gem page.
// "A gem cell 147 by 193", "the size of the cells of the item bag's gem grid", its image centred on the cell.
FABS_PLACE(in("home.propView.propViewFabs2", "createGemsView", "g_all/_cusListGem").box(147, 193), createHyogoGemItem5);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
