// The cumulative recharge reward: a pager of big rewards over the list of tiers.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/rechargeRow.hpp"

namespace assets::fabs::active::newRechargeRewardView::mainFabs {
namespace {

/// The activity's frame, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgStrip", newImage("assets/newImage/scene/newRechargeReward/bg/bg4.png"))
      .at(375, getRelativeOffsetY(1334), Bottom)
      .sized(750, 123);
  CusListOptions tabs{.width = 740, .height = 124, .lineCount = 1};
  root.insertWithTag("_gCusListView", newRowList(tabs)).at(5.84, getRelativeOffsetY(1323), BottomLeft);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 39);
  root.insertWithTag("_gView", newGroup());
  return root;
}

void addTierList(Handle root, std::string_view tag, double height, Num padding) {
  CusListOptions tiers{.width = 750, .columnCount = 1, .topPadding = padding, .bottomPadding = padding};
  tiers.height = getRelativeOffsetY(height);
  root.insertWithTag(tag, newColumnList(tiers)).at(0, getRelativeOffsetY(1213.5), BottomLeft);
}

/// The activity's page, full screen.
Prefab createCumulativeRecharge() {
  constexpr Point kPanelPlace{375, 457.09};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/newRechargeReward/bg/bg.jpg"))
      .at(375, 667)
      .sized(750, getRelativeOffsetHeight(1623));
  root.insertWithTag("_imgListBg", newImage("assets/newImage/scene/newRechargeReward/image/image5.png"))
      .at(0, 1214, BottomLeft)
      .sized(750, 486);
  root.insertWithTag("_gShowBox", newGroup()).at(kPanelPlace);
  CusListOptions pages{.width = 750, .height = 710, .itemWidth = 750, .columnCount = 1, .lineGap = 0, .columnGap = 0};
  root.insertWithTag("_cusBigList", newRowList(pages)).at(375, 384);
  root.insertWithTag("_gTouch", newGroup()).at(-1.733, 27.04395);

  root.insertWithTag("imgTipBg", newImage(art::plate)).at(375, 119).sized(500, 75);
  root.insertWithTag("_txtTip1", newText({.color = color::body})).at(375, 103);
  root.insertWithTag("_txtDay", newBodyText({.size = 22})).at(375, 135);
  root.insertWithTag("_txtTime", newRichText({.size = 22, .color = color::grey})).at(433, 135, Left).hidden();
  root.insertWithTag("_cusPageList", newRowList({.width = 700, .height = 30, .hAlign = 1})).at(375, 724);
  root.insertWithTag("_btnLeft", newButton({art::arrowRight, art::arrowRight})).at(20, 361).mirrored();
  root.insertWithTag("_btnRight", newButton({art::arrowRight, art::arrowRight})).at(730, 361);
  root.insertWithTag("_gTimeAward", newGroup()).at(kPanelPlace);
  addTierList(root, "_gCusListView2", 1027, 30);
  addTierList(root, "_gCusListView", 495, 20);

  auto daily = root.insertWithTag("_gEvery", newGroup()).at(683.97, 174);
  daily.insertWithTag("_imgBox", newImage("assets/newImage/scene/newRechargeReward/btn/btnEvery.png"));
  daily.insertWithTag("_txtEvery", newText({.size = 20})).at(0, 52);
  daily.insertWithTag("_imgEveryRed", newImage(art::redCount)).at(36, -32);
  return root;
}

/// A tier, 750 wide from its top-left corner.
Prefab createRechargeItem() {
  Prefab root;
  Sprite9Options frame{"assets/newImage/scene/newRechargeReward/image/box.png", {60, 86, 14, 86}, 738, 306};
  root.insertWithTag("_imgBg ", newSprite9Image(frame)).at(375, 0, Top);
  root.insertWithTag("_txtTip1", newText({.color = color::highlight})).at(202.309, 27.0001, Left);
  root.insertWithTag("_txtTip2", newText({.color = color::highlight})).at(422.8781, 27.0001, Left);
  root.insertWithTag("_gMoney", newGroup()).at(375, 30);
  root.insertWithTag("_imgAwardBg", newImage("assets/newImage/scene/newRechargeReward/image/iconBox.png"))
      .at(375, 65.54, Top)
      .sized(645, 139);
  root.insertWithTag("_gAward", newGroup()).at(72, 67.63);
  families::addRechargeProgress(root, {238.8821, 33.67}).at(375, 201.8757);
  return root;
}

/// The award panel stands either around the root's origin or on a page of the pager, where a few parts differ.
struct AwardPanel {
  double originX = 0, originY = 0;
  bool isPage = false;

  Point at(double x, double y) const { return {originX + x, originY + y}; }
};

constexpr std::string_view kLabelPlate = "assets/newImage/scene/newRechargeReward/image/image2.png";

