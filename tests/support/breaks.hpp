// For tests of where lines may break.
#pragma once

#include <string>
#include <string_view>

#include "display/resources.hpp"

namespace support {

/// The text in UTF-8 with a "|" where a line may end after a character ("中，|文"), as the backend finds it or,
/// without one, the core.
std::string breaksIn(std::u32string_view text, const display::Resources* backend);

}  // namespace support
