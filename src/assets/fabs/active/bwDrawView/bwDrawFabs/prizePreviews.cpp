// The clue draw's prize previews and notices.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bigNotice.hpp"
#include "assets/fabs/common/families/bookPreviewItem.hpp"
#include "assets/fabs/common/families/chanceAwardIcon.hpp"

namespace assets::fabs::active::bwDrawView::bwDrawFabs {
namespace {

/// A book of the skin card's list; the origin is the top-left corner.
Prefab createPreBookItem() { return families::bookPreviewItem(); }

/// Award icon with a numbered ribbon, centred on the origin.
Prefab createChanceAwardIcon() { return families::chanceAwardIcon(); }

/// Notice of a big prize, centred on the origin.
Prefab createBigNotice() { return families::bigNotice(families::PrizeIcon::framed); }

}  // namespace

FABS_MODULE(createPreBookItem, createChanceAwardIcon, createBigNotice);
}  // namespace assets::fabs::active::bwDrawView::bwDrawFabs
