// Sugar making: the player's own stall, another player's, and the visits between them.
#include "assets/fabs/active/happyReSugarView/sugarScreens.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs {
namespace {

constexpr std::string_view kInfoPanel = "assets/newImage/scene/happyReSugar/bg/bg4.png";
constexpr std::string_view kBasket = "assets/newImage/scene/happyReSugar/other/basket.png";

Owned newFiguresPlate(Num width, Num height) {
  return newSprite9Image({"assets/newImage/scene/happyReSugar/img/img9.png", {2, 50, 2, 50}, width, height});
}

void addOwnPanel(Handle root) {
  constexpr Point kShare{-280.99, -304.83};
  auto panel = root.insertWithTag("_gInfo", newGroup()).at(375, getRelativeOffsetMiddleY(1103.42));
  panel.insertWithTag("img_71", newImage(kInfoPanel)).at(0, 35).sized(750, 682);
  panel.insertWithTag("_btnShare", newButton({"assets/newImage/scene/happyReSugar/button/btn1.png"})).at(kShare);
  panel.insertWithTag("_bmShare", newBMText({.size = 28, .font = font::title})).at(kShare, {0.4874, 0.6186});
  panel.insertWithTag("img_15", newImage(kBasket)).at(0, -200);
  panel.insertWithTag("img_92", newFiguresPlate(480, 110)).at(0, -165).alpha255(191);
  addOwnFigures(panel);
}

/// The player's own stall, full screen.
Prefab createMainView() {
  Prefab root = stall("assets/newImage/scene/happyReSugar/bg/bg7.jpg");
  addOwnFamily(root);
  addOwnPanel(root);
  addOwnOverlay(root);
  return root;
}

/// Another player's stall, full screen.
Prefab createOtherView() {
  Prefab root = stall("assets/newImage/scene/happyReSugar/bg/bg1.jpg");
  addHostFamily(root);
  auto panel = root.insertWithTag("_gInfo", newGroup()).at(375, getRelativeOffsetMiddleY(1145.395));
  panel.insertWithTag("img_74", newImage(kInfoPanel)).at(0, -7).sized(750, 682);
  panel.insertWithTag("img_15_0", newImage(kBasket)).at(0, -240);
  panel.insertWithTag("img_93", newFiguresPlate(599.3, 118.75)).at(0, -200).alpha255(191);
  addHostFigures(panel);
  root.insertWithTag("_gChatInfo", newGroup());
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// The task button, centred on its origin.
Prefab createTaskBtn() { return taskButton(); }

/// The search for a stall by its code; the origin is the top centre.
Prefab createSearchView() { return searchPanel(); }

/// The list of visitors; the origin is just above its top centre.
Prefab createComeView() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 650, .height = 947, .hAlign = 1})).at(0, 5, Top);
  root.insertWithTag("_txtNoMsg", newText({.size = 30, .color = color::grey})).at(0, 473.5);
  return root;
}

/// A visitor, from the top-left corner.
Prefab createComeItem() {
  constexpr Sprite9Options kCard{"assets/newImage/common/image9/img10_over.png", {27, 207, 27, 207}, 643.24, 206.05};
  constexpr double kTextX = 195.15;
  Prefab root;
  root.insertWithTag("img_17", newSprite9Image(kCard)).anchor(TopLeft);
  root.insertWithTag("img_77", newImage("assets/newImage/common/image9/img70.png")).at(3.02, 29.48, Left).width(634.62);
  root.insertWithTag("_imgNew", newImage("assets/newImage/scene/happyReSugar/tip/cn_tip1.png")).at(17.58, 28.43);
  root.insertWithTag("_gHead", newGroup()).at(94.5, 126.54);
  root.insertWithTag("_rtxtName", newRichText({.size = 26})).at(37.1, 28.51, Left);
  root.insertWithTag("_txtTime", newText({.color = color::grey})).at(628.32, 28.91, Right);
  root.insertWithTag("_rtxtInfo", newRichText({.color = color::yellow})).at(kTextX, 85.4, Left);
  root.insertWithTag("_rtxtOutput", newBodyText()).at(kTextX, 143.77, Left);
  root.insertWithTag("_rtxtLimit", newBodyText()).at(kTextX, 172.24, Left);
  return root;
}

/// A card that shows a chosen figure; the origin is its top centre.
Prefab createShowItem() {
  return showCard("assets/newImage/scene/happyReSugar/bg/bg3.jpg", "assets/newImage/scene/happyReSugar/img/img1.png",
                  "assets/newImage/scene/happyReSugar/img/img8.png");
}

}  // namespace

FABS_MODULE(createMainView, createOtherView, createTaskBtn, createSearchView, createComeView, createComeItem,
            createShowItem);
// A show card 622 by 355 whose origin is its top centre.
FABS_PLACE(row.box(622, 355, 311, 0), createShowItem);
// The player's own sugar screen and another player's, as a visitor sees it.
FABS_PLACE(screen.larger(edge::bottom, "the stall is laid out for a 1624 screen, 145 below the bottom of a 1334 one"),
           createMainView, createOtherView);
// "The search panel's layout fits `_gSearch`", "the place of the search panel", at "the top of the content area": the
// panel is "a group without frame whose origin is the top centre of the area it fills".
FABS_PLACE(in("createVisitView", "_gSearch").at(0, 0), createSearchView);
// `_gTask` is "the task button's place", and "the task button, centred on the origin".
FABS_PLACE(in("createMainView", "_gTask").at(0, 0), createTaskBtn);
// A visitor row 643 by 206 whose origin is its top-left corner.
FABS_PLACE(in("createComeView", "_cusListView").box(643.24, 206.05), createComeItem);
// "The visitor list's [layout] fits `_gContent`", "the content of the chosen tab" at "the top of the content area";
// the list is "a group whose origin lies 5 units above the top centre of the list".
FABS_PLACE(in("createVisitView", "_gContent").at(0, 0), createComeView);
}  // namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs
