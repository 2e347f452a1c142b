/*
 * Finds what a touch lands on by carrying the point from the stage down into each object's own
 * coordinates and testing it there. The search for the topmost listener and the check for covering
 * layers share one recursive walk. The check of a single object climbs its ancestors instead,
 * asking neither whether it listens nor what lies in front.
 */
#include "display/hitTest.hpp"

#include <algorithm>

#include "display/group.hpp"

namespace display {

Transform toStage(const Object& object) {
  const Group* parent = object.parent();
  return parent ? toStage(*parent) * Transform::shift(parent->childOrigin()) * object.transform() : object.transform();
}

namespace {

/// Whether a layer keeps a touch at `point` from the layers beneath it, though nothing in it listens there.
bool hides(const Object& layer, Vec point) {
  // A layer whose transform can't be undone hides nothing.
  std::optional<Vec> own = layer.transform().undo(point);
  return layer.isPresent() && !layer.passesTouch && own && layer.covers(*own);
}

/// The topmost object that listens at `point`. If `childrenAreLayers`, none beneath a child that hides it.
Object* topmostAt(const Object& object, Vec point, bool childrenAreLayers) {
  std::optional<Vec> own = object.transform().undo(point);
  if (!object.isPresent() || !own) return nullptr;
  if (const Group* group = object.asGroup()) {
    if (!group->showsChildrenAt(*own)) return nullptr;
    const Vec inner = *own - group->childOrigin();
    // Backwards, since the last child is drawn in front.
    for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
      if (Object* found = topmostAt(**child, inner, false)) return found;
      // Asked only once the search within this child found nothing, so a listener inside it wins
      // over the child itself.
      if (childrenAreLayers && hides(**child, inner)) return child->get();
    }
  }
  return !object.passesTouch && object.listens() && object.covers(*own) ? const_cast<Object*>(&object) : nullptr;
}

}  // namespace

Object* touchedAt(Group& stage, Vec point) { return topmostAt(stage, point, true); }

bool isTouchable(const Object& object, Vec point) {
  return withWayToStage(object, [point](const WayStep& touched) {
    // Ancestors must show their children at the point, but needn't cover it themselves.
    for (const WayStep* step = touched.above; step; step = step->above) {
      std::optional<Vec> own = step->toStage.undo(point);
      const Group& above = *step->element->asGroup();
      if (!above.isPresent() || !own || !above.showsChildrenAt(*own)) return false;
    }
    std::optional<Vec> own = touched.toStage.undo(point);
    return touched.element->isPresent() && own && touched.element->covers(*own);
  });
}

bool isCoveredAt(const Group& stage, const Object& object, Vec point) {
  const Object* layer = &object;
  while (layer->parent() && layer->parent() != &stage) layer = layer->parent();
  // The search below needs a layer among the stage's children: its end plus one would be out of
  // range.
  if (layer->parent() != &stage) return false;
  std::optional<Vec> own = stage.transform().undo(point);
  if (!own) return false;
  const Vec inner = *own - stage.childOrigin();
  // With layers A, B and C and the object in B, only C is asked.
  auto newer = std::ranges::find(stage.children(), layer, &Owned::get) + 1;
  return std::any_of(newer, stage.children().end(),
                     [&](const Owned& each) { return topmostAt(*each, inner, false) || hides(*each, inner); });
}

}  // namespace display
