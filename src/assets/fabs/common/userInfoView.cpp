// A player's information page, with the achievements, outfits and skins shown on it.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::userInfoView {
namespace {

constexpr std::string_view kCellPlate = "assets/newImage/scene/lingyange/box/box1.png";

void addFigureArea(Handle root) {
  auto backdrop = root.insertWithTag("_gRole", newGroup()).at(375, 453.0701);
  backdrop.insertWithTag("_containerBg", newContainer(750, 787.2615)).height(getRelativeOffsetHeight(787.2615));
  root.insertWithTag("_conRole", newContainer(750, getRelativeOffsetHeight(755)))
      .at(375, getRelativeOffsetY(831.1311), Bottom);
  auto frame = root.insertWithTag("gRoleFrame", newGroup()).at(375, 71.37354);
  frame.insertWithTag("imgFrame", newSprite9Image({"assets/image/image9/image25.png", {169, 247, 169, 247}}))
      .anchor(Top)
      .height(getRelativeOffsetHeight(770.58))
      .alpha255(178);
  frame.insertWithTag("imgShade", newImage("assets/image/bg/bg344.png"))
      .at(0, getRelativeOffsetY(702.4565))
      .sized(750, 116)
      .alpha255(127);
}

/// Eight labelled values, two to a row. The first four labels are no fields.
void addAttributeGrid(Handle page) {
  constexpr struct {
    std::string_view label, value;
  } kCells[] = {{"txt1", "_txtForce"},     {"txt2", "_txtIntelligence"}, {"txt3", "_txtPolitics"},
                {"txt4", "_txtCharm"},     {"_txt5", "_txtAlliance"},    {"_txt6", "_txtOffceExp"},
                {"_txt7", "_txtIntimacy"}, {"_txt8", "_txtCustoms"}};
  auto placeOf = [](int cell, int shift) {
    int row = cell / 2;
    return Point{(cell % 2 == 0 ? -178 : 178) + shift, 42.37 * (row - 1.5)};
  };
  for (int i = 0; i < 8; ++i) {
    page.insertWithTag(Joined("imgPlate", i + 1), newImage(kCellPlate)).at(placeOf(i, 0)).sized(324, 40);
  }
  for (int i = 0; i < 8; ++i) {
    page.insertWithTag(kCells[i].label, newText({.text = "aaa", .size = 22, .color = color::body}))
        .at(placeOf(i, -148), Left);
    page.insertWithTag(kCells[i].value, newText({.text = "0", .size = 22, .color = color::body}))
        .at(placeOf(i, 148), Right);
  }
}

void addInformationPanel(Handle root) {
  constexpr int kPagesY = -42;
  auto panel = root.insertWithTag("gInfo", newGroup()).at(375, getRelativeOffsetY(1005.329));
  panel.insertWithTag("imgHeading", newImage("assets/newImage/common/box/22.png")).at(0, -165).sized(750, 74);
  panel.insertWithTag("_imgRarrow", newImage("assets/newImage/scene/clothChange/right.png")).at(358, kPagesY);
  panel.insertWithTag("_imgLarrow", newImage("assets/newImage/scene/clothChange/left.png")).at(-358, kPagesY);
  panel.insertWithTag("_totalAttr", newText({.color = {237, 237, 239}})).at(0, -165);
  addAttributeGrid(panel.insertWithTag("_gUserNum", newGroup()).at(0, kPagesY));

  auto achievements = panel.insertWithTag("_gAchi", newGroup()).at(0, kPagesY);
  achievements.insertWithTag("_cl_list", newGridList({.width = 677, .height = 170, .columnCount = 2})).at(0, -85, Top);
  auto change = achievements.insertWithTag("_gChange", newGroup()).at(0, 104);
  change.insertWithTag("imgPlate", newImage("assets/newImage/scene/user/image/img1.png"));
  change.insertWithTag("_txtChange", newText({.size = 26, .color = color::highlight}));
}

Owned newOperationButton(std::string_view caption) {
  return newOverButton("assets/newImage/common/button/btn3.png", {.text = caption,
                                                                  .defaultColor = {255, 249, 215},
                                                                  .isStroke = true,
                                                                  .strokeColor = {77, 40, 24},
                                                                  .strokeOverColor = color::black});
}

/// An achievement's level badge at `badgeX` and its two lines.
constexpr int kBadgeX = -110;  ///< an achievement cell's level badge, left of its middle

void addAchievement(Handle cell, Num titleWidth, Num stateWidth) {
  cell.insertWithTag("_g_lv", newGroup()).at(kBadgeX, 0);
  cell.insertWithTag("_txt_tip", newText({.width = titleWidth})).at(kBadgeX + 45, -32, TopLeft);
  cell.insertWithTag("_txt_cur", newRichText({.width = stateWidth})).at(kBadgeX + 45, 2, TopLeft);
}

void addWardrobePanel(Handle root, double bottom) {
  root.insertWithTag("imgBottom", newImage("assets/newImage/common/image9/img8.png"))
      .at(375, getRelativeOffsetY(bottom), Bottom)
      .sized(750, 170);
}

void addWardrobeBar(Handle root) {
  auto bar = root.insertWithTag("_g_top", topView6::createTopView()).at(375, 38);
  bar.insertWithTag("_bm_title", newBMText({.size = 38, .font = font::commonTitle}));
}

/// A player's figure, attributes and titles, full screen.
Prefab createUserView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/13.jpg"))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addFigureArea(root);
  addInformationPanel(root);
  root.insertWithTag("_gHonor", newGroup()).at(640, 270);
  root.insertWithTag(
          "_scrollView",
          newScrollView({.width = 750, .height = 245, .bottomPadding = 50, .horizontalScrollDisabled = true}))
      .at(375, getRelativeOffsetY(1085), Top);
  root.insertWithTag("imgShade", newImage("assets/newImage/scene/chat/other/mask.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(752, 79);

  auto operations = root.insertWithTag("_gOperation", newGroup()).at(372.83, getRelativeOffsetY(1294.282));
  operations.insertWithTag("imgPlate",
                           newSprite9Image({"assets/newImage/scene/chat/image/image5.png", {19, 48, 19, 48}, 761, 86}));
  operations.insertWithTag("_btnBanChat", newOperationButton("屏蔽")).at(105, 0);
  operations.insertWithTag("_btnReport", newOperationButton("举报")).at(280, 0);

  auto noTitles = root.insertWithTag("_gNoHonor", newGroup()).at(375, getRelativeOffsetY(1158.694)).hidden();
  noTitles.insertWithTag("imgPlate", newImage(art::plate));
  noTitles.insertWithTag("txtNotice", newText({.text = "- 暂无称号 -", .size = 26, .color = {254, 225, 169}}));
  root.insertWithTag("_gFrame", newGroup()).at(375, 449);
  root.insertWithTag("_gTop", topView6::createTopView()).at(375, 38);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/user/title/cn_6.png")).at(375, 38);
  return root;
}

/// The choice of achievements to show; the origin is the screen's top-left corner.
Prefab createUserInfoAchi() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", commonBox1166::createCommonBox946()).at(375, 111.2434);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(667, 923.757)).at(375, 187.5299, Top);
  root.insertWithTag("_txt_tip", newText({.color = color::grey})).at(721.5, 1251.84, TopRight);
  root.insertWithTag("_txt_showNum", newRichText({.color = color::grey})).at(375, 1131);
  root.insertWithTag("_cl_list", newGridList({.width = 642,
                                              .height = 909,
                                              .itemHeight = 83,
                                              .columnCount = 2,
                                              .leftPadding = 8,
                                              .isBounceEnabled = true}))
      .at(375, 196.317, Top);
  root.insertWithTag("_btn_show", newBtn_yellow::createBtn()).at(225, 1184);
  root.insertWithTag("_btn_hide", newBtn_red::createBtn()).at(225.5, 1184);
  root.insertWithTag("_btn_save", newBtn_yellow::createBtn()).at(525, 1184);
  return root;
}

/// An achievement to choose; the origin is the top-left corner.
Prefab createUserAchi1Item() {
  Prefab root;
  auto cell = root.insertWithTag("_g_tap", newGroup()).at(154, 43);
  cell.insertWithTag("imgPlate", newImage(kCellPlate)).sized(303.2729, 81.5177);
  cell.insertWithTag("_img_choose",
                     newSprite9Image({"assets/newImage/common/box/box53.png", {31, 37, 31, 37}, 313.0264, 93.6623}));
  addAchievement(cell, 211.0919, 212.5842);
  cell.insertWithTag("_img_tick", newImage("assets/newImage/common/other/tick.png")).at(122, 0);
  return root;
}

/// An achievement on show, or the place for one; the origin is the top-left corner. It is the choice popup's cell
/// with a wider plate, an add mark "at the place of `_g_lv`" and wider lines; its badge and lines keep that cell's
/// places, which its design doesn't change.
Prefab createUserAchi2Item() {
  Prefab root;
  auto cell = root.insertWithTag("_g_tap", newGroup()).at(165.5, 40.5);
  cell.insertWithTag("imgPlate", newImage(kCellPlate)).sized(329.9182, 82);
  cell.insertWithTag("_img_add", newImage("assets/newImage/scene/servantQizhens/image/image7.png"))
      .at(kBadgeX, 0)
      .scaled(0.78);
  addAchievement(cell, 226.5511, 226.0913);
  return root;
}

/// The figure on a stage over its outfits, full screen.
Prefab createClothView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  auto stage = root.insertWithTag("container", newContainer(750, 760)).at(375, 384.215);
  stage.insertWithTag("imgStage", newImage("assets/image/scene2/user/bg2.jpg")).sized(750, 1046);
  stage.insertWithTag("_g_role", newGroup()).at(0, 103.1525);
  addWardrobePanel(root, 1357);
  root.insertWithTag("imgStrip", newImage("assets/newImage/common/box/6.png")).at(375, 782).sized(750, 71);
  root.insertWithTag("_txt_num", newText({.color = color::body})).at(375, 782);
  root.insertWithTag("_cl_list", newGridList({.width = 733,
                                              .height = getRelativeOffsetY(361),
                                              .itemWidth = 130,
                                              .columnCount = 5,
                                              .lineGap = 18,
                                              .columnGap = 18,
                                              .leftPadding = 42,
                                              .isBounceEnabled = true}))
      .at(375, 821.71, Top);
  auto properties =
      root.insertWithTag("scrollView", newCusScrollView({555, 111})).at(165, getRelativeOffsetY(1207.063), TopLeft);
  properties
      .insertWithTag("_txt_prop", newRichText({.size = 20, .width = 539.7672, .color = color::green, .yDis = "3"}))
      .at(5, 5, TopLeft);
  root.insertWithTag("_g_clothIn", newGroup()).at(375, 384.215);
  root.insertWithTag("_g_icon", newGroup()).at(85, getRelativeOffsetY(1262.5)).scaled(0.85);
  root.insertWithTag("_g_honor", newGroup()).at(640, 240);
  addWardrobeBar(root);
  return root;
}

