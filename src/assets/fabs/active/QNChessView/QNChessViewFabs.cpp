// The chessboard game with its popups and guide.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"
#include "assets/fabs/common/families/multiUsePopup.hpp"

namespace assets::fabs::active::QNChessView::QNChessViewFabs {
namespace {

/// Popup for using several stamina items at once; the origin is the title plate.
Prefab createMultiUseTili() { return families::multiUsePopup({.noteTag = "_txtTip", .noteY = 522.29}); }

/// Guide overlay, full screen.
Prefab createGuideView() {
  Prefab root = families::guideOverlay({.text = ""});
  root.exposed("_txtContinue").hidden();
  return root;
}

/// The guide's banner; the origin is its title.
Prefab createGuideTipPopup() { return families::guideTipPopup("_bmTitle"); }

}  // namespace

FABS_MODULE(createMultiUseTili, createGuideView, createGuideTipPopup);
}  // namespace assets::fabs::active::QNChessView::QNChessViewFabs
