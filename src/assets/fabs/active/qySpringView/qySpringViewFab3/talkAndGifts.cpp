// Talking with a character, giving gifts and buying them.
#include "assets/fabs/active/qySpringView/characterParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab3 {
namespace {

constexpr std::string_view kTalkBox = "assets/newImage/scene2/qySpringDLC/image/11.png";

Prefab animatedScene() {
  Prefab root = characterScene();
  root.insertWithTag("_g_anim", newGroup()).at(375, getRelativeOffsetMiddleY(614));
  return root;
}

/// The talk, full screen. The click layer covers even the top bar.
Prefab createAvChatView() {
  Prefab root = animatedScene();
  root.insertWithTag("img_72", newImage("assets/newImage/scene2/qySpringDLC/image/30.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 513);
  root.insertWithTag("_img_talk", newSprite9Image({kTalkBox, {48, 133, 48, 133}, 600, 153}))
      .at(375, getRelativeOffsetY(642), Top);
  auto talk = root.insertWithTag("_cs_txt", newCusScrollView({580, 130})).at(375, getRelativeOffsetY(654), Top);
  talk.insertWithTag(
          "_txt_talk",
          newRichText(
              {.text = "111111111111111", .size = 26, .width = 550, .color = {50, 27, 27}, .valign = 0.5, .yDis = "5"}))
      .at(290, 64.5);

  auto change = root.insertWithTag("_g_pro", newGroup()).at(375, getRelativeOffsetY(834));
  addFavourBar(change, "_pro_change", art::greenFill, 520);
  change.insertWithTag("_txt_change", newStrokeText());
  root.insertWithTag("_btn_chatHis", newTintButton("assets/newImage/scene2/qySpringDLC/btn/1.png", {.overScale = 0.95}))
      .at(127, 126);

  auto leave = root.insertWithTag("_g_leave", newGroup()).at(375, getRelativeOffsetY(1024));
  leave.insertWithTag("img_224", newImage("assets/newImage/common/button/btn27_over.png")).scaled(1.3);
  leave.insertWithTag("_bm_leave", newBMText({.size = 72, .font = font::commonTitle})).at(2, 0);
  root.insertWithTag("_g_answer", newGroup()).at(375, getRelativeOffsetY(1024));
  root.insertWithTag("_g_goodComp", newGroup()).at(375, getRelativeOffsetY(1334));
  root.insertWithTag("_txt_talkTims", newRichText({.size = 26, .color = {255, 255, 254}}))
      .at(375, getRelativeOffsetY(1194));
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  addScreenVeil(root, "_img_click", 2);
  return root;
}

Prefab answerRow(double textWidth) {
  Prefab root;
  root.insertWithTag("_btn_answer", newOverButton("assets/newImage/scene2/qySpringDLC/btn/5.png"));
  auto window = root.insertWithTag("_container", newContainer(textWidth, 57)).at(11, 0);
  window.insertWithTag("_txt_answer", newCentredText({.size = 28, .color = color::ink})).at(-textWidth / 2, -1, Left);
  return root;
}

/// An answer to pick, centred on its origin.
Prefab createAnswerItem1() { return answerRow(556); }

/// A narrower one.
Prefab createAnswerItem2() {
  Prefab root = answerRow(506);
  root.exposed("_btn_answer").scaled(0.92, 0.98);
  return root;
}

/// What has been said, in screen coordinates.
Prefab createChatHisView() {
  Prefab root = characterPopup();
  root.insertWithTag("img_143", newPanel(664, 1000)).at(375, 214, Top);
  root.insertWithTag("_txt_none", newText({.size = 26, .color = color::grey})).at(375, 734);
  root.insertWithTag("_cl_list", newColumnList({.width = 660, .height = 989, .lineGap = 16, .topPadding = 10}))
      .at(375, 221, Top);
  return root;
}

Prefab historyRow(std::string_view bubble, Num bubbleX, Num headX, Num textX) {
  Prefab root;
  root.insertWithTag("_img_chatbg", newSprite9Image({bubble, {70, 27, 15, 27}, 490})).at(bubbleX, 16, Top);
  root.insertWithTag("_g_head", newGroup()).at(headX, 70).scaled(0.8);
  root.insertWithTag("_txt_chat", newBodyText({.width = 450, .valign = 0.5, .yDis = "2"})).at(textX, 70);
  return root;
}

/// A line of it with the head at the left, from the top-left corner.
Prefab createChatHis1Item() { return historyRow("assets/newImage/scene2/qySpringDLC/image/8.png", 375, 73, 383); }

/// With the head at the right.
Prefab createChatHis2Item() { return historyRow("assets/newImage/scene2/qySpringDLC/image/9.png", 280, 580, 270); }

/// Giving gifts, full screen. Only the cost buttons and the top bar lie over the click layer.
Prefab createAvGiftView() {
  Prefab root = animatedScene();
  auto talk = root.insertWithTag("_g_talk", newGroup()).at(375, getRelativeOffsetY(754));
  talk.insertWithTag("img_130", newSprite9Image({kTalkBox, {48, 123, 48, 123}}));
  talk.insertWithTag("_txt_talk", newCentredText({.size = 26, .width = 520, .color = {49, 43, 38}}));
  root.insertWithTag("img_0", newImage("assets/newImage/scene2/qySpringDLC/image/22.jpg"))
      .at(375, getRelativeOffsetY(1334), Bottom);

  auto give = root.insertWithTag("g_gift", newGroup()).at(665, getRelativeOffsetY(899));
  give.insertWithTag("_btn_gift", newTintButton("assets/newImage/scene/QNWulinBattle/btn/btn1.png")).scaled(1.2);
  give.insertWithTag("_bm_gift", newIconCaption(54, "")).at(0, 30);
  root.insertWithTag("_cl_gift",
                     newRowList({.width = 750, .height = 200, .lineGap = 15, .bottomPadding = 50, .leftPadding = 20}))
      .at(375, getRelativeOffsetY(1074));
  root.insertWithTag("_txt_tip", newRichText({.color = color::name})).at(375, getRelativeOffsetY(1195));
  root.insertWithTag("_g_goodComp", newGroup()).at(375, getRelativeOffsetY(1334));
  addScreenVeil(root, "_img_click", 2);

  auto costs = root.insertWithTag("_g_costComp", newGroup()).at(100, getRelativeOffsetY(934));
  int number = 0;
  for (Point place : {Point{-60, 0}, Point{0, -30}, Point{60, 0}}) {
    auto cost = costs.insertWithTag(Joined("g_cost", ++number), newGroup()).at(place);
    cost.insertWithTag(Joined("_btn_cost", number), newTintButton("assets/newImage/scene2/qySpringDLC/image/27.png"));
    cost.insertWithTag(Joined("_txt_cost", number), newText({.text = "×2", .size = 26, .color = color::name}));
  }
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  return root;
}

/// A gift to give, from its top-left corner.
Prefab createAvGiftGiveItem() {
  Prefab root;
  root.insertWithTag("img", newSprite9Image({"assets/newImage/scene2/qySpringDLC/image/1.png", {14, 61, 14, 61}}))
      .at(90, 120);
  root.insertWithTag("_g_icon", newGroup()).at(90, 105);
  root.insertWithTag("img_906_0", newSprite9Image({"assets/image/bg/bg24.png", {14, 124, 14, 124}}))
      .at(90, 155)
      .scaled(0.45);
  root.insertWithTag("img_906_0_0", newImage("assets/newImage/common/image9/img101.png")).at(130, 125).scaled(1, 0.8);
  root.insertWithTag("_img_nameGood", newImage(kFavourBadge)).at(30, 157).scaled(0.2);
  root.insertWithTag("_txt_name", newBodyText({.valign = 0.5})).at(90, 155);
  root.insertWithTag("_txt_num", newRichText({.text = "X123", .size = 22, .color = color::green, .valign = 0.5}))
      .at(130, 125);
  root.insertWithTag("_img_good", newImage(kFavourBadge)).at(30, 188).scaled(0.2);
  root.insertWithTag("_txt_good", newRichText({.color = color::name, .valign = 0.5})).at(90, 186);
  return root;
}

/// The gift shop, in screen coordinates.
Prefab createGiftShopView() {
  constexpr std::string_view kPlate = "assets/image/bg/bg23.png";
  Prefab root = characterPopup(114);
  auto addPlate = [&](std::string_view tag, Owned&& plate, Num y) {
    root.insertWithTag(tag, std::move(plate)).at(375, y).scaled(0.6, 0.5).alpha255(191);
  };
  root.insertWithTag("imgBase", newPanel(670, 880, {40, 50, 40, 50})).at(375, 198, Top);
  addPlate("img_139_0", newImage(kPlate), 174);
  root.insertWithTag("img_116_0", newImage("assets/image/res/2.png")).at(295, 174);
  root.insertWithTag("_txt_coin", newBodyText()).at(375, 174);
  root.insertWithTag("_btn_refresh", common::newBtn_yellow::createBtn()).at(375, 1154);
  addPlate("img_139", newImage(kPlate), 1209);
  root.insertWithTag("img_116", newImage(art::gold)).at(310, 1209);
  addPlate("img_139_1", newSprite9Image({kPlate, {20, 113, 20, 113}, 470}), 1102);
  root.insertWithTag("_txt_time", newCentredText({.color = color::body})).at(375, 1102);
  root.insertWithTag("_txt_gold", newBodyText()).at(340, 1209, Left);
  root.insertWithTag("_cl_cusListView", newGridList({.width = 660,
                                                     .height = 870,
                                                     .hAlign = 1,
                                                     .columnCount = 3,
                                                     .lineGap = 10,
                                                     .columnGap = 10,
                                                     .topPadding = 10}))
      .at(375, 203, Top);
  return root;
}

/// A gift on sale, from its top-left corner.
Prefab createGiftShopItem() {
  constexpr double kMiddle = 105.5;
  Prefab root;
  root.insertWithTag("img_74", newImage("assets/newImage/scene/prop/img1.png")).anchor(TopLeft);
  root.insertWithTag("_txt_giftName", newCentredText({.text = "txt", .color = {242, 164, 67}})).at(kMiddle, 26);
  root.insertWithTag("_g_icon", newGroup()).at(kMiddle, 109);
  auto stock = root.insertWithTag("_g_num", newGroup()).at(159, 61);
  stock.insertWithTag("img_77", newImage(art::redDot)).sized(32, 32);
  stock.insertWithTag("_txt_surplusNum", newRichText({.text = "77", .size = 20}));
  root.insertWithTag("_img_coin", newImage("assets/newImage/scene2/qySpringDLC/image/29.png")).at(75, 190);
  root.insertWithTag("_txt_cost", newCentredText({.text = "0", .size = 26, .color = {253, 241, 225}})).at(kMiddle, 190);
  root.insertWithTag("_btn_buy", common::newBtn_blue::createBtn()).at(kMiddle, 240);
  return root;
}

}  // namespace

FABS_MODULE(createAvChatView, createAnswerItem1, createAnswerItem2, createChatHisView, createChatHis1Item,
            createChatHis2Item, createAvGiftView, createAvGiftGiveItem, createGiftShopView, createGiftShopItem);
// The talk screen and the gift screen, each behind a button of the character detail page.
FABS_PLACE(screen, createAvChatView, createAvGiftView);
// The chat history popup, its 1166-high frame "at (375, 144)", laid out in screen coordinates.
FABS_PLACE(screen, createChatHisView);
// The gift shop, its 1166-high frame "at (375, 114)", laid out in screen coordinates.
FABS_PLACE(screen, createGiftShopView);
// The gift cells of `_cl_gift`, each with its background centred at (90, 120) of the cell, and the gift shop cells,
// their background "at (0, 0) with anchor (0, 0)": both drawn from their top-left corner. A gift cell is so 180 by 240;
// a shop cell has its name and icon on its centre line x 105.5, so it is 211 wide, three to a line.
FABS_PLACE(in("createAvGiftView", "_cl_gift").box(180, 240), createAvGiftGiveItem);
FABS_PLACE(in("createGiftShopView", "_cl_cusListView").box(211, 0).origin(0, 0), createGiftShopItem);
// The answer rows "go into the answer holders `_g_answer` of the talk screen", each at the holder's origin.
FABS_PLACE(in("createAvChatView", "_g_answer"), createAnswerItem1, createAnswerItem2);
// The controller "fills `_cl_list` with chat history rows", the bubble "anchor (0.5, 0), at y 16" of a row drawn from
// its top-left corner. The two rows mirror each other, their bubbles from x 130 to 620 and from 35 to 525: rows 655
// wide.
FABS_PLACE(in("createChatHisView", "_cl_list").box(655, 0).origin(0, 0), createChatHis1Item, createChatHis2Item);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab3
