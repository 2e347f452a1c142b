// The popup of the player's own lamps, its two pages and their rows.
#include "assets/fabs/active/lampView/lampPicture.hpp"

namespace assets::fabs::active::lampView::mainViewFabs {
namespace {

using namespace draws;

constexpr std::string_view kLampBackdrop = "assets/newImage/scene/lamp/img/img7.png";
constexpr std::string_view kNameLine = "assets/newImage/scene/lamp/img/img6.png";
constexpr std::string_view kCardLine = "assets/image/other/line24.png";

Owned newCard(Num height) { return newSprite9Image({art::row, {27, 50, 27, 50}, natural, height}); }

Owned newHeading(std::string_view text = kPlaceholder) {
  return newRichText({.text = text, .size = 26, .color = color::lemon});
}

void addHeaderStrip(Handle root) {
  root.insertWithTag("img_1", newImage("assets/newImage/common/image9/img72.png")).at(0, -3, Top).width(645);
}

void addHeaderTexts(Handle root, std::string_view leftTag, std::string_view rightTag) {
  root.insertWithTag(leftTag, newBodyText()).at(-300, 28, Left);
  root.insertWithTag(rightTag, newBodyText()).at(300, 28, Right);
}

/// The popup, centred on the origin.
Prefab createMyLampView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).at(0, -583);
  root.insertWithTag("img_1", newPanel(647, 950));
  root.insertWithTag("_gContent", newGroup()).at(0, -470);
  addTwoTabs(root, 82).at(-322, -501);
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(0, -525);
  root.insertWithTag("_txtTip", newRichText({.size = 22, .width = 650})).at(-330, 550, TopLeft);
  return root;
}

/// The three cards are drawn layer by layer, not card by card.
void addLampCards(Handle cards) {
  auto topOf = [](int kind) { return -925 + 245 * (kind - 1); };
  auto addLayer = [&](std::string_view tag, int x, int y, Anchor anchor, auto newElement) {
    for (int kind : kLampKinds) cards.insertWithTag(Joined(tag, kind), newElement()).at(x, topOf(kind) + y, anchor);
  };
  addLayer("img_1", 322, 0, Top, [] { return newCard(237); });
  addLayer("img_2", 110, 95, Center, [] { return newImage(kLampBackdrop); });
  for (int kind : kLampKinds) {
    addLampPicture(cards, Joined("img_3", kind), kind).at(110, topOf(kind) + (kind == 2 ? 102 : 100)).scaled(0.43);
  }
  addLayer("img_4", 110, 198, Center, [] { return newImage("assets/newImage/scene/lamp/img/img8.png"); });
  addLayer("txtName", 110, 198, Center, [] { return newRichText({.size = 26, .color = color::amber}); });
  addLayer("txtScore", 215, 40, Left, [] { return newRichText({.color = color::green}); });
  addLayer("txtDetail", 215, 80, TopLeft, [] { return newBodyText({.width = 400}); });
  addLayer("txtNum", 610, 40, Right, [] { return newRichText({.size = 22, .color = kGold}); });
  for (int kind : kLampKinds) {
    cards.insertWithTag(Joined("img_5", kind), newImage(kCardLine)).at(414, topOf(kind) + 65).width(420);
  }
}

/// The first page, with a card for each kind of lamp, hanging from the origin.
Prefab createMyLamp1() {
  Prefab root;
  auto page = root.insertWithTag("cusScrollView", newVerticalScrollView(644, 880)).at(0, 60, Top);
  page.insertWithTag("_gBottom", newGroup()).at(322, 665);
  auto cards = page.insertWithTag("_gTop", newGroup()).at(0, 940);
  addLampCards(cards);
  cards.insertWithTag("_txtMyLamp", newHeading()).at(610, -727, Right);
  auto sendLine = cards.insertWithTag("_gSend", newGroup());
  sendLine.insertWithTag("_txtSend", newHeading()).at(595, -235, Right);
  sendLine.insertWithTag("_txtSanjiao", newHeading("▲")).at(610, -235).rotated(180);
  addHeaderStrip(root);
  addHeaderTexts(root, "_txtRank", "_txtScore");
  return root;
}

