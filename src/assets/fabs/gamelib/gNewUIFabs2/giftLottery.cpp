// The gift lottery's winners, and the two forms on which they claim a prize.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

constexpr Color kGold{254, 233, 90};
constexpr std::string_view kLabelPlate = "assets/image/box/box4.png";

// `place` becomes the centre of the field, so callers measure from the middle: a width of 330
// reaches from -165 to 165 inside the row. The returned group is what inputs and value texts are
// hung on, which keeps them in step with the field if the row moves.
Handle addFormRow(Handle parent, std::string_view tag, Point place, Num width) {
  auto row = parent.insertWithTag(tag, newGroup()).at(place);
  row.insertWithTag("imgField", newImage("assets/newImage/scene/OvuLottery/image/20.jpg")).sized(width, 32);
  return row;
}

/// `field` gives what sets one input apart from the others.
void addInput(Handle row, std::string_view tag, InputFieldOptions field) {
  // `field` is a copy, so these writes do not reach the caller. They do replace whatever the
  // caller put in text, height, both colours and align; only the remaining options, such as
  // holder, size, width and inputType, can differ between inputs.
  field.text = "123456789";
  field.height = 32;
  field.textColor = field.holderColor = color::highlight;
  field.align = "left";
  // The stretch is horizontal only and slight: an input 430 wide becomes about 431.6, which all
  // but fills its 432 field.
  row.insertWithTag(tag, newInputField(field)).scaled(1.0038, 1);
}

/// The list of winners, full screen.
Prefab createGiftLottery() {
  // Rows are as wide as the list, which leaves room for a single column. The item size has to
  // agree with the 665 by 169 box under which `createGiftLotteryItem` is placed below.
  constexpr CusListOptions kWinners{.width = 665,
                                    .height = 900,
                                    .itemWidth = 665,
                                    .itemHeight = 169,
                                    .hAlign = 1,
                                    .lineGap = -10,
                                    .columnGap = 0,
                                    .topPadding = -10,
                                    .bottomPadding = 20};
  Prefab root;
  root.insertWithTag("_img_bg", newBackdrop("assets/newImage/scene/OvuLottery/bg/3.jpg")).height(1623);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/OvuLottery/tip/5.png"))
      .at(388, getRelativeOffsetMiddleY(175))
      .rotated(-2);
  // The list's box runs from 314 to 1214 in design height and the foot picture's from 1149 to
  // 1359, so they overlap by 65. The foot is inserted after the list, and swapping the two would
  // change which one covers the other.
  root.insertWithTag("_cl_view", newColumnList(kWinners)).at(375, getRelativeOffsetMiddleY(314), Top);
  root.insertWithTag("imgFoot", newImage("assets/newImage/scene/OvuLottery/image/19.png"))
      .at(375, getRelativeOffsetMiddleY(1254))
      .sized(750, 210);
  // The description starts at about 214, the time at 275 and the list at 314. That leaves some 61
  // for the description and 39 for the time before either runs into what follows.
  root.insertWithTag("_txt_des", newCentredText({.size = 24, .width = 700, .color = color::ink}))
      .at(375, getRelativeOffsetMiddleY(213.9995), Top);
  root.insertWithTag("_txt_time", newCentredText({.size = 30, .width = 700, .color = color::warning}))
      .at(375, getRelativeOffsetMiddleY(275), Top);
  // This plate and its text both go through `getRelativeOffsetY`, unlike the middle-based pieces
  // above. Change the helper for both or for neither, or they part when the screen height changes.
  // The plate spans x 435 to 735, and the text ends at 705, inside it.
  root.insertWithTag("imgTip", newImage(art::shade)).at(585, getRelativeOffsetY(1303.476)).sized(300, 40);
  root.insertWithTag("_txt_tip", newCentredText({.size = 26, .color = color::detail}))
      .at(705, getRelativeOffsetY(1304), Right);
  return root;
}

