// Water diversion's channel map and the pieces that go onto it.
#include "assets/fabs/active/canal/channelMap.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::southToNorthView::southToNorthMapViewFabs {
namespace {

/// The upper half is a painting with the dam; the lower half is played on.
void addMap(Handle root) {
  constexpr int kHalf = 3106, kQuarter = 1553;
  auto map = canal::addScrollingMap(root, 2 * kHalf);
  auto upper = map.insertWithTag("_gBg2", newGroup()).at(-0.5 * canal::kMapWidth, -kHalf);
  auto addPainting = [&](std::string_view tag, std::string_view path, Anchor corner) {
    upper.insertWithTag(tag, newImage(path)).at(0, kQuarter, corner).sized(canal::kMapWidth, kQuarter);
  };
  addPainting("img_16_0", "assets/newImage/scene/southToNorth/bg/mapBg/1.jpg", BottomLeft);
  addPainting("img_1", "assets/newImage/scene/southToNorth/bg/mapBg/2.jpg", TopLeft);
  upper.insertWithTag("img_547_0", newImage("assets/newImage/scene/southToNorth/other/dam.png")).at(987.54, 2667.84);

  canal::addMapLayers(map, 0,
                      {
                          {"img1", 1, {835.46, 2175.74}, 1387, 953},
                          {"img3", 3, {443, 1519.45}, 890, 1154},
                          {"img7", 7, {1510.29, 762.99}, 1070, 950},
                          {"img4", 4, {1452.07, 1462.34}, 1177, 1257},
                          {"img2", 2, {1513.87, 2051.53}, 1357, 1070},
                          {"img6", 6, {636.78, 829.95}, 1274, 983},
                          {"img5", 5, {996, 1524}, 1388, 816},
                      });
}

/// What takes the player panel's place on another's map.
void addVisitorControls(Handle root) {
  auto controls = root.insertWithTag("_gOtherMap", newGroup()).at(0, getRelativeOffsetY(1334));
  auto back = controls.insertWithTag("_gBack", newGroup()).at(660, -170);
  back.insertWithTag("_gBackBg", newGroup());
  back.insertWithTag("_gBackText", newGroup()).at(0, 45);

  auto explore = controls.insertWithTag("_gPropExplore", newGroup()).at(660, -185);
  auto exploreButton = explore.insertWithTag("_gBtnPropExplore", newGroup());
  exploreButton.insertWithTag("_gImgBtnBg", newGroup());
  exploreButton.insertWithTag("_gImgText", newGroup()).at(0, 45);

  auto strip = controls.insertWithTag("gBottom", newGroup()).at(375, 0);
  strip.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/bg/4.png", {5, 5, 5, 5}, 750, 45}))
      .anchor(Bottom);
  strip.insertWithTag("_txtTip1", newText({.size = 22})).at(370, -20, Right);
}

/// A button with a caption and a count, whose tags are formed from `name`: `_gMark`, `_btnMark`, `_txtMarkTimes`...
void addTool(Handle tools, std::string_view name, Num x, std::string_view button, std::string_view caption) {
  auto tool = tools.insertWithTag(Joined("_g", name), newGroup()).at(x, 0);
  tool.insertWithTag(Joined("_btn", name), newOverButton(button, {.overScale = 0.9})).width(133);
  tool.insertWithTag(Joined("_g", name, "Txt"), newGroup()).at(0, 45).insertWithTag("imgCaption", newImage(caption));
  auto badge = tool.insertWithTag(Joined("_g", name, "Red"), newGroup()).at(40, -40);
  badge.insertWithTag("imgRed", newImage(art::redCount)).scaled(1.3);
  badge.insertWithTag(Joined("_txt", name, "Times"), newText({.text = "10", .size = 22}));
}

void addToolsAndDrawings(Handle panel) {
  auto row = panel.insertWithTag("gScroll", newGroup());
  auto tools = row.insertWithTag("_gMyBtn", newGroup()).at(0, -140);
  addTool(tools, "Mark", -300, "assets/newImage/scene/southToNorth/btn/btn2.png",
          "assets/newImage/scene/southToNorth/title/cn_title2.png");
  addTool(tools, "Explore", -195, "assets/newImage/scene/southToNorth/btn/btn4.png",
          "assets/newImage/scene/southToNorth/title/cn_title4.png");
  tools.insertWithTag("_imgLine", newSprite9Image({"assets/newImage/common/line/line8.png", {24, 0, 24, 0}}))
      .at(-123, 0);

  auto drawings = row.insertWithTag("_gScrollProp", newGroup()).at(-110, -140);
  canal::addDrawingStrip(drawings, {0, 0}, 465, 5, 6);
  drawings.insertWithTag("_txtNoTip", newText({.text = "XXXXXX", .size = 26})).at(230, 0);
}

void addPlayerPanel(Handle root) {
  auto player = root.insertWithTag("_gPlayer", newGroup()).at(0, 1334);
  auto supply = player.insertWithTag("_gAddDraw", newGroup()).at(659.9994, getRelativeOffsetY(-495));
  canal::addDrawingSupply(supply, "_txtFive");

  auto panel = player.insertWithTag("gBottom", newGroup()).at(375, getRelativeOffsetY(0));
  canal::addDrawingPanel(panel);
  panel.insertWithTag("imgTabBg", newImage("assets/newImage/scene/southToNorth/image/image8.png", 0, -277))
      .sized(750, 69);
  ScrollViewOptions tabs{.width = 750, .height = 60, .verticalScrollDisabled = true};
  panel.insertWithTag("_cusScrollTab", newCusScrollView(tabs)).at(-375, -275, Left);
  TextOptions rule{.text = "XXXXXXXXXXXXXXXX", .size = 22, .color = canal::kRuleGrey};
  panel.insertWithTag("_txtScrollTip1", newText(rule)).at(0, -225);
  canal::addDrawingStripBackground(panel);
  addToolsAndDrawings(panel);
  panel.insertWithTag("_btnUserProp", common::newBtn_yellow::createBtn()).at(0, -35);
}

void addMessageButton(Handle root) {
  auto button = root.insertWithTag("_gBtnMsg", newGroup()).at(90, getRelativeOffsetY(839));
  button.insertWithTag("imgBg", newImage("assets/newImage/scene/southToNorth/btn/btn9.png"));
  auto caption = button.insertWithTag("_gImg", newGroup());
  caption.insertWithTag("imgCaption", newImage("assets/newImage/scene/southToNorth/title/cn_title15.png")).at(0, 48);
  button.insertWithTag("_imgMsgRed", newImage(art::redCount)).at(39.9, -44.1);
}

/// The map, full screen.
Prefab createMainView() {
  Prefab root;
  addMap(root);
  addVisitorControls(root);
  canal::addSideArrows(root.insertWithTag("gMid", newGroup()).at(0, 1334)).at(0, getRelativeOffsetY(0));

  auto markTip = root.insertWithTag("_gMarkTip", newGroup()).at(375, 274);
  markTip.insertWithTag("imgBg", newSprite9Image({"assets/image/bg/bg24.png", {14, 50, 14, 50}, 490, 60}));
  markTip.insertWithTag("_rTxtMarkTip", newRichText({.size = 22}));

  addPlayerPanel(root);
  for (auto holder : {"_gNoticeGroup", "_gTopRank", "_gChatGroup", "_gNoActive"})
    root.insertWithTag(holder, newGroup());
  addMessageButton(root);
  root.insertWithTag("gTop", common::topView2::createTopView()).at(375, 44.17004);
  return root;
}

/// A member's tab in the player panel, centred on its origin.
Prefab createTeamTabView() {
  Prefab root;
  root.insertWithTag("_btnTab", newOverButton("assets/newImage/scene/southToNorth/btn/btn12.png")).sized(205, 53);
  root.insertWithTag("_txtTip1", newText({.text = "WWWWWWWW", .size = 20, .color = color::name})).at(0, -10);
  root.insertWithTag("_txtTip2", newText({.size = 20, .color = color::name})).at(0, 10);
  auto captain = root.insertWithTag("_gImgCaptain", newGroup()).at(77, 0);
  captain.insertWithTag("_imgCaptain", newImage("assets/newImage/scene/southToNorth/tip/tip1.png"));
  captain.insertWithTag("img_5", newImage("assets/newImage/scene/southToNorth/title/cn_title10.png", 6.776, -7.0862));
  return root;
}

/// A map cell, centred on its origin.
Prefab createBlockView() {
  Prefab root;
  root.insertWithTag("_gBlock", newGroup());
  canal::addCellFrame(root);
  return root;
}

/// A free cell, centred on its origin.
Prefab createSpaceView() {
  Prefab root;
  canal::addCellFrame(root);
  return root;
}

/// A drawing's cell, centred on its origin.
Prefab createTuzhiView() { return canal::drawingCell(); }

/// A city's cell, centred on its origin.
Prefab createCityView() { return canal::cityCell(); }

/// The holders of a city's mark, just above the origin.
Prefab createCityMark() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(0, -25);
  root.insertWithTag("_gImgText", newGroup()).at(0, -33);
  return root;
}

