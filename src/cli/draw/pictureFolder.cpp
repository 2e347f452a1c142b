#include "cli/draw/pictureFolder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "display/log.hpp"
#include "sdl/assets.hpp"
#include "sdl/imageFile.hpp"

namespace cli {
namespace {

namespace fs = std::filesystem;

/// A descriptor that is closed with its owner.
class Owned {
 public:
  explicit Owned(int descriptor = -1) : descriptor_(descriptor) {}
  Owned(Owned&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Owned& operator=(Owned&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~Owned() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

[[noreturn]] void fail(const fs::path& what, int error) {
  throw std::runtime_error(what.string() + ": " + std::strerror(error));
}

/// The folder `below` inside `root`, reached one name at a time and made where it is missing if `make`; an empty
/// descriptor if it is missing and not to be made. Throws std::runtime_error naming a folder on the way that is a link,
/// or no folder, or can't be made or opened.
Owned reach(int root, const fs::path& rootPath, const fs::path& below, bool make) {
  sdl::checkPathBytes(below.native());
  Owned folder(fcntl(root, F_DUPFD_CLOEXEC, 0));
  if (!folder) fail(rootPath, errno);
  fs::path walked = rootPath;
  for (const fs::path& part : below) {
    if (part.empty() || part == ".") continue;
    walked /= part;
    if (part == "..") throw std::runtime_error(walked.string() + " leads out of the folder");
    if (make && mkdirat(folder.get(), part.c_str(), 0777) != 0 && errno != EEXIST) fail(walked, errno);
    // What the name held as it was opened is told by the descriptor, a link included, never by the name again.
    Owned held(openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!held && errno == ENOENT && !make) return Owned();
    if (!held) fail(walked, errno);
    struct stat status = {};
    if (fstat(held.get(), &status) != 0) fail(walked, errno);
    if (S_ISLNK(status.st_mode)) {
      throw std::runtime_error(walked.string() + " is a link, and no picture is written through a link");
    }
    if (!S_ISDIR(status.st_mode)) throw std::runtime_error(walked.string() + " is not a folder");
    Owned next(openat(held.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!next) fail(walked, errno);
    folder = std::move(next);
  }
  return folder;
}

/// 0 once all of `bytes` is written, else the error.
int writeAll(int file, std::string_view bytes) {
  for (std::size_t written = 0; written < bytes.size();) {
    ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
    if (count > 0) written += static_cast<std::size_t>(count);
    if (count < 0 && errno != EINTR) return errno;
    if (count == 0) return EIO;
  }
  return 0;
}

/// Gives the unnamed file `file` the name `name` in `folder`: 0 once it has it, else the error, EEXIST if the name is
/// taken. Through /proc, which needs no privilege, or else by the descriptor itself, which may.
int link(int file, int folder, const std::string& name) {
  std::string byNumber = "/proc/self/fd/" + std::to_string(file);
  if (linkat(AT_FDCWD, byNumber.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  if (linkat(file, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return errno;
}

/// A name of its own beside `name`, which PictureFolder::isPartialName knows.
std::string partialNameFor(const std::string& name) { return "." + name + "." + sdl::uniqueName() + ".partial"; }

bool isSameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Puts the whole file `file` in `name`'s place through a name of its own, which it has for a moment only; `give`
/// gives it that name, and returns 0 or the error, EEXIST if the name is taken. 0 or the error.
template <class Give>
int putInPlace(int folder, const std::string& name, Give give) {
  for (int tries = 0;; ++tries) {
    std::string partial = partialNameFor(name);
    if (int error = give(partial); error != 0) {
      if (error == EEXIST && tries < 100) continue;
      return error;
    }
    if (renameat(folder, partial.c_str(), folder, name.c_str()) == 0) return 0;
    int error = errno;
    unlinkat(folder, partial.c_str(), 0);
    return error;
  }
}

/// Writes `bytes` to a file made unnamed in `folder`, and names it `name`. 0 or the error; -1 if the file system makes
/// no unnamed files, or they can't be named.
int writeUnnamed(int folder, const std::string& name, std::string_view bytes) {
  Owned file(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!file) return -1;
  // Held while it has a name of its own, so that no render that clears leftovers takes it for one.
  flock(file.get(), LOCK_EX);
  if (int error = writeAll(file.get(), bytes); error != 0) return error;
  // A picture that is not there yet appears at once; one that is, is replaced.
  if (int error = link(file.get(), folder, name); error != EEXIST) return error == 0 ? 0 : -1;
  return putInPlace(folder, name, [&](const std::string& partial) { return link(file.get(), folder, partial); });
}

/// Writes `bytes` to a file made under a name of its own in `folder`, and renames it `name`. 0 or the error.
int writeNamed(int folder, const std::string& name, std::string_view bytes) {
  Owned file;
  return putInPlace(folder, name, [&](const std::string& partial) {
    file = Owned(openat(folder, partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) return errno;
    // Locked before it is written; were it cleared as a leftover in the moment before, it is made anew.
    struct stat opened = {}, named = {};
    flock(file.get(), LOCK_EX);
    if (fstat(file.get(), &opened) != 0 || fstatat(folder, partial.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !isSameFile(opened, named)) {
      return EEXIST;
    }
    int error = writeAll(file.get(), bytes);
    if (error != 0) unlinkat(folder, partial.c_str(), 0);
    return error == EEXIST ? EIO : error;
  });
}

}  // namespace

PictureFolder::PictureFolder(const fs::path& out) : path_(out) {
  clock_gettime(CLOCK_REALTIME, &opened_);
  try {
    sdl::checkPathBytes(out.native());
  } catch (const std::exception& reason) {
    throw std::runtime_error("can't write to " + display::printable(out.native()) + ": " + reason.what());
  }
  std::error_code error;
  fs::create_directories(out, error);
  descriptor_ = ::open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    throw std::runtime_error("can't write to " + out.string() + ": " +
                             (error ? error.message() : std::strerror(errno)));
  }
}

PictureFolder::~PictureFolder() { ::close(descriptor_); }

void PictureFolder::write(const fs::path& below, const std::string& name, std::string_view bytes) const {
  fs::path file = path_ / below / name;
  try {
    // A signal that ends the program waits until the file is in its place or gone.
    sdl::EndingSignalsHeld held;
    sdl::checkPathBytes(name);
    Owned folder = reach(descriptor_, path_, below, true);
    int error = writeUnnamed(folder.get(), name, bytes);
    if (error < 0) error = writeNamed(folder.get(), name, bytes);
    if (error != 0) throw std::runtime_error(std::strerror(error));
  } catch (const std::exception& reason) {
    throw std::runtime_error("can't write " + display::printable(file.native()) + ": " + reason.what());
  }
}

int PictureFolder::clearLeftovers(const fs::path& below) const {
  Owned folder;
  try {
    folder = reach(descriptor_, path_, below, false);
  } catch (const std::exception&) {
    return 0;  // a write there says what is wrong
  }
  int listed = folder ? fcntl(folder.get(), F_DUPFD_CLOEXEC, 0) : -1;
  DIR* list = listed >= 0 ? fdopendir(listed) : nullptr;  // which owns it then
  if (!list) {
    if (listed >= 0) ::close(listed);
    return 0;
  }
  int cleared = 0;
  while (const dirent* entry = readdir(list)) {
    if (!isPartialName(entry->d_name)) continue;
    Owned file(openat(folder.get(), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened = {}, named = {};
    if (!file || fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != geteuid()) continue;
    // A write that is alive holds its file locked.
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (fstatat(folder.get(), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && isSameFile(opened, named) &&
        unlinkat(folder.get(), entry->d_name, 0) == 0) {
      ++cleared;
    }
  }
  closedir(list);
  return cleared;
}

namespace {

/// The PNG file of this user's that `name` holds in `folder`, if it is one, and its status; else an empty descriptor.
Owned openPicture(int folder, const std::string& name, struct stat& status) {
  Owned file(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid())
    return Owned();
  constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
  char start[kPngSignature.size()] = {};
  if (pread(file.get(), start, sizeof start, 0) != sizeof start ||
      std::string_view(start, sizeof start) != kPngSignature) {
    return Owned();
  }
  return file;
}

bool isBefore(const timespec& one, const timespec& other) {
  return one.tv_sec < other.tv_sec || (one.tv_sec == other.tv_sec && one.tv_nsec < other.tv_nsec);
}

}  // namespace

bool PictureFolder::removeStale(const fs::path& below, const std::string& name) const {
  Owned folder;
  try {
    folder = reach(descriptor_, path_, below, false);
  } catch (const std::exception&) {
    return false;  // nothing of ours lies beyond a link or what is no folder
  }
  struct stat opened = {}, named = {};
  Owned file = folder ? openPicture(folder.get(), name, opened) : Owned();
  if (!file || !isBefore(opened.st_mtim, opened_)) return false;
  // Still the file that was read, not one put in its place meanwhile.
  return fstatat(folder.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && isSameFile(opened, named) &&
         unlinkat(folder.get(), name.c_str(), 0) == 0;
}

bool PictureFolder::isFresh(const fs::path& below, const std::string& name) const {
  Owned folder;
  try {
    folder = reach(descriptor_, path_, below, false);
  } catch (const std::exception&) {
    return false;
  }
  struct stat opened = {};
  return folder && openPicture(folder.get(), name, opened) && !isBefore(opened.st_mtim, opened_);
}

bool PictureFolder::isPartialName(std::string_view name) {
  constexpr std::string_view kEnd = ".partial";
  constexpr std::size_t kUnique = 12;
  if (!name.starts_with('.') || !name.ends_with(kEnd) || name.size() < 1 + 1 + 1 + kUnique + kEnd.size()) return false;
  std::string_view unique = name.substr(name.size() - kEnd.size() - kUnique, kUnique);
  return name[name.size() - kEnd.size() - kUnique - 1] == '.' &&
         unique.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") == unique.npos;
}

}  // namespace cli
