// The official banquet: the list of banquets, the hall with its desks, and its popups.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::officalBanquetView::officalBanquetViewFabs {
namespace {

constexpr Sprite9Options kTopStrip{"assets/newImage/common/box/19.png", {22, 245, 22, 245}, 750, 56};
constexpr std::string_view kExpelledStamp = "assets/newImage/scene/officalBanquet/tip/tip3.png";

/// The list of banquets, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/officalBanquet/bg/1.jpg", {160, 247, 499, 247}}))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_scrollView", newColumnList({707, getRelativeOffsetY(1180)})).at(22.61, 131.35, TopLeft);
  root.insertWithTag("imgBg1", newSprite9Image(kTopStrip)).at(375, 29.14);
  return root;
}

Owned newRowText(std::string_view text, Num size = 20) {
  return newText({.text = text, .size = size, .color = color::black});
}

/// A banquet, from its top-left corner.
Prefab createItemView() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).at(347.5, 137);
  root.insertWithTag("_flagArea", newImage("assets/image/scene2/newMultiActive/tip1.png")).at(650.35, 71.71);
  root.insertWithTag("_containerRole", newContainer(203.45, 195.04)).at(36.17, 248.11, BottomLeft);
  root.insertWithTag("img_24", newImage("assets/newImage/scene/officalBanquet/tip/rank4.png")).at(57.69, 56.09);
  root.insertWithTag("_txtIndex", newText({.text = "51"})).at(57.69, 56.09);

  auto texts = root.insertWithTag("_gText", newGroup()).at(266.24, 132.16);
  texts.insertWithTag("_txtName", newRowText("WWWWWWWW(10001)", 22)).at(0, -57, Left);
  texts.insertWithTag("txtAward", newRowText("award:gold×10")).at(183.86, -8, Left);
  texts.insertWithTag("_gAward", newGroup());
  texts.insertWithTag("txtSeatNum", newRowText("seatNum:5/10")).at(0, -8, Left);
  texts.insertWithTag("txtRemainingTime", newRichText({.text = "time:10:10:20", .size = 20, .color = color::black}))
      .at(0, 26, Left);

  root.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(589.58, 215.02);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(657.63, 196.32);
  root.insertWithTag("_imgIn", newImage("assets/newImage/scene/officalBanquet/tip/tip4.png")).at(443.84, 216.56);
  root.insertWithTag("_imgExpel", newImage(kExpelledStamp)).at(589.12, 215.52);
  root.insertWithTag("_imgMy", newImage("assets/newImage/scene/officalBanquet/other/my.png")).at(559.14, 57.43);
  auto password = root.insertWithTag("_gPassWord", newGroup()).at(376.32, 214.39);
  password.insertWithTag(
      "img_72", newSprite9Image({"assets/newImage/scene/officalBanquet/image/10.png", {11, 105, 11, 105}, 270}));
  password.insertWithTag("_txtMyPwd", newRowText("password")).at(-94.5, 0, Left);
  return root;
}

/// The hall from outside, full screen.
Prefab createBanquetOutView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/officalBanquet/bg/2.jpg"))
      .at(0, 0.5 * H(), Left)
      .sized(750, 1623);
  root.insertWithTag("_gHuaAn", newGroup()).at(234.1, 636.76);
  root.insertWithTag("img_29", newImage("assets/newImage/scene/officalBanquet/other/role.png"))
      .at(399.25, getRelativeOffsetY(884));
  auto join = root.insertWithTag("gBtn", newGroup()).at(72.98, getRelativeOffsetY(939));
  join.insertWithTag("_btnJoin", newOverButton("assets/newImage/scene/officalBanquet/btn/btn6.png"));
  join.insertWithTag("_imgHas", newImage("assets/newImage/scene/officalBanquet/btn/btn5.png")).hidden();
  return root;
}

/// The hall's floor, which scrolls under a shade, from its top-left corner.
Prefab createBanquetInView() {
  Prefab root;
  root.insertWithTag(
          "_scrollView",
          newScrollView({.width = 750, .height = getRelativeOffsetY(1013), .horizontalScrollDisabled = true}))
      .anchor(TopLeft);
  root.insertWithTag("img_21", newImage("assets/newImage/scene/officalBanquet/other/mask1.png"))
      .at(375, 0, Top)
      .sized(750, 294)
      .alpha255(178);
  return root;
}

