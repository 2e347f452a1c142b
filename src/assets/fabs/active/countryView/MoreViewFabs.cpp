// The country's details and welfare popups and its four figures.
#include "assets/fabs/active/countryView/countryPopup.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::countryView::MoreViewFabs {
namespace {

constexpr double kPlateY = -571.41;

/// Details popup, centred on its origin.
Prefab createMoreBox() {
  constexpr ScrollViewOptions kSection{.width = 640, .horizontalScrollDisabled = true, .isBounceEnabled = true};
  Prefab root = detailSections({.x = 0,
                                .y = kPlateY,
                                .upperHeight = 288,
                                .lowerHeight = 602,
                                .lowerCentre = 718.64,
                                .lowerHeader = 440.99,
                                .nameSize = 24});
  root.insertWithTag("_scrollView2", newCusScrollView(kSection)).at(-320, 440.58, BottomLeft).height(548);
  auto upper = root.insertWithTag("_scrollView", newCusScrollView(kSection)).at(-320, -412.41, TopLeft).height(235);
  upper.insertWithTag("_gBase", newGroup());
  root.insertWithTag("_txtTip", newText({.size = 20, .width = 630.33, .color = {205, 204, 194}}))
      .at(-314.36, 459.54, TopLeft);
  return root;
}

/// Four figures in two rows, around the origin.
Prefab createRoleView() {
  Prefab root;
  auto addFigure = [&](std::string_view tag, int number, Point place, Point shadow) {
    auto figure = root.insertWithTag(tag, newGroup()).at(place).scaled(1.1);
    figure.insertWithTag("img_50", newImage("assets/image/scene/country/other/shadow.png")).at(shadow);
    figure.insertWithTag("img_49", newImage(Joined("assets/image/scene/country/eventType/role", number, ".png")));
  };
  addFigure("Group_49", 1, {-145, -65}, {5, 115});
  addFigure("Group_49_0", 2, {145, -65}, {17, 107.24});
  addFigure("Group_49_1", 3, {-250, 17}, {0, 185.03});
  addFigure("Group_49_2", 4, {250, 17}, {5, 178.39});
  return root;
}

/// Welfare popup, centred on its origin.
Prefab createWelfareView() {
  Prefab root;
  addCountryFrame(root, {0, kPlateY});
  root.insertWithTag("_txtNum", newRichText({.color = {205, 188, 168}})).at(0, -500);
  root.insertWithTag("img_13", newPanel(660, 970)).at(0, 18);
  root.insertWithTag("_cusListView", newColumnList({.width = 655, .height = 960, .lineGap = 2})).at(0, -460, Top);
  return root;
}

/// A welfare entry, 655 x 200 from its top-left corner. The button and the top-level text share one spot.
Prefab createWelfareItem() {
  constexpr RichTextOptions kLine{.size = 22, .anchorX = 0, .color = {233, 245, 254}};
  Prefab root;
  root.insertWithTag("rect_1", newTouchArea(655, 200)).anchor(TopLeft);
  root.insertWithTag("img_26", newImage("assets/newImage/scene/country/image17.png")).at(100, 100);
  root.insertWithTag("img_25", newImage(art::line)).at(327.5, 200);
  root.insertWithTag("_gIcon", newGroup()).at(100, 100);
  root.insertWithTag("_txtName", newRichText({.size = 26, .color = {238, 176, 90}})).at(185, 40, Left);
  root.insertWithTag("_txtCur", newRichText(kLine)).at(185, 92);
  root.insertWithTag("_txtNext", newRichText(kLine)).at(185, 124);
  root.insertWithTag("_txtNeed", newRichText(kLine)).at(185, 156);
  root.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(550, 40);
  root.insertWithTag("_txtMax", newRichText({.color = color::warning})).at(550, 40);
  return root;
}

}  // namespace

FABS_MODULE(createMoreBox, createRoleView, createWelfareView, createWelfareItem);
// The details and welfare pop-ups have their origin at the pop-up's centre.
FABS_PLACE(popup, createMoreBox, createWelfareView);
// "Four role figures": "the controller places and shows it as a whole", and, laid out around x 0, its root belongs
// "at the centre of the place where ... the figures stand"; "where the controller places the role figures group" is
// left open, so it is shown alone.
FABS_PLACE(row, createRoleView);
// A welfare row, 655 by 200, its origin at its top-left corner.
FABS_PLACE(in("createWelfareView", "_cusListView").box(655, 200), createWelfareItem);
}  // namespace assets::fabs::active::countryView::MoreViewFabs
