#include "display/hitTest.hpp"

#include "display/group.hpp"

namespace display {

Transform toStage(const Object& object) {
  const Group* parent = object.parent();
  return parent ? toStage(*parent) * Transform::shift(parent->childOrigin()) * object.transform() : object.transform();
}

namespace {

bool shows(const Object& object, Vec point) {
  std::optional<Vec> own = object.transform().undo(point);
  return object.isPresent() && own && object.covers(*own);
}

/// The topmost object that listens at `point`. If `childrenAreLayers`, none beneath a child that shows there.
Object* topmostAt(Object& object, Vec point, bool childrenAreLayers) {
  std::optional<Vec> own = object.transform().undo(point);
  if (!object.isPresent() || !own) return nullptr;
  if (const Group* group = object.asGroup()) {
    if (std::optional<Box> clip = group->clipBox(); clip && !clip->contains(*own)) return nullptr;
    const Vec inner = *own - group->childOrigin();
    for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
      if (Object* found = topmostAt(**child, inner, false)) return found;
      if (childrenAreLayers && shows(**child, inner)) return child->get();
    }
  }
  return object.listens() && object.covers(*own) ? &object : nullptr;
}

}  // namespace

Object* listenerAt(Object& object, Vec point) { return topmostAt(object, point, false); }

Object* touchedAt(Group& stage, Vec point) { return topmostAt(stage, point, true); }

bool isTouchable(const Object& object, Vec point) {
  for (const Group* above = object.parent(); above; above = above->parent()) {
    std::optional<Vec> own = toStage(*above).undo(point);
    std::optional<Box> clip = above->clipBox();
    if (!above->isPresent() || !own || (clip && !clip->contains(*own))) return false;
  }
  std::optional<Vec> own = toStage(object).undo(point);
  return object.isPresent() && own && object.covers(*own);
}

}  // namespace display
