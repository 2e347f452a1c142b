// The contest's rank screens and awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/ornamentHeading.hpp"

namespace assets::fabs::active::newStrongestServantView::otherFabs {
namespace {

// The rank table's columns, from its centre line.
constexpr double kRankX = -305, kNameX = -165, kServerX = -5, kScoreX = 150, kAwardX = 295;
/// The group of a row's texts lies this far left of the centre line.
constexpr double kTextsShift = 20;

void addColumnTexts(Handle texts, Num rankSize) {
  texts.insertWithTag("txtRow1", newText({.text = "100", .size = rankSize})).at(kRankX + kTextsShift, 0);
  int number = 2;
  for (double x : {kNameX, kServerX, kScoreX}) {
    texts.insertWithTag(Joined("txtRow", number++), newText({.text = "10001", .size = 22})).at(x + kTextsShift, 0);
  }
}

/// The place of an award's icon and, on the same spot, the text that stands for none.
void addAwardPlace(Handle row, std::string_view iconTag, std::string_view noneTag, Point place) {
  row.insertWithTag(iconTag, newGroup()).at(place).scaled(0.55);
  row.insertWithTag(noneTag, newText({.text = "W", .size = 20, .color = color::warning})).at(place);
}

void addOwnRank(Handle root) {
  double y = getRelativeOffsetY(1280);
  root.insertWithTag("imgRankBg", newImage("assets/newImage/scene/newStrongestServant/bg/bg6.png", 0.5 * W(), y))
      .sized(750, 108);
  auto own = root.insertWithTag("gMyInfo", newGroup()).at(374.92, y);
  own.insertWithTag("_imgMyRankBg", newImage(art::rankBadge)).at(kRankX, 0).sized(64.87, 56.3);
  addColumnTexts(own.insertWithTag("_gMyRow", newGroup()).at(-kTextsShift, 0), 20);
  own.insertWithTag("_gMyRank", newGroup()).at(kRankX, 0);
  addAwardPlace(own, "_gMyAward", "_txtMyNoAward", {kAwardX, 0});
}

/// A podium over the rank table, full screen.
Prefab createRankDetailView() {
  Prefab root;
  root.insertWithTag("img_1436", newImage("assets/newImage/scene/newStrongestServant/bg/bg1.jpg", 0.5 * W(), 321.38))
      .sized(750, 755);
  root.insertWithTag("img_47", newSprite9Image({art::page, {35, 39, 35, 39}}))
      .at(0.5 * W(), H(), Bottom)
      .sized(750, getRelativeOffsetHeight(702.54));
  auto bar = root.insertWithTag("_gBox", common::topView7::createTopView()).at(375, 39);
  bar.insertWithTag("img_1417", newImage("assets/newImage/common/title/cn_title99.png"));

  auto podium = root.insertWithTag("_gRank", newGroup()).at(375, 330);
  podium.insertWithTag("g2", newGroup()).at(-240, 60);
  podium.insertWithTag("g3", newGroup()).at(240, 60);
  podium.insertWithTag("g1", newGroup());

  auto heads = root.insertWithTag("gRow", newGroup()).at(375, 615);
  int number = 1;
  for (double x : {kRankX, kNameX, kServerX, kScoreX, kAwardX}) {
    heads.insertWithTag(Joined("_txt", number++), newText({.color = color::highlight})).at(x, 0);
  }
  root.insertWithTag("_list",
                     newColumnList({.width = 732, .height = getRelativeOffsetY(586), .hAlign = 1, .columnCount = 1}))
      .at(375, 640, Top);
  addOwnRank(root);
  root.insertWithTag("_txtNoRank", newText()).at(375, 930);
  return root;
}

/// A row of that table, from its top-left corner.
Prefab createRankViewItem() {
  constexpr double kCentre = 357.5, kMiddle = 42;
  Prefab root;
  root.insertWithTag("_rect", newTouchArea(715, 85.49, color::black)).anchor(TopLeft);
  auto row = root.insertWithTag("_gHave", newGroup());
  row.insertWithTag("_imgBg", newImage(art::rankBadge)).at(kCentre + kRankX, kMiddle);
  row.insertWithTag("_gRank", newGroup()).at(kCentre + kRankX, kMiddle);
  addColumnTexts(row.insertWithTag("_gItemRow", newGroup()).at(kCentre - kTextsShift, kMiddle), 22);
  addAwardPlace(row, "_gPropIcon", "_txtNoAward", {kCentre + kAwardX, kMiddle});
  root.insertWithTag("imgLine", newImage(art::line)).at(kCentre, 85).width(720.14);
  return root;
}

/// A place on the podium, about its origin, both taken and vacant.
Prefab createServantRankItem() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).scaled(1.52);
  auto mask = root.insertWithTag("Mask_2", cui::newGroup()).at(0, 20).mask("assets/image/other/mask2.jpg");
  mask.insertWithTag("_gUpServant", newGroup()).at(0, -40).scaled(0.48);
  auto names = root.insertWithTag("_gUpInfo", newGroup()).at(0, 155);
  names.insertWithTag("_rtxtArea", newRichText({.size = 26, .color = color::highlight})).at(0, -17);
  names.insertWithTag("_rtxtName", newRichText({.size = 26})).at(0, 17);