void addPicture(Handle root, const AwardPanel& panel) {
  Point centre = panel.at(panel.isPage ? 9.0004 : 0, 47.9);
  root.insertWithTag("_imgBg1", newImage("assets/newImage/scene/newRechargeReward/bg/bg5.png"))
      .at(centre)
      .sized(768, 720);
  std::string_view glowTag = panel.isPage ? "img_59_0" : "img_59";
  root.insertWithTag(glowTag, newImage("assets/newImage/scene/newRechargeReward/bg/bg7.png"))
      .at(panel.at(0, 0))
      .alpha255(74);
  root.insertWithTag("_imgBoxBg", newImage("assets/newImage/scene/newRechargeReward/image/image1.png"))
      .at(panel.at(0, 205))
      .sized(750, 145);
  auto clip = root.insertWithTag("container_1", newContainer(750, 460)).at(panel.at(0, -205), Top);
  clip.insertWithTag("_gShow", newGroup());
  root.insertWithTag("_gTwoSkinShow", newGroup()).at(panel.at(0, panel.isPage ? 25.3 : 0));
  root.insertWithTag("_imgLight", newImage("assets/newImage/scene/newRechargeReward/image/image4.png"))
      .at(panel.at(0, 0))
      .sized(750, 414);
}

void addItemSet(Handle root, const AwardPanel& panel) {
  constexpr std::string_view kOrnament = "assets/newImage/scene/newRechargeReward/image/image3.png";
  auto banner = root.insertWithTag("_gSelect", newGroup()).at(panel.at(0, 50));
  banner.insertWithTag("imgPlate", newImage(kLabelPlate));
  banner.insertWithTag("imgText", newImage("assets/newImage/scene/newRechargeReward/cn/cn_title7.png"));
  banner.insertWithTag("imgLeft", newImage(kOrnament)).at(-105.0007, 0);
  banner.insertWithTag("imgRight", newImage(kOrnament)).at(104.9993, 0).mirrored();

  root.insertWithTag("_imgPropBg", newImage("assets/newImage/scene/newRechargeReward/bg/bg3.png"))
      .at(panel.at(0, 0))
      .sized(754, 414)
      .hidden();
  CusListOptions items{.width = 500, .height = 125, .columnCount = panel.isPage ? 5 : 1, .isBounceEnabled = true};
  auto list = root.insertWithTag("_gAwardList", panel.isPage ? newGridList(items) : newColumnList(items));
  list.at(panel.at(panel.isPage ? 27 : 5, 115.3803), Bottom).hidden();
}

Handle addCaption(Handle root) {
  auto caption = root.insertWithTag("_gDowmTip", newGroup());
  caption.insertWithTag("_imgNameBg", newImage("assets/image/image9/image117.png")).at(0, -35, Top).sized(300, 70);
  caption.insertWithTag("_txtName", newText()).at(0, -15);
  caption.insertWithTag("_txtBuff", newText({.size = 22, .color = color::body})).at(0, 15);
  return caption;
}

void addProgressLine(Handle root, const AwardPanel& panel) {
  root.insertWithTag("_imgProgBottom", newImage("assets/newImage/scene/newRechargeReward/image/box2.png"))
      .at(panel.at(0, 228.8815))
      .sized(672, 72);
  root.insertWithTag("_progress", families::newRechargeBar(650)).at(panel.at(0, 247.022)).setValue(50);
  root.insertWithTag("_imgTxtBg", newSprite9Image({kLabelPlate, {13, 84, 13, 84}, 255, 34}))
      .at(panel.at(-323.4472, 215.8222), Left);
  root.insertWithTag("_txtNeedRmb", newBodyText()).at(panel.at(-310, 215.8222), Left);
  root.insertWithTag("_txtProgress", newRichText({.size = 20})).at(panel.at(0, 247.022));
  StrokeTextOptions bonus{.size = panel.isPage ? 22 : 20, .color = color::body, .strokeColor = color::darkOutline};
  root.insertWithTag("_txtBuff2", newStrokeText(bonus)).at(panel.at(0, 184.2108));
  root.insertWithTag("_gViewNum", newGroup()).at(panel.at(0, 256.7899));
}

void addTimeTip(Handle root, const AwardPanel& panel) {
  double y = panel.isPage ? -167.5 : -200;
  root.insertWithTag("_imgTimeBg", newImage("assets/newImage/scene/newRechargeReward/bg/timgBg.png"))
      .at(panel.at(-260, y))
      .hidden();
  root.insertWithTag("_txtTime", newRichText({.size = 20})).at(panel.at(-260, y)).hidden();
  Sprite9Options label{"assets/newImage/scene/newRechargeReward/cn/cn_limitTip.png", {18, 72, 18, 72}};
  root.insertWithTag("_imgTip", newSprite9Image(label)).at(panel.at(-260, y - 38)).hidden();
}

