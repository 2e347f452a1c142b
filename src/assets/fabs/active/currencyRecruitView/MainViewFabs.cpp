// Recruiting a featured servant or advisor: the details, skills and halos, and the awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/recruitParts.hpp"

namespace assets::fabs::active::currencyRecruitView::MainViewFabs {
namespace {

using families::kAttributePlate;

constexpr std::string_view kCellBackground = "assets/newImage/scene/currencyRecruit/imgbg3.png";
constexpr std::string_view kIconPlate = "assets/newImage/scene/currencyRecruit/13/img3.png";

/// A line of description, in the body colour.
Owned newDescription(RichTextOptions options) {
  options.size = options.size.orElse(22);
  options.color = color::body;
  return newRichText(options);
}

/// It points right, also at the left; the controller turns it if it wants to.
Handle addArrow(Handle parent, std::string_view tag) {
  return parent.insertWithTag(tag, newImage(art::arrowRight)).anchor(0.4706, 0.5755);
}

void addAdvisorBubble(Handle parent, Point place, Insets edge, Num textY) {
  auto bubble = parent.insertWithTag("_gChat", newGroup()).at(place);
  bubble.insertWithTag("img_147", newSprite9Image({"assets/newImage/common/other/dialog6.png", edge, 320, 120}))
      .flipped();
  bubble.insertWithTag("_txtChat", newRichText({.size = 22, .width = 300, .color = color::name, .yDis = "4"}))
      .at(0, textY);
}

/// Entry screen: a page that scrolls under the top bar.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene2/newRecruit/bg.jpg", 0.5 * W(), 0.5 * H()))
      .sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_scrollView", newCusScrollView({.horizontalScrollDisabled = true, .isBounceEnabled = true}))
      .at(0, 74, TopLeft)
      .sized(750, 1258);
  families::addRecruitTopBar(root).insertWithTag("imgTitle",
                                                 newImage("assets/newImage/scene/currencyRecruit/cn_title1.png"));
  return root;
}

void addNewServantPanel(Handle root) {
  auto panel = root.insertWithTag("_gNewServantRec", newGroup()).at(0, getRelativeOffsetY(1334));
  panel.insertWithTag("_imgBg", newImage(families::kRecruitPanel)).at(375.28, -292.11).sized(750, 422);
  panel.insertWithTag("_imgAn", newImage(families::kRecruitTip)).at(377.41, -629.21);
  panel.insertWithTag("_g_tabbtn", newGroup()).at(375, -511.94);
  panel.insertWithTag("_l1strPlana_1", newRichText({.size = 22})).at(737.35, -585.66, {1, 0.5194});
  panel.insertWithTag("_l1strPlana_2", newRichText({.size = 22})).at(737.35, -558.88, {1, 0.5194});

  auto halos = panel.insertWithTag("_gDisguise", newGroup());
  halos.insertWithTag("img_7", newImage("assets/newImage/scene/currencyRecruit/imgBg2.png")).at(375, -297.03);
  auto caption = halos.insertWithTag("_gTip", newGroup()).at(375, -415);
  caption.insertWithTag("img_8", newImage("assets/newImage/scene/currencyRecruit/cn_gh.png"));
  halos.insertWithTag("_l2richTipPlan", newRichText({.size = 22, .color = color::grey})).at(375, -450.41);
  halos.insertWithTag("_l2CusListView", newRowList({.itemWidth = 180, .itemHeight = 224, .vAlign = 1}))
      .at(34.54, -158.96, BottomLeft)
      .sized(686, 224);
}

void addSkillStrip(Handle root) {
  auto strip = root.insertWithTag("_gDown", newGroup()).at(375, 1210.77);
  strip.insertWithTag("group_1", newGroup()).at(0, -161.16);
  strip.insertWithTag("group_2", newGroup()).at(-0.25, -161.08);
  strip.insertWithTag("_cusListView", newHorizontalScrollView(600, 186)).at(-299, -239.68, TopLeft);
}

void addAdvisorPanels(Handle root) {
  auto first = root.insertWithTag("_gMoushiTab1", newGroup()).at(0, 1334);
  first.insertWithTag("_gBigIcon", newGroup()).at(115, -325);
  first.insertWithTag("img_12", newImage(kIconPlate)).at(56.56, -407.81);
  first.insertWithTag("_txtMoushiName", newRichText({.size = 28, .color = color::orange, .yDis = "5"}))
      .at(225, -444, TopLeft);
  first.insertWithTag("_txtMoushiInfo1", newDescription({.width = 420, .yDis = "8"})).at(225, -403, TopLeft);
  first.insertWithTag("_txtMoushiInfo2", newDescription({.width = 420, .valign = 0.5, .yDis = "6"}))
      .at(225, -361, Left);
  first.insertWithTag("_txtMoushiInfo3", newDescription({.width = 420, .yDis = "6"})).at(225, -328, Left);
  first.insertWithTag("_btnMoushi", newOverButton("assets/newImage/scene/currencyRecruit/13/btn1.png")).at(674, -255);
  first.insertWithTag("_bmMoushi", newIconCaption(54)).at(674, -220);
  addAdvisorBubble(first, {439.78, -308.91}, {31, 90, 44, 17}, -12);

  auto second = root.insertWithTag("_gMoushiTab2", newGroup()).at(0, 1334);
  auto card = families::addBlankSpecialityCard(second, "Group_216").at(115, -320);
  card.insertWithTag("_txtPifucang", newDescription({})).at(-4, 4);
  second.insertWithTag("img_9", newTextPlate(540, 100)).at(470, -320);
  second.insertWithTag("_txtMoushiEffect", newDescription({.width = 500, .yDis = "5"})).at(470, -320);
}

void addPageArrows(Handle root) {
  auto left = root.insertWithTag("_gLeft", newGroup()).at(27.64, 1038.32);
  left.insertWithTag("rect_4", newTouchArea(100, 100)).alpha255(5);
  addArrow(left, "imgleft");
  auto right = root.insertWithTag("_gRight", newGroup()).at(719.24, 1040.89);
  right.insertWithTag("rect_4_0", newTouchArea(100, 100)).alpha255(5);
  addArrow(right, "imgright");
}

/// One featured servant, full screen. The panels of all kinds of servant start over one another.
Prefab createNewDetaView() {
  Prefab root;
  root.insertWithTag("rect_2", newDimmer(255));
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("gTitle", newGroup()).at(375.59, 30.35);
  root.insertWithTag("_gRole", newGroup()).at(0, 1334);
  root.insertWithTag("_gTag", newGroup()).at(375, getRelativeOffsetY(702));
  addNewServantPanel(root);
  addSkillStrip(root);
  addAdvisorPanels(root);
  families::addRecruitDatePlate(root, "_imgDateBg");
  families::addRecruitDateLine(root);
  families::addRecruitTimeLine(root);
  root.insertWithTag("_btnAward", newImage("assets/newImage/scene/currencyRecruit/cn_jl.png")).at(96.21, 144.16);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(150.78, 107.38);
  addPageArrows(root);
  families::addRecruitTopBar(root);
  root.insertWithTag("_imgMoushiToken", newImage("assets/newImage/scene/currencyRecruit/13/img1.png")).at(70, 170);
  root.insertWithTag("_imgTopTip", newImage(families::kRecruitTip)).at(0.5 * W(), 177.75);
  return root;
}

/// A place for a figure, on the origin, with a servant's and an advisor's name plate.
Prefab createCreateRole() {
  Prefab root;
  root.insertWithTag("gRole", newGroup());
  auto servant = root.insertWithTag("gName", newGroup()).at(-108.44, -93.05);
  servant.insertWithTag("imgTitleBg", newImage("assets/image/scene2/newRecruit/bg1.png"));
  servant.insertWithTag("gImgName", newGroup()).at(13, -84);
  servant.insertWithTag("gTxtSp", newGroup()).at(-12.92, -29.64);
  auto advisor = root.insertWithTag("gNameMoushi", newGroup()).at(-161.08, -135.96);
  advisor.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/currencyRecruit/img1.png"));
  advisor.insertWithTag("img_13", newImage("assets/newImage/scene/currencyRecruit/16/cn_9.png")).at(22, -40);
  advisor.insertWithTag("gImgName", newGroup()).at(-17.06, 9.48);
  return root;
}

/// The strip of tabs, from its bottom-left corner.
Prefab createTabList() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/currencyRecruit/down_bg.png"))
      .at(375, 0, Bottom)
      .sized(750, 179);
  root.insertWithTag("_scrollView", newCusScrollView({750, 179})).anchor(BottomLeft);
  addArrow(root, "_leftArr").at(19, -115);
  addArrow(root, "_rightArr").at(733, -114);
  return root;
}

