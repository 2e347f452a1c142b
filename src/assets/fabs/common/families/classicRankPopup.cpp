/*
 * Assembles the ranking popup from region helpers that other popups can also call one by one. Each
 * helper inserts into the handle it is given, and those that return a handle let the caller place
 * the region or add to it. The popup calls them from back to front: frame, title, list, footer.
 * Rows are a separate prefab, made by the general player rank row with this art's settings.
 */
#include "assets/fabs/common/families/classicRankPopup.hpp"

#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kFrame = "assets/image/scene/famousBulid/image/14.png";
constexpr std::string_view kInnerPanel = "assets/image/scene/horseRace/image/image35.png";

}  // namespace

Prefab classicPlayerRankPopup(const ClassicPlayerRankPopup& look) {
  Prefab root;
  // `frameY` moves the frame alone; the title, the list and the footer stay where they are.
  addClassicFrame(root).at(0, look.frameY);
  addClassicTitle(root.insertWithTag("gTop", newGroup()), -513, "img_102_0", look.title);

  auto listArea = addClassicListArea(root, look.heads).at(0, -49);
  // The corner is relative to `gMid`. The table starts at about -323, some 5 below the heads'
  // band, and ends at about 387, inside the panel's lower edge at 400.
  listArea.insertWithTag("_tableView", newDelayTableView({630, 710})).at(kClassicTableCorner, TopLeft);
  listArea.insertWithTag("_txtNoPlayerTip", newText({.text = "暂无玩家排名信息", .size = 26}));

  // The footer is 140 high around 438.15, so its top at about 368 clears the list panel, which
  // ends at 400 - 49 = 351.
  addRankRichTexts(addClassicFooter(root).at(0, 438.15), look.own, {.size = 26, .anchorX = 0, .anchorY = 0});
  return root;
}

Prefab classicPlayerRankRow(std::string_view thirdTag) {
  const RankColumn columns[] = {
      {"_txtName", "一二三四五六七八", -95},
      {thirdTag, "10001区", 80},
      {"_txtScore", "9999999999", 220},
  };
  return playerRankRow({.columns = columns,
                        .size = 26,
                        .badgeX = kClassicRankX,
                        .color = color::warning,
                        .line = kClassicRowLine,
                        .touch = RowTouch::over});
}

Handle addClassicFrame(Handle root, Num width, Num height) {
  return root.insertWithTag("imgBg", newSprite9Image({kFrame, {70, 15, 100, 15}, width, height}));
}

void addClassicTitle(Handle top, double y, std::string_view titleTag, std::string_view title) {
  addClassicTitlePlate(top, y);
  // The title picture sits 2 above the line of its plate.
  top.insertWithTag(titleTag, newImage(title)).at(0, y - 2);
  addClassicCloseButton(top, y);
}

void addClassicTitlePlate(Handle top, Num y) { top.insertWithTag("imgTitleBg", newImage(kClassicTitlePlate)).at(0, y); }

void addClassicCloseButton(Handle top, Num y) {
  top.insertWithTag("_btnClose", newOverButton(kClassicCloseButton)).at(290, y);
}

// `panelHeight` and `panelY` change the panel but not the heads, which stay at -363. With the
// defaults the panel runs from -400 to 400 and the band from -398 to -328.
Handle addClassicListArea(Handle root, RankColumns heads, Num panelHeight, Num panelY) {
  auto listArea = root.insertWithTag("gMid", newGroup());
  listArea.insertWithTag("imgBg", newImage(kInnerPanel)).at(0, panelY).sized(645, panelHeight);
  addClassicHeads(listArea, heads, -363, 70);
  return listArea;
}

void addClassicHeads(Handle parent, RankColumns heads, Num y, Num height) {
  // The opacity of 77 out of 255, about 0.3, is set on the band alone; the heads are its siblings,
  // not its children, and stay opaque.
  parent.insertWithTag("rect_1", newRect({640, height, color::black})).at(0, y).alpha255(77);
  addRankTexts(parent, heads, {.size = 26, .y = y, .color = color::highlight});
}

Handle addClassicFooter(Handle root, Num height, Num panelY) {
  auto footer = root.insertWithTag("gBottom", newGroup());
  footer.insertWithTag("imgBg", newSprite9Image({kInnerPanel, {10, 10, 10, 10}, 645, height})).at(0, panelY);
  return footer;
}

}  // namespace assets::fabs::families