  auto vacant = root.insertWithTag("_gNoPeople", newGroup());
  vacant.insertWithTag("img_2687", newImage("assets/newImage/scene/newStrongestServant/bg/bg12.png")).at(0, 10);
  auto plate = vacant.insertWithTag("_gNoPeopleText", newGroup()).at(0, 155);
  plate.insertWithTag("img_2720",
                      newSprite9Image({"assets/newImage/common/image9/img25.png", {14, 60, 14, 60}, 219.24, 38.31}));
  plate.insertWithTag("_txtNoPeople", newText({.size = 26}));
  root.insertWithTag("_rectTap", newTouchArea(218.63, 282.04)).at(0, -10);
  return root;
}

void addBlockPanel(Handle block, std::string_view tag, Num top, Num height) {
  block
      .insertWithTag(tag,
                     newSprite9Image({"assets/newImage/common/image9/img19.png", {39, 39, 39, 39}, 655.44, height}))
      .at(0, top, Top)
      .alpha255(178);
}

/// The player's ranks over their awards, centred on its origin.
Prefab createAwardView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {370, 0, 26, 0}, 750, 776.52})).at(0, -388, Top);

  auto upper = root.insertWithTag("_gUp", newGroup()).at(0, -215);
  addBlockPanel(upper, "imgBg3", 0, 238.04);
  families::addOrnamentHeading(upper, {"img_26", "_imgUpLeft", "_imgUpRight"}, "_txtUpTip", newText({"WWWWWW", 32}));
  auto list =
      newGridList({.width = 640, .height = 168, .columnCount = 2, .lineGap = 15, .columnGap = 0, .topPadding = 15});
  upper.insertWithTag("_cusListUp", std::move(list)).at(0, 60, Top);
  root.insertWithTag("img_69", newImage("assets/newImage/scene/newStrongestServant/title/cn_title3.png")).at(0, -280);

  auto lower = root.insertWithTag("_gDown", newGroup()).at(0, 25);
  addBlockPanel(lower, "_imgBg_Down", 10, 238);
  families::addOrnamentHeading(lower, {"img_26_0", "_imgDownLeft", "_imgDownRight"}, "_txtDownTip",
                               newText({"WWWWW", 32}), 10);
  lower.insertWithTag("_gDownAward", newGroup()).at(-255, 150);
  lower.insertWithTag("_txtNoAwardTip", newText({.size = 26})).at(0, 150);

  root.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(0, 320);
  root.insertWithTag("_txtTip", newText({.size = 20})).at(355, 395, TopRight);
  return root;
}

/// A line of that popup's upper list, from its top-left corner.
Prefab createAwardItem() {
  Prefab root;
  root.insertWithTag("_txtInfo", newBodyText({.text = "XXXXXXXXXXXXXXXXX", .size = 22})).at(20, 0, TopLeft);
  root.insertWithTag("rect_8", newTouchArea(320, 27.04)).anchor(TopLeft);
  return root;
}

