// The count of writes that a thread notes by their places (display/field.hpp): its type, how many places its own
// storage holds, and the count that says that a write's place is not known. The tables of the places a frame finds are
// sized by these.
#pragma once

#include <cstddef>
#include <cstdint>

namespace display::writes {

/// A count of writes noted, or kUnknown.
using Noted = std::uint16_t;
/// How many places of writes lie in the thread's own storage; the count once a write's place is not known, or more
/// were written than the room grows to; and how many places the room grows to for each element of the largest tree
/// that the thread's frames compared whole.
inline constexpr Noted kKnown = 32, kUnknown = 0xFFFF;
inline constexpr std::size_t kPerElement = 2;

}  // namespace display::writes
