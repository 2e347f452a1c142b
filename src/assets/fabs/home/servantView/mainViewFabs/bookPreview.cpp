// The book that the unlock toast lists.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bookPreviewItem.hpp"

namespace assets::fabs::home::servantView::mainViewFabs {
namespace {

/// A book with its stars and effect; the origin is the top-left corner.
Prefab createUnlockToastItem1() { return families::bookPreviewItem(112.1094); }

}  // namespace

FABS_MODULE(createUnlockToastItem1);
}  // namespace assets::fabs::home::servantView::mainViewFabs
