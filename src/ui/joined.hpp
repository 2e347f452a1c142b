#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "ui/options.hpp"

namespace ui {

/// Texts, characters and whole numbers strung together, for the tags and paths of a series: `Joined("_btn", i, "_0")`.
/// A `char` is written as the character it is; a number of any other integral type in decimal, by its own type's sign.
/// It stands for a string_view as long as it lives, which as an argument is to the end of the statement.
class Joined {
 public:
  template <class... Parts>
  explicit Joined(const Parts&... parts) {
    (add(parts), ...);
  }

  operator std::string_view() const { return {text_, size_}; }
  operator Face() const { return std::string_view(*this); }

 private:
  /// A literal is copied here whole, in a move or two of a size the compiler knows, and its length is the compiler's
  /// too; any other text and every number of more than a digit go to a call.
  template <std::size_t N>
  [[gnu::always_inline]] void add(const char (&literal)[N]) {
    if (N <= kInlineCopy && N <= sizeof text_ - size_) [[likely]] {
      std::memcpy(text_ + size_, literal, N);
      size_ += std::char_traits<char>::length(literal);
    } else {
      append(std::string_view(literal));
    }
  }
  template <class Part>
  [[gnu::always_inline]] void add(const Part& part) {
    if constexpr (std::is_same_v<Part, char> || std::is_same_v<Part, char8_t>) {
      // A character, not its code: `Joined("_txt", 'A')` is "_txtA".
      append(std::string_view(reinterpret_cast<const char*>(&part), 1));
    } else if constexpr (std::is_integral_v<Part>) {
      static_assert(
          !std::is_same_v<Part, wchar_t> && !std::is_same_v<Part, char16_t> && !std::is_same_v<Part, char32_t>,
          "a wide character has no single byte to join: join its UTF-8 text");
      // A single digit, the most usual number of a series, is one store.
      if (static_cast<unsigned long long>(part) <= 9 && size_ < sizeof text_) {
        text_[size_++] = static_cast<char>('0' + part);
        return;
      }
      // Each number by the sign of its own type, so that the largest unsigned ones are written as they are.
      if constexpr (std::is_unsigned_v<Part> && sizeof(Part) >= sizeof(long long)) {
        if (part > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) [[unlikely]]
          return appendAnyNumber(static_cast<unsigned long long>(part));
      }
      append(static_cast<long long>(part));
    } else {
      append(part);
    }
  }

  static constexpr std::size_t kInlineCopy = 32;

  /// Throws std::length_error beyond the capacity, which is far more than a tag or path needs.
  void append(std::string_view part);
  void append(long long number);
  [[gnu::noinline]] void appendAnyNumber(long long number);
  [[gnu::noinline]] void appendAnyNumber(unsigned long long number);
  [[noreturn]] void throwTooLong(std::string_view part) const;

  std::size_t size_ = 0;
  char text_[120];
};

}  // namespace ui
