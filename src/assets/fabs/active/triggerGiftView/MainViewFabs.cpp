// The pack that the player's progress triggers.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::triggerGiftView::MainViewFabs {
namespace {

constexpr std::string_view kRules =
    "1.如购买礼包遇到问题，请联系官方客服\n"
    "2.礼包仅可购买一次，大人也可选择前往限时特惠中购买\n"
    "3.购买礼包将增加贵族经验，但不享受充值活动";

Owned newPrice(Num size) {
  return newStrokeText({.text = "¥10", .size = size, .color = {252, 255, 0}, .strokeColor = {255, 5, 0}});
}

void addPurchase(Handle root) {
  auto lower = root.insertWithTag("_gDown", newGroup()).at(0, 208.0014);
  lower.insertWithTag("_btnBuy", common::btn_red::createBtn()).at(-120, -55);
  lower.insertWithTag("_btnCancel", common::btn_yellow::createBtn()).at(120, -55);
  lower.insertWithTag("_imgCostBg", newSprite9Image({"assets/image/scene2/triggerGift/costBg.png", {13, 148, 13, 177}}))
      .at(0, -120);
  auto cost = lower.insertWithTag("_gCost", newGroup()).at(0, -120);
  cost.insertWithTag("_imgValTip", newImage("assets/image/tip/tip19.png")).at(-105, 0);
  cost.insertWithTag("_txtNewVal", newPrice(40));
  auto oldPrice = cost.insertWithTag("_gOldVal", newGroup()).at(70, -12);
  oldPrice.insertWithTag("_txtOldVal", newPrice(25)).anchor(TopLeft);
  oldPrice.insertWithTag("imgCut", newImage("assets/image/scene2/limitWelfare/line3.png"))
      .at(25, 14)
      .sized(98.6586, 11.8687)
      .rotated(9.1585);
  lower.insertWithTag("_txtDownRule", newText({.text = kRules, .size = 20})).at(-345, -15, TopLeft);
}

/// The offer, around its origin.
Prefab createMainView() {
  Prefab root;
  Sprite9Options panel{"assets/image/scene2/triggerGift/bg2.png", {334, 330, 238, 210}, 750, 596.0002};
  root.insertWithTag("_imgBg", newSprite9Image(panel)).at(0, -326.3999, Top);
  root.insertWithTag("imgTitle", newImage("assets/image/scene2/triggerGift/cn_title.png")).at(0, -260);
  root.insertWithTag("_imgNameBg", newSprite9Image({"assets/image/scene2/triggerGift/titleBg.png", {16, 196, 16, 204}}))
      .at(0, -170);
  root.insertWithTag("imgTimeBg", newImage("assets/image/scene2/triggerGift/timeBg.png")).at(0, -120);
  root.insertWithTag("_rtxtGiftName", newRichText({.text = "礼包名字", .color = {255, 241, 147}})).at(0, -170);
  root.insertWithTag("_txtTime", newText({.text = "购买倒计时：24:25:30", .color = {8, 255, 0}})).at(0, -120);
  root.insertWithTag("_txtInfo", newText({.text = "提拔门客爵位可提升门客等级上限，门客能变得更强哦！"})).at(0, -75);
  root.insertWithTag("_gItems", newGroup()).at(-304.9993, -52);
  addPurchase(root);
  return root;
}

/// A servant tells where to find the pack again, about its origin.
Prefab createTalkView() {
  constexpr std::string_view kTalk = "大人可在【限时特惠】活动中再次查看该礼包，礼包将在06:00:00后永久消失";
  Prefab root;
  auto servant = root.insertWithTag("_gSevent", newGroup()).at(-150, 160).scaled(1.1801);
  servant.insertWithTag("imgServant", newImage("assets/image/servant/full/1.png"));
  root.insertWithTag("imgTalkBox", newImage("assets/image/image9/image42.png")).at(0, 433.01).sized(750, 210);
  root.insertWithTag("_txtName", newText({.text = "华安", .size = 28, .color = {245, 248, 179}})).at(-340, 362, Left);
  root.insertWithTag("_txtTalk", newRichText({.text = kTalk, .width = 680.7522, .color = color::name}))
      .at(-340, 398, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createTalkView);
// The offer panel's top edge stands 326.4 above its origin and its 596 height reaches below it: about its origin.
FABS_PLACE(popup, createMainView);
// The talk view, "a servant speaking from a talk box": the servant "left of the centre line" and the box "centred
// 433.01 below the root's origin". Where the controller shows it is not given; laid out about its origin, it is shown
// as a popup is, its origin at the middle of the screen.
FABS_PLACE(popup.offCentre(edge::bottom,
                           "the talk box and its words lie below the origin; the servant's figure, centred 160 below "
                           "it, draws about that point as large as its art"),
           createTalkView);
}  // namespace assets::fabs::active::triggerGiftView::MainViewFabs
