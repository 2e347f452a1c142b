#include "ui/joined.hpp"

#include <stdexcept>
#include <string>

namespace ui {

void Joined::append(std::string_view part) {
  if (part.size() > sizeof text_ - size_) {
    throw std::length_error("too long for a tag or path: " + std::string(text_, size_).append(part));
  }
  size_ += part.copy(text_ + size_, part.size());
}

void Joined::append(long long number) { append(std::to_string(number)); }

}  // namespace ui
