// The board puzzle with its awards and pass.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/passParts.hpp"

namespace assets::fabs::active::hotdiaryView::hotdiaryFabs {
namespace {

Owned newCentredLine(Num size, Color fill = color::white) {
  return newRichText({.size = size, .color = fill, .align = 0.5});
}

void addScores(Handle root) {
  const StrokeTextOptions label{
      .size = 26, .color = color::lemon, .strokeColor = {99, 54, 49}, .offset = 2, .align = "center"};
  const double tipY = getRelativeOffsetMiddleY(566);
  root.insertWithTag("img_354", newImage("assets/newImage/scene2/hotdiary/image/8.png")).at(608, 198);
  root.insertWithTag("_img_tip3", newImage("assets/newImage/scene/summerPalace/image9/img2.png"))
      .at(650, tipY)
      .scaled(1, 1.2);
  root.insertWithTag("_txt_tip1", newStrokeText(label)).at(608, 109);
  root.insertWithTag("_txt_score1", newCentredLine(26, color::darkOutline)).at(608, 144);
  root.insertWithTag("_txt_disScore", newCentredLine(26, {120, 56, 27})).at(608, 173);
  root.insertWithTag("_txt_tip2", newStrokeText(label)).at(608, 208);
  root.insertWithTag("_txt_score2", newCentredLine(26, color::darkOutline)).at(608, 242);
  root.insertWithTag("_txt_tip3", newCentredLine(24, color::lemon)).at(655, tipY);
}

/// `inwards` is 1 at the left edge and -1 at the right.
void addChoice(Handle root, int number, Num x, int inwards) {
  const Point tip{160 * inwards, 135};
  auto choice = root.insertWithTag(Joined("_g_btn", number), newGroup()).at(x, getRelativeOffsetMiddleY(1149));
  auto addTip = [&](std::string_view tag, std::string_view path) {
    choice.insertWithTag(Joined(tag, number), newImage(path)).at(tip).scaled(1.2 * inwards, 1.2);
  };
  choice.insertWithTag(Joined("img_btn", number, "Touch"), newImage(art::veil))
      .at(60 * inwards, 130)
      .sized(110, 110)
      .alpha255(2);
  addTip("_img_redTip", "assets/newImage/common/other/tipFrame.png");
  addTip("_img_greenTip", "assets/newImage/common/other/tipFrame2.png");
  choice.insertWithTag(Joined("_txt_btn", number), newCentredLine(24, {254, 233, 90})).at(tip);
}

void addSpeaker(Handle root) {
  auto band = root.insertWithTag("_g_container", newContainer(750, 535)).at(375, 72.06, Top);
  band.insertWithTag("_g_role", newGroup()).at(-95, 0);
  auto speech = root.insertWithTag("_g_remove", newGroup()).at(0, getRelativeOffsetMiddleY(1334)).hidden();
  speech.insertWithTag("img_139", newImage("assets/image/image9/image224.png")).at(374.47, -829.1).sized(750, 213);
  speech.insertWithTag("_txt_name", newCentredLine(24)).at(24.81, -913.71, Left);
  speech.insertWithTag("_txt_speak", newCentredLine(24)).at(35.43, -855.07, Left);
  speech.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(639.47, -794.1);
}

/// The game, full screen. The dimming image spares the speaker and the board.
Prefab createGameView() {
  Prefab root;
  root.insertWithTag("img_536", newBackdrop("assets/newImage/scene2/hotdiary/bg/bg2.jpg"));
  addScores(root);
  root.insertWithTag("_g_ani", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  addChoice(root, 1, 686, -1);
  addChoice(root, 2, 64, 1);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 37);
  root.insertWithTag("_img_mask", newBackdrop(art::veil)).alpha(0.6).hidden();
  addSpeaker(root);

  auto board = root.insertWithTag("g_boardNode", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  board.insertWithTag("_img_touch", newImage(art::veil)).at(375, 680, Top).sized(570, 528).alpha255(2);
  for (const char* layer : {"_g_bottom", "_g_board"}) board.insertWithTag(layer, newGroup()).at(92, 683);
  root.insertWithTag("_g_aniLayer", newGroup());
  return root;
}

/// An object on the board with its number, centred on its origin.
Prefab createObjectItem() {
  Prefab root;
  root.insertWithTag("_g_icon", newGroup());
  root.insertWithTag("img_5", newImage("assets/newImage/scene2/hotdiary/image/7.png")).at(49, -42);
  root.insertWithTag("_txt_id", newText({.text = "0", .size = 38, .color = color::ink})).at(49, -44);
  return root;
}

/// Award popup whose tabs are a list, full screen.
Prefab createRankAwardView() {
  const families::AwardPopup look{.title = families::AwardTitle::none,
                                  .panelWidth = 709,
                                  .panelHeight = 1145,
                                  .tags = families::snakeCaseAwardTags("img_contentBg", "_img_buttomBg")};
  const double listHeight = getRelativeOffsetY(1136);
  const CusListOptions tabs{
      .width = 700, .height = 70, .itemWidth = 164, .itemHeight = 70, .lineGap = 0, .columnGap = 0};
  const CusListOptions firstList{
      .width = 703, .height = listHeight, .hAlign = 1, .topPadding = 5, .isBounceEnabled = true};
  const CusListOptions secondList{
      .width = 709, .height = listHeight, .hAlign = 2, .lineGap = 20, .topPadding = 20, .isBounceEnabled = true};

  Prefab root;
  families::addAwardBackdrop(root, {374.61, 0.4985}, "img_bg");
  families::addAwardPanel(root, look).at(375, 164);
  families::addAwardStrip(root, look);
  root.insertWithTag("_rt_1", newRect({709, getRelativeOffsetHeight(1142), {64, 26, 9}})).at(375, 166, Top);
  families::addAwardTopBar(root, look);
  root.insertWithTag("_bm_title", newPopupTitle(48)).at(375, 32);
  root.insertWithTag("_cl_view3", newRowList(tabs)).at(375, 166, Bottom);
  root.insertWithTag("_g_content", newGroup()).at(375, 168);
  root.insertWithTag("_cl_view", newColumnList(firstList)).at(375, 168, Top);
  root.insertWithTag("_cl_view2", newColumnList(secondList)).at(375, 170, Top);
  root.insertWithTag("_g_bottom", newGroup());
  return root;
}

/// One of those tabs, centred on its origin.
Prefab createBtnItem() {
  const ButtonOptions tab{.default_ = art::tabButton,
                          .over = "assets/newImage/common/button/btn6_over.png",
                          .text = "tab1",
                          .size = 28,
                          .defaultColor = color::tab,
                          .overColor = color::tabPressed};
  Prefab root;
  root.insertWithTag("_btn_tab", newButton(tab));
  root.insertWithTag("_img_red", newImage(art::redCount)).at(71, -25);
  return root;
}

/// Score achievement row, around its origin.
Prefab createAchieveItem() { return families::scoreAchievementRow(); }

/// What an object scores, centred on its origin.
Prefab createScorePerviewItem() {
  Prefab root;
  root.insertWithTag("img_bg", newSprite9Image({"assets/newImage/scene2/hotdiary/image/1.png", {35, 35, 35, 35}}));
  root.insertWithTag("_g_objectIcon", newGroup()).at(-260, -28);
  root.insertWithTag("_txt_name", newText({.size = 26, .color = color::ink})).at(-260, 68);
  root.insertWithTag("_txt_info", newText({.width = 420, .color = color::ink})).at(-122, -82, TopLeft);
  root.insertWithTag("_txt_score", newText({.color = color::body})).at(-122, 77, Left);
  return root;
}

/// The banner at the end of a game, in screen coordinates.
Prefab createEndGameView() {
  Prefab root;
  root.insertWithTag("_img_bg", newSprite9Image({art::banner, {350, 0, 50, 0}, 750, 514})).at(375, 387.07, Top);
  root.insertWithTag("_bm_title", newBMText({.size = 50, .font = font::rewardTitle})).at(375, 564);
  root.insertWithTag("img_262", newImage("assets/newImage/common/bg/7.png")).at(375, 619);
  root.insertWithTag("_txt_txt", newRichText({.size = 26, .color = color::lemon, .align = 0.5, .yDis = "10"}))
      .at(375, 618);
  root.insertWithTag("_txt_info", newRichText({.width = 700, .color = color::lemon, .align = 0.5, .yDis = "10"}))
      .at(375, 686);
  root.insertWithTag("_txt_tip", newRichText({.size = 26, .width = 700, .color = color::lemon, .align = 0.5}))
      .at(375, 862, Top);
  root.insertWithTag("_g_reward", newGroup()).at(375, 734);
  return root;
}

/// Popup for a board with no move left, in screen coordinates.
Prefab createDeadlockView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 426})).at(375, 474, Top);
  root.insertWithTag("imgBase", newPanel(656, 260)).at(375, 512, Top);
  root.insertWithTag("_txt_tip1", newCentredLine(26, color::body)).at(375, 580);
  root.insertWithTag("_txt_tip2", newCentredLine(26, color::body)).at(170, 640, Left);
  root.insertWithTag("_txt_tip3", newCentredLine(26, color::body)).at(440, 640, Left);
  root.insertWithTag("_txt_tip4", newCentredLine(26, color::body)).at(375, 702);
  root.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(550, 827);
  root.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(200, 827);
  return root;
}

