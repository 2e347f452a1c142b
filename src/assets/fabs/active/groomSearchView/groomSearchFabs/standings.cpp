// The children's tournament's bracket, as a tree and as a list, its ranks and its round schedule.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/tournamentBracket.hpp"

namespace assets::fabs::active::groomSearchView::groomSearchFabs {
namespace {

/// Knockout bracket, full screen; the tree and the list cover the same area.
Prefab createPkView() {
  Prefab root = tournament::bracketScreen("_gTop32");
  auto listForm = root.insertWithTag("_gTopOther", newGroup());
  CusListOptions rows{
      .width = 750, .height = getRelativeOffsetY(1205), .itemHeight = 55, .lineGap = 0, .leftPadding = 20};
  listForm.insertWithTag("_CusListView_10", newColumnList(rows)).at(-1.0435, 129, TopLeft);
  root.insertWithTag("_gComboBox", newGroup()).at(589.9904, 100.3567);
  return root;
}

/// The head of the tree, around its origin.
Prefab createPkTopItem() { return tournament::championPlate(); }

/// A round heading of the tree, around its origin.
Prefab createPkTitleItem() { return tournament::roundHeading(); }

/// A pairing of the tree, around its origin.
Prefab createPkItem() { return tournament::bracketPair(); }

/// A pairing of the list, from its top-left corner.
Prefab createPkItem2() {
  Prefab root = tournament::bracketPair({174.5, 18});
  root.insertWithTag("_gLine", newGroup());
  return root;
}

/// A round heading of the list, from its top-left corner.
Prefab createPkTitleItem2() {
  Prefab root;
  auto heading = root.insertWithTag("Group_962", newGroup()).at(0, 26);
  heading.insertWithTag("imgBg", newImage("assets/newImage/scene/newRefute/type/eNameBg/1.png")).anchor(TopLeft);
  heading.insertWithTag("_txtTopTitle", newText({.text = "Top 4", .color = color::highlight})).at(93.5, 18);
  return root;
}

/// The group `gMid` with a table's panel and its column heads.
Handle addHeadedTable(Handle root, Point place, Num height, families::RankColumns heads) {
  auto table = root.insertWithTag("gMid", newGroup()).at(place);
  table.insertWithTag("imgBg", tournament::newContentPanel(668, height)).at(0, -400, Top);
  table.insertWithTag("rect_1", newPanel(668, 70, {20, 50, 20, 50})).at(0, -364);
  families::addRankHeads(table.insertWithTag("_gRow", newGroup()), heads, 24);
  return table;
}

/// Rank popup, around its origin.
Prefab createRankView() {
  constexpr families::RankColumn kHeads[] = {
      {"txtRow1", "txt1", -279.6406}, {"txtRow2", "txt2", -144.3555}, {"txtRow3", "txt3", -7.5704},
      {"txtRow4", "txt4", 129.7147},  {"txtRow5", "txt5", 266.9998},
  };
  constexpr Point kOwnValues[] = {{-300, -26}, {30, -26}, {-300, 26}, {30, 26}};
  Prefab root;
  families::addRankFrame(root).insertWithTag("_bmTitle", newPopupTitle(42));
  auto table = addHeadedTable(root, {0.0009, -45}, 815.57, kHeads);
  table.insertWithTag("_tableView", newDelayTableView({654, 734})).at(0, -324, Top);
  table.insertWithTag("_txtNoTip", newText({.text = "text", .size = 26})).at(0, 50);

  auto own = families::addRankFooter(root).insertWithTag("_gDown", newGroup());
  for (int i = 0; i < 4; ++i)
    own.insertWithTag(Joined("txt", i + 1), newRichText({.size = 22})).at(kOwnValues[i], Left);
  root.insertWithTag("_txtTime", newRichText()).at(0, -475);
  root.insertWithTag("_txtTip", newText({.size = 22, .color = color::body})).at(344.0343, 599.5496, TopRight);
  return root;
}

/// Rank row of four columns, around its origin.
Prefab createRankViewItem1() { return families::rankRow({.touch = families::RowTouch::under}); }

/// Rank row of three columns, around its origin.
Prefab createRankViewItem2() {
  constexpr families::RankColumn kColumns[] = {
      {"txtRow1", "100", -270},
      {"txtRow2", "10001", -10},
      {"txtRow3", "10001", 220, -0.2442, families::kNearCenter},
  };
  return families::rankRow({.columns = kColumns});
}

/// Round schedule, without tabs; the origin is near the middle of the popup.
Prefab createRoundTimeView() {
  Prefab root;
  tournament::addScheduleFrame(root, tournament::kMediumTitle);
  auto table = addHeadedTable(root, {0, -72}, 765.57, tournament::kScheduleHeads);
  table.insertWithTag("_CusListView_1", newColumnList({.width = 654, .height = 684})).at(0, -324, Top);
  return root;
}

/// Schedule row, from its top-left corner.
Prefab createRoundTimeItem() { return tournament::scheduleRow({.size = 22, .color = color::greyBlue}); }

}  // namespace

FABS_MODULE(createPkView, createPkTopItem, createPkTitleItem, createPkItem, createPkItem2, createPkTitleItem2,
            createRankView, createRankViewItem1, createRankViewItem2, createRoundTimeView, createRoundTimeItem);
// The bracket screen of the tournaments' bracket shell, on its full-screen background under `topView7`.
FABS_PLACE(screen, createPkView);
// The rank popup's 1166-high frame is raised about its origin.
FABS_PLACE(popup, createRankView);
// The round heading row of the list form, its name plate "anchored at its top-left corner" in a group 26 down: drawn
// from its top-left corner.
// Its name plate keeps its natural size, and its design gives the row no width.
FABS_PLACE(in("createPkView", "_gTopOther/_CusListView_10").origin(0, 0), createPkTitleItem2);
// A pairing laid out from its top-left corner, both sides right of and below it.
// Its design gives it no width.
FABS_PLACE(in("createPkView", "_gTopOther/_CusListView_10").origin(0, 0), createPkItem2);
// "The row of `createRoundTimeItem`" of the shell, laid out right of and down from its origin: its three columns line
// up under the header's when its origin stands on the list's left edge.
// A schedule row from its top-left corner, its columns' group at x 327.3777, the middle of the list's 654: a row of the
// list's width.
FABS_PLACE(in("createRoundTimeView", "gMid/_CusListView_1").box(654, 0).origin(0, 0), createRoundTimeItem);
// The four-column rank row, "the tree of `createRankViewItem1`" of the shell, 630 by 65 around its origin.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankViewItem1);
// A three-column rank row 630 by 65, its origin at the row's centre.
FABS_PLACE(in("createRankView", "gMid/_tableView").box(630, 65, 315, 32.5), createRankViewItem2);
// The 946-high frame stands at y -540, so the schedule lies about the origin.
FABS_PLACE(popup, createRoundTimeView);
// Each is centred on its origin. "The bracket screen's `_gContent` takes the bracket, laid out by the controller from
// one champion plate, round headings and pair items", at points that no design gives: the group stands at the top-left
// corner of the bracket's scroll view, and each piece stands at its origin until the controller lays the bracket out.
FABS_PLACE(in("createPkView", "_gContent")
               .centredOnOrigin()
               .larger(edge::left, "it waits centred on the scroll view's left edge until the bracket is laid out"),
           createPkTopItem, createPkTitleItem, createPkItem);
}  // namespace assets::fabs::active::groomSearchView::groomSearchFabs
