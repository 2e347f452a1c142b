#include "display/textLayout.hpp"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const display::Typeface font;
  display::TextLayout layout(display::parseMarkup({data, size}), {&font, 20, 50});
  return 0;
}
