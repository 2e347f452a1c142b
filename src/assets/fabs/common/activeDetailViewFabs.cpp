// The detail and rules popup that activities share, with its award lists.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardBlock.hpp"

namespace assets::fabs::common::activeDetailViewFabs {
namespace {

constexpr std::string_view kTabCaptions[] = {"个人奖励", "区服奖励", "区服奖励", "区服奖励"};
constexpr double kMargin = 18.4795, kAreasY = -111.69, kRulesY = -84.52;

enum class Dress { older, framed };

void addLink(Handle block, std::string_view name, std::string_view labelTag, std::string_view label, Point place,
             Point underline) {
  constexpr Color kLinkYellow{254, 251, 0};
  auto link = block.insertWithTag(Joined("_g", name, "Link"), newGroup()).at(place);
  link.insertWithTag(labelTag, newRichText({.text = label, .size = 22, .color = kLinkYellow})).anchor(Left);
  link.insertWithTag(Joined("_txt", name, "Line"), newText({.text = "__________", .size = 20, .color = kLinkYellow}))
      .at(underline)
      .scaled(0.8388, 1);
}

/// The lines stand above the origin of `block`. Where two share a place, one of them starts empty.
void addInfoLines(Handle block, Dress dress) {
  auto addRich = [&](std::string_view tag, std::string_view text, Num x, Num y, Num width = natural) {
    block.insertWithTag(tag, newRichText({.text = text, .size = 22, .width = width, .color = color::paleBlue}))
        .at(x, y, TopLeft);
  };
  auto addPlain = [&](std::string_view tag, std::string_view text, Num x, Num y, Num width = natural) {
    block.insertWithTag(tag, newText({.text = text, .size = 22, .width = width, .color = color::paleBlue}))
        .at(x, y, TopLeft);
  };
  addRich("_rtxtTheme", "活动主题：多区跨服衙门争霸赛", kMargin, -190.1923);
  addPlain("_rtxtRuleTip", "活动规则：", kMargin, -85.5271);
  if (dress == Dress::older) {
    constexpr std::string_view kSampleRules =
        "活动期间，拥有【招兵买马亲密文牒】的玩家将以获得的军力总值进行比拼，活动结束时，给予排名靠前的玩家排名奖励。"
        "\n";
    addPlain("_rtxtRuleValue", kSampleRules, 128.1517, kRulesY, 500);
  } else {
    addPlain("_rtxtRuleValue", "\n", 128.15, kRulesY, 500);
    addRich("_rTxtRuleValue", "", 128, kRulesY, 500);
  }
  addRich("_rtxtDayTime", "活动日期：2020年09月06日~2020年09月07日", kMargin, -164.026);
  addRich("_rtxtRemainingTime", "活动时间：27:42:27", kMargin, -137.8597);
  addRich("_rtxtToDayTime", "", 19.26, -137.8597);
  addRich("_rtxtAreas", "活动区服：10001、10002", dress == Dress::older ? 19.26 : kMargin, kAreasY);
  if (dress == Dress::framed) addRich("_rtxtLimit", "", 18.48, kAreasY, 600);
  addLink(block, "Area", "_rtxtAreaLink", "参赛区服", {278.5205, -89.604}, {47.2985, -7.35});
  addLink(block, "Rule", "_rtxtRule", "详细规则", {429.52, -17.6}, {48.1651, -7.7673});
}

/// Returns `_gMsg`.
Handle addInfoWindow(Handle root, Num height, Point bottomLeft) {
  auto window =
      newCusScrollView({.width = 642, .height = height, .horizontalScrollDisabled = true, .isBounceEnabled = true});
  return root.insertWithTag("cusScrollView_1", std::move(window))
      .at(bottomLeft, BottomLeft)
      .insertWithTag("_gMsg", newGroup());
}

void addAwardPanel(Handle root, Num width, Num height, Num top) {
  root.insertWithTag("imgDownBg", newSprite9Image({"assets/image/box/box161.png", {116, 219, 116, 219}, width, height}))
      .at(0, top, Top);
}

Handle addTabDots(Handle root, std::initializer_list<double> places) {
  auto dots = root.insertWithTag("_gRed", newGroup());
  int number = 1;
  for (double x : places) dots.insertWithTag(Joined("_imgRed", number++), newImage(art::redDot)).at(x, -296.5695);
  return dots;
}

/// The popup in the older art, centred on its origin.
Prefab createDetailView_1() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/image/scene/battlefield/bg/bigBg.png", {103, 234, 103, 234}}))
      .height(1200);
  auto top = root.insertWithTag("_gTop", newGroup()).at(0, -563);
  top.insertWithTag("imgTitleBg", newImage("assets/image/scene/horseRace/image/image20.png"));
  top.insertWithTag("imgTitle", newImage("assets/image/title/title201.png"));
  top.insertWithTag("_btnClose", newOverButton("assets/image/scene/famousBulid/button/close.png")).at(296.5382, 0);
  addAwardPanel(root, 685.5954, 702.2238, -246.9791);
  addInfoLines(addInfoWindow(root, 200, {-325.4021, -310.7489}).at(-6.9611, 198.9031), Dress::older);
  root.insertWithTag("_gDown", newGroup());

  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-320.29, -313.65);
  ButtonOptions caption{.size = 26,
                        .defaultColor = {177, 161, 135},
                        .overColor = {246, 224, 187},
                        .isStroke = true,
                        .strokeColor = {65, 46, 27},
                        .strokeOverColor = color::black,
                        .strokeOffset = 2};
  for (int i = 0; i < 4; ++i) {
    caption.text = kTabCaptions[i];
    tabs.insertWithTag(Joined("btn", i + 1), newOverButton("assets/image/scene/imperial/image/tab.png", caption))
        .at(72.1145 + 156.3202 * i, 40.6646);
  }
  addTabDots(root, {-184.08, -26.8881, 129.7464, 286.9399});
  root.insertWithTag("_gDownMsg", newGroup()).at(-375, 546.31);
  return root;
}

