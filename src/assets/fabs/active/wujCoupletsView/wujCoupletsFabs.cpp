// The couplets duel: the stage, its guides and its rank awards.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::wujCoupletsView::wujCoupletsFabs {
namespace {

constexpr Insets kBarFrameInsets{17, 19, 17, 19};

/// Only the fill shows: the frame is an image of its own.
Owned newBareBar(std::string_view fill, Num width) {
  return newProgress({.sBgPath = "assets/newImage/scene/chickenBattle/other/imgNone.png",
                      .sProgressPath = fill,
                      .iBgWidth = width,
                      .tBgEdge = {9, 8, 9, 8}});
}

Owned newBarValue() { return newStrokeText({.size = 26, .offset = 2, .align = "center"}); }

void addBackground(Handle root) {
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/wujCouplets/bg/1.jpg"));
  root.insertWithTag("img_113", newImage("assets/newImage/scene/wujCouplets/image/image17.png"))
      .at(375, 400)
      .sized(750, 363);
  root.insertWithTag("img_113_0", newImage("assets/newImage/scene/wujCouplets/image/image18.png"))
      .at(375, getRelativeOffsetY(1022))
      .sized(750, 376);
  root.insertWithTag("img_112", newImage("assets/newImage/scene/wujCouplets/bg/3.png")).at(375, 137).sized(750, 274);
}

/// One line of the couplet on a scroll that has yet to be unrolled.
void addVerse(Handle root, std::string_view tag, Num x) {
  auto scroll = root.insertWithTag(tag, newGroup()).at(x, 274);
  scroll.insertWithTag("img_1", newImage("assets/newImage/scene/wujCouplets/image/image11.png"))
      .at(0, 7, Top)
      .height(35);
  scroll.insertWithTag("img_0", newImage("assets/newImage/scene/wujCouplets/image/image9.png")).at(0, -31.5, Top);
  scroll.insertWithTag("img_2", newImage("assets/newImage/scene/wujCouplets/image/image10.png")).at(0, 548, Top);
  scroll.insertWithTag("bm_txt", newBMText({.size = 36, .font = font::zxTitle})).at(0, 330);
}

void addUpperScene(Handle root) {
  auto left = root.insertWithTag("_g_left", newGroup());
  left.insertWithTag("img_1", newImage("assets/newImage/scene/wujCouplets/image/image2.png")).at(150, 140);
  left.insertWithTag("img_2", newImage("assets/newImage/scene/wujCouplets/image/image1.png")).at(120, 150);
  auto right = root.insertWithTag("_g_right", newGroup());
  right.insertWithTag("img_1", newImage("assets/newImage/scene/wujCouplets/image/image3.png")).at(600, 140);
  right.insertWithTag("img_2", newImage("assets/newImage/scene/wujCouplets/image/image4.png")).at(630, 150);

  auto literary = right.insertWithTag("g_literary", newGroup()).at(375, 209);
  literary.insertWithTag(
      "img_11", newSprite9Image({"assets/newImage/scene/wujCouplets/image/image19.png", kBarFrameInsets, 686}));
  literary.insertWithTag("_pro_literary", newBareBar("assets/newImage/scene/VTfenglai/image/image24.png", 674))
      .setValue(50);
  literary.insertWithTag("_txt_score", newBarValue());
}

void addRivals(Handle stage) {
  auto addPose = [](Handle rival, std::string_view tag, std::string_view path) {
    rival.insertWithTag(tag, newImage(path)).at(0, -65, Top);
  };
  auto first = stage.insertWithTag("_g_role1", newGroup()).at(-235, -210);
  first.insertWithTag("g_47", newGroup());
  addPose(first, "img_2", "assets/newImage/scene/wujCouplets/image/image6.png");
  addPose(first, "img_3", "assets/newImage/scene/wujCouplets/image/image8.png");
  auto second = stage.insertWithTag("_g_role2", newGroup()).at(235, -210);
  addPose(second, "img_1", "assets/newImage/scene/wujCouplets/image/image14.png");
  addPose(second, "img_2", "assets/newImage/scene/wujCouplets/image/image15.png");
  addPose(second, "img_3", "assets/newImage/scene/wujCouplets/image/image16.png");
  stage.insertWithTag("_g_role2Chat", newGroup()).at(120, -300);

  for (int i : {1, 2}) {
    const int x = i == 1 ? -340 : 340;
    stage.insertWithTag(Joined("img_nameBg", i), newImage("assets/image/bg/bg167.png")).at(x, -200);
    stage.insertWithTag(Joined("_bm_name", i), newBMText({.size = 30, .font = font::activeTip})).at(x, -255, Top);
  }
}

void addStage(Handle root) {
  auto stage = root.insertWithTag("g_bottom", newGroup()).at(375, getRelativeOffsetY(1334));
  stage.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCouplets/bg/2.png"))
      .at(0, 68.8974, Bottom)
      .sized(750, 264);
  stage.insertWithTag("img_desk", newImage("assets/newImage/scene/wujCouplets/image/image13.png")).at(0, -125);
  stage.insertWithTag("_g_myIead", newGroup()).at(0, -186);
  stage.insertWithTag("_g_ideaEffect", newGroup()).at(0, -186);
  addRivals(stage);

  auto tip = stage.insertWithTag("_g_tip", newGroup()).at(0, -90);
  tip.insertWithTag("img_bg", newSprite9Image({"assets/image/bg/bg24.png", {14, 39, 14, 39}})).height(40).alpha(0.8);
  tip.insertWithTag("_txt_tip", newText({.size = 26}));

  auto confidence = stage.insertWithTag("g_confidence", newGroup()).at(0, -35);
  confidence.insertWithTag(
      "img_11", newSprite9Image({"assets/newImage/scene/VTfenglai/image/image23.png", kBarFrameInsets, 750, 34}));
  confidence.insertWithTag("_pro_confidence", newBareBar("assets/newImage/scene/VTfenglai/image/image25.png", 738))
      .setValue(50);
  confidence.insertWithTag("_txt_confidence", newBarValue());
}

/// The duel, full screen.
Prefab createMainView() {
  const Point ideas{188, getRelativeOffsetMiddleY(334)};
  Prefab root;
  addBackground(root);
  addVerse(root, "_g_leftVerse", 62);
  addVerse(root, "_g_rightVerse", 688);
  addUpperScene(root);
  root.insertWithTag("_g_ideaView", newGroup()).at(ideas);
  addStage(root);
  root.insertWithTag("_g_ideaAniLayer", newGroup()).at(ideas);
  root.insertWithTag("_g_addScore1", newGroup()).at(375, 209);
  root.insertWithTag("_g_guideV", newGroup());
  root.insertWithTag("_g_mask", newGroup());
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// An idea card, centred on the origin.
Prefab createIdeaItem() {
  Prefab root;
  root.insertWithTag("_g_color", newGroup());
  root.insertWithTag("g_con", newContainer(106, 106)).at(0, -6).insertWithTag("_g_type", newGroup()).at(0, 6);
  return root;
}

/// Points that float over the literary bar, centred on the origin.
Prefab createAddScoreItem() {
  Prefab root;
  root.insertWithTag("_txt_addScore", newCentredText({.text = "123456789", .size = 30, .color = color::green}));
  return root;
}

/// The paged play guide; the origin is the centre of its title plate.
Prefab createPlayGuidePop() {
  auto newPager = [](Num height) {
    return newRowList({.width = 654, .height = height, .vAlign = 1, .lineCount = 1, .lineGap = 0, .columnGap = 0});
  };
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_bg", newPanel(660, 980)).at(0, 103, Top);
  root.insertWithTag("img_288", newImage("assets/newImage/common/box/11.png")).at(0, 103, Top).height(188);
  root.insertWithTag("_txt_tip", newRichText({.text = "123456789", .width = 590, .valign = 0.5, .yDis = "5"}))
      .at(-295, 197, Left);
  root.insertWithTag("_cl_view", newPager(810)).at(0, 270, Top);
  root.insertWithTag("_cl_viewBtn", newPager(58)).at(0, 45, Top);
  root.insertWithTag("_img_left", newImage("assets/newImage/scene/updateNotice/img6.png")).at(-285, 675);
  root.insertWithTag("_img_right", newImage("assets/newImage/scene/updateNotice/img7.png")).at(285, 675);
  return root;
}

/// A page of the play guide, from its top-left corner.
Prefab createPlayGuidePopItem() {
  Prefab root;
  root.insertWithTag("_rt_touch", newTouchArea(654, 810)).anchor(TopLeft);
  root.insertWithTag("_g_bg", newGroup()).at(327, 405);
  return root;
}

/// A section's button in the play guide, from its top-left corner.
Prefab createPlayGuidePopBtnItem() {
  Prefab root;
  root.insertWithTag("_btn", newPlainTab()).at(75, 30).width(150);
  return root;
}

/// Guide overlay, full screen.
Prefab createGuideView() {
  Prefab root;
  families::addGuideLayers(root, {"_g_mask", "_g_item", "_g_lightBorder", "_g_finger"});
  families::addGuideStep(root, families::kPlainGuideStep);
  families::addGuideInfo(root, families::kPlainGuideInfo);
  families::addGuidePrompt(root, {.tag = "_txt_continue"});
  return root;
}

/// Rank row, centred on the origin.
Prefab createRankViewItem() { return families::rankRow({.tags = families::kSnakeCaseRankTags}); }

/// Rank awards under two tabs, full screen.
Prefab createRankAwardView() {
  return families::awardPopup({.tabs = {{"tab1", 125}, {"tab2", 289.5}},
                               .backdrop = families::kOffCentreBackdrop,
                               .tags = families::snakeCaseAwardTags()});
}

}  // namespace

FABS_MODULE(createMainView, createIdeaItem, createAddScoreItem, createPlayGuidePop, createPlayGuidePopItem,
            createPlayGuidePopBtnItem, createGuideView, createRankViewItem, createRankAwardView);
// The full screen, its top bar at the top centre.
FABS_PLACE(screen.larger(edge::bottom, "the stage's bottom panel reaches 69 below the bottom edge"), createMainView);
// The rank award popup, full screen, under its top strip.
FABS_PLACE(screen.larger(edge::bottom, "the bottom strip reaches 34 below the screen's bottom edge"),
           createRankAwardView);
// The play guide is built around the centre of its frame's title plate, the content hanging below it.
FABS_PLACE(centred, createPlayGuidePop);
// "One floating score: the rich text `_txt_addScore` centred on the origin", which the controller "places ... in
// `_g_addScore1`": "a floating score placed at the origin of `_g_addScore1` stands on the centre of the literary bar".
FABS_PLACE(in("createMainView", "_g_addScore1").centredOnOrigin(), createAddScoreItem);
// "One idea card, centred on its origin": the idea area `_g_ideaView` "takes the idea cards", and no point is given
// for the first of them.
FABS_PLACE(in("createMainView", "_g_ideaView").centredOnOrigin(), createIdeaItem);
// "The guide holder takes the guide overlay", "full screen, placed at the root's origin".
FABS_PLACE(in("createMainView", "_g_guideV").at(0, 0), createGuideView);
// A page of the guide list, 654 by 810, its origin at its top-left corner.
FABS_PLACE(in("createPlayGuidePop", "_cl_view").box(654, 810), createPlayGuidePopItem);
// "One section button of `_cl_viewBtn`: the button `_btn`, centred 75 right of and 30 below the row's origin": a cell
// of twice that, 150 by 60, from its top-left corner.
FABS_PLACE(in("createPlayGuidePop", "_cl_viewBtn").box(150, 60), createPlayGuidePopBtnItem);
// A rank row of four columns, 630 by 65, centred on its origin, which the controller lists.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::active::wujCoupletsView::wujCoupletsFabs
