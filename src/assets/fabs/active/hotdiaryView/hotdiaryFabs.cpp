// The board puzzle with its awards and pass.
#include "assets/fabs/common/families/achievementRow.hpp"

namespace assets::fabs::active::hotdiaryView::hotdiaryFabs {
namespace {

/// Score achievement row, around its origin.
Prefab createAchieveItem() { return families::scoreAchievementRow(); }

}  // namespace

FABS_MODULE(createAchieveItem);
}  // namespace assets::fabs::active::hotdiaryView::hotdiaryFabs
