// The wuj line's building-map search.
#include "assets/fabs/common/families/searchMap.hpp"

namespace assets::fabs::active::wujHuafuSearchView::wujHuafuSearchFabs {
namespace {

/// The search map with its buildings, full screen.
Prefab createMainView() {
  Prefab root = families::searchBackdrop();
  auto map =
      families::addSearchMap(root, "_cusScrollView", "Group_6", "assets/newImage/scene/wujHuafuSearch/bg/bg1.png");
  families::addSearchBuildings(map.insertWithTag("_gBuild", newGroup()));
  families::addSearchOverlay(root);
  return root;
}

}  // namespace

FABS_MODULE(createMainView);
// The search map screen with its buildings.
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::active::wujHuafuSearchView::wujHuafuSearchFabs
