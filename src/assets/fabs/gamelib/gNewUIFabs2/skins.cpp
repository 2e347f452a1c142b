// Skins: their cards, details and fetter skills, and raising their stars.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs2 {
namespace {

constexpr std::string_view kSkinBackdrop = "assets/newImage/scene/prop/img6.jpg";
constexpr std::string_view kFenghuaLabel = "assets/newImage/scene/lingyange/title/cn_btn3.png";
constexpr RichTextOptions kBodyText{.color = color::body};

Prefab skinPopup(std::string_view frameTag) {
  Prefab root;
  root.insertWithTag(frameTag, common::commonBox1166::createCommonBox946())
      .insertWithTag("_bmTitle", newPopupTitle(42));
  return root;
}

void addLockMark(Handle root, Num y) {
  auto lock = root.insertWithTag("_gLock", newGroup()).at(235, y);
  lock.insertWithTag("imgLock", newImage("assets/newImage/scene/servantQizhens/image/image6.png"))
      .at(0, -55)
      .scaled(1.2);
  lock.insertWithTag("imgPlate", newImage("assets/image/bg/bg24.png")).scaled(0.5);
  lock.insertWithTag("_txtLock", newRichText({.color = color::grey}));
}

void addSkinName(Handle root, Num y) {
  root.insertWithTag("imgName", newImage("assets/image/bg/bg306.png")).at(0, y).scaled(0.9);
  root.insertWithTag("_txtSkinName",
                     newStrokeText({.size = 26, .color = color::name, .strokeColor = color::blackOutline, .offset = 2}))
      .at(0, y);
}

void addCost(Handle cost) {
  cost.insertWithTag("imgPlate", newImage("assets/image/bg/bg23.png")).scaled(0.5);
  cost.insertWithTag("_rtxtUpNeed", newRichText({.size = 20}));
}

/// The skills that a skin's fetters give. The origin is the title plate.
Prefab createFetterSkillPreView() {
  constexpr int kBookY = 775, kTextX = -165;
  Prefab root = skinPopup("_gTitle");
  root.insertWithTag("imgPanel", newPanel(660, 935)).at(0, 95, Top);
  root.insertWithTag("imgBackdrop", newImage(kSkinBackdrop)).at(0, 384).width(660);
  root.insertWithTag("_gSkin", newContainer(660, 580)).at(0, 384);
  addLockMark(root, 590);
  addSkinName(root, 630);
  root.insertWithTag("_gBook", newGroup()).at(-240, kBookY);
  root.insertWithTag("_txtTip1", newRichText({.size = 26})).at(kTextX, 705, TopLeft);
  root.insertWithTag("_txtTip2", newBodyText({.width = 480, .yDis = "6"})).at(kTextX, 745, TopLeft);
  root.insertWithTag("_rectTouch", newTouchArea(660, 200)).at(0, kBookY);
  root.insertWithTag("_imgArrowL", newImage(art::arrowRight)).at(-325, kBookY).rotated(180);
  root.insertWithTag("_imgArrowR", newImage(art::arrowRight)).at(325, kBookY);
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 880);
  root.insertWithTag("imgLabel", newImage(kFenghuaLabel)).at(-240, 955);
  root.insertWithTag("_btnGoto", common::newBtn_yellow::createBtn()).at(0, 1074);
  root.insertWithTag("_txtApproach", newRichText({.size = 26, .width = 630, .color = color::grey, .align = 0.5}))
      .at(0, 1074);
  root.insertWithTag("_txtTip3", newRichText({.size = 26})).at(kTextX, 915, TopLeft);
  root.insertWithTag("_txtTip4", newRichText(kBodyText)).at(kTextX, 958, TopLeft);
  return root;
}

/// The strip of a skin's details, standing on the origin. The controller lays out the three sections.
Prefab createSkinDetail() {
  Prefab root;
  root.insertWithTag("imgPanel", newImage("assets/newImage/common/image9/img8.png"))
      .at(0, 18, Bottom)
      .sized(750, 180.3637);
  auto scroll = root.insertWithTag("cusScrollView", newVerticalScrollView(720, 82));
  scroll.at(0, -150.7185, Top);
  int number = 0;
  for (std::string_view tag : {"_gDetail", "_gNext", "_gGetWay"}) {
    auto section = scroll.insertWithTag(tag, newGroup());
    section.insertWithTag(Joined("_txtTip", ++number), newText({.size = 22, .color = color::amber})).anchor(TopLeft);
    section.insertWithTag(Joined("_rtxtTip", number), newBodyText({.size = 22})).anchor(TopLeft);
  }
  addCost(root.insertWithTag("_gProp", newGroup()).at(150, -80));
  root.insertWithTag("_btnUse", common::newBtn_yellow::createBtn()).at(150, -34);
  root.insertWithTag("_btnDress", common::newBtn_yellow::createBtn()).at(-150, -34);
  root.insertWithTag("_txtTips", newText({.size = 20, .color = color::green})).at(0, -34);
  return root;
}

