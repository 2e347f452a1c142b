#include "sdl/assets.hpp"

#include <SDL_stdinc.h>
#include <fcntl.h>
#include <linebreak.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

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

/// Something that is there in a file's place but is no file to read (a folder, a FIFO, a device), or a name that no
/// file is opened by: no install mends it.
struct NoFileToRead : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Takes an open file and checks on it, not on its name, what it is: so a FIFO, a folder or a device is refused with
/// one message, whatever was swapped in before it was opened. Throws std::runtime_error for a file that is not a plain
/// file or is too large; the descriptor is closed then.
Stream streamOf(int descriptor) {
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
    if (refusal) throw NoFileToRead(refusal);
    throw std::runtime_error("unreadable: can't open it as a stream");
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

/// What errno says of a file that could not be opened, and what stands behind a want of descriptors.
std::string whyNotOpened(int error) {
  std::string why = std::strerror(error);
  if (error == EMFILE) why += ": the process has as many open as it may (ulimit -n)";
  if (error == ENFILE) why += ": the system has as many open as it may";
  return why;
}

/// A file that is there, or may be, but could not be opened: no want of the file, which installing it would mend.
struct Unopened : std::runtime_error {
  explicit Unopened(int error) : std::runtime_error("unreadable: " + whyNotOpened(error)) {}
};

/// Why a file could not be opened, as errno says. Throws NoSuchFile for one that is not there.
[[noreturn]] void refuse(int error) {
  if (error == ENOENT || error == ENOTDIR) throw NoSuchFile();
  if (error == ENXIO) throw NoFileToRead("a socket, not a file");
  throw Unopened(error);
}

/// A link met on the way to a file, `part` being the path up to it, or empty if it is the file's own name.
struct ThroughALink : std::runtime_error {
  explicit ThroughALink(const std::string& part)
      : std::runtime_error(part.empty() ? "a link, and no art is read through a link: put a copy of the file in its "
                                          "place, or a hard link to it"
                                        : part +
                                              " is a link, and no art is read through a link: put a copy of the "
                                              "folder in its place"),
        part(part) {}
  std::string part;
};

/// Opens `inside`, a path of plain names, from the folder `from`, one name at a time: a folder on the way, or the file,
/// that is a link is never followed, however it was swapped in, and neither is "..". So the file lies inside `from`.
/// Each folder on the way is opened as a path alone, which needs no right to list it.
Stream openBeneath(int from, const fs::path& inside) {
  std::vector<std::string> names;
  for (const fs::path& name : inside) {
    if (!name.empty() && name != ".") names.push_back(name.string());
  }
  if (names.empty()) names.emplace_back(".");  // the folder itself, refused as one
  struct Reached {                             // the folder reached, once past `from`
    int descriptor = -1;
    Reached() = default;
    Reached(const Reached&) = delete;
    Reached& operator=(const Reached&) = delete;
    ~Reached() { take(-1); }
    void take(int next) {
      if (descriptor >= 0) ::close(descriptor);
      descriptor = next;
    }
  } reached;
  std::string walked;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    walked += (i == 0 ? "" : "/") + names[i];
    int folder = reached.descriptor >= 0 ? reached.descriptor : from;
    // What the name held as it was opened, a link included, is told by the descriptor, not by the name again.
    int next = openat(folder, names[i].c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) refuse(errno);
    struct stat status = {};
    if (fstat(next, &status) != 0 || !S_ISDIR(status.st_mode)) {
      ::close(next);
      if (S_ISLNK(status.st_mode)) throw ThroughALink(walked);
      throw NoSuchFile();
    }
    reached.take(next);
  }
  int folder = reached.descriptor >= 0 ? reached.descriptor : from;
  int descriptor = openat(folder, names.back().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ELOOP) throw ThroughALink("");
    refuse(errno);
  }
  return streamOf(descriptor);
}

