// The value packs: a list of them, and a popup for a single one.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::valuePackView::valuePackFabs {
namespace {

constexpr std::string_view kStrip = "assets/newImage/scene/valuePack/image/img4.png";
constexpr std::string_view kBoughtMark = "assets/newImage/common/tip/tip_ygm.png";

/// What the pack is worth.
Handle addValueBar(Handle root) {
  auto bar = root.insertWithTag("_gPrice", newGroup());
  bar.insertWithTag("imgBg", newImage("assets/image/bg/bg44.png"));
  bar.insertWithTag("_imgPriceTip", newImage("assets/newImage/common/tip/tip_jz.png")).at(-85, 0);
  bar.insertWithTag("_imgGold", newImage(art::gold)).at(-15, 0);
  bar.insertWithTag("_gNum", newGroup()).at(20, 0);
  return bar;
}

Handle addBuyControl(Handle bar, std::string_view button) {
  auto buy = bar.insertWithTag("_gBuy", newGroup());
  buy.insertWithTag("_btnBuy", newTintButton(button));
  buy.insertWithTag("_txtPrice",
                    newStrokeText({.size = 30, .color = {255, 242, 156}, .strokeColor = {89, 38, 10}, .offset = 3}));
  return buy;
}

/// Full screen.
Prefab createMainView() {
  Prefab root;
  Sprite9Options background{"assets/newImage/scene/valuePack/image/bg1.jpg", {438, 247, 438, 247}, 750};
  root.insertWithTag("imgBg", newSprite9Image(background)).at(375, 0, Top).height(getRelativeOffsetHeight(1334));
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/valuePack/title/title1.png")).at(375, 62);
  CusListOptions packs{.width = 750, .height = getRelativeOffsetY(1137), .hAlign = 1};
  root.insertWithTag("_cusListView", newColumnList(packs)).at(375, 124.1602, Top);
  root.insertWithTag("imgStrip", newImage("assets/newImage/scene/shop/box/box12.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 148);
  root.insertWithTag("_txtTip", newText()).at(742.4055, getRelativeOffsetY(1317.118), Right);
  root.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn43.png")).at(695, 45);
  root.insertWithTag("btnTail", newImage("assets/newImage/common/button/btn43_tail.png")).at(695, 80, Top);
  return root;
}

/// A pack, 710 wide from its top-left corner.
Prefab createGiftItem() {
  constexpr std::string_view kRope = "assets/image/other/rope2.png";
  Sprite9Options half{"assets/newImage/scene/valuePack/image/img2.png", {139, 117, 139, 117}};
  Prefab root;
  root.insertWithTag("_imgBg1", newSprite9Image(half)).anchor(TopLeft);
  root.insertWithTag("_imgBg2", newSprite9Image(half)).at(355, 0, TopRight).mirrored();
  Sprite9Options plate{"assets/newImage/scene/valuePack/image/img3.png", {36, 38, 36, 38}, 645.3768, 146.9125};
  root.insertWithTag("_imgIconBg", newSprite9Image(plate)).at(355, 140.0242, Top);
  root.insertWithTag("_bmTitle", newBMText({.size = 40, .font = font::activeTip})).at(355, 45);
  root.insertWithTag("_rtxtTip", newRichText({.width = 631.1824, .color = color::name})).at(355, 105);
  root.insertWithTag("_gAward", newGroup()).at(50, 158);
  auto ropes = root.insertWithTag("_gRope", newGroup()).at(355, 0);
  ropes.insertWithTag("imgLeft", newImage(kRope)).at(-300, 0);
  ropes.insertWithTag("imgRight", newImage(kRope)).at(300, 0).mirrored();

  auto bar = addValueBar(root).at(190, 322);
  auto limit = bar.insertWithTag("gLimit", newGroup()).at(0, 45);
  limit.insertWithTag("imgStrip", newImage(kStrip)).width(280.7984);
  limit.insertWithTag("_rtxtTime", newRichText({.color = {32, 32, 32}})).at(-125, 0, Left);
  addBuyControl(bar, "assets/newImage/scene/valuePack/button/btn1.png").at(380, 20);
  bar.insertWithTag("_imgBuy", newImage(kBoughtMark)).at(380, 20).hidden();
  return root;
}

/// A single pack, around its origin. Its texts and awards lie right of the figure.
Prefab createSingleGift() {
  constexpr double kColumnX = 110;
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/valuePack/image/img1.png"));
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/valuePack/title/title2.png")).at(0, -320);
  root.insertWithTag("imgTipBg1", newImage(kStrip)).at(kColumnX, -225);
  root.insertWithTag("imgTipBg2", newImage(kStrip)).at(kColumnX, -180).width(372.5923);
  root.insertWithTag("imgTimeBg", newImage(kStrip)).at(kColumnX, 290).width(346.8547);
  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/valuePack/image/img5.png"))
      .at(kColumnX, -120)
      .scaled(1.0245, 1);
  root.insertWithTag("imgRole", newImage("assets/newImage/scene/valuePack/other/role.png")).at(-230, 20);
  root.insertWithTag("_rtxtTime", newRichText()).at(kColumnX, 290);
  root.insertWithTag("_rtxtTip1", newRichText()).at(kColumnX, -225);
  root.insertWithTag("_rtxtTip2", newRichText()).at(kColumnX, -180);
  root.insertWithTag("_txtTip3", newText({.color = color::detail})).at(0, 350);
  root.insertWithTag("_txtTip4", newText({.color = {250, 234, 114}})).at(kColumnX, -120);
  ScrollViewOptions area{.width = 389, .height = 178, .horizontalScrollDisabled = true};
  auto awards = root.insertWithTag("cusScrollView_1", newCusScrollView(area)).at(kColumnX, -95, Top).scaled(1.0245, 1);
  awards.insertWithTag("_gAward", newGroup());

  auto bar = addValueBar(root).at(kColumnX, 125);
  bar.insertWithTag("_imgBuy", newImage(kBoughtMark)).at(0, 85);
  addBuyControl(bar, "assets/newImage/scene/valuePack/button/btn2.png").at(0, 85);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/common/button/btn82.png")).at(310, -320);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createGiftItem, createSingleGift);
// The value pack list, "full screen": its list of packs, whose height follows the screen.
FABS_PLACE(screen, createMainView);
// A pack row "laid out around the centre line x = 355, the row's origin at its top left": 710 wide, its two halves
// meeting on that line, so the list centres the row on its box whatever its art measures.
FABS_PLACE(in("createMainView", "_cusListView").box(710, 0).origin(0, 0), createGiftItem);
// The single pack popup is laid out around its origin.
FABS_PLACE(popup, createSingleGift);
}  // namespace assets::fabs::active::valuePackView::valuePackFabs
