// The screens of the yanwutan war.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/campViews.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/warCityDetail.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::active::yanwutanView::mainViewFabs {
namespace {

constexpr double kCityRowHeight = 232.47;

void addBestServantButton(Handle root) {
  auto best = families::addSideButton(root, "BestServant", "assets/newImage/scene/newStrongestServant/btn/cn_btn4.png",
                                      getRelativeOffsetY(1020));
  auto timer = best.insertWithTag("_gTime", newGroup()).at(0, 62);
  timer.insertWithTag("img_2", newImage("assets/newImage/common/image9/img25.png"));
  timer.insertWithTag("_txtTime", newText({.text = "00:00:00", .size = 22, .color = color::green}));
}

/// War view, full screen, over an empty group for one of the two maps.
Prefab createWarView() {
  Prefab root;
  root.insertWithTag("_gMap", newGroup());
  families::addVisitGroup(root);
  addBestServantButton(root);
  families::addNoServantTip(root, 1080);
  families::addServantPlace(root);
  families::addChatPlace(root);
  families::addServantBubble(root);
  families::addAttackGroup(root);

  auto strip = root.insertWithTag("_gTopInfo", newGroup()).at(375, 100);
  strip.insertWithTag("img_81", newSprite9Image({art::plate, {14, 91, 14, 91}, 564.22, 42.42}));
  strip.insertWithTag("_txtTopInfo", newText({.size = 22}));
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 280);
  root.insertWithTag("_gDownNotice", newGroup());
  families::addMiddleTip(root);
  families::addWarTopBar(root);
  families::addDetailButton(root);
  return root;
}

/// The local map, full screen: one fixed page of city rows.
Prefab createLocalMapView() {
  Prefab root;
  root.insertWithTag("_gMap", newGroup());
  root.insertWithTag("_gEffect", newGroup()).at(0.5 * W(), 0.5 * H());
  auto list =
      newCusList({.width = 750, .height = 1334, .lineGap = 6, .columnGap = 6, .topPadding = 50, .maskDisabled = true});
  root.insertWithTag("_gCity", newGroup()).at(0, -20).insertWithTag("_cusList", std::move(list)).anchor(TopLeft);
  return root;
}

/// The cross-server map, full screen: a column of art under a scrolling list of city rows.
Prefab createCsMapView() {
  Prefab root;
  families::addMapColumn(root.insertWithTag("_gMap", newGroup()).at(0.5 * W(), 0),
                         {"_imgTop", "_gLoopMap", "_imgDown"});
  root.insertWithTag("_imgTwoCity", newBackdrop("assets/newImage/scene/yanwutan/bg/bg12.jpg")).at(0.5 * W(), 0.5 * H());
  auto list =
      newColumnList({.width = 750, .height = getRelativeOffsetY(1334), .itemHeight = kCityRowHeight, .columnCount = 1});
  root.insertWithTag("gCity", newGroup()).insertWithTag("_cusList", std::move(list)).at(0, -1, TopLeft);
  root.insertWithTag("_gEffect", newGroup());
  return root;
}

/// A city row of either map, from its top-left corner.
Prefab createCityItem() {
  Prefab root;
  auto city = root.insertWithTag("_gCIty", newGroup()).at(160, 0);
  city.insertWithTag("_gImg", newGroup()).at(0, 90);
  city.insertWithTag("_gEffect", newGroup()).at(0, 90);

  auto plate = city.insertWithTag("_gInfo", newGroup()).at(0, 198);
  plate.insertWithTag("imgBg", newSprite9Image({art::plate, {8, 126, 8, 121}, 363.1, 97.66})).scaled(0.6963, 0.6232);
  plate.insertWithTag("_txtCityName", newRichText({.size = 20})).at(0, -13);
  plate.insertWithTag("_txtCityServantNum", newRichText({.size = 20})).at(0, 13);
  plate.insertWithTag("_imgMy", newSprite9Image({"assets/newImage/scene/yanwutan/tip/imgMy.png", {8, 34, 8, 34}}))
      .at(-115, 0)
      .scaled(0.8);

  city.insertWithTag("_touchRect2", newTouchArea(234.2, 56.41, color::white)).at(0, 170, Top);
  root.insertWithTag("_rect", newTouchArea(750, kCityRowHeight, color::white)).anchor(TopLeft);
  return root;
}

/// A city and its players, full screen.
Prefab createCityDetailView() {
  Prefab root;
  families::addCityDetailBackdrop(root);
  families::addCityInfo(root, "gTopInfo", "_gImgCity");
  families::addInkLines(root.child("gTopInfo"), {"_rtxt1", "_rtxt2", "_rtxt3"}, {families::kCityLinesX, 10}, 44, 24);
  families::addCityPlayerList(root, 900);
  families::addCityDetailControls(root);
  families::addOwnCityPanel(root, "_gMyInfo", {.hasImagePlace = true});
  return root;
}

