// The red packets' story and the choice of a packet.
#include "assets/fabs/active/redPacketView/packetLook.hpp"

namespace assets::fabs::active::redPacketView::redPacketPerViewFabs {
namespace {

constexpr Point kPacketSlots[] = {{-250, -200}, {250, -200}, {0, -130}};

void addStoryPanel(Handle root, Num textWidth) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("img_1", newImage("assets/newImage/common/image9/img40.png")).at(375, 0, Bottom).sized(750, 214);
  auto story = bottom.insertWithTag("_gStory", newGroup()).at(382, -137);
  story.insertWithTag("txt1", newText({.text = "WWWWWWWWWW", .width = textWidth, .color = {252, 242, 227}}))
      .at(-350, -40, TopLeft);
}

void addSpeaker(Handle figure, Point bubbleAt, Num textWidth) {
  figure.insertWithTag("_gBone", newGroup());
  auto chat = figure.insertWithTag("gChat", newGroup()).at(bubbleAt);
  chat.insertWithTag("img_1", newImage(kChatBubble));
  chat.insertWithTag("_txtTip1", newText({.size = 22, .width = textWidth})).at(0, -12);
}

/// The story, full screen.
Prefab createPlotView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/redPacket/bg/457.jpg"));
  addStoryPanel(root, 685);
  return root;
}

/// The choice of a personal packet, full screen.
Prefab createChoosePacketView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/redPacket/bg/456.jpg")).height(1623);
  root.insertWithTag("rect_1", newDimmer(178)).height(1624);
  root.insertWithTag("_gBgEffect", newGroup()).at(375, 0.5 * H());
  addSpeaker(root.insertWithTag("_gRole", newGroup()).at(375, getRelativeOffsetY(452)), {180, -289}, 292);
  addSlots(root.insertWithTag("_gPacket", newGroup()).at(375, getRelativeOffsetY(797)), kPacketSlots);
  addStoryPanel(root, 681);
  return root;
}

/// A packet of that choice, centred on the origin.
Prefab createChoosePacketItem() {
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/redPacket/4_456_1.png"));
  auto level = root.insertWithTag("_gInfo", newGroup()).at(0, -97);
  level.insertWithTag("img_1", newLinePlate(199));
  level.insertWithTag("_rTxtLevel", newRichText({.text = "", .size = 26}));
  return root;
}

/// The choice of a servers' packet, about the origin.
Prefab createChoosePacketAreaView() {
  Prefab root;
  auto figure = root.insertWithTag("gRole", newGroup()).at(0, -190);
  addSpeaker(figure, {140, -300}, 294);
  figure.insertWithTag("img_1", newImage("assets/newImage/common/image9/img25.png")).at(0, 180);
  figure.insertWithTag("_rTxtTip1", newRichText({.size = 22})).at(0, 180);
  addSlots(root.insertWithTag("_gPacket", newGroup()).at(0, 260), kPacketSlots);
  return root;
}

/// A packet of that choice, centred on the origin.
Prefab createPacketAreaItem() {
  Prefab root;
  root.insertWithTag("_gImg", newGroup());
  auto label = root.insertWithTag("gInfo", newGroup()).at(0, 83);
  label.insertWithTag("img_1", newSprite9Image({art::plate, {9, 60, 9, 60}, 217}));
  label.insertWithTag("_rTxtTip2", newRichText({.size = 22}));
  return root;
}

}  // namespace

FABS_MODULE(createPlotView, createChoosePacketView, createChoosePacketItem, createChoosePacketAreaView,
            createPacketAreaItem);
// The story and packet-choice screens, on full-screen backgrounds "centred at (375, 0.5 × `_H`)", in screen
// coordinates.
FABS_PLACE(screen, createPlotView, createChoosePacketView);
// "The server packet-choice panel, placed by the controller; positions are relative to its origin", its figure above
// the origin and its packets below it, "without a background": shown at the middle of the screen, on any screen.
FABS_PLACE(popup, createChoosePacketAreaView);
// "A packet card for that screen" and "a packet card for that panel": "the slot groups of `_gPacket` ... place two
// packets side by side and a third lower between them", `g1` at (−250, −200); each is shown in the first slot.
FABS_PLACE(in("createChoosePacketView", "_gPacket/g1").at(0, 0), createChoosePacketItem);
FABS_PLACE(in("createChoosePacketAreaView", "_gPacket/g1").at(0, 0), createPacketAreaItem);
}  // namespace assets::fabs::active::redPacketView::redPacketPerViewFabs
