#pragma once

#include <SDL_rwops.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "display/resources.hpp"

namespace sdl {

/// Throws std::runtime_error for a path that holds a NUL or another control byte (below 0x20). The system would take
/// the name cut short at its first NUL, so that "assets/..\0a/..\0b/x.png" climbs two folders, and a control byte has
/// no business in a file's name. Every path that the backend and the render open is checked here first.
void checkPathBytes(std::string_view path);

/// The game's art and fonts, read from the folder that holds "assets/". No path leads out of it: each file is opened
/// from the folder, kept open, one name at a time, and never through a link below it, nor "..". Files are read without
/// waiting on them, and each is checked once it is open: only a plain file is read. Inside an app's package SDL reaches
/// them: on Android a relative folder lies there.
///
/// As all Resources, they belong to one thread at a time (display/resources.hpp): a loader thread may make them, read
/// through them and end, and the thread that next asks for art takes them. A game that reads a screen's art ahead
/// overrides the reading functions below, which run on the thread that holds the Assets (examples/readAhead.cpp).
class Assets : public display::Resources {
 public:
  /// No file larger is read: art and fonts are a few MiB.
  static constexpr std::int64_t kLargestFile = 64 << 20;
  using Stream = std::unique_ptr<SDL_RWops, void (*)(SDL_RWops*)>;

  /// Without a folder all art is stand-ins. `systemFont` stands in for missing fonts and characters; by default it is
  /// the file that the environment variable FABS_SYSTEM_FONT names, else the one chosen when the layer was built.
  /// Throws std::runtime_error if the folder or the system font is missing, saying what to install, or can't be opened,
  /// saying why.
  explicit Assets(const std::filesystem::path& folder = {}, const std::string& systemFont = {});

  bool hasArt() const override { return hasArt_; }
  void findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const override;

 protected:
  std::string readFile(std::string_view path) override;
  display::Vec measureImage(std::string_view path) override;
  display::Bitmap decodeImage(std::string_view path) override;
  std::unique_ptr<display::Typeface> decodeTypeface(std::string_view path, std::string bytes) override;
  const display::Typeface& systemTypeface() override { return *systemTypeface_; }
  /// Assets without a folder name each font that a text asks for, once: all are missing.
  bool namesFontsWithoutArt() const override { return true; }

 private:
  /// Throws std::runtime_error for a path that holds a control byte, leads outside the folder or through a link, a
  /// missing file, one that is too large, and saying what the path is if it is not a plain file: a folder, a FIFO, a
  /// device, unreadable.
  Stream open(std::string_view path) const;

  /// The art folder, open for as long as the art is read.
  struct Folder {
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();
    int descriptor = -1;
  };

  Folder folder_;
  std::filesystem::path path_;  ///< the folder's name, for messages and the app's package
  bool hasArt_ = false, isOnDisk_ = false;
  mutable bool hasSaidWhyTheArtIsMissing_ = false;
  std::unique_ptr<display::Typeface> systemTypeface_;
};

}  // namespace sdl
