/*
 * Builds the parts from which place popups are put together, and two complete prefabs, the region
 * cut scene and the rebuild dialog. The part builders insert into a handle that the caller passes
 * and keep no state, so the order of calls decides what lies on top: the frame has to go in before
 * the trim and the contents.
 */
#include "assets/fabs/active/canal/channelDialogs.hpp"

namespace assets::fabs::active::canal {
namespace {

// The two literals join into one string without a line break, so wrapping is left to the width
// given to the text in regionCutScene.
constexpr std::string_view kRegionStory =
    "经过大人的不懈努力，本区域所有建筑已连通河流，呈现一片升级勃勃的景象，"
    "听闻其他地方也有旱情，大人心系百姓，立即前往当地兴修河道。";

// Both faces have the same size, so pressing does not change the button's extent.
Owned newRebuildButton(std::string_view caption, std::string_view rest, std::string_view pressed) {
  return newButton({.default_ = {rest, kButtonInsets, 140, 65},
                    .over = {pressed, kButtonInsets, 140, 65},
                    .text = caption,
                    .size = 22,
                    .defaultColor = {255, 249, 215},
                    .isStroke = true,
                    .strokeColor = {77, 40, 24}});
}

}  // namespace

// The offsets assume a frame 946 high centred on the box's origin: its top edge is at -473, and
// the plate sits 38 below that. A frame of another height needs other offsets.
void addPlaceFrameTrim(Handle box) {
  box.insertWithTag("gTop", newGroup()).at(0, -435).insertWithTag("imgTitleBg", newImage(art::titlePlate));
  box.insertWithTag("btnClose", newOverButton(art::closeButton, {.anchorX = 0.51})).at(297.8012, -436.73);
}

// The frame's top of -473 is half of 946, which centres it on the origin. The panel ends at
// innerTop + 770, so innerTop must stay at or below -297 to keep it inside the frame.
void addExposedPlaceFrame(Handle root, Num innerTop) {
  auto box = root.insertWithTag("_gBox", newGroup());
  box.insertWithTag("_imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 946})).at(0, -473, Top);
  box.insertWithTag("_imgBase", newPanel(668, 770, {40, 50, 40, 50})).at(0, innerTop, Top);
  addPlaceFrameTrim(box);
}

// Returns the outer group, not the picture, so that callers can add text beside it. The picture
// spans x -308 to -72 there, which leaves 22 before text starting at -50.
Handle addPlacePicture(Handle root) {
  auto place = root.insertWithTag("gTop", newGroup()).at(0, -220);
  auto picture = place.insertWithTag("_gCity", newGroup()).at(-190, 0);
  picture.insertWithTag("img_59", newImage("assets/newImage/scene/canal/image/image8.png")).sized(236, 246);
  return place;
}

void addPlaceBand(Handle root, std::string_view tag, std::string_view text) {
  auto band = root.insertWithTag("gMid", newGroup()).at(0, -65);
  band.insertWithTag("img_82", newSprite9Image({"assets/newImage/common/box/21.png", {5, 5, 5, 5}, 665}));
  band.insertWithTag(tag, newText({.text = text, .size = 22, .color = kPlaceGold})).at(0, -3);
}

void addCityDescription(Handle root) {
  auto city = addPlacePicture(root);
  city.insertWithTag("_imgGet", newImage("assets/newImage/common/tip/tip2.png")).at(-190, 55);
  city.insertWithTag("_txtCityName", newText({.text = "WWWWWWWW", .size = 26, .color = kPlaceGold})).at(-50, -65, Left);
  city.insertWithTag("_txtCityInfo", newText({.text = "WWWWWWWW", .width = 350})).at(-50, -25, TopLeft);
  addPlaceBand(root, "txtTip", "使用图纸连接至该地点，即可获得以下奖励");
}

// Positions are relative to the section, so the heading stays 90 above the holder wherever the
// caller puts it. The holder is left empty here.
void addCityRewards(Handle section, std::string_view heading, std::string_view holderTag) {
  section.insertWithTag("txtHeading", newText({.text = heading})).at(-245, -85);
  section.insertWithTag(holderTag, newGroup()).at(-262, 5);
}

Prefab regionCutScene(std::string_view title, Num awardLineY) {
  Prefab root;
  auto view = root.insertWithTag("gView", newGroup());
  Sprite9Options backing{"assets/newImage/scene/canal/image/image6.png", {5, 5, 5, 5}, 750, 651};
  view.insertWithTag("_imgBg", newSprite9Image(backing)).at(0, -380, Top);
  view.insertWithTag("img_43", newImage("assets/newImage/scene/canal/image/image7.png")).at(0, -317).sized(750, 540);
  view.insertWithTag("img_106", newImage(title)).at(0, -415);

  auto story = view.insertWithTag("gMid", newGroup());
  story.insertWithTag("img_109", newImage("assets/newImage/scene/canal/image/image3.png")).at(0, -132);
  // Goes in before the story text, which would otherwise be hidden behind it. The band spans y -60
  // to 60, so an awardLineY of 90 falls between it and the award group at 180.
  story.insertWithTag("rect_3", newRect({678, 120, color::black}));
  story.insertWithTag("_txtExplain", newText({.text = kRegionStory, .size = 22, .width = 621.9968}))
      .at(-310, -35, TopLeft);
  story.insertWithTag("_rTxtAward", newRichText({.text = ""})).at(0, awardLineY);
  story.insertWithTag("_gAward", newGroup()).at(0, 180);
  return root;
}

Prefab rebuildDialog() {
  Prefab root;
  // The frame runs from -238 to 218 and the panel from -210.11 to 89.89. The buttons, 81.25 high
  // after scaling by 1.25, span about 113 to 194 and so fit between the panel's lower edge and the
  // frame's.
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 456})).at(0, -238, Top);
  root.insertWithTag("imgBase", newPanel(668, 300)).at(0, -210.11, Top);

  auto drawings = root.insertWithTag("gDraw", newGroup()).at(0, -95);
  auto current = drawings.insertWithTag("_gDraw1", newGroup()).at(-150, 0);
  current.insertWithTag("txt_10", newText({.text = "当前河道", .size = 22})).at(0, -84);
  drawings.insertWithTag("img_40", newImage("assets/newImage/scene/zombie/imgArrow.png"));
  auto planned = drawings.insertWithTag("_gDraw2", newGroup()).at(150, 0);
  planned.insertWithTag("txt_11", newText({.text = "新河道", .size = 22})).at(0, -84);
  root.insertWithTag("_gTip", newGroup()).at(0, 24.02);

  auto ok =
      newRebuildButton("确定", "assets/newImage/common/button/btn2.png", "assets/newImage/common/button/btn2_over.png");
  root.insertWithTag("_btnOk", std::move(ok)).at(-180, 153.83).scaled(1.25);
  auto cancel =
      newRebuildButton("取消", "assets/newImage/common/button/btn3.png", "assets/newImage/common/button/btn3_over.png");
  root.insertWithTag("_btnCancel", std::move(cancel)).at(180, 153.83).scaled(1.25);
  return root;
}

}  // namespace assets::fabs::active::canal
