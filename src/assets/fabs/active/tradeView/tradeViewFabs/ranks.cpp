// The sea trade's personal and alliance rank popups and their rows.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::tradeView::tradeViewFabs {
namespace {

using families::kClassicRankX;
using families::RankColumn;

constexpr RankColumn kPlayerHeads[] = {
    {"_txtTopRank", "排名", kClassicRankX},
    {"_txtTopName", "玩家昵称", -95},
    {"_txtTopArea", "区服", 80},
    {"_txtTopScore", "总资金", 220},
};
constexpr RankColumn kOwnValues[] = {
    {"_txtName", "昵称：玩家昵称有八个字", -296, -42},
    {"_txtScore", "总资金：987654321", 74, 12},
    {"_txtRank", "排名：10000", -296, 12},
    {"_txtArea", "区服：10001区", 74, -42},
};
constexpr RankColumn kAllianceHeads[] = {
    {"_txtTopRank", "排名", kClassicRankX},
    {"_txtTopName", "联盟昵称", -115},
    {"_txtTopArea", "区服", 55},
    {"_txtTopScore", "联盟总资金", 200},
};
constexpr RankColumn kOwnAllianceHeads[] = {
    {"_txtBottomRank", "排名", kClassicRankX},
    {"_txtBottomName", "联盟昵称", -40},
    {"_txtBottomScore", "联盟总资金", 198},
};

/// Personal rank popup, centred on its origin.
Prefab createRankPersonal() {
  return families::classicPlayerRankPopup(
      {.title = "assets/image/title/title52.png", .heads = kPlayerHeads, .own = kOwnValues, .frameY = 5});
}

/// A player's row, centred on its origin.
Prefab createPersonalItem() { return families::classicPlayerRankRow("_txtArea"); }

/// Alliance rank popup with a small table for the player's own alliance, centred on its origin.
Prefab createRankArea() {
  Prefab root;
  families::addClassicFrame(root);
  families::addClassicTitle(root.insertWithTag("gTop", newGroup()), -513, "img_102", "assets/image/title/title124.png");

  auto listArea = families::addClassicListArea(root, kAllianceHeads, 710, -47).at(0, -52);
  listArea.insertWithTag("_txtNoAreaTip", newText({.text = "暂无联盟排名", .size = 26})).at(0, 23.5);
  listArea.insertWithTag("_tableView", newDelayTableView({630, 620})).at(families::kClassicTableCorner, TopLeft);

  auto own = families::addClassicFooter(root, 220, -23).at(-3.3, 432.6);
  families::addClassicHeads(own, kOwnAllianceHeads, -105, 50);
  own.insertWithTag("_rTxtRank", newRichText({.text = "排名：10000", .size = 26})).at(315, -172, TopRight);
  own.insertWithTag("_txtName", newRichText({.text = "我的联盟：联盟昵称八个字啊", .size = 26}))
      .at(-316, -172, TopLeft);
  own.insertWithTag("_tableBottomView", newDelayTableView({630, 155})).at(-313, -74, TopLeft);
  own.insertWithTag("_txtNoMyAlliTip", newText({.text = "暂无我方联盟排名信息", .size = 26}));
  return root;
}

/// An alliance's row, centred on its origin.
Prefab createAreaItem() {
  Prefab root;
  families::addRankTexts(
      root, {{"_txtName", "一二三四五六七八", -115}, {"_txtArea", "10001区", 60}, {"_txtScore", "9999999999", 205}},
      {.size = 26});
  families::addRankRowLine(root, families::kClassicRowLine);
  families::addRankRowTouchArea(root);
  families::addNumberedRankBadge(root, kClassicRankX, color::white);
  return root;
}

/// A row of the own alliance's table, centred on its origin.
Prefab createAreaBottomItem() {
  Prefab root;
  families::addRankTexts(root, {{"_txtName", "一二三四五六七八", -44}, {"_txtScore", "9999999999", 195}}, {});
  families::addRankRowLine(root, families::kClassicRowLine).at(0, 25);
  families::addRankRowTouchArea(root).height(50);
  families::addRankBadge(root, -259.64).insertWithTag("_txtIndex", newText({.text = "100"})).at(-1, 0);
  return root;
}

}  // namespace

FABS_MODULE(createRankPersonal, createPersonalItem, createRankArea, createAreaItem, createAreaBottomItem);
// Both rank popups stand in a 700 by 1100 frame of their own, centred on their origin.
FABS_PLACE(popup, createRankPersonal, createRankArea);
// Each row has "a touch area `rect` as wide as the table and as high as the row (630 by 65, or 630 by 50) ... centred
// on the row": the own-alliance row of `_tableBottomView` is "630 by 50", the alliance and player rows "630 by 65".
FABS_PLACE(in("createRankArea", "_tableBottomView").box(630, 50, 315, 25), createAreaBottomItem);
FABS_PLACE(in("createRankArea", "_tableView").box(630, 65, 315, 32.5), createAreaItem);
FABS_PLACE(in("createRankPersonal", "_tableView").box(630, 65, 315, 32.5), createPersonalItem);
}  // namespace assets::fabs::active::tradeView::tradeViewFabs
