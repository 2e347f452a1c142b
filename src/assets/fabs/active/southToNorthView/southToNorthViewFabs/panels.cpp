// Water diversion's story, information panels, dam details and prop box.
#include "assets/fabs/active/canal/channelDialogs.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/propRow.hpp"
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::active::southToNorthView::southToNorthViewFabs {
namespace {

/// Opening story, centred on the origin.
Prefab createPlotView() {
  return families::storyView({
      {"text", -113, -36.9096},
      {"text", -186.5, -1.4075},
      {"text", -185, 34.0948},
      {"text", -221, 69.597},
      {"text", -173, 103.597},
  });
}

/// Two lines about the team; the origin is the top-left corner.
Prefab createTeamInfoView() {
  Prefab root;
  Sprite9Options plate{"assets/newImage/scene/southToNorth/image/image10.png", {22, 81, 22, 81}};
  root.insertWithTag("_imgBg", newSprite9Image(plate)).anchor(TopLeft);
  root.insertWithTag("_txtTip1", newText({.size = 22})).at(30, 15, Left);
  root.insertWithTag("_txtTip2", newText({.size = 22})).at(30, 50, Left);
  return root;
}

/// An enemy's values over a bar with one line; the origin is the top centre.
Prefab createEnemyInfoView() {
  constexpr Insets kEdge{14, 50, 14, 50};
  constexpr Point kValues[] = {{-310.5, 35.6}, {105.8, 35.6}, {-310.5, 75.3}, {105.8, 75.3}};
  Prefab root;
  root.insertWithTag("imgBg1", newSprite9Image({"assets/newImage/common/image9/img48.png", kEdge, 750, 112.15}))
      .anchor(Top);
  for (int number = 1; Point place : kValues) {
    root.insertWithTag(Joined("_richText", number++), newRichText({.size = 22})).at(place, Left);
  }
  root.insertWithTag("imgBg2", newSprite9Image({"assets/image/bg/bg24.png", kEdge, 490, 60})).at(0, 176.86);
  root.insertWithTag("_richText5", newRichText({.size = 22})).at(0, 176.86);
  return root;
}

void addDamDescription(Handle root) {
  constexpr TextOptions kName{.text = "WWWWWWWW", .size = 26, .color = canal::kPlaceGold};
  constexpr TextOptions kInfo{.text = "WWWWWWWW\nWWWWWWWW\nWWWWWWWW", .size = 22, .width = 350};
  auto dam = canal::addPlacePicture(root);
  dam.insertWithTag("_txtCityName", newText(kName)).at(-50, -97, Left);
  dam.insertWithTag("_txtCityInfo", newText(kInfo)).at(-50, -68, TopLeft);
  dam.insertWithTag("_richTextProcess", newRichText({.size = 22})).at(-50, 41.62, TopLeft);
  dam.insertWithTag("_txtTip1", newText({.text = "*all connect", .size = 22, .width = 365.4})).at(-50, 68.64, TopLeft);
}

/// The dam and what connecting it brings, centred on the origin.
Prefab createDamDetailsView() {
  Prefab root;
  canal::addExposedPlaceFrame(root, -358.39);
  addDamDescription(root);
  canal::addPlaceBand(root, "_txtTip2", "text label");

  auto rewards = root.insertWithTag("gBottom", newGroup()).at(0, 175);
  auto fixed = rewards.insertWithTag("gFix", newGroup()).at(0, -85);
  fixed.insertWithTag("_txtTip3", newText({.text = "get:"})).at(-298, -85, Left);
  fixed.insertWithTag("_gFixAward", newGroup()).at(-262, 5);
  auto random = rewards.insertWithTag("_gRandom", newGroup()).at(0, 130);
  random.insertWithTag("_txtTip4", newText({.text = "random:"})).at(-298, -85, Left);
  random.insertWithTag("_gRandomAward", newGroup()).at(-262, 5);
  random.insertWithTag("_imgLine", newImage(canal::kRewardSeparator)).at(1.9, -128.35);
  return root;
}

/// The prop box; the origin is its title plate.
Prefab createPropBoxView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_cusScrollView_1", newVerticalScrollView(660, 1030)).at(-329, 1090.6, BottomLeft);
  return root;
}

/// A row of the prop box, centred on its origin.
Prefab createPropItem() { return families::propRow("_imgLine", 95); }

}  // namespace

FABS_MODULE(createPlotView, createTeamInfoView, createEnemyInfoView, createDamDetailsView, createPropBoxView,
            createPropItem);
// The story view's origin is the centre of its background; the dam details' own frame stands about the origin, its
// title plate 435 above it and its awards 305 below.
FABS_PLACE(popup, createPlotView, createDamDetailsView);
// The prop box is the 1166-high shared frame, hung from the origin, with a tall list.
FABS_PLACE(centred, createPropBoxView);
// The controller fills the prop box's list with its prop rows, centred on their origin, the icon 245 left of it: on
// the list's centre line.
FABS_PLACE(in("createPropBoxView", "_cusScrollView_1").onCentreLine(), createPropItem);
// The team info panel "is laid out from its top-left corner (the root's origin)", its background hanging "right and
// down".
FABS_PLACE(topLeft, createTeamInfoView);
// Laid out "from the top centre of its strip, so that x = 0 is the strip's centre line and every element lies below the
// origin", the strip "750 by 112.15"; "the controller places them where it shows them".
FABS_PLACE(row.box(750, 0).origin(375, 0), createEnemyInfoView);
}  // namespace assets::fabs::active::southToNorthView::southToNorthViewFabs
