#include "sdl/imageFile.hpp"

#include <SDL_image.h>
#include <libdeflate.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "sdl/handles.hpp"

namespace sdl {
namespace {

std::string bigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

std::string chunk(const char* type, const std::string& data) {
  std::string body = type + data;
  return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Whether every chunk up to the last is there and matches its checksum.
bool isWholePng(std::string_view bytes) {
  constexpr std::size_t kSignature = 8, kChunkFrame = 12;
  for (std::size_t at = kSignature; at + kChunkFrame <= bytes.size();) {
    std::uint32_t length = 0;
    for (unsigned char byte : bytes.substr(at, 4)) length = length << 8 | byte;
    if (length > bytes.size() - at - kChunkFrame) return false;
    std::string_view body = bytes.substr(at + 4, 4 + length);
    if (bytes.substr(at + 8 + length, 4) != bigEndian(libdeflate_crc32(0, body.data(), body.size()))) return false;
    if (body.starts_with("IEND")) return true;
    at += kChunkFrame + length;
  }
  return false;
}

/// The rows unfiltered and lightly packed: SDL's own writer takes many times as long as drawing the picture does.
std::string packedRows(const display::Bitmap& bitmap) {
  std::size_t rowSize = bitmap.width * sizeof(display::Rgba);
  std::string rows;
  rows.reserve((1 + rowSize) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    rows.append(1, '\0').append(reinterpret_cast<const char*>(bitmap.pixels.data()) + y * rowSize, rowSize);
  }

  std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> packer(libdeflate_alloc_compressor(1),
                                                                                       libdeflate_free_compressor);
  if (!packer) throw std::bad_alloc();
  std::size_t room = libdeflate_zlib_compress_bound(packer.get(), rows.size());
  auto packed = std::make_unique_for_overwrite<char[]>(room);
  return {packed.get(), libdeflate_zlib_compress(packer.get(), rows.data(), rows.size(), packed.get(), room)};
}

}  // namespace

display::Bitmap decodeImage(std::string_view bytes) {
  bool isPng = bytes.starts_with("\x89PNG"), isJpeg = bytes.starts_with("\xFF\xD8");
  if (!isPng && !isJpeg) throw std::runtime_error("neither a PNG nor a JPEG image");
  // Given a damaged file, one decoder prints a complaint of its own, and the other makes up what is missing.
  if (isPng ? !isWholePng(bytes) : bytes.rfind("\xFF\xD9") == bytes.npos) throw std::runtime_error("a corrupt image");
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  auto decoded = own(IMG_Load_RW(stream, SDL_TRUE), "a corrupt image");
  auto rgba = own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "an unusable image");

  display::Bitmap bitmap(rgba->w, rgba->h);
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels.data(), 4 * bitmap.width);
  return bitmap;
}

void writePng(const display::Bitmap& bitmap, const std::filesystem::path& file) {
  const std::string eightBitRgba{8, 6, 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1A\n" +
                    chunk("IHDR", bigEndian(bitmap.width) + bigEndian(bitmap.height) + eightBitRgba) +
                    chunk("IDAT", packedRows(bitmap)) + chunk("IEND", "");
  std::ofstream out(file, std::ios::binary);
  if (!(out << png << std::flush))
    throw std::runtime_error("can't write " + file.string() + ": " + std::strerror(errno));
}

}  // namespace sdl
