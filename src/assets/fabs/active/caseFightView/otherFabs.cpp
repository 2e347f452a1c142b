// The case fight's popups.
#include "assets/fabs/common/families/rankPopup.hpp"
#include "assets/fabs/common/families/rankRow.hpp"

namespace assets::fabs::active::caseFightView::otherFabs {
namespace {

/// The players' rank popup, centred on its origin.
Prefab createRankView() { return families::bottomRowRankPopup(); }

/// A row of the players' rank popup, centred on its origin.
Prefab createRankViewItem() { return families::badgeBackedRankRow(); }

/// The servers' rank popup, centred on its origin.
Prefab createRankAreaView() {
  return families::bottomRowRankPopup({
      .title = "assets/newImage/common/title/cn_title50.png",
      .heads = {{"txtRow1", "txt1", -250}, {"txtRow2", "txt2", 0}, {"txtRow3", "txt3", 240}},
  });
}

/// A row of the servers' rank popup, centred on its origin.
Prefab createRankAreaViewItem() {
  return families::badgeBackedRankRow({{"txtRow1", "100", -250}, {"txtRow2", "10001", 0}, {"txtRow3", "10001", 240}});
}

}  // namespace

FABS_MODULE(createRankView, createRankViewItem, createRankAreaView, createRankAreaViewItem);
}  // namespace assets::fabs::active::caseFightView::otherFabs
