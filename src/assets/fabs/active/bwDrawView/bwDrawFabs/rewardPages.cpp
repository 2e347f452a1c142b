// The clue draw's preview popup and its pages, which hang from their origins.
#include "assets/fabs/active/bwDrawView/clueParts.hpp"

namespace assets::fabs::active::bwDrawView::bwDrawFabs {
namespace {

constexpr std::string_view kTagIcon = "assets/image/scene2/trade/other/iconTag.png";

Owned newCard(Num height) { return newSprite9Image({art::card, {30, 30, 30, 30}, 665, height}); }

/// Four tabs over the place of their pages, in screen coordinates.
Prefab createRewardPreView() {
  Prefab root;
  auto popup = root.insertWithTag("g_pop", newGroup()).at(375, 134);
  addTitledFrame(popup);
  popup.insertWithTag("img_152", newPanel(667, 967.0416)).at(0, 114, Top);
  auto tabs = popup.insertWithTag("gTab", newGroup()).at(-248, 86);
  tabs.insertWithTag("_btn_tab1", newTabButton("btn1", 28));
  tabs.insertWithTag("_btn_tab2", newTabButton("btn2", 28)).at(164.9996, 0);
  tabs.insertWithTag("_btn_tab3", newTabButton("btn2", 28)).at(329.9993, 0);
  tabs.insertWithTag("_btn_tab4", newTabButton("btn2", 28)).at(494.1898, 0);
  popup.insertWithTag("_img_red1", newImage(art::redDot)).at(-173, 60);
  popup.insertWithTag("_img_red3", newImage(art::redDot)).at(160, 60);
  popup.insertWithTag("_g_content", newGroup()).at(0, 114);
  return root;
}

/// The page of what a draw can bring.
Prefab createDrawPreView() {
  Prefab root;
  const ScrollViewOptions window{.width = 667, .height = 950, .horizontalScrollDisabled = true};
  auto page = root.insertWithTag("_cs_cusScrollView", newCusScrollView(window)).anchor(Top);
  auto draw = page.insertWithTag("_g_randomDraw", newGroup());
  draw.insertWithTag("_img_randomBg", newCard(187)).anchor(TopLeft);
  draw.insertWithTag("imgDraw", newImage("assets/newImage/scene/bwDraw/btn/btn4.png"))
      .at(110, 92)
      .sized(221, 184)
      .scaled(0.8);
  draw.insertWithTag("_bm_tip", newBMText({.size = 54, .font = font::btnTitle, .charSpace = -7})).at(110, 135);
  draw.insertWithTag("_txt_tip1", newBodyText()).at(215, 34, Left);
  draw.insertWithTag("imgTag", newImage(kTagIcon)).at(227, 70);
  draw.insertWithTag("_txt_tip2", newRichText({.color = color::grey})).at(247, 70, Left);
  draw.insertWithTag("_g_randomIcon", newGroup()).at(255, 130).scaled(0.65);
  draw.insertWithTag("_txt_help", newBodyText({.width = 630, .align = 0.5, .yDis = "8"})).at(330, 193, Top);
  return root;
}

/// The page of the cases' rewards.
Prefab createCasePreView() {
  Prefab root;
  root.insertWithTag("_cl_cusListView", newColumnList({.width = 702, .height = 950, .lineGap = 3})).anchor(Top);
  return root;
}

/// A case and its rewards, hanging from the origin.
Prefab createCasePreItem() {
  constexpr Point kTitle{0, 28}, kPicture{-232, 148};
  Prefab root;
  root.insertWithTag("imgBg", newCard(250)).anchor(Top);
  root.insertWithTag("_img_titleRed", newImage("assets/newImage/common/box/30.png")).at(kTitle);
  root.insertWithTag("_img_titleBlue", newImage("assets/newImage/common/box/44.png")).at(kTitle);
  root.insertWithTag("_txt_name", newStrokeText({.size = 26, .color = color::name, .strokeColor = color::blackOutline}))
      .at(kTitle);
  root.insertWithTag("_rectBlack", newRect({154, 154, color::black})).at(kPicture).alpha255(76);
  root.insertWithTag("_g_case", newGroup()).at(kPicture).scaled(1.18);
  root.insertWithTag("_img_topCase", newImage("assets/newImage/scene/bwDraw/image/img14.jpg")).at(kPicture);
  root.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(217, 95);
  root.insertWithTag("_img_red", newImage(art::redCount)).at(285, 72);
  root.insertWithTag("_img_get", newImage("assets/newImage/common/tip/cn_tip999.png")).at(217, 95);
  root.insertWithTag("_txt_num", newBodyText()).at(-135, 100, Left);
  root.insertWithTag("img_14", newImage(kTagIcon)).at(-123, 135);
  root.insertWithTag("_txt_tip", newRichText({.size = 22, .color = color::grey})).at(-103, 135, Left);
  root.insertWithTag("_g_reward", newGroup()).at(-95, 192).scaled(0.65);
  auto strip = root.insertWithTag("_g_title", newGroup()).at(0, 67);
  strip.insertWithTag("img_71", newImage("assets/newImage/common/box/27.png")).width(702);
  strip.insertWithTag("_txt_title", newStrokeText({.color = color::body, .strokeColor = {31, 33, 41}, .offset = 3}));
  return root;
}

/// The page of achievements.
Prefab createAchieveView() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 667, .height = 950, .hAlign = 1})).anchor(Top);
  return root;
}

}  // namespace

FABS_MODULE(createRewardPreView, createDrawPreView, createCasePreView, createCasePreItem, createAchieveView);
// The preview popup "in the 1166-high frame with four tabs": "a plain group `g_pop` at x 375, y 134 holds all of
// it", in screen coordinates.
FABS_PLACE(screen, createRewardPreView);
// "`_g_content` takes one page at a time, `createDrawPreView` (667 × 950), `createCasePreView` (702 × 950) or
// `createAchieveView` (667 × 950), each anchored at its top centre" on the group's origin.
FABS_PLACE(in("createRewardPreView", "_g_content").box(667, 950, 333.5, 0), createDrawPreView, createAchieveView);
FABS_PLACE(in("createRewardPreView", "_g_content").box(702, 950, 351, 0), createCasePreView);
// "Case row: a nine-slice panel ... 665 × 250, anchored at its top centre on the origin", the rows "665 wide, their
// title strip 702 wide, as wide as the list": the row spans the list with its strip.
FABS_PLACE(in("createCasePreView", "_cl_cusListView").box(702, 250, 351, 0), createCasePreItem);
}  // namespace assets::fabs::active::bwDrawView::bwDrawFabs
