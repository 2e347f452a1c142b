// The popups after a fight of the martial tournament.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2 {
namespace {

/// Defeat popup; the origin is its top centre.
Prefab createDefeatedView() { return families::defeatPopup(); }

/// Its twin for a win.
Prefab createGetAwardView() {
  Prefab root;
  families::addBanner(root, "_imgBg", 514);
  families::addBannerTitle(root);
  families::addBannerMessage(root, {.y = 235, .yDis = "10"});
  families::addBannerChoice(root, common::newBtn_yellow::createBtn());
  return root;
}

}  // namespace

FABS_MODULE(createDefeatedView, createGetAwardView);
// Frames of their own, whose root is the panel's top centre; everything hangs below it.
FABS_PLACE(centred, createDefeatedView, createGetAwardView);
}  // namespace assets::fabs::active::QNWulinBattleView::QNWulinBattleFabs2
