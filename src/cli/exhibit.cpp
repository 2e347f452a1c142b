#include "cli/exhibit.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "cli/treeFormat.hpp"
#include "display/log.hpp"
#include "ui/cUI.hpp"
#include "ui/layout.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {
namespace {

using ui::Placement;

/// Whether the factory lays its tree out by the screen's size, as only a screen does.
bool readsTheScreen(const catalog::Entry& entry) {
  constexpr double kTaller = 290;
  display::LogSink log = display::setLogSink([](std::string_view) {});  // the tree on show says it all
  std::string here = toJson(entry.create().root());
  layout::Screen screen = layout::screen();
  bool differs = [&] {
    layout::ScopedScreen taller({screen.width, screen.height + kTaller});
    return toJson(entry.create().root()) != here;
  }();
  display::setLogSink(std::move(log));
  return differs;
}

bool hasRowName(std::string_view factory) {
  while (!factory.empty() && std::isdigit(static_cast<unsigned char>(factory.back()))) factory.remove_suffix(1);
  for (std::string_view ending : {"Item", "Cell", "Row"}) {
    if (factory.ends_with(ending)) return true;
  }
  return false;
}

/// Whether a tree lies in the screen's own coordinates: right and below its origin, and on the screen.
bool isOnScreen(display::Box bounds, display::Vec screen) {
  constexpr float kSlack = 0.05F;
  return bounds.left >= -kSlack * screen.x && bounds.top >= -kSlack * screen.y &&
         bounds.right <= (1 + kSlack) * screen.x && bounds.bottom <= (1 + kSlack) * screen.y;
}

/// A screen that reads the screen's size may still be laid out about the screen's centre line, or about its centre.
Placement screenAbout(display::Box bounds, display::Vec screen) {
  display::Vec centre = bounds.centre();
  bool isAboutCentreLine = std::abs(centre.x) < screen.x / 8;
  bool isAboutCentre = std::abs(centre.y) < screen.y / 8 && bounds.top < -screen.y / 4;
  if (!isAboutCentreLine && !isAboutCentre) return ui::placement::screen;
  return ui::placement::at(isAboutCentreLine ? screen.x / 2 : 0, isAboutCentre ? screen.y / 2 : 0);
}

Placement guess(const catalog::Entry& entry, display::Box bounds, display::Vec screen) {
  if (readsTheScreen(entry)) return screenAbout(bounds, screen);
  if (hasRowName(entry.factory)) return ui::placement::row;
  display::Vec centre = bounds.centre();
  auto isNear = [](float place, float mark, float side) { return std::abs(place - mark) < side / 4; };
  bool isUpright = bounds.height() > screen.y / 2 && isNear(centre.y, screen.y / 2, screen.y);
  if (isUpright && isNear(centre.x, screen.x / 2, screen.x)) return ui::placement::screen;
  bool isAboutOrigin =
      bounds.contains({}) && !isNear(bounds.left, 0, bounds.width()) && !isNear(bounds.top, 0, bounds.height());
  // A small tree that starts at its origin is a button or badge, framed about its origin like a row.
  bool isSmall = bounds.left < screen.x / 8 && bounds.top < screen.y / 8 && bounds.width() < screen.x / 2;
  if (!isAboutOrigin && !isSmall && isOnScreen(bounds, screen)) return ui::placement::screen;
  return isSmall ? ui::placement::row : ui::placement::popup;
}

/// Where the origin goes for the middle of `low` to `high` to stand at `middle`; the origin stays in the middle
/// half when it lies there, so that a stand-in drawn too large doesn't shift the rest.
float originFor(float low, float high, float middle) {
  float side = high - low;
  if (low + side / 4 <= 0 && 0 <= high - side / 4) return middle;
  return std::round(middle - (low + high) / 2);
}

void place(display::Object& tree, const catalog::Entry& entry, display::Box bounds, display::Vec screen) {
  Placement where = ui::placementOf(entry.create);
  if (where.kind == Placement::kUnsaid) {
    where = guess(entry, bounds, screen);
    if (where.kind == Placement::kPopup || where.kind == Placement::kRow) {
      bounds.left = std::min(bounds.left, 0.0F);
      bounds.top = std::min(bounds.top, 0.0F);
      bounds.right = std::max(bounds.right, 0.0F);
      bounds.bottom = std::max(bounds.bottom, 0.0F);
      tree.x = originFor(bounds.left, bounds.right, screen.x / 2);
      tree.y = originFor(bounds.top, bounds.bottom, screen.y / 2);
      return;
    }
  }
  switch (where.kind) {
    case Placement::kUnsaid:
    case Placement::kScreen:
      return;
    case Placement::kAt:
      tree.x = static_cast<float>(where.x);
      tree.y = static_cast<float>(where.fromBottom ? screen.y - where.y : where.y);
      return;
    case Placement::kBottomLeft:
      tree.x = 0;
      tree.y = screen.y;
      return;
    case Placement::kPopup:
      tree.x = screen.x / 2;
      tree.y = screen.y / 2;
      return;
    case Placement::kRow:
    case Placement::kTopLeft:
      tree.x = std::round((screen.x - bounds.left - bounds.right) / 2);
      tree.y = std::round((screen.y - bounds.top - bounds.bottom) / 2);
      return;
  }
}

/// Writes each root field's name, small, beside a dot at its element's anchor point; over the tree, not in it.
void label(const ui::PrefabRoot& tree, display::Group& stageRoot) {
  constexpr display::Color kInk{255, 236, 110};
  constexpr float kDot = 5, kSize = 15;
  display::Group& labels = stageRoot.insertWithTag("labels", cUI::newGroup()).as<display::Group>();
  for (std::string_view name : tree.fieldNames()) {
    display::Vec point;
    for (const display::Object* element = tree.findField(name); element && element != &stageRoot;
         element = element->parent()) {
      point = element->transform()(point);
    }
    display::Object& dot = labels.insertWithTag(
        "dot", cUI::newRect({.width = kDot, .height = kDot, .fillColor = kInk, .strokeColor = {0, 0, 0}}));
    display::Object& text =
        labels.insertWithTag(name, cUI::newStrokeText({.text = name, .size = kSize, .color = kInk}));
    dot.x = point.x;
    dot.y = point.y;
    text.x = point.x + kDot;
    text.y = point.y;
    text.anchorX = 0;
  }
}

}  // namespace

void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels) {
  stage.root().removeChildren();
  ui::PrefabRoot& tree = entry.create().insertInto(stage.root(), entry.factory);
  tree.update(0);
  display::Box bounds = stage.root().childBounds();
  place(tree, entry, bounds, stage.size());
  if (withLabels) label(tree, stage.root());
}

}  // namespace cli
