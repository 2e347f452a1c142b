// What a character's favour brings. Rows are laid out from their top-left corner.
#include "assets/fabs/active/qySpringView/characterParts.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/chanceAwardIcon.hpp"
#include "assets/fabs/common/families/prizeCards.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab3 {
namespace {

constexpr std::string_view kBullet = "assets/image/scene2/trade/other/iconTag.png";
constexpr std::string_view kRule = "assets/newImage/common/line/line14.png";

Owned newRowBackground(Num width, Num height) {
  return newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {30, 30, 30, 30}, width, height});
}

/// The favour levels, in screen coordinates.
Prefab createAvGoodPop() {
  Prefab root = characterPopup();
  root.insertWithTag("img_143", newPanel(664, 1030)).at(375, 214, Top);
  root.insertWithTag("_cl_list", newColumnList({.width = 660, .height = 1025, .bottomPadding = 30})).at(375, 219, Top);
  root.insertWithTag("_txt_tip", newText({.size = 22, .width = 680, .color = color::grey, .align = "right"}))
      .at(375, 1279, Top);
  return root;
}

/// One level; its bonus line and its award line share a place.
Prefab createAvGoodItem() {
  Prefab root;
  root.insertWithTag("_img_bg", newRowBackground(640, 160)).at(10, 0, TopLeft);
  root.insertWithTag("_g_imgTitle", newGroup()).at(325, 27);
  root.insertWithTag("_txt_title", newStrokeText({.size = 26, .color = color::name, .strokeColor = color::darkOutline}))
      .at(325, 27);
  root.insertWithTag("img_0", newImage(kBullet)).at(40, 80);
  root.insertWithTag("_txt_need", newBodyText({.text = ""})).at(60, 80, Left);

  auto bonus = root.insertWithTag("_g_add", newGroup()).at(40, 115);
  bonus.insertWithTag("img_0_0", newImage(kBullet));
  bonus.insertWithTag("_txt_add", newBodyText({.text = "", .width = 570})).at(20, -12, TopLeft);

  auto award = root.insertWithTag("_g_award", newGroup()).at(0, 115);
  award.insertWithTag("img_0_0", newImage(kBullet)).at(40, 0);
  award.insertWithTag("_txt_award", newRichText({.text = "", .color = color::grey})).at(60, 0, Left);
  award.insertWithTag("_g_icon", newGroup()).at(325, 25).scaled(0.95);
  return root;
}

/// The banner for a reward received, in screen coordinates.
Prefab createGoodRewardView() {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({art::banner, {283, 247, 129, 247}, 750, 514})).at(375, 387, Top);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(375, 564);
  root.insertWithTag("_txt_info", newCentredText({.width = 700, .yDis = "10"})).at(375, 684);
  root.insertWithTag("_g_award", newGroup()).at(375, 824);
  return root;
}

/// A message strip, centred on its origin.
Prefab createGoodToast() {
  Prefab root;
  root.insertWithTag("img_msgBg", newImage("assets/image/bg/bg216.png")).scaled(0.85, 1);
  root.insertWithTag("_txtMsg", newRichText({.size = 30, .align = 0.5}));
  return root;
}

/// An award that may be drawn, about its origin.
Prefab createChanceAwardIcon() { return families::chanceAwardIcon(); }

/// A favour level's awards.
Prefab createGoodRewardItem() {
  Prefab root;
  root.insertWithTag("_img_bg", newRowBackground(natural, 220)).anchor(TopLeft);
  root.insertWithTag("_g_icon", newGroup()).at(95, 100);
  root.insertWithTag("img_8", newImage(kBullet)).at(190, 79);
  root.insertWithTag("_txt_tip", newBodyText()).at(200, 30, TopLeft);
  root.insertWithTag("_txt_fix", newRichText({.color = color::grey})).at(200, 65, TopLeft);
  root.insertWithTag("_g_reward", newGroup()).at(205, 105).scaled(0.65);
  return root;
}

/// A memoir's awards.
Prefab createStoryRewardItem1() {
  Prefab root;
  root.insertWithTag("_img_bg", newRowBackground(natural, 200)).anchor(TopLeft);
  auto badge = root.insertWithTag("g_memoirs", newGroup()).at(90, 100);
  badge.insertWithTag("img_47", newImage("assets/newImage/scene2/qySpringDLC/image/25.png"));
  badge.insertWithTag("_bm_memoirs", newIconCaption(56)).at(0, 23);
  root.insertWithTag("img", newImage(kBullet)).at(195, 44);
  root.insertWithTag("_txt_random", newRichText({.color = color::grey})).at(206, 30, TopLeft);
  root.insertWithTag("_g_reward", newGroup()).at(205, 85).scaled(0.7);
  return root;
}

/// A story's awards, in two bands.
Prefab createStoryRewardItem2() {
  Prefab root;
  root.insertWithTag("_imgBg", newRowBackground(natural, 380)).anchor(TopLeft);
  root.insertWithTag("imgLine", newImage(kRule)).at(339, 220).width(660);
  root.insertWithTag("img", newImage(kBullet)).at(150, 255);
  auto heading = root.insertWithTag("_g_top", newGroup()).at(340, 28);
  heading.insertWithTag("imgTitleBg", newImage(art::headingPlate));
  heading
      .insertWithTag("_txt_title", newStrokeText({.size = 26, .color = color::body, .strokeColor = color::darkOutline}))
      .at(0, -2);
  root.insertWithTag("_g_memoirs", newGroup()).at(90, 110);
  root.insertWithTag("_g_head", newGroup()).at(80, 290).scaled(0.8);
  root.insertWithTag("_txt_tip", newBodyText({.width = 500, .yDis = "8"})).at(162, 243, TopLeft);
  return root;
}

