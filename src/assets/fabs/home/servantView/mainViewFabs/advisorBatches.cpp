// The screen that presents a batch of advisors, the batches' group portraits, and the halo row.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

struct Advisor {
  int number;
  Point place, nameOffset;
  Point figureOffset{0, 0};
};

/// The advisors of a batch, from back to front, at their places on the design canvas.
Prefab batchPortrait(int batch, std::initializer_list<Advisor> advisors) {
  Prefab root;
  for (const Advisor& advisor : advisors) {
    Joined figurePath("assets/image/scene2/newRecruit/", batch, "/servant/", advisor.number, ".png");
    auto figure = root.insertWithTag(Joined("_gMan", advisor.number), newGroup()).at(advisor.place);
    figure.insertWithTag("imgRole", newImage(figurePath)).at(advisor.figureOffset).sized(800, 800);
    auto name = figure.insertWithTag("gName", newGroup()).at(advisor.nameOffset);
    name.insertWithTag("img_47", newImage("assets/newImage/scene/servant/image/11.png"));
    name.insertWithTag("img_49", newImage(Joined("assets/image/scene2/newRecruit/name/", advisor.number, ".png")));
  }
  return root;
}

void addBottomPanel(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(0));
  bottom.insertWithTag("imgPanel", newImage("assets/newImage/scene/currencyRecruit/imgBg1.png"))
      .at(375, 1253, Bottom)
      .sized(750, 422);
  bottom.insertWithTag("imgStrip", newImage("assets/newImage/scene/servant/image/10.png")).at(375, 844).sized(750, 32);
  bottom.insertWithTag("imgTabsBg", newImage("assets/newImage/scene/currencyRecruit/down_bg.png"))
      .at(375, 1334, Bottom)
      .sized(750, 179);
  bottom.insertWithTag("_cusScrollView", newCusScrollView({750, 180})).at(0, 1334, BottomLeft);

  auto advisor = bottom.insertWithTag("gMoushi", newGroup()).at(0, 1334);
  advisor.insertWithTag("_gBigIcon", newGroup()).at(150, -355);
  advisor.insertWithTag("_txtMoushiName", newRichText({.size = 28, .color = color::orange, .yDis = "5"}))
      .at(290, -450, TopLeft);
  advisor.insertWithTag("_txtMoushiInfo", newBodyText({.size = 22, .width = 420, .yDis = "8"})).at(290, -400, TopLeft);
  advisor.insertWithTag("_txtBottomTip", newBodyText({.size = 22, .yDis = "6"})).at(30, -210, Left);
}

/// One batch of advisors over the strip of batch tabs, full screen.
Prefab createMoushiDetail() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("_gMan", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  root.insertWithTag("_gTag", newGroup()).at(375, getRelativeOffsetY(759));
  addBottomPanel(root);
  auto go = root.insertWithTag("_gGoto", newGroup()).at(665, getRelativeOffsetY(756));
  go.insertWithTag("_btnGoto", newOverButton("assets/image/scene2/newRecruit/13/btn.png"));
  go.insertWithTag("_bmGoto", newIconCaption(54)).at(0, 33);
  root.insertWithTag("_gTop", common::topView4::createTopView()).at(375, 31).insertWithTag("_gTitle", newGroup());
  return root;
}

/// The portrait of batch 13. As in all of them, the origin is the canvas's top-left corner.
Prefab createMoushi13() {
  return batchPortrait(13, {{137, {136, 515}, {31, -270}, {232, -3}},
                            {138, {120, 770}, {-35, -221}, {77, -37}},
                            {139, {531, 517}, {59, -264}, {-35, -5}},
                            {140, {554, 700}, {117, -228}, {47, 29}},
                            {136, {415, 735}, {47, -104}, {-5, 34}}});
}

/// The portrait of batch 15.
Prefab createMoushi15() {
  return batchPortrait(15, {{147, {541, 331}, {63, -170}, {-35, -5}},
                            {146, {163, 353}, {-22, -175}, {77, -37}},
                            {148, {477, 529}, {210, -57}, {47, 29}},
                            {149, {175, 567}, {-114, -19}, {-5, 34}},
                            {145, {143, 688}, {366, -96}, {232, -3}}});
}

/// The portrait of batch 17.
Prefab createMoushi17() {
  return batchPortrait(17, {{151, {375, 385}, {123, -176}},
                            {152, {580, 560}, {109, -175}},
                            {153, {140, 530}, {-89, -209}},
                            {150, {375, 620}, {-112, -136}}});
}

