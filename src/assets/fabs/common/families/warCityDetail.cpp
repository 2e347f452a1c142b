/*
 * Builds the city detail screen of the wars region by region, and the two kinds of row that fill
 * its lists. Later children are drawn over earlier ones, so a screen adds the backdrop first, then
 * the list, then the controls and the player's own panel. The rows use fixed pixels, while the
 * lower regions of the screen take their heights from `getRelativeOffsetY`. The rank badge is
 * shared by both rows and the own panel.
 */
#include "assets/fabs/common/families/warCityDetail.hpp"

#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/campViews.hpp"
#include "assets/fabs/common/families/warView.hpp"

namespace assets::fabs::families {
namespace {

constexpr std::string_view kNamePlate = "assets/newImage/scene/yanwutan/image/img2.png";
constexpr std::string_view kOwnMark = "assets/newImage/scene/yanwutan/bg/bg_my.png";
constexpr std::string_view kFoldArrow = "assets/newImage/scene/yanwutan/image/img6.png";

}  // namespace

// The servant list and its backing go in first, so that the card covers their upper part. The
// backing runs from 110 to 201.14 and the card ends at 170.4.
Prefab cityPlayerRow() {
  constexpr double kCentre = 345.35;
  Prefab root;
  root.insertWithTag("_imgList", newSprite9Image({"assets/newImage/scene/yanwutan/image/img5.png", {27, 196, 63, 207}}))
      .at(kCentre, 110, Top)
      .height(91.14);
  root.insertWithTag("_cusList2",
                     newCusList({.width = 589, .height = 35, .lineGap = 6, .columnGap = 6, .maskDisabled = true}))
      .at(51, 150, TopLeft);
  // The centre at 85.2 is half the height of 170.4, which puts the card's top edge on the row's
  // origin. Change the two together.
  root.insertWithTag("_btn", newTintButton("assets/newImage/scene/yanwutan/image/img4.png"))
      .at(kCentre, 85.2)
      .height(170.4);
  root.insertWithTag("_gHead", newGroup()).at(110, 85).scaled(0.9);
  addCityRankBadge(root).at(42, 34);

  auto info = root.insertWithTag("gInfo", newGroup()).at(195, 0);
  info.insertWithTag("_imgMyNameBg", newImage(kNamePlate)).at(130, 34);
  addCityPlayerLines(info);
  info.insertWithTag("_imgMy", newImage(kOwnMark)).at(440, 40).scaled(1.42);

  // The three arrows share one picture and none is hidden here, so which of them shows is for the
  // row's owner to set.
  root.insertWithTag("_imgClose", newImage(kFoldArrow)).at(kCentre, 6);
  root.insertWithTag("_imgOpen", newImage(kFoldArrow)).at(kCentre, 168).rotated(180);
  root.insertWithTag("_imgClose2", newImage(kFoldArrow)).at(kCentre, 158);
  return root;
}

Prefab cityServantRow() {
  Prefab root;
  addCityRankBadge(root).at(38, 32);
  root.insertWithTag("_imgHeadBg", newImage("assets/image/headBg/headBg1.png")).at(130, 66).scaled(0.79);
  root.insertWithTag("_gHead", newGroup()).at(130, 66).scaled(0.8);
  // The lines fall at 30, 66 and 102, so the middle one is level with the head at 66.
  for (int i = 1; i <= 3; ++i) root.insertWithTag(Joined("_txt", i), newText({.size = 26})).at(205, 36 * i - 6, Left);
  root.insertWithTag("_imgLine", newImage("assets/newImage/scene/yanwutan/image/line.png")).at(0, 132, Left);
  return root;
}

Handle addCityDetailBackdrop(Handle root, double designHeight) {
  return root
      .insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/yanwutan/bg/bg2.jpg", {585, 247, 292, 247}}))
      .at(0.5 * W(), -145, Top)
      .sized(750, getRelativeOffsetHeight(designHeight));
}

// The picture group ends up at 180, 205 in the coordinates of `root`. The outer group is not
// returned, so lines for it have to reach it by `tag`.
Handle addCityInfo(Handle root, std::string_view tag, std::string_view pictureTag) {
  auto info = root.insertWithTag(tag, newGroup()).at(420, 150);
  return info.insertWithTag(pictureTag, newGroup()).at(-240, 55).scaled(1.01);
}

// `designHeight` is the list's height, not its lower edge: the list starts at `kCityListTop`
// whatever is passed.
Handle addCityPlayerList(Handle root, double designHeight, Num lineGap) {
  auto list =
      newColumnList({.width = 688, .height = getRelativeOffsetY(designHeight), .lineGap = lineGap, .columnGap = 0});
  return root.insertWithTag("_cusList", std::move(list)).at(0.5 * W(), kCityListTop, Top);
}

void addCityDetailControls(Handle root) {
  root.insertWithTag("_txtNoTip", newText({.size = 26, .color = color::ink})).at(0.5 * W(), 0.5531 * H());
  // The two buttons are 150 either side of 375, at 225 and 525 across a screen 750 wide.
  auto buttons = root.insertWithTag("gBtn", newGroup()).at(375, getRelativeOffsetY(1334));
  buttons.insertWithTag("_btnTZ", common::newBtn_yellow::createBtn()).at(-150, -48);
  buttons.insertWithTag("_btnZB", common::newBtn_yellow::createBtn()).at(150, -48);
  addWarTopBar(root);
  root.insertWithTag("_rtxtDownTip", newRichText({.size = 22})).at(725, getRelativeOffsetY(1232), Right);
}

// The number goes in last so that it stays readable over whatever is later put into `_gRankImg`.
// The badge comes back unplaced, at the parent's origin.
Handle addCityRankBadge(Handle parent, const CityRankBadge& look) {
  auto badge = parent.insertWithTag(look.tag, newGroup());
  badge.insertWithTag(look.imageTag, newImage("assets/newImage/common/other/rank4.png"));
  if (look.hasImagePlace) badge.insertWithTag("_gRankImg", newGroup());
  badge.insertWithTag("_txtIndex", newText({.text = "100", .size = 26}));
  return badge;
}

Handle addOwnCityPanel(Handle root, std::string_view tag, const CityRankBadge& badge) {
  auto panel = root.insertWithTag(tag, newGroup()).at(375, getRelativeOffsetY(1122.95));
  panel.insertWithTag("img_856", newImage("assets/newImage/scene/yanwutan/image/img3.png"));
  panel.insertWithTag("_gMyHead", newGroup()).at(-235, 0);
  addCityRankBadge(panel, badge).at(-305, -50);
  panel.insertWithTag("img_856_0", newImage(kNamePlate)).at(-20, -42);
  panel.insertWithTag("_rtxtMy1", newRichText()).at(-150, -42, Left);
  // The step is negative, so the lines climb: `_rtxtMy2` is at 42 and `_rtxtMy3` at 0, under
  // `_rtxtMy1` at -42.
  addInkLines(panel, {"_rtxtMy2", "_rtxtMy3"}, {-150, 42}, -42, 24);
  panel.insertWithTag("img_856_0_0", newImage(kOwnMark)).at(295, -42).scaled(1.2);
  return panel;
}

// From the top, the lines are `_rtxt1` at 34, `_rtxt3` at 68, `_rtxt2` at 100 and `_rtxt4` at 132.
// The middle pair starts at 100 and steps up by 32.
void addCityPlayerLines(Handle column) {
  addInkLines(column, {"_rtxt1"}, {0, 34}, 0, 26);
  // Not in the order of their numbers: `_rtxt3` is the second line.
  addInkLines(column, {"_rtxt2", "_rtxt3"}, {0, 100}, -32, 24);
  addInkLines(column, {"_rtxt4"}, {0, 132}, 0, 24);
}

}  // namespace assets::fabs::families
