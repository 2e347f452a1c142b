// The island's awards, ranks and previews.
#include "assets/fabs/active/dungeonLayouts.hpp"
#include "assets/fabs/active/plaiIslandView/islandArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::plaiIslandView::plaiIslandFabs2 {
namespace {

/// Award popup with four tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardPopup({.tabs = {{"tab1", 106}, {"tab2", 270.5}, {"tab3", 435}, {"tab3", 589.5}},
                                      .dots = {{1, 176}, {2, 340}},
                                      .panelWidth = families::kWideAwardPanel,
                                      .backdrop = families::kOffCentreBackdrop});
  dungeon::addAwardList(root);
  return root;
}

/// Rank row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// A card up to its empty group `_gAward`.
Prefab previewCard(Num height, std::string_view figureTag, std::string_view boxTag) {
  Prefab root;
  families::addNpcCard(root).height(height);
  families::addNpcScene(root, "assets/newImage/scene/plaiIsland/bg/bg5.jpg");
  families::addNpcWindow(root, {0, 29.3}, figureTag).at(35, 21).sized(608, 316);
  root.insertWithTag(boxTag, newImage(kBox)).at(520, 186);
  auto info = root.insertWithTag("gInfo", newGroup()).at(339.5, 303);
  info.insertWithTag("img_172", newImage("assets/newImage/scene/flagBattle/img29.png"));
  info.insertWithTag("_txtInfo",
                     newRichText({.size = 22, .width = 550, .color = color::name, .align = 0.5, .yDis = "5"}));
  root.insertWithTag("_gAward", newGroup()).at(22.9, 383.2);
  return root;
}

/// An event and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() {
  Prefab root = previewCard(489.0394, "_gImgNpc", "_img_box");
  auto line = families::addNpcTipStrip(root.exposed("_gAward"), "gRightTip1");
  line.insertWithTag("_txtTip1", newBodyText()).at(13, 0, Left);
  line.insertWithTag("_gIcon1", newGroup()).at(families::kCentredIcons.at);
  return root;
}

/// The boss, what it yields and its rules; the origin is the card's top-left corner.
Prefab createPreviewBossItem() {
  Prefab root = previewCard(664.0471, "gImgNpc", "img_box");
  auto figure = root.child("container_5").child("gImgNpc");
  figure.insertWithTag("img_1304", newImage("assets/newImage/scene/plaiIsland/dynamic/event1/301.png")).sized(750, 580);
  figure.insertWithTag("img_122", newImage(kBossTag)).at(0, 49);
  for (int i = 0; i < 3; ++i) families::addNpcTip(root.exposed("_gAward"), i + 1, {{319.5, 20}, 1}).at(0, 50 * i);

  auto rules = root.insertWithTag("_g_text", newGroup()).at(339.5, 540);
  rules.insertWithTag("img_1", newImage("assets/newImage/scene/newMultiActive/image/topLine.png")).at(0, 15);
  rules.insertWithTag("_txt_title", newText({.size = 28, .color = color::body})).anchor(Top);
  rules.insertWithTag("_txt_rule", newBodyText({.width = 640, .yDis = "5"})).at(0, 47.5, Top);
  return root;
}

}  // namespace

FABS_MODULE(createAwardView, createRankViewItem, createPreviewItem, createPreviewBossItem);
// "The reward-preview card of the island's boss: the card of `createPreviewItem`", whose "origin is its top-left
// corner", for the award popup's one list, `_CusListPre`, which this module supplies with "rank rows ... and preview
// cards"; "its background `_imgBg` is 664.0471 high".
// As wide as that card, 678 about its picture window's centre line at x 339.
FABS_PLACE(in("createAwardView", "_CusListPre").box(678, 664.0471), createPreviewBossItem);
// The island's award popup, "the tabbed award popup" "with four tabs", full screen.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"), createAwardView);
// A reward-preview card whose "origin is its top-left corner", its picture window "centred at (339, 180)": a card 678
// wide about that centre line.
FABS_PLACE(in("createAwardView", "_CusListPre").box(678, 0).origin(0, 0), createPreviewItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createAwardView", "_CusListPre").box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::plaiIslandView::plaiIslandFabs2
