#include "display/group.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "display/canvas.hpp"
#include "display/frames.hpp"
#include "display/lookupError.hpp"

namespace display {

// Apart from insertWithTag, which then keeps no room for the messages' strings.
void Group::refuseToInsert(std::string_view tag, const Object* inserted) const {
  if (!inserted) throw std::invalid_argument("nothing to insert under \"" + std::string(tag) + "\"");
  bool isAside = false;
  for (const Object* above = this; above != inserted; above = above->parent_) isAside |= above->isSetAside();
  throw std::invalid_argument("\"" + std::string(tag) + "\" can't be inserted into " +
                              (isAside ? "what it keeps aside" : "itself"));
}

void Group::settleFields(Object& inserted, std::string_view tag) {
  // Through a group that keeps a row aside too, which is where the row points as to a parent.
  Group* holder = nullptr;
  for (Group* above = this; above; above = above->parent_) {
    const FieldsPutIn says = above->fieldsPutIn();
    if (says == FieldsPutIn::makeNone) break;
    if (says != FieldsPutIn::passOn) holder = above;
    if (says == FieldsPutIn::hold) break;
  }
  if (!holder) return;
  if (tag.starts_with('_')) holder->holdField(inserted, tag);
  forFieldsBelow(inserted, [holder](Object& element) { holder->holdField(element, element.tag()); });
}

void Group::eachFieldBelow(Object& top, void (*call)(void* called, Object& element), void* called) {
  Group* group = top.asGroup();
  if (!group) return;
  const FieldsPutIn says = group->fieldsPutIn();
  if (says == FieldsPutIn::holdIfOutermost) group->handFieldsOn(call, called);
  if (says != FieldsPutIn::passOn) return;
  for (const Owned& child : group->children_) {
    if (child->tag().starts_with('_')) call(called, *child);
    if (child->hasHeld()) eachFieldBelow(*child, call, called);
  }
}

bool Group::isOpenlyBelow(const Object& element, const Group& holder) {
  for (const Group* above = element.parent_; above; above = above->parent_) {
    if (above == &holder) return true;
    const FieldsPutIn says = above->fieldsPutIn();
    if (says == FieldsPutIn::hold || says == FieldsPutIn::makeNone) return false;
  }
  return false;
}

void Group::keepAside(Object& object) {
  if (object.parent()) throw std::logic_error("an object in a tree is kept aside");
  object.parent_ = this;
  object.timesInserted_ |= kSetAside;
  timesInserted_ |= kHasHeld;
}

void Group::letGoOf(Object& object) {
  if (!object.isSetAside()) return;
  object.parent_ = nullptr;
  object.timesInserted_ &= ~kSetAside;
}

void Group::takeChildrenUnread(std::vector<Owned>& into) {
  into.insert(into.end(), std::make_move_iterator(children_.begin()), std::make_move_iterator(children_.end()));
  children_.clear();
  noteWrite();
  childrenChanged();
}

void Group::keepAsideTaken(Object& object) {
  object.timesInserted_ |= kSetAside;
  timesInserted_ |= kHasHeld;
}

void Group::letGoOfTaken(Object& object) {
  object.parent_ = nullptr;
  object.timesInserted_ &= ~kSetAside;
}

Object& Group::insertTheLongWay(std::string_view tag, Owned&& child) {
  return insertMakingNoField(tag, std::move(child));
}

void Group::growChildren() {
  // To the whole of the block it takes: a table of 4 has room for 5, one grown to 10 for 11, and so on. The first, on
  // a group's first child, moves nothing.
  if (children_.capacity() == 0) return children_.reserveFirst(kFirstRoom);
  children_.reserve(2 * children_.size());
}

void Group::removeChildren() {
  children_.clear();
  noteWrite();
  childrenChanged();
}

Box Group::childBounds() const {
  Box all;
  for (const Owned& child : children_) {
    if (child->isVisible) all = all.joined(child->transform()(child->bounds()));
  }
  return all;
}

Box Group::bounds() const {
  std::optional<Box> clip = clipBox();
  return clip ? *clip : Transform::shift(childOrigin())(childBounds());
}

bool Group::showsChildrenAt(Vec point) const {
  std::optional<Box> clip = clipBox();
  return !clip || clip->contains(point);
}

bool Group::covers(Vec point) const {
  if (!showsChildrenAt(point)) return false;
  return std::ranges::any_of(children_, [inner = point - childOrigin()](const Owned& child) {
    std::optional<Vec> own = child->transform().undo(inner);
    return child->isPresent() && !child->passesTouch && own && child->covers(*own);
  });
}

void Group::sendToBack(std::size_t count) {
  std::rotate(children_.begin(), children_.end() - count, children_.end());
  noteWrite();
  childrenChanged();
}

void Group::update(float seconds) {
  // A list below may call its controller, which is free to change or free this group.
  WeakRef self(this);
  // A frame passes time only to what does something in `update` that it needs; a game's own call, as a loader
  // thread's that measures a screen ahead, to every child that shows.
  const bool isFrame = frameInProgress().now != 0;
  // Nothing below a group that isn't updated is (needsUpdates): its children, each elsewhere in memory, are left
  // unread, as a list's rows are when it asks for them all again.
  if (isFrame) {
    if (!frame_.isUpdated) return;
    // The children are read again only after a call, which alone may change them: a child passed over costs a load
    // and a test.
    const Owned* children = children_.data();
    for (std::size_t i = 0, count = children_.size(); i < count; ++i) {
      Object& child = *children[i];
      if (!child.frame_.isUpdated || !child.isVisible) continue;
      // A kind whose `update` may do anything of its own leaves the tree otherwise than quiet; a plain group says
      // nothing, and a scroll view speaks for itself.
      if (!child.frame_.updatesQuietly) noteNotQuiet();
      child.update(seconds);
      if (!self) return;
      children = children_.data();
      count = children_.size();
    }
    return;
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Object& child = *children_[i];
    if (!child.isVisible) continue;
    child.update(seconds);
    if (!self) return;
  }
}

void Group::draw(const Canvas& canvas) const {
  if (children_.empty()) return;
  auto drawChildren = [this](const Canvas& own) {
    drawAll(drawnChildren(), own.through(Transform::shift(childOrigin())));
  };
  std::optional<Box> clip = clipBox();
  clip ? canvas.clipped(*clip, clipMask(), drawChildren) : drawChildren(canvas);
}

bool Group::addDrawnState(DrawnState& state) const {
  state.add(childOrigin());
  const std::optional<Box> clip = clipBox();
  state.add(clip.value_or(Box()));
  state.add(clipMask());
  // Which children it draws is added as they are compared (ElementFrame::CheckSteps::checkDrawn).
  state.add(std::uint64_t{clip.has_value()} | std::uint64_t{children_.empty()} << 1U);
  return true;
}

Object* Group::lastChildTagged(std::string_view tag) const {
  auto found = std::find_if(children_.rbegin(), children_.rend(),
                            [name = nameOfTag(tag)](const Owned& child) { return nameOfTag(child->tag()) == name; });
  return found == children_.rend() ? nullptr : found->get();
}

Object& Group::requireChild(std::string_view tag) const {
  if (Object* found = lastChildTagged(tag)) return *found;
  throw LookupError::unknownChild(*this, tag);
}

std::vector<Owned> Group::takeChildren(std::size_t first, std::size_t count) {
  auto from = children_.begin() + static_cast<std::ptrdiff_t>(first), to = from + static_cast<std::ptrdiff_t>(count);
  std::vector<Owned> taken(std::make_move_iterator(from), std::make_move_iterator(to));
  children_.erase(from, to);
  for (Owned& child : taken) child->parent_ = nullptr;
  noteWrite();
  childrenChanged();
  return taken;
}

Owned Group::takeChild(const Object& child) {
  // Searched from the front, the last children would cost the most, and they are the ones most often taken.
  auto place = std::find_if(children_.rbegin(), children_.rend(), [&](const Owned& at) { return at.get() == &child; });
  if (place == children_.rend()) return {};  // taken out unread, and not yet back (takeChildrenUnread)
  Owned taken = std::move(*place);
  children_.erase(std::next(place).base());
  taken->parent_ = nullptr;
  noteWrite();
  childrenChanged();
  return taken;
}

}  // namespace display
