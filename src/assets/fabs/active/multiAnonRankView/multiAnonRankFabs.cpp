// The rank board across servers that shows no names.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::multiAnonRankView::multiAnonRankFabs {
namespace {

void addRankPanel(Handle root) {
  auto panel = root.insertWithTag("_g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  auto strip = panel.insertWithTag("_g_show", newGroup()).at(280.6027, -464.9779);
  strip.insertWithTag("_g_show1", newGroup());
  strip.insertWithTag("imgTipBg", newImage("assets/newImage/common/image9/img30.png"))
      .at(195.3957, 68.4037, Right)
      .sized(592.9195, 38.2984);
  strip.insertWithTag("_txt_showtip", newText({.color = color::body})).at(80.091, 68.4037, Right);

  panel.insertWithTag("imgBg", newImage("assets/newImage/common/bg/4.jpg")).at(0, -29).sized(750, 503.9819);
  panel.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/6.png")).at(-0.88, -299.0565).sized(750, 71);
  panel.insertWithTag("imgRowBg", newImage(art::veil)).at(0, -266.6677, Top).sized(750, 42.9891);
  panel.insertWithTag("_img_mybg", newImage(art::veil)).anchor(Bottom).sized(750, 42.9891).alpha(0.6);
  int number = 0;
  for (double x : {-311.0, -136.0, 62.0, 264.0005}) {
    panel.insertWithTag(Joined("txt_row", ++number), newText({.color = color::highlight})).at(x, -245.1732);
  }
  panel.insertWithTag("_g_myRank", newGroup()).at(-370.1264, -46.6128);
  panel.insertWithTag("_txt_detail", newText({.size = 26})).at(0, -300.3734);
  panel.insertWithTag("_txt_none", newText({.color = color::grey})).at(0, -131.4944);
  panel.insertWithTag("_cl_perRank", newColumnList({.width = 742, .height = 170})).at(0, -216.4944, Top);
}

/// Main screen.
Prefab createMainView() {
  Prefab root;
  auto background = root.insertWithTag("_g_bg", newGroup()).at(375, 667);
  background.insertWithTag("imgBg", newImage("assets/image/scene/alliance/bg/bg2.jpg")).sized(750, 1624);
  root.insertWithTag("_btn_detail", newTintButton("assets/newImage/common/button/btn26.png"))
      .at(82.5002, 92.92529)
      .scaled(1.2);
  root.insertWithTag("_g_topRank", newGroup()).at(374.9998, 165.5881);
  auto tip = root.insertWithTag("_g_tip", newGroup()).at(370.978, getRelativeOffsetMiddleY(694.9025));
  tip.insertWithTag("imgBg", newImage(art::shade)).sized(650, 180);
  tip.insertWithTag("_txt_tip", newBodyText({.size = 26, .width = 687.4601, .align = 0.5, .yDis = "8"}));
  addRankPanel(root);
  root.insertWithTag("_g_top", common::topView9::createTopView()).at(375, 38);
  return root;
}

/// A rank row, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// The guide, centred on the origin, and the place for a speech bubble.
Prefab createGuideComp() {
  Prefab root;
  root.insertWithTag("imgNpc", newImage("assets/newImage/scene/ovuCoinPush/dynamic/npc1/1.png")).scaled(0.8);
  root.insertWithTag("_g_chat", newGroup()).at(166.7367, -214.3892);
  return root;
}

/// A row of the main screen's list, from its top-left corner.
Prefab createPerRankItem() {
  constexpr Point kCentre{314.3169, 27.0917};
  constexpr families::RankColumn kColumns[] = {
      {"txtRow1", "100", -257.9995},
      {"txtRow2", "10001", -82.9995},
      {"txtRow3", "10001", 116.8745},
      {"txtRow4", "10001", 325.8693},
  };
  Prefab root;
  families::addRankTexts(root.insertWithTag("_gItemRow", newGroup()).at(kCentre), kColumns,
                         {.size = 22, .color = color::name});
  families::addRankRowTouchArea(root).at(kCentre).height(34.7644);
  return root;
}

/// One of the leading ranks, centred on its origin.
Prefab createTopRankItem() {
  constexpr families::RankColumn kColumns[] = {
      {"_txtIndex", "100", -267},
      {"_txtArea", "10001", 0},
      {"_txtScore", "10001", 265, 0, families::kNearCenter},
  };
  Prefab root;
  families::addRankTexts(root, kColumns, {.size = 22, .color = color::name});
  return root;
}

/// The marks for showing and for hiding, on one spot by the origin.
Prefab createShowComp() {
  Prefab root;
  root.insertWithTag("_img_show", newImage("assets/newImage/common/button/btn90_over.png")).at(5.2925, 6.0188);
  root.insertWithTag("_img_hide", newImage("assets/newImage/common/button/btn90.png")).at(5.2925, 6.0188);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createRankViewItem, createGuideComp, createPerRankItem, createTopRankItem, createShowComp);
// "The guide figure" with "the holder for its speech bubble"; "where the guide figure is placed" is left open, so it
// is shown alone.
FABS_PLACE(row, createGuideComp);
// The main screen, full screen in screen coordinates.
FABS_PLACE(screen.larger(edge::right | edge::top | edge::bottom,
                         "the bottom panel's picture reaches 223 below the bottom edge, the show strip 101 past the "
                         "right, and the backdrops above the top"),
           createMainView);
// A row of the personal rank list, with its origin at its top-left corner.
// Its columns' group stands "at (314.3169, 27.0917)", the middle of its touch area: a row 628.6338 wide.
FABS_PLACE(in("createMainView", "_cl_perRank").box(628.6338, 0).origin(0, 0), createPerRankItem);
// `_g_topRank`, the "holder for the top ranks", takes "the top-rank row, centred on its origin".
FABS_PLACE(in("createMainView", "_g_topRank").centredOnOrigin(), createTopRankItem);
// `_g_show1`, the "holder for the show or hide mark", takes the mark at its origin.
FABS_PLACE(in("createMainView", "_g_show1"), createShowComp);
// The rank row in the common four-column form, 630 by 65 and centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::multiAnonRankView::multiAnonRankFabs
