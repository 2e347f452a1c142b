// The slot machine's rewards, lucky awards and their previews.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::slotsMasterView::slotsMasterFabs {
namespace {

void addRewardTitle(Handle block, int number) {
  block.insertWithTag(Joined("imgTitle", number), newImage("assets/newImage/scene/slotsMaster/image/image2.png"));
  block.insertWithTag(Joined("_txtTitle", number), newText({.size = 26, .color = color::yellow})).at(0, -7.3326);
}

/// What a spin won, 750 wide around the origin.
Prefab createRewardItem() {
  constexpr std::string_view kBlock = "assets/newImage/common/image9/img27.png";
  Prefab root;
  Sprite9Options banner{art::banner, {400, 247, 100, 247}, 750, 587.3395};
  root.insertWithTag("_awardBg", newSprite9Image(banner)).at(0.001, -257.9738, Top);
  root.insertWithTag("title1", newImage("assets/newImage/scene/slotsMaster/tip/cn_3.png")).at(0, -106);

  auto upper = root.insertWithTag("gUp", newGroup());
  upper.insertWithTag("img_34", newSprite9Image({kBlock, {57, 234, 57, 234}, 660})).at(-2.4126, -10.1025, Top);
  addRewardTitle(upper, 1);
  upper.insertWithTag("_gImg1", newGroup()).at(-1.7221, 88.9954);

  auto lower = root.insertWithTag("gBottom", newGroup()).at(0, 207.9516);
  lower.insertWithTag("_imgAwardBg", newSprite9Image({kBlock, {40, 234, 40, 234}, 660, 96.008}))
      .at(-2.4125, -10.1027, Top);
  addRewardTitle(lower, 2);
  lower.insertWithTag("_rtxtScoreTip", newRichText({.text = "score:99", .align = 0.5, .yDis = "5"})).at(0, 44.4983);
  lower.insertWithTag("_gImg2", newGroup()).at(0.0016, 72.5509);
  lower.insertWithTag("_gTag", newGroup()).at(-302.3811, 20.1423);
  return root;
}

/// The progress towards a lucky award, around the origin.
Prefab createLuckyView() {
  constexpr ProgressOptions kBar{
      .sBgPath = art::barTrack, .sProgressPath = "assets/newImage/common/progress/16.png", .iBgWidth = 438.4937};
  Prefab root;
  root.insertWithTag("img_821", newImage("assets/newImage/common/image9/img50.png"))
      .at(-0.0009, -93.0004, Top)
      .sized(700, 222.2091);
  root.insertWithTag("img_822", newImage("assets/newImage/common/image9/img51.png")).at(0, -135.8394);
  root.insertWithTag("_txtTopTitle", newText({.size = 26, .color = color::highlight})).at(0, -114.0801);
  root.insertWithTag("_gLuckyAward", newGroup()).at(-232.3118, 9.6122);
  root.insertWithTag("_txtNeed", newText({.text = "need lucky:", .color = color::name})).at(-120, -69.7443, Left);

  auto progress = root.insertWithTag("gProgress", newGroup()).at(102.3518, -32.8179);
  progress.insertWithTag("_pbExp", newProgress(kBar)).at(0, 0.0012).setValue(50);
  progress.insertWithTag("_txtExp", newText({.size = 26, .color = color::paleBlue}));

  root.insertWithTag("_txtGetTip", newText({.text = "get:"})).at(-120.0005, 7.5078, Left);
  auto icons = root.insertWithTag("_cusScrolIcon", newVerticalScrollView(449, 100));
  icons.at(-120.0004, 26.1815, TopLeft).insertWithTag("_gGetIcon", newGroup());
  return root;
}

/// The scene of a lucky award, 750 x 1624 and centred on the origin.
Prefab createLuckyAwardView() {
  Prefab root;
  auto scene = root.insertWithTag("container_1", newContainer(750, 1624));
  scene.insertWithTag("img_2219", newImage("assets/newImage/scene/slotsMaster/bg/bg3.jpg")).sized(750, 1623);
  scene.insertWithTag("img_2247", newImage("assets/newImage/scene/slotsMaster/tip/cn_11.png")).at(0, -522);
  Sprite9Options band{"assets/newImage/common/image9/img13.png", {25, 254, 25, 254}, 772, 131.1797};
  scene.insertWithTag("_imgContent", newSprite9Image(band)).at(0, 210.2156, Top).alpha(0.6);
  scene.insertWithTag("_txtGetTip", newText()).at(0, 259.3652);
  scene.insertWithTag("_gProp", newGroup()).at(0, 277.9983);
  scene.insertWithTag("_gRole", newGroup()).at(0, 262).scaled(1.4);

  auto foreground = scene.insertWithTag("container_2", newContainer(750, 1029.97)).at(0, 218.2224, Bottom);
  foreground.insertWithTag("imgFront", newImage("assets/newImage/scene/slotsMaster/image/image14.png"))
      .at(0.00009155273, -515.0151, Top)
      .sized(750, 1183);
  scene.insertWithTag("_gChat", newGroup()).at(-95, -350);
  return root;
}

/// The preview of the awards; the origin is the title plate.
Prefab createAwardPreview() {
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_scrollProp", newVerticalScrollView(668, 871)).at(0, 111.7186, Top);
  return root;
}

/// A row of that preview; the origin is its top centre.
Prefab createAwardPreItem() {
  Prefab root;
  root.insertWithTag("_imgBg", newPanel(660, 170.3169)).at(-0.0007, 0.001, Top);
  root.insertWithTag("img_2112", newImage("assets/newImage/scene/wife/box/12.png")).at(0, 24.8083);
  root.insertWithTag("_txtTip", newText({.size = 26, .color = color::tab})).at(0, 25.1581);
  root.insertWithTag("_rtxtNeed", newRichText()).at(-300.4053, 88.48, {0, 0.4357});
  root.insertWithTag("_gIcon", newGroup()).at(0, 126.9905);
  return root;
}

/// A winning pattern with its chance and reward; the origin is the top-left corner.
Prefab createPreviewItem() {
  Prefab root;
  auto panels = root.insertWithTag("gBg", newGroup()).at(339.5, 0);
  Sprite9Options upper{"assets/newImage/scene/slotsMaster/image/image5.png", {30, 30, 30, 30}, 687.6031, 242.9554};
  panels.insertWithTag("img_2556", newSprite9Image(upper)).at(-0.0001, 0, Top);
  Sprite9Options lower{"assets/newImage/scene/slotsMaster/image/image10.png", {20, 20, 20, 20}, 632.4294, 228.1732};
  panels.insertWithTag("_imgBg", newSprite9Image(lower)).at(-0.0002, 230.2531, Top);
  root.insertWithTag("_gTopBg", newGroup()).at(339.5, 33.0004);
  root.insertWithTag("_gPattern", newGroup()).at(339.5, 145.9761);

  auto addLine = [&](std::string_view tag, std::string_view text, Color fill, Point place) {
    root.insertWithTag(tag, newRichText({.text = text, .color = fill})).at(place, Left);
  };
  addLine("_rtxtCondition", "condition:", color::tab, {40, 251.7841});
  addLine("_rtxtScore", "score:10%", color::body, {40.0001, 280.9094});
  addLine("_rtxtChance", "chance:10%", color::body, {369.3356, 280.9094});
  addLine("_rtxtProp", "reward:", color::body, {40.0001, 310.0341});
  root.insertWithTag("_gIcon", newGroup()).at(339.5005, 324.3324);
  return root;
}

}  // namespace