/// Popup for choosing a role, in screen coordinates.
Prefab createChoseView() {
  constexpr CusListOptions kList{
      .width = 652, .height = 1037, .hAlign = 1, .topPadding = 10, .bottomPadding = 10, .isBounceEnabled = true};
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox1166::createCommonBox946()).at(375, 134);
  root.insertWithTag("_bm_title", newBMText({.text = "Command"})).at(375, 134);
  root.insertWithTag("img_69", newPanel(656, 1045)).at(373.39, 189, Top);
  root.insertWithTag("_cl_view", newColumnList(kList)).at(375, 193, Top);
  return root;
}

/// A role in that list, centred on its origin. The narrow name wraps into a column.
Prefab createChoseItem() {
  const TextOptions name{.text = "Text", .size = 26, .width = 50, .color = {253, 246, 215}, .align = "center"};
  Prefab root;
  root.insertWithTag("img_bg_0", newImage("assets/newImage/scene2/hotdiary/image/5.png"));
  auto window = root.insertWithTag("container_9", newContainer(500, 186));
  window.insertWithTag("_g_role", newGroup()).at(0, 75).scaled(0.44);
  window.insertWithTag("img3", newImage("assets/newImage/common/box/box3.png")).at(-203, -93, Top).scaled(0.7);
  window.insertWithTag("_txt_name", newText(name)).at(-203, -67, Top);
  root.insertWithTag("_img_chose", newImage("assets/newImage/common/other/tipBg.png")).at(210, 62);
  root.insertWithTag("_txt_chose", newCentredLine(26, color::name)).at(210, 60);
  root.insertWithTag("_btn_chose", common::newBtn_yellow::createBtn()).at(210, 62);
  return root;
}

