/*
 * Builds the pawnshop's hall and the pages, rows and cards that belong to it as trees of tagged
 * nodes. Each factory fills a new Prefab and returns it, so calls share no state; what varies
 * comes in through `Hall` and the card's two plate sizes. The helpers in the unnamed namespace add
 * their part to a root or group they are handed. Siblings are inserted from back to front, so the
 * order of the inserts decides what covers what. The full-screen pages pass some of their y values
 * and heights through functions that adapt them to the screen, while the smaller pieces use plain
 * offsets about their origin.
 */
#include "assets/fabs/common/families/pawnHall.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::families::pawnHall {
namespace {

// The number picks both the group's tag and its mask file, so 2 gives `Mask2` and `mask2.jpg`. The
// picture is passed apart from it because its file number need not match: building 2 shows
// image15.
void addBuilding(Handle root, int number, Point place, std::string_view tag, std::string_view picture, Point corner) {
  auto outline = root.insertWithTag(Joined("Mask", number), cui::newGroup()).at(fromBottom(place));
  outline.mask(Joined("assets/newImage/scene/pawnShop/other/mask", number, ".jpg"));
  // The button goes inside the masked group, so the mask limits what shows of it. `corner` places
  // the picture's bottom left from `place`: {-195, 420} is 195 to the left and 420 down.
  outline.insertWithTag(tag, newTintButton(picture)).at(corner, BottomLeft);
}

// Makes a new node on each call, since an Owned is handed over to the group it is inserted in and
// one box cannot serve two labels.
Owned newTimeBox() { return newSprite9Image({"assets/newImage/scene/pawnShop/other/timeBox.png", {11, 52, 11, 52}}); }

// Two of the places come from `look`, but the shop's label has its own fixed place here, so a
// layout that moves `look.shop` does not move the label with it.
void addLabels(Handle root, const Hall& look) {
  auto pawn = root.insertWithTag("_gPawn", newGroup()).at(fromBottom(look.pawnLabel));
  pawn.insertWithTag("_btnPawn", newImage("assets/newImage/scene/pawnShop/title/cn_title6.png"));
  pawn.insertWithTag("_joinRed", newImage(art::redDot)).at(67, -11);
  pawn.insertWithTag("_imgBox1", newTimeBox()).at(3, 39);
  pawn.insertWithTag("_rtxtPDay", newRichText({.size = 20})).at(0, 38);

  auto exchange = root.insertWithTag("_gExchange", newGroup()).at(fromBottom(look.exchangeLabel));
  exchange.insertWithTag("img_1111", newImage("assets/newImage/scene/pawnShop/title/cn_title9.png"));

  auto shop = root.insertWithTag("_gShop", newGroup()).at(510, getRelativeOffsetY(375));
  // Goes in before the title, unlike the box in `_gPawn`, so the title covers it where they
  // overlap. The day text still comes after both.
  shop.insertWithTag("_imgBox2", newTimeBox()).at(-2, 43);
  shop.insertWithTag("_btnShop", newImage("assets/newImage/scene/pawnShop/title/cn_title10.png"));
  shop.insertWithTag("_rtxtSDay", newRichText({.size = 20})).at(-2, 42);
  shop.insertWithTag("_imgRed", newImage(art::redDot)).at(50, -13);
}

// To be called after a screen's background is in, or the background would cover the bar.
void addExchangeBar(Handle root) {
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 36);
  bar.insertWithTag("imgTitle", newImage("assets/newImage/scene/pawnShop/title/cn_title8.png"));
}

/// A box with a level over its effect; `top` is the y of the level.
void addLevelBox(Handle info, std::string_view tag, Num boxY, std::string_view which, double top) {
  // The box's left edge is at -48 and both texts start at -15, which leaves a margin of 33.
  info.insertWithTag(tag, newSprite9Image({"assets/newImage/scene/pawnShop/other/textBox.png", {30, 91, 30, 91}}))
      .at(-48, boxY, TopLeft);
  // `which` forms the middle of both text tags: "Cur" gives `_rtxtCurLv` and `_rtxtCurEffect`.
  info.insertWithTag(Joined("_rtxt", which, "Lv"), newRichText({.color = color::ink})).at(-15, top, TopLeft);
  // Wraps at 270 and starts a fixed 40 below the level, so -143 gives -103. The level has to stay
  // on one line to keep clear of it.
  info.insertWithTag(Joined("_rtxt", which, "Effect"), newRichText({.width = 270, .color = color::ink}))
      .at(-15, top + 40, TopLeft);
}

}  // namespace

