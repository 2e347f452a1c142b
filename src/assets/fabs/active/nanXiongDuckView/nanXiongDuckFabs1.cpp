// The duck event's main screen.
#include "assets/fabs/active/drawParts.hpp"

namespace assets::fabs::active::nanXiongDuckView::nanXiongDuckFabs1 {
namespace {

using namespace draws;

// Offsets from the middle of the tab group, two to a row. The order sets the numbering: the first
// point becomes `_btn_tab1`, and the last two run right to left, so tab 5 stands at x 100 and tab
// 6 at x -100.
constexpr Point kTabPlaces[] = {{-250, -170}, {250, -170}, {-275, 70}, {275, 70}, {100, -280}, {-100, -280}};

// Takes a signed distance from the middle of the 1334-high design canvas, negative meaning above
// it: -404 is passed on as 263, and 437 as 1104.
double belowMiddle(double distance) { return getRelativeOffsetMiddleY(667 + distance); }

void addTabs(Handle root) {
  auto tabs = root.insertWithTag("_g_options", newGroup()).at(375, belowMiddle(0));
  int number = 1;
  for (Point place : kTabPlaces) {
    auto tab = newButton({.default_ = "assets/newImage/scene/nanXiongDuck/image/img3.png",
                          .text = Joined("tab", number),
                          .size = 34,
                          .defaultColor = color::lemon,
                          .isStroke = true,
                          .strokeColor = {36, 25, 21},
                          .strokeOffset = 2});
    // The label above has already read `number`, so the increment waits until here, where the tag
    // takes the same value.
    tabs.insertWithTag(Joined("_btn_tab", number++), std::move(tab)).at(place);
  }
  // This mark belongs to the group, not to a button. It lies 46 right of and 45 above the centre
  // of `_btn_tab5`, so moving that tab means moving the mark too.
  tabs.insertWithTag("_img_red5", newImage(art::redCount)).at(146, -325);
}

void addEntries(Handle root) {
  constexpr std::string_view kDisc = "assets/newImage/scene/nanXiongDuck/btn/btn1.png";
  auto entries = root.insertWithTag("_g_btn", newGroup()).at(375, belowMiddle(437));
  auto lottery = entries.insertWithTag("_g_lottery", newGroup()).at(-180, 0);
  lottery.insertWithTag("img_1", newImage(kDisc));
  lottery.insertWithTag("_bm_lottery", newBMText({.size = 50, .font = font::activeTip}));
  lottery.insertWithTag("_img_lotteryRed", newImage(art::redCount)).at(60, -60);
  auto code = entries.insertWithTag("_g_exchangeCode", newGroup()).at(180, 0);
  code.insertWithTag("img_1", newImage(kDisc));
  code.insertWithTag("_bm_exchangeCode", newBMText({.size = 50, .font = font::activeTip, .charSpace = -10}));
}

void addAnswers(Handle root) {
  constexpr Face kPlate{"assets/newImage/scene/heroPK/image/image17.png", {25, 150, 25, 150}, 440};
  auto answers = root.insertWithTag("_g_optionBtn", newGroup()).at(375, belowMiddle(450));
  for (int i = 1; i <= 3; ++i) {
    // Centres the three answers on the group: i = 1, 2, 3 gives y -102, 0 and 102.
    auto answer = answers.insertWithTag(Joined("_g_optionBtn", i), newGroup()).at(0, 102 * (i - 2));
    answer.insertWithTag(Joined("btn_", i), newButton({kPlate, kPlate}));
    answer.insertWithTag(Joined("txt_", i),
                         newText({.text = i == 1 ? "txt" : kPlaceholder, .size = 23, .color = color::name}));
  }
}

/// Main screen, full screen. The two entries and the three answers share their place at the bottom.
Prefab createMainView() {
  // Each height serves both a backing picture and a text. The two are separate children of the
  // root, so sharing the value is what keeps them aligned.
  const double timeY = belowMiddle(-404), tipY = belowMiddle(197);
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/nanXiongDuck/bg/bg1.jpg")).height(1623);
  auto window = root.insertWithTag("_g_container", newContainer(600, 450)).at(375, 669);
  window.insertWithTag("_img_role", newImage("assets/newImage/scene/krvWorld/image/img22.png")).at(0, 25);
  root.insertWithTag("imgTimeBg", newImage(art::shade)).at(375, timeY).height(100).scaled(0.8, 0.3);
  root.insertWithTag("img_1", newImage(art::plate)).at(375, tipY).width(350);
  root.insertWithTag("_g_title", newGroup()).at(375, belowMiddle(-523));
  addTabs(root);
  addEntries(root);
  addAnswers(root);
  // Placed at a plain y of 38, so it keeps to the top edge, while the parts placed through
  // `belowMiddle` follow the screen's middle.
  root.insertWithTag("_g_top", common::topView7::createTopView()).at(375, 38);
  root.insertWithTag("_txt_tip", newCentredText({.color = {255, 255, 240}})).at(375, tipY);
  root.insertWithTag("_txt_time", newCentredText({.color = color::body})).at(375, timeY);
  root.insertWithTag("_g_chat", newGroup()).at(575, belowMiddle(-223));
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// The duck event's main screen, a figure amid a full-screen background, kept relative to the screen's middle.
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::active::nanXiongDuckView::nanXiongDuckFabs1
