// Which element holds each place written, as a frame that compares only what was written last found it, and the count
// of changes that would move or hide what it found: what the ways of a patched frame share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/field.hpp"
#include "display/object.hpp"

namespace display {

/// Which object each of the places last written was found in, under which root, and the objects compared in every
/// frame found on the way; good while no write of an unknown place was taken and nothing began or stopped being
/// compared, so that the objects compared, and so the one that begins nearest before each place, are the same.
struct Found {
  static constexpr std::size_t kKept = std::size_t{2} * writes::kKnown, kEachFrame = 8;
  const Object* root = nullptr;
  std::uint64_t unknownTaken = 0, comparedChanges = 0;
  std::size_t places = 0, eachFrame = 0;
  const void* place[kKept] = {};
  Object* in[kKept] = {};
  Object* comparedEachFrame[kEachFrame] = {};
  bool isWhole = true;  ///< whether every object compared in every frame is among those
};
extern constinit thread_local Found* foundNow;
/// Makes the thread's, where it has none yet.
Found& makeFound();
/// The thread's.
inline Found& foundKept() { return foundNow ? *foundNow : makeFound(); }

/// Counts the objects that began or stopped showing, or whose group draws others of its children.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local std::uint64_t comparedChanges;

}  // namespace display
