// Where a line may end, by the rules of Chinese text: lines break between any two characters, but no line begins with
// closing punctuation or a mark that belongs to what stands before it ("，。、；：？！）」』…"), none ends with opening
// punctuation ("（「『“"), and a Latin word or number
// stays whole.
#pragma once

#include <span>
#include <string_view>

namespace display {

/// Sets `mayBreak[i]` to whether a line may end after `text[i]`; `mayBreak` is at least as long as `text`.
void findChineseLineBreaks(std::u32string_view text, std::span<char> mayBreak);

/// Clears `mayBreak[i]` wherever a line would end inside one character as the player sees it (display/characters.hpp):
/// a flag, an emoji with its skin tone or the emoji joined to it, a letter with its marks. Every line breaker ends
/// with it.
void keepCharactersWhole(std::u32string_view text, std::span<char> mayBreak);

}  // namespace display
