// The lucky-number draw.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/chanceAwardIcon.hpp"

namespace assets::fabs::active::vxDrawView::vxDrawFabs {
namespace {

/// Award icon with a numbered ribbon, centred on the origin.
Prefab createChanceAwardIcon() { return families::chanceAwardIcon(); }

}  // namespace

FABS_MODULE(createChanceAwardIcon);
}  // namespace assets::fabs::active::vxDrawView::vxDrawFabs
