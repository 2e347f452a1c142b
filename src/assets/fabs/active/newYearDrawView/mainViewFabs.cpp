// The New Year draw: its main screen, mission pictures and popups.
#include "assets/fabs/active/drawParts.hpp"
#include "assets/fabs/common/families/popupFrame.hpp"

namespace assets::fabs::active::newYearDrawView::mainViewFabs {
namespace {

using namespace draws;

// Folder prefix for the names that missionPicture joins together. It must keep its closing slash,
// because the next part is appended directly.
constexpr std::string_view kArt = "assets/newImage/scene/newYearDraw/";

// The number picks the file, so newGift(3) loads "3.png". Gifts 2 to 5 go into the scene, while
// gift 1 is added later by createMainView so that it lies in front.
Owned newGift(int number) { return newImage(Joined("assets/newImage/scene/znqGift/event/7/type1/", number, ".png")); }

// Later children are drawn over earlier ones, so the order of insertion here is the depth of the
// scene.
void addScene(Handle root) {
  auto scene = root.insertWithTag("_container", newContainer(730, getRelativeOffsetHeight(400))).at(375, 252);
  scene.insertWithTag("imgBg", newImage("assets/newImage/scene/newYearDraw/bg/1.jpg")).at(-5, -35);
  // The gifts are placed from this group's own origin, which offsets them: gift 2 ends up at 170 -
  // 355 = -185 across and 210 - 246 = -36 down in the container. Moving the group moves gifts 2 to
  // 4 but not gift 5.
  auto gifts = scene.insertWithTag("_gGift1", newGroup()).at(-355, 210);
  gifts.insertWithTag("_imgGift2", newGift(2)).at(170, -246);
  gifts.insertWithTag("_imgGift3", newGift(3)).at(585, -271);
  gifts.insertWithTag("_imgGift4", newGift(4)).at(667, -229);
  // Inserted after gifts 2 to 4 and before gift 5, so this picture can cover the first three but
  // not the last.
  scene.insertWithTag("img_1", newImage("assets/newImage/scene/newYearDraw/bg/5.png")).at(10, 212).sized(750, 429);
  scene.insertWithTag("_gBgBone", newGroup()).at(0, 354);
  scene.insertWithTag("_imgGift5", newGift(5)).at(97, 181);

  constexpr std::string_view kOrnament = "assets/newImage/scene/newYearDraw/image/19.png";
  root.insertWithTag("img_2", newImage(kOrnament)).at(699, 70.5, Top).height(getRelativeOffsetHeight(487));
  root.insertWithTag("img_3", newImage(kOrnament)).at(52, 70.5, Top).height(getRelativeOffsetHeight(487)).mirrored();
}

void addJoyStrip(Handle root) {
  auto newJoy = [](Num size, Color fill) { return newCentredText({.size = size, .width = 150, .color = fill}); };
  // The strip hangs from a fixed 1334, so its children keep their distance from the top of the
  // screen whatever its height: the bar stands at 1334 - 1220 = 114. The award band below uses the
  // relative offset instead and follows the bottom edge.
  auto strip = root.insertWithTag("gProgress", newGroup()).at(0, 1334);
  strip.insertWithTag("_imgProgress", newJoyBar(550)).at(124, -1220, Left);
  strip.insertWithTag("img_1", newImage("assets/newImage/scene/newYearDraw/image/17.png")).at(68, -1220);
  strip.insertWithTag("img_2", newImage("assets/newImage/scene/newYearDraw/image/18.png")).at(68, -1136.5);
  strip.insertWithTag("_txtAllJoy", newJoy(26, kGold)).at(68, -1247, Top);
  strip.insertWithTag("_txtMyJoy", newJoy(24, color::lemon)).at(68, -1168, Top);
  // This group and _gRedPacketUp share one point, with the rabbit inserted between them. What is
  // put here passes behind the rabbit, and what is put in the other passes in front, so the three
  // lines must keep their order.
  strip.insertWithTag("_gRedPacket", newGroup()).at(136, -1220);
  strip.insertWithTag("_imgRabbit", newImage("assets/newImage/scene/newYearDraw/image/2.png")).at(242, -1226, Right);
  strip.insertWithTag("_gRedPacketUp", newGroup()).at(136, -1220);
}

void addAwardBand(Handle root) {
  auto band = root.insertWithTag("gTask", newGroup()).at(0, getRelativeOffsetY(1334));
  band.insertWithTag("_rectTap", newTouchArea(200, 200, kDefaultFill)).at(655, -937);
  band.insertWithTag("_gBigEffect", newGroup()).at(655, -905).scaled(0.85);
  // This backing and _imgPetBg share one place and both start hidden. They lie above the effect
  // group and below _gBigAward, so an award put there stays in front of whichever is shown.
  band.insertWithTag("_imgServantBg", newImage("assets/newImage/scene/newYearDraw/image/21.png"))
      .at(655, -905)
      .hidden();
  band.insertWithTag("_imgPetBg", newImage("assets/newImage/scene/newYearDraw/image/22.png")).at(655, -905).hidden();
  band.insertWithTag("_gBigAward", newGroup()).at(655, -935);
  band.insertWithTag("_btnTab1", newOverButton("assets/newImage/scene/newYearDraw/btn/cn_btn1.png")).at(140, -850);
  band.insertWithTag("_btnTab2", newOverButton("assets/newImage/scene/newYearDraw/btn/cn_btn2.png")).at(353, -850);
  band.insertWithTag("_tabRed1", newImage(art::redDot)).at(200, -892);
  band.insertWithTag("_tabRed2", newImage(art::redDot)).at(415, -891);
  band.insertWithTag("_txtBigAward", newRichText({.text = "          ", .size = 26})).at(660, -785);
  band.insertWithTag("_txtTip", newRichText({.text = "                   ", .size = 26, .color = {255, 165, 0}}))
      .at(380, -780);
  // The plate is 200 wide and centred on 658, so it ends at 658 + 100 = 758. That is the 8 past
  // the right edge that the screen's placement below allows for; moving or widening it changes
  // that figure.
  auto name = band.insertWithTag("_gAwardName", newGroup()).at(658, -834);
  name.insertWithTag("_txtAwardBg", newImage(art::shade)).at(0, 25, Bottom).sized(200, 50);
  // The text is held by its bottom edge at 19, so further lines grow upwards. The plate spans -25
  // to 25, which leaves 6 beneath the text.
  const RichTextOptions nameStyle{.size = 22, .width = 200, .color = color::lemon, .align = 0.5, .valign = 1};
  name.insertWithTag("_txtAwardName", newRichText(nameStyle)).at(0, 19, Bottom);
}

/// Main screen, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/newYearDraw/bg/2.jpg"))
      .at(375, getRelativeOffsetY(1334), Bottom);
  addScene(root);
  addJoyStrip(root);
  auto time = root.insertWithTag("gTime", newGroup()).at(393, 199);
  time.insertWithTag("img_1", newImage(art::plate)).width(300);
  time.insertWithTag("_txtTime", newRichText());
  addAwardBand(root);
  // Empty at first; it marks the centre of a mission picture. The picture's 708 wide mask then
  // runs from 375 - 354 = 21 to 729 across the screen.
  root.insertWithTag("_gMission", newGroup()).at(375, getRelativeOffsetY(944));

