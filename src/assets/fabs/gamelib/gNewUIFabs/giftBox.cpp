// The celebration's gift box, the gifts of single events, and the tree prayer's gold.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs {
namespace {

constexpr Color kPale{227, 219, 203};
constexpr std::string_view kBigBoxTitle = "assets/newImage/scene/znqGift/cn_title_2.png";
constexpr std::string_view kRibbon = "assets/newImage/scene/znqGift/image1.png";
constexpr std::string_view kClosedGift = "assets/newImage/scene/znqGift/box2.png";

/// The big box once the celebration is over, centred on the origin. The strip grows with the message.
Prefab createGiftEnd() {
  Prefab root;
  root.insertWithTag("imgBox", newImage("assets/newImage/scene/znqGift/bigBox1.png"));
  auto strip = root.insertWithTag("imgStrip", newImage(art::shade)).at(0, 200).sized(542.3149, 49.0732);
  root.insertWithTag("imgTitle", newImage(kBigBoxTitle)).at(0, -300);
  const TextOptions message{.size = 26,
                            .width = 511.48,
                            .color = color::highlight,
                            .align = "center",
                            .change_comp = strip,
                            .change_h = 1,
                            .change_oh = 26};
  root.insertWithTag("_txtEnd", newText(message)).at(0, 200);
  root.insertWithTag("_txtTip", newText({.size = 26, .color = color::body})).at(0, 290);
  return root;
}

/// The big box, closed and open; full screen.
Prefab createGiftGet() {
  Prefab root;
  root.insertWithTag("_imgBox", newImage("assets/newImage/scene/znqGift/bigBox3.png")).at(375, 0.5 * H());
  auto open = root.insertWithTag("_gOpen", newGroup()).at(375, 0.5 * H());
  open.insertWithTag("imgBox", newImage("assets/newImage/scene/znqGift/bigBox2.png"));
  auto contents = open.insertWithTag("_gShow", newGroup());
  contents.insertWithTag("imgTitle", newImage(kBigBoxTitle)).at(0, -400);
  contents.insertWithTag("imgStrip", newImage(kRibbon)).at(0, -290);
  auto awards = contents.insertWithTag("_gAward", newGroup()).at(0, -140);
  awards.insertWithTag("_imgBg", newRect({413.9404, 142.8987, color::black})).alpha255(119);
  contents.insertWithTag("_txtTip1", newText({.size = 26, .color = color::highlight})).at(0, -290);
  open.insertWithTag("_txtTip2", newText({.text = "aaaaaaaaaa", .size = 26, .color = color::body})).at(0, 330);
  return root;
}

/// Seven gifts along a path, centred on the origin.
Prefab createGiftView() {
  constexpr Point kPlaces[] = {{42, -333}, {-138, -128}, {174, -108}, {40, 73}, {-181, 214}, {169, 271}, {-66, 433}};
  Prefab root;
  root.insertWithTag("_gLight", newGroup());
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/znqGift/bg1.png")).sized(750, 1132);
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/znqGift/line.png")).at(0, 550);
  root.insertWithTag("imgStrip", newImage(kRibbon)).at(0, -435);
  root.insertWithTag("_imgTitle", newImage("assets/newImage/scene/znqGift/cn_title_1.png")).at(0, -580);
  root.insertWithTag("_rtxtTime", newRichText({.size = 26, .color = kPale})).at(0, -475);
  root.insertWithTag("_txtTip1", newText({.size = 26, .color = kPale})).at(0, -510);
  root.insertWithTag("_txtTip2", newText({.color = color::highlight})).at(0, -435);
  root.insertWithTag("_txtTip3", newText({.size = 22, .color = {196, 168, 146}})).at(0, 550);
  auto gifts = root.insertWithTag("_gBigGift", newGroup());
  int number = 0;
  for (Point place : kPlaces) gifts.insertWithTag(Joined("gGift_", ++number), newGroup()).at(place);
  root.insertWithTag("_btnClose", newTintButton("assets/newImage/scene/znqGift/btn1.png")).at(310, -560);
  return root;
}

/// One of those gifts, centred on the origin.
Prefab createGiftItem() {
  Prefab root;
  root.insertWithTag("_imgDefault", newImage(kClosedGift));
  root.insertWithTag("_imgOpen", newImage("assets/newImage/scene/znqGift/box3.png"));
  root.insertWithTag("imgBase", newImage("assets/newImage/scene/znqGift/image2.png")).at(0, 35);
  root.insertWithTag("_imgTick", newImage("assets/newImage/scene/znqGift/tick.png")).at(0, 35);
  auto label = root.insertWithTag("_gTxt", newGroup()).at(0, 90);
  label.insertWithTag("imgPlate", newImage("assets/newImage/common/image9/img30.png"));
  label.insertWithTag("_txtActive", newText({.color = color::highlight}));
  return root;
}

/// A letter on a flag, full screen.
Prefab createGiftEvent4() {
  constexpr Color kInk{89, 39, 15};
  Prefab root;
  auto flag = root.insertWithTag("_gFlag", newGroup()).at(355, 0.5 * H());
  flag.insertWithTag("imgFlag", newImage("assets/newImage/scene/znqGift/event/4/img2.png"));
  flag.insertWithTag("_txt1", newText({.color = kInk})).at(-126, -170, Left);
  flag.insertWithTag("_txt2", newText({.width = 291.9247, .color = kInk})).at(-126, -135, TopLeft);
  flag.insertWithTag("_txt3", newText({.color = kInk})).at(166, 170, Right);
  root.insertWithTag("_txt4", newText({.color = color::body})).at(375, getRelativeOffsetMiddleY(1194.906));
  return root;
}

/// A child who brings a gift, full screen. The bubble grows upwards with the line.
Prefab createGiftEvent6() {
  constexpr Sprite9Options kBubble{
      "assets/newImage/scene/VTfenglai/image/image26.png", {55, 71, 22, 80}, 449.9216, 95.0704};
  Prefab root;
  root.insertWithTag("_gChild", newGroup()).at(210.2189, getRelativeOffsetMiddleY(574.6984));
  root.insertWithTag("imgTable", newImage("assets/newImage/scene/happyReSugar/bg/bg4.png"))
      .at(375, getRelativeOffsetMiddleY(1139.176))
      .sized(750, 700);
  root.insertWithTag("_imgGift", newImage(kClosedGift)).at(370.7974, getRelativeOffsetMiddleY(920.824));
  root.insertWithTag("imgStrip", newImage(art::shade)).at(375, getRelativeOffsetMiddleY(1058.247)).height(65.0956);
  root.insertWithTag("_txt1", newText()).at(375, getRelativeOffsetMiddleY(1058.247));
  auto speech = root.insertWithTag("_gChat", newGroup()).at(452.532, getRelativeOffsetMiddleY(397.9546));
  auto bubble = speech.insertWithTag("imgBubble", newSprite9Image(kBubble)).anchor(Bottom);
  const TextOptions line{
      .width = 386.3112, .color = {51, 26, 20}, .change_comp = bubble, .change_h = 1, .change_oh = 24};
  speech.insertWithTag("_txtChat", newText(line)).at(0, -35, Bottom);
  return root;
}

/// The tree prayer's notice of gold, centred on the origin.
Prefab createTreePrayGold() {
  Prefab root;
  root.insertWithTag("imgTip", newImage("assets/newImage/scene/treePray/language/cn_tip8.png"));
  root.insertWithTag("_gLight", newGroup()).at(0, -57);
  return root;
}

}  // namespace

FABS_MODULE(createGiftEnd, createGiftGet, createGiftView, createGiftItem, createGiftEvent4, createGiftEvent6,
            createTreePrayGold);
// The box's end view, the gift view and the prayer's text image are centred on their origin.
FABS_PLACE(popup, createGiftEnd, createGiftView, createTreePrayGold);
// The big box, "laid out on the screen, its two main parts at the screen's centre (x 375, y `0.5 * _H`)".
FABS_PLACE(screen, createGiftGet);
// The flag group "20 left of the centre line at half the screen height (x 355, y `0.5 * _H`)", its tip near the bottom.
FABS_PLACE(screen, createGiftEvent4);
// "Laid out on the screen, every part placed middle-relative".
FABS_PLACE(screen.larger(edge::bottom, "the sugar-making background over the lower part runs below the bottom edge"),
           createGiftEvent6);
// A gift cell, "centred on the origin", goes into one of "the seven gift places `gGift_1` to `gGift_7`, each to
// receive a `createGiftItem` cell", the first of them here: the place is the cell's point.
FABS_PLACE(in("createGiftView", "_gBigGift/gGift_1").centredOnOrigin(), createGiftItem);
}  // namespace assets::fabs::gamelib::gNewUIFabs
