// What the player has just gained: a skin's stars, the yield of a batch of items, an honour.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

constexpr int kTitleY = -83, kPlateY = -25;
constexpr RichTextOptions kHighlighted{.size = 26, .color = color::highlight};

Prefab resultBand(std::string_view tag, Num height) {
  Prefab root;
  root.insertWithTag(tag, newSprite9Image({art::banner, {252, 247, 77, 247}, 750, height})).at(0, -257, Top);
  return root;
}

void addTitle(Handle root, std::string_view tag, Num size) {
  root.insertWithTag(tag, newBMText({.size = size, .font = font::rewardTitle})).at(0, kTitleY);
}

Handle addPlate(Handle root) {
  return root
      .insertWithTag("imgPlate", newSprite9Image({"assets/newImage/common/bg/7.png", {15, 151, 15, 151}, 289.9008}))
      .at(0, kPlateY);
}

/// The plate widens with this line.
void addPlateLine(Handle root, std::string_view tag, Handle plate) {
  root.insertWithTag(
          tag,
          newRichText({.size = 26, .color = color::highlight, .change_comp = plate, .change_w = 1, .change_ow = 110}))
      .at(0, kPlateY);
}

void addUpgradeRow(Handle root, std::string_view tag, Num y) {
  root.insertWithTag(tag, newGroup()).at(0, y).insertWithTag("imgArrow", newImage("assets/image/other/upgrade.png"));
}

void addColumnBar(Handle root) {
  root.insertWithTag("rectBar", newRect({2, 45, color::black})).at(-183, 46).alpha255(191);
}

/// Two gains of a skin's new star, around the origin.
Prefab createSkinUpResult1() {
  Prefab root = resultBand("imgBg", 548.4792);
  auto plate = addPlate(root);
  addTitle(root, "_bmTitle", 50);
  addPlateLine(root, "_rtxtTip", plate);
  addUpgradeRow(root, "_gInfo1", 83.6);
  addUpgradeRow(root, "_gInfo2", 209.8);
  return root;
}

/// One gain under a text that wraps, around the origin.
Prefab createSkinUpResult2() {
  Prefab root = resultBand("imgBg", 478.3896);
  addTitle(root, "_bmTitle", 50);
  root.insertWithTag("_rtxtTip", newRichText({.size = 26, .width = 647.3593, .color = color::highlight, .align = 0.5}))
      .at(0, 9);
  addUpgradeRow(root, "_gInfo1", 123);
  return root;
}

/// What a batch of items gave, as a table around the origin.
Prefab createBatchUseAward() {
  Prefab root = resultBand("_img_bg1", 497.2035);
  auto plate = addPlate(root);
  root.insertWithTag("_img_bg2", newSprite9Image({"assets/newImage/common/image9/img120.png", {52, 229, 36, 229}}))
      .at(0, 21, Top)
      .height(198.3181);
  addColumnBar(root);
  addTitle(root, "_bm_title", 48);
  addPlateLine(root, "_txt_tip1", plate);
  root.insertWithTag("_txt_tip2", newRichText(kHighlighted)).at(-262, 46);
  root.insertWithTag("_txt_tip3", newRichText(kHighlighted)).at(82, 46);
  root.insertWithTag("_cl_award", newColumnList({.width = 694, .height = 142})).at(0, 142);
  return root;
}

/// A row of that table, from its top left corner.
Prefab createBatchUseAwardItem() {
  constexpr Color kRule{47, 47, 47};
  Prefab root;
  auto item = root.insertWithTag("_g_prop", newGroup()).at(86, 63).scaled(0.9);
  item.insertWithTag("imgSample", newImage("assets/image/props/icon/5210.png"));
  root.insertWithTag("_g_content", newGroup()).at(179, 5);
  root.insertWithTag("_rt_line1", newRect({2, 126.075, kRule})).at(164, 0, Top);
  root.insertWithTag("_rt_line2", newRect({694, 2, kRule})).at(0, 126, TopLeft);
  return root;
}

/// What a batch of items gave, as figure cards that scroll; around the origin.
Prefab createBatchUseAward2() {
  Prefab root = resultBand("_img_bg1", 616.6132);
  addColumnBar(root);
  addTitle(root, "_bm_title", 48);
  auto scroll = root.insertWithTag("_cs_award", newVerticalScrollView(710, 380));
  scroll.at(0, -34.7, Top);
  scroll.insertWithTag("_img_bg2", newImage("assets/newImage/common/image9/img121.png")).at(355, 0, Top);
  scroll.insertWithTag("_txt_tip1", newText({.width = 560, .color = color::highlight})).at(355, 7.7, Top);
  auto expander = scroll.insertWithTag("_g_arrow", newGroup()).at(355, 57.7);
  expander.insertWithTag("_imgArrow", newImage("assets/image/scene/lingyange/other/btnLine.png")).at(0, -5).flipped();
  expander.insertWithTag("_rectTap", newTouchArea(710.7486, 85.4635)).at(0, 34.65, {0.4989, 1});
  scroll.insertWithTag("_g_content", newGroup());
  return root;
}