  auto frontGifts = root.insertWithTag("_gGift2", newGroup()).at(393, 249);
  auto scroll = frontGifts.insertWithTag("group_1", newGroup());
  scroll.insertWithTag("img_1", newImage("assets/newImage/scene/znqGift/event/7/img1.png"));
  scroll.insertWithTag("_gWord", newGroup());
  // Only this drop inside the group follows the screen's height; the group itself stays at 249.
  frontGifts.insertWithTag("_imgGift1", newGift(1)).at(114, getRelativeOffsetY(258.318));

  // Inserted after everything but the top bar, so what is put here covers the screen's contents
  // and leaves the bar on top.
  root.insertWithTag("_gLimit", newGroup());
  auto bar = root.insertWithTag("_gTop", common::topView7::createTopView()).at(375, 38.7);
  bar.insertWithTag("img_1", newImage(kCrossServerMark)).at(-100, 0);
  return root;
}

/// A picture in three by three pieces, each under the dark button of its mission.
Prefab missionPicture(std::string_view picture) {
  // Pieces count from 1, row by row, and integer division gives the row. Piece 6 has column 5 % 3
  // - 1 = 1 and row 5 / 3 - 1 = 0, so it stands at (234, 0); piece 5 is the centre.
  auto placeOf = [](int piece) { return Point{234 * ((piece - 1) % 3 - 1), 234 * ((piece - 1) / 3 - 1)}; };
  Prefab root;
  for (int piece = 1; piece <= 9; ++piece) {
    // For picture "1_551" and piece 6 this gives "light1_551/6.png" under kArt.
    const Joined light(kArt, "light", picture, "/", piece, ".png");
    root.insertWithTag(Joined("img_", piece), newImage(light)).at(placeOf(piece));
  }
  // The whole picture lies over the light pieces but under the dark buttons, so showing it does
  // not by itself uncover it where a button is still visible.
  root.insertWithTag("_imgDone", newImage(Joined(kArt, "bg/light", picture, ".jpg"))).hidden();
  for (int piece = 1; piece <= 9; ++piece) {
    // Each slot stands exactly on its light piece, so hiding g6 uncovers img_6. The child tags
    // repeat in each slot, and only the slot's own tag tells them apart.
    auto slot = root.insertWithTag(Joined("g", piece), newGroup()).at(placeOf(piece));
    slot.insertWithTag("btnImage", newTintButton(Joined(kArt, "dark", picture, "/", piece, ".png")));
    const RichTextOptions mission{.size = 22, .width = 210, .color = color::darkOutline, .align = 0.5};
    // Half a cell is 117, so the text's bottom edge stays 17 above the cell's border and its width
    // of 210 leaves 12 on either side.
    slot.insertWithTag("btnTxt", newRichText(mission)).at(0, 100, Bottom);
  }
  // Hiding the group hides the shade, plate and text together. The shade's 708 is three cells of
  // 234 plus 3 on each side.
  auto ended = root.insertWithTag("_gMask", newGroup()).hidden();
  ended.insertWithTag("rect_1", newRect({708, 708, color::black})).alpha255(178);
  ended.insertWithTag("img_1", newImage(art::shade));
  ended.insertWithTag("_txtEnd", newRichText());
  root.insertWithTag("_gBone", newGroup());
  return root;
}

/// The two mission pictures in each of two art sets, centred on the origin.
Prefab createMission1_551() { return missionPicture("1_551"); }
// The name must match the art's folders: "2_551" reads light2_551, dark2_551 and
// bg/light2_551.jpg. All four pictures have the same tags and places, and differ only in their
// art.
Prefab createMission2_551() { return missionPicture("2_551"); }
Prefab createMission1_484() { return missionPicture("1_484"); }
Prefab createMission2_484() { return missionPicture("2_484"); }

/// The panel of a draw, centred on the origin.
Prefab createDrawView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/newYearDraw/bg/3.png")).sized(750, 1006);
  root.insertWithTag("_txtTip", newRichText({.color = color::detail})).at(0, 296);
  return root;
}

