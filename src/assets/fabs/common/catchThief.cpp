// Catch the thief: a chase over ten points, with its story and result.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::common::catchThief {
namespace {

/// The story card, centred on its origin.
Prefab createStoryView() {
  Prefab root;
  root.insertWithTag("img_53_0", newSprite9Image({art::banner, {315, 60, 20, 60}, 750, 720}));
  root.insertWithTag("img_53", newImage("assets/newImage/scene/catchThief/bg/bg2.jpg")).at(0.0002, 100);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(0, -179.2356);
  root.insertWithTag("rect_12", newRect({671, 90, color::black})).at(0.0014, 270.0001).alpha255(103);
  root.insertWithTag("_txtInfo", newText({.size = 26, .width = 640})).at(0, 267);
  root.insertWithTag("_txtClose", newText({.size = 28, .color = {173, 164, 164}})).at(0, 385);
  return root;
}

/// From the top down: one in the centre, then one at each side, and so on.
constexpr Point kPoints[] = {{375, -436.5516}, {45, -262},     {705, -260},         {376.9995, -115.9995},
                             {45, 33},         {706, 33.9998}, {377.0004, 156.998}, {44.9997, 294.9955},
                             {706, 296},       {377.0002, 439}};

/// The board's layers are laid out from the middle of the left edge.
Handle addBoardLayer(Handle root, std::string_view tag) {
  return root.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetMiddleY(667));
}

void addBoard(Handle root) {
  constexpr std::string_view kPoint = "assets/newImage/scene/catchThief/image/image1.png";
  auto map = addBoardLayer(root, "_gMap");
  for (int number = 0; Point place : kPoints) {
    map.insertWithTag(Joined("_imgPoint", ++number), newImage(kPoint)).at(place).scaled(1, 0.5).alpha(0.2);
  }

  constexpr std::string_view kPursuer = "assets/newImage/scene/catchThief/image/image5.png";
  auto figures = addBoardLayer(root, "_gRole");
  figures.insertWithTag("_imgRole1", newImage(kPursuer)).at(45, 305, Bottom);
  figures.insertWithTag("_imgRole2", newImage(kPursuer)).at(377, 449, Bottom);
  figures.insertWithTag("_imgRole3", newImage(kPursuer)).at(706, 306, Bottom);
  figures.insertWithTag("_imgEnemy", newImage("assets/newImage/scene/catchThief/image/image6.png"))
      .at(375, -426, Bottom)
      .scaled(2);

  auto labels = addBoardLayer(root, "gOut");
  auto addLabel = [&](int number, Point plate, Point caption) {
    labels.insertWithTag(Joined("imgBg", number), newImage("assets/newImage/scene/catchThief/image/image4.png"))
        .at(plate);
    labels.insertWithTag(Joined("imgTxt", number), newImage("assets/newImage/scene/catchThief/language/text1.png"))
        .at(caption);
  };
  addLabel(1, {90, 338.32}, {90, 334});
  addLabel(2, {375, 450}, {375, 445});
  addLabel(3, {657.45, 338.5603}, {657, 333});
}

/// The chase, full screen.
Prefab createMainView() {
  constexpr std::string_view kReset = "assets/newImage/scene/catchThief/language/btn2.png";
  constexpr std::string_view kSkip = "assets/newImage/scene/catchThief/btn/btn1.png";
  Prefab root;
  root.insertWithTag("img_1", newBackdrop("assets/newImage/scene/catchThief/bg/bg.jpg"))
      .at(375, getRelativeOffsetMiddleY(1480), Bottom);
  addBoard(root);
  auto tip = root.insertWithTag("_gTip", newGroup()).at(375, getRelativeOffsetY(65));
  tip.insertWithTag("img_123", newImage("assets/image/image9/image38.png")).height(110);
  tip.insertWithTag("_txtTip", newText({.size = 34}));
  root.insertWithTag("_btnReset", newButton({kReset, kReset})).at(682, getRelativeOffsetMiddleY(1256));
  root.insertWithTag("_btnSkip", newButton({kSkip, kSkip})).at(703, getRelativeOffsetY(134));
  return root;
}

/// A talk bubble, centred on its origin.
Prefab createRoleTalk() {
  Prefab root;
  root.insertWithTag("_imgBG", newImage("assets/newImage/scene/chengyu/other/chat.png")).at(0.9729, 0);
  root.insertWithTag("_txtTalk", newText({.size = 26, .width = 150, .color = color::black, .align = "center"}));
  return root;
}

/// The result with its awards, about its origin.
Prefab createResultView() {
  Prefab root;
  root.insertWithTag("img_3", newImage(art::banner)).at(0.0261, -76.0088).sized(750, 514);
  root.insertWithTag("img_4", newSprite9Image({"assets/newImage/common/bg/7.png", {15, 200, 15, 200}, 520}))
      .at(0, -101.0001);
  root.insertWithTag("img_2", newImage("assets/newImage/common/bg/10.png")).at(-0.0079, 55.0019);
  root.insertWithTag("_bmTitle", newBMText({.size = 50, .font = font::rewardTitle})).at(0, -153.61);
  root.insertWithTag("_gAward", newGroup()).at(0, 32);
  root.insertWithTag("_txtTip", newRichText({.size = 26})).at(-0.0001, -102.0016);
  root.insertWithTag("_btnClose", newBtn_yellow::createBtn()).at(0, 130);
  return root;
}

}  // namespace

FABS_MODULE(createStoryView, createMainView, createRoleTalk, createResultView);
// The story card, the result popup (which has no frame) and the talk bubble are centred on their origin.
FABS_PLACE(popup, createStoryView, createResultView, createRoleTalk);
// The game screen, its map kept relative to the screen's vertical middle, its tip banner and skip button to the
// bottom edge.
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::common::catchThief
