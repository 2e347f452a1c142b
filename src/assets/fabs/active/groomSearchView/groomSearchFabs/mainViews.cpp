// The children's tournament's main views, for dispatching a child and for its fights, and their items.
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/tournamentParts.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

constexpr std::string_view kStand = "assets/newImage/scene/childBattle/image/9.png";

/// The scene, the row of child slots on its three stands and the group for the top ranks.
void addGallery(Handle root, Num sceneX) {
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/groomSearch/bg/bg2.jpg"))
      .at(sceneX, getRelativeOffsetMiddleY(667));
  auto stands = root.insertWithTag("GroupLan", newGroup()).at(0, getRelativeOffsetMiddleY(542));
  stands.insertWithTag("img_24", newImage(kStand)).at(375, 0);
  stands.insertWithTag("img_24_1", newImage(kStand)).at(125, 0);
  stands.insertWithTag("img_24_0", newImage(kStand)).at(625, 0);

  auto slots = root.insertWithTag("scrollGroom", newGroup()).at(375, getRelativeOffsetMiddleY(422));
  slots.insertWithTag("_CusListGroom", newRowList({.width = 750, .height = 320, .hAlign = 1, .columnGap = 0}));
  root.insertWithTag("_gTopRank", newGroup()).at(374.9999, 85.99927);
}

Handle addDispatchedChild(Handle root, std::string_view tag, Num panelHeight) {
  auto child = root.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetY(1069.37));
  child.insertWithTag("_gChild", newGroup()).at(234.4528, 0);
  auto info = child.insertWithTag("gChildInfo", newGroup()).at(624.4135, 160.3197);
  Sprite9Options panel{tournament::kTextPlate, {24, 50, 24, 50}, natural, panelHeight};
  info.insertWithTag("img_9_0", newSprite9Image(panel)).at(0, 10).alpha(0.6);
  RichTextOptions text{.size = 26, .width = 275.9104, .color = color::name, .align = 1, .yDis = "5"};
  info.insertWithTag("_txtChildInfo", newRichText(text)).at(102.5567, 12.5, Right);
  return child;
}

Handle addStatusStrip(Handle root) {
  auto strip = root.insertWithTag("gStatInfo", newGroup()).at(375, getRelativeOffsetMiddleY(649));
  strip.insertWithTag("img_9",
                      newSprite9Image({"assets/newImage/common/image9/img88.png", {24, 50, 24, 50}, 750, 141}));
  return strip;
}

Owned newStatusTip() { return tournament::newMessage({.text = "text label", .size = 26, .width = 590, .yDis = "5"}); }