/// A winner's row, from its top left corner.
Prefab createGiftLotteryItem() {
  Prefab root;
  // 84.5 is half of the row height of 169, so the background group sits on the row's vertical
  // middle while the row itself is measured from its corner.
  root.insertWithTag("_g_bg", newGroup()).at(331.5, 84.5);
  root.insertWithTag("_txt_name", newCentredText({.size = 30, .color = color::ink})).at(135, 82);
  root.insertWithTag("_txt_id", newCentredText({.size = 30, .color = color::ink})).at(454, 81);
  return root;
}

// Used twice in `addValueRows`, for the fields and for the `_g_box` groups, so that each pair
// shares a centre. The labels `_txt_tip5` to `_txt_tip7` in `createXXFLView` repeat these heights
// as plain numbers and must be moved by hand.
constexpr Point kValueRows[] = {{52, 173}, {52, 222}, {52, 273}};

void addPrizePictures(Handle root) {
  constexpr std::string_view kArrow = "assets/image/button/btn63.png";
  constexpr CusListOptions kPictures{.width = 499,
                                     .height = 477,
                                     .itemWidth = 721,
                                     .itemHeight = 656,
                                     .hAlign = 1,
                                     .vAlign = 1,
                                     .lineGap = 0,
                                     .columnGap = 0};
  root.insertWithTag("_cl_view", newRowList(kPictures)).at(0, -146);
  // The touch area repeats the size and centre of the picture list, so a change to one needs the
  // same change in the other. Both span x -249.5 to 249.5, which leaves the arrows at 265 and -265
  // centred just outside.
  root.insertWithTag("_rt_touch", newTouchArea(499, 477)).at(0, -146);
  root.insertWithTag("_img_right", newImage(kArrow)).at(265, -146).rotated(180);
  root.insertWithTag("_img_left", newImage(kArrow)).at(-265, -146);
  // Mirroring makes the plate reach leftwards from 245, to about 23, and so lie behind
  // `_txt_tip4`, whose right end is at 230.
  root.insertWithTag("_img_txt4Bg", newImage(kLabelPlate)).at(245, -363, Left).width(221.6145).mirrored();
  // With its bottom at 88 and a height of 66, the band covers 22 to 88. It darkens the pictures
  // behind `_txt_tip2` at 40 and `_txt_tip3` at 72.
  root.insertWithTag("rectBand", newRect({490, 66, color::black})).at(0, 88, Bottom).alpha(0.4);
}

// The editing and reviewing groups put their buttons on the same two spots, (-125, 384) and (125,
// 384), so only one group can sensibly be visible at a time. Both are built here and neither is
// hidden.
void addFormButtons(Handle root) {
  auto editing = root.insertWithTag("_g_canEditor", newGroup());
  editing.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(-125, 384);
  editing.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(125, 384);
  editing.insertWithTag("_btn_all", newOverCheckBox("assets/image/checkBox/chk1.png")).at(-85, 456).sized(46, 46);
  editing.insertWithTag("_txt_tip8", newCentredText({.size = 24, .color = color::ink})).at(25, 456);
  auto reviewing = root.insertWithTag("_g_notCanEditor", newGroup());
  reviewing.insertWithTag("_btn_accept", common::newBtn_yellow::createBtn()).at(-125, 384);
  reviewing.insertWithTag("_btn_editor", common::newBtn_blue::createBtn()).at(125, 384);
  auto discern = root.insertWithTag("_g_discernBtn", newGroup()).at(180, -44);
  discern.insertWithTag("imgPlate", newImage("assets/newImage/scene/baoQingtian/other/iconBg2.png"));
  discern.insertWithTag("_bm_discernBtn", newBMText({.size = 50, .font = font::btnTitle, .lineSpace = -15})).at(5, -5);
}

