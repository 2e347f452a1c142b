// The Ovu edition of the gift box: its own calendar page, and lower unlock plates.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/giftBoxHistory.hpp"
#include "assets/fabs/common/families/giftBoxMain.hpp"
#include "assets/fabs/common/families/giftBoxPopups.hpp"

namespace assets::fabs::active::OvuZnqGiftBoxView::OvuZnqGiftBoxFabs {
namespace {

using namespace families::giftBox;

constexpr Point kUnlockPlate{0, -200};

/// The red packet, the prizes and the tasks, full screen.
Prefab createMainView() { return celebrationScreen(); }

/// A task, from its top-left corner.
Prefab createTaskItem() { return taskRow(); }

/// A tab over the tasks, from its top-left corner.
Prefab createTabItem() { return taskTab(); }

/// A page of the calendar, centred on the origin.
Prefab createCalendar() {
  return calendarPage({.paper = "assets/newImage/scene/OvuZnqGiftBox/language/img8.png", .awardLineScale = 1});
}

/// The calendar without its pages, centred on the origin.
Prefab createCalendarFinal() { return calendarPopup(); }

/// The final prize, above the origin.
Prefab create_gFinal() { return finalPrize(); }

/// The illustrated guide, around the origin.
Prefab createGuide() { return guidePanel(); }

/// The list of further awards; the origin is the centre of the title plate.
Prefab createMoreAward() { return awardList(); }

/// A row of that list, from its top-left corner.
Prefab createAwardItem() { return awardListRow(); }

/// The red packet's new level, centred on the origin.
Prefab createUpgradeLevel() { return levelUpPopup(); }

/// The red packet's parts, around the origin.
Prefab createUpgradeRedPackage() { return redPacketDisplay(); }

/// A notice over one button, centred on the origin.
Prefab createTimeNotice() { return timeNotice(); }

/// A skin on show, above the origin.
Prefab createBigSkin() { return skinShowcase({kSkinShowcase.figure, kSkinShowcase.nameTag, kUnlockPlate}); }

/// A pet on show, above the origin.
Prefab createBigAnimal() { return petShowcase({kPetShowcase.figure, kPetShowcase.nameTag, kUnlockPlate}); }

/// Offers the red packet, around the origin.
Prefab createTimeGet() { return timeClaimPopup(); }

/// The history scroll, full screen.
Prefab createHistory() { return historyScroll(); }

/// The scroll's entries, each from its top-left corner.
Prefab createHisItem1() { return historyEntry1(); }
Prefab createHisItem2() { return historyEntry2(); }
Prefab createHisItem3() { return historyEntry3(); }
Prefab createHisItem4() { return historyEntry4(); }
Prefab createHisItem5() { return historyEntry5(); }
Prefab createHisItem6() { return historyEntry6(); }
Prefab createHisItem7() { return historyEntry7(); }
Prefab createHisItem8() { return historyEntry8(); }
Prefab createHisItem9() { return historyEntry9(); }

}  // namespace

FABS_MODULE(createMainView, createTaskItem, createTabItem, createCalendar, createCalendarFinal, create_gFinal,
            createGuide, createMoreAward, createAwardItem, createUpgradeLevel, createUpgradeRedPackage,
            createTimeNotice, createBigSkin, createBigAnimal, createTimeGet, createHistory, createHisItem1,
            createHisItem2, createHisItem3, createHisItem4, createHisItem5, createHisItem6, createHisItem7,
            createHisItem8, createHisItem9);
// The task panel's backdrop runs on below the bottom edge under its handle.
FABS_PLACE(screen.larger(edge::sides | edge::bottom | edge::top.onShort(),
                         "the bottom panel's background reaches far below the screen's bottom edge, and the draw's "
                         "light, 862 across, runs some 55 past both sides and rises above the top of a 1334 screen"),
           createMainView);
// Full screen: every part is placed from the screen's top-left corner.
FABS_PLACE(screen, createHistory);
// The level-up popup, the guide panel, the calendar popup and the final prize display are each centred on their
// origin.
FABS_PLACE(popup, createUpgradeLevel, createGuide, createCalendarFinal);
FABS_PLACE(popup.larger(edge::sides | edge::top.onShort(),
                        "the final prize's light, 862 across, runs 56 past both sides and rises 23 above the top of a "
                        "1334 screen"),
           create_gFinal);
// As in the gift box, the red-packet display, the large skin and pet displays and the time claim popup: "None of these
// factories uses the placement functions; the controller positions the returned groups", and no holder is named for
// them.
FABS_PLACE(row, createUpgradeRedPackage, createBigSkin, createBigAnimal, createTimeGet);
// The controller puts the history entries, each drawn from its top-left corner as in the first edition, one under
// the other into the history scroll's `_cusScrollMapView`.
FABS_PLACE(in("createHistory", "_cusScrollMapView").origin(0, 0), createHisItem1, createHisItem2, createHisItem3,
           createHisItem4, createHisItem5, createHisItem6, createHisItem7, createHisItem8, createHisItem9);
// The award list popup's origin is that of its 1166-high frame, from which it hangs.
FABS_PLACE(centred, createMoreAward);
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
// An award row, drawn from its top-left corner over its background, as in the first edition.
// Its background, 634.5 wide from the row's top-left corner, is the row's width.
FABS_PLACE(in("createMoreAward", "_cusListView").box(634.5, 0).origin(0, 0), createAwardItem);
// The time notice strip is centred on its origin.
FABS_PLACE(popup, createTimeNotice);
}  // namespace assets::fabs::active::OvuZnqGiftBoxView::OvuZnqGiftBoxFabs
