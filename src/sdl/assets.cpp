#include "sdl/assets.hpp"

#include <linebreak.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "sdl/imageFile.hpp"
#include "sdl/outlineFont.hpp"

namespace sdl {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
  if (!fs::is_regular_file(file)) throw std::runtime_error("no such file");
  std::string bytes(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("can't be read");
  }
  return bytes;
}

}  // namespace

Assets::Assets(const fs::path& folder) {
  if (!folder.empty()) {
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
    folder_ = fs::canonical(folder);
  }
  try {
    systemTypeface_ = std::make_unique<OutlineFont>(contentsOf(FABS_SYSTEM_FONT), nullptr);
  } catch (const std::exception& reason) {
    throw std::runtime_error(std::string("the system font " FABS_SYSTEM_FONT ": ") + reason.what());
  }
  init_linebreak();
}

void Assets::findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const {
  if (text.empty()) return;
  std::vector<utf32_t> codes(text.begin(), text.end());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", mayBreak.data());
  for (char& each : mayBreak.first(text.size())) each = each == LINEBREAK_ALLOWBREAK || each == LINEBREAK_MUSTBREAK;
}

std::string Assets::readFile(std::string_view path) {
  fs::path file = fs::weakly_canonical(folder_ / path);
  if (std::ranges::mismatch(folder_, file).in1 != folder_.end()) {
    throw std::runtime_error("lies outside " + folder_.string());
  }
  return contentsOf(file);
}

display::Bitmap Assets::decodeImage(std::string_view bytes) { return sdl::decodeImage(bytes); }

std::unique_ptr<display::Typeface> Assets::decodeTypeface(std::string bytes) {
  return std::make_unique<OutlineFont>(std::move(bytes), systemTypeface_.get());
}

}  // namespace sdl
