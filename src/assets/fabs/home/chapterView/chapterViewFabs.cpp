// The chapters, their awards and their shop.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::chapterView::chapterViewFabs {
namespace {

// Builds the node trees for the chapter screen, the award list, the skin exchange and two popups,
// for a purchase and for collected awards. Each factory starts an empty Prefab, inserts tagged
// nodes under it and returns it; the add helpers fill a tree through a Handle to a node already in
// it. Only constants are shared, so the factories can run in any order. Within a factory,
// insertion order sets the layering, with backdrops first. The award list and the skin grid are
// built without rows: createAwardItem and createChangeItem make those separately, so their sizes
// must agree.
constexpr std::string_view kCaptionPlate = "assets/image/scene2/chapter/bgTip1.png";

/// `_txtTip` on a plate that widens with it.
void addSizedTip(Handle parent, Num y, Num plateWidth, Insets edge) {
  // The plate has to exist before the text, since its handle goes into the text's change_comp.
  // plateWidth is the starting width, 289.6 on the purchase stage and 314.8 in the
  // collected-awards popup. Each caller passes a different parent, which keeps the two fixed tags
  // distinct.
  auto plate =
      parent.insertWithTag("imgTipBg", newSprite9Image({"assets/image/scene2/chapter/imgTip.png", edge, plateWidth}))
          .at(0, y);
  parent
      .insertWithTag("_txtTip",
                     newText({.color = color::highlight, .change_comp = plate, .change_w = 1, .change_ow = 102}))
      .at(0, y);
}

// The group sits at y 1334, the foot of the design canvas, so the heights inside are negative and
// a root height is 1334 plus the child's: the exchange group's -985 lands at 349.
void addScene(Handle root) {
  auto scene = root.insertWithTag("gRole", newGroup()).at(0, 1334);
  // The -1334 cancels the group's own offset, so the picture's top lands at y 74. At 522 high it
  // ends at 596, which is 90 past the point where createMainView starts the red background (506),
  // so no gap opens between them.
  scene.insertWithTag("imgBg", newImage("assets/image/scene2/chapter/bg1.jpg")).at(375, 74 - 1334, Top).sized(750, 522);
  auto exchange = scene.insertWithTag("_gChange", newGroup()).at(670, -985);
  exchange.insertWithTag("imgBg", newImage("assets/image/scene2/chapter/image6.png"));
  exchange.insertWithTag("imgLabel", newImage("assets/image/scene2/chapter/cn_tip1.png")).at(0, -72);
  exchange.insertWithTag("_btnChange", newTintButton("assets/image/scene2/chapter/btn2.png"));
  exchange.insertWithTag("_bmChange", newBMText({.size = 20, .font = font::title})).at(0, 52);

  scene.insertWithTag("imgMan", newImage("assets/image/scene2/chapter/imgMan.png")).at(165, -1030).scaled(0.9);
  scene.insertWithTag("imgNameBg", newImage(art::plate)).at(165, -925);
  scene.insertWithTag("imgName", newImage("assets/newImage/scene/chapter/imgTip1.png")).at(165, -925);
  scene.insertWithTag("imgChat", newImage("assets/image/scene2/chapter/imgChat.png")).at(440, -1125);
  auto buy = scene.insertWithTag("_gBuy", newGroup()).at(500, -1070);
  buy.insertWithTag("imgOpen", newImage("assets/newImage/scene/newYearCollectCard/img/imgOpen.png")).scaled(0.7);
  buy.insertWithTag("_txt_buy", newStrokeText({.strokeColor = {77, 38, 23}, .align = "center"}));
  scene.insertWithTag("_txtDialog", newText({.size = 18, .width = 260, .color = color::body})).at(445, -1135);
  scene.insertWithTag("imgTimeBg", newImage("assets/image/scene2/chapter/image2.png")).at(375, -1232);
  scene.insertWithTag("_txtTime", newText({.size = 18, .color = color::green})).at(375, -1232);
}

void addLevelBar(Handle root) {
  // One shared height keeps the bar, its text, the button and the level group on a line: 1334 -
  // 866 puts them at y 468 in the root.
  constexpr double kY = -866;
  auto level = root.insertWithTag("gLv", newGroup()).at(375, 1334);
  auto bar = newProgress({.sBgPath = "assets/newImage/common/progress/4_bg.png",
                          .sProgressPath = "assets/newImage/common/progress/4.png",
                          .iBgWidth = 455});
  // The bar is moved into the tree, so the local variable must not be used afterwards; the
  // starting value is set through what the insertion returns.
  level.insertWithTag("_imgProgress", std::move(bar)).at(-25, kY).setValue(50);
  level.insertWithTag("_txtProgress", newText({.size = 20})).at(-25, kY);
  level.insertWithTag("_btnLevelUp", common::newBtn_yellow::createBtn()).at(290, kY).scaled(0.8);
  level.insertWithTag("_gLevel", newGroup()).at(-310, kY);
}

/// The chapter screen, full screen; it leaves room for the home bars.
Prefab createMainView() {
  // The scene, the level bar and the tabs stand at fixed heights, while the nodes from 977
  // downwards go through getRelativeOffsetY. Moving a node from one set to the other changes how
  // it follows the screen's height.
  Prefab root;
  addScene(root);
  root.insertWithTag("imgRedBg", newImage("assets/image/scene2/chapter/bg_red.png"))
      .at(375, 506, Top)
      .sized(750, getRelativeOffsetHeight(690));
  root.insertWithTag("_gSpcial", newGroup()).at(375, getRelativeOffsetY(977));
  root.insertWithTag("_gContent", newGroup());
  auto tabArea = root.insertWithTag("_gTabBg", newGroup()).at(375, getRelativeOffsetY(1147.973));
  // Both backgrounds get the same place and size, so the later one lies over the earlier while
  // both are visible. Their foot is at 1147.973 + 46 = 1193.973, level with imgBottom's foot at
  // 1194; being anchored there, they grow upwards when the height changes.
  auto addTabBackground = [&](std::string_view tag, std::string_view path) {
    tabArea.insertWithTag(tag, newSprite9Image({path, {300, 247, 300, 247}, 750, getRelativeOffsetHeight(777)}))
        .at(0, 46, Bottom);
  };
  addTabBackground("imgBg1", "assets/image/scene2/chapter/image1.png");
  addTabBackground("imgBg2", "assets/image/scene2/chapter/image5.png");
  addLevelBar(root);

  auto tabs = root.insertWithTag("gTab", newGroup()).at(100, 545);
  // Tags count from 1 and positions from 0: _btn1 stands at x 100 in the root and _btn2 at 264.
  for (int i = 0; i < 2; ++i)
    tabs.insertWithTag(Joined("_btn", i + 1), newTabButton(Joined("tab", i + 1), 28)).at(164 * i, 0);
  // A separate loop puts both dots after both buttons, so neither button can cover a dot. Each dot
  // is 70 right of its button's centre and 22 above it: x 170 and 334 in the root, y 523.
  for (int i = 0; i < 2; ++i) tabs.insertWithTag(Joined("_imgRed", i + 1), newImage(art::redDot)).at(164 * i + 70, -22);

  root.insertWithTag("imgBottom", newImage("assets/image/scene2/chapter/image3.png"))
      .at(375, getRelativeOffsetY(1194), Bottom)
      .sized(750, 47);
  root.insertWithTag("_txtTip", newText({.text = "aaaa", .size = 18, .color = color::grey}))
      .at(742, getRelativeOffsetY(1167), Right);
  auto collect = root.insertWithTag("_gBtnOne", newGroup()).at(69.7, getRelativeOffsetY(1126.998));
  collect.insertWithTag("_btnOneGet", newOverButton("assets/newImage/common/button/btn10.png"));
  collect.insertWithTag("imgCaption", newImage("assets/newImage/common/tip/tip3.png"));
  // Starts hidden, so it must be shown explicitly before it appears.
  root.insertWithTag("_gTop", common::topView::createTopView()).at(375, 39.6).hidden();
  return root;
}

/// A level's awards in every state at once, under a veil; from its top-left corner.
Prefab createAwardItem() {
  // Half the row's width of 716 and, rounded up, half its height of 181. Offsets in the groups
  // count from here: kNumberX falls at x 113 of the row and kStateX at x 623.
  constexpr Point kCentre{358, 91};
  constexpr double kNumberX = -245, kStateX = 265;
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(kCentre);
  auto info = root.insertWithTag("_gInfo", newGroup()).at(kCentre);
  info.insertWithTag("_gAward", newGroup());
  info.insertWithTag("_gNum", newGroup()).at(kNumberX, -16);
  auto label = info.insertWithTag("_gTip", newGroup()).at(kNumberX, 44);
  label.insertWithTag("imgPlate", newImage("assets/image/scene2/chapter/image8.png"));
  label.insertWithTag("_txtTip", newStrokeText({.size = 22, .color = {255, 240, 221}, .strokeColor = {22, 14, 13}}));

  auto open = info.insertWithTag("_gOpen", newGroup());
  open.insertWithTag("_rectTap", newTouchArea(129.6, 118.1)).at(kNumberX, 4);
  open.insertWithTag("imgLine", newImage("assets/newImage/common/line/line15.png")).at(172, 0);
  // The button, the lock and the wait picture share this group's origin, so they overlap unless
  // just one is left visible. _imgGet stands on the same spot but hangs from info, so it can show
  // while this whole group is hidden.
  auto state = info.insertWithTag("_gClose", newGroup()).at(kStateX, 0);
  state.insertWithTag("_btnGet", common::newBtn_yellow::createBtn());
  state.insertWithTag("_imgLock", newImage("assets/image/scene2/chapter/tipLock.png"));
  state.insertWithTag("_imgWait", newImage("assets/image/scene2/chapter/tipGet.png"));
  info.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(kStateX, 0);
  // A child of the root rather than of _gInfo, so hiding the info leaves the veil alone; it goes
  // in last to lie over everything else in the row.
  root.insertWithTag("_imgMask", newImage("assets/image/scene2/chapter/mask.png")).at(kCentre);
  return root;
}

/// Three column heads on the origin, over the list of awards.
Prefab createAwardView() {
  auto newPlate = [](Num width) {
    return newSprite9Image({"assets/image/scene2/chapter/imgTab.png", {21, 62, 21, 62}, width});
  };
  Prefab root;
  auto heads = root.insertWithTag("gTitle", newGroup());
  // The plates overlap a little so that no gap shows: the first spans -369.85 to -130.15, the
  // second -140.95 to 184.95, and the third, placed by its left edge, 178 to 362.5.
  heads.insertWithTag("imgPlate1", newPlate(239.7)).at(-250, 0);
  heads.insertWithTag("imgPlate2", newPlate(325.9)).at(22, 0);
  heads.insertWithTag("imgPlate3", newPlate(184.5)).at(178, 0, Left);
  int number = 1;
  // The third plate's own x is its left edge, so its text needs the middle instead: 178 + 184.5 /
  // 2 = 270.25, rounded to 270.
  for (int x : {-250, 22, 270})
    heads.insertWithTag(Joined("_txt", number++), newText({.size = 22, .color = color::highlight})).at(x, 0);
  // itemHeight has to match the 181 of createAwardItem's rows; with no line gap, they follow each
  // other directly.
  root.insertWithTag("_cusList",
                     newColumnList({.width = 719, .height = getRelativeOffsetY(328), .itemHeight = 181, .lineGap = 0}))
      .at(0, 32.5, Top);
  // Anchored at its foot, just below the list's: 32.5 + 328 = 360.5 against 363.8927 in design
  // numbers. Both values go through getRelativeOffsetY, so change them together or the fade parts
  // from the list's end.
  root.insertWithTag("imgFade", newImage("assets/image/scene2/chapter/mask2.png"))
      .at(0, getRelativeOffsetY(363.8927), Bottom);
  return root;
}

constexpr std::string_view kHalo = "assets/image/scene2/chapter/light1.png";

// _gRole1 at full size and _gRole2 at half size are two slots in nearly the same place. The touch
// area comes after both, so one tap target serves either.
void addOfferStage(Handle root) {
  auto stage = root.insertWithTag("Group_116", newGroup());
  stage.insertWithTag("imgBg", newSprite9Image({art::banner, {272, 240, 108, 247}, 750, 1174.6})).at(0, -739, Top);
  stage.insertWithTag("imgHalo", newImage(kHalo)).at(0, -290).sized(750, 652);
  stage.insertWithTag("_gRole1", newGroup()).at(0, -270);
  stage.insertWithTag("_gRole2", newGroup()).at(0, -310).scaled(0.5);
  stage.insertWithTag("imgTitle", newImage("assets/image/scene2/chapter/cn_title1.png")).at(0, -625);
  stage.insertWithTag("_rectTap", newTouchArea(430.6, 384.3)).at(0, -300);
  addSizedTip(stage, -545, 289.6, {15, 150, 15, 150});
}

// Heights count from the group's 255: the text above the buttons lands at 305 and the buttons at
// 363, 140 either side of the middle.
void addPrice(Handle root) {
  auto price = root.insertWithTag("gPrice", newGroup()).at(0, 255);
  price.insertWithTag("imgPlate", newImage("assets/image/scene2/chapter/bgTip2.png"));
  price.insertWithTag("_txtPrice", newText({.size = 32, .color = color::highlight}));
  price.insertWithTag("_btnBuy", common::newBtn_yellow::createBtn()).at(-140, 108);
  price.insertWithTag("_txtPreTip", newText({.color = color::warning})).at(0, 50);
  price.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(140, 108);
  // The "note at the bottom right", at x 362.5, on the backdrop's foot: 415 below the origin, between the buttons and
  // the backdrop's bottom edge 435.6 below it.
  price.insertWithTag("_txtBuyTip", newText({.size = 22, .color = color::name})).at(362.5, 160, Right);
}

/// Buying a chapter's secret history, about its origin.
Prefab createBuyMiwenView() {
  Prefab root;
  addOfferStage(root);
  root.insertWithTag("_imgArrow", newImage("assets/image/scene2/chapter/arrow.png")).at(-335, -300).mirrored();
  auto awards = root.insertWithTag("Group_117", newGroup());
  awards.insertWithTag("imgPanel", newImage("assets/newImage/scene/chapter/img2.png")).at(0, 105).height(221.5);
  awards.insertWithTag("imgPlate", newImage(kCaptionPlate)).at(0, 20);
  awards.insertWithTag("_txtGetTip", newText({.color = color::body})).at(0, 20);
  awards.insertWithTag("_gAward", newGroup()).at(0, 125);

  // Spans -303.5 to -6.5, ending just above the award panel, whose top is 105 - 221.5 / 2 = -5.75.
  // It must follow addOfferStage to lie over the figures, and precede the label and caption that
  // stand on it.
  root.insertWithTag("imgStrip", newImage("assets/image/scene2/chapter/image7.png")).at(0, -155).sized(750, 297);
  root.insertWithTag("imgLabel", newImage("assets/image/scene2/chapter/cn_tip2.png")).at(0, -125);
  root.insertWithTag("imgPreviewBg", newImage("assets/newImage/scene/chapter/img1.png")).at(0, -55);
  root.insertWithTag("_txtPreviewTip", newStrokeText({.color = color::highlight})).at(0, -55);
  // The plate and text, 40 below the group's -95, land at -55, level with the preview caption.
  auto badge = root.insertWithTag("_gALL", newGroup()).at(275, -95);
  badge.insertWithTag("imgHalo", newImage(kHalo)).scaled(0.3);
  badge.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img25.png")).at(0, 40);
  badge.insertWithTag("_txtAllGetTip", newText({.size = 20})).at(0, 40);
  addPrice(root);
  return root;
}

/// The skins on offer; the origin is the title plate.
Prefab createChangeView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(40));
  // Runs from 99.6 to 1071.3 and frames the grid, which runs from 112.5 to 1058.5. That leaves
  // about 13 at each end, so a change to one height calls for the same change to the other.
  root.insertWithTag("imgPanel", newPanel(667, 971.7)).at(0, 99.6, Top);
  root.insertWithTag("_txtTip", newText({.size = 20, .color = color::grey})).at(0, 1094);
  root.insertWithTag("imgTimeBg", newImage(art::shade)).at(0, 68).height(44.9);
  root.insertWithTag("_rtxtTime", newBodyText({.size = 26})).at(0, 68);
  // Two cards 300 wide and the gap of 15 take 615 of the 667, so wider cards or a third column
  // would not fit.
  auto grid = newGridList({.width = 667, .height = 946, .hAlign = 1, .columnCount = 2, .lineGap = 12, .columnGap = 15});
  root.insertWithTag("_cusListView", std::move(grid)).at(0, 112.5, Top);
  return root;
}

