// Enlisting servants, who stand side by side on a panorama.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/recruitParts.hpp"

namespace assets::fabs::active::newEnListView::newEnListViewFab {
namespace {

constexpr std::string_view kTab = "assets/newImage/common/button/btn29.png";
constexpr Point kFigurePlaces[] = {
    {-894.75, -119.57}, {-685.14, -119.57}, {-441.88, -119.88}, {-215, -110},      {-22.75, -119.57},
    {256.15, -119.57},  {445.33, -116.36},  {645.68, -119.57},  {837.19, -119.57},
};

void addStateBand(Handle bottom) {
  bottom.insertWithTag("imgBand", newImage("assets/image/scene2/newRecruit/bg5.png", 377.09, -430.34)).sized(750, 170);
  bottom.insertWithTag("_imgNoOpen", newImage("assets/image/scene2/newRecruit/img3.png", 377.09, -450.4)).width(351);
  auto states = bottom.insertWithTag("_gShowLock", newGroup()).at(2.09, 41.81);
  states.insertWithTag("imgBg", newImage("assets/image/scene2/newRecruit/bg6.png")).at(375, -474.67);
  states.insertWithTag("_imgLock", newImage("assets/image/scene2/newRecruit/cn_btn1.png")).at(651.52, -479.62);
  states.insertWithTag("_imgUnlock", newImage("assets/image/scene2/newRecruit/cn_btn2.png")).at(651.52, -479.62);
  states.insertWithTag("_imgGet", newImage("assets/image/tip/tip52.png")).at(653.93, -480.51);
}

void addTabPanel(Handle bottom) {
  bottom.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img13.png"))
      .at(376.17, -351.25, Top)
      .sized(772, 313.95);
  bottom
      .insertWithTag("imgPanel",
                     newSprite9Image({"assets/newImage/common/image9/img22.png", {50, 50, 50, 50}, 714.28, 207.88}))
      .at(376.17, -268.62, Top);
  auto tabs = bottom.insertWithTag("_gTab", newGroup()).at(375, -192.64);
  tabs.insertWithTag("_btnBook", newOverButton(kTab)).at(-1.55, -130.38, {1, 0.5066});
  tabs.insertWithTag("_btnHalo", newOverButton(kTab)).at(-1, -130.65, Left);
  tabs.insertWithTag("imgBook", newImage("assets/newImage/common/tip/tip23.png")).at(-184.55, -130.65);
  tabs.insertWithTag("imgHalo", newImage("assets/newImage/common/tip/tip24.png")).at(182, -130.65);
  bottom.insertWithTag("_gContent", newGroup()).at(375, -165.53);
}

/// Main screen, on the design canvas. The panorama and the row of figures reach beyond both its sides.
Prefab createMainView() {
  constexpr RichTextOptions kDate{.size = 22, .color = color::green};
  Prefab root;
  root.insertWithTag("_imgBg", newImage("assets/image/scene2/newRecruit/9/bg1.jpg", 375, 667)).sized(2476, 1334);
  auto figures = root.insertWithTag("_gRole", newGroup()).at(372.16, 634.4);
  int number = 0;
  for (Point place : kFigurePlaces) figures.insertWithTag(Joined("_g", ++number), newGroup()).at(place);
  root.insertWithTag("_rectTap", newTouchArea(750, 746.7)).at(372.16, 520.81);
  families::addRecruitDatePlate(root);
  root.insertWithTag("_imgLArrow", newImage(art::arrowRight)).at(42.51, 470.22).rotated(180);
  root.insertWithTag("_imgRArrow", newImage(art::arrowRight)).at(706.37, 470.22);
  root.insertWithTag("_rtxtDate", newRichText(kDate)).at(196.68, 95.99, {0, 0.5465});
  root.insertWithTag("_rtxtTime", newRichText(kDate)).at(196.68, 123.01, {0, 0.4118});
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(-0.14, 1198.91);
  addStateBand(bottom);
  addTabPanel(bottom);
  families::addRecruitTopBar(root).at(375, 31.12);
  return root;
}

/// A line of an unlock condition, with its number on the origin.
Prefab createLockItem() {
  Prefab root;
  root.insertWithTag("imgIndexBg", newImage("assets/newImage/common/other/rank4_R.png")).scaled(0.65);
  root.insertWithTag("_txtIndex", newText({.text = "1", .size = 20})).at(-4, 0);
  root.insertWithTag("_rtxtLock", newRichText({.text = "解锁", .size = 22, .width = 444.74})).at(15.01, -10, TopLeft);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createLockItem);
// The panorama and the row of figures reach beyond both sides of the screen.
// The panorama, 2476 wide about the screen's middle, reaches from x -863 to 1613, and the figure holders stand along
// it, past both sides, for the controller to pan to.
FABS_PLACE(screen.larger(edge::sides | edge::top,
                         "the panorama, 2476 wide, and the figures along it reach past both sides, and the top "
                         "backdrop rises 8 above the top edge"),
           createMainView);
// "One numbered line of an unlock condition", "badge at the origin, line 444.74 wide to its right"; "where the
// controller lists the lines of `createLockItem`" is left open, so it is shown alone.
FABS_PLACE(row, createLockItem);
}  // namespace assets::fabs::active::newEnListView::newEnListViewFab
