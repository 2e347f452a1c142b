// The popups and panels that show an item.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/propView/itemParts.hpp"

namespace assets::fabs::home::propView::propViewFabs {
namespace {

constexpr std::string_view kNameStrip = "assets/image/bg/bg306.png";
constexpr Sprite9Options kShading{"assets/newImage/common/image9/img92.png", {190, 5, 8, 5}, 651.28};

void addDescription(Handle root, Num top, Num width, Num height, Num textY) {
  auto view =
      root.insertWithTag(
              "_list",
              newCusScrollView(
                  {.width = width, .height = height, .horizontalScrollDisabled = true, .isBounceEnabled = true}))
          .at(0, top, Top);
  view.insertWithTag("_gText", newGroup()).at(26.74, textY);
}

/// The background of a middle panel.
Prefab middlePanel() {
  Prefab root;
  auto background = root.insertWithTag("_gImgBg", newGroup());
  background.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/prop/img6.jpg", kDetailPlateInsets}));
  return root;
}

/// A middle panel with the player's figure low in it, shaded towards the bottom.
Prefab playerPanel(Num width, Num height, std::string_view shadingTag) {
  Prefab root = middlePanel();
  root.insertWithTag("container_10", newContainer(width, height)).insertWithTag("_gRole", newGroup()).at(0, 143);
  root.insertWithTag(shadingTag, newSprite9Image(kShading)).at(0, 85, Top);
  root.insertWithTag("_gMark", newGroup()).at(-280, -240);
  return root;
}

void addStarPlate(Handle parent, Num y) {
  auto book = parent.insertWithTag("_gBook", newGroup()).at(0, y);
  book.insertWithTag(
      "imgStar", newSprite9Image({"assets/newImage/scene/servantQizhens/image/image14.png", {15, 73, 20, 83}, 199}));
  book.insertWithTag("_rtxtBook", newRichText());
}

void addNameStrip(Handle group, Num width) {
  group.insertWithTag("imgNameBg", newImage(kNameStrip)).sized(width, 39);
  group.insertWithTag("_rtxtName", newRichText({.color = color::highlight}));
}

void addItemActions(Handle info) {
  auto actions = info.insertWithTag("gBtn", newGroup()).at(0, kBottomActionsY);
  actions.insertWithTag("btnUse", common::newBtn_yellow::createBtn()).scaled(1.15);
  actions.insertWithTag("btnSend", common::newBtn_blue::createBtn()).at(220, 0).scaled(1.15);
  addSkillOption(info.insertWithTag("g_skill", newGroup()).at(345, kBottomActionsY));
  auto lock = info.insertWithTag("g_skinLock", newGroup()).at(-220, kBottomActionsY - 10);
  lock.insertWithTag("btnSkinLock", common::newBtn_yellow::createBtn()).scaled(1.15);
  lock.insertWithTag("btnSkinUnlock", common::newBtn_blue::createBtn()).scaled(1.15);
  lock.insertWithTag("txt_skinLockTip", newText({.color = color::grey})).at(0, 42);
  info.insertWithTag("txt_skinBotTip", newText({.size = 22, .color = color::highlight})).at(365, 275, Right);
}

/// An item's look, one of the middle panels, over its description; the origin is the popup's centre.
Prefab createPropNewDetailView() {
  Prefab root;
  addSpacedTitleFrame(root, "_gTitle", common::commonBox946::createCommonBox946()).at(0, -435);
  root.insertWithTag("_gMid", newGroup()).at(0, -88);
  auto name = root.insertWithTag("Group_657", newGroup()).at(0, -372);
  name.insertWithTag("_imgNameBg", newSprite9Image({"assets/newImage/scene/wife/box/12.png", {22, 128, 22, 139}}))
      .anchor(Top);
  name.insertWithTag("_txtSkinName", newBodyText({.size = 26})).at(0, 22);
  root.insertWithTag("imgPlate", newImage(kDetailPlate)).at(0, 220, Top).sized(655, 203.9);
  addDescription(root, 226, 643, 192, 22.63);
  return root;
}

/// The middle panel of a skin, centred on the origin.
Prefab createPropSkinMidItem() {
  Prefab root = middlePanel();
  root.insertWithTag("container_10", newContainer(651.24, 573.62)).insertWithTag("_gRole", newGroup()).at(0, 40);
  root.insertWithTag("imgMask", newSprite9Image(kShading)).at(-325.64, 185, Left);
  root.insertWithTag("_gMark", newGroup()).at(-245, -190).scaled(1.2);
  addStarPlate(root, 200);
  addNameStrip(root.insertWithTag("_gName", newGroup()).at(0, 248), natural);
  return root;
}

/// The middle panel of an outfit, centred on the origin.
Prefab createPropFashionMidItem() {
  Prefab root = playerPanel(650.55, 572.57, "imgMask");
  auto band = root.insertWithTag("_gBook", newGroup()).at(0, 236);
  band.insertWithTag("rectBand", newRect({651.46, 100, color::black})).alpha255(178);
  band.insertWithTag("_rtxtBook", newBodyText({.width = 629.78})).at(-315, 0, Left);
  return root;
}

/// An item's icon and name over its description; the origin is the popup's centre.
Prefab createPropNormalDetailView() {
  Prefab root;
  addSpacedTitleFrame(root, "_gTitle", common::commonBox546::createCommonBox546()).at(0, -235);
  root.insertWithTag("imgTopPlate", newImage(kDetailPlate)).at(0, -178, Top).sized(670, 164.73);
  root.insertWithTag("_gPropIcon", newGroup()).at(-245, -96);
  root.insertWithTag("_rtxtName", newRichText({.size = 26, .color = color::orange})).at(0, -96);
  root.insertWithTag("imgPlate", newImage(kDetailPlate)).at(0, -3, Top).sized(670, 238.93);
  addDescription(root, 5, 656, 223, 27.63);
  return root;
}

/// The middle panel of a head, centred on the origin.
Prefab createPropHeadMidItem() {
  Prefab root = playerPanel(649.41, 574.47, "imgMask_0");
  auto plate = root.insertWithTag("_gBook", newGroup()).at(0, 230).hidden();
  plate.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img25.png")).sized(297.62, 52.42);
  plate.insertWithTag("_rtxtBook", newRichText());
  return root;
}

/// The middle panel of a head frame, centred on the origin.
Prefab createPropHeadFrameMidItem() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup()).insertWithTag("imgBg", newImage("assets/newImage/scene/prop/img7.jpg"));
  root.insertWithTag("_gRole", newGroup()).scaled(1.45);
  return root;
}