/// The panel on the hall's bottom edge, in screen coordinates.
Prefab createBanquetBottomView() {
  Prefab root;
  auto panel = root.insertWithTag("_bgGroup", newGroup()).at(0, getRelativeOffsetY(1334));
  panel.insertWithTag("img_38", newImage("assets/newImage/common/bg/4.jpg")).at(0, 100, BottomLeft).sized(750, 378);
  panel.insertWithTag("img_3", newImage("assets/newImage/common/box/21.png")).at(375, -293).sized(750, 71);
  panel.insertWithTag("_txtTextTip", newText({.text = "text", .color = color::title})).at(375, -296);
  return root;
}

/// The hall's banner, centred on its origin.
Prefab createBanquetTopView() {
  Prefab root;
  root.insertWithTag("img_161",
                     newSprite9Image({"assets/newImage/scene/officalBanquet/image/6.png", {47, 225, 47, 225}, 738.37}));
  root.insertWithTag("img_23", newImage("assets/newImage/scene/officalBanquet/image/7.png")).at(0, -43);
  root.insertWithTag("img_26", newImage("assets/newImage/scene/officalBanquet/image/5.png")).at(0, -27);
  auto texts = root.insertWithTag("_gText", newGroup());
  texts.insertWithTag("txtName", newText({.text = "MMMMMMMM(10001)", .color = {254, 252, 186}})).at(0, -66);
  texts.insertWithTag("richTextSeatNum", newRichText({.text = "seatNum:5/10", .size = 22})).at(-340, -5, Left);
  texts.insertWithTag("richTextAward", newRichText({.text = "award:gold×10", .size = 22})).at(0, -5, Right);
  texts.insertWithTag("richTextTime", newRichText({.text = "time:10:20:30", .size = 22})).at(340, -5, Right);
  return root;
}

/// A desk with its guest, centred on the origin.
Prefab createDeskItem() {
  Prefab root;
  auto laid = root.insertWithTag("_Group1", newGroup());
  laid.insertWithTag("containerRole", newContainer(132.84, 137.6)).at(0.83, -42.21, Bottom);
  laid.insertWithTag("img_170", newImage("assets/newImage/scene/officalBanquet/other/desk1.png"));
  laid.insertWithTag("imgFood", newImage("assets/newImage/scene/officalBanquet/other/food.png")).at(0, -10);
  auto bare = root.insertWithTag("_Group2", newGroup()).hidden();
  bare.insertWithTag("img_168", newImage("assets/newImage/scene/officalBanquet/other/desk2.png")).at(0, 18);
  auto name = root.insertWithTag("_gText", newGroup()).at(0, 48);
  name.insertWithTag("img_172", newImage("assets/newImage/scene/officalBanquet/image/4.png"));
  name.insertWithTag("txtName", newText({.text = "MMMMMMMM", .size = 20, .color = color::highlight})).at(0, -13);
  name.insertWithTag("txtArea", newText({.text = "(10001)", .size = 20})).at(0, 10);
  return root;
}

/// The activity's top bar, in screen coordinates.
Prefab createTopView() {
  Prefab root;
  root.insertWithTag("imgBg1", newSprite9Image(kTopStrip)).at(375, 0, Top);
  root.insertWithTag("_gTitle", newGroup()).at(431.74, 34.13);
  root.insertWithTag("_imgArea", newImage("assets/newImage/scene/officalBanquet/tip/tip2.png")).at(242.54, 37.67);
  root.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn24.png")).at(751.68, 8.48, TopRight);
  return root;
}

/// A speech bubble, centred on its origin.
Prefab createChatPop() {
  Prefab root;
  root.insertWithTag("img_165", newImage(art::bubble)).height(142);
  root.insertWithTag("txt_109", newText({.text = "come on", .width = 305.49})).at(1.38, -12.38);
  return root;
}

void addGuestCard(Handle root) {
  constexpr Color kDetail{237, 237, 239};
  root.insertWithTag("img_170", newImage("assets/newImage/scene/officalBanquet/image/1.png", 0, -106.48))
      .sized(635.15, 201.09);
  auto card = root.insertWithTag("_gApplyItem", newGroup()).at(49.75, -105.57);
  auto texts = card.insertWithTag("_gText", newGroup()).at(-134.32, -11.38);
  texts.insertWithTag("gHonor", newGroup()).at(233.23, -42.74);
  texts.insertWithTag("txtName", newText({.text = "name:MMMMMMMM", .color = color::amber})).at(-20, -48, Left);
  texts.insertWithTag("txtArea", newText({.text = "area:10001", .color = kDetail})).at(-20, -8, Left);
  texts.insertWithTag("txtAlliance", newText({.text = "alliance:ABCD", .color = kDetail})).at(-20, 32, Left);
  texts.insertWithTag("txtOffice", newText({.text = "officelv:2", .color = kDetail})).at(-20, 72, Left);
}

