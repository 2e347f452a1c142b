// The animated fight between an upper and a lower fighter, with its bars, bubbles and strips.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

constexpr std::string_view kChatBubble = "assets/image/chat/chat4.png";

/// Full screen. The critical-hit banners wait beyond the right edge.
Prefab createFightAnimationView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup());
  auto critical = root.insertWithTag("gAniCrit", newGroup());
  critical.insertWithTag("_gMask", newGroup());
  for (std::string_view tag : {"_imgCrit", "_imgCrit1"}) {
    critical.insertWithTag(tag, newImage("assets/image/bg/yamen/yamen_bg13.png"))
        .at(750, 0, Left)
        .sized(1976, 351)
        .scaled(0.6, 1.6);
  }

  auto fight = root.insertWithTag("_gFContent", newGroup());
  fight.insertWithTag("_gUpRole", newGroup()).at(546, 475).scaled(1.1);
  fight.insertWithTag("_gDownRole", newGroup()).at(303, getRelativeOffsetY(1049)).scaled(1.45);
  auto upperDetail = fight.insertWithTag("_gUpDetail", newGroup()).at(165, 113);
  upperDetail.insertWithTag("_gContentUp", newGroup()).at(-140, 0);
  auto lowerDetail = fight.insertWithTag("_gDownDetail", newGroup()).at(552, getRelativeOffsetY(1222));
  lowerDetail.insertWithTag("_gContentDown", newGroup()).at(-150, 0);
  fight.insertWithTag("_gUpChat1", newGroup()).at(400, 630.0242).mirrored().flipped();
  fight.insertWithTag("_gDownChat1", newGroup()).at(470, getRelativeOffsetY(633.9712));

  auto buttons = root.insertWithTag("gBtn", newGroup());
  buttons.insertWithTag("_btnSkip", newSkipButton()).at(704, getRelativeOffsetY(1024));
  return root;
}

/// A detail line, which begins at its origin.
Prefab createFightAniTxt() {
  Prefab root;
  root.insertWithTag("_rTxt1", newRichText({.width = 340, .color = color::highlight, .yDis = "10"})).anchor(Left);
  return root;
}

/// An HP bar centred on its origin. Scaling `_imgPro2` shortens the yellow bar that trails behind the fill.
Prefab createFightAniPro() {
  Prefab root;
  root.insertWithTag("imgProgressBg", newImage("assets/image/progress/progress9_bg.png"));
  auto trail = root.insertWithTag("_imgPro2", newGroup()).at(-370, 0);
  trail.insertWithTag("rect_17", newRect({740, 20, {198, 178, 9}})).anchor(Left);
  ProgressOptions fill{
      .sBgPath = courtArt::blankTrack, .sProgressPath = "assets/image/progress/progress9.png", .iBgWidth = 740};
  root.insertWithTag("_imgProgress", newProgress(fill)).setValue(50);
  root.insertWithTag("_txtProgress", newStrokeText({.size = 22}));
  return root;
}

/// The plate of either fighter's detail lines, centred on its origin.
Prefab createFightAniDetail() {
  Prefab root;
  root.insertWithTag("_imgDetailBgDown", newImage(courtArt::fighterPlate));
  root.insertWithTag("_imgDetailBgUp", newImage(courtArt::fighterPlate)).mirrored();
  root.insertWithTag("_gContent", newGroup()).at(-140, 0);
  return root;
}

/// A text whose bubble grows with it.
Owned newChatText(Handle bubble, Num width, Align align, Num designHeight) {
  TextOptions text{.size = 26, .width = width, .color = color::name, .align = align};
  text.change_comp = bubble;
  text.change_h = 1;
  text.change_oh = designHeight;
  return newText(text);
}