/// The middle panel of a gift box, centred on the origin.
Prefab createPropGiftBoxMidItem() {
  Prefab root = middlePanel();
  root.insertWithTag("_cusListView", newRowList({.width = 650, .height = 580}));
  auto arrows = root.insertWithTag("_gArrow", newGroup());
  arrows.insertWithTag("_imgArrowR", newImage(art::arrowRight)).at(298, 0);
  arrows.insertWithTag("_imgArrowL", newImage(art::arrowRight)).at(-298, 0).rotated(180);
  return root;
}

/// A figure that the gift box holds; the origin is the top-left corner.
Prefab createGiftBoxItem() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(160, 330);
  root.insertWithTag("_gMark", newGroup()).at(260, 110).scaled(1.2);
  auto info = root.insertWithTag("_gInfo", newGroup()).at(220, 490);
  addStarPlate(info, 0);
  addNameStrip(info.insertWithTag("gName", newGroup()).at(0, 46), 226.87);
  return root;
}

/// The panel at the bag's bottom edge; the origin is its top centre. It has no fields.
Prefab createPropItemDetail() {
  Prefab root;
  addBottomPanelArt(root);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("txtName", newText()).at(0, -12);
  info.insertWithTag("gProp", newGroup()).at(-285, kBottomPlateY);
  auto description = info.insertWithTag("cusScrollView", newVerticalScrollView(750, 170)).at(0, kBottomPlateY);
  description.insertWithTag("gContent", newGroup()).at(2.45, 20);
  addItemActions(info);
  root.insertWithTag("txtTip", newText()).at(0, kBottomPlateY);
  return root;
}

/// An item's cell; the origin is the top-left corner.
Prefab createPropItem() {
  constexpr Point kCentre{56.9, 56.5};
  Prefab root;
  root.insertWithTag("_gProp", newGroup()).at(kCentre);
  auto cover = root.insertWithTag("_gTick", newGroup());
  cover.insertWithTag("rectDim", newRect({113.79, 112.93, color::black})).anchor(TopLeft).alpha255(127);
  cover.insertWithTag("imgTick", newImage("assets/newImage/common/other/tick.png")).at(kCentre).scaled(2);
  root.insertWithTag("_imgChoose", newImage(kChoiceFrame)).at(kCentre);
  return root;
}

