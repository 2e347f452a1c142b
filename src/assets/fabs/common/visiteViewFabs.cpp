// The court office's battle reports.
#include "assets/fabs/common/families/battleReportPopup.hpp"

namespace assets::fabs::common::visiteViewFabs {
namespace {

/// Battle report popup; the origin is its title plate.
Prefab createVisiteView() {
  Prefab root = families::battleReportPopup("assets/newImage/common/title/cn_title2.png");
  root.exposed("_cusListView").hidden();
  return root;
}

}  // namespace

FABS_MODULE(createVisiteView);
FABS_PLACE(row, createVisiteView);
}  // namespace assets::fabs::common::visiteViewFabs
