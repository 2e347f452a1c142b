// The treasures and pets that a servant carries, and the popups for choosing them.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/qizhenView/petParts.hpp"

namespace assets::fabs::home::qizhenView::servantViewQizhen {
namespace {

constexpr std::string_view kIconPlate = "assets/newImage/scene/servantQizhens/btn/btn1.png";
constexpr Insets kPanelInsets{40, 50, 40, 50};
constexpr double kRowHeight = 368;

Owned newEffectText(std::string_view text, Num width = {}, Align align = {}) {
  return newRichText({.text = text, .size = 22, .width = width, .align = align});
}

Owned newStatusText() { return newText({.width = 148.0609, .color = color::warning, .align = "center"}); }

Owned newChoiceList(Num width, Num height, Num bottomPadding = {}) {
  return newColumnList({.width = width,
                        .height = height,
                        .itemHeight = kRowHeight,
                        .hAlign = 1,
                        .columnCount = 1,
                        .lineGap = 20,
                        .bottomPadding = bottomPadding,
                        .isBounceEnabled = true});
}

void addStars(Handle parent, Num x, Num y) {
  parent.insertWithTag("imgStarBg", newImage(kStarPlate)).at(x, y);
  parent.insertWithTag("_gStar", newGroup()).at(x, y);
}

void addFilledSlot(Handle root) {
  auto filled = root.insertWithTag("_gHave", newGroup()).at(188, 432);
  filled.insertWithTag("imgNameBg", newImage(kNamePlate)).at(0, -150);
  filled.insertWithTag("_txtName", newRichText({.size = 20, .color = color::highlight})).at(0, -150);
  addStars(filled, 0, -185);
  filled.insertWithTag("_richTextEffectTip", newEffectText("1 star", {}, 0.5)).at(-165, -124, TopLeft);
  filled.insertWithTag("_richTextEffect1", newEffectText("add 10%", 252.3652)).at(-80, -111, Left);
  filled.insertWithTag("_richTextEffect2", newEffectText("add 10 lv", 290.7386, 0.5)).at(0, -81);
  filled.insertWithTag("_richTextEffect3", newEffectText("add 10 lv", 290.7386, 0.5)).at(0, -51);
  filled.insertWithTag("_btnRemove", common::newBtn_red::createBtn());
}

/// A row of the choice lists down to its bottom plate `imgBottom`; the stars are at `starsY`, over the name.
Prefab choiceRow(Num figureY, double starsY, Owned name) {
  Prefab root;
  auto backgrounds = root.insertWithTag("gBg", newGroup()).at(320, kRowHeight / 2);
  backgrounds.insertWithTag("_imgBg1", newImage("assets/newImage/scene/servantPets/image/image19.png"));
  backgrounds.insertWithTag("_imgBg2", newImage("assets/newImage/scene/servantPets/image/image20.png"));
  root.insertWithTag("_gIcon", newGroup()).at(320, figureY);
  addStars(root, 320, starsY);
  root.insertWithTag("imgNameBg", newImage(kNamePlate)).at(320, starsY + 35);
  root.insertWithTag("_txtName", std::move(name)).at(320, starsY + 35);
  root.insertWithTag("imgBottom", newImage("assets/newImage/scene/servantPets/image/image21.png"))
      .at(320, kRowHeight, Bottom);
  return root;
}

void addHeading(Handle root, int number, std::string_view title, Num y) {
  constexpr std::string_view kArrowLine = "assets/image/other/line27.png";
  root.insertWithTag(Joined("imgTitle", number), newImage(title)).at(0, y);
  root.insertWithTag(Joined("imgArrowL", number), newImage(kArrowLine)).at(-170, y);
  auto right = root.insertWithTag(Joined("gArrowR", number), newGroup()).at(170, y);
  right.insertWithTag("imgArrowR1", newImage(kArrowLine)).mirrored();
}

/// The sort button, a touch area that blocks the whole popup while it is shown, and the hint under the frame.
void addPopupFoot(Handle root, Num blockerBottom, Num hintY, Num hintWidth) {
  root.insertWithTag("_btnSort", common::newBtn_yellow::createBtn()).at(0, 1070);
  root.insertWithTag("_Mask_1", newTouchArea(670.6511, 1070.461)).at(0, blockerBottom, Bottom);
  root.insertWithTag("_txtPetHint", newRichText({.width = hintWidth, .align = 1})).at(352, hintY, TopRight);
}

/// The unclipped row of a servant's slots, centred on the origin.
Prefab createListQizhenView() {
  Prefab root;
  root.insertWithTag("_QizhenList", newCusList({.width = 750,
                                                .height = 561,
                                                .layout = 1,
                                                .hAlign = 1,
                                                .vAlign = 1,
                                                .lineCount = 1,
                                                .lineGap = 6,
                                                .columnGap = -10,
                                                .maskDisabled = true}));
  return root;
}

/// A slot with its empty and its filled state; the origin is the top-left corner.
Prefab createQizhenItem() {
  constexpr Point kMiddle{188, 150};
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(376, 412)).anchor(TopLeft);
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/servantPets/image/image1.png")).at(188, 0, Top);
  root.insertWithTag("imgIconBg", newImage(kIconPlate)).at(kMiddle);
  auto ribbon = root.insertWithTag("gRibbon", newGroup()).at(62, 56);
  ribbon.insertWithTag("imgRibbon", newImage("assets/newImage/scene/servantPets/image/image2.png"));
  auto slant = ribbon.insertWithTag("_gTag", newGroup()).at(-10, -10).rotated(-45);
  slant.insertWithTag("_txtTag", newText({.size = 26, .color = color::yellow}));
  root.insertWithTag("_gShadow", newGroup()).at(kMiddle);

