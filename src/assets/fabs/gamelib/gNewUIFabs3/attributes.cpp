// The servants' five attributes, as a list and as a pentagon, and their rules.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs3 {
namespace {

// Shared by createSttAttrItem and createSttAttrIcon, so a row of the list and a corner of the
// pentagon show their grade on the same picture.
constexpr std::string_view kGradeBadge = "assets/newImage/scene/buildMuseum/image/img9.png";

// Callers vary only the size: 22 over the row's unscaled badge, 24 over the corner's badge, which
// is drawn at 1.2. The text has no position of its own until the caller gives it one.
Owned newGrade(Num size) { return newStrokeText({.text = "A", .size = size, .offset = 2, .align = "center"}); }

// The box is held by its top right corner: 700 wide with its right edge at 725, it runs from x 25
// to 725 and so is centred on 375. Change the width and the x together, or it leaves the centre
// line. y is the top edge.
void addFootnote(Handle root, Num y) {
  root.insertWithTag("_txt_tip",
                     newRichText({.size = 22, .width = 700, .color = color::grey, .align = 1, .valign = 0.5}))
      .at(725, y, TopRight);
}

// Returns the plate still on its parent's origin, for the caller to place. Only the height is
// scaled, so the width passed in is the width drawn.
Handle addValuePlate(Handle root, std::string_view tag, Num width) {
  return root
      .insertWithTag(tag, newSprite9Image({"assets/newImage/scene/QNWorld/image/image5.png", {16, 24, 16, 24}, width}))
      .scaled(1, 0.9);
}

/// Every servant's attributes, in screen coordinates.
Prefab createSttAttrView() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946()).at(375, 124);
  root.insertWithTag("imgBg", newPanel(656, 988, {40, 50, 40, 50})).at(375, 194, Top);
  addFootnote(root, 1259);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 124);
  // The list sits just inside imgBg: the panel runs from 194 to 194 + 988 = 1182 and the list from
  // 198 to 198 + 980 = 1178, which leaves 4 above and below. Its 652 in the panel's 656 leaves 2
  // on either side. Resize the two together.
  root.insertWithTag(
          "_cl_view",
          newColumnList({.width = 652, .height = 980, .lineGap = 0, .columnGap = 0, .isBounceEnabled = true}))
      .at(375, 198, Top);
  return root;
}

/// A servant's row, centred on the origin.
Prefab createSttAttrItem() {
  // The middle of the portrait. Frame, window, shade and name share it, so the portrait moves
  // sideways as one.
  constexpr int kFigureX = -228;
  Prefab root;
  // The two lines mark the row's edges at -105 and 105, a height of 210. The list puts no gap
  // between rows, so with the upper line hidden, neighbouring rows are parted by one line and not
  // two.
  root.insertWithTag("imgLine", newImage(art::line)).at(0, -105, Top).width(652).hidden();
  root.insertWithTag("imgLine_0", newImage(art::line)).at(0, 105, Bottom).width(652);
  root.insertWithTag("imgMarker", newImage("assets/image/scene2/trade/other/iconTag.png")).at(-128, -56);
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/groomSearch/image/8.png")).at(kFigureX, 0).scaled(1.1);
  auto window = root.insertWithTag("g_container", newContainer(141, 156)).at(kFigureX, 0);
  window.insertWithTag("_g_role", newGroup()).at(0, 32).scaled(1.4);
  // Its bottom lies on the window's lower edge, 156 / 2 = 78. Being 40 high, it darkens 38 to 78,
  // and the name at 57 falls in that band.
  root.insertWithTag("rectShade", newRect({138, 40, color::black})).at(kFigureX, 78, Bottom).alpha(0.4);
  root.insertWithTag("_g_name", newGroup())
      .at(kFigureX, 57)
      .insertWithTag("img_79", newImage("assets/image/servant/name/160.png"));
  // The group's origin is the middle of the badge and its letter, while the plate starts there and
  // runs right. Plate, badge and letter go in from back to front.
  auto grade = root.insertWithTag("_g_tag", newGroup()).at(-131, -19);
  grade.insertWithTag("imgPlate", newImage("assets/newImage/scene/bwWorld/image/img8.png")).anchor(Left);
  grade.insertWithTag("imgBadge", newImage(kGradeBadge));
  grade.insertWithTag("_txt_tag", newGrade(22));
  root.insertWithTag("_txt_totalAttr", newCentredText({.size = 26, .color = color::amber})).at(-108, -56, Left);
  // The number goes into the tag, so number 5 makes txt_attr5, and it has no effect on the
  // position. The calls below follow the pentagon's corners from the top by way of the left: 5, 3,
  // 1, then 2 and 4. The right column starts at 18, which leaves the space above it to the button.
  auto addAttribute = [&](int number, Num x, Num y) {
    root.insertWithTag(Joined("txt_attr", number), newCentredText({.size = 24, .color = color::body})).at(x, y, Left);
  };
  addAttribute(5, -108, -20);
  addAttribute(3, -108, 18);
  addAttribute(1, -108, 56);
  addAttribute(2, 122, 18);
  addAttribute(4, 122, 56);
  root.insertWithTag("_btn_up", common::newBtn_yellow::createBtn()).at(228, -58);
  return root;
}

