#include "assets/fabs/common/families/duelPopups.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/titleBand.hpp"
#include "assets/fabs/common/families/worldHub.hpp"

namespace assets::fabs::families {

namespace {

// The panel gets no size here, only the borders of its picture. Being first in the root, it lies
// behind whatever the row adds.
Prefab awardRowPanel() {
  Prefab root;
  const Sprite9Options panel{"assets/newImage/scene/newMultiActive/image/image2.png", {20, 20, 20, 20}};
  root.insertWithTag("_imgBg", newSprite9Image(panel)).anchor(TopLeft);
  return root;
}

/// The block `_gInfo` with the ornaments `_imgInfoL` and `_imgInfoR`, for the name "Info".
Handle addResultBlock(Handle root, std::string_view name, std::string_view bannerTag) {
  constexpr std::string_view kOrnament = "assets/image/scene2/trade/other/iconTag.png";
  // Each block is put at the same point, so blocks cover one another when more than one is
  // visible.
  auto block = root.insertWithTag(Joined("_g", name), newGroup()).at(0, -50);
  block.insertWithTag(bannerTag, newImage("assets/image/bg/bg312.png")).at(0, 14).scaled(0.85);
  block.insertWithTag(Joined("_img", name, "L"), newImage(kOrnament)).at(-80, 14);
  block.insertWithTag(Joined("_img", name, "R"), newImage(kOrnament)).at(80, 14);
  return block;
}

/// The heading and the body, whose tags are `tag` with 1 and 2.
void addResultTexts(Handle block, std::string_view tag, const RichTextOptions& body) {
  block.insertWithTag(Joined(tag, 1), newRichText({.color = color::orange, .align = 0.5, .yDis = "8"})).anchor(Top);
  // The body starts a fixed 48 below the top of the heading and does not move down if the heading
  // wraps to more lines.
  block.insertWithTag(Joined(tag, 2), newRichText(body)).at(0, 48, Top);
}

}  // namespace

// Sets options alone and leaves the building to awardPopup; options not named here keep their
// defaults.
Prefab duelAwardPopup() {
  return awardPopup({.tabs = {{"tab1", 125}, {"tab1", 288}},
                     .title = AwardTitle::picture,
                     .panelHeight = 1140,
                     .strip = AwardStrip::overPage,
                     .stripY = 1358,
                     .tags = {.panel = "imgContentBg"}});
}

Prefab bossAwardList() {
  Prefab root;
  // The height is worked out by getRelativeOffsetY when the prefab is built, unlike the fixed 940
  // of the boss list.
  const CusListOptions rows{.width = 680, .height = getRelativeOffsetY(1130), .topPadding = 15};
  root.insertWithTag("_cusListView", newColumnList(rows)).anchor(Top);
  return root;
}

Prefab bossAwardRow() {
  Prefab root = awardRowPanel();
  auto title = root.insertWithTag("gTopBg", newGroup()).at(339.5, 28);
  title.insertWithTag("imgPlate", newImage("assets/newImage/scene/newMultiActive/image/4.png"));
  title.insertWithTag("_txtItemTitle", newRichText({.size = 26, .color = color::highlight})).at(0, -1);
  root.insertWithTag("_gIcon", newGroup()).at(-35.5, -45);
  root.insertWithTag("_txtTip", newBodyText()).at(45, 280, Left);
  return root;
}

// Matches bossAwardRow in its panel and in the place of the title, but leaves the title group
// empty for the caller to fill, has no tip, and sets the icons 15 higher.
Prefab duelAwardRow() {
  Prefab root = awardRowPanel();
  root.insertWithTag("_gTopBg", newGroup()).at(339.5, 28);
  root.insertWithTag("_gIcon", newGroup()).at(-35.5, -60);
  return root;
}

// `titleY` counts from the frame, which itself stands at -250, so a value of 10 would put the
// title at -240 in the popup. The panel runs from -130 to 150 behind the icons, and the tip lies
// 40 above its top edge.
Prefab duelAchievementPopup(Num titleSize, Num titleY) {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).at(0, -250);
  frame.insertWithTag("_bmTitle", newPopupTitle(titleSize)).at(0, titleY);
  root.insertWithTag("imgBg", newPanel(666, 280, {40, 50, 40, 50})).at(0, 150, Bottom);
  root.insertWithTag("_gIcon", newGroup());
  root.insertWithTag("_txtTip", newBodyText()).at(0, -170);
  return root;
}

// Three blocks take a heading and a body, and the award block takes a heading over a group for
// icons. The body of the first block has no width set, while the next two share a paragraph style
// with a width of 650.
Prefab duelResultBlocks() {
  const RichTextOptions paragraph{.width = 650, .color = color::name, .align = 0.5, .yDis = "5"};
  Prefab root;
  addResultTexts(addResultBlock(root, "Result", "img_152"), "_txtResult", {.color = color::name});
  addResultTexts(addResultBlock(root, "Info", "img_152_0"), "_txtInfo", paragraph);
  addResultTexts(addResultBlock(root, "OneKey", "img_152_0_0"), "_txtOne", paragraph);
  auto award = addResultBlock(root, "Award", "img_152_0_0_0");
  award.insertWithTag("_txtAward", newRichText({.color = color::orange})).anchor(Top);
  award.insertWithTag("_gIcon", newGroup()).at(0, 100);
  // The guide belongs to the root and not to a block, so it stays when blocks are hidden.
  root.insertWithTag("_txtGuide", newRichText({.color = color::warning})).at(0, -14);
  return root;
}

