// The places of the writes noted on a thread (display/field.hpp): stored as the write is made, each kept once since the
// count last held, and taken by the counts that a frame reads.
#include "display/field.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "display/epoch.hpp"

namespace display {

namespace writes {
[[gnu::tls_model("initial-exec")]] constinit thread_local Noted noted = 0, room = 0, held = 0;
[[gnu::tls_model("initial-exec")]] constinit thread_local const void** places = nullptr;
constinit thread_local std::uint64_t count = 0;

namespace {

/// The room for the first kKnown places, in the thread's own storage; taken at the thread's first write.
[[gnu::tls_model("initial-exec")]] constinit thread_local const void* firstPlaces[kKnown] = {};
/// The most places that the room may grow to.
constinit thread_local std::size_t most = kKnown;

/// How many writes past those looked at the room takes before it looks at them, at first: each is stored as it is made,
/// and at most so many of one place written again lie in a frame's places. Where a look finds every place new, the next
/// looks after twice as many, as far as the room, so that a frame of many places looks at them a few times, not at each
/// few writes.
constexpr Noted kUnlooked = 8;

/// Which places are stored since the count last held, to be found in a few steps whatever their count: a table of
/// slots, two to eight times as many as the room has places, each empty or the index of one stored under the count
/// `count` (its `generation`, in the slot's high half). A slot is looked at from the one that the place's address leads
/// to on, until an empty one; what an index found stands for is read where it points, so a slot left behind as the
/// count is held, or as the places past it are kept once, is passed over and never wrong. Taken up again by the first
/// look of each count, so that the count that takes the writes (`takeNoted`) leaves the table alone. On the heap, made
/// by the thread's first look, as a game loaded as a shared library finds little room in the thread's own storage.
struct Seen {
  static constexpr std::size_t kFirst = 2 * std::size_t{kKnown};
  std::uint64_t count = ~std::uint64_t{0};
  std::uint32_t generation = 0;
  /// The places from `held` on that are stored once each, up to this one; those after it are looked at in turn as the
  /// room next ends.
  Noted checked = 0;
  /// How many writes the room takes past those looked at before it looks again.
  Noted unlooked = kUnlooked;
  /// The places that `places` has room for: as much as the first room, or as the room grown.
  std::size_t capacity = kKnown;
  /// The table of the room grown, or empty for the first room's, `first`.
  std::vector<std::uint32_t> grownSlots;
  std::uint32_t first[kFirst] = {};
};

/// The room grown past kKnown, kept as long as the thread, and what is stored in it. As the thread ends, the first room
/// is taken again, and never grown nor looked at: a write noted then, as an element freed with the thread, stores
/// nothing in what went.
struct Grown {
  std::vector<const void*> at;
  std::unique_ptr<Seen> seen;
  bool isEnding = false;
  /// Whether a count took more writes than `most`; here, where it takes no thread storage of its own.
  bool isOutgrown = false;
  Grown() = default;
  Grown(const Grown&) = delete;
  Grown& operator=(const Grown&) = delete;
  ~Grown() {
    isEnding = true;
    if (!at.empty() && places == at.data()) {
      std::copy_n(at.data(), std::min(noted, kKnown), firstPlaces);
      places = firstPlaces, room = kKnown;
      if (noted > kKnown && noted != kUnknown) noted = kUnknown;
    }
  }
};
thread_local Grown grown;

/// The thread's, made the first time; null as the thread ends, or where there is no memory for it: the room is then
/// the first room, whose places written again in a row are kept once where it is full.
[[gnu::noinline, gnu::cold]] Seen* makeSeen() {
  if (grown.isEnding || places != firstPlaces) return nullptr;
  grown.seen.reset(new (std::nothrow) Seen);
  return grown.seen.get();
}

/// The table in use, to be looked up.
struct Slots {
  std::uint32_t* at;
  std::size_t mask;
  std::uint32_t now;
  /// Of an address times a constant of mixed bits, whose highest bits make the slot that it is first looked for in.
  int shift;

  static Slots of(Seen& seen) {
    const bool isFirst = seen.grownSlots.empty();
    const std::size_t size = isFirst ? Seen::kFirst : seen.grownSlots.size();
    return {isFirst ? seen.first : seen.grownSlots.data(), size - 1, seen.generation << 16U,
            64 - std::countr_zero(size)};
  }

