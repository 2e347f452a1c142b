// Recruiting wives: the running offers, a wife's details and her bond.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/recruitParts.hpp"

namespace assets::fabs::active::wifeRecruitView::wifeRecruitViewFabs {
namespace {

constexpr std::string_view kTitle = "assets/newImage/scene/currencyRecruit/cn_title2.png";
constexpr std::string_view kGotStamp = "assets/newImage/common/tip/tip30.png";

void addDates(Handle root) {
  families::addRecruitDatePlate(root);
  families::addRecruitTimeLine(root);
  families::addRecruitDateLine(root);
}

/// The list of offers, on the design canvas.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_5", newImage(art::page)).at(375, 667).sized(750, 1334);
  root.insertWithTag("_dTableView", newDelayTableView({750, 1247})).at(375.9, 69.2, Top);
  families::addRecruitTopBar(root).insertWithTag("img_256", newImage(kTitle));
  return root;
}

/// An offer, around its origin; all of it takes the tap.
Prefab createItemView() {
  auto newTime = [](std::string_view text) {
    return newRichText({.text = text, .size = 21, .color = {225, 177, 109}});
  };
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup());
  root.insertWithTag("_btnGoto", newTouchArea(725.4518, 337.8857)).at(0, 23);
  root.insertWithTag("_txtTime", newTime("活动日期：2020年07月01日-2020年07月05日")).at(-292.1, 166.9, Left);
  root.insertWithTag("_txtRemainingTime", newTime("剩余时间：152:35:21")).at(94.9, 168, {0, 0.55});
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(293.8, -132.7);
  auto label = root.insertWithTag("_gType", newGroup()).at(207.7, -105.6);
  label.insertWithTag("imgBg", newImage("assets/newImage/scene/wife/image/16.png")).at(-69, 0);
  label.insertWithTag("_txtType", newText({.size = 22, .color = color::amber})).at(-69, 0);
  return root;
}

/// A wife's details, on the design canvas.
Prefab createDetailView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  root.insertWithTag("_gWife", newGroup()).at(1.8, 1155.1);
  root.insertWithTag("_imgHonorTip", newImage("assets/image/scene2/newRecruit/10/skillBg.png")).at(375, 916);
  root.insertWithTag("_imgGet", newImage(kGotStamp)).at(647.4, 683.7);
  addDates(root);
  families::addRecruitTopBar(root).insertWithTag("img_248", newImage(kTitle));
  root.insertWithTag("_imgTopTip", newImage(families::kRecruitTip)).at(0.5 * W(), 178.6);
  return root;
}

/// A halo, on the origin, over its bonus.
Prefab createHaloItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/wife/image/20.png")).scaled(0.75);
  root.insertWithTag("_gHalo", newGroup());
  root.insertWithTag("imgAttrBg", newImage(families::kAttributePlate)).at(-2.7, 81);
  root.insertWithTag("_richAttr", newRichText({.text = "全属性"})).at(0, 68.3);
  root.insertWithTag("_richValue", newRichText({.text = "Max+10%"})).at(0.3, 95.1);
  return root;
}

/// A wife over two tabs, for her bond and her specialities, full screen.
Prefab createDetailFetterView() {
  constexpr std::string_view kTab = "assets/newImage/scene/currencyRecruit/imgTab.png";
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  addDates(root);

  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("imgBg", newImage(families::kRecruitPanel)).at(375, 1254, Bottom).sized(750, 422);
  bottom.insertWithTag("imgNameBg", newImage("assets/newImage/common/box/9.png")).at(587, 325);
  bottom.insertWithTag("_gWife", newGroup()).at(375, 500).scaled(0.65);
  bottom.insertWithTag("_gName", newGroup()).at(587, 325);
  auto get = bottom.insertWithTag("_gBtn", newGroup());
  get.insertWithTag("_btnGet", newOverButton("assets/image/scene2/newRecruit/16/btn.png")).at(667, 700);
  get.insertWithTag("imgNumBg", newImage("assets/image/bg/bg23.png")).at(667, 740).scaled(0.3, 0.42);
  get.insertWithTag("_txtNum", newRichText({.size = 26, .color = color::warning})).at(667, 740);
  bottom.insertWithTag("_imgGet", newImage(kGotStamp)).at(651.4, 700);
  bottom
      .insertWithTag("imgTipBg",
                     newSprite9Image({"assets/newImage/scene/defendCity/bg/img8.png", {11, 77, 11, 77}, 680, 40}))
      .at(375, 797, Bottom);
  bottom.insertWithTag("_txtTip", newBodyText()).at(375, 776);
  bottom.insertWithTag("_btnTab1", newOverButton(kTab, {.text = "1", .size = 26})).at(187.5, 824);
  bottom.insertWithTag("_btnTab2", newOverButton(kTab, {.text = "2", .size = 26})).at(562.5, 824);
  bottom.insertWithTag("_gContent", newGroup()).at(375, 864);

  families::addRecruitTopBar(root).insertWithTag("img_248",
                                                 newImage("assets/newImage/scene/currencyRecruit/16/cn_1.png"));
  return root;
}

/// The bond page; it hangs from its origin.
Prefab createFetterTab1() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/currencyRecruit/16/imgBox1.png")).at(0, 157);
  families::addBondPage(root, {315, 180});
  return root;
}

/// The speciality page; it hangs from its origin. One wife has two cards, the other four.
Prefab createFetterTab2() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/currencyRecruit/16/imgBox3.png"))
      .at(-364.5, 137, Left)
      .width(282);
  root.insertWithTag("_txtTip1", families::newSpecialityHeading()).at(-80, 15);
  root.insertWithTag("_txtTip2", families::newSpecialityDescription()).at(-80, 60);
  root.insertWithTag("_gIcon", newGroup()).at(317, 220).scaled(0.8);
  families::addSpecialityCards(root.insertWithTag("_g_wife72", newGroup()).hidden(), {{-293, 157}, {-155, 157}}, 0.9);
  families::addSpecialityCards(root.insertWithTag("_g_wife73", newGroup()),
                               {{-270, 75}, {-165, 75}, {-270, 210}, {-165, 210}}, 0.6);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createItemView, createDetailView, createHaloItem, createDetailFetterView, createFetterTab1,
            createFetterTab2);
// The list screen, a wife's detail screen and the bond detail screen, each full screen under its top bar.
FABS_PLACE(screen.larger(edge::sides | edge::top,
                         "the top bar's strip, 785 wide, rises a few units above the top edge and runs 18 past "
                         "both sides"),
           createMainView, createDetailView, createDetailFetterView);
// `_gContent` takes "the open page (`createFetterTab1` or `createFetterTab2`)"; "the page's origin is the centre of
// the content area".
FABS_PLACE(in("createDetailFetterView", "_gContent").centredOnOrigin(), createFetterTab1, createFetterTab2);
// "One recruitment entry of `_dTableView`", "drawn around x 0", its tap target "a touch area 725.4518 × 337.8857
// centred at (0, 23)".
FABS_PLACE(in("createMainView", "_dTableView").box(725.4518, 337.8857, 362.7259, 145.94285), createItemView);
// A halo entry "drawn around its origin"; "where the controller puts the halo entries (`createHaloItem`): none of the
// screens has a list for them".
FABS_PLACE(row.centredOnOrigin(), createHaloItem);
}  // namespace assets::fabs::active::wifeRecruitView::wifeRecruitViewFabs
