// The group buy within one server, which has no screen of its own.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::localGroupBuyView::mainViewFabs {
namespace {

/// Empty.
Prefab createMainView() { return emptyPrefab("MainView"); }

}  // namespace

FABS_MODULE(createMainView);
// The local group buy's main view, a full-screen tree.
FABS_PLACE(screen, createMainView);
}  // namespace assets::fabs::active::localGroupBuyView::mainViewFabs
