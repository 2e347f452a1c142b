// Where one character as the player sees it ends and the next begins: a letter and its accents, or its vowel signs,
// virama and marks in the Indic and South-East Asian scripts, an emoji with its skin tone, its variation selector and
// the emoji joined to it, a flag of two regional letters, a Hangul syllable made of its letters, a return and a line
// feed. As text is drawn without conjuncts, a letter after a virama begins a character of its own. Text is held as code
// points, editing steps over whole characters, and lines that wrap break between them (display/lineBreaks.hpp).
#pragma once

#include <cstddef>
#include <string_view>

namespace display {

/// Where the character that ends at `end` begins; 0 for 0.
std::size_t characterStartBefore(std::u32string_view text, std::size_t end);
/// Where the character that begins at `start` ends; the text's size for its size.
std::size_t characterEndAfter(std::u32string_view text, std::size_t start);

}  // namespace display
