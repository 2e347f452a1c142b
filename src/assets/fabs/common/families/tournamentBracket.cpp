/*
 * Builds the bracket screen and, as separate prefabs, the pairs, heading and champion's plate that
 * can go into it, along with a schedule popup and its rows. The screen leaves `_gContent` empty
 * inside its scroll view. Head and row columns come in as tables and pass through `addRankTexts`,
 * so their x positions have to agree for the table to line up.
 */
#include "assets/fabs/common/families/tournamentBracket.hpp"

namespace assets::fabs::tournament {

Prefab bracketScreen(std::string_view treeTag) {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/newRefute/bg/3.jpg")).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);

  auto titleBox = root.insertWithTag("gTopBox", newGroup()).at(375.0003, 99.27319);
  titleBox.insertWithTag("img_1", newImage("assets/newImage/scene/newRefute/image/image4.png"));
  titleBox.insertWithTag("_txtTopTitle", newText({.color = color::highlight}));

  auto tree = root.insertWithTag(treeTag, newGroup());
  // The width is fixed, while the height is worked out by `getRelativeOffsetY`. Sideways scrolling
  // is off, so the tree has to fit into 750.
  ScrollViewOptions area{
      .width = 750, .height = getRelativeOffsetY(1211), .topPadding = -10, .horizontalScrollDisabled = true};
  auto scroller = tree.insertWithTag("cusScrollView_1", newCusScrollView(area)).at(0, 123, TopLeft);
  scroller.insertWithTag("_gContent", newGroup());
  return root;
}

Prefab bracketPair(Point centre, Color nameColor) {
  Prefab root;
  // The side is joined to each tag, so "L" gives `_gTeamL`, `_gBgL` and `_txtNameL`. The
  // background's group goes in before the name, which keeps the name on top.
  auto addTeam = [&](std::string_view side, float offset) {
    auto team = root.insertWithTag(Joined("_gTeam", side), newGroup()).at(centre.x.value() + offset, centre.y);
    team.insertWithTag(Joined("_gBg", side), newGroup());
    team.insertWithTag(Joined("_txtName", side), newText({.size = 20, .color = nameColor}));
  };
  addTeam("L", -90);
  addTeam("R", 90);
  return root;
}

Prefab roundHeading() {
  Prefab root;
  root.insertWithTag("_gTitleBg", newGroup());
  root.insertWithTag("_txtTopTitle", newText({.text = "Top 4", .color = color::highlight}));
  return root;
}

Prefab championPlate() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/groomSearch/image/16.png"));
  root.insertWithTag("_txtTopName", newText({.text = "champion", .color = color::body}));
  root.insertWithTag("_imgLine1", newImage("assets/newImage/scene/newRefute/image/line2.png")).at(0, 20.25, Top);
  auto stub = root.insertWithTag("_imgLine2", newImage("assets/newImage/scene/newRefute/image/line4.jpg"));
  // Anchored at its right end and turned by -90, the line runs downwards from the plate, and its
  // width of 22.4 becomes its length.
  stub.at(0, 20.25, Right).width(22.4).rotated(-90);
  return root;
}

Prefab schedulePopup(const SchedulePopup& look) {
  constexpr std::string_view kHeadStrip = "assets/newImage/scene/QNWulinBattle/image/image31.png";
  Prefab root;
  addScheduleFrame(root);

  auto tabs = root.insertWithTag("gTab", newGroup()).at(-251.92, -459.3);
  tabs.insertWithTag("_btnTab1", newTabButton("tab1", 28));
  tabs.insertWithTag("_btnTab2", newTabButton("tab2", 28)).at(162.58, 0);

  auto table = root.insertWithTag("gMid", newGroup()).at(0, -32.17);
  // The panel runs from -400 to -400 + 765.57 = 365.57 by default, and the list from -333 to -333
  // + 694 = 361. Change the two heights together, or the list runs past the panel's foot or stops
  // well short of it.
  table.insertWithTag("imgBg", newContentPanel(660, look.panelHeight)).at(0, -400, Top);
  table.insertWithTag("rect_1", newSprite9Image({kHeadStrip, {33, 11, 33, 11}, 658.47})).at(0, -366);
  auto heads = table.insertWithTag("_gRow", newGroup()).at(0, -6);
  // With the group's offset the heads lie at -6 - 363 = -369, close to the middle of their strip
  // at -366.
  families::addRankTexts(heads, look.heads, {.size = 26, .y = -363, .color = color::highlight});
  CusListOptions rounds{.width = 660, .height = look.listHeight, .hAlign = 1};
  table.insertWithTag("_CusListView_1", newColumnList(rounds)).at(0, -333, Top);
  return root;
}

void addScheduleFrame(Handle root, const Title& title) {
  auto frame = root.insertWithTag("_gBox", common::commonBox946::createCommonBox946()).at(0, -540.2969);
  frame.insertWithTag("_bmTitle", newPopupTitle(title.size)).at(0, title.y);
}

Prefab scheduleRow(const ScheduleRow& look) {
  Prefab root;
  auto plate = root.insertWithTag("gRank", newGroup()).at(look.plateX, 26.15);
  plate.insertWithTag("imgBg", newImage(art::rankBadge));
  // The columns count from x 327.3777, near the middle of the 660 wide list, much as the heads
  // count from the table's centre. The first default column falls at 327.3777 - 230.07 = 97.3077,
  // over the plate at 98.37, so changing `plateX` calls for a matching column.
  auto texts = root.insertWithTag("_gItemRow", newGroup()).at(327.3777, 26.15);
  families::addRankTexts(texts, look.columns, {.size = look.size, .color = look.color});
  root.insertWithTag("imgLine", newImage(art::line)).at(0, 59.15, Left);
  return root;
}

}  // namespace assets::fabs::tournament
