// Exchanging items, sending them to another player and keeping them in the warehouse.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/propView/itemParts.hpp"

namespace assets::fabs::home::propView::propViewFabs {
namespace {

constexpr std::string_view kDropDown = "assets/image/scene/battlefield/button/btn8.png";
constexpr Insets kDropDownInsets{16, 45, 16, 45};
constexpr Color kLabel{205, 188, 168};
constexpr int kInputY = 160, kPlayerBoxY = 528;

Owned newPlate(Num height) { return newSprite9Image({kDetailPlate, kDetailPlateInsets, 670, height}); }

void addInput(Handle root, std::string_view boxTag, std::string_view tag, Num x, int width) {
  root.insertWithTag(boxTag, newPanel(width + 10, 55, {10, 10, 10, 10})).at(x, kInputY);
  root.insertWithTag(
          tag,
          newInputField(
              {.holder = "Enter", .width = width, .height = 44, .holderColor = {161, 161, 160}, .align = "center"}))
      .at(x, kInputY);
}

void addRecipient(Handle root) {
  auto player = root.insertWithTag("_gRole", newGroup()).at(0, kPlayerBoxY);
  player.insertWithTag("imgBackdrop", newImage("assets/image/bg/bg122.png")).scaled(1.15);
  auto clip = player.insertWithTag("container_4", newContainer(625, 475));
  clip.insertWithTag("_gBody", newGroup()).at(0, 50).scaled(0.9);
  player.insertWithTag("_gOffice", newGroup()).at(230, -40);
  player.insertWithTag("imgNameBg", newImage("assets/image/bg/bg16.png")).at(0, 150);
  player.insertWithTag("_txtName", newRichText({.size = 26, .color = color::highlight})).at(0, 150);
  player.insertWithTag("imgStrip", newSprite9Image({"assets/image/bg/bg12.png", {7, 19, 7, 19}, 600, 50})).at(0, 205);
  player.insertWithTag("_txtShowArea", newRichText()).at(-260, 205, Left);
  player.insertWithTag("_txtShowAlliance", newRichText()).at(30, 205, Left);
}

void addStoredItem(Handle root) {
  auto detail = root.insertWithTag("_gDetail", newGroup()).at(0, 835);
  detail.insertWithTag("imgPlate", newPanel(664, 155.19)).anchor(Top);
  auto info = detail.insertWithTag("gInfo", newGroup());
  info.insertWithTag("txtName", newText({.size = 26, .color = {196, 168, 146}})).at(0, -26);
  info.insertWithTag("gProp", newGroup()).at(-255, 78);
  auto description = info.insertWithTag("cusScrollView", newVerticalScrollView(507, 124)).at(322, 15, TopRight);
  description.insertWithTag("gContent", newGroup()).at(0, 10);
  auto actions = info.insertWithTag("gBtn", newGroup()).at(0, 240);
  actions.insertWithTag("btnUse", common::newBtn_yellow::createBtn());
  actions.insertWithTag("btnSend", common::newBtn_blue::createBtn()).at(140, 0);
  addSkillOption(info.insertWithTag("g_skill", newGroup()).at(310, 182));
  detail.insertWithTag("txtTip", newText({.color = color::grey})).at(0, 78);
}

/// An item on offer; the origin is its icon's centre.
Prefab createPropExChangeItem() {
  Prefab root;
  root.insertWithTag("_imgSelect", newImage("assets/newImage/common/other/select.png"));
  root.insertWithTag("_imgSelect_over", newImage("assets/newImage/common/other/select_over.png"));
  root.insertWithTag("_gPropIcon", newGroup());
  root.insertWithTag("imgStrip", newImage("assets/newImage/common/image9/img25.png")).at(0, 88).sized(284.25, 40.36);
  root.insertWithTag("_rtxtInfo", newRichText({.color = {253, 241, 225}})).at(0, 88);
  root.insertWithTag("_rect", newTouchArea(237.16, 181.91, color::white)).at(0, -74, Top);
  return root;
}

/// The items on offer over the chosen one; the origin is the title plate.
Prefab createPropExChangeView() {
  Prefab root;
  addSpacedTitleFrame(root, "_gTitle", common::commonBox946::createCommonBox946());
  auto offers = root.insertWithTag("gTop", newGroup()).at(0, 55);
  offers.insertWithTag("imgPlate", newPlate(354.71)).anchor(Top);
  offers
      .insertWithTag("imgTipBg",
                     newSprite9Image({"assets/newImage/scene/newMultiActive/image/4.png", {14, 90, 14, 90}}))
      .at(0, 8, Top);
  offers.insertWithTag("_rtxtTip1", newBodyText()).at(0, 28);
  auto row = offers.insertWithTag("_list", newHorizontalScrollView(656, 292)).at(0, 55, Top);
  row.insertWithTag("_gExchange", newGroup()).at(0, 131.38);

  int arrowX = -75;
  for (std::string_view tag : {"img_10", "img_10_0", "img_10_1"}) {
    root.insertWithTag(tag, newImage("assets/image/other/guide.png")).at(arrowX, 445).flipped();
    arrowX += 75;
  }

  auto chosen = root.insertWithTag("_gDown", newGroup()).at(0, 480);
  chosen.insertWithTag("imgPlate", newPlate(306.92)).anchor(Top);
  chosen.insertWithTag("_gProp", newGroup()).at(-255, 85);
  chosen.insertWithTag("_rtxtPropName", newRichText({.size = 26, .color = color::amber})).at(-180, 58, BottomLeft);
  chosen.insertWithTag("_rtxtPropEffect", newBodyText({.width = 506})).at(-180, 70, TopLeft);
  chosen.insertWithTag("imgLine", newImage("assets/newImage/common/line/line3.png")).at(0, 170).width(663.93);
  chosen.insertWithTag("_gSlider", newGroup()).at(0, 240);
  chosen.insertWithTag("_btnExchange", common::newBtn_yellow::createBtn()).at(0, 362).scaled(1.1949);
  return root;
}

/// The question before an exchange; the origin is the top centre. `_gPropR` is the left icon.
Prefab createPropExChangeTipView() {
  Prefab root;
  root.insertWithTag("imgFrame", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 426})).anchor(Top);
  root.insertWithTag("imgPlate", newPlate(275.69)).at(0, 165);
  root.insertWithTag("_gPropR", newGroup()).at(-150, 130);
  root.insertWithTag("_gPropL", newGroup()).at(150, 130);
  root.insertWithTag("_rtxtPropName", newRichText()).at(0, 245);
  root.insertWithTag("_btnYes", common::newBtn_yellow::createBtn()).at(-150, 358);
  root.insertWithTag("_btnNo", common::newBtn_red::createBtn()).at(150, 358);
  return root;
}

