// The kitchen in which the player sets up a dish, with its slots and choosers.
#include "assets/fabs/active/KRVChefView/kitchenArt.hpp"
#include "assets/fabs/common/families/quantityChooser.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::KRVChefView::KRVChefFabs1 {
namespace {

constexpr std::string_view kChoiceSlot = "assets/newImage/scene/KRVChef/image/image22.png";
constexpr std::string_view kEmptySign = "assets/newImage/scene/KRVChef/image/image18.png";
constexpr std::string_view kNameBar = "assets/newImage/common/image9/img30.png";

Owned newBubble(Num width, Num height) {
  return newSprite9Image({"assets/newImage/common/other/dialog5.png", {18, 50, 33, 66}, width, height});
}

Owned newChoiceList(Num width, Num itemWidth) {
  return newRowList({.width = width, .height = 140, .itemWidth = itemWidth, .hAlign = 1, .lineGap = 0, .columnGap = 0});
}

void addSlots(Handle root) {
  auto slots = root.insertWithTag("g_mid", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  CusListOptions cookTypes{
      .width = 750, .height = 160, .itemWidth = 250, .itemHeight = 160, .layout = 1, .virtual_ = true};
  slots.insertWithTag("_list_cookType", newCusList(cookTypes)).at(0, -600, Left);
  CusListOptions seasonings{.width = 750, .height = 220, .columnCount = 2, .lineGap = 10, .columnGap = 415};
  slots.insertWithTag("_list_seasoning", newGridList(seasonings)).at(375, -513, Top);
  slots.insertWithTag("_btn_make", common::newBtn_yellow::createBtn()).at(375, -304);
}

void addCookChooser(Handle root) {
  auto chooser = root.insertWithTag("_g_chooseCook", newGroup()).at(113.9, getRelativeOffsetMiddleY(698.47)).hidden();
  chooser.insertWithTag("_img_chooseBg", newBubble(570, 200)).at(265, 0, Bottom).alpha(0.8);
  chooser.insertWithTag("_txt_chooseTip", newText()).at(265, -182);
  chooser.insertWithTag("_list_chooseCook", newChoiceList(560, 180)).at(265, -171, Top);
}

void addSeasoningChooser(Handle root) {
  constexpr std::string_view kBar = "assets/newImage/scene/KRVChef/image/image23.png";
  auto chooser = root.insertWithTag("_g_chooseSeasoning", newGroup()).at(30, getRelativeOffsetMiddleY(849));
  chooser.insertWithTag("_img_chooseSBg", newBubble(730, 300)).at(345, 0, Bottom).alpha(0.8);
  chooser.insertWithTag("img_124", newSprite9Image({kBar, {63, 151, 63, 151}, 667.37})).at(345, -90.67);
  chooser.insertWithTag("_list_chooseSeasoning", newChoiceList(660, 130)).at(345, -295, Top);
  tournament::addScrollArrows(chooser, 1, 689, -228);

  auto chosen = chooser.insertWithTag("g_seasoning", newGroup()).at(110, -89);
  chosen.insertWithTag("img_877", newImage(kChoiceSlot));
  chosen.insertWithTag("_img_iconBg", newImage("assets/newImage/scene/KRVChef/image/image7.png")).at(0, -12);
  chosen.insertWithTag("_g_chooseSIcon", newGroup()).at(0, -10);
  chosen.insertWithTag("img_874", newImage(kNamePlate)).at(0, 40).scaled(0.4).alpha255(191);
  chosen.insertWithTag("_txt_chooseS", newText()).at(0, 44);

  chooser.insertWithTag("_txt_grammage", newRichText({.text = "num:1/2"})).at(435, -125);
  auto grammage = chooser.insertWithTag("gBtns", newGroup()).at(435, -85);
  families::addQuantityChooser(grammage, {.minusTag = "_btn_sub", .plusTag = "_btn_add"});
}

/// The kitchen, full screen.
Prefab createMakeCookView() {
  Prefab root;
  root.insertWithTag("img_0", newBackdrop("assets/newImage/scene/KRVChef/bg/bg3.jpg"));
  root.insertWithTag("_g_cusScrollView1", newGroup()).at(375, 164);
  auto stove = root.insertWithTag("g_center", newGroup()).at(375, getRelativeOffsetMiddleY(917.61));
  stove.insertWithTag("_img_stove", newImage(kStove));
  stove.insertWithTag("_g_cookType", newGroup());
  stove.insertWithTag("_g_fireType", newGroup()).at(-13, 250);
  addSlots(root);
  root.insertWithTag("_mask_click", newTouchArea(750, 1624)).at(0.5 * W(), 0.5 * H()).hidden();
  addCookChooser(root);
  addSeasoningChooser(root);
  return root;
}

/// The description of the dish to make, from its top-left corner.
Prefab createTopDishItem() {
  Prefab root;
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::zxTitle})).at(375, 36.48);
  auto dish = root.insertWithTag("g_dish", newGroup()).at(137.39, 153.44);
  dish.insertWithTag("img_874", newImage(kDishFrame)).sized(151, 147);
  dish.insertWithTag("_g_dishIcon", newGroup()).scaled(0.6);
  dish.insertWithTag("img_874_0", newImage(kNamePlate)).at(0, 69).scaled(0.55, 0.5).alpha255(191);
  dish.insertWithTag("_txt_dishName", newText()).at(0, 73);
  root.insertWithTag("_txt_dishInfo", newRichText({.width = 425.69, .yDis = "2"})).at(252.38, 72.02, TopLeft);

  auto tips = root.insertWithTag("_gTip", newGroup()).at(0, 328);
  auto band = tips.insertWithTag("_img_dishTip", newImage(art::shade));
  band.at(375, -5, Top).width(627.45).alpha255(127);
  tips.insertWithTag("_txt_dishTip", newText({.size = 28})).at(60, 0, TopLeft);
  tips.insertWithTag("_txt_dishTips", newRichText({.width = 630, .yDis = "8"})).at(60, 44, TopLeft);
  return root;
}

