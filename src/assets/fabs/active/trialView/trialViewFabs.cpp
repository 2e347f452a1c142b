// The county court.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::active::trialView::trialViewFabs {
namespace {

/// Opening story, centred on the origin.
Prefab createPlotView() {
  return families::storyView(
      {
          {"大昭元年，风调雨顺国泰民安。", -188, -36.9098},
          {"大人入仕多年，为国为民深受百姓爱戴。", -236.4992, -1.4075},
          {"县内因你而变的一片祥和，", -163.5003, 34.0947},
          {"然，总会发生些难断之事等待大人升堂处理....", -269.0008, 69.597},
      },
      {.blockX = 22});
}

}  // namespace

FABS_MODULE(createPlotView);
}  // namespace assets::fabs::active::trialView::trialViewFabs
