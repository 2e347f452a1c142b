#include "display/hitTest.hpp"

#include "display/group.hpp"

namespace display {

Transform toStage(const Object& object) {
  const Group* parent = object.parent();
  return parent ? toStage(*parent) * Transform::shift(parent->childOrigin()) * object.transform() : object.transform();
}

Object* listenerAt(Object& object, Vec point) {
  std::optional<Vec> own = object.transform().undo(point);
  if (!object.isPresent() || !own) return nullptr;
  if (const Group* group = object.asGroup()) {
    if (std::optional<Box> clip = group->clipBox(); clip && !clip->contains(*own)) return nullptr;
    for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
      if (Object* found = listenerAt(**child, *own - group->childOrigin())) return found;
    }
  }
  return object.listens() && object.covers(*own) ? &object : nullptr;
}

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
