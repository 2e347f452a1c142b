// Sugar making's second edition, with the water game.
#include "assets/fabs/active/happyReSugarView/sugarScreens.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/redeemPopup.hpp"

namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs3 {
namespace {

constexpr std::string_view kBackground = "assets/newImage/scene/happyReSugarV2/bg/bg1.jpg";
constexpr std::string_view kBasket = "assets/newImage/scene/happyReSugarV2/other/basket.png";
constexpr std::string_view kMalt = "assets/newImage/scene/happyReSugarV2/other/malt.png";
constexpr int kTitleSize = 40;

/// The panel `_gInfo` with its art, whose foot lies on the lower edge of the background.
Handle addCounter(Handle root, double y, double height) {
  constexpr double kFoot = 1479;
  auto panel = root.insertWithTag("_gInfo", newGroup()).at(375, getRelativeOffsetMiddleY(y));
  panel.insertWithTag("imgPanel", newImage("assets/newImage/scene/happyReSugarV2/bg/bg4.png"))
      .at(0, kFoot - y - height / 2)
      .sized(750, height);
  panel.insertWithTag("imgParts", newImage("assets/newImage/scene/happyReSugarV2/other/parts.png")).at(315, 850 - y);
  panel.insertWithTag("imgBasket", newImage(kBasket)).at(0, 905 - y);
  return panel;
}

void addFiguresPlate(Handle panel, Num y, Num width, Num height) {
  panel
      .insertWithTag("imgFiguresBg",
                     newSprite9Image({"assets/newImage/scene/happyReSugarV2/img/img9.png", {2, 50, 2, 50}}))
      .at(0, y)
      .sized(width, height)
      .alpha255(191);
}

/// The player's own stall, full screen.
Prefab createMainView() {
  Prefab root = stall(kBackground);
  addOwnFamily(root);
  auto panel = addCounter(root, 1103.422, 700);
  panel.insertWithTag("_btnShare", newTintButton("assets/newImage/scene/happyReSugarV2/button/btn1.png"))
      .at(-281, -305);
  panel.insertWithTag("_bmShare", newBMText({.size = 24, .font = font::title})).at(-281, -260);
  addFiguresPlate(panel, -165, 480, 110);
  addOwnFigures(panel);
  addOwnOverlay(root);
  return root;
}

/// Another player's stall, full screen.
Prefab createOtherView() {
  Prefab root = stall(kBackground);
  addHostFamily(root);
  auto panel = addCounter(root, 1145.395, 687);
  addFiguresPlate(panel, -200, 600, 118);
  addHostFigures(panel);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gChatInfo", newGroup());
  return root;
}

/// How much sugar to make; the origin is the title plate, as in all the framed popups.
Prefab createMakeView() {
  return makePopup(kTitleSize, {kMalt, 65, 53}, "assets/image/props/res/107.png", "assets/image/props/icon/5933.png",
                   Divider::overTheLines);
}

/// Visiting: three tabs over their page and the code search.
Prefab createVisitView() { return visitPopup(kTitleSize, {kMalt, 48, 49}); }

/// The search for a stall by its code; the origin is the top centre.
Prefab createSearchView() { return searchPanel(); }

/// A card that shows a chosen figure; the origin is its top centre.
Prefab createShowItem() {
  return showCard("assets/newImage/scene/happyReSugarV2/bg/bg3.jpg",
                  "assets/newImage/scene/happyReSugarV2/img/img1.png",
                  "assets/newImage/scene/happyReSugarV2/img/img8.png");
}

void addGameHeadings(Handle root) {
  root.insertWithTag("_imgTimeTip", newImage("assets/newImage/scene/happyReSugarV2/title/cn_title3.png")).at(375, 150);
  root.insertWithTag("_imgFinish", newImage("assets/newImage/scene/happyReSugarV2/title/cn_title4.png")).at(375, 150);
  auto number = root.insertWithTag("_gGNum", newGroup()).at(375, 285);
  number.insertWithTag("imgBg", newImage("assets/newImage/scene/happyReSugarV2/img/img6.png"));
  number.insertWithTag("_gGameNum", newGroup()).scaled(1.45);
  auto practice = root.insertWithTag("_gPractice", newGroup()).at(375, 400);
  practice.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img14.png"));
  practice.insertWithTag("_txtPractice", newText({.size = 28}));
}

void addCountdown(Handle root) {
  auto countdown = root.insertWithTag("_gThreeN", newGroup()).at(375, 0.5 * H());
  countdown.insertWithTag("rectDim", newDimmer(127)).at(0, 0);
  for (int i = 1; i <= 3; ++i) {
    Joined digit("assets/image/scene/horseRace/other/", i, ".png");
    countdown.insertWithTag(Joined("_imgNum", i), newImage(digit)).scaled(0.75);
  }
}

/// The water game, in screen coordinates, without a background.
Prefab createGameView() {
  Prefab root;
  root.insertWithTag("imgBasket", newImage(kBasket)).at(374.9997, getRelativeOffsetMiddleY(955.3784));
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/happyReSugarV2/img/img10.png"))
      .at(375, getRelativeOffsetMiddleY(658.9983))
      .sized(750, 2);
  addGameHeadings(root);
  auto teapot = root.insertWithTag("_gTeapot", newGroup()).at(105.5892, getRelativeOffsetMiddleY(614));
  teapot.insertWithTag("_imgTeaPot", newImage("assets/newImage/scene/happyReSugarV2/other/teapot.png"));
  teapot.insertWithTag("_txtWater", newStrokeText({.size = 28, .strokeColor = color::darkOutline})).at(17, 56);
  root.insertWithTag("_gWater", newGroup());
  auto cups = root.insertWithTag("_gCup", newGroup()).at(0, getRelativeOffsetMiddleY(1334));
  cups.insertWithTag("cup1", newGroup()).at(215.6505, -431.4934);
  cups.insertWithTag("cup2", newGroup()).at(375.9996, -431.4934);
  cups.insertWithTag("cup3", newGroup()).at(532.5469, -431.4935);
  root.insertWithTag("_gFinal", newGroup()).at(373.4, getRelativeOffsetMiddleY(1048.186));
  root.insertWithTag("_txtTip1", newRichText()).at(377.4752, getRelativeOffsetMiddleY(1119.399));
  root.insertWithTag("_txtTip2", newRichText()).at(377.1041, getRelativeOffsetMiddleY(1172.97));
  addCountdown(root);
  return root;
}

/// A cup over its number, centred on the origin.
Prefab createCupItem() {
  Prefab root;
  root.insertWithTag("imgCup", newImage("assets/newImage/scene/happyReSugarV2/other/cup.png"));
  root.insertWithTag("imgNumBg", newImage("assets/newImage/scene/happyReSugarV2/img/img11.png")).at(0, 70);
  root.insertWithTag("_txtNum", newStrokeText({.size = 26, .strokeColor = color::darkOutline, .offset = 2})).at(0, 70);
  return root;
}

/// Whether to skip the water game.
Prefab createSkipGameView() { return skipGamePopup(kTitleSize); }

/// The awards for making sugar, centred on the origin.
Prefab createMakeAward() { return makeAwardBanner("_bm_title", 48); }

/// The banner at the event's end, centred on the origin.
Prefab createEndView() { return endBanner(); }

/// The transition between scenes, full screen.
Prefab createTranScene() { return transitionScene("assets/newImage/scene/happyReSugarV2/img/img7.png"); }

/// Spending points.
Prefab createReedemView() {
  return families::redeemPopup({"assets/newImage/scene/happyReSugarV2/other/longxu.png", kTitleSize});
}

/// The task button, centred on the origin.
Prefab createTaskBtn() { return taskButton(); }

}  // namespace

FABS_MODULE(createMainView, createOtherView, createMakeView, createVisitView, createSearchView, createShowItem,
            createGameView, createCupItem, createSkipGameView, createMakeAward, createEndView, createTranScene,
            createReedemView, createTaskBtn);
// The water game screen, and the full-screen transition screen centred on the screen.
FABS_PLACE(screen, createGameView, createTranScene);
// The show card, 622 by 355, whose origin is its top centre.
FABS_PLACE(row.box(622, 355, 311, 0), createShowItem);
// The making award banner is centred on its origin.
FABS_PLACE(popup, createMakeAward);
// Full screen, the player's own sugar making screen and the host's screen as the visiting player sees it.
FABS_PLACE(screen.larger(edge::bottom, "the stall is laid out for a 1624 screen, 145 below the bottom of a 1334 one"),
           createMainView, createOtherView);
// "One cup, centred on its origin, for a cup slot": the cups go into the game's three slots of `_gCup`, the first into
// `cup1`.
FABS_PLACE(in("createGameView", "_gCup/cup1").centredOnOrigin(), createCupItem);
// The search panel "goes into `_gSearch`, so that its origin lies at the top centre of the visit popup's content area".
FABS_PLACE(in("createVisitView", "_gSearch").at(0, 0), createSearchView);
// `_gTask` "holds the task button (`createTaskBtn`)", "a group for `_gTask` of both screens", as the first version's
// "task button's place".
FABS_PLACE(in("createMainView", "_gTask").at(0, 0), createTaskBtn);
// Popups in the 1166-, 546- and 426-high frames, which hang from their origin.
FABS_PLACE(centred, createReedemView, createVisitView, createMakeView, createSkipGameView);
// "The end strip for `_gEnd`", "a band 750 by 197.9834 centred on its origin", goes into the player's screen's `_gEnd`,
// "empty, at the root's origin": it waits centred on the screen's top-left corner until the controller moves it.
FABS_PLACE(in("createMainView", "_gEnd")
               .box(750, 197.9834)
               .centredOnOrigin()
               .larger(edge::left | edge::top,
                       "the band waits centred on the screen's top-left corner, with its holder, until the controller "
                       "moves it"),
           createEndView);
}  // namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs3
