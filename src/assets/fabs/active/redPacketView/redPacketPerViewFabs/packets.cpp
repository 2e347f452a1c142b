// The red packets' screen: its frame, the personal packet and the servers' packet.
#include "assets/fabs/active/redPacketView/packetLook.hpp"

namespace assets::fabs::active::redPacketView::redPacketPerViewFabs {
namespace {

using namespace draws;

// Returns the strip unplaced, because its height differs between the views. Its offsets count from
// the strip's origin, so at x 375 the two texts anchored Left at -360 begin 15 from the canvas
// edge, and the 768 wide picture runs 9 past each side.
Handle addActivityStrip(Handle root) {
  auto strip = root.insertWithTag("_gActive", newGroup());
  strip.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/image/4.png")).at(0, -22, Top).sized(768, 71);
  strip.insertWithTag("_rTxtArea", newRichText({.size = 22})).at(-360, 0, Left);
  auto link = strip.insertWithTag("_gAreaLink", newGroup()).at(0, 3);
  link.insertWithTag("_txtJoinServer", newText({.text = "", .color = color::title}));
  // Underlines the link in the same colour. The 93 is fixed and does not follow the text, which
  // starts empty.
  link.insertWithTag("_rectJoinServer", newRect({93, 2, color::title})).at(0, 13);
  strip.insertWithTag("_rTxtActiveTime", newRichText({.size = 22})).at(-360, 29, Left);
  return strip;
}

/// Everything up to the packet. Returns the empty group `gInfo` on the packet's centre.
Handle addPacketScene(Handle root, Num figureY, Num stripY, Num packetY) {
  // Both views rely on canvas coordinates here: x is 375 throughout, and only the three heights
  // vary.
  root.insertWithTag("_gBg", newGroup()).at(375, 667);
  root.insertWithTag("_gRole", newGroup()).at(375, figureY);
  addActivityStrip(root).at(375, stripY);
  auto packet = root.insertWithTag("gMid", newGroup()).at(375, packetY);
  packet.insertWithTag("_gImgRedPacket", newGroup());
  // Neither inner group is moved, so whatever a caller adds to gInfo is measured from (375,
  // packetY) and follows the packet when that height changes.
  return packet.insertWithTag("gInfo", newGroup());
}

Owned newLevelPlate() { return newSprite9Image({"assets/newImage/scene/redPacket/image/12.png", {14, 110, 14, 110}}); }

Handle addAwardColumns(Handle root) {
  auto awards = root.insertWithTag("_gAward", newGroup());
  awards.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/image/8.png")).at(-295, 0);
  awards.insertWithTag("img_2", newImage("assets/newImage/scene/redPacket/image/7.png")).at(295, 0);
  // Must come before the lookup of g6 below, since this call creates that slot. The entering stage
  // in notices.cpp takes the first five entries of the same table, so a changed slot moves there
  // too.
  addSlots(awards, kAwardSlots);
  awards.child("g6").insertWithTag(
      "_btnMoreAward", newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_title1.png", kButtonInsets}, 0.9));
  return awards;
}

// Keep textWidth below width so that the lines stay inside the bubble: 259 in 277 leaves 9 on
// either side.
Handle addChat(Handle root, Num width, Num height, Num textWidth) {
  auto chat = root.insertWithTag("_gChat", newGroup());
  chat.insertWithTag("img_1", newSprite9Image({art::bubble, kBubbleInsets, width, height}));
  chat.insertWithTag("_rTxtChat1", newRichText({.size = 22, .width = textWidth})).at(0, -10);
  return chat;
}

// currentX and nextX are offsets from the group's origin and are not derived from barWidth, so a
// new bar width means choosing both again.
Handle addFortune(Handle root, Num barWidth, Num currentX, Num nextX) {
  auto fortune = root.insertWithTag("_gProgress", newGroup());
  const ProgressOptions bar{.sBgPath = "assets/newImage/common/progress/10_bg.png",
                            .sProgressPath = "assets/newImage/common/progress/10.png",
                            .iBgWidth = barWidth};
  // The bar and the text below it are set independently: neither the 50 nor the 7800/9000 is
  // computed from the other, so an update has to set both.
  fortune.insertWithTag("_progressValue", newProgress(bar)).setValue(50);
  fortune.insertWithTag("_rTxtCurValue", newRichText({.text = "fuqi：7800/9000", .size = 20}));
  // Picture and text share one point, 45 below a box origin that is itself 12 above the group's,
  // so they stand 33 below the fortune's origin.
  auto addBox = [&](std::string_view tag, std::string_view textTag, Num x) {
    auto box = fortune.insertWithTag(tag, newGroup()).at(x, -12);
    box.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/image/5.png")).at(0, 45);
    box.insertWithTag(textTag, newRichText({.size = 22})).at(0, 45);
  };
  addBox("_gCurBox", "_rTxtCurBox", currentX);
  addBox("_gNextBox", "_rTxtNextBox", nextX);
  return fortune;
}

/// The frame around either packet's view, full screen.
Prefab createOutFrameView() {
  Prefab root;
  // The offset is the screen height less 1334: on a screen 1500 high this group starts at y 166,
  // and a point at canvas y 717 appears at 883, still 617 above the bottom.
  root.insertWithTag("_gMid", newGroup()).at(0, getRelativeOffsetY(0));
  root.insertWithTag("_gMidArea", newGroup()).at(0, getRelativeOffsetY(0));
  root.insertWithTag("_gTopRank", newGroup()).at(375, getRelativeOffsetY(1251));
  // A plain 39 rather than a relative offset, so this bar stays by the top edge whatever the
  // screen's height.
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  root.insertWithTag("_txtRankTip1", newText({.text = "", .size = 22})).at(15, getRelativeOffsetY(1314), Left);
  return root;
}

// Offsets count from (375, 893). The -176 of the upgrade button and of the full-level picture
// gives 717, the packet's centre in createMidPerView, so a change to either height needs the other
// adjusted.
void addPersonalButtons(Handle root) {
  auto buttons = root.insertWithTag("_gBtn", newGroup()).at(375, 893);
  buttons
      .insertWithTag("_btnHistory",
                     newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_btn5.png", kButtonInsets}, 0.9))
      .at(-287, -642);
  buttons
      .insertWithTag("_btnHelp",
                     newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_btn3.png", kButtonInsets}, 0.9))
      .at(-300, 0);
  // The red mark is a sibling of the button, not its child, so moving the button means moving the
  // mark by the same amount. The task button's mark below works likewise.
  buttons.insertWithTag("_imgRedHelp", newImage(art::redCount)).at(-333, -46);
  buttons
      .insertWithTag("_btnUpdate",
                     newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_btn1.png", kButtonInsets}, 0.9))
      .at(0, -176);
  // Shares its point with _btnUpdate, and _btnGetAward lies there too. Nothing here sets their
  // visibility; which of them shows is left to the controller.
  buttons.insertWithTag("_imgFullLV", newImage("assets/newImage/scene/redPacket/cn/cn_btn8.png")).at(0, -176);
  buttons
      .insertWithTag("_btnTask",
                     newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_btn4.png", kButtonInsets}, 0.9))
      .at(300, 0);
  buttons.insertWithTag("_imgRedTask", newImage(art::redCount)).at(338, -46);
}

/// The personal packet, laid out on the design canvas.
Prefab createMidPerView() {
  Prefab root;
  auto info = addPacketScene(root, 407, 134, 717);
  info.insertWithTag("img_1", newLevelPlate()).at(0, -170);
  info.insertWithTag("_btnGetAward",
                     newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_btn2.png", kButtonInsets}, 0.9));
  // The two lines stand 16 above and 18 below the plate's middle at -170, the spacing used in the
  // servers' gTime. Here plate and texts are separate children of gInfo, so all three offsets
  // change together.
  info.insertWithTag("_rTxtTime", newRichText()).at(0, -186);
  info.insertWithTag("_rTxtLevel", newRichText()).at(0, -152);
  // The entering stage in notices.cpp lands its awards at the relative offset of this same 557.
  // Change both, or the flying awards miss the columns.
  addAwardColumns(root).at(375, 557);
  addChat(root, 277, 132, 259).at(571, 256);
  addFortune(root, 340, -128, 121).at(375, 939);
  addPersonalButtons(root);
  root.insertWithTag("_gNotice", newGroup()).at(375, 96);
  return root;
}

// Expects the gInfo group from addPacketScene. With the packet at y 679, the received amount
// stands at 451, the time plate at 519 and the openings at 829.
void addServerPacketInfo(Handle info) {
  // The controller lines these three texts up once it knows the amount.
  auto received = info.insertWithTag("gReceive", newGroup()).at(0, -228);
  received.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/image/11.png"));
  received.insertWithTag("_txtTip1", newText({.color = color::highlight}));
  received.insertWithTag("_rTxtReceive", newRichText({.text = "", .size = 36, .color = color::highlight}));
  received.insertWithTag("_txtTip2", newText({.color = color::highlight}));

  auto time = info.insertWithTag("gTime", newGroup()).at(0, -160);
  time.insertWithTag("img_1", newLevelPlate());
  time.insertWithTag("_rTxtTime", newRichText()).at(0, -16);
  time.insertWithTag("_rTxtLevel", newRichText()).at(0, 18);

  auto openings = info.insertWithTag("gOpenTimes", newGroup()).at(0, 150);
  openings.insertWithTag("img_1", newImage(art::plate)).sized(336, 73);
  openings.insertWithTag("_rTxtOpenTimes", newRichText()).at(0, -17);
  openings.insertWithTag("_rTxtTopRank", newRichText({.text = ""})).at(0, 17);

  // One constant colours both the rule text and its underline, which lies 13 below the text as in
  // the activity strip.
  constexpr Color kLinkBrown{106, 48, 18};
  auto collect = info.insertWithTag("_gCollect", newGroup());
  collect.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/cn/cn_btn7.png"));
  collect.insertWithTag("_txtRule", newText({.text = "", .color = kLinkBrown})).at(0, 25);
  collect.insertWithTag("_rectRule", newRect({50, 2, kLinkBrown})).at(0, 38);
  info.insertWithTag("_btnGetAward",
                     newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_btn6.png", kButtonInsets}, 0.9));
}

// Builds two mirrored halves on a strip that hangs from y 960 to 1045 across the full canvas
// width.
void addLimits(Handle root) {
  auto limits = root.insertWithTag("gLimit", newGroup()).at(375, 1007);
  limits.insertWithTag("img_1", newSprite9Image({art::plate, {12, 15, 12, 15}, 750, 85})).at(0, -47, Top);
  for (int number : {1, 2}) {
    // Points towards the canvas middle: 1 for the left half, -1 for the right. The groups thus
    // stand at x 170 and 580, and the texts, shifted 10 inwards, at 180 and 570.
    const int inwards = number == 1 ? 1 : -1;
    auto limit = limits.insertWithTag(Joined("_gLimit", number), newGroup()).at(-205 * inwards, 0);
    auto plate = limit.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/image/9.png"));
    // The scale of -1 flips the right plate so that one picture serves both halves. The texts are
    // added to the limit group rather than to the plate, which keeps them from being mirrored.
    plate.at(0, -23).sized(337, 44).scaled(inwards, 1);
    auto heading = newText({.size = 22, .color = color::highlight});
    limit.insertWithTag(Joined("_txtLimit", number), std::move(heading)).at(10 * inwards, -25);
    limit.insertWithTag(Joined("_rTxtLimit", number), newRichText({.size = 22})).at(10 * inwards, 17);
  }
}

/// The servers' packet, laid out on the design canvas.
Prefab createMidAreaView() {
  Prefab root;
  // addPacketScene runs first as the inner call, and its returned group is filled at once. Packet
  // and award columns both stand 38 higher than in the personal view, which keeps their distance
  // of 160 from each other.
  addServerPacketInfo(addPacketScene(root, 379, 92, 679));
  addAwardColumns(root).at(375, 519);
  addChat(root, 275, 137, 250).at(570, 211);
  addFortune(root, 362, -152, 152).at(378, 909);
  addLimits(root);
  return root;
}

}  // namespace

// Lists the builders that yield a complete prefab. The add helpers need a root that is already
// being built and so are not listed.
FABS_MODULE(createOutFrameView, createMidPerView, createMidAreaView);
// The frame around the packet views, whose middle groups stand "at y `layout.getRelativeOffsetY(0)`", in screen
// coordinates.
FABS_PLACE(screen, createOutFrameView);
// `_gMid` is "at y `layout.getRelativeOffsetY(0)`, so that a middle view laid out on the 750 by 1334 canvas keeps its
// distance from the bottom edge; the group of the personal view", and `_gMidArea` that of the server view.
FABS_PLACE(in("createOutFrameView", "_gMid").at(0, 0), createMidPerView);
// Builder and group are named by strings, so renaming _gMidArea in createOutFrameView requires the
// same change here. The position (0, 0) lets the view's canvas coordinates apply unchanged inside
// the group.
FABS_PLACE(in("createOutFrameView", "_gMidArea").at(0, 0), createMidAreaView);
}  // namespace assets::fabs::active::redPacketView::redPacketPerViewFabs
