#pragma once

#include <type_traits>

namespace ui {
class List;
}

namespace display {

class ScrollView;

/// The key to a role that the frame gives only the library's own kinds, since what they keep across frames stands on
/// it: a scroll view keeps what it drew of its content (Object::keepsDrawn), and a list tells that its window rests as
/// its last frame left it (noteRestingAsLeft). Only those kinds make one; a kind of the game's own that asks for either
/// role doesn't compile. A key is handed over as it is made and never copied, so that no bytes can be taken for one:
/// with no copy, and a destructor of its own, it is not trivially copyable, so it can't be cast from other bytes
/// (std::bit_cast) nor copied from where a cast points.
class LibraryRole {
 public:
  LibraryRole(const LibraryRole&) = delete;
  LibraryRole& operator=(const LibraryRole&) = delete;
  ~LibraryRole() {}  // not defaulted: a trivial one would let bytes be cast to a key

 private:
  constexpr LibraryRole() = default;
  friend class ScrollView;
  friend class ::ui::List;
};

/// What a kind of element tells the frame about itself. A kind states its own once, as
/// `static constexpr display::KindTraits<Kind> kTraits{...}`, naming itself, and makeOwned settles them into every
/// element of it (traitsOf). A trait left out is false, which is always sound: the frame then does the work itself.
template <class Kind>
struct KindTraits {
  /// The kind that states them.
  using Of = Kind;
  /// Its `addDrawnState` adds all that its `draw` reads: a frame copies what it drew from the frame before while that
  /// state is as it was. Without it, an element is drawn anew in every frame.
  bool addsDrawnState = false;
  /// Of such a kind, it notes every write that may change what it draws (display/field.hpp): its fields that `draw`
  /// reads are Fields or paths, and every call that changes its look otherwise calls `noteWrite`, as does every
  /// `update` of it that does. A stage whose every shown element is of such a kind skips a frame in which nothing was
  /// written, and compares only what was; where one is not, every frame compares all that shows.
  bool notesWrites = false;
  /// Its `draw` reads the state of an element other than itself and the tree below it, as a sibling's `x`: a write
  /// there is noted in that element, not in this one, so every frame compares this one, and its `addDrawnState` adds
  /// what it reads of the other too. Without it, a frame that compares only what was written leaves it as it was.
  bool drawsFromOthers = false;
  /// Its `update` does something that a frame needs only where its `asksForUpdates` says so, as a picture's, a
  /// button's, a plain group's or a text's that sizes no box: the stage updates it only then. Without it, it is
  /// updated before every frame.
  bool updatesWhenAsked = false;
  /// Its `update`, in a frame, says where it leaves the tree otherwise than quiet (`noteNotQuiet`): quiet, the next
  /// frame's update would do nothing, as long as nothing is written in between but a text taken in place as wide as it
  /// was, on the same screen and art, and a stage passes it over. A plain group is quiet, a scroll view at rest and let
  /// go too. Without it, its `update` leaves the tree otherwise than quiet each time it runs.
  bool updatesQuietly = false;
};

template <class>
struct UpdateOf;
template <class C>
struct UpdateOf<void (C::*)(float)> {
  /// The kind that declares the `update`: the type of a pointer to a member names it.
  using Kind = C;
};
/// Whether T states traits of its own, rather than inheriting those of a kind it derives from.
template <class T>
constexpr bool statesTraits = std::is_same_v<typename std::remove_cvref_t<decltype(T::kTraits)>::Of, T>;

/// The traits that hold for an element of kind T. Those of its drawing are those it states, where it states its own:
/// a kind that states none, as one of the game's own derived from a kind of the library, may draw otherwise by any
/// override of its own, and has none. Those of its `update` are those stated by the kind that declares the `update` it
/// has, and none where that kind states none.
template <class T>
constexpr KindTraits<T> traitsOf() {
  using Updating = typename UpdateOf<decltype(&T::update)>::Kind;
  constexpr auto stated = T::kTraits;
  static_assert(!stated.notesWrites || stated.addsDrawnState, "a kind that notes its writes adds its drawn state");
  static_assert(!statesTraits<T> || std::is_same_v<Updating, T> || (!stated.updatesWhenAsked && !stated.updatesQuietly),
                "the traits of an `update` are stated by the kind that declares it");
  KindTraits<T> traits;
  if constexpr (statesTraits<T>) {
    traits.addsDrawnState = stated.addsDrawnState;
    traits.notesWrites = stated.notesWrites;
    traits.drawsFromOthers = stated.drawsFromOthers;
  }
  if constexpr (statesTraits<Updating>) {
    traits.updatesWhenAsked = Updating::kTraits.updatesWhenAsked;
    traits.updatesQuietly = Updating::kTraits.updatesQuietly;
  }
  return traits;
}

}  // namespace display
