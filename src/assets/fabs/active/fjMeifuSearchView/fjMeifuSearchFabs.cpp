// The FJ line's building-map search and its prizes.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bigNotice.hpp"
#include "assets/fabs/common/families/bookPreviewItem.hpp"

namespace assets::fabs::active::fjMeifuSearchView::fjMeifuSearchFabs {
namespace {

/// A book of a preview card's list; the origin is the top-left corner.
Prefab createPreBookItem() { return families::bookPreviewItem(); }

/// Notice of a big prize, centred on the origin.
Prefab createBigNotice() { return families::bigNotice(families::PrizeIcon::framed); }

}  // namespace

FABS_MODULE(createPreBookItem, createBigNotice);
}  // namespace assets::fabs::active::fjMeifuSearchView::fjMeifuSearchFabs
