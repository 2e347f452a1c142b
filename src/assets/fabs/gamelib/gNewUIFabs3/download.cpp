// The progress of a download.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::gamelib::gNewUIFabs3 {
namespace {

/// A small popup that hangs from 38 above the origin, as the shared frames do.
Prefab createDownloadView() {
  constexpr ProgressOptions kBar{
      .sBgPath = art::barTrack, .sProgressPath = "assets/newImage/common/progress/16_green2.png", .iBgWidth = 631.5243};
  Prefab root;
  root.insertWithTag("imgBg", newSprite9Image({art::frame, {48, 48, 48, 48}, 704, 368.9562})).at(0, -38, Top);
  root.insertWithTag("imgBase", newPanel(668, 246.2336, {40, 50, 40, 50})).at(0, -12, Top);
  root.insertWithTag("_pro", newProgress(kBar)).at(0, 147.02).setValue(50);
  root.insertWithTag("_txt_tip", newText()).at(0, 61.19);
  root.insertWithTag("_txt_pro", newText()).at(0, 144.91);
  root.insertWithTag("_btn_ok", common::newBtn_yellow::createBtn()).at(0, 279.99);
  return root;
}

}  // namespace

FABS_MODULE(createDownloadView);
// The view draws the shared frames' panel itself, hanging from 38 above its origin as theirs do.
FABS_PLACE(centred, createDownloadView);
}  // namespace assets::fabs::gamelib::gNewUIFabs3
