// Buying buffs for a court-office fight.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::BuyBuffViewFabs {
namespace {

void addStocks(Handle root) {
  auto stocks = root.insertWithTag("_gTop", newGroup()).at(0, 7);
  addStockPlate(stocks, "L", {-150, 68});
  addStockPlate(stocks, "R", {170, 68});
  stocks.insertWithTag("_img_Prop", newImage(courtArt::prop)).at(-238, 68);
  stocks.insertWithTag("_img_Free", newImage("assets/newImage/scene/yamen/other/cn_mf.png")).at(82, 68);
  stocks.insertWithTag("_txtrPropNum", newRichText()).at(-150, 68);
  stocks.insertWithTag("_txtrFreeNum", newRichText()).at(170, 68);
}

void addStatusPanel(Handle root) {
  auto status = root.insertWithTag("_gInfo", newGroup()).at(0, 714.3203);
  status.insertWithTag("imgPlate", newPanel(656, 120.2173)).anchor(Top);
  status.insertWithTag("_txtrAtk", newRichText({.text = "xxxxxx"})).at(-308, 32, Left);
  status.insertWithTag("_txtrCrit", newRichText()).at(0, 32);
  status.insertWithTag("_txtrHp", newRichText()).at(308.0001, 32, Right);
  status.insertWithTag("_txtHpPro", newText({.text = "血量："})).at(-306.0026, 82, Left);
  status.insertWithTag("_progressHp", newHpBar(540.0183)).at(28.9974, 82).setValue(50);
  status.insertWithTag("_txtrPro", newRichText({.size = 22})).at(28.9974, 82);
}

/// The popup; the origin is its title plate.
Prefab createBuyBuffView() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox946::createCommonBox946());
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title92.png"));
  addStocks(root);
  root.insertWithTag("imgPanel", newPanel(656, 581.5135)).at(0, 111.5098, Top);
  CusListOptions buffs{.width = 650, .height = 578, .hAlign = 1, .columnCount = 1, .lineGap = 0};
  root.insertWithTag("_cusList", newColumnList(buffs)).at(-325.5, 113.51, TopLeft);
  addStatusPanel(root);
  return root;
}

/// A buff on offer, from its top-left corner.
Prefab createBuyBuffItem() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(647.3754, 191.3506)).anchor(TopLeft);
  root.insertWithTag("imgLine", newImage(art::line)).at(323.6877, 192).width(650);
  root.insertWithTag("_gImg", newGroup()).at(80.6244, 86.5703);
  root.insertWithTag("_txtName", newRichText({.text = "xxxx", .size = 26, .color = {255, 159, 0}}))
      .at(153.9998, 42, Left);
  root.insertWithTag("_txtAdd", newRichText({.text = "xxxxxxx", .width = 445.0536})).at(153.9999, 85, Left);
  root.insertWithTag("_txtrCost", newRichText({.text = "xxxx", .valign = 0.5})).at(153.9999, 128.14, Left);
  root.insertWithTag("_gCost", newGroup()).at(303.6213, 128.14);
  root.insertWithTag("_txtrCostValue", newRichText({.text = "1", .valign = 0.5})).at(367.5219, 128.14, Left);
  root.insertWithTag("_txtLimit", newText({.color = color::warning})).at(554.2303, 94.1499);
  root.insertWithTag("_btnBuy", newBtn_yellow::createBtn()).at(552.8958, 92.89);
  return root;
}

}  // namespace

FABS_MODULE(createBuyBuffView, createBuyBuffItem);
// The popup's origin is that of its 946-high shared frame, whose panel reaches from 38 above it to 908 below.
FABS_PLACE(centred, createBuyBuffView);
// The popup's buff list `_cusList` has its rows from here, each measured from its top-left corner, 647.3754 wide
// and 191.3506 high.
FABS_PLACE(in("createBuyBuffView", "_cusList").box(647.3754, 191.3506), createBuyBuffItem);
}  // namespace assets::fabs::common::BuyBuffViewFabs
