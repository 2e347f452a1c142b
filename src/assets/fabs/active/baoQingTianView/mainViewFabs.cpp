// The case chapters' main screen, its rank popup and its banners.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/entryGate.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::baoQingTianView::mainViewFabs {
namespace {

constexpr Insets kBannerInsets{5, 60, 5, 60};

void addRulesStrip(Handle root) {
  auto rules = root.insertWithTag("_cusScrollView", newCusScrollView({750, 147})).at(0, 72, TopLeft);
  rules.insertWithTag("_rtxtRuleTip", families::newInfoLine({.text = "ruletip"})).at(54.8, 14.2);
  families::addPlainRule(rules, 493.8029).at(164.8, 14.2);
  rules.insertWithTag("_rtxtData", families::newInfoLine()).at(54.8, 62.6);
  rules.insertWithTag("_rtxtTime", families::newInfoLine({.text = "countdown"})).at(426.5, 64.6);
  rules.insertWithTag("_rtxtArea", families::newInfoLine()).at(54.8, 92.7);
  families::addUnderlinedLink(rules).at(472.4, 96.3);
}

/// The rules over the column of chapters, full screen.
Prefab createMainView() {
  constexpr std::string_view kLamp = "assets/newImage/scene/baoQingtian/other/lamp.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/baoQingtian/bg/bg1.jpg", {538, 347, 462, 347}}))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, getRelativeOffsetHeight(1282));
  addRulesStrip(root);
  const CusListOptions chapters{.width = 750,
                                .height = getRelativeOffsetY(886),
                                .hAlign = 1,
                                .columnCount = 1,
                                .lineGap = -30,
                                .isBounceEnabled = true};
  root.insertWithTag("_chapterList", newColumnList(chapters)).at(375, 249, Top);
  root.insertWithTag("_gMask", newGroup()).at(375, 692);
  root.insertWithTag("_gNoPlayer", newGroup()).at(375, 0.5 * H());

  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("_richTextRank", newRichText({.text = "rank:1"})).at(549.9, -126.8, {0.5118, 0.6004});
  bottom.insertWithTag("_richTextScore", newRichText({.text = "score:230"})).at(279.3, -104, Left).hidden();
  families::addAwardButton(bottom, {549.0388, -77.2991}, "_imgRedAward", {618.1, -100.4});
  root.insertWithTag("imgLampL", newImage(kLamp)).at(17.5943, getRelativeOffsetY(1095.68));
  root.insertWithTag("imgLampR", newImage(kLamp)).at(732.4877, getRelativeOffsetY(1094.603)).mirrored();
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A chapter, from its top-left corner. The marks of a closed, an open and a locked chapter share one spot.
Prefab createPlotItem() {
  Prefab root;
  auto row = root.insertWithTag("container_1", newContainer(744, 325)).anchor(TopLeft);
  row.insertWithTag("_gBg", newGroup()).at(2.8, 7.5);
  row.insertWithTag("img_7", newImage("assets/newImage/scene/baoQingtian/image/bg1.png")).at(-369.5, -161.3, TopLeft);
  row.insertWithTag("_gStoryName", newGroup()).at(3, -130.6);
  row.insertWithTag("img_201", newImage("assets/newImage/common/image9/img28.png"))
      .at(0, 141.1, Bottom)
      .height(119.5558)
      .alpha255(178);
  auto award = row.insertWithTag("_gAward", newGroup()).at(-369.537, -161.3193);
  award.insertWithTag("_txtReward", newText({.text = "rewards:", .size = 22, .color = color::highlight}))
      .at(40, 194.6, Left);
  award.insertWithTag("_gIcon", newGroup()).at(275, 252.3);

  row.insertWithTag("_imgPass", newImage("assets/newImage/scene/baoQingtian/tip/cn_tip_yijiean.png"))
      .at(250.118, 79.9586)
      .sized(186, 122);
  row.insertWithTag("_btnGoto", common::newBtn_yellow::createBtn()).at(247.0923, 81.935);
  row.insertWithTag("_imgRedGo", newImage(art::redDot)).at(313.1, 58.9);
  const TextOptions need{.text = "unlock need", .size = 26, .width = 202.2571, .color = color::body, .align = "center"};
  row.insertWithTag("_txtUnlockNeed", newText(need)).at(247.0892, 80.1171);
  return root;
}

/// The players' rank popup, centred on its origin.
Prefab createPlayerRank() {
  constexpr families::RankColumn kOwnValues[] = {
      {"_txtName", "name", -315.25, -41.5},
      {"_txtRank", "rank", -315.25, 11.6},
      {"_txtInfo", "area", 9.74, -41.5},
      {"_txtScore", "score", 9.74, 11.6},
  };
  Prefab root = families::longPlayerRankPopup(families::kWidePlayerHeads, kOwnValues);
  root.exposed("_gBox").insertWithTag("img_236", newImage(families::kPlayerRankTitle));
  return root;
}

/// A row of the rank popup, centred on its origin: the family's row with ten-digit scores at these columns.
Prefab createPlayerItem() {
  constexpr families::RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWW", -135},
      {"_txtInfo", "10001", 80},
      {"_txtScore", "9999999999", 257},
  };
  return families::playerRankRow({.columns = kColumns, .touch = families::RowTouch::over});
}

/// The banner for the time outside the event, centred on its origin.
Prefab createNoActiveTime() {
  Prefab root;
  root.insertWithTag("img_265", newSprite9Image({"assets/newImage/common/image9/img25.png", kBannerInsets, 738, 188}));
  root.insertWithTag("img_1695", newImage("assets/newImage/common/title/cn_title69.png")).at(0, -93.7);
  root.insertWithTag("_txtEndTip1", newText({.text = "end", .size = 30, .color = color::yellow})).at(0, -25);
  root.insertWithTag("_txtEndTip2", newText({.text = "go award", .size = 30, .color = color::yellow})).at(0, 25);
  return root;
}

/// The banner for a player who can't take part, centred on its origin.
Prefab createNoJoin() {
  Prefab root;
  root.insertWithTag("img_265", newSprite9Image({art::plate, kBannerInsets, 756.6041, 117.3524}));
  TextOptions reason{
      .text = "can not join", .size = 26, .width = 734.8505, .color = color::highlight, .align = "center"};
  root.insertWithTag("_richTextLimit", newText(reason));
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createPlotItem, createPlayerRank, createPlayerItem, createNoActiveTime, createNoJoin);
// The case chapters screen, "full screen, 750 wide, over the whole screen height".
FABS_PLACE(screen, createMainView);
// The rank popup's 1166-high frame stands 540.3 above the origin, which lies near its middle; the two banners are
// centred on their origin.
FABS_PLACE(popup, createPlayerRank, createNoActiveTime, createNoJoin);
// "Chapter row, 744 × 325": its container, 744 × 325, is "anchored at its top-left corner at the row's origin".
FABS_PLACE(in("createMainView", "_chapterList").box(744, 325), createPlotItem);
// A player rank row, 630 by 65 around its origin.
FABS_PLACE(in("createPlayerRank", "_tableView").box(630, 65, 315, 32.5), createPlayerItem);
}  // namespace assets::fabs::active::baoQingTianView::mainViewFabs
