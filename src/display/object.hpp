#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "display/elementMemory.hpp"
#include "display/field.hpp"
#include "display/frameSlot.hpp"
#include "display/geometry.hpp"
#include "display/gesture.hpp"
#include "display/handler.hpp"
#include "display/inlineString.hpp"
#include "display/input.hpp"
#include "display/inspector.hpp"
#include "display/kindTraits.hpp"
#include "display/owned.hpp"
#include "display/values.hpp"

namespace display {

class Canvas;
class CanvasRecord;
class ElementFrame;
class Group;
struct Patch;

/// Of a build with checks: notes that elements of `kind` take `bytes`, as `makeOwned` makes them, so that the element
/// found to hold a place written can be checked to hold it (display/writtenPlaces.hpp).
void noteKindBytes(const std::type_info& kind, std::size_t bytes);
/// The bytes noted of `kind`; 0 where none were.
std::size_t kindBytes(const std::type_info& kind);

/// What an element's own drawing depends on, folded into 64 bits, so that a frame can tell whether the element would
/// draw anything else than before without drawing it.
///
/// Each word is multiplied by an odd number of its own into a product of 128 bits, and the lower and upper halves of
/// the products are summed apart. Of a change in the upper half of a word, as of `x`, `rotation` or a given width, a
/// sum as wide as the words would keep only the upper half of the product, so that two such changes would cancel
/// wherever their products agreed in 32 bits, as round values often do. Here changes cancel only where both sums
/// cancel, an equation of 128 bits: never for a change of one word, and for changes of several, round or not, about as
/// often as two random 128-bit numbers are equal. The upper sum is then mixed into the lower, each of its bits flipping
/// each bit of the result with a chance near a half, so that two states that differ fold to the same 64 bits about as
/// often as two random 64-bit numbers are equal, once in some 2^64 pairs: only then does a frame take an element that
/// changed for one that didn't. What it can't tell is what no word holds: a kind adds all that its drawing reads.
class DrawnState {
 public:
  void add(std::uint64_t word) {
    const Wide product = multiplied(word, factor_);
    low_ += product.low;
    high_ += product.high;
    // Multiplied rather than added to, the two are not made one vector, whose load would wait for their stores.
    factor_ *= kStep;
  }
  /// What the next word added is multiplied by; each after it by `kStep` more.
  std::uint64_t factor() const { return factor_; }
  static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15U;
  /// Takes back `was`, the word added where the factor was `factor`, and puts `now` in its place: the state is then
  /// what adding `now` there would have made, to the bit, as each word adds to the sums apart.
  void replace(std::uint64_t factor, std::uint64_t was, std::uint64_t now) {
    const Wide taken = multiplied(was, factor), put = multiplied(now, factor);
    low_ += put.low - taken.low;
    high_ += put.high - taken.high;
  }
  void add(float one, float other) { add(word(one, other)); }
  /// A lone float, or what reads as one, as a Field<float>, is refused: it would be added as a whole number, 0.25 and
  /// 0.75 alike as 0, and a frame would miss its changes. Floats are added two at a time: `state.add(level, 0.0F)`.
  template <class Lone>
  requires std::floating_point<std::remove_cvref_t<decltype(+std::declval<const Lone&>())>>
  void add(const Lone& /*lone*/) {
    static_assert(sizeof(Lone) == 0, "DrawnState::add takes floats two at a time: state.add(level, 0.0F)");
  }
  /// The word that two floats are added as.
  static std::uint64_t word(float one, float other) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(one)} << 32U | std::bit_cast<std::uint32_t>(other);
  }
  void add(Vec vec) { add(vec.x, vec.y); }
  void add(Box box) {
    add(box.left, box.top);
    add(box.right, box.bottom);
  }
  void add(Color color) {
    add(color.r, color.g);
    add(std::uint64_t{std::bit_cast<std::uint32_t>(color.b)} << 16U | std::uint64_t{color.a} << 1U | color.isGiven);
  }
  void add(Num number) { add(number.value(), number.isGiven() ? 1.0F : 0.0F); }
  void add(Insets insets) {
    add(insets.top, insets.left);
    add(insets.bottom, insets.right);
    add(std::uint64_t{insets.isGiven});
  }
  void add(const void* pointer) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }
  /// Says that it has changed since the last frame whatever it folds, as a text that has been set has.
  void markChanged(bool hasChanged) { isMarked_ = isMarked_ || hasChanged; }
  bool isMarked() const { return isMarked_; }
  /// Never 0, which stands for a state that nobody knows.
  std::uint64_t value() const {
    const std::uint64_t folded = low_ + mixed(high_);
    return folded == 0 ? 1 : folded;
  }

  /// A bijection of 64-bit words in which each bit of the input flips each bit of the output with a chance near a
  /// half: shifts bring the upper bits down, where the multiplications spread them up again.
  static constexpr std::uint64_t mixed(std::uint64_t word) {
    word ^= word >> 33U;
    word *= 0xFF51AFD7ED558CCDU;
    word ^= word >> 33U;
    word *= 0xC4CEB9FE1A85EC53U;
    word ^= word >> 33U;
    return word;
  }

 private:
  struct Wide {
    std::uint64_t low, high;
  };
  static Wide multiplied(std::uint64_t left, std::uint64_t right) {
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 Product;  // NOLINT(modernize-use-using): the keyword that lets it be
    const Product product = static_cast<Product>(left) * right;
    return {static_cast<std::uint64_t>(product), static_cast<std::uint64_t>(product >> 64U)};
#else
    constexpr std::uint64_t kHalf = 0xFFFFFFFFU;
    const std::uint64_t lowLow = (left & kHalf) * (right & kHalf), highLow = (left >> 32U) * (right & kHalf),
                        lowHigh = (left & kHalf) * (right >> 32U), highHigh = (left >> 32U) * (right >> 32U);
    const std::uint64_t middle = (lowLow >> 32U) + (highLow & kHalf) + (lowHigh & kHalf);
    return {left * right, highHigh + (highLow >> 32U) + (lowHigh >> 32U) + (middle >> 32U)};
#endif
  }

  // Apart, the two halves of the sum are not made one vector either.
  std::uint64_t low_ = 0, factor_ = 0xD6E8FEB86659FD93U, high_ = 0;
  bool isMarked_ = false;
};

