// The skin feast, a sale of skins for white jade.
#include "assets/fabs/active/skinSale.hpp"

namespace assets::fabs::active::skinFeastView::skinFeastFabs {
namespace {

void addPriceLine(Handle middle) {
  auto price = middle.insertWithTag("_g_price", newGroup()).at(215, 650);
  price.insertWithTag("imgBg", newImage("assets/image/bg/bg44.png")).scaled(1.35);
  price.insertWithTag("imgJade", newImage(skinSaleArt::whiteJade)).at(-125, 0);
  price.insertWithTag("_g_curPriceNum", newGroup()).at(-85, 0).scaled(1.2);
  auto previous = price.insertWithTag("_g_prePrice", newGroup()).at(45, 0);
  previous.insertWithTag("_g_prePriceNum", newGroup()).scaled(0.9);
  previous.insertWithTag("imgLine", newImage("assets/newImage/scene/shop/bg/line.png")).anchor(Left);

  auto limit = middle.insertWithTag("_g_limit", newGroup()).at(420, 650);
  limit.insertWithTag("imgPlate", newSprite9Image({skinSaleArt::limitPlate, {10, 17, 10, 17}}))
      .anchor(Left)
      .scaled(1.1, 1.04);
  limit.insertWithTag("_bm_limit", newBMText({.size = 32, .font = font::activeTip})).at(15, 0, Left);
  limit.insertWithTag("_txt_limit", newRichText({.color = color::green})).at(180, 0, Left);
}

void addBuyControl(Handle middle) {
  constexpr Point kPlace{375, 945};
  middle.insertWithTag("_img_soldout", newImage("assets/newImage/common/tip/tip79.png")).at(kPlace);
  auto buy = middle.insertWithTag("_g_buy", newGroup()).at(kPlace);
  buy.insertWithTag("imgBase", newImage("assets/newImage/scene/skinFeast/image/img4.png"));
  buy.insertWithTag("imgButton", newImage(skinSaleArt::buyButton)).scaled(1.4);
  buy.insertWithTag("imgCaption", newImage("assets/newImage/scene/skinFeast/language/cn_1.png"));
}

void addShowcase(Handle root) {
  auto middle = root.insertWithTag("g_Mid", newGroup()).at(0, getRelativeOffsetMiddleY(89.03076));
  middle.insertWithTag("imgStage", newImage("assets/newImage/scene/skinFeast/image/img3.png")).at(375, 470);
  middle.insertWithTag("_g_role", newGroup()).at(375, 430).scaled(0.95);
  middle.insertWithTag("imgBand", newImage(skinSaleArt::band)).at(375, 690).sized(750, 259);
  middle.insertWithTag("imgPanel", newImage("assets/newImage/scene/skinFeast/image/img1.png"))
      .at(375, 830)
      .sized(750, 434);
  middle.insertWithTag("_g_tag", newGroup()).at(130, 310);
  middle.insertWithTag("_img_left", newImage(art::arrowRight)).at(50, 420).rotated(180);
  middle.insertWithTag("_img_right", newImage(art::arrowRight)).at(700, 420);
  addPriceLine(middle);
  CusListOptions skins{.width = 615, .height = 120, .columnGap = -17, .leftPadding = -10};
  middle.insertWithTag("_cl_skinlist", newRowList(skins)).at(375, 812, Bottom);
  addSkinStripArrows(middle, {375, 752});
  Sprite9Options plate{"assets/newImage/scene/waibangCome/image/img7.png", {8, 45, 8, 45}, 230, 70};
  middle.insertWithTag("imgEffectBg", newSprite9Image(plate)).at(620, 545).alpha255(216);
  middle.insertWithTag("_txt_effect", newText({.width = 230, .color = color::name, .align = "center"})).at(620, 545);
  addBuyControl(middle);
  middle.insertWithTag("_g_type", newGroup()).at(620, 310);
  middle.insertWithTag("_bm_tip", newBMText({.size = 54, .font = font::activeTip, .charSpace = 3})).at(375, 165);
  middle.insertWithTag("_txt_tip2", newBodyText()).at(375, 215);
}

void addBottomSection(Handle root) {
  auto bottom = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  auto jade = bottom.insertWithTag("g_whiteGold", newGroup()).at(0, -179.3393);
  jade.insertWithTag("imgPlate", newSprite9Image({"assets/image/box/box4.png", {11, 18, 11, 18}})).scaled(0.7, 1.1);
  jade.insertWithTag("imgJade", newImage(skinSaleArt::whiteJade)).at(-95, 0);
  jade.insertWithTag("_txt_whiteGold", newBodyText());
  jade.insertWithTag("_img_whiteAdd", newImage(skinSaleArt::plus)).at(100, 0);
  bottom.insertWithTag("_g_whiteVoucherBtn", newGroup()).at(0, -112.3244);
  auto props = bottom.insertWithTag("_g_myProp", newGroup()).at(-295, -303.5111);
  props.insertWithTag("imgIcon", newImage(skinSaleArt::myPurchases));
  props.insertWithTag("_txt_myProp", newBodyText()).at(0, 44);
  addSkinSaleFootStrip(bottom);
  bottom.insertWithTag("_txt_tip1", newText({.color = color::grey})).at(351.9998, -36.0005, TopRight);
}

/// Full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/skinFeast/bg/bg1.jpg"));
  addShowcase(root);
  root.insertWithTag("imgShade", newImage("assets/image/bg/bg121.png"))
      .at(375, 135)
      .sized(750, 517)
      .scaled(1, -0.28)
      .alpha255(127);
  addSkinSaleDates(root);
  root.insertWithTag("_g_notice", newGroup()).at(375, 203);
  root.insertWithTag("imgTimeBg", newImage(skinSaleArt::timeStrip)).at(375, 165).scaled(1.3, 0.66).alpha(0.8);
  root.insertWithTag("_txt_time", newRichText({.color = color::green})).at(375, 165);
  addBottomSection(root);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A skin in the strip, centred on its origin.
Prefab createPropItem() {
  Prefab root;
  root.insertWithTag("_g_icon", newGroup()).scaled(0.85);
  root.insertWithTag("_g_cur", newGroup())
      .insertWithTag("imgFrame", newImage(skinSaleArt::currentCell))
      .sized(129, 129);
  auto obtained = root.insertWithTag("_g_get", newGroup()).at(-28, -30);
  obtained.insertWithTag("imgTag", newImage(skinSaleArt::obtainedTag)).scaled(0.7).rotated(-42);
  obtained.insertWithTag("g_67", newGroup()).rotated(-42).insertWithTag("_txt_get", newSkinObtainedLabel("123"));
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createPropItem);
// The feast page, a screen with a theme area at the top and a panel that the controller moves.
FABS_PLACE(screen, createMainView);
// The strip's "cells are the feast's `createPropItem` trees": "the flash sale's skin cell ... with these differences",
// which is built "around the cell's centre, in drawing order". The strip has "no `itemWidth`" and the cell "has no cell
// frame", so no size is given for it; its widest part, the current-cell frame "stretched to 129 by 129" around the
// origin, gives the cell's width, which the strip "draws ... 17 closer than their own width".
FABS_PLACE(in("createMainView", "g_Mid/_cl_skinlist").box(129, 0).centredOnOrigin(), createPropItem);
}  // namespace assets::fabs::active::skinFeastView::skinFeastFabs
