// The skin flash sale and its purchase choice.
#include "assets/fabs/active/skinSale.hpp"

namespace assets::fabs::active::skinFastBuyView::skinFastBuyFabs {
namespace {

// Used in two ways: as a stretchable plate behind the index text, and unstretched behind the day
// text in `createPropItem`. A new picture has to suit both, and the slice margins in `addSkinInfo`
// have to fit it.
constexpr std::string_view kSmallPlate = "assets/newImage/scene/skinFastBuy/image/img6.png";

// Within the showcase.
constexpr double kStripY = 212, kBuyY = 360, kEffectBottom = 108;

// The group gets no offset of its own, so the coordinates here are still measured from the
// showcase's origin.
void addSkinInfo(Handle showcase) {
  auto info = showcase.insertWithTag("_g_info", newGroup());
  info.insertWithTag("_g_type", newGroup()).at(220, -110);
  // The handle is kept because the index text takes the plate through `change_comp`. The plate
  // therefore has to exist before the text, which also puts it underneath.
  auto plate = info.insertWithTag("imgIndexBg", newSprite9Image({kSmallPlate, {10, 17, 10, 17}, 118.0189, 31}));
  plate.at(-290, -235);
  TextOptions index{.color = color::body, .change_comp = plate, .change_w = 1, .change_ow = 94};
  info.insertWithTag("_txt_index", newText(index)).at(-290, -235);
  // Children add to this offset: `_g_price1_2` at (90, 0) lands at (90, 20) in the showcase. The
  // two price groups start 70 apart, which is the room the first has before it meets the second.
  auto price = info.insertWithTag("g_price", newGroup()).at(0, 20);
  price.insertWithTag("imgBg", newImage("assets/image/scene2/limitWelfare/priceBg.png"));
  price.insertWithTag("imgLabel", newImage("assets/newImage/scene/shop/title/cn_2.png")).at(-90, 0);
  price.insertWithTag("_g_res", newGroup()).at(-20, 0);
  price.insertWithTag("_g_price1_1", newGroup()).at(20, 0);
  price.insertWithTag("_g_price1_2", newGroup()).at(90, 0);
}

// Level with the index plate, both at y -235, but on the right side of the showcase. The number
// starts at -110 and the text after it at 45, so the number has 155 units before they touch.
void addLimit(Handle showcase) {
  auto limit = showcase.insertWithTag("_g_limit", newGroup()).at(200, -235);
  limit.insertWithTag("imgPlate", newImage(skinSaleArt::limitPlate));
  limit.insertWithTag("imgMark", newImage("assets/newImage/scene/skinFastBuy/image/img10.png")).at(-135, 0);
  limit.insertWithTag("_bm_limit", newBMText({.size = 42, .font = font::activeTip})).at(-110, 0, Left);
  limit.insertWithTag("_txt_limit", newRichText()).at(45, 0, Left);
}

void addPurchase(Handle showcase) {
  auto switchRow = showcase.insertWithTag("_g_switchalll", newGroup()).at(365, kBuyY);
  // The negative x scale mirrors the box about its left anchor, so it extends leftwards from the
  // group's origin at x 365, under the tip and the switch. A positive scale would send it off to
  // the right.
  switchRow.insertWithTag("imgBox", newImage("assets/image/box/box4.png")).anchor(Left).scaled(-0.85, 1.35);
  switchRow.insertWithTag("_txt_tip2", newText()).at(-100, 0, Right);
  switchRow.insertWithTag("_g_switch", newGroup()).at(-50, 0).scaled(0.9);

  auto buy = showcase.insertWithTag("_g_btnBuy", newGroup()).at(0, kBuyY);
  // The scale is on the button and not on the group, so the captions and the red dot keep their
  // own size and their offsets stay unscaled.
  buy.insertWithTag("_btn_buy", newTintButton(skinSaleArt::buyButton)).scaled(1.4);
  buy.insertWithTag("_img_buy", newImage("assets/newImage/scene/skinFastBuy/language/tip1.png"));
  // Shares the button's centre with `_img_buy`, and neither is hidden here, so choosing between
  // the two captions is left to the user of the tree.
  buy.insertWithTag("_img_nobuy", newImage("assets/newImage/scene/skinFastBuy/language/tip2.png"));
  buy.insertWithTag("_img_redBuy", newImage(art::redDot)).at(100, -32);
  // A child of the showcase and not of `_g_btnBuy`, though at the same point, so it can be shown
  // while the whole buy group is hidden. It starts hidden.
  showcase.insertWithTag("_img_soldout", newImage("assets/newImage/common/tip/tip29.png"))
      .at(0, kBuyY)
      .scaled(1.5)
      .rotated(-49.9989)
      .hidden();
}

// Insertion order is drawing order: the stage and role come first, then the band and panels, and
// the skin list last, on top. The tags `g_skin` and `_cl_skinlist` also form the path used to
// place `createPropItem` below, so they have to change together.
void addShowcase(Handle root) {
  auto showcase = root.insertWithTag("g_skin", newGroup()).at(372.3433, getRelativeOffsetMiddleY(528.6915));
  showcase.insertWithTag("imgStage", newImage("assets/newImage/scene/vtBaoHouse/image/img6.png")).at(0, 40);
  showcase.insertWithTag("_g_role", newGroup());
  showcase.insertWithTag("_g_tag", newGroup()).at(-250, -130).scaled(1.1);
  addSkinInfo(showcase);
  // The 2.6567 makes up for the showcase's own x: 372.3433 + 2.6567 = 375, the middle of the
  // 750-wide page. At 750 wide the band then runs from edge to edge. The strip's parts repeat the
  // same correction.
  showcase.insertWithTag("imgBand", newImage(skinSaleArt::band)).at(2.6567, 180).sized(750, 259);
  addSkinStripArrows(showcase, {2.6567, kStripY});
  // Kept in a variable for the effect text, which is inserted later so that the panel does not
  // cover it. The plate ends at y 108 while the panel starts at 212 - 107.5 = 104.5, so the panel
  // hides the plate's last 3.5 units.
  auto effectPlate = showcase.insertWithTag("imgEffectBg", newImage("assets/image/scene/battlefield/image/8.png"));
  effectPlate.at(0, kEffectBottom, Bottom).scaled(1.3, 1);
  showcase.insertWithTag("imgPanel", newImage("assets/newImage/scene/skinFastBuy/image/img8.png"))
      .at(2.6567, kStripY)
      .sized(750, 215);
  Sprite9Options frame{"assets/newImage/scene/skinFastBuy/image/img12.png", {13, 13, 13, 13}, 636, 154};
  showcase.insertWithTag("imgFrame", newSprite9Image(frame)).at(2.6567, kStripY);
  addLimit(showcase);
  // The text is anchored at its bottom, 8 above the plate's bottom edge, so extra lines grow
  // upwards, away from the skin strip.
  RichTextOptions effect{.width = 635.8765, .change_comp = effectPlate, .change_h = 1, .change_oh = 24};
  showcase.insertWithTag("_txt_effect", newRichText(effect)).at(0, kEffectBottom - 8, Bottom);
  addPurchase(showcase);
  // Five cells of 120 fill 600 of the 625 units, which leaves part of a sixth in view. The list's
  // top is at 212 - 75 = 137 and its height is 150, so it stays 2 units inside the 154-high frame
  // above and below.
  CusListOptions skins{.width = 625, .height = 150, .itemWidth = 120, .columnGap = 0};
  showcase.insertWithTag("_cl_skinlist", newRowList(skins)).at(2.6567, kStripY - 75, Top);
}

// These heights are plain distances from the top of the page, without the middle-relative helper
// that the showcase uses, so the gap between the two can change with the screen's height.
void addHeadlines(Handle root) {
  root.insertWithTag("imgShade", newImage("assets/image/scene/battleRank/image/xl.png"))
      .at(375, 56.8407, Bottom)
      .sized(750, 146.9489)
      .flipped();
  root.insertWithTag("imgTimeBg", newImage(skinSaleArt::timeStrip)).at(375, 165).scaled(1, 0.66);
  root.insertWithTag("imgHeadlineBg", newImage("assets/newImage/scene/skinFastBuy/image/img5.png"))
      .at(375, 222)
      .sized(750, 75);
  addSkinSaleDates(root);
  root.insertWithTag("_txt_time", newRichText()).at(375, 165);
  // The two headlines are centred 175 to either side of x 375, on the plate inserted above.
  root.insertWithTag("_bm_tip1", newBMText({.size = 42, .font = font::activeTip, .charSpace = 5})).at(200, 222);
  root.insertWithTag("_bm_tip2", newBMText({.size = 40, .font = font::activeTip, .charSpace = 2})).at(550, 222);
}

void addCurrency(Handle root) {
  auto currency = root.insertWithTag("g_59", newGroup()).at(371.0496, getRelativeOffsetMiddleY(965.9123));
  currency.insertWithTag("imgPlate", newSprite9Image({art::plate, {11, 18, 11, 18}}));
  // Gold and jade icons occupy the same spot and both start visible. Which currency is shown is
  // not decided here.
  currency.insertWithTag("_img_gold", newImage(art::gold)).at(-95, 0);
  currency.insertWithTag("_img_jade", newImage(skinSaleArt::whiteJade)).at(-95, 0);
  currency.insertWithTag("_txt_gold", newRichText());
  currency.insertWithTag("_img_add", newImage(skinSaleArt::plus)).at(100, 0);
}

// The group's origin is at the foot of the page, so children use negative y to climb from it.
// `_cl_notice` is also named by path in the placement of `createNoticeItem`.
void addNotices(Handle root) {
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  bottom.insertWithTag("imgBg", newImage("assets/newImage/scene/skinFastBuy/image/img7.jpg"))
      .anchor(Bottom)
      .sized(750, 269);
  // Has to follow the background picture, which would otherwise cover it. The strip is 54 high,
  // and `_txt_tip1` at y -27 runs along its middle.
  addSkinSaleFootStrip(bottom);
  bottom.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/OvuLottery/image/32.png")).at(0, -253);
  StrokeTextOptions title{.color = {255, 237, 207}, .strokeColor = {79, 36, 27}, .offset = 2};
  bottom.insertWithTag("_txt_noticetip", newStrokeText(title)).at(0, -253);
  bottom.insertWithTag("_txt_tip1", newText({.color = color::grey})).at(352.2125, -27, Right);
  // Anchored at its bottom, the list reaches from -65.4772 up to -239.4772, just below the title's
  // centre at -253. The text for an empty list lies within the same area.
  bottom.insertWithTag("_cl_notice", newColumnList({.width = 691, .height = 174, .lineGap = 5}))
      .at(0, -65.4772, Bottom);
  bottom.insertWithTag("_txt_nonotice", newRichText({.color = {82, 72, 62}})).at(0, -147.7628);
  bottom.insertWithTag("_btn_mybuy", newTintButton(skinSaleArt::myPurchases)).at(-295, -388.0468);
  StrokeTextOptions caption{.color = color::body, .strokeColor = color::darkOutline, .offset = 2};
  bottom.insertWithTag("_txt_mybuy", newStrokeText(caption)).at(-295, -340);
}

/// Full screen.
Prefab createMainView() {
  // The picture points right, so the left arrow is the same one turned by 180 degrees.
  constexpr std::string_view kArrow = "assets/newImage/common/other/directionRight.png";
  Prefab root;
  // The factor is slightly over one half: with `H()` at 1334 the centre is at about 667.51.
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/skinFastBuy/bg/bg1.jpg")).at(375, 0.5003797 * H());
  addShowcase(root);
  addHeadlines(root);
  addCurrency(root);
  root.insertWithTag("_g_whiteVoucherBtn", newGroup()).at(375, getRelativeOffsetMiddleY(1020.254));
  addNotices(root);
  root.insertWithTag("_img_right", newImage(kArrow)).at(700.6771, getRelativeOffsetMiddleY(520.0937));
  root.insertWithTag("_img_left", newImage(kArrow)).at(50.2272, getRelativeOffsetMiddleY(520.0937)).rotated(180);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);

