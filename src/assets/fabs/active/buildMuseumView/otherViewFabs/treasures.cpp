// The museum's treasure hall, its relics and rare treasures, and the messages about them.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/palaceExploration.hpp"

namespace assets::fabs::active::buildMuseumView::otherViewFabs {
namespace {

namespace palace = families::palace;

constexpr std::string_view kShowcase = "assets/newImage/scene/buildMuseum/bg/bg_1.jpg";
constexpr std::string_view kStrip = "assets/newImage/common/image9/img30.png";
constexpr std::string_view kListArt = "assets/newImage/common/image9/img19.png";
constexpr TextOptions kUnsetHeading{.text = "xxxxx", .size = 26};

void addPlaces(Handle group, std::initializer_list<Point> places) {
  int number = 0;
  for (Point place : places) group.insertWithTag(Joined("g", ++number), newGroup()).at(place);
}

Handle addTopBar(Handle root) { return root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39); }

Handle addHallScroller(Handle root) {
  return root.insertWithTag("_scrollView", newHorizontalScrollView(750, getRelativeOffsetY(1334))).anchor(TopLeft);
}

void addHallControls(Handle root) {
  root.insertWithTag("_imgArrowL", newImage(art::arrowRight)).at(40, 620).rotated(180);
  root.insertWithTag("_imgArrowR", newImage(art::arrowRight)).at(710, 620);
  addTopBar(root);
  auto notices = palace::addFootPanel(root, "gRank");
  notices.insertWithTag("_txtRankTip", newText(kUnsetHeading)).at(0, palace::kFootHeadingY);
  notices.insertWithTag("imgListBg", newImage(kListArt)).at(0, -245, Top).sized(740, 225);
  notices.insertWithTag("_dTableView", newDelayTableView({735, 211})).at(0, -238, Top);
  notices.insertWithTag("_txtNoTip", newText(kUnsetHeading)).at(0, -133);
}

/// The hall, full screen; it scrolls sideways. Its places are points of the design canvas.
Prefab createTreasureView() {
  Prefab root;
  auto hall = addHallScroller(root).insertWithTag("gMid", newGroup()).at(0, 0.5 * H());
  hall.insertWithTag("_imgBg", newImage("assets/newImage/scene/buildMuseum/bg/bg_2.jpg"))
      .anchor(Left)
      .sized(2016, 1624);
  addPlaces(hall.insertWithTag("_gQizhen", newGroup()).at(0, -667),
            {{1005.459, 606.5084}, {915, 760}, {1100, 760}, {830, 900}, {1185, 900}});
  addPlaces(hall.insertWithTag("_gItems", newGroup()).at(0, -667), {{690, 557},
                                                                    {1325, 557},
                                                                    {1500, 720},
                                                                    {1005, 270},
                                                                    {515, 720},
                                                                    {1680, 557},
                                                                    {1869.433, 720},
                                                                    {158.4539, 720},
                                                                    {430, 301},
                                                                    {335, 557},
                                                                    {335, 896},
                                                                    {620, 896},
                                                                    {1395, 896},
                                                                    {1585, 301},
                                                                    {1680, 896}});
  addHallControls(root);
  return root;
}

/// The narrower hall without rare treasures.
Prefab createTreasureNoQizhenView() {
  Prefab root;
  auto hall = addHallScroller(root);
  hall.insertWithTag("_imgBg", newImage("assets/newImage/scene/buildMuseum/bg/bg_2_1.jpg"))
      .anchor(TopLeft)
      .sized(1777, 1624);
  addPlaces(hall.insertWithTag("_gItems", newGroup()), {{700, 557},
                                                        {1080, 557},
                                                        {1270, 720},
                                                        {890, 270},
                                                        {510, 720},
                                                        {1460, 557},
                                                        {1652.02, 720},
                                                        {127.9091, 720},
                                                        {400, 301},
                                                        {320, 557},
                                                        {320, 896},
                                                        {700, 896},
                                                        {1080, 896},
                                                        {1380, 301},
                                                        {1460, 896}});
  addHallControls(root);
  return root;
}

/// A relic, standing on its origin.
Prefab createTreasureItem() {
  Prefab root;
  root.insertWithTag("_gImg", newGroup()).at(0, -100);
  root.insertWithTag("_gLight", newGroup()).at(0, -100);
  auto info = root.insertWithTag("_gInfo", newGroup());
  auto name = info.insertWithTag("_gName", newGroup());
  name.insertWithTag("_imgTitleBg", newImage("assets/newImage/scene/buildMuseum/image/img6.png")).anchor(Bottom);
  name.insertWithTag("_txtReliceName", newText({.size = 20, .color = color::highlight})).at(0, -18);
  name.insertWithTag("_imgRed", newImage(art::redCount)).at(72, -36);
  auto finder = info.insertWithTag("_gUser", newGroup());
  finder.insertWithTag("imgBg", newImage("assets/newImage/scene/buildMuseum/image/img5.png")).anchor(Top);
  finder.insertWithTag("_txtUserName", newText({.size = 20})).at(0, 16);
  finder.insertWithTag("_txtAreaType", newText({.size = 20})).at(0, 40);
  return root;
}

/// A notice under the hall, hanging from its origin.
Prefab createTreasureNotice() {
  Prefab root;
  root.insertWithTag("rect", newTouchArea(734, 50)).anchor(Top);
  root.insertWithTag("_rtxt", newRichText({.size = 20, .width = 603})).at(-357, 4, TopLeft);
  root.insertWithTag("_txtTime", newText({.size = 20})).at(357, 15, Right);
  return root;
}

void addShowcaseName(Handle showcase, std::string_view tag) {
  showcase.insertWithTag("imgNameBg", newImage(kStrip)).at(0, -835).sized(260, 38);
  showcase.insertWithTag(tag, newText()).at(0, -835);
}

void addInfoStrip(Handle parent) {
  parent.insertWithTag("_imgInfoBg", newSprite9Image({kStrip, {8, 45, 8, 51}, 750, 64})).at(0, -772);
  parent.insertWithTag("_rtxtInfo", newRichText({.size = 20, .width = 714})).at(-357, -772, Left);
}

/// One relic and those who brought it, full screen.
Prefab createTreasureDetailView() {
  Prefab root;
  auto upper = root.insertWithTag("_gTops", newGroup()).at(375, 1334);
  auto showcase = upper.insertWithTag("_gGoUp", newGroup());
  showcase.insertWithTag("imgBg", newImage(kShowcase)).at(0, -1334, Top).sized(750, 1043);
  showcase.insertWithTag("_gRelic", newGroup()).at(0, -1040);
  addShowcaseName(showcase, "_txtRelicName");
  upper
      .insertWithTag("_imgMidBg",
                     newSprite9Image({"assets/newImage/scene/buildMuseum/bg/bg4.jpg", {33, 247, 106, 247}, 750, 467}))
      .at(0, -740, Top);
  addInfoStrip(upper);
  upper.insertWithTag("imgTipBg", newImage("assets/newImage/scene/buildMuseum/image/img3.png")).at(0, -712);
  upper.insertWithTag("_txtTip", newText({.color = color::yellow})).at(0, -712);
  upper.insertWithTag("_scrollView", newCusScrollView({750, 412})).at(0, -688, Top);
  addTopBar(root);

  auto ranks = palace::addFootPanel(root, "gRank", 240);
  ranks.insertWithTag("_txtRankTip", newText(kUnsetHeading)).at(0, -240);
  ranks.insertWithTag("imgHeadsBg", newImage(kListArt)).at(0, -185).sized(752, 38);
  auto heads = ranks.insertWithTag("_gRow", newGroup()).at(0, -185);
  for (int column = 1; column <= 4; ++column)
    heads.insertWithTag(Joined("txtRow", column), newText({.size = 22})).at(180 * column - 450, 0);
  ranks.insertWithTag("_dTableView", newDelayTableView({735, 129})).at(0, -164, Top);
  ranks.insertWithTag("_txtNoTip", newText(kUnsetHeading)).at(0, -100);
  ranks.insertWithTag("_gMore", newGroup()).at(260, -20);
  return root;
}

void addSkillPanel(Handle root) {
  auto panel = root.insertWithTag("_gMidInfo", newGroup()).at(375, 594);
  panel.insertWithTag("imgBg", newImage(art::page)).anchor(Top).sized(750, getRelativeOffsetHeight(1334));
  panel
      .insertWithTag(
          "imgFrame",
          newSprite9Image({"assets/newImage/scene/servantQizhens/bg/bg4.png", {109, 247, 109, 247}, 750, 560}))
      .anchor(Top);
  panel.insertWithTag("_tipBox", newImage("assets/newImage/scene/wife/box/12.png")).at(0, 42);
  panel.insertWithTag("_txtSkillTip", newText({.size = 26})).at(0, 42);
  panel.insertWithTag("_scrollView", newCusScrollView({660, 181})).at(0, 335, Top);
  panel.insertWithTag("imgSkillBg", newImage("assets/newImage/scene/servantQizhens/image/image27.png")).at(0, 305);
  panel.insertWithTag("_txtSkill", newText({.size = 22, .color = color::orange})).at(0, 305);
  panel.insertWithTag("_gSkill", newGroup()).at(0, 180);
}

/// One rare treasure and its price, full screen.
Prefab createQizhenDetailView() {
  Prefab root;
  root.insertWithTag("imgBg", newBackdrop(art::page)).height(getRelativeOffsetHeight(1334));
  auto showcase = root.insertWithTag("_gUp", newGroup()).at(375, 1334);
  showcase.insertWithTag("container_1", newContainer(750, 1043))
      .at(0, -1334, Top)
      .insertWithTag("imgBg", newImage(kShowcase));
  showcase.insertWithTag("_gQizhen", newGroup()).at(0, -1040);
  showcase.insertWithTag("_gTag", newGroup()).at(260, -1170).scaled(1.5);
  addShowcaseName(showcase, "_txtQizhenName");
  showcase.insertWithTag("_imgNoHave", newImage("assets/newImage/scene/servantQizhens/tip/tip1.png")).at(-270, -1150);
  showcase.insertWithTag("_imgHave", newImage("assets/newImage/common/tip/cn_tip_yyy.png")).at(-270, -1150);
  addInfoStrip(showcase);
  addSkillPanel(root);

  auto exchange = root.insertWithTag("_gBottom", newGroup()).at(375, 1334);
  exchange.insertWithTag("_btnChange", common::newBtn_yellow::createBtn()).at(0, -120);
  exchange.insertWithTag("_imgConBg", newImage("assets/newImage/scene/buildMuseum/image/img15.png"))
      .at(-110, -55, Left);
  exchange.insertWithTag("_txtConsumeTip", newText({.text = "消耗：", .size = 22})).at(-25, -55, Right);
  exchange.insertWithTag("_gProp", newGroup()).at(0, -55);
  exchange.insertWithTag("_txtConsume", newText({.text = "50/50", .size = 22})).at(28, -55, Left);
  addTopBar(root).insertWithTag("imgTitle", newImage("assets/newImage/scene/servantQizhens/title/cn_zbxq.png"));
  return root;
}

/// What the teams have brought home, centred on its origin.
Prefab createTreasureMsgView() {
  Prefab root;
  root.insertWithTag("_gTop", common::commonBox946::createCommonBox946()).at(0, -435);
  root.insertWithTag("imgBg", newPanel(663, 747, {40, 50, 40, 50})).at(0, -385, Top);
  root.insertWithTag("_scrollView", newCusScrollView({663, 747})).at(0, -385, Top);
  root.insertWithTag("_btnYes", common::newBtn_yellow::createBtn()).at(0, 415);
  return root;
}

/// One team of that popup, hanging from its origin.
Prefab createTreasureMsgItem() {
  constexpr std::string_view kBand = "assets/newImage/common/image9/img53.png";
  Prefab root;
  root.insertWithTag("_bg", newSprite9Image({"assets/newImage/common/image9/img22.png", {39, 39, 39, 39}, 663, 399}))
      .anchor(Top);
  root.insertWithTag("imgTitleBg", newImage("assets/newImage/scene/buildMuseum/image/img4.png")).at(0, 28);
  root.insertWithTag("imgServantBg", newImage(kBand)).at(0, 105, Top);
  root.insertWithTag("_gServant", newGroup()).at(0, 170);
  root.insertWithTag("_imgRelicBg", newImage(kBand)).at(0, 250, Top);
  root.insertWithTag("_gRelic", newGroup()).at(-260, 315);
  root.insertWithTag("_txtTeamName", newText({.color = color::highlight})).at(0, 28);
  root.insertWithTag("_txt1", newText({.size = 22})).at(-305, 78, Left);
  root.insertWithTag("_txt2", newText({.size = 22})).at(30, 78, Left);
  root.insertWithTag("_rtxt3", newRichText({.size = 22})).at(0, 315);
  return root;
}

}  // namespace

