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
// The battle report popup's origin is that of its 1166-high shared frame, whose panel reaches from 38 above it to 1128
// below.
FABS_PLACE(centred, createVisiteView);
}  // namespace assets::fabs::common::visiteViewFabs