/// The portrait of batch 19.
Prefab createMoushi19() {
  return batchPortrait(19, {{158, {519, 357}, {117, -144}},
                            {157, {273, 368}, {-112, -174}},
                            {159, {163, 585}, {-112, -143}},
                            {156, {582, 622}, {112, -102}},
                            {155, {325, 685}, {166, -59}}});
}

/// The portrait of batch 21.
Prefab createMoushi21() {
  return batchPortrait(21, {{164, {252, 335}, {-107, -131}},
                            {163, {521, 356}, {86, -142}},
                            {162, {165, 592}, {-120, -164}},
                            {161, {546, 579}, {107, -24}},
                            {160, {367, 655}, {73, -101}, {0, -2}}});
}

/// The portrait of batch 23.
Prefab createMoushi23() {
  return batchPortrait(23, {{165, {490, 369}, {125, -146}},
                            {166, {247, 382}, {-90, -162}},
                            {167, {155, 580}, {-103, -146}},
                            {168, {574, 607}, {92, -118}},
                            {169, {398, 676}, {90, -72}, {0, -2}}});
}

/// A batch's tab; the origin is the top-left corner.
Prefab createTabBtn() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/currencyRecruit/btnBg.png")).at(0, 89.5, Left);
  root.insertWithTag("_btn", newOverButton("assets/newImage/scene/currencyRecruit/btn/2.png"))
      .at(73.4, 69.9)
      .sized(121, 116);
  auto mark = root.insertWithTag("gLDTag", newGroup()).at(40, 115);
  mark.insertWithTag("imgMark", newImage("assets/newImage/scene/home/active/mark/2.png")).at(-6, -6);
  return root;
}

/// A halo's row; the origin is the top-left corner.
Prefab createMoushiHaloItem() {
  constexpr Color kDimGrey{146, 146, 146};
  Prefab root;
  root.insertWithTag("rectLine", newRect({750, 4, {36, 33, 31}})).at(375, 5);
  root.insertWithTag("imgIcon", newImage("assets/image/servant/skill/2001.png")).at(90, 90);
  root.insertWithTag("imgBadge", newImage("assets/newImage/common/tip/tip72.png")).at(50, 48);
  root.insertWithTag("_txtName", newRichText({.size = 26, .color = {239, 239, 239}})).at(175, 48, Left);
  root.insertWithTag("_txtCur", newRichText({.color = kDimGrey})).at(175, 92, Left);
  root.insertWithTag("_txtNeed", newRichText({.color = kDimGrey})).at(175, 130, Left);
  root.insertWithTag("_btnGoto", common::newBtn_red::createBtn()).at(655, 90).scaled(0.92, 1);
  return root;
}

}  // namespace

FABS_MODULE(createMoushiDetail, createMoushi13, createMoushi15, createMoushi17, createMoushi19, createMoushi21,
            createMoushi23, createTabBtn, createMoushiHaloItem);
// "The advisor detail screen, full screen", its background group "at the screen's centre".
FABS_PLACE(screen.larger(edge::sides | edge::top, "the rank top bar, 785 wide, overhangs both sides and the top edge"),
           createMoushiDetail);
// "The controller inserts one batch portrait into `_gMan`", whose figures stand at "design-canvas positions ... made
// for a parent that keeps design y in its place relative to the screen's middle, as `_gMan` of the advisor detail
// screen does"; each figure image is "stretched to 800 by 800".
FABS_PLACE(in("createMoushiDetail", "_gMan")
               .larger(edge::sides | edge::top.onShort(),
                       "the advisor figures, 800 wide, stand across the screen's sides, and the tallest rise above the "
                       "top of a 1334 screen"),
           createMoushi13, createMoushi15, createMoushi17, createMoushi19, createMoushi21, createMoushi23);
// A batch tab, a cell of the bottom strip drawn from its top-left corner.
FABS_PLACE(in("createMoushiDetail", "gBottom/_cusScrollView").origin(0, 0), createTabBtn);
// "The halo row, 750 wide, drawn from its top-left corner"; no list or holder is named for it, so it is shown alone.
FABS_PLACE(row.box(750, 0).origin(0, 0), createMoushiHaloItem);
}  // namespace assets::fabs::home::servantView::mainViewFabs
