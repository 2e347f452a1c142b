#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "display/field.hpp"

namespace display {

namespace copying {

template <std::size_t Width, std::size_t Count>
std::size_t offsetOf(std::size_t word, std::size_t size) {
  return word < Count / 2 ? word * Width : size - (Count - word) * Width;
}

/// For `Width * Count / 2 <= size <= Width * Count`: the first half of the words from the front, the rest up to the
/// end, all read before any is written.
template <std::size_t Width, std::size_t Count>
void copyWords(char* to, const char* from, std::size_t size) {
  char words[Count][Width];
  for (std::size_t i = 0; i < Count; ++i) std::memcpy(words[i], from + offsetOf<Width, Count>(i, size), Width);
  for (std::size_t i = 0; i < Count; ++i) std::memcpy(to + offsetOf<Width, Count>(i, size), words[i], Width);
}

}  // namespace copying

/// Copies `size` bytes as memmove does. Most tags and paths are short: a few moves of overlapping words copy them
/// without a call. Every word is read before any is written, so that `from` may overlap `to`.
/// The sizes are split in halves rather than tried from the largest down: a tag of 8 to 15 bytes, the usual one, is
/// reached after two tests, and a path of 33 to 64 after three.
[[gnu::always_inline]] inline void copyBytes(char* to, const char* from, std::size_t size) {
  using copying::copyWords;
  if (size >= 16) {
    if (size <= 32) {
      copyWords<16, 2>(to, from, size);
    } else if (size <= 64) {
      copyWords<16, 4>(to, from, size);
    } else {
      std::memmove(to, from, size);
    }
  } else if (size >= 8) {
    copyWords<8, 2>(to, from, size);
  } else if (size >= 4) {
    copyWords<4, 2>(to, from, size);
  } else if (size > 0) {
    const char first = from[0], middle = from[size / 2], last = from[size - 1];
    to[0] = first;
    to[size / 2] = middle;
    to[size - 1] = last;
  }
}

/// An owned string that allocates only beyond `Capacity` bytes. Tags and art paths outgrow std::string's own buffer,
/// and a second allocation for each would double the cost of building a tree. A long string keeps the pointer to its
/// text and the room there in the buffer, and the size says which it is, so that every element pays only the buffer
/// and four bytes. A long text written over one of about its length, as a long countdown is each second, takes the room
/// of the one before.
template <std::size_t Capacity>
class InlineString {
  static_assert(Capacity >= sizeof(char*) + sizeof(std::uint32_t), "a long string keeps its pointer and room inline");

 public:
  /// The most bytes that it holds inline.
  static constexpr std::size_t kCapacity = Capacity;

  InlineString() {}  // NOLINT(modernize-use-equals-default): leaves the buffer unwritten
  explicit InlineString(std::string_view text) { assign(text); }
  InlineString(const InlineString& other) { assign(other); }
  /// Takes over a long string's storage, so that growing a table of them copies no text beyond `Capacity` bytes.
  InlineString(InlineString&& other) noexcept { take(other); }
  ~InlineString() {
    if (isLong()) delete[] heap();
  }

  // Assigning one notes a write (display/field.hpp): an element's path or font is one.
  InlineString& operator=(const InlineString& other) {
    if (this != &other) assign(other);
    noteWrite(this);
    return *this;
  }
  InlineString& operator=(InlineString&& other) noexcept {
    if (this != &other) {
      if (isLong()) delete[] heap();
      take(other);
    }
    noteWrite(this);
    return *this;
  }
  InlineString& operator=(std::string_view text) {
    assign(text);
    noteWrite(this);
    return *this;
  }

  /// Assigns it and notes nothing: for a caller that notes a write that covers this one, in its next store.
  void assignWithoutNoting(std::string_view text) { assign(text); }
  /// The same, where it is empty and `text` fits inline, as a tag given to an element inserted for the first time.
  void assignOverEmpty(std::string_view text) {
    copyBytes(buffer_, text.data(), text.size());
    size_ = static_cast<std::uint32_t>(text.size());
  }

  std::string_view view() const { return {isLong() ? heap() : buffer_, size_}; }
  operator std::string_view() const { return view(); }
  bool empty() const { return size_ == 0; }
  bool operator==(std::string_view text) const { return view() == text; }

 private:
  bool isLong() const { return size_ > Capacity; }
  char* heap() const {
    char* text = nullptr;
    std::memcpy(&text, buffer_, sizeof text);
    return text;
  }
  std::uint32_t room() const {
    std::uint32_t room = 0;
    std::memcpy(&room, buffer_ + sizeof(char*), sizeof room);
    return room;
  }

  // `text` may lie in this string, so the old storage goes last, and a long string's pointer is read before the
  // buffer that holds it is written.
  void assign(std::string_view text) {
    // The usual case, short over short, laid out to take no branch.
    if (text.size() <= Capacity && !isLong()) [[likely]] {
      copyBytes(buffer_, text.data(), text.size());
      size_ = static_cast<std::uint32_t>(text.size());
      return;
    }
    assignAny(text);
  }
  void assignAny(std::string_view text) {
    if (text.size() > UINT32_MAX) throw std::length_error("a string of more than 4 GB");
    char* old = isLong() ? heap() : nullptr;
    if (old && text.size() > Capacity && text.size() <= room() && text.size() > room() / 2) {
      std::memmove(old, text.data(), text.size());
      size_ = static_cast<std::uint32_t>(text.size());
      return;
    }
    if (text.size() > Capacity) {
      char* fresh = new char[text.size()];
      std::string_view::traits_type::copy(fresh, text.data(), text.size());
      const auto room = static_cast<std::uint32_t>(text.size());
      std::memcpy(buffer_, &fresh, sizeof fresh);
      std::memcpy(buffer_ + sizeof fresh, &room, sizeof room);
    } else {
      copyBytes(buffer_, text.data(), text.size());
    }
    delete[] old;
    size_ = static_cast<std::uint32_t>(text.size());
  }

  // A long string's pointer and room move over with the first bytes of the buffer.
  void take(InlineString& other) noexcept {
    size_ = other.size_;
    std::memcpy(buffer_, other.buffer_, isLong() ? sizeof(char*) + sizeof(std::uint32_t) : size_);
    other.size_ = 0;
  }

  char buffer_[Capacity];
  std::uint32_t size_ = 0;
};

/// 20 bytes hold all but a few of the catalog's tags, and leave an element of 136 bytes.
using Tag = InlineString<20>;
using Path = InlineString<72>;

}  // namespace display