  /// Whether `place` is stored at an index from `from` on and before `end`; where it is not, the table is told that it
  /// is stored at `end` next.
  [[gnu::always_inline]] bool isStored(const void* place, Noted from, Noted end, const void* const* stored) const {
    std::size_t slot =
        static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(place) * 0x9E3779B97F4A7C15ULL >> shift);
    for (std::size_t step = 0; step <= mask; ++step) {
      slot &= mask;
      const std::uint32_t kept = at[slot];
      if ((kept & 0xFFFF0000U) != now) {
        at[slot] = now | end;
        return false;
      }
      const auto index = static_cast<Noted>(kept);
      if (index >= from && index < end && stored[index] == place) return true;
      ++slot;
    }
    // A table of none but slots left behind, as a count held after each of as many writes as its room leaves.
    return false;
  }
};

/// Tells the table of each place stored from `held` on, as it is made anew.
void noteStored(const Slots& slots) {
  std::fill_n(slots.at, slots.mask + 1, 0);
  for (Noted index = held; index < noted; ++index) slots.isStored(places[index], held, index, places);
}

/// Keeps, of the places stored since those looked at, each that is not stored since `held` already, in turn; and looks
/// after fewer writes next where one was written again, or after more where none was.
void keepEachOnce(Seen& seen, const Slots& slots) {
  const Noted from = held, last = noted;
  const void** const stored = places;
  Noted end = std::max(seen.checked, from);
  for (Noted index = end; index < last; ++index) {
    const void* place = stored[index];
    if (!slots.isStored(place, from, end, stored)) stored[end++] = place;
  }
  seen.unlooked = end == last ? static_cast<Noted>(std::min(2 * std::size_t{seen.unlooked}, seen.capacity)) : kUnlooked;
  noted = seen.checked = end;
}

/// Grows the room, full of places each stored once, as far as `most` allows: twice as much at each step, so that a
/// thread grows it a few times at most. False where it may grow no further.
bool grow(Seen& seen) {
  if (seen.capacity >= most) return false;
  const std::size_t grownTo =
      std::min({std::max(2 * seen.capacity, std::size_t{4} * kKnown), most, std::size_t{kUnknown - 1}});
  if (grown.at.size() < grownTo) {
    std::vector<const void*> larger(grownTo);
    std::copy_n(places, noted, larger.data());
    grown.at = std::move(larger);
  } else if (places != grown.at.data()) {
    std::copy_n(places, noted, grown.at.data());
  }
  places = grown.at.data(), seen.capacity = grownTo;
  seen.grownSlots.resize(std::bit_ceil(8 * grownTo));
  noteStored(Slots::of(seen));
  return true;
}

/// Takes the table up for the count now, where its slots stand for an earlier one's: those of 65,535 counts before
/// look as new as the generation comes round again, so then the slots are emptied.
void startCount(Seen& seen) {
  seen.count = count;
  seen.checked = 0;
  seen.unlooked = kUnlooked;
  if (++seen.generation == 0x10000U) [[unlikely]] {
    seen.generation = 1;
    std::ranges::fill(seen.first, 0);
    std::ranges::fill(seen.grownSlots, 0);
  }
}

}  // namespace

void noteBeyondRoom(const void* place) {
  if (room == 0) places = firstPlaces, room = kKnown;
  Seen* const seen = grown.seen ? grown.seen.get() : makeSeen();
  if (!seen) [[unlikely]] {
    // Only the first room, all of it, with no table: a place written again in a row is kept once.
    room = kKnown;
    if (noted >= room) noted = static_cast<Noted>(std::unique(places + held, places + noted) - places);
    if (noted < room) {
      places[noted] = place;
      noted = static_cast<Noted>(noted + 1);
    } else {
      noted = kUnknown;
    }
    return;
  }
  if (seen->count != count) startCount(*seen);
  // The places written since those looked at, each kept once, and then this one, where it is not among them.
  const Slots slots = Slots::of(*seen);
  keepEachOnce(*seen, slots);
  if (!slots.isStored(place, held, noted, places)) {
    if (noted == seen->capacity) {
      if (!grow(*seen)) {
        grown.isOutgrown = true;
        noted = kUnknown;
        return;
      }
      Slots::of(*seen).isStored(place, held, noted, places);
    }
    places[noted] = place;
    noted = seen->checked = static_cast<Noted>(noted + 1);
  }
  room = static_cast<Noted>(std::min(seen->capacity, std::size_t{noted} + seen->unlooked));
}

bool outgrewRoom() { return std::exchange(grown.isOutgrown, false); }

void allowFor(std::size_t elements) {
  most = std::max(most, std::min(kPerElement * elements, std::size_t{kUnknown - 1}));
}

namespace {

/// The places of the last few counts' writes, each under its count: a stage that missed none of them compares only
/// what they wrote. Each keeps room for as many as the thread's room held.
struct Taken {
  std::uint64_t count = 0;
  Noted noted = kUnknown;
  std::vector<const void*> places = std::vector<const void*>(kKnown);
};
constexpr std::size_t kTakenKept = 4;
/// Kept apart from the thread's own storage, which a library that a game loads as it runs has little of.
struct TakenRing {
  Taken at[kTakenKept];
};
constinit thread_local TakenRing* takenNow = nullptr;
thread_local std::unique_ptr<TakenRing> takenOwned;
[[gnu::noinline, gnu::cold]] TakenRing& makeTaken() {
  takenOwned = std::make_unique<TakenRing>();
  return *(takenNow = takenOwned.get());
}
/// Inline, as each count of the writes asks it: the thread's first makes it.
[[gnu::always_inline]] inline TakenRing& taken() {
  if (!takenNow) [[unlikely]]
    return makeTaken();
  return *takenNow;
}

}  // namespace

void takeNoted() {
  if (noted == kUnknown) epoch::happened(epoch::Event::placeUnknown);
  Taken& kept = taken().at[++count % kTakenKept];
  kept.count = count;
  kept.noted = noted;
  if (noted != kUnknown) {
    if (kept.places.size() < noted) [[unlikely]]
      kept.places.resize(std::max(grown.at.size(), std::size_t{kKnown}));
    // Those not yet looked at may hold a place written again in a row, after the count held last: that write again,
    // which the count keeps once, as those before that count stand where what holds them finds them.
    const auto from = std::copy(places, places + held, kept.places.begin());
    const auto end = std::unique_copy(places + held, places + noted, from);
    kept.noted = static_cast<Noted>(end - kept.places.begin());
  }
  noted = held = 0;
  // The next count's writes are looked at after a few: the room ends there, where it has begun.
  room = std::min(room, kUnlooked);
}

}  // namespace writes

