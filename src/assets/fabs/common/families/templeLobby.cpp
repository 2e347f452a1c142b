/*
 * Assembles the expedition's lobby screens, lists and rows from shared builders, adding only the
 * positions, tags and colours that differ here. The gate and the map measure from the screen's
 * corner, so x 375 is the middle of a 750-wide design, while the story and the smaller pieces
 * measure from their own centre or top. Builders return handles to the node they add, and later
 * calls use those handles to nest or adjust it. Several groups are left empty or hidden, as slots
 * for content that arrives at run time.
 */
#include "assets/fabs/common/families/templeLobby.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/entryGate.hpp"
#include "assets/fabs/common/families/expedition.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::families::templeLobby {
namespace {

void addTitledBar(Handle root, std::string_view title) {
  // The title becomes a child of the bar, so it moves and hides with it, and its position is
  // relative to (375, 45).
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 45).insertWithTag("imgTitle", newImage(title));
}

// Puts the buff icon and its caption in one column at x 230, the caption 38 below the icon. The
// caption starts empty, and textWidth sets the room it gets: the enemy row passes natural, the
// help row 200.
void addBuffMark(Handle row, Num textWidth) {
  row.insertWithTag("_imgBuff", newImage("assets/newImage/scene/jinlongTemple/other/buff1.png"))
      .at(230, -10)
      .scaled(0.8);
  auto text = newCentredText({.text = "", .size = 22, .width = textWidth, .color = color::warning});
  row.insertWithTag("_txtBuff", std::move(text)).at(230, 28);
}

}  // namespace

Prefab gate(std::string_view title) {
  // The y positions inside the info column, kept in one place because ruleTip is used twice: by
  // addDateLines, and again for the rule text that must share its height.
  constexpr DateLines kLines{.x = 23.7994,
                             .date = 20.9026,
                             .activeDate = 47.8719,
                             .area = 63.8428,
                             .time = 90.8123,
                             .ruleTip = 117.7824,
                             .areaAnchorY = 0};
  Prefab root;
  root.insertWithTag("gBg", newImage("assets/newImage/scene/jinlongTemple/bg/bg1.jpg")).at(375, 667).sized(750, 1334);
  addGateIntroduction(root, 132);
  auto notice = root.insertWithTag("_gNoJoin", newGroup()).at(375, getRelativeOffsetY(589)).hidden();
  notice.insertWithTag("imgBg", newGatePlate());
  notice.insertWithTag("_txtTip", newCentredText({.text = "", .width = 500}));
  // The group hangs from a point near the foot of the screen. Where getRelativeOffsetY leaves 1299
  // unchanged, the button ends up at 1299 - 728.762 = 570.238, near the notice at 589 that takes
  // the same place in the other state.
  auto joined = root.insertWithTag("_gJoin", newGroup()).at(0, getRelativeOffsetY(1299)).hidden();
  joined.insertWithTag("_btnEnter", newOverButton(kEnterButton)).at(375, -728.762);

  auto panel = addGatePanel(root);
  auto column = addInfoColumn(panel, {.height = 218, .top = -284.9994});
  addDateLines(column, kLines);
  addPlainRule(column, 596.1317).at(133.7986, kLines.ruleTip);
  addPlainNoJoinLine(column).at(23.8, 145.0326);
  // Only the two children are hidden, not the link's group, so showing the link means unhiding
  // both. The tags must match those that addUnderlinedLink gives its nodes.
  auto link = addUnderlinedLink(column).at(493.8007, 160.93);
  link.child("_txtJoinServer").hidden();
  link.child("_rectJoinServer").hidden();
  addAwardButton(panel, {282.6843, -35.4142}, "_imgRed", {351.3171, -57.4819});
  addTitledBar(root, title);
  return root;
}