/// Dispatch stage, full screen.
Prefab createDispatchMainView() {
  Prefab root;
  addGallery(root, 372.951);
  auto child = addDispatchedChild(root, "_gHasDispatch", 114);
  child.insertWithTag("_btnChange", common::newBtn_yellow::createBtn()).at(234.45, 208.9615);

  auto noChild = root.insertWithTag("_gNoChild", newGroup()).at(387.4501, getRelativeOffsetY(1187.564));
  noChild.insertWithTag("img_119", newImage("assets/newImage/scene/groomSearch/image/7.png")).at(0, -76.8431);
  noChild.insertWithTag("_btnAdd", newTintButton("assets/newImage/scene/servantQizhens/image/image7.png"));
  noChild.insertWithTag("_txtChildReturn", newText({.color = color::yellow})).at(0, 36.4126);

  auto status = addStatusStrip(root);
  status.insertWithTag("_rTxtTip5", newStatusTip()).at(0, -10);
  status.insertWithTag("_rTxtTip6", newBodyText({.size = 26})).at(0, 36);

  auto tipBox = root.insertWithTag("imgBTipBg1", newImage("assets/image/bg/bg238.png"));
  tipBox.at(791.5372, getRelativeOffsetY(1317.338), Right).sized(118.2847, 35.4918);
  TextOptions tip{
      .text = "WW", .size = 20, .color = {197, 197, 197}, .change_comp = tipBox, .change_w = 1, .change_ow = 31};
  root.insertWithTag("_txtBTip1", newText(tip)).at(740, getRelativeOffsetY(1328), BottomRight);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// Fight stage, full screen.
Prefab createFightMainView() {
  Prefab root;
  addGallery(root, 382.31);
  auto notice = addDispatchedChild(root, "gHasDispatch", 120).insertWithTag("gBtnNotice", newGroup()).at(647.01, 22.22);
  notice.insertWithTag("_btnNotice", newOverButton("assets/newImage/scene/groomSearch/btn/btn4.png"));
  notice.insertWithTag("_bmNotice", newIconCaption(56, kPlaceholder)).at(0, 30);

  auto status = addStatusStrip(root);
  status.insertWithTag("_btnMarriage", common::newBtn_yellow::createBtn()).at(0, 25);
  status.insertWithTag("_rTxtTip5", newStatusTip()).at(0, 8);
  root.insertWithTag("_gPlayBack", newGroup()).at(0, getRelativeOffsetMiddleY(737.86));
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// Child slot, from its top-left corner.
Prefab createGroomItem() {
  Prefab root;
  auto slot = root.insertWithTag("container_7", newContainer(250, 320)).anchor(TopLeft);
  slot.insertWithTag("_gRole", newGroup()).at(0, 30.8093).scaled(0.45);
  slot.insertWithTag("imgPen", newSprite9Image({kStand, {35, 125, 28, 125}})).at(0, 120);
  auto power = slot.insertWithTag("gPower", newGroup()).at(-0.9256973, 122.5139);
  power.insertWithTag("_imgPower", newImage("assets/image/scene/areaQuarter/newScene/1.png")).width(250.7234);
  power.insertWithTag("_rTxtPower", tournament::newMessage({.size = 22, .width = 238.1801})).at(0, 6);
  return root;
}

/// Top-rank row of the dispatch stage, around its origin.
Prefab createTopRankItem1() {
  return families::richTopRankRowOf(
      {{"_txtIndex", "1", -300}, {"_txtName", "2", -120}, {"_txtAttr", "3", 100}, {"_txtScore", "4", 240}});
}

/// Top-rank row of the fight stage, around its origin.
Prefab createTopRankItem2() {
  return families::richTopRankRowOf({{"_txtIndex", "1", -300}, {"_txtName", "2", -10}, {"_txtScore", "4", 240}});
}

/// Replay drawer; the origin is on the screen's left edge.
Prefab createMorePlayView() {
  constexpr std::string_view kBody = "assets/newImage/scene/groomSearch/image/15.png";
  constexpr std::string_view kArrow = "assets/newImage/scene/groomSearch/image/14.png";
  Prefab root;
  auto drawer = root.insertWithTag("Group_1255", newGroup()).at(32, 0).insertWithTag("_gDraw", newGroup());
  drawer.insertWithTag("_imgDrawBg", newSprite9Image({kBody, {20, 19, 20, 19}, 309, 133})).anchor(TopLeft);
  CusListOptions replays{.width = 300, .height = 125, .vAlign = 1, .columnGap = 2, .leftPadding = 25};
  drawer.insertWithTag("_CusListViewDraw", newRowList(replays)).at(3, 4, TopLeft);

  auto tab = root.insertWithTag("gBtn", newGroup()).at(22, 68.5);
  tab.insertWithTag("_btnOpen", newTintButton("assets/newImage/scene/groomSearch/image/13.png"));
  auto arrows = tab.insertWithTag("_gArrow", newGroup());
  arrows.insertWithTag("_imgOpen", newImage(kArrow)).at(22.28, -2, {0.5435, 0.4769}).mirrored();
  arrows.insertWithTag("_imgShou", newImage(kArrow)).at(16.79, 0);
  StrokeTextOptions caption{.text = "P L A Y",
                            .width = 24,
                            .color = color::highlight,
                            .strokeColor = {64, 29, 25},
                            .offset = 2,
                            .align = "center"};
  tab.insertWithTag("_txtOpen", newStrokeText(caption)).at(-4, 0);
  return root;
}

/// A replay's button, from its top-left corner.
Prefab createMorePlayItem() {
  Prefab root;
  Face rest{"assets/newImage/scene/groomSearch/image/5.png", kButtonInsets};
  Face pressed{"assets/newImage/scene/groomSearch/image/12.png", kButtonInsets};
  root.insertWithTag("_btnPlay", newButton({rest, pressed})).at(25.5, 59.5);
  TextOptions caption{.text = "Text\nLabel", .size = 28, .width = 45, .color = color::body, .align = "center"};
  root.insertWithTag("_txtText", newText(caption)).at(25.5, 59.5);
  return root;
}

}  // namespace

FABS_MODULE(createDispatchMainView, createFightMainView, createGroomItem, createTopRankItem1, createTopRankItem2,
            createMorePlayView, createMorePlayItem);
// The dispatch main view, "a full screen", its background "centred on the screen's middle through the middle placement
// function".
FABS_PLACE(screen.larger(edge::right, "the companion box's right end lies beyond the right edge"),
           createDispatchMainView);
// The fight main view, "a full screen", its background "kept at the screen's middle", the bar "inserted last, at (375,
// 39)".
FABS_PLACE(screen.larger(edge::right, "the background stands 7 right of the centre line"), createFightMainView);
// "A child slot: a plain clipping container `container_7` of 250 x 320, anchored at its top-left corner on the item's
// origin"; "250 wide, three across the screen".
FABS_PLACE(in("createDispatchMainView", "scrollGroom/_CusListGroom").box(250, 320), createGroomItem);
// "Into `_gTopRank` rows of `createTopRankItem1` (35 high each)" and "rows of `createTopRankItem2` (each 35 high)",
// each on its touch area, the texts on the row's axis: the first's "750 x 35 at the row's origin", the second's, that
// row without its attribute column, "750 x 35 centred on the row's origin". Where in the strip the controller sets the
// rows the design doesn't say: the first stands at the group's origin.
FABS_PLACE(in("createDispatchMainView", "_gTopRank").box(750, 35).centredOnOrigin(), createTopRankItem1);
FABS_PLACE(in("createFightMainView", "_gTopRank").box(750, 35).centredOnOrigin(), createTopRankItem2);
// "`_gPlayBack` takes the tree of `createMorePlayView`", whose "origin is the left edge of the screen".
FABS_PLACE(in("createFightMainView", "_gPlayBack"), createMorePlayView);
// "One play item of the drawer, placed from its top-left corner", its button and text "centred at (25.5, 59.5)": a
// cell 51 by 119 about that centre.
FABS_PLACE(in("createMorePlayView", "Group_1255/_gDraw/_CusListViewDraw").box(51, 119), createMorePlayItem);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
