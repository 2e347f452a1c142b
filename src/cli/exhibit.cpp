#include "cli/exhibit.hpp"

#include <algorithm>
#include <string>

#include "cli/labels.hpp"
#include "display/log.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {
namespace {

/// How far a span from `low` to `high` moves to lie within 0 to `side`: as far as shows it whole, or, longer than
/// `side` and wholly outside it, as far as shows its part nearest to where it was.
float inward(float low, float high, float side) {
  if (high - low <= side) return low < 0 ? -low : std::min(side - high, 0.0F);
  if (high <= 0) return side - high;
  return low >= side ? -low : 0;
}

}  // namespace

display::Vec broughtInBy(const catalog::Entry& entry, const display::Object& tree, display::Vec screen) {
  const ui::Placement where = ui::placementOf(entry.module, entry.create);
  if (where.kind != ui::Placement::kIn || !where.largerBecause) return {};
  const display::Box drawn = tree.transform()(tree.bounds());
  if (drawn.isEmpty() || drawn.overlaps(display::Box::at({}, screen))) return {};
  if (where.isBroughtInStated) {
    return {static_cast<float>(where.broughtInX), static_cast<float>(where.broughtInY)};
  }
  return {inward(drawn.left, drawn.right, screen.x), inward(drawn.top, drawn.bottom, screen.y)};
}

namespace {

void bringIn(const catalog::Entry& entry, ui::PrefabRoot& tree, display::Vec screen) {
  const display::Vec move = broughtInBy(entry, tree, screen);
  if (move == display::Vec{}) return;
  tree.x = tree.x + move.x;
  tree.y = tree.y + move.y;
  const bool isAsDesigned = ui::placementOf(entry.module, entry.create).isBroughtInStated;
  display::log(std::string(entry.module) + " " + std::string(entry.factory) +
               ": its holder waits off the screen, so it is drawn moved by (" + display::logNumber(move.x) + ", " +
               display::logNumber(move.y) + "), as the holder shows it once " +
               (isAsDesigned ? "it comes in as its design says" : "brought in"));
}

}  // namespace

void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels, Waiting waiting) {
  stage.root().removeChildren();
  ui::PrefabRoot& tree = ui::insertPlaced(stage.root(), {entry.module, entry.factory}, stage.size());
  if (waiting == Waiting::kBroughtIn) bringIn(entry, tree, stage.size());
  if (withLabels) writeLabels(tree, stage.root());
}

}  // namespace cli