/// Both fighters' ordinary bubbles, centred on the origin.
Prefab createFightAniNormalChat() {
  Sprite9Options bubble{kChatBubble, {77, 205, 77, 205}, 412, 156};
  Prefab root;
  auto upper = root.insertWithTag("_gChatBgUp", newGroup());
  auto upperBubble = upper.insertWithTag("imgChatBg1", newSprite9Image(bubble)).mirrored().flipped();
  upper.insertWithTag("txtChatText", newChatText(upperBubble, 360, "left", 26)).at(0, 23.1513);
  auto lower = root.insertWithTag("_gChatBgDown", newGroup());
  auto lowerBubble = lower.insertWithTag("imgChatBg2", newSprite9Image(bubble));
  lower.insertWithTag("txtChatText", newChatText(lowerBubble, 360, "left", 26)).at(0, -21);
  return root;
}

/// The bubbles of a critical hit, centred on the origin. Their size is fixed.
Prefab createFightAniCritChat() {
  constexpr std::string_view kBurst = "assets/image/chat/chat3.png";
  StrokeTextOptions shout{.size = 28, .width = 330, .color = {113, 53, 0}, .strokeColor = {255, 238, 177}};
  Prefab root;
  auto upper = root.insertWithTag("_gChatBgUp", newGroup());
  upper.insertWithTag("imgChatBg1", newImage(kBurst)).sized(596, 345);
  upper.insertWithTag("txtChatText", newStrokeText(shout)).at(-5, -15);
  auto lower = root.insertWithTag("_gChatBgDown", newGroup());
  lower.insertWithTag("imgChatBg2", newImage(kBurst)).at(0.0007, -0.0004).sized(596, 345).mirrored().flipped();
  lower.insertWithTag("txtChatText", newStrokeText(shout)).at(5, 15);
  return root;
}

/// The bubbles of a fighter who was hurt, centred on the origin.
Prefab createFightAniInjuredChat() {
  Prefab root;
  auto upper = root.insertWithTag("_gChatBgUp", newGroup());
  auto upperBubble = upper.insertWithTag("imgChatBg1", newImage(kChatBubble)).sized(270, 112).mirrored().flipped();
  upper.insertWithTag("txtChatText", newChatText(upperBubble, 240, "center", 26)).at(-0.0047, 10);
  auto lower = root.insertWithTag("_gChatBgDown", newGroup());
  auto lowerBubble = lower.insertWithTag("imgChatBg2", newImage(kChatBubble)).sized(270, 112);
  lower.insertWithTag("txtChatText", newChatText(lowerBubble, 240, "center", 22)).at(0, -10);
  return root;
}

/// A banner across the screen's middle, in screen coordinates.
Prefab createWeiyaTipView() {
  Prefab root;
  root.insertWithTag("_gMask", newGroup());
  auto banner = root.insertWithTag("Group_159", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  banner.insertWithTag("img_4", newImage("assets/newImage/common/bg/11.png")).at(375, 650).sized(750, 298);
  banner.insertWithTag("_txtTip", newRichText({.size = 26, .width = 640, .align = 0.5, .yDis = "5"})).at(375, 605);
  banner.insertWithTag("_gIcon", newGroup()).at(375, 720);
  return root;
}

/// A player's strip, which hangs from its origin.
Prefab createUserInfoTop() {
  Prefab root;
  root.insertWithTag("img_89", newCourtTopStrip()).anchor(Top);
  root.insertWithTag("_gHead", newGroup()).at(-320, 50).scaled(0.55);
  root.insertWithTag("_txtTopName", newRichText({.size = 22, .color = color::name, .align = 0.5})).at(-266, 30, Left);
  root.insertWithTag("_txtTopNum", newRichText({.size = 22, .color = color::name})).at(355, 30, Right);
  auto progress = root.insertWithTag("gProgress", newGroup()).at(45, 66);
  progress.insertWithTag("_imgTopProgress", newCourtFightBar(courtArt::orangeFill, 625)).setValue(50);
  progress.insertWithTag("_txtTopProgress", newStrokeText({.size = 22}));
  return root;
}

/// A city's strip in the three-camp war, which hangs from its origin.
Prefab createThreeWayTop() {
  Prefab root;
  root.insertWithTag("imgStrip", newCourtTopStrip()).anchor(Top);
  root.insertWithTag("imgFrame", newImage("assets/newImage/scene/threeWay/image/img18.png")).at(-320, 48);
  auto picture = root.insertWithTag("Mask_10", cui::newGroup()).at(-320, 48).scaled(0.5);
  picture.mask("assets/image/other/mask5.jpg").insertWithTag("_g_city", newGroup());
  root.insertWithTag("imgPlate", newImage("assets/image/scene2/unionclash/image/3.png")).at(-222, 52).width(100);
  root.insertWithTag("_txt_cityName", newRichText({.size = 30, .color = {252, 224, 165}})).at(-222, 52);
  auto hp = root.insertWithTag("gProgress", newGroup()).at(100.1013, 52.6421);
  hp.insertWithTag("_progressHP", newCourtFightBar(art::greenFill, 500)).setValue(50);
  hp.insertWithTag("_txt_topProgress", newStrokeText());
  auto player = root.insertWithTag("_g_name", newGroup()).at(-375, 127);
  player.insertWithTag("imgNameBg", newImage(courtArt::nameStrip)).at(135, 0).scaled(1, 1.3);
  player.insertWithTag("_txt_playerName", newRichText({.color = kCourtPlayerName})).at(20, 0, Left);
  return root;
}

}  // namespace