/// The card that was won and its awards, centred on the origin.
Prefab createCardAward() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {386, 247, 72, 247}, 750, 714}));
  root.insertWithTag("img_1", newImage("assets/newImage/scene/newYearDraw/title/cn_1.png")).at(0, -200);
  root.insertWithTag("_gCard", newGroup()).at(0, 5);
  root.insertWithTag("_imgLeft", newImage("assets/newImage/scene/newYearDraw/image/14.png")).at(-120, 180);
  root.insertWithTag("_txtGet", newRichText({.color = {255, 159, 0}})).at(0, 180);
  root.insertWithTag("_imgRight", newImage("assets/newImage/scene/newYearDraw/image/13.png")).at(120, 180);
  root.insertWithTag("_gAward", newGroup()).at(0, 240);
  // The panel's bottom edge is at 714 / 2 = 357, so this line stands 22 below it, ending 8 short
  // of the panel's right edge.
  root.insertWithTag("_txtTip", newRichText({.size = 22})).at(367, 379, Right);
  return root;
}

/// The preview of a mission's awards. The origin is the title plate.
Prefab createAwardPreview() {
  Prefab root = families::popupFrame(426, families::FrameTrim::natural);
  // Stretches the 426 high background to about 460 without touching the title or the contents,
  // which are not its children. The frame must already hold imgBg and gTop, since both are looked
  // up by tag.
  root.child("imgBg").scaled(1, 1.08);
  root.child("gTop").insertWithTag("img_1", newImage("assets/newImage/scene/mission/title/cn_title2.png"));
  root.insertWithTag("img_1", newPanel(662, 60, {10, 10, 10, 10})).at(1, 89);
  // The two panels span 59 to 119 and 190 to 328 down from the origin, and _txtTip at 169 sits in
  // the gap between them. Changing either height means moving the text too.
  root.insertWithTag("img_2", newPanel(662, 138)).at(0, 259);
  root.insertWithTag("_txtUnlock", newRichText()).at(-315, 89, Left);
  root.insertWithTag("_txtTip", newRichText()).at(-315, 169, Left);
  root.insertWithTag("_gAward", newGroup()).at(-280, 209);
  root.insertWithTag("_btnGo", common::newBtn_red::createBtn()).at(0, 373.5);
  return root;
}

}  // namespace

// Lists the builders that take no arguments; missionPicture needs a picture name and is reached
// through its four wrappers.
FABS_MODULE(createMainView, createMission1_551, createMission2_551, createMission1_484, createMission2_484,
            createDrawView, createCardAward, createAwardPreview);
// The draw view's 750 by 1006 panel and the card award's are centred on their origin.
FABS_PLACE(popup, createDrawView, createCardAward);
// The New Year draw's main screen over its full-screen background.
FABS_PLACE(screen.larger(edge::right | (edge::top | edge::bottom).onShort(),
                         "the 1624-long backdrop stands on the bottom edge and rises 290 above a 1334 screen's top, "
                         "and the big award's name plate reaches 8 past the right edge"),
           createMainView);
// `_gMission` is "the place of the mission picture's centre", and a picture's "root group's origin is the picture's
// centre".
FABS_PLACE(in("createMainView", "_gMission").at(0, 0), createMission1_551, createMission2_551, createMission1_484,
           createMission2_484);
// The award preview builds a 426-high frame of its own in the shared frames' manner, hanging from its origin.
FABS_PLACE(centred, createAwardPreview);
}  // namespace assets::fabs::active::newYearDrawView::mainViewFabs
