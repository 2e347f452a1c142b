// Canal building's channel map, its pieces and its dialogs.
#include "assets/fabs/active/canal/channelDialogs.hpp"
#include "assets/fabs/active/canal/channelMap.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::canal::canalMapViewFabs {
namespace {

constexpr std::string_view kRule = "选中图纸并点击地图格子即可修建/重建河道（需与已有河道接口相接）";

void addMap(Handle root) {
  constexpr int kHeight = 2491;
  addMapLayers(addScrollingMap(root, kHeight), -0.5 * kHeight,
               {
                   {"img1", 1, {863.39, 1428.89}, 1387, 953},
                   {"img3", 4, {1452.07, 780.34}, 1177, 1257},
                   {"img2", 2, {1492.45, 1406.9}, 1357, 1070},
                   {"img4", 3, {444.11, 834.85}, 890, 1154},
                   {"img5", 5, {999.75, 832.02}, 1388, 816},
               });
}

void addEntryRequirement(Handle root) {
  auto overlay = root.insertWithTag("_gNoPlayer", newGroup()).at(374.9999, 0.5 * H());
  overlay.insertWithTag("_rectMask", newDimmer(102)).at(0, -0.5 * H(), Top);
  overlay.insertWithTag("imgNoplayer", newImage("assets/image/scene/multiListRank/titlebox/titlebox7.png")).at(0, -17);
  RichTextOptions requirement{.text = "vip 3 or power 100 can join", .size = 26, .width = 546.34};
  overlay.insertWithTag("_richTextLimit", newRichText(requirement)).at(0, -18);
}

void addPlayerPanel(Handle root) {
  auto player = root.insertWithTag("_gPlayer", newGroup()).at(0, getRelativeOffsetY(1334));
  auto task = player.insertWithTag("gTask", newGroup()).at(90, -496);
  task.insertWithTag("_btnTask", newTintButton("assets/newImage/scene/canal/btn/btn2.png"));
  task.insertWithTag("_imgTaskRed", newImage(art::redCount)).at(39.1, -39.6);
  addDrawingSupply(player.insertWithTag("gAddDraw", newGroup()).at(660, -496), "txt_30");

  auto panel = player.insertWithTag("gBottom", newGroup()).at(375, 0);
  addDrawingPanel(panel);
  panel.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/21.png")).at(0, -277).sized(750, 71);
  panel.insertWithTag("txtTitle", newText({.text = "我的图纸", .size = 26, .color = {232, 210, 193}})).at(0, -280);

  auto drawings = panel.insertWithTag("gScroll", newGroup());
  drawings.insertWithTag("txtRule", newText({.text = kRule, .size = 22, .color = kRuleGrey})).at(0, -225);
  addDrawingStripBackground(drawings);
  addDrawingStrip(drawings, {-350, -140}, 700, 11, 11);
  drawings.insertWithTag("_btnUserProp", common::newBtn_yellow::createBtn()).at(0, -35);
  drawings.insertWithTag("_txtNoTip", newText({.text = "大人暂无图纸", .size = 26})).at(0, -140);
}

/// The map, full screen.
Prefab createMainView() {
  Prefab root;
  addMap(root);
  addEntryRequirement(root);
  addPlayerPanel(root);
  root.insertWithTag("gTop", common::topView2::createTopView()).at(375, 44.17004);

  auto controls = root.insertWithTag("gMid", newGroup()).at(0, 1334);
  auto details = controls.insertWithTag("gActiveDetails", newGroup()).at(90, -1270);
  details.insertWithTag("_btnActiveDetails", newTintButton("assets/newImage/common/button/btn26.png"));
  details.insertWithTag("_imgDetailsRed", newImage(art::redCount)).at(38.3, -35.1);
  addSideArrows(controls);
  return root;
}

/// A map cell, centred on its origin.
Prefab createBlockView() {
  Prefab root;
  addCellFrame(root.insertWithTag("_gBlock", newGroup()));
  return root;
}

/// A drawing's cell, centred on its origin.
Prefab createTuzhiView() { return drawingCell(); }

/// A city's cell, centred on its origin.
Prefab createCityView() { return cityCell(); }

/// A card of the drawing strip, centred on its origin.
Prefab createDrawView() { return drawingCard(); }

/// The count on a drawing card; the origin is the card's centre.
Prefab createDrawItem() { return drawingCountBadge(); }

/// A figure on the origin, under its chat bubble.
Prefab createPlayer() { return playerFigure(); }

/// A city and what connecting it brings, centred on the origin.
Prefab createCityDetailsView() {
  Prefab root;
  auto box = root.insertWithTag("_gBox", newGroup());
  box.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 946}));
  box.insertWithTag("imgBase", newPanel(668, 770, {40, 50, 40, 50})).at(0, 24.9978);
  addPlaceFrameTrim(box);
  addCityDescription(root);

  auto rewards = root.insertWithTag("gBottom", newGroup()).at(0, 175);
  addCityRewards(rewards.insertWithTag("gFix", newGroup()).at(0, -85), "固定获得：", "_gFixAward");
  rewards.insertWithTag("imgLine", newImage(kRewardSeparator));
  addCityRewards(rewards.insertWithTag("gRandom", newGroup()).at(0, 130), "随机获得：", "_gRandomAward");
  return root;
}