/// A tab; it hangs from its origin.
Prefab createTabBtn() {
  Prefab root;
  root.insertWithTag("img_120", newImage("assets/newImage/scene/currencyRecruit/btnBg.png")).at(0, 89.5);
  root.insertWithTag("_btn", newOverButton("assets/newImage/scene/currencyRecruit/btn/2.png")).at(0, 69.94);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(45, 29.74);
  auto mark = root.insertWithTag("_gLDTag", newGroup()).at(-28.47, 122.47);
  mark.insertWithTag("img_77", newImage("assets/newImage/scene/home/active/mark/2.png")).at(-24.46, -23.26);
  return root;
}

/// The awards for the number recruited. The origin is the title plate.
Prefab createAwardBox() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("rect_3", newRect({670, 800.87, color::black})).at(0, 51.3, Top).alpha255(101);
  root.insertWithTag("_cusList", newColumnList({.width = 655, .height = 780, .hAlign = 1}))
      .at(-327.08, 841.04, BottomLeft);
  return root;
}

/// A row of those awards, from its top-left corner.
Prefab createAwardItem() {
  Prefab root;
  root.insertWithTag("img_4", newSprite9Image({art::row, {30, 113, 28, 113}, 637.79, 192.09})).at(318.74, -0.21, Top);
  root.insertWithTag("img_5", newImage("assets/newImage/common/image9/img62.png")).at(323.41, 35.15);
  root.insertWithTag("img_6", newImage(art::rankBadge)).at(41.78, 35.15).sized(43.98, 39.17);
  root.insertWithTag("_index", newText({.text = "1", .color = {230, 230, 250}})).at(41.78, 35.15);
  root.insertWithTag("_txtZm", newRichText({.text = "招募（1/1）名门客", .size = 26, .color = color::amber}))
      .at(71.12, 35.06, {0, 0.4956});
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(531.93, 122.23);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(530.93, 118.47);
  root.insertWithTag("_gAward", newGroup()).at(27.3, 77.22).scaled(0.7);
  return root;
}

