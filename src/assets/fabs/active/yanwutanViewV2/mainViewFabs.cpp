// The screens of the yanwutan war's second edition.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/campViews.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/warCityDetail.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::active::yanwutanViewV2::mainViewFabs {
namespace {

void addSoldierTalk(Handle root) {
  auto talk = root.insertWithTag("_gMidChat", newGroup()).at(130, 0.4953 * H());
  talk.insertWithTag("img_81_0", newImage("assets/newImage/scene/yanwutanV2/image/img3.png"))
      .at(-60, 170)
      .sized(113, 271);
  talk.insertWithTag("img_81", newImage(art::bubble)).at(-100, -20, Left).sized(235.22, 122.26);
  talk.insertWithTag("_rtxtSoldierTalk1", newRichText({.size = 22, .width = 225.92, .align = 0.5, .yDis = "5"}))
      .at(-95, -68, TopLeft);
  talk.insertWithTag("_rtxtSoldierTalk2", newRichText({.size = 22, .width = 94, .yDis = "10"})).at(18, -36, Top);
}

void addServantTalk(Handle root) {
  auto bubble = root.insertWithTag("_gServantTip", newGroup()).at(0.74 * W(), getRelativeOffsetY(940));
  bubble.insertWithTag("_imgServantTip", newImage("assets/newImage/common/other/dialog7.png"));
  bubble.insertWithTag("_rtxtServantTalk", newRichText({.size = 22, .width = 303.76, .align = 0.5, .yDis = "10"}))
      .at(0, -8);
}

void addTopStrip(Handle root) {
  auto strip = root.insertWithTag("_gTopInfo", newGroup()).at(375, 100);
  strip.insertWithTag("img_81", newSprite9Image({"assets/newImage/common/image9/img89.png", {10, 315, 10, 252}}))
      .at(0, -26, Top)
      .height(81.43);
  strip.insertWithTag("_txtTopInfo", newRichText({.width = 520.25, .align = 0.5})).at(0, -14, Top);
}

/// War view, full screen, over an empty group for the map.
Prefab createWarView() {
  Prefab root;
  root.insertWithTag("_gMap", newGroup());
  families::addVisitGroup(root, "_gVisit", 0.8, {161, 77, 53});
  families::addNoServantTip(root, 1080);
  families::addServantPlace(root);
  addSoldierTalk(root);
  families::addChatPlace(root);
  addServantTalk(root);
  families::addAttackGroup(root, newTintButton("assets/newImage/common/button/btn65.png"),
                           "assets/newImage/common/tip/tip57.png", "assets/newImage/common/tip/tip56.png");
  addTopStrip(root);
  root.insertWithTag("_gTopRank", newGroup()).at(0.5 * W(), 315);
  root.insertWithTag("_gDownNotice", newGroup());
  families::addMiddleTip(root);
  families::addWarTopBar(root);
  families::addDetailButton(root).at(55, 120).scaled(0.9);
  return root;
}

/// The map, one picture centred on the screen.
Prefab createMapView() {
  Prefab root;
  auto map = root.insertWithTag("_gMap", newGroup()).at(0.5 * W(), 0.5 * H());
  map.insertWithTag("img_478", newImage("assets/newImage/scene/yanwutanV2/image/imgMap.jpg")).sized(750, 1624);
  return root;
}

void addCityInfo(Handle root) {
  auto picture = families::addCityInfo(root, "_gTopInfo", "_gImgCity");
  picture.insertWithTag("imgBuild", newImage("assets/newImage/scene/yanwutan/cityIcon/2.png"));
  auto info = root.exposed("_gTopInfo");
  info.insertWithTag("_rtxt1", newRichText({.color = color::ink})).at(families::kCityLinesX, 44, BottomLeft);
  info.insertWithTag("_rtxt2", newRichText({.color = color::ink})).at(families::kCityLinesX, 92, BottomLeft);

  auto detail = info.insertWithTag("_gDetail", newGroup()).at(265, 10);
  detail.insertWithTag("_btnDetail", newImage("assets/image/scene2/show/image/img37.png"));
  auto buffs = detail.insertWithTag("_gAdd", newGroup());
  buffs
      .insertWithTag("img_265", newSprite9Image({"assets/newImage/common/bg/32.png", {50, 87, 18, 13}, 241.26, 128.23}))
      .at(-24, -20, TopRight);
  buffs.insertWithTag("_gBuff", newGroup()).at(-250, -4);
}

/// A city and its players, full screen.
Prefab createCityDetailView() {
  Prefab root;
  families::addCityDetailBackdrop(root, 1592.69);
  families::addCityPlayerList(root, 870, 5);
  root.insertWithTag("img_2", newImage("assets/newImage/common/image9/img92.png"))
      .at(31.39, getRelativeOffsetY(families::kCityListTop + 870), BottomLeft)
      .width(687.22);
  addCityInfo(root);
  families::addCityDetailControls(root);
  return root;
}

/// A player of the city, from its top-left corner.
Prefab createPlayerItem() {
  Prefab root;
  root.insertWithTag("img_4", newImage("assets/newImage/scene/yanwutan/image/img4.png")).anchor(TopLeft).height(156.02);
  root.insertWithTag("imgHeadBg", newImage("assets/image/headBg/headBg1.png")).at(110, 78).scaled(0.79);
  root.insertWithTag("_gHead", newGroup()).at(110, 78).scaled(0.8);
  families::addCityRankBadge(root, {.hasImagePlace = true}).at(42, 34);
  families::addCityPlayerLines(root.insertWithTag("gInfo", newGroup()).at(195, -5));
  return root;
}

/// A masked figure about the origin, under its name plate.
Prefab createServantItem() {
  Prefab root;
  root.insertWithTag("Mask_4", cui::newGroup())
      .mask("assets/image/other/mask2.jpg")
      .insertWithTag("_gServant", newGroup());
  auto plate = root.insertWithTag("gNameAll", newGroup()).at(0, -220).scaled(0.8);
  plate.insertWithTag("img_8", newImage("assets/newImage/scene/yanwutanV2/image/img1.png"));
  plate.insertWithTag("_gName", newGroup()).at(0, -4).scaled(1.2);
  return root;
}

/// Rank popup, around its origin, its frame raised.
Prefab createRankView() { return families::rankListPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

/// A row of the top-rank panel, centred on its origin.
Prefab createTopRankItem() { return families::sixColumnTopRankRow(); }

/// The two sides' scores, above its origin.
Prefab createTopRankView2() { return families::twoSideScorePanel(); }

/// Top-rank panel of the war view, laid out about its origin.
Prefab createTopRankView() {
  Prefab root = families::expandableTopRankPanel(
      {.tallHeight = 247.89, .addHintPlate = [](Handle hint) {
         hint.insertWithTag("img_550", newImage("assets/newImage/scene/waibangCome/image/img14.png")).anchor(Top);
       }});
  root.exposed("_gShowDetail").at(260, 206);
  root.exposed("_txtTip").at(4, 6);
  return root;
}

}  // namespace

FABS_MODULE(createWarView, createMapView, createCityDetailView, createPlayerItem, createServantItem, createRankView,
            createRankViewItem, createTopRankItem, createTopRankView2, createTopRankView);
// The war screen, and the city detail screen over a full-screen background.
FABS_PLACE(screen, createWarView, createCityDetailView);
// "One servant figure clipped by a mask, with a name plate above it"; "which rows fill the city detail's `_cusList`"
// is left to the controller, and no size or holder is given.
FABS_PLACE(row, createServantItem);
// The rank list popup, laid out around its origin: its 1166-high shared frame is raised so that it reaches
// about as far above the origin as below it.
FABS_PLACE(popup, createRankView);
// The war view's `_gMap`, "at the root's origin, at the back: the place for the map of `createMapView`", whose own
// group holds the map image "at the screen's middle".
FABS_PLACE(in("createWarView", "_gMap"), createMapView);
// `_gTopRank` is "the place for the top-rank panel `createTopRankView`", "empty: the place for the top-rank panel" at
// x `0.5 * _W`: the panel, laid out about its origin, stands on the place, as the compact top-rank panels of the yard
// and training maps stand on theirs. Its rows go into `_gItem`, as in the first edition. The two-side score panel,
// the first edition's "centred above the origin", 750 wide on its centre line, is not named for the place: it goes
// into the group as there.
FABS_PLACE(in("createWarView", "_gTopRank").at(0, 0), createTopRankView);
FABS_PLACE(in("createWarView", "_gTopRank").box(750, 0).centredOnOrigin(display::kX), createTopRankView2);
// As in the first edition, the row, "centred on the row's origin", stands centred on the origin of `_gItem` until the
// controller lays the rows out: the design gives no place in the group for the first.
FABS_PLACE(in("createTopRankView", "_gItem").centredOnOrigin(), createTopRankItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankViewItem);
// "One player row; the origin is the row's top left."
// Its card keeps the natural width of its art, and its design gives the row no width.
FABS_PLACE(in("createCityDetailView", "_cusList").origin(0, 0), createPlayerItem);
}  // namespace assets::fabs::active::yanwutanViewV2::mainViewFabs
