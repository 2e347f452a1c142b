// Wall building: its story and main screen.
#include "assets/fabs/common/controls.hpp"
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::active::canal::canclViewFabs {
namespace {

/// Opening story, centred on the origin.
Prefab createPlotView() {
  return families::storyView(
      {
          {"大昭天灾频繁民不聊生，", -125.0007, -36.9096},
          {"朝廷拨粮已济平民。", -102.5007, -1.4075},
          {"城中荒情虽有缓解，却也招来匪贼。", -186.5007, 34.0948},
          {"大人的当务之急便是修筑城墙以抵御劫粮的匪贼，", -257, 69.597},
          {"守护城内百姓", -73.0007, 105.0984},
      },
      {.width = 720, .height = 303, .blockX = 22});
}

/// Main screen; everything keeps its place from the top.
Prefab createMainView() {
  constexpr Face kDetails{"assets/image/scene/jueDiYaMen/btn/btn5.png", kButtonInsets, 165, 193};
  constexpr Face kDetailsPressed{"assets/image/scene/jueDiYaMen/btn/btn5_over.png", kButtonInsets, 165, 193};
  Prefab root;
  root.insertWithTag("img_1", newImage("assets/newImage/scene/allianceWar/bg/1.jpg", 378.4996, 668.2061))
      .sized(770, 2668);
  root.insertWithTag("_gMapGroup", newGroup()).at(0, 1334);
  root.insertWithTag("gTop", common::topView2::createTopView()).at(375, 44.17004);
  root.insertWithTag("_btnActiveDetails", newButton({kDetails, kDetailsPressed})).at(104.5851, 145.0562);
  root.insertWithTag("_imgArrowLeft", newImage(art::arrowRight)).at(40, 584).sized(34, 53).rotated(180);
  root.insertWithTag("_imgArrowRight", newImage(art::arrowRight)).at(710, 584).sized(34, 53);
  return root;
}

}  // namespace

FABS_MODULE(createPlotView, createMainView);
// The opening story, its background centred on the origin.
FABS_PLACE(popup, createPlotView);
// The wall-building main screen: the root's origin is the top-left corner of the design canvas.
FABS_PLACE(screen.larger(edge::every,
                         "its background, 770 by 2668, runs 7 past the left edge and 13 past the right, and from 666 "
                         "above the top to 668 below a 1334 screen's bottom and 378 below a 1624 one's"),
           createMainView);
}  // namespace assets::fabs::active::canal::canclViewFabs
