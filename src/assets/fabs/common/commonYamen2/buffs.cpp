// The buffs that are bought before a fight, and the award after a win.
#include "assets/fabs/common/courtOffice.hpp"
#include "assets/fabs/common/families/buffRow.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

constexpr Insets kPanelInsets{76, 76, 76, 76};

Handle addStatusPanel(Handle root) {
  auto status = root.insertWithTag("gDownItem", newGroup()).at(0, 720);
  status.insertWithTag("imgDownBase", newPanel(660, 150, kPanelInsets));
  return status;
}

void addAmounts(Handle root) {
  constexpr std::string_view kPlate = "assets/image/image9/image149.png";
  auto amounts = root.insertWithTag("gTopItem", newGroup()).at(0, 67);
  amounts.insertWithTag("imgItemBg", newImage(kPlate)).at(-130, 0);
  amounts.insertWithTag("imgItemBg2", newImage(kPlate)).at(130, 0);
  amounts.insertWithTag("imgGold", newImage(art::gold)).at(-215, 0);
  amounts.insertWithTag("_txtGold", newText({.size = 22})).at(-185, 0, Left);
  amounts.insertWithTag("imgGreed", newImage("assets/image/other/6.png")).at(45, 0);
  amounts.insertWithTag("_txtGreed", newText({.size = 22})).at(75, 0, Left);
}

/// Buff list popup; the origin is its title plate.
Prefab createBuffListView() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox946::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgBase", newPanel(660, 505, kPanelInsets)).at(0, 90, Top);
  ScrollViewOptions buffs{.width = 665, .height = 495, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  root.insertWithTag("_scrollView", newScrollView(buffs)).at(0, 345);
  addAmounts(root);

  auto status = addStatusPanel(root);
  status.insertWithTag("_txtBottonL", newText({.text = "atk add:"})).at(-308.9488, -20, Left);
  status.insertWithTag("_txtPercentL", newRichText({.text = "10%"})).at(-212.057, -20, Left);
  status.insertWithTag("_txtBottonR", newText({.text = "atk add:"})).at(10, -20, Left);
  status.insertWithTag("_txtPercentR", newRichText({.text = "20%"})).at(110.0979, -20, Left);
  status.insertWithTag("_txtBottonB", newText({.text = "blood:", .size = 26})).at(-308.9488, 30, Left);
  ProgressOptions blood{"assets/image/progress/progress10_bg.png", "assets/image/progress/progress10.png", {}, 544};
  status.insertWithTag("_imgBlood", newProgress(blood)).at(38, 30).setValue(50);
  status.insertWithTag("_txtBlood", newText()).at(38, 30);

  root.insertWithTag("_txtHideTemporary", newText({.size = 26})).at(255.9999, 864, Right);
  root.insertWithTag("_checkBox", newOverCheckBox("assets/image/checkBox/chk1.png", "over")).at(290, 864).sized(46, 46);
  return root;
}

/// A buff, centred on its origin.
Prefab createBuffListItem() { return families::buffRow(); }

/// The popup whose buffs cost either the court's prop or gold; the origin is its title plate.
Prefab createBuffListView2() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox946::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("imgBase", newPanel(660, 505, kPanelInsets)).at(0, 90, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 495, .lineGap = 10})).at(0, 95, Top);
  auto addStock = [&](std::string_view side, Num x, std::string_view icon, std::string_view countTag) {
    auto stock = root.insertWithTag(Joined("gTop", side), newGroup()).at(x, 62);
    addStockPlate(stock, side, {0, 0});
    stock.insertWithTag("imgIcon", newImage(icon)).at(-88, 0);
    stock.insertWithTag(countTag, newRichText());
  };
  addStock("L", -170, courtArt::prop, "_txtPropNum");
  addStock("R", 210, art::gold, "_txtGoldNum");

  auto status = addStatusPanel(root);
  status.insertWithTag("_txtAttr", newBodyText()).at(-308, -25, Left);
  status.insertWithTag("_txtCriAdd", newBodyText()).at(20, -25, Left);
  status.insertWithTag("_txtBottonB", newText({.text = "blood:"})).at(-308, 30, Left);
  status.insertWithTag("imgBlood", newHpBar(544)).at(38, 30).setValue(100);
  status.insertWithTag("_txtBlood", newText()).at(38, 30);

  root.insertWithTag("_btnFight", newBtn_yellow::createBtn()).at(0, 850);
  RichTextOptions tip{.width = 680, .color = color::midGrey, .align = 1, .yDis = "3"};
  root.insertWithTag("_txtTip2", newRichText(tip)).at(337, 918, TopRight);
  return root;
}

