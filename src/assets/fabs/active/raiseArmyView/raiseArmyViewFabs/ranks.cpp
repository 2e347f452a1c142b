// Army raising's top-rank panel, its complete boards and the rank notice.
#include "assets/fabs/active/raiseArmyView/armyParts.hpp"
#include "assets/fabs/common/families/classicRankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/serverRankPanel.hpp"
#include "assets/fabs/common/families/twoBoardPanel.hpp"

namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs {
namespace {

using namespace families;

constexpr std::string_view kBoardTitle = "assets/image/scene2/summit/title/cn_title4.png";

/// The top-rank panel, about its origin.
Prefab createTopRankView() {
  constexpr RankColumn kServerHeads[] = {{"txtRow1", "排名", -202}, {"txtRow2", "区服", -11}, {"txtRow3", "军力", 183}};
  constexpr RankColumn kPersonalHeads[] = {
      {"txtRow1", "排名", -269}, {"txtRow2", "玩家名称", -148}, {"txtRow3", "区服", 10},
      {"txtRow4", "军力", 274},  {"txtRow5", "剩余军饷", 145},
  };
  Prefab root = twoBoardPanel(
      {.rowsX = -288.24, .leftHeads = kServerHeads, .rightHeads = kPersonalHeads, .emptyText = "暂无区服排名信息"});
  root.insertWithTag("_txtRankTime", newText({.text = "活动倒计时：10:10:10", .size = 26, .color = color::green}))
      .at(0, 26);
  addBoardLinkCorner(root, "点击查看完整榜单");
  return root;
}

/// A server in that panel, from its left end.
Prefab createMainViewAreaItem() {
  return serverRankRow({{"_txtArea", "10001区", 279}, {"_txtScore", "9999999999", 475}, {"_txtIndex", "100", 87}});
}

/// A player in that panel, from its left end.
Prefab createMainViewPelItem() {
  return serverRankRow({
      {"_txtIndex", "100", 21},
      {"_txtName", "玩家名字八个字啊", 142},
      {"_txtArea", "10001区", 300},
      {"_txtRates", "12345678", 436},
      {"_txtScore", "12345678", 564},
  });
}

/// The personal board, centred on its origin.
Prefab createRankPersonal2() {
  constexpr RankColumn kHeads[] = {
      {"_txtTopRank", "排名", -265},
      {"_txtTopName", "昵称", -110},
      {"_txtTopRates", "剩余军饷", 80},
      {"_txtTopScore", "军力", 235},
  };
  Prefab root;
  addClassicFrame(root, 700, 963).at(0, 5);
  addClassicTitle(root.insertWithTag("gTop", newGroup()), -440, "img_102_0", kBoardTitle);
  auto board = root.insertWithTag("gMid", newGroup()).at(0, 20);
  board.insertWithTag("imgBg", newImage(armyArt::listPanel)).at(-322.5, -400, TopLeft).sized(645, 812.934);
  addClassicHeads(board, kHeads, -363, 70);
  board.insertWithTag("_tableView", newDelayTableView({630, 728})).at(kClassicTableCorner, TopLeft);
  board.insertWithTag("_txtNoPlayerTip", newText({.text = "暂无玩家排名信息", .size = 26}));
  return root;
}

/// The server board, centred on its origin.
Prefab createRankArea() {
  constexpr RankColumn kOwnServer[] = {
      {"_txtRank", "排名：100000", -290, 12},
      {"_txtArea", "区服：10001区", -290, -44},
      {"_txtScore", "军力：1000", 30, -44},
  };
  Prefab root;
  addClassicFrame(root);
  addClassicTitle(root.insertWithTag("gTop", newGroup()), -513, "img_102", kBoardTitle);
  auto board = addClassicListArea(
      root, {{"_txtTopRank", "排名", -240}, {"_txtTopArea", "区服", -20}, {"_txtTopScore", "军力", 210}});
  board.at(0, -52);
  board.insertWithTag("_txtNoAreaTip", newText({.text = "暂无区服排名信息", .size = 26}));
  board.insertWithTag("_tableView", newDelayTableView({630, 710})).at(kClassicTableCorner, TopLeft);
  addRankRichTexts(addClassicFooter(root).at(0, 438), kOwnServer, {.size = 26, .anchorX = 0, .anchorY = 0});
  return root;
}

/// A row of the personal board, centred on its origin.
Prefab createPersonalItem2() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "一二三四五六七八", -110},
      {"_txtRates", "123123123", 80},
      {"_txtScore", "9999999999", 235},
  };
  return playerRankRow({.columns = kColumns,
                        .size = 26,
                        .badgeX = -265,
                        .color = color::warning,
                        .indexColor = color::white,
                        .line = kClassicRowLine,
                        .touch = RowTouch::over});
}

/// A row of the server board, centred on its origin.
Prefab createAreaItem() {
  Prefab root;
  addRankTexts(root, {{"_txtArea", "10001区", -20}, {"_txtScore", "9999999999", 210}}, {.size = 26});
  addRankRowLine(root, kClassicRowLine);
  addRankRowTouchArea(root);
  addNumberedRankBadge(root, -240, color::white);
  return root;
}

/// Two lines over a confirm and a cancel button, centred on the origin.
Prefab createRankTip() {
  Prefab root;
  root.insertWithTag("img_25", newImage("assets/image/scene2/raiseArmy/img5.png"));
  root.insertWithTag("_rtxtTip1", newRichText({.color = color::highlight})).at(0, -60);
  root.insertWithTag("_rtxtTip2", newRichText({.color = color::highlight})).at(0, -20);
  root.insertWithTag("_btnOK", newCaptionedButton(armyArt::yellowButton, "确认")).at(-130, 60);
  root.insertWithTag("_btnCancel", newCaptionedButton("assets/newImage/common/button/btn3.png", "取消")).at(130, 60);
  return root;
}

}  // namespace

FABS_MODULE(createTopRankView, createMainViewAreaItem, createMainViewPelItem, createRankPersonal2, createRankArea,
            createPersonalItem2, createAreaItem, createRankTip);
// The two boards, each in a frame of its own, and the rank notice are centred on their origin.
FABS_PLACE(popup, createRankPersonal2, createRankArea, createRankTip);
// The top-rank panel is "built around the root's origin on the panel's centre line", in the page's `_gTopRank`; its
// rows, each "placed from its left end", texts "18.72 units below the row's origin", go into its row slot `_gItem`,
// where "the rows, placed by the controller, start just under the header": the first stands at the slot's origin.
FABS_PLACE(in("createDetailView", "_gTopRank").centredOnOrigin(display::kX), createTopRankView);
FABS_PLACE(in("createTopRankView", "_gItem").at(0, 0), createMainViewAreaItem, createMainViewPelItem);
// A row 630 x 65 centred on its origin.
FABS_PLACE(in("createRankPersonal2", "gMid/_tableView").box(630, 65, 315, 32.5), createPersonalItem2);
// A row 630 x 65 centred on its origin.
FABS_PLACE(in("createRankArea", "gMid/_tableView").box(630, 65, 315, 32.5), createAreaItem);
}  // namespace assets::fabs::active::raiseArmyView::raiseArmyViewFabs
