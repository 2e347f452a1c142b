// What a way that takes each place written where the last search found it reads of that search: which element each
// place lies in, the end of the frame drawn at its ends that it last lay in, and the steps looked. The search keeps
// them (display/whereFound.hpp); what is not inline here is defined in display/writtenPlaces.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace display {

class Object;
struct WhereFound;

/// The places that the thread's last search found, as a frame reads them while what it found holds: the same places,
/// each in the element it was found in. A view of the search's own record, for the length of a call that takes no
/// place anew.
class FoundView {
 public:
  /// The thread's, where its last search was of the tree under `top`, what it found holds, and each object compared
  /// in every frame rests as the frame before left it (WhereFound::holdsAtRestFor); else one of no places.
  static FoundView atRestFor(const Object& top);

  /// How many places it holds.
  std::size_t size() const { return places_; }
  /// Where `at` is among them, or size() where it is none of them: looked for from `from` on, and then from the first,
  /// as a frame that writes them in the order found finds each at once (WhereFound::indexOf).
  std::size_t indexOf(const void* at, std::size_t from) {
    if (from < places_ && place_[from] == at) [[likely]] {
      ++*looked_;
      return from;
    }
    return lookFor(at, from);
  }
  /// The element that the one at `index` lies in, null where it lies in none.
  const Object* in(std::size_t index) const { return in_[index]; }
  /// The end of the frame drawn at its ends that the one at `index` last lay in, to read and to keep; past the ends
  /// where it lay in none.
  std::uint8_t& endAt(std::size_t index) { return endAt_[index]; }
  /// The steps looked at to find the places written and the ends they lie in, which a test holds to a few a write.
  std::uint64_t& looked() { return *looked_; }

 private:
  FoundView(WhereFound& found, const void* const* place, Object* const* in, std::uint8_t* endAt, std::size_t places,
            std::uint64_t* looked)
      : found_(&found), place_(place), in_(in), endAt_(endAt), places_(places), looked_(looked) {}
  /// Of indexOf, where `at` is not at `from` (WhereFound::lookFor).
  std::size_t lookFor(const void* at, std::size_t from);

  WhereFound* found_;
  const void* const* place_;
  Object* const* in_;
  std::uint8_t* endAt_;
  std::size_t places_;
  std::uint64_t* looked_;
};

}  // namespace display
