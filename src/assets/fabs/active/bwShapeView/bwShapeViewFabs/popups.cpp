// The case board's popups, in screen coordinates: arrangement, awards, the book and the adventure shop.
#include "assets/fabs/active/bwShapeView/boardParts.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/switchButton.hpp"

namespace assets::fabs::active::bwShapeView::bwShapeViewFabs {
namespace {

constexpr std::string_view kObtainedMark = "assets/newImage/common/tip/tip73.png";

Owned newCard(Num width, Num height) { return newSprite9Image({art::card, {35, 35, 35, 35}, width, height}); }

/// Arranges the day of all six roles at once.
Prefab createOneKeyArrangeView() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox946::createCommonBox946()).at(374.9988, 230);
  root.insertWithTag("imgPanel", newPanel(656, 687)).at(375, 313, Top);
  root.insertWithTag("imgTipIcon", newImage("assets/newImage/scene/bwShape/image/img20.png")).at(72, 287);
  for (int i = 0; i < 6; ++i)
    root.insertWithTag(Joined("imgLine", i + 1), newImage(art::line)).at(375, 374 + 104 * i, Top).width(652);
  for (int i = 1; int x : {116, 264, 434, 604}) {
    root.insertWithTag(Joined("_txt_", i++), newText({.size = 26, .color = color::body})).at(x, 346);
  }
  root.insertWithTag("_txt_tip1", newText({.text = "123456", .width = 600, .color = {255, 159, 0}})).at(94, 292, Left);
  root.insertWithTag("_txt_tip3", newText({.color = {118, 118, 118}})).at(722.3676, 1160.201, Right);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 230);
  root.insertWithTag("_btn_save", common::newBtn_yellow::createBtn()).at(375, 1067);
  root.insertWithTag("_g_itemList", newGroup()).at(375, 377);
  return root;
}

/// One role's row of the arrangement, centred on the origin.
Prefab createOneKeyArrangeItem() {
  Prefab root;
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/bwShape/image/img21.png", {50, 30, 20, 30}, 648, 94}));
  root.insertWithTag("_txt_roleName", newText({.color = color::lemon})).at(-258, 0);
  for (int i = 0; i < 3; ++i) root.insertWithTag(Joined("_g_comp", i + 1), newGroup()).at(-125 + 170 * i, 0);
  return root;
}

/// The award popup with two tabs and a list of achievements, full screen.
Prefab createRankAwardView() {
  const families::AwardPopup look{
      .tabs = {{"tab1", 125}, {"tab1", 289}},
      .dots = {{1, 196}, {2, 360}},
      .title = families::AwardTitle::none,
      .panelHeight = 1144,
      .tags = families::snakeCaseAwardTags("imgContentBg", "_img_buttomBg"),
  };
  Prefab root;
  families::addAwardBackdrop(root, {374.606, 0.4985});
  families::addAwardStrip(root, look);
  families::addAwardPanel(root, look).at(375, 164);
  families::addAwardTopBar(root, look);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 32);
  families::addAwardTabs(root, look);
  families::addAwardPageGroup(root, "_g_content");
  const CusListOptions rows{.width = 700,
                            .height = getRelativeOffsetY(1136),
                            .columnGap = 0,
                            .topPadding = 5,
                            .leftPadding = 5,
                            .isBounceEnabled = true};
  root.insertWithTag("_cl_view", newColumnList(rows)).at(375, 168, Top);
  root.insertWithTag("_g_bottom", newGroup());
  return root;
}

/// An achievement, around its origin.
Prefab createAchieveItem() {
  return families::scoreAchievementRow({.plate = families::NamePlate::empty, .scoreTag = "_txt_caseNum"});
}

Owned newBookTab(std::string_view caption) {
  return newSwapButton(art::tabButton,
                       {.text = caption, .size = 28, .defaultColor = color::tab, .overColor = color::tabPressed});
}

/// The book of roles and buffs; the lists of its two tabs lie on one another.
Prefab createBookView() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946()).at(375, 124);
  root.insertWithTag("imgBg", newPanel(656, 940, {40, 50, 40, 50})).at(375, 241, Top);
  root.insertWithTag("_btn_tab1", newBookTab("tab1")).at(130, 213);
  root.insertWithTag("_btn_tab2", newBookTab("tab2")).at(294, 213);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(372.0505, 124);
  const CusListOptions roles{.width = 652, .height = 932, .lineGap = -2, .columnGap = 0, .isBounceEnabled = true};
  root.insertWithTag("_cl_view1", newColumnList(roles)).at(375, 245, Top);
  const CusListOptions buffs{
      .width = 652, .height = 932, .hAlign = 1, .lineCount = 3, .lineGap = 0, .columnGap = 0, .isBounceEnabled = true};
  root.insertWithTag("_cl_view2", newGridList(buffs)).at(375, 245, Top);

  auto levelSwitch = root.insertWithTag("_g_tab", newGroup()).at(545, 204);
  levelSwitch.insertWithTag("img_1", newImage("assets/newImage/scene/lingyange/box/box3.png")).anchor(Left);
  levelSwitch.insertWithTag("_txt_tip", newText({.color = color::body})).anchor(Right);
  levelSwitch.insertWithTag("_btn_next", families::newSwitchButton()).at(38, 0);
  levelSwitch.insertWithTag("_btn_max", families::newSwitchButton()).at(114, 0);
  return root;
}

