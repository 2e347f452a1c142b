/*
 * Assembles the rank popups from shared regions: frame, list area with heads, table and empty-case
 * text, then footer. The region functions return the handle they made, so a popup can move it or
 * insert into it. Coordinates in the list area and the footer count from their own groups, which
 * is why panel, band, heads and table have to be changed together.
 */
#include "assets/fabs/common/families/rankPopup.hpp"

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::families {
namespace {

// Shared by the band and the heads on it. The 70-high band spans -398 to -328, between the panel's
// top at -400 and the table's at -323.
constexpr double kHeadsY = -363;

constexpr RankColumn kTallFooterValues[] = {
    {"_txtName", "name", -309.0024, -25.9991},
    {"_txtRank", "rank", 99.9965, 18.9991},
    {"_txtScore", "prestige", 99.9987, -25.9989},
    {"_txtInfo", "score", -309.0026, 19.0006},
};

Owned newRankPanel(Num height) { return newPanel(668, height, {40, 50, 40, 50}); }

Owned newHeadBand() { return newPanel(668, 70, {20, 50, 20, 50}); }

Handle addMiddleGroup(Handle root) { return root.insertWithTag("gMid", newGroup()).at(0.0009, -85.0049); }

/// Texts in lines of two.
void addBottomRow(Handle footer, std::size_t count) {
  // The texts run `txt1` left and `txt2` right on the upper line, then `txt3` and `txt4` below.
  // There are only two lines, so `count` may be at most four.
  auto texts = footer.insertWithTag("_gBottomTxt", newGroup());
  for (std::size_t i = 0; i < count; ++i) {
    texts.insertWithTag(Joined("txt", i + 1), newRichText()).at(i % 2 == 0 ? -310 : 20, i < 2 ? -20 : 20, Left);
  }
}

}  // namespace

Prefab rankListPopup(const RankListPopup& look) {
  Prefab root;
  addRankFrame(root);
  auto listArea = addRankListArea(root);
  // The group stays at zero because addRankHeads already brings the y of the heads.
  addRankHeads(listArea.insertWithTag("_gRow", newGroup()), look.heads);
  addRankTable(listArea, look.tableHeight);
  addNoRankTip(listArea, look.emptyText);
  addRankFooter(root, look.footer).insertWithTag("_gDown", newGroup()).at(-306, -54.5);
  return root;
}

Prefab bottomRowRankPopup(const BottomRowRankPopup& look) {
  Prefab root;
  addRankFrame(root).insertWithTag("imgTitle", newImage(look.title));

  auto listArea = addMiddleGroup(root);
  listArea.insertWithTag(look.panelTag, newRankPanel(840)).at(0, -385, Top);
  listArea.insertWithTag("rect_1", newHeadBand()).at(0, -350);
  // Here the group carries the y and the columns stay at zero, so addRankTexts is called directly;
  // addRankHeads would add its own -363.
  auto heads = listArea.insertWithTag("_gRow", newGroup()).at(0, -350);
  addRankTexts(heads, look.heads, {.size = 26, .color = color::highlight});
  addNoRankTip(listArea, "xxxxxx").at(0, 85);
  addRankTable(listArea, 760).at(0, -312);

  addBottomRow(addRankFooter(root, {.tag = look.footerTag}), look.heads.size());
  return root;
}

// Fills in values that are private to this file and so cannot be a default argument in the header.
Prefab playerRankPopup(RankColumns heads) { return playerRankPopup(heads, kTallFooterValues); }

Prefab playerRankPopup(RankColumns heads, RankColumns ownValues) {
  Prefab root;
  addRankFrame(root);
  // The panel is 10 shorter to leave room for the taller footer: it ends at about 360.6 on the
  // popup, and the footer runs from 385 to 545.
  auto listArea = addRankListArea(root, 845.57);
  addRankHeads(listArea, heads);
  addRankTable(listArea, 760);
  addNoRankTip(listArea, "no rank");
  addOwnRankValues(addRankFooter(root, {.y = 455, .height = 160}), ownValues);
  return root;
}

Prefab longPlayerRankPopup(RankColumns heads, RankColumns ownValues) {
  Prefab root;
  addRankFrame(root);
  auto listArea = addRankListArea(root);
  addRankHeads(listArea, heads);
  addRankTable(listArea, 770);
  addNoRankTip(listArea, "no rank");
  addOwnRankValues(addRankFooter(root), ownValues);
  return root;
}

Handle addRankFrame(Handle root) {
  return root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, -540.2969);
}

Handle addOwnRankFrame(Handle root, std::string_view title) {
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 1166}));
  auto top = root.insertWithTag("gTop", newGroup()).at(0.5044, -544.8395);
  top.insertWithTag("imgTitleBg", newImage(art::titlePlate));
  top.insertWithTag("img_102_0", newImage(title));
  top.insertWithTag("_btnClose", newOverButton(art::closeButton)).at(297.8, -32.73, {0.51, 0});
  return top;
}

Handle addRankListArea(Handle root, Num panelHeight) {
  auto listArea = addMiddleGroup(root);
  listArea.insertWithTag("imgBg", newRankPanel(panelHeight)).at(0, -400, Top);
  listArea.insertWithTag("rect_1", newHeadBand()).at(0, kHeadsY);
  return listArea;
}

void addRankHeads(Handle listArea, RankColumns heads, Num size) {
  addRankTexts(listArea, heads, {.size = size, .y = kHeadsY, .color = color::highlight});
}

// Takes the height first, while the view's options take the width first. The table must end within
// the panel: -323 + 757 = 434, against about 455.6 for the default panel.
Handle addRankTable(Handle listArea, Num height, Num width) {
  return listArea.insertWithTag("_tableView", newDelayTableView({width, height})).at(-0.0007, -323.0002, Top);
}

// Left at the group's origin and visible; callers may move it through the handle.
Handle addNoRankTip(Handle listArea, std::string_view text) {
  return listArea.insertWithTag("_txtNoPlayerTip", newText({.text = text, .size = 26}));
}

Handle addRankFooter(Handle root, const RankFooter& look) {
  auto footer = root.insertWithTag(look.tag, newGroup()).at(0.0009, look.y);
  // The top is fixed, so a greater height grows downward only: 160 spans -70 to 90.
  footer.insertWithTag("imgBg", newRankPanel(look.height)).at(0, look.top, Top);
  return footer;
}

void addOwnRankValues(Handle footer, RankColumns values, Num size) {
  // The zero anchors override those of the columns, so a table made for centred texts is still
  // placed by its corners.
  addRankRichTexts(footer, values, {.size = size, .anchorX = 0, .anchorY = 0});
}

}  // namespace assets::fabs::families