namespace {
/// Whether every write noted since `writes::count` stood at `since` with `noted` writes not yet counted `passes`, as
/// `isUnwrittenSince` asks.
template <class Passes>
bool isWrittenOnlySince(std::uint64_t since, writes::Noted noted, Passes passes) {
  using namespace writes;
  // The places noted since, from `noted` on: those not yet counted, after those that one count took then, if any.
  if (writes::noted == kUnknown) return false;
  Noted from = noted;
  if (count != since) {
    const Taken& kept = taken().at[(since + 1) % kTakenKept];
    if (count != since + 1 || kept.count != count || kept.noted == kUnknown || noted > kept.noted) return false;
    for (Noted at = noted; at < kept.noted; ++at) {
      if (!passes(kept.places[at])) return false;
    }
    from = 0;
  }
  if (from > writes::noted) return false;
  for (Noted at = from; at < writes::noted; ++at) {
    if (!passes(places[at])) return false;
  }
  return true;
}
}  // namespace

bool isUnwrittenSince(std::uint64_t since, writes::Noted noted, const void* place) {
  return isWrittenOnlySince(since, noted, [place](const void* written) { return place && written == place; });
}

bool isUnwrittenSince(std::uint64_t since, writes::Noted noted, const void* place,
                      std::span<const void* const> unread) {
  // The places unread are most often those written, in the order they were noted, as the texts of a screen of timers
  // find the others written before them: each is looked for first where the last was found.
  std::size_t next = 0;
  return isWrittenOnlySince(since, noted, [place, unread, &next](const void* written) {
    if (place && written == place) return true;
    if (next < unread.size() && unread[next] == written) return ++next, true;
    return std::ranges::find(unread, written) != unread.end();
  });
}

int countPlacesWritten(std::uint64_t since) {
  using namespace writes;
  if (noted == kUnknown || count - since > kTakenKept) return -1;
  std::size_t found = noted;
  for (std::uint64_t each = since + 1; each <= count; ++each) {
    const Taken& kept = taken().at[each % kTakenKept];
    if (kept.count != each || kept.noted == kUnknown) return -1;
    found += kept.noted;
  }
  return static_cast<int>(found);
}

int placesWritten(std::uint64_t since, std::span<const void*> into) {
  using namespace writes;
  if (noted == kUnknown || count - since > kTakenKept) return -1;
  std::size_t found = 0;
  for (std::uint64_t each = since + 1; each <= count; ++each) {
    const Taken& kept = taken().at[each % kTakenKept];
    if (kept.count != each || kept.noted == kUnknown || found + kept.noted > into.size()) return -1;
    std::copy_n(kept.places.begin(), kept.noted, into.begin() + static_cast<std::ptrdiff_t>(found));
    found += kept.noted;
  }
  // And those noted since the count was last read.
  if (found + noted > into.size()) return -1;
  std::copy(places, places + noted, into.begin() + static_cast<std::ptrdiff_t>(found));
  return static_cast<int>(found + noted);
}

}  // namespace display