/// The popup in the 1166-high frame, centred on its origin.
Prefab createDetailView_2() {
  Prefab root;
  root.insertWithTag("_commonBox", commonBox1166::createCommonBox946()).at(0.0001, -545.8395);
  auto top = root.insertWithTag("_gTop", newGroup()).at(0.0001, -548.8397);
  top.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title30.png")).at(0, 3);
  addAwardPanel(root, 670, 650, -232.8187);
  addInfoLines(addInfoWindow(root, 210, {-325.402, -296.5886}).at(-6.9611, 195), Dress::framed);
  root.insertWithTag("_gDown", newGroup()).at(0.0001, 14.1609);

  auto tabs = root.insertWithTag("_gTab", newGroup()).at(-320.29, -299.4893);
  for (int i = 0; i < 4; ++i)
    tabs.insertWithTag(Joined("btn", i + 1), newTabButton(kTabCaptions[i], 28)).at(69.11 + 164.34 * i, 40.6646);
  addTabDots(root, {-178.08, -12.89, 153.7499, 319.9402}).at(0.0001, 14.1609);
  root.insertWithTag("_gDownMsg", newGroup()).at(-375, 521.4708);
  root.insertWithTag("_gBottomExtra", newGroup()).at(0, 493);
  return root;
}

constexpr Insets kPlateInsets{16, 204, 16, 204};

/// The awards of a range of ranks, hanging from its origin.
Prefab createAwardItem_1() { return families::awardBlock(natural, -335.0029); }

/// The same, narrower.
Prefab createAwardItem_2() {
  Prefab root;
  root.insertWithTag("_imgBg",
                     newSprite9Image({families::kAwardBlockArt, families::kAwardBlockInsets, 645.7629, 291.3797}))
      .at(-322.8815, 2.0082, TopLeft);
  root.insertWithTag("imgTitleBg", newSprite9Image({families::kAwardBlockPlate, kPlateInsets})).at(0, 3.5253, Top);
  families::addAwardBlockPlaces(root, 26.012);
  return root;
}