void addValueRows(Handle root) {
  auto rows = root.insertWithTag("_g_input", newGroup());
  // Starts the text at the field's left edge, -165 being half of 330. In the first two rows it
  // shares the field with an input.
  auto addValue = [](Handle row, std::string_view tag) {
    row.insertWithTag(tag, newRichText({.width = 330, .color = color::highlight, .valign = 0.5}))
        .at(-165, -12, TopLeft);
  };
  auto first = addFormRow(rows, "gRow1", kValueRows[0], 330);
  addInput(first, "_ip_1", {.holder = "1", .width = 330});
  addValue(first, "_txt_ip1");
  auto second = addFormRow(rows, "gRow2", kValueRows[1], 330);
  addInput(second, "_ip_2", {.holder = "1", .width = 330, .inputType = "number"});
  addValue(second, "_txt_ip2");
  auto third = addFormRow(rows, "gRow3", kValueRows[2], 330);
  addValue(third, "_txt_ip3");
  // The third row has no input. Its scroll view is 70 high against the field's 32, giving longer
  // text room to move. The text's offset of 4 inside a view at -16 gives -12, the same height as
  // `_txt_ip3`.
  auto scroll = third.insertWithTag("_cs_view", newVerticalScrollView(330, 70));
  scroll.at(-165, -16, TopLeft);
  scroll.insertWithTag("_txt_ip4", newRichText({.width = 330, .color = color::ink, .valign = 0.5})).at(0, 4, TopLeft);
  int number = 0;
  for (Point place : kValueRows) root.insertWithTag(Joined("_g_box", ++number), newGroup()).at(place);
  // Covers y 147 to 257, which takes in the first two fields (157 to 189 and 206 to 238) and stops
  // exactly where the third row's scroll view begins, 273 - 16 = 257. It is inserted after the
  // rows; moving the rows means resizing it.
  root.insertWithTag("_rt_notTouch", newTouchArea(450, 110)).at(0, 147, Top);
}

/// The form with three values under pictures of the prize, centred on the origin.
Prefab createXXFLView() {
  constexpr Point kRibbonPlace{-235, -395};
  Prefab root;
  root.insertWithTag("_img_bg", newImage("assets/newImage/scene/OvuLottery/image/14.png")).sized(750, 1152);
  root.insertWithTag("imgRibbon", newImage("assets/image/scene2/limitWelfare/tipBg1.png"))
      .at(kRibbonPlace)
      .scaled(0.75);
  root.insertWithTag("_g_title", newGroup()).at(0, -448);
  // The pictures go in before the texts because `_txt_tip2`, `_txt_tip3`, `_txt_tip4` and the
  // ribbon's caption all lie on or beside them.
  addPrizePictures(root);
  // The turn is on the group and not on the text, so the caption sits at the group's origin and
  // follows the ribbon picture through the shared `kRibbonPlace`.
  root.insertWithTag("gRibbon", newGroup())
      .at(kRibbonPlace)
      .rotated(-46)
      .insertWithTag("_txt_tip1", newCentredText({.size = 30, .color = kGold}));
  root.insertWithTag("_txt_tip2", newCentredText({.size = 24, .color = kGold})).at(0, 40);
  root.insertWithTag("_txt_tip3", newCentredText({.size = 24, .color = color::detail})).at(0, 72);
  root.insertWithTag("_txt_tip4", newRichText({.color = color::detail})).at(230, -363, Right);
  root.insertWithTag("_txt_tip5", newRichText({.color = color::ink})).at(-231, 173, Left);
  root.insertWithTag("_txt_tip6", newRichText({.color = color::ink})).at(-231, 223, Left);
  root.insertWithTag("_txt_tip7", newRichText({.text = "1", .color = color::ink})).at(-231, 273, Left);
  root.insertWithTag("_txt_tip9", newCentredText({.width = 700, .yDis = "5"})).at(0, 512, Top);
  addFormButtons(root);
  addValueRows(root);
  return root;
}

