// Sugar making: the player's own stall, another player's, and the visits between them.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs {
namespace {

constexpr std::string_view kPlate = "assets/newImage/common/image9/img7.png";
constexpr std::string_view kBubble = "assets/image/chat/chat22.png";
constexpr std::string_view kInfoPanel = "assets/newImage/scene/happyReSugar/bg/bg4.png";
constexpr std::string_view kBasket = "assets/newImage/scene/happyReSugar/other/basket.png";

Prefab stall(std::string_view background) {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop(background)).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gTask", newGroup()).at(85, 154);
  return root;
}

Owned newFiguresPlate(Num width, Num height) {
  return newSprite9Image({"assets/newImage/scene/happyReSugar/img/img9.png", {2, 50, 2, 50}, width, height});
}

Owned newFigureLine() { return newRichText({.size = 26, .color = color::highlight}); }

/// The panel follows the screen's middle, so the line has only the other half of the way to the bottom edge to go.
void addTimeLine(Handle panel, double designY, Num width) {
  const double y = getRelativeOffsetY(designY) - getRelativeOffsetMiddleY(0);
  panel.insertWithTag("_rtxtTime", newRichText({.size = 22, .width = width, .color = color::grey, .align = 1}))
      .at(370, y, BottomRight);
}

void addOwnFamily(Handle root) {
  auto newVisitLine = [](Num width) {
    return newRichText({.size = 22, .width = width, .color = color::highlight, .align = 0.5});
  };
  auto figures = root.insertWithTag("gRole", newGroup()).at(585.91, getRelativeOffsetMiddleY(841.24));
  figures.insertWithTag("_gWife", newGroup()).scaled(0.45);
  figures.insertWithTag("_gChild", newGroup()).at(-161.76, 0).scaled(0.6);
  auto chat = figures.insertWithTag("_gRoleChat", newGroup()).at(-120.3, -417.5);
  chat.insertWithTag("_imgVisitChat", newSprite9Image({kBubble, {48, 200, 48, 30}})).anchor(Bottom).mirrored();
  chat.insertWithTag("_rtxtVisit1", newVisitLine(290)).at(0, -60, Bottom);
  chat.insertWithTag("_rtxtVisit2", newVisitLine(natural)).at(0, -30, Bottom);
}

void addOwnPanel(Handle root) {
  constexpr Point kShare{-280.99, -304.83};
  auto panel = root.insertWithTag("_gInfo", newGroup()).at(375, getRelativeOffsetMiddleY(1103.42));
  panel.insertWithTag("img_71", newImage(kInfoPanel)).at(0, 35).sized(750, 682);
  panel.insertWithTag("_btnShare", newButton({"assets/newImage/scene/happyReSugar/button/btn1.png"})).at(kShare);
  panel.insertWithTag("_bmShare", newBMText({.size = 28, .font = font::title})).at(kShare, {0.4874, 0.6186});
  panel.insertWithTag("img_15", newImage(kBasket)).at(0, -200);
  panel.insertWithTag("img_92", newFiguresPlate(480, 110)).at(0, -165).alpha255(191);
  panel.insertWithTag("_rtxtOutput", newFigureLine()).at(-215, -187, Left);
  panel.insertWithTag("_rtxtMySugar", newFigureLine()).at(-215, -143, Left);
  addTimeLine(panel, 176.9973, 724.69);
  panel.insertWithTag("_btnMake", common::newBtn_yellow::createBtn()).at(0, -58);
}

/// The player's own stall, full screen.
Prefab createMainView() {
  Prefab root = stall("assets/newImage/scene/happyReSugar/bg/bg7.jpg");
  addOwnFamily(root);
  addOwnPanel(root);
  root.insertWithTag("_gEnd", newGroup());
  auto gift = root.insertWithTag("_gGift", newGroup()).at(123.76, getRelativeOffsetMiddleY(608.44));
  gift.insertWithTag("_btnGift", newButton({"assets/newImage/scene/znqGift/event/6/child.png"})).height(69);
  gift.insertWithTag("_imgGiftChat", newImage("assets/newImage/scene/VTfenglai/image/image26.png"))
      .at(55, -55)
      .scaled(0.36, 0.42);
  gift.insertWithTag("_txtGiftChat", newText({.text = "!!!", .size = 36, .color = color::darkOutline})).at(55, -58);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gChatInfo", newGroup());
  return root;
}

