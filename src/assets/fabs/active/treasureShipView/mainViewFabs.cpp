// The treasure ship's voyage: the screen on which the ship is loaded, its panel and its popups.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::treasureShipView::mainViewFabs {
namespace {

// Shared by two layers: Back and Rotation take the left point, Go and OK the right. As both layers
// apply the same bottom offset, the placing buttons land exactly over the voyage ones, and
// changing a point here moves both pairs.
constexpr Point kLeftButton{70, 919}, kRightButton{680, 919};

// The order is part of the contract: createMainView numbers these points from 1, so the first
// becomes `g1` and the fifteenth, (344.0844, 401.6315), becomes `g15`. Inserting or reordering a
// point renames the groups after it; append new ones at the end.
constexpr Point kMapPoints[] = {
    {141.988, 223.6731},  {289.2785, 170.7008}, {414.4435, 159.1427}, {616.3512, 185.5426}, {116.317, 326.4932},
    {248.7183, 293.5302}, {380.3084, 242.95},   {498.1188, 249.4943}, {615.4401, 268.0076}, {220.6276, 399.19},
    {354.2375, 327.4786}, {452.195, 341.3717},  {587.7232, 341.1605}, {136.6088, 448.7187}, {344.0844, 401.6315},
};

/// A group in which canvas positions keep their distance from the bottom edge.
Handle addBottomLayer(Handle parent, std::string_view tag) {
  // Only the group is shifted, so children are still given plain canvas coordinates. The handle
  // returned is the new group, ready for inserting into.
  return parent.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetY(0));
}

/// A button over its caption, whose tags are formed from `name`: `_gGo`, `_btnGo` and `_bmGo`.
void addCaptionedButton(Handle parent, std::string_view name, std::string_view path, Point place) {
  constexpr BMTextOptions kCaption{.text = "", .size = 60, .font = font::btnTitle, .charSpace = -5};
  // The place goes on the group, and the button and caption are set relative to it, so moving the
  // group carries both. For Go at (680, 919) the caption stands at (680, 949).
  auto group = parent.insertWithTag(Joined("_g", name), newGroup()).at(place);
  group.insertWithTag(Joined("_btn", name), newButton({path}));
  group.insertWithTag(Joined("_bm", name), newBMText(kCaption)).at(0, 30);
}

void addTotalValue(Handle root) {
  // The layer below stands at y 1334, so its children count upwards from the canvas's bottom edge.
  // This gives -858, which lands on canvas y 476; the plate, 27 less, lands on 449.
  constexpr int kLineY = 476 - 1334;
  auto layer = root.insertWithTag("gValue", newGroup()).at(0, 1334);
  // Takes the layer's 1334 back off, so whatever is put in this group uses canvas coordinates
  // again.
  layer.insertWithTag("_gEffectShip", newGroup()).at(0, -1334);
  // The handle kept is the inner `_gAllValue`, not `gTotal`, so the plate, text and value group
  // all hang under the inner one.
  auto total = layer.insertWithTag("gTotal", newGroup()).insertWithTag("_gAllValue", newGroup());
  total.insertWithTag("imgPlate", newImage("assets/newImage/scene/treasureShip/image/img51.png")).at(550, kLineY - 27);
  total.insertWithTag("_txtAllValue", newStrokeText({.color = color::body})).at(554.68, kLineY);
  total.insertWithTag("_imgValue", newGroup()).at(558, kLineY);
  // Both arrows are inserted at this group's own origin, canvas (665, 476), and so cover each
  // other while both are visible.
  auto trend = layer.insertWithTag("_gNumAndArrow", newGroup()).at(665, kLineY);
  trend.insertWithTag("_arrowUp", newImage("assets/newImage/scene/treasureShip/image/img57.png"));
  trend.insertWithTag("_arrowDown", newImage("assets/newImage/scene/treasureShip/image/img56.png"));
}

void addShipAndDock(Handle root) {
  auto layer = root.insertWithTag("Group_137", newGroup()).at(0, 1334);
  // The offset at the end of the chain belongs to `_gBlock`, the last group inserted; `gHold`
  // itself stays at the layer's origin. The -1334 cancels the layer's shift, as it does for
  // `_gShip`, so blocks and ship share one canvas origin.
  layer.insertWithTag("gHold", newGroup()).insertWithTag("_gBlock", newGroup()).at(0, -1334);
  layer.insertWithTag("_gShip", newGroup()).at(0, -1334);
  root.insertWithTag("_gLang", newGroup());
  // Inserted after the ship's layer, so the dock is drawn in front of it. Anchored by its bottom
  // at 1534 and 778 high, it reaches up to y 756.
  root.insertWithTag("_imgDock", newImage("assets/newImage/scene/treasureShip/image/img50.png"))
      .at(375, 1534, Bottom)
      .sized(964, 778);
}

