// Sample screens of the element library, full screen. Their rows are laid out from the top-left corner.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::demo::demoFabs {
namespace {

constexpr std::string_view kTextBox = "assets/newImage/common/other/boxLight.png";

Handle addBackground(Handle root) {
  return root.insertWithTag("imgBg", newBackdrop("assets/image/bg/bg193.png")).at(0.5 * W(), 0.5 * H());
}

void addCloseButton(Handle root) {
  root.insertWithTag("_btnClose", common::btn_red::createBtn()).at(657.8732, 55.5155);
}

void addSmallCloseButton(Handle root) {
  root.insertWithTag("_btnClose", common::btn_red::createBtn()).at(683.5195, 30.3363).scaled(0.8);
}

Owned newMenuList(Num height) {
  return newColumnList({.width = 750, .height = height, .hAlign = 1, .vAlign = 1, .isBounceEnabled = true});
}

/// The menu of samples.
Prefab createMainView() {
  Prefab root;
  addBackground(root).height(1334);
  root.insertWithTag("_List", newMenuList(1334)).at(-2.5829, 0, TopLeft);
  addCloseButton(root);
  return root;
}

/// An entry of the menu.
Prefab createMainViewItem() {
  Prefab root;
  root.insertWithTag("_btn", common::btn_yellow::createBtn()).at(81.35, 34.63);
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/common/tip/tip15.png", {29, 13, 29, 13}, 161.2338}))
      .at(0, 57.3988, TopLeft);
  return root;
}

/// A list that shows its background and bounces; it is virtual and centred unless `mode` disables its mask.
Owned newSampleList(CusListOptions mode) {
  mode.virtual_ = !mode.maskDisabled;
  mode.hAlign = mode.maskDisabled ? 0 : 1;
  mode.vAlign = 1;
  mode.lineGap = mode.columnGap = 6;
  mode.hideBackground = false;
  mode.isBounceEnabled = true;
  return newCusList(mode);
}

void addColumnSamples(Handle root) {
  constexpr std::string_view kLabel = "虚拟列表 单列";
  constexpr Sprite9Options kBox{kTextBox, {27, 89, 27, 91}, 162.0324};
  constexpr CusListOptions kColumn{.width = 168, .height = 260, .columnCount = 1};
  constexpr Point kButtons[] = {{75.2679, 1181.857},  {244.5493, 1181.857}, {412.0603, 1181.857},
                                {576.2925, 1181.857}, {75.2679, 1245.55},   {244.5493, 1247.2}};

  auto group = root.insertWithTag("group1", newGroup()).at(11.49, 55.76001);
  auto box = group.insertWithTag("imgBox1", newSprite9Image(kBox)).at(258, 175, Bottom);
  auto label = newText({.text = kLabel,
                        .size = 20,
                        .width = 128,
                        .change_comp = box,
                        .change_w = 1,
                        .change_ow = 128,
                        .change_h = 1,
                        .change_oh = 20});
  group.insertWithTag("_txt1", std::move(label)).at(258, 145, Bottom);
  group.insertWithTag("_List1", newSampleList(kColumn)).at(0, 10, TopLeft);
  group.insertWithTag("_List1_2", newSampleList(kColumn)).at(348, 10, TopLeft);
  int number = 1;
  for (Point place : kButtons) group.insertWithTag(Joined("_btn", number++), common::btn_yellow::createBtn()).at(place);
  group.insertWithTag("imgBox2", newSprite9Image(kBox)).at(525, 200, Left);
  group.insertWithTag("_txt2", newText({.text = kLabel, .size = 20, .width = 216.9592})).at(525, 135, Left);
}

/// Every mode of the list beside its name.
Prefab createCusListView() {
  Prefab root;
  addBackground(root);
  addSmallCloseButton(root);
  addColumnSamples(root);

  auto addSample = [&](int number, Point place, std::string_view label, const CusListOptions& mode) {
    auto group = root.insertWithTag(Joined("group", number), newGroup()).at(place);
    auto text = group.insertWithTag("txt_19", newText({label, 20})).anchor(TopLeft);
    group.insertWithTag(Joined("_List", number), newSampleList(mode)).at(0, 30, TopLeft);
    return text;
  };
  addSample(2, {12, 350}, "居中对齐", {.width = 682, .height = 89, .layout = 1, .scrollType = 0, .lineCount = 1})
      .at(0, 12, Left);
  addSample(3, {12, 650}, "虚拟列表 横向流动 只能设置列数",
            {.width = 350, .height = 213, .layout = 2, .columnCount = 2});
  addSample(4, {388, 650}, "虚拟列表 竖向流动 只能设置行数",
            {.width = 350, .height = 213, .layout = 3, .scrollType = 0, .lineCount = 2});
  addSample(5, {12, 925}, "显示超出物体 = 普通列表 不能滑动",
            {.width = 350, .height = 100, .layout = 2, .columnCount = 5, .maskDisabled = true});
  addSample(6, {12, 500}, "虚拟列表 单行", {.width = 679, .height = 89, .layout = 1, .scrollType = 0, .lineCount = 1})
      .at(340, 12, Center);
  return root;
}

/// An item for those lists.
Prefab createItem1() {
  Prefab root;
  auto picture = root.insertWithTag("_gImg", newGroup()).at(63.66, 19.72);
  picture.insertWithTag("img", newImage("assets/newImage/scene/hundredLeader/type/entry/small_2.png"));
  return root;
}

/// Texts whose boxes follow them.
Prefab createCusTextView() {
  Prefab root;
  addBackground(root);
  addSmallCloseButton(root);

  // A text with a `wrap` width is designed that wide and 20 high, any other 92 by 23.
  auto addSample = [&](int number, Num y, Num boxWidth, auto newKind, Num wrap = natural) {
    auto group = root.insertWithTag(Joined("g", number), newGroup()).at(89, y);
    auto box = group.insertWithTag("imgBox", newSprite9Image({kTextBox, {27, 55, 27, 53}, boxWidth}))
                   .at(-81.0027, -42.0003, TopLeft);
    auto text = newKind({.size = 20,
                         .width = wrap,
                         .change_comp = box,
                         .change_w = 1,
                         .change_ow = wrap.orElse(92),
                         .change_h = 1,
                         .change_oh = wrap.isGiven() ? 20 : 23});
    group.insertWithTag(Joined("_txt", number), std::move(text)).at(-44, -10, TopLeft);
  };
  addSample(1, 130, 162.0324, newText);
  root.insertWithTag("txt4", newText({"文本固定宽度", 26})).at(16, 230, TopLeft);
  addSample(2, 315, 734.5985, newText, 665.8355);
  addSample(3, 540, 158.419, newText);
  addSample(4, 740, 158.419, newRichText);
  addSample(5, 940, 354.7303, newRichText, 284.3113);
  root.insertWithTag("_btn2", common::btn_yellow::createBtn()).at(323.6061, 1294.871);
  root.insertWithTag("_btn1", common::btn_yellow::createBtn()).at(119.1533, 1295.599);
  return root;
}

/// A list of the bitmap fonts.
Prefab createBMFontView() {
  Prefab root;
  root.insertWithTag("rectBg", newRect({750, 1624, color::touch})).at(375, 0, Top);
  root.insertWithTag("_List", newMenuList(1237)).at(-2.5828, H(), BottomLeft);
  addCloseButton(root);
  return root;
}

/// A font's name over its sample.
Prefab createBMFontItem() {
  Prefab root;
  root.insertWithTag("imgLine", newSprite9Image({art::line, {1, 55, 1, 53}})).anchor(TopLeft);
  root.insertWithTag("_txtTitle", newText({.size = 34, .width = 720})).at(11.3057, 18.983, TopLeft);
  root.insertWithTag("_gBmFont", newGroup()).at(11.3057, 50.3645);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMainViewItem, createCusListView, createItem1, createCusTextView, createBMFontView,
            createBMFontItem);
// The menu and the list, text and bitmap-font showcases, each full screen.
FABS_PLACE(screen, createMainView, createCusListView, createCusTextView, createBMFontView);
// The list's "menu rows (`createMainViewItem`)", each a "menu row": its button at (81.35, 34.63) over its plate,
// "161.2338 wide ... anchored at its top-left corner at (0, 57.3988)". The plate sets the row's width, from its left
// edge; no height is given.
FABS_PLACE(in("createMainView", "_List").box(161.2338, 0).origin(0, 0), createMainViewItem);
// The "sample item for the lists", of no stated size: one group "at (63.66, 19.72)".
FABS_PLACE(in("createCusListView", "group1/_List1"), createItem1);
// The list's "font rows (`createBMFontItem`)", of no stated size: the name "anchored at its top-left corner at
// (11.3057, 18.983)" over the sample's slot.
FABS_PLACE(in("createBMFontView", "_List"), createBMFontItem);
}  // namespace assets::fabs::demo::demoFabs