constexpr std::string_view kPassHead = "assets/newImage/scene2/hotdiary/image/4.png";
constexpr std::string_view kPassHeadCaption = "assets/newImage/scene2/hotdiary/language/2.png";

/// Each track's title twice, plain and red; the controller shows one.
void addTrackTitles(Handle root, Num y) {
  const StrokeTextOptions red{
      .size = 27, .color = {255, 99, 84}, .strokeColor = {84, 19, 8}, .offset = 2, .align = "center"};
  root.insertWithTag("_txt_1", newCentredLine(27, color::lemon)).at(198, y);
  root.insertWithTag("_txt_2", newCentredLine(27, color::lemon)).at(505, y);
  root.insertWithTag("_txt_3", newStrokeText(red)).at(198, y);
  root.insertWithTag("_txt_4", newStrokeText(red)).at(505, y);
}

/// Popup that sells the pass, in screen coordinates.
Prefab createBuyPassView() {
  constexpr std::string_view kArrow = "assets/newImage/common/other/leftArror3.png";
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene2/hotdiary/image/3.png")).at(375, 614).sized(750, 1023);
  root.insertWithTag("img_6", newImage("assets/newImage/common/button/btn92.png")).at(375, 876);
  root.insertWithTag("img_53", newImage("assets/newImage/scene2/hotdiary/language/1.png")).at(388, 242);
  root.insertWithTag("img_254", newImage(kPassHead)).at(362, 365);
  root.insertWithTag("img_141", newImage(kPassHeadCaption)).at(252, 346);
  root.insertWithTag("img_7", newImage(kArrow)).at(563, 876, Right).rotated(180);
  root.insertWithTag("img_8", newImage(kArrow)).at(188, 876, Right);
  addTrackTitles(root, 396);
  root.insertWithTag("_txt_tip2", newText({.color = color::body})).at(375, 1124);
  root.insertWithTag("_txt_price", newText({.size = 36, .color = color::highlight})).at(375, 876);
  root.insertWithTag("_btn_buy", common::newBtn_yellow::createBtn()).at(375, 995);
  root.insertWithTag("_btn_close", newTintButton(families::kPassCloseButton)).at(665, 456).mirrored();
  auto tabs = root.insertWithTag("g_tab", newGroup()).at(375.47, 674.67);
  families::addPassTabs(tabs, "assets/newImage/common/button/btn91.png", "assets/newImage/common/button/btn91_over.png",
                        -153);
  families::addPassRewardPreview(root, "_cs_reward", {375, 552});
  return root;
}

