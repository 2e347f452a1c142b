#pragma once

#include <iterator>
#include <span>
#include <vector>

#include "display/childTable.hpp"
#include "display/object.hpp"

namespace display {

struct Origin;
struct Picture;

/// Holds children, placed from its origin and drawn in the order of their insertion, the first at the back.
class Group : public Object {
 public:
  static constexpr std::string_view kKind = "group";

  Group() { frame_.isGroup = 1; }

  std::string_view kind() const override { return kKind; }
  Group* asGroup() final { return this; }
  /// A plain group's `update` passes time to its children that are updated, and does nothing of its own; in a frame,
  /// it leaves the tree quiet where all that it updates does.
  static constexpr KindTraits<Group> kTraits{
      .addsDrawnState = true, .notesWrites = true, .updatesWhenAsked = true, .updatesQuietly = true};

  /// Adds `child` in front of the others. A tag may be used twice: both children stay. Throws std::invalid_argument
  /// for no child, or for one that is this group or holds it, or holds a group that keeps this one aside, or what this
  /// lies in (`keepAside`).
  ///
  /// A child inserted under a tag that begins with `_` is a field of the tree it goes into, as the group above it that
  /// holds it says (fieldsPutIn): of the tree that the catalog built, however deep it lies, or else of the outermost
  /// root; a list's rows are trees of their own. So is each element under such a tag that the child holds, through the
  /// groups that pass their fields on (forFieldsBelow), as a panel built apart brings its fields with it.
  Object& insertWithTag(std::string_view tag, Owned&& child);
  /// As insertWithTag, but that it makes no field: for a caller that keeps its own, as a prefab's handle does.
  Object& insertMakingNoField(std::string_view tag, Owned&& child);
  /// The same, where the child is most likely new, as a factory's are: laid out for that case, at the cost of a call
  /// for any other.
  Object& insertNew(std::string_view tag, Owned&& child);
  /// Of insertNew, the usual insertion alone, which makes no call but for room and `childrenChanged`: gives the child
  /// inserted, or null, having taken nothing, where it is not the usual one.
  Object* insertIfNew(std::string_view tag, Owned& child);
  void removeChildren();
  std::span<const Owned> children() const { return {children_.data(), children_.size()}; }

  /// The child last inserted under `tag`; trailing blanks don't count. Throws LookupError if there is none or it is
  /// not a T.
  template <class T = Object>
  T& child(std::string_view tag) {
    return requireChild(tag).as<T>();
  }
  template <class T = Object>
  const T& child(std::string_view tag) const {
    return requireChild(tag).as<T>();
  }
  /// As `child`, but gives null in place of an error.
  template <class T = Object>
  T* findChild(std::string_view tag) {
    return dynamic_cast<T*>(lastChildTagged(tag));
  }
  template <class T = Object>
  const T* findChild(std::string_view tag) const {
    return dynamic_cast<const T*>(lastChildTagged(tag));
  }

  /// Calls `each(element)` for every element under a `_` tag below `top`, in drawing order, through the groups that
  /// pass their fields on: those that `top` brings into a tree as it is inserted. A tree's root below keeps its own
  /// fields, and a list's rows are trees of their own: neither is entered. A root that holds fields only while it is
  /// outermost (`holdIfOutermost`) hands on, in the order it took them, those it took as such (handFieldsOn).
  template <class Each>
  static void forFieldsBelow(Object& top, Each each);
  /// Whether `inserted`, just inserted, is in a tree for the first time and has never held anything: as nearly every
  /// element that a factory inserts, it is a field of no tree yet and brings none.
  static bool isFirstInsertion(const Object& inserted) { return inserted.timesInserted_ == 1; }
  /// `object` as a group, as its asGroup gives it, but without a call.
  static Group* of(Object& object) { return object.frame_.isGroup != 0 ? static_cast<Group*>(&object) : nullptr; }

  /// Where the children's positions count from, in its own coordinates.
  virtual Vec childOrigin() const { return {}; }
  /// The box outside which no child shows, if there is one.
  virtual std::optional<Box> clipBox() const { return std::nullopt; }
  /// Whether its children may show at a point of its own coordinates, within its clip box and mask.
  virtual bool showsChildrenAt(Vec point) const;
  /// The box around the visible children, in the coordinates that they are placed in.
  Box childBounds() const;
  /// Where the tree below comes from, if this is the root of one that says so; lookup errors name it.
  virtual const Origin* origin() const { return nullptr; }

  Box bounds() const override;
  bool covers(Vec point) const override;
  void update(float seconds) override;