/// The popup about a guest; its top edge lies 368 above the origin.
Prefab createPlayerView() {
  constexpr Face kClose{art::closeButton, kButtonInsets};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 489.83})).at(0, -368, Top);
  auto title = root.insertWithTag("gTop", newGroup()).at(0, -328.15);
  title.insertWithTag("imgTitleBg", newImage(art::titlePlate));
  title.insertWithTag("img_25", newImage("assets/newImage/scene/officalBanquet/title/cn_4.png"));
  root.insertWithTag("_btnClose", newButton({kClose, kClose})).at(299.32, -362.13, {0.51, 0});
  root.insertWithTag("_richTextSeatNum", newRichText({.text = "seatNum:5", .color = {205, 188, 168}}))
      .at(322.21, -233.04, Right);
  addGuestCard(root);
  root.insertWithTag("_btn1", common::newBtn_red::createBtn()).at(-180, 45);
  root.insertWithTag("_btn2", common::newBtn_yellow::createBtn()).at(180, 45);
  auto stamps = root.insertWithTag("_gImgStat", newGroup()).at(0, 38.24);
  stamps.insertWithTag("imgStat1", newImage("assets/newImage/scene/officalBanquet/tip/tip5.png", 180, 0)).scaled(1.2);
  stamps.insertWithTag("imgStat2", newImage(kExpelledStamp, 6.86, 0)).scaled(1.2);
  return root;
}

/// The popup that asks for a banquet's password. The origin is the title plate.
Prefab createPassView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox426::createCommonBox426());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/luckyDip/tip/cn_input.png"));
  frame.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(-150, 307.94);
  frame.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(150, 307.94);
  frame.insertWithTag("_txtTitle2", newText({.text = "xxxx", .size = 26})).at(2.66, 112.9);
  frame.insertWithTag("imgInput", newImage("assets/newImage/scene/luckyDip/box/passBox.png", 4.04, 168.66))
      .sized(387.16, 93.57)
      .scaled(1.0613, 1.1263);
  auto input = newInputField(
      {.holder = "xxxxxxx", .width = 372.01, .height = 41.7, .holderColor = color::lightGrey, .align = "center"});
  frame.insertWithTag("_passInput", std::move(input)).at(2.98, 190.63).scaled(1.0613, 1.1263);
  frame.insertWithTag("txtBottom", newText({.text = "*WWWWWWWWW"})).at(339.29, 409.02, Right);
  frame.insertWithTag("imgIcon", newImage("assets/newImage/scene/child/other/change.png")).at(-237.51, 189.34);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createItemView, createBanquetOutView, createBanquetInView, createBanquetBottomView,
            createBanquetTopView, createDeskItem, createTopView, createChatPop, createPlayerView, createPassView);
// The banquet list screen, full screen; the hall outside, its background centred on the screen's middle; and the
// activity's top bar, a panel laid over those screens from the top edge.
FABS_PLACE(screen, createMainView, createBanquetOutView, createTopView);
// The "hall banner; origin at its centre", "738.37 wide", a panel "laid over those screens" at a place that is not
// given, so it is shown alone.
FABS_PLACE(row.box(738.37, 0).centredOnOrigin(), createBanquetTopView);
// The "speech bubble with one text", "the bubble ... at the origin, at its natural width and stretched to 142 high",
// for which no holder is named: an image centred on its origin, as one is where no anchor is given.
FABS_PLACE(row.box(0, 142).centredOnOrigin(), createChatPop);
// The bottom panel, laid over the banquet screens and standing on the screen's bottom edge.
FABS_PLACE(screen.larger(edge::bottom, "the bottom panel's picture reaches 100 below the bottom edge"),
           createBanquetBottomView);
// A banquet row of no fixed size whose "origin at the top-left corner, background group centred at (347.5, 137)": a
// row 695 wide, as long as what it shows.
FABS_PLACE(in("createMainView", "_scrollView").box(695, 0).origin(0, 0), createItemView);
// The hall inside, 750 wide, its height following the screen.
FABS_PLACE(screen, createBanquetInView);
// The hall's `_scrollView` "is created empty; the controller fills it with the hall's desks (`createDeskItem`)", each
// with its "origin at the desk's centre"; no desk's place is given, so the first stands at the view's corner.
FABS_PLACE(in("createBanquetInView", "_scrollView").centredOnOrigin(), createDeskItem);
// The seat password popup: its origin is the centre of the frame's title plate, the panel's top edge 38 above it.
FABS_PLACE(centred, createPassView);
// The player popup: its origin on the popup's centre line, the panel's top 368 above it.
FABS_PLACE(popup, createPlayerView);
}  // namespace assets::fabs::active::officalBanquetView::officalBanquetViewFabs