/// A list of names in two columns, hanging from the origin.
Prefab createNameList() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/scene/lamp/img/img5.png", {9, 9, 9, 9}, 626, 110}))
      .anchor(Top);
  root.insertWithTag("img_1", newImage("assets/newImage/scene/lamp/img/img4.png")).at(0, 20, Top);
  root.insertWithTag("img_2", newImage(kNameLine)).at(0, 70);
  root.insertWithTag("_txtTip1", newHeading()).at(-120, 44);
  root.insertWithTag("_txtTip2", newHeading()).at(180, 44);
  root.insertWithTag("_gList", newGroup()).at(0, 100);
  return root;
}

/// A row of that list, centred on the origin.
Prefab createNameItem() {
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(610, 60));
  root.insertWithTag("_txtName", newBodyText()).at(-120, 0);
  root.insertWithTag("_txtGet", newBodyText()).at(180, 0);
  root.insertWithTag("img_1", newImage(kNameLine)).at(0, 28);
  return root;
}

/// The second page, with the lamps that others sent, hanging from the origin.
Prefab createMyLamp2() {
  Prefab root;
  addHeaderStrip(root);
  const CusListOptions lamps{
      .width = 644, .height = 880, .columnCount = 1, .lineGap = 15, .columnGap = 0, .topPadding = 10};
  root.insertWithTag("_cusListView", newColumnList(lamps)).at(0, 60, Top);
  addHeaderTexts(root, "_txtCanGet", "_txtNum");
  root.insertWithTag("_txtNo", newRichText({.size = 26})).at(0, 500);
  return root;
}

/// A card of the second page, from its top left corner.
Prefab createGetItem() {
  Prefab root;
  root.insertWithTag("imgBg", newCard(185)).at(322, 0, Top);
  root.insertWithTag("img_1", newImage(kLampBackdrop)).at(100, 92);
  addLampPicture(root, "img_2", 3).at(100, 96).scaled(0.43);
  root.insertWithTag("_txtName", newRichText({.size = 23, .color = kGold})).at(195, 38, Left);
  root.insertWithTag("img_3", newImage(kCardLine)).at(400, 60).width(440);
  root.insertWithTag("_txtBless", newBodyText({.size = 23})).at(195, 83, Left);
  root.insertWithTag("_txtAward", newBodyText({.size = 23, .width = 250})).at(195, 100, TopLeft);
  root.insertWithTag("_btnGet", common::newBtn_yellow::createBtn()).at(538, 140);
  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(538, 140);
  return root;
}

}  // namespace

FABS_MODULE(createMyLampView, createMyLamp1, createNameList, createNameItem, createMyLamp2, createGetItem);
// The my-lamps dialog is centred on the root's origin.
FABS_PLACE(popup, createMyLampView);
// "The name list, a panel 626 wide", its panel "anchored at its top centre at the origin"; "where the screen
// controller shows the name list" is left open.
FABS_PLACE(row.box(626, 0).origin(313, 0), createNameList);
// "A page placed at the origin of `_gContent` fills the content panel."
FABS_PLACE(in("createMyLampView", "_gContent").at(0, 0), createMyLamp1, createMyLamp2);
// "Name rows (`createNameItem`) into `_gList` of the name list", "one row of the name list, centred on its origin";
// where the first row stands in the group is not given.
FABS_PLACE(in("createNameList", "_gList").centredOnOrigin(), createNameItem);
// "One get card, 185 high, laid out for the 644-wide list of `createMyLamp2`, its card centred on x 322", from the
// card's top-left corner.
FABS_PLACE(in("createMyLamp2", "_cusListView").box(644, 185), createGetItem);
}  // namespace assets::fabs::active::lampView::mainViewFabs
