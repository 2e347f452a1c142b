#include "sdl/imageFile.hpp"

// The decoders' headers need these first.
#include <fcntl.h>
#include <jerror.h>
#include <jpeglib.h>
#include <libdeflate.h>
#include <png.h>
#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/log.hpp"
#include "sdl/assets.hpp"
#include "sdl/handles.hpp"

namespace sdl {
namespace {

void appendBigEndian(std::string& to, std::uint32_t number) {
  const char bytes[] = {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
                        static_cast<char>(number >> 8), static_cast<char>(number)};
  to.append(bytes, sizeof bytes);
}

/// Appends a chunk: the length of its data, its type and data, and their check.
void appendChunk(std::string& png, std::string_view type, std::string_view data) {
  appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t body = png.size();
  png.append(type).append(data);
  appendBigEndian(png, libdeflate_crc32(0, png.data() + body, png.size() - body));
}

/// A picture's rows as a PNG holds them unfiltered: each a byte 0 for its filter, then its pixels, each its red, green
/// and blue where every pixel is opaque, else with its alpha too.
struct Rows {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  bool alpha = false;
};

Rows rowsOf(const display::Bitmap& bitmap) {
  static_assert(sizeof(display::Rgba) == 4);
  const auto width = static_cast<std::size_t>(bitmap.width), height = static_cast<std::size_t>(bitmap.height);
  // One pass packs the pixels without their alpha and finds whether all are opaque. Each pixel's four bytes are
  // copied whole, and the next pixel's overwrite its alpha: the last of a row's lands on the next row's filter byte,
  // which is written after it, or on a byte to spare past the end. It stops at the end of the first row that shows
  // through.
  Rows rows{std::make_unique_for_overwrite<char[]>((1 + 3 * width) * height + 1), (1 + 3 * width) * height, false};
  char* to = rows.bytes.get();
  const display::Rgba* from = bitmap.pixels.data();
  std::uint8_t opaque = 0xFF;
  for (std::size_t y = 0; y < height && opaque == 0xFF; ++y) {
    *to++ = 0;
    for (const display::Rgba* end = from + width; from != end; ++from, to += 3) {
      std::memcpy(to, from, sizeof *from);
      opaque &= from->a;
    }
  }
  if (opaque == 0xFF) return rows;

  rows = {std::make_unique_for_overwrite<char[]>((1 + 4 * width) * height), (1 + 4 * width) * height, true};
  to = rows.bytes.get();
  for (std::size_t y = 0; y < height; ++y) {
    *to++ = 0;
    to = std::copy_n(reinterpret_cast<const char*>(bitmap.pixels.data() + y * width), 4 * width, to);
  }
  return rows;
}

enum class Kind { kPng, kJpeg };

[[noreturn]] void refuse(const std::string& why) { throw std::runtime_error(why); }

void checkSize(ImageSize size, int largestSide) {
  if (size.width <= 0 || size.height <= 0) refuse("an image of no size");
  if (size.width > largestSide || size.height > largestSide) {
    refuse("an image of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
           " pixels, more than the " + std::to_string(largestSide) + " a side that a picture may have");
  }
  if (std::int64_t{size.width} * size.height > kMostPixels) {
    refuse("an image of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
           " pixels, more than the " + std::to_string(kMostPixels) + " that a picture may have");
  }
}

/// Leaves the stream where it was.
Kind kindOf(SDL_RWops& stream) {
  unsigned char start[8] = {};
  Sint64 at = SDL_RWtell(&stream);
  std::size_t read = SDL_RWread(&stream, start, 1, sizeof start);
  if (SDL_RWseek(&stream, at, RW_SEEK_SET) < 0) refuse("a file that can't be read twice");
  if (read == sizeof start && png_sig_cmp(start, 0, sizeof start) == 0) return Kind::kPng;
  if (read >= 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF) return Kind::kJpeg;
  refuse("neither a PNG nor a JPEG image");
}

constexpr const char* kCutShort = "an image that is cut short";

// libpng and libjpeg report errors by longjmp. Each function that calls setjmp holds nothing with a destructor.

/// A PNG being read, from its signature on.
class PngReader {
 public:
  explicit PngReader(SDL_RWops& stream) : stream_(stream) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!info_) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      throw std::bad_alloc();
    }
    png_set_read_fn(png_, this, onRead);
    png_set_chunk_malloc_max(png_, kLongestPngChunk);
    // Text, colour profiles, times and the rest that is not drawn are passed over unread, in any number: only the
    // header, the palette, its transparency and the pixels are kept.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  }
  PngReader(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  ImageSize header() {
    if (!readHeader()) fail();
    return {static_cast<int>(png_get_image_width(png_, info_)), static_cast<int>(png_get_image_height(png_, info_))};
  }

  /// After header().
  void pixels(display::Bitmap& bitmap) {
    rows_.resize(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) rows_[y] = reinterpret_cast<png_bytep>(&bitmap.at(0, y));
    if (!readPixels(static_cast<std::size_t>(bitmap.width) * 4)) fail();
  }

 private:
  static PngReader& of(png_structp png) { return *static_cast<PngReader*>(png_get_error_ptr(png)); }
  static void onError(png_structp png, png_const_charp message) {
    of(png).failure_ = message;
    png_longjmp(png, 1);
  }
  static void onWarning(png_structp /*png*/, png_const_charp /*message*/) {}
  static void onRead(png_structp png, png_bytep data, std::size_t length) {
    auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (SDL_RWread(&reader.stream_, data, 1, length) != length) {
      reader.isCutShort_ = true;
      png_error(png, kCutShort);
    }
  }

  bool readHeader() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_info(png_, info_);
    return true;
  }
  bool readPixels(std::size_t rowBytes) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    if (png_get_rowbytes(png_, info_) != rowBytes) png_error(png_, "pixels of an unusual kind");
    png_read_image(png_, rows_.data());
    png_read_end(png_, nullptr);
    return true;
  }
  [[noreturn]] void fail() const { refuse(isCutShort_ ? kCutShort : "a corrupt PNG image (" + failure_ + ")"); }

  SDL_RWops& stream_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<png_bytep> rows_;
  std::string failure_;
  bool isCutShort_ = false;
};