/// Anything that has a place in a tree. Its parent owns it.
class Object {
 public:
  static constexpr std::string_view kKind = "element";
  /// A pointer to an object that turns null when the object is freed (`display::WeakRef`).
  class Ref;

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Elements are allocated from the blocks that their thread keeps of the elements it freed
  /// (display/elementMemory.hpp).
  static void* operator new(std::size_t bytes);
  static void operator delete(void* memory, std::size_t bytes) noexcept;

  /// The position of the anchor point in the parent; for a group, of its origin.
  Field<float> x = 0, y = 0;
  /// A negative scale mirrors about the anchor point.
  Field<float> xScale = 1, yScale = 1;
  /// Degrees, clockwise.
  Field<float> rotation = 0;
  Field<float> alpha = 1;
  Field<float> anchorX = 0.5F, anchorY = 0.5F;
  Field<bool> isVisible = true;
  /// Lets touches through wherever it and the tree below it show, to what lies beneath, even in the layers beneath
  /// it: for a guide's pointing hand, a toast, a tip. It takes no touch itself; what listens within it still does.
  bool passesTouch = false;

 private:
  // Here rather than below, as they fill what would be padding before the pointers: every element pays for this
  // layout.
  bool isWidthGiven_ = false, isHeightGiven_ = false;
  float width_ = 0, height_ = 0;
  /// How many times it has been inserted, in the low 30 bits. The top bit says that `parent_` is the group that keeps
  /// it aside (Group::keepAside) rather than its parent: an insertion counts and clears it in one step, with no store
  /// of its own for every element. The next says that some object has once had this one as its parent or keeper;
  /// until then nothing lies below it, and inserting it needs no walk to find whether it holds its new parent.
  std::uint32_t timesInserted_ = 0;
  static constexpr std::uint32_t kSetAside = std::uint32_t{1} << 31U, kHasHeld = std::uint32_t{1} << 30U,
                                 kInsertions = kHasHeld - 1;
  bool isSetAside() const { return (timesInserted_ & kSetAside) != 0; }
  bool hasHeld() const { return (timesInserted_ & kHasHeld) != 0; }
  /// Its part in the frames (display/frameSlot.hpp), which the frame's steps reach through ElementFrame alone.
  mutable FrameSlot frame_;

 public:
  /// Makes any object tappable. A touch goes to the topmost object under it that listens (one with a handler, a
  /// control, a view that scrolls), within the topmost of the stage's layers that shows anything there; failing that
  /// to the layer itself (display/hitTest.hpp). A tap then goes to the nearest object that has a handler, from the
  /// touched one upwards.
  Handler<> onTap;

