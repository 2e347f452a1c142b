// The three-servant battle: sending a line-up, its entry and its award.
#include "assets/fabs/common/courtOffice.hpp"

namespace assets::fabs::common::commonYamen {
namespace {

constexpr Point kLeftServant{200, 424}, kRightServant{550, 384};

/// Send list popup; the origin is its title plate.
Prefab createThreeSendList() {
  Prefab root;
  root.insertWithTag("_gBox", commonBox1166::createCommonBox946()).insertWithTag("_bmTitle", newPopupTitle(42));
  root.insertWithTag("_txtNum", newBodyText({.text = "", .size = 26})).at(324, 58, Right);
  root.insertWithTag("imgPanel", newPanel(667, 950)).at(0, 80, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 940, .topPadding = 15})).at(0, 85, Top);
  root.insertWithTag("_btnSort", newBtn_yellow::createBtn()).at(0, 1078);
  RichTextOptions tip{.text = "", .size = 22, .width = 680, .color = color::grey, .align = 1, .yDis = "4"};
  root.insertWithTag("_txtTip", newRichText(tip)).at(341, 1140, TopRight);
  return root;
}

/// A line-up to send, from its top-left corner.
Prefab createThreeSendListItem() {
  constexpr std::string_view kCard = "assets/newImage/scene/yanwutan/image/img16.png";
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({kCard, {59, 51, 29, 516}, 640, 220})).at(10, 0, TopLeft);
  root.insertWithTag("_txtName", newRichText({.color = color::amber})).at(30, 26, Left);
  root.insertWithTag("_txtZizhi", newBodyText({.size = 22})).at(215, 26, Left);
  root.insertWithTag("_txtShuxing", newBodyText({.size = 22})).at(415, 26, Left);
  root.insertWithTag("_gHead", newGroup()).at(10, 132);
  root.insertWithTag("_gBtn", newGroup()).insertWithTag("_btnUse", newBtn_yellow::createBtn()).at(555, 130);
  root.insertWithTag("_txtUse", newRichText({.color = color::warning})).at(555, 130);
  return root;
}

/// A servant's head in that row, centred on its origin.
Prefab createThreeSendListHead() {
  constexpr std::string_view kRibbon = "assets/newImage/scene/yanwutan/image/img10.png";
  Prefab root;
  root.insertWithTag("_gServantHead", newGroup()).scaled(0.75);
  StrokeTextOptions label{.size = 16, .color = {255, 252, 168}, .strokeColor = {19, 35, 80}, .offset = 2};
  addCornerRibbon(root, "_gTag", kRibbon, "_txtMain", newStrokeText(label)).at(-20, -31);
  return root;
}

Owned newInfoPlate(Num height) {
  return newSprite9Image({courtArt::fighterPlate, {56, 137, 56, 137}, natural, height});
}

void addMainServant(Handle root) {
  auto bottom = root.insertWithTag("gBottom", newGroup()).at(0, getRelativeOffsetY(1334));
  bottom.insertWithTag("_gMyServant", newGroup()).at(250, -200);
  auto info = bottom.insertWithTag("gText", newGroup()).at(575, -190);
  info.insertWithTag("imgPlate", newInfoPlate(200));
  info.insertWithTag("_txtName", newRichText({.color = color::highlight})).at(-135, -85, TopLeft);
  info.insertWithTag("_txtHelp", newRichText({.width = 300, .color = color::name})).at(-135, -48, TopLeft);
  info.insertWithTag("_txtZizhi", newRichText({.color = color::name})).at(-135, 18, TopLeft);
  info.insertWithTag("_txtShuxing", newRichText({.color = color::name})).at(-135, 55, TopLeft);
  bottom.insertWithTag("_btnSkip", newSkipButton()).at(693, -356.1342);
}

void addGains(Handle root) {
  auto gains = root.insertWithTag("_gUpText", newGroup()).at(220, getRelativeOffsetY(1264));
  gains.insertWithTag("imgBar1", newImage(art::plate)).at(0, -30);
  gains.insertWithTag("imgBar2", newImage(art::plate)).at(0, 30);
  gains.insertWithTag("_txtAddZizhi", newRichText({.size = 26, .color = color::green})).at(0, -30);
  gains.insertWithTag("_txtAddShuxing", newRichText({.size = 26, .color = color::green})).at(0, 30);
}

