// Screens that present a servant or a wife: transitions, upgrade notes, assistants and the wedding.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

/// The transition to a servant, from the screen's centre. Its two halves wait off screen, to slide in.
Prefab createTransitionView() {
  Prefab root;
  root.insertWithTag("_gImgMainBg", newGroup());
  auto backdrop = root.insertWithTag("_gImgBg", newGroup()).at(752.3, -436.9);
  backdrop.insertWithTag("_imgServantBg", newImage("assets/image/bg/yamen/yamen_bg14.png")).sized(750, 836);
  root.insertWithTag("_gRole", newGroup()).at(109, -58.3);
  auto info = root.insertWithTag("_gInfo", newGroup()).at(-758.4, 4.4);
  info.insertWithTag(
          "img_124_0",
          newSprite9Image({"assets/newImage/scene/yanwutanV2/image/img5.png", {17, 124, 17, 124}, 782.2, 136}))
      .at(0, 209.6, Top);
  info.insertWithTag("_txtDownTip", newText({.size = 26, .color = color::name})).at(0, 321.6);
  auto line = info.insertWithTag("_gTip1", newGroup()).at(-75, 195);
  line.insertWithTag("_imgTip1", newImage("assets/newImage/common/tip/cn_tip64.png")).at(-100, 0);
  line.insertWithTag("_gNum", newGroup());
  line.insertWithTag("_imgTip2", newImage("assets/newImage/common/tip/cn_tip65.png")).at(112, 0);
  info.insertWithTag("_gTip2", newGroup()).at(119, 262);
  info.insertWithTag("_gEffect", newGroup()).at(0, 226).scaled(2);
  return root;
}

/// The list of upgrade notes, which begins just above the origin.
Prefab createUpdateFhView() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({art::banner, {220, 224, 5, 224}, 750, 230})).at(0, -265, Top);
  root.insertWithTag("imgTitle", newImage("assets/newImage/scene/servant/title/cn_11.png")).at(0, -97.4);
  root.insertWithTag("_CusListView3",
                     newGridList({.width = 742, .height = 735, .hAlign = 1, .columnCount = 2, .columnGap = 80}))
      .at(0, -40, Top);
  return root;
}

/// An upgrade's card, from its top left corner.
Prefab createUpdateFhViewItem1() {
  Prefab root;
  root.insertWithTag("rect_7", newTouchArea(184.4, 283.6)).anchor(TopLeft);
  root.insertWithTag("_gHead", newGroup()).at(90, 99.2).scaled(0.85);
  root.insertWithTag("imgName", newImage("assets/newImage/scene/servant/image/nameBg.png")).at(90, 178.1).width(147.3);
  root.insertWithTag("_txtName", newText({.color = color::orange})).at(90, 178.1);
  auto levels = root.insertWithTag("_gLv", newGroup()).at(90, 226);
  levels.insertWithTag("img_16", newImage("assets/newImage/scene/servant/image/8.png")).width(180);
  levels.insertWithTag("img_17", newImage("assets/image/other/guide.png")).scaled(0.8).rotated(-90);
  levels.insertWithTag("_txtLv1", newText({.text = "lv:1", .color = color::yellow})).at(-60, 0);
  levels.insertWithTag("_txtLv2", newText({.text = "lv:2", .color = color::yellow})).at(60, 0);
  root.insertWithTag("_txtEffect", newText({.size = 22})).at(90, 268.8);
  return root;
}

Prefab upgradeNote(std::string_view label) {
  Prefab root;
  root.insertWithTag("img_1", newImage(label));
  root.insertWithTag("_rtxtAdd", newRichText({.color = {227, 244, 255}})).at(77.1, 0, Left);
  return root;
}

/// A gain, after its label on the origin.
Prefab createUpdateFhViewItem2() { return upgradeNote("assets/newImage/scene/lingyange/title/cn_btn3.png"); }

/// The same line with the other label.
Prefab createUpdateFhViewItem3() { return upgradeNote("assets/newImage/scene/lingyange/title/cn_btn4.png"); }

/// The popup of assisting servants. The origin is the title plate.
Prefab createAssistView() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox946::createCommonBox946());
  root.insertWithTag("_bmTitle", newPopupTitle(48));
  root.insertWithTag("_txtTip1", newText()).at(-325.2, 68, Left);
  root.insertWithTag("imgBg", newPanel(668, 745.1)).at(0, 97.8, Top);
  root.insertWithTag("_CusListView_9",
                     newGridList({.width = 668, .height = 730, .columnCount = 3, .columnGap = 15, .leftPadding = 15}))
      .at(0, 834.3, Bottom);
  return root;
}

/// An assistant's card, from its top left corner.
Prefab createAssistItem() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/image9/img31.png")).anchor(TopLeft);
  auto window = root.insertWithTag("container", newContainer(203, 286)).anchor(TopLeft);
  window.insertWithTag("_gHead", newGroup()).at(0, 3).scaled(0.6);
  auto foot = root.insertWithTag("Group_132", newGroup()).at(101.5, 250);
  foot.insertWithTag("rectArrtBg", newRect({203, 70, color::black})).alpha255(127);
  foot.insertWithTag("_txtName", newText({.color = color::yellow})).at(0, -15);
  foot.insertWithTag("_txtSerAttr", newRichText({.size = 22, .color = {233, 245, 254}})).at(0, 15);
  root.insertWithTag("_imgExile", newImage("assets/newImage/common/tip/tip18.png")).at(100.5, 160.6);
  return root;
}