  /// Its handlers for presses, drags and swipes, made on the first call. It listens while one of them is set: reading
  /// them, or clearing one, changes nothing else, and once the last is cleared it stops. Few elements have them, so an
  /// element holds only a pointer to them.
  Gestures& gestures();
  /// Null until `gestures()` is first called.
  const Gestures* findGestures() const { return gestures_.get(); }

 private:
  std::unique_ptr<Gestures> gestures_;

 public:
  /// A side that was never given is natural: it follows the art or the text.
  Num givenWidth() const { return isWidthGiven_ ? Num(width_) : Num(); }
  Num givenHeight() const { return isHeightGiven_ ? Num(height_) : Num(); }
  void setWidth(Num width) {
    width_ = width.value();
    isWidthGiven_ = width.isGiven();
    noteWrite(this);
  }
  void setHeight(Num height) {
    height_ = height.value();
    isHeightGiven_ = height.isGiven();
    noteWrite(this);
  }
  /// Set so, noting a write whose place is not known, as Field::setNotingNoPlace does: for a tree's builder, whose
  /// insertions note such a write anyway.
  void setWidthNotingNoPlace(Num width) {
    width_ = width.value();
    isWidthGiven_ = width.isGiven();
    noteWrite();
  }
  void setHeightNotingNoPlace(Num height) {
    height_ = height.value();
    isHeightGiven_ = height.isGiven();
    noteWrite();
  }

  /// The size in force, before scaling. A natural side is looked up in the Resources.
  Vec extent() const;
  virtual Vec naturalSize() const { return {}; }
  /// Its rectangle in its own coordinates, whose origin is the anchor point.
  Box box() const;
  /// The box around all that it shows, in its own coordinates.
  virtual Box bounds() const { return box(); }
  /// Where it notes the writes of a text that may leave its bounds as they are, and whether none of those written
  /// since `noteSizeMeasured` may have changed them: where only that place was written since, its bounds are as they
  /// were measured then. No place for a kind that has no such text.
  struct SizeKeepingWrites {
    const void* place = nullptr;
    bool isAsMeasured = false;
    /// Whether every text set since a frame last compared it was taken in place, leaving its size as it was then.
    bool isAsCompared = false;
  };
  virtual SizeKeepingWrites sizeKeepingWrites() const { return {}; }
  /// Called by the one that measured its bounds, as a scroll view measures what was written in its content.
  virtual void noteSizeMeasured() const {}
  /// Where every place in `places` is one whose writes its kind only marks in its drawn state as a change (a text),
  /// takes that mark and gives true: the rest of its drawn state is as it was.
  virtual bool takeMarkedWrites(std::span<const void* const> /*places*/) { return false; }
  /// Whether, its marked writes taken, it is known at once to draw nothing on `parentCanvas`, as a text written out of
  /// sight is: so a frame whose writes lay in it alone, where it drew nothing before on that canvas, is as before.
  /// `wasFoundSo` where the last frame found so, with nothing drawn since and nothing of it written but what it marks.
  virtual bool drawsNothingOn(const CanvasRecord& /*parentCanvas*/, bool /*wasFoundSo*/) { return false; }
  /// Where it changed in nothing but its marked writes since the frame before, which `patch` patches, drew its run
  /// there, from `from` on, on `canvas` as it draws on now, and knows that its draw would add the same commands but for
  /// the characters of some glyphs, and for their transform where it moved, as a text whose figures were taken into its
  /// layout in place: writes those into that run, where it stands, and gives true. False where it doesn't know so: the
  /// run is then to be replaced by what it draws anew.
  virtual bool drawTakenInPlace(const Canvas& /*canvas*/, Patch& /*patch*/, std::size_t /*from*/) const {
    return false;
  }
  /// Whether the natural length of a side (kX for the width) is no more than a guess at what it will be: a stand-in's
  /// for missing art, or a placeholder's words.
  virtual bool guessesNatural(Axis /*side*/) const { return false; }
  /// From its own coordinates to those that its parent places children in.
  Transform transform() const;

