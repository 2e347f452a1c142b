#include "ui/options.hpp"

#include <stdexcept>
#include <string>

namespace ui {

Align::Align(const char* word) {
  std::string_view name = word;
  if (name == "left") {
    fraction = 0;
  } else if (name == "center") {
    fraction = 0.5;
  } else if (name == "right") {
    fraction = 1;
  } else {
    throw std::invalid_argument("align is \"left\", \"center\" or \"right\", not \"" + std::string(name) + "\"");
  }
}

}  // namespace ui
