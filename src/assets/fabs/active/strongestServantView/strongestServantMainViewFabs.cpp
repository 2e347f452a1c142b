// The screens of the strongest servant contest.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/servantContest.hpp"
#include "assets/fabs/common/families/warReport.hpp"

namespace assets::fabs::active::strongestServantView::strongestServantMainViewFabs {
namespace {

/// Main screen, full screen.
Prefab createMainView() { return families::servantContestView(); }

/// A row of the main screen's leading ranks, from its top-left corner.
Prefab createMainTopItem() { return families::servantContestTopRow(); }

/// Battle report popup, centred on its origin.
Prefab createBattleReportView() { return families::servantContestReportPopup(); }

/// A row of the battle report popup, from its top-left corner.
Prefab createBattleDefendItem() { return families::warDefendRow(); }

/// Rank popup, centred on its origin.
Prefab createRankView() { return families::servantContestRankPopup(); }

/// A row of the rank popup, centred on its origin.
Prefab createRankViewItem() { return families::rankRow({.columns = families::kSixRankColumns}); }

void addInformation(Handle root) {
  auto window =
      newCusScrollView({.width = 585, .height = 210, .horizontalScrollDisabled = true, .isBounceEnabled = true});
  auto block = root.insertWithTag("cusScrollView_1", std::move(window))
                   .at(-292, -190, BottomLeft)
                   .insertWithTag("_gMsg", newGroup());
  auto addLine = [&](std::string_view tag, Num x, int line, Owned&& text) {
    block.insertWithTag(tag, std::move(text)).at(x, 38 * (line - 1), TopLeft);
  };
  constexpr double kRuleX = 120;
  addLine("_rtxtTheme", 0, 1, newRichText({.text = "XXXXXXXXXXXX", .color = color::name}));
  addLine("_rtxtRuleTip", 0, 5, newText({.text = "XXXXXX", .color = color::name}));
  addLine("_rtxtRuleValue", kRuleX, 5, newRichText({.text = "XXXXXXXXXX", .width = 454.08, .color = color::name}));
  addLine("_rTxtRuleValue", kRuleX, 5, newRichText({.text = "", .size = 22, .width = 500, .color = color::paleBlue}));
  addLine("_rtxtDayTime", 0, 2, newRichText({.text = "XXXXXXXXXX", .color = color::name}));
  addLine("_rtxtRemainingTime", 0, 3, newRichText({.text = "XXXXXXXXXXX", .color = color::name}));
  addLine("_rtxtToDayTime", 0, 3, newRichText({.text = "", .size = 22, .color = color::paleBlue}));
  addLine("_rtxtAreas", 0, 4, newRichText({.text = "XXXXXXXXXXX", .color = color::name}));
}

void addAwardTabs(Handle root) {
  constexpr std::string_view kCaptions[] = {"个人奖励", "区服奖励", "区服奖励"};
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-200, -140);
  auto dots = root.insertWithTag("_gRed", newGroup()).at(-128, -162);
  for (int i = 0; i < 3; ++i) {
    tabs.insertWithTag(Joined("btn", i + 1), newTabButton(kCaptions[i], 28)).at(172 * i, 0);
    dots.insertWithTag(Joined("_imgRed", i + 1), newImage(art::redDot)).at(172 * i, 0);
  }
}

/// The contest's dates and rules over its awards, centred on its origin.
Prefab createDetailView() {
  Prefab root;
  root.insertWithTag("_commonBox", newGroup())
      .insertWithTag(
          "imgBg", newSprite9Image({"assets/newImage/scene/strongestServant/bg/bg1.png", {48, 48, 48, 48}, 750, 1108}))
      .at(0, -554, Top);
  auto top = root.insertWithTag("_gTop", newGroup()).at(0, -485);
  top.insertWithTag("imgTitle", newImage("assets/newImage/scene/strongestServant/cn/cn_fbxq1.png"));
  addInformation(root);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/strongestServant/bg/btn3.png"))
      .at(305, -525, Top);
  root.insertWithTag("_gDown", newGroup()).at(0, 20);
  addAwardTabs(root);
  root.insertWithTag("_gDownMsg", newGroup()).at(-300, 450);
  root.insertWithTag("imgDownBg", newSprite9Image({"assets/image/box/box161.png", {116, 219, 116, 219}, 581.97, 525}))
      .at(0, -110, Top);
  auto list = newColumnList({.width = 577, .height = 514, .hAlign = 1, .lineGap = 10, .topPadding = 10});
  root.insertWithTag("_cusList", std::move(list)).at(-288.5, -105, TopLeft);
  return root;
}

/// The award of a rank, from its top-left corner.
Prefab createAwardItem1() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup())
      .insertWithTag("_imgBg", newSprite9Image({"assets/newImage/scene/strongestServant/bg/1.png", {67, 220, 59, 220}}))
      .anchor(TopLeft);
  root.insertWithTag("_gRank", newGroup()).at(278, 28);
  root.insertWithTag("_gAward", newGroup()).at(75, 115);
  return root;
}

/// An award to claim, from its top-left corner.
Prefab createAwardItem2() {
  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({"assets/image/scene/imperial/image/10.png", {100, 220, 85, 220}, 557, 279}))
      .anchor(TopLeft);
  root.insertWithTag("_gAward", newGroup()).at(75, 115);
  root.insertWithTag("_rtxtInfo", newBodyText()).at(28, 228, Left);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(455, 228);
  root.insertWithTag("_imgGet", newSprite9Image({"assets/image/tip/tip22.png", {21, 60, 21, 60}}))
      .at(455, 228)
      .scaled(0.75);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMainTopItem, createBattleReportView, createBattleDefendItem, createRankView,
            createRankViewItem, createDetailView, createAwardItem1, createAwardItem2);
// The contest's main screen, over its full-screen background.
FABS_PLACE(screen, createMainView);
// The battle report is placed around its origin, the rank list popup's frame raised so that it reaches as far above the
// origin as below, and the detail view's origin lies near the middle of its panel.
FABS_PLACE(popup, createBattleReportView, createRankView, createDetailView);
// One defend row, about 640 wide and 160 high, its origin at the row's top left.
FABS_PLACE(in("createBattleReportView", "_cusListView").box(640, 160), createBattleDefendItem);
// One row of the top-rank list, about 252 wide, its origin at its top left corner.
FABS_PLACE(in("createMainView", "_gTopRank/_listTopRank").box(252, 0).origin(0, 0), createMainTopItem);
// A rank row 630 by 65, centred on its origin.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankViewItem);
// "The rank award row, its origin at its top left corner", "the rank heading at the top centre" at x 278: 556 wide.
FABS_PLACE(in("createDetailView", "_cusList").box(556, 0).origin(0, 0), createAwardItem1);
// The claimable award row, 557 wide and 279 high, its origin at its top left corner.
FABS_PLACE(in("createDetailView", "_cusList").box(557, 279), createAwardItem2);
}  // namespace assets::fabs::active::strongestServantView::strongestServantMainViewFabs
