// The clue draw's prize previews and notices.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bigNotice.hpp"
#include "assets/fabs/common/families/bookPreviewItem.hpp"
#include "assets/fabs/common/families/chanceAwardIcon.hpp"
#include "assets/fabs/common/families/prizeCards.hpp"

namespace assets::fabs::active::bwDrawView::bwDrawFabs {
namespace {

/// The card of an award; the origin is the top-left corner.
Prefab createPreItem1() { return families::awardPrizeCard(); }

/// The card of a skin; the origin is the top-left corner.
Prefab createPreItem2() { return families::skinPrizeCard(); }

/// The card of a role; the origin is the top-left corner.
Prefab createPreItem3() { return families::rolePrizeCard(families::PropBubble::none); }

/// A book of the skin card's list; the origin is the top-left corner.
Prefab createPreBookItem() { return families::bookPreviewItem(); }

/// Award icon with a numbered ribbon, centred on the origin.
Prefab createChanceAwardIcon() { return families::chanceAwardIcon(); }

/// Notice of a big prize, centred on the origin.
Prefab createBigNotice() { return families::bigNotice(families::PrizeIcon::framed); }

}  // namespace

FABS_MODULE(createPreItem1, createPreItem2, createPreItem3, createPreBookItem, createChanceAwardIcon, createBigNotice);
// The "award icon with a numbered corner ribbon", its icon group "at the origin" and the ribbon "at the icon's top-left
// corner": no list or holder of the draw is named for it, and no size is given.
FABS_PLACE(row, createChanceAwardIcon);
// "The cards of `createPreItem1`, `createPreItem2` and `createPreItem3` are 665 wide with their origin at their
// top-left corner ... and fit the 667-wide pages."
FABS_PLACE(row.box(665, 0).origin(0, 0), createPreItem1, createPreItem2, createPreItem3);
// The big prize notice is 750 wide and centred on its origin.
FABS_PLACE(popup, createBigNotice);
// The book preview item, measured from its top-left corner over its touch area of 280 x 110, as the family's form.
FABS_PLACE(in("createPreItem2", "_CusListBook").box(280, 110), createPreBookItem);
}  // namespace assets::fabs::active::bwDrawView::bwDrawFabs