void addHostFamily(Handle root) {
  constexpr double kHostX = 122.52;
  auto figures = root.insertWithTag("gRole", newGroup()).at(444.75, getRelativeOffsetMiddleY(846.83));
  figures.insertWithTag("_gWife", newGroup()).at(-224.96, 0).scaled(0.45);
  figures.insertWithTag("_gHost", newGroup()).at(kHostX, 0);
  figures.insertWithTag("_gChild", newGroup()).at(-39.85, 0).scaled(0.6);
  figures.insertWithTag("img_108", newImage(kPlate)).at(kHostX, -80).height(84.44);
  figures.insertWithTag("_txtArea", newText()).at(kHostX, -97);
  figures.insertWithTag("_txtName", newText()).at(kHostX, -63);
  auto chat = figures.insertWithTag("_gChat", newGroup()).at(-57.15, -484.24);
  auto bubble = chat.insertWithTag("img_3_0", newImage(kBubble)).sized(322.53, 106.72).mirrored();
  chat.insertWithTag(
          "_txtVisit",
          newText({.width = 293.32, .align = "center", .change_comp = bubble, .change_h = 1, .change_oh = 20}))
      .at(0, -8);
}

/// Another player's stall, full screen.
Prefab createOtherView() {
  Prefab root = stall("assets/newImage/scene/happyReSugar/bg/bg1.jpg");
  addHostFamily(root);
  auto panel = root.insertWithTag("_gInfo", newGroup()).at(375, getRelativeOffsetMiddleY(1145.395));
  panel.insertWithTag("img_74", newImage(kInfoPanel)).at(0, -7).sized(750, 682);
  panel.insertWithTag("img_15_0", newImage(kBasket)).at(0, -240);
  panel.insertWithTag("img_93", newFiguresPlate(599.3, 118.75)).at(0, -200).alpha255(191);
  panel.insertWithTag("_rtxtOutput", newFigureLine()).at(-270, -223, Left);
  panel.insertWithTag("_rtxtLimit", newFigureLine()).at(-270, -177, Left);
  panel.insertWithTag("_rtxtMySugar", newFigureLine()).at(20, -177, Left);
  addTimeLine(panel, 140.1503, 719.16);
  panel.insertWithTag("_btnMake", common::newBtn_yellow::createBtn()).at(0, -84.13);
  root.insertWithTag("_gChatInfo", newGroup());
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  return root;
}

/// The task button, centred on its origin.
Prefab createTaskBtn() {
  Prefab root;
  root.insertWithTag("_btnTask", newTintButton("assets/newImage/scene/slotsMaster/tip/cn_2.png")).scaled(0.9);
  root.insertWithTag("_bmTask", newBMText({.size = 45, .font = font::btnTitle, .charSpace = -3})).at(0, 31.74);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(50.05, -40.05);
  return root;
}

void addFoundStall(Handle root) {
  auto found = root.insertWithTag("_gInfo", newGroup());
  found.insertWithTag("img_99", newImage("assets/image/bg/bg122.png")).at(-3.28, 488.39);
  auto window = found.insertWithTag("container_2", newContainer(654.97, 633.31)).at(0, 504.35);
  window.insertWithTag("_gRole", newGroup()).at(-7.49, 227.85).scaled(1.3);
  found.insertWithTag("_gOffice", newGroup()).at(202.84, 374.31);
  found.insertWithTag("img_100", newImage(kPlate)).at(-1.83, 675.08).height(61.3);
  found.insertWithTag("_txtName", newText({.size = 28})).at(-1.83, 675.08);
  found.insertWithTag("rect_14", newRect({667, 100, color::black})).at(0.27, 771.52).alpha255(204);
  found.insertWithTag("_rtxtOutput", newRichText()).at(-304.3, 771.52, Left);
  found.insertWithTag("_rtxtLimit", newRichText()).at(35.35, 771.52, Left);
  found.insertWithTag("_btnGo", common::newBtn_yellow::createBtn()).at(0, 897.51);
}