  // The group stays at the page's origin, so its children use page coordinates. It is inserted
  // last, so once shown it lies over everything else, the top bar included.
  auto warning = root.insertWithTag("_g_warn", newGroup()).hidden();
  warning.insertWithTag("imgBand", newImage("assets/newImage/common/bg/11.png"))
      .at(375, getRelativeOffsetMiddleY(578.9108))
      .sized(750, 298);
  warning.insertWithTag("_txt_warn", newText()).at(375, getRelativeOffsetMiddleY(539.9127));
  warning.insertWithTag("_img_load", newImage("assets/image/other/loading.png"))
      .at(375, getRelativeOffsetMiddleY(625.3423));
  return root;
}

/// Who got what, from the row's top-left corner.
Prefab createNoticeItem() {
  // One set of options serves three columns and sets no width. The starting points leave about 240
  // units for the name and 127 for the area, and the award has about 307 up to the list's 691.
  RichTextOptions column{.color = {55, 40, 26}};
  Prefab root;
  root.insertWithTag("_txt_name", newRichText(column)).at(16.692, 0, TopLeft);
  root.insertWithTag("_txt_area", newRichText(column)).at(256.8286, 0, TopLeft);
  root.insertWithTag("_txt_award", newRichText(column)).at(384.2289, 0, TopLeft);
  return root;
}

/// A skin in the strip, centred on its origin.
Prefab createPropItem() {
  Prefab root;
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/skinFastBuy/image/img11.png"));
  root.insertWithTag("_g_icon", newGroup()).scaled(0.85);
  auto obtained = root.insertWithTag("_g_get", newGroup()).at(-28, -30);
  obtained.insertWithTag("imgTag", newImage(skinSaleArt::obtainedTag)).scaled(0.7).rotated(-45);
  obtained.insertWithTag("_txt_get", newSkinObtainedLabel(kPlaceholder));
  // Wider than the strip's 120 spacing, so the frame reaches 4.5 units into the neighbouring cell
  // on either side.
  root.insertWithTag("_img_cur", newImage(skinSaleArt::currentCell)).sized(129, 129);
  root.insertWithTag("imgDayBg", newImage(kSmallPlate)).at(0, 70.4461);
  root.insertWithTag("_txt_day", newText()).at(0, 70.4461);
  return root;
}

/// The choice of what to pay with, on the design canvas.
Prefab createChooseBuy() {
  Prefab root;
  auto frame = root.insertWithTag("_gBox", common::commonBox736::createCommonBox736()).at(375, 369.2871);
  frame.insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgPanel", newPanel(655, 450)).at(375, 475.2852, Top);
  // Three cells of 198, two gaps of 14 and the left padding of 15 take 637 of the 655 units. A
  // wider cell or gap has just 18 units to grow into.
  CusListOptions grid{.width = 655,
                      .height = 445,
                      .columnCount = 3,
                      .lineGap = 10,
                      .columnGap = 14,
                      .topPadding = 20,
                      .leftPadding = 15};
  // Centred where the panel is: the panel runs from 475.2852 down 450, so its middle is 700.2852.
  // The list is 5 units shorter, which keeps the cells inside the panel's edge.
  root.insertWithTag("_cusListView", newGridList(grid)).at(375, 700.2849);
  RichTextOptions prompt{.width = 600, .color = color::body, .align = 0.5, .valign = 0.5, .yDis = "3"};
  root.insertWithTag("_txtTip", newRichText(prompt)).at(375, 439.2823);
  root.insertWithTag("_btnOk", common::newBtn_yellow::createBtn()).at(243.2014, 994.2844);
  root.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(523.2009, 994.2844);
  root.insertWithTag("_imgkeep", newImage("assets/newImage/common/image9/img30.png")).at(728.197, 1104.283, Right);
  root.insertWithTag("_chk_keep", newTickBox("over")).at(583.2007, 1104.284);
  // Anchored on the right, 12 units inside the plate's right edge, so a longer caption grows left
  // towards the tick box at x 583.
  root.insertWithTag("_txtKeep", newBodyText()).at(716.2035, 1104.283, Right);
  return root;
}

/// A cell of that choice, from its top-left corner.
Prefab createChooseBuyItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/prop/img5.png")).anchor(TopLeft);
  root.insertWithTag("_txtName", newRichText({.size = 22, .color = color::orange})).at(99, 32);
  root.insertWithTag("_gIcon", newGroup()).at(99, 130);
  // Inserted last so that the highlight lies over the name and icon. It shares the background's
  // top-left anchor, which keeps the two aligned.
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/prop/imgLight.png")).anchor(TopLeft);
  return root;
}

}  // namespace

