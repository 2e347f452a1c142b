// The lucky-number draw.
#include "assets/fabs/active/drawParts.hpp"
#include "assets/fabs/common/families/chanceAwardIcon.hpp"
#include "assets/fabs/common/families/rankColumns.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::vxDrawView::vxDrawFabs {
namespace {

using namespace draws;

constexpr std::string_view kDetailIcon = "assets/image/scene2/show/image/img37.png";

/// `number` is that of the chest's art and of its text group.
struct Chest {
  int number;
  Num scale;
  Point picture, plate, texts;
  Num detailX = 80;
};

constexpr Chest kChests[] = {
    {2, 0.56, {130, 536}, {128, 638}, {129, 638}, 70},
    {3, 0.6, {374, 524}, {373, 629}, {375, 630}},
    {1, 0.55, {614, 539}, {609, 641}, {608, 641}},
};

Owned newEmptyTip() { return newRichText({.size = 28, .color = color::grey}); }

Owned newNumberList(Num width, Num height, Num lineGap, Num columnGap) {
  return newGridList({.width = width,
                      .height = height,
                      .columnCount = 4,
                      .lineGap = lineGap,
                      .columnGap = columnGap,
                      .topPadding = 18,
                      .bottomPadding = 18,
                      .leftPadding = 10});
}

void addChests(Handle root) {
  auto chests = root.insertWithTag("_gBox", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  for (const Chest& chest : kChests) {
    const Joined picture("assets/newImage/scene/diceFight/dynamic/box1/", chest.number, ".png");
    chests.insertWithTag(Joined("img_", chest.number), newImage(picture)).at(chest.picture).scaled(chest.scale);
  }
  for (const Chest& chest : kChests) {
    chests.insertWithTag(Joined("img_1", chest.number), newImage("assets/newImage/scene/vxDraw/image/img5.png"))
        .at(chest.plate);
  }
  for (const Chest& chest : kChests) {
    auto texts = chests.insertWithTag(Joined("gText", chest.number), newGroup()).at(chest.texts);
    texts.insertWithTag("bmName", newBMText({.size = 32, .font = font::activeTip})).at(0, -40);
    texts.insertWithTag("txtAward", newBodyText({.size = 22})).at(0, -2);
    texts.insertWithTag("txtNum", newBodyText({.size = 22})).at(0, 28);
    texts.insertWithTag("imgMore", newImage(kDetailIcon)).at(chest.detailX, -40);
  }
}

void addProgress(Handle middle) {
  middle.insertWithTag("img_1", newImage("assets/newImage/scene/vxDraw/image/img6.png")).at(375, 722);
  const StrokeTextOptions count{.size = 28, .color = color::body, .strokeColor = {77, 39, 33}, .offset = 2};
  middle.insertWithTag("_txtCurVote", newStrokeText(count)).at(375, 722);
  auto strip =
      middle.insertWithTag("_cusScrollViewPro", newCusScrollView({.width = 656, .height = 130, .rightPadding = 5}));
  strip.at(47, 750, TopLeft);
  const ProgressOptions bar{
      .sBgPath = art::barTrack, .sProgressPath = "assets/newImage/common/progress/16_green2.png", .iBgWidth = 700};
  strip.insertWithTag("_progress", newProgress(bar)).at(0, 64, Left).setValue(100);
  strip.insertWithTag("_gProItem", newGroup()).at(0, 64);
}

void addDrawControls(Handle middle) {
  middle.insertWithTag("_btnDraw", newTintButton("assets/newImage/scene/vxDraw/image/img1.png", {.overScale = 0.9}))
      .at(375, 947);
  middle.insertWithTag("_bmDraw", newButtonCaption(56, -3)).at(375, 994);
  middle.insertWithTag("_imgDrawRed", newImage(art::redCount)).at(437, 898);
  middle.insertWithTag("img_2", newImage(kLabelStrip)).at(374, 1048).sized(320, 38);
  middle.insertWithTag("_imgProp", newImage("assets/newImage/scene/vxDraw/image/img4.png")).at(288, 1048).scaled(0.9);
  middle.insertWithTag("_txtProp", newBodyText()).at(374, 1048);
  middle.insertWithTag("_btnMission", newTintButton("assets/image/button/btn1.png")).at(487, 1048);
  auto chance = middle.insertWithTag("_gChance", newGroup()).at(645, 1067);
  chance.insertWithTag("img_1", newImage(kLabelStrip)).sized(154, 30);
  chance.insertWithTag("_imgChance", newImage(kDetailIcon)).at(-64, 0);
  chance.insertWithTag("_txtChance", newRichText({.size = 22, .color = {217, 210, 194}})).at(53, 0, Right);
}

void addNumberPanel(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  bottom.insertWithTag("img_1", newImage("assets/newImage/common/bg/4.jpg")).at(375, 1130, Top).sized(750, 378);
  bottom.insertWithTag("img_2", newImage("assets/newImage/common/box/6.png")).at(375, 1125).sized(750, 71);
  bottom
      .insertWithTag("img_3", newSprite9Image({"assets/newImage/common/image9/img19.png", {29, 29, 29, 29}, 698, 388}))
      .at(375, 1171, Top);
  bottom.insertWithTag("_txtBottom", newBodyText()).at(375, 1123);
  bottom.insertWithTag("_cusListView", newNumberList(690, 160, 6, 0)).at(375, 1175, Top);
  bottom.insertWithTag("_txtNoNumber", newEmptyTip()).at(373, 1254);
}

/// Main screen, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/vxDraw/bg/bg1.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .height(1606);
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 39);
  root.insertWithTag("_gRule", newGroup()).at(80, 40);
  root.insertWithTag("_gTopList", newGroup()).at(375, 79);
  auto time = root.insertWithTag("_gTime", newGroup()).at(375, 384);
  time.insertWithTag("img_1", newImage("assets/newImage/common/image9/img100.png"));
  time.insertWithTag("_txtTime", newBodyText({.size = 26})).at(0, 9);
  addChests(root);
  auto opening = root.insertWithTag("_gOpenTip", newGroup()).at(375, getRelativeOffsetMiddleY(399));
  opening.insertWithTag("img_1", newImage("assets/newImage/scene/VTfenglai/image/image1.png"));
  opening.insertWithTag("_bmOpen", newBMText({.size = 40, .font = font::title}));
  auto middle = root.insertWithTag("gMid", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  addProgress(middle);
  addDrawControls(middle);
  addNumberPanel(root);
  return root;
}

/// A milestone of the progress strip, centred on the origin.
Prefab createProgressItem() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/vxDraw/image/img2.png")).at(0, 23);
  root.insertWithTag("img_2", newImage("assets/newImage/scene/vxDraw/image/img3.png")).at(0, -23);
  root.insertWithTag("_txtInfo", newRichText({.size = 20, .color = color::grey})).at(0, -40);
  root.insertWithTag("_txtNum", newRichText({.color = color::amber})).at(0, 40);
  return root;
}