/// A JPEG being read, from its first marker on.
class JpegReader {
 public:
  explicit JpegReader(SDL_RWops& stream) : stream_(stream) {
    jpeg_.err = jpeg_std_error(&errors_);
    errors_.error_exit = onError;
    errors_.emit_message = [](j_common_ptr, int) {};  // warnings of damage; a cut is an error of its own
    errors_.output_message = [](j_common_ptr) {};
    jpeg_.client_data = this;
    if (!start()) fail();
    source_.init_source = source_.term_source = [](j_decompress_ptr) {};
    source_.fill_input_buffer = onFill;
    source_.skip_input_data = onSkip;
    source_.resync_to_restart = jpeg_resync_to_restart;
    jpeg_.src = &source_;
    progress_.progress_monitor = onProgress;
    jpeg_.progress = &progress_;
    jpeg_.mem->max_memory_to_use = kMostMemory;
  }
  JpegReader(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

  ImageSize header() {
    if (!readHeader()) fail();
    return {static_cast<int>(jpeg_.image_width), static_cast<int>(jpeg_.image_height)};
  }

  /// After header().
  void pixels(display::Bitmap& bitmap) {
    bool isCmyk = jpeg_.jpeg_color_space == JCS_CMYK || jpeg_.jpeg_color_space == JCS_YCCK;
    if (!readPixels(bitmap, isCmyk ? JCS_CMYK : JCS_EXT_RGBA)) fail();
    if (!isCmyk) return;
    // Most programs that write CMYK store it inverted, and say so in an Adobe marker.
    int flip = jpeg_.saw_Adobe_marker ? 0 : 255;
    auto times = [flip](int ink, int black) { return static_cast<std::uint8_t>((ink ^ flip) * (black ^ flip) / 255); };
    for (display::Rgba& pixel : bitmap.pixels)
      pixel = {times(pixel.r, pixel.a), times(pixel.g, pixel.a), times(pixel.b, pixel.a), 255};
  }

 private:
  /// Beyond the pixels themselves: a progressive picture keeps all its coefficients, two bytes for each pixel of each
  /// of up to four colours.
  static constexpr long kMostMemory = 8 * kMostPixels + (8 << 20);

  static JpegReader& of(j_common_ptr jpeg) { return *static_cast<JpegReader*>(jpeg->client_data); }
  static void onError(j_common_ptr jpeg) {
    char message[JMSG_LENGTH_MAX] = {};
    jpeg->err->format_message(jpeg, message);
    of(jpeg).failure_ = message;
    std::longjmp(of(jpeg).jump_, 1);
  }
  static boolean onFill(j_decompress_ptr jpeg) {
    JpegReader& reader = of(reinterpret_cast<j_common_ptr>(jpeg));
    std::size_t read = SDL_RWread(&reader.stream_, reader.buffer_, 1, sizeof reader.buffer_);
    if (read == 0) {
      reader.isCutShort_ = true;
      std::longjmp(reader.jump_, 1);
    }
    reader.source_.next_input_byte = reader.buffer_;
    reader.source_.bytes_in_buffer = read;
    return TRUE;
  }
  static void onSkip(j_decompress_ptr jpeg, long count) {
    JpegReader& reader = of(reinterpret_cast<j_common_ptr>(jpeg));
    if (count <= 0) return;
    auto wanted = static_cast<std::size_t>(count);
    if (wanted <= reader.source_.bytes_in_buffer) {
      reader.source_.next_input_byte += wanted;
      reader.source_.bytes_in_buffer -= wanted;
      return;
    }
    SDL_RWseek(&reader.stream_, static_cast<Sint64>(wanted - reader.source_.bytes_in_buffer), RW_SEEK_CUR);
    reader.source_.bytes_in_buffer = 0;
  }
  static void onProgress(j_common_ptr jpeg) {
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number <= kMostJpegScans) return;
    of(jpeg).isPastMostScans_ = true;
    std::longjmp(of(jpeg).jump_, 1);
  }

