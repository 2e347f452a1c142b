// The mahjong contest's team ranks, award preview and tributes.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/propRow.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::mahjongView::mahjongViewFabs {
namespace {

constexpr families::RankColumn kRankHeads[] = {
    {"_txtTopRank", "排名", -279.6406},
    {"_txtTopName", "队伍名称", -135.0026},
    {"_txtTopArea", "队长编号（区服）", 80},
    {"_txtTopScore", "分数", 256.9998},
};

constexpr families::RankColumn kRankColumns[] = {
    {"_txtName", "WWWWWWWW", -135},
    {"_txtEvaluate", "10001", 80, 0, families::kNearCenter},
    {"_txtPrestige", "9999999999", 256.9995, -0.0002},
};

constexpr families::RankColumn kOwnValues[] = {
    {"_txtName", "name", -315.2488, -41.5409},
    {"_txtRank", "rank", -32.2584, 11.5704},
    {"_txtPrestige", "prestige", -315.2487, 11.57},
    {"_txtEvaluate", "evaluate", -32.2584, -41.5409},
};

/// The teams' rank popup, centred on its origin.
Prefab createTeamRank() {
  Prefab root;
  families::addOwnRankFrame(root, "assets/newImage/common/title/cn_title41.png");
  auto listArea = families::addRankListArea(root);
  families::addRankHeads(listArea, kRankHeads);
  families::addRankTable(listArea);
  families::addNoRankTip(listArea, "暂无队伍排名信息");
  families::addOwnRankValues(families::addRankFooter(root), kOwnValues, 20);
  return root;
}

/// A row of the rank popup, centred on its origin; it takes no touches at first.
Prefab createTeamItem() {
  Prefab root = families::playerRankRow({.columns = kRankColumns,
                                         .color = color::warning,
                                         .indexColor = color::white,
                                         .touch = families::RowTouch::over});
  root.child("rect").hidden();
  return root;
}

/// What a set of tiles wins; the origin is the title plate.
Prefab createAwardPreview() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox426::createCommonBox426());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/scene/mission/title/cn_title2.png"));
  root.insertWithTag("imgBase", newPanel(668, 300.7)).at(0, 54.7, Top);
  root.insertWithTag("imgTipBg", newImage("assets/image/scene/imperial/image/11.png")).at(0, 82.8);
  root.insertWithTag("_rtxtTip", newRichText()).at(0, 82.4);
  root.insertWithTag("_rtxtScore", newRichText()).at(-312.2, 132.4, {0, 0.4357});
  root.insertWithTag("_txtPropTip", newText()).at(-312.2, 165.7, Left);
  root.insertWithTag("_scrollProp", newCusScrollView({659, 154})).at(0, 190.9, Top);
  return root;
}

/// The tributes; the origin is the title plate.
Prefab createPropView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  frame.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title10.png"));
  root.insertWithTag("imgBase", newPanel(668, 803.4)).at(-2.5, 60, Top);
  root.insertWithTag("_dScrollView", newDelayScrollView({.width = 632, .height = 781, .topPadding = 20}))
      .at(0, 70, Top);
  root.insertWithTag("_txtTip", newText({.text = "*活动结束将清除所有手牌", .size = 20})).at(329.5, 882.8, {1, 0.5922});
  return root;
}

/// A tribute, centred on its origin.
Prefab createPropItem() {
  constexpr ButtonOptions kUse{.text = "使用",
                               .defaultColor = {255, 249, 215},
                               .isStroke = true,
                               .strokeColor = {77, 40, 24},
                               .strokeOverColor = color::black};
  Prefab root;
  families::addPropDescription(root, {"初级贡品", "数量：123", "效果：联盟财富x123123"});
  root.insertWithTag("_btnUse", newOverButton("assets/newImage/common/button/btn2.png", kUse)).at(238.8, -22);
  root.insertWithTag("img_19", newImage(art::line)).at(0, 85);
  return root;
}

}  // namespace

FABS_MODULE(createTeamRank, createTeamItem, createAwardPreview, createPropView, createPropItem);
// The team rank popup's 1166-high frame is raised about its origin.
FABS_PLACE(popup, createTeamRank);
// The award preview sits in the 426-high frame, which hangs from its origin.
FABS_PLACE(centred, createAwardPreview);
// A prop row centred on its origin across the tribute list's 632 width: its icon slot 245 left of the origin, its use
// button 239 right of it.
FABS_PLACE(in("createPropView", "_dScrollView").box(632, 0).centredOnOrigin(), createPropItem);
// A copy of the player rank row, "630 by 65 around its origin"; "a row occupies 630 by 65 around its origin" in the
// table view, this one with its touch area hidden at start.
FABS_PLACE(in("createTeamRank", "gMid/_tableView").box(630, 65, 315, 32.5), createTeamItem);
// The tribute popup sits in the 946-high frame, which hangs from its origin.
FABS_PLACE(centred, createPropView);
}  // namespace assets::fabs::active::mahjongView::mahjongViewFabs
