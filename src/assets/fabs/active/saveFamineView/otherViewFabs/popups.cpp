// The famine relief's popups and guide.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/multiUsePopup.hpp"

namespace assets::fabs::active::saveFamineView::otherViewFabs {
namespace {

constexpr std::string_view kPlate = "assets/newImage/scene/defendCity/bg/img8.png";

/// The choice of what to remove from the farm; the origin is the title plate.
Prefab createRemoveView() {
  constexpr RichTextOptions kMessage{.size = 22, .width = 641.6692, .color = color::name, .align = 0.5, .yDis = "5"};
  constexpr CusListOptions kCells{
      .width = 650, .height = 246, .vAlign = 1, .columnCount = 3, .lineGap = 15, .columnGap = 15, .leftPadding = 12};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("_rtxtTip", newRichText(kMessage)).at(0, 71.6);
  root.insertWithTag("imgBase", newPanel(660, 299.8703)).at(0, 108, Top);
  root.insertWithTag("imgPNumBg", newImage(kPlate)).at(0, 108.9, Top).sized(653.4144, 45.2394);
  root.insertWithTag("img_118", newImage("assets/newImage/scene/saveFamine/image/15.png", -62.2, 131.9)).scaled(0.25);
  root.insertWithTag("_txtPNum", newText({.size = 22, .color = color::name})).at(-28.3, 132, Left);
  root.insertWithTag("_CusListView_13", newGridList(kCells)).at(0, 403, Bottom);
  root.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(0, 451.5);
  return root;
}

/// A cell of that choice; the origin is its top-left corner.
Prefab createRemoveItem() {
  constexpr Point kCentre{99, 115};
  Prefab root;
  root.insertWithTag("_btnBox", newTintButton("assets/newImage/scene/prop/img5.png")).anchor(TopLeft);
  auto item = root.insertWithTag("gCenter", newGroup()).at(kCentre);
  item.insertWithTag("_gIcon", newGroup()).at(0.9, -0.5);
  item.insertWithTag("_txtName", newText({.color = {255, 225, 186}})).at(0, -83.7);
  item.insertWithTag("imgNumBg", newImage(kPlate)).at(0, 75.6).sized(166.5713, 25.5748);
  item.insertWithTag("_txtNum", newText({.color = color::detail})).at(0, 75.6);
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/prop/imgLight.png")).at(kCentre);
  return root;
}

/// The question on leaving the farm, centred on the origin.
Prefab createBackPop() {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).at(0, -250);
  frame.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("img_7", newPanel(660, 300)).at(0, -42);
  root.insertWithTag("img_71", newImage("assets/newImage/common/box/27.png")).at(0, -161);
  root.insertWithTag("img_801", newImage(kArrow)).at(-220, -161);
  root.insertWithTag("img_801_0", newImage(kArrow)).at(220, -161).mirrored();
  root.insertWithTag("_txtTip1", newRichText({.size = 28, .color = color::amber})).at(0, -161);
  root.insertWithTag("_txtTip2", newBodyText({.width = 550})).at(-275, -94.7, TopLeft);
  root.insertWithTag("_txtTip3", newBodyText({.width = 550, .yDis = "8"})).at(-275, -30, TopLeft);
  root.insertWithTag("_btnBack", common::newBtn_red::createBtn()).at(-150, 172);
  root.insertWithTag("_btnHang", common::newBtn_yellow::createBtn()).at(150, 172);
  return root;
}

/// Pages to leaf through under three tabs; the origin is the title plate.
Prefab createPlaybackPop() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(40));
  root.insertWithTag("_imgBg", newPanel(660, 930)).at(0, 123.8, Top);
  root.insertWithTag("_btnTab1", newTabButton("tab1", 28)).at(-252.4, 94.3);
  root.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(-87.9, 94.3);
  root.insertWithTag("_btnTab3", newTabButton("tab3", 28)).at(76.6, 94.3);
  root.insertWithTag("_container", newContainer(649.0391, 930)).at(0, 124.7, Top);
  root.insertWithTag("_gSmallBtn", newGroup()).at(0, 1031);
  root.insertWithTag("_imgLeft", newImage("assets/newImage/scene/updateNotice/img6.png")).at(-295, 525);
  root.insertWithTag("_imgRight", newImage("assets/newImage/scene/updateNotice/img7.png")).at(295, 525);
  return root;
}