  bool start() {
    if (setjmp(jump_)) return false;
    jpeg_create_decompress(&jpeg_);
    return true;
  }
  bool readHeader() {
    if (setjmp(jump_)) return false;
    jpeg_read_header(&jpeg_, TRUE);
    return true;
  }
  bool readPixels(display::Bitmap& bitmap, J_COLOR_SPACE colors) {
    if (setjmp(jump_)) return false;
    jpeg_.out_color_space = colors;
    jpeg_start_decompress(&jpeg_);
    if (jpeg_.output_components != 4 || jpeg_.output_width != static_cast<JDIMENSION>(bitmap.width) ||
        jpeg_.output_height != static_cast<JDIMENSION>(bitmap.height)) {
      ERREXIT(&jpeg_, JERR_CONVERSION_NOTIMPL);
    }
    while (jpeg_.output_scanline < jpeg_.output_height) {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, static_cast<int>(jpeg_.output_scanline)));
      jpeg_read_scanlines(&jpeg_, &row, 1);
    }
    jpeg_finish_decompress(&jpeg_);
    return true;
  }
  [[noreturn]] void fail() const {
    if (isPastMostScans_) {
      refuse("a JPEG image that went on past " + std::to_string(kMostJpegScans) + " scans as it was decoded");
    }
    refuse(isCutShort_ ? kCutShort : "a corrupt JPEG image (" + failure_ + ")");
  }

  SDL_RWops& stream_;
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  jpeg_source_mgr source_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf jump_{};
  JOCTET buffer_[4096] = {};
  std::string failure_;
  bool isCutShort_ = false, isPastMostScans_ = false;
};

/// Counts a JPEG's scans by their markers, decoding none of them, and stops past the most that a picture may have.
/// Leaves the stream where it was.
int scansOf(SDL_RWops& stream) {
  Sint64 at = SDL_RWtell(&stream);
  unsigned char buffer[1 << 16];
  std::size_t size = 0, next = 0;
  auto byte = [&]() -> int {
    if (next == size && (next = 0, size = SDL_RWread(&stream, buffer, 1, sizeof buffer)) == 0) return -1;
    return buffer[next++];
  };
  int scans = 0;
  for (int last = 0, each = byte(); each >= 0 && scans <= kMostJpegScans; last = each, each = byte()) {
    // A marker is 0xFF and a code: in coded data, 0xFF 0x00 stands for 0xFF, and restarts have no length.
    if (last != 0xFF || each == 0xFF || each == 0x00 || each == 0x01 || (each >= 0xD0 && each <= 0xD9)) continue;
    int high = byte(), low = byte();
    if (low < 0) break;
    if (each == 0xDA) ++scans;
    for (int left = (high << 8 | low) - 2; left > 0 && byte() >= 0; --left) {
    }
    each = 0;
  }
  if (SDL_RWseek(&stream, at, RW_SEEK_SET) < 0) refuse("a file that can't be read twice");
  return scans;
}

template <class Reader>
ImageSize measure(SDL_RWops& stream, int largestSide) {
  ImageSize size = Reader(stream).header();
  checkSize(size, largestSide);
  return size;
}

template <class Reader>
display::Bitmap decode(SDL_RWops& stream, int largestSide) {
  Reader reader(stream);
  ImageSize size = reader.header();
  checkSize(size, largestSide);
  display::Bitmap bitmap(size.width, size.height);
  reader.pixels(bitmap);
  return bitmap;
}

}  // namespace