/// A skill over its attribute, from its top-left corner.
Prefab createSkillItem() {
  constexpr double kCentreX = 113.94;
  Prefab root;
  root.insertWithTag("_gImgSkill", newGroup()).at(kCentreX, 47.88).scaled(0.7);
  root.insertWithTag("img_26", newImage(kAttributePlate)).at(kCentreX, 125.7);
  root.insertWithTag("_txtAttrTxt", newText()).at(kCentreX, 111.64);
  root.insertWithTag("_txtAttrNum", newText()).at(kCentreX, 138.16);
  return root;
}

/// A panorama three screens wide with nine figures, centred on its origin.
Prefab createJiuLListRole() {
  // From both ends inwards, so that the middle figure stands in front.
  constexpr struct {
    int number;
    Point place;
  } kFigures[] = {
      {1, {-794.96, 590.23}}, {9, {760.31, 545.06}},  {2, {-595.67, 572.44}},
      {8, {593.79, 575.25}},  {3, {-411.95, 569.94}}, {7, {404.7, 588.25}},
      {4, {-272.98, 577.24}}, {6, {206.3, 580.88}},   {5, {-89.77, 578.27}},
  };
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/image/scene2/newRecruit/9/bg2.jpg"))
      .sized(2250, getRelativeOffsetHeight(1334));
  auto figures = root.insertWithTag("_gRole1", newGroup()).at(3.16, -582.83);
  for (const auto& [number, place] : kFigures) figures.insertWithTag(Joined("_g", number), newGroup()).at(place);
  auto tip = root.insertWithTag("_gTip", newGroup()).at(0, -480);
  tip.insertWithTag("img_2", newImage(art::plate)).width(434.58);
  tip.insertWithTag("_txtTip", newText({.size = 20}));
  root.insertWithTag("img_172", newImage("assets/image/scene2/newRecruit/9/bg3.png", 0, 7))
      .height(getRelativeOffsetHeight(1320));
  root.insertWithTag("_rectTap", newTouchArea(750, getRelativeOffsetHeight(756.4875))).at(0, -50);
  return root;
}