/// The panel for marking a city, centred on its origin.
Prefab createMarkView() {
  Prefab root;
  root.insertWithTag("img_4_0", newImage("assets/newImage/scene/southToNorth/image/image1.png"));
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_txtInfo1", newText({.size = 22})).at(0, -15);
  info.insertWithTag("_rTxtInfo2", newRichText({.size = 22, .color = color::warning})).at(0, 15);

  auto priority = root.insertWithTag("_gPriority", newGroup()).at(-60, 0);
  priority.insertWithTag("_btnPriority", newOverButton("assets/newImage/scene/southToNorth/btn/btn5.png"))
      .anchor(Right);
  priority.insertWithTag("_gImgTxt1", newGroup()).at(-45, 0);

  auto secondary = root.insertWithTag("_gSecondary", newGroup()).at(60, 0);
  secondary.insertWithTag("_btnCancle", newOverButton("assets/newImage/scene/southToNorth/btn/btn6.png")).anchor(Left);
  secondary.insertWithTag("_gImgTxt2", newGroup()).at(45, 0);
  return root;
}

/// A card of the drawing strip, centred on its origin.
Prefab createDrawView() { return canal::drawingCard(); }

/// The count on a drawing card; the origin is the card's centre.
Prefab createDrawItem() { return canal::drawingCountBadge(); }