/// Opens a file by its name, as the stand-in font and the art in an app's package are: inside the package, whose files
/// SDL reaches, a relative name that is not on disk.
Stream openNamed(const std::string& name) {
  try {
    checkPathBytes(name);
  } catch (const std::runtime_error& refused) {
    throw NoFileToRead(refused.what());
  }
  int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    int error = errno;
    if (error == ENOENT && kHasPackage && fs::path(name).is_relative()) {
      if (Stream packed(SDL_RWFromFile(name.c_str(), "rb"), close); packed) return packed;
    }
    refuse(error);
  }
  return streamOf(descriptor);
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

void checkPathBytes(std::string_view path) {
  auto control = std::ranges::find_if(path, [](char byte) { return static_cast<unsigned char>(byte) < 0x20; });
  if (control == path.end()) return;
  throw std::runtime_error(*control == '\0' ? "a name that holds a NUL byte, which no file is opened by"
                                            : "a name that holds a control byte, which no file is opened by");
}

Assets::Assets(const fs::path& folder, const std::string& systemFont) {
  if (!folder.empty()) {
    hasArt_ = true;
    try {
      checkPathBytes(folder.native());
    } catch (const std::exception& reason) {
      throw std::runtime_error("the art folder " + display::printable(folder.native()) + ": " + reason.what());
    }
    // The folder as named, links and all: that is the user's choice. Below it no link is followed.
    folder_.descriptor = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    int error = errno;
    isOnDisk_ = folder_.descriptor >= 0;
    std::error_code unresolved;
    if (isOnDisk_) {
      path_ = fs::canonical(folder, unresolved);
      if (unresolved) path_ = fs::absolute(folder).lexically_normal();
    } else if (error != ENOENT && error != ENOTDIR) {
      throw std::runtime_error("can't open the art folder " + folder.string() + ": " + whyNotOpened(error));
    } else if (kHasPackage && folder.is_relative()) {
      path_ = folder.lexically_normal();
      if (!path_.has_filename()) path_ = path_.parent_path();
    } else {
      throw std::runtime_error(folder.string() + " is not a folder");
    }
  }
  std::string fontFile = systemFontFile(systemFont), shownFile = display::printable(fontFile);
  try {
    Stream stream = openNamed(fontFile);
    systemTypeface_ = std::make_unique<OutlineFont>(contentsOf(*stream), nullptr, fontFile);
  } catch (const Unopened& reason) {  // there, perhaps, and no install mends it
    throw std::runtime_error("the font that stands in for missing ones, " + shownFile + ": " + reason.what());
  } catch (const NoFileToRead& reason) {
    throw std::runtime_error("the font that stands in for missing ones, " + shownFile + ": " + reason.what());
  } catch (const std::exception& reason) {
    throw std::runtime_error("the font that stands in for missing ones, " + shownFile + ": " + reason.what() +
                             ". Install it (on Debian the package fonts-wqy-microhei has the usual one), or set "
                             "FABS_SYSTEM_FONT to a TrueType or OpenType font with Chinese characters");
  }
  init_linebreak();
}

Assets::Folder::~Folder() {
  if (descriptor >= 0) ::close(descriptor);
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
  // Once said, for every file of the art: the folder holds no assets/, or only a link of that name.
  auto sayOnce = [this](const std::string& what) {
    if (!std::exchange(hasSaidWhyTheArtIsMissing_, true)) display::log("warning: " + what);
    throw display::ToldFailure("no such file");
  };
  try {
    checkPathBytes(path);  // before the path is read as names
    fs::path inside = (path_ / path).lexically_normal().lexically_relative(path_);
    if (inside.empty() || *inside.begin() == "..") throw std::runtime_error("lies outside " + path_.string());
    if (!isOnDisk_) return openNamed((path_ / inside).string());
    return openBeneath(folder_.descriptor, inside);
  } catch (const ThroughALink& link) {
    if (link.part == "assets" && path.starts_with("assets/")) {
      sayOnce(path_.string() +
              "/assets is a link, and no art is read through a link: name a folder whose assets/ is a folder");
    }
    throw;
  } catch (const NoSuchFile&) {
    struct stat status = {};
    if (isOnDisk_ && path.starts_with("assets/") &&
        !(fstatat(folder_.descriptor, "assets", &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode))) {
      sayOnce(path_.string() + " holds no assets/ folder, so none of the art is there: name the folder that holds it");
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