FABS_MODULE(createFightAnimationView, createFightAniTxt, createFightAniPro, createFightAniDetail,
            createFightAniNormalChat, createFightAniCritChat, createFightAniInjuredChat, createWeiyaTipView,
            createUserInfoTop, createThreeWayTop);
// A tip banner across the screen's middle, kept relative to it.
FABS_PLACE(screen, createWeiyaTipView);
// The full-screen fight animation.
FABS_PLACE(screen.larger(edge::right | edge::top,
                         "the critical-hit banners wait beyond the right edge until they sweep in, and, drawn at 1.6 "
                         "times about the top edge, reach 281 above it"),
           createFightAnimationView);
// The view holds "places for the two fighters, for their detail panels and for their chat bubbles": a detail panel,
// its backgrounds "at the origin", goes to "`_gDownDetail` ..., at the bottom right", the lower fighter's detail.
FABS_PLACE(in("createFightAnimationView", "_gFContent/_gDownDetail"), createFightAniDetail);
// "One line of fight detail text", "anchored at its left edge at the origin", for `_gContentDown`, the detail's
// "lines".
FABS_PLACE(in("createFightAnimationView", "_gFContent/_gDownDetail/_gContentDown"), createFightAniTxt);
// The chat bubble pairs, "two groups at the origin" each, for "`_gDownChat1` ...: the lower fighter's chat"; the upper
// fighter's chat group is mirrored both ways.
FABS_PLACE(in("createFightAnimationView", "_gFContent/_gDownChat1"), createFightAniNormalChat,
           createFightAniInjuredChat);
FABS_PLACE(
    in("createFightAnimationView", "_gFContent/_gDownChat1")
        .larger(edge::right,
                "the critical-hit burst, 596 in width about the chat group at x 470, reaches 18 past the right edge"),
    createFightAniCritChat);
// The city strip: "the root's origin is the top centre of the strip", "750 by 96 ... anchored at its top centre at the
// origin", with the player's name plate under it; no holder is named for it.
FABS_PLACE(row.box(750, 0).origin(375, 0), createThreeWayTop);
// "A player strip 750 wide": "the strip, a nine-slice ..., 750 by 96, ... anchored at its top centre at the origin";
// no holder is named for it.
FABS_PLACE(row.box(750, 96, 375, 0), createUserInfoTop);
// The fight's two-layer bar is centred on its origin.
FABS_PLACE(popup, createFightAniPro);
}  // namespace assets::fabs::common::commonYamen2