void addVoyageButtons(Handle root) {
  auto buttons = addBottomLayer(root, "_gBtn");
  addCaptionedButton(buttons, "Back", "assets/newImage/scene/treasureShip/image/img54.png", kLeftButton);
  // Go gets a group of its own, so it can be hidden or moved without touching Back. The times
  // plate and its text are not in that group and must be handled separately.
  auto departure = buttons.insertWithTag("gDeparture", newGroup());
  addCaptionedButton(departure, "Go", "assets/newImage/scene/treasureShip/image/img55.png", kRightButton);
  buttons.insertWithTag("imgGoTimesBg", newImage(art::plate)).at(680, 999).sized(168, 34);
  // Must follow the plate, which has the same centre and would otherwise cover the text.
  buttons.insertWithTag("_txtGoTimes", newBodyText({.size = 22})).at(680, 999);
}

/// What shows while a treasure is being placed.
void addPlacingLayer(Handle root) {
  constexpr StrokeTextOptions kLabel{.size = 26, .color = color::name, .strokeColor = color::darkOutline, .offset = 2};
  auto layer = root.insertWithTag("_gTouch", newGroup());
  // First in the layer, so it lies beneath the base, the moved treasure and the buttons.
  layer.insertWithTag("_gMask", newGroup());

  // Two nested groups: the outer one carries the offset from the bottom edge, the inner one starts
  // at zero. `_gBase` can therefore be moved without losing that offset.
  auto base = addBottomLayer(layer, "gBase").insertWithTag("_gBase", newGroup());
  base.insertWithTag("_imgLeft", newImage("assets/newImage/scene/treasureShip/image/img68.png")).at(375, 1334, Bottom);
  base.insertWithTag("_imgRight", newImage("assets/newImage/scene/treasureShip/image/img67.png")).at(375, 1334, Bottom);
  base.insertWithTag("_bottomRect", newTouchArea(750, 179)).at(375, 1334, Bottom);
  // The two upper areas meet at x 375 without overlapping and cover y 1007 to 1154. The full-width
  // area below them is 179 high from the bottom at 1334, so it starts at 1155. Keep these edges in
  // step when resizing any of the three, or touches will fall into a gap or onto two areas.
  base.insertWithTag("_rectLeft", newTouchArea(375, 147)).at(0, 1154, BottomLeft);
  base.insertWithTag("_rectRight", newTouchArea(375, 147)).at(750, 1154, BottomRight);
  base.insertWithTag("_txtLeft", newStrokeText(kLabel)).at(195, 1081);
  base.insertWithTag("_txtRight", newStrokeText(kLabel)).at(565, 1058.4);
  // The right side has two lines, at 1058.4 and 1102; their middle, about 1080, matches the single
  // left line at 1081.
  base.insertWithTag("_txtRightInfo", newStrokeText(kLabel)).at(565, 1102);

  // Starts at the centre of the 750 by 1334 canvas. The object and the red group share this
  // origin, so moving `_gMove` keeps them aligned, with the red group drawn on top.
  auto moved = layer.insertWithTag("_gMove", newGroup()).at(375, 667);
  moved.insertWithTag("_gMoveObj", newGroup());
  moved.insertWithTag("_gMoveRed", newGroup());

  auto buttons = addBottomLayer(layer, "gButtons");
  addCaptionedButton(buttons, "OK", "assets/newImage/scene/treasureShip/image/img77.png", kRightButton);
  addCaptionedButton(buttons, "Rotation", "assets/newImage/scene/treasureShip/image/img78.png", kLeftButton);
}

