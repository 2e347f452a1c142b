// The ranks of both red packets, and the rule by which a rank may open the servers' packet.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankPanel.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::redPacketView::redPacketPerViewFabs {
namespace {

Prefab leadersPanel(families::RankColumns heads) {
  Prefab root;
  root.insertWithTag("_imgRankBg", newSprite9Image({"assets/newImage/common/bg/4.jpg", {47, 244, 31, 244}, 750, 295}))
      .at(0, -157, Top);
  families::addTopRankSlot(root);
  auto title = root.insertWithTag("gTab", newGroup()).at(0, -5);
  title.insertWithTag("img_1", newSprite9Image({"assets/newImage/common/box/21.png", {15, 15, 15, 15}, 750, 71}))
      .at(0, -132);
  title.insertWithTag("_txtTitle1", newText({.text = ""})).at(0, -134);
  root.insertWithTag("img_1", newSprite9Image({"assets/newImage/common/box/8.png", {12, 237, 12, 237}, 750, 43}))
      .at(0, -88);
  families::addPanelHeads(root, heads, families::kPanelHeadGold, -85);
  families::addTopRankTip(root);
  families::addRankDetailLink(root, -6);
  return root;
}

/// The player's own standing with the servers' packet, in two columns of three lines.
void addServerStanding(Handle footer, Num secondY, Num thirdY) {
  families::addOwnRankValues(footer, {{"_txtName", "name", -290, -55},
                                      {"_txtRank", "rank", -290, secondY},
                                      {"_txtArea", "area", -290, thirdY},
                                      {"_txtContribution", "score", 30, -55},
                                      {"_txtIncrease", "increase", 30, secondY},
                                      {"_txtTimes", "times", 30, thirdY}});
}

/// The leaders of the personal packet, about the origin.
Prefab createTopRankView() { return leadersPanel(families::kFourPanelHeads); }

/// A row of that panel, centred on the origin.
Prefab createTopRankItem() { return families::slimTopRankRow(); }

/// The leaders of the servers' packet, about the origin.
Prefab createTopRankAreaView() {
  return leadersPanel({{"txtRow1", "rank", -310},
                       {"txtRow2", "name", -165},
                       {"txtRow3", "area", -15},
                       {"txtRow4", "score", 120},
                       {"txtRow5", "score", 265}});
}

/// A row of that panel, centred on the origin.
Prefab createTopRankAreaItem() {
  return families::slimTopRankRowOf({{"_txtIndex", "100", -310},
                                     {"_txtName", "WWWWWWWW", -165},
                                     {"_txtArea", "10001", -15},
                                     {"_txtScore", "88888", 120},
                                     {"_txtTimes", "88888", 266}});
}

/// The personal packet's rank popup, centred on the origin.
Prefab createPlayerRank() {
  constexpr families::RankColumn kOwnValues[] = {
      {"_txtName", "name", -290, -42},
      {"_txtInfo", "score", 30, -42},
      {"_txtRank", "rank", -290, 12},
      {"_txtScore", "prestige", 30, 12},
  };
  return families::longPlayerRankPopup(families::kWidePlayerHeads, kOwnValues);
}

/// A row of that popup, centred on the origin.
Prefab createPlayerItem() {
  return families::playerRankRow({.columns = families::kWidePlayerColumns, .touch = families::RowTouch::over});
}

/// The rank popup of the servers' packet, centred on the origin.
Prefab createPlayerAreaRank() {
  constexpr families::RankColumn kHeads[] = {
      {"_txtTopRank", "rank", -280},      {"_txtTopName", "name", -145},
      {"_txtTopIncrease", "increase", 0}, {"_txtTopContribution", "contribution", 130},
      {"_txtTopTimes", "times", 257},
  };
  Prefab root;
  families::addRankFrame(root);
  auto listArea = families::addRankListArea(root);
  families::addRankHeads(listArea, kHeads, 24);
  families::addRankTable(listArea, 770);
  families::addNoRankTip(listArea, "no rank");
  addServerStanding(families::addRankFooter(root, {.height = 165, .top = -80}), -10, 35);
  root.insertWithTag("_rTxtTip1", newRichText({.size = 22})).at(340, 592, TopRight);
  root.insertWithTag("_rTxtTip2", newRichText({.size = 22})).at(340, 618, TopRight);
  return root;
}

/// A row of that popup, centred on the origin.
Prefab createPlayerAreaItem() {
  constexpr families::RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWW", -145, -14},
      {"_txtArea", "WWWWWWWW", -145, 16},
      {"_txtIncrease", "99999", 0, 0, families::kNearCenter},
      {"_txtContibution", "99999", 130, 0, families::kNearCenter},
      {"_txtTimes", "99", 257},
  };
  Prefab root = families::playerRankRow({.columns = kColumns, .touch = families::RowTouch::over});
  root.child("imgLine").at(0, 43);
  return root;
}