/// Seasoning slot, from its cell's top-left corner.
Prefab createSeasoningItem() {
  Prefab root;
  auto slot = root.insertWithTag("_g_click", newGroup()).at(90, 50);
  slot.insertWithTag("img_877", newImage("assets/newImage/scene/KRVChef/image/image19.png"));
  slot.insertWithTag("_img_seasoning", newImage(kEmptySign)).at(3, -4).sized(51, 51).scaled(0.85);
  slot.insertWithTag("_g_seasoningIcon", newGroup()).at(0, -10);
  slot.insertWithTag("img_877_0", newImage(kNameBar)).at(0, 36).height(29);
  slot.insertWithTag("_txt_seasoning", newText()).at(0, 36);
  return root;
}

/// Cook-type slot, from its cell's top-left corner.
Prefab createCookTypeItem() {
  Prefab root;
  auto slot = root.insertWithTag("_g_click", newGroup()).at(120, 88);
  slot.insertWithTag("img_877", newImage("assets/newImage/scene/KRVChef/image/image17.png")).sized(134, 134);
  slot.insertWithTag("_img_cook", newImage(kEmptySign)).at(0, -9).sized(51, 51);
  slot.insertWithTag("_g_cook", newGroup());
  slot.insertWithTag("img_877_0", newImage(kNameBar)).at(0, 55).height(29);
  slot.insertWithTag("_txt_cook", newText()).at(0, 55);
  return root;
}

Prefab choice(Num x, Num iconY, std::string_view plateTag) {
  Prefab root;
  auto slot = root.insertWithTag("_g_click", newGroup()).at(x, 70);
  slot.insertWithTag("img_877", newImage(kChoiceSlot));
  slot.insertWithTag("img_877_0", newImage(kChoiceSlot));
  slot.insertWithTag("_g_choose", newGroup()).at(0, iconY);
  slot.insertWithTag(plateTag, newImage(kNamePlate)).at(0, 45).scaled(0.4).alpha255(191);
  slot.insertWithTag("_txt_choose", newText()).at(0, 49);
  return root;
}

/// A cook type to choose, from its cell's top-left corner.
Prefab createChooseCookItem() { return choice(100, 0, "img_874_0_0_0"); }

/// A seasoning to choose, from its cell's top-left corner.
Prefab createChooseSeasoningItem() { return choice(65, -10, "img_874_0_0"); }

}  // namespace

FABS_MODULE(createMakeCookView, createTopDishItem, createSeasoningItem, createCookTypeItem, createChooseCookItem,
            createChooseSeasoningItem);
// The make-cook view is a full screen in which the player sets up the dish.
FABS_PLACE(screen, createMakeCookView);
// "The dish description for the view's top area", `_g_cusScrollView1`, "on the centre line, 164 down: the top area of
// the view", which "is left empty for the controller". The description is "laid out from its top-left corner across
// the full 750 width", so its corner stands 375 left of the group's origin, on the screen's left edge.
FABS_PLACE(in("createMakeCookView", "_g_cusScrollView1").at(-375, 0).box(750, 0).origin(0, 0), createTopDishItem);
// "A cook-type slot for `_list_cookType` (cell 250 x 160)", its parts measured "from the cell's top-left corner".
FABS_PLACE(in("createMakeCookView", "g_mid/_list_cookType").box(250, 160), createCookTypeItem);
// "A seasoning slot for `_list_seasoning` in the same form", its parts measured from the cell's top-left corner: so
// its name stands whole inside the list's left edge.
// Its slot group stands "90 right, 50 down" of "the cell's top-left corner", and the "two columns around the stove",
// 415 apart in the 750-wide list, stand about the stove on the centre line: cells 155 wide put the slots at 90 and
// 660, 285 either side of it, and the two columns take 725 of the list's 750.
FABS_PLACE(in("createMakeCookView", "g_mid/_list_seasoning").box(155, 0).origin(0, 0), createSeasoningItem);
// The choices of the two choosers, "cells 180 wide" and "cells 130 wide", their parts measured "from the cell's
// top-left corner".
FABS_PLACE(in("createMakeCookView", "_g_chooseCook/_list_chooseCook").box(180, 0).origin(0, 0), createChooseCookItem);
FABS_PLACE(in("createMakeCookView", "_g_chooseSeasoning/_list_chooseSeasoning").box(130, 0).origin(0, 0),
           createChooseSeasoningItem);
}  // namespace assets::fabs::active::KRVChefView::KRVChefFabs1