/// Every servant's best rank in a grid, full screen.
Prefab createMainRankView() {
  Prefab root;
  root.insertWithTag("img_47", newImage(art::page, 0.5 * W(), 0.5 * H())).sized(750, getRelativeOffsetHeight(1334));
  auto bar = root.insertWithTag("_gBox", common::topView7::createTopView()).at(0.5 * W(), 39);
  bar.insertWithTag("img_1660", newImage("assets/newImage/scene/newStrongestServant/title/cn_title1.png"));

  auto info = root.insertWithTag("gInfo", newGroup()).at(375, 134);
  info.insertWithTag("img_12", newImage("assets/newImage/scene/newStrongestServant/bg/bg7.jpg")).sized(753, 119);
  for (int i = 0; i < 3; ++i) info.insertWithTag(Joined("_txt", i + 1), newRichText()).at(-215, 34 * i - 35, Left);
  root.insertWithTag("_btnPreView", newTintButton("assets/newImage/scene/newStrongestServant/btn/cn_btn1.png"))
      .at(78, 134);

  auto grid = newGridList({.width = 732,
                           .height = getRelativeOffsetY(1134),
                           .hAlign = 1,
                           .columnCount = 3,
                           .lineGap = 0,
                           .columnGap = 0,
                           .topPadding = 15});
  root.insertWithTag("_list", std::move(grid)).at(0.5 * W(), 197.24, Top);

  auto award = root.insertWithTag("_gGetAward", newGroup()).at(0, getRelativeOffsetY(1334));
  award.insertWithTag("_btnGetAward", newOverButton("assets/newImage/common/button/btn10.png"))
      .at(78, -75)
      .sized(124.07, 118.76);
  award.insertWithTag("img_76", newImage(art::redCount)).at(122, -118);
  award.insertWithTag("img_1475", newImage("assets/newImage/common/tip/tip3.png")).at(78, -40);
  return root;
}

/// A cell of that grid, from its top-left corner.
Prefab createservantItem1() {
  constexpr Point kPicture{122, 130};
  Prefab root;
  root.insertWithTag("_gImg", newGroup()).at(kPicture);
  root.insertWithTag("_mask", newContainer(205.78, 244.18)).at(kPicture);
  root.insertWithTag("_imgExile", newImage("assets/image/scene/exile/other/5.png")).at(190, 45).scaled(0.9).hidden();
  root.insertWithTag("img", newSprite9Image({"assets/newImage/scene/newStrongestServant/bg/bg8.png", {8, 31, 8, 31}}))
      .at(19, 28, Left);
  root.insertWithTag("_rtxtMyRank", newRichText({.text = "Lv:1", .size = 20})).at(26, 28, Left);
  root.insertWithTag("_gImgName", newGroup())
      .at(122, 222)
      .insertWithTag("imgName", newSprite9Image(
                                    {"assets/newImage/scene/newStrongestServant/bg/bg9.png", {10, 29, 10, 29}, 208.69}))
      .at(0, 30, Bottom)
      .alpha255(195);
  root.insertWithTag("_txtSerName", newText()).at(122, 212);
  root.insertWithTag("_btnClick",
                     newButton({"assets/newImage/scene/servant/image/btnBg.png", "assets/image/image9/image64.png"}))
      .at(kPicture);
  root.insertWithTag("_txtBestName", newText({.size = 18})).at(122, 239);
  return root;
}

}  // namespace

FABS_MODULE(createRankDetailView, createRankViewItem, createServantRankItem, createAwardView, createAwardItem,
            createMainRankView, createservantItem1);
// "A full-screen rank screen; the root's origin is the top-left corner of the design canvas".
FABS_PLACE(screen, createMainRankView);
// The award popup is centred on the root's origin.
FABS_PLACE(popup, createAwardView);
// "A servant place laid out around its origin"; which items go "into the podium places `g1` to `g3` of
// `createRankDetailView`" and the other place groups "is the controller's choice", so no holder is named, and no size
// is given.
FABS_PLACE(row.centredOnOrigin(), createServantRankItem);
// One servant cell; the root's origin is the cell's top-left corner.
FABS_PLACE(row.origin(0, 0), createservantItem1);
// "A full-screen rank detail; the root's origin is the top-left corner of the design canvas".
FABS_PLACE(screen.larger(edge::top, "the upper backdrop reaches 56 above the top edge"), createRankDetailView);
// "One row of the rank detail's list; the root's origin is the row's top-left corner", its touch area "715 x 85.49 ...
// anchored at its top-left corner".
FABS_PLACE(in("createRankDetailView", "_list").box(715, 85.49), createRankViewItem);
// One award line, 320 wide, two to a line of `_cusListUp`; its origin is its top-left corner.
FABS_PLACE(in("createAwardView", "_gUp/_cusListUp").box(320, 0).origin(0, 0), createAwardItem);
}  // namespace assets::fabs::active::newStrongestServantView::otherFabs
