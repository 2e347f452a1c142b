// A venue of the pageant.
#include <span>

#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::showView::showPlaceViewFabs {
namespace {

// The candidates' places, by their numbers from 1.
constexpr Point kBackPlaces[] = {
    {-99.38, -60.12}, {-79.25, -105.03}, {110.39, -61.54},  {96.33, -106.03},
    {78.8, -154.72},  {-67.94, -155.65}, {-52.44, -194.34}, {66.15, -190.45},
};
constexpr Point kFrontPlaces[] = {
    {-2.76, 47.51}, {-153.09, 38.89}, {171.36, 48.93},  {-119.8, -23.17}, {145.15, -27.56},
    {3.11, -26},    {-98.52, -60.69}, {123.73, -66.61}, {16.68, -49.97},
};

/// From the highest number down, so that the nearest are in front.
void addCandidatePlaces(Handle group, std::span<const Point> places) {
  for (std::size_t number = places.size(); number > 0; --number) {
    group.insertWithTag(Joined("g_", number), newGroup()).at(places[number - 1]);
  }
}

void addFigures(Handle root) {
  auto back = root.insertWithTag("_gGeGe1", newGroup()).at(373.68, 703.33);
  back.insertWithTag("_imgShadow", newImage("assets/image/scene2/show/other/shadow1.png"))
      .at(37.39, -118.41, {0.4739, 0.4799})
      .hidden();
  addCandidatePlaces(back, kBackPlaces);
  auto front = root.insertWithTag("_gGeGe2", newGroup()).at(372.33, 753.57);
  front.insertWithTag("_imgShadow", newImage("assets/image/scene2/show/other/shadow2.png")).at(68.02, -18.31).hidden();
  addCandidatePlaces(front, kFrontPlaces);

  auto men = root.insertWithTag("_gMan", newGroup()).at(0.5 * W(), 667);
  men.insertWithTag("g1", newGroup()).at(-131.36, 36.97).scaled(0.8);
  men.insertWithTag("g2", newGroup()).at(95.37, 50.97).scaled(0.78).mirrored();
  men.insertWithTag("g3", newGroup()).at(-181.64, 181.79).scaled(0.95);
  men.insertWithTag("g4", newGroup()).at(-39.09, 108.47).scaled(0.87);
  men.insertWithTag("g5", newGroup()).at(180.47, 162.14).scaled(0.94);
  men.insertWithTag("g6", newGroup()).at(-106.29, 263.2).scaled(1.06);
  men.insertWithTag("g7", newGroup()).at(111.36, 267.87).scaled(1.06);
}

Owned newTotal(std::string_view text) { return newText({.text = text, .size = 22, .color = color::name}); }

/// The venue, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("gImgBg", newGroup()).at(375, 667);
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/common/box/35.png")).anchor(TopLeft).sized(750, 78);
  root.insertWithTag("img_1", newImage("assets/newImage/common/box/3.png")).at(0.5 * W(), 33.59);
  root.insertWithTag("gImgTitle", newGroup()).at(375, 42);
  addFigures(root);

  auto info = root.insertWithTag("gInfo", newGroup()).at(375, 368.42);
  info.insertWithTag("imgTopBg", newImage("assets/image/scene2/show/image/image6.png")).at(0, -92).height(348);
  info.insertWithTag("_txtType", newTotal("选取")).at(-275, -235, Left);
  info.insertWithTag("_txtNum", newTotal("参选人数：")).at(54.38, -235, Left).scaled(0.9406, 1);
  info.insertWithTag("_txtAttr", newTotal("参赛总属性：")).at(-275, -202, Left);
  info.insertWithTag("_txtShowNum", newTotal("秀场声援总分：")).at(55, -202, Left).scaled(0.9406, 1);
  root.insertWithTag("_gPropNotice", newGroup());
  root.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn50.png"))
      .at(W(), 0.01 * H(), TopRight);
  return root;
}

/// A marker by the origin, under a bubble of five lines.
Prefab createInfoView() {
  Prefab root;
  root.insertWithTag("_imgMark", newImage("assets/image/scene2/show/image/img37.png")).at(23.94, 0.73);
  auto bubble = root.insertWithTag("_gTip", newGroup()).at(124.23, -106.95);
  bubble
      .insertWithTag("imgBg",
                     newSprite9Image({"assets/image/scene2/show/image/img36.png", {108, 106, 106, 108}, 268.93}))
      .at(-108, 0, Left);
  auto lines = bubble.insertWithTag("Group_27", newGroup());
  lines.insertWithTag("_rtxt1", newRichText()).at(-93.4, -79, Left);
  int number = 1;
  for (double y : {-42.58, -7.65, 27.27, 62.19}) {
    lines.insertWithTag(Joined("_rtxt", ++number), newRichText({.size = 22})).at(-93.4, y, Left);
  }
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createInfoView);
// The venue view, full screen with its own title strip and close button.
FABS_PLACE(screen, createMainView);
// "A marker with a five-line bubble, placed by the controller over a screen", with its "origin at the marker"; no
// screen or point is named, so it is shown alone.
FABS_PLACE(row, createInfoView);
}  // namespace assets::fabs::active::showView::showPlaceViewFabs
