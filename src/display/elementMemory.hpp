// Where elements are allocated: each thread keeps the elements that it frees, a bounded number of each size, for the
// next that it builds.
#pragma once

#include <cstddef>

namespace display {

/// Whether a thread keeps the blocks of the elements that it frees for those that it builds next (on at first). A tree
/// frees many elements of one size at once, more than the C library's cache for a thread holds, so that most of them
/// would take its slow path. Each thread keeps at most kElementBytesKept of each size that an element of at most
/// kLargestKeptElement bytes may have, whichever thread allocated them, and gives them all back as it ends; a block
/// of a larger element, or past the bound, goes to `delete` at once. Off, every element is allocated with `new` and
/// freed with `delete` one by one, for a program that watches freed memory (a sanitizer does so anyway); the blocks
/// kept till then stay kept, and are given out again only once it is on.
void keepFreedElements(bool keep);
bool keepsFreedElements();

inline constexpr std::size_t kElementBytesKept = std::size_t{64} << 10;
inline constexpr std::size_t kLargestKeptElement = 512;

}  // namespace display
