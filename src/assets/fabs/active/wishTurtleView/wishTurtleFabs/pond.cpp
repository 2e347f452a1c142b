// The wish turtle's pond with its ten pieces: the main screen and the view of an achievement.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::wishTurtleView::wishTurtleFabs {
namespace {

constexpr std::string_view kCoin = "assets/newImage/scene/wishTurtle/other/coin2.png";

// One row type serves both screens. The main screen's slots read just the name and place, so
// `kSlots` leaves the coin out and it is initialised from empty braces.
struct Piece {
  std::string_view name;  ///< kind and index
  // Measured from the layer that holds the piece, and the layers differ: `kSlots` counts down from
  // `getRelativeOffsetMiddleY(0)`, the achievement tables from half the screen's height, where a
  // negative y lies above the middle. Values can't be copied from one table to the other.
  Point place;
  // Relative to the piece's own place, so moving a piece takes its coin along.
  Point coin;
};

/// On the design canvas.
constexpr Piece kSlots[] = {
    {"2_1", {419.2302, 510.3189}}, {"1_1", {326.17, 411.1081}},   {"3_1", {325.5372, 632.8042}},
    {"4_1", {577.8261, 431.3171}}, {"5_1", {77.1069, 768.912}},   {"6_1", {150.999, 433.5948}},
    {"6_2", {651.7032, 761.4574}}, {"7_1", {190.5801, 661.5649}}, {"7_2", {297.1202, 759.093}},
    {"7_3", {575.2542, 689.0753}},
};

// An achievement's pieces, from the screen's left edge and middle: behind the hidden `gPart_0`, and in front of it.
constexpr Piece kBackPieces[] = {
    {"2_1", {409.4336, -138.192}, {10.8666, -83.7775}},  {"1_1", {325.9083, -225.977}, {2.5293, -100.3072}},
    {"3_1", {333.3617, -79.8307}, {30.2008, -62.3451}},  {"4_1", {583.783, -212.2556}, {-13.6819, -114.2874}},
    {"6_1", {155.3424, -217.1695}, {-1.7292, -88.5725}}, {"7_3", {571.1487, 70.9189}, {-33.4336, -105.7957}},
    {"7_1", {190.8631, 50.1653}, {-7.7097, -114.0136}},  {"7_2", {293.4085, 113.5136}, {-6.7168, -78.2408}},
};
// Together with `kBackPieces` this holds each of the ten names in `kSlots` once. Moving a row
// between the two tables changes what it overlaps, not where it stands.
constexpr Piece kFrontPieces[] = {
    {"6_2", {642.2157, 117.1016}, {-7.0293, -84.3228}},
    {"5_1", {73.577, 121.1969}, {9.2455, -106.0777}},
};

void addStatusBanner(Handle root) {
  constexpr std::string_view kStrip = "assets/newImage/common/image9/img97.png";
  constexpr double kStripY = 45.2786;
  auto banner = root.insertWithTag("Group_366", newGroup()).at(375, 107.0304);
  banner.insertWithTag("imgTimeBg", newImage(art::plate)).width(335.6226);
  banner.insertWithTag("_rtxtTime", newRichText());
  banner.insertWithTag("imgRankBg", newImage(kStrip)).at(236.5, kStripY).sized(277, 40);
  banner.insertWithTag("imgScoreBg", newImage(kStrip)).at(-236.5, kStripY).sized(277, 40).mirrored();
  banner.insertWithTag("_rtxtScore", newRichText()).at(-362.1, kStripY, Left);
  banner.insertWithTag("_rtxtRank", newRichText()).at(364.6, kStripY, Right);
}

// Each picture's height is written as a canvas height less `kFoot`, because the layer's origin is
// at the foot: 463.2429 becomes -870.7571.
void addBlessings(Handle root) {
  constexpr double kFoot = 1334;  // the layer's origin lies at the foot of the canvas
  auto layer = root.insertWithTag("_gBlessing", newGroup()).at(0, getRelativeOffsetMiddleY(kFoot));
  layer.insertWithTag("imgBlessing1", newImage("assets/newImage/scene/wishTurtle/dynamic/blessing/1.png"))
      .at(316.6364, 463.2429 - kFoot);
  layer.insertWithTag("imgBlessing2", newImage("assets/newImage/scene/wishTurtle/dynamic/blessing/3.png"))
      .at(385.4407, 708.4673 - kFoot);
  layer.insertWithTag("imgBlessing3", newImage("assets/newImage/scene/wishTurtle/dynamic/blessing/2.png"))
      .at(419.5252, 554.4182 - kFoot);
}

void addTurtle(Handle root) {
  auto layer = root.insertWithTag("_gGift", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  auto turtle = layer.insertWithTag("_gTurtle", newGroup());
  turtle.insertWithTag("_imgFeed", newImage("assets/newImage/scene/znqGift/event/3/feed2.png")).at(334.3433, 882.4631);
  turtle.insertWithTag("_imgTurtle", newImage("assets/newImage/scene/znqGift/event/3/turtle.png"))
      .at(169.5865, 857.9393);
  layer.insertWithTag("img_216", newImage("assets/newImage/scene/znqGift/event/3/water.png")).at(199.2847, 882.9924);
  // Stands close to slot `5_1` at (77.1069, 768.912), in a layer with the same origin as `_gPart`.
  // The slots are inserted after this layer, so whatever fills that slot is drawn over this
  // picture.
  layer.insertWithTag("img_219", newImage("assets/newImage/scene/wishTurtle/dynamic/type2/5_1.png"))
      .at(73.6239, 787.1311)
      .sized(120, 143);
  auto label = layer.insertWithTag("_gFeed", newGroup()).at(112.826, 1004.033);
  label.insertWithTag("imgFeed", newImage("assets/newImage/scene/znqGift/event/3/feed1.png"));
  label.insertWithTag("_txtFeed", newStrokeText({.size = 20, .color = {89, 39, 15}, .strokeColor = {255, 249, 237}}))
      .at(-4.8334, 6.6921);
}

void addWishControls(Handle root) {
  auto foot = root.insertWithTag("Group_256", newGroup()).at(0, 1334);
  // Just this inner group's offset goes through `getRelativeOffsetY`; the outer group keeps the
  // plain 1334. Wrapping both would apply the adjustment twice.
  auto controls = foot.insertWithTag("gDraw", newGroup()).at(374.9998, getRelativeOffsetY(-155.3459));
  controls.insertWithTag("_btnWish", newTintButton("assets/newImage/scene/wishTurtle/button/btn2.png"))
      .at(-11.0009, -122.8679);
  controls.insertWithTag("imgNumBg", newImage(art::plate)).at(0, 32.3);
  controls.insertWithTag("_rtxtNum", newRichText()).at(0, 32);
  controls.insertWithTag("_btnAdd", newOverButton(art::addButton)).at(77.0469, 32);

  // Both options share one layout, but tick and label get tags of their own so that each can be
  // found and set separately. The repeated `imgCheck` causes no clash, as it sits in a different
  // group each time.
  auto addOption = [controls](std::string_view tag, Num x, std::string_view tickTag, std::string_view labelTag) {
    auto option = controls.insertWithTag(tag, newGroup()).at(x, 90);
    option.insertWithTag("imgCheck", newImage("assets/newImage/scene/defendCity/bg/img8.png")).width(160);
    option.insertWithTag(tickTag, newOverButton(art::tickBox)).at(-58, 0);
    option.insertWithTag(labelTag, newText({.text = "5×", .color = color::body})).at(22, 0);
  };
  addOption("_gCheck", -129.6069, "_btnCheck", "_txtOneKeyTip");
  addOption("_gCheckAnim", 110.6706, "_btnCheckAnim", "_txtSkip");
}

/// Where wishes are made, full screen.
Prefab createActiveView() {
  // Insertion order is drawing order: the empty background group comes first, so its later content
  // stays behind everything, and the top bar comes last, over the rest.
  Prefab root;
  root.insertWithTag("_g_bg", newGroup()).at(375, 0.5 * H());
  addStatusBanner(root);
  addBlessings(root);
  root.insertWithTag("_gTip", newGroup()).at(375, 243.792);
  auto preview = root.insertWithTag("gReward", newGroup()).at(663.325, getRelativeOffsetY(1202.549));
  preview.insertWithTag("_btnPreview", newOverButton("assets/newImage/scene/wishTurtle/button/btn1.png"));
  preview.insertWithTag("_bmPreview", newBMText({.font = font::btnTitle, .charSpace = -5})).at(0, 30.9);
  addTurtle(root);
  auto slots = root.insertWithTag("_gPart", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  // Empty groups named after the pieces, such as `gPos_2_1`. Renaming a piece in the table renames
  // its slot too.
  for (const Piece& slot : kSlots) slots.insertWithTag(Joined("gPos_", slot.name), newGroup()).at(slot.place);
  addWishControls(root);
  // Has the same origin as `_gPart`, so a slot's coordinates can be used here unchanged, but it is
  // drawn above the slots and the wish controls.
  root.insertWithTag("_gAnim", newGroup()).at(0, getRelativeOffsetMiddleY(0));
  root.insertWithTag("_gNotice", newGroup()).at(375, getRelativeOffsetY(1317));
  root.insertWithTag("_gTop", common::topView7::createTopView()).at(0.5 * W(), 39);
  return root;
}

// The folder must end in a slash, since the path is plain joining: folder, `2_1`, `.png`. It needs
// a picture for each name in the two achievement tables.
void addPieces(Handle root, std::string_view artFolder) {
  auto layer = root.insertWithTag("_gPart", newGroup()).at(0, 0.5 * H());
  auto addPiece = [&](const Piece& piece) {
    auto group = layer.insertWithTag(Joined("gPart_", piece.name), newGroup()).at(piece.place);
    group.insertWithTag("img_173", newImage(Joined(artFolder, piece.name, ".png")));
    // For `2_1` the coin lands at (409.4336 + 10.8666, -138.192 - 83.7775) = (420.3002, -221.9695)
    // in the layer.
    group.insertWithTag("imgCoin", newImage(kCoin)).at(piece.coin);
  };
  for (const Piece& piece : kBackPieces) addPiece(piece);
  // Built in full though hidden, and inserted between the two loops, so once shown it covers the
  // back pieces and stays under `6_2` and `5_1`. Its picture has a fixed path and does not follow
  // `artFolder`.
  auto centrepiece = layer.insertWithTag("gPart_0", newGroup()).at(376.4753, -165.01).hidden();
  centrepiece.insertWithTag("img_173", newImage("assets/newImage/scene/wishTurtle/dynamic/type2/0.png"))
      .sized(388, 290);
  centrepiece.insertWithTag("img_174", newImage(kCoin)).at(-29.5922, -145.187);
  centrepiece.insertWithTag("img_174_0", newImage(kCoin)).at(48.3745, -39.6184);
  centrepiece.insertWithTag("img_174_1", newImage(kCoin)).at(-22.3348, 38.3511);
  for (const Piece& piece : kFrontPieces) addPiece(piece);
}

Prefab achievementView(std::string_view background, std::string_view pieceFolder) {
  Prefab root;
  root.insertWithTag("img_433", newBackdrop(background));
  // Inserted straight after the backdrop, so it darkens that alone; title, pieces and banner come
  // later and keep their full brightness.
  root.insertWithTag("rect_9", newDimmer(140));
  root.insertWithTag("img_430", newImage("assets/newImage/scene/wishTurtle/title/title1.png"))
      .at(375, 222.1345)
      .sized(750, 362);
  addPieces(root, pieceFolder);

  // The children have negative heights and so rise from this origin: `_txtName` stands 405.4032
  // above it, near 942 on the design canvas.
  auto banner = root.insertWithTag("Group_264", newGroup()).at(375, getRelativeOffsetMiddleY(1347.311));
  // Two equal bands lie on top of each other. Each is about half opaque (127 of 255), so where the
  // picture is solid the pair covers about three quarters. Scaled, a band is 325 × 0.6277 = 204
  // high and runs from -386.78 to about -182.8, with `_gPattern` near its middle.
  for (std::string_view tag : {"img_431", "img_431_1"}) {
    auto band = newSprite9Image({"assets/newImage/common/image9/img14.png", {9, 55, 9, 55}, 750, 325});
    banner.insertWithTag(tag, std::move(band)).at(0, -386.78, Top).scaled(1, 0.6277).alpha255(127);
  }
  banner.insertWithTag("img_434", newImage("assets/newImage/common/image9/img104.png")).at(0, -406.4941);
  banner.insertWithTag("_txtName", newText()).at(0, -405.4032);
  banner.insertWithTag("_gPattern", newGroup()).at(0, -284.013);
  return root;
}

/// An achievement's pieces, each with a coin, full screen.
Prefab createAchiView() {
  return achievementView("assets/newImage/scene/wishTurtle/bg/bg2.jpg",
                         "assets/newImage/scene/wishTurtle/dynamic/type2/");
}

/// The same in the second art set.
Prefab createAchiView_552() {
  // The layout comes from the same tables as in `createAchiView`, so a change to a place or coin
  // there moves both views.
  return achievementView("assets/newImage/scene/wishTurtle/bg/bg2_552.jpg",
                         "assets/newImage/scene/wishTurtle/dynamic/type2_552/");
}

/// A word and a value for the main screen, centred on the origin.
Prefab createTipItem() {
  Prefab root;
  // Sets the height alone. The word and the value sit on either side of the origin, and their
  // texts here are samples.
  root.insertWithTag("img_429", newImage(art::plate)).height(57.0243);
  root.insertWithTag("_bmTip", newBMText({.text = "aaa", .size = 38, .font = font::title})).at(-61, 0);
  root.insertWithTag("_txtTip2", newStrokeText({.text = "bbbb", .size = 38, .color = color::green})).at(53.9879, 0);
  return root;
}

}  // namespace

// The builders live in an unnamed namespace and can't be named from other sources, so a new one
// has to be listed here. Helpers such as `addPieces` and `achievementView` stay internal.
FABS_MODULE(createActiveView, createAchiView, createAchiView_552, createTipItem);
// The wish turtle main screen, full screen with no background image of its own, and the achievement view, a full
// screen, in both art sets.
FABS_PLACE(screen, createActiveView, createAchiView, createAchiView_552);
// `_gTip` is "an empty group on the centre line at the fixed design height 243.792, for tip lines", each "centred on
// its origin".
FABS_PLACE(in("createActiveView", "_gTip").centredOnOrigin(), createTipItem);
}  // namespace assets::fabs::active::wishTurtleView::wishTurtleFabs
