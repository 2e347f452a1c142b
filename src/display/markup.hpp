#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/values.hpp"

namespace display {

/// Characters and their colours. One whose colour is not given, or lies beyond `colors`, takes its element's.
struct StyledText {
  std::u32string codes;
  std::vector<Color> colors;
};

/// Reads coloured runs, `<text color='6CFF00'>so</text>`, which may nest. Whatever isn't a well-formed pair of tags
/// stays in the text. Between the tags `&lt;` stands for `<` and `&amp;` for `&`; any other `&` is itself.
StyledText parseMarkup(std::string_view text);
/// The same into `into`, in the room that it has: a text read again and again allocates nothing once it has been read.
void parseMarkup(std::string_view text, StyledText& into);

/// Markup that shows `text` as written, in the colour of the run or element that it is put in, whatever it holds:
/// `<` and `&` become `&lt;` and `&amp;`. For every text that comes from a server or another player, such as a name in
/// a message: `"<text color='FFD200'>" + escapeMarkup(sender) + "</text>: "`.
std::string escapeMarkup(std::string_view text);

}  // namespace display
