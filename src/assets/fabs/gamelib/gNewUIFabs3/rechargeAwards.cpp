// The VIP missions' award, the previews of recharge awards, and the choice of a white voucher.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs3 {
namespace {

constexpr std::string_view kNamePlate = "assets/image/bg/bg23.png";
constexpr std::string_view kNarrowCard = "assets/newImage/scene/recharge/bg/21.png";

void addMissionAwards(Handle content) {
  constexpr std::string_view kStrip = "assets/newImage/scene/recharge/bg/13.png";
  constexpr StrokeTextOptions kWords{.size = 28, .color = color::lemon, .strokeColor = {151, 45, 26}, .offset = 2};
  auto awards = content.insertWithTag("_g_move", newGroup());
  awards.insertWithTag("img_2", newImage("assets/newImage/scene/recharge/cn/cn_tip2.png")).at(92.03, -322.45);
  awards.insertWithTag("_img_textBg1", newImage(kStrip)).at(65, -212);
  auto line = awards.insertWithTag("_g_text1", newGroup()).at(65, -212);
  line.insertWithTag("_txt_info1", newStrokeText(kWords)).at(-205.34, 0);
  line.insertWithTag("_txt_info2",
                     newStrokeText({.size = 28, .color = color::green, .strokeColor = {40, 64, 6}, .offset = 2}));
  line.insertWithTag("_txt_info3", newStrokeText(kWords)).at(200, 0);
  awards.insertWithTag("_img_textBg2", newImage(kStrip)).at(65, -170);
  awards.insertWithTag("_txt_info4", newStrokeText(kWords)).at(65, -170);
  awards
      .insertWithTag("_img_iconBg",
                     newSprite9Image({"assets/newImage/scene/recharge/bg/16.png", {39, 169, 39, 169}, 545, 119}))
      .at(70, -147, Top);
  auto scroll = awards.insertWithTag("_cs_cusScrollView", newVerticalScrollView(545, 255));
  scroll.at(70, -142, Top);
  scroll.insertWithTag("_img_cur", newImage("assets/newImage/scene/skinFastBuy/image/img4.png"))
      .at(59.81, 186.82)
      .sized(129, 129)
      .scaled(0.96, -0.96);
  scroll.insertWithTag("_g_icon", newGroup()).at(5, 4).scaled(0.82);
}

void addVoucherBand(Handle content) {
  auto band = content.insertWithTag("_g_whiteTip", newGroup()).at(0, 114);
  band.insertWithTag("img_bg", newImage("assets/newImage/scene/whiteJade/image/image18.png"))
      .anchor(Top)
      .sized(750, 199);
  band.insertWithTag("img_vo1_1", newImage("assets/newImage/scene/whiteJade/language/cn_6.png")).at(-93.49, 34.39);
  band.insertWithTag("_img_vo2_1", newImage("assets/newImage/scene/whiteJade/language/cn_7.png")).at(-111.38, 91.65);
  band.insertWithTag("_img_vo2_2", newImage("assets/newImage/scene/whiteJade/language/cn_8.png")).at(165.7, 92.3);
  band.insertWithTag("_g_numMore", newGroup()).at(54.59, 94.58).scaled(1.2);
  band.insertWithTag("_g_numSub", newGroup()).at(276.6, 89.5).scaled(0.9);
}

/// The VIP missions' award, full screen around the middle.
Prefab createVipMissionAward() {
  Prefab root;
  root.insertWithTag("_g_light", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  auto content = root.insertWithTag("_g_content", newGroup()).at(375, getRelativeOffsetMiddleY(667));
  content.insertWithTag("img_1", newImage("assets/newImage/scene/recharge/bg/12.png")).at(0, -61).sized(750, 745);
  addMissionAwards(content);
  addVoucherBand(content);
  content.insertWithTag("_txt_tip", newRichText({.size = 28, .color = {144, 144, 144}})).at(331.84, 261.51, Right);
  content.insertWithTag("img_6", newImage("assets/newImage/scene/summerPalace/image9/img2.png")).at(0, 350).scaled(1.8);
  content.insertWithTag("_txt_goto", newText({.size = 32, .color = color::lemon})).at(0, 350);
  return root;
}

/// Five icons in an arc over a lucky bag, around the origin.
Prefab createFormatPreView14() {
  constexpr Point kPlaces[] = {{0, 0}, {167.09, 5.35}, {-164.97, 8.84}, {94.14, -125.23}, {-92.85, -124.46}};
  Prefab root;
  auto bag = root.insertWithTag("g_73", newGroup()).at(0, -50);
  bag.insertWithTag("img_8", newImage("assets/newImage/scene/luckyDip/other/luckyDip2.png")).at(0, 149).scaled(0.63);
  bag.insertWithTag("img_15", newImage("assets/newImage/scene/luckyDip/other/light.png"))
      .at(0, -29)
      .scaled(0.63)
      .alpha(0.8);
  auto icons = bag.insertWithTag("_g_icon", newGroup());
  int number = 0;
  for (Point place : kPlaces) icons.insertWithTag(Joined("g_icon", ++number), newGroup()).at(place).scaled(0.85);
  return root;
}

/// A narrow card with a time limit on its corner, centred on the origin.
Prefab createFormatPreViewItem31() {
  Prefab root;
  root.insertWithTag("img_bodyBg", newImage(kNarrowCard));
  auto window = root.insertWithTag("container", newContainer(150, 400)).at(0, 11);
  window.insertWithTag("_g_body", newGroup()).scaled(0.5);
  window.insertWithTag("img_43_0", newImage(kNamePlate)).at(0, 184).sized(200, 35);
  window.insertWithTag("_txt_name", newRichText({.size = 20})).at(0, 184);
  auto limit = root.insertWithTag("_g_limit", newGroup()).at(51.7, -167.18);
  limit.insertWithTag("imgRibbon", newImage("assets/image/other/skinDay.png")).mirrored();
  limit.insertWithTag("gText", newGroup()).rotated(45).insertWithTag("_txt_limit", newText({.size = 18}));
  return root;
}

/// A head item on the origin over its name.
Prefab createFormatPreViewItem32() {
  Prefab root;
  root.insertWithTag("_g_headItem", newGroup());
  root.insertWithTag("img_43", newImage(kNamePlate)).at(0, 88).sized(220, 35).alpha(0.8);
  root.insertWithTag("_txt_name", newRichText({.size = 20})).at(0, 88);
  root.insertWithTag("_img_expired", newImage("assets/newImage/common/tip/cn_tip_sxxs.png")).at(-86.68, -29.19);
  return root;
}

struct FigureCard {
  Num figureScale = 1;
  Num nameY = 180;
  std::string_view plate = kNamePlate;
  Num plateWidth = 250, plateHeight = 35;
};

Prefab figureCard(const FigureCard& look) {
  Prefab root;
  root.insertWithTag("img_bodyBg", newImage("assets/newImage/scene/recharge/bg/23.png"));
  auto window = root.insertWithTag("container", newContainer(200, 390)).at(0, 16);
  window.insertWithTag("_g_body", newGroup()).at(0, -5).scaled(look.figureScale);
  window.insertWithTag("img_43_0_0", newImage(look.plate)).at(0, look.nameY).sized(look.plateWidth, look.plateHeight);
  window.insertWithTag("_txt_name", newRichText({.size = 20})).at(0, look.nameY);
  return root;
}

/// A figure's card, centred on the origin.
Prefab createFormatPreViewItem33() { return figureCard({.nameY = 179}); }

/// The card with stars over the name.
Prefab createFormatPreViewItem34() {
  Prefab root = figureCard({.figureScale = 0.8,
                            .plate = "assets/newImage/scene/servantQizhens/image/image2.png",
                            .plateWidth = 200,
                            .plateHeight = natural});
  root.child("container").insertWithTag("_g_star", newGroup()).at(0, 141.41);
  return root;
}

/// The card for a large figure.
Prefab createFormatPreViewItem35() { return figureCard({.figureScale = 0.55}); }

void addPairedCard(Handle card, std::string_view side) {
  card.insertWithTag("img_bodyBg", newImage(kNarrowCard)).scaled(1.4, 1);
  auto window = card.insertWithTag("container", newContainer(212, 400)).at(0, 11);
  window.insertWithTag(Joined("_g_body", side), newGroup()).scaled(0.5);
  window.insertWithTag("img_43_0", newImage(kNamePlate)).at(0, 201.5, Bottom).sized(280, 60);
  window.insertWithTag(Joined("_txt_name", side), newRichText({.width = 150, .align = 0.5})).at(0, 196, Bottom);
}

/// Two cards either side of a badge on the origin.
Prefab createFormatPreView36() {
  Prefab root;
  auto cards = root.insertWithTag("g_28", newGroup());
  addPairedCard(cards.insertWithTag("gLeft", newGroup()).at(-170, 0), "L");
  cards.insertWithTag("img_14", newImage("assets/newImage/scene/recharge/bg/25.png")).at(0, -31);
  cards.insertWithTag("_bm_tip", newBMText({.size = 40, .font = font::activeTip})).at(0, -36);
  addPairedCard(cards.insertWithTag("gRight", newGroup()).at(170, 0), "R");
  return root;
}

/// The white vouchers chosen, centred on the origin.
Prefab createchooseWhiteVoucherBtn() {
  Prefab root;
  root.insertWithTag("_img_bg", newImage(art::plate)).at(15, 0);
  root.insertWithTag("_img_change", newImage("assets/newImage/scene/whiteJade/image/image17.png")).at(99.63, 0);
  root.insertWithTag("_txt_num", newRichText());
  return root;
}

}  // namespace

FABS_MODULE(createVipMissionAward, createFormatPreView14, createFormatPreViewItem31, createFormatPreViewItem32,
            createFormatPreViewItem33, createFormatPreViewItem34, createFormatPreViewItem35, createFormatPreView36,
            createchooseWhiteVoucherBtn);
// "The root's origin is the canvas's top left corner, and its two top groups stand on the centre line (x 375) at the
// screen's vertical middle".
FABS_PLACE(screen, createVipMissionAward);
// Beside the award popup, "every other factory here centres its tree on the root's origin and leaves the root's
// position to the controller": the lucky bag's "five icon slots over a lucky-bag image and a glow", in "a plain group
// 50 above the root's origin"; the two cards that stand 170 either side of the origin with the badge between them;
// the preview cards on their backgrounds; and the voucher chooser.
FABS_PLACE(popup, createFormatPreView14, createFormatPreView36, createFormatPreViewItem31, createFormatPreViewItem32,
           createFormatPreViewItem33, createFormatPreViewItem34, createFormatPreViewItem35,
           createchooseWhiteVoucherBtn);
}  // namespace assets::fabs::gamelib::gNewUIFabs3