Owned newColumnHead(Num size, Align align = {}, Num width = natural) {
  return newStrokeText({.text = "Text",
                        .size = size,
                        .width = width,
                        .color = {87, 72, 57},
                        .strokeColor = {237, 222, 201},
                        .offset = 2,
                        .align = align});
}

/// The pass and its levels, in screen coordinates.
Prefab createPassView() {
  constexpr std::string_view kClose = "assets/image/scene2/shopping/btn/btn2.png";
  constexpr CusListOptions kLevels{
      .width = 625, .height = 714, .itemWidth = 625, .itemHeight = 128, .lineGap = 0, .columnGap = 0};
  Prefab root;
  root.insertWithTag("img_211", newImage("assets/newImage/scene2/hotdiary/image/2.png")).at(375, 684).sized(750, 1148);
  root.insertWithTag("_img_touch", newImage(art::veil)).at(375, 401, Top).sized(680, 850).alpha255(2);
  root.insertWithTag("img_1", newImage("assets/newImage/scene2/hotdiary/language/3.png")).at(250, 219);
  root.insertWithTag("img_254_0", newImage(kPassHead)).at(362, 345);
  root.insertWithTag("img_141_0", newImage(kPassHeadCaption)).at(253, 326);
  root.insertWithTag("img_2", newImage("assets/image/bg/bg238.png")).at(375, 418).scaled(1.2, 0.5).alpha(0.6);
  root.insertWithTag("_img_lock2", newImage(families::kPassLock)).at(440, 477);
  addTrackTitles(root, 376);
  root.insertWithTag("_txt_tip1", newColumnHead(24, "center")).at(134.71, 477);
  root.insertWithTag("_txt_tip0", newColumnHead(22, "center", 60)).at(262, 474);
  root.insertWithTag("_txt_tip2", newColumnHead(24)).at(455, 477, Left);
  root.insertWithTag("_txt_tip3", newText({.color = color::body})).at(375, 418);
  root.insertWithTag("_cl_view", newColumnList(kLevels)).at(375, 514, Top);
  root.insertWithTag("_btn_close", newShrinkButton(kClose, 0.9)).at(700, 453).mirrored();
  return root;
}

/// The bars reach the row's edges, so that they join into one line down the list.
void addLevelColumn(Handle row) {
  constexpr RectOptions kTrack{14, 38, {38, 27, 16}};
  auto track = row.insertWithTag("g_probg", newGroup()).at(198, 64);
  track.insertWithTag("_img_probg1", newRect(kTrack)).at(0, -45).alpha255(127);
  track.insertWithTag("_img_probg3", newRect(kTrack)).at(0, 26, Top).alpha255(127);
  track.insertWithTag("_img_probg2", newImage("assets/newImage/scene/nineSnakeWar/image/img13.png"));

  constexpr RectOptions kFill{8, 38, {123, 229, 130}};
  auto fill = row.insertWithTag("_g_pro", newGroup()).at(198, 0);
  fill.insertWithTag("_img_pro1", newRect(kFill)).at(0, 19);
  fill.insertWithTag("_img_pro3", newRect(kFill)).at(0, 89.18, Top);
  fill.insertWithTag("img_pro2_1", newImage("assets/newImage/scene/nineSnakeWar/image/img22.png")).at(0, 64);
  fill.insertWithTag("_img_pro2", newImage("assets/newImage/scene/nineSnakeWar/image/img23.png")).at(0, 64);

  auto newLevel = [](Color inside, Color outline) {
    return newStrokeText({.text = "0", .size = 32, .color = inside, .strokeColor = outline, .align = "center"});
  };
  row.insertWithTag("_txt_index1", newLevel(color::white, {141, 115, 96})).at(198, 64);
  row.insertWithTag("_txt_index2", newLevel({118, 60, 34}, {255, 243, 220})).at(198, 64);
}