Prefab map(std::string_view title) {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  addTitledBar(root, title);
  addCompactTopRankPanel(root.insertWithTag("TopRankView", newGroup()).at(375, 259), kLitCompactPanel);
  // The plate and the map's name share one centre line, so the plate goes in first and the text
  // lies over it.
  root.insertWithTag("imgMapBg", newImage("assets/newImage/scene/jinlongTemple/image/img4.png")).at(375.0029, 425);
  root.insertWithTag("_txtMap", newRichText({.size = 30, .color = {254, 233, 90}})).at(375, 425);
  root.insertWithTag("_btnEnter", newImage("assets/newImage/scene/jinlongTemple/btn/btn3.png")).at(375, 980);

  // Anchored by its bottom edge, the 132-high strip covers 1202 to 1334 in design units. The
  // progress bar at 1225 and the _gBottom group at 1210 fall inside it and are therefore inserted
  // after it.
  root.insertWithTag("imgBottom", newImage("assets/newImage/scene/jinlongTemple/image/img7.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 132);
  auto bar = newProgress({.sBgPath = "assets/newImage/common/progress/7_bg.png",
                          .sProgressPath = "assets/newImage/common/progress/9.png",
                          .iBgWidth = 500});
  root.insertWithTag("_progress", std::move(bar)).at(375, getRelativeOffsetY(1225));
  root.insertWithTag("_gBottom", newGroup()).at(375, getRelativeOffsetY(1210));
  return root;
}

Prefab story(Num talkX) {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  root.insertWithTag("_gNpc", newGroup()).at(0, 480);
  // With the origin at the centre, a 1334-high screen ends at 667, so the box reaches 2 past its
  // foot. It is 214 high and starts at 455, which leaves the three talk positions below inside it.
  root.insertWithTag("_imgTalkBg", newImage("assets/newImage/common/image9/img40.png"))
      .at(0.0003, 669, Bottom)
      .sized(750, 214);
  addStoryTalk(root, {-320, 485}, {talkX, 520}, {275, 635});
  return root;
}

Prefab createIcon1() { return placeIcon(); }

Prefab createIcon2() { return currentPlaceIcon(); }

Prefab createPreviewItem() {
  Prefab root;
  addNpcCard(root).at(0.0002, 5.5077, Top);
  addNpcScene(root, "assets/newImage/scene/jinlongTemple/bg/bg2.png").at(0.0027, 20.85, Top);
  addNpcWindow(root).at(0, 24.9253, Top);
  addNpcValues(addNpcPlate(root).at(0, 211));
  // Both strips start hidden and differ only in number and height: 1 gives _gRightTip1 at
  // 365.2103, 2 gives _gRightTip2 at 555. The number is also part of the inner tags, so each
  // strip's text and item group can be found separately.
  for (int number = 1; number <= 2; ++number) {
    auto tip = addNpcTipStrip(root, Joined("_gRightTip", number)).at(-320, number == 1 ? 365.2103 : 555).hidden();
    tip.insertWithTag(Joined("_txtRightTip", number), newText({.color = color::body})).at(13, 0, Left);
    tip.insertWithTag(Joined("_gItem", number), newGroup()).at(10, 25);
  }
  return root;
}

Prefab createPlayerRank() {
  // The name, area and score heads stand at the x of the matching columns in createPlayerItem,
  // -105, 80 and about 257, so a change here needs the same change there.
  constexpr RankColumn kHeads[] = {
      {"_txtTopRank", "rank", -279.6406},
      {"_txtTopName", "name", -105},
      {"_txtTopInfo", "area", 80},
      {"_txtTopScore", "score", 256.9998},
  };
  Prefab root;
  addRankFrame(root);
  root.insertWithTag("imgTitle", newImage(kPlayerRankTitle)).at(0, -540);
  auto listArea = addRankListArea(root);
  addRankHeads(listArea, kHeads);
  // The list hangs from its top edge at -323 and is 770 high, so it ends at 447 within the list
  // area.
  listArea.insertWithTag("_cusList", newColumnList({.width = 654, .height = 770, .columnCount = 1})).at(0, -323, Top);
  addNoRankTip(listArea, "no rank");
  addOwnRankValues(addRankFooter(root), kOwnRankValues);
  return root;
}

Prefab createPlayerItem() {
  constexpr RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWW", -105},
      {"_txtInfo", "10001", 80, 0, kNearCenter},
      {"_txtScore", "9999999999", 256.9995, -0.0002},
  };
  return playerRankRow({.columns = kColumns, .touch = RowTouch::over});
}

Prefab createTopRankItem() { return slimTopRankRow(); }

Prefab createVisitView() { return expeditionVisitPopup("_CusListView"); }

Prefab createDefendItem() { return defenceRow(color::warning); }

// Follows the same steps as createAskItem, with both rows based on visitorRow(220) and
// kVisitorButton. What differs is the line colour, the tag of the second line, the button, the
// caption's width and a shift of about one unit in the HP bar.
Prefab createEnemyItem() {
  Prefab root = visitorRow(220);
  addVisitorLines(root, color::warning, "_txtPlace", "place");
  addVisitorTime(root);
  root.insertWithTag("_btnFight", common::newBtn_blue::createBtn()).at(kVisitorButton);
  addBuffMark(root, natural);
  addVisitorHp(root, {-0.8648, 68.3956});
  addVisitorSeparator(root);
  return root;
}

Prefab createAskItem() {
  Prefab root = visitorRow(220);
  addVisitorLines(root, color::white, "_txtGoal", "Goal");
  addVisitorTime(root);
  root.insertWithTag("_btnHelp", common::newBtn_yellow::createBtn()).at(kVisitorButton);
  addBuffMark(root, 200);
  addVisitorHp(root, {-1.7308, 69.2622});
  addVisitorSeparator(root);
  return root;
}

}  // namespace assets::fabs::families::templeLobby
