// The street kitchen: its game and skills-up screens, the scene on both, their popups and the guide.
#include "assets/fabs/active/krvCookStreetTastView/kitchenArt.hpp"
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"

namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs2 {
namespace {

Owned newStatusText() { return newRichText({.valign = 0.5}); }

/// The background and the holder of the scene.
Prefab kitchenScreen() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/krvCookStreetTast/bg/bg2.jpg")).height(1623);
  root.insertWithTag("_g_partNode", newGroup());
  return root;
}

void addGuideAndTopBar(Handle root) {
  root.insertWithTag("_g_guideNode", newGroup());
  root.insertWithTag("_btn_skipGuide", newShrinkButton("assets/image/button/btn203.png", 0.8))
      .at(120, getRelativeOffsetY(1134));
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
}

void addPrepareLayer(Handle root) {
  auto layer = root.insertWithTag("_g_prepareUI", newGroup());
  auto start = layer.insertWithTag("_g_tiLi", newGroup()).at(375, getRelativeOffsetY(1070));
  start.insertWithTag("_btn_start", newShrinkButton("assets/newImage/scene/krvCookStreetTast/btn/btn3.png", 0.8))
      .at(0, -80)
      .height(226);
  start.insertWithTag("_bm_start", newBMText({.size = 38, .font = font::commonTitle})).at(0, -35);
  start.insertWithTag("img_tiLiBg", newSprite9Image({art::plate, {17, 95, 17, 95}, 275, 46})).at(0, 1).scaled(0.75);
  start.insertWithTag("_txt_tiLi", newCentredText({.color = color::body}));

  auto strip = layer.insertWithTag("g_prepareInfo", newGroup()).at(375, 122);
  strip.insertWithTag("img_bg", newImage("assets/newImage/scene/krvCookStreetTast/image/image10.png")).sized(750, 90);
  strip.insertWithTag("img_icon", newImage("assets/newImage/scene/krvCookStreetTast/image/image11.png"))
      .at(-315, 0)
      .width(101);
  strip.insertWithTag("_txt_rank1", newStatusText()).at(-250, -20, Left);
  strip.insertWithTag("_bm_score1", newBMText({.size = 30, .font = font::activeTip})).at(-250, 20, Left);
  strip.insertWithTag("_txt_score1", newRichText({.size = 30, .color = color::lemon, .valign = 0.5})).at(-90, 20, Left);
  strip.insertWithTag("_txt_goldCoin1", newStatusText()).at(70, -20, Left);

  layer.insertWithTag("_g_skillsUpBtn", newGroup()).at(680, 450).insertWithTag("img_lock", newImage(kLock));
  layer.insertWithTag("_g_bookBtn", newGroup()).at(680, 585).insertWithTag("img_lock", newImage(kLock));
  layer.insertWithTag("_g_chatNode", newGroup());
}

void addGameLayer(Handle root) {
  auto layer = root.insertWithTag("_g_gameUI", newGroup());
  layer.insertWithTag("_g_bookBtn2", newGroup()).at(70, getRelativeOffsetY(1244));

  auto strip = layer.insertWithTag("g_gameInfo", newGroup()).at(375, 118);
  strip.insertWithTag("img_bg", newSprite9Image({art::plate, {20, 100, 20, 100}, 750, 90}));
  strip.insertWithTag("img_circle", newImage("assets/newImage/scene/zhizao/btn/circle.png")).at(-315, 0);
  strip.insertWithTag("_g_numNode", newGroup()).at(-315, 0);
  strip.insertWithTag("img_guest", newImage("assets/newImage/scene/krvCookStreetTast/dynamic/guestNum/0.png"))
      .at(-230, -18);
  strip.insertWithTag("_txt_score2", newStatusText()).at(20, 20, Left);
  strip.insertWithTag("_txt_rank2", newStatusText()).at(20, -18, Left);
  strip.insertWithTag("_txt_goldCoin2", newStatusText()).at(-250, 20, Left);
  strip.insertWithTag("_txt_serverGuest2", newStatusText()).at(-200, -18, Left);

  const BMTextOptions noticeLine{.size = 34, .font = font::activeTip, .charSpace = 6};
  auto notice = layer.insertWithTag("_g_endTip", newGroup()).at(375, getRelativeOffsetMiddleY(560));
  notice.insertWithTag("img_bg", newImage("assets/image/scene/battleRank/image/image2.png")).scaled(0.96);
  notice.insertWithTag("_bm_endTip1", newBMText(noticeLine)).at(0, -20);
  notice.insertWithTag("_bm_endTip2", newBMText(noticeLine)).at(0, 20);

  layer.insertWithTag("_g_goldCoin", newGroup()).at(375, 118);
  auto skip = layer.insertWithTag("_g_skipbtn", newGroup()).at(483.3602, getRelativeOffsetY(1255.592));
  skip.insertWithTag("img_3", newImage("assets/newImage/scene/krvCookStreetTast/btn/btn4.png"));
  skip.insertWithTag("img_lock", newImage(kLock));
}

/// The game, full screen, with one layer for the time before it starts and one for play.
Prefab createGameView() {
  Prefab root = kitchenScreen();
  addPrepareLayer(root);
  addGameLayer(root);
  addGuideAndTopBar(root);
  return root;
}

/// The counter with its places, in screen coordinates. The first guest and the first dish are the middle ones.
Prefab createPartComp() {
  Prefab root;
  auto addLayer = [&root](std::string_view tag) {
    return root.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetY(0));
  };
  auto guests = addLayer("_g_guest");
  guests.insertWithTag("g_guest1", newGroup()).at(393, 558);
  guests.insertWithTag("g_guest2", newGroup()).at(230, 558);
  guests.insertWithTag("g_guest3", newGroup()).at(582, 558);

  auto desk = addLayer("g_desk");
  desk.insertWithTag("_g_siLang", newGroup()).at(84, 606).insertWithTag("_g_siLangNode", newGroup());
  desk.insertWithTag("img_desk", newImage("assets/newImage/scene/krvCookStreetTast/bg/bg4.jpg"))
      .at(375, 1075)
      .sized(750, 807);
  desk.insertWithTag("_g_muTong", newGroup()).at(84, 606);

  auto dishes = addLayer("_g_dish");
  dishes.insertWithTag("g_dish1", newGroup()).at(380, 705);
  dishes.insertWithTag("g_dish2", newGroup()).at(195, 705);
  dishes.insertWithTag("g_dish3", newGroup()).at(565, 705);

  auto targets = addLayer("g_pos").insertWithTag("_g_finalPos", newGroup());
  targets.insertWithTag("_g_fish", newGroup()).at(666, 1283);
  targets.insertWithTag("_g_burnt", newGroup()).at(530, 935);
  root.insertWithTag("_g_aniLayer", newGroup());
  return root;
}