/// The voyage, full screen.
Prefab createMainView() {
  // Insertion order is drawing order here, from the backdrop up to the placing layer, so moving a
  // line changes what covers what.
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/treasureShip/bg/bg50.jpg")).at(375, 667);
  root.insertWithTag("_gLangb", newGroup());
  auto map = root.insertWithTag("_gMap", newGroup());
  // The counter is raised after its value is used, so tags start at `g1`, not `g0`.
  for (int number = 1; Point place : kMapPoints) map.insertWithTag(Joined("g", number++), newGroup()).at(place);
  root.insertWithTag("_gWindow", newGroup());

  auto time = root.insertWithTag("gTime", newGroup());
  time.insertWithTag("imgBg", newSprite9Image({art::plate, {21, 130, 21, 130}, 340, 38})).at(375, 101);
  time.insertWithTag("_txtTime", newRichText()).at(375, 101);

  addTotalValue(root);
  addShipAndDock(root);
  addVoyageButtons(root);
  // This group follows the bottom edge, but `_gBottomContent` after it stays at the canvas origin;
  // content placed there does not get the offset.
  addBottomLayer(root, "_gBottom");
  root.insertWithTag("_gBottomContent", newGroup());
  root.insertWithTag("_gMission", newGroup());
  // Comes after `_gMission`, so the top bar is drawn over the mission strip that is placed in that
  // group.
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  // Last, so that its mask and touch areas lie over everything else on the screen, the top bar
  // included.
  addPlacingLayer(root);
  return root;
}

Owned newPanelTab(std::string_view caption) {
  // Both states use the same insets, so the two pictures stretch alike and only the picture and
  // the caption colour change between them.
  return newButton({.default_ = {"assets/newImage/scene/treasureShip/image/img64.png", kButtonInsets},
                    .over = {"assets/newImage/scene/treasureShip/image/img65.png", kButtonInsets},
                    .text = caption,
                    .defaultColor = color::grey,
                    .overColor = color::title});
}

/// The tabbed panel for the voyage's `_gBottom`, in canvas coordinates.
Prefab createGBottom() {
  Prefab root;
  Sprite9Options panel{"assets/newImage/scene/treasureShip/image/img63.png", {301, 40, 55, 40}, 750, 358};
  root.insertWithTag("imgBg", newSprite9Image(panel)).at(375, 1334, Bottom);
  // The group is centred on x 375 and the tabs are anchored at -375 and 375 inside it, which sets
  // their outer edges flush with the canvas at 0 and 750. The panel's top is at 1334 - 358 = 976,
  // so the tabs' centre line is 78 below it.
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(375, 1054);
  tabs.insertWithTag("_btn1", newPanelTab("tab1")).at(-375, 0, Left);
  tabs.insertWithTag("_btn2", newPanelTab("tab2")).at(375, 0, Right);
  // One right-pointing picture serves both arrows; this one is turned half round. Each centre is
  // 40 from its own side of the canvas.
  root.insertWithTag("_imgArrowL", newImage(art::arrowRight)).at(40, 1199).rotated(180);
  root.insertWithTag("_imgArrowR", newImage(art::arrowRight)).at(710, 1199);
  root.insertWithTag("_gDot", newGroup()).at(375, 1294);
  root.insertWithTag("_txtSave", newBodyText({.size = 22})).at(38, 1104, Left);
  // Anchored at its right edge, so longer text grows towards the middle, while `_txtSave` grows
  // from the left. Both share one line and can meet if they become long.
  root.insertWithTag("_txtTake", newBodyText({.size = 22})).at(714, 1104, Right);
  root.insertWithTag("_txtNo", newRichText({.text = "", .size = 20})).at(376.0056, 1197);
  root.insertWithTag("_txtBottom", newRichText({.size = 20, .color = color::grey})).at(730, 1319, Right);
  return root;
}

/// The question before turning back; the origin is the title plate.
Prefab createBackPopView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546());
  root.insertWithTag("imgBase", newPanel(660, 216)).at(0, 165, Top);
  // Fits inside the base panel, which covers y 165 to 381: the view covers 171 to 376 and leaves 5
  // on each side. Resize the two together.
  root.insertWithTag("_cusScrollView", newVerticalScrollView(650, 205)).at(0, 171, Top);
  root.insertWithTag("_txtTip1", newBodyText()).at(0, 78);
  root.insertWithTag("_txtTip2", newRichText({.size = 22, .color = color::green})).at(0, 124);
  // Lies near the panel's middle, y 273, and over the scroll view, so the two overlap if both are
  // shown with content.
  root.insertWithTag("_txtNo", newRichText({.size = 26, .color = color::grey})).at(0, 270);
  root.insertWithTag("_btnOK", common::newBtn_yellow::createBtn()).at(-165, 440);
  root.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(165, 440);
  return root;
}

