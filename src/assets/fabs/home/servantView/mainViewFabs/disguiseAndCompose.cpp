// Choosing and revealing a disguise, composing items, and the hundred stamp.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

/// The disguises to choose from; the origin is the popup's centre.
Prefab createDisguiseChose() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -435);
  root.insertWithTag("imgPanel", newPanel(657.4681, 758.678, {76, 76, 76, 76})).at(0, -345, Top);
  root.insertWithTag("_strLdNum", newRichText({.size = 26})).at(110, -370, Left);
  root.insertWithTag("_strTip", newRichText()).at(325, 438, Right);
  root.insertWithTag("_strNotData", newRichText({.text = "text", .size = 28}));
  root.insertWithTag("_CusListView", newColumnList({.width = 647, .height = 745, .hAlign = 1, .topPadding = 10}))
      .at(-323.5, -338, TopLeft);
  return root;
}

/// A disguise's row; the origin is the top-left corner.
Prefab createDisguiseChoseItem() {
  Prefab root;
  root.insertWithTag("rectTouch", newTouchArea(632.0001, 138)).at(316, 69).alpha255(3);
  root.insertWithTag("imgLine", newImage(art::line)).at(316, 136).width(627.8054);
  root.insertWithTag("_gIcon", newGroup()).at(72, 66).insertWithTag("img_2", newImage("assets/image/props/icon/1.png"));
  root.insertWithTag("_richName", newRichText({.size = 26})).at(145, 36, Left);
  root.insertWithTag("_richEffect", newRichText({.size = 22, .width = 468.5442})).at(145, 74, TopLeft);
  root.insertWithTag("_btnDis", common::newBtn_yellow::createBtn()).at(540, 36);
  return root;
}

/// The servant in the new look, full screen; the origin is the top centre.
Prefab createDisguiseAction() {
  constexpr std::string_view kOrnament = "assets/image/scene2/newRecruit/left.png";
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene2/newRecruit/12/bg2.jpg")).at(0, 812).sized(750, 1624);
  root.insertWithTag("imgCaption", newImage("assets/newImage/scene/currencyRecruit/cn_tip2.png")).at(0, 130);
  root.insertWithTag("_gRole", newGroup()).at(0, 530);

  auto block = root.insertWithTag("Group_79", newGroup()).at(0, 1070);
  block.insertWithTag("_gTitle", newGroup()).at(0, -255);
  block.insertWithTag("imgPlate",
                      newSprite9Image({"assets/image/scene2/rank/image1.png", {139, 248, 139, 248}, 750, 450}));
  block.insertWithTag("_richName", newRichText({.size = 26})).at(0, -165);
  block.insertWithTag("_richPlan", newRichText({.size = 26})).at(0, -120);
  auto halo = block.insertWithTag("_gHalo", newGroup());
  halo.insertWithTag("imgLeft", newImage(kOrnament)).at(-170, -55).mirrored();
  halo.insertWithTag("imgRight", newImage(kOrnament)).at(170, -55);
  halo.insertWithTag("_gHaloImg", newGroup()).at(0, 50);
  halo.insertWithTag("_richTygh", newRichText({.size = 26})).at(0, -55);
  halo.insertWithTag("_richAttr", newRichText({.size = 26, .align = 0.5})).at(0, 160);
  return root;
}

/// What can be composed, three to a line; the origin is the popup's centre.
Prefab createCompoundDialog() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -435);
  frame.insertWithTag("_bmTitle", newPopupTitle(50));
  root.insertWithTag("imgPanel", newPanel(675.8711, 828.1299)).at(0, -382, Top);
  root.insertWithTag("_cusListView", newGridList({.width = 662,
                                                  .height = 813,
                                                  .columnCount = 3,
                                                  .lineGap = 10,
                                                  .columnGap = 10,
                                                  .topPadding = 10,
                                                  .leftPadding = 10}))
      .at(-331, -375, TopLeft);
  return root;
}