/// A winner's row under the top bar, centred on the origin.
Prefab createTopRankItem() {
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(750, 35, kDefaultFill));
  families::addRankRichTexts(root, {{"_txtName", "1", -220}, {"_txtNumber", "2", 0}, {"_txtAward", "4", 220}},
                             {.size = 22, .color = color::name});
  return root;
}

Prefab numberCell(Num width, Num height) {
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(width, height, kDefaultFill)).anchor(TopLeft);
  auto hit = root.insertWithTag("_gZhong", newGroup());
  hit.insertWithTag("img_1", newImage("assets/newImage/scene/vxDraw/image/img8.png")).anchor(TopLeft);
  hit.insertWithTag("_txtZhong", newStrokeText({.text = "99", .size = 20, .strokeColor = {71, 3, 3}})).at(15.5, 17);
  root.insertWithTag("_txtNumber", newBodyText()).at(34, 4, TopLeft);
  return root;
}

/// One of the player's numbers with its hit mark, from its top left corner.
Prefab createNumberItem() { return numberCell(168, 35); }

/// The prize that a number won, hanging from the origin.
Prefab createGetAwardView() {
  constexpr std::string_view kOrnament = "assets/image/scene2/trade/other/iconTag.png";
  Prefab root;
  families::addBanner(root, "imgBg", 514);
  families::addBannerTitle(root).at(0, 163);
  root.insertWithTag("_txtInfo", newBodyText({.size = 26, .align = 0.5})).at(0, 245);
  root.insertWithTag("_txtNumber", newRichText({.size = 26, .color = color::green})).at(0, 283);
  root.insertWithTag("img_1", newImage("assets/image/bg/bg312.png")).at(0, 330).scaled(0.85);
  root.insertWithTag("_imgAwardL", newImage(kOrnament)).at(-120, 330);
  root.insertWithTag("_imgAwardR", newImage(kOrnament)).at(120, 330);
  root.insertWithTag("_txtTip", newRichText({.color = color::orange})).at(0, 330);
  root.insertWithTag("_gIcon", newGroup()).at(0, 376);
  return root;
}

void addPastNumbers(Handle root) {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  root.insertWithTag("img_3", newPanel(667, 228)).at(0, 1088, Bottom);
  root.insertWithTag("img_4", newImage("assets/newImage/common/box/27.png")).at(0, 891).width(694);
  root.insertWithTag("img_5", newImage(kArrow)).at(-180, 891);
  root.insertWithTag("img_6", newImage(kArrow)).at(180, 891).mirrored();
  const StrokeTextOptions heading{.size = 30, .color = {255, 222, 178}, .strokeColor = {32, 33, 38}, .offset = 3};
  root.insertWithTag("_txtDownTip", newStrokeText(heading)).at(0, 890);
  root.insertWithTag("_cusListViewDown", newNumberList(660, 164, 8, 6)).at(0, 921, Top);
}

