// The escort's main screen and what stands on it: cities, walking teams, top ranks and the player's teams.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"
#include "assets/fabs/common/families/topRankStrip.hpp"

namespace assets::fabs::active::buildMuseumView::mainViewFabs {
namespace {

/// The map under its controls, full screen.
Prefab createMapView() {
  constexpr Point kTopLeft{0, -1334};
  Prefab root;
  root.insertWithTag("_cScrollView", newVerticalScrollView(750, getRelativeOffsetY(1334))).at(375, 0, Top);
  auto controls = root.insertWithTag("_gOther", newGroup()).at(0, 1334);
  controls.insertWithTag("_btnVisit", newTintButton("assets/newImage/scene/buildMuseum/button/cn_btn_team.png"))
      .at(75, getRelativeOffsetY(-385));
  auto unread = controls.insertWithTag("_gBubble", newGroup()).at(118, getRelativeOffsetY(-428));
  unread.insertWithTag("imgBg", newImage("assets/image/other/numtip.png"));
  unread.insertWithTag("_txtNoReadNum", newText({.text = "1", .size = 20}));
  controls.insertWithTag("_gRank", newGroup()).at(kTopLeft);
  controls.insertWithTag("_gTeam", newGroup()).at(375, getRelativeOffsetY(-145));
  controls.insertWithTag("_gMainChat", newGroup()).at(kTopLeft);
  controls.insertWithTag("_gMainTreasure", newGroup());
  auto tip = controls.insertWithTag("_gTapTip", newGroup()).at(750, getRelativeOffsetY(-345));
  tip.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img30.png")).at(-120, 0).sized(311, 36);
  tip.insertWithTag("_txtTip", newText({.size = 21})).at(-10, 0, Right);
  controls.insertWithTag("_gTeamDetail", newGroup()).at(375, getRelativeOffsetY(-290));
  controls.insertWithTag("_gTimeTip", newGroup()).at(kTopLeft);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 44);
  return root;
}

/// The label under a team that walks on the origin.
Prefab createWalkRoleView() {
  Prefab root;
  auto label = root.insertWithTag("_gSpeed", newGroup());
  label.insertWithTag("_gSpeedHead", newGroup()).at(-125, 32).scaled(0.5);
  label.insertWithTag("imgBg", newImage(art::shade)).at(0, 5, Top).sized(251, 54);
  label.insertWithTag("_txtTimeTip", newText({.size = 20, .color = color::green})).at(0, 20);
  label.insertWithTag("_txtTime", newText({.text = "00:00:00", .size = 20, .color = color::green})).at(0, 44);
  label.insertWithTag("_btnSpeed", newTintButton("assets/image/scene2/trade/btn/btn3.png")).at(120, 32);
  return root;
}

/// A city on its origin, to be entered or gone back to.
Prefab createCityItem() {
  Prefab root;
  root.insertWithTag("_gCityImg", newGroup());
  root.insertWithTag("_gName", newGroup());
  root.insertWithTag("_imgIn", newImage("assets/newImage/scene/buildMuseum/button/cn_btn_into.png"));
  root.insertWithTag("_imgBack", newImage("assets/newImage/scene/buildMuseum/button/cn_btn_back.png"));
  return root;
}

/// Top-rank strip; the origin is its top centre.
Prefab createTopRankView() { return families::touchTopRankStrip(); }

/// A row of that strip, centred on its origin.
Prefab createTopRankItem() { return families::topRankRow(); }

/// The player's teams in a row, about the origin.
Prefab createMyTeamView() {
  constexpr std::string_view kArrow = "assets/newImage/scene/canal/other/arrow.png";
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/common/bg/4.jpg", {50, 50, 50, 50}, 750, 290}));
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/6.png")).at(0, -125).sized(750, 71);
  root.insertWithTag("_txtTip", newText()).at(0, -128);
  root.insertWithTag("imgListBg",
                     newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, 733, 214}))
      .at(0, 25);
  root.insertWithTag("_txtNoTeam", newText()).at(0, 25);
  root.insertWithTag("_cusScrollView", newHorizontalScrollView(692, 200)).at(0, 25);
  root.insertWithTag("_imgLeft", newImage(kArrow)).at(-355, 25).mirrored();
  root.insertWithTag("_imgRight", newImage(kArrow)).at(355, 25);
  return root;
}