/// A player of the city, from its top-left corner.
Prefab createPlayerItem() { return families::cityPlayerRow(); }

/// One of that player's servants, from its top-left corner.
Prefab createServantItem() { return families::cityServantRow(); }

/// Rank popup, around its origin, its frame raised.
Prefab createRankView() { return families::rankListPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// A row of the top-rank panel, centred on its origin.
Prefab createTopRankItem() { return families::sixColumnTopRankRow(); }

/// The two sides' scores, above its origin.
Prefab createTopRankView2() { return families::twoSideScorePanel(); }

/// Top-rank panel of the war view, laid out about its origin.
Prefab createTopRankView() { return families::expandableTopRankPanel(); }

/// A server's rank and score, centred on its origin.
Prefab createAreaRankItem() {
  Prefab root;
  families::addRankTexts(root, {{"_txtIndex", "100", -250}, {"_txtArea", "10001", 0}, {"_txtScore", "10001", 250}},
                         {.size = 22, .color = color::name});
  return root;
}

}  // namespace

FABS_MODULE(createWarView, createLocalMapView, createCsMapView, createCityItem, createCityDetailView, createPlayerItem,
            createServantItem, createRankView, createRankViewItem, createTopRankItem, createTopRankView2,
            createTopRankView, createAreaRankItem);
// The war view over an empty map group: "positions are in the design canvas; the root's origin is the screen's top-left
// corner".
FABS_PLACE(screen, createWarView);
// The city detail screen, over a "full-screen backdrop" whose top centre stands "on the centre line".
FABS_PLACE(screen, createCityDetailView);
// "One area rank row of three columns"; "whether the area rows of `createAreaRankItem` also go into `_gItem` and where
// they go otherwise ... are the controller's business", so no holder or place is given.
FABS_PLACE(row, createAreaRankItem);
// The rank list popup, laid out around its origin: its 1166-high shared frame is raised so that it reaches
// about as far above the origin as below it.
FABS_PLACE(popup, createRankView);
// One of "the two maps that the war view ... takes into its map group": the local map's list of city rows, "750 by
// 1334", stands in a group that "is raised a little", 20 above the group's origin, which is the screen's corner.
FABS_PLACE(in("createWarView", "_gMap").larger(edge::top, "the page of city rows is raised 20 above the top edge"),
           createLocalMapView);
// A top picture, a looping middle of two 1624-high tiles and a bottom picture, under a list as high as the screen.
FABS_PLACE(in("createWarView", "_gMap")
               .larger(edge::bottom,
                       "the map's column of art, an upper picture over two tiles of 1624 each and a lower picture, "
                       "runs on below the bottom edge while its list moves"),
           createCsMapView);
// "The war view ... offers the group `_gTopRank` for a top-rank panel": the tabbed expandable panel, the foot of its
// short form "just below the origin", and the two-side score panel, "centred above the origin", 750 wide, panels
// having "their origin on their centre line"; and "the controller puts rows from `createTopRankItem` into `_gItem`",
// the group "above the origin". No point of either group is given.
FABS_PLACE(in("createWarView", "_gTopRank"), createTopRankView);
FABS_PLACE(in("createWarView", "_gTopRank").box(750, 0).centredOnOrigin(display::kX), createTopRankView2);
// `_gItem`, "above the origin", "receives the rows", whose touch area, 618.06 x 30, is "centred on the row's origin".
// Where in the group the controller sets the first row, and the rows' step, the design doesn't say: the row stands
// centred on the group's origin until the controller lays the rows out.
FABS_PLACE(in("createTopRankView", "_gItem").centredOnOrigin(), createTopRankItem);
// "Each city row (`createCityItem`) is a 750-wide band 232.47 high", drawn from its top-left corner.
FABS_PLACE(in("createLocalMapView", "_gCity/_cusList").box(750, 232.47), createCityItem);
// "One player row: a card 170.4 high, centred 345.35 from the row's left edge, with the player's servant list under
// it", drawn from the row's top-left corner: a row 690.7 wide.
FABS_PLACE(in("createCityDetailView", "_cusList").box(690.7, 0).origin(0, 0), createPlayerItem);
// The servant rows go into that list, each from its top-left corner; the servant row's separator keeps its natural
// size, and its design gives it no width.
FABS_PLACE(in("createPlayerItem", "_cusList2").origin(0, 0), createServantItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::yanwutanView::mainViewFabs