/// The winners of past draws and the player's numbers in them. The origin is the title plate.
Prefab createDrawListView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("img_1", newPanel(667, 722)).at(0, 115, Top);
  root.insertWithTag("_cusScrollView", newCusScrollView({.width = 663, .height = 70})).at(-333, 117, BottomLeft);
  root.insertWithTag("_imgArrow", newImage("assets/newImage/scene/clothChange/left.png")).at(315, 90).mirrored();
  root.insertWithTag("img_2", newPanel(666, 70, {20, 50, 20, 50})).at(0, 152);
  for (int i = 1; i <= 3; ++i) {
    root.insertWithTag(Joined("_txtTip", i), newRichText({.size = 26, .color = color::grey})).at(220 * (i - 2), 152);
  }
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 643, .lineGap = 0})).at(0, 190, Top);
  addPastNumbers(root);
  root.insertWithTag("_txtNoListTip", newEmptyTip()).at(0, 491);
  root.insertWithTag("_txtNoTip", newEmptyTip()).at(0, 1000);
  return root;
}

/// A tab of that popup, from its bottom left corner.
Prefab createDrawListTab() {
  Prefab root;
  root.insertWithTag("_btn", newTabButton("btn1", 28)).anchor(BottomLeft);
  return root;
}

/// A winner's row of that popup, from its top left corner.
Prefab createDrawListItem() {
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(660, 68, kDefaultFill)).anchor(TopLeft);
  auto texts = root.insertWithTag("_gText", newGroup());
  texts.insertWithTag("_txtName", newBodyText({.text = "1"})).at(110, 34);
  texts.insertWithTag("_txtNumber", newBodyText({.text = "2", .size = 22})).at(330, 34);
  texts.insertWithTag("_txtAward", newBodyText({.text = "4", .size = 22})).at(550, 34);
  root.insertWithTag("img_1", newImage(art::line)).at(330, 68);
  return root;
}

/// A number of that popup, from its top left corner.
Prefab createDrawListNumItem() { return numberCell(153, 30); }

/// The awards that a draw may bring. The origin is the title plate.
Prefab createChanceAwardView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox546::createCommonBox546()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtTip", newBodyText({.size = 26, .width = 630, .align = 0.5})).at(0, 72);
  root.insertWithTag("img_1", newPanel(667, 322)).at(0, 111, Top);
  root.insertWithTag("_gIcon", newGroup()).at(-305, 158);
  return root;
}

/// Award icon with a numbered ribbon, centred on the origin.
Prefab createChanceAwardIcon() { return families::chanceAwardIcon(); }

}  // namespace

FABS_MODULE(createMainView, createProgressItem, createTopRankItem, createNumberItem, createGetAwardView,
            createDrawListView, createDrawListTab, createDrawListItem, createDrawListNumItem, createChanceAwardView,
            createChanceAwardIcon);
// The main screen, "a full-screen tree".
FABS_PLACE(screen.larger(edge::bottom | edge::top.onShort(),
                         "the number panel hangs from near the bottom and runs on below the screen, and the backdrop, "
                         "1606 high about the screen's middle, rises 136 above a 1334 screen's top"),
           createMainView);
// The chance-award popup and the draw-list dialog stand in the 546 and 1166-high shared frames at their origin, and
// the prize popup is laid out downwards from its origin, its banner hanging from it.
FABS_PLACE(centred, createChanceAwardView, createDrawListView, createGetAwardView);
// The chance-award icons go into `_gIcon`, "the left end of the icon row in the panel". How the controller spaces the
// icons along the row is not given: an icon stands at the group's origin until the controller places it.
FABS_PLACE(in("createChanceAwardView", "_gIcon"), createChanceAwardIcon);
// A number cell of the lower list, 153 by 30 from its top-left corner.
FABS_PLACE(in("createDrawListView", "_cusListViewDown").box(153, 30), createDrawListNumItem);
// The tab strip, "663 by 70": "the tab buttons `createDrawListTab` go here", each button with "its bottom-left corner
// at the group's origin". Where the controller sets each tab on the strip is not given: the first is shown as the
// strip shows its content at rest, what it draws from the strip's top-left corner.
FABS_PLACE(in("createDrawListView", "_cusScrollView"), createDrawListTab);
// `_gProItem` lies "at y 64 of the strip, on the bar's line; the milestone items `createProgressItem` go here", each
// "centred on its origin, which the controller places on the bar's line". Where along the line is not given, which is
// left to the controller: an item stands centred on the group's origin until the controller places it.
FABS_PLACE(in("createMainView", "_gProItem")
               .centredOnOrigin()
               .larger(edge::left, "an item waits centred on the bar's left end, its figure past the left edge"),
           createProgressItem);
// "The slot of the top list, whose 750-wide rows are `createTopRankItem`", each "750 wide, centred on its origin";
// where the first row stands in the slot is not given.
FABS_PLACE(in("createMainView", "_gTopList").box(750, 0).centredOnOrigin(), createTopRankItem);
// A number cell laid out from its top-left corner.
// "The 168 by 35 number cells", each "laid out from its top-left corner" over its touch area.
FABS_PLACE(in("createMainView", "gBottom/_cusListView").box(168, 35), createNumberItem);
// 660 by 68, laid out from its top-left corner.
FABS_PLACE(in("createDrawListView", "_cusListView").box(660, 68), createDrawListItem);
}  // namespace assets::fabs::active::vxDrawView::vxDrawFabs