/// An item as one large picture; the origin is the title plate.
Prefab createPropNormalDetailViewV2() {
  Prefab root;
  addSpacedTitleFrame(root, "_gTitle", common::commonBox946::createCommonBox946(), "_bm_title");
  root.insertWithTag("imgPlate", newSprite9Image({kDetailPlate, kDetailPlateInsets, 656, 722})).at(0, 90, Top);
  auto picture = root.insertWithTag("g_container", newContainer(652, 714)).at(0, 94, Top);
  picture.insertWithTag("_g_bg", newGroup());
  picture.insertWithTag("_g_propIcon", newGroup());
  root.insertWithTag("_g_name", newGroup()).at(0, 660);

  auto band = root.insertWithTag("_g_bottom", newGroup()).at(0, 808);
  band.insertWithTag("rectBand", newRect({652, 105, color::black})).anchor(Bottom).alpha(0.4);
  auto description = band.insertWithTag("cs_view", newVerticalScrollView(652, 105)).anchor(Bottom);
  description.insertWithTag("_gText", newGroup()).at(20, 10);

  auto switches = root.insertWithTag("_gTab", newGroup()).at(255, 565);
  for (int i = 1; i <= 2; ++i) {
    Point place{15 * (i - 1), 85 * (i - 1)};
    switches.insertWithTag(Joined("_btn", i), newOverButton("assets/newImage/scene/fjGe/btn1.png")).at(place);
    switches.insertWithTag(Joined("_num", i), newImage(Joined("assets/newImage/scene/fjGe/", i, ".png"))).at(place);
  }
  root.insertWithTag("_txt_tip", newRichText({.color = color::midGrey, .align = 1})).at(345, 916, TopRight);
  auto question = root.insertWithTag("_g_questionBtn", newGroup()).at(257, 568);
  question.insertWithTag("imgBadge", newImage("assets/newImage/scene/baoQingtian/other/iconBg2.png"));
  question.insertWithTag("_bm_question", newBMText({.size = 50, .font = font::btnTitle, .lineSpace = -20}));
  return root;
}

/// The expressions that an item unlocks; the origin is the title plate.
Prefab createExpressionPreView() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox946::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("imgPanel", newPanel(655, 620)).at(0, 135, Top);
  root.insertWithTag("_txt_tip", newBodyText({.width = 660, .align = 0.5})).at(0, 88);
  root.insertWithTag("_cl_cusListView", newGridList({.width = 650,
                                                     .height = 610,
                                                     .hAlign = 1,
                                                     .columnCount = 4,
                                                     .lineGap = 20,
                                                     .columnGap = 20,
                                                     .topPadding = 20}))
      .at(0, 140, Top);
  root.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(-145, 825);
  root.insertWithTag("_btn_no", common::newBtn_red::createBtn()).at(145, 825);
  return root;
}

}  // namespace

FABS_MODULE(createPropNewDetailView, createPropSkinMidItem, createPropFashionMidItem, createPropNormalDetailView,
            createPropHeadMidItem, createPropHeadFrameMidItem, createPropGiftBoxMidItem, createGiftBoxItem,
            createPropItemDetail, createPropItem, createPropNormalDetailViewV2, createExpressionPreView);
// The new and normal detail popups set their frame (946 and 546 high) 435 and 235 above their origin, about which
// they are laid out.
FABS_PLACE(popup, createPropNewDetailView, createPropNormalDetailView);
// "The controller inserts one middle panel, chosen by the item's kind, into `_gMid` of the new detail popup", "the
// empty group `_gMid` a little above the popup's centre"; each panel is as the skin panel, "about 651 by 574 and
// centred on its origin", so it is centred on the group's origin.
FABS_PLACE(in("createPropNewDetailView", "_gMid").centredOnOrigin(), createPropSkinMidItem, createPropFashionMidItem,
           createPropHeadMidItem, createPropHeadFrameMidItem, createPropGiftBoxMidItem);
// "The list `_cusListView`, 650 by 580 and centred, which the controller fills with cards of `createGiftBoxItem`",
// "one card of the gift box list"; the card's size is not given. Drawn from its top-left corner, its figure at
// (160, 330) and its name strip low in the card, 536 down: it takes the list's height, 580, from its top, so that the
// list lines cards up by their tops, figures and all, rather than by the plates low in them.
FABS_PLACE(in("createPropGiftBoxMidItem", "_cusListView").box(0, 580).origin(0, 0), createGiftBoxItem);
// An item cell of about 114 by 113 whose origin is its top-left corner, "for the lists of items that the controller
// shows": the controller puts "item cells into the warehouse grid `_cusListView`", "the stored items, five to a row",
// which this cell fits.
FABS_PLACE(in("createWarehouseView", "_cusListView").box(114, 113), createPropItem);
// The expression preview and the second-style detail popup have the 946-high shared frame at their origin.
FABS_PLACE(centred, createExpressionPreView, createPropNormalDetailViewV2);
// The controller "puts the item detail panel into `_gDetail` of the bag's frame", "the item detail panel that the bag
// keeps at its bottom edge", whose "origin is the top centre of its background", 750 by 378.
FABS_PLACE(
    in("home.propView.propViewFabs2", "createMainView", "g_all/_gDetail")
        .box(750, 378, 375, 0)
        .larger(edge::bottom,
                "the panel's background, 378 in height, hangs 89 below the bottom edge, as the gem page's own does"),
    createPropItemDetail);
}  // namespace assets::fabs::home::propView::propViewFabs
