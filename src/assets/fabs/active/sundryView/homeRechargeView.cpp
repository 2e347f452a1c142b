// The list of activity banners, in two styles.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::sundryView::homeRechargeView {
namespace {

constexpr Color kSand{225, 199, 169};
constexpr std::string_view kDates = "date: 7.1-7.2";

void addBackground(Handle root, std::string_view path) {
  root.insertWithTag("imgBg", newImage(path)).at(0.5 * W(), 0.5 * H()).sized(750, 1334);
}

void addTimes(Handle group, Num x) {
  group.insertWithTag("_txtTime", newRichText({.text = kDates, .size = 20, .color = kSand})).at(x, -13, Left);
  group.insertWithTag("_txtRemainingTime", newRichText({.text = "time: 152:35:21", .size = 20, .color = kSand}))
      .at(x, 14, {0, 0.55});
}

/// The first style, full screen.
Prefab createMainView() {
  Prefab root;
  addBackground(root, "assets/newImage/scene/homeIcon/bg1.jpg");
  auto banners = newScrollView(
      {.width = 750, .height = 1179, .topPadding = 50, .bottomPadding = 50, .horizontalScrollDisabled = true});
  root.insertWithTag("_scrollView", std::move(banners)).at(-1.7646, 1258.776, BottomLeft);
  root.insertWithTag("imgFade", newImage("assets/newImage/scene/homeIcon/mask1.png"))
      .at(0, 1264.631, BottomLeft)
      .sized(750, 63);
  root.insertWithTag("imgBottom", newImage("assets/newImage/scene/homeIcon/image2.png"))
      .at(0, 1334, BottomLeft)
      .sized(750, 142);
  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/homeIcon/image4.png"))
      .at(375, 78.00513, Top)
      .sized(750, 196);
  return root;
}

/// A banner of the first style, from its top-left corner. A tip may stand in place of its times.
Prefab createItemView() {
  Prefab root;
  auto row = root.insertWithTag("container_1", newContainer(750, 308)).at(375, 0, Top);
  row.insertWithTag("_gImgBg", newGroup()).at(-5, -0.5744934);
  row.insertWithTag("imgStrip", newImage("assets/newImage/scene/homeIcon/image5.png")).at(0, 108).width(720.6588);
  row.insertWithTag("_txtNoTime", newText({.text = "tip:\n", .size = 20, .width = 532.2109, .color = kSand}))
      .at(-349.1595, 108, Left);
  addTimes(row.insertWithTag("_GroupTime", newGroup()).at(0, 107.4791), -349.7225);
  row.insertWithTag("imgFrame", newImage("assets/newImage/scene/homeIcon/image3.png"))
      .at(-375, -154, TopLeft)
      .sized(750, 308);
  row.insertWithTag("_btnGoto", common::newBtn_yellow::createBtn()).at(266.0123, 108.4054);
  row.insertWithTag("_imgRed", newImage(art::redDot)).at(338.4102, 90.0655);
  return root;
}

/// The second style, full screen.
Prefab createMain2View() {
  Prefab root;
  addBackground(root, "assets/newImage/scene/homeIcon/bg2.jpg");
  root.insertWithTag("_scrollView", newScrollView({.width = 750, .height = 1070, .horizontalScrollDisabled = true}))
      .at(-0.6627, 1149.005, BottomLeft);
  root.insertWithTag("imgHeader", newImage("assets/newImage/scene/homeIcon/image7.png"))
      .at(0, 52, TopLeft)
      .sized(750, 222);
  root.insertWithTag("imgBottom", newImage("assets/newImage/scene/homeIcon/image8.png"))
      .at(750.011, 1311.955, BottomRight)
      .sized(750, 273);
  return root;
}

/// A banner of the second style, centred on its origin. Each kind of picture has its own place for the red dot.
Prefab createItem2View() {
  constexpr std::string_view kPlate = "assets/newImage/common/bg/8.png";
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup());
  auto running = root.insertWithTag("_GroupTime", newGroup()).at(0, 100);
  running.insertWithTag("imgPlate", newImage(kPlate)).sized(322.4508, 95.4042);
  addTimes(running, -133.2293);
  auto ended = root.insertWithTag("_GroupEndTime", newGroup()).at(0, 100);
  ended.insertWithTag("imgPlate", newImage(kPlate)).sized(258.252, 46.4909);
  ended.insertWithTag("_txtEndTime", newRichText({.text = kDates, .size = 22, .color = color::warning}));

  auto dots = root.insertWithTag("gRed", newGroup());
  dots.insertWithTag("_imgRed0", newImage(art::redDot)).at(129.1475, -160.8846).hidden();
  dots.insertWithTag("_imgRed11", newImage(art::redDot)).at(139.1473, -150.8846).hidden();
  dots.insertWithTag("_imgRed19", newImage(art::redDot)).at(70.7084, -193.744).hidden();
  dots.insertWithTag("_imgRed20", newImage(art::redDot)).at(62.7945, -171.3802).hidden();
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createItemView, createMain2View, createItem2View);
// The first-style and second-style banner screens, full screen in screen coordinates, every position a fixed design
// position.
FABS_PLACE(screen, createMainView, createMain2View);
// A banner row of the first style, "750 x 308": its container, 750 x 308, is anchored at its top centre at (375, 0),
// so the origin is the row's top-left corner.
FABS_PLACE(in("createMainView", "_scrollView").box(750, 308), createItemView);
// The banner cells of the second style, centred on their origin, the activity's picture there, go one under the
// other on the 750-wide view's centre line.
FABS_PLACE(in("createMain2View", "_scrollView").onCentreLine(), createItem2View);
}  // namespace assets::fabs::active::sundryView::homeRechargeView