/// Returns the plate under the servant's lines.
Handle addHelper(Handle root, std::string_view tag, std::string_view side, Point place) {
  auto helper = root.insertWithTag(tag, newGroup()).at(place);
  helper.insertWithTag(Joined("_gServant", side), newGroup());
  auto name = helper.insertWithTag("gName", newGroup()).at(0, -160);
  name.insertWithTag("imgPlate", newImage("assets/image/bg/yamen/yamen_bg16.png"));
  name.insertWithTag(Joined("_gName", side), newGroup());
  auto plate = helper.insertWithTag("imgInfo", newInfoPlate(140)).at(0, 240);
  helper.insertWithTag(Joined("_txtName", side), newRichText({.color = color::highlight})).at(-130, 200, Left);
  helper.insertWithTag(Joined("_txtZizhi", side), newRichText({.color = color::name})).at(-130, 240, Left);
  helper.insertWithTag(Joined("_txtShuxing", side), newRichText({.color = color::name})).at(-130, 280, Left);
  return plate;
}

/// The entry scene, full screen.
Prefab createThreeEnterAni() {
  constexpr std::string_view kLight = "assets/newImage/scene/yanwutan/image/img23.png";
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop("assets/newImage/scene/yanwutan/bg/bg17.jpg")).at(0.5 * W(), 0.5 * H());
  addMainServant(root);
  addGains(root);
  addHelper(root, "_gLeft", "L", kLeftServant).mirrored();
  addHelper(root, "_gRight", "R", kRightServant);
  root.insertWithTag("_imgLightL", newImage(kLight)).at(kLeftServant).hidden();
  root.insertWithTag("_imgLightR", newImage(kLight)).at(kRightServant).hidden();
  auto chat = root.insertWithTag("_gChat", newGroup()).at(0, 1334);
  chat.insertWithTag("imgBubble", newSprite9Image({courtArt::bubble, {48, 123, 48, 123}, 300, 128}))
      .at(345, -1200)
      .mirrored();
  chat.insertWithTag("_txtChat", newRichText({.width = 260, .color = color::name})).at(345, -1210);
  return root;
}

/// The experience and exploit that the battle brought, around the origin.
Prefab createThreeAwardTxt() {
  Prefab root;
  root.insertWithTag("_txtExp", newRichText({.size = 26})).at(0, -38, Top);
  root.insertWithTag("_txtExploit", newRichText({.size = 26, .width = 700, .align = 0.5})).at(0, 12, Top);
  return root;
}

}  // namespace

FABS_MODULE(createThreeSendList, createThreeSendListItem, createThreeSendListHead, createThreeEnterAni,
            createThreeAwardTxt);
// "Coordinates are measured from the row's top-left corner; the row is 220 high and drawn from x 10 to 650, centred in
// the list's 660 width."
FABS_PLACE(in("createThreeSendList", "_cusListView").box(660, 220), createThreeSendListItem);
// `_gHead` is "an empty group at the row's left edge, 132 below its top, the holder in the row's lower half for the
// servant heads"; no point is given for them, which is left to the controller. A head is "laid out around the head's
// centre" with its corner ribbon at its top left: it stands on the holder's origin until the controller places it.
FABS_PLACE(in("createThreeSendListItem", "_gHead")
               .centredOnOrigin()
               .larger(edge::left, "a head waits centred on the row's left edge, its caption past it"),
           createThreeSendListHead);
// The send list popup's origin is that of its 1166-high shared frame, whose panel hangs from 38 above it.
FABS_PLACE(centred, createThreeSendList);
// The entry scene: "coordinates are those of the design canvas: the root stands at the screen's top-left corner".
FABS_PLACE(screen, createThreeEnterAni);
// The award lines are laid out around their origin.
FABS_PLACE(popup, createThreeAwardTxt);
}  // namespace assets::fabs::common::commonYamen