 protected:
  /// Makes the last `count` children the first.
  void sendToBack(std::size_t count);
  /// Takes `count` children from `first` on out, in one step, and hands them to the caller in their order.
  std::vector<Owned> takeChildren(std::size_t first, std::size_t count);
  /// Takes out `count` children from `first` on in one pass, from the last to the first, each read once: those for
  /// which `keeps(child)` is true are kept aside (keepAside), and `keeps` moves them where it keeps them; the others
  /// have no parent, and are given back, as takeChildren gives them. For a list that takes out thousands of rows to
  /// use them again.
  template <class Keeps>
  std::vector<Owned> takeChildrenAside(std::size_t first, std::size_t count, Keeps keeps);
  /// Takes every child out in one step, reading none of them, onto the end of `into`, for a list that fills its rows
  /// again where they stood: they keep this group as their parent, and lie within it, till the caller inserts each
  /// again, keeps it aside (keepAsideTaken) or lets go of it (letGoOfTaken). Detaching one meanwhile takes nothing, as
  /// of one kept aside.
  void takeChildrenUnread(std::vector<Owned>& into);
  /// Keeps aside (keepAside) a child that takeChildrenUnread took out.
  void keepAsideTaken(Object& object);
  /// Makes a child that takeChildrenUnread took out a root of its own.
  static void letGoOfTaken(Object& object);
  void draw(const Canvas& canvas) const override;
  /// Where its children count from, its clip box and mask.
  bool addDrawnState(DrawnState& state) const override;
  /// Those of its children that `draw` visits: all of them, unless it knows that some can't show.
  virtual std::span<const Owned> drawnChildren() const { return children(); }
  /// Called after a child is inserted or taken out, or the children are put in another order.
  virtual void childrenChanged() {}
  /// What a group is to an element put below it under a `_` tag, asked of each group from the element's parent up.
  enum class FieldsPutIn {
    passOn,           ///< a plain group: those above say
    holdIfOutermost,  ///< a tree's root that holds it, unless a root above says `hold`
    hold,             ///< a tree's root that holds it
    makeNone,         ///< its children are trees of their own, which make no field above them, as a list's rows
  };
  virtual FieldsPutIn fieldsPutIn() const { return FieldsPutIn::passOn; }
  /// Makes `element`, just inserted under `tag` below this group, a field of it, as fieldsPutIn chose.
  virtual void holdField(Object& /*element*/, std::string_view /*tag*/) {}
  /// Of a group that says `holdIfOutermost`, inserted into a tree whose root above now holds its fields: calls
  /// `call(called, element)` for each element that it holds as a field only for want of a root above, and lets go of
  /// them. What its own builder made its fields, it keeps.
  virtual void handFieldsOn(void (* /*call*/)(void* called, Object& element), void* /*called*/) {}
  /// Whether `element` lies below `holder` with no tree's root (`hold`) and no list (`makeNone`) between them, as the
  /// fields that `holder` takes do.
  static bool isOpenlyBelow(const Object& element, const Group& holder);
  /// A picture that is stretched over the clip box and says how much shows.
  virtual const Picture* clipMask() const { return nullptr; }
  /// How many children a group's table first has room for, unless it takes room for more as it is made
  /// (`reserveChildren`).
  static constexpr std::size_t kFirstRoom = 4;
  /// Of a kind's constructor: takes room for `count` children at once, as a kind that nearly always holds more than a
  /// group's first room does.
  void reserveChildren(std::size_t count) { children_.reserveFirst(count); }
  /// Keeps `object`, which has no parent, for later, as a list keeps the rows it may use again. Till it is inserted
  /// again, or let go of, it has no parent, yet it counts as lying within this group: nothing that holds this group is
  /// inserted into it or below it, which would make the group own itself. A group that is freed lets go first of what
  /// it kept that may outlive it.
  void keepAside(Object& object);
  /// Makes an object kept aside a root of its own again.
  static void letGoOf(Object& object);

 private:
  friend class ElementFrame;  // whose steps compare and draw the children it draws
  friend class Object;
  friend class Stage;

  /// forFieldsBelow's walk, apart from the insertions that call it.
  static void eachFieldBelow(Object& top, void (*call)(void* called, Object& element), void* called);
  /// Makes `inserted`, just inserted under `tag`, and the `_` elements that it holds (forFieldsBelow) fields of the
  /// group above it that holds them (fieldsPutIn).
  void settleFields(Object& inserted, std::string_view tag);
  /// Says why `inserted` can't be inserted: it is null, or it holds this group.
  [[noreturn, gnu::cold]] void refuseToInsert(std::string_view tag, const Object* inserted) const;
  /// Makes room for at least one child more.
  void growChildren();
  /// The same, taking the first block of the table here, as nearly every group that holds any child does once.
  void makeRoomForChild() {
    if (!children_.takeFirstBlock(kFirstRoom)) [[unlikely]]
      growChildren();
  }
  /// insertMakingNoField, apart: insertNew's way for a child that it doesn't take at once.
  Object& insertTheLongWay(std::string_view tag, Owned&& child);

  Object* lastChildTagged(std::string_view tag) const;
  Object& requireChild(std::string_view tag) const;
  Owned takeChild(const Object& child);