constexpr std::string_view kDetailMark = "assets/newImage/common/button/btn57.png";

/// The prize preview card with the halo, from its top-left corner, at the family's places: the activity's own picture
/// in the window, no figure, name plate or prop bubble, and a detail mark beside the caption.
void addServantCard(Handle root) {
  auto card = root.insertWithTag("_g_servant", newGroup()).at(-340, 70);
  families::addPrizeCardBackground(card, 552.6043).at(0, -0.0144);
  auto window = card.insertWithTag("group2", newGroup())
                    .at(332.5, 409.9999)
                    .insertWithTag("container_8_0", newContainer(610.6742, 360.8184))
                    .at(0.0007, -203.9828);
  auto picture = window.insertWithTag("Mask_3", cui::newGroup())
                     .at(-1.173309, 3.359802)
                     .mask("assets/newImage/scene/bazhenFood/image/mask1.jpg");
  picture.insertWithTag("img_73", newImage("assets/newImage/scene2/qySpringDLC/image/19.png"))
      .at(-302, 179, BottomLeft)
      .scaled(0.95);

  auto info = card.insertWithTag("_gInfo", newGroup()).at(332.5, 464.9999);
  info.insertWithTag(
          "_imgEBg",
          newSprite9Image({"assets/newImage/scene/lingyange/box/box1.png", {15, 146, 15, 146}, 622.3157, 230.4448}))
      .at(0, -62, Top);
  info.insertWithTag("_rtxtBtip", newBodyText()).at(-0.6662, -34.3044);
  info.insertWithTag("_img_detail", newImage(kDetailMark)).at(90, -34);
  info.insertWithTag("imgLine2", newImage(kRule)).at(0, -10).width(610);
  info.insertWithTag("_rtxtTip1", newRichText({.width = 572.6168})).at(-289.382, 3.4932, TopLeft).scaled(0.9961, 1);
  info.insertWithTag("_rtxtTip2", newRichText({.width = 573.899, .color = color::grey}))
      .at(-289.382, 49.2657, TopLeft)
      .scaled(0.9961, 1);
  info.insertWithTag("_imgLine", newImage(kRule)).width(610);
  info.insertWithTag("_rtxtTip3", newRichText({.width = 574.6417})).at(-289.382, 81.0383, TopLeft);
  families::addPrizeHalo(info).insertWithTag("_imgUse", newImage(kDetailMark)).at(74.0071, 173.7794);
  card.insertWithTag("_txtTip", newText({.size = 22, .color = color::grey})).at(650.2264, 566.2726, Right);
}

/// The panel for those three rows, with a servant's card over it; it hangs from its origin.
Prefab createAvLoveReward() {
  Prefab root;
  root.insertWithTag("img_71", newImage("assets/newImage/common/box/27.png")).at(0, 32).width(738);
  root.insertWithTag(
          "_txt_top",
          newStrokeText({.size = 22, .color = {197, 191, 178}, .strokeColor = color::blackOutline, .offset = 2}))
      .at(-335, 32, Left);
  root.insertWithTag(
          "_cl_list",
          newColumnList(
              {.width = 690, .height = getRelativeOffsetY(1073), .hAlign = 1, .lineGap = 15, .topPadding = 15}))
      .at(0, 65, Top);
  addServantCard(root);
  root.insertWithTag("_g_comboBox", newGroup()).at(220, 32);
  return root;
}

}  // namespace

FABS_MODULE(createAvGoodPop, createAvGoodItem, createGoodRewardView, createGoodToast, createChanceAwardIcon,
            createGoodRewardItem, createStoryRewardItem1, createStoryRewardItem2, createAvLoveReward);
// The favour popup, its 1166-high frame "at (375, 144)", laid out in screen coordinates.
FABS_PLACE(screen, createAvGoodPop);
// The favour reward banner, "at (375, 387), so that it spans y 387 to 901", in screen coordinates.
FABS_PLACE(screen, createGoodRewardView);
// The love reward panel is "laid out around its origin, the top centre of the panel: the panel spans x -369 to 369, so
// a host places it on the centre line of its content area"; no host is named.
FABS_PLACE(row.box(738, 0).origin(369, 0), createAvLoveReward);
// The chance award icon, "laid out around its origin: a ribbon image above and to the left of the origin", for which
// "the controller sets the count": no holder or place is given.
FABS_PLACE(row.centredOnOrigin(), createChanceAwardIcon);
// A favour level row whose origin is its top-left corner.
// "A row whose origin is its top-left corner: a background 640 by 160 from x 10", the title "on the row's centre line",
// x 325: a row 650 wide, its background reaching its right end.
FABS_PLACE(in("createAvGoodPop", "_cl_list").box(650, 0).origin(0, 0), createAvGoodItem);
// The panel "fills `_cl_list` with the character reward rows", each drawn from its top-left corner, its background
// anchored at (0, 0) on the origin: "a row 220 high", "a row 200 high" and "a row 380 high in two bands". The three
// share that background at its natural width, so the first two are as wide as the story row below.
FABS_PLACE(in("createAvLoveReward", "_cl_list").box(678, 220), createGoodRewardItem);
FABS_PLACE(in("createAvLoveReward", "_cl_list").box(678, 200), createStoryRewardItem1);
// "A row 380 high in two bands split by a separator", its title plate "at the top centre", x 339, and the separator
// from x 9 to 669: a row 678 wide.
FABS_PLACE(in("createAvLoveReward", "_cl_list").box(678, 380), createStoryRewardItem2);
// The favour toast is a message strip centred on its origin.
FABS_PLACE(popup, createGoodToast);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab3