std::string uniqueName() {
  static std::uint64_t count = 0;
  unsigned char random[12] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != sizeof random) {
    std::uint64_t mixed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          (std::uint64_t{static_cast<std::uint32_t>(getpid())} << 40) ^ ++count;
    for (unsigned char& each : random) {
      mixed = mixed * 6364136223846793005ULL + 1442695040888963407ULL;
      each = static_cast<unsigned char>(mixed >> 56);
    }
  }
  std::string name;
  for (unsigned char each : random) name += "0123456789abcdefghijklmnopqrstuvwxyz"[each % 36];
  return name;
}

ImageSize measureImage(SDL_RWops& stream, int largestSide) {
  return kindOf(stream) == Kind::kPng ? measure<PngReader>(stream, largestSide)
                                      : measure<JpegReader>(stream, largestSide);
}

display::Bitmap decodeImage(SDL_RWops& stream, int largestSide) {
  if (kindOf(stream) == Kind::kPng) return decode<PngReader>(stream, largestSide);
  // Refused before any is decoded, as a hundred take a while. The decoder counts them too, as they come.
  if (scansOf(stream) > kMostJpegScans)
    refuse("a JPEG image of more than " + std::to_string(kMostJpegScans) + " scans, counted by its markers");
  return decode<JpegReader>(stream, largestSide);
}

std::string encodePng(const display::Bitmap& bitmap) {
  // An opaque picture is written without its alpha: a smaller file of the same pixels. The rows are lightly packed, as
  // SDL's own writer takes many times as long as drawing the picture does.
  Rows rows = rowsOf(bitmap);
  std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> packer(libdeflate_alloc_compressor(1),
                                                                                       libdeflate_free_compressor);
  if (!packer) throw std::bad_alloc();
  const std::size_t room = libdeflate_zlib_compress_bound(packer.get(), rows.size);
  auto packed = std::make_unique_for_overwrite<char[]>(room);
  const std::size_t packedSize =
      libdeflate_zlib_compress(packer.get(), rows.bytes.get(), rows.size, packed.get(), room);
  rows.bytes.reset();

  // The file is put together in one string, which the packed rows are copied into once.
  constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
  constexpr std::size_t kChunk = 12, kHeader = 13;
  std::string png;
  png.reserve(kSignature.size() + 3 * kChunk + kHeader + packedSize);
  png.append(kSignature);
  std::string header;
  appendBigEndian(header, static_cast<std::uint32_t>(bitmap.width));
  appendBigEndian(header, static_cast<std::uint32_t>(bitmap.height));
  header += {8, static_cast<char>(rows.alpha ? 6 : 2), 0, 0, 0};  // eight bits a channel; colour, with alpha or not
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", {packed.get(), packedSize});
  appendChunk(png, "IEND", {});
  return png;
}

void writePng(const display::Bitmap& bitmap, const std::filesystem::path& file) {
  try {
    checkPathBytes(file.native());
  } catch (const std::exception& reason) {
    throw std::runtime_error("can't write " + display::printable(file.native()) + ": " + reason.what());
  }
  std::string png = encodePng(bitmap);
  // Written beside its place under a name of its own and renamed once whole, so that no reader ever finds part of a
  // picture and a failed write leaves nothing behind. The name is new and the file made for this write alone, never
  // one that is there already nor one that a link leads to, so that nothing but the picture itself is replaced: not
  // another render's file in a shared folder, nor one that another user aims a link at.
  auto fail = [&](int error) {
    throw std::runtime_error("can't write " + file.string() + ": " + std::strerror(error ? error : EIO));
  };
  std::filesystem::path partial;
  int out = -1;
  // A signal that ends the program waits until the file is in its place or gone.
  EndingSignalsHeld held;
  for (int tries = 0; out < 0; ++tries) {
    partial = file;
    partial.replace_filename("." + file.filename().string() + "." + uniqueName() + ".partial");
    out = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0 && (errno != EEXIST || tries == 100)) fail(errno);
  }
  int error = 0;
  for (std::size_t written = 0; written < png.size() && error == 0;) {
    ssize_t count = ::write(out, png.data() + written, png.size() - written);
    if (count > 0) written += static_cast<std::size_t>(count);
    if (count < 0 && errno != EINTR) error = errno;
    if (count == 0) error = EIO;
  }
  if (::close(out) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && ::rename(partial.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(partial.c_str());
    fail(error);
  }
}

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
  pthread_sigmask(SIG_BLOCK, &ending, &was_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &was_, nullptr); }

}  // namespace sdl
