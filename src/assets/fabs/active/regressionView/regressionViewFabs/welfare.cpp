// What a returning player is given: the sign-in, the daily tasks and the packs. The pages go into the frame's `_gView`,
// so their origin is the centre of the design canvas.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardBlock.hpp"

namespace assets::fabs::active::regressionView::regressionViewFabs {
namespace {

constexpr std::string_view kCountdown = "活动倒计时：00:00:00";
constexpr Color kNoteColor{204, 189, 164};

/// The event's frame, in screen coordinates.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("_gView", newGroup()).at(375, 667);
  auto bottom = root.insertWithTag("_gBottom", newGroup()).at(375, getRelativeOffsetY(1259));
  bottom.insertWithTag("_imgBottom", newImage("assets/newImage/scene/welfare/image/img3.png")).sized(750, 151);
  return root;
}

void addBackground(Handle page, std::string_view path, Insets edge) {
  page.insertWithTag("imgBg", newSprite9Image({path, edge, 750, getRelativeOffsetHeight(1334)})).at(0, -667, Top);
}

/// Scrolls up and down, and grows with the screen.
Owned newPageList(Num width, double height, Num topPadding, Num bottomPadding = {}) {
  ScrollViewOptions list{width, getRelativeOffsetY(height)};
  list.topPadding = topPadding;
  list.bottomPadding = bottomPadding;
  list.horizontalScrollDisabled = list.isBounceEnabled = true;
  return newCusScrollView(list);
}

/// A dark strip for notes, which follows the bottom edge.
Handle addNoteStrip(Handle page, std::string_view tag, double y, Num width, Num height) {
  auto notes = page.insertWithTag(tag, newGroup()).at(0, getRelativeOffsetY(y));
  notes.insertWithTag("rect", newRect({width, height, color::black})).at(0, 40, Bottom).alpha255(178);
  return notes;
}

void addChest(Handle page) {
  auto chest = page.insertWithTag("_gBox", newGroup()).at(-30, -300);
  chest.insertWithTag("imgShadow", newImage("assets/newImage/scene/regression/other/shadow.png")).at(0, 55);
  chest.insertWithTag("imgBase", newImage("assets/newImage/scene/regression/other/box.png"));
  auto effect = chest.insertWithTag("_gEffect", newGroup()).at(0, -50);
  effect.insertWithTag("imgGlow", newImage("assets/newImage/scene/regression/image/3.png"));
  chest.insertWithTag("_imgBox", newImage("assets/newImage/scene/regression/other/box1.png"));
  page.insertWithTag("_rect", newTouchArea(220.29, 100, color::black)).at(-30, -330);
}

/// The sign-in page.
Prefab createSignView() {
  constexpr std::string_view kRule = "每个档次首次领奖即可从宝箱中随机获得一种奖励，奖励不可重复获得";
  Prefab root;
  addBackground(root, "assets/newImage/scene/regression/bg/1.jpg", {680, 247, 0, 247});
  Sprite9Options bubble{"assets/newImage/scene/regression/other/chat.png", {46, 123, 46, 123}};
  root.insertWithTag("imgBubble", newSprite9Image(bubble)).at(215, -435).scaled(0.7);
  root.insertWithTag("_gTitle0", newGroup()).at(0, -616.0001);
  root.insertWithTag("txtRule", newText({.text = kRule, .size = 20, .width = 242.5143})).at(215, -442);
  auto time = root.insertWithTag("gTime", newGroup()).at(0, -540);
  time.insertWithTag("imgPlate", newSprite9Image({"assets/image/bg/bg23.png", {20, 113, 20, 113}, natural, 45}));
  time.insertWithTag("_rTxtTime", newRichText({.text = kCountdown}));
  addChest(root);
  root.insertWithTag("imgChestTip", newImage("assets/newImage/scene/regression/image/2.png")).at(0, -220);
  auto heading = root.insertWithTag("gSmallTitle", newGroup()).at(0, -157);
  heading.insertWithTag("imgBand", newImage("assets/newImage/common/box/21.png")).sized(750, 71);
  heading.insertWithTag("txtTitle", newText({.text = "奖励档次", .size = 26, .color = {244, 216, 173}}));
  root.insertWithTag("_scrollViewAward", newPageList(750, 637, 10)).at(0, -121.7312, Top);
  return root;
}

/// The chest's popup, centred on its origin.
Prefab createBoxView() {
  Prefab root;
  root.insertWithTag("_rect", newTouchArea(611.457, 377.2009)).at(-3.2206, -138.3339, Top);
  root.insertWithTag("imgCrown", newImage("assets/newImage/scene/regression/image/6.png")).at(0, -310);
  root.insertWithTag("imgPanel", newImage("assets/newImage/scene/regression/image/1.png")).sized(750, 655);
  root.insertWithTag("imgTitle", newImage("assets/newImage/common/title/cn_title37.png")).at(0, -255);
  root.insertWithTag("_txtTip1", newText({.text = "大人将随机获得一种奖励", .size = 26, .color = {26, 26, 26}}))
      .at(0, -175);
  root.insertWithTag("_txtTip", newText({.text = "*点击空白区域关闭", .size = 22})).at(0, 345);
  return root;
}

/// A tier of the sign-in, which hangs from its origin.
Prefab createAwardItem() { return families::awardBlock(725, -362.5); }

/// A task, which hangs from its origin.
Prefab createTaskItem() { return families::awardBlock(710, -355); }

/// The page of daily tasks.
Prefab createTaskView() {
  Prefab root;
  addBackground(root, "assets/newImage/scene/regression/bg/2.jpg", {454, 247, 360, 247});
  root.insertWithTag("_gTitle", newGroup()).at(0, -636);
  auto heading = root.insertWithTag("gTop", newGroup()).at(0, -575);
  heading.insertWithTag("txtRule", newText({.text = "完成每日任务领取丰厚奖励，即可让大人重掌朝政！", .size = 22}));
  heading.insertWithTag("_rTxtTime", newRichText({.text = kCountdown, .size = 22})).at(0, 32);
  auto tabs = root.insertWithTag("gTab", newGroup());
  ScrollViewOptions strip{.width = 725, .height = 70, .verticalScrollDisabled = true};
  tabs.insertWithTag("_cScrollViewTab", newCusScrollView(strip)).at(-363, -453, BottomLeft);
  root.insertWithTag("gMid", newGroup())
      .insertWithTag("_scrollViewTask", newPageList(720, 965, 5, 50))
      .at(0, -447, Top);
  auto notes = addNoteStrip(root, "_gTip", 477, 720, 50);
  notes.insertWithTag("_txtTip1", newText({.text = "WWWW", .size = 22, .width = 712.0337, .color = kNoteColor}))
      .at(356.4466, 15, Right);
  return root;
}

/// The page of packs.
Prefab createGiftView() {
  Prefab root;
  addBackground(root, "assets/newImage/scene/regression/bg/3.jpg", {440, 247, 440, 247});
  auto heading = root.insertWithTag("gTop", newGroup()).at(0, -620);
  heading.insertWithTag("imgTitle", newImage("assets/newImage/scene/regression/title/3.png"));
  heading.insertWithTag("_btnClose", newOverButton("assets/newImage/common/button/btn43.png")).at(320, 0);
  heading.insertWithTag("btnTail", newImage("assets/newImage/common/button/btn43_tail.png")).at(320, 35, Top);
  root.insertWithTag("imgTimeBg", newImage("assets/newImage/scene/shop/box/box7.png")).at(0, -535);
  root.insertWithTag("_rTxtTime", newRichText({.text = kCountdown, .size = 22})).at(0, -535);

  auto gold = root.insertWithTag("_gGold", newGroup()).at(220, -478);
  gold.insertWithTag("imgPlate", newImage("assets/image/image9/image149.png"));
  gold.insertWithTag("imgGold", newImage(art::gold)).at(-85, 0).scaled(0.95);
  gold.insertWithTag("_txtGold", newText({.text = "10000", .size = 22})).at(-55, 0, Left);
  gold.insertWithTag("_btnRecharge", newOverButton("assets/image/button/btn1.png")).at(90, 0);
  root.insertWithTag("_scrollViewGift", newPageList(715, 960, 30, 30)).at(0, -447.9984, Top);
  root.insertWithTag("imgFade", newImage("assets/newImage/scene/regression/other/mask.png")).at(0, -425).sized(750, 61);

  auto notes = addNoteStrip(root, "gTip", 473, 715, 60);
  auto newNote = [](std::string_view text) { return newText({.text = text, .size = 22, .color = kNoteColor}); };
  notes.insertWithTag("txtNote1", newNote("*购买现金礼包将增加贵族经验，不享受充值活动")).at(349.9999, -4, Right);
  notes.insertWithTag("txtNote2", newNote("*如购买礼包遇到问题，请重新进入充值页面进行验证或联系官方客服"))
      .at(350, 24, Right);
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createSignView, createBoxView, createAwardItem, createTaskItem, createTaskView,
            createGiftView);
// The main view, its page holder `_gView` at the centre of the design canvas and its bottom group kept from the bottom
// edge.
FABS_PLACE(screen, createMainView);
// "A group `_gView` at (375, 667), the centre of the design canvas ..., empty, the place for the page trees", which
// "are laid out around an origin at the screen's centre, the origin that `_gView` gives".
FABS_PLACE(in("createMainView", "_gView").centredOnOrigin(), createSignView, createTaskView, createGiftView);
// The chest popup is centred on its origin.
FABS_PLACE(popup, createBoxView);
// The tier list, "a scroll view 750 wide ... hanging from its top centre", "receives the tier rows", each "one tier
// row, centred on its origin", its background "725 by 291.3797, anchored at its top-left corner at (−362.5, 2.0082), so
// that it spans 725 centred on the origin": the rows hang from the view's centre line, one under the other.
FABS_PLACE(in("createSignView", "_scrollViewAward").onCentreLine().box(725, 0).centredOnOrigin(display::kX),
           createAwardItem);
// The task list, "720 wide ... hanging from its top centre", "receives the task rows (`createTaskItem`, 710 wide)":
// "the layout of `createAwardItem` with the background `_imgBg` 710 wide at x −355 (so that it spans 710 centred on
// the origin)".
FABS_PLACE(in("createTaskView", "gMid/_scrollViewTask").onCentreLine().box(710, 0).centredOnOrigin(display::kX),
           createTaskItem);
}  // namespace assets::fabs::active::regressionView::regressionViewFabs