/// The form with two inputs, full screen around the middle.
Prefab createJDKView() {
  constexpr std::string_view kArrow = art::arrowRight;
  constexpr Sprite9Options kLineBand{art::shade, {40, 160, 40, 160}, 570};
  Prefab root;
  // Children are measured upwards from the foot of a 1334-high design, hence the negative heights:
  // -667 is its middle. The background, 1623 high around that point, reaches 144.5 past the design
  // at both top and bottom.
  auto page = root.insertWithTag("gPage", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  page.insertWithTag("_img_bg", newImage("assets/newImage/scene/OvuLottery/bg/5.jpg")).at(375, -667).sized(750, 1623);
  page.insertWithTag("_g_icon", newGroup()).at(377, -776).scaled(1.1338);
  page.insertWithTag("_img_txtBg", newImage(kLabelPlate)).at(90, -1055, Left).scaled(0.7, 1);
  // The arrow picture here points right, so the left one is turned; in `addPrizePictures` it is
  // the right one.
  page.insertWithTag("_img_left", newImage(kArrow)).at(85, -770).rotated(180);
  page.insertWithTag("_img_right", newImage(kArrow)).at(665, -770);
  // The bands back the two gold texts, with `_txt_tip2` on this upper one and `_txt_tip1` on the
  // lower.
  page.insertWithTag("imgBand1", newSprite9Image(kLineBand)).at(375, -504).scaled(1, 0.35);
  page.insertWithTag("imgBand2", newSprite9Image(kLineBand)).at(375, -464).scaled(1, 0.35);
  page.insertWithTag("imgPanel", newImage("assets/newImage/scene/OvuLottery/image/26.png"))
      .at(375, -255)
      .sized(750, 450);
  page.insertWithTag("_txt_tip1", newCentredText({.size = 36, .color = kGold})).at(375, -464);
  page.insertWithTag("_txt_tip2", newCentredText({.size = 24, .color = kGold})).at(375, -504);
  page.insertWithTag("_txt_tip3", newCentredText({.size = 24, .width = 600, .color = color::ink})).at(375, -416, Top);
  page.insertWithTag("_txt_tip4", newRichText({.color = color::ink})).at(200, -331, Right);
  page.insertWithTag("_txt_tip5", newRichText({.color = color::ink})).at(200, -290, Right);
  page.insertWithTag("_txt_tip6", newRichText({.color = color::ink})).at(440, -290, Left);
  page.insertWithTag("_txt_tip7", newCentredText({.size = 24, .color = color::ink})).at(375, -256);
  page.insertWithTag("_txt_tip8", newCentredText({.size = 24, .color = color::ink})).at(375, -225);
  page.insertWithTag("_txt_tip9", newCentredText({.size = 26, .color = color::highlight})).at(95, -1055, Left);
  // Centre and width are chosen to fit the labels: 418 - 216 = 202 starts just after `_txt_tip4`,
  // which ends at 200. The second field likewise runs from 202 to 426, short of `_txt_tip6` at
  // 440.
  addInput(addFormRow(page, "gRow1", {418, -331}, 432), "_ip_1", {.holder = "1", .size = 26, .width = 430});
  addInput(addFormRow(page, "gRow2", {314, -290}, 224), "_ip_2", {.size = 26, .width = 224});
  page.insertWithTag("_btn_submit", common::newBtn_yellow::createBtn()).at(375, -163);
  return root;
}

}  // namespace

FABS_MODULE(createGiftLottery, createGiftLotteryItem, createXXFLView, createJDKView);
// "The root's origin is the screen's top-left corner"; one group "keeps its place relative to the screen's vertical
// middle".
FABS_PLACE(screen, createJDKView);
// "A full-screen page in design-canvas coordinates (x 375 is the centre line)".
FABS_PLACE(screen.larger(edge::bottom.onShort(),
                         "the bottom decoration, placed from the middle, runs below a short screen's foot"),
           createGiftLottery);
// A row of the player list, 665 by 169 from its top-left corner.
FABS_PLACE(in("createGiftLottery", "_cl_view").box(665, 169), createGiftLotteryItem);
// The popup's origin is its background's centre.
FABS_PLACE(popup, createXXFLView);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