void addPentagon(Handle root) {
  // The opacity here counts to 255, so 89 is about 0.35. Inserted ahead of the corners and the
  // figure, the group stays behind them.
  root.insertWithTag("_g_attrMap", newGroup()).at(375, 687).alpha255(89);
  // The corners mirror each other about x 375: 150 and 600 are 225 away, 235 and 515 are 140 away.
  // Move them in pairs to keep the shape even.
  root.insertWithTag("g_icon5", newGroup()).at(375, 437);
  root.insertWithTag("g_icon3", newGroup()).at(150, 600);
  root.insertWithTag("g_icon1", newGroup()).at(235, 866);
  root.insertWithTag("g_icon2", newGroup()).at(515, 866);
  root.insertWithTag("g_icon4", newGroup()).at(600, 600);
  root.insertWithTag("_g_roleIcon", newGroup()).at(375, 704).scaled(1.8);
  // The plate shares its point with _txt_st, which is inserted later so that it shows on top.
  addValuePlate(root, "_img_stBg", 180).at(375, 791);
  root.insertWithTag("img_5", newImage("assets/newImage/scene/bwWorld/image/img17.png")).at(375, 830);
  root.insertWithTag("_txt_st", newCentredText({.size = 24, .color = color::amber})).at(375, 791);
}

/// One servant's attributes around his figure, in screen coordinates.
Prefab createSttAttrPop() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox946::createCommonBox946()).at(375, 229);
  root.insertWithTag("_img_bg", newPanel(660, 680)).at(375, 320, Top);
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/QNWorld/image/image11.png")).at(375, 660);
  root.insertWithTag("_img_addTap", newImage("assets/newImage/common/button/btn57.png")).at(250, 296);
  // The right arrow's picture turned half round. The two stand on the side edges of _img_bg, 375 -
  // 330 = 45 and 375 + 330 = 705.
  root.insertWithTag("_img_left", newImage(art::arrowRight)).at(45, 631).rotated(180);
  root.insertWithTag("_img_right", newImage(art::arrowRight)).at(705, 631);
  root.insertWithTag("_txt_add", newCentredText({.size = 24, .color = color::body})).at(385, 296);
  root.insertWithTag("_txt_exp", newCentredText({.size = 24, .color = color::body})).at(375, 1022);
  addFootnote(root, 1146);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 229);
  addPentagon(root);
  root.insertWithTag("_btn_up", common::newBtn_yellow::createBtn()).at(375, 1079);
  // The tick box and its label are placed from this group's origin: the box starts at 575.43 - 28
  // = 547.43 on the screen, the label at 599.43.
  auto skip = root.insertWithTag("_g_check", newGroup()).at(575.43, 1073.09);
  skip.insertWithTag("img_113", newImage("assets/image/image9/image117.png")).at(30, 0).scaled(0.27, 0.35);
  skip.insertWithTag("_btn_check", newSwapButton(art::tickBox)).at(-28, 0, Left);
  skip.insertWithTag("_txt_checkTip", newText({.text = "skip", .color = color::body})).at(24, 0, Left);
  return root;
}

/// A corner of that pentagon, centred on the origin.
Prefab createSttAttrIcon() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/QNWorld/image/image12.png")).scaled(0.8);
  root.insertWithTag("_img_click", newImage("assets/newImage/scene/QNWorld/image/image2.png")).scaled(0.8);
  addValuePlate(root, "_img_numBg", 126).at(0, 78);
  // No size is passed, so the plate is brought down by scaling. Its text, _txt_pre, is a sibling
  // on the same point and not a child, which keeps it from shrinking too.
  root.insertWithTag("_img_extraNumBg", newSprite9Image({"assets/image/bg/bg24.png", {21, 130, 21, 130}}))
      .at(0, 109)
      .scaled(0.45, 0.42);
  root.insertWithTag("_g_icon", newGroup()).scaled(0.9);
  root.insertWithTag("_g_icon2", newGroup()).at(0, 42).scaled(0.9);
  root.insertWithTag("_img_tag", newImage(kGradeBadge)).at(-51, -40).scaled(1.2);
  root.insertWithTag("_img_tip", newImage("assets/newImage/scene/newManyBoss/other/rule.png")).at(78, 78);
  root.insertWithTag("_txt_attr", newText({.text = "1234", .color = color::body})).at(0, 42);
  root.insertWithTag("_txt_tag", newGrade(24)).at(-51, -42);
  root.insertWithTag("_txt_value", newCentredText({.size = 24, .color = color::body})).at(0, 78);
  root.insertWithTag("_txt_pre", newCentredText({.size = 22, .color = color::green})).at(0, 109);
  return root;
}

/// A board for rules, in screen coordinates.
Prefab createRuleView() {
  Prefab root;
  root.insertWithTag("img_80", newImage("assets/newImage/common/box/box55.png")).at(375, 701.48);
  root.insertWithTag("img_4", newImage("assets/image/title/title219.png")).at(369.21, 299.78);
  root.insertWithTag("_cs_rule", newCusScrollView({548, 759})).at(368.51, 341.54, Top);
  root.insertWithTag("_btn_close", newTintButton("assets/image/button/btn188.png")).at(639.86, 295.82);
  return root;
}

}  // namespace

// The builders sit in an unnamed namespace and cannot be named from another source file, so they
// are listed here. The helpers that take a Handle only add to a caller's tree and are left out.
FABS_MODULE(createSttAttrView, createSttAttrItem, createSttAttrPop, createSttAttrIcon, createRuleView);
// Laid out "in the design canvas's own coordinates (the root's origin is the canvas's top left corner and x 375 the
// centre line)".
FABS_PLACE(screen, createSttAttrView, createSttAttrPop, createRuleView);
// A row of the attribute list, 652 wide, centred on its origin.
FABS_PLACE(in("createSttAttrView", "_cl_view").box(652, 0).centredOnOrigin(), createSttAttrItem);
// "The five icon slots ... each receives one `createSttAttrIcon` tree", an icon "centred on its origin": the top
// corner `g_icon5` here, the slot's origin being the icon's point.
FABS_PLACE(in("createSttAttrPop", "g_icon5").centredOnOrigin(), createSttAttrIcon);
}  // namespace assets::fabs::gamelib::gNewUIFabs3