/// An item that can be composed; the origin is the top-left corner.
Prefab createCompoundItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/prop/img1.png")).at(103, 130);
  root.insertWithTag("_txtName", newText({.size = 20})).at(103, 26);
  root.insertWithTag("_gIcon", newGroup()).at(103, 115);
  root.insertWithTag("_btnCompound", common::newBtn_blue::createBtn()).at(103, 218);
  root.insertWithTag("_gCompound", newGroup()).at(103, 218);
  return root;
}

/// One item with its materials and the number to compose; the origin is the popup's centre.
Prefab createCompoundDetail() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox736::createCommonBox736()).at(0, -330);
  frame.insertWithTag("img_1", newImage("assets/newImage/scene/prop/title2.png"));
  auto addPanel = [&root](std::string_view tag, Num top, Num width, Num height) {
    root.insertWithTag(tag,
                       newSprite9Image({"assets/newImage/common/image9/img19.png", {14, 29, 14, 29}, width, height}))
        .at(-334.5, top, TopLeft);
  };
  addPanel("imgPanel", -277, 668.5489, 531.457);
  addPanel("imgMaterials", -123.5, 669.0988, 230.9958);
  addPanel("imgCount", 107.5, 669.0988, 146.8735);

  root.insertWithTag("_gIcon", newGroup()).at(-255, -200);
  root.insertWithTag("_txtName", newText({.size = 26})).at(-180, -240, Left);
  root.insertWithTag("_txtEffect", newText({.width = 498.5201, .color = color::body})).at(-180, -212, TopLeft);
  root.insertWithTag("_txtMaterials", newText({.color = color::body})).at(-312, -96, Left);
  root.insertWithTag("_txtCompoundNum", newBodyText()).at(0, 138).hidden();
  auto materials = root.insertWithTag("_gMaterials", newGroup()).at(0, -12);
  materials.insertWithTag("_txtMaterialCost", newText({.color = color::body})).at(0, 88);
  root.insertWithTag("_btnCompound", common::newBtn_blue::createBtn()).at(0, 308);
  root.insertWithTag("_gMinMax", newGroup()).at(0, 195);
  return root;
}

/// Three tabs over a list, full screen.
Prefab createHundredStamp() {
  Prefab root;
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/servantAchieve/bg/bg1.png", {202, 238, 202, 238}}))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/servant/title/cn_4.png"));
  auto content = root.insertWithTag("_gTabContent", newGroup());
  content
      .insertWithTag("cl_view", newColumnList({.width = 750,
                                               .height = getRelativeOffsetY(1170),
                                               .lineGap = 10,
                                               .columnGap = 0,
                                               .isBounceEnabled = true}))
      .at(0, 164, TopLeft);

  auto tabs = root.insertWithTag("gTab", newGroup()).at(95, 130);
  tabs.insertWithTag("_btn1", newTabButton("btn1", 26));
  tabs.insertWithTag("_btn2", newTabButton("btn2", 26)).at(164, 0);
  tabs.insertWithTag("_btn3", newTabButton("btn2", 26)).at(328, 0);
  tabs.insertWithTag("_imgRed3", newImage(art::redCount)).at(398, -22);
  tabs.insertWithTag("_imgRed1", newImage(art::redCount)).at(70, -22);
  return root;
}

}  // namespace

FABS_MODULE(createDisguiseChose, createDisguiseChoseItem, createDisguiseAction, createCompoundDialog,
            createCompoundItem, createCompoundDetail, createHundredStamp);
// Each popup is built around its centre, its origin, the frame set above it.
FABS_PLACE(popup, createDisguiseChose, createCompoundDialog, createCompoundDetail);
// The disguise row, 632 by 138, built from its top-left corner.
FABS_PLACE(in("createDisguiseChose", "_CusListView").box(632, 138), createDisguiseChoseItem);
// The compose cell, "built from its top-left corner, its parts centred on one vertical line", which stands at x 103: a
// cell 206 wide.
FABS_PLACE(in("createCompoundDialog", "_cusListView").box(206, 0).origin(0, 0), createCompoundItem);
// Its origin is the middle of the screen's top edge.
FABS_PLACE(at(375, 0), createDisguiseAction);
// "The hundred-stamp screen, a full screen", its background "anchored at its top centre at the screen's top".
FABS_PLACE(screen, createHundredStamp);
}  // namespace assets::fabs::home::servantView::mainViewFabs
