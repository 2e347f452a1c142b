// The dialogs of water diversion's channel map.
#include "assets/fabs/active/canal/channelDialogs.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::southToNorthView::southToNorthMapViewFabs {
namespace {

/// A city and what connecting it brings, centred on the origin.
Prefab createCityDetailsView() {
  Prefab root;
  canal::addExposedPlaceFrame(root, -360.0022);
  canal::addCityDescription(root);

  auto rewards = root.insertWithTag("gBottom", newGroup()).at(0, 175);
  canal::addCityRewards(rewards.insertWithTag("gFix", newGroup()).at(0, -85), "固定获得：", "_gFixAward");
  auto random = rewards.insertWithTag("_gRandom", newGroup()).at(0, 130);
  canal::addCityRewards(random, "随机获得：", "_gRandomAward");
  random.insertWithTag("imgLine", newImage(canal::kRewardSeparator)).at(0, -128);
  return root;
}

/// The scene for a completed region, around the origin.
Prefab createCutSceneAnimation() { return canal::regionCutScene("assets/newImage/common/title/cn_title18.png", 105); }

/// The question before a channel is rebuilt, centred on the origin.
Prefab createRebuildView() { return canal::rebuildDialog(); }

/// The question before a prop turns one item into another, centred on the origin.
Prefab createSurePropView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).at(0.0008, -226.0051);
  root.insertWithTag("imgBg1", newPanel(668, 330, {40, 50, 40, 50})).at(0, -182.0052, Top);
  root.insertWithTag("_rtxtTip1", newRichText()).at(8, 60);
  root.insertWithTag("_rtxtTip2", newRichText()).at(0, 105);

  auto items = root.insertWithTag("gMid", newGroup()).at(0, -50);
  auto addItem = [&](std::string_view tag, int number, Num x) {
    auto item = items.insertWithTag(tag, newGroup()).at(x, 0);
    item.insertWithTag(Joined("_gItem", number), newGroup());
    item.insertWithTag(Joined("_rTxtItem", number), newRichText()).at(0, -90);
  };
  addItem("gInfo1", 1, -150);
  items.insertWithTag("_imgArrow", newImage("assets/newImage/scene/zombie/imgArrow.png"));
  addItem("_gInfo2", 2, 150);

  auto buttons = root.insertWithTag("gBtn", newGroup()).at(0, 200);
  buttons.insertWithTag("_btnSure", common::newBtn_yellow::createBtn()).at(-180, 0);
  buttons.insertWithTag("_rTxtPropNum", newRichText()).at(-180, 50);
  buttons.insertWithTag("_btnCancel", common::newBtn_red::createBtn()).at(180, 0);
  return root;
}

/// A result with its rewards, 750 wide around the origin.
Prefab createResultView() {
  Prefab root;
  Sprite9Options banner{art::banner, {288, 247, 62, 247}, 750, 514};
  root.insertWithTag("img_1074", newSprite9Image(banner)).at(0, -247, Top);
  root.insertWithTag("_gTitle", newGroup()).at(0, -103);
  root.insertWithTag("_rtxtTip1", newRichText({.width = 580, .valign = 0.5})).at(-290, 45, Left);
  root.insertWithTag("_gReward", newGroup()).at(0, 165);
  root.insertWithTag("_txtTip1", newText({.size = 22})).at(362.0089, 286.1057, Right);
  return root;
}

/// The notice outside the opening hours, centred on the origin.
Prefab createNoActiveTime() {
  constexpr TextOptions kHours{.text = "(活动开放时间为10点-22点)", .size = 26};
  Prefab root;
  root.insertWithTag("img_265", newSprite9Image({"assets/image/bg/bg24.png", {5, 49, 5, 49}, 600, 200}));
  root.insertWithTag("img_1280", newImage("assets/newImage/common/title/cn_title69.png")).at(0, -96);
  root.insertWithTag("_txtTip", newText({.text = "今日活动暂未开放", .size = 28})).at(0, -25);
  root.insertWithTag("_txtTime", newText(kHours)).at(0, 20);
  root.insertWithTag("_txtTime1", newText(kHours)).at(0, 65);
  return root;
}

}  // namespace

FABS_MODULE(createCityDetailsView, createCutSceneAnimation, createRebuildView, createSurePropView, createResultView,
            createNoActiveTime);
// The popups are measured from their centre: the city details' own frame centred on the origin, the rebuild
// dialog's frame, "704 by 456", from "y -238" and the prop confirmation's 546-high frame from 226 above it, so that
// each spans the origin, and the result and cut-scene panels from 247 and 380 above it.
FABS_PLACE(popup, createCityDetailsView, createCutSceneAnimation, createRebuildView, createSurePropView,
           createResultView);
// The not-open notice, a panel "600 by 200 ... centred on the origin", goes into the map screen's `_gNoActive`, one of
// "the holders for a notice, the top-rank panel, chat and the not-open notice", an empty group at the root's origin,
// the screen's top-left corner. Where the controller shows the notice in it is left to it, which no design gives: the
// notice stands at the holder's origin until the controller places it.
FABS_PLACE(in("createMainView", "_gNoActive")
               .centredOnOrigin()
               .larger(edge::left | edge::top, "it waits centred on the screen's top-left corner"),
           createNoActiveTime);
}  // namespace assets::fabs::active::southToNorthView::southToNorthMapViewFabs