/// A page's dot, centred on its origin.
Prefab createSmallBtn() {
  Prefab root;
  root.insertWithTag("_imgOver", newImage("assets/newImage/scene/updateNotice/img3.png"));
  root.insertWithTag("_imgDefault", newImage("assets/newImage/scene/updateNotice/img2.png"));
  return root;
}

/// The guide's page, centred on its origin.
Prefab createMView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/saveFamine/dynamic/guide/bg3.jpg")).sized(750, 1334);
  root.insertWithTag("_gTxt", newGroup());
  return root;
}

/// A step of the guide; the origin is the page's centre.
Prefab createGuideTxt() {
  constexpr RichTextOptions kLine{.size = 30, .width = 710, .color = {242, 237, 228}, .align = 0.5, .valign = 1};
  Prefab root;
  root.insertWithTag("_gImg", newGroup());
  auto title = root.insertWithTag("_gTitle", newGroup()).at(0, -522.8);
  title.insertWithTag("img_2", newImage(art::plate)).at(0, -2).sized(300, 55);
  title.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::title}));
  root.insertWithTag("_txtTip1", newRichText(kLine)).at(0, -442, Bottom);
  return root;
}

/// The guide's question, centred on its origin.
Prefab createGuideConfirmPop() {
  TextOptions question{.size = 26, .width = 415.5886, .color = {108, 52, 1}, .align = "center"};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene/horseRace/demo/image4.png")).at(30, 0);
  root.insertWithTag("_txtQus", newText(question)).at(0, -36.2);
  root.insertWithTag("_btnConfirm", common::newBtn_yellow::createBtn()).at(-110, 69.1);
  root.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(110, 69.1);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/strongestServant/bg/btn3.png"))
      .at(203.9, -141.7);
  return root;
}

/// The popup for using several stamina items; the origin is the title plate.
Prefab createMultiUseTili() { return families::multiUsePopup({.titleSize = 40, .noteTag = "_txtTip", .noteY = 522.3}); }

}  // namespace

FABS_MODULE(createRemoveView, createRemoveItem, createBackPop, createPlaybackPop, createSmallBtn, createMView,
            createGuideTxt, createGuideConfirmPop, createMultiUseTili);
// The back popup and the guide question are centred on their origin, the guide page's background too.
FABS_PLACE(popup, createBackPop, createMView, createGuideConfirmPop);
// The remove, multi-use and playback popups are laid out from their origin at the frame's title plate: their shared
// frames hang from it.
FABS_PLACE(centred, createRemoveView, createMultiUseTili, createPlaybackPop);
// The chooseable cell, "laid from its top-left corner", its box's art at natural size and its icon, name and count in
// the plain group `gCenter` at x 99: a cell 198 wide.
FABS_PLACE(in("createRemoveView", "_CusListView_13").box(198, 0).origin(0, 0), createRemoveItem);
// "A guide text block, whose places are measured from the guide page's centre (it goes into `_gTxt` of
// `createMView`)", the group "at the origin", where "the root stands at the page's centre".
FABS_PLACE(in("createMView", "_gTxt").at(0, 0), createGuideTxt);
// "The page dots of `createSmallBtn` into `_gSmallBtn`", "near the page panel's bottom: the row of page dots"; where
// the first dot stands in the row is not given.
FABS_PLACE(in("createPlaybackPop", "_gSmallBtn"), createSmallBtn);
}  // namespace assets::fabs::active::saveFamineView::otherViewFabs
