// The year-end bonus: a gift box with dated calendar pages and no history.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/giftBoxMain.hpp"
#include "assets/fabs/common/families/giftBoxPopups.hpp"

namespace assets::fabs::active::yearendBonusView::yearendBonusViewFabs {
namespace {

using namespace families::giftBox;

/// The red packet, the prizes and the tasks, full screen.
Prefab createMainView() {
  Prefab root;
  auto middle = addStage(root, "assets/newImage/scene/yearendBonus/bg/bg.jpg");
  auto packet = addRedPacket(middle, 30, {0, -30}, {0, 134.4499}, {-7.5745, 181.6698});
  auto claim = packet.insertWithTag("_gGet", newGroup()).at(10, 120);
  claim.insertWithTag("_gCircle", newGroup()).at(-10, -90);
  claim.insertWithTag("_bmGet", newBMText({.font = font::title})).at(-10, -90);

  auto prizes = middle.insertWithTag("_gDraw", newGroup()).at(0, -53.9999);
  addPrizeLight(prizes, "_gLight", {-3.2745, -249});
  auto window = addPrizeMask(prizes, "_gAwardMask", {-14.9654, -309.3579});
  window.insertWithTag("_gPos2", newGroup()).at(137.9675, 206.7462);
  window.insertWithTag("_gPos1", newGroup()).at(-179.8611, 205.5582);
  addAwardPlate(prizes, -79.2998);
  addMoreAwardsEntry(middle, "assets/newImage/scene/yearendBonus/btn/btn2.png");

  auto rewards = middle.insertWithTag("_gInReward", newGroup()).at(0, 339.6808);
  addDescription(rewards, -774.7765, -809.1124, -748.1769);
  addChangeAction(rewards, {0, 175.0003}, 1, {-1.21, 1.0001});
  rewards.insertWithTag("img_71", newImage("assets/newImage/scene/yearendBonus/image/img13.png"))
      .at(0, 158.9806)
      .sized(750, 141);

  addTimePlate(root, 121.9974, 90, 13.5776);
  addSurroundings(root);
  return root;
}

/// A page of the calendar with its lunar day, centred on the origin.
Prefab createCalendar() {
  return calendarPage({.paper = "assets/newImage/scene/yearendBonus/image/img8.png",
                       .day = "廿七",
                       .offer = "Text",
                       .buttons = {172.8041, 179.7473},
                       .stamp = {171.2737, 179.7469}});
}

/// The calendar without its pages, centred on the origin.
Prefab createCalendarFinal() {
  return calendarPopup({"assets/newImage/scene/yearendBonus/image/img8_1.png", {247.6466, -357.4684}, Center});
}

/// The illustrated guide, around the origin.
Prefab createGuide() {
  return guidePanel({"assets/newImage/scene/yearendBonus/image/img14.jpg", 12.0004, 168.0008, 121.2377});
}

/// The list of further awards; the origin is the centre of the title plate.
Prefab createMoreAward() { return awardList(); }

/// A row of that list, from its top-left corner.
Prefab createAwardItem() { return awardListRow(); }

/// The red packet's new level, with fixed pictures, centred on the origin.
Prefab createUpgradeLevel() {
  constexpr std::string_view kPacket = "assets/newImage/scene/redPacket/redPacket/update_456.png";
  Prefab root = levelUpPanel();
  auto before = root.insertWithTag("gPre", newGroup()).at(-190.0001, 2.6307);
  before.insertWithTag("img3", newImage(kPacket)).scaled(0.6).rotated(30.0003);
  auto after = root.insertWithTag("gCur", newGroup()).at(193, 2.6307);
  after.insertWithTag("img4", newImage(kPacket)).scaled(0.6).rotated(29.9986);
  return root;
}

/// The red packet's parts, around the origin.
Prefab createUpgradeRedPackage() { return redPacketDisplay(); }

/// A notice over one button, centred on the origin.
Prefab createTimeNotice() { return timeNotice(); }

/// A skin on show, above the origin.
Prefab createBigSkin() {
  return skinShowcase({.figure = {22, 9.5201}, .nameTag = {175.9994, -343.9997}, .unlock = {0, -187}, .nameSize = 23});
}

/// A pet on show, above the origin.
Prefab createBigAnimal() {
  return petShowcase(
      {.figure = {9.9999, -206.9997}, .nameTag = {145.9979, -290.9996}, .unlock = {10, -187}, .nameSize = 23});
}

/// Offers the red packet, around the origin.
Prefab createTimeGet() { return timeClaimPopup({0, -95.69}); }

/// A task, from its top-left corner.
Prefab createTaskItem() { return taskRow("assets/newImage/scene/znqGiftBox/language/img3.png"); }

/// A tab over the tasks, from its top-left corner.
Prefab createTabItem() { return taskTab(); }

}  // namespace

FABS_MODULE(createMainView, createCalendar, createCalendarFinal, createGuide, createMoreAward, createAwardItem,
            createUpgradeLevel, createUpgradeRedPackage, createTimeNotice, createBigSkin, createBigAnimal,
            createTimeGet, createTaskItem, createTabItem);
// The bottom panel is the gift box's.
FABS_PLACE(screen.larger(edge::sides | edge::bottom | edge::top.onShort(),
                         "the bottom panel's background reaches far below the screen's bottom edge, and the draw's "
                         "light, 862 across, runs some 55 past both sides and rises above the top of a 1334 screen"),
           createMainView);
// As in the gift box, the red-packet display, the large skin and pet displays and the time claim popup: "None of these
// factories uses the placement functions; the controller positions the returned groups", and no holder is named for
// them.
FABS_PLACE(row, createUpgradeRedPackage, createBigSkin, createBigAnimal, createTimeGet);
// The award list popup's origin is that of its 1166-high shared frame, which hangs from it.
FABS_PLACE(centred, createMoreAward);
// As in the gift box, the calendar popup, the guide band, the level-up popup and the time strip are centred on their
// origin.
FABS_PLACE(popup, createCalendarFinal, createGuide, createUpgradeLevel, createTimeNotice);
// A row of the task list, drawn from its top-left corner.
// Its design gives it no width.
FABS_PLACE(in("createMainView", "_cusListView").origin(0, 0), createTaskItem);
// As in the gift box, "the empty tab group `_gTap`", at the bottom panel's top left, "takes the tab items of
// `createTabItem`", "one tab, drawn from its top-left corner"; the controller places them in `_gTap`, and no point is
// given for the first.
FABS_PLACE(in("createMainView", "_gTap").origin(0, 0), createTabItem);
// As in the gift box, the controller "builds pages with `createCalendar`", "one calendar page, centred on its origin",
// "and puts the front page into `_gCalendar`", an empty group at the popup's centre.
FABS_PLACE(in("createCalendarFinal", "_gCalendar").centredOnOrigin(), createCalendar);
// An award row, drawn from its top-left corner over its background, as the gift box's.
// Its background, 634.5 wide from the row's top-left corner, is the row's width.
FABS_PLACE(in("createMoreAward", "_cusListView").box(634.5, 0).origin(0, 0), createAwardItem);
}  // namespace assets::fabs::active::yearendBonusView::yearendBonusViewFabs