  ChildTable children_;
};

// Here, so that an insertion makes no further call on the way: it comes with every element.
[[gnu::always_inline]] inline Object& Group::insertMakingNoField(std::string_view tag, Owned&& child) {
  Object* inserted = child.get();
  if (!inserted) [[unlikely]]
    refuseToInsert(tag, inserted);
  // The child would hold this group only if it were this group or lay above it. The walk passes from an object set
  // aside to the group that keeps it, at no cost: it is where the object points as to a parent. A child that has
  // never held anything, as most are when a factory inserts them, lies above nothing.
  if (inserted->hasHeld()) [[unlikely]] {
    for (const Object* above = this; above; above = above->parent_) {
      if (above == inserted) [[unlikely]]
        refuseToInsert(tag, inserted);
    }
  } else if (inserted == this) [[unlikely]] {
    refuseToInsert(tag, inserted);
  }
  if (children_.size() == children_.capacity()) [[unlikely]]
    makeRoomForChild();
  // The insertion notes a write of no one place, which covers the tag's: the tag notes none of its own.
  inserted->tag_.assignWithoutNoting(tag);
  noteWrite();
  children_.pushInRoom(std::move(child));
  inserted->parent_ = this;
  const std::uint32_t times = inserted->timesInserted_;
  inserted->timesInserted_ = ((times + 1) & kInsertions) | (times & kHasHeld);
  timesInserted_ |= kHasHeld;
  if (inserted->frame_.isUpdated > frame_.isUpdated) [[unlikely]]
    needsUpdates();
  childrenChanged();
  return *inserted;
}

[[gnu::always_inline]] inline Object* Group::insertIfNew(std::string_view tag, Owned& child) {
  Object* inserted = child.get();
  // A child in a tree for the first time, which so holds nothing above it and has no tag yet, under a tag held inline,
  // updated only where this group is already.
  if (!inserted || inserted->timesInserted_ != 0 || inserted == this || tag.size() > Tag::kCapacity ||
      inserted->frame_.isUpdated > frame_.isUpdated) [[unlikely]]
    return nullptr;
  if (children_.size() == children_.capacity()) [[unlikely]]
    makeRoomForChild();
  children_.pushInRoom(std::move(child));
  // Inserted never before, it has an empty tag, held inline.
  inserted->tag_.assignOverEmpty(tag);
  noteWrite();
  inserted->parent_ = this;
  // Neither set aside nor a holder, and in a tree for the first time.
  inserted->timesInserted_ = 1;
  timesInserted_ |= kHasHeld;
  childrenChanged();
  return inserted;
}

[[gnu::always_inline]] inline Object& Group::insertNew(std::string_view tag, Owned&& child) {
  if (Object* inserted = insertIfNew(tag, child)) [[likely]]
    return *inserted;
  return insertTheLongWay(tag, std::move(child));
}

inline Object& Group::insertWithTag(std::string_view tag, Owned&& child) {
  Object& inserted = insertMakingNoField(tag, std::move(child));
  // What has never held anything holds no field.
  if (tag.starts_with('_') || inserted.hasHeld()) [[unlikely]]
    settleFields(inserted, tag);
  return inserted;
}

template <class Each>
void Group::forFieldsBelow(Object& top, Each each) {
  // What has never held anything, as nearly every element that a factory inserts, holds no field.
  if (top.hasHeld()) [[unlikely]]
    eachFieldBelow(
        top, [](void* called, Object& element) { (*static_cast<Each*>(called))(element); }, &each);
}

/// Asks the processor to fetch what an object's header holds (its fields, tag, parent and flags) ahead of its use.
inline void prefetch(const Object& object) {
  const auto* bytes = reinterpret_cast<const char*>(&object);
  for (std::size_t line = 0; line < sizeof(Object); line += 64) __builtin_prefetch(bytes + line);
}

template <class Keeps>
std::vector<Owned> Group::takeChildrenAside(std::size_t first, std::size_t count, Keeps keeps) {
  // Each child lies elsewhere in memory: those a few steps on are fetched while this one is taken. They are passed
  // where they stand, so that those kept aside are moved only once.
  constexpr std::size_t kAhead = 8;
  std::vector<Owned> freed;
  std::size_t each = first + count;
  auto close = [&] {
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(first),
                    children_.begin() + static_cast<std::ptrdiff_t>(first + count));
    noteWrite();
    childrenChanged();
  };
  try {
    while (each-- > first) {
      if (each >= first + kAhead) prefetch(*children_[each - kAhead]);
      Object& child = *children_[each];
      child.parent_ = nullptr;
      if (!keeps(children_[each])) {
        freed.push_back(std::move(children_[each]));
        continue;
      }
      child.parent_ = this;
      child.timesInserted_ |= kSetAside;
      timesInserted_ |= kHasHeld;
    }
  } catch (...) {
    // Those not yet passed are taken out too, and freed with those given back, as takeChildren's would be; `keeps` may
    // have moved the one it failed on.
    for (std::size_t rest = first; rest <= each; ++rest) {
      if (children_[rest]) children_[rest]->parent_ = nullptr;
    }
    close();
    throw;
  }
  close();
  return freed;
}

/// The name that a tag stands for: the tag less its trailing blanks.
inline std::string_view nameOfTag(std::string_view tag) {
  while (tag.ends_with(' ')) tag.remove_suffix(1);
  return tag;
}

}  // namespace display
