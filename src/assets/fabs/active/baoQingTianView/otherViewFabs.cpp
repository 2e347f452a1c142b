// The case chapters' search scene and clue-combining board, and the pieces placed on them.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::baoQingTianView::otherViewFabs {
namespace {

constexpr std::string_view kRewardTitle = "assets/newImage/scene/baoQingtian/title/cn_3.png";

/// The drawer starts closed: most of it lies below the bottom edge.
void addPropsDrawer(Handle root) {
  auto drawer = root.insertWithTag("_gProp", newGroup()).at(375, getRelativeOffsetY(1334));
  drawer.insertWithTag("_propBg", newImage("assets/newImage/scene/buildMuseum/image/img1.png"))
      .at(0, 104.8012)
      .sized(750, 630);
  const Sprite9Options panel{art::pagePanel, {39, 39, 39, 39}, 708.2408, 590};
  drawer.insertWithTag("_imgSerBg", newSprite9Image(panel)).at(0, -150.4171, Top);
  drawer.insertWithTag("imgBanner", newImage("assets/newImage/scene/newMultiActive/image/2.png")).at(0, -186.9);
  drawer.insertWithTag("_rtxtTop", newRichText({.color = color::yellow})).at(0, -189.8);
  auto toggle = drawer.insertWithTag("_gButton", newGroup()).at(236.9373, -185.839);
  toggle.insertWithTag("_arrowUp", newImage("assets/newImage/common/other/angel.png")).at(69.4, 0);
  toggle.insertWithTag("_detailText", newRichText({.text = "detail", .size = 26, .color = color::yellow}))
      .at(46.1, 0, Right);
  drawer.insertWithTag("_gImg", newGroup()).at(0, -71.2581);
}

/// The scene in which clues are searched for, full screen.
Prefab createSearchView() {
  Prefab root;
  root.insertWithTag("_gBg", newGroup()).at(375, 0.5 * H());
  root.insertWithTag("_maskCombine", newDimmer(153));
  root.insertWithTag("_gCirle", newGroup()).at(375, 667);
  auto tip = root.insertWithTag("_gTip", newGroup()).at(375, 201.1998);
  tip.insertWithTag("imgStrip", newImage(art::shade)).height(63.6122);
  tip.insertWithTag("_rtxtTip", newRichText({.size = 28, .color = color::orange}));
  root.insertWithTag("_gSerach", newGroup()).at(640.335, 1015.379);

  auto closeUp = root.insertWithTag("_gBig", newGroup()).at(105.0236, getRelativeOffsetY(1014.882)).hidden();
  closeUp.insertWithTag("_container", newContainer(196.9717, 184.6958)).at(0, 12.6196);
  closeUp.insertWithTag("imgFrame", newImage("assets/newImage/scene/baoQingtian/image/box4.png"));
  root.insertWithTag("_gMask", newGroup()).at(0, 124);
  addPropsDrawer(root);
  root.insertWithTag("_txtNoClue", newText({.text = "no clue"})).at(375, getRelativeOffsetY(1264.089));
  root.insertWithTag("_gProgress", newGroup()).at(375, 135.9301);

  auto score = root.insertWithTag("gScore", newGroup()).at(694.8438, 122.9371);
  score.insertWithTag("imgBadge", newImage("assets/newImage/scene/baoQingtian/image/socreBg.png"));
  score.insertWithTag("_txtScore", newText({.text = "566666", .size = 22, .color = color::body})).at(0, 22.2);
  root.insertWithTag("_gTop", common::topView6::createTopView()).at(375, 38);
  return root;
}

/// The board on which clues are combined; the origin lies on its centre line, above its title.
Prefab createCombineView() {
  Prefab root;
  root.insertWithTag("img_23", newImage("assets/newImage/scene/baoQingtian/image/board.png"))
      .at(-0.5, 243.3)
      .sized(756, 1362);
  root.insertWithTag("_gPeople", newGroup()).at(175, 64);
  auto speech = root.insertWithTag("_gChat", newGroup()).at(-32.4, -199);
  const Sprite9Options bubble{"assets/image/chat/chat22.png", {43, 13, 50, 59}, 250.8062, 121.0824};
  speech.insertWithTag("imgBubble", newSprite9Image(bubble)).scaled(-1.1041, 1);
  speech.insertWithTag("_txtChat", newCentredText({.text = "text", .width = 293.0841})).at(0, -20).scaled(0.8087);
  root.insertWithTag("img_159", newImage("assets/newImage/scene/baoQingtian/image/bag.png"))
      .at(0, 191)
      .sized(750, 1362);
  root.insertWithTag("img_9", newImage("assets/newImage/scene/baoQingtian/title/cn_2.png")).at(0, 52.6);
  root.insertWithTag("_btnLeft", newImage("assets/newImage/scene/baoQingtian/btn/1.png")).at(-196.3, 676);
  root.insertWithTag("_btnRight", newImage("assets/newImage/scene/baoQingtian/btn/2.png")).at(207.5, 657.6);
  root.insertWithTag("_imgBg", newImage("assets/newImage/scene/baoQingtian/other/box.png")).at(196.83, 730.7488);
  root.insertWithTag("_rtxtNum", newRichText({.text = "(10/30)", .size = 20})).at(166.7946, 734.5099, TopLeft);
  root.insertWithTag("_btnAdd", newOverButton("assets/image/button/btn1.png")).at(238.0353, 723.8115, TopLeft);
  return root;
}

/// The circle around a clue that was found, centred on the origin.
Prefab createFoundItem() {
  Prefab root;
  root.insertWithTag("imgCirle", newImage("assets/image/bg/bg96.png")).scaled(0.5);
  return root;
}

/// A reward, centred on the origin: one picture, or two with an arrow between them.
Prefab createrewardItem() {
  Prefab root;
  root.insertWithTag("_awardBg", newImage(art::banner)).sized(750, 514);
  root.insertWithTag("_title1", newImage(kRewardTitle)).at(0, -106);
  root.insertWithTag("_rtxtTip", newRichText({.width = 723.2564, .align = 0.5, .yDis = "5"})).at(0, 173);
  root.insertWithTag("_txtBottom", newText()).at(0, 288);
  root.insertWithTag("_gImg", newGroup()).at(0, 58);
  auto arrow = root.insertWithTag("_gMid", newGroup()).at(0, 32.8637);
  arrow.insertWithTag("imgArrow", newImage("assets/newImage/scene/baoQingtian/other/arrow.png")).at(0, 47);
  arrow.insertWithTag("_rtxtTh", newRichText()).at(0, 9);
  root.insertWithTag("_gLImg", newGroup()).at(-140, 58);
  root.insertWithTag("_gRImg", newGroup()).at(140, 58);
  return root;
}

/// A chapter has been cleared; centred on the origin, with two titles on one spot.
Prefab createClearItem() {
  Prefab root;
  root.insertWithTag("_awardBg", newImage(art::banner)).at(-2.1, 0).sized(750, 514);
  root.insertWithTag("_title1", newImage("assets/newImage/scene/baoQingtian/title/cn_4.png"))
      .at(0, -106)
      .sized(345, 108);
  root.insertWithTag("_title2", newImage(kRewardTitle)).at(0, -98.9);
  root.insertWithTag("_rtxtTip", newRichText({.text = "text label", .width = 732.123, .align = 0.5, .yDis = "5"}))
      .at(0, -22, Top);
  root.insertWithTag("_txtBottom", newText()).at(0, 288);
  root.insertWithTag("_gImg", newGroup()).at(-2.3, 147);
  return root;
}

/// The strip of a chapter's progress, around its origin.
Prefab createProgressItem() {
  Prefab root;
  root.insertWithTag("img_119", newImage("assets/newImage/scene/baoQingtian/image/clueBox3.png"))
      .at(-20, 10.6)
      .sized(750, 89);
  root.insertWithTag("img_144", newImage("assets/newImage/scene/baoQingtian/tip/cn_tip_zjjd.png")).at(-303, 12.2);
  root.insertWithTag("_gClue", newGroup()).at(0, 110);
  return root;
}

/// A track centred on the origin, under a strip that only clips what is laid along it.
Prefab createSliderItem() {
  Prefab root;
  root.insertWithTag("imgLine", newImage("assets/newImage/scene/baoQingtian/other/probg.png")).at(0, -4).width(400);
  const ScrollViewOptions strip{.width = 450,
                                .height = 75,
                                .horizontalScrollDisabled = true,
                                .verticalScrollDisabled = true,
                                .isBounceEnabled = true};
  root.insertWithTag("_cusScrollView", newCusScrollView(strip)).at(-225, 11.7216, BottomLeft);
  return root;
}

/// A numbered node, centred on the origin.
Prefab createNodeItem() {
  Prefab root;
  root.insertWithTag("_gImg", newGroup());
  root.insertWithTag("_rtxtIndex", newRichText({.text = "1", .size = 20}));
  return root;
}

/// An empty holder for a clue.
Prefab createCludItem() { return {}; }

/// The box of the clues that are needed, in three forms; the origin is the place of their pictures.
Prefab createTargetItem() {
  Prefab root;
  auto box = root.insertWithTag("GroupBg", newGroup()).at(0, -60);
  box.insertWithTag("img_3", newImage("assets/newImage/scene/baoQingtian/other/arrow2.png")).at(0, -8.5);
  box.insertWithTag("_imgBg1", newImage("assets/newImage/scene/baoQingtian/image/box1.png")).anchor(Top);
  box.insertWithTag("_imgBg2", newImage("assets/newImage/scene/baoQingtian/image/box2.png")).anchor(Top);
  box.insertWithTag("_imgBg3",
                    newSprite9Image({"assets/newImage/scene/baoQingtian/image/box3.png", {47, 100, 47, 100}}))
      .anchor(Top);
  box.insertWithTag("img_134", newImage("assets/newImage/scene/baoQingtian/tip/cn_tip_sxxs.png")).at(0, 16.7);
  root.insertWithTag("_gImg", newGroup());
  return root;
}

}  // namespace

