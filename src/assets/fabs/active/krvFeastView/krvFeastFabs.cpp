// Feasts: the list of those under way, joining and opening one, and their achievements.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::krvFeastView::krvFeastFabs {
namespace {

constexpr std::string_view kStrip = "assets/newImage/common/image9/img30.png";
constexpr std::string_view kHost = "assets/newImage/scene/krvFeast/image/img3.png";
constexpr Color kBeige{240, 226, 200};

void addOptions(Handle root) {
  constexpr int kY = 164;
  auto addTick = [root](std::string_view tag, Num x) { root.insertWithTag(tag, newTickBox("over")).at(x, kY); };
  root.insertWithTag("_img_showMy", newImage(kStrip)).at(40, kY, Left).sized(200, 40);
  addTick("_cb_showMy", 56);
  root.insertWithTag("_txt_showMy", newRichText({.color = kBeige})).at(84, kY, Left);
  root.insertWithTag("_img_closeAni", newImage(kStrip)).at(548, kY, Left).sized(166.1464, 40);
  root.insertWithTag("_txt_closeAni", newRichText({.color = kBeige})).at(592, kY, Left);
  addTick("_cb_closeAni", 564);
}

void addBottomControls(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  auto open = bottom.insertWithTag("_g_btnOpen", newGroup()).at(641.72, -160.66);
  open.insertWithTag("img_open", newImage(kHost));
  open.insertWithTag("_g_openTip", newGroup()).at(58, -50);
  open.insertWithTag("img_bubble",
                     newSprite9Image({"assets/newImage/scene/VTfenglai/image/image26.png", {32, 63, 32, 63}}))
      .at(-108.37, -25.32)
      .scaled(-0.5, 0.5);
  open.insertWithTag("_txt_dian", newRichText({.text = "......", .size = 40, .color = color::darkOutline}))
      .at(-108.37, -40);

  auto collect = bottom.insertWithTag("_g_get", newGroup()).at(102.39, -139.38);
  collect.insertWithTag("_g_btnGet", newGroup());
  collect.insertWithTag("img_numBg", newImage(kStrip)).at(0, 75);
  collect.insertWithTag("_txt_getNum", newBodyText({.size = 22})).at(0, 75);
}

/// The list of feasts, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/krvFeast/bg/bg1.jpg"))
      .at(0.5 * W(), 0.5 * H())
      .sized(750, 1623);
  root.insertWithTag("img_listBg", newSprite9Image({"assets/newImage/scene/krvFeast/bg/bg2.png", {182, 247, 345, 247}}))
      .at(0.5 * W(), H(), Bottom)
      .sized(750, getRelativeOffsetHeight(1300));
  addOptions(root);
  auto feasts = newColumnList({.width = 690,
                               .height = getRelativeOffsetY(1030),
                               .hAlign = 1,
                               .lineGap = -12,
                               .bottomPadding = 150,
                               .isBounceEnabled = true});
  root.insertWithTag("_cl_cusListView", std::move(feasts)).at(375, 203, Top);
  root.insertWithTag("_txt_no", newRichText({.size = 30})).at(375, getRelativeOffsetMiddleY(667));
  addBottomControls(root);
  root.insertWithTag("_g_chat", newGroup()).at(0, 125);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// A feast under way, from its top-left corner.
Prefab createFeastItem() {
  Prefab root;
  root.insertWithTag("_g_itemBg", newGroup()).at(342.96, 120.07);
  auto window = root.insertWithTag("containerRole", newContainer(200, 205)).at(15, 222, BottomLeft);
  window.insertWithTag("_g_body", newGroup()).at(0, 100).scaled(0.7);
  int y = 18;
  for (std::string_view tag : {"_txt_name", "_txt_score", "_txt_num", "_txt_time"}) {
    root.insertWithTag(tag, newRichText({.color = {30, 24, 20}})).at(225, y += 41, Left);
  }
  root.insertWithTag("_txt_reward", newRichText({.color = {140, 70, 20}})).at(655, 115, Right);
  root.insertWithTag("_btn_achieve", common::newBtn_yellow::createBtn()).at(575, 175);
  root.insertWithTag("_img_joinRed", newImage(art::redCount)).at(645, 152);

  auto ribbon = root.insertWithTag("_g_tag", newGroup()).at(48, 50);
  ribbon.insertWithTag("img_tag", newImage("assets/newImage/common/tag/5.png")).rotated(-45);
  auto label = ribbon.insertWithTag("g_85", newGroup()).rotated(-45);
  label.insertWithTag("_txt_my",
                      newStrokeText({.size = 23, .color = color::name, .strokeColor = {120, 20, 10}, .offset = 2}));
  return root;
}

/// The scene of joining a feast, full screen.
Prefab createJoinAni() {
  const Point middle{0.5 * W(), 0.5 * H()};
  Prefab root;
  root.insertWithTag("_img_house", newImage("assets/newImage/scene/krvFeast/image/img4.png")).at(middle).width(583);
  auto host = root.insertWithTag("_g_man", newGroup()).at(middle);
  host.insertWithTag("img_bg", newImage("assets/newImage/scene/krvFeast/image/img1.png")).sized(750, 1623);
  host.insertWithTag("img_man", newImage(kHost)).at(170, 150);
  auto speech = root.insertWithTag("_g_chat", newGroup()).at(middle);
  speech.insertWithTag("img_bubble", newImage("assets/newImage/scene/krvWorld/image/img8.png")).at(0, -90);
  speech.insertWithTag("_txt_name", newRichText({.size = 26, .width = 300, .color = color::black, .yDis = "3"}))
      .at(-150, -98, Left);
  return root;
}

/// The feasts that can be opened; the origin is the centre of the title plate.
Prefab createOpenFeastView() {
  Prefab root;
  root.insertWithTag("_g_box", common::commonBox1166::createCommonBox946())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_bg", newPanel(660, 910)).at(0, 121, Top);
  auto feasts = newColumnList({.width = 660, .height = 900, .hAlign = 1, .lineGap = 25, .topPadding = 30});
  root.insertWithTag("_cl_cusListView", std::move(feasts)).at(0, 126, Top);
  return root;
}

/// A feast that can be opened, centred on the origin.
Prefab createOpenFeastItem() {
  Prefab root;
  root.insertWithTag("_g_itemBg", newGroup());
  root.insertWithTag("_g_tipBg", newGroup()).at(-199.34, -107.84);
  root.insertWithTag("_g_tip", newGroup()).at(-205.49, -107.53);
  root.insertWithTag("_txt_tip", newStrokeText({.size = 26, .color = kBeige})).at(-295, -50, Left);
  root.insertWithTag("_g_icon", newGroup()).at(-240, 22).scaled(0.7);
  root.insertWithTag("_txt_num", newRichText()).at(-240, 85);
  root.insertWithTag("img_preBg", newImage("assets/newImage/common/image9/img25.png"))
      .at(310, -5, Right)
      .sized(200, 40);
  root.insertWithTag("_txt_pre", newRichText({.size = 26, .color = color::name})).at(295, -5, Right);
  root.insertWithTag("_btn_open", common::newBtn_yellow::createBtn()).at(220, 65);
  root.insertWithTag("_img_red", newImage(art::redCount)).at(290, 42);
  return root;
}

/// What a feast can bring; the origin is the centre of the title plate.
Prefab createRewardPreView() {
  Prefab root;
  root.insertWithTag("_g_top", common::commonBox546::createCommonBox546())
      .insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("_txt_tip", newBodyText({.width = 640, .yDis = "3"})).at(-322, 75, Left);
  root.insertWithTag("img_bg", newPanel(655, 340)).at(0, 455, Bottom);
  auto awards = root.insertWithTag("cs_cusScrollView", newCusScrollView({655, 330})).at(0, 450, Bottom);
  awards.insertWithTag("_g_iconList", newGroup()).at(327, 60);
  return root;
}

/// The list of achievements, full screen.
Prefab createAchieveView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::page, {48, 48, 48, 48}, 750, 1624})).at(0.5 * W(), 0.5 * H());
  root.insertWithTag("imgContentBg", newSprite9Image({art::pagePanel, {50, 50, 50, 50}}))
      .at(375, 89, Top)
      .sized(710, getRelativeOffsetHeight(1160));
  auto cards = newColumnList({.width = 710, .height = getRelativeOffsetY(1150), .hAlign = 1, .topPadding = 20});
  root.insertWithTag("_cl_cusListView", std::move(cards)).at(375, 94, Top);
  root.insertWithTag("_gTop", common::topView3::createTopView())
      .at(375, 33)
      .insertWithTag("_bm_title", newPopupTitle(48));
  return root;
}