/// A team's card, about its origin.
Prefab createTeamItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/buildMuseum/image/img2.png")).width(136);
  root.insertWithTag("_gHead", newGroup()).scaled(0.6);
  root.insertWithTag("imgNumberBg", newImage("assets/newImage/scene/buildMuseum/image/img9.png")).at(-50, -52);
  root.insertWithTag("imgCityBg", newSprite9Image({"assets/newImage/common/image9/img28.png", {44, 29, 44, 29}}))
      .at(-20, 50)
      .scaled(0.15);
  root.insertWithTag("_txtCurCity", newText({.size = 20})).at(-62, 50, Left);
  root.insertWithTag("_txtTeam", newText({.text = "22", .size = 22})).at(-50, -52);
  root.insertWithTag("_imgPass", newImage("assets/newImage/scene/buildMuseum/tip/cn_tip_pass.png")).at(48, 26);
  root.insertWithTag("_imgStop", newImage("assets/newImage/scene/buildMuseum/tip/cn_tip_stop.png")).at(48, 26);
  root.insertWithTag("_rtxtTili", newRichText({.text = "体力：20/20", .size = 22})).at(0, 86);
  return root;
}

/// A team's values over its servants, hanging from the origin.
Prefab createTeamDetail() {
  Prefab root;
  root.insertWithTag("_rect", newTouchArea(747, 293)).anchor(Top);
  root.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/buildMuseum/image/img1.png", {140, 50, 99, 50}, 750, 290}))
      .anchor(Top);
  root.insertWithTag("imgTitleBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/2.png", {10, 80, 10, 80}, 376}))
      .at(0, 32);
  root.insertWithTag("_rtxtTip", newRichText()).at(0, 32);
  root.insertWithTag("_imgSerBg", newImage(art::pagePanel)).at(0, 108, Top).sized(708, 169);
  auto values = root.insertWithTag("_gDetail", newGroup()).at(0, 82);
  values.insertWithTag("_rtxtAptitude", newRichText()).at(-345, 0, Left);
  values.insertWithTag("_rtxtAttr", newRichText());
  values.insertWithTag("_rtxtRelic", newRichText()).at(345, 0, Right);
  return root;
}

}  // namespace

FABS_MODULE(createMapView, createWalkRoleView, createCityItem, createTopRankView, createTopRankItem, createMyTeamView,
            createTeamItem, createTeamDetail);
// The escort map holds the escort-team panel and an escort team's detail. "The controller puts ... the top-rank strip
// into `_gRank`", which keeps the screen's top-left corner; the strip hangs from its top centre, and where in the group
// the controller sets it is not given: it stands at the group's origin until the controller places it.
FABS_PLACE(in("createMapView", "_gRank")
               .box(750, 0)
               .origin(375, 0)
               .larger(edge::left, "the strip waits hanging from the screen's top-left corner, its left half past it"),
           createTopRankView);
// The escort-team panel is "a panel 750 wide around its origin", in the map's `_gTeam`; the team detail "hangs from its
// origin (its top centre)", and "the escort map ... has the group `_gTeamDetail` for it at the foot of the screen".
FABS_PLACE(in("createMapView", "_gTeam").box(750, 0).centredOnOrigin(), createMyTeamView);
FABS_PLACE(in("createMapView", "_gTeamDetail").origin(0, 0).centredOnOrigin(display::kX), createTeamDetail);
// "One marker per city, placed at a city anchor of the museum map", the anchors `gMap1` to `gMap5` of its `_gMap`, and
// the marker's "four parts all lie at its origin"; it is shown at the fifth, the one in sight when the map is at rest.
FABS_PLACE(in("createMapDetail", "_gMap/gMap5").at(0, 0), createCityItem);
// "One label per walking escort team, placed in a role layer of the museum map ... at the escort team's position",
// `_gRole_1` (under the treasure building; `_gRole_2` over it lies at the same origin). The team's position is the
// controller's, which no design gives: the label stands at the layer's origin until the controller places it.
FABS_PLACE(in("createMapDetail", "_gRole_1"), createWalkRoleView);
// The escort map, "a full-screen page without frame or dimming layer, shown at the screen's origin".
FABS_PLACE(screen.larger(edge::right, "the tip bubble runs past the right edge"), createMapView);
// The horizontal scroll view is "for the escort-team cards of `createTeamItem`", each "a card around its origin" at the
// natural size of its art, shown from the view's corner.
FABS_PLACE(in("createMyTeamView", "_cusScrollView").centredOnOrigin(), createTeamItem);
// A top-rank row centred on its origin, its touch area over the whole row, about 618 by 60, which the
// controller puts under the strip's column heads.
FABS_PLACE(row.box(618.0585, 60, 309.02925, 30), createTopRankItem);
}  // namespace assets::fabs::active::buildMuseumView::mainViewFabs
