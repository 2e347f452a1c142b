/*
 * Appends texts and numbers to a fixed buffer, with size_ marking where the next part goes.
 * Numbers from 0 to 99 are written directly while two bytes are free, others through
 * std::to_chars. A part that doesn't fit throws before size_ moves, so what was joined earlier
 * stays whole.
 */
#include "ui/joined.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

#include "display/inlineString.hpp"

namespace ui {

void Joined::append(std::string_view part) {
  // size_ never exceeds the buffer, so the subtraction can't wrap: at 100, a part of 20 bytes fits
  // and one of 21 throws.
  if (part.size() > sizeof text_ - size_) [[unlikely]]
    throwTooLong(part);
  display::copyBytes(text_ + size_, part.data(), part.size());
  size_ += part.size();
}

void Joined::append(long long number) {
  // Most numbers of a series are counts below a hundred: written here, without the general conversion's frame.
  if (number < 0 || number >= 100 || size_ + 2 > sizeof text_) [[unlikely]]
    return appendAnyNumber(number);
  const auto value = static_cast<unsigned>(number);
  if (value < 10) {
    text_[size_++] = static_cast<char>('0' + value);
    return;
  }
  // 42 becomes '4', then '2'.
  text_[size_] = static_cast<char>('0' + value / 10);
  text_[size_ + 1] = static_cast<char>('0' + value % 10);
  size_ += 2;
}

void Joined::appendAnyNumber(long long number) {
  auto [end, error] = std::to_chars(text_ + size_, text_ + sizeof text_, number);
  if (error != std::errc()) throwTooLong(std::to_string(number));
  size_ = static_cast<std::size_t>(end - text_);
}

void Joined::appendAnyNumber(unsigned long long number) {
  auto [end, error] = std::to_chars(text_ + size_, text_ + sizeof text_, number);
  if (error != std::errc()) throwTooLong(std::to_string(number));
  size_ = static_cast<std::size_t>(end - text_);
}

void Joined::throwTooLong(std::string_view part) const {
  throw std::length_error("too long for a tag or path: " + std::string(text_, size_).append(part));
}

}  // namespace ui