/// One level of the pass, from its top-left corner.
Prefab createGiftItem() {
  Prefab root;
  root.insertWithTag("img_212_0", newImage("assets/newImage/common/other/passItemButtom1.png")).anchor(TopLeft);
  root.insertWithTag("_img_itemBg", newImage("assets/newImage/common/other/passItemButtom2.png")).anchor(TopLeft);
  families::addPassAwardSlots(root, {62, 316, 435, 554});
  addLevelColumn(root);
  return root;
}

}  // namespace

FABS_MODULE(createGameView, createObjectItem, createRankAwardView, createBtnItem, createAchieveItem,
            createScorePerviewItem, createEndGameView, createDeadlockView, createChoseView, createChoseItem,
            createBuyPassView, createPassView, createGiftItem);
// The game, on its full-screen background "at (375, `getRelativeOffsetMiddleY(667)`)", its panels at their design
// places.
FABS_PLACE(screen, createGameView);
// The end banner, "a banner across the screen, with no frame, dimming layer or close button", in screen coordinates.
FABS_PLACE(screen, createEndGameView);
// The no-move popup, "drawn without the shared frame", its panel "anchored at its top centre at (375, 474)".
FABS_PLACE(screen, createDeadlockView);
// The role choice popup, "the 1166-high frame at (375, 134)", in screen coordinates.
FABS_PLACE(screen, createChoseView);
// The pass offer and the pass panel, each on its own art, "laid out in screen coordinates, with no dimming layer".
FABS_PLACE(screen, createBuyPassView, createPassView);
// The score achievement row, "on a plate 690 x 305 whose top edge lies at y -187.5", names no list.
FABS_PLACE(row.box(690, 305, 345, 187.5), createAchieveItem);
// "A full-screen popup": its background "at (374.61, 0.4985 × `_H`)", its content panel under the top bar.
FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// "One tab of the tab strip, centred on its origin", the strip's "items 164 x 70".
FABS_PLACE(in("createRankAwardView", "_cl_view3").box(164, 70, 82, 35), createBtnItem);
// The choice list's "rows of `createChoseItem`", "a choice row on the image ... centred on the origin", its figure
// clipped to "a container 500 x 186 centred on the origin"; no size of the row is given.
// "A choice row on the image ... centred on the origin", its figure's container "500 x 186 centred on the origin": the
// origin stands on the 652-wide list's centre line.
FABS_PLACE(in("createChoseView", "_cl_view").box(652, 0).centredOnOrigin(), createChoseItem);
// One level of the pass, 625 by 128, whose origin is its top-left corner.
FABS_PLACE(in("createPassView", "_cl_view").box(625, 128), createGiftItem);
// `_g_board` holds "the board's objects"; their grid and pitch are left open: "the layout fixes the touch image (570 x
// 528) and the layers' origin (92, 683), nothing more". The layers stand at the board's top-left corner, and an object
// is "an empty icon group at the origin and, at its top right, a number on the plain-tagged badge ... at (49, −42)".
// Where the controller sets the objects is left to it: an object stands at the board's corner until the controller
// places it.
FABS_PLACE(in("createGameView", "_g_board"), createObjectItem);
// "A score preview row", its plate "centred on the origin"; "which rows fill `_cl_view` and `_cl_view2` of the award
// popup" is left open.
FABS_PLACE(row.centredOnOrigin(), createScorePerviewItem);
}  // namespace assets::fabs::active::hotdiaryView::hotdiaryFabs