/// Where the kitchen's skills are raised, full screen.
Prefab createSkillsUpView() {
  Prefab root = kitchenScreen();
  auto strip = root.insertWithTag("g_prepareInfo", newGroup()).at(375, 99);
  strip.insertWithTag("img_bg", newSprite9Image({art::shade, {32, 124, 32, 124}, 750, 98})).scaled(1, 0.45);
  strip.insertWithTag("_txt_rank1", newStatusText()).at(-350, 0, Left);
  strip.insertWithTag("_txt_score1", newStatusText()).at(-120, 0, Left);
  strip.insertWithTag("_txt_goldCoin1", newStatusText()).at(130, 0, Left);
  root.insertWithTag("_g_bookBtn", newGroup()).at(70, getRelativeOffsetY(1244));
  addGuideAndTopBar(root);
  root.insertWithTag("_g_returnFinger", newGroup()).at(700, 49);
  return root;
}

Owned newUnlockTip() { return newRichText({.size = 26, .width = 600, .align = 0.5, .yDis = "5"}); }

void addItemPage(Handle root) {
  const RichTextOptions line{.text = "need(5/10)", .width = 305.329, .color = color::body};
  auto page = root.insertWithTag("_g_content1", newGroup());
  page.insertWithTag("img_iconBg", newIconFrame()).at(-225, -95);
  page.insertWithTag("rt_band", newRect({664, 95, color::black})).at(0, 80, Bottom).alpha(0.4);
  page.insertWithTag("_g_icon", newGroup()).at(-220, -95);
  page.insertWithTag("_txt_name", newText({.text = "name", .size = 26, .color = color::amber}))
      .at(-130, -165, TopLeft)
      .scaled(1, 0.9342);
  page.insertWithTag("_txt_price", newRichText(line)).at(-130, -126, TopLeft);
  page.insertWithTag("_txt_time", newRichText(line)).at(-130, -94, TopLeft);
  page.insertWithTag("_txt_num", newRichText(line)).at(-130, -62, TopLeft);
  page.insertWithTag("_txt_unlockTip1", newUnlockTip()).at(0, 32);
}

/// Three kinds of before and after, on one spot.
void addComparisonPage(Handle root) {
  auto addValues = [](Handle comparison, Num beforeX, Num afterX) {
    comparison.insertWithTag("txt_1", newText({.text = "1"})).at(beforeX, 0, Left);
    comparison.insertWithTag("txt_2", newText({.text = "1", .color = color::green})).at(afterX, 0, Left);
  };
  auto page = root.insertWithTag("_g_content2", newGroup());
  page.insertWithTag("img_arrow", newImage("assets/newImage/common/other/arrow.png")).at(0, -85);

  auto plates = page.insertWithTag("_g_1", newGroup()).at(0, -85);
  plates.insertWithTag("img_53", newImage(kPlate)).at(-165, 0);
  plates.insertWithTag("img_53_0", newImage(kPlate)).at(150, 0);
  addValues(plates, -80, 235);

  auto icons = page.insertWithTag("_g_2", newGroup()).at(0, -85);
  icons.insertWithTag("g_icon1", newGroup()).at(-160, 0);
  icons.insertWithTag("g_icon2", newGroup()).at(150, 0);
  addValues(icons, -120, 195);

  auto timers = page.insertWithTag("_g_3", newGroup()).at(0, -85);
  auto timer = timers.insertWithTag("g_icon1", newGroup()).at(-170, 0);
  timer.insertWithTag("img_ring", newImage(kTimerRing)).sized(60, 60);
  timer.insertWithTag("img_disc", newImage(kTimerDisc)).sized(58, 58);
  timers.insertWithTag("g_icon2", newGroup()).at(110, 0).scaled(0.8).insertWithTag("img_mark", newImage(kCookedMark));
  addValues(timers, -130, 155);

  page.insertWithTag("_txt_unlockTip2", newUnlockTip()).at(0, -12, Top);
}

