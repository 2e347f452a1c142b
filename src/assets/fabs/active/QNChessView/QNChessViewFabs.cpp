// The chessboard game with its popups and guide.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/awardPopup.hpp"
#include "assets/fabs/common/families/guideOverlay.hpp"
#include "assets/fabs/common/families/multiUsePopup.hpp"
#include "assets/fabs/common/families/resultBanner.hpp"

namespace assets::fabs::active::QNChessView::QNChessViewFabs {
namespace {

/// Popup for using several stamina items at once; the origin is the title plate.
Prefab createMultiUseTili() { return families::multiUsePopup({.noteTag = "_txtTip", .noteY = 522.29}); }

/// Award popup with three tabs, full screen.
Prefab createAwardView() {
  Prefab root = families::awardFrame({.panelX = 375, .tags = {.title = "_bm_title"}});
  auto tabs = families::addAwardTabGroup(root);
  families::addGroupedAwardTab(tabs, 1, "btn1");
  families::addGroupedAwardDot(tabs, 1);
  families::addGroupedAwardTab(tabs, 2, "btn2");
  families::addGroupedAwardTab(tabs, 3, "btn2");
  families::addGroupedAwardDot(tabs, 3);
  families::addAwardSlots(root);
  return root;
}

/// Defeat popup; the origin is its top centre.
Prefab createDefeatedView() {
  return families::defeatPopup(
      {.messageY = 241.73,
       .secondLine = {.text = "", .size = 26, .anchorY = 0, .color = color::name, .align = 0.5, .valign = 0.5},
       .secondLineAt = {-130, 385},
       .buttonSpread = 130});
}

/// Guide overlay, full screen.
Prefab createGuideView() {
  Prefab root = families::guideOverlay({.text = ""});
  root.exposed("_txtContinue").hidden();
  return root;
}

/// The guide's banner; the origin is its title.
Prefab createGuideTipPopup() { return families::guideTipPopup("_bmTitle"); }

}  // namespace

FABS_MODULE(createMultiUseTili, createAwardView, createDefeatedView, createGuideView, createGuideTipPopup);
}  // namespace assets::fabs::active::QNChessView::QNChessViewFabs
