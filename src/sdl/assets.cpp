#include "sdl/assets.hpp"

#include <SDL_stdinc.h>
#include <fcntl.h>
#include <linebreak.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "display/lineBreaks.hpp"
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

std::string inMebibytes(std::int64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

/// A file that is not there, which an art folder without assets/ may explain.
struct NoSuchFile : std::runtime_error {
  NoSuchFile() : std::runtime_error("no such file") {}
};

/// Opens a file without waiting on it, and checks on the open file, not on its name, what it is: so a FIFO, a folder
/// or a device is refused with one message, whatever was swapped in before it was opened. `isResolved` says that the
/// path holds no link, as it was resolved just before, so that a link swapped in at its end is refused too. Throws
/// std::runtime_error for a file that is missing, unreadable, not a plain file or too large.
Stream openFile(const std::string& name, bool isResolved) {
  int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (isResolved ? O_NOFOLLOW : 0));
  if (descriptor < 0) {
    int error = errno;
    if (error == ENOENT && kHasPackage && fs::path(name).is_relative()) {
      // Inside the app's package, whose files SDL reaches.
      if (Stream packed(SDL_RWFromFile(name.c_str(), "rb"), close); packed) return packed;
    }
    if (error == ENOENT || error == ENOTDIR) throw NoSuchFile();
    if (error == ELOOP && isResolved) throw std::runtime_error("a link that was put in its place as it was read");
    if (error == ENXIO) throw std::runtime_error("a socket, not a file");
    throw std::runtime_error(std::string("unreadable: ") + std::strerror(error));
  }
  struct stat status = {};
  const char* refusal = nullptr;
  if (fstat(descriptor, &status) != 0) {
    refusal = "unreadable";
  } else if (S_ISDIR(status.st_mode)) {
    refusal = "a folder, not a file";
  } else if (S_ISFIFO(status.st_mode)) {
    refusal = "a FIFO, not a file";
  } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    refusal = "a device, not a file";
  } else if (S_ISSOCK(status.st_mode)) {
    refusal = "a socket, not a file";
  } else if (!S_ISREG(status.st_mode)) {
    refusal = "not a plain file";
  }
  std::FILE* file = nullptr;
  if (!refusal) {
    // Reads of a plain file never wait, but a file that is read through stdio had better be blocking.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    file = fdopen(descriptor, "rb");
  }
  if (!file) {
    ::close(descriptor);
    throw std::runtime_error(refusal ? refusal : "unreadable: can't open it as a stream");
  }
  Stream stream(SDL_RWFromFP(file, SDL_TRUE), close);
  if (!stream) {
    std::fclose(file);
    throw std::runtime_error(std::string("unreadable: ") + SDL_GetError());
  }
  if (status.st_size > Assets::kLargestFile) {
    throw std::runtime_error("a file of " + inMebibytes(status.st_size) + ", more than the " +
                             inMebibytes(Assets::kLargestFile) + " that a file may have");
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
    Stream stream = openFile(fontFile, false);
    systemTypeface_ = std::make_unique<OutlineFont>(contentsOf(*stream), nullptr, fontFile);
  } catch (const std::exception& reason) {
    throw std::runtime_error("the font that stands in for missing ones, " + fontFile + ": " + reason.what() +
                             ". Install it (on Debian the package fonts-wqy-microhei has the usual one), or set "
                             "FABS_SYSTEM_FONT to a TrueType or OpenType font with Chinese characters");
  }
  init_linebreak();
}

namespace {

/// What the line breaker is given for a code point that it can't take, in place of it. The library asserts on the
/// regional letters, which it knows of but has no rules for: they break as the ideographs do, as the other pictographs
/// do, and their pairs are kept whole after it. It takes U+FFFF for the end of the text, and asserts if more follows:
/// U+FFFE is unassigned as U+FFFF is, and breaks as it does.
utf32_t forLineBreaker(char32_t code) {
  constexpr char32_t kFirstRegional = 0x1F1E6, kLastRegional = 0x1F1FF, kIdeograph = 0x4E00;
  if (code >= kFirstRegional && code <= kLastRegional) return kIdeograph;
  return code == 0xFFFF ? 0xFFFE : code;
}

}  // namespace

void Assets::findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const {
  if (text.empty()) return;
  std::vector<utf32_t> codes;
  codes.reserve(text.size());
  for (char32_t code : text) codes.push_back(forLineBreaker(code));
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", mayBreak.data());
  for (char& each : mayBreak.first(text.size())) each = each == LINEBREAK_ALLOWBREAK || each == LINEBREAK_MUSTBREAK;
  display::keepCharactersWhole(text, mayBreak);
}

Assets::Stream Assets::open(std::string_view path) const {
  try {
    fs::path file = (folder_ / path).lexically_normal();
    if (isOnDisk_) {
      std::error_code error;  // as a folder on the way is taken away while the path is resolved
      file = fs::weakly_canonical(file, error);
      if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) throw NoSuchFile();
      if (error) throw std::runtime_error("unreadable: " + error.message());
    }
    if (fs::path inside = file.lexically_relative(folder_); inside.empty() || *inside.begin() == "..") {
      throw std::runtime_error("lies outside " + folder_.string());
    }
    return openFile(file.string(), isOnDisk_);
  } catch (const NoSuchFile&) {
    std::error_code ignored;
    if (isOnDisk_ && path.starts_with("assets/") && !fs::is_directory(folder_ / "assets", ignored)) {
      // One line says it for every file of the art.
      if (!std::exchange(hasSaidThereIsNoAssetsFolder_, true)) {
        display::log("warning: " + folder_.string() +
                     " holds no assets/ folder, so none of the art is there: name the folder that holds it");
      }
      throw display::ToldFailure("no such file");
    }
    throw;
  }
}

std::string Assets::readFile(std::string_view path) { return contentsOf(*open(path)); }

display::Vec Assets::measureImage(std::string_view path) {
  ImageSize size = sdl::measureImage(*open(path));
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

display::Bitmap Assets::decodeImage(std::string_view path) { return sdl::decodeImage(*open(path)); }

std::unique_ptr<display::Typeface> Assets::decodeTypeface(std::string_view path, std::string bytes) {
  return std::make_unique<OutlineFont>(std::move(bytes), systemTypeface_.get(), std::string(path));
}

}  // namespace sdl