/// An achievement's card, around the origin.
Prefab createAchieveItem() {
  Prefab root;
  auto card = newSprite9Image({"assets/newImage/scene/newMultiActive/image/image2.png", {112, 224, 112, 224}});
  root.insertWithTag("_img_itemBg", std::move(card)).at(0, -170, Top);
  root.insertWithTag("img_titleBg", newImage(art::headingPlate)).at(0, -140);
  root.insertWithTag("_txt_title",
                     newStrokeText({.size = 26, .color = {255, 218, 171}, .strokeColor = color::blackOutline}))
      .at(0, -140);
  root.insertWithTag("_g_iconList", newGroup()).at(-327, -90);
  auto line = root.insertWithTag("_g_get", newGroup());
  line.insertWithTag("_txt_info", newBodyText()).at(-305, 100, Left);
  line.insertWithTag("_btn_get", common::newBtn_yellow::createBtn()).at(230, 100);
  line.insertWithTag("_img_get", newImage("assets/newImage/common/tip/cn_tip999.png")).at(230, 100);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createFeastItem, createJoinAni, createOpenFeastView, createOpenFeastItem,
            createRewardPreView, createAchieveView, createAchieveItem);
// The feast screen and the achievement screen are full screen, and the join animation a full-screen overlay whose
// layers are centred on the screen's middle.
FABS_PLACE(screen, createMainView, createJoinAni, createAchieveView);
// An achievement card: "its origin lies on the card's centre line, 170 below the card's top", and its award icons
// stand "at the card's left end below the plate (327 left of the centre line)": the card is 654 wide.
FABS_PLACE(in("createAchieveView", "_cl_cusListView").box(654, 0).origin(327, 170), createAchieveItem);
// "Feast row, origin at its top left; its background group is centred at (342.96, 120.07)": a row 685.92 by 240.14.
FABS_PLACE(in("createMainView", "_cl_cusListView").box(685.92, 240.14), createFeastItem);
// "The open-feast rows (`createOpenFeastItem`)" of the reward list, each "open-feast row, centred on its origin": no
// size is given for it, but its origin stands on the 660-wide list's centre line.
FABS_PLACE(in("createOpenFeastView", "_cl_cusListView").box(660, 0).centredOnOrigin(), createOpenFeastItem);
// Popups in the 1166- and 546-high frames, which hang from their origin.
FABS_PLACE(centred, createOpenFeastView, createRewardPreView);
}  // namespace assets::fabs::active::krvFeastView::krvFeastFabs
