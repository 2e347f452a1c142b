#pragma once

#include <string_view>

#include "ui/options.hpp"

namespace ui {

/// Texts and whole numbers strung together, for the tags and paths of a series: `Joined("_btn", i, "_0")`. It stands
/// for a string_view as long as it lives, which as an argument is to the end of the statement.
class Joined {
 public:
  template <class... Parts>
  explicit Joined(const Parts&... parts) {
    (append(parts), ...);
  }

  operator std::string_view() const { return {text_, size_}; }
  operator Face() const { return std::string_view(*this); }

 private:
  /// Throws std::length_error beyond the capacity, which is far more than a tag or path needs.
  void append(std::string_view part);
  void append(long long number);
  [[noreturn]] void throwTooLong(std::string_view part) const;

  std::size_t size_ = 0;
  char text_[120];
};

}  // namespace ui
