/*
 * Assembles the war report popup from the shared battle report regions, and builds the three rows
 * that go into its lists. The popup hands the same `top` to each region, so the whole of it shifts
 * together. The two defend rows grow from one common start and differ in height and in their
 * content text, while the report row has a layout of its own.
 */
#include "assets/fabs/common/families/warReport.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/battleReportPopup.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kNumberBadge = "assets/newImage/common/other/rank4.png";
constexpr double kCentre = 322.5;

/// The placeholder's two empty lines hang below the badge.
void addOrder(Handle row, std::string_view placeholder, double x, double y) {
  // Hung from its top because the placeholder ends in line breaks: centring that taller box would
  // lift the number off the badge. For a badge at 32 the text starts at 18.
  row.insertWithTag("_txtOrder", newText({.text = placeholder, .width = 40, .align = "center"})).at(x, y - 14, Top);
}

void addName(Handle row, Num x) {
  row.insertWithTag("_txtName", newText({.width = 350, .color = color::orange})).at(x, 32, Left);
}

// `height` places just the closing line at the row's foot; the badge, number and name stay at 32
// from the top.
Prefab defendRowStart(Num height) {
  Prefab root;
  root.insertWithTag("img_51", newSprite9Image({"assets/newImage/common/line/line3.png", {1, 50, 1, 50}, 640}))
      .at(kCentre, height, Top);
  root.insertWithTag("img_1180_0_0", newImage(kNumberBadge)).at(42, 32);
  addOrder(root, "99\n\n", 42, 32);
  addName(root, 82);
  return root;
}

void addDefendTime(Handle row) { row.insertWithTag("_txtTime", newText()).at(628, 32, Right); }

}  // namespace

Prefab warReportPopup(const WarReportPopup& look) {
  Prefab root;
  addReportFrame(root, look.hasTitle ? "assets/newImage/common/title/cn_titile93.png" : "", look.top);
  addReportTabs(root, look.tabCount, look.top);
  // Has to precede the list, since later children cover earlier ones.
  if (look.hasContentGroup) addReportContent(root, look.top);
  addReportList(root, look.top);
  return root;
}

Prefab warDefendRow() {
  Prefab root = defendRowStart(160);
  addDefendTime(root);
  root.insertWithTag("_txtContent", newRichText({.width = 510.42})).at(82, 58, TopLeft);
  return root;
}

Prefab lowWarDefendRow() {
  Prefab root = defendRowStart(129);
  root.insertWithTag("_txtContent1", newRichText({.width = 556.75})).at(82, 58, TopLeft);
  addDefendTime(root);
  return root;
}

Prefab warReportRow() {
  constexpr std::string_view kFoldArrow = "assets/newImage/scene/yanwutan/image/img6.png";
  Prefab root;
  root.insertWithTag("img_51", newSprite9Image({art::row, {30, 50, 30, 50}, 630, 200})).at(kCentre, 0, Top);
  // Starts 2 below the card, which is 200 high.
  root.insertWithTag("_imgTxtBg", newSprite9Image({"assets/newImage/common/bg/27.png", {18, 90, 18, 90}}))
      .at(kCentre, 202, Top);
  auto head = root.insertWithTag("_gHead", newGroup()).at(74, 100).scaled(0.7);
  head.insertWithTag("_imgIcon", newImage("assets/newImage/common/other/headBg.png")).scaled(1.3);
  root.insertWithTag("img_1180_0", newImage(kNumberBadge)).at(36, 32).scaled(0.7);
  addOrder(root, "22\n\n", 36, 32);
  addName(root, 135);
  root.insertWithTag("_txtTime", newText({.size = 20})).at(622, 32, Right);
  root.insertWithTag("_txtContent", newRichText({.width = 376.87})).at(135, 58, TopLeft);
  root.insertWithTag("_btnSee", common::newBtn_yellow::createBtn()).at(570, 100).scaled(0.8);

  // The label ends at 135 and the details begin there, both hanging from 210, so the two read as
  // one line.
  root.insertWithTag("_txtFightInfo", newText({.text = "对战信息：", .size = 20})).at(135, 210, TopRight);
  root.insertWithTag("_txtContent2", newRichText({.text = "Text Label\nText Label", .size = 20, .width = 413.62}))
      .at(135, 210, TopLeft);
  auto fold = root.insertWithTag("_gFolder", newGroup()).at(kCentre, 280);
  // The row starts unfolded: `_btnUp` shows and `_btnUnder` is hidden. One picture serves both
  // buttons, flipped for the first, and also both the rest and the pressed face.
  fold.insertWithTag("_btnUp", newButton({kFoldArrow, kFoldArrow})).at(0, -4, {0.497, 0.5}).flipped();
  fold.insertWithTag("_btnUnder", newButton({kFoldArrow, kFoldArrow})).anchor(0.497, 0.5).hidden();
  return root;
}

}  // namespace assets::fabs::families
