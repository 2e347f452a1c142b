// Any bytes as markup, laid out; and as a text put into markup escaped, which shows as written in one colour.
#include <cstdlib>

#include "display/textLayout.hpp"
#include "display/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const display::Typeface font;
  const std::string_view text{data, size};
  display::TextLayout layout(display::parseMarkup(text), {&font, 20, 50});
  const display::StyledText escaped = display::parseMarkup(display::escapeMarkup(text));
  if (escaped.codes != display::decodeUtf8(text)) std::abort();
  for (const display::Color& color : escaped.colors) {
    if (color.isGiven) std::abort();
  }
  return 0;
}