// The placements below refer to tags in these trees by string, so renaming a list or its group
// means changing the path there as well.
FABS_MODULE(createMainView, createNoticeItem, createPropItem, createChooseBuy, createChooseBuyItem);
// The page, over a background "centred on the screen's middle", its showcase kept "relative to the screen's middle".
FABS_PLACE(screen, createMainView);
// The payment choice popup, its 736-high frame "with its origin at (375, 369.2871)", in screen coordinates.
FABS_PLACE(screen, createChooseBuy);
// A notice row is one line of three rich texts, each anchored at its top left on the row's top line, at x 16.692,
// 256.8286 and 384.2289: its origin is the row's top-left corner.
// Its design gives it no width.
FABS_PLACE(in("createMainView", "g_bottom/_cl_notice").origin(0, 0), createNoticeItem);
// The skin strip's "cells are `createPropItem` trees", each laid out "around the cell's centre", in a row of
// `itemWidth` 120: a cell 120 wide about its origin. No height is given.
FABS_PLACE(in("createMainView", "g_skin/_cl_skinlist").box(120, 0).centredOnOrigin(), createPropItem);
// "The cell's origin is its top left", its name and icon on its centre line x 99: a cell 198 wide, three to a row.
FABS_PLACE(in("createChooseBuy", "_cusListView").box(198, 0).origin(0, 0), createChooseBuyItem);
}  // namespace assets::fabs::active::skinFastBuyView::skinFastBuyFabs
