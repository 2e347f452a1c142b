// The advisors' page, with its popups for seating servants and levelling up.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/home/servantView/twoWaySwitch.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

constexpr std::string_view kRowLine = "assets/newImage/common/line/line4.png";

Owned newGoldName(Num size) { return newRichText({.size = size, .color = color::amber}); }

void addFrame(Handle root, Prefab frame, Num y) {
  root.insertWithTag("_gBox", std::move(frame)).at(0, y).insertWithTag("_bmTitle", newPopupTitle(42));
}

/// Makes `corner`, at a head's top left, a ribbon with a slanting caption.
void addRibbon(Handle corner, std::string_view captionTag, Num size) {
  corner.insertWithTag("imgTag", newImage("assets/newImage/common/tag/3.png"));
  auto slant = corner.insertWithTag("gText", newGroup()).at(-10, -10).rotated(-43);
  slant.insertWithTag(
      captionTag, newStrokeText({.size = size, .color = {255, 252, 168}, .strokeColor = {137, 50, 43}, .offset = 2}));
}

/// Both lie at one place; the controller shows the one that applies.
void addUpAndDownButtons(Handle root, Num y) {
  auto add = [&](std::string_view tag, std::string_view path, std::string_view caption) {
    root.insertWithTag(tag, newOverButton(path, {.text = caption, .size = 26, .defaultColor = color::tab})).at(250, y);
  };
  add("_btnUp", "assets/image/scene/battlefield/button/btn12.png", "1");
  add("_btnDown", "assets/image/scene/battlefield/button/btn11.png", "2");
}

/// A servant's row without its button. The tags of the head and the lines have `infix` after their kind.
Prefab servantRow(std::string_view infix, Num textX) {
  Prefab root;
  root.insertWithTag("imgLine", newImage(kRowLine)).at(330, 215);
  root.insertWithTag(Joined("_g", infix, "Head"), newGroup()).at(110, 108).scaled(0.95);
  addRibbon(root.insertWithTag("_gTagExile", newGroup()).at(60, 55), "_txtExile", 22);
  root.insertWithTag(Joined("_txt", infix, "Name"), newGoldName(24)).at(textX, 60, Left);
  root.insertWithTag(Joined("_txt", infix, "Lv"), newBodyText()).at(textX, 108, Left);
  root.insertWithTag(Joined("_txt", infix, "Shuxing"), newBodyText()).at(textX, 156, Left);
  return root;
}

/// The advisors and the servants' seats on two tabs; it fills the screen from 162 below the top.
Prefab createMoushiView() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({"assets/newImage/scene/servant/bg/10.png", {386, 247, 386, 247}}))
      .at(0, 162, TopLeft)
      .sized(750, getRelativeOffsetHeight(1172));
  root.insertWithTag("imgHalo", newImage("assets/image/servant/skill/2001.png")).at(140, 315);
  auto tabs = root.insertWithTag("gTab", newGroup()).at(147, 490);
  tabs.insertWithTag("_btnTab1", newTabButton("btn1", 26));
  tabs.insertWithTag("_btnTab2", newTabButton("btn2", 26)).at(164, 0);
  tabs.insertWithTag("_imgRedTab2", newImage(art::redCount)).at(234, -22);
  root.insertWithTag("_txtName", newBodyText({.size = 28})).at(230, 255, Left);
  root.insertWithTag("_txtCurEffect", newBodyText()).at(230, 300, Left);
  root.insertWithTag("_txtNextEffect", newBodyText()).at(230, 338, Left);
  root.insertWithTag("_txtNextNeed", newBodyText()).at(230, 376, Left);

  double listHeight = getRelativeOffsetY(666);
  auto advisors = root.insertWithTag("_gTabContent1", newGroup());
  advisors.insertWithTag("_cusListView1", newColumnList({.width = 620, .height = listHeight, .hAlign = 1}))
      .at(375, 530, Top);
  addTwoWaySwitch(advisors.insertWithTag("_gTabLv", newGroup()).at(527, 467), "_btnNext", "_btnMax");
  auto seats = root.insertWithTag("_gTabContent2", newGroup());
  seats
      .insertWithTag("_cusListView2",
                     newGridList({.width = 620, .height = listHeight, .columnCount = 4, .lineGap = 8, .columnGap = 8}))
      .at(375, 530, Top);
  root.insertWithTag("_txtTip", newRichText({.size = 22, .color = color::grey}))
      .at(708, getRelativeOffsetY(1260), Right);
  return root;
}

