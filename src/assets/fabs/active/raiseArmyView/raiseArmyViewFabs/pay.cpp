// Earning and buying: the mission rows and their awards, the offline summary and the pack shop.
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"

namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs {
namespace {

/// A mission, centred on its origin, with all three of its states.
Prefab createMissionItem() {
  constexpr Color kInk{49, 46, 41};
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgMission.png"));
  StrokeTextOptions number{.text = "1", .size = 22, .color = {230, 203, 156}, .strokeColor = {89, 65, 54}};
  root.insertWithTag("_txtIndex", newStrokeText(number)).at(-340, -42, {0, 0.5052});
  root.insertWithTag("_rtxtIncrease", newRichText({.text = "势力涨幅达到（200/100）", .size = 26, .color = kInk}))
      .at(-290, -20, Left);
  root.insertWithTag("_rtxtAward", newRichText({.text = "奖励：军饷x100", .size = 26, .color = kInk}))
      .at(-290, 22, Left);

  auto state = root.insertWithTag("_gbtn", newGroup()).at(265, 0);
  state.insertWithTag("_btnGet", common::btn_yellow::createBtn()).scaled(0.8943);
  state.insertWithTag("_imgGet", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgGet.png"));
  auto doing = state.insertWithTag("_imgDoing", newGroup());
  doing.insertWithTag("img_142", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgBg2.png"));
  doing.insertWithTag("_txtDoing", newShadowText({.text = "进行中", .color = {255, 226, 218}, .offset = {2, 2}}));
  return root;
}

/// The pay that floats up from a claimed mission, centred on its origin.
Prefab createMissionEffect() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({armyArt::costPlate, {10, 56, 12, 64}}));
  root.insertWithTag("_txtNum", newText({.text = "获得：军饷x3000", .size = 20, .color = color::green}));
  return root;
}

/// The total of claiming all missions at once, centred on its origin.
Prefab createOneKeyMissionAward() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/image/scene/jueDiYaMen/box/box10.png", {82, 213, 71, 213}}))
      .height(302.2318);
  root.insertWithTag("imgTitle", newImage("assets/image/scene2/raiseArmy/recruitArmy/cn_imgTitle.png")).at(0, -110);
  root.insertWithTag("_rtxtAward", newRichText({.text = "总计获得: 军饷x10000", .color = {108, 251, 0}})).at(0, 10);
  return root;
}

/// What was gained while offline, centred on its origin.
Prefab createOverView() {
  constexpr std::string_view kLines[] = {"离线期间魅力涨幅：123456", "xx涨幅已达到xxx档", "获得军饷：11212121"};
  Prefab root;
  root.insertWithTag("img_2",
                     newSprite9Image({"assets/image/scene2/raiseArmy/recruitArmy/img_over.png", {21, 24, 21, 24}}))
      .sized(750, 514);
  root.insertWithTag("img_16", newImage("assets/image/scene2/raiseArmy/recruitArmy/cn_overTitle.png")).at(0, -110);
  root.insertWithTag("img_17", newImage("assets/image/scene2/raiseArmy/recruitArmy/imgBg5.png")).at(0, 50).height(150);
  for (int i = 0; i < 3; ++i) {
    root.insertWithTag(Joined("_rtxt", i + 1), newRichText({.text = kLines[i], .color = color::highlight}))
        .at(-150, 10 + 40 * i, Left);
  }
  return root;
}

void addShopHeader(Handle root) {
  auto countdown = root.insertWithTag("_gTopTime", newGroup()).at(0.5 * W(), 117.3);
  countdown.insertWithTag("img_179", newImage(armyArt::countPlate)).sized(370.3588, 43.2815);
  countdown.insertWithTag("_rtxtActiveTimeTip", newRichText({.text = "距离结束时间：", .size = 22}));
  countdown.insertWithTag("_rtxtActiveTime", newText({.text = "00:00:00", .size = 22, .color = {45, 191, 0}}))
      .at(77, 0, Left)
      .hidden();

  auto strength = root.insertWithTag("gLeft", newGroup()).at(200, 170);
  strength.insertWithTag("img_148", newImage("assets/image/scene2/raiseArmy/shop/imgBg1.png"));
  strength.insertWithTag("_rtxtArmyPower", newRichText({.text = "军力：12313"})).at(-65, 0, Left);
  auto cannons = root.insertWithTag("gRight", newGroup()).at(550, 170);
  cannons.insertWithTag("img_148", newImage("assets/image/scene2/raiseArmy/shop/imgBg2.png"));
  cannons.insertWithTag("_rtxtPaoNum", newRichText({.text = "12313", .width = 140.9224})).at(-40, 0, Left);
}

/// The pack shop, full screen.
Prefab createShopView() {
  Prefab root;
  addPageBackground(root, "imgBg", {880, 218, 440, 247});
  addPageTitlePlate(root).at(375, 32, Center);
  root.insertWithTag("img_174", newImage(armyArt::divider)).at(0.5 * W(), 206).sized(750, 25);
  root.insertWithTag("img_175_0",
                     newSprite9Image({"assets/image/scene2/raiseArmy/imgDownBg.png", {800, 247, 440, 247}}))
      .at(0, H(), BottomLeft)
      .sized(750, getRelativeOffsetHeight(1278.212));
  root.insertWithTag("img_4", newImage("assets/image/scene/areaQuarter/title/cn_title6.png")).at(0.5 * W(), 32);
  addPageCloseButton(root);
  addShopHeader(root);
  root.insertWithTag("_scrollView", newBouncingScrollView(706, getRelativeOffsetY(1045))).at(22, 215, TopLeft);
  root.insertWithTag("_txtTip", newText({.text = "暂无礼包", .size = 30})).at(0.5 * W(), getRelativeOffsetY(555.6));

  auto addNote = [&](std::string_view tag, std::string_view text, double y) {
    root.insertWithTag(tag, newText({.text = text, .size = 22})).at(724.8, getRelativeOffsetY(y), Right);
  };
  addNote("txt_81", "*购买限时特惠礼包将增加贵族经验，不享受充值活动", 1276.12);
  addNote("txt_81_0", "*如购买礼包遇到问题，请进入充值页面进行验证或联系官方客服", 1307.99);
  return root;
}

}  // namespace

FABS_MODULE(createMissionItem, createMissionEffect, createOneKeyMissionAward, createOverView, createShopView);
// The pack shop page, its root at the top-left corner of the screen.
FABS_PLACE(screen, createShopView);
// The total-pay panel and the offline summary stand on their origin, the screen's middle.
FABS_PLACE(popup, createOneKeyMissionAward, createOverView);
// "Where and for how long the pay float and the total-pay panel show ... are the screen controller's": the float, a
// plate at its natural size with its text "centred on it", is given no holder or place.
FABS_PLACE(row, createMissionEffect);
// "In the mission panel the list takes the mission rows (`createMissionItem`)", each on its background at "natural
// size": no size is given.
FABS_PLACE(in("createDownView_1", "_scrollView"), createMissionItem);
}  // namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs
