// The Nian beast event and its popups.
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::subdueNianView::subdueNianViewFabs {
namespace {

/// Got-award popup; the origin is its top centre.
Prefab createGetAwardView() {
  return families::gotAwardPopup(
      {.title = "assets/newImage/common/title/cn_title_jgjl.png", .height = 505, .message = {.y = 242}, .iconY = 297});
}

}  // namespace

FABS_MODULE(createGetAwardView);
}  // namespace assets::fabs::active::subdueNianView::subdueNianViewFabs
