// The langYa rank hub, its short challenge and its review list.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/hubMapItem.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"
#include "assets/fabs/common/families/titleBand.hpp"
#include "assets/fabs/common/families/worldHub.hpp"

namespace assets::fabs::active::langYaRankView::langYaRankViewFabs {
namespace {

struct Building {
  int number;
  Point button, label;
};

constexpr Building kBuildings[] = {
    {2, {211.2453, -248.9341}, {241.476, -348.9453}},
    {3, {192.3482, 121.0366}, {238.0995, 10.5751}},
    {1, {686.8209, -101.1811}, {651.5652, -241.2073}},
    {4, {641.3218, 104.4649}, {637.631, 12.138}},
};

void addMap(Handle root) {
  auto map = families::addWorldMap(root, "_cusScrollMapView", families::MapScroll::sideways).at(0, 0.5 * H(), Left);
  auto area = map.insertWithTag("container", newContainer(877, getRelativeOffsetHeight(1334))).at(0, 0.5 * H(), Left);
  area.insertWithTag("_imgBg", newImage("assets/newImage/scene/langyaRank/bg/bg1.jpg"))
      .at(-438.5, 0, Left)
      .sized(877, 1624);

  auto layer = area.insertWithTag("_gAllMap", newGroup()).at(-438.5, 0);
  for (const Building& building : kBuildings) {
    const Joined picture("assets/newImage/scene/langyaRank/dynamic/build/", building.number, ".png");
    layer.insertWithTag(Joined("btnBuild", building.number), newTintButton(picture)).at(building.button);
  }
  layer.insertWithTag("_gYun", newGroup());
  for (const Building& building : kBuildings) {
    layer.insertWithTag(Joined("map", building.number), newGroup()).at(building.label);
  }
}

/// The hub, full screen; its map scrolls sideways.
Prefab createMainView() {
  Prefab root;
  addMap(root);
  auto review = root.insertWithTag("Group_54", newGroup()).at(375, getRelativeOffsetY(1029.188));
  review.insertWithTag("_btnReview", common::newBtn_yellow::createBtn()).at(-260.0996, 1.2268);
  review.insertWithTag("_imgRed", newImage(art::redDot)).at(-186.8283, -23.3058);
  root.insertWithTag("_gBottom", newGroup()).at(375, getRelativeOffsetY(1334));

  auto bar = root.insertWithTag("_gTop", common::topView7::createTopView()).at(0.5000001 * W(), 38);
  bar.insertWithTag("_bmTitle", newBMText({.size = 36, .font = font::commonTitle}));
  bar.insertWithTag("_imgLD", newImage("assets/newImage/scene/home/active/mark/2.png")).at(-91.0089, 0);
  return root;
}

/// A building's label; the origin is the centre of its name plate.
Prefab createMapItem() { return families::hubMapItem(); }

/// The guide's banner around the origin. It grows with its text.
Prefab createGuideView() {
  Prefab root;
  auto band = families::addTitleBand(root, 102.2408);
  const TextOptions words{
      .width = 716.5259, .color = color::body, .align = "center", .change_comp = band, .change_h = 1, .change_oh = 22};
  root.insertWithTag("_txtTip1", newText(words)).at(0.0002, -51.1289, Top);
  root.insertWithTag("_txtTip2", newText({.color = color::grey})).at(365.7181, 55.214, Right);
  auto skip = root.insertWithTag("_gBtn", newGroup()).at(0, 98.1474);
  skip.insertWithTag("_btnSkip", newButton({.default_ = "assets/newImage/common/button/btn80.png"})).at(250, -0.0001);
  return root;
}

/// The challenge, full screen.
Prefab createGameView() {
  Prefab root;
  root.insertWithTag("img_2", newBackdrop("assets/newImage/scene/langyaRank/bg/bg2.jpg"));
  root.insertWithTag("img_4", newImage(art::shade)).at(375, 69.31787).height(53.3531);
  root.insertWithTag("_txtHit", newBodyText({.size = 26})).at(375, 69.31763);
  root.insertWithTag("img_4_0", newImage("assets/newImage/common/image9/img103.png")).at(375, 157.0386);
  root.insertWithTag("_bmTip", newBMText({.size = 38, .font = font::title})).at(375, 139.3654);
  auto skip = root.insertWithTag("_btnSkip", newOverButton("assets/image/button/btn33.png"));
  skip.at(700.2784, getRelativeOffsetY(1223.608));
  return root;
}

/// The panel of a failed challenge, centred on the origin.
Prefab createGameFail() {
  Prefab root;
  root.insertWithTag("img_6", newImage(art::lossBanner)).sized(750, 514);
  root.insertWithTag("img_7", newImage(families::kDefeatTitle)).at(7.2988, -81.7451);
  root.insertWithTag("_txtTip1", newText()).at(3.176, 31.7427);
  root.insertWithTag("_txtTip2", newText({.color = color::warning})).at(5.2926, 85.1126);
  root.insertWithTag("_btnSkin", common::newBtn_yellow::createBtn()).at(159.1104, 169.3256);
  root.insertWithTag("_btnReFight", common::newBtn_red::createBtn()).at(-135.9717, 167.6481);
  return root;
}

/// Review popup; the origin is the title plate.
Prefab createReViewBox() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox736::createCommonBox736()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtTip", newText({.size = 22, .color = color::body})).at(0, 64.7001);
  root.insertWithTag("img_9", newPanel(667, 568.4223)).at(0.0014, 98.7885, Top);
  const CusListOptions rows{.width = 665, .height = 551, .hAlign = 1, .topPadding = 10, .leftPadding = 5};
  root.insertWithTag("_cusListView", newColumnList(rows)).at(0.0065, 107.4957, Top);
  return root;
}

/// The strip behind a row's awards, which hangs from the origin.
Prefab createAwardItem() {
  Prefab root;
  root.insertWithTag("_imgAwardBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 601.0596, 82.9836}))
      .at(0.0035, 0, Top);
  return root;
}

/// A row of the review list, whose awards lie under its face; the origin is the top-left corner.
Prefab createReViewItem() {
  Prefab root;
  root.insertWithTag("_gAward", newGroup()).at(314.5, 63.4815);
  root.insertWithTag("_btnReview", newOverButton(art::row)).anchor(TopLeft);
  root.insertWithTag("_rtxtTitle", newRichText({.width = 483.0143, .align = 0.5, .yDis = "2"})).at(314.5, 41);
  auto tag = root.insertWithTag("_gTag", newGroup()).at(33.3669, 34.5364);
  tag.insertWithTag("img_11", newImage("assets/newImage/common/tag/4.png"));
  const StrokeTextOptions caption{.size = 20, .color = {238, 238, 238}, .strokeColor = {54, 54, 54}};
  tag.insertWithTag("_txtTag", newStrokeText(caption)).at(-7.3691, -8.4758);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMapItem, createGuideView, createGameView, createGameFail, createReViewBox,
            createAwardItem, createReViewItem);
// The hub screen, and the challenge screen, a full-screen page whose play the controller adds.
FABS_PLACE(screen, createMainView, createGameView);
// The fail panel, a 750-wide strip centred on the root's origin.
FABS_PLACE(popup, createGameFail);
// "An award strip", its backing "601.0596 by 82.9836 ... anchored at its top centre at (0.0035, 0)"; no holder is
// named for it, so it is shown alone.
FABS_PLACE(row.box(601.0596, 82.9836, 300.5263, 0), createAwardItem);
// "One row of the review list, with its origin at the row's top-left corner and its middle at x 314.5".
FABS_PLACE(in("createReViewBox", "_cusListView").box(629, 0).origin(0, 0), createReViewItem);
// The controller "puts each building's hub map item (`createMapItem`) into its holder, `map1` to `map4`": shown in the
// first.
FABS_PLACE(in("createMainView", "_cusScrollMapView/container/_gAllMap/map1")
               .larger(edge::right,
                       "the first building's label place lies near the hub map's right, so the label's plate reaches "
                       "past the right edge"),
           createMapItem);
// A popup in the 736-high frame, which hangs from its origin.
FABS_PLACE(centred, createReViewBox);
// The guide banner is laid out around the root's origin, which the controller places.
FABS_PLACE(popup, createGuideView);
}  // namespace assets::fabs::active::langYaRankView::langYaRankViewFabs