/// Finding the player to whom an item goes; the origin is the title plate.
Prefab createSendView() {
  Prefab root;
  addSpacedTitleFrame(root, "_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("imgPanel", newPanel(668, 730)).at(0, 58, Top);
  root.insertWithTag("imgHeader", newImage("assets/image/scene2/allianceTribute/image/3.png"))
      .at(0, 60, Top)
      .sized(665, 150);
  root.insertWithTag("_txtTip1", newRichText({.size = 28, .color = kLabel})).at(-315, 95, Left);
  root.insertWithTag("_txtTip3", newRichText({.text = "222", .color = kLabel})).at(-315, kInputY, Left);
  addInput(root, "imgAreaBox", "_inputPlayArea", -165, 130);
  addInput(root, "imgIdBox", "_inputPlayID", 30, 220);
  root.insertWithTag("_btnPlayDown", newButton({"assets/newImage/common/button/btn40.png"})).at(140, kInputY);
  root.insertWithTag("_btnCheck", common::newBtn_blue::createBtn()).at(250, kInputY);

  root.insertWithTag("_txtTip2", newRichText({.size = 28, .color = kLabel})).at(-315, 250, Left);
  root.insertWithTag("imgPlayerBox", newPanel(630, 480)).at(0, kPlayerBoxY);
  root.insertWithTag("_txtNo", newBodyText({.size = 28})).at(0, kPlayerBoxY);
  addRecipient(root);
  auto saved = root.insertWithTag("_gPerpleScroll", newGroup()).at(-85, kInputY + 28);
  saved.insertWithTag("_imgPeopleScroll", newSprite9Image({kDropDown, kDropDownInsets, 230, 123.21})).anchor(TopLeft);
  saved.insertWithTag("_gItemScro", newGroup());
  root.insertWithTag("_btnSend", common::newBtn_yellow::createBtn()).at(0, 842);
  return root;
}

/// A saved recipient; the origin is the middle of the left edge.
Prefab createSendSaveItem() {
  constexpr Color kInk{248, 239, 255};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kDropDown, kDropDownInsets, 230, 61})).anchor(Left);
  root.insertWithTag("_txtSelectName", newRichText({.text = "nickName", .size = 22, .color = kInk})).at(20, -13, Left);
  root.insertWithTag("_txtNum", newRichText({.text = "ID: 123456789", .size = 22, .color = kInk})).at(20, 13, Left);
  return root;
}

/// The stored items over the chosen one; the origin is the title plate.
Prefab createWarehouseView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(48));
  // This button rests on its "_over" art.
  root.insertWithTag("_btnSort", newButton({.default_ = {"assets/newImage/scene/prop/btn1_over.png", kButtonInsets},
                                            .over = {"assets/newImage/scene/prop/btn1.png", kButtonInsets},
                                            .text = "aaa",
                                            .defaultColor = {255, 224, 157}}))
      .at(-35, 72);
  root.insertWithTag("imgPanel", newPanel(664, 673.25)).at(0, 108, Top);
  root.insertWithTag(
          "_cusListView",
          newGridList({.width = 647, .height = 654, .columnCount = 5, .lineGap = 5, .columnGap = 5, .leftPadding = 5}))
      .at(0, 118, Top);
  root.insertWithTag("_gSort", newGroup()).at(-235, 72);
  root.insertWithTag("_txtNo", newText({.size = 26, .color = color::grey})).at(0, 445);
  addStoredItem(root);
  return root;
}

}  // namespace

FABS_MODULE(createPropExChangeItem, createPropExChangeView, createPropExChangeTipView, createSendView,
            createSendSaveItem, createWarehouseView);
// The controller spaces the exchange choice cells along `_gExchange`, whose origin lies on the scroll view's left edge,
// each on its own centre line, the icon's centre; where is left to it, which no design gives: a cell stands on the
// group's origin until the controller places it.
FABS_PLACE(in("createPropExChangeView", "gTop/_list/_gExchange")
               .larger(edge::left, "a cell waits centred on the view's left edge, its info strip past it"),
           createPropExChangeItem);
// The exchange, send and warehouse popups have their shared frame (946 or 1166 high) at their origin; the exchange
// confirmation's own frame, 704 by 426, hangs from its top centre at the origin.
FABS_PLACE(centred, createPropExChangeTipView, createPropExChangeView, createSendView, createWarehouseView);
// The controller puts "rows of `createSendSaveItem` into `_gItemScro`", "the row group ... at the background's top
// left", each row "230 by 61, with its origin at its left middle": the first row's origin stands half a row down, so
// that the row lies on the drop-down's background, which shares its width.
FABS_PLACE(in("createSendView", "_gPerpleScroll/_gItemScro").at(0, 30.5), createSendSaveItem);
}  // namespace assets::fabs::home::propView::propViewFabs
