// The shop with its gifts, and the preview of a scene on sale.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::shopView::shopViewFabs {
namespace {

constexpr std::string_view kCloseButton = "assets/newImage/common/button/btn50.png";
constexpr std::string_view kLimitPlate = "assets/newImage/scene/shop/bg/bg8.png";
constexpr Insets kLimitPlateInsets{12, 61, 12, 61};
// The group stands at y 1334, so a child at kCanvasTop + 125 comes out at 1334 - 1334 + 125 = 125
// from the top of the page.
constexpr int kCanvasTop = -1334;  ///< as seen from `gMainGroup`, which stands on the canvas's bottom edge

// Shared by the row's name, limit count and price and by the card's limit count, so a new size
// here changes all four. The card's name has its own stroked text.
Owned newGiftText() { return newText({.text = "giftName", .size = 22}); }

Owned newShopTab(std::string_view caption) {
  return newButton({.default_ = {"assets/image/button/btn103.png", kButtonInsets, 170},
                    .over = {"assets/image/button/btn103_over.png", kButtonInsets, 170},
                    .text = caption,
                    .size = 26,
                    .defaultColor = color::tab,
                    .overColor = color::name,
                    .isStroke = true,
                    .strokeColor = color::darkOutline,
                    .strokeOverColor = color::black,
                    .strokeOffset = 2});
}

// Both shop frames use this, each with its own tags. The parent must have its origin on the
// canvas's bottom edge, or close to it, because kY is -1209. A parent measured from the top would
// lift the counter far off the screen.
void addGoldCounter(Handle parent, std::string_view buttonTag, std::string_view amountTag) {
  constexpr int kY = kCanvasTop + 125;
  // The plate spans x 532 to 718, so the coin at 538 and the button at 712 sit on its two ends. It
  // goes in first to lie beneath them.
  parent.insertWithTag("img_36", newImage("assets/newImage/scene/shop/box/box1.png")).at(625, kY).sized(186, 38);
  parent.insertWithTag("img_37", newImage(art::gold)).at(538, kY).height(41);
  parent.insertWithTag(buttonTag, newOverButton("assets/image/button/btn1.png")).at(712, kY).scaled(0.9);
  parent.insertWithTag(amountTag, newText({.text = "1000000", .size = 20})).at(625, kY);
}

// The plate stays level while what lies on it is tilted by about 14 degrees. The number at (-12,
// 3) and the sign at (14, -3) follow the same slope: 6 up over 26 across is about 13 degrees. Move
// them together, or they no longer read as one line.
void addDiscount(Handle card) {
  auto badge = card.insertWithTag("_gDiscount", newGroup()).at(655, 178);
  badge.insertWithTag("imgPlate", newSprite9Image({"assets/newImage/scene/shop/bg/bg5.png", {12, 18, 12, 18}}));
  badge.insertWithTag("_imgZ", newImage("assets/newImage/num/27/z.png")).at(14, -3).rotated(-14.11);
  badge.insertWithTag("_gDiscountNum", newGroup()).at(-12, 3).scaled(0.9).rotated(-13.7945);
  // This picture lies on the badge's origin, over the number's place, and neither of them starts
  // hidden.
  badge.insertWithTag("_imgFree", newImage("assets/newImage/scene/shop/bg/cn_free.png")).rotated(-13.7203);
}

// Everything here is measured from (35, 215) on the card, so the new price's number at 170 lands
// at x 205 and the old price's coin at 270 lands at x 305.
void addPrices(Handle card) {
  constexpr std::string_view kCurrency = "assets/newImage/scene/shop/bg/bg7.png";
  auto prices = card.insertWithTag("_gPrice", newGroup()).at(35, 215);
  // Goes in before the prices so that whatever is put into it later stays behind them.
  prices.insertWithTag("_gPriceBg", newGroup());
  auto now = prices.insertWithTag("_gNewPrice", newGroup());
  now.insertWithTag("imgLabel", newImage("assets/newImage/scene/shop/title/cn_3.png")).at(40, 0);
  now.insertWithTag("imgCurrency", newImage(kCurrency)).at(105, 0);
  now.insertWithTag("_gNewPriceNum", newGroup()).at(170, 0);
  auto before = prices.insertWithTag("_gOldPrice", newGroup()).at(270, 0);
  before.insertWithTag("imgCurrency", newImage(kCurrency));
  before.insertWithTag("_txtOldPrice", newText({.text = "2200"})).at(25, 0, Left);
  // The line starts 7 to the left of the old price and comes after it, so it is drawn across the
  // digits. Its length does not follow the text here.
  before.insertWithTag("_imgLine", newImage("assets/newImage/scene/shop/bg/line.png")).at(18, 0, Left);
  prices.insertWithTag("_imgBgTime", newSprite9Image({kLimitPlate, kLimitPlateInsets})).at(0, 32, TopLeft);
  // The text is not a child of the time plate, so the two must be moved together. It starts 14 in
  // from the plate's left edge, with its middle 17 below the plate's top.
  prices.insertWithTag("_rtxtTime", newRichText({.size = 22})).at(14, 49, Left);
}

/// Three tabs over the list of gifts, full screen.
Prefab createShopView() {
  Prefab root;
  auto body = root.insertWithTag("gMainGroup", newGroup()).at(0, 1334);
  // The background runs from y -2 to 1555 on the page, 221 past the design height of 1334, so it
  // still covers the foot of a taller screen.
  body.insertWithTag("imgBg",
                     newSprite9Image({"assets/newImage/scene/shop/bg/bg6.png", {438, 247, 438, 247}, 750, 1557}))
      .at(375, kCanvasTop - 2, Top);
  addGoldCounter(body.insertWithTag("_gGold", newGroup()), "_btnAddGold", "_txtGoldNum");
  auto top = body.insertWithTag("gTop", newGroup()).at(0, kCanvasTop);
  top.insertWithTag("imgTitle", newImage("assets/newImage/scene/shop/title/cn_1.png")).at(375, 55);
  top.insertWithTag("_btnClose", newOverButton(kCloseButton)).at(750, 48, Right);
  top.insertWithTag("btnTail", newImage("assets/newImage/common/button/btn43_tail.png")).at(700, 95).hidden();
  body.insertWithTag("_gContent", newGroup()).at(0, kCanvasTop);
  // Centred on x 369, the list spans x 9 to 729. Its 720 width is repeated in the placement of
  // createOneGifItem below, so change both together.
  body.insertWithTag("_list", newColumnList({.width = 720,
                                             .height = getRelativeOffsetY(955),
                                             .hAlign = 1,
                                             .columnCount = 1,
                                             .lineGap = 20,
                                             .columnGap = 0}))
      .at(369, kCanvasTop + 240, Top);

  // The tabs hang from the root and not from gMainGroup, so their y counts down from the top
  // without kCanvasTop. With centres at 105, 278.59 and 452.18, they cover x 20 to 537.18.
  auto tabs = root.insertWithTag("_gTab", newGroup()).at(105, 187);
  tabs.insertWithTag("btn1", newShopTab("tab1"));
  tabs.insertWithTag("btn2", newShopTab("tab2")).at(173.59, 0);
  tabs.insertWithTag("btn3", newShopTab("tab2")).at(2 * 173.59, 0);
  // The marks are not children of the tabs. This one lies near the right end of the second button,
  // which ends at 363.59, and the next near the end of the third, at 537.18. A new tab pitch means
  // moving them too.
  root.insertWithTag("_imgTab1Red", newImage(art::redCount)).at(352, 165);
  root.insertWithTag("_imgTabRmbRed", newImage(art::redCount)).at(525, 165);
  root.insertWithTag("_txtNoGiftTip", newText({.size = 26})).at(0.5 * W(), 717);
  return root;
}

/// A gift's row; the origin is the top-left corner.
Prefab createOneGifItem() {
  // The icon and its effect share this point, so the effect stays centred on the icon. The effect
  // goes in later and lies over both the icon and the VIP badge.
  constexpr Point kIcon{95, 95};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/shop/bg/bg9.png")).anchor(TopLeft);
  root.insertWithTag("imgIconBg", newImage("assets/newImage/scene/shop/bg/bg11.png")).at(20, 95, Left);
  root.insertWithTag("_gIcon", newGroup()).at(kIcon);
  auto vip = root.insertWithTag("_gVip", newGroup()).at(58, 40);
  vip.insertWithTag("imgBadge", newImage("assets/newImage/scene/shop/box/box5.png"));
  vip.insertWithTag("_gVipNum", newGroup()).at(16, 0);
  root.insertWithTag("_gEffect", newGroup()).at(kIcon);
  root.insertWithTag("_txtName", newGiftText()).at(180, 36, Left);
  // Wraps at about x 539 and hangs from its top edge, so further lines grow down towards the price
  // at y 150 and leave the name above in place.
  root.insertWithTag("_txtEffect", newText({.size = 20, .width = 359.4057})).at(180, 60, TopLeft);

  // The plate starts at 535 and the count is centred 80 further on, at 615, directly under the
  // middle of the buy button.
  auto limit = root.insertWithTag("_gLimit", newGroup()).at(535, 150);
  limit.insertWithTag("imgPlate", newImage(kLimitPlate)).anchor(Left);
  limit.insertWithTag("_txtLimitNum", newGiftText()).at(80, 0);
  root.insertWithTag("_btnBuy", common::newBtn_red::createBtn()).at(615, 85);
  // The plate and the coin both start at x 180, in line with the name and the effect text. The
  // price starts at 236, so it grows to the right, away from the coin.
  auto price = root.insertWithTag("gPrice", newGroup()).at(180, 150);
  price.insertWithTag("imgPlate", newImage("assets/newImage/scene/shop/bg/bg10.png")).anchor(Left);
  price.insertWithTag("imgGold", newImage(art::gold)).anchor(Left).height(41);
  price.insertWithTag("_txtPrice", newGiftText()).at(56, 0, Left);
  return root;
}

/// A discounted gift's card; the origin is the top-left corner.
Prefab createGoldGifItem() {
  Prefab root;
  // The background has a group of its own as the first child, so its contents can change without
  // covering the rest of the card.
  auto background = root.insertWithTag("_gImgBg", newGroup());
  background
      .insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/shop/bg/bg_grade1.png", {129, 230, 170, 230}}))
      .anchor(TopLeft);
  root.insertWithTag("_gIcon", newGroup()).at(100, 120);
  auto vip = root.insertWithTag("_gVip", newGroup());
  vip.insertWithTag("imgRibbon", newImage("assets/image/scene2/limitWelfare/tipBg1.png")).anchor(TopLeft);
  // The point is equally far from the top and left edges, and the turn of -45 makes the number run
  // parallel to a line cut across the corner.
  vip.insertWithTag("_gVipNum", newGroup()).at(36, 36).rotated(-45);
  root.insertWithTag("_txtName", newStrokeText({.text = "giftName", .size = 28})).at(350, 34);
  // Unlike the row's, this plate is centred on its group, so the count needs no offset. Both share
  // x 585 with the buy button.
  auto limit = root.insertWithTag("_gLimit", newGroup()).at(585, 264);
  limit.insertWithTag("_imgLimitBg", newSprite9Image({kLimitPlate, kLimitPlateInsets}));
  limit.insertWithTag("_txtLimitNum", newGiftText());
  root.insertWithTag("_btnBuy", common::newBtn_red::createBtn()).at(585, 205);
  // The badge goes in after the buy button, so it is on top wherever the two overlap.
  addDiscount(root);
  addPrices(root);
  return root;
}

/// The older frame of the shop, full screen. It has no fields.
Prefab createOldShopView() {
  Prefab root;
  auto body = root.insertWithTag("gMainGroup", newGroup()).at(0, 1334);
  body.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/shop/bg/bg1.jpg", {699, 150, 242, 150}}))
      .at(375, kCanvasTop, Top)
      .sized(750, getRelativeOffsetHeight(1334));
  // The offset of 10 moves the time plate and the whole gold counter to y 135, where the newer
  // shop has its counter at 125.
  auto middle = body.insertWithTag("gMiddle", newGroup()).at(0, 10);
  middle.insertWithTag("imgTimeBg", newImage("assets/newImage/scene/shop/box/box7.png")).at(375, kCanvasTop + 125);
  // The parts become direct children of gMiddle, with no group of their own. The tags lack the
  // leading underscore that createShopView gives them.
  addGoldCounter(middle, "btnAddGold", "txtGoldNum");
  auto top = body.insertWithTag("gTop", newGroup()).at(0, kCanvasTop);
  top.insertWithTag("imgTopBg", newImage("assets/newImage/scene/shop/other/imgTop.png")).at(375, 132).sized(750, 264);
  top.insertWithTag("btnClose", newOverButton(kCloseButton)).at(750, 48, Right);
  return root;
}

/// A gift box with a skin's figure; the origin is the top centre.
Prefab createSkinGiftItem() {
  Prefab root;
  // The picture is centred 245 below the origin, so its top edge meets the origin only while the
  // art is 490 high. Art of another height needs a new y here.
  root.insertWithTag("_imgBox", newImage("assets/image/scene2/limitWelfare/skinBox.png")).at(0, 245);
  root.insertWithTag("_container", newContainer(600, 420)).at(50, 245);
  root.insertWithTag("imgProps", newImage("assets/image/scene2/limitWelfare/propBox.png")).at(-150, 290).scaled(1.15);
  root.insertWithTag("img_2", newImage("assets/image/scene2/limitWelfare/tip1.png")).at(-200, 95);
  root.insertWithTag("_imgTip2", newImage("assets/image/scene2/limitWelfare/tip2.png")).at(-150, 175);
  root.insertWithTag("imgPrice", newImage("assets/image/scene2/limitWelfare/priceBox.png")).at(0, 435);
  // Shares its centre with the props box but is not its child, so the box's scale of 1.15 does not
  // enlarge the scrolled items. It must follow the box to lie over it.
  root.insertWithTag("_scrollViewPro", newVerticalScrollView(339, 155)).at(-150, 290);
  return root;
}

/// A plain gift box; the origin is the top centre.
Prefab createNoSkinGiftItem() {
  Prefab root;
  // The top anchor keeps the box's upper edge on the origin whatever its height, which the
  // placement below relies on.
  root.insertWithTag("_imgBox",
                     newSprite9Image({"assets/image/scene2/limitWelfare/commonBox.png", {100, 100, 170, 100}}))
      .anchor(Top);
  root.insertWithTag("_imgLight", newImage("assets/image/image9/image54.png")).at(200, 162).hidden();
  return root;
}

/// A scene's thumbnail, centred on the origin. Its plates grow with their texts.
Prefab createPreSceneComp() {
  // The bottom works out at 109.7954. The name plate and the scene's text both hang on it, so they
  // follow when the picture is moved or resized.
  constexpr double kPictureTop = -145, kPictureBottom = kPictureTop + 254.7954;
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene2/limitWelfare/bg3.png"));
  // The left edge is minus half the width, 210.8483 / 2 = 105.42, which centres the picture. A new
  // width needs a new x.
  auto picture = root.insertWithTag("container_1", newContainer(210.8483, 254.7954)).at(-105.42, kPictureTop, TopLeft);
  // At this scale the container spans about 703 by 849 of the scene's own units, close to the 665
  // by 857 that createPreSceneView gives it at full size.
  picture.insertWithTag("_g_scene", newGroup()).scaled(0.3);
  auto namePlate =
      root.insertWithTag("_rt_txt", newRect({212, 26.506, {92, 22, 18}})).at(0, kPictureBottom, Bottom).alpha255(158);

  auto info = root.insertWithTag("_g_info", newGroup()).at(48, 45);
  info.insertWithTag("imgFrame", newImage("assets/image/scene2/limitWelfare/img2.png")).at(26, 0);
  // Made before the text, which takes this handle as its change_comp. The right anchor holds the
  // right edge at the group's origin, so a change of width moves only the left edge.
  auto valuePlate =
      info.insertWithTag("img_47",
                         newSprite9Image({"assets/image/scene2/limitWelfare/img3.png", {8, 21, 8, 21}, 115.1254}))
          .anchor(Right);
  info.insertWithTag("_txt_in", newText({.size = 22, .change_comp = valuePlate, .change_w = 1, .change_ow = 94}))
      .at(-11, 0, Right);
  // The scales multiply: the figure inside is drawn at 0.42 * 0.8 = 0.336 of its size. The masked
  // group and the frame share the centre (26, 0).
  auto portrait =
      info.insertWithTag("Mask_2", cui::newGroup()).at(26, 0).scaled(0.42).mask("assets/image/other/mask5.jpg");
  portrait.insertWithTag("_g_role", newGroup()).scaled(0.8);

  // The text and its plate are both anchored at the bottom, so further lines push them up over the
  // picture and not down onto the tip at y 132. The text is about 5 narrower than the plate on
  // each side.
  root.insertWithTag(
          "_txt_scene",
          newRichText({.width = 201.7, .align = 0.5, .change_comp = namePlate, .change_h = 1, .change_oh = 20}))
      .at(0, kPictureBottom - 3, Bottom);
  root.insertWithTag("_txt_tip", newText()).at(0, 132);
  return root;
}

/// A scene at full size with its affection level and awards, on the design canvas.
Prefab createPreSceneView() {
  Prefab root;
  // The order of the next parts matters: back picture, scene, figure, then img_7 at the same place
  // and size as this one. Put earlier, img_7 would fall behind the scene and the figure.
  root.insertWithTag("img_4", newImage("assets/image/scene2/limitWelfare/bg2.png")).at(375, 700).sized(750, 1190);
  root.insertWithTag("container_2", newContainer(665, 856.9981))
      .at(29, 240, TopLeft)
      .insertWithTag("_g_scene", newGroup());
  root.insertWithTag("_g_role", newGroup()).at(362, 690);
  root.insertWithTag("img_7", newImage("assets/image/scene2/limitWelfare/bg4.png")).at(375, 700).sized(750, 1190);
  // The plate reaches from y 959 to 1080 and sits behind the group at 1020 and the award tip that
  // ends at 1070. It is about 10 wider than the bar on each side.
  root.insertWithTag("_img_lvbg", newSprite9Image({"assets/newImage/common/image9/img123.png", {16, 16, 16, 16}}))
      .at(362, 1080, Bottom)
      .sized(392.6858, 121.0644);
  auto affection = root.insertWithTag("_g_info", newGroup()).at(362, 1020);
  affection.insertWithTag("_g_love", newGroup()).at(0, -38);
  affection.insertWithTag("Progress_1", newBar("assets/newImage/common/progress/16_pink.png", 371.7873)).setValue(100);
  affection.insertWithTag("_txt_pro", newText());
  root.insertWithTag("_txt_tip", newText({.width = 436.9738, .color = color::body})).at(55, 280, Left);
  root.insertWithTag("_txt_awardtip", newRichText({.size = 20, .width = 349.9406})).at(362, 1070, Bottom);
  root.insertWithTag("_btn_close", newTintButton("assets/image/button/btn122.png")).at(690, 200);

  auto lock = root.insertWithTag("_g_lock", newGroup()).at(585, 880);
  lock.insertWithTag("imgPlate", newImage("assets/image/scene2/limitWelfare/img1.png"));
  lock.insertWithTag("imgLock", newImage("assets/newImage/scene/dqFactory/imgLock.png")).scaled(1.05);
  // Plain text takes its alignment as a word, while the rich texts in this file take a fraction
  // such as 0.5.
  lock.insertWithTag("_txt_locktip",
                     newText({.size = 26, .width = 190.0886, .color = color::highlight, .align = "center"}))
      .at(0, -60);
  // Starts 30 below the level plate and ends at y 1226, within the back picture, which ends at
  // 1295. Awards belong in the inner group so that they scroll.
  auto awards = root.insertWithTag("cs_cusScrollView2", newVerticalScrollView(625, 116)).at(362, 1110, Top);
  awards.insertWithTag("_g_award", newGroup());
  return root;
}

}  // namespace