/// A role of the book, centred on the origin.
Prefab createBookItem1() {
  const RichTextOptions body{.color = color::body};
  Prefab root;
  root.insertWithTag("imgBg", newCard(652, 312));
  const Sprite9Options frame{"assets/newImage/scene/pawnShop/image/image_cus1_1.png", {40, 50, 40, 50}, 191, 266};
  root.insertWithTag("imgFrame", newSprite9Image(frame)).at(-200, 0);
  auto window = root.insertWithTag("g_container", newContainer(182, 253)).at(-200, 0);
  window.insertWithTag("_g_role", newGroup()).at(0, -16.5).scaled(1.4);
  root.insertWithTag("rectAttr", newRect({418, 45, {75, 63, 51}})).at(-104, -103, Left);
  root.insertWithTag("rectName", newRect({183, 40, color::black})).at(-200, 126.5, Bottom).alpha255(102);
  root.insertWithTag("_g_icon", newGroup()).at(3, -103);
  root.insertWithTag("_txt_name", newRichText(body)).at(-200, 106.5);
  root.insertWithTag("_txt_tc", newRichText(body)).at(-35, -103, Right);
  root.insertWithTag("_txt_attrName", newRichText(body)).at(3, -103);
  root.insertWithTag("_txt_add", newRichText()).at(43, -103, Left);
  root.insertWithTag("_txt_info", newBodyText({.width = 380})).at(-85, -60, TopLeft);
  return root;
}

struct BuffTexts {
  Num stripY, stripScale, nameY, levelY, effectY, width;
  Color effectColor;
};

void addBuffTexts(Handle card, const BuffTexts& look) {
  card.insertWithTag("imgNameBg", newImage(art::shade))
      .at(0, look.stripY)
      .height(71.1555)
      .scaled(look.stripScale, 0.42);
  card.insertWithTag("_txt_buffName", newRichText({.width = 185, .color = color::lemon, .align = 0.5}))
      .at(0, look.nameY);
  card.insertWithTag("_txt_buffLv", newBodyText({.text = "1", .width = look.width, .align = 0.5})).at(0, look.levelY);
  card.insertWithTag("_txt_buffEffect", newRichText({.width = look.width, .color = look.effectColor, .align = 0.5}))
      .at(0, look.effectY);
}

/// A buff of the book, centred on the origin.
Prefab createBookItem2() {
  Prefab root;
  root.insertWithTag("imgBg", newCard(212, 320)).at(0, 4);
  root.insertWithTag("_img_iconBg", newImage("assets/newImage/scene/slotsMaster/image/image9.png"))
      .at(0, -52)
      .scaled(0.9);
  root.insertWithTag("_g_buffIcon", newGroup()).at(0, -60);
  addBuffTexts(root, {.stripY = 1,
                      .stripScale = 0.4,
                      .nameY = 0,
                      .levelY = 52,
                      .effectY = 96,
                      .width = 180,
                      .effectColor = color::body});
  return root;
}

/// A buff to choose as a solved case's reward, around its origin.
Prefab createChoseRwardItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/bg/bg238.png")).at(0, 40, Top).sized(195, 160).alpha255(178);
  root.insertWithTag("_img_iconBg", newImage(kIconFrame)).at(0, -58).scaled(1.2).alpha255(204);
  root.insertWithTag("_g_buffIcon", newGroup()).at(0, -50).scaled(0.8);
  root.insertWithTag("_img_got", newImage(kObtainedMark)).at(0, -50);
  addBuffTexts(root, {.stripY = 21,
                      .stripScale = 0.5,
                      .nameY = 21,
                      .levelY = 62,
                      .effectY = 120,
                      .width = 160,
                      .effectColor = color::name});
  return root;
}

/// The adventure shop. The coins' plate widens with their number.
Prefab createAdventureView() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946()).at(375, 124);
  root.insertWithTag("imgPanel", newPanel(656, 950)).at(375, 220, Top);
  auto plate =
      root.insertWithTag("imgCoinBg", newSprite9Image({kSmallPlate, {13, 15, 13, 15}, 139.6093})).at(62, 189, Left);
  root.insertWithTag("imgCoin", newImage(kCoin)).at(64, 189).scaled(0.45);
  const RichTextOptions coins{.color = {205, 188, 168}, .change_comp = plate, .change_w = 1, .change_ow = 102};
  root.insertWithTag("_txt_coinNum", newRichText(coins)).at(89, 190, Left);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 122);
  const CusListOptions wares{.width = 652,
                             .height = 942,
                             .hAlign = 1,
                             .vAlign = 1,
                             .lineCount = 2,
                             .lineGap = 0,
                             .columnGap = 44,
                             .topPadding = 155,
                             .leftPadding = 170,
                             .isBounceEnabled = true};
  root.insertWithTag("_cl_view", newGridList(wares)).at(375, 224, Top);

  auto refresh = root.insertWithTag("_g_refresh", newGroup()).at(104, 1167);
  refresh.insertWithTag("img_adventureBtn", newImage("assets/newImage/scene/bwShape/btn/btn4.png"));
  addRefreshStrip(refresh).at(84, 52);
  refresh.insertWithTag("_txt_refresh", newBodyText({.align = 1})).at(72, 52, Left);
  refresh.insertWithTag("_bm_refresh", newIconCaption(50)).at(0, 36);
  return root;
}

