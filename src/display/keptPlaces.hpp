// Room for the places written since a count, kept from one frame to the next by what keeps them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "display/field.hpp"

namespace display {

/// Room for the places written since a count, kept by what keeps them from one frame to the next: kInside of them in
/// itself, and more on the heap once a frame writes more.
class KeptPlaces {
 public:
  static constexpr std::size_t kInside = std::size_t{2} * writes::kKnown;

  /// Room for `most`, the places before kept where they fit.
  std::span<const void*> room(std::size_t most) {
    if (most <= kInside) return {inside_, kInside};
    if (more_.size() < most) more_.resize(most);
    return more_;
  }
  /// The places `room` last gave room for, where `most` fitted inside or not.
  const void* const* data(std::size_t most) const { return most <= kInside ? inside_ : more_.data(); }

 private:
  const void* inside_[kInside];
  std::vector<const void*> more_;
};

}  // namespace display
