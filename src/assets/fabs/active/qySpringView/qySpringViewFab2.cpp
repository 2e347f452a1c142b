// The spring business's awards and results.
#include "assets/fabs/common/families/achievementRow.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab2 {
namespace {

/// Score achievement row, around its origin.
Prefab createAchieveItem() {
  return families::scoreAchievementRow({.top = -188, .plate = families::NamePlate::grouped, .awardAt = {-375, -225}});
}

}  // namespace

FABS_MODULE(createAchieveItem);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab2
