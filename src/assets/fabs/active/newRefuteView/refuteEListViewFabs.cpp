// The alliance knockout's second design: the list of all pairings, the rank awards and the rank popup.
#include "assets/fabs/common/families/allianceKnockout.hpp"

namespace assets::fabs::active::newRefuteView::refuteEListViewFabs {
namespace {

using namespace families;
using namespace families::knockout;

/// The elimination list, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/newRefute/bg/3.jpg")).at(0.5 * W(), 0.5 * H());
  addTopBar(root);
  auto title = root.insertWithTag("gTopBox", newGroup()).at(375, 99.27319);
  title.insertWithTag("imgBg", newImage("assets/newImage/scene/newRefute/image/image4.png"));
  title.insertWithTag("_txtTopTitle", newText({.color = color::highlight}));
  const ScrollViewOptions list{
      .width = 750, .height = getRelativeOffsetY(1211), .topPadding = -10, .horizontalScrollDisabled = true};
  root.insertWithTag("_cusScrollView_1", newCusScrollView(list)).at(-0.0118, 123, TopLeft);
  return root;
}

/// A round's title, centred on its origin.
Prefab createPkTitleItem() {
  Prefab root;
  root.insertWithTag("_gTitleBg", newGroup());
  root.insertWithTag("_txtTopTitle", newText({.text = "Top 4", .size = 20, .color = color::highlight}));
  return root;
}

/// A pairing, centred on its origin.
Prefab createPkItem() {
  Prefab root;
  auto addTeam = [&](std::string_view side, Num x) {
    auto team = root.insertWithTag(Joined("_gTeam", side), newGroup()).at(x, 0);
    team.insertWithTag(Joined("_gBg", side), newGroup());
    team.insertWithTag(Joined("_txtName", side), newText({.size = 20, .color = color::midGrey}));
  };
  addTeam("L", -90);
  addTeam("R", 90);
  return root;
}

/// The rank awards, full screen.
Prefab createRankAwardView() {
  Prefab root;
  auto background = root.insertWithTag("imgBg", newImage(art::page));
  background.at(0.5 * W(), 0.5 * H()).sized(750, getRelativeOffsetHeight(1334));
  addTopBar(root);

  auto middle = root.insertWithTag("gMid", newGroup()).at(0.5 * W(), 645.22);
  middle.insertWithTag("imgBg", newSprite9Image({art::pagePanel, {20, 20, 20, 20}, 708, getRelativeOffsetHeight(1006)}))
      .at(-0.0027, -507.9275, Top);
  const ScrollViewOptions awards{.width = 750,
                                 .height = getRelativeOffsetY(1006),
                                 .topPadding = 20,
                                 .bottomPadding = 10,
                                 .horizontalScrollDisabled = true};
  middle.insertWithTag("_scrollView", newScrollView(awards)).at(0, -503, Top);
  root.insertWithTag("_richTextTip", newRichText({.size = 20, .color = color::paleBlue})).at(375, 108.2983);

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0.5 * W(), getRelativeOffsetY(1229.95));
  bottom.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img26.png")).at(0, 28.0942).sized(750, 227);
  return root;
}

/// The rank popup, centred on its origin.
Prefab createRankView() {
  constexpr RankColumn kHeads[] = {
      {"_txtTopRank", "rank", -263},
      {"_txtTopName", "name", -106},
      {"_txtTopArea", "area", 80},
      {"_txtTopWin", "score", 232},
  };
  constexpr RankColumn kOwnLines[] = {
      {"_richTxtName", "name", -315.2488, -41.5409},
      {"_richTxtRank", "rank", -315.25, 11.5704},
      {"_richTxtArea", "area", 9.7411, -41.5407},
  };
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, -540.2969);
  frame.insertWithTag("img_236", newImage("assets/newImage/common/title/cn_title28.png"));

  auto middle = root.insertWithTag("gMid", newGroup()).at(0.0009, -85.0049);
  middle.insertWithTag("imgBg", newPanel(668, 855.5702, {40, 50, 40, 50})).at(0, -400, Top);
  middle.insertWithTag("rect_1", newPanel(668, 70, {20, 50, 20, 50})).at(0, -363);
  addRankTexts(middle, kHeads, {.size = 26, .y = -363, .color = color::highlight});
  middle.insertWithTag("_tableView", newDelayTableView({654, 770})).at(0, -323, Top);
  middle.insertWithTag("_txtNoTip", newText({.text = "no rank", .size = 26}));

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0.0009, 474.0016);
  bottom.insertWithTag("imgBg", newPanel(668, 140, {40, 50, 40, 50})).at(0, -70, Top);
  addRankRichTexts(bottom, kOwnLines, {.anchorX = 0, .anchorY = 0});
  return root;
}

/// A row of the rank popup, centred on its origin.
Prefab createRankItemView() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWWWWW", -106}, {"_txtArea", "10001W", 85}, {"_txtWin", "99999", 232}};
  return popupRow(-263, {.text = ""}, kColumns, 22);
}

}  // namespace

FABS_MODULE(createMainView, createPkTitleItem, createPkItem, createRankAwardView, createRankView, createRankItemView);
// The full-screen elimination list page, a title under the top bar over a scrolling view.
FABS_PLACE(screen, createMainView);
// The rank popup is centred on its origin, its frame at y -540.
FABS_PLACE(popup, createRankView);
// The full-screen rank award page, a tip over a scrolling plate.
FABS_PLACE(screen.larger(edge::bottom, "the bottom ornament reaches 38 below the bottom edge"), createRankAwardView);
// The round titles and the pairings, each centred on its origin, go one under the other on the list area's centre
// line, the two teams of a pairing 90 to either side of it.
FABS_PLACE(in("createMainView", "_cusScrollView_1").onCentreLine().centredOnOrigin(), createPkTitleItem);
FABS_PLACE(in("createMainView", "_cusScrollView_1").onCentreLine().centredOnOrigin(), createPkItem);
// One row of the table, the earlier rank row without its power column, centred on its touch area of 630 by 65.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankItemView);
}  // namespace assets::fabs::active::newRefuteView::refuteEListViewFabs
