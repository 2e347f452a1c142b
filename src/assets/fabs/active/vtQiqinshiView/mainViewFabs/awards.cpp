// The card-boss hunt's awards and previews.
#include "assets/fabs/common/families/achievementRow.hpp"
#include "assets/fabs/common/families/npcPreviewRow.hpp"

namespace assets::fabs::active::vtQiqinshiView::mainViewFabs {
namespace {

/// Achievement row; the origin is its top-left corner.
Prefab createAchieveItem() { return families::achievementRow(); }

/// An opponent and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() { return families::npcPreviewRow(); }

}  // namespace

FABS_MODULE(createAchieveItem, createPreviewItem);
}  // namespace assets::fabs::active::vtQiqinshiView::mainViewFabs