/// A treasure with its tag, value and name; the origin is the icon's centre.
Prefab createTreasureIcon() {
  Prefab root;
  root.insertWithTag("_gIcon", newGroup());
  // Holds the corner picture and its slanted text together, so a treasure without a tag needs only
  // this group hidden.
  auto tag = root.insertWithTag("_gTag", newGroup());
  tag.insertWithTag("imgMissionTag", newImage("assets/newImage/scene/treasureShip/image/img75.png")).at(25, -26);
  tag.insertWithTag("_txtTag", newRichText({.text = "aaa", .size = 20, .color = color::highlight}))
      .at(35, -33)
      .rotated(45);
  root.insertWithTag("imgValueBg", newImage("assets/newImage/scene/treasureShip/image/img69.png")).at(0, 35);
  // Anchored on the right at x 43, so a longer value extends leftwards across its background.
  root.insertWithTag("_txtValue", newRichText({.size = 20})).at(43, 34, Right);
  auto name = root.insertWithTag("_gName", newGroup()).at(0, 68);
  name.insertWithTag("imgNameBg", newImage("assets/newImage/scene/treasureShip/image/img71.png"));
  name.insertWithTag("_txtName", newRichText({.size = 18}));
  return root;
}

/// The banner of a voyage's rewards, centred on the origin.
Prefab createAwardView() {
  constexpr std::string_view kFlourish = "assets/newImage/scene/treasureShip/image/img70.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {283, 247, 129, 247}, 750, 700}));
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title25.png")).at(0, -191);
  root.insertWithTag("_txtTip1", newRichText({.color = color::name})).at(0, -82);
  root.insertWithTag("_gIcon", newGroup()).at(0, 15);
  // The shade sits behind `_txtTip2`, which has the same centre and is inserted later. Its width
  // is fixed at 257 and does not follow the length of the text.
  root.insertWithTag("imgBar", newImage(art::shade)).at(0, 105).sized(257, 45);
  root.insertWithTag("imgLeft", newImage(kFlourish)).at(-210, 115);
  // The same flourish, mirrored to face the other way. Its offsets are not an exact mirror of the
  // left one's: 215 and 113 against -210 and 115.
  root.insertWithTag("imgRight", newImage(kFlourish)).at(215, 113).mirrored();
  root.insertWithTag("_gIconList", newGroup()).at(0, 200);
  root.insertWithTag("_txtTip2", newRichText({.color = color::name})).at(0, 105);
  root.insertWithTag("_txtTip3", newRichText({.color = color::yellow})).at(0, 290);
  return root;
}

/// The guide's bubble with two answers, around the origin.
Prefab createGuidePop() {
  Prefab root;
  // The picture is shifted 35 to the right, while the text and the pair of answers stay centred on
  // x 0; the origin is therefore not the picture's centre.
  root.insertWithTag("imgBg", newImage("assets/image/scene/horseRace/demo/image4.png")).at(35, 0);
  root.insertWithTag("_txtTip1", newRichText({.color = {108, 52, 1}})).at(0, -50);
  root.insertWithTag("_btnL", common::newBtn_yellow::createBtn()).at(-100, 80);
  root.insertWithTag("_btnR", common::newBtn_yellow::createBtn()).at(100, 80);
  return root;
}

}  // namespace

// The builders sit in an unnamed namespace, so other source files cannot name them directly. The
// list holds the six that return a prefab and leaves out the helpers; each one listed also has its
// placement below, so a new prefab needs both entries.
FABS_MODULE(createMainView, createGBottom, createBackPopView, createTreasureIcon, createAwardView, createGuidePop);
// The voyage screen: its background "centred on (375, 667)", which "keeps this design position on every screen height".
FABS_PLACE(screen.larger(edge::every,
                         "the dock picture, 964 wide, runs 107 past both sides and 200 below a 1334 screen, the "
                         "backdrop 145 above a 1624 one's top, and the times plate 14 past the right edge"),
           createMainView);
// "The treasure cell", "a cell centred on its icon": no holder or place is given for it.
FABS_PLACE(row, createTreasureIcon);
// The reward banner is centred on its origin; the guide bubble stands at its origin.
FABS_PLACE(popup, createAwardView, createGuidePop);
// The back popup starts at the frame's top: its 546-high shared frame stands at the origin.
FABS_PLACE(centred, createBackPopView);
// `_gBottom`, "at `layout.getRelativeOffsetY(0)`", "receives the tabbed bottom panel of `createGBottom`, which is laid
// out in canvas coordinates down to the canvas's bottom edge".
FABS_PLACE(in("createMainView", "_gBottom").at(0, 0), createGBottom);
}  // namespace assets::fabs::active::treasureShipView::mainViewFabs
