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

/// A run of regional letters that a step back has counted: it begins at `start`, and the text holds regional letters
/// from there up to `end` at least. Empty until a step counts one.
struct RegionalRun {
  std::size_t start = 0, end = 0;
};
/// The same, for a caller that steps back again and again: flags pair a run's letters from where it begins, so a step
/// back inside a run counts the run once and keeps where it begins in `run`, and the steps after take it from there.
/// `run` holds while the text before its `end` stays as it was: an edit from `at` on keeps it as far as `at`
/// (`keptUpTo`).
std::size_t characterStartBefore(std::u32string_view text, std::size_t end, RegionalRun& run);
/// What of `run` holds once the text changes from `at` on.
constexpr RegionalRun keptUpTo(RegionalRun run, std::size_t at) { return {run.start, run.end < at ? run.end : at}; }
/// Where the character that begins at `start` ends; the text's size for its size.
std::size_t characterEndAfter(std::u32string_view text, std::size_t start);

/// Whether a character ends between `before` and `after` whatever stands before them: so a step forward over the
/// characters from `after` on finds them as a step from the start of the text does.
bool partsAlways(char32_t before, char32_t after);

/// Whether `code` is a letter, a digit or a syllable of an alphabet or abugida, an ideograph or a kana, or a pictograph
/// of those that an emoji is made of: the Latin, Greek, Cyrillic, Armenian, Georgian, Hebrew and Arabic letters and
/// digits, those of Devanagari, Bengali, Gurmukhi, Gujarati, Tamil, Telugu, Kannada and Malayalam, of Thai and Lao,
/// Hangul syllables and the leading consonants that begin one written in its letters (U+1100 to U+115F, U+A960 to
/// U+A97C), the ideographs and the full-width letters and digits. No mark, blank, punctuation, sign, joiner, regional
/// letter or skin tone is one, nor a Hangul vowel or final consonant, which a syllable's letters join.
bool isLetterDigitOrPictograph(char32_t code);

/// Whether `code` is a mark of punctuation that a line breaker's rules never look back past for the places after it:
/// one that ends a sentence, opens a bracket or stands for what was left out ("!?([{…—！？（「『【《〈〔：；"), or the
/// signs # * < = > ~.
bool isEndingOrOpeningMark(char32_t code);
/// Whether `code` is a mark of punctuation that closes a bracket or ends a clause (")]}、。，）」』】》〉〕～", the en
/// dash), which the rules read onto a number before it, a hyphen or a letter, but never onto another mark: after one of
/// these or of the marks above it is read alone. A run of such marks, as "！！！", "……" or "。」", holds no place to
/// break at all.
bool isClosingMark(char32_t code);

/// Whether `code` is a full stop, a hyphen or a quotation mark ("\"'-.‐‑‘’“”«»‹›"): both line breakers decide whether
/// a line may end after one from it and the code after it alone, as they do after a letter, whatever stands before it,
/// so that a paragraph of them alone, "......", " - - -" or "“”“”", which holds no letter, is read from near a key.
bool isStopHyphenOrQuotationMark(char32_t code);
/// Whether `code` is a separator or a sign of ASCII that both line breakers read as they read a full stop (", : ; / _
/// | & @ % $ + ^ `"): from it and the code after it alone, whatever stands before it, so that a paragraph of them
/// alone,
/// ",,,,", "a/b/c" or "%%$$", is read from near a key too.
bool isSeparatorOrSign(char32_t code);

/// Whether `code` is a blank other than the space: a tab, a no-break space, the spaces of typography (U+2000 to U+200A,
/// U+202F, U+205F) or the ideographic space. Both line breakers read one from it and the code after it alone, whatever
/// stands before it, so that a paragraph of them is read from near a key. The space is not one: the rules look back
/// past a run of spaces to what stood before it.
bool isBlankButTheSpace(char32_t code);
/// Whether `code` is a sign, symbol or invisible break that both line breakers read from the code before it, and which
/// ends every rule that looks further back: one whose class of breaking holds no rule that looks past it, as the
/// arrows, the mathematical and technical signs, the box drawing, blocks, shapes, stars, suits and dingbats (━ ═ ■ ★ ♥
/// → ∞), the dashes, daggers, bullets and leaders (― ‥ ‧ ⸺), the iteration and sound marks and the middle dot of kana
/// (々 〜 ・ ー ゝ ヽ), the signs of the full-width forms (＃ ＋ － ＝), the currencies and signs of Latin-1 (¢ £ ¥ ° ×
/// ÷), the euro, the reference mark, the soft hyphen, the zero-width space and the word joiner; not their brackets,
/// quotation ornaments and exclamations. Two of them side by side, in any mix, each with the marks, selectors, joiners
/// and spaces after it (`standsInASymbolsPair`), leave each breaker as they would at the start of a text, so that the
/// breaks after them are those of the two and what follows, whatever stood before.
bool isSymbolReadInPairs(char32_t code);
/// Whether `code` goes with the symbol read in pairs before it, as one of the pair: a mark, a variation selector, a
/// joiner or a space.
bool standsInASymbolsPair(char32_t code);
/// Whether a line breaker reads `code` as what it is whatever stands before it, so that what it makes of a run of
/// spaces after it depends on `code` alone: a letter, a digit, a pictograph, a mark of punctuation of those above, a
/// blank but the space, or a line feed. No mark, joiner or control that takes the class of what stands before it is
/// one.
bool isReadAsItself(char32_t code);

/// Whether `code` ends a line wherever it stands: the line feed, the next line (U+0085), and the line and paragraph
/// separators (U+2028, U+2029). A layout breaks its line after each, and none draws.
constexpr bool endsLine(char32_t code) {
  return code == '\n' || (code >= 0x85 && (code == 0x85 || code == 0x2028 || code == 0x2029));
}

/// Whether `code` is among the common code points that no other of them joins: printable ASCII, the letters of Latin-1
/// and Latin Extended-A and -B, the letters and signs of Greek, Cyrillic (but for its own combining marks), Armenian
/// and Georgian, Chinese and Japanese punctuation, kana, the ideographs (planes 2 and 3 whole), Hangul syllables and
/// the full-width forms. Two of them side by side are two characters, though a mark, a joiner or a Hangul letter after
/// one may join it. Inline, so that a loop over a long text passes them without a call.
constexpr bool isPlainCharacter(char32_t code) {
  if (code < 0x3000) {
    if (code < 0x370) return (code >= ' ' && code < 0x7F) || (code >= 0xC0 && code <= 0x24F);
    return (code <= 0x482 || (code >= 0x48A && code <= 0x58F)) || (code >= 0x10A0 && code <= 0x10FF);
  }
  return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) || code <= 0x3029 ||
         (code >= 0x3041 && code <= 0x3096) || (code >= 0x309B && code <= 0x30FF) ||
         (code >= 0xFF01 && code <= 0xFF5E) || (code >= 0xAC00 && code <= 0xD7A3) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

}  // namespace display
