// The famine relief's award popups.
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::saveFamineView::otherViewFabs {
namespace {

/// Got-award popup; the origin is its top centre.
Prefab createGetAwardView() { return families::gotAwardPopup(); }

}  // namespace

FABS_MODULE(createGetAwardView);
FABS_PLACE(row, createGetAwardView);
}  // namespace assets::fabs::active::saveFamineView::otherViewFabs
