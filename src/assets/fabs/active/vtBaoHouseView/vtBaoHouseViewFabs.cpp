// The treasure house: its tabbed frame, the draw page and its popups.
#include "assets/fabs/active/drawParts.hpp"
#include "assets/fabs/common/families/prizeCards.hpp"

namespace assets::fabs::active::vtBaoHouseView::vtBaoHouseViewFabs {
namespace {

using namespace draws;

constexpr Point kSpecialAwards[] = {{-257, 12},  {155, -94}, {-292, 180}, {259, 24},
                                    {-201, 328}, {289, 189}, {206, 342}};
constexpr Point kHidingPlaces[] = {{604, -504}, {460, -562}, {133, -659}, {194, -445}};

/// The frame with the tab bar, full screen.
Prefab createBaoMainView() {
  Prefab root;
  root.insertWithTag("_gContent", newGroup());
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("img_1", newImage("assets/newImage/scene/vtBaoHouse/image/img4.png"))
      .at(375, 1, Bottom)
      .sized(750, 124);
  bottom.insertWithTag("_gBtnTab", newGroup()).at(375, -81.5);
  auto bar = root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  bar.insertWithTag("_bmTitle", newBMText({.size = 38, .font = font::title}));
  root.insertWithTag("_gRule", newGroup()).at(98, 49.6);
  return root;
}

void addMilestones(Handle root) {
  auto strip = root.insertWithTag("_gProgress", newGroup()).at(0.5 * W(), 0.05000006 * H());
  auto track = strip.insertWithTag("_scrollPro", newHorizontalScrollView(631, 116)).at(-258, 59, TopLeft);
  const ProgressOptions bar{.sBgPath = "assets/newImage/common/progress/10_bg.png",
                            .sProgressPath = "assets/newImage/common/progress/10_1.png",
                            .iBgWidth = 88,
                            .tBgEdge = {5, 5, 5, 5}};
  track.insertWithTag("_proAward", newProgress(bar)).at(7.5, 57.5, Left).setValue(50);
  strip.insertWithTag("_imgLeft", newImage(art::arrowRight)).at(-242, 116).rotated(180);
  strip.insertWithTag("_imgRight", newImage(art::arrowRight)).at(358, 116);
  strip.insertWithTag("img_1", newImage("assets/newImage/scene/vtBaoHouse/image/img1.png")).at(-297, 110);
  strip.insertWithTag("_gNum", newGroup()).at(-297, 110).scaled(0.9);
  strip.insertWithTag("img_2", newImage("assets/newImage/common/image9/img30.png")).at(-297, 159).width(102);
  strip.insertWithTag("_rtxtProTip", newBodyText({.size = 22})).at(-297, 159);
}

void addHouse(Handle root) {
  auto house = root.insertWithTag("_gMain", newGroup()).at(375, 425);
  house.insertWithTag("img_1", newImage("assets/newImage/scene/vtBaoHouse/image/img6.png")).at(-2, 150);
  house.insertWithTag("_gBigAward", newGroup()).at(-10, 442);
  auto specials = house.insertWithTag("_gSpAward", newGroup());
  int number = 1;
  for (Point place : kSpecialAwards) specials.insertWithTag(Joined("spAward", number++), newGroup()).at(place);

  auto others = house.insertWithTag("_gOtherAward", newGroup()).at(0, 435.5);
  others.insertWithTag("img_1", newImage("assets/newImage/scene/vtBaoHouse/image/img3.png")).sized(750, 396);
  others.insertWithTag("img_2", newImage("assets/newImage/scene/vtBaoHouse/tip/cn_tip1.png")).at(0, -43);
  others.insertWithTag("_imgDetailBg", newSprite9Image({"assets/newImage/common/box/box46.png", {15, 21, 15, 21}, 168}))
      .at(252, 147)
      .hidden();
  others.insertWithTag("_rtxtOther", newBodyText({.size = 22})).at(293, 142, Right);
}

/// The draw page, full screen.
Prefab createBaoActiveView() {
  Prefab root;
  root.insertWithTag("_imgBg", newBackdrop("assets/newImage/scene/vtBaoHouse/bg/bg1.jpg")).at(375, 667);
  root.insertWithTag("_gNotice", newGroup()).at(375, 104);
  addMilestones(root);
  addHouse(root);

  auto draw = root.insertWithTag("_gDraw", newGroup()).at(379, 1120);
  draw.insertWithTag("_btnDraw", newTintButton("assets/newImage/scene/vtBaoHouse/btn/btn6.png"));
  draw.insertWithTag("img_1", newImage("assets/newImage/scene/vtBaoHouse/tip/cn_tip2.png")).at(0, -31);
  draw.insertWithTag("img_2", newImage("assets/newImage/scene/vtBaoHouse/image/icon.png")).at(-105, 44);
  draw.insertWithTag("_rtxtCost", newRichText({.size = 22, .color = color::name})).at(-68, 43, Left);

  const double cornerY = getRelativeOffsetY(1146.692);
  addDrawToggle(root.insertWithTag("_gTen", newGroup()).at(710, cornerY), {.size = 22, .color = color::body});
  auto change = root.insertWithTag("_gChange", newGroup()).at(92, cornerY);
  change.insertWithTag("_btnChange", newTintButton("assets/newImage/scene/vtBaoHouse/btn/btn5.png")).at(0, -46);
  change.insertWithTag("img_1", newImage(art::plate)).sized(140, 32);
  change.insertWithTag("_txtChange", newText({.color = color::body}));
  change.insertWithTag("_imgRed", newImage(art::redDot)).at(34, -84);
  return root;
}

/// A milestone of the progress strip, centred on the origin.
Prefab createProItem() {
  Prefab root;
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/mission/other/light.png")).at(0, -1);
  root.insertWithTag("_gAward", newGroup());
  root.insertWithTag("_imgTick", newImage("assets/newImage/scene/vtBaoHouse/image/tick.png"));
  root.insertWithTag("_imgTxtBg", newMilestonePlate()).at(0, 45);
  root.insertWithTag("_rtxtPro", newRichText({.text = "22", .color = {198, 193, 202}})).at(0, 45);
  return root;
}

/// The list of awards. The origin is the title plate.
Prefab createAwardDetail() { return awardDetailPopup(); }

/// The opening of the story, centred on the origin.
Prefab createOpenStroy() { return families::storyOpener(); }

/// A tab of the bottom bar, standing on the origin.
Prefab createBtnItem() {
  Prefab root;
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/vtBaoHouse/btn/btn_over.png")).at(0, -25.5, Bottom);
  root.insertWithTag("_gBtn", newGroup()).at(0, -20);
  root.insertWithTag("img_1", newImage("assets/newImage/scene/vtBaoHouse/image/img5.png"))
      .anchor(Bottom)
      .sized(166, 44);
  const StrokeTextOptions caption{.size = 22, .color = color::body, .strokeColor = {52, 19, 6}, .offset = 2};
  root.insertWithTag("_txtTip", newStrokeText(caption)).at(0, -18.4);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(31, -120);
  return root;
}

/// A picture with four things to find, laid out on the design canvas.
Prefab createFindView() {
  Prefab root;
  root.insertWithTag("img_1", newSprite9Image({art::banner, {344, 374, 169, 374}, 750, 723})).at(375, 591);
  root.insertWithTag("img_2", newImage("assets/newImage/scene/vtBaoHouse/bg/bg3.jpg")).at(375, 699);
  root.insertWithTag("img_3", newImage("assets/newImage/scene/vtBaoHouse/tip/cn_tip3.png")).at(375, 395);
  auto places = root.insertWithTag("_gFind", newGroup()).at(0, 1334);
  int number = 1;
  for (Point place : kHidingPlaces) places.insertWithTag(Joined("find", number++), newGroup()).at(place);
  return root;
}

/// A figure with its name plate, standing on the origin.
Prefab createRole() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup());
  root.insertWithTag("img_1", newImage("assets/image/scene2/newRecruit/bg1.png")).at(-137, -440);
  root.insertWithTag("_txtName", newText({.color = color::highlight})).at(-119, -511);
  root.insertWithTag("_txtSkinName", newText({.color = color::highlight})).at(-152, -473, Top);
  root.insertWithTag("_gTag", newGroup()).at(-179, -509);
  return root;
}