/// A ware of the shop, centred on the origin.
Prefab createAdventureItem() {
  auto newBadgeText = [](std::string_view text, Num size, Color fill, Color outline) {
    return newStrokeText(
        {.text = text, .size = size, .color = fill, .strokeColor = outline, .offset = 2, .align = "center"});
  };
  Prefab root;
  root.insertWithTag("imgBg", newCard(262, 290));
  root.insertWithTag("_g_attrIcon", newGroup());
  root.insertWithTag("_g_roleIcon", newGroup()).at(10, -5);
  root.insertWithTag("_img_te", newImage("assets/newImage/scene/buildMuseum/image/img9.png")).at(57, -94).scaled(1.5);
  root.insertWithTag("_img_discount", newImage("assets/newImage/common/image9/tag_redbg.png")).at(-41, -86).scaled(0.8);
  root.insertWithTag("imgNameBg", newImage(art::shade)).at(8, 24).scaled(0.32, 0.3);
  root.insertWithTag("imgAttrBg", newImage(art::shade)).at(8, 57).scaled(0.32, 0.3);
  root.insertWithTag("_txt_name", newRichText({.size = 26, .color = color::orange})).at(8, 24);
  root.insertWithTag("_txt_attrAdd", newBodyText({.size = 26})).at(8, 57);
  root.insertWithTag("_txt_num", newBodyText({.size = 26})).at(0, 107);
  root.insertWithTag("_txt_discount", newBadgeText("123", 24, {255, 241, 215}, {66, 12, 12})).at(-48, -95);
  root.insertWithTag("_txt_te", newBadgeText("A", 30, color::name, {76, 38, 35})).at(57, -96);
  root.insertWithTag("_img_mark", newImage("assets/newImage/scene/bwShape/dynamic/book/4.png"))
      .fillColor(color::black)
      .width(192)
      .alpha255(128);
  root.insertWithTag("_img_buy", newImage(kObtainedMark));
  return root;
}

}  // namespace

FABS_MODULE(createOneKeyArrangeView, createOneKeyArrangeItem, createRankAwardView, createAchieveItem, createBookView,
            createBookItem1, createBookItem2, createChoseRwardItem, createAdventureView, createAdventureItem);
// The one-key popup "in the 946-high frame", laid out in screen coordinates from its frame at (374.9988, 230).
FABS_PLACE(screen, createOneKeyArrangeView);
// The book of roles and buffs and the adventure shop, popups "in the 1166-high frame", laid out in screen coordinates
// from their frame at (375, 124).
FABS_PLACE(screen, createBookView, createAdventureView);
// A full-screen award popup under its top bar, with two tabs and a list.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// "The items of `createChoseRwardItem` into `_g_rewardList` of `createSolveCaseView`".
FABS_PLACE(in("createSolveCaseView", "_g_rewardList"), createChoseRwardItem);
// A row, 648 by 94, is centred on its origin. The lines under the headings cut the panel into bands of 104, each
// holding one row; the row group stands just under the first line (3 below it), so the first row is centred in the
// first band, 49 below the group's origin.
FABS_PLACE(in("createOneKeyArrangeView", "_g_itemList").at(0, 49), createOneKeyArrangeItem);
// "The rows of `createAchieveItem` (690 wide) into `_cl_view` of `createRankAwardView`": the score achievement row is
// "690 × 305 (its background)", its card hanging from 187.5 above the origin, anchored at its top centre.
FABS_PLACE(in("createRankAwardView", "_cl_view").box(690, 305, 345, 187.5), createAchieveItem);
// "Role entry of the book, 652 × 312 (its background)", "buff card of the book, 212 × 320 (its background)" and "one
// cell of the shop, 262 × 290 (its background)", each background centred on the origin (the buff card's 4 below).
FABS_PLACE(in("createBookView", "_cl_view1").box(652, 312, 326, 156), createBookItem1);
FABS_PLACE(in("createBookView", "_cl_view2").box(212, 320, 106, 156), createBookItem2);
FABS_PLACE(in("createAdventureView", "_cl_view").box(262, 290, 131, 145), createAdventureItem);
}  // namespace assets::fabs::active::bwShapeView::bwShapeViewFabs
