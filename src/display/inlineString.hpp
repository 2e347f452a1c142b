#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace display {

/// An owned string that allocates only beyond `Capacity` bytes. Tags and art paths outgrow std::string's own buffer,
/// and a second allocation for each would double the cost of building a tree.
template <std::size_t Capacity>
class InlineString {
 public:
  InlineString() {}  // NOLINT(modernize-use-equals-default): leaves the buffer unwritten
  explicit InlineString(std::string_view text) { assign(text); }
  InlineString(const InlineString& other) { assign(other); }
  /// Takes over a long string's storage, so that growing a table of them copies no text beyond `Capacity` bytes.
  InlineString(InlineString&& other) noexcept { take(other); }
  ~InlineString() { delete[] heap_; }

  InlineString& operator=(const InlineString& other) {
    if (this != &other) assign(other);
    return *this;
  }
  InlineString& operator=(InlineString&& other) noexcept {
    if (this != &other) {
      delete[] heap_;
      take(other);
    }
    return *this;
  }
  InlineString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  std::string_view view() const { return {heap_ ? heap_ : buffer_, size_}; }
  operator std::string_view() const { return view(); }
  bool empty() const { return size_ == 0; }
  bool operator==(std::string_view text) const { return view() == text; }

 private:
  // `text` may lie in this string, so the old storage goes last.
  void assign(std::string_view text) {
    char* heap = text.size() > Capacity ? new char[text.size()] : nullptr;
    std::string_view::traits_type::move(heap ? heap : buffer_, text.data(), text.size());
    delete[] heap_;
    heap_ = heap;
    size_ = text.size();
  }

  void take(InlineString& other) noexcept {
    heap_ = std::exchange(other.heap_, nullptr);
    size_ = std::exchange(other.size_, 0);
    if (!heap_) std::string_view::traits_type::copy(buffer_, other.buffer_, size_);
  }

  char* heap_ = nullptr;
  std::size_t size_ = 0;
  char buffer_[Capacity];
};

using Tag = InlineString<24>;
using Path = InlineString<72>;

}  // namespace display