  /// The kind's name: "image", "richText", ... A kind of the game's own names itself by declaring a `kKind` of its
  /// own and giving it here; one that doesn't gives its base's.
  virtual std::string_view kind() const = 0;
  /// Its `update` does nothing, and so needs no frame (display/kindTraits.hpp).
  static constexpr KindTraits<Object> kTraits{.updatesWhenAsked = true, .updatesQuietly = true};
  /// This object as a T. Throws LookupError if it is of another kind, which names T by its `kKind` or, where T has
  /// none of its own, by its class.
  template <class T>
  T& as() {
    if (auto* object = dynamic_cast<T*>(this)) return *object;
    throwWrongKind(namesItsKind<T>() ? T::kKind : std::string_view(), typeid(T));
  }
  template <class T>
  const T& as() const {
    if (auto* object = dynamic_cast<const T*>(this)) return *object;
    throwWrongKind(namesItsKind<T>() ? T::kKind : std::string_view(), typeid(T));
  }
  /// This object if it takes children, else null.
  virtual Group* asGroup() { return nullptr; }
  const Group* asGroup() const { return const_cast<Object*>(this)->asGroup(); }
  /// This object if it is a scroll view, of the library's kind or one derived from it, else null: one call, which costs
  /// the same wherever the program's type names lie, as the finger asks it of every element on its way.
  virtual ScrollView* asScrollView() { return nullptr; }
  const ScrollView* asScrollView() const { return const_cast<Object*>(this)->asScrollView(); }

  /// The tag it was inserted under.
  std::string_view tag() const { return tag_; }
  /// Null for a tree's root, and for a row that a list keeps aside for later.
  Group* parent() { return isSetAside() ? nullptr : parent_; }
  const Group* parent() const { return isSetAside() ? nullptr : parent_; }
  /// How many times it has been inserted into a parent. It changes whenever the object moves, even back to where it
  /// was, as a list's row does when the list uses it again for another index.
  std::uint32_t timesInserted() const { return timesInserted_ & kInsertions; }
  /// Whether this is `ancestor` or lies somewhere below it.
  bool isWithin(const Object& ancestor) const;

  /// Takes the object out of its parent and hands it to the caller; gives nothing if it has no parent.
  Owned detach();
  /// Takes the object out of its parent and frees it.
  void removeSelf();

  /// Tells `out` every property and option in force.
  void describe(Inspector& out) const;

  /// Lets time pass and brings up to date whatever follows from other things. The Stage calls it before each frame
  /// on whatever is updated (isUpdated).
  virtual void update(float /*seconds*/) {}
  /// Whether its `update` may do anything that a frame needs, or that of anything below it: in a frame, a group's
  /// `update` passes only to the children that are (outside one, as a game calls it, to every child that shows). An
  /// object is unless its kind is updated only where it asks (KindTraits::updatesWhenAsked, `asksForUpdates`), as a
  /// picture, a button, a plain group or a text that sizes no box; a group is once such an object is inserted anywhere
  /// below it, and stays so.
  bool isUpdated() const { return frame_.isUpdated != 0; }
  /// Whether it asks to be updated, of a kind that is updated only where it asks.
  bool asksForUpdates() const { return false; }
  /// Settles the traits of T, the kind of this one (traitsOf), as `makeOwned` makes it.
  template <class T>
  void settleKind() {
    constexpr KindTraits<T> traits = traitsOf<T>();
    frame_.addsDrawnState = traits.addsDrawnState ? 1 : 0;
    frame_.notesWrites = traits.notesWrites ? 1 : 0;
    frame_.updatesQuietly = traits.updatesQuietly ? 1 : 0;
    if constexpr (traits.drawsFromOthers) frame_.drawsFromOthers = frame_.isComparedEachFrame = 1;
    if constexpr (traits.updatesWhenAsked) frame_.isUpdated = static_cast<const T*>(this)->T::asksForUpdates();
#ifndef NDEBUG
    static const bool isKindNoted = (noteKindBytes(typeid(T), sizeof(T)), true);
    static_cast<void>(isKindNoted);
#endif
  }
  void drawInParent(const Canvas& parentCanvas) const;
  /// Draws `children` on `canvas` as a group does, each as drawInParent would.
  static void drawAll(std::span<const Owned> children, const Canvas& canvas);

  /// Whether it can be seen or touched at all.
  bool isPresent() const { return isVisible && alpha > 0; }
  virtual bool listens() const { return onTap || (gestures_ && gestures_->isAnySet()); }
  /// Whether it lies under a point of its own coordinates.
  virtual bool covers(Vec point) const { return bounds().contains(point); }
  /// Whether a finger that comes down on it stays with it wherever it goes, and scrolls nothing.
  virtual bool holdsTouch() const { return false; }
  /// A touch ends only if it is a tap or is held; any other is cancelled. `point` is in its own coordinates.
  virtual void touched(Touch /*phase*/, Vec /*point*/) {}