/// An advisor's row; the origin is the top-left corner.
Prefab createMoushiItem1() {
  constexpr Color kBrown{68, 54, 34};
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/newImage/scene/servant/image/9.png")).anchor(TopLeft);
  root.insertWithTag("_gImg", newGroup()).at(95, 110).scaled(0.8);
  auto veil = root.insertWithTag("_gMask", newGroup()).at(95, 110);
  veil.insertWithTag("imgVeil", newImage(art::pagePanel)).sized(189, 234).scaled(0.8).alpha255(127);
  veil.insertWithTag("_txtLock", newRichText({.size = 30, .color = {255, 253, 178}}));
  root.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(520, 48);
  root.insertWithTag("_txtMax", newRichText({.color = color::warning})).at(520, 48);
  root.insertWithTag("_txtHaloName", newRichText({.size = 28, .color = kBrown})).at(190, 48, Left);
  root.insertWithTag("_txtInfo", newRichText({.width = 410, .color = kBrown, .yDis = "5"})).at(190, 90, TopLeft);
  return root;
}

/// A servant's seat; the origin is the top-left corner.
Prefab createMoushiItem2() {
  Prefab root;
  root.insertWithTag("imgBg", newImage("assets/image/scene/servantPF/box/box3.png")).anchor(TopLeft).sized(148, 208);
  auto servant = root.insertWithTag("_gServant", newGroup());
  auto clip = servant.insertWithTag("container", newContainer(148, 208)).anchor(TopLeft);
  clip.insertWithTag("_gBody", newGroup()).at(0, 40).scaled(0.5);
  servant.insertWithTag("imgStrip", newImage("assets/image/scene/servantPF/box/box4.png"))
      .at(0, 210, BottomLeft)
      .sized(148, 60);
  servant.insertWithTag("imgNameBg", newImage("assets/newImage/common/box/box50.png")).at(74, 140);
  servant.insertWithTag("_txtSerName", newRichText({.size = 20})).at(74, 140);
  servant.insertWithTag("_txtAttr", newRichText({.size = 20})).at(6, 168, Left);
  servant.insertWithTag("_txtAdd", newRichText({.size = 20, .color = color::green})).at(6, 193, Left);
  root.insertWithTag("_imgLock", newImage("assets/newImage/common/other/lock.png")).at(74, 104);
  root.insertWithTag("_imgAdd", newImage("assets/newImage/scene/yanwutan/image/img14.png")).at(74, 104).sized(45, 45);
  return root;
}

/// The servants who can take a seat; the origin is the popup's centre.
Prefab createMoushiEquip() {
  Prefab root;
  addFrame(root, common::commonBox1166::createCommonBox946(), -540);
  root.insertWithTag("imgPanel", newPanel(667, 950)).at(0, -430, Top);
  root.insertWithTag("_txtSeat", newRichText()).at(-330, -468, Left);
  root.insertWithTag("_txtCan", newRichText()).at(0, -468);
  addUpAndDownButtons(root, -468);
  root.insertWithTag("_txtNoTip", newRichText({.size = 30}));
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 940, .lineGap = -2})).at(0, -425, Top);
  return root;
}

/// A servant who can take the seat; the origin is the top-left corner.
Prefab createMoushiEquipItem() {
  Prefab root = servantRow("", 230);
  root.insertWithTag("_btnEquip", common::newBtn_yellow::createBtn()).at(560, 118);
  return root;
}

/// The seated servant over those who could take over; the origin is the popup's centre.
Prefab createMoushiReplace() {
  Prefab root;
  addFrame(root, common::commonBox1166::createCommonBox946(), -540);
  root.insertWithTag("imgSeated", newPanel(667, 296)).at(0, -475, Top);
  root.insertWithTag("_gHead", newGroup()).at(-205, -327);
  addRibbon(root.insertWithTag("gTagCur", newGroup()).at(-258, -385), "_txtCur", 20);
  root.insertWithTag("_txtName", newGoldName(28)).at(-70, -385, Left);
  root.insertWithTag("_txtLv", newBodyText()).at(-70, -327, Left);
  root.insertWithTag("_txtShuxing", newBodyText()).at(-70, -275, Left);

  root.insertWithTag("_txtCan", newRichText({.size = 26, .color = {250, 242, 229}})).at(-325, -142, Left);
  addUpAndDownButtons(root, -142);
  root.insertWithTag("imgPanel", newPanel(667, 630)).at(0, -105, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 620, .lineGap = -2})).at(0, -100, Top);
  root.insertWithTag("_txtNoTip", newRichText({.size = 30})).at(0, 210);
  root.insertWithTag("_txtTip", newRichText({.color = color::grey})).at(345, 600, TopRight);
  return root;
}