void addSkinDisplay(Handle root) {
  auto window = root.insertWithTag("container", newContainer(655, 531.2698)).at(0, 339);
  window.insertWithTag("imgBackdrop", newImage(kSkinBackdrop));
  window.insertWithTag("_gSkin", newGroup()).at(0, 265.6349);
  root.insertWithTag("imgFrame",
                     newSprite9Image({"assets/image/image9/image222.png", {65, 74, 65, 74}, 653.6107, 540.8418}))
      .at(0, 66, Top);
  root.insertWithTag("_gTag", newGroup())
      .at(255, 150)
      .insertWithTag("imgTag", newImage("assets/image/skin/lv/cn_1.png"));
  addSkinName(root, 565);
  root.insertWithTag("_gStar", newGroup()).at(0, 520).scaled(0.9);
}

void addSectionHeader(Handle section, std::string_view tag) {
  section.insertWithTag("imgHeader", newImage("assets/newImage/scene/wife/box/12.png")).at(0, 22);
  section.insertWithTag(tag, newText({.size = 26, .color = {236, 236, 235}})).at(0, 22);
}

void addStarSections(Handle root) {
  auto gains = root.insertWithTag("gGains", newGroup()).at(0, 607);
  gains.insertWithTag("imgPanel", newPanel(655, 235.4432)).anchor(Top);
  addSectionHeader(gains, "_txtTip1");
  gains.insertWithTag("_rtxtTip2", newRichText({.size = 22, .color = color::grey})).at(0, 217);
  gains.insertWithTag("_rtxtTotalCost", newRichText(kBodyText)).at(0, 188);
  auto scroll = gains.insertWithTag("cusScrollView", newVerticalScrollView(636, 125));
  scroll.at(0, 46, Top).insertWithTag("_gInfo", newGroup()).at(318, 0);

  auto values = root.insertWithTag("gValues", newGroup()).at(0, 842);
  addSectionHeader(values, "_txtTip2");
  values.insertWithTag("imgDivider", newImage("assets/newImage/common/line/line8.png")).at(0, 42, Top).height(111.6342);
  values.insertWithTag("_gIcon", newGroup()).at(-268, 98).scaled(0.9);
  values.insertWithTag("_txtMaxTip", newText()).at(-210, 80, Left);
  values.insertWithTag("_rtxtMax", newRichText({.width = 205.5197})).at(-210, 116, Left);
  values.insertWithTag("imgLabel", newImage(kFenghuaLabel)).at(65, 98).scaled(0.9);
  values.insertWithTag("_rtxtFenghua", newBodyText({.width = 196.1948})).at(125, 98, Left);
}

void addSortBox(Handle root) {
  auto sort = root.insertWithTag("gSort", newGroup()).at(-220, 105);
  sort.insertWithTag("_imgSortTopBg",
                     newSprite9Image({"assets/newImage/scene/servant/image/1.png", {15, 63, 15, 63}, 174}));
  sort.insertWithTag("_rtxtSort", newRichText(kBodyText));
  auto dropDown = sort.insertWithTag("_gSortView", newGroup()).at(0, 18.731);
  dropDown.insertWithTag("_imgSortBg", newRect({173.7824, 118.1102, color::black})).anchor(Top).alpha(0.8);
  dropDown.insertWithTag("_gSortBtn", newGroup());
  sort.insertWithTag("_btnSort", newButton({"assets/newImage/common/button/btn40.png"})).at(110, 0);
}

/// The popup that raises a skin's stars. The origin is the title plate.
Prefab createSkinUpStar() {
  Prefab root = skinPopup("_gBox");
  root.insertWithTag("imgPanel", newPanel(655, 935)).at(0, 61.8, Top);
  addSkinDisplay(root);
  addStarSections(root);
  root.insertWithTag("_txtApproach", newRichText({.size = 26, .width = 630.2841, .color = color::grey, .align = 0.5}))
      .at(0, 1060);
  auto raise = root.insertWithTag("_gBtnUp", newGroup()).at(0, 1020);
  addCost(raise.insertWithTag("_gUse", newGroup()));
  raise.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(0, 51.5597);
  addSortBox(root);
  addLockMark(root, 520);
  return root;
}

/// An option of that popup's sort box, centred on the origin.
Prefab createSkinUpBtn() {
  constexpr Face kRest{"assets/newImage/scene/servant/image/2.png", kButtonInsets};
  constexpr Face kPressed{"assets/newImage/scene/servant/image/3.png", kButtonInsets};
  Prefab root;
  root.insertWithTag("_btnSelect", newButton({kRest, kPressed})).scaled(0.88, 0.75);
  root.insertWithTag("_rtxtStar", newRichText(kBodyText));
  return root;
}

/// A fenghua value, after its label on the origin.
Prefab createSkinUpItem1() {
  Prefab root;
  root.insertWithTag("imgLabel", newImage(kFenghuaLabel));
  root.insertWithTag("_rtxtFenghua", newRichText(kBodyText)).at(54.5724, 0, Left);
  return root;
}

