// Where the backend lets lines end, for any text: read as markup and laid out at two widths, and taken as 32-bit code
// points of any value, as a caller of the line breaker may hand it. Keeping characters whole leaves a break after each
// character as drawn, wherever it ends, and none inside one.
#include "display/lineBreaks.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "display/characters.hpp"
#include "display/markup.hpp"
#include "display/textLayout.hpp"
#include "sdl/assets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const sdl::Assets backend;  // the resources in use, with the line breaker that texts of a width call
  static const display::Typeface font;
  for (float width : {1.0F, 50.0F}) display::TextLayout layout(display::parseMarkup({data, size}), {&font, 20, width});
  std::u32string codes(size / sizeof(char32_t), 0);
  std::memcpy(codes.data(), data, codes.size() * sizeof(char32_t));
  std::vector<char> mayBreak(codes.size());
  backend.findLineBreaks(codes, mayBreak);
  mayBreak.assign(codes.size(), 1);
  display::keepCharactersWhole(codes, mayBreak);
  for (std::size_t start = 0; start < codes.size();) {
    const std::size_t end = display::characterEndAfter(codes, start);
    for (std::size_t i = start; i < end; ++i) {
      if (mayBreak[i] != (i + 1 == end)) __builtin_trap();
    }
    start = end;
  }
  return 0;
}