FABS_MODULE(createSearchView, createCombineView, createFoundItem, createrewardItem, createClearItem, createProgressItem,
            createSliderItem, createNodeItem, createCludItem, createTargetItem);
// The clue search scene, "full screen, 750 wide, over the whole screen height".
FABS_PLACE(screen.larger(edge::bottom,
                         "the props drawer's backdrop, 630 in height, is centred 105 below the bottom edge"),
           createSearchView);
// The "clue-combining board, about 756 wide and 1362 high, placed by the controller", which no design gives a place:
// larger than the screen, it is shown from the screen's top-left corner.
FABS_PLACE(row.larger(edge::right | edge::bottom.onShort(),
                      "the board, 756 wide and 1362 high, runs 6 past the right edge and past a 1334 screen's bottom"),
           createCombineView);
// The search scene's `_gCirle`, "empty, at x 375, y 667 (the design canvas's centre)", is the "group for the circle
// marks of `createFoundItem`": a mark, its image "at the origin", stands at the group's origin until the controller
// places it.
FABS_PLACE(in("createSearchView", "_gCirle"), createFoundItem);
// The board is art with no slots, "placed by the controller", and no holder is named for its other pieces: the
// numbered node, the empty clue item and the target box "under an arrow" have no stated size.
FABS_PLACE(row, createNodeItem, createCludItem, createTargetItem);
// "Progress strip 750 x 89": its strip image "set to 750 x 89, centred at x -20, y 10.6".
FABS_PLACE(row.box(750, 89, 395, 33.9), createProgressItem);
// "Track 400 wide with a clipping strip 450 x 75", the strip "anchored at its bottom-left corner at x -225, y 11.7216
// (so it spans x -225 to 225 and reaches 59 above and 16 below the track's centre line)".
FABS_PLACE(row.box(450, 75, 225, 63.2784), createSliderItem);
// The "reward panel 750 × 514, centred on its origin" and the "cleared panel 750 × 514, centred on its origin" are
// items of the clue screens, like the strip, the track and the board's pieces: "which groups take the items of ...
// `createrewardItem`, `createClearItem` ...: the module fixes no count, step or slot for them".
FABS_PLACE(row.box(750, 514, 375, 257), createrewardItem, createClearItem);
}  // namespace assets::fabs::active::baoQingTianView::otherViewFabs