  auto empty = root.insertWithTag("_gNoHave", newGroup()).at(kMiddle);
  empty.insertWithTag("_btnAdd", newTintButton("assets/newImage/scene/servantQizhens/image/image7.png"));
  empty.insertWithTag("_imgLock", newImage("assets/newImage/scene/servantQizhens/image/image6.png"));
  auto condition = empty.insertWithTag("_gLockText", newGroup()).at(0, 70);
  condition.insertWithTag("imgPlate", newImage(art::plate));
  condition.insertWithTag("_txtLock", newText({.text = "title > honor1"}));
  addFilledSlot(root);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(352, 22);
  return root;
}

/// What the servant can take; the origin is the title plate.
Prefab createQizhenEquipList() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("imgPanel", newPanel(668, 941.5486, kPanelInsets)).at(0, 82.4932, Top);
  root.insertWithTag("_CusListView2", newChoiceList(668, 935, 20)).at(0, 87.7198, Top);
  root.insertWithTag("_CusListView1", newChoiceList(40, 40, 20)).at(310, 38, Top);
  root.insertWithTag("_txtNoRank", newText({.text = "no list", .size = 28})).at(0, 553);
  root.insertWithTag("_txtPetTip", newRichText()).at(-328, 58, Left);
  addPopupFoot(root, 1107.273, 1143, 698.1427);
  return root;
}

/// A treasure to take; the origin is the top-left corner.
Prefab createQizhenEquipItem() {
  Prefab root = choiceRow(145, 232, newText());
  root.exposed("_gIcon").scaled(0.85);
  root.insertWithTag("_richTextEffextTip", newEffectText("1 star skill")).at(18, 316, TopLeft);
  root.insertWithTag("_richTextEffext", newEffectText("lv + 10", 342.196)).at(135, 329, Left);
  root.insertWithTag("_btnEquip", common::newBtn_yellow::createBtn()).at(552, 329);
  root.insertWithTag("_txtStat", newStatusText()).at(552, 329);
  return root;
}

/// A pet to take; the origin is the top-left corner.
Prefab createPetEquipItem() {
  Prefab root = choiceRow(130, 207, newRichText());
  root.child("imgBottom").height(106.2617);
  root.insertWithTag("_richTextEffextTip", newEffectText("eff")).at(18, 274, TopLeft);
  root.insertWithTag("_richTextEffext", newEffectText("lv + 10", 391.6558)).at(78, 274, TopLeft);
  root.insertWithTag("_richTextDetail", newEffectText("it is a dog", 435.2757)).at(18, 308, TopLeft);
  auto action = root.insertWithTag("_gBtnStat", newGroup()).at(552, 315);
  action.insertWithTag("_btnEquip", common::newBtn_yellow::createBtn());
  action.insertWithTag("_btnReplace", common::newBtn_red::createBtn());
  action.insertWithTag("_txtStat", newStatusText());
  addBreedingTag(root, {590, 45});
  return root;
}

/// The carried pet over those that could replace it; the origin is the title plate.
Prefab createQizhenReplaceList() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_txtPetTip", newRichText()).at(-328, 58, Left);
  root.insertWithTag("imgCarried", newPanel(668, 271.0375, kPanelInsets)).at(0, 84, Top);
  root.insertWithTag(
          "_CusListView1",
          newColumnList({.width = 668, .height = 210, .itemHeight = 205, .hAlign = 1, .vAlign = 2, .columnCount = 1}))
      .at(0, 135, Top);
  addHeading(root, 1, "assets/newImage/scene/servantPets/title/cn_dqxd.png", 108);

  root.insertWithTag("imgPanel", newPanel(668, 647.2802, kPanelInsets)).at(0, 371.2926, Top);
  root.insertWithTag("_CusListView2", newChoiceList(668, 590)).at(0, 422, Top);
  root.insertWithTag("_txtNoRank", newText({.text = "no list", .size = 28})).at(0, 695);
  addHeading(root, 2, "assets/newImage/scene/servantPets/title/cn_zslb.png", 395);
  addPopupFoot(root, 1114.35, 1136, 697.1644);
  return root;
}

