// The tree prayer's main screen: two trees, their boards and the draw's result.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::treePrayView::mainViewFabs {
namespace {

// Both labels serve the board rows in addBoard and the two loose tags at the end, so a changed
// path changes every place that shows the tag.
constexpr std::string_view kServerLabel = "assets/newImage/scene/treePray/language/cn_tip1.png";
constexpr std::string_view kPersonalLabel = "assets/newImage/scene/treePray/language/cn_tip2.png";
constexpr Insets kBandInsets{5, 60, 5, 60};

// Both images go straight into the parent at y 0, so the caller sets the height by placing the
// parent. Only the x places differ between uses.
void addTag(Handle parent, std::string_view label, Num labelX, Num markX) {
  parent.insertWithTag("img_408", newImage(label)).at(labelX, 0);
  parent.insertWithTag("img_409", newImage("assets/newImage/scene/treePray/image/img6.png")).at(markX, 0);
}

// The strip stands at a fixed y with no screen offset, so it keeps its distance from the top edge
// on taller screens. Children count from the strip's origin: the bar at (50, -35) lands at (425,
// 120).
void addServerProgress(Handle root) {
  // At 460 wide and centred on x 50, the bar runs from -180 to 280, so its left end lines up with
  // the left column of texts at -180.
  const ProgressOptions bar{.sBgPath = art::barTrack, .sProgressPath = art::greenFill, .iBgWidth = 460};
  auto strip = root.insertWithTag("gTopPro", newGroup()).at(375, 155);
  strip.insertWithTag("imgBg", newImage("assets/newImage/scene/treePray/image/img3.png"));
  strip.insertWithTag("_gTopIcon", newGroup()).at(-270, 0).scaled(0.95);
  strip.insertWithTag("_txtBigNum", newRichText()).at(-180, 8, Left);
  strip.insertWithTag("_txtManNum", newRichText()).at(70, 8, Left);
  strip.insertWithTag("_txtMyPray", newRichText()).at(-180, 42, Left);
  strip.insertWithTag("_txtMyChance", newRichText()).at(70, 42, Left);
  // The 50 is only a starting value. The total's text shares this point, so move the two together.
  strip.insertWithTag("_progressAll", newProgress(bar)).at(50, -35).setValue(50);
  strip.insertWithTag("_txtTotalPray", newRichText()).at(50, -35);
}

/// `tree` is "Gold" or "Child", as in the tags; the two value strips are numbered from `firstStrip`.
void addBoard(Handle garden, std::string_view tree, Point place, int firstStrip) {
  // The value texts hang from the board, not from their tag rows, so these shared heights are what
  // keeps each value level with its row.
  constexpr int kServerY = 0, kPersonalY = 74;
  auto board = garden.insertWithTag(Joined("g", tree), newGroup()).at(place);
  board.insertWithTag("img_404",
                      newSprite9Image({"assets/newImage/scene/treePray/image/img4.png", {37, 37, 37, 37}, 300, 250}));
  board.insertWithTag("img_405", newSprite9Image({"assets/newImage/scene/treePray/image/img5.png", {9, 9, 9, 9}, 170}))
      .at(0, -92);
  board.insertWithTag(Joined("_txt", tree, "Name"), newRichText()).at(0, -92);
  board.insertWithTag(Joined("_txt", tree, "Info"), newRichText()).at(0, -52);
  // Within a row the label stands at -107, the mark at -75 and the strip starts at -55. The value
  // text starts at -48, 7 inside the strip.
  auto addTagRow = [board](std::string_view tag, Num y, int strip, std::string_view label) {
    auto row = board.insertWithTag(tag, newGroup()).at(0, y);
    row.insertWithTag(Joined("img_", strip), newImage("assets/newImage/scene/treePray/image/img15.png"))
        .at(-55, 0, Left);
    addTag(row, label, -107, -75);
  };
  addTagRow(Joined("imgSer", tree), kServerY, firstStrip, kServerLabel);
  addTagRow(Joined("imgPer", tree), kPersonalY, firstStrip + 1, kPersonalLabel);
  board.insertWithTag(Joined("_txt", tree, "Ser"), newRichText({.color = color::green})).at(-48, kServerY, Left);
  board.insertWithTag(Joined("_txt", tree, "Per"), newRichText({.color = color::green})).at(-48, kPersonalY, Left);
}

void addTrees(Handle root) {
  // Each point places both a tree's image and its touch area, so the area that takes taps stays
  // over the picture when a tree is moved.
  constexpr Point kFirstTree{225.97, 452.08}, kSecondTree{505.54, 664.89};
  // The group's x is 0 and only its y is offset, so everything inside uses design canvas
  // coordinates and shifts as one with the screen's middle.
  auto garden = root.insertWithTag("gMid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  garden.insertWithTag("_gTreeAni", newGroup()).at(375, 667);
  garden.insertWithTag("_gTree", newGroup());
  garden.insertWithTag("_imgTree1", newImage("assets/newImage/scene/treePray/image/img10.png")).at(kFirstTree);
  garden.insertWithTag("_imgTree2", newImage("assets/newImage/scene/treePray/image/img11.png")).at(kSecondTree);
  garden.insertWithTag("_rectTree1", newTouchArea(445, 392)).at(kFirstTree);
  garden.insertWithTag("_rectTree2", newTouchArea(461, 499)).at(kSecondTree);
  garden.insertWithTag("_gTreeHand1", newGroup()).at(206.9955, 397.1747);
  garden.insertWithTag("_gTreeHand2", newGroup()).at(533.4756, 602.4836);
  garden.insertWithTag("imgOrnament", newImage("assets/newImage/scene/treePray/image/img12.png")).at(150, 810);
  // The strips here become img_1 and img_2, and those of the second board img_4 and img_5.
  addBoard(garden, "Gold", {188, 643}, 1);
  addBoard(garden, "Child", {548.5535, 862.8271}, 4);
}

void addBottomPanel(Handle root) {
  // This offset follows the bottom edge, unlike the garden's, which follows the middle, so the gap
  // between the two groups changes with the screen's height.
  auto panel = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  // Anchored by its bottom at 1334 and 313 high, the plate begins at y 1021; the texts below must
  // stay between those two.
  panel.insertWithTag("imgBg", newImage("assets/newImage/scene/treePray/image/img1.png"))
      .at(375, 1334, Bottom)
      .sized(750, 313);
  panel.insertWithTag("_txtTip1", newRichText()).at(545, 1110);
  panel.insertWithTag("_txtMyRank", newRichText()).at(390, 1152, Left);
  panel.insertWithTag("_txtTip2", newRichText()).at(545, 1204);
  panel.insertWithTag("_txtRemain1", newRichText()).at(390, 1246, Left);
  panel.insertWithTag("_txtRemain2", newRichText()).at(390, 1284, Left);
  panel.insertWithTag("_imgGold", newImage(art::gold)).at(680, 1265);
}

/// Returns the group for the popup's content, which is placed on the design canvas and keeps to the middle.
Handle addHiddenPopup(Handle root, std::string_view tag, std::string_view maskTag) {
  // Hiding the outer group hides mask and content together. The mask stays outside the inner
  // group, so the middle offset does not move it.
  auto popup = root.insertWithTag(tag, newGroup()).hidden();
  popup.insertWithTag(maskTag, newGroup());
  return popup.insertWithTag("Group_333", newGroup()).at(0, getRelativeOffsetMiddleY(0));
}

void addLimitNotice(Handle root) {
  auto notice = addHiddenPopup(root, "_gLimit", "_gMaskLimit");
  notice.insertWithTag("imgBg", newSprite9Image({"assets/newImage/common/image9/img25.png", kBandInsets, 738, 188}))
      .at(375, 667);
  // The band is 188 high around y 667, so its top edge is at 573 and the title straddles that
  // edge.
  notice.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title69.png")).at(375, 573);
  notice.insertWithTag("_txtLimit", newRichText({.size = 30, .width = 600, .align = 0.5})).at(375, 667);
}

void addDrawResult(Handle root) {
  auto result = addHiddenPopup(root, "_gBigAwardResult", "_gMaskResult");
  // Both art sets get the same size and place, from y 132 to 1202, so the rest of the layout fits
  // either one.
  auto addBackground = [result](std::string_view tag, std::string_view path) {
    result.insertWithTag(tag, newSprite9Image({path, kBandInsets, 750, 1070})).at(375, 667);
  };
  addBackground("_img_resultBg526", "assets/newImage/scene/treePray/bg/bg2.png");
  addBackground("_img_resultBg553", "assets/newImage/scene/treePray/bg/bg2_553.png");
  // The width matches the 370 of createResultItem. Rows are 35 high with a gap of 1, so five take
  // 179 of the 190 and a sixth no longer fits.
  result.insertWithTag("_cusListResult", newColumnList({.width = 370, .height = 190, .hAlign = 1, .lineGap = 1}))
      .at(375, 690);
  auto icon = result.insertWithTag("_gResultIcon", newGroup()).at(375, 910);
  icon.insertWithTag("imgIconBg", newImage("assets/newImage/scene/treePray/image/img7.png"));
  result.insertWithTag("_txtTip3", newRichText({.size = 26})).at(375, 560);
  result.insertWithTag("_txtResultWin", newBodyText()).at(375, 820);
  // This text has the same place as the result icon, so showing both at once makes them overlap.
  result.insertWithTag("_txtResultLose", newRichText({.color = color::warning})).at(375, 910);
  result.insertWithTag("_btnCloseResult", newTintButton("assets/newImage/scene/treePray/btn/btn1.png")).at(660, 620);
  result.insertWithTag("imgTitle", newImage("assets/newImage/scene/treePray/language/cn_tip3.png")).at(375, 470);
}

/// The two trees, full screen, with the backgrounds of both art sets.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_imgBg_526", newBackdrop("assets/newImage/scene/treePray/bg/bg1.jpg"));
  root.insertWithTag("_imgBg_553", newBackdrop("assets/newImage/scene/treePray/bg/bg1_553.jpg"));
  addServerProgress(root);
  addTrees(root);
  addBottomPanel(root);
  addLimitNotice(root);
  // The button and its light hang from the root, each with its own bottom offset, so they keep
  // level with the bottom panel without being part of it.
  root.insertWithTag("_btnGold", newTintButton("assets/newImage/scene/treePray/btn/btn5.png"))
      .at(175, getRelativeOffsetY(1173));
  root.insertWithTag("_gGoldLight", newGroup()).at(175, getRelativeOffsetY(1152));
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 38);
  // The result goes in last so that it lies over the button and the top bar as well.
  addDrawResult(root);
  return root;
}