/// The same in other art.
Prefab createAwardItem_3() {
  Prefab root;
  root.insertWithTag("_imgBg", newSprite9Image({"assets/newImage/scene/chuhanBattle/box/4.png",
                                                families::kAwardBlockInsets, natural, 291}))
      .at(-329, 0, TopLeft);
  root.insertWithTag("imgTitleBg",
                     newSprite9Image({"assets/newImage/scene/chuhanBattle/box/3.png", kPlateInsets, 750, 50}))
      .at(7, 3.5253, Top);
  families::addAwardBlockPlaces(root, 29.01);
  return root;
}

Prefab awardList(Num top, ScrollViewOptions window) {
  window.horizontalScrollDisabled = window.isBounceEnabled = true;
  Prefab root;
  root.insertWithTag("_scrollViewAward", newCusScrollView(window)).at(0, top, Top);
  return root;
}

Prefab joinAwardList(Num height) {
  Prefab root = awardList(-157.89, {680, height});
  root.insertWithTag("img_3", newImage("assets/image/scene/multiListRank/bg/bg14.png")).at(0, -197);
  root.insertWithTag("_txt1", newText({.size = 22})).at(0, -210);
  root.insertWithTag("_rtxt2", newRichText({.size = 22})).at(0, -184);
  return root;
}

/// The award list for `_gDown` of the older popup.
Prefab createAwardView() { return awardList(-236.8895, {.width = 680, .height = 690, .topPadding = 30}); }

/// The award list for `_gDown` of the framed popup.
Prefab createAwardView_2() { return awardList(-228, {670, 619}); }

/// The same, longer.
Prefab createAwardView_3() { return awardList(-228, {670, 716}); }

/// The awards for taking part, under two lines, for the older popup.
Prefab createJoinAwardView() { return joinAwardList(611); }

/// The same for the framed popup.
Prefab createJoinAwardView_1() { return joinAwardList(550); }

}  // namespace

FABS_MODULE(createDetailView_1, createDetailView_2, createAwardItem_1, createAwardItem_2, createAwardItem_3,
            createAwardView, createAwardView_2, createAwardView_3, createJoinAwardView, createJoinAwardView_1);
// The page is a popup 1200 high centred on its origin, which the caller puts at the screen's centre; the second
// is the same page in the 1166-high frame.
FABS_PLACE(popup, createDetailView_1, createDetailView_2);
// An award block, drawn about x 0 of its origin under its title plate, goes into the scroll view of the award list in
// its own dress, on the view's centre line.
FABS_PLACE(in("createAwardView", "_scrollViewAward").onCentreLine(), createAwardItem_1);
FABS_PLACE(in("createAwardView_2", "_scrollViewAward").onCentreLine(), createAwardItem_2);
// The second art set's title plate is 750 wide, centred 7 right of the block's centre line: the 670-wide view cuts it.
FABS_PLACE(in("createAwardView_3", "_scrollViewAward")
               .onCentreLine()
               .larger(edge::right,
                       "the 750-long title plate, set 7 right of the centre line, reaches 7 past the right edge"),
           createAwardItem_3);
// "The award lists are sized for the lower panels": `_gDown`, the page's "slot for the award list", takes
// "`createAwardView` (680 x 690) and `createJoinAwardView` (680 x 611)" in the older dress, at its origin, and
// "`createAwardView_2` (670 x 619) and `createJoinAwardView_1` (680 x 550)" and the 97 longer `createAwardView_3` in
// the framed one, "14.1609 lower".
FABS_PLACE(in("createDetailView_1", "_gDown"), createAwardView, createJoinAwardView);
FABS_PLACE(in("createDetailView_2", "_gDown"), createAwardView_2, createAwardView_3, createJoinAwardView_1);
}  // namespace assets::fabs::common::activeDetailViewFabs