/// A halo over its attribute, from its top-left corner.
Prefab createDisguiseHaloItem() {
  Prefab root;
  root.insertWithTag("img_10", newImage(kCellBackground)).at(96.31, 89.65);
  root.insertWithTag("img_26_0", newImage(kAttributePlate)).at(89.55, 165.24);
  root.insertWithTag("_txtAttrTxt", newText()).at(88.91, 151.82);
  root.insertWithTag("_txtAttrNum", newText()).at(88.91, 178.35);
  root.insertWithTag("_gHaloImg", newGroup()).at(94.91, 82.16);
  return root;
}

/// A halo's details, centred on the origin. The clear picture only gives the panel its extent.
Prefab createDisguiseHaloDetail() {
  Prefab root;
  root.insertWithTag("img_16", newImage("assets/image/scene2/newRecruit/bg3.png")).sized(753, 423).alpha(0);
  root.insertWithTag("_richTip", newDescription({.size = 24})).at(0, -111);
  root.insertWithTag("img_17", newImage("assets/newImage/scene/currencyRecruit/12/cn_3.png")).at(0, -31);
  root.insertWithTag("_gHaloImg", newGroup()).at(-2.41, 74.83);
  root.insertWithTag("_richHaloAttr", newDescription({.size = 26})).at(-4.83, 167.75);
  return root;
}

/// An advisor's halo, centred on the origin.
Prefab createMoushiDetailTab1() {
  Prefab root;
  root.insertWithTag("_gBigIcon", newGroup()).at(-165, 25);
  root.insertWithTag("img_17", newImage(kIconPlate)).at(-222, -58);
  root.insertWithTag("_txtHalo", newRichText({.size = 28, .color = color::orange})).at(-25, -55, Left);
  root.insertWithTag("_txtInfo", newDescription({.width = 350, .yDis = "7"})).at(-25, 5, Left);
  root.insertWithTag("_txtInfo2", newDescription({.width = 350, .valign = 0.5})).at(-25, 71, Left);
  root.insertWithTag("_txtInfo3", newDescription({.width = 350, .valign = 0.5})).at(-25, 101, Left);
  addAdvisorBubble(root, {88.61, 17.19}, {28, 68, 28, 38}, -13);
  return root;
}

/// An advisor's four specialities, centred on the origin.
Prefab createMoushiDetailTab2() {
  Prefab root;
  root.insertWithTag("img_15", newSprite9Image({"assets/image/bg/bg24.png", {14, 62, 14, 62}}))
      .at(0, -100)
      .scaled(2, 1.1)
      .alpha255(127);
  root.insertWithTag("_txtInfo3", newDescription({.width = 620, .yDis = "5"})).at(0, -100);
  root.insertWithTag("img_3", newImage("assets/newImage/scene/user/bg/bg7.png")).at(0, -27).scaled(0.9);
  root.insertWithTag("_txtInfo4", newDescription({.size = 24})).at(0, -27);
  families::addSpecialityCards(root, {{-256, 100}, {-85, 100}, {85, 100}, {256, 100}}, 0.9, "_gSpecialty");
  return root;
}