// The backdrop has to go in first, as it would hide whatever came before it; the bar and the
// labels come last and lie over the buildings.
Prefab hall(const Hall& look) {
  Prefab root;
  // The picture's bottom middle sits on this group's origin, so the picture extends upwards from
  // there.
  auto background = root.insertWithTag("_gBg", newGroup()).at(0, getRelativeOffsetY(1334));
  background.insertWithTag("img_213", newBackdrop("assets/newImage/scene/pawnShop/bg/bg2.jpg")).at(375, 0, Bottom);
  addBuilding(root, 1, look.pawnshop, "_pShop", "assets/newImage/scene/pawnShop/image/image13.png", {-195, 420});
  addBuilding(root, 2, look.shop, "_sShop", "assets/newImage/scene/pawnShop/image/image15.png", {-180, 216});
  addBuilding(root, 3, look.exchange, "_eShop", "assets/newImage/scene/pawnShop/image/image14.png", {-170, 344});

  auto introduction = root.insertWithTag("gDetail", newGroup()).at(385, 120);
  introduction
      .insertWithTag("img_119", newSprite9Image({"assets/newImage/scene/manhanFeast/box/topBox.png", {14, 86, 14, 86}}))
      .at(0, 50);
  // The anchor is a little short of the middle: the left edge lies at -0.4979 * 540 = -268.9
  // instead of -270, which shifts the text about 1 to the right.
  introduction.insertWithTag("_txtIntroduce", newText({.text = "Introduce", .width = 540, .color = color::body}))
      .at(0, 50, {0.4979, 0.5});

  auto bar = root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 44);
  bar.insertWithTag("imgTitle", newImage(look.title));
  addLabels(root, look);
  return root;
}

Prefab createExchangeView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 408);
  // The children count their y up from the canvas's foot: -587 comes to 1334 - 587 = 747 from the
  // top. Moving this one group takes the backgrounds, the tabs and the handle along.
  auto panel = root.insertWithTag("_gBottom", newGroup()).at(0, 1334);
  // The height is taken from the full 1334 and not from the 587 below its top edge, so the picture
  // runs on past the canvas's foot and still fills it when the group is moved up.
  panel.insertWithTag("img_2", newImage("assets/image/scene/lingyange/bg/bg1.jpg"))
      .at(375, -587, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  panel.insertWithTag("img_3", newImage("assets/image/scene/lingyange/bg/bg5.png"))
      .at(375, -503, Top)
      .height(getRelativeOffsetHeight(1176));
  panel.insertWithTag("_gTab", newGroup()).at(375, -536);

  auto handle = panel.insertWithTag("_gArrow", newGroup()).at(375, -583);
  handle.insertWithTag("img_154", newImage("assets/image/scene/lingyange/other/line.png")).sized(750, 22);
  handle.insertWithTag("_imgKbtn", newImage("assets/image/scene/lingyange/other/btnLine.png")).at(0, -5);
  // Makes the thin line easier to press: anchored at its bottom, the area reaches from 34 - 85 =
  // -51 to 34 around a line only 22 high.
  handle.insertWithTag("_btnRect", newTouchArea(545, 85)).at(0, 34, {0.4989, 1});
  addExchangeBar(root);
  return root;
}

Prefab createChangeView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene/lingyange/bg/bg.jpg"))
      .at(375, 0, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  addExchangeBar(root);
  // Centred on 375, a width of 634 leaves (750 - 634) / 2 = 58 free on either side.
  root.insertWithTag("_dScrollView",
                     newDelayScrollView({.width = 634, .height = getRelativeOffsetY(942), .topPadding = 50}))
      .at(375, 181, Top);
  return root;
}