/// A figure on the origin, under its chat bubble.
Prefab createPlayer() { return canal::playerFigure(); }

}  // namespace

FABS_MODULE(createMainView, createTeamTabView, createBlockView, createSpaceView, createTuzhiView, createCityView,
            createCityMark, createMarkView, createDrawView, createDrawItem, createPlayer);
// The channel map: its scroll view, `_gOtherMap` "on the bottom edge" and the player panel "at the fixed y 1334".
FABS_PLACE(screen, createMainView);
// The mark panel, which the controller sets on the map by its city: shown about its origin.
FABS_PLACE(popup, createMarkView);
// "Where the pieces go, as the layer and field names pair them: block cells on `_gBlockLayer`, city cells on `_gCity`,
// player figures on `_gPeople`". Each layer's origin lies on the map's left edge, 3106 down it at its middle height,
// and the controller "positions the returned group in map coordinates", which no design gives: each piece stands at
// its layer's origin, below what shows of the map as it opens, until the controller places it. A block cell is 122 by
// 122, laid out "around the group's origin as their centre".
FABS_PLACE(in("createMainView", "_cusScrollMap/_container/_gBlockLayer")
               .box(122, 122)
               .centredOnOrigin()
               .larger(edge::left | edge::bottom,
                       "centred on the map's left edge, 3106 down it, until the controller places it"),
           createBlockView);
// A city cell is a cell of the same 122 by 122, laid out "around the group's origin as their centre", on `_gCity`.
FABS_PLACE(in("createMainView", "_cusScrollMap/_container/_gCity")
               .box(122, 122)
               .centredOnOrigin()
               .larger(edge::left | edge::bottom,
                       "centred on the map's left edge, 3106 down it, until the controller places it"),
           createCityView);
// A player figure, on `_gPeople`, is laid out "around the figure's place with its bubble above": the figure that the
// controller puts into its empty `_gNpc` stands on that place, of a size that no design gives.
FABS_PLACE(in("createMainView", "_cusScrollMap/_container/_gPeople")
               .larger(edge::left | edge::bottom,
                       "the figure stands on the map's left edge, 3106 down it, until the controller places it"),
           createPlayer);
// A drawing card is 114 by 114, fitting the strip's height of 120, around its origin; its count badge lies in the
// lower right quarter of that card, whose origin is its centre.
FABS_PLACE(in("createMainView", "_cusScrollProp").box(114, 114, 57, 57), createDrawView, createDrawItem);
// The team-tab strip `_cusScrollTab` is "returned empty for the tabs of `createTeamTabView`": a tab about 205 by 53,
// its two text lines centred on it.
FABS_PLACE(in("createMainView", "_cusScrollTab").box(205, 53, 102.5, 26.5), createTeamTabView);
// "The layer or place where the controller puts the space cell, the drawing cell, the city mark and the mark panel"
// is left open: "their names tie them to cells, cities and marks, but no layer name does". Each is shown alone.
FABS_PLACE(row, createSpaceView, createTuzhiView, createCityMark);
}  // namespace assets::fabs::active::southToNorthView::southToNorthMapViewFabs