/// The search for a stall by its code; the origin is the top centre.
Prefab createSearchView() {
  constexpr double kInputY = 80.97;
  const InputFieldOptions code{
      .holder = "Text Field", .width = 355.32, .height = 45.49, .holderColor = {77, 77, 77}, .align = "center"};
  Prefab root;
  root.insertWithTag("img_16", newImage("assets/newImage/common/image9/img19.png"))
      .at(-98.75, kInputY)
      .sized(374.33, 55.71);
  root.insertWithTag("_inputPwd", newInputField(code)).at(-97.17, kInputY);
  root.insertWithTag("_btnSearch", common::commonBtn::btn_pruple::createBtn()).at(224.37, kInputY);
  root.insertWithTag("img_98", newPanel(667, 792.86)).at(0, 175.91, Top);
  root.insertWithTag("_txtNoTip", newText({.size = 30, .color = color::grey})).at(0, 516.53);
  addFoundStall(root);
  return root;
}

/// The list of visitors; the origin is just above its top centre.
Prefab createComeView() {
  Prefab root;
  root.insertWithTag("_cusListView", newColumnList({.width = 650, .height = 947, .hAlign = 1})).at(0, 5, Top);
  root.insertWithTag("_txtNoMsg", newText({.size = 30, .color = color::grey})).at(0, 473.5);
  return root;
}

/// A visitor, from the top-left corner.
Prefab createComeItem() {
  constexpr Sprite9Options kCard{"assets/newImage/common/image9/img10_over.png", {27, 207, 27, 207}, 643.24, 206.05};
  constexpr double kTextX = 195.15;
  Prefab root;
  root.insertWithTag("img_17", newSprite9Image(kCard)).anchor(TopLeft);
  root.insertWithTag("img_77", newImage("assets/newImage/common/image9/img70.png")).at(3.02, 29.48, Left).width(634.62);
  root.insertWithTag("_imgNew", newImage("assets/newImage/scene/happyReSugar/tip/cn_tip1.png")).at(17.58, 28.43);
  root.insertWithTag("_gHead", newGroup()).at(94.5, 126.54);
  root.insertWithTag("_rtxtName", newRichText({.size = 26})).at(37.1, 28.51, Left);
  root.insertWithTag("_txtTime", newText({.color = color::grey})).at(628.32, 28.91, Right);
  root.insertWithTag("_rtxtInfo", newRichText({.color = color::yellow})).at(kTextX, 85.4, Left);
  root.insertWithTag("_rtxtOutput", newRichText({.color = color::body})).at(kTextX, 143.77, Left);
  root.insertWithTag("_rtxtLimit", newRichText({.color = color::body})).at(kTextX, 172.24, Left);
  return root;
}

/// A card that shows a chosen figure; the origin is its top centre.
Prefab createShowItem() {
  constexpr Sprite9Options kNamePlate{"assets/newImage/scene/wife/image/2.png", {73, 15, 73, 15}, natural, 150};
  constexpr Sprite9Options kTipPlate{"assets/newImage/scene/happyReSugar/img/img1.png", {15, 66, 15, 66}};
  constexpr Sprite9Options kFrame{"assets/newImage/scene/happyReSugar/img/img8.png", {31, 35, 31, 35}, 622, 355};
  Prefab root;
  root.insertWithTag("img_18", newImage("assets/newImage/scene/happyReSugar/bg/bg3.jpg")).at(0, 2, Top);
  auto window = root.insertWithTag("container_8", newContainer(620.32, 348.43)).at(0, 176);
  window.insertWithTag("_gRole", newGroup()).at(6.49, 183.56);
  root.insertWithTag("_imgNameBg", newSprite9Image(kNamePlate)).at(203.44, 38.12, Top);
  root.insertWithTag("_txtName", newText()).at(204.44, 45.13, Top);
  root.insertWithTag("_btnChoose", common::newBtn_yellow::createBtn()).at(0, 303.99);
  auto nobody = root.insertWithTag("_gNoChoose", newGroup()).at(0, 165.4);
  nobody.insertWithTag("img_13", newImage(kPlate)).width(276.46);
  nobody.insertWithTag("_txtNoChoose", newText());
  auto plate = root.insertWithTag("img_75", newSprite9Image(kTipPlate)).at(0, 24.95);
  const TextOptions tip{
      .text = "img_75", .size = 22, .color = color::highlight, .change_comp = plate, .change_w = 1, .change_ow = 69};
  root.insertWithTag("_txtTip", newText(tip)).at(0, 25.95);
  root.insertWithTag("img_67", newSprite9Image(kFrame)).anchor(Top);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createOtherView, createTaskBtn, createSearchView, createComeView, createComeItem,
            createShowItem);
}  // namespace assets::fabs::active::happyReSugarView::happyReSugarViewFabs
