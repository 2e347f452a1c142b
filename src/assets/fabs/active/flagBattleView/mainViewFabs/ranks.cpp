// The flag battle's rank displays.
#include "assets/fabs/common/families/rankPopup.hpp"

namespace assets::fabs::active::flagBattleView::mainViewFabs {
namespace {

/// The teams' rank popup, centred on its origin.
Prefab createRankView() { return families::rankListPopup(); }

}  // namespace

FABS_MODULE(createRankView);
}  // namespace assets::fabs::active::flagBattleView::mainViewFabs
