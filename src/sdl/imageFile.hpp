#pragma once

#include <filesystem>
#include <string_view>

#include "display/bitmap.hpp"

namespace sdl {

/// Reads the bytes of a .png or .jpg file. Throws std::runtime_error if they are anything else.
display::Bitmap decodeImage(std::string_view bytes);

/// Throws std::runtime_error, naming the file, if it can't be written.
void writePng(const display::Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace sdl