/// One of those cards, hanging from the origin.
Prefab createBatchUseAwardItem2() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img109.png")).at(0, 163);
  root.insertWithTag("_g_role", newGroup()).at(0, 145);
  root.insertWithTag("_img_txtbg", newSprite9Image({"assets/image/image9/image117.png", {26, 76, 18, 94}}))
      .at(0, 236, Top)
      .scaled(0.5, 1);
  root.insertWithTag("_g_txt", newGroup()).at(0, 238);
  return root;
}

void addHonourPanel(Handle root) {
  auto panel = root.insertWithTag("_gBottom", newGroup()).at(375, getRelativeOffsetMiddleY(924)).alpha255(76);
  panel.insertWithTag("imgPanel", newImage("assets/image/scene/lingyange/box/box5.png"))
      .at(0, -165, Top)
      .sized(750, 307.96)
      .scaled(1, 1.18);
  panel.insertWithTag("imgBand", newImage("assets/image/scene2/user/image1.png")).at(0, 56).scaled(1.9, 1.3);
  panel.insertWithTag("_txt_info", newBodyText()).at(0, 36.72);
  panel.insertWithTag("_txt_tip", newText({.color = {0, 255, 60}})).at(0, 76.07);
  panel.insertWithTag("_btn_go", common::newBtn_yellow::createBtn()).at(0, 150.83);
  panel.insertWithTag("_g_honor2", newGroup()).at(0, -205);
  panel.insertWithTag("_g_icon", newGroup()).at(0, -65);
}

/// An honour just won, full screen. The panel starts faint, to be faded in.
Prefab createGetHonorAnimation() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/image/bg/bg345_2.jpg"));
  root.insertWithTag("_imgEffect2", newImage("assets/image/bg/bg349.png"))
      .at(375, getRelativeOffsetMiddleY(723.7633))
      .scaled(3.5);
  root.insertWithTag("_g_role", newGroup()).at(375, getRelativeOffsetMiddleY(664));
  auto title = root.insertWithTag("_g_title", newGroup()).at(375, getRelativeOffsetMiddleY(112.6448));
  title.insertWithTag("imgPlate", newImage("assets/image/scene2/user/image5.png"));
  title.insertWithTag("_bm_title", newBMText({.size = 80, .font = font::title}));
  root.insertWithTag("_g_honor1", newGroup()).at(652.6191, getRelativeOffsetMiddleY(334));
  addHonourPanel(root);
  root.insertWithTag("imgFoot", newImage("assets/image/scene2/user/bg3.jpg"))
      .at(375, getRelativeOffsetMiddleY(1510.998), Bottom)
      .sized(750, 389);
  root.insertWithTag("_txt_tip2", newText({.color = color::grey}))
      .at(732.4529, getRelativeOffsetMiddleY(1141.251), Right);
  return root;
}

/// A tag on an award, centred on the origin.
Prefab createAwardTag() {
  Prefab root;
  root.insertWithTag("_g_tag", newGroup());
  root.insertWithTag("_txt_tag",
                     newStrokeText({.size = 20, .color = {255, 243, 221}, .strokeColor = {35, 48, 64}, .offset = 2}));
  return root;
}

}  // namespace

FABS_MODULE(createSkinUpResult1, createSkinUpResult2, createBatchUseAward, createBatchUseAwardItem,
            createBatchUseAward2, createBatchUseAwardItem2, createGetHonorAnimation, createAwardTag);
// The banners are laid out around their origin; the award results have no frame, their backdrop band reaching from
// 257 above the origin on the popup's centre line.
FABS_PLACE(popup, createSkinUpResult1, createSkinUpResult2, createBatchUseAward, createBatchUseAward2);
// The award rows "have their origin at their top-left corner", their foot line 694 wide from x 0, the width of the list
// "694 by 142": rows of the list's width.
FABS_PLACE(in("createBatchUseAward", "_cl_award").box(694, 0).origin(0, 0), createBatchUseAwardItem);
// "The controller fills ... `_g_content` of `createBatchUseAward2` with cards from `createBatchUseAwardItem2`", the
// group standing "at its top-left corner" of the scroll view; "the card of `createBatchUseAwardItem2` has it on its
// vertical centre line". Where in the group each card goes is the controller's: the design gives no point, so a card
// stands on the group's origin, its left half before the view's left edge, until the controller lays the cards out.
FABS_PLACE(in("createBatchUseAward2", "_cs_award/_g_content")
               .larger(edge::left,
                       "a card centred on the view's left edge, 20 in, reaches past the screen's left edge"),
           createBatchUseAwardItem2);
// A small tag centred on its origin.
FABS_PLACE(popup, createAwardTag);
// "The root's origin is the screen's top-left corner"; its background "centred at `0.5 * _H`", the rest kept to the
// middle.
FABS_PLACE(
    screen.larger(
        edge::bottom,
        "the bottom strip, kept to the middle, reaches 177 below a 1334 screen's foot and 32 below a 1624 one's"),
    createGetHonorAnimation);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
