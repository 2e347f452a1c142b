// The rank detail page that activities share, and all that goes into it.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::activeMainViewFabs {
namespace {

constexpr std::string_view kVacantFigure = "assets/newImage/scene/newStrongestServant/bg/bg12.png";
constexpr Color kRankNumber{220, 220, 220};
constexpr double kColumnX[] = {48, 170, 333.8299, 497.6597, 661.4895};

void addPodium(Handle root) {
  auto podium = root.insertWithTag("_g_upTop3", newGroup()).at(0, 1334);
  podium.insertWithTag("img_upBg", newImage("assets/newImage/scene/servantPets/bg/7.jpg", 375, -1040)).sized(750, 696);
  auto places = podium.insertWithTag("_gRank", newGroup()).at(375.0002, -1015.004);
  places.insertWithTag("g2", newGroup()).at(-262, 67);
  places.insertWithTag("g3", newGroup()).at(262, 67);
  places.insertWithTag("g1", newGroup());
}

void addHeads(Handle root) {
  auto header = root.insertWithTag("_g_upTopTitle", newGroup()).at(0, 1334);
  header.insertWithTag("img_32", newImage("assets/newImage/scene/servantPets/bg/8.png", 374.8655, -665.1437))
      .sized(750, 55);
  auto heads = header.insertWithTag("_gTopRow", newGroup()).at(0, -669);
  for (int i = 0; i < 5; ++i) {
    heads
        .insertWithTag(Joined("txtRow", i + 1),
                       newText({.text = i == 0 ? "rank" : kPlaceholder, .color = color::highlight}))
        .at(kColumnX[i], 0);
  }
}

void addFoot(Handle root) {
  double bottom = getRelativeOffsetY(1334);
  auto own = root.insertWithTag("_gMyInfo", newGroup()).at(0, bottom);
  own.insertWithTag("_img_myItemBg", newImage("assets/newImage/scene/newStrongestServant/bg/bg6.png"))
      .anchor(BottomLeft)
      .sized(750, 108);
  own.insertWithTag("_g_self", newGroup()).at(0, -108);
  root.insertWithTag("_gOtherContent", newGroup()).at(375, 137);
  root.insertWithTag("_gOtherBottom", newGroup()).at(0, bottom);

  auto tip = root.insertWithTag("_gBottom", newGroup()).at(375, bottom);
  auto box = tip.insertWithTag("img_bottomBg", newImage(art::veil)).anchor(Bottom).sized(10, 58).alpha255(2);
  auto text =
      newBodyText({.width = 700, .align = 0.5, .yDis = "7", .change_comp = box, .change_h = 1, .change_oh = 24});
  tip.insertWithTag("_txt_bottomTip", std::move(text)).at(0, -19, Bottom);
}

/// A podium of three over the rank list, full screen.
Prefab createRankDetailView() {
  Prefab root;
  root.insertWithTag("img_Bg", newSprite9Image({art::page, {35, 39, 35, 39}, 750, 1624})).at(375, 0, Top);
  addPodium(root);
  addHeads(root);
  auto tabs = root.insertWithTag("_g_tab", newGroup()).at(0, 100);
  tabs.insertWithTag("img_23", newSprite9Image({"assets/newImage/scene/user/bg/bg17.png", {19, 23, 19, 23}, 750, 71}))
      .anchor(Left);
  tabs.insertWithTag("_g_tabBtn", newGroup()).at(0, 6);
  root.insertWithTag("_g_top", topView7::createTopView()).at(374.9206, 39);
  auto list =
      newColumnList({.width = 750, .height = getRelativeOffsetY(640), .hAlign = 1, .columnCount = 1, .lineGap = 0});
  root.insertWithTag("_cl_list", std::move(list)).at(375.0002, getRelativeOffsetMiddleY(1014));
  addFoot(root);
  root.insertWithTag("_txtNoRank", newText({.size = 26, .color = color::grey})).at(0.5 * W(), 948);
  return root;
}

void addRowTouchImage(Handle row, Num height) {
  row.insertWithTag("_rect", newImage(art::veil)).anchor(TopLeft).sized(750, height).alpha255(2);
}

/// A row of five columns, from its top-left corner.
Prefab createRankViewItem1() {
  Prefab root;
  addRowTouchImage(root, 108);
  root.insertWithTag("_img_rankFrame", newImage("assets/newImage/scene/user/dynamic/rankFrame/frame4_0.jpg", 375, 54))
      .sized(750, 108);
  root.insertWithTag("_g_rankFrame", newGroup()).at(375, 54);
  auto line = root.insertWithTag("gHave", newGroup()).insertWithTag("_gItemRow", newGroup()).at(0, 54);
  line.insertWithTag("_gItemOther", newGroup());
  line.insertWithTag("_img_indexBg", newImage(art::rankBadge)).at(kColumnX[0], 0);
  line.insertWithTag("txtRow1", newRichText({.text = "555", .color = kRankNumber, .align = 0.5})).at(kColumnX[0], 0);
  line.insertWithTag("txtRow2", newBodyText({.width = 240, .align = 0.5})).at(kColumnX[1], 0);
  for (int i = 2; i < 5; ++i) line.insertWithTag(Joined("txtRow", i + 1), newBodyText()).at(kColumnX[i] - 0.0001, 0);
  return root;
}

/// A row of two lines, from its top-left corner.
Prefab createRankViewItem2() {
  Prefab root;
  addRowTouchImage(root, 180);
  root.insertWithTag("_g_rankFrame", newGroup()).at(375, 79.5);
  auto lines = root.insertWithTag("gHave", newGroup()).insertWithTag("_gItemRow", newGroup());
  lines.insertWithTag("_gItemOther", newGroup()).at(0, 12);
  lines.insertWithTag("_img_indexBg", newImage(art::rankBadge)).at(68, 47);
  lines.insertWithTag("txtRow1", newRichText({.text = "55", .size = 26, .color = kRankNumber})).at(68, 47);
  lines.insertWithTag("txtRow2", newBodyText({.size = 26})).at(126, 47, Left);
  lines.insertWithTag("txtRow3", newRichText({.size = 26, .width = 320, .yDis = "10"})).at(126, 119, Left);
  lines.insertWithTag("txtRow4", newRichText({.size = 26, .width = 260, .yDis = "10"})).at(455, 119, Left);
  return root;
}

void addCardTouchArea(Handle card) { card.insertWithTag("_rt_tap", newTouchArea(218.6302, 221.5313)).at(0, -7.0388); }

void addFigure(Handle card, Num y) {
  card.insertWithTag("_g_upRole", newGroup()).at(0, y).scaled(0.6).insertWithTag("_g_body", newGroup()).at(0, 40);
}

void addNameFrame(Handle card, int place, Num y) {
  card.insertWithTag(Joined("_img_rankFrame", place),
                     newImage(Joined("assets/newImage/scene/user/dynamic/rankFrame/frame", place, "_0.png"), 0, y));
}

/// The first place's card, centred on its origin.
Prefab createTopRankItem1() {
  Prefab root;
  addCardTouchArea(root);
  addFigure(root, -18);
  addNameFrame(root, 1, 213);
  root.insertWithTag("_g_rankFrame", newGroup()).at(0, 213);
  root.insertWithTag("_img_noBody", newImage(kVacantFigure)).at(0, 14);
  root.insertWithTag("_g_upInfo", newGroup()).at(0, 98);
  root.insertWithTag("_txt_name", newRichText({.size = 26, .width = 255.2545, .color = color::highlight, .align = 0.5}))
      .at(0, 255);
  return root;
}

/// The card of the second and third places, centred on its origin.
Prefab createTopRankItem2() {
  Prefab root;
  addCardTouchArea(root);
  addNameFrame(root, 2, 180);
  addNameFrame(root, 3, 180);
  root.insertWithTag("_g_rankFrame", newGroup()).at(0, 180);
  root.insertWithTag("_img_noBody", newImage(kVacantFigure)).at(0, 14);
  addFigure(root, -20);
  root.insertWithTag("_g_upInfo", newGroup()).at(0, 94.9997);
  root.insertWithTag("_txt_name", newRichText({.width = 224.9483, .color = color::highlight, .align = 0.5}))
      .at(0, 197.8354);
  return root;
}

/// Pet, honour and a text bubble for a card's `_g_upInfo`, rising from its origin.
Prefab createRankUpInfo1() {
  Prefab root;
  root.insertWithTag("_g_otherInfo", newGroup()).at(-59.4299, -50.5529);
  auto pet = root.insertWithTag("_g_petInfo", newGroup()).at(-57, -87);
  pet.insertWithTag("img_1", newImage("assets/newImage/scene/servantPets/image/img28.png")).anchor(Top);
  pet.insertWithTag("_g_pet", newGroup()).at(0, 38);
  root.insertWithTag("_g_honor", newGroup()).at(0, -5);

  auto talk = root.insertWithTag("_g_txtInfo", newGroup()).at(0, -11);
  auto bubble =
      talk.insertWithTag("img_txtInfo", newImage("assets/newImage/scene/user/bg/bg18.png")).anchor(Bottom).width(220);
  auto text = newRichText(
      {.width = 200, .color = color::highlight, .align = 0.5, .change_comp = bubble, .change_h = 1, .change_oh = 24});
  talk.insertWithTag("_txt_txtInfo", std::move(text)).at(0, -4, Bottom);
  return root;
}

Prefab bottomStrip() {
  Prefab root;
  root.insertWithTag("imgRankBg", newImage("assets/newImage/scene/rank/image/4.png"))
      .anchor(BottomLeft)
      .sized(750, 106);
  return root;
}

/// A strip with a warning, from its bottom-left corner.
Prefab createOtherBottom1() {
  Prefab root = bottomStrip();
  root.insertWithTag("_txt_tip", newRichText({.size = 26, .width = 700, .color = color::warning, .align = 0.5}))
      .at(375, -53);
  return root;
}

/// A strip with a text and a button or its stamp, from its bottom-left corner.
Prefab createOtherBottom2() {
  Prefab root = bottomStrip();
  root.insertWithTag("_txtPlin", newRichText({.width = 450, .color = {216, 216, 216}, .align = 0.5})).at(64, -53, Left);
  root.insertWithTag("_btnBottom", newBtn_yellow::createBtn()).at(610, -53);
  root.insertWithTag("_imgGetting", newImage("assets/image/other/worshiped.png")).at(610, -53);
  return root;
}

/// A tab, from the middle of its left edge.
Prefab createRankTab1() {
  Prefab root;
  root.insertWithTag("_btn_tab", newTabButton("btn1", 28)).anchor(Left);
  root.insertWithTag("_imgRed", newImage(art::redDot)).at(153.3278, -19.4584);
  return root;
}

/// Marks the cut-off among the rows; centred on its origin.
Prefab createRankViewItem1out() {
  constexpr std::string_view kArrow = "assets/newImage/common/other/arrow2.png";
  Prefab root;
  root.insertWithTag("_imgL", newImage(kArrow)).at(-74.5, 0, Right);
  root.insertWithTag("_imgR", newImage(kArrow)).at(74.5, 0, Right).mirrored();
  root.insertWithTag("_txtOutLine", newText({.size = 26, .color = color::warning}));
  return root;
}

}  // namespace