Handle addPrice(Handle row, std::string_view currency, std::string_view icon, Num iconX, Num countX) {
  auto price = row.insertWithTag(Joined("_g", currency), newGroup());
  price.insertWithTag(Joined("_btn", currency), newBtn_yellow::createBtn()).scaled(0.8);
  price.insertWithTag(Joined("_img", currency), newImage(icon)).at(iconX, 0).scaled(0.8);
  StrokeTextOptions count{.text = "x1", .color = {252, 242, 227}, .strokeColor = {99, 67, 35}};
  price.insertWithTag(Joined("_txt", currency, "UseNum"), newStrokeText(count)).at(countX, 0);
  return price;
}

/// A buff with two prices, centred on its origin.
Prefab createBuffListItem2() {
  Prefab root;
  families::addBuffRowGround(root, 155, 78);
  auto icon = root.insertWithTag("_gIcon", newGroup()).at(-250, 0);
  icon.insertWithTag("imgItem", newImage("assets/image/props/yamen_skill/1_1.png"));
  root.insertWithTag("_txtBuffName", newRichText({.color = color::orange})).at(-170, -50, Left);
  root.insertWithTag("_txtBuffEffect", newBodyText({.size = 22, .width = 495})).at(-170, -30, TopLeft);
  addPrice(root, "Prop", courtArt::prop, -25, 25).at(50, 40);
  addPrice(root, "Gold", art::gold, -22, 45).at(230, 40);
  root.insertWithTag("_txtHaveL", newRichText({.color = color::warning})).at(50, 40);
  root.insertWithTag("_txtHaveR", newRichText({.color = color::warning})).at(230, 40);
  return root;
}

/// The band on which the award cards are laid, on the design canvas.
Prefab createWinAwardView() {
  Prefab root;
  auto award = root.insertWithTag("_gAward", newGroup()).at(375, 0);
  award.insertWithTag("imgBg", newImage(art::banner)).at(0, 587).sized(750, 514).scaled(1, 1.4);
  award.insertWithTag("imgTitle", newImage("assets/newImage/scene/yamen/title/cn_5.png")).at(0, 496);
  auto hint = award.insertWithTag("_gStrAward", newGroup());
  hint.insertWithTag("hintFrame", newImage(art::shade)).at(0, 909).scaled(1, 0.6);
  hint.insertWithTag("_txtHint", newText()).at(0, 909);
  return root;
}

/// An award card to turn over, centred on its origin.
Prefab createWinAwardItem() {
  Prefab root;
  root.insertWithTag("_btnCard", newTintButton("assets/image/button/btn32.png")).scaled(1.2);
  root.insertWithTag("_gTrun", newGroup());
  return root;
}

}  // namespace

FABS_MODULE(createBuffListView, createBuffListItem, createBuffListView2, createBuffListItem2, createWinAwardView,
            createWinAwardItem);
// Both buff popups have their origin at their shared frame's, the centre of its title plate, 38 below its top.
FABS_PLACE(centred, createBuffListView, createBuffListView2);
// "A row centred on its origin", over "a touch area 660 by 155", for the buff list whose "rows are trees of
// `createBuffListItem2`, 660 wide like the list".
FABS_PLACE(in("createBuffListView2", "_cusListView").box(660, 155, 330, 77.5), createBuffListItem2);
// The win award screen, its group on the canvas's centre line.
FABS_PLACE(screen, createWinAwardView);
// The buff rows, 660 by 150 centred on their origin, are the content of the first buff popup's scroll view.
FABS_PLACE(in("createBuffListView", "_scrollView").box(660, 150, 330, 75), createBuffListItem);
// A win award card centred on its origin, which the award view turns over where the controller puts it.
FABS_PLACE(popup, createWinAwardItem);
}  // namespace assets::fabs::common::commonYamen2
