// Canal building's opening story.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::active::canal::canalViewFabs {
namespace {

/// Opening story, centred on the origin.
Prefab createPlotView() {
  return families::storyView({
      {"大昭各地旱灾民不聊生，", -125, -36.9096},
      {"大人奉朝廷之命，修建大运河。", -162.5, -1.4075},
      {"当务之急便是规划河流路线，", -149, 34.0948},
      {"使用图纸兴修河道，", -101, 69.597},
      {"引水入城，拯救旱灾城镇，以解百姓之苦。", -222.5, 103.597},
  });
}

}  // namespace

FABS_MODULE(createPlotView);
// The opening story, its background centred on the origin.
FABS_PLACE(popup, createPlotView);
}  // namespace assets::fabs::active::canal::canalViewFabs