// The two sizes reach only `_imgNameBg`; the rest of the card is the same for every caller.
Prefab exchangeCard(Num namePlateWidth, Num namePlateHeight) {
  // Applied on top of a piece's own size: `_imgDebris` is 151 wide and shows at about 174. The
  // name plate is not scaled, so a `namePlateWidth` of 152 stays 152 on the card.
  constexpr double kArtScale = 1.1502;
  Prefab root;
  root.insertWithTag("img_81", newImage("assets/image/scene/lingyange/bg/bg4.png")).at(0, 6).scaled(kArtScale);
  // Inserted straight after the background so that a figure put in it stays behind the corner tag,
  // the boxes and the texts.
  root.insertWithTag("_gRole", newGroup());
  // A container with a size, since anchoring by the top right corner needs one. It covers x from
  // 76 to 172.
  auto corner = root.insertWithTag("container_1", newContainer(96, 98)).at(172, -215, TopRight);
  corner.insertWithTag("_gTag", newGroup()).at(19, -11);
  root.insertWithTag("img_82",
                     newSprite9Image({"assets/newImage/scene/pawnShop/other/bottomBox.png", {22, 99, 22, 99}}))
      .at(-1, 144)
      .scaled(kArtScale);
  root.insertWithTag("img_54", newImage("assets/newImage/scene/pawnShop/other/line.png")).at(0, 157).width(344);
  root.insertWithTag("_txtEffect", newText({.size = 20, .width = 302})).at(-142, 109, Left);
  root.insertWithTag("_imgDebris",
                     newSprite9Image({"assets/newImage/scene/lingyange/box/box2.png", {11, 47, 11, 47}, 151}))
      .at(15, 38)
      .scaled(kArtScale);
  root.insertWithTag("_rtxtNum", newRichText()).at(-36, 37, Left);
  // Held by its left edge, so a wider plate grows to the right and the name keeps its start 12
  // inside it, at -159.
  root.insertWithTag("_imgNameBg", newSprite9Image({"assets/newImage/scene/pawnShop/other/circleBox.png",
                                                    {11, 56, 11, 56},
                                                    namePlateWidth,
                                                    namePlateHeight}))
      .at(-171, -194, Left);
  root.insertWithTag("_txtName", newText({.size = 20, .color = color::yellow})).at(-159, -193, Left).scaled(kArtScale);
  root.insertWithTag("_btnExchange", common::newBtn_yellow::createBtn()).at(8, 195).scaled(0.8603);
  return root;
}

// The entries form two columns, at x -315 and 10, and two rows, at y -42 and 12.
Prefab createPlayerRank() {
  Prefab root = longPlayerRankPopup(kWidePlayerHeads, {{"_txtName", "name", -315, -42},
                                                       {"_txtRank", "rank", -315, 12},
                                                       {"_txtScore", "score", 10, 12},
                                                       {"_txtInfo", "area", 10, -42}});
  // `_gBox` is made by the popup and has to stay reachable under that tag. The title goes into it
  // and not into the root, so it moves with the frame.
  root.exposed("_gBox").insertWithTag("img_236", newImage(kPlayerRankTitle));
  return root;
}

// Takes the columns that go with the heads used in createPlayerRank; change the two together or
// the values no longer stand under their heads.
Prefab createPlayerItem() { return playerRankRow({.columns = kWidePlayerColumns, .touch = RowTouch::over}); }

Prefab createUpView() {
  Prefab root;
  root.insertWithTag("_gNpc", newGroup()).at(-149, 21);
  root.insertWithTag("img_27", newImage("assets/newImage/scene/pawnShop/other/upBox.png")).at(110, -1);

  auto info = root.insertWithTag("_gInfo", newGroup());
  addLevelBox(info, "_imgBg1", -150, "Cur", -143);
  info.insertWithTag("_imgArrow", newImage("assets/newImage/scene/pawnShop/other/arrow.png")).at(110, -15);
  addLevelBox(info, "_imgBg2", 54, "Up", 60);
  info.insertWithTag("_btnLv", common::newBtn_yellow::createBtn()).at(110, 179);
  auto cost = info.insertWithTag("_gConsume", newGroup()).at(111, 232);
  cost.insertWithTag("_rtxtConsume1", newText({.color = color::ink}));
  cost.insertWithTag("_rtxtConsume2", newRichText({.color = color::ink})).at(-52, 0, Left);
  // Lies at almost the same height as `_btnLv`, 181 against 179, and overlaps it. Both start
  // shown, so whoever fills the view has to choose between them.
  info.insertWithTag("_txtLimit", newText({.color = color::warning})).at(66, 181, Left);

  auto speech = root.insertWithTag("_gChat", newGroup()).at(-32, -310);
  speech.insertWithTag("img_28", newImage("assets/image/chat/chat22.png")).at(13, -78);
  // The text runs from -119 to -119 + 271 = 152, which centres it at 16.5, close to the bubble's
  // 13.
  speech.insertWithTag("_txtChat", newText({.size = 20, .width = 271})).at(-119, -94, Left);
  root.insertWithTag("_txtBottom", newText({.color = color::midGrey})).at(66, 280, Left);
  return root;
}