/// Asks to confirm an item or an improvement, centred on the origin.
Prefab createServer123View() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 426})).at(0, -213, Top);
  root.insertWithTag("imgBase", newPanel(668, 270)).at(0, -188.1143, Top);
  addItemPage(root);
  addComparisonPage(root);
  root.insertWithTag("_btn_confirm", common::newBtn_yellow::createBtn()).at(-180, 140);
  root.insertWithTag("_btn_cancel", common::newBtn_red::createBtn()).at(180, 140);
  return root;
}

/// A skill's effect and how it is unlocked; the origin is the centre of the title plate.
Prefab createServer456View() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox546::createCommonBox546());
  root.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_bg", newPanel(660, 320)).at(0, 65, Top);
  root.insertWithTag("img_iconBg", newImage(kIconFrame)).at(-195, 155).sized(92, 92).scaled(1.5);
  root.insertWithTag("img_icon", newImage("assets/newImage/scene/krvCookStreetTast/image/image24.png"))
      .at(-195, 155)
      .scaled(1.1);
  root.insertWithTag("_txt_name", newRichText({.size = 28})).at(-100.5798, 155.244, Left);
  root.insertWithTag("_txt_lvEffect", newRichText({.width = 578.3848, .color = color::green, .yDis = "5"}))
      .at(-289.1924, 240.9996, TopLeft);
  root.insertWithTag("_txt_unlockTip", newRichText({.align = 0.5})).at(0, 440);
  return root;
}

/// Guide overlay, full screen.
Prefab createGuideView() {
  Prefab root;
  families::addGuideLayers(root, {"_g_node", "_g_mask", "_g_item", "_g_lightBorder", "_g_txt", "_g_finger"});
  families::addGuideStep(root, families::kPlainGuideStep);
  auto instruction = root.insertWithTag("_g_text", newGroup()).at(375, getRelativeOffsetMiddleY(634));
  instruction.insertWithTag("_g_imgInfo", newGroup());
  instruction.insertWithTag(
      "_txt_info",
      newRichText({.size = 28, .width = 560, .color = color::highlight, .align = 0.5, .valign = 0.5, .yDis = "5"}));
  families::addGuidePrompt(root, {.tag = "_txt_continue", .size = 28, .y = 1314}).hidden();
  return root;
}

/// The guide's banner, with its title on the origin.
Prefab createGuideTipPopup() { return families::guideTipPopup("_bm_title"); }

}  // namespace

FABS_MODULE(createGameView, createPartComp, createSkillsUpView, createServer123View, createServer456View,
            createGuideView, createGuideTipPopup);
// The street kitchen's game screen and its skills-up screen are "full screen", laid out in the screen's coordinates
// over a background "centred on the screen's middle".
FABS_PLACE(screen, createGameView, createSkillsUpView);
// A popup centred on its root's origin, in a frame of its own.
FABS_PLACE(popup, createServer123View);
// The guide tip, "a wide title banner", the guide tip popup of the chessboard's guide: the controller "sets and places
// the guide tip", and names no holder for it, so it stands centred, where "the guide tip's banner overhangs a 750-wide
// screen on both sides".
FABS_PLACE(popup.larger(edge::sides, "the banner, 856.6526 wide, overhangs both sides"), createGuideTipPopup);
// "`_g_partNode`: an empty group at the root's origin; the controller puts the kitchen scene (`createPartComp`) into
// it", whose desk image, 750 by 807, is centred at y 1075 from the bottom edge.
FABS_PLACE(in("createGameView", "_g_partNode")
               .larger(edge::bottom, "the desk, 807 in height, reaches 145 below the bottom edge"),
           createPartComp);
// "The full-screen guide overlay that the controller puts into the `_g_guideNode` group of the game screen".
FABS_PLACE(in("createGameView", "_g_guideNode"), createGuideView);
// A popup in the 546-high frame, which hangs from its origin.
FABS_PLACE(centred, createServer456View);
}  // namespace assets::fabs::active::krvCookStreetTastView::krvCookStreetTastFabs2
