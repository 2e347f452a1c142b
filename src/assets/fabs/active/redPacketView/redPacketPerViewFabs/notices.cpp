// The red packets' notices, and the stages on which their effects play.
#include "assets/fabs/active/redPacketView/packetLook.hpp"

namespace assets::fabs::active::redPacketView::redPacketPerViewFabs {
namespace {

constexpr std::string_view kLetterPanel = "assets/newImage/common/bg/20.png";
constexpr std::string_view kRays = "assets/newImage/scene/canal/image/image7.png";
constexpr std::string_view kAwardTitle = "assets/newImage/common/title/cn_title18.png";

Owned newRedBanner(Num height) {
  return newSprite9Image({"assets/newImage/scene/redPacket/image/1.png", {101, 247, 101, 247}, 750, height});
}

Handle addPacketLayers(Handle root) {
  auto packet = root.insertWithTag("_gPacket", newGroup());
  packet.insertWithTag("_gImg1", newGroup());
  packet.insertWithTag("_gImg2", newGroup());
  return packet;
}

/// The messages that were left while the player was away, under a figure; about the origin.
Prefab createLeaveMsgView() {
  Prefab root;
  root.insertWithTag("_gRole", newGroup()).at(0, -340);
  root.insertWithTag("_imgBg", newSprite9Image({kLetterPanel, {152, 209, 152, 209}, natural, 360})).at(0, -230, Top);
  root.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/cn/cn_title2.png")).at(0, -147);
  auto speaker = root.insertWithTag("gRoleInfo", newGroup()).at(0, -225);
  speaker.insertWithTag("img_1", newLinePlate(420));
  speaker.insertWithTag("_rTxtRoleInfo", newRichText());
  root.insertWithTag("_txtTip1", newText({.text = ""})).at(0, -35);
  root.insertWithTag("_txtTip2", newText({.text = ""})).at(0, -5);
  root.insertWithTag("_gText", newGroup()).at(0, 25);
  return root;
}

/// One of those messages, hanging from the origin.
Prefab createLeaveMsgItem() {
  Prefab root;
  root.insertWithTag("_rTxtTip1", newRichText({.text = ""})).anchor(Top);
  return root;
}

/// The notice of an upgrade while the player was away, about the origin.
Prefab createLeaveUpdateView() {
  Prefab root;
  root.insertWithTag("_imgBg", newImage(kLetterPanel)).at(0, -230, Top);
  root.insertWithTag("img_1", newImage("assets/newImage/common/title/cn_title70.png")).at(0, -147);
  root.insertWithTag("_rTxtTip1", newRichText({.text = ""})).at(0, -20);
  root.insertWithTag("_txtTip1", newText({.text = ""})).at(0, 60);
  return root;
}

/// The banner of an upgrade, about the origin.
Prefab createUpdateView() {
  Prefab root;
  auto banner = root.insertWithTag("gBg", newGroup()).at(0, -200);
  banner.insertWithTag("_imgBg", newRedBanner(325)).anchor(Top);
  banner.insertWithTag("img_1", newImage(kRays)).at(0, 62).sized(750, 540);
  banner.insertWithTag("img_2", newImage(kAwardTitle)).at(0, -44);
  auto info = root.insertWithTag("gInfo", newGroup()).at(0, 80);
  info.insertWithTag("_rTxtTip1", newRichText({.text = ""})).at(0, -150);
  info.insertWithTag("_txtTip2", newText({.text = ""})).at(0, -100);
  return root;
}

/// The awards from the servers' packet, about the origin.
Prefab createRewardAreaView() {
  Prefab root;
  root.insertWithTag("img_1", newImage(kRays)).at(0, 12).sized(750, 540);
  root.insertWithTag("_imgBg", newRedBanner(330)).at(0, -50, Top);
  root.insertWithTag("_imgTitle", newImage(kAwardTitle)).at(0, -90);
  auto info = root.insertWithTag("gInfo", newGroup());
  info.insertWithTag("_rTxtTip1", newRichText({.text = ""}));
  info.insertWithTag("_rTxtTip2", newRichText({.text = ""})).at(0, 35);
  info.insertWithTag("_gFixedAward", newGroup()).at(0, 100);
  info.insertWithTag("_rTxtTip3", newRichText({.text = ""})).at(0, 71);
  info.insertWithTag("_gRandomAward", newGroup()).at(0, 100);
  return root;
}

/// A past packet that is still to be claimed, centred on the origin.
Prefab createHistoryRedPacketView() {
  Prefab root;
  root.insertWithTag("_gImg", newGroup());
  root.insertWithTag("_btnGet",
                     newShrinkButton({"assets/newImage/scene/redPacket/cn/cn_btn_history.png", kButtonInsets}, 0.9));
  auto tip = root.insertWithTag("gTip1", newGroup()).at(0, -277);
  tip.insertWithTag("img_1", newLinePlate(440));
  tip.insertWithTag("_txtTip1", newText());
  root.insertWithTag("img_1", newImage("assets/newImage/scene/redPacket/cn/cn_tip1.png")).at(0, 150);
  root.insertWithTag("_rTxtlevel", newRichText()).at(0, 190);
  root.insertWithTag("_rTxtTime", newRichText()).at(0, 225);
  return root;
}

/// A speech bubble, centred on the origin.
Prefab createChatView() {
  Prefab root;
  root.insertWithTag("img_1", newImage(kChatBubble));
  root.insertWithTag("_rTxtTip1", newRichText({.text = "", .width = 297})).at(0, -12);
  return root;
}

/// The stage on which a packet opens, centred on the origin.
Prefab createOpenPacketView() {
  Prefab root;
  addPacketLayers(root);
  root.insertWithTag("_gEffect", newGroup());
  return root;
}

/// The stage on which a packet is upgraded, centred on the origin.
Prefab createUpdatePacketView() {
  Prefab root;
  root.insertWithTag("_gShadow", newGroup());
  addPacketLayers(root);
  root.insertWithTag("_gEffect", newGroup());
  return root;
}

/// The stage on which the awards fly from the packet to their columns, full screen.
Prefab createEnterEffectView() {
  constexpr Point kGatheredSlots[] = {{-90, -170}, {-90, -150}, {-90, -130}, {90, -170}, {90, -150}};
  Prefab root;
  addPacketLayers(root).at(373, getRelativeOffsetY(675));
  const Point awardsAt{375, getRelativeOffsetY(557)};
  addSlots(root.insertWithTag("_gAward", newGroup()).at(awardsAt), std::span(kAwardSlots).first(5));
  addSlots(root.insertWithTag("_gAward2", newGroup()).at(awardsAt), kGatheredSlots);
  return root;
}

}  // namespace

FABS_MODULE(createLeaveMsgView, createLeaveMsgItem, createLeaveUpdateView, createUpdateView, createRewardAreaView,
            createHistoryRedPacketView, createChatView, createOpenPacketView, createUpdatePacketView,
            createEnterEffectView);
// The entering stage, "laid out on the 750 by 1334 canvas".
FABS_PLACE(screen, createEnterEffectView);
// "Notices, each a full-width banner or a panel laid out around its origin", among them "`createLeaveUpdateView`, the
// leave-upgrade notice on the same panel art" as the leave-message view: popups, the origin at the screen's middle.
// The leave-upgrade panel hangs from 230 above the origin and draws on both sides of it.
FABS_PLACE(popup, createLeaveMsgView, createLeaveUpdateView, createUpdateView, createRewardAreaView,
           createHistoryRedPacketView, createChatView);
// Stages of empty groups at the origin, where the controller puts the packet's art: the player sees the packet at the
// screen's middle.
FABS_PLACE(popup, createOpenPacketView, createUpdatePacketView);
// `_gText`, "empty, 25 below the origin: the message lines", each "one message line: `_rTxtTip1`, a 24-point rich
// text, empty, anchored at its top edge"; where a line stands in the group is not given.
FABS_PLACE(in("createLeaveMsgView", "_gText"), createLeaveMsgItem);
}  // namespace assets::fabs::active::redPacketView::redPacketPerViewFabs