Prefab duelOpening() {
  Prefab root;
  // The background goes in first because it fills 750 x 1624 and would cover anything inserted
  // before it.
  root.insertWithTag("img_46", newImage("assets/image/scene2/newRecruit/8/bg1.jpg")).sized(750, 1624);
  addTitleBand(root, 184);
  root.insertWithTag("_txtTip1", newBodyText({.size = 26, .width = 600})).at(0, -8);
  return root;
}

Prefab bossListPopup() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946()).at(0, -540);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_7_0", newPanel(660, 950)).at(0, 25);
  // Each row is 350 high like bossRowCard, and with the gap of 8 rows start 358 apart: at 10, 368
  // and 726. The left padding of 10 and a card 640 wide leave 10 free on the right of 660. The
  // list's 940 leaves 5 of the 950-high panel at either end.
  const CusListOptions rows{.width = 660,
                            .height = 940,
                            .itemHeight = 350,
                            .lineGap = 8,
                            .topPadding = 10,
                            .bottomPadding = 10,
                            .leftPadding = 10};
  root.insertWithTag("_cl_cusListView", newColumnList(rows)).at(0, 25);
  root.insertWithTag("_txt_position", newRichText({.size = 26, .color = color::detail})).at(-327, -478, Left);
  root.insertWithTag("_txt_myForce", newRichText({.size = 26, .color = color::detail})).at(327, -478, Right);
  return root;
}

// `figure` is a point inside the window `g_container`, not on the card, and the scale applies to
// the figure alone. The other places count from the card's top-left corner.
Prefab bossRowCard(Point figure, Num figureScale) {
  Prefab root;
  const Sprite9Options card{art::card, {35, 35, 35, 35}, 640, 350};
  root.insertWithTag("img_bg", newSprite9Image(card)).anchor(TopLeft);
  root.insertWithTag("rt_10", newRect({615, 45, {75, 63, 51}})).at(12, 13, TopLeft);

  const Sprite9Options frame{"assets/newImage/scene/pawnShop/image/image_cus1_1.png", {40, 50, 40, 50}};
  root.insertWithTag("img_frame", newSprite9Image(frame)).at(120, 197).scaled(1.06);
  auto window = root.insertWithTag("g_container", newContainer(183, 252)).at(120, 197);
  window.insertWithTag("_g_role", newGroup()).at(figure).scaled(figureScale);
  // The window is 252 high around 197 and ends at 323; this strip is 35 high around 305.5 and ends
  // there too, so the name lies along the window's foot.
  root.insertWithTag("rect_46", newRect({183, 35, color::black})).at(120, 305.5).alpha(0.4);
  root.insertWithTag("_txt_name", newCentredText({.color = color::body})).at(120, 305);

  root.insertWithTag("img_bloodBg", newImage("assets/newImage/scene/deadRising/bg/img13.png")).at(224, 122, Left);
  root.insertWithTag("rt_bg", newRect({380, 100, color::black})).at(235, 193, Left).alpha(0.4);
  root.insertWithTag("_g_award", newGroup()).at(246.19, 152).scaled(0.65);
  root.insertWithTag("_txt_title", newRichText({.size = 28, .color = color::amber})).at(24, 36, Left);
  root.insertWithTag("_txt_force", newRichText(bossValueStyle(24))).at(616, 36, Right);
  return root;
}

// Expects the handle of a card from bossRowCard, whose coordinates it uses. The button, the stamp,
// the lock text and the countdown share one point, so whoever fills the row has to choose which of
// them shows; nothing here hides any. Being inserted after the card's own children, they are drawn
// in front of them.
void addBossRowChallenge(Handle row, const BossRowChallenge& look) {
  constexpr Point kButton{430, 285};
  // On the same line as `img_bloodBg`, 11 to the right of that picture's left end.
  row.insertWithTag("_txt_award", newRichText(bossValueStyle(look.awardSize))).at(235, 122, Left);
  row.insertWithTag("_btn_challenge", common::newBtn_yellow::createBtn()).at(kButton);
  row.insertWithTag("_img_get", newImage(look.stamp)).at(kButton);
  const RichTextOptions lock{.size = 22,
                             .width = look.lockWidth,
                             .color = {245, 94, 79},
                             .align = 0.5,
                             .valign = 0.5,
                             .yDis = look.lockSpacing};
  row.insertWithTag("_txt_lock", newRichText(lock)).at(kButton);
  row.insertWithTag("_txt_CD", newCentredText({.size = 22, .color = color::grey})).at(kButton);
  row.insertWithTag("_g_finger", newGroup()).at(504.5165, 314.3703).scaled(0.75);
}

// Shared by the force on the card and the award line of the challenge, so that the two differ in
// size but not in colour or alignment.
RichTextOptions bossValueStyle(Num size, std::string_view text) {
  return {.text = text, .size = size, .color = color::detail, .align = 0.5, .valign = 0.5};
}

}  // namespace assets::fabs::families