/// A skin's card, from its top-left corner.
Prefab createChangeItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene/lingyange/bg/bg4.png")).anchor(TopLeft);
  // The chain ends on gContent, so card is that group and not the container. Its offset is half of
  // 300 to the left and half of 380 down, which makes x 150 the card's middle and y 0 its foot;
  // heights inside are therefore negative.
  auto card = root.insertWithTag("container", newContainer(300, 380))
                  .at(1, 4, TopLeft)
                  .insertWithTag("gContent", newGroup())
                  .at(-150, 190);
  card.insertWithTag("_gRole1", newGroup()).at(150, 0).scaled(0.75);
  card.insertWithTag("_gRole2", newGroup()).at(150, -30).scaled(0.4);
  card.insertWithTag("_gTag", newGroup()).at(36, -330);
  auto cost = card.insertWithTag("gCost", newGroup()).at(150, -120);
  cost.insertWithTag("imgPlate", newImage("assets/newImage/scene/lingyange/box/box2.png"));
  cost.insertWithTag("imgToken", newImage("assets/image/scene2/chapter/imgChange.png")).at(-65, 0);
  // The braces fill the options by position, text first and then size, so they depend on the order
  // in which those fields are declared.
  cost.insertWithTag("_txtCost", newText({"20/9999", 26})).at(-35, 0, Left);
  // Reaches from the card's foot up to -97.9, and so backs both the name at -82 and the button at
  // -35, while the cost at -120 stays above it.
  card.insertWithTag("imgNameBg", newImage("assets/image/scene/lingyange/box/box1.png"))
      .at(150, 0, Bottom)
      .height(97.9);
  card.insertWithTag("_txtSkinName", newText({.color = color::yellow})).at(150, -82);
  card.insertWithTag("_btnChange", common::newBtn_yellow::createBtn()).at(150, -35);

  // Hangs from the root, outside the container, and goes in last to lie over the card. Only the
  // ribbon picture is rotated; the text is its sibling and stays level.
  auto ribbon = root.insertWithTag("_gHasGot", newGroup()).at(262, 42);
  ribbon.insertWithTag("imgRibbon", newImage("assets/newImage/common/tag/3.png")).rotated(90);
  ribbon
      .insertWithTag("_txtHasGot",
                     newStrokeText({.text = "get", .size = 18, .color = {255, 241, 215}, .strokeColor = {83, 32, 33}}))
      .at(10, -10);
  return root;
}

