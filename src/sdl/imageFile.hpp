#pragma once

#include <SDL_rwops.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

#include "display/bitmap.hpp"

namespace sdl {

/// No picture is larger than this a side, nor has more pixels than this in all. Every phone GPU holds a texture of
/// 4096 x 4096, and a phone's screen has under 2 million pixels, so larger art is a mistake. At 32 MiB decoded, a
/// picture leaves room for the rest of a render, and for the decoder's own needs, within 300 MiB.
inline constexpr int kLargestSide = 4096;
inline constexpr std::int64_t kMostPixels = std::int64_t{kLargestSide} * kLargestSide / 2;
/// No chunk of a PNG may be longer than this, nor unpack to more. Those that are not drawn are passed over unread.
inline constexpr std::size_t kLongestPngChunk = 8 << 20;
/// No progressive JPEG may come in more scans than this. Each passes over the whole picture (at the largest size, 199
/// took 0.4 s), and encoders write ten or a dozen, so with the budget of a screen's pictures (sdl::TextureCache) this
/// bounds the time that a screen takes to open.
inline constexpr int kMostJpegScans = 100;

struct ImageSize {
  int width = 0, height = 0;
};

/// Reads a PNG's or a JPEG's header and no further. Throws std::runtime_error, saying why, if the stream holds
/// neither, or a picture larger than `largestSide` or with more than kMostPixels.
ImageSize measureImage(SDL_RWops& stream, int largestSide = kLargestSide);

/// Decodes a .png or .jpg file straight into pixels, checking its size from the header first. Throws
/// std::runtime_error, saying why, for anything else, for a larger picture, and for one that is cut short or corrupt.
/// The decoders' own complaints are kept off stderr.
display::Bitmap decodeImage(SDL_RWops& stream, int largestSide = kLargestSide);

/// The picture as a PNG file's bytes; an opaque one without its alpha.
std::string encodePng(const display::Bitmap& bitmap);

/// Twelve random letters and digits, for a file that no other process names. Were they to meet one, the file is made
/// anew under another: they make it unlikely, not safe.
std::string uniqueName();

/// While it lives, the signals that end a program (SIGINT, SIGTERM, SIGHUP, SIGQUIT) wait on the calling thread, so
/// that one that comes as a file is put in its place finds the file there or gone.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t was_{};
};

/// Writes the picture to a file made anew beside `file`, then renames it into place: `file` is replaced whole, or not
/// at all, and nothing else in the folder is touched, whatever links or files are there. Throws std::runtime_error,
/// naming the file, if it can't be written, and then leaves nothing of it behind.
void writePng(const display::Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace sdl
