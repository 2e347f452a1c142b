// The campaign's vendor, who sells a servant's insight and a pack for real money.
#include "assets/fabs/active/whiteReligionView/campaignParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::whiteReligionView::MysteryShopViewFabs {
namespace {

// Builds two full-screen shops and the popup that shows an insight gained. The shops share the
// background, the vendor's picture and the speech bubble helper, while the rest of each screen is
// laid out on its own. Helpers insert their parts into the handle they are given, and a few return
// a handle so that the caller can go on filling it. Names, prices and amounts are starting texts,
// and empty groups such as `_gServant` and `_gRes` are places for content added later.
constexpr std::string_view kShop = "assets/image/scene2/whiteReligion/bg/bg10.jpg";
constexpr std::string_view kVendor = "assets/image/scene2/whiteReligion/image/plotRole/role22.png";

// Only the bubble picture is mirrored, not the group, so text added to the returned handle reads
// the right way round. The height is fixed at 150, so the caller has to fit its text to that.
Handle addVendorBubble(Handle root, Num y, Num width) {
  auto speech = root.insertWithTag("_gChat", newGroup()).at(215, y);
  speech.insertWithTag("imgBubble", newSprite9Image({"assets/image/chat/chat22.png", kBubbleInsets, width, 150}))
      .mirrored();
  return speech;
}

void addHoldings(Handle root) {
  constexpr TextOptions kAmount{.text = "921213", .color = color::yellow};
  // The height is a share of H(), so the plate moves with it: for 1334 it stands at about 113.
  auto plate = root.insertWithTag("gTip", newGroup()).at(375, 0.085 * H());
  plate.insertWithTag("imgBg", newSprite9Image({"assets/image/bg/bg112.png", {10, 60, 10, 60}, 520, 44}));
  auto money = plate.insertWithTag("_gMoney", newGroup()).at(-80, 0);
  // Despite its tag, this label sits in the money group. It is anchored on the right, so a longer
  // text grows away from the coin picture, as the amounts at 28 grow away on the other side.
  money.insertWithTag("_txtGoldTip", newRichText({.text = "当前持有:", .color = color::yellow})).at(-30, 0, Right);
  money.insertWithTag("imgMoney", newImage("assets/image/res/2.png"));
  money.insertWithTag("_txtMoneyValue", newText(kAmount)).at(28, 0, Left);
  auto gold = plate.insertWithTag("_gGold", newGroup()).at(95, 0);
  gold.insertWithTag("_txtGoldValue", newText(kAmount)).at(28, 0, Left);
  gold.insertWithTag("imgGold", newImage(art::gold));
}

void addServantData(Handle panel) {
  auto data = panel.insertWithTag("_gAllMax", newGroup()).at(-110, -320);
  // Stands on the line of `_rtxtNowEffect`, also at y 80, so the percentage can change without the
  // label. A longer label could run into it at x 170.
  data.insertWithTag("_txt_2", newText({.text = "0%", .color = color::paleBlue})).at(170, 80, Left);
  data.insertWithTag("_rtxtFight", newRichText({.text = "战斗力：4000000", .color = color::paleBlue})).at(0, 44, Left);
  data.insertWithTag("_rtxtNowEffect", newRichText({.text = "当前战斗加成：", .color = color::paleBlue}))
      .at(0, 80, Left);
  data.insertWithTag("_rtxtCount", newRichText({.text = "剩余出战次数：1", .color = color::paleBlue})).at(0, 116, Left);
  // With no position set, the name stays on the group's origin and so forms the top line, above
  // those at 44, 80 and 116, though it is inserted after them.
  data.insertWithTag("_rtxtSName", newRichText({.text = "郑板桥", .size = 26, .color = color::amber})).anchor(Left);
  data.insertWithTag("_imgTittle", newImage(art::headingPlate)).at(110, 185);
  data.insertWithTag("_txtTitle", newText({.text = "", .size = 22})).at(110, 185);
}

/// The rows repeat their tags: the root's fields are those of the last, and a controller goes through `_gItems`.
void addOffer(Handle offers, int number, std::string_view backgroundTag, std::string_view effect) {
  // Numbers start at 1, giving rows at y 0, 148 and 296.
  auto row = offers.insertWithTag(Joined("item", number), newGroup()).at(0, 148 * (number - 1));
  // The number also picks the picture: 1 to 3 load 32.png to 34.png, so a fourth row would need a
  // 35.png.
  row.insertWithTag(backgroundTag, newImage(Joined("assets/image/scene2/whiteReligion/image/", 31 + number, ".png")));
  row.insertWithTag("_rtxtName", newRichText({.text = "郑板桥战力提升", .size = 26})).at(-215, -40, Left);
  row.insertWithTag("_rtxtEffect", newRichText({.text = effect, .size = 22})).at(-215, 0, Left);
  row.insertWithTag("_btnBuy", common::btn_yellow::createBtn()).at(255, 0);
  row.insertWithTag("_txtCostTip", newRichText({.text = "消耗：", .size = 22})).at(-215, 38, Left);
  row.insertWithTag("_gRes", newGroup()).at(-128, 38).scaled(0.61);
  row.insertWithTag("_txtCostValue", newText({.text = "1000", .color = color::green})).at(-102, 38, Left);
}

/// Three insights for one servant, full screen.
Prefab createMysteryShopView() {
  constexpr std::string_view kOffer =
      "大人，郑板桥在征讨途中有所感悟，只需少许银两，便可从下方三种感悟状态中择一购买，提升其战斗力。";
  Prefab root;
  root.insertWithTag("imgBg", newImage(kShop)).at(375, 667).sized(750, 1334);
  addHoldings(root);
  addTitleStrip(root);
  addCloseButton(root);
  addTitle(root, "assets/image/scene2/whiteReligion/title/cn_title2.png");
  root.insertWithTag("_gRole", newGroup()).at(560, 480).insertWithTag("imgRole", newImage(kVendor));
  // The text wraps at 450 and is then scaled by 0.8, so it takes up 360 of the bubble's 400.
  addVendorBubble(root, 300, 400)
      .insertWithTag("_txtChat", newRichText({.text = kOffer, .width = 450}))
      .at(0, -10)
      .scaled(0.8);

  auto panel = root.insertWithTag("_gMiddle", newGroup()).at(375, getRelativeOffsetY(964));
  // At 771 wide on a 750 screen, the panel runs 10.5 past each side.
  panel.insertWithTag("imgBg",
                      newSprite9Image({"assets/image/scene2/whiteReligion/image/31.png", {50, 50, 50, 50}, 771, 740}));
  // The servant goes into `_gServant` inside the masked group, so the figure is cut to the mask's
  // shape; placed beside it, the figure would show whole.
  auto window = panel.insertWithTag("Mask", cui::newGroup()).at(-245, -260).mask("assets/image/other/mask9.jpg");
  window.insertWithTag("_gServant", newGroup());
  addServantData(panel);
  auto offers = panel.insertWithTag("_gItems", newGroup()).at(0, -25);
  addOffer(offers, 1, "_img_back", "效果：药圣 · 李时珍战斗力+50%");
  addOffer(offers, 2, "_img_back", "效果：药圣 · 李时珍战斗力+100%");
  // The differing tag keeps this background apart: the root's `_img_back` stays that of the second
  // row.
  addOffer(offers, 3, "_img_back_0", "效果：药圣 · 李时珍战斗力+150%");
  // Centred on the panel, at its full height and after its other children, so showing it covers
  // the servant's data and the offers in one step.
  panel.insertWithTag("_imgAllMax", newImage("assets/image/scene2/whiteReligion/image/31_2.jpg"))
      .sized(750, 740)
      .hidden();
  return root;
}

/// The insight gained, about the origin.
Prefab createMysteryEffetView() {
  Prefab root;
  // The scale of 2 applies to whatever is put into this group, not just to the light, but not to
  // the group's own offset.
  root.insertWithTag("_gEffect", newGroup())
      .at(0, -258)
      .scaled(2)
      .insertWithTag("imgLight", newImage("assets/image/light/light11.png"));
  root.insertWithTag("Mask", cui::newGroup())
      .at(0, -200)
      .mask("assets/image/other/mask2.jpg")
      .insertWithTag("_gServant", newGroup());
  // Hangs from y 10 to 285. The title is centred on its upper edge, and the two texts at 115 and
  // 185 fall inside it.
  root.insertWithTag("imgPlate",
                     newSprite9Image({"assets/image/scene2/whiteReligion/image/3.png", {20, 100, 20, 100}, 746, 275}))
      .at(0, 10, Top);
  root.insertWithTag("imgTitle", newImage("assets/image/scene2/whiteReligion/title/cn_title12.png")).at(0, 10);
  root.insertWithTag("_rtxtTip", newRichText({.text = "获得效果", .size = 36})).at(0, 115);
  root.insertWithTag("_rtxtEffect", newRichText({.text = "高渐离战斗力+10%", .size = 28, .color = color::green}))
      .at(0, 185);
  return root;
}

/// A limited pack, full screen.
Prefab createRMBShopView() {
  Prefab root;
  // Hung from the top edge with a height from the helper, unlike the first shop's fixed 1334.
  root.insertWithTag("imgBg", newImage(kShop)).at(375, 0, Top).sized(750, getRelativeOffsetHeight(1334));
  addTopArea(root, "assets/image/scene2/whiteReligion/title/cn_title8.png");

  auto offer = root.insertWithTag("gMiddle", newGroup()).at(375, getRelativeOffsetY(560));
  offer.insertWithTag("_gSevent", newGroup()).at(170, -100).insertWithTag("imgRole", newImage(kVendor));
  // Hangs 717 down from the group's origin. With the helper returning its argument unchanged, that
  // is y 560 to 1277, just above the notes at 1292 and 1317.
  offer
      .insertWithTag("_imgBg",
                     newSprite9Image({"assets/image/scene2/whiteReligion/image/8.png", {50, 50, 50, 50}, 750, 717}))
      .anchor(Top);
  offer.insertWithTag("imgTitle", newImage("assets/image/scene2/whiteReligion/title/cn_title7.png")).at(0, 80);
  auto stock = offer.insertWithTag("_gCurNum", newGroup()).at(0, 175);
  stock.insertWithTag("imgBg", newImage("assets/image/scene2/whiteReligion/image/16.png"));
  stock.insertWithTag("_rtxtGiftNum", newRichText({"剩余数量：10/200"}));
  offer.insertWithTag("_gItems", newGroup()).at(-270, 320);
  offer.insertWithTag("_rtxtMoney", newRichText({.text = "￥648", .size = 26})).at(0, 545);
  auto buttons = offer.insertWithTag("_gDown", newGroup()).at(0, 630);
  buttons.insertWithTag("_btnBuy", common::btn_yellow::createBtn()).at(-120, 0);
  buttons.insertWithTag("_btnGo", common::btn_yellow::createBtn());
  buttons.insertWithTag("_btnRefuse", common::btn_red::createBtn()).at(120, 0);

  // The text is 266 wide from x -133, which leaves 22 free on either side of the 310 bubble, and
  // it starts 20 below the bubble's top edge.
  addVendorBubble(root, getRelativeOffsetY(300), 310)
      .insertWithTag("_rtxtChat", newRichText({.text = "走过路过，不要错过！", .width = 266}))
      .at(-133, -55, TopLeft);
  // Takes y in design units and converts it itself, so pass plain numbers. Lines end at x 740 and
  // may reach back to 99.
  auto addNote = [&](std::string_view tag, std::string_view text, double y) {
    root.insertWithTag(tag, newText({.text = text, .size = 18, .width = 641, .color = color::grey, .align = "right"}))
        .at(740, getRelativeOffsetY(y), Right);
  };
  addNote("txtNote1", "*购买限时特惠礼包将增加贵族经验，不享受充值活动", 1292);
  addNote("txtNote2", "*如购买礼包遇到问题，请重新进入充值界面进行验证或联系官方客服", 1317);
  return root;
}

}  // namespace

FABS_MODULE(createMysteryShopView, createMysteryEffetView, createRMBShopView);
// The mystery shop and the paid offer popup, each a full screen.
FABS_PLACE(screen, createMysteryShopView, createRMBShopView);
// A popup without frame; the controller places its root, and it is drawn around the root's origin.
FABS_PLACE(popup, createMysteryEffetView);
}  // namespace assets::fabs::active::whiteReligionView::MysteryShopViewFabs
