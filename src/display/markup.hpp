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
/// stays in the text.
StyledText parseMarkup(std::string_view text);

}  // namespace display