/// The player's skins, full screen.
Prefab createSkinView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page));
  addWardrobePanel(root, 1415);
  root.insertWithTag("_txt_num", newText({.color = color::body})).at(364.541, getRelativeOffsetY(1292.463));
  root.insertWithTag("_cl_list", newGridList({.width = 733,
                                              .height = getRelativeOffsetY(1154),
                                              .columnCount = 2,
                                              .lineGap = 18,
                                              .columnGap = 30,
                                              .bottomPadding = 10,
                                              .leftPadding = 47,
                                              .isBounceEnabled = true}))
      .at(375, 94.22803, Top);
  addWardrobeBar(root);
  return root;
}

}  // namespace

FABS_MODULE(createUserView, createUserInfoAchi, createUserAchi1Item, createUserAchi2Item, createClothView,
            createSkinView);
// The player information view and the achievement choice, "laid out in design-canvas coordinates", the root's origin at
// the screen's top-left corner.
FABS_PLACE(screen, createUserView, createUserInfoAchi);
// The outfit screen, "laid out in design-canvas coordinates".
FABS_PLACE(screen.larger(edge::bottom, "the bottom panel reaches 23 below the bottom edge"), createClothView);
// The skin screen, "laid out in design-canvas coordinates".
FABS_PLACE(screen.larger(edge::bottom, "the bottom panel reaches 81 below the bottom edge"), createSkinView);
// A cell of the choice popup, about 308 wide and 86 high, its origin at its top-left corner.
FABS_PLACE(in("createUserInfoAchi", "_cl_list").box(308, 86), createUserAchi1Item);
// "An achievement cell of the information view, as `createUserAchi1Item` but about 331 wide and 81 high", so its origin
// too is at its top-left corner; the page's list shows "the shown achievements".
FABS_PLACE(in("createUserView", "gInfo/_gAchi/_cl_list").box(331, 81), createUserAchi2Item);
}  // namespace assets::fabs::common::userInfoView
