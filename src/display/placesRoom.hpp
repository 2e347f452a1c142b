// Room for the places of as many writes as a frame noted, wherever a part of the frame gathers some of them for the
// length of a call; what keeps them from one frame to the next is display/keptPlaces.hpp.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "display/writeCount.hpp"

namespace display {

/// Room for `most` values, each of a place written or of what holds one, as a part of a frame gathers them for the
/// length of a call: on the stack where they are few, as in nearly every frame, and otherwise in room that the thread
/// keeps, taken and given back in turn as calls nest, so that only a frame of more writes than any before allocates.
template <class T>
class ScratchPlaces {
 public:
  static constexpr std::size_t kOnStack = std::size_t{2} * writes::kKnown;

  explicit ScratchPlaces(std::size_t most) {
    if (most > kOnStack) [[unlikely]]
      at_ = borrow(most);
  }
  ~ScratchPlaces() {
    if (at_ != onStack_) --kept().inUse;
  }
  ScratchPlaces(const ScratchPlaces&) = delete;
  ScratchPlaces& operator=(const ScratchPlaces&) = delete;

  T* data() { return at_; }
  T& operator[](std::size_t index) { return at_[index]; }
  std::span<T> first(std::size_t count) { return {at_, count}; }

 private:
  struct Kept {
    std::vector<std::vector<T>> rooms;
    std::size_t inUse = 0;
  };
  static Kept& kept() {
    thread_local Kept rooms;
    return rooms;
  }
  [[gnu::noinline]] static T* borrow(std::size_t most) {
    Kept& all = kept();
    if (all.inUse == all.rooms.size()) all.rooms.emplace_back();
    std::vector<T>& room = all.rooms[all.inUse++];
    if (room.size() < most) room.resize(most);
    return room.data();
  }

  T onStack_[kOnStack];
  T* at_ = onStack_;
};

}  // namespace display