/// The awards just collected, about its origin.
Prefab createGetAwardView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {230, 247, 169, 247}, 750, 609.6})).at(0, -257, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title16.png")).at(0, -145);
  addSizedTip(root, -45, 314.8, {15, 137, 15, 137});
  root.insertWithTag("_cusScrollView", newVerticalScrollView(750, 220)).at(0, 20, Top);
  // The scroll view covers 20 to 240 and this group stands at its middle, 130, so the two overlap
  // when both are visible.
  auto other = root.insertWithTag("_gOther", newGroup()).at(0, 130);
  other.insertWithTag("imgPlate", newImage(kCaptionPlate));
  other.insertWithTag("_txtTip2", newText({.size = 22, .color = color::body}));
  return root;
}

}  // namespace

// The factories have internal linkage, so other source files cannot name them directly; a new one
// belongs in this list and in a placement below. The add helpers return no tree and stay out.
FABS_MODULE(createMainView, createAwardItem, createAwardView, createBuyMiwenView, createChangeView, createChangeItem,
            createGetAwardView);
// The chapter screen, full screen.
FABS_PLACE(screen, createMainView);
// A "list row 181 high; its content is centred on (358, 91)": 716 by 181 from its top-left corner.
FABS_PLACE(in("createAwardView", "_cusList").box(716, 181), createAwardItem);
// A "grid cell, a card about 300 x 380 on the background ... (anchored at its top-left corner)".
FABS_PLACE(in("createChangeView", "_cusListView").box(300, 380), createChangeItem);
// A "panel without a frame: a header row and the award list under it", its origin "on the header row's middle"; no
// screen of the module is named to hold it, so it is shown alone.
FABS_PLACE(row, createAwardView);
// The change popup has the 1166-high shared frame at its origin, hanging from it.
FABS_PLACE(centred, createChangeView);
// The award popup is laid out around its origin, its backdrop hanging from 257 above it.
FABS_PLACE(popup, createGetAwardView);
// So is the buy popup, whose backdrop hangs from 739 above its origin.
FABS_PLACE(popup.larger(edge::top.onShort(),
                        "the backdrop hangs from 739 above the origin and rises above a short screen's top"),
           createBuyMiwenView);
}  // namespace assets::fabs::home::chapterView::chapterViewFabs