/// A servant who could take over the seat; the origin is the top-left corner.
Prefab createMoushiReplaceItem() {
  Prefab root = servantRow("Item", 220);
  root.insertWithTag("_btnReplace", common::newBtn_red::createBtn()).at(560, 108);
  return root;
}

/// An advisor over the items that level it up; the origin is near the popup's centre.
Prefab createMoushiUp() {
  constexpr Color kNearWhite{248, 248, 248};
  Prefab root;
  addFrame(root, common::commonBox946::createCommonBox946(), -500);
  root.insertWithTag("imgAdvisor", newPanel(667, 272)).at(0, -435, Top);
  root.insertWithTag("_gImg", newGroup()).at(-215, -299);
  root.insertWithTag("_txtName", newGoldName(28)).at(-90, -370, Left);
  root.insertWithTag("_txtCur", newRichText({.color = kNearWhite})).at(-90, -305, Left);
  root.insertWithTag("_txtNext", newRichText({.color = kNearWhite})).at(-90, -245, Left);
  root.insertWithTag("imgPanel", newPanel(667, 500)).at(0, -140, Top);
  root.insertWithTag("_cusListView", newColumnList({.width = 660, .height = 490, .lineGap = 10})).at(0, -135, Top);
  return root;
}

/// An item that levels an advisor up; the origin is the top-left corner.
Prefab createMoushiUpItem() {
  Prefab root;
  root.insertWithTag("imgLine", newImage(kRowLine)).at(330, 150);
  root.insertWithTag("_gIcon", newGroup()).at(85, 75);
  root.insertWithTag("_txtItemName", newGoldName(24)).at(165, 50, Left);
  root.insertWithTag("_txtItemNeed", newBodyText()).at(165, 100, Left);
  root.insertWithTag("_btnUp", common::newBtn_yellow::createBtn()).at(560, 75);
  return root;
}

/// A banner with two tips, around the origin.
Prefab createMoushiGuidePop() {
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::banner, {300, 0, 0, 0}, 750, 400})).at(0, -100);
  root.insertWithTag("_imgTitle", newImage("assets/newImage/common/title/cn_title29.png")).at(0, -135);
  root.insertWithTag("_txtTip1", newRichText({.color = color::highlight})).at(0, -25);
  root.insertWithTag("_txtTip2", newRichText({.color = color::highlight})).at(0, 25);
  return root;
}

}  // namespace

FABS_MODULE(createMoushiView, createMoushiItem1, createMoushiItem2, createMoushiEquip, createMoushiEquipItem,
            createMoushiReplace, createMoushiReplaceItem, createMoushiUp, createMoushiUpItem, createMoushiGuidePop);
// "The advisor screen, laid out on the design canvas": "the page begins 162 units below the top edge".
FABS_PLACE(screen, createMoushiView);
// The advisor row, drawn from its top-left corner.
// Its row art keeps its natural size, and its design gives it no width.
FABS_PLACE(in("createMoushiView", "_gTabContent1/_cusListView1").origin(0, 0), createMoushiItem1);
// The servant seat card, 148 by 208, drawn from its top-left corner.
FABS_PLACE(in("createMoushiView", "_gTabContent2/_cusListView2").box(148, 208), createMoushiItem2);
// The equip and replace popups are centred on their origin, their 1166-high frame set 540 above it; the level-up popup
// sets its 946-high frame 500 above its origin; the guide popup's band is centred on its origin.
FABS_PLACE(popup, createMoushiEquip, createMoushiReplace, createMoushiUp, createMoushiGuidePop);
// A servant row 660 wide, drawn from its top-left corner, closed by its separator at y 215.
FABS_PLACE(in("createMoushiEquip", "_cusListView").box(660, 215), createMoushiEquipItem);
// "A candidate row, as `createMoushiEquipItem` (660 wide ...)", drawn from its top-left corner.
FABS_PLACE(in("createMoushiReplace", "_cusListView").box(660, 0).origin(0, 0), createMoushiReplaceItem);
// An item row 660 wide, drawn from its top-left corner, closed by its separator at y 150.
FABS_PLACE(in("createMoushiUp", "_cusListView").box(660, 150), createMoushiUpItem);
}  // namespace assets::fabs::home::servantView::mainViewFabs