FABS_MODULE(createRewardItem, createLuckyView, createLuckyAwardView, createAwardPreview, createAwardPreItem,
            createPreviewItem);
// The reward and lucky panels are each built "around the root's origin", and no holder is named for them. The reward
// panel's backdrop is "750 by 587.3395 ... anchored at its top centre on (0.001, −257.9738), so that it spans y −258.0
// to 329.4"; the lucky panel's is "700 by 222.2091, anchored at its top centre on (−0.0009, −93.0004): x −350 to 350,
// y −93 to 129.2".
FABS_PLACE(row.box(750, 587.3395, 375, 257.9738), createRewardItem);
FABS_PLACE(row.box(700, 222.2091, 350, 93.0004), createLuckyView);
// "The card is laid out from its top-left corner: its centre line is x 339.5 and its lower panel ends at y 458.43."
FABS_PLACE(row.origin(0, 0), createPreviewItem);
// The award preview stands in the 1166-high shared frame at its origin.
FABS_PLACE(centred, createAwardPreview);
// The lucky-award scene places everything around its origin, the centre of the view.
FABS_PLACE(popup.larger(edge::top.onShort(), "the foreground reaches 812 above the centre, past a 1334 screen's top"),
           createLuckyAwardView);
// "The rows (`createAwardPreItem`) go into `_scrollProp`, whose content is placed from its top-left corner", each built
// "around its top centre" on its panel, "660 by 170.3169 ... anchored at its top centre".
FABS_PLACE(in("createAwardPreview", "_scrollProp").box(660, 170.3169, 330, 0), createAwardPreItem);
}  // namespace assets::fabs::active::slotsMasterView::slotsMasterFabs
