// The famine relief's award popups.
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::saveFamineView::otherViewFabs {
namespace {

/// Got-award popup; the origin is its top centre.
Prefab createGetAwardView() { return families::gotAwardPopup(); }

}  // namespace

FABS_MODULE(createGetAwardView);
// The got-award plate is laid down from its origin, which the controller places where the plate is to stand.
FABS_PLACE(centred, createGetAwardView);
}  // namespace assets::fabs::active::saveFamineView::otherViewFabs
