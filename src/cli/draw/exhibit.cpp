/*
 * Builds a factory's tree on the emptied stage, measures it, then leaves it, shifts it by half a
 * screen, or wraps it in a scaled, centred frame.
 */
#include "cli/draw/exhibit.hpp"

#include <algorithm>
#include <cmath>

#include "ui/prefabRoot.hpp"

namespace cli {

void exhibit(const catalog::Entry& entry, display::Stage& stage) {
  stage.root().removeChildren();
  display::Object& tree = entry.create().insertInto(stage.root(), entry.factory);
  tree.update(0);
  display::Box bounds = stage.root().childBounds();
  if (bounds.isEmpty()) return;

  display::Vec screen = stage.size(), centre = bounds.centre();
  // Near means within a quarter of the side: on a 750-wide screen, a centre between 187.5 and
  // 562.5 counts as central.
  auto isNear = [](float place, float mark, float side) { return std::abs(place - mark) < side / 4; };
  bool isUpright = bounds.height() > screen.y / 2 && isNear(centre.y, screen.y / 2, screen.y);
  if (isUpright && isNear(centre.x, screen.x / 2, screen.x)) return;
  if (isUpright && isNear(centre.x, 0, screen.x) && bounds.top <= 0 && bounds.bottom >= screen.y) {
    tree.x += screen.x / 2;  // a screen laid out about its centre line
    return;
  }

  float scale = std::min({1.0F, screen.x / bounds.width(), screen.y / bounds.height()});
  display::Group& frame =
      stage.root().insertWithTag("frame", display::makeOwned<display::Group>()).as<display::Group>();
  frame.insertWithTag(entry.factory, tree.detach());
  frame.xScale = frame.yScale = scale;
  // Scaling moves the centre too: at scale 0.5 a centre at 100 lands at 50, so a 750-wide screen
  // needs x = 325.
  frame.x = std::round(screen.x / 2 - scale * centre.x);
  frame.y = std::round(screen.y / 2 - scale * centre.y);
}

}  // namespace cli
