// The choice of a wife, the debuffs, the awards and the marks.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/candidateRow.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1 {
namespace {

using namespace dungeon;

constexpr Color kInk{41, 35, 31};

/// The choice of a wife; the origin is the title plate.
Prefab createWifeListView() {
  const CusListOptions wives{.width = 655, .height = 918, .columnCount = 1, .lineGap = 0, .topPadding = 10};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgBg", newPanel(667, 930)).at(0, 96, Top);
  root.insertWithTag("_cusList", newColumnList(wives)).at(0, 102, Top);
  root.insertWithTag("_txt_tip", newText({.width = 640, .color = color::body, .align = "center"})).at(0, 65);
  root.insertWithTag("_txt_tip2", newRichText({.width = 655.5017, .color = color::grey, .yDis = "10"}))
      .at(-326.6008, 1038.728, TopLeft);
  return root;
}

/// A wife to choose; the origin is the row's top-left corner.
Prefab createWifeItemView() { return families::wifeChoiceRow({162.018, 80.0004}, {557.9995, 87.5043}); }

/// The table of debuffs, centred on its origin.
Prefab createDebuffView() {
  constexpr std::string_view kTab = "assets/newImage/scene/plaiIsland/image/img14.png";
  constexpr Point kFirstHead{-77, -137}, kSecondHead{193, -137};

  Prefab root;
  root.insertWithTag("img_98", newSprite9Image({"assets/newImage/scene/plaiIsland/bg/bg4.png", {50, 50, 50, 50}}))
      .at(0, -251, Top);
  root.insertWithTag("_bm_title", newBMText({.size = 60, .font = font::activeTip})).at(0, -251);
  root.insertWithTag("_txt_tip1", newText({.size = 26, .color = {63, 52, 43}})).at(0, -188);
  root.insertWithTag("img_134",
                     newSprite9Image({"assets/newImage/scene/OvuFloor/image/img_1.png", {6, 6, 6, 6}, 634, 418}))
      .at(0, -163, Top);
  auto firstTab = root.insertWithTag("img_320", newSprite9Image({kTab, {0, 15, 0, 13}, 129.2494})).at(kFirstHead);
  auto secondTab = root.insertWithTag("img_321", newSprite9Image({kTab, {0, 16, 0, 10}, 122.3398})).at(kSecondHead);
  root.insertWithTag("_txt_tip2", newFittedText(firstTab, 102, {.color = color::ink})).at(kFirstHead);
  root.insertWithTag("_txt_tip3", newFittedText(secondTab, 102, {.color = color::ink})).at(kSecondHead);
  root.insertWithTag("_txt_tip4", newText({.color = kInk})).at(0, 169);
  root.insertWithTag("_cl_debuff", newColumnList({.width = 620, .height = 262})).at(0, -112, Top);
  root.insertWithTag("_btn_know", common::newBtn_yellow::createBtn()).at(0, 217);
  return root;
}

/// A debuff; the origin is the row's top-left corner.
Prefab createDebuffItem() {
  constexpr double kY = 20.38;
  Prefab root;
  auto background = root.insertWithTag("_g_itembg", newGroup()).at(345.9344, kY);
  background.insertWithTag("img_322", newImage("assets/newImage/scene/plaiIsland/dynamic/debuff/item1.png"));
  root.insertWithTag("_txt_debuff1", newText()).at(45.4267, kY);
  root.insertWithTag("_txt_debuff2", newText({.color = kInk})).at(233.1461, kY);
  root.insertWithTag("_txt_debuff3", newText({.color = kInk})).at(502.5977, kY);
  return root;
}

/// What was won; the banner hangs from its origin.
Prefab createAwardView() {
  Prefab root;
  families::addBanner(root, "_img_bg", 535.1906);
  root.insertWithTag("_bm_title", newBannerTitle(48)).at(0, 190);
  root.insertWithTag("_txt_tip", newRichText({.width = 632.74, .align = 0.5, .yDis = "10"})).at(0, 251, Top);
  root.insertWithTag("_g_award", newGroup()).at(0, 338);
  return root;
}

/// Replacing a mark; the origin is the title plate.
Prefab createReplaceMarkView() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox946::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_btn_replace", common::newBtn_yellow::createBtn()).at(0, 847);
  root.insertWithTag("_gItem", newGroup()).at(0, 72);
  return root;
}

/// A marked opponent's card, hanging from its origin.
Prefab createReplaceMarkItem() {
  constexpr Point kPortrait{-215, 145};
  const ScrollViewOptions details{.width = 410, .height = 180, .horizontalScrollDisabled = true};

  Prefab root;
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, 667, 348.6241}))
      .anchor(Top);
  root.insertWithTag("img_4552",
                     newSprite9Image({"assets/newImage/scene/summerPalace/other/img1.png", {39, 39, 39, 39}}))
      .at(kPortrait);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = color::orange})).at(-95, 32, Left);
  root.insertWithTag("_txt_tip", newText({.size = 22, .color = color::body})).at(-95, 64, Left);
  root.insertWithTag("_scrollView", newCusScrollView(details)).at(-98.0302, 80.5902, TopLeft);
  auto window = root.insertWithTag("container_10", newContainer(187.7857, 224.1673)).at(kPortrait);
  window.insertWithTag("_gRole", newGroup()).scaled(0.48);

  auto hp = root.insertWithTag("_gHp", newGroup()).at(0, 305);
  hp.insertWithTag("_pro_hp", newHpBar(625.8653)).setValue(50);
  hp.insertWithTag("_txt_hp", newText({.size = 20}));
  root.insertWithTag("_g_mark", newGroup()).at(-148, 230);
  return root;
}

}  // namespace

FABS_MODULE(createWifeListView, createWifeItemView, createDebuffView, createDebuffItem, createAwardView,
            createReplaceMarkView, createReplaceMarkItem);
// `_gItem` is the "holder of the mark card (`createReplaceMarkItem`), 72 below the origin"; the card is "667 wide, its
// origin at the card's top centre": the card hangs from the holder's origin, as the palace's mark rows hang from
// theirs.
FABS_PLACE(in("createReplaceMarkView", "_gItem").at(0, 0), createReplaceMarkItem);
// "One debuff row, its origin at the row's top-left corner; every part lies on one line 20.38 below the top", its
// background "centred at x 345.9344": a row 691.8688 wide.
FABS_PLACE(in("createDebuffView", "_cl_debuff").box(691.8688, 0).origin(0, 0), createDebuffItem);
// A wife row, 650 by 154, its origin at the row's top-left corner.
FABS_PLACE(in("createWifeListView", "_cusList").box(650, 154), createWifeItemView);
// Popups in the 1166- and 946-high frames; the root's origin is the frame's top centre.
FABS_PLACE(centred, createReplaceMarkView, createWifeListView);
// The award panel, 750 wide, hangs from its origin, the top centre of its background.
FABS_PLACE(centred, createAwardView);
// The debuff popup is centred on its origin, without a shared frame.
FABS_PLACE(popup, createDebuffView);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs1
