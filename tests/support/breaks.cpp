/*
 * Has the backend or the core flag each character a line may end after, then writes those flags
 * into the text as bars.
 */
#include "support/breaks.hpp"

#include <vector>

#include "display/lineBreaks.hpp"
#include "display/utf8.hpp"

namespace support {

std::string breaksIn(std::u32string_view text, const display::Resources* backend) {
  std::vector<char> mayBreak(text.size());
  backend ? backend->findLineBreaks(text, mayBreak) : display::findChineseLineBreaks(text, mayBreak);
  std::u32string marked;
  // The last character's flag is ignored: two characters, both flagged, give one bar.
  for (std::size_t i = 0; i < text.size(); ++i)
    marked.append(1, text[i]).append(mayBreak[i] && i + 1 < text.size() ? U"|" : U"");
  return display::encodeUtf8(marked);
}

}  // namespace support