FABS_MODULE(createRankDetailView, createRankViewItem1, createRankViewItem2, createTopRankItem1, createTopRankItem2,
            createRankUpInfo1, createOtherBottom1, createOtherBottom2, createRankTab1, createRankViewItem1out);
// The rank detail page, full screen on the 750-wide design canvas; the root's origin is the screen's top-left corner.
FABS_PLACE(screen.larger(edge::top | edge::bottom.onShort(),
                         "the podium backdrop rises 54 above the top edge, and the 1624-long background, hung from "
                         "the top edge, reaches 290 below a 1334 screen's bottom"),
           createRankDetailView);
// The "cut-off line marker, centred on its origin, with no size or touch area of its own", among the list's rank rows
// "750 x 108": its origin stands on the list's centre line, where the rank rows' middle stands, so it takes the rows'
// width around it.
FABS_PLACE(in("createRankDetailView", "_cl_list").box(750, 0).centredOnOrigin(), createRankViewItem1out);
// A two-line list row 750 by 180 whose origin is its top-left corner.
FABS_PLACE(in("createRankDetailView", "_cl_list").box(750, 180), createRankViewItem2);
// A list row 750 by 108 whose origin is its top-left corner.
FABS_PLACE(in("createRankDetailView", "_cl_list").box(750, 108), createRankViewItem1);
// The podium cards stand on their steps: the "first-place card, centred on its origin", on `g1`, and the "second- and
// third-place card, centred on its origin", on `g2` and `g3`.
FABS_PLACE(in("createRankDetailView", "_g_upTop3/_gRank/g1").centredOnOrigin(), createTopRankItem1);
FABS_PLACE(in("createRankDetailView", "_g_upTop3/_gRank/g2").centredOnOrigin(), createTopRankItem2);
// The "info block built upwards from its origin" goes into a card's "slot for the info block", "98 below the origin".
FABS_PLACE(in("createTopRankItem1", "_g_upInfo"), createRankUpInfo1);
// "One tab button, anchored at its left edge", the first at the left end of the tab strip's button group.
FABS_PLACE(in("createRankDetailView", "_g_tab/_g_tabBtn").origin(0, 0).centredOnOrigin(display::kY), createRankTab1);
// "Bottom strips 750 x 106 whose origin is the strip's bottom-left corner", for the slot `_gOtherBottom` on the bottom
// edge.
FABS_PLACE(in("createRankDetailView", "_gOtherBottom").box(750, 106, 0, 106), createOtherBottom1, createOtherBottom2);
}  // namespace assets::fabs::common::activeMainViewFabs