/// A skill over its name and effect, from its top-left corner.
Prefab createSkill2Item() {
  constexpr double kCentreX = 84.55;
  Prefab root;
  root.insertWithTag("img_10_0", newImage(kCellBackground)).at(kCentreX, 94.93).scaled(0.9);
  root.insertWithTag("_gImgSkill", newGroup()).at(kCentreX, 83.34).scaled(0.75);
  root.insertWithTag("img_26", newImage(kAttributePlate)).at(kCentreX, 146.63).width(166.16);
  root.insertWithTag("_txtName", newText({.size = 22, .color = color::detail})).at(kCentreX, 132.57);
  root.insertWithTag("_txtDetail", newRichText({.size = 22, .width = 162, .color = color::detail, .align = 0.5}))
      .at(kCentreX, 148, Top);
  return root;
}

/// An activity skill's line, with its icon on the origin.
Prefab createActiveSkill24() {
  Prefab root;
  root.insertWithTag("img_23", newImage("assets/newImage/common/image9/img30.png"))
      .at(8.94, -0.68, Left)
      .sized(514.02, 46.14);
  root.insertWithTag("img_25_0", newImage("assets/image/servant/activeSkill/icon_6.png")).scaled(0.5);
  root.insertWithTag("_txt_skill", newDescription({.size = 24})).at(47.61, -0.68, Left);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createNewDetaView, createCreateRole, createTabList, createTabBtn, createAwardBox,
            createAwardItem, createSkillItem, createJiuLListRole, createDisguiseHaloItem, createDisguiseHaloDetail,
            createMoushiDetailTab1, createMoushiDetailTab2, createSkill2Item, createActiveSkill24);
// The detail screen of one featured servant, full screen.
FABS_PLACE(screen.larger(edge::sides | edge::top,
                         "the top bar's strip, 785 wide, reaches 7 above the top edge and runs 18 past both sides"),
           createNewDetaView);
// The panorama's origin is at its centre.
FABS_PLACE(popup.larger(edge::sides, "a panorama three screens wide, 2250 across, centred on its origin"),
           createJiuLListRole);
// "Where the controller puts the figures of `createCreateRole`, the tab buttons of `createTabBtn` (the group
// `_g_tabbtn` or the strip of `createTabList`), ... the active-skill lines" is left open: the figure group ("no fixed
// size"), a tab button ("origin on the button's centre line"), the advisor's two detail tabs ("origin at its centre")
// and an active-skill line ("origin at the icon's centre") are each shown alone.
FABS_PLACE(row, createCreateRole, createActiveSkill24);
FABS_PLACE(row.centredOnOrigin(display::kX), createTabBtn);
FABS_PLACE(row.centredOnOrigin(), createMoushiDetailTab1, createMoushiDetailTab2);
// The "scrolling strip with arrows", "750 by 179", with its "origin at its bottom-left corner".
FABS_PLACE(row.box(750, 179, 0, 179), createTabList);
// The skill cells, each with its origin at its top-left corner.
FABS_PLACE(row.origin(0, 0), createSkillItem, createSkill2Item);
// The award popup's list `_cusList` takes its rows, 637.79 x 192.09 from their top-left corner.
FABS_PLACE(in("createAwardBox", "_cusList").box(637.79, 192.09), createAwardItem);
// A cell of the halo list `_l2CusListView`, 180 by 224 from its top-left corner.
FABS_PLACE(in("createNewDetaView", "_gNewServantRec/_gDisguise/_l2CusListView").box(180, 224), createDisguiseHaloItem);
// The award popup hangs from its origin, the centre of its 946-high frame's title plate.
FABS_PLACE(centred, createAwardBox);
// The entry screen, full screen: a vertically scrolling page under its top bar.
FABS_PLACE(screen.larger(edge::sides | edge::top,
                         "the top bar, 785 by 78, overhangs both sides and reaches 7 above the top edge"),
           createMainView);
// The halo detail panel has its origin at its centre.
FABS_PLACE(popup, createDisguiseHaloDetail);
}  // namespace assets::fabs::active::currencyRecruitView::MainViewFabs
