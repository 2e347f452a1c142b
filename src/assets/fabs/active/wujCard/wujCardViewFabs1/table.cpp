// The card table, its seat figures and its cards.
#include "assets/fabs/active/wujCard/cardParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wujCard::wujCardViewFabs1 {
namespace {

// One strip in three sizes: stretched to about 459 wide with its borders kept behind the warning,
// and plainly resized under `_btn_push` and behind the cancel note.
constexpr std::string_view kTipStrip = "assets/newImage/scene/defendCity/bg/img8.png";
// Shared by the pile's gauge and a seat figure's `_img_shiliu1`, so another image here changes
// both.
constexpr std::string_view kRingBase = "assets/newImage/scene/wujCard/image/8.png";

void addCardPile(Handle table) {
  StrokeTextOptions count{.text = "20",
                          .width = 73.0723,
                          .color = {255, 233, 160},
                          .strokeColor = {34, 14, 0},
                          .offset = 2,
                          .align = "center"};
  // The count and the gauge are children of the pile's group and move with it. The gauge ends up
  // at y 377.8 - 113 = 264.8 on the table.
  auto pile = table.insertWithTag("_g_warehouse", newGroup()).at(634.3, 377.8);
  pile.insertWithTag("img_131", newImage(kCardBack)).scaled(0.7);
  pile.insertWithTag("_txt_totalNum", newStrokeText(count)).at(0, -3.5);

  auto gauge = pile.insertWithTag("Group_192", newGroup()).at(0, -113);
  gauge.insertWithTag("img_132", newImage(kRingBase));
  auto rings = gauge.insertWithTag("g_clrcleCardPro", newGroup()).at(0, -4).scaled(1.07);
  for (int i = 1; i <= 3; ++i) {
    auto ring = rings.insertWithTag(Joined("_g_kuang", i), newGroup());
    ring.insertWithTag("img_ring", newImage(Joined("assets/newImage/scene/wujCard/dynamic/pro1/pro", i, ".png")));
    // The third ring has no cover: `_img_kuang1` and `_img_kuang2` are built, but no
    // `_img_kuang3`, so a lookup must stop at 2.
    if (i == 3) continue;
    Joined cover("assets/newImage/scene/wujCard/dynamic/pro1/bg", i, ".png");
    ring.insertWithTag(Joined("_img_kuang", i), newImage(cover)).at(0, 4);
  }
  // Takes the colours of the count but not its width, offset or alignment. It is inserted after
  // the rings to lie over them, and their group's scale enlarges it too, from 28 to about 30.
  StrokeTextOptions share{.text = "16%", .size = 28, .color = count.color, .strokeColor = count.strokeColor};
  rings.insertWithTag("_txt_pro", newStrokeText(share));
}

void addOwnArea(Handle table) {
  // Everything in the player's own area is placed relative to this point. `_btn_put`, for example,
  // stands at x 375 + 14.7 - 105 = 284.7 and y 1194 - 186.9 = 1007.1 on the table.
  auto area = table.insertWithTag("g_My", newGroup()).at(375, 1194);
  area.insertWithTag("groupMy", newGroup());

  auto warning = area.insertWithTag("_g_warn", newGroup()).at(0, -238.7);
  warning.insertWithTag("img_tipBg", newSprite9Image({kTipStrip, {5, 77, 5, 77}, 459.0828}));
  warning.insertWithTag("_txt_warn", newText({.size = 22, .width = 705.2712, .align = "center"}));

  auto buttons = area.insertWithTag("_g_myBtns", newGroup()).at(14.7, -186.9);
  buttons.insertWithTag("_btn_put", common::newBtn_yellow::createBtn()).at(-105, 0);
  buttons.insertWithTag("_btn_push", common::newBtn_red::createBtn()).at(105, 0);
  // The strip and its text repeat the x of `_btn_push` and sit 45 below it, so all three must be
  // moved together.
  buttons.insertWithTag("img_tipBg", newImage(kTipStrip)).at(105, 45).sized(100, 25);
  buttons.insertWithTag("_txt_endTip", newText({.color = {255, 249, 237}})).at(105, 45);

  // The two captions stand only 5 apart, at y 914 and 909 on the table, so they overlap if both
  // show text.
  area.insertWithTag("_bm_myIdx", newBMText({.size = 44, .font = font::title})).at(0, -280);
  area.insertWithTag("_bm_aniText", newBMText({.size = 44, .font = font::title})).at(0, -285);

  auto noCard = area.insertWithTag("_g_noCard", newGroup()).at(63, 6);
  noCard.insertWithTag("img_bg",
                       newSprite9Image({"assets/newImage/scene/wujCard/image/17.png", {38, 37, 38, 37}, 400, 190}));
  noCard.insertWithTag("_txt_noCard", newText({.size = 28, .width = 330, .align = "center"}));

  area.insertWithTag("_g_netIcons", newGroup()).at(-338, -190);
  // The image stands well away from its group's origin, at (52.8, 1241) on the table, so turning
  // or scaling the group would also shift the image.
  auto tryTip = area.insertWithTag("_g_tryTip", newGroup()).at(-200.2, -86.7);
  tryTip
      .insertWithTag("img_tip", newSprite9Image({"assets/newImage/scene/wujCard/language/cn_7.png", {16, 27, 16, 27}}))
      .at(-122, 133.7);
}

void addFigurePlaces(Handle table) {
  // The four groups are left empty for the seat figures. The side seats stand 261 and 262 from the
  // middle at x 375, and the second seat stands on it.
  auto figures = table.insertWithTag("g_roles", newGroup());
  figures.insertWithTag("_g_role1", newGroup()).at(114, 746);
  figures.insertWithTag("_g_role2", newGroup()).at(375, 330);
  figures.insertWithTag("_g_role3", newGroup()).at(637, 746.6);
  figures.insertWithTag("_g_roleMy", newGroup()).at(120.4, 1279.1);
}

/// What is drawn over the seats' figures. The other players are numbered clockwise from the player's left.
void addSeatPlaces(Handle table) {
  auto rounds = table.insertWithTag("g_rounds", newGroup());
  rounds.insertWithTag("_g_round1", newGroup()).at(180.1, 707.6);
  rounds.insertWithTag("_g_round2", newGroup()).at(431.3, 287.5);
  rounds.insertWithTag("_g_myRound", newGroup()).at(653.9, 1047.8);
  rounds.insertWithTag("_g_round3", newGroup()).at(545.9, 705.6);

  // The other players' cards are shrunk by their groups, so the same card tree serves there and at
  // full size in `_g_myCard`. The side groups mirror each other, 245 either side of x 375.
  auto cards = table.insertWithTag("g_cards", newGroup());
  cards.insertWithTag("_g_card1", newGroup()).at(130, 836).scaled(0.65);
  cards.insertWithTag("_g_card2", newGroup()).at(375, 420).scaled(0.65);
  cards.insertWithTag("_g_card3", newGroup()).at(620, 836).scaled(0.65);
  cards.insertWithTag("_g_myCard", newGroup()).at(430, 1219.1);

  auto expressions = table.insertWithTag("g_expIcons", newGroup());
  expressions.insertWithTag("_g_expIcon1", newGroup()).at(121, 490);
  expressions.insertWithTag("_g_expIcon2", newGroup()).at(488.6, 241);
  expressions.insertWithTag("_g_expIcon3", newGroup()).at(646.3, 490);
  expressions.insertWithTag("_g_myexpIcon", newGroup()).at(126.8, 991.9);
  table.insertWithTag("_g_expression", newGroup()).at(47.1, 1294.1);

  auto skipMarks = table.insertWithTag("g_skipIcons", newGroup());
  // Raised before use, so the order of the points fixes the tags: the first gives `_g_skipIcon1`
  // and the last `_g_skipIcon4`. That last one is the player's own, at the x of `_g_myCard`; here
  // it has a number where the other groups use a "my" tag.
  int seat = 0;
  for (Point place : {Point{136, 460}, {375, 497.6}, {631.3, 460}, {430, 1025.8}}) {
    auto mark = skipMarks.insertWithTag(Joined("_g_skipIcon", ++seat), newGroup()).at(place);
    mark.insertWithTag("bm_skip", newCaption(50));
  }
}

void addCancelAi(Handle root) {
  // Each point serves two nodes, the button with its caption and the strip with its text, which
  // keeps each pair aligned.
  constexpr Point kButton{658.1, 946.3}, kNote{658.1, 1004.6};
  // This layer takes its offset from getRelativeOffsetY, not from the middle as `_gCenter` does,
  // so the two need not shift alike. The mask goes in first to stay beneath the button.
  auto layer = root.insertWithTag("_g_cancelAi", newGroup()).at(0, getRelativeOffsetY(0));
  layer.insertWithTag("_g_cancelMask", newGroup());
  layer.insertWithTag("_btn_cancelAI1", newTintButton("assets/newImage/scene/wujCard/image/18.png")).at(kButton);
  layer.insertWithTag("_bm_cancelAI1", newBMText({.text = "Text", .size = 40, .font = font::commonTitle})).at(kButton);
  layer.insertWithTag("_img_cancelAI1", newImage(kTipStrip)).at(kNote).sized(159.0206, 26.7831);
  layer.insertWithTag("_txt_cancelAI1", newText({.size = 22})).at(kNote);
}

/// The table with its four seats, full screen.
Prefab createMainView() {
  Prefab root;
  // At 1623 high the background exceeds the 1334 canvas by 289, about 144 at each end, which
  // covers taller screens.
  root.insertWithTag("img_bg", newImage(kTableBackground))
      .at(375.305, getRelativeOffsetMiddleY(666.177))
      .sized(750, 1623);
  auto award = root.insertWithTag("_g_roundAward", newGroup()).at(88.2, 152.9);
  award.insertWithTag("_btn_roundAward", newTintButton("assets/newImage/scene/wujCard/btn/btn1.png"));
  award.insertWithTag("_bm_roundAward", newIconCaption(56)).at(0, 39);

  // One offset shifts the whole table, so its children use plain canvas positions. The round
  // award, the top bar and the rule plate hang on the root without it.
  auto table = root.insertWithTag("_gCenter", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  table.insertWithTag("_g_dir", newGroup()).at(375, 667);
  // Later nodes are drawn over earlier ones, so the figures must come first and the seat marks
  // last.
  addFigurePlaces(table);
  addCardPile(table);
  table.insertWithTag("_g_throw", newGroup()).at(375, 682);
  addOwnArea(table);
  addSeatPlaces(table);

  root.insertWithTag("_g_aniGroup", newGroup());
  // The two shifts cancel out, 1334 - 1334 = 0, so `_g_effect` has the root's own coordinates.
  // Change one only with the other.
  auto effects = root.insertWithTag("g_effect", newGroup()).at(0, 1334);
  effects.insertWithTag("_g_effect", newGroup()).at(0, -1334);
  addCancelAi(root);
  root.insertWithTag("_g_top", common::topView6::createTopView()).at(375, 39);
  // The caption goes 2 further right than by default, ending at (122, 47) on the root.
  addRulePlate(root, {17, -3}).at(105, 50);
  return root;
}

void addTurnCountdown(Handle seat) {
  auto countdown = seat.insertWithTag("_g_cd", newGroup()).at(-85, -126.6);
  countdown.insertWithTag("img_bg", newImage("assets/newImage/scene/wujCard/image/28.png"));
  // The quarter turn stands the 115 long bar on end. The scale acts along the bar's own axes, so
  // it halves the thickness and not the length.
  auto upright = countdown.insertWithTag("g_1144", newGroup()).at(0, 24).rotated(90).scaled(1, 0.5);
  const ProgressOptions bar{.sBgPath = "assets/image/scene2/sutraPavilion/progress/pro1_bg.png",
                            .sProgressPath = "assets/image/scene2/sutraPavilion/progress/pro1.png",
                            .sDotPath = "assets/newImage/scene/wujCard/image/35.png",
                            .iBgWidth = 115,
                            .tBgEdge = {5, 20, 5, 20}};
  upright.insertWithTag("_pro_time", newProgress(bar)).setValue(50);
  countdown.insertWithTag("img_top", newImage("assets/newImage/scene/wujCard/image/5.png")).at(0, -55);
}

/// A player at the table; the origin is the seat's point.
Prefab createRoleItem() {
  Prefab root;
  // Hangs from its top edge, so it reaches from 260 above the seat's point to about 201 below it.
  root.insertWithTag("_rt_playTap", newTouchArea(240, 460.8752)).at(0, -260, Top);
  auto figureArea = root.insertWithTag("_g_roleImg", newGroup()).at(0, 76.7);
  // Anchored at its foot, so a change of height moves the top edge, now 76.7 - 340 = -263.3 from
  // the seat's point, and leaves the foot in place.
  auto window = figureArea.insertWithTag("container_1", newContainer(450, 340)).anchor(Bottom);
  auto figure = window.insertWithTag("_g_img", newGroup());
  figure.insertWithTag("_g_player", newGroup()).at(0, 120).scaled(0.68);
  figure.insertWithTag("_g_cry", newGroup()).at(8.4, -49);
  root.insertWithTag("_img_guest", newImage(kGuestBadge)).at(79, -58);
  root.insertWithTag("_img_creater", newImage("assets/newImage/scene/teaHouse/language/cn_5.png")).at(79, -202);

  auto name = root.insertWithTag("_g_name", newGroup());
  name.insertWithTag("img_nameBg", newSprite9Image({"assets/newImage/common/image9/img86.png", {25, 81, 25, 81}}))
      .height(55);
  name.insertWithTag("_txt_name", newText()).at(0, 11);

  root.insertWithTag("_img_shiliu2", newImage("assets/newImage/scene/dqFactory/other/unhappy.png")).at(0, -144.3);
  // The position belongs to the group; the chained insert then puts the image at the group's
  // origin.
  root.insertWithTag("_g_shiliu", newGroup()).at(10, -260).insertWithTag("_img_shiliu1", newImage(kRingBase));
  root.insertWithTag("_img_AI", newImage("assets/newImage/scene/wujCard/image/23.png")).at(-84, -230.8);
  addTurnCountdown(root);
  // Both marks share one point, so the second covers the first wherever they overlap if both are
  // visible.
  auto outMarks = root.insertWithTag("_g_out", newGroup()).at(-79.4, -44.9);
  outMarks.insertWithTag("_img_out1", newImage("assets/newImage/scene/wujCard/image/29.png"));
  outMarks.insertWithTag("_img_out2", newImage("assets/newImage/scene/wujCard/image/30.png"));
  return root;
}

/// A card with its selection frame, centred on the origin.
Prefab createCardItem() {
  Prefab root;
  auto card = root.insertWithTag("_gContent", newGroup());
  // Empty until a face is put in; the frame is inserted after it and so stays on top of the face.
  card.insertWithTag("_g_img", newGroup());
  card.insertWithTag("_img_select", newImage("assets/newImage/scene/wujCard/image/6.png"));
  return root;
}

}  // namespace

// The add functions above are not listed: they only build parts of these three trees and stay
// private to the unnamed namespace.
FABS_MODULE(createMainView, createRoleItem, createCardItem);
// The card table, "a full screen"; "positions are design-canvas positions".
FABS_PLACE(screen, createMainView);
// "One card, the cell that the card groups of the table and of the prompts hold", shown in the player's hand; "a seat
// figure, the cell that goes into `_g_role1`, `_g_role2`, `_g_role3` and `_g_roleMy`", whose "origin is the seat's
// point".
FABS_PLACE(in("createMainView", "_g_myCard"), createCardItem);
// The seat's touch area is "240 wide" about the seat's point, which stands at x 114 in `_g_role1`.
FABS_PLACE(in("createMainView", "_g_role1")
               .larger(edge::left,
                       "the left seat's touch area, 120 each side of its point at x 114, reaches 6 past "
                       "the left edge"),
           createRoleItem);
}  // namespace assets::fabs::active::wujCard::wujCardViewFabs1