/// A winner's line, from its top-left corner.
Prefab createResultItem() {
  Prefab root;
  // The touch area gives the row its full 370 by 35, whatever the length of the name.
  root.insertWithTag("rect_35", newTouchArea(370, 35)).anchor(TopLeft);
  root.insertWithTag("_txtName", newRichText()).at(10, 3, TopLeft);
  // Centred on the row's lower edge and 5 high, the line covers y 32.5 to 37.5 and so reaches
  // slightly past the row.
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/treePray/image/img8.png")).at(185, 35).height(5);
  return root;
}

/// The tag of a server's value, around the origin.
Prefab createGSerTag() {
  Prefab root;
  // The mark is 32 to the right of the label, the same spacing as in the board's rows.
  addTag(root, kServerLabel, -12, 20);
  return root;
}

/// The tag of a personal value, around the origin.
Prefab createGPerTag() {
  Prefab root;
  addTag(root, kPersonalLabel, -10, 20);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createResultItem, createGSerTag, createGPerTag);
// The full screen, its top bar at the top centre.
FABS_PLACE(screen, createMainView);
// "A server tag and a personal tag that the controller places wherever it shows such a tag": no holder is named.
FABS_PLACE(row, createGSerTag, createGPerTag);
// 370 by 35, its origin at the top-left corner.
FABS_PLACE(in("createMainView", "_gBigAwardResult/Group_333/_cusListResult").box(370, 35), createResultItem);
}  // namespace assets::fabs::active::treePrayView::mainViewFabs
