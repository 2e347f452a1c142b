// The pageant's main screen.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/classicControls.hpp"

namespace assets::fabs::active::showView::showViewFabs {
namespace {

constexpr std::string_view kStory =
    "大昭五年，风调雨顺，国泰平安。然，宫中主位空缺，圣上徒弟单薄故奉太后懿旨召开选秀大典，向朝中大臣广招贤女入宫选秀…";
// Shared by `_btnSupport` and `imgBtnShow_415`, so a new picture here changes both buttons.
constexpr std::string_view kRoundButton = "assets/image/scene2/show/button/btn2.png";

/// The parts lie from `place`.
struct Venue {
  // `place` is measured from the `gBuild` group in `createMainView`; the other four points are
  // measured from `place`, so moving a venue means changing `place` alone.
  Point place, building, plate, tip, stamp;
  // Rows that leave out the sixth value keep their stamp centred on its point; the third and
  // fourth venues set their own anchor.
  Anchor stampAnchor = Center;
};

// A row's position is its number, which picks both the group tag and the building picture, so
// reordering rows renames groups and swaps art. The fourth row becomes `gBuild4` with `4.png`, at
// (375 - 164.39, 667 + 114.24) = (210.61, 781.24) on the screen.
constexpr Venue kVenues[] = {
    {{13.64, -331.19}, {-2.14, 9}, {1.65, 93.25}, {-104.63, -17.78}, {-113.78, 91.21}},
    {{-202.73, -114.74}, {3.11, 6.63}, {10.69, 105.86}, {-108, 0}, {-103.33, 105.44}},
    {{231, -79.94}, {-3.87, 17.79}, {3.31, 104.79}, {-113, 0}, {114.11, 100.47}, {0.4561, 0.4512}},
    {{-164.39, 114.24}, {-1.45, 21.58}, {-11.92, 130.6}, {-122, 23}, {-152.19, 99.24}, {0.2213, 0}},
    {{149.49, 131.97}, {5.44, 28.23}, {35.59, 111.66}, {-82, 0}, {144.01, 112.54}},
};

// Hiding works on two levels: showing the group reveals the info plate, but the building picture
// and the status stamp each stay hidden until shown themselves.
void addVenue(Handle map, int number, const Venue& venue) {
  auto group = map.insertWithTag(Joined("gBuild", number), newGroup()).at(venue.place).hidden();
  group.insertWithTag("imgBuild", newImage(Joined("assets/image/scene2/show/type/build/", number, ".png")))
      .at(venue.building)
      .hidden();
  group.insertWithTag("imgInfo", newImage("assets/image/scene2/show/image/image2.png")).at(venue.plate);
  group.insertWithTag("_gTip", newGroup()).at(venue.tip);
  group.insertWithTag("_imgStatus", newImage("assets/image/scene2/show/other/ing.png"))
      .at(venue.stamp, venue.stampAnchor)
      .hidden();
}

// Both groups stand on the same point and start hidden, so showing them together would draw one
// over the other.
void addMiddleButtons(Handle root) {
  auto support = root.insertWithTag("gBtnSupport", newGroup()).at(375, 959).hidden();
  support.insertWithTag("_btnSupport", newOverButton(kRoundButton));
  support.insertWithTag("btnTip", newImage("assets/image/scene2/show/tip/tip2.png"));

  // The buttons and tips inside are hidden too, so showing this group alone displays nothing; the
  // `_424` or `_415` pair must be shown as well.
  auto show = root.insertWithTag("gBtnShow", newGroup()).at(375, 959).hidden();
  show.insertWithTag("imgBtnShow_424", newOverButton("assets/image/scene2/show/button/btn11.png"))
      .at(0, -17)
      .sized(173.1, 202.13)
      .hidden();
  show.insertWithTag("imgBtnTip_424", newImage("assets/image/scene2/show/tip/tip14.png")).sized(82.83, 81.36).hidden();
  show.insertWithTag("imgBtnShow_415", newOverButton(kRoundButton)).hidden();
  show.insertWithTag("imgBtnTip_415", newImage("assets/image/scene2/show/tip/tip11.png")).hidden();
}

void addBottomPanel(Handle root) {
  auto newLabel = [](std::string_view text) { return newText({.text = text, .size = 22, .color = color::paleBlue}); };
  // Only the server list passes a width: 550 from x -223 ends at 327, inside the panel's right
  // edge at 375.
  auto newValue = [](Num width = {}) {
    return newText({.text = "", .size = 22, .width = width, .color = color::green});
  };
  // The 273-high plate is centred here, so it ends at 1202 + 136.5 = 1338.5, just past the 1334
  // design height.
  auto panel = root.insertWithTag("gDown", newGroup()).at(375, getRelativeOffsetY(1202));
  panel.insertWithTag("imgBg", newImage("assets/image/scene2/show/image/image4.png")).sized(750, 273);
  panel.insertWithTag("txtTimeInfo", newLabel("活动时间：")).at(-330, -116, TopLeft);
  panel.insertWithTag("txtJoinArea", newLabel("参赛区服：")).at(-330, -56, TopLeft);
  // Values start where their labels end: five full-width characters at size 22 take about 110 from
  // x -330, hence -223, and the six-character countdown label needs -203. A longer label needs its
  // value moved.
  panel.insertWithTag("_txtTime", newValue()).at(-223, -116, TopLeft);
  panel.insertWithTag("_txtRemainTimeInfo", newLabel("活动倒计时：")).at(-330, -86, TopLeft);
  panel.insertWithTag("_txtRemainTime", newValue()).at(-203, -86, TopLeft);
  panel.insertWithTag("_txtJoinArea", newValue(550)).at(-223, -56, TopLeft);

  auto support = panel.insertWithTag("_gBtnSupport2", newGroup()).at(-210, 95).hidden();
  families::addClassicButton(support, "_btnSupport2", "txtTip", "前往声援");
  auto messages = panel.insertWithTag("_gBtnMessage", newGroup()).at(111, 95);
  families::addClassicButton(messages, "_btnMessage", "txtTip", "我的消息");
  messages.insertWithTag("_imgRed1", newImage(art::redDot)).at(70.85, -28.65).hidden();
  auto awards = panel.insertWithTag("_gBtnAward", newGroup()).at(281, 95);
  families::addClassicButton(awards, "_btnAward", "txtTip", "选秀奖励");
  awards.insertWithTag("_imgRed2", newImage(art::redDot)).at(71.93, -29.54).hidden();
}

/// Main screen. The five venues start hidden; the fields `_gTip` and `_imgStatus` are those of the last.
Prefab createMainView() {
  // Shared by the plate and the text so that they stay concentric; the 666.11-wide text leaves
  // about 20 of the 707.64-wide plate on each side.
  const Point story{0.5 * W(), 0.1217 * H()};
  Prefab root;
  // Insertion order is drawing order, so the background comes first and the buttons and bottom
  // panel last.
  root.insertWithTag("_gBg", newGroup()).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("_gYun", newGroup()).at(375, 44);
  root.insertWithTag("_gTop", common::topView2::createTopView()).at(375, 45);
  root.insertWithTag("imgTextBg", newImage("assets/image/scene2/show/image/image1.png")).at(story).width(707.64);
  root.insertWithTag("_txtTip",
                     newText({.text = kStory, .size = 18, .width = 666.11, .color = color::body, .align = "center"}))
      .at(story);

  // This centre is fixed while the background's follows `H()`, so on a taller screen the venues
  // keep their distance from the top.
  auto map = root.insertWithTag("gBuild", newGroup()).at(375, 667);
  int number = 0;
  for (const Venue& venue : kVenues) addVenue(map, ++number, venue);
  root.insertWithTag("gBuild2", newGroup()).at(383, 638);
  root.insertWithTag("_gTree", newGroup()).at(375, 667);
  root.insertWithTag("gBuildTip", newGroup()).at(550, 334);
  root.insertWithTag("_gNotice", newGroup()).at(375, 97);
  addMiddleButtons(root);
  addBottomPanel(root);
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// The pageant's main screen, full screen under its top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom panel reaches 5 below the bottom edge"), createMainView);
}  // namespace assets::fabs::active::showView::showViewFabs