// The builders are in an unnamed namespace, so other source files cannot link to them by name.
// Each of the eight is listed here and in one placement below.
FABS_MODULE(createShopView, createOneGifItem, createGoldGifItem, createOldShopView, createSkinGiftItem,
            createNoSkinGiftItem, createPreSceneComp, createPreSceneView);
// The shop screen, a full-screen page, the older shop frame at the fixed design bottom, and the full-screen scene
// preview popup at fixed design places.
FABS_PLACE(screen, createShopView, createOldShopView, createPreSceneView);
// "One gift row; its origin is the row's top-left corner", "one per line" of "the gift list `_list`, 720 wide".
FABS_PLACE(in("createShopView", "gMainGroup/_list").box(720, 0).origin(0, 0), createOneGifItem);
// A gold gift card whose origin is its top-left corner.
// Its background keeps its natural size, and its design gives it no width.
FABS_PLACE(in("createShopView", "gMainGroup/_list").origin(0, 0), createGoldGifItem);
// A gift box "whose origin is the box's top centre" and "a scene preview card whose origin is the card's centre", each
// on art of its natural size; "where the controller places the skin gift boxes, the plain gift boxes and the scene
// preview cards (which list or group of the shop)" is not given.
FABS_PLACE(row.origin(0, 0).centredOnOrigin(display::kX), createSkinGiftItem, createNoSkinGiftItem);
// No axis is given because this card's origin is its middle both ways. The gift boxes above pass
// display::kX, as their origin is on the top edge and only their width is centred.
FABS_PLACE(row.centredOnOrigin(), createPreSceneComp);
}  // namespace assets::fabs::home::shopView::shopViewFabs