 protected:
  Object() = default;
  /// Says that its `update` does something from now on: it and the groups above it are updated.
  void needsUpdates();
  /// Says that what it draws from is not all in its own memory, which a write would note: a frame that compares only
  /// what was written compares it too. Or, given false, that it is again.
  /// A kind whose drawing reads other elements (KindTraits::drawsFromOthers) stays compared whatever it says.
  void isComparedEachFrame(bool isCompared = true) {
    frame_.isComparedEachFrame = isCompared || frame_.drawsFromOthers ? 1 : 0;
  }
  /// Says that what it draws is fitted to its siblings' places and sizes, as a picture's stand-in is: a write in one of
  /// them, or below one, compares it too, as a write in it does, and what it fits to is taken again then.
  void fitsToSiblings() const;
  /// Whether anything below it changed since the frame before, as the frame being drawn found.
  bool hasChangedBelow() const { return frame_.hasChangedBelow != 0; }
  /// The number of commands that it and the tree below it drew in the frame before.
  std::size_t drawnCount() const { return frame_.drawnCount; }
  /// Says that it keeps what it drew between frames, and is told by `carryKept` of each frame that copies its run of
  /// commands as it was: a role of the library's scroll views alone, whose key no other kind can make.
  void keepsDrawn(LibraryRole /*key*/) { frame_.keepsDrawn = 1; }
  virtual void carryKept(const CanvasRecord& /*parentCanvas*/) const {}
  /// Takes the `width`, `height`, `x`, `y`, `anchorX` and `anchorY` of an option record, as far as it has them, as a
  /// kind's constructor does. What was never inserted anywhere has never been drawn: its fields are set as they are
  /// made, noting nothing. Otherwise the element is noted as written, once for all of them.
  template <class Options>
  void place(const Options& options) {
    if constexpr (requires { options.width; }) {
      width_ = options.width.value();
      isWidthGiven_ = options.width.isGiven();
    }
    if constexpr (requires { options.height; }) {
      height_ = options.height.value();
      isHeightGiven_ = options.height.isGiven();
    }
    if constexpr (requires { options.x; }) {
      x.value_ = options.x.value();
      y.value_ = options.y.value();
    }
    if constexpr (requires { options.anchorX; }) {
      anchorX.value_ = options.anchorX.valueOr(anchorX.value_);
      anchorY.value_ = options.anchorY.valueOr(anchorY.value_);
    }
    if (timesInserted_ != 0) [[unlikely]]
      noteWrite(this);
  }
  /// Gives its size as a kind's constructor does, as `place` gives the options' size.
  void placeSize(Num width, Num height) {
    width_ = width.value();
    isWidthGiven_ = width.isGiven();
    height_ = height.value();
    isHeightGiven_ = height.isGiven();
    if (timesInserted_ != 0) [[unlikely]]
      noteWrite(this);
  }
  virtual void describeOptions(Inspector& /*out*/) const {}
  /// Draws in its own coordinates.
  virtual void draw(const Canvas& canvas) const = 0;
  /// Adds to `state` whatever its `draw` reads beyond its canvas, the fields of every object (place, scale, alpha,
  /// visibility, anchor, given size) and, for a group, which children it draws: its kind's own fields, its text, the
  /// pictures its paths resolve to. Gives whether it knows: a kind that doesn't say, as this default, is drawn anew in
  /// every frame, as is one whose traits don't say that it adds all (KindTraits::addsDrawnState). A kind that draws
  /// from more than its base class does adds that, and calls the base class's.
  virtual bool addDrawnState(DrawnState& /*state*/) const { return false; }
  /// Of a kind that keeps what it drew (`keepsDrawn`), told of the state that each full comparison found, `isKnown`
  /// where it was shown and its state known: as a scroll view keeps it, to find the next from it where only its offsets
  /// were written since (`movedState`).
  virtual void keepDrawnState(const DrawnState& /*state*/, bool /*isKnown*/) const {}
  /// Of such a kind, its drawn state now, as a full comparison would find it, where it knows that nothing was written
  /// since it was last compared but what it finds anew here; else 0.
  virtual std::uint64_t movedState() const { return 0; }

