/*
 * Stacks the numbered landscape pictures and builds one figure per call, both chosen by state
 * number.
 */
#include "assets/fabs/active/bwWorldView/landscape.hpp"

namespace assets::fabs::active::bwWorldView {

void addLandscapes(Handle parent, int count, Point centre) {
  constexpr std::string_view kStates[] = {
      "assets/newImage/scene/bwWorld/bg/bg1.jpg",
      "assets/newImage/scene/bwWorld/bg/bg5.jpg",
      "assets/newImage/scene/bwWorld/bg/bg6.jpg",
      "assets/newImage/scene/bwWorld/bg/bg4.jpg",
  };
  // kStates has four entries, so a count above 4 would read past its end.
  for (int state = count; state >= 1; --state) {
    parent.insertWithTag(Joined("_img_bg", state), newImage(kStates[state - 1])).at(centre).sized(1500, 1624);
  }
}

Handle addFigure(Handle parent, int state, Num x) {
  // Picture numbers run 10 ahead of the states: state 2 loads player/12.png.
  const Joined picture("assets/newImage/scene/bwWorld/dynamic/player/", 10 + state, ".png");
  auto figure = parent.insertWithTag(Joined("_img_role", state), newImage(picture));
  if (state != 1) figure.sized(238, 622);
  return figure.at(x, getRelativeOffsetMiddleY(1479), Bottom);
}

}  // namespace assets::fabs::active::bwWorldView