void addClaimCorner(Handle root, const AwardPanel& panel) {
  Point button = panel.at(300, 130);
  root.insertWithTag("_imgYlq", newImage("assets/newImage/common/tip/tip2.png"))
      .at(panel.at(296, panel.isPage ? 127 : 130))
      .hidden();
  root.insertWithTag("_btnGet", newOverButton("assets/newImage/scene/newRechargeReward/btn/btnGet.png"))
      .at(button)
      .hidden();
  root.insertWithTag("_imgBtnGet", newImage("assets/newImage/scene/newRechargeReward/cn/cn_title8.png"))
      .at(button)
      .hidden();
  root.insertWithTag("_gProp", newGroup()).at(panel.at(300, panel.isPage ? 115 : 20));
  root.insertWithTag("_imgRed", newImage(art::redCount)).at(panel.at(325, panel.isPage ? 84 : 90)).hidden();
}

Prefab awardPanel(const AwardPanel& panel) {
  Prefab root;
  addPicture(root, panel);
  addItemSet(root, panel);
  addCaption(root).at(panel.at(0, 139.5996));
  if (panel.isPage) {
    root.insertWithTag("_imgBuff2Bg", newImage("assets/newImage/common/bg/8.png"))
        .at(panel.at(0, 184.2108))
        .sized(466, 33);
  }
  root.insertWithTag("_gType", newGroup()).at(panel.at(-144.3944, 140.0703));
  root.insertWithTag("_gRightSkinInfo", newGroup()).at(panel.at(0, -12));
  addProgressLine(root, panel);
  addTimeTip(root, panel);
  addClaimCorner(root, panel);
  return root;
}

/// A big reward, around its origin.
Prefab createShowAward() { return awardPanel({}); }

/// A big reward as a page of the pager, from its top-left corner.
Prefab createBigAwardItem() { return awardPanel({.originX = 375, .originY = 408.146, .isPage = true}); }

/// A page dot, from its top-left corner.
Prefab createPageItem() {
  Prefab root;
  root.insertWithTag("imgInactivate", newImage("assets/newImage/common/other/point0.png")).at(10.5, 10.5);
  root.insertWithTag("_imgActivate", newImage("assets/newImage/common/other/point1.png")).at(10.5, 10.5);
  return root;
}

/// The award panel's caption alone, below its origin.
Prefab createShowItem() {
  Prefab root;
  addCaption(root).at(10, 157);
  root.insertWithTag("_gType", newGroup()).at(-134.3944, 156);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createCumulativeRecharge, createRechargeItem, createShowAward, createBigAwardItem,
            createPageItem, createShowItem);
// The main view, laid out in screen coordinates (x 375 is the centre line).
FABS_PLACE(screen, createMainView);
// "One tier row 750 wide", its frame "anchored at its top centre at x 375, y 0": drawn from its top-left corner.
FABS_PLACE(in("createCumulativeRecharge", "_gCusListView2").box(750, 0).origin(0, 0), createRechargeItem);
// "The award panel, laid out around its origin (the panel's background spans y −312.1 to 407.9)", for `_gShowBox`,
// "an empty group at (375, 457.09), a holder for an award panel of `createShowAward`".
FABS_PLACE(in("createCumulativeRecharge", "_gShowBox").origin(0, 312.1).centredOnOrigin(display::kX), createShowAward);
// "One page dot, a cell 21 wide", its two images "at the same place (10.5, 10.5)": the cell's middle.
FABS_PLACE(in("createCumulativeRecharge", "_cusPageList").box(21, 21), createPageItem);
// "The caption block of the award panel on its own": "which group takes the caption blocks of `createShowItem`" is
// the controller's choice, so it is shown alone.
FABS_PLACE(row, createShowItem);
// The activity's page, in screen coordinates, with a full-screen background of its own.
FABS_PLACE(screen.larger(edge::top.onTall(),
                         "the backdrop grows with the screen but stays centred on y 667, so on a 1624 screen it "
                         "reaches 290 above the top"),
           createCumulativeRecharge);
// "The pager form of the award panel", "laid out from the item's top-left corner so that the item fills one 750-wide
// page of `_cusBigList`", whose rows "are `createBigAwardItem` trees, one page each".
FABS_PLACE(
    in("createCumulativeRecharge", "_cusBigList")
        .box(750, 0)
        .origin(0, 0)
        .larger(edge::sides,
                "a page of the pager, laid out from the screen's left edge, whose 768-long panel, centred 384 in "
                "from it, runs 18 past the right edge"),
    createBigAwardItem);
}  // namespace assets::fabs::active::newRechargeRewardView::mainFabs