 private:
  /// What only an object can make: the key to `Ref::objectFreed`.
  struct FreedKey {
    explicit FreedKey() = default;
  };
  // The tree's links are its groups'; the frame's record, its steps'.
  friend class Group;
  friend class ElementFrame;

  template <class>
  struct ClassOfMember;
  template <class C, class R>
  struct ClassOfMember<R (C::*)() const> {
    using Class = C;
  };
  /// Whether T declares a `kKind` of its own, rather than taking that of the class whose `kind` it has.
  template <class T>
  static constexpr bool namesItsKind() {
    if constexpr (requires { &T::kind; }) {
      using Declaring = typename ClassOfMember<decltype(&T::kind)>::Class;
      return std::is_same_v<Declaring, T> || &Declaring::kKind != &T::kKind;
    }
    return true;
  }
  /// `wanted` is T's `kKind`, or empty where T names none of its own; a kind named as this one's is named by its class.
  [[noreturn]] void throwWrongKind(std::string_view wanted, const std::type_info& wantedClass) const;
  /// Of its destructor: frees its handler, its gestures and a tag too long to be held inline, and leaves them empty.
  [[gnu::noinline]] void freeHeld() noexcept;

  /// The group it lies in; for an object set aside, the group that keeps it.
  Group* parent_ = nullptr;
  Ref* firstRef_ = nullptr;
  Tag tag_;
};

inline void* Object::operator new(std::size_t bytes) { return keptBlocks::take(bytes); }

inline void Object::operator delete(void* memory, std::size_t bytes) noexcept { keptBlocks::give(memory, bytes); }

using WeakRef = Object::Ref;

class Object::Ref {
 public:
  Ref() = default;
  Ref(Object* object) { link(object); }
  Ref(const Ref& other) noexcept { link(other.object_); }
  Ref& operator=(const Ref& other) noexcept {
    if (this != &other) {
      unlink();
      link(other.object_);
    }
    return *this;
  }
  /// A move leaves `other` null. The new reference takes the place of `other` in the object's list, as a table of
  /// them grows.
  Ref(Ref&& other) noexcept : object_(other.object_), next_(other.next_) {
    if (object_) {
      // Inline where `other` is the newest reference to its object, as a field's is, the only one to its element, when
      // a prefab's table of fields grows: nothing is walked.
      *(object_->firstRef_ == &other ? &object_->firstRef_ : other.linkToThis()) = this;
      other.object_ = nullptr;
    }
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      *this = other;
      other.unlink();
    }
    return *this;
  }
  ~Ref() { unlink(); }

  Object* get() const { return object_; }
  Object* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  /// Of an object being freed: turns each reference in its list, from `first` on, null. Only the object calls it, as
  /// only it can make the key.
  static void objectFreed(Ref* first, FreedKey /*key*/) {
    for (Ref* ref = first; ref; ref = ref->next_) ref->object_ = nullptr;
  }

 private:
// A reference made for the length of a call is taken out of its object's list before the call returns, in `unlink`,
// at once where it is the first: GCC 12 can't see it there and takes the object to keep the address of a local.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
  void link(Object* object) {
    object_ = object;
    if (object) {
      next_ = object->firstRef_;
      object->firstRef_ = this;
    }
  }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
  /// Inline where this is the newest reference to its object, as one made for the length of a call is: the list
  /// starts at it, and nothing need be walked.
  void unlink() {
    if (!object_) return;
    *(object_->firstRef_ == this ? &object_->firstRef_ : linkToThis()) = next_;
    object_ = nullptr;
  }
  /// Where the object's list points to this reference.
  Ref** linkToThis();

  // The references to one object form a list that starts at the object.
  Object* object_ = nullptr;
  Ref* next_ = nullptr;
};

// Here, so that each kind's destructor frees what every element holds with no call on the way.
inline Object::~Object() {
  Ref::objectFreed(firstRef_, FreedKey{});
  // Most elements hold nothing more to free: no handler, no gestures, a tag inline. What one that does holds is freed
  // apart, after which the members' own destructors find nothing, so that freeing the usual one keeps nothing for a
  // call and makes none.
  if (onTap || gestures_ || tag_.view().size() > Tag::kCapacity) [[unlikely]] {
    freeHeld();
    if (onTap || gestures_ || tag_.view().size() > Tag::kCapacity) __builtin_unreachable();
  }
}

}  // namespace display
