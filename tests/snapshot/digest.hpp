// What both stored snapshots use to keep a thing in a few characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/layout.hpp"

namespace snapshot {

/// The two screens that every factory is kept at.
inline constexpr layout::Screen kScreens[] = {{750, 1334}, {750, 1624}};

inline std::string nameOf(layout::Screen screen) {
  return std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
}

/// FNV-1a: stable across builds and compilers, which is all that is asked of it here.
inline std::uint64_t digestOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
  return hash;
}

inline std::string hex(std::uint64_t value, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int place = digits - 1; place >= 0; --place, value >>= 4) text[place] = "0123456789abcdef"[value & 15];
  return text;
}

}  // namespace snapshot
