// The merged list of activities.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::activeMergeView::activeMergeViewFabs {
namespace {

/// The list of banners, full screen.
Prefab createMainView() {
  Prefab root;
  root.insertWithTag("imgBg", newImage(art::page, 0.5 * W(), 0.5 * H())).sized(750, getRelativeOffsetHeight(1334));
  root.insertWithTag("_list", newColumnList({750, getRelativeOffsetY(1237)})).at(0.5 * W(), 86.11169, Top);
  root.insertWithTag("_gTitle", common::topView6::createTopView()).at(0.5 * W(), 38.42139);
  return root;
}

/// An activity's banner, from its top-left corner. Its two limit strips share one place.
Prefab createMainItem() {
  Prefab root;
  root.insertWithTag("_gImgBg", newGroup());
  root.insertWithTag("_bmTitle", newBMText({.size = 60, .font = font::goldTitle})).at(528, 35);
  auto ribbon = root.insertWithTag("_gMark", newGroup()).at(719, 28).rotated(43.7077);
  ribbon.insertWithTag("imgMark", newImage("assets/newImage/common/tag/5.png")).width(115).mirrored();
  ribbon.insertWithTag("_txt_mask",
                       newStrokeText({.color = {250, 229, 175}, .strokeColor = {90, 28, 31}, .offset = 2}));

  auto info = root.insertWithTag("_gInfo", newGroup()).at(375, 359);
  info.insertWithTag("imgInfoBg", newImage("assets/newImage/common/image9/img96.png")).anchor(Bottom).sized(750, 99);
  info.insertWithTag("_txtTime1", newText({.text = "xxxxxxxxxxxxx", .color = {252, 244, 231}})).at(-355, -58, Left);
  info.insertWithTag("_txtTime2", newText({.text = "xxxxxxxxxxxxxxxxx", .color = {0, 255, 9}})).at(-355, -28, Left);

  auto go = root.insertWithTag("_gButton", newGroup()).at(638.85, 311.089);
  go.insertWithTag("_btnGoto", common::newBtn_yellow::createBtn());
  go.insertWithTag("_imgRed", newImage(art::redDot)).at(68, -23);

  for (std::string_view name : {"Limit", "LimitTitle"}) {
    auto limit = root.insertWithTag(Joined("_g", name), newGroup()).at(0, 150);
    limit.insertWithTag("imgLimitBg", newImage("assets/newImage/common/image9/img97.png")).at(750, 0, Right);
    limit.insertWithTag(Joined("_txt", name), newRichText({.color = color::yellow})).at(530, 0);
  }
  return root;
}

}  // namespace

FABS_MODULE(createMainView, createMainItem);
// The merged activity list, full screen under its top bar.
FABS_PLACE(screen, createMainView);
// A banner row 750 wide with its origin at its top-left corner.
FABS_PLACE(in("createMainView", "_list")
               .larger(edge::right, "the corner tag overhangs the banner's right end")
               .box(750, 0)
               .origin(0, 0),
           createMainItem);
}  // namespace assets::fabs::active::activeMergeView::activeMergeViewFabs