FABS_MODULE(createTreasureView, createTreasureNoQizhenView, createTreasureItem, createTreasureNotice,
            createTreasureDetailView, createQizhenDetailView, createTreasureMsgView, createTreasureMsgItem);
// The treasure hall: "a scroll view as high as the screen", its hall "on the screen's vertical middle", and the arrows,
// the bar and the panel that "stay put while the hall scrolls".
FABS_PLACE(screen, createTreasureView);
// The hall without rare treasures, whose hall and places "keep their distance from the screen's top".
FABS_PLACE(screen, createTreasureNoQizhenView);
// The relic detail screen, its group `_gTops` "at the design y 1334 (it does not follow the screen's bottom edge)".
FABS_PLACE(screen, createTreasureDetailView);
// The rare-treasure detail screen: "a full-screen background ... centred on the screen", then its groups and, last, the
// top bar.
FABS_PLACE(
    screen.larger(
        edge::bottom,
        "the middle panel's backdrop, the screen's height in size, starts at y 594 and so runs past the bottom edge"),
    createQizhenDetailView);
// The message popup's 946-high frame hangs from above the root's origin.
FABS_PLACE(centred, createTreasureMsgView);
// "One notice row 734 wide and 50 high: a touch area over the whole row, hanging from the origin".
FABS_PLACE(in("createTreasureView", "_dTableView").box(734, 50, 367, 0), createTreasureNotice);
// "One team's message card, 663 wide and about 399 high, hanging from its origin", in the 663-wide scroll view.
FABS_PLACE(in("createTreasureMsgView", "_scrollView").box(663, 0, 331.5, 0), createTreasureMsgItem);
// A relic on one of the hall's places `g1` to `g15` of `_gItems`, shown on `g10`, which lies within the part of the
// hall that shows at rest; the first place, near its right edge, would show the name plate's red dot past the edge.
FABS_PLACE(in("createTreasureView", "_scrollView/gMid/_gItems/g10"), createTreasureItem);
}  // namespace assets::fabs::active::buildMuseumView::otherViewFabs