/// Up to four lines beside an icon on the origin.
Prefab createSkinUpItem2() {
  constexpr double kTextX = 60.5729;
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_gStar", newGroup()).at(0, 45.5751);
  root.insertWithTag("_rtxtTip1", newRichText(kBodyText)).at(kTextX, -40, Left);
  root.insertWithTag("_rtxtTip2", newRichText(kBodyText)).at(kTextX, -13, Left);
  root.insertWithTag("_rtxtTip3", newRichText(kBodyText)).at(kTextX, 13, Left);
  root.insertWithTag("_rtxtTip4", newBodyText({.text = ""})).at(kTextX, 40, Left);
  return root;
}

/// Two tabs that meet at the origin.
Prefab createSkinStarTab() {
  Prefab root;
  root.insertWithTag("_btn1", newOverButton("assets/image/scene/battleRank/button/tab1.png")).anchor(1, 0.5066);
  root.insertWithTag("_btn2", newOverButton("assets/image/scene/battleRank/button/tab2.png")).anchor(Left);
  root.insertWithTag("_txtTab1", newText({.size = 20})).at(-160, 0);
  root.insertWithTag("_txtTab2", newText({.size = 20})).at(160, 0);
  return root;
}

/// The card of one of the player's skins, from its top left corner.
Prefab createMyPifuItem() {
  Prefab root;
  auto card = root.insertWithTag("_gGary", newGroup()).at(0, 5);
  card.insertWithTag("imgBg", newImage("assets/image/scene/lingyange/bg/bg4.png")).anchor(TopLeft);
  auto window = card.insertWithTag("container", newContainer(300, 380)).at(1, 4, TopLeft);
  window.insertWithTag("_gRole1", newGroup()).at(0, 208.27).scaled(0.75);
  window.insertWithTag("_gRole2", newGroup()).at(0, 190.34).scaled(0.4);
  window.insertWithTag("_gTag", newGroup()).at(-144.79, -110.74);
  window.insertWithTag("_gSeries", newGroup()).at(0, 85.48);
  window.insertWithTag("imgName", newImage("assets/image/scene/lingyange/box/box1.png")).at(0, 157);
  window.insertWithTag("_txtPifuName", newText({.color = color::yellow})).at(0, 142.19);
  window.insertWithTag("_txtYongy", newRichText({.color = color::yellow})).at(0, 172);
  root.insertWithTag("_gStar", newGroup()).at(270.15, 117.29).scaled(0.8);
  auto label = root.insertWithTag("_g_fenghua", newGroup()).at(1, 22);
  label.insertWithTag("_imgFBg", newSprite9Image({"assets/newImage/scene/lingyange/box/box4.png", {13, 78, 13, 75}}))
      .anchor(Left);
  label.insertWithTag("_txtFh", newText()).at(5.53, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createFetterSkillPreView, createSkinDetail, createSkinUpStar, createSkinUpBtn, createSkinUpItem1,
            createSkinUpItem2, createSkinStarTab, createMyPifuItem);
// "Which rows go into `_gInfo`, `_gInfo1` and `_gInfo2` (the module offers `createSkinUpItem1` and
// `createSkinUpItem2` rows)" is the controller's: the fenghua row, "the label image ... at the origin", into the star
// page's gains, and the information row, "the icon slot at the origin", into the first row of an upgrade result. No
// point of either group is given, which is left to the controller. `_gInfo` stands "at the top centre of the scroll
// view's content": the fenghua row stands at its origin until the controller places it.
FABS_PLACE(in("createSkinUpStar", "gGains/cusScrollView/_gInfo"), createSkinUpItem1);
FABS_PLACE(in("createSkinUpResult1", "_gInfo1"), createSkinUpItem2);
// "The strip stands above the root's origin", on "the panel image ... sized 750 by 180.3637 and anchored at its bottom
// centre 18 below the origin"; no holder is named.
FABS_PLACE(row.box(750, 180.3637, 375, 162.3637), createSkinDetail);
// "Two tab buttons that meet at the origin and their captions", with no frame or container; no holder or place is
// given.
FABS_PLACE(row, createSkinStarTab);
// "One skin card, with its origin at its top-left corner", its background at natural size; no holder is named.
FABS_PLACE(row.origin(0, 0), createMyPifuItem);
// The fetter skill preview and the star page have the 1166-high shared frame at their origin, hanging from it.
FABS_PLACE(centred, createFetterSkillPreView, createSkinUpStar);
// "The group `_gSortBtn` that receives the option buttons built by `createSkinUpBtn`", in the drop-down "just under the
// header", at the top centre of its black rectangle "173.7824 by 118.1102 ... anchored at its top centre". An option
// is a button with its text "centred on it": no point is given, which is left to the controller, so an option stands
// on the group's origin until the controller places it.
FABS_PLACE(in("createSkinUpStar", "gSort/_gSortView/_gSortBtn"), createSkinUpBtn);
}  // namespace assets::fabs::gamelib::gNewUIFabs2
