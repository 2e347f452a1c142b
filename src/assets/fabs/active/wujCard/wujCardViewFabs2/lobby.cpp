// The way to the card table: entry, cost and matching; and the records of past games.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs2 {
namespace {

/// What lies over the entry page, in screen coordinates.
Prefab createEnterView() {
  Prefab root;
  addRulePlate(root).at(105, 50);
  root.insertWithTag("img_recordBg", newImage(kLineStrip)).at(375, 150).sized(650, 35);
  root.insertWithTag("_g_myRecord", newGroup()).at(75, 150);
  root.insertWithTag("_txt_myInfo", newBodyText()).at(135, 150, Left);

  auto tip = root.insertWithTag("_g_tip1", newGroup()).at(750, getRelativeOffsetY(889));
  tip.insertWithTag("img_bg", newImage(kLineStrip)).at(20, 0, Right).sized(526, 60);
  tip.insertWithTag("_txt_tip1", newRichText({.width = 600, .color = color::grey, .align = 1})).at(-17, 0, Right);

  auto awardCount = root.insertWithTag("_g_tip2", newGroup()).at(375, getRelativeOffsetMiddleY(804));
  awardCount.insertWithTag("img_bg", newImage(art::plate)).width(300);
  awardCount.insertWithTag("_txt_awradTimes", newBodyText());
  return root;
}

/// The choice between a real and a practice game, centred on the origin.
Prefab createCostView() {
  Prefab root;
  auto frame = root.insertWithTag("_g_box", common::commonBox546::createCommonBox546()).at(0, -250);
  frame.insertWithTag("_bm_title", newPopupTitle(48));
  root.insertWithTag("img_bg", newPanel(660, 250)).at(0, -165, Top);
  root.insertWithTag("_txt_tip1", newBodyText({.width = 600, .align = 0.5, .yDis = "15"})).at(0, -40);
  root.insertWithTag("_txt_tip2", newBodyText({.align = 0.5})).at(165, 205);
  root.insertWithTag("_g_icon", newGroup()).at(0, -100);
  root.insertWithTag("_txt_times", newBodyText()).at(-322, -188, Left);
  root.insertWithTag("_btn_go", common::newBtn_yellow::createBtn()).at(-165, 148);
  root.insertWithTag("_btn_practice", common::newBtn_red::createBtn()).at(165, 148);
  return root;
}

void addMatchPanel(Handle root, std::string_view tag, std::string_view panel, std::string_view title) {
  auto form = root.insertWithTag(tag, newGroup());
  form.insertWithTag("img_bg", newImage(panel)).at(0, -107).sized(750, 865);
  form.insertWithTag("img_title", newImage(title)).at(0, -420);
}

void addMatchSeats(Handle root) {
  auto frames = root.insertWithTag("_g_headFrame", newGroup());
  auto rings = root.insertWithTag("_g_circle", newGroup());
  auto heads = root.insertWithTag("_g_head", newGroup());
  int seat = 0;
  for (Point place : {Point{-274, -190}, {270, -190}, {-274, -5}, {270, -5}}) {
    ++seat;
    frames.insertWithTag(Joined("img_headFrame", seat), newImage(kHeadFrame)).at(place);
    rings.insertWithTag(Joined("img_circle", seat), newImage("assets/newImage/scene/wujCard/image/9.png")).at(place);
    heads.insertWithTag(Joined("g_head", seat), newGroup()).at(place);
  }
}

/// The wait for four players, around the origin.
Prefab createMatchView() {
  Prefab root;
  addMatchPanel(root, "_g_real", "assets/newImage/scene/wujCard/image/10.png",
                "assets/newImage/scene/wujCard/language/cn_3.png");
  addMatchPanel(root, "_g_practice", "assets/newImage/scene/wujCard/image/14.png",
                "assets/newImage/scene/wujCard/language/cn_2.png");
  addRulePlate(root).at(-280, -345);
  addMatchSeats(root);
  root.insertWithTag("_bm_match", newCaption(80)).at(0, -190);
  root.insertWithTag("_g_aniMatch", newGroup()).at(0, -190);
  auto countdown = root.insertWithTag("_g_time", newGroup()).at(0, -95);
  countdown.insertWithTag("img_bg", newImage(kLineStrip)).sized(200, 40);
  countdown.insertWithTag("_txt_time", newRichText({.color = color::green}));
  root.insertWithTag("_txt_go", newBodyText({.size = 22})).at(0, 20);
  root.insertWithTag("_btn_no", common::newBtn_red::createBtn()).at(0, 20);
  root.insertWithTag("_txt_tip1", newRichText({.size = 22, .color = color::grey})).at(0, 105);
  root.insertWithTag("_txt_tip2", newBodyText({.size = 22})).at(0, 140);
  root.insertWithTag("_txt_tip3", newRichText({.size = 22, .color = color::grey})).at(0, 175);
  root.insertWithTag("_g_btnAward", newGroup()).at(0, 255);
  return root;
}

/// A matched player, centred on the picture.
Prefab createMatchHead() {
  Prefab root;
  root.insertWithTag("_g_matchHead", newGroup());
  auto name = root.insertWithTag("_g_name", newGroup()).at(0, 62);
  name.insertWithTag("img_bg", newImage(kLineStrip)).sized(215, 35);
  name.insertWithTag("_txt_name", newBodyText({.size = 23}));
  root.insertWithTag("_img_tag", newImage(kGuestBadge)).at(50, -45);
  return root;
}

/// The list of past games, centred on the origin.
Prefab createRecordView() {
  Prefab root;
  root.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/image/16.png")).at(0, 57).sized(750, 1007);
  root.insertWithTag("img_title", newImage("assets/newImage/scene/wujCard/language/cn_4.png")).at(0, -420);
  root.insertWithTag("_cl_cusListView", newColumnList({.width = 600, .height = 860})).at(0, -380, Top);
  root.insertWithTag("_txt_no", newRichText({.color = color::darkOutline})).at(0, 75);
  root.insertWithTag("_btn_close", newOverButton("assets/newImage/common/button/btn70.png")).at(320, -330);
  return root;
}

/// A past game, 600 wide from its top-left corner.
Prefab createRecordItem() {
  Prefab root;
  root.insertWithTag("rt_touch", newTouchArea(600, 50)).at(300, 50);
  auto title = root.insertWithTag("_g_title", newGroup());
  title.insertWithTag("img_bg", newImage("assets/newImage/scene/slotsMaster/image/image2.png")).at(299, 33).scaled(0.8);
  title.insertWithTag("_txt_title", newRichText({.color = color::highlight})).at(299, 33);
  title.insertWithTag("_txt_num", newRichText({.size = 22, .color = kDarkBrown})).at(441.4553, 28, Left);

  auto info = root.insertWithTag("_g_info", newGroup()).at(300, 115);
  info.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/image/15.png"));
  info.insertWithTag("img_index", newImage("assets/image/scene2/show/image/image11.png")).at(-265, -30);
  info.insertWithTag("_txt_index", newStrokeText({.text = "1", .size = 20, .color = color::name, .align = "center"}))
      .at(-265, -30);
  info.insertWithTag("_txt_time", newRichText({.size = 26, .color = kDarkBrown})).at(-30, -22, Left);
  info.insertWithTag("_txt_get", newRichText({.size = 26, .color = kDarkBrown})).at(-30, 22, Left);
  info.insertWithTag("_img_practice", newImage("assets/newImage/scene/wujCard/language/cn_7.png")).at(245, 30);
  auto expressions = info.insertWithTag("_g_expression", newGroup()).at(-167.5185, 1.1045).scaled(0.75);
  expressions.insertWithTag("imgExpression1", newImage("assets/newImage/scene/chat/type/imgIcon/64.png"));
  expressions.insertWithTag("imgExpression2", newImage("assets/newImage/scene/chat/type/imgIcon/69.png"));
  expressions.insertWithTag("imgExpression3", newImage("assets/newImage/scene/chat/type/imgIcon/68.png"));
  expressions.insertWithTag("imgExpression4", newImage("assets/newImage/scene/chat/type/imgIcon/67.png"));
  return root;
}

}  // namespace

FABS_MODULE(createEnterView, createCostView, createMatchView, createMatchHead, createRecordView, createRecordItem);
// "An overlay without background, laid out for a root placed at the screen's top-left corner", over the entry page.
FABS_PLACE(screen.larger(edge::right, "the strip of the lower tip runs 20 past the right edge"), createEnterView);
// The cost popup's 546-high frame is raised 250 so that it stands about its origin; the match view and the record
// popup are centred on their root's origin, the record panel 57 below it.
FABS_PLACE(popup, createCostView, createMatchView, createRecordView);
// The controller fills the record popup's list with record rows, 600 wide, whose origin is their top-left corner.
FABS_PLACE(in("createRecordView", "_cl_cusListView").box(600, 0).origin(0, 0), createRecordItem);
// "One seat head, centred on the player's picture", which the controller "inserts into a seat group", the first seat
// `g_head1` at "(−274, −190), upper left".
FABS_PLACE(in("createMatchView", "_g_head/g_head1")
               .larger(edge::left, "the first seat's name plate reaches 7 past the left edge"),
           createMatchHead);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs2
