#include "assets/fabs/active/canal/channelMap.hpp"

namespace assets::fabs::active::canal {
namespace {

constexpr int kCellSize = 122, kCardSize = 114;

Owned newHighlightFrame(Num size) {
  return newSprite9Image({"assets/image/image9/image64.png", {5, 5, 5, 5}, size, size});
}

}  // namespace

Handle addScrollingMap(Handle root, Num height) {
  auto scroll = root.insertWithTag(
      "_cusScrollMap", newCusScrollView({.width = 750, .height = getRelativeOffsetY(1334), .hideBackground = false}));
  scroll.anchor(TopLeft);
  return scroll.insertWithTag("_container", newContainer(kMapWidth, height)).anchor(TopLeft);
}

void addMapLayers(Handle map, Num top, std::initializer_list<MapRegion> regions) {
  for (auto tag :
       {"_gBg", "_gRegion", "_gCityBg", "_gLine", "_gBlockLayer", "_gTree", "_gCity", "_gPeople", "_gAnim"}) {
    map.insertWithTag(tag, newGroup()).at(-0.5 * kMapWidth, top);
  }
  auto layer = map.exposed("_gRegion");
  for (const MapRegion& region : regions) {
    Joined path("assets/newImage/scene/canal/region/", region.picture, ".png");
    layer.insertWithTag(region.tag, newImage(path)).at(region.centre).sized(region.width, region.height);
  }
}

Handle addSideArrows(Handle parent) {
  constexpr std::string_view kArrow = art::arrowRight;
  auto arrows = parent.insertWithTag("gArrow", newGroup());
  arrows.insertWithTag("_imgArrowLeft", newImage(kArrow)).at(40, -750).rotated(180);
  arrows.insertWithTag("_imgArrowRight", newImage(kArrow)).at(710, -750);
  return arrows;
}

void addDrawingSupply(Handle group, std::string_view fiveCaptionTag) {
  constexpr std::string_view kPlate = "assets/newImage/scene/defendCity/bg/img8.png";
  group.insertWithTag("_btnAddDraw", newTintButton("assets/newImage/scene/canal/btn/btn3.png"));
  group.insertWithTag("img_2", newImage(kPlate)).at(0, 79).width(160);
  group.insertWithTag("img_3", newImage(kPlate)).at(0, 118.1).width(160);
  group.insertWithTag("_richTextDrawNum", newRichText({.text = "draw num: 12", .size = 20})).at(0, 77.6);
  auto five = group.insertWithTag("_chkFive", newOverCheckBox(art::tickBox, "over"));
  five.at(-60.4, 118.6).sized(44, 45);
  group.insertWithTag(fiveCaptionTag, newText({.text = "一键五连", .size = 22})).at(11.1, 122.1, {0.4498, 0.6741});
}

void addDrawingPanel(Handle panel) {
  panel.insertWithTag("imgBg", newImage("assets/newImage/common/bg/4.png")).sized(750, 288).anchor(Bottom);
  panel.insertWithTag("_rectClick", newTouchArea(750, 309)).anchor(Bottom);
}

void addDrawingStripBackground(Handle parent) {
  parent.insertWithTag("imgStripBg", newImage("assets/newImage/scene/canal/image/image4.png")).at(0, -140);
}

void addDrawingStrip(Handle parent, Point left, double width, double leftArrowGap, double rightArrowGap) {
  constexpr std::string_view kArrow = "assets/newImage/scene/canal/other/arrow.png";
  ScrollViewOptions strip{.width = width, .height = 120, .verticalScrollDisabled = true};
  parent.insertWithTag("_cusScrollProp", newCusScrollView(strip)).at(left, Left);
  parent.insertWithTag("_imgArrowL", newImage(kArrow)).at(left.x.value() - leftArrowGap, left.y).rotated(180);
  parent.insertWithTag("_imgArrow", newImage(kArrow)).at(left.x.value() + width + rightArrowGap, left.y);
}

void addCellFrame(Handle cell, std::string_view touchTag, std::string_view frameTag) {
  cell.insertWithTag(touchTag, newTouchArea(kCellSize, kCellSize, color::black));
  cell.insertWithTag(frameTag, newHighlightFrame(kCellSize));
}

Prefab drawingCell() {
  Prefab root;
  addCellFrame(root, "rect", "imgOver");
  return root;
}

Prefab cityCell() {
  Prefab root;
  root.insertWithTag("_gImgCity", newGroup());
  root.insertWithTag("_gName", newGroup()).at(87.1843, -49.6603);
  root.insertWithTag("_rectClick", newTouchArea(kCellSize, kCellSize));
  return root;
}

Prefab drawingCard() {
  Prefab root;
  root.insertWithTag("_gImg", newGroup());
  root.insertWithTag("_rectBtn", newTouchArea(kCardSize, kCardSize));
  root.insertWithTag("_imgBtnOver", newHighlightFrame(kCardSize));
  root.insertWithTag("_imgOver", newHighlightFrame(kCardSize));
  return root;
}

Prefab drawingCountBadge() {
  Prefab root;
  root.insertWithTag("img_101", newImage("assets/newImage/scene/mahjong/image5.png")).at(33.8173, 36.341);
  root.insertWithTag("_txtNum", newText({.text = "5", .size = 22})).at(49.03, 38.5599, Right);
  return root;
}

Prefab playerFigure() {
  Prefab root;
  root.insertWithTag("_gNpc", newGroup());
  auto chat = root.insertWithTag("_gChat", newGroup()).at(0, -39.26);
  chat.insertWithTag("_img_chat", newImage("assets/image/chat/chat5.png")).width(145.554).anchor(Bottom);
  chat.insertWithTag("_txtChat", newText({.size = 20})).at(0, -35);
  return root;
}

}  // namespace assets::fabs::active::canal
