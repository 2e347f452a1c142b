// The entry gate that activities share, and their multi-use popup.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/multiUsePopup.hpp"

namespace assets::fabs::common::activeMainViewFabs {
namespace {

/// Popup for using several of an item at once; the origin is the title plate.
Prefab createActiveMultiUse() { return families::multiUsePopup(); }

}  // namespace

FABS_MODULE(createActiveMultiUse);
}  // namespace assets::fabs::common::activeMainViewFabs