/// A servant won once more, and what is given instead; in screen coordinates.
Prefab createRepeatView() {
  Prefab root;
  root.insertWithTag("imgGlow", newImage("assets/newImage/common/other/light2.png")).at(375, 520);
  root.insertWithTag("imgHeading", newImage("assets/newImage/scene/servant/image/cn_12.png")).at(375, 140);
  root.insertWithTag("_gServant", newGroup()).at(375, 600);
  auto name = root.insertWithTag("gName", newGroup()).at(110, 400);
  name.insertWithTag("_imgNameBg", newImage("assets/newImage/common/box/9.png"));
  name.insertWithTag("_gName", newGroup());
  root.insertWithTag("imgPanel", newImage(art::banner)).at(375, 930).sized(750, 514);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title25.png")).at(375, 845);
  root.insertWithTag("_txtInfo", newBodyText()).at(375, 935);
  root.insertWithTag("_gIcon", newGroup()).at(375, 1050);
  return root;
}

void addWifeProfile(Handle content) {
  constexpr RichTextOptions kLine{.size = 26, .color = color::body};
  auto box = content.insertWithTag("gBox", newGroup()).at(0, 600);
  // The strip is translucent; three layers make it dark enough to read on.
  for (int layer = 1; layer <= 3; ++layer) {
    box.insertWithTag(Joined("imgStrip", layer), newImage("assets/newImage/common/bg/9.png"))
        .anchor(Bottom)
        .sized(750, 260);
  }
  auto title = box.insertWithTag("_gTitle", newGroup()).at(-300, -235);
  title.insertWithTag("imgEmblem", newImage("assets/newImage/scene/wife/image/16.png"));
  title.insertWithTag("_txtTitle", newRichText({.size = 28, .color = color::lemon})).at(45, 0, Left);
  box.insertWithTag("_txtIdentity", newRichText(kLine)).at(-300, -195, TopLeft);
  box.insertWithTag("_txtCharm", newRichText(kLine)).at(-300, -160, TopLeft);
  box.insertWithTag("_txtProfile", newRichText(kLine)).at(-300, -125, TopLeft);
  box.insertWithTag("_txtProfileInfo", newBodyText({.size = 26, .width = 480})).at(-160, -125, TopLeft);
  box.insertWithTag("_gShare", newGroup()).at(-310, -20);
}

/// A wife's wedding, from the screen's centre.
Prefab createMarryAni() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/common/bg/39.jpg")).sized(750, 1623);
  auto content = root.insertWithTag("_gContent", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  content.insertWithTag("_gWife", newGroup()).at(0, 30).scaled(0.72);
  auto name = content.insertWithTag("gName", newGroup()).at(270, -330);
  name.insertWithTag("imgPlate", newImage("assets/newImage/scene/wife/box/5.png"));
  name.insertWithTag("_gWifeName", newGroup());
  auto speech = content.insertWithTag("_gChat", newGroup()).at(-170, -470);
  speech.insertWithTag("imgBubble", newImage("assets/image/image9/image72.png")).scaled(0.8);
  speech.insertWithTag("imgTail", newImage("assets/image/chat/chat8.png")).at(70, 75);
  speech.insertWithTag("_txtChat", newRichText({.size = 26, .width = 300, .color = {96, 16, 10}, .yDis = "4"}));
  addWifeProfile(content);
  return root;
}

}  // namespace

FABS_MODULE(createTransitionView, createUpdateFhView, createUpdateFhViewItem1, createUpdateFhViewItem2,
            createUpdateFhViewItem3, createAssistView, createAssistItem, createRepeatView, createMarryAni);
// A transition screen laid out about its origin, its backdrop and band placed a screen's width to either side.
FABS_PLACE(popup.larger(edge::sides | edge::top,
                        "the servant's backdrop and the information band wait a screen's width to either side, and the "
                        "backdrop rises above the top"),
           createTransitionView);
// A full-screen view centred on its origin.
FABS_PLACE(popup, createMarryAni);
// The assist popup has the 946-high shared frame at its origin, hanging from it.
FABS_PLACE(centred, createAssistView);
// The upgrade notes: "the header band ... 750 by 230 ... anchored at its top centre 265 above the origin" and the
// list, "which begins at the band's lower edge, 40 above the origin, and reaches 695 below it"; no holder is named.
FABS_PLACE(row.box(750, 960, 375, 265), createUpdateFhView);
// "An upgrade card whose top-left corner is the root's origin", its touch area "184.4 by 283.6, anchored at its
// top-left corner on the origin ... covering the card".
FABS_PLACE(in("createUpdateFhView", "_CusListView3").box(184.4, 283.6), createUpdateFhViewItem1);
// "A note line: the plain title image `img_1` ... centred on the origin, and the rich text `_rtxtAdd` beginning 77.1
// units right of the origin"; the list takes it, and no size is given.
FABS_PLACE(in("createUpdateFhView", "_CusListView3"), createUpdateFhViewItem2, createUpdateFhViewItem3);
// "An assist card whose top-left corner is the root's origin", its card image at natural size, the container and the
// attribute plate over it 203 wide from its left edge: a card 203 wide, three to a line.
FABS_PLACE(in("createAssistView", "_CusListView_9").box(203, 0).origin(0, 0), createAssistItem);
// "A full-width display laid out on the design canvas, x 375 being the centre line".
FABS_PLACE(screen, createRepeatView);
}  // namespace assets::fabs::gamelib::gNewUIFabs