/// The pet that the servant carries; the origin is the top-left corner.
Prefab createPetRepleaceItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/servantPets/image/image23.png")).anchor(TopLeft);
  root.insertWithTag("imgIconBg", newImage(kIconPlate)).at(110, 90);
  root.insertWithTag("_gIcon", newGroup()).at(110, 90);
  addStars(root, 110, 178);
  root.insertWithTag("_txtName", newRichText({.color = color::highlight})).at(225, 36, Left);
  root.insertWithTag("_richTextEffextTip", newEffectText("effect:")).at(225, 76, Left);
  root.insertWithTag("_richTextEffext", newEffectText("lv + 10", 287.2858)).at(305, 76, Left);
  root.insertWithTag("_rtxtExp", newEffectText("effect:")).at(225, 114, Left);
  addBreedingTag(root, {590, 45});
  root.insertWithTag("_btnUnload", common::newBtn_red::createBtn()).at(548, 165);
  root.insertWithTag("_txtHint", newText({.size = 22, .color = color::warning})).at(345, 165);
  return root;
}

/// All of a player's treasures behind an ornamental frame, full screen.
Prefab createQizhenUserView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/servantQizhens/bg/bg1.jpg"))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_CusListView", newColumnList({.width = 750,
                                                    .height = getRelativeOffsetY(1252),
                                                    .columnCount = 1,
                                                    .topPadding = 10,
                                                    .bottomPadding = 50}))
      .at(0, 82, TopLeft);
  root.insertWithTag("imgFrame",
                     newSprite9Image({"assets/newImage/scene/servantQizhens/image/image10.png", {425, 247, 425, 247}}))
      .at(0.5 * W(), 44, Top)
      .sized(750, getRelativeOffsetHeight(1290));
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A treasure of the overview; the origin is the top centre.
Prefab createQizhenUserItem() {
  Prefab root;
  root.insertWithTag("imgIconBg", newImage(kIconPlate)).anchor(Top);
  root.insertWithTag("_gIcon", newGroup()).at(0, 85);
  root.insertWithTag("imgNameBg", newImage("assets/newImage/scene/servantQizhens/image/image12.png")).at(0, 215);
  root.insertWithTag("_txtName", newRichText()).at(0, 215);
  addStars(root, 0, 175);
  root.insertWithTag("_gConnectTag", newGroup()).at(60, 28);
  return root;
}

/// The place of a title in the overview, on the origin.
Prefab createQizhenUserItemTitle() {
  Prefab root;
  root.insertWithTag("_imgTitle", newGroup());
  return root;
}

}  // namespace

FABS_MODULE(createListQizhenView, createQizhenItem, createQizhenEquipList, createQizhenEquipItem, createPetEquipItem,
            createQizhenReplaceList, createPetRepleaceItem, createQizhenUserView, createQizhenUserItem,
            createQizhenUserItemTitle);
// The strip of slots, a list centred on its origin that shows only the slots put into it.
FABS_PLACE(popup, createListQizhenView);
// The equip and replace popups have their 1166-high shared frame at their origin, not moved.
FABS_PLACE(centred, createQizhenEquipList, createQizhenReplaceList);
// A treasure slot 376 wide and 412 high, its origin at its top-left corner.
FABS_PLACE(in("createListQizhenView", "_QizhenList").box(376, 412), createQizhenItem);
// "`_CusListView2` of the equip popup takes rows 368 high: treasure rows ... or pet rows from `createPetEquipItem`",
// the pet row laid out as the treasure row.
FABS_PLACE(in("createQizhenEquipList", "_CusListView2").box(640, 368), createPetEquipItem);
// A treasure row 640 wide and 368 high, its origin at its top-left corner.
FABS_PLACE(in("createQizhenEquipList", "_CusListView2").box(640, 368), createQizhenEquipItem);
// "The carried-pet row, 205 high", "the breeding tag `_gBreed` at the top right, as in the pet row": 640 wide as it.
FABS_PLACE(in("createQizhenReplaceList", "_CusListView1").box(640, 205), createPetRepleaceItem);
// "`_CusListView` of the overview takes title rows from `createQizhenUserItemTitle` and cells from
// `createQizhenUserItem`", a list that "gives no item size": a title row is "a group holding one empty group at its
// origin", and a cell, "its origin at its top centre", hangs its plate of no stated width from it.
FABS_PLACE(in("createQizhenUserView", "_CusListView"), createQizhenUserItemTitle);
// The list sets one cell a line from its left edge; a cell's width is not given, so its top centre is put on the
// list's centre line, a chosen box of the list's width.
FABS_PLACE(in("createQizhenUserView", "_CusListView").box(750, 0).origin(375, 0), createQizhenUserItem);
// "The full-screen treasure overview".
FABS_PLACE(screen, createQizhenUserView);
}  // namespace assets::fabs::home::qizhenView::servantViewQizhen
