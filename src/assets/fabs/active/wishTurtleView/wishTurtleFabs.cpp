// The wish turtle.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/bigNotice.hpp"

namespace assets::fabs::active::wishTurtleView::wishTurtleFabs {
namespace {

/// Notice of a big prize, centred on the origin.
Prefab createBigNotice() { return families::bigNotice(families::PrizeIcon::none); }

}  // namespace

FABS_MODULE(createBigNotice);
}  // namespace assets::fabs::active::wishTurtleView::wishTurtleFabs
