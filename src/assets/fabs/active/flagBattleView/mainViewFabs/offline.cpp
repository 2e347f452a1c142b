// What happened while the player was offline, in three sizes, each centred on its origin.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/ornamentHeading.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

void addValueLines(Handle root, Num y, Anchor corner) {
  constexpr Point kPlaces[] = {{-290, 0}, {-290, 42}, {40, 0}, {40, 42}};
  auto lines = root.insertWithTag("gMid", newGroup()).at(0, y);
  for (int i = 0; i < 4; ++i) lines.insertWithTag(Joined("_rtxtMid", i + 1), newRichText()).at(kPlaces[i], corner);
}

/// The column names stand at 82 in the block, `headsY` of that within their own group.
void addRankBlock(Handle root, std::string_view tag, Num y, double headsY) {
  auto block = root.insertWithTag(tag, newGroup()).at(0, y);
  block.insertWithTag("imgBg3", newSprite9Image({"assets/newImage/scene/flagBattle/img20.png", {39, 39, 39, 39}}))
      .anchor(Top)
      .alpha255(178);
  families::addOrnamentHeading(block, {"img_26", "_imgLeft", "_imgRight"}, "_txtDownTitle",
                               newStrokeText({.size = 32, .strokeColor = color::darkOutline}));
  families::addRankTexts(block.insertWithTag("_gRow", newGroup()).at(0, 82 - headsY), families::kFourRankHeads,
                         {.size = 26, .y = headsY});
  block.insertWithTag("_cScroll", newVerticalScrollView(650, 324)).at(0, 105, Top);
}

void addConfirmButton(Handle root, Num y) {
  root.insertWithTag("_btnSure", common::newBtn_yellow::createBtn()).at(0, y);
}

Prefab titledSummary(double height, Num topInset) {
  double top = -height / 2;
  Prefab root;
  root.insertWithTag("img_3996", newSprite9Image({art::banner, {topInset, 247, 41, 247}, 750, height})).at(0, top, Top);
  auto title = root.insertWithTag("_gImgTitle", newGroup()).at(0, top + 110);
  title.insertWithTag("img_128", newImage("assets/newImage/common/title/cn_title63.png"));
  addValueLines(root, top + 200, TopLeft);
  return root;
}

/// With a picture, an information band and the ranks.
Prefab createOfflineView1() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::lossBanner, {463, 247, 41, 247}, 750, 1191.75})).at(0, -596, Top);
  root.insertWithTag("_gImgTitle", newGroup()).at(0, -486);
  root.insertWithTag("_gImgBg", newGroup()).at(0, -265);
  root.insertWithTag("imgBg2", newImage("assets/newImage/common/image9/img5.png"))
      .at(0, -95, Bottom)
      .sized(677.77, 80.64);
  root.insertWithTag("_rtxtInfo", newRichText({.size = 22, .width = 654.1})).at(-327, -164, TopLeft);
  addValueLines(root, -48, BottomLeft);
  addRankBlock(root, "_gDown", 20, 6);
  addConfirmButton(root, 520);
  return root;
}

/// With the ranks.
Prefab createOfflineView2() {
  Prefab root = titledSummary(895.73, 463);
  addRankBlock(root, "gDown", -145, 0);
  addConfirmButton(root, 365);
  return root;
}

/// The four values alone.
Prefab createOfflineView3() {
  Prefab root = titledSummary(423.09, 324);
  addConfirmButton(root, 130);
  return root;
}

/// A row of the ranks, centred on its origin.
Prefab createOfflineItem1() {
  constexpr families::RankColumn kColumns[] = {
      {"_txtName", "WWWWWWWWWW", -90, -13},
      {"_txtArea", "WWWWWWWWWW", -90, 13},
      {"_txtCamp", "10001", 100},
      {"_txtScore", "9999999999", 250},
  };
  Prefab root;
  families::addNumberedRankBadge(root);
  families::addRankTexts(root, kColumns, {.size = 20, .color = color::greyBlue});
  families::addRankRowLine(root);
  families::addRankRowTouchArea(root);
  return root;
}

}  // namespace

FABS_MODULE(createOfflineView1, createOfflineView2, createOfflineView3, createOfflineItem1);
// The three offline summaries, 1192, 896 and 423 high, are laid out about their origin.
FABS_PLACE(popup, createOfflineView1, createOfflineView2, createOfflineView3);
// "A list row 630 wide and 65 high", its columns and badge about its origin.
FABS_PLACE(in("createOfflineView1", "_cScroll").box(630, 65, 315, 32.5), createOfflineItem1);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