/// The scene for a completed region, around the origin.
Prefab createCutSceneAnimation() { return regionCutScene("assets/newImage/common/title/cn_title25.png", 90); }

/// The question before a channel is rebuilt, centred on the origin.
Prefab createRebuildView() { return rebuildDialog(); }

}  // namespace

FABS_MODULE(createMainView, createBlockView, createTuzhiView, createCityView, createDrawView, createDrawItem,
            createPlayer, createCityDetailsView, createCutSceneAnimation, createRebuildView);
// The canal's channel map, scrolling inside a full-screen scroll view, with the player panel along the bottom edge.
FABS_PLACE(screen, createMainView);
// "Where the pieces go, as the layer and field names pair them: block cells on `_gBlockLayer`, city cells on `_gCity`,
// player figures on `_gPeople`". Each layer's origin is the map's top-left corner, and the controller "positions the
// returned group in map coordinates", which no design gives: each piece stands at its layer's origin until the
// controller places it. A block cell is 122 by 122, laid out "around the group's origin as their centre".
FABS_PLACE(in("createMainView", "_cusScrollMap/_container/_gBlockLayer")
               .box(122, 122)
               .centredOnOrigin()
               .larger(edge::left | edge::top, "centred on the map's top-left corner until the controller places it"),
           createBlockView);
// A city cell is a cell of the same 122 by 122, laid out "around the group's origin as their centre", on `_gCity`.
FABS_PLACE(in("createMainView", "_cusScrollMap/_container/_gCity")
               .box(122, 122)
               .centredOnOrigin()
               .larger(edge::left | edge::top, "centred on the map's top-left corner until the controller places it"),
           createCityView);
// A player figure, on `_gPeople`, is laid out "around the figure's place with its bubble above": the figure that the
// controller puts into its empty `_gNpc` stands on that place, of a size that no design gives.
FABS_PLACE(in("createMainView", "_cusScrollMap/_container/_gPeople")
               .larger(edge::left | edge::top,
                       "the figure stands on the map's top-left corner, its bubble above, until the controller places "
                       "it"),
           createPlayer);
// A drawing card is 114 by 114, fitting the strip's height of 120, around its origin; its count badge lies in the
// lower right quarter of that card, whose origin is its centre.
FABS_PLACE(in("createMainView", "_cusScrollProp").box(114, 114, 57, 57), createDrawView, createDrawItem);
// No layer is named for the drawing cell: "their names tie them to cells, cities and marks, but no layer name does".
// It is shown alone.
FABS_PLACE(row, createTuzhiView);
// The city details popup's frame is built in place, centred on the origin; the rebuild dialog and the cut scene are
// laid out about the origin too, the cut scene's story line on a band centred on it.
FABS_PLACE(popup, createCityDetailsView, createRebuildView, createCutSceneAnimation);
}  // namespace assets::fabs::active::canal::canalMapViewFabs