/// How often each rank may open the servers' packet. The origin is the title plate.
Prefab createOpenRuleView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  auto top = root.insertWithTag("gTop", newGroup()).at(0, 85);
  top.insertWithTag("_rTxtTime", newRichText()).at(0, -15);
  top.insertWithTag("_rTxtLimit", newRichText()).at(0, 15);

  auto table = root.insertWithTag("gMid", newGroup()).at(0, 130);
  table.insertWithTag("img_1", newPanel(650, 740)).anchor(Top);
  table.insertWithTag("_cusScrollView", newVerticalScrollView(644, 681)).at(0, 55, Top);
  table.insertWithTag("img_2", newSprite9Image({art::pagePanel, {50, 50, 50, 50}, 644, 53})).at(0, 2, Top);
  auto heads = table.insertWithTag("_gTab", newGroup()).at(0, 40);
  heads.insertWithTag("txt1", newText()).at(-150, 0);
  heads.insertWithTag("txt2", newText()).at(150, 0);

  auto footer = families::addRankFooter(root, {.y = 960, .height = 175, .top = -80});
  footer.child("imgBg").width(650);
  addServerStanding(footer, -5, 40);
  root.insertWithTag("_rTxtTip1", newRichText({.size = 22})).at(338, 1149, Right);
  return root;
}

/// A row of that table, centred on the origin.
Prefab createOpenRuleItem() {
  Prefab root;
  root.insertWithTag("_rTxtRank", newRichText()).at(-150, 0);
  root.insertWithTag("_rTxtTimes", newRichText()).at(150, 0);
  root.insertWithTag("img_1", newImage(art::line)).at(0, 30).width(640);
  root.insertWithTag("_imgLine1", newSprite9Image({art::line, {1, 0, 1, 0}, 62}));
  root.insertWithTag("rect_1", newTouchArea(635, 60, color::black));
  return root;
}

}  // namespace

FABS_MODULE(createTopRankView, createTopRankItem, createTopRankAreaView, createTopRankAreaItem, createPlayerRank,
            createPlayerItem, createPlayerAreaRank, createPlayerAreaItem, createOpenRuleView, createOpenRuleItem);
// The rank popups' "root's origin lies 540 below the frame's top edge": the shared frame's group stands 540.3 above
// it, and the frame, which hangs 38 above its group, has its middle 4.7 below the origin, so that the popups are laid
// out about their origin.
FABS_PLACE(popup, createPlayerRank, createPlayerAreaRank);
// Laid out downwards from the frame's top edge at the origin: its frame hangs from the origin.
FABS_PLACE(centred, createOpenRuleView);
// "The activity frame keeps the group `_gTopRank`", "83 above the bottom edge; the group of the top-rank panel",
// whose "positions are relative to the panel's origin"; no point in the group is given.
FABS_PLACE(in("createOutFrameView", "_gTopRank")
               .larger(edge::bottom, "the panel's background, 295 long, reaches 55 below the bottom edge"),
           createTopRankView, createTopRankAreaView);
// A player rank row, 630 by 65 around its origin.
FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem);
// "A row group centred on its origin" with, "as in `createPlayerItem`", "a front-most touch area 630 by 65".
FABS_PLACE(in("createPlayerAreaRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerAreaItem);
// "A row of the open-rule table, 60 high", its two texts on the line through its origin.
FABS_PLACE(in("createOpenRuleView", "gMid/_cusScrollView").box(0, 60).centredOnOrigin(), createOpenRuleItem);
// The rows, "which the controller adds" to `_gItem`, "empty, at y -73", 15 below the column heads' line. A row is
// centred on its origin on a touch area "618 by 30, centred on the row", 618.0585 exactly as the shared row's; where
// each row goes in the group is left to the controller, which no design gives: a row stands centred on the group's
// origin until the controller places it.
FABS_PLACE(in("createTopRankView", "_gItem").box(618.0585, 30).centredOnOrigin(), createTopRankItem);
FABS_PLACE(in("createTopRankAreaView", "_gItem").box(618.0585, 30).centredOnOrigin(), createTopRankAreaItem);
}  // namespace assets::fabs::active::redPacketView::redPacketPerViewFabs