Prefab createResultItem() {
  Prefab root;
  root.insertWithTag("_bg", newImage(art::banner)).sized(750, 514);
  root.insertWithTag("img_118", newImage("assets/newImage/scene/dqFactory/title/popTitle2.png")).at(0, -100);
  root.insertWithTag("_rtxtLv", newRichText({.width = 350})).at(-53, 53, Left);
  // A full line runs from -140 to 360, just inside the banner's right edge at 375.
  root.insertWithTag("_rtxtEffect1", newRichText({.width = 500})).at(-140, 111, Left);
  return root;
}

Prefab createLedgerView() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  // The frame's own panel has this tag too.
  frame.insertWithTag("imgBg", newPanel(668, 983, {40, 50, 40, 50})).at(0, 100, Top);
  frame.insertWithTag("img_1", newImage("assets/newImage/scene/pawnShop/title/cn_title3.png"));
  // Both share one spot, so they are meant to be shown one at a time. Nothing here hides either,
  // and with text in both they would overprint.
  for (auto tag : {"_rtxtSum1", "_rtxtSum2"}) frame.insertWithTag(tag, newBodyText()).at(106, 67, Left);
  // The middle of the panel: 100 + 983 / 2 = 591.5.
  frame.insertWithTag("_txtNo", newText()).at(0, 592);
  frame.insertWithTag("_cusScrollView", newVerticalScrollView(668, 981)).at(0, 100, Top);
  return root;
}

Prefab createLedgerItem() {
  constexpr TextOptions kPlain{.size = 22, .color = {237, 237, 239}};
  // Takes its colour from `kPlain`, so plain and rich lines keep matching when that changes.
  constexpr RichTextOptions kRich{.size = 22, .color = kPlain.color};
  Prefab root;
  // In the ledger's list, 668 wide, a row of 652 leaves 8 on either side.
  root.insertWithTag("bg", newSprite9Image({art::row, {27, 176, 27, 176}, 652, 182})).at(0, 3);
  auto picture = root.insertWithTag("_gImg", newGroup()).at(-232, 1);
  picture.insertWithTag("img_102", newImage("assets/newImage/scene/pawnShop/image/image16.png"));

  auto deal = root.insertWithTag("_gInfo", newGroup());
  deal.insertWithTag("_txtName", newText(kPlain)).at(-141, -59, Left);
  deal.insertWithTag("_txtState", newText(kPlain)).at(-141, -20, Left);
  deal.insertWithTag("_txtQuality", newText(kPlain)).at(-140, 20, Left);
  deal.insertWithTag("_rtxtEnd", newRichText(kRich)).at(-141, 58, Left);
  // In this column too, the two texts of each pair share one spot as alternatives, and the caller
  // settles which one shows.
  for (auto tag : {"_txtBuy1", "_txtBuy2"}) deal.insertWithTag(tag, newText(kPlain)).at(107, -60, Left);
  for (auto tag : {"_txtSell1", "_txtSell2"}) deal.insertWithTag(tag, newText(kPlain)).at(107, 0, Left);
  for (auto tag : {"_rtxtProfit1", "_rtxtProfit2"}) deal.insertWithTag(tag, newRichText(kRich)).at(107, 60, Left);
  deal.insertWithTag("_gTip", newGroup()).at(-1, 58);
  return root;
}

}  // namespace assets::fabs::families::pawnHall