/// Two lines about an award, the second on the origin.
Prefab createAwardTip() {
  Prefab root;
  root.insertWithTag("_txt1", newRichText({.size = 22})).at(0, -30);
  root.insertWithTag("_txt2", newText({.size = 22}));
  return root;
}

}  // namespace

FABS_MODULE(createBaoMainView, createBaoActiveView, createProItem, createAwardDetail, createOpenStroy, createBtnItem,
            createFindView, createRole, createAwardTip);
// The treasure-house draw's tabbed frame under its top bar, and the find view, its frame centred at (375, 591).
FABS_PLACE(screen, createBaoMainView, createFindView);
// The draw page, laid out in screen coordinates, its background "centred at (375, 667), a fixed point of the design
// canvas (not the screen's middle)", goes into the tabbed frame's "content group for the page of the chosen tab",
// `_gContent`, which stands at the frame's origin.
FABS_PLACE(in("createBaoMainView", "_gContent")
               .larger(edge::top.onTall(),
                       "the 1624-long background stays at a fixed design point and reaches 145 above a 1624 screen's "
                       "top"),
           createBaoActiveView);
// "A role figure with name and skin name (`createRole`) and a two-line award tip (`createAwardTip`)": no holder or
// place is given for either.
FABS_PLACE(row, createRole, createAwardTip);
// The award detail stands in the 546-high shared frame at its origin.
FABS_PLACE(centred, createAwardDetail);
// The story opening is centred on its origin.
FABS_PLACE(popup, createOpenStroy);
// "The tab buttons `createBtnItem` go into `_gBtnTab`", the "empty group of the tab buttons, centred (x 375) 81.5 above
// the bottom edge": "a tab button of the bottom bar. Its origin is the bottom centre of its caption plate." Where the
// first tab stands in the group is not given.
FABS_PLACE(in("createBaoMainView", "_gBtnTab"), createBtnItem);
// "The milestone items `createProItem` go into `_scrollPro` along `_proAward`", each "centred on its origin"; where
// along the bar the controller puts each is not given, which is left to it: the first item is shown as the view shows
// its content at rest, what it draws from the view's top-left corner.
FABS_PLACE(in("createBaoActiveView", "_scrollPro").centredOnOrigin(), createProItem);
}  // namespace assets::fabs::active::vtBaoHouseView::vtBaoHouseViewFabs
