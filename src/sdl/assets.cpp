#include "sdl/assets.hpp"

#include <SDL_stdinc.h>
#include <linebreak.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "display/log.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/outlineFont.hpp"

namespace sdl {
namespace {

namespace fs = std::filesystem;

#ifdef __ANDROID__
constexpr bool kHasPackage = true;
#else
constexpr bool kHasPackage = false;
#endif

using Stream = Assets::Stream;

void close(SDL_RWops* stream) { SDL_RWclose(stream); }

/// Throws std::runtime_error for a file that is missing, unreadable or too large.
Stream openFile(const std::string& name) {
  errno = 0;
  Stream stream(SDL_RWFromFile(name.c_str(), "rb"), close);
  if (!stream && (errno == 0 || errno == ENOENT)) throw std::runtime_error("no such file");
  if (!stream) throw std::runtime_error(std::string("unreadable: ") + std::strerror(errno));
  if (Sint64 size = SDL_RWsize(stream.get()); size > Assets::kLargestFile) {
    throw std::runtime_error("a file of " + std::to_string(size >> 20) + " MB, more than the " +
                             std::to_string(Assets::kLargestFile >> 20) + " MB that a file may have");
  }
  return stream;
}

std::string contentsOf(SDL_RWops& stream) {
  std::string bytes;
  Sint64 size = SDL_RWsize(&stream);
  if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  while (std::size_t read = SDL_RWread(&stream, chunk, 1, sizeof chunk)) {
    bytes.append(chunk, read);
    if (std::ssize(bytes) > Assets::kLargestFile) throw std::runtime_error("a file that grows as it is read");
  }
  return bytes;
}

std::string systemFontFile(const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  const char* named = SDL_getenv("FABS_SYSTEM_FONT");
  return named && *named ? named : FABS_SYSTEM_FONT;
}

}  // namespace

Assets::Assets(const fs::path& folder, const std::string& systemFont) {
  if (!folder.empty()) {
    hasArt_ = true;
    isOnDisk_ = fs::is_directory(folder);
    if (isOnDisk_) {
      folder_ = fs::canonical(folder);
    } else if (kHasPackage && folder.is_relative()) {
      folder_ = folder.lexically_normal();
      if (!folder_.has_filename()) folder_ = folder_.parent_path();
    } else {
      throw std::runtime_error(folder.string() + " is not a folder");
    }
  }
  std::string fontFile = systemFontFile(systemFont);
  try {
    Stream stream = openFile(fontFile);
    systemTypeface_ = std::make_unique<OutlineFont>(contentsOf(*stream), nullptr);
  } catch (const std::exception& reason) {
    throw std::runtime_error("the font that stands in for missing ones, " + fontFile + ": " + reason.what() +
                             ". Install it (on Debian the package fonts-wqy-microhei has the usual one), or set "
                             "FABS_SYSTEM_FONT to a TrueType or OpenType font with Chinese characters");
  }
  init_linebreak();
}

void Assets::findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const {
  if (text.empty()) return;
  std::vector<utf32_t> codes(text.begin(), text.end());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", mayBreak.data());
  for (char& each : mayBreak.first(text.size())) each = each == LINEBREAK_ALLOWBREAK || each == LINEBREAK_MUSTBREAK;
}

Assets::Stream Assets::open(std::string_view path) const {
  fs::path file = (folder_ / path).lexically_normal();
  if (isOnDisk_) file = fs::weakly_canonical(file);
  if (fs::path inside = file.lexically_relative(folder_); inside.empty() || *inside.begin() == "..") {
    throw std::runtime_error("lies outside " + folder_.string());
  }
  if (isOnDisk_) checkIsFile(file, path);
  return openFile(file.string());
}

void Assets::checkIsFile(const fs::path& file, std::string_view path) const {
  std::error_code error;
  switch (fs::status(file, error).type()) {
    case fs::file_type::regular:
      return;
    case fs::file_type::not_found:
      if (path.starts_with("assets/") && !fs::is_directory(folder_ / "assets") &&
          !std::exchange(hasSaidThereIsNoAssetsFolder_, true)) {
        display::log("warning: " + folder_.string() +
                     " holds no assets/ folder, so none of the art is there: name the folder that holds it");
      }
      throw std::runtime_error("no such file");
    case fs::file_type::directory:
      throw std::runtime_error("a folder, not a file");
    case fs::file_type::fifo:
      throw std::runtime_error("a FIFO, not a file");
    case fs::file_type::none:
      throw std::runtime_error("unreadable: " + error.message());
    default:
      throw std::runtime_error("not a plain file");
  }
}

std::string Assets::readFile(std::string_view path) { return contentsOf(*open(path)); }

display::Vec Assets::measureImage(std::string_view path) {
  ImageSize size = sdl::measureImage(*open(path));
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

display::Bitmap Assets::decodeImage(std::string_view path) { return sdl::decodeImage(*open(path)); }

std::unique_ptr<display::Typeface> Assets::decodeTypeface(std::string bytes) {
  return std::make_unique<OutlineFont>(std::move(bytes), systemTypeface_.get());
}

}  // namespace sdl
